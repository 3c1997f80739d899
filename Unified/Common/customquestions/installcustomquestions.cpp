/*
 * Hooks the custom question classes into the program's class table, editor factory and page view
 * services, all in one pass that runs once.
 */
#include "installcustomquestions.h"

#include "mcustomquestiongenerator.h"
#include "mcustomquestionoptions.h"
#include "mgraphdialog.h"

#include "foundation/cobject.h"
#include "ui/mscreenassignment.h"

#include <mutex>

namespace {

void installOnce()
{
    CRuntimeClass* record = MCustomQuestionGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
    MCustomQuestionGenerator::setEditorFactory(&MCustomQuestionOptions::create);
    MScreenAssignmentServices& services = MScreenAssignment::services();
    services.canEditAsCustomQuestion = &MCustomQuestionGenerator::canEditAsCustomQuestion;
    services.editQuestionAsCustom = &MCustomQuestionGenerator::editQuestionAsCustom;
    installGraphPaperWindow();
}

} // namespace

void installCustomQuestions()
{
    // Callers on other threads wait until the first pass is finished, so they return with
    // everything installed.
    static std::once_flag once;
    std::call_once(once, installOnce);
}
