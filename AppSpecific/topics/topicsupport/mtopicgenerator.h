#pragma once

// What every topic generator repeats around its own question maker: it owns
// its options dialog (made with the main window as parent the first time one
// is asked for, linked both ways, released with a deferred delete), its
// option fields live twice (in the set, which stores them, and in a working
// copy that the question maker reads: the dialog's once it has one, so that
// its samples follow settings not yet confirmed, the set's own until then)
// and pass to each other whole, and it accepts the question types 8 and 9
// only, recording the multiple-choice flag.
//
// Options read from a file are brought into the ranges the dialog's
// controls allow. The ranges are the class's, learnt once in the process:
// from the first dialog of the class made, or, when a stored set is read
// before any was, from a dialog made for that alone and thrown away.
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

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

// What a topic's option texts follow: the set's options, on every exchange
// with the dialog (as the set is made, loaded and edited); or the questions
// made, each carrying the texts of the options it was made from, which the
// set takes when it accepts it (the texts given to the constructor, or read
// from a file, stand until then). Following the options is the rule: the
// texts are a function of them. A topic follows the questions made only
// where its question maker is the one to write the set's title (the title
// follows the last question made), and says so where it chooses the mode.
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
        if (MQueryOptions* dialog = this->madeOptionsDialog()) {
            // A refresh still queued in the dialog must not reach this set.
            dialog->m_pGenerator = nullptr;
            dialog->deleteLater();
        }
    }

    // The options dialog, made the first time it is asked for (to be
    // shown, or driven as the tests drive it).
    Dialog* options() { return static_cast<Dialog*>(this->getOptionsDialog()); }
    // The options the question maker reads: the dialog's copy once it has
    // one, so that its samples follow settings not yet confirmed; the set's
    // own working copy until then.
    const Fields& workingOptions() const { return dialogFields() ? *m_dialogFields : m_working; }

    // The set's texts from its options. A topic whose directions or title
    // follow its options gives the base one; the base runs it after
    // construction and after every exchange, and nothing else writes them.
    using OptionTexts = void (*)(const Fields& options, MSetTexts& texts);
    // The set's trailing space from its options, for a topic whose spacing
    // follows them (the measures asked): written in the same step as the
    // texts, whatever mode those follow.
    using OptionSpacing = int (*)(const Fields& options);

    // The question maker reads the working copy of the options. The
    // restartable base builds its question in hooks of its own.
    MQuestion* makeQuestion() final
    {
        if constexpr (kBaseKeepsFlag) {
            return Base::makeQuestion();
        } else {
            const Maker& maker = *this;
            const Fields& working = workingOptions();
            MQuestion* question = maker.makeQuestion(working);
            if (!question)
                return nullptr;
            takeFromQuestionMade(*question, working);
            if (m_optionTexts && m_textsFollow == MTextsFollow::kQuestionsMade)
                question->setSetTexts(textsOf(working));
            return question;
        }
    }

    // The directions of the working options, as the dialog's samples carry them.
    CString getDialogDirections() const override
    {
        if constexpr (kBaseKeepsFlag)
            return Base::getDialogDirections();
        else
            return m_optionTexts ? textsOf(workingOptions()).directions : Base::getDialogDirections();
    }

    // The set's own record, then the topic's options; read options reach the
    // working copy (and so the range step below).
    void Serialize(CArchive& ar) final
    {
        Base::Serialize(ar);
        serializeOptions(ar);
        if (!ar.isStoring())
            settingsToDialog();
    }

    // Options just read from a file hold only what the dialog's controls can
    // show: a value out of a control's range (a damaged file) is brought
    // into it, so that the set stores, and its question maker reads, only
    // what the dialog allows.
    void settingsToDialog() override
    {
        if (this->takeStoredOptionsMark())
            bringIntoControlRanges();
        m_working = *this;
        if (Fields* dialog = dialogFields())
            *dialog = *this;
        if constexpr (kBaseKeepsFlag)
            this->setWorkingFormat(this->m_bMultipleChoice);
        writeFromOptions();
    }
    void dialogToSettings() override
    {
        static_cast<Fields&>(*this) = workingOptions();
        m_working = *this;
        if constexpr (kBaseKeepsFlag)
            this->m_bMultipleChoice = this->workingFormat();
        writeFromOptions();
    }

    // A variant's promise on the working options (the dialog's once it has
    // one), after a preset there.
    void keepVariantOptions() override
    {
        if (m_variantOptions)
            m_variantOptions(mutableWorkingOptions());
    }

    // 8 or 9 only: also records the multiple-choice flag and hands it to the
    // working copy.
    void setQuestionType(int code) override
    {
        if constexpr (kBaseKeepsFlag)
            Base::setQuestionType(code);
        else
            setTopicQuestionType(*this, code, this->*MultipleChoice);
    }

protected:
    MTopicGenerator(const char* directionsText, const char* descriptionText, OptionTexts optionTexts = nullptr,
                    MTextsFollow follow = MTextsFollow::kOptions, OptionSpacing optionSpacing = nullptr)
        : m_optionTexts(optionTexts)
        , m_textsFollow(follow)
        , m_optionSpacing(optionSpacing)
        , m_newDialog([](QWidget* parent) -> MQueryOptions* { return new Dialog(parent); })
        , m_dialogOf([](MQueryOptions* made) { return static_cast<Dialog*>(made); })
        , m_fieldsOf([](Dialog* dialog) -> Fields* { return dialog; })
    {
        this->directions = directionsText;
        this->description = descriptionText;
        settingsToDialog();
    }

    // What a variant's name promises (the operation, the chart, the measures
    // asked), written on a copy of the options.
    using VariantOptions = void (*)(Fields& options);
    // For a variant's constructor: the set and its working copy start with
    // the options (a dialog made later takes them from that copy, none is
    // made here), and every preset of the dialog keeps them. Other options a
    // variant starts with (a size) it sets before; the presets set those.
    void presetVariant(VariantOptions options)
    {
        m_variantOptions = options;
        options(*this);
        settingsToDialog();
    }

    MQueryOptions* createOptionsDialog() override { return m_newDialog(generatorDialogParent()); }
    // The new dialog's fields become the working copy; a topic that sets
    // more on its dialog (a mode the set's kind chooses) overrides
    // prepareDialog.
    void optionsDialogMade(MQueryOptions& made) override
    {
        Base::optionsDialogMade(made);
        Dialog* dialog = m_dialogOf(&made);
        m_dialogFields = m_fieldsOf(dialog);
        *m_dialogFields = m_working;
        if (!controlRangesStore().known)
            controlRangesStore() = controlRangesOf(made, m_dialogFields);
        prepareDialog(*dialog);
    }
    virtual void prepareDialog(Dialog& dialog) { Q_UNUSED(dialog); }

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
    // The dialog's fields once it is made (and while it stands).
    Fields* dialogFields() const { return this->madeOptionsDialog() ? m_dialogFields : nullptr; }
    // The working copy, to write on.
    Fields& mutableWorkingOptions()
    {
        Fields* dialog = dialogFields();
        return dialog ? *dialog : m_working;
    }

    MSetTexts textsOf(const Fields& fields) const
    {
        MSetTexts texts{ this->directions, this->description };
        m_optionTexts(fields, texts);
        return texts;
    }

    // What follows the options: the spacing, where the topic gives it, and
    // the texts, the title in title case as a set that made a question
    // shows it.
    void writeFromOptions()
    {
        if (m_optionSpacing)
            this->m_nSpaceTrailing = m_optionSpacing(*this);
        if (!m_optionTexts || m_textsFollow != MTextsFollow::kOptions)
            return;
        const MSetTexts texts = textsOf(*this);
        this->directions = texts.directions;
        this->description = MGenerator::normalizeTitleCase(texts.description);
    }

    // The ranges the dialog's controls allow the option fields, as offsets
    // into the fields, and the question format's where the base keeps it.
    struct ControlRanges
    {
        bool known = false;
        std::vector<MFieldOffsetRange> fields;
        bool hasFormat = false;
        MFieldRange format;
    };
    static ControlRanges& controlRangesStore()
    {
        static ControlRanges ranges;
        return ranges;
    }
    static ControlRanges controlRangesOf(MQueryOptions& dialog, Fields* fields)
    {
        ControlRanges ranges;
        ranges.known = true;
        const auto* standard = dynamic_cast<const MStandardQueryOptions*>(&dialog);
        for (const MFieldRange& range : dialog.fieldRanges()) {
            if (kBaseKeepsFlag && standard && range.field == &standard->m_nQuestionFormat) {
                ranges.hasFormat = true;
                ranges.format = range;
                continue;
            }
            MFieldOffsetRange offset;
            if (offsetRangeWithin(range, fields, sizeof(Fields), offset))
                ranges.fields.push_back(offset);
        }
        return ranges;
    }
    // The first read of the class in the process, before any of its dialogs
    // was made, learns the ranges from a dialog made for that alone. Sets
    // are read on the GUI thread, where its widgets may live.
    void bringIntoControlRanges()
    {
        ControlRanges& ranges = controlRangesStore();
        if (!ranges.known) {
            const std::unique_ptr<MQueryOptions> probe(m_newDialog(generatorDialogParent()));
            ranges = controlRangesOf(*probe, m_fieldsOf(m_dialogOf(probe.get())));
        }
        bringIntoOffsetRanges(static_cast<Fields*>(this), ranges.fields);
        if constexpr (kBaseKeepsFlag) {
            if (ranges.hasFormat)
                this->m_bMultipleChoice = ranges.format.bring(this->m_bMultipleChoice);
        }
    }

    OptionTexts m_optionTexts;
    MTextsFollow m_textsFollow;
    OptionSpacing m_optionSpacing;
    VariantOptions m_variantOptions = nullptr;
    // What needs the dialog's class complete, bound where the constructor
    // is (the topic's own source, which includes its dialog's header).
    MQueryOptions* (*m_newDialog)(QWidget* parent);
    Dialog* (*m_dialogOf)(MQueryOptions* made);
    Fields* (*m_fieldsOf)(Dialog* dialog);
    // The working copy while the set has no dialog; kept as the set's
    // options after each exchange, should the dialog go first.
    Fields m_working;
    Fields* m_dialogFields = nullptr;
};
