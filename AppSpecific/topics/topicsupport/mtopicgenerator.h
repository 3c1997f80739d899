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
// multiple-choice flag. Base is the question set the topic stands on:
// MGenerator for a topic that makes a question in one piece, the restartable
// base for one that builds it in hooks. That base keeps the flag itself
// (MultipleChoice is then null) and its dialog shows it as the question
// format. Only the constructor and options() need the dialog's class
// complete.

#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mgeneratorshell.h"
#include "generators/mqueryoptions.h"
#include "generators/mstandardgenerator.h"
#include "generators/mstandardqueryoptions.h"
#include "topicsupport/settopicquestiontype.h"

#include <type_traits>

// The one root of every topic generator, whatever its fields and base: the
// hook a topic gives when it does more than copy its options.
class MTopicGeneratorRoot
{
public:
    virtual ~MTopicGeneratorRoot() = default;

protected:
    // A topic whose directions or title follow its options writes them here
    // (and from its own constructor), so that the set shows them before any
    // question is made.
    virtual void writeOptionTexts() {}
};

template <class Fields, class Dialog, qint32 Fields::*MultipleChoice, class Base = MGenerator>
class MTopicGenerator : public Base, public Fields, public MTopicGeneratorRoot
{
    static_assert(std::is_base_of<MGenerator, Base>::value, "a topic stands on a question set");
    // The restartable base keeps the flag in the set and its dialog a format.
    static constexpr bool kBaseKeepsFlag = std::is_base_of<MStandardGenerator, Base>::value;
    static_assert(kBaseKeepsFlag == (MultipleChoice == nullptr), "the flag is kept once");

public:
    ~MTopicGenerator() override
    {
        if (this->optionsDialog) {
            // A refresh still queued in the dialog must not reach this set.
            this->optionsDialog->m_pGenerator = nullptr;
            this->optionsDialog->deleteLater();
        }
    }

    Dialog* options() const { return static_cast<Dialog*>(this->optionsDialog.data()); }

    // Options just read from a file hold only what the dialog's controls can
    // show: a value out of a control's range (a damaged file) is brought
    // into it in both copies, so that the set stores, and its question maker
    // reads, only what the dialog allows.
    void settingsToDialog() override
    {
        const bool stored = this->takeStoredOptionsMark();
        *m_dialogFields = *this;
        if constexpr (kBaseKeepsFlag)
            options()->m_nQuestionFormat = this->m_bMultipleChoice;
        if (stored && this->optionsDialog && this->optionsDialog->bringFieldsIntoRange()) {
            static_cast<Fields&>(*this) = *m_dialogFields;
            if constexpr (kBaseKeepsFlag)
                this->m_bMultipleChoice = options()->m_nQuestionFormat;
        }
        writeOptionTexts();
    }
    void dialogToSettings() override
    {
        static_cast<Fields&>(*this) = *m_dialogFields;
        if constexpr (kBaseKeepsFlag)
            this->m_bMultipleChoice = options()->m_nQuestionFormat;
        writeOptionTexts();
    }

    // 8 or 9 only: also records the multiple-choice flag and hands it to the dialog.
    void setQuestionType(int code) override
    {
        if constexpr (kBaseKeepsFlag)
            Base::setQuestionType(code);
        else
            setTopicQuestionType(*this, code, this->*MultipleChoice);
    }

protected:
    MTopicGenerator(const char* directionsText, const char* descriptionText)
    {
        auto* dialog = new Dialog(generatorDialogParent());
        dialog->m_pGenerator = this;
        this->optionsDialog = dialog;
        m_dialogFields = dialog;
        this->directions = directionsText;
        this->description = descriptionText;
        settingsToDialog();
    }

private:
    // The dialog's working copy, which lives as long as the set.
    Fields* m_dialogFields = nullptr;
};
