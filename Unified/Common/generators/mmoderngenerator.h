#pragma once

// The restartable base bound to the topic's own options dialog type (an
// MStandardQueryOptions subclass): it creates the dialog, parented to the
// main window, links it both ways and hands it to the event loop for
// deletion when the set goes. The topic supplies its destructor, stored
// form, class record, settingsToDialog, dialogToSettings,
// buildQuestionContent, setQuestionTexts and usually makeWrongChoice.

#include "mgeneratorshell.h"
#include "mrestartgenerator.h"

#include <QPointer>

template <typename Options>
class MModernGenerator : public MRestartGenerator
{
public:
    MModernGenerator()
        : m_pOptions(new Options(generatorDialogParent()))
    {
        optionsDialog = m_pOptions;
        m_pOptions->m_pGenerator = this;
    }
    ~MModernGenerator() override
    {
        if (m_pOptions)
            m_pOptions->deleteLater();
        optionsDialog = nullptr;
    }
    MModernGenerator(const MModernGenerator&) = delete;
    MModernGenerator& operator=(const MModernGenerator&) = delete;

    Options* options() const { return m_pOptions.data(); }

protected:
    // Null once the dialog's parent took it down.
    QPointer<Options> m_pOptions;
};
