// One question: three different persons and the units, then what is asked
// and how much the story gives, a scenario the options allow, the
// travelers with their numbers (drawn again with new words until the
// numbers come out), then the story of the scenario. The wrong choices are
// multiples of the answer's step near it, inside the story's bounds.

#include "mdistanceratetimegenerator.h"

#include "mdistanceratetimeoptions.h"
#include "topicsupport/mequationtopichelpers.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/wordvocabulary.h"
#include "util/wronganswers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MDistanceRateTimeGenerator, CObject, 1)

const char* const MDistanceRateTimeGenerator::kDirections = "";
const char* const MDistanceRateTimeGenerator::kDescription = "Distance, Rate, Time Word Problems";

namespace {

constexpr int kApproxFactor = 4;
constexpr double kNoUpperBound = 999999999;
// A failed number draw draws the travelers again, this many times at most.
constexpr int kTravelerDraws = 50;
constexpr double kWrongSpread = 0.75;
constexpr int kWrongSteps = 4;
constexpr int kLegacyFieldCount = 4;

double answerStep(const MDistanceRateTimeFields& f)
{
    return f.m_nNumberFormat == 1 ? 0.1 : 1.0;
}

// 0 or 1 as the option holds its first or its second case; any other value
// (its "either") draws one.
int pickByOption(int option, int first, int second)
{
    if (option == first)
        return 0;
    if (option == second)
        return 1;
    return randomChance(chance::kHalf) ? 0 : 1;
}

} // namespace

// --- construction ------------------------------------------------------------------

MDistanceRateTimeGenerator::MDistanceRateTimeGenerator()
    : MDistanceRateTimeGeneratorBase(kDirections, kDescription)
{
}

MDistanceRateTimeGenerator::~MDistanceRateTimeGenerator() = default;

MDistanceRateTimeFields MDistanceRateTimeGenerator::effectiveFields(const MDistanceRateTimeFields& stored)
{
    const MDistanceRateTimeFields defaults;
    MDistanceRateTimeFields f = stored;
    f.m_nNumberFormat = optionInRange(f.m_nNumberFormat, 0, 1, defaults.m_nNumberFormat);
    f.m_nFind = optionInRange(f.m_nFind, kFindTheTime, kFindTimeOrSpeed, defaults.m_nFind);
    f.m_nComplexity = optionInRange(f.m_nComplexity, kGiveOtherTimeOrSpeed, kGiveEitherOne, defaults.m_nComplexity);
    qint32* const scenarios[] = { &f.m_bOpposite, &f.m_bRoundTrip, &f.m_bCatchUp };
    allowAllWhenNone(scenarios, 3);
    return f;
}

// --- one question ----------------------------------------------------------------------

CString MDistanceRateTimeGenerator::Story::answerText(double value) const
{
    CString s;
    // With tenths every choice is written to its tenths: a whole "6 hours"
    // among "4.77 hours" or "28 km/h" among "22.9 km/h" would give itself away.
    const bool tenths = answerStep(m_current) < 1;
    if (!m_bFindSpeed) {
        if (tenths)
            s.format("%.1f hours", value);
        else if (isApproxEqual(value, 1, kApproxFactor))
            s = "1 hour";
        else
            s.format("%g hours", value);
    } else if (tenths) {
        s.format("%.1f %s", value, m_strSpeedUnit.constData());
    } else {
        s.format("%g %s", value, m_strSpeedUnit.constData());
    }
    return s;
}

bool MDistanceRateTimeGenerator::Story::buildProblem(const MDistanceRateTimeFields& options, MMathList& body,
                                                     MMathList& answer, qint32 signature[3])
{
    m_current = effectiveFields(options);
    m_strProblem = CString();
    m_dAnswer = 0;
    m_dAnswerMin = 0;
    m_dAnswerMax = kNoUpperBound;
    m_dRate1 = m_dRate2 = m_dTime1 = m_dTime2 = m_dDistance1 = m_dDistance2 = 0;

    randomPerson(m_person1.name, m_person1.subject, m_person1.possessive);
    bool different = false;
    for (int draw = 0; !different && draw < kRandomRedrawCap; ++draw) {
        randomPerson(m_person2.name, m_person2.subject, m_person2.possessive);
        randomPerson(m_person3.name, m_person3.subject, m_person3.possessive);
        different = !(m_person1.name == m_person2.name) && !(m_person1.name == m_person3.name)
            && !(m_person2.name == m_person3.name);
    }
    if (!different)
        return false;

    if (randomChance(chance::kHalf)) {
        m_strDistanceUnit = "mi.";
        m_strSpeedUnit = "mph";
    } else {
        m_strDistanceUnit = "km";
        m_strSpeedUnit = "km/h";
    }
    m_bFindSpeed = pickByOption(m_current.m_nFind, kFindTheTime, kFindTheSpeed);
    m_bGiveDifference = pickByOption(m_current.m_nComplexity, kGiveOtherTimeOrSpeed, kGiveOnlyTheDifference);

    const qint32 allowed[] = { m_current.m_bOpposite, m_current.m_bRoundTrip, m_current.m_bCatchUp };
    bool scenarioDrawn = false;
    for (int draw = 0; !scenarioDrawn && draw < kRandomRedrawCap; ++draw) {
        m_nScenario = randomInt(0, 2);
        scenarioDrawn = allowed[m_nScenario] != 0;
    }
    if (!scenarioDrawn)
        return false;

    bool drawn = false;
    for (int draw = 0; !drawn && draw < kTravelerDraws; ++draw)
        drawn = chooseTravelers();
    if (!drawn)
        return false;

    switch (m_nScenario) {
    case kOpposite:
        writeOppositeDirection();
        break;
    case kRoundTrip:
        writeRoundTrip();
        break;
    default:
        writeCatchUp();
        break;
    }
    body = storyBody(m_strProblem);
    answer.append(::answerText(answerText(m_dAnswer)));
    signature[0] = m_nScenario + 10 * m_bGiveDifference + 100 * m_bFindSpeed;
    signature[1] = roundToInt(m_dTime1 * 1000) + roundToInt(m_dRate1 * 100000);
    signature[2] = roundToInt(m_dTime2 * 1000) + roundToInt(m_dRate2 * 100000);
    return true;
}

MQuestion* MDistanceRateTimeGenerator::makeQuestion(const MDistanceRateTimeFields& options) const
{
    Story story;
    return makeQuestion(options, story);
}

MQuestion* MDistanceRateTimeGenerator::makeQuestionTold(Story& story) const
{
    return makeQuestion(workingOptions(), story);
}

MQuestion* MDistanceRateTimeGenerator::makeQuestion(const MDistanceRateTimeFields& options, Story& story) const
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {};
    const bool sound = story.buildProblem(options, body, answer, signature);
    const double step = answerStep(story.m_current);
    const auto key = [step](double value) { return roundToInt(value / step); };
    const bool wholeInTenths = step < 1 && std::fabs(story.m_dAnswer - std::round(story.m_dAnswer)) < step / 2;
    return newWordProblemQuestion(options.m_bMultipleChoice != 0, answersRevealed != 0, kSignatureCode, signature,
                                  body, answer, sound, key(story.m_dAnswer), [&](int& k, bool& drawn) {
                                      bool exhausted = false;
                                      // A whole answer written to its tenths ("6.0 hours") takes wrong
                                      // times whole as well, so that its 0 is not the only one; where
                                      // none is near enough, tenths.
                                      double x = 0;
                                      if (wholeInTenths)
                                          x = randomWrongAnswer(story.m_dAnswer, 1.0, kWrongSpread,
                                                                story.m_dAnswerMin, story.m_dAnswerMax, true, 0.0,
                                                                kWrongSteps, &exhausted);
                                      if (!wholeInTenths || exhausted)
                                          x = randomWrongAnswer(story.m_dAnswer, step, kWrongSpread,
                                                                story.m_dAnswerMin, story.m_dAnswerMax, true, 0.0,
                                                                kWrongSteps, &exhausted);
                                      drawn = !exhausted;
                                      k = key(x);
                                      return ::answerText(story.answerText(x));
                                  });
}

// --- archive --------------------------------------------------------------------------------

void MDistanceRateTimeGenerator::serializeOptions(CArchive& ar)
{
    if (ar.isStoring()) {
        qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberFormat, &m_nFind,    &m_nComplexity,
                                   &m_bOpposite,       &m_bRoundTrip,    &m_bCatchUp };
        serializeOptionInts(ar, kStoredVersion, fields);
        return;
    }
    // Read into a copy, so that a short or newer record changes nothing.
    MDistanceRateTimeFields loaded;
    qint32* const first[kLegacyFieldCount] = { &loaded.m_bMultipleChoice, &loaded.m_nNumberFormat, &loaded.m_nFind,
                                               &loaded.m_nComplexity };
    const qint32 version = serializeOptionInts(ar, kStoredVersion, first);
    if (version >= kStoredVersion) {
        ar.readInt32(loaded.m_bOpposite);
        ar.readInt32(loaded.m_bRoundTrip);
        ar.readInt32(loaded.m_bCatchUp);
    } else {
        // The first version had no scenario choice: all three.
        loaded.m_bOpposite = loaded.m_bRoundTrip = loaded.m_bCatchUp = 1;
    }
    static_cast<MDistanceRateTimeFields&>(*this) = loaded;
}
