// The rational-number topics draw every number with randomNumber over the
// range of their size option, and assemble their questions in one way: the
// problem as the body, the answer as choice 0, then four wrong choices, each
// a fresh candidate until one is accepted: a negative one is refused while
// all numbers are positive, as is one equal (as a choice or by value) to an
// earlier choice.

#include "mrationaltopics.h"

#include "choiceforms.h"

#include "generators/mqueryoptions.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QAbstractButton>
#include <QLabel>

#include <cmath>

namespace {

constexpr int kChoicesMade = 5;
// Candidates tried for one choice before the question gives up.
constexpr int kMaxChoiceDraws = 200;

} // namespace

int rationalNumberKind(int format)
{
    return format == kFormatFractions || format == kFormatDecimals ? numberFormatToKind(format) : kRandomInteger;
}

MExpression drawRationalNumber(int largest, bool allPositive, int format, bool excludeZero, int excludedValue)
{
    return randomNumber(allPositive ? 0 : -largest, largest, rationalNumberKind(format), excludeZero, excludedValue);
}

MExpQuestion* assembleRationalQuestion(const MRationalQuestionParts& parts, bool sound)
{
    auto* question = new MExpQuestion;
    question->setQuestionType(parts.multipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(parts.answersRevealed);
    const int* s = parts.signature;
    question->setSignature(parts.topicCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    question->setInstruction(CString(parts.instruction), true);
    MMathList body(MMathObject(parts.problem));
    question->setChoiceObject(0, MMathObject(parts.answer), true);
    double answerValue = 0;
    sound = sound && parts.answer.evaluate(&answerValue);
    QList<double> values{ answerValue };
    // The first wrong choice is looked for among candidates of the answer's
    // printed form (an integer, a fraction, a decimal of its places), so that
    // the answer does not stand alone in its look; after kSameFormDraws
    // draws the candidates are taken as they come.
    const QString answerForm = choiceforms::printedNumberForm(parts.answer);
    int formDraws = 0;
    // The last place shown passes over, for a while, a candidate that would
    // leave the answer alone in a look, its sign included: a positive
    // quotient among three negative ones.
    choiceforms::MAnswerLookWatch looks(question->choiceAt(0), choiceforms::lastShownPosition(*question),
                                        choiceforms::kSameFormDraws, true);
    int position = 1;
    for (int draw = 0; sound && position < kChoicesMade; ++draw) {
        if (draw >= kMaxChoiceDraws) {
            sound = false;
            break;
        }
        const bool sameForm = position == 1 && formDraws++ < choiceforms::kSameFormDraws;
        if (sameForm)
            --draw;
        for (const MRationalOffer& offer : parts.candidates(position)) {
            double v = 0;
            if (position >= kChoicesMade || !offer.choice.isValid() || !offer.choice.evaluate(&v)
                || (parts.allPositive && !offer.unchecked && v < 0))
                continue;
            if (position == 1 && sameForm && choiceforms::printedNumberForm(offer.choice) != answerForm)
                continue;
            bool repeated = false;
            for (double earlier : values)
                repeated = repeated || std::fabs(earlier - v) <= 1e-9 * std::max(1.0, std::fabs(v));
            const MMathObject choice(offer.choice);
            if (repeated || !looks.admits(position, choice) || !question->setChoiceObject(position, choice, false))
                continue;
            looks.placed(choice);
            values << v;
            ++position;
            draw = 0;
        }
    }
    if (!sound)
        markRejected(body);
    question->setQuestion(body);
    question->shuffleChoices(true);
    return question;
}

void detachExclusiveBoxes(MQueryOptions& dialog, QAbstractButton* allPositive, QAbstractButton* avoid)
{
    for (QAbstractButton* box : { allPositive, avoid })
        QObject::disconnect(box, &QAbstractButton::clicked, &dialog, &MQueryOptions::optionsChanged);
}

void showLargestNumber(QLabel& label, int largest)
{
    label.setText(plusMinusLabel(largest));
}

namespace {

const int kLargestNumbers[] = { 4, 6, 8, 10, 12, 14, 20, 50, 100 };
constexpr int kLargestNumberFallback = 13;

} // namespace

int multiplyRationalLargestNumber(int position)
{
    return sizeTableEntry(kLargestNumbers, position, kLargestNumberFallback);
}
