/*
 * Makes questions that ask for the sum of two drawn integers, and keeps two copies of the options
 * that steer them. The set's own fields are what is stored; the working copy is what makeQuestion
 * reads, and it lives in the options dialog once there is one and in m_working before that.
 * settingsToDialog carries the fields to the working copy and dialogToSettings carries them back,
 * so a direct change to a field has no effect on new questions until settingsToDialog runs.
 */
#include "mfixturesumgenerator.h"

#include "mfixturesumoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "generators/mgeneratorshell.h"
#include "generators/moptionrecord.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

// The set base has no record of its own: the nearest registered ancestor.
M_IMPLEMENT_SERIAL(MFixtureSumGenerator, CObject, 1)

const char* const MFixtureSumGenerator::kDescription = "sums of integers";
const char* const MFixtureSumGenerator::kDirections = "Find each sum.";

namespace {

// The wrong answers, as offsets from the sum, in the order they are tried.
constexpr int kWrongOffsets[] = { 1, 2, 3, -1, 4, 5 };

} // namespace

MFixtureSumGenerator::MFixtureSumGenerator()
{
    directions = kDirections;
    description = kDescription;
    m_nSpaceTrailing = kTrailingSpace;
    settingsToDialog();
}

MFixtureSumGenerator::~MFixtureSumGenerator()
{
    // madeOptionsDialog is asked rather than options(), which would build a dialog here if there
    // were none.
    if (MQueryOptions* dialog = madeOptionsDialog()) {
        // A refresh still queued in the dialog must not reach this set.
        dialog->m_pGenerator = nullptr;
        dialog->deleteLater();
    }
}

MFixtureSumOptions* MFixtureSumGenerator::options()
{
    return static_cast<MFixtureSumOptions*>(getOptionsDialog());
}

const MFixtureSumFields& MFixtureSumGenerator::workingOptions() const
{
    if (const auto* dialog = static_cast<const MFixtureSumOptions*>(madeOptionsDialog()))
        return *dialog;
    return m_working;
}

MFixtureSumFields& MFixtureSumGenerator::changeableWorkingOptions()
{
    if (auto* dialog = static_cast<MFixtureSumOptions*>(madeOptionsDialog()))
        return *dialog;
    return m_working;
}

MQueryOptions* MFixtureSumGenerator::createOptionsDialog()
{
    return new MFixtureSumOptions(generatorDialogParent());
}

void MFixtureSumGenerator::optionsDialogMade(MQueryOptions& dialog)
{
    // The new dialog takes over as the working copy, so it must start from the values m_working
    // held until now.
    static_cast<MFixtureSumFields&>(static_cast<MFixtureSumOptions&>(dialog)) = m_working;
}

MQuestion* MFixtureSumGenerator::makeQuestion()
{
    const MFixtureSumFields* o = &workingOptions();
    // fetch_add gives the count before this call: with m_nInvalidFirst = 2, calls 0 and 1 get the
    // unfinished expression and call 2 is the first to get a sum.
    const int made = m_made.fetch_add(1);
    // A topic whose title follows its options writes it on every question.
    description = kDescription;

    int a = 0;
    int b = 0;
    if (o->m_nDistinctLimit > 0) {
        // With a limit of 3, i is 0 to 2 and the questions are 1 + 2, 2 + 3 and 3 + 4.
        const int i = randomInt(0, o->m_nDistinctLimit - 1);
        a = i + 1;
        b = i + 2;
    } else {
        const int top = qMax(1, o->m_nMaxAddend);
        a = randomInt(1, top);
        b = randomInt(1, top);
    }

    auto* question = new MExpQuestion;
    question->setQuestionType(o->m_bMultipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setSignature(kTopicCode, a, b, 0, 0, 0, 0);
    MMathList body(MMathObject(CString("Find the sum: ")));
    if (made < o->m_nInvalidFirst) {
        // An unfinished expression makes the question reject itself.
        body.append(MMathObject(MExpression("1/")));
    } else {
        CString sum;
        sum.format("%i + %i", a, b);
        body.append(MMathObject(MExpression(sum.constData())));
    }
    question->setQuestion(body);
    const int answer = a + b;
    question->setChoiceObject(0, MMathObject(MExpression(answer)), true);
    int position = 1;
    // A refused offset leaves position where it is, so the next offset tries the same slot; six
    // offsets for four slots leave two spare. For 2 + 3 with none refused, the wrong answers are
    // 6, 7, 8 and 4.
    for (int offset : kWrongOffsets) {
        if (position > 4)
            break;
        if (question->setChoiceObject(position, MMathObject(MExpression(answer + offset)), false))
            ++position;
    }
    question->shuffleChoices(true);
    return question;
}

void MFixtureSumGenerator::settingsToDialog()
{
    m_working = *this;
    changeableWorkingOptions() = *this;
}

void MFixtureSumGenerator::dialogToSettings()
{
    static_cast<MFixtureSumFields&>(*this) = workingOptions();
    m_working = *this;
}

void MFixtureSumGenerator::setQuestionType(int code)
{
    MGenerator::setQuestionType(code);
    if (code == kQuestionMultipleChoice || code == kQuestionFreeResponse)
        m_bMultipleChoice = code == kQuestionMultipleChoice ? 1 : 0;
}

void MFixtureSumGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    serializeOptionInts(ar, kStoredVersion, { m_bMultipleChoice, m_nMaxAddend, m_nDistinctLimit, m_nInvalidFirst });
    // Loading fills the set's own fields only, so the working copy is refreshed from them.
    if (ar.isLoading())
        settingsToDialog();
}
