#pragma once

// What every topic generator repeats around its own question maker: it owns
// its options dialog (made with the main window as parent, linked both
// ways, released with a deferred delete), its option fields live twice (in
// the set, which stores them, and in the dialog, whose copy the question
// maker reads) and pass to each other whole, and it accepts the question
// types 8 and 9 only, recording the multiple-choice flag.
//
// Fields is the topic's fields struct, Dialog its options dialog (which
// derives from MQueryOptions and Fields), MultipleChoice the field of the
// multiple-choice flag. Only the constructor and options() need the
// dialog's class complete.

#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mgeneratorshell.h"
#include "generators/mqueryoptions.h"
#include "topicsupport/settopicquestiontype.h"

template <class Fields, class Dialog, qint32 Fields::*MultipleChoice>
class MTopicGenerator : public MGenerator, public Fields
{
public:
    ~MTopicGenerator() override
    {
        if (optionsDialog) {
            // A refresh still queued in the dialog must not reach this set.
            optionsDialog->m_pGenerator = nullptr;
            optionsDialog->deleteLater();
        }
    }

    Dialog* options() const { return static_cast<Dialog*>(optionsDialog.data()); }

    void settingsToDialog() override
    {
        *m_dialogFields = *this;
        writeOptionTexts();
    }
    void dialogToSettings() override
    {
        static_cast<Fields&>(*this) = *m_dialogFields;
        writeOptionTexts();
    }

    // 8 or 9 only: also records the multiple-choice flag and hands it to the dialog.
    void setQuestionType(int code) override
    {
        setTopicQuestionType(*this, code, this->*MultipleChoice);
    }

protected:
    MTopicGenerator(const char* directionsText, const char* descriptionText)
    {
        auto* dialog = new Dialog(generatorDialogParent());
        dialog->m_pGenerator = this;
        optionsDialog = dialog;
        m_dialogFields = dialog;
        directions = directionsText;
        description = descriptionText;
        settingsToDialog();
    }

    // A topic whose directions or title follow its options writes them here
    // (and from its own constructor), so that the set shows them before any
    // question is made.
    virtual void writeOptionTexts() {}

private:
    // The dialog's working copy, which lives as long as the set.
    Fields* m_dialogFields = nullptr;
};
