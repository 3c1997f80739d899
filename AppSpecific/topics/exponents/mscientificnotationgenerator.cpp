// A question draws one number N = m x 10^e (makeRandomSciNumber: one to
// three significant digits, exponent -q ... q, moved out of 1 ... 10 by one
// or two places with 16 percent when almost-scientific numbers are on).
//   direction 0: the question is N as drawn (its expression when moved, else
//                its decimal text); the answer is N normalised.
//   direction 1: the question is N as drawn; the answer is the decimal text
//                of a normalised copy (the same value, every digit shown).
// Wrong choices: N moves by makeDistractor again and again, the changes
// adding up; each state is offered in the answer's form, written from a
// normalised copy: a wrong choice whose mantissa left 1 ... 10 would give
// the answer away as the only one in scientific notation. A state whose
// value one of the choices already has is skipped, so every wrong choice is
// wrong and no two agree; in standard notation so is a third wrong choice
// of one count of places other than the answer's, or a second among those a
// page of four choices shows. The last place shown takes a state with the
// answer's sign of exponent (in standard notation, its decimal point or
// none) when no wrong choice before it has it; in standard notation a
// state beyond the exponents -q ... q is passed over.
// The attempts per choice are bounded; at the bound the question rejects
// itself.

#include "mscientificnotationgenerator.h"

#include "mscientificnotationoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mscinumber.h"
#include "util/mrandom.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>

M_IMPLEMENT_SERIAL(MScientificNotationGenerator, CObject, 1)

const char* const MScientificNotationGenerator::kDescription = "Writing Using Scientific Notation";

namespace {

// The share (percent) of numbers drawn almost in scientific notation.
constexpr int kUnsimplifiedChance = 16;

struct DirectionTexts
{
    const char* instruction;
    const char* directions;
};

const DirectionTexts kToScientific = { "Write in scientific notation: ", "Write each number in scientific notation." };
const DirectionTexts kToStandard = { "Write in standard notation: ", "Write each number in standard notation." };

// The decimal text of the value, every digit shown.
MMathObject standardForm(const MSciNumber& n)
{
    MSciNumber normal(n);
    normal.normalize();
    return normal.toDecimalText();
}

// Wrong choices in standard notation with one count of places other than
// the answer's, at most.
constexpr int kMostOfOtherPlaces = 2;
constexpr int kWrongChoiceCount = 4;

// The digits after the point of a plain decimal text.
int decimalPlacesOf(const MMathObject& text)
{
    const QString t = text.toText().toQString();
    const int point = t.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : t.size() - point - 1;
}

} // namespace

// --- construction ------------------------------------------------------------------

MScientificNotationGenerator::MScientificNotationGenerator()
    : MScientificNotationGeneratorBase(kToScientific.directions, kDescription, &writeOptionTexts)
{
}

MScientificNotationGenerator::~MScientificNotationGenerator() = default;

// --- making questions -------------------------------------------------------------------

MQuestion* MScientificNotationGenerator::makeQuestion(const MScientificNotationFields& o) const
{
    const int q = sciNotationLargestExponent(o.m_nNumberSize);
    // A direction outside the dialog's two counts as the default.
    const bool toStandard = o.m_nDirection == 1;

    MSciNumber n;
    const bool moved = makeRandomSciNumber(n, o.m_bUnsimplified == 1 ? kUnsimplifiedChance : 0, q);
    MMathObject shown;
    MMathObject answer;
    if (toStandard) {
        shown = MMathObject(n.toExpression());
        answer = standardForm(n);
    } else {
        shown = moved ? MMathObject(n.toExpression()) : n.toDecimalText();
        n.normalize();
        answer = MMathObject(n.toExpression());
    }

    const DirectionTexts& texts = toStandard ? kToStandard : kToScientific;
    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    // The same number in the same direction is a duplicate, however it was drawn.
    question->setSignature(kSignatureCode, toStandard ? 1 : 0, n.hashKey(), 0, 0, 0, 0);
    question->setInstruction(CString(texts.instruction), true);

    MMathList body{ shown };
    question->setChoiceObject(0, answer, true);
    // In standard notation a number's places follow its size, so no wrong
    // choice can share the answer's places; instead no other count of places
    // is taken by more than two wrong choices, nor by more than one of the
    // three a page of four choices shows (fewer than half of the choices
    // shown), so that the answer does not stand alone beside a block of
    // alike numbers. A state refused so is passed over like a repeat, and
    // the changes go on from it.
    const int answerKey = n.hashKey();
    const int answerPlaces = toStandard ? decimalPlacesOf(answer) : 0;
    const int shownChoices = choiceforms::lastShownPosition(*question) + 1;
    const int mostShownOfOtherPlaces = (shownChoices - 1) / 2;
    QHash<int, int> placesTaken;
    QHash<int, int> placesShown;
    QSet<int> keysOffered{ answerKey };
    // A slip that negates the exponent is kept by the slips after it, so the
    // answer could stand alone: 9.16 x 10^4 among 10^-4, 10^-5 and 10^-6, or
    // 26 among 0.26, 0.026 and 0.0026. The last place shown then passes over
    // a state without the answer's look (the sign of its exponent; in
    // standard notation a decimal point) when no wrong choice before it has
    // it, for a while, like a repeat.
    const auto lookOf = [&](const MSciNumber& state) {
        return toStandard ? decimalPlacesOf(standardForm(state)) > 0 : state.normalized().exponent() < 0;
    };
    const bool answerLook = lookOf(n);
    const int lastShown = shownChoices - 1;
    bool sharesLook[kWrongChoiceCount + 1] = {};
    int passedOver = 0;
    const bool sound = offerWrongChoices(*question, answerKey, false, [&](int position, int& key) {
        // Each state is kept as it prints (normalised), so that the next
        // slip negates the exponent a student sees: a mantissa moved by
        // places could otherwise keep every later state on one side of 1.
        n.makeDistractor();
        n.normalize();
        key = n.hashKey();
        const bool shares = lookOf(n) == answerLook;
        if (position == lastShown && !shares && passedOver < choiceforms::kSameFormDraws
            && std::none_of(sharesLook + 1, sharesLook + lastShown, [](bool s) { return s; })) {
            ++passedOver;
            key = answerKey;
        }
        sharesLook[position] = shares;
        if (!toStandard)
            return MMathObject(n.normalized().toExpression());
        MMathObject text = standardForm(n);
        // In standard notation a state beyond the exponents the size asks
        // about prints more places or digits than any answer does.
        const int exponent = n.normalized().exponent();
        if (exponent < -q || exponent > q)
            key = answerKey;
        if (keysOffered.contains(key) || key == answerKey)
            return text;
        const int places = decimalPlacesOf(text);
        const bool shownPlace = position < shownChoices;
        if (places != answerPlaces
            && (placesTaken.value(places) >= kMostOfOtherPlaces
                || (shownPlace && placesShown.value(places) >= mostShownOfOtherPlaces))) {
            key = answerKey;
            return text;
        }
        keysOffered.insert(key);
        ++placesTaken[places];
        if (shownPlace)
            ++placesShown[places];
        return text;
    });
    return finishQuestion(question, body, sound);
}

void MScientificNotationGenerator::writeOptionTexts(const MScientificNotationFields& o, MSetTexts& texts)
{
    texts.directions = (o.m_nDirection == 1 ? kToStandard : kToScientific).directions;
}

// --- archive --------------------------------------------------------------------------------

void MScientificNotationGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nDirection, &m_bUnsimplified };
    serializeOptionInts(ar, kSciNotationStoredVersion, fields);
}
