// "Graphing absolute value equations": the topic kit on every preset and
// case (the answer's and the overlay's curve on the equation's V, no wrong
// choice on it), the shifts each format allows, the packed stored record
// and the damaged and future ones.

#include "lineartopics.h"
#include "presetsweeps.h"

#include "topics/linear/mgraphabsgenerator.h"
#include "topics/linear/mgraphabsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <cmath>
#include <memory>

namespace mgraphabs_test {

namespace {

using G = MGraphAbsGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// The record of a set: the base's part, then the packed int and four fields.
QByteArray recordWith(qint32 packed)
{
    SetPtr<G> set = newLinearSet<G>();
    QByteArray bytes = storeWith([&set](CArchive& ar) { set->Serialize(ar); });
    // The packed int follows the base's part: patch it in place.
    const QByteArray tail = storeWith([](CArchive& ar) {
        for (qint32 v : { 2000, 0, 0, 2, 1 })
            ar.writeInt32(v);
    });
    const QByteArray patched = storeWith([packed](CArchive& ar) {
        for (qint32 v : { packed, 0, 0, 2, 1 })
            ar.writeInt32(v);
    });
    const int at = bytes.lastIndexOf(tail);
    EXPECT_GE(at, 0);
    bytes.replace(at, tail.size(), patched);
    return bytes;
}

} // namespace

TEST(GraphAbsKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = graphAbsTopic();
    // Easy allows 32 questions (y = |x| or y = -|x| shifted by one non-zero
    // integer in [-4, 4] along one axis): sets of 10 keep the sweep short.
    for (const MTopicOptions& options : graphAbsCases()) {
        const MTopicSweep sweep = sweepTopic(topic, options, sweptQuestions(options, 100), 10);
        EXPECT_TRUE(sweep.problems.isEmpty()) << options.name.toStdString() << ": "
                                              << sweep.problems.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    }
}

TEST(GraphAbsKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = graphAbsTopic();
    // The kit's own round trip stores a newer version as the first int plus
    // one, which here is the other question type; the packed record has its
    // own test below, and this one stores and reloads every case.
    for (const MTopicOptions& options : graphAbsCases()) {
        SetPtr<G> set = newLinearSet<G>();
        options.apply ? options.apply(*set) : void();
        const QByteArray stored = storeWith([&set](CArchive& ar) { set->Serialize(ar); });
        SetPtr<G> loaded(new G);
        loadWith(stored, [&loaded](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(loaded->getOptionsFingerprint(), set->getOptionsFingerprint()) << options.name.toStdString();
        EXPECT_EQ(loaded->options()->m_nShiftAxes, set->m_nShiftAxes);
    }
    expectOutOfRangeLoadsCleanly(topic, 30);
    expectThreadedSet(topic, topicPresets().first(), 20);
}

TEST(GraphAbsGenerator, ShiftsOfEachFormatAndAxes)
{
    struct Case
    {
        qint32 format, axes;
    };
    for (const Case& c : { Case{ 0, 0 }, Case{ 1, 1 }, Case{ 2, 2 } }) {
        SetPtr<G> set = newLinearSet<G>([&c](G& g) {
            g.m_nNumberFormat = c.format;
            g.m_nShiftAxes = c.axes;
            g.m_bProvideGraph = 0;
        });
        threadSrand(43 + unsigned(c.format));
        int both = 0;
        for (int i = 0; i < 300; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const auto& s = q->getSignature();
            EXPECT_EQ(s[0], 136);
            const int shifts = (s[2] != 0) + (s[3] != 0);
            EXPECT_GE(shifts, 1);
            both += shifts == 2;
            for (qint32 v : { s[2], s[3] }) {
                if (v == 0)
                    continue;
                const double shift = v / 1000.0;
                EXPECT_LE(std::fabs(shift), 4);
                if (c.format == 0)
                    EXPECT_EQ(v % 1000, 0);
                else
                    EXPECT_NE(v % 1000, 0) << "never an integer";
                if (c.format == 2) {
                    EXPECT_GE(std::fabs(shift), 0.25);
                }
                if (c.format == 2 && shift > 0) {
                    EXPECT_GT(shift, 1) << "never between 0 and 1";
                }
            }
            EXPECT_EQ(q->getTrailingSpace(), 2272);
            EXPECT_EQ(q->getWorkShape(), nullptr);
        }
        if (c.axes == 0) {
            EXPECT_EQ(both, 0);
        }
        if (c.axes == 1) {
            EXPECT_EQ(both, 300);
        }
        if (c.axes == 2) {
            EXPECT_NEAR(both / 300.0, 0.5, 0.1);
        }
    }
}

// y = |x| shifted along one axis is only 16 graphs; Easy takes y = -|x| too.
TEST(GraphAbsGenerator, EasyShiftsEitherFormAlongOneAxis)
{
    MTopicSetPtr set = newTopicSet(graphAbsTopic().className, topicPreset(MTopicPreset::kEasy));
    ASSERT_TRUE(set);
    threadSrand(61);
    int forms[3] = {};
    for (int i = 0; i < 200; ++i) {
        const std::unique_ptr<MQuestion> made(set->makeQuestion());
        const auto& s = made->getSignature();
        ASSERT_TRUE(s[1] == 1 || s[1] == 2) << s[1];
        ++forms[s[1]];
        EXPECT_EQ((s[2] != 0) + (s[3] != 0), 1) << "one shift";
    }
    EXPECT_GT(forms[1], 0);
    EXPECT_GT(forms[2], 0);
}

TEST(GraphAbsGenerator, PacksTheQuestionTypeWithTheVersionAndRefusesDamagedRecords)
{
    SetPtr<G> set = newLinearSet<G>([](G& g) { g.m_nQuestionType = 1; });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 2001, 0, 0, 2, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    set->setQuestionType(9);
    EXPECT_EQ(set->m_nQuestionType, 0);
    EXPECT_EQ(set->options()->m_nQuestionType, 0);
    set->setQuestionType(10);
    EXPECT_EQ(set->m_nQuestionType, 0) << "code 10 changes nothing";

    for (qint32 packed : { 1000, 1001, 2000, 2001 }) {
        SetPtr<G> loaded(new G);
        loadWith(recordWith(packed), [&loaded](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(loaded->m_nQuestionType, packed % 1000);
        EXPECT_EQ(loaded->options()->m_nQuestionType, packed % 1000);
    }
    for (qint32 packed : { 1005, 999, -1, 2999 }) {
        SetPtr<G> loaded(new G);
        EXPECT_THROW(loadWith(recordWith(packed), [&loaded](CArchive& ar) { loaded->Serialize(ar); }),
                     MArchiveException)
            << packed;
    }
    SetPtr<G> future(new G);
    EXPECT_THROW(loadWith(recordWith(3000), [&future](CArchive& ar) { future->Serialize(ar); }),
                 MLoadingFutureVersionException);
}

}  // namespace mgraphabs_test
