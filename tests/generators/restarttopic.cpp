/*
 * Builds small addition questions for the tests and misbehaves on request. buildQuestionContent
 * fills an MRestartBuild with signature, text, answer and deferred candidates and notes the sum in
 * the build's SumBuild state, from which makeWrongChoice reads it back through lastAnswer. The
 * hooks are const and change the set only through its atomic counters, whose earlier values decide
 * which calls are flagged, invalid or repeated. The answer format passes between set and dialog
 * through settingsToDialog and dialogToSettings.
 */
#include "restarttopic.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "generators/moptionrecord.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

#include <QHBoxLayout>
#include <QRadioButton>

M_IMPLEMENT_SERIAL(MTestRestartGenerator, CObject, 1)

namespace {

// Its settings record has always carried version 3; the test that pins
// its stored bytes holds it.
constexpr qint32 kRestartRecordVersion = 3;
constexpr int kLargestAddend = 50;

// Kept in the build and not in the set, so that builds running on one const set cannot mix up
// their answers.
struct SumBuild : MRestartTopicState
{
    int lastAnswer = 0;
};

} // namespace

MTestRestartOptions::MTestRestartOptions(QWidget* parent, bool radioButtons)
    : MStandardQueryOptions(parent)
{
    if (!radioButtons)
        return;
    auto* row = new QHBoxLayout(this);
    auto* free = new QRadioButton(QStringLiteral("Free response"), this);
    free->setObjectName(QStringLiteral("freeResponse"));
    auto* multiple = new QRadioButton(QStringLiteral("Multiple choice"), this);
    multiple->setObjectName(QStringLiteral("multipleChoice"));
    row->addWidget(free);
    row->addWidget(multiple);
}

MTestRestartGenerator::MTestRestartGenerator()
{
    topicCode = kTopicCode;
    directions = "Add.";
    description = "sums";
    m_bMultipleChoice = 1;
    settingsToDialog();
}

MTestRestartGenerator::~MTestRestartGenerator() = default;

void MTestRestartGenerator::settingsToDialog()
{
    setWorkingFormat(m_bMultipleChoice ? 1 : 0);
}

void MTestRestartGenerator::dialogToSettings()
{
    m_bMultipleChoice = workingFormat() != 0 ? 1 : 0;
}

void MTestRestartGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    // The options follow the base's part in this fixed order, and the dialog is refreshed only
    // once they have all been loaded.
    serializeOptionInts(ar, kRestartRecordVersion, { m_bMultipleChoice, rejectAlways });
    if (ar.isLoading())
        settingsToDialog();
}

int MTestRestartGenerator::lastAnswer(MRestartBuild& build)
{
    return build.topicState<SumBuild>().lastAnswer;
}

void MTestRestartGenerator::buildQuestionContent(MRestartBuild& build, bool forAnotherAnswer) const
{
    const int made = builds.fetch_add(1);
    if (forAnotherAnswer)
        ++buildsForAnother;
    // A flagged attempt leaves before it writes any content. made counts from 0, so rejectFirst =
    // 3 flags builds 0, 1 and 2 and lets build 3 through.
    if (rejectAlways || made < rejectFirst) {
        build.rejected = true;
        return;
    }
    int a = randomInt(1, kLargestAddend);
    int b = randomInt(1, kLargestAddend);
    if (countedAnswers) {
        a = made + 1;
        b = 0;
    }
    const int sum = fixedAnswer > 0 ? fixedAnswer : a + b;
    build.topicState<SumBuild>().lastAnswer = sum;
    build.signatureValues[0] = a;
    build.signatureValues[1] = b;
    build.questionText.append(MMathObject(CString("What is ")));
    if (made < invalidFirst) {
        // An unfinished expression is an invalid element.
        build.questionText.append(MMathObject(MExpression("1/")));
    } else {
        CString text;
        text.format("%i + %i", a, b);
        build.questionText.append(MMathObject(MExpression(text.constData())));
    }
    build.answer.append(MMathObject(MExpression(sum)));
    for (int value : deferredValues)
        build.addDeferredChoice(MMathObject(MExpression(value)));
}

void MTestRestartGenerator::setQuestionTexts(MRestartBuild&) const
{
    ++textCalls;
}

MMathList* MTestRestartGenerator::makeWrongChoice(MRestartBuild& build) const
{
    const int call = wrongChoices.fetch_add(1);
    // Raising the flag does not end the call: a list is still returned, and the caller has to look
    // at build.rejected.
    if (call < wrongRejectFirst)
        build.rejected = true;
    const int answer = lastAnswer(build);
    if (call < wrongAnswerFirst)
        return new MMathList(MMathObject(MExpression(answer)));
    if (baseWrongChoice)
        return MRestartGenerator::makeWrongChoice(build);
    // With answer 5, calls 0, 1 and 2 give 6, 7 and 8; the counter runs on across rebuilds, so no
    // value comes twice.
    return new MMathList(MMathObject(MExpression(answer + 1 + call)));
}

void registerRestartTopic()
{
    CRuntimeClass* record = MTestRestartGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
}
