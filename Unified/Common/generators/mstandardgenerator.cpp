/*
 * Keeps a set's multiple-choice flag and working format in step with its options dialog: the
 * dialog's format is the one read once a dialog of the expected class exists, and the set's own
 * copy serves until then.
 */
#include "mstandardgenerator.h"

#include "mstandardqueryoptions.h"

#include "questions/mquestion.h"

void MStandardGenerator::setQuestionType(int code)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    MGenerator::setQuestionType(code);
    m_bMultipleChoice = code != kQuestionFreeResponse ? 1 : 0;
    settingsToDialog();
}

qint32 MStandardGenerator::workingFormat() const
{
    if (const auto* standard = dynamic_cast<const MStandardQueryOptions*>(madeOptionsDialog()))
        return standard->m_nQuestionFormat;
    return m_nWorkingFormat;
}

void MStandardGenerator::setWorkingFormat(qint32 format)
{
    // Stored even when a dialog exists, because optionsDialogMade seeds a later dialog from this
    // copy.
    m_nWorkingFormat = format;
    if (auto* standard = dynamic_cast<MStandardQueryOptions*>(madeOptionsDialog()))
        standard->m_nQuestionFormat = format;
}

void MStandardGenerator::optionsDialogMade(MQueryOptions& dialog)
{
    if (auto* standard = dynamic_cast<MStandardQueryOptions*>(&dialog))
        standard->m_nQuestionFormat = m_nWorkingFormat;
}
