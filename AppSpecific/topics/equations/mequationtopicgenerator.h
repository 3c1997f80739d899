#pragma once

// The common part of the equation topics that sit directly on MGenerator:
// the option fields (the topic's Fields struct) held by the set, a dialog of
// the topic's Options class (which holds a working copy of the same fields)
// created with the main window as parent and linked both ways, the copies
// between the two, and the question-type codes 8 and 9 recorded in the
// multiple-choice flag. The topic adds its stored form, class record and
// question maker.

#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mgeneratorshell.h"
#include "generators/mqueryoptions.h"
#include "topicsupport/settopicquestiontype.h"

template <typename Fields, typename Options>
class MEquationTopicGenerator : public MGenerator, public Fields
{
public:
    MEquationTopicGenerator(const char* topicDirections, const char* topicDescription)
    {
        auto* dialog = new Options(generatorDialogParent());
        dialog->m_pGenerator = this;
        optionsDialog = dialog;
        directions = topicDirections;
        description = topicDescription;
        settingsToDialog();
    }
    ~MEquationTopicGenerator() override
    {
        if (optionsDialog) {
            // A refresh still queued in the dialog must not reach this set.
            optionsDialog->m_pGenerator = nullptr;
            optionsDialog->deleteLater();
        }
    }
    MEquationTopicGenerator(const MEquationTopicGenerator&) = delete;
    MEquationTopicGenerator& operator=(const MEquationTopicGenerator&) = delete;

    Options* options() const { return static_cast<Options*>(optionsDialog.data()); }

    void settingsToDialog() override { static_cast<Fields&>(*options()) = *this; }
    void dialogToSettings() override { static_cast<Fields&>(*this) = *options(); }
    // 8 or 9 only: also records the multiple-choice flag and hands it to the dialog.
    void setQuestionType(int code) override
    {
        setTopicQuestionType(*this, code, this->m_bMultipleChoice);
    }
};
