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

#include "foundation/carchive.h"

#include <type_traits>

// What a topic's option texts follow: the set's options, on every exchange
// with the dialog (as the set is made, loaded and edited); or the questions
// made, each carrying the texts of the options it was made from, which the
// set takes when it accepts it (the texts given to the constructor, or read
// from a file, stand until then).
enum class MTextsFollow { kOptions, kQuestionsMade };

// The one root of every topic generator, whatever its fields and base.
class MTopicGeneratorRoot
{
public:
    virtual ~MTopicGeneratorRoot() = default;
};

template <class Fields, class Dialog, qint32 Fields::*MultipleChoice, class Base>
class MTopicGenerator;

// The question maker of a topic that makes its question in one piece. The
// restartable base builds its question in hooks of its own, so a topic on
// it has none (Hooks).
template <class Fields, bool Hooks>
class MTopicQuestionMaker
{
public:
    virtual ~MTopicQuestionMaker() = default;

protected:
    // One question from the options given (the dialog's copy); it writes
    // nothing on the set. A question that reached a bound rejects itself
    // (finishQuestion). Where the set's texts follow the case drawn, the
    // question carries them (MQuestion::setSetTexts).
    virtual MQuestion* makeQuestion(const Fields& options) const = 0;

    // The base's entry calls the maker.
    template <class F, class D, qint32 F::*M, class B>
    friend class MTopicGenerator;
};

template <class Fields>
class MTopicQuestionMaker<Fields, true>
{
protected:
    // None: the name is there only for the base's using-declaration.
    MQuestion* makeQuestion(const Fields& options) const = delete;
};

template <class Fields, class Dialog, qint32 Fields::*MultipleChoice, class Base = MGenerator>
class MTopicGenerator : public Base,
                        public Fields,
                        public MTopicGeneratorRoot,
                        public MTopicQuestionMaker<Fields, std::is_base_of<MStandardGenerator, Base>::value>
{
    static_assert(std::is_base_of<MGenerator, Base>::value, "a topic stands on a question set");
    // The restartable base keeps the flag in the set and its dialog a format.
    static constexpr bool kBaseKeepsFlag = std::is_base_of<MStandardGenerator, Base>::value;
    static_assert(kBaseKeepsFlag == (MultipleChoice == nullptr), "the flag is kept once");
    using Maker = MTopicQuestionMaker<Fields, kBaseKeepsFlag>;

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

    // The set's texts from its options. A topic whose directions or title
    // follow its options gives the base one; the base runs it after
    // construction and after every exchange, and nothing else writes them.
    using OptionTexts = void (*)(const Fields& options, MSetTexts& texts);

    // The question maker reads the dialog's copy of the options, so that the
    // dialog's samples follow settings not yet confirmed. The restartable
    // base builds its question in hooks of its own.
    MQuestion* makeQuestion() final
    {
        if constexpr (kBaseKeepsFlag) {
            return Base::makeQuestion();
        } else {
            const Maker& maker = *this;
            MQuestion* question = maker.makeQuestion(*m_dialogFields);
            if (!question)
                return nullptr;
            takeFromQuestionMade(*question, *m_dialogFields);
            if (m_optionTexts && m_textsFollow == MTextsFollow::kQuestionsMade)
                question->setSetTexts(textsOf(*m_dialogFields));
            return question;
        }
    }

    // The directions of the dialog's options, as its samples carry them.
    CString getDialogDirections() const override
    {
        if constexpr (kBaseKeepsFlag)
            return Base::getDialogDirections();
        else
            return m_optionTexts ? textsOf(*m_dialogFields).directions : Base::getDialogDirections();
    }

    // The set's own record, then the topic's options; read options reach the
    // dialog (and so the range step below).
    void Serialize(CArchive& ar) final
    {
        Base::Serialize(ar);
        serializeOptions(ar);
        if (!ar.isStoring())
            settingsToDialog();
    }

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
        writeTextsFromOptions();
    }
    void dialogToSettings() override
    {
        static_cast<Fields&>(*this) = *m_dialogFields;
        if constexpr (kBaseKeepsFlag)
            this->m_bMultipleChoice = options()->m_nQuestionFormat;
        writeTextsFromOptions();
    }

    // A variant's promise on the dialog's options, after a preset there.
    void keepVariantOptions() override
    {
        if (m_variantOptions)
            m_variantOptions(*m_dialogFields);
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
    MTopicGenerator(const char* directionsText, const char* descriptionText, OptionTexts optionTexts = nullptr,
                    MTextsFollow follow = MTextsFollow::kOptions)
        : m_optionTexts(optionTexts)
        , m_textsFollow(follow)
    {
        auto* dialog = new Dialog(generatorDialogParent());
        dialog->m_pGenerator = this;
        this->optionsDialog = dialog;
        m_dialogFields = dialog;
        this->directions = directionsText;
        this->description = descriptionText;
        settingsToDialog();
    }

    // What a variant's name promises (the operation, the chart, the measures
    // asked), written on a copy of the options.
    using VariantOptions = void (*)(Fields& options);
    // For a variant's constructor: the set and its dialog start with the
    // options, and every preset of the dialog keeps them. Other options a
    // variant starts with (a size) it sets before; the presets set those.
    void presetVariant(VariantOptions options)
    {
        m_variantOptions = options;
        options(*this);
        settingsToDialog();
    }

    // The topic's maker (see MTopicQuestionMaker) beside the entry above.
    using Maker::makeQuestion;
    // The topic's settings record (serializeOptionInts).
    virtual void serializeOptions(CArchive& ar) = 0;
    // What the set keeps of each question its maker has just made from
    // these options, whether the question stands or not: a history of its
    // draws that steers the next ones, a spacing that follows what was made.
    virtual void takeFromQuestionMade(const MQuestion& made, const Fields& options)
    {
        Q_UNUSED(made);
        Q_UNUSED(options);
    }

private:
    MSetTexts textsOf(const Fields& fields) const
    {
        MSetTexts texts{ this->directions, this->description };
        m_optionTexts(fields, texts);
        return texts;
    }

    // The title in title case, as a set that made a question shows it.
    void writeTextsFromOptions()
    {
        if (!m_optionTexts || m_textsFollow != MTextsFollow::kOptions)
            return;
        const MSetTexts texts = textsOf(*this);
        this->directions = texts.directions;
        this->description = MGenerator::normalizeTitleCase(texts.description);
    }

    OptionTexts m_optionTexts;
    MTextsFollow m_textsFollow;
    VariantOptions m_variantOptions = nullptr;
    // The dialog's working copy, which lives as long as the set.
    Fields* m_dialogFields = nullptr;
};
