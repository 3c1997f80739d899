#pragma once

// The restartable base bound to the topic's own options dialog type (an
// MStandardQueryOptions subclass): it makes the dialog, parented to the
// main window, the first time one is asked for, and hands it to the event
// loop for deletion when the set goes. The topic supplies its destructor,
// stored form, class record, settingsToDialog, dialogToSettings,
// buildQuestionContent, setQuestionTexts and usually makeWrongChoice.

#include "mgeneratorshell.h"
#include "mqueryoptions.h"
#include "mrestartgenerator.h"

template <typename Options>
class MModernGenerator : public MRestartGenerator
{
public:
    MModernGenerator() = default;
    ~MModernGenerator() override
    {
        if (MQueryOptions* dialog = madeOptionsDialog()) {
            // A refresh still queued in the dialog must not reach this set.
            dialog->m_pGenerator = nullptr;
            dialog->deleteLater();
        }
    }
    MModernGenerator(const MModernGenerator&) = delete;
    MModernGenerator& operator=(const MModernGenerator&) = delete;

    // The options dialog, made the first time it is asked for.
    Options* options() { return static_cast<Options*>(getOptionsDialog()); }

protected:
    MQueryOptions* createOptionsDialog() override { return new Options(generatorDialogParent()); }
};
