// The read-only wrapper in which question sets travel in files: sets of
// this program come back as themselves, sets of sibling programs stay
// read-only with their program's abbreviation, custom sets convert from any
// program, and a wrapper written again keeps what it carries.

#include "generatortesting.h"

#include "questions/mdocumentshell.h"
#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "generators/mreadonlygenerator.h"
#include "support/archivetesting.h"
#include "support/scriptedinteraction.h"
#include "support/siblingprogram.h"

#include <QBuffer>
#include <QCryptographicHash>

namespace mreadonlygenerator_test {

namespace {

// A set whose class is registered under the custom question set's name.
class MTestCustomSet : public MFixtureSumGenerator
{
public:
    // The record is built on the first call and shared by all later ones, so registration and
    // getRuntimeClass hand out the same pointer. Its name differs from the C++ class name on
    // purpose: the stored name is what selects the class on reading.
    static CRuntimeClass* record()
    {
        static CRuntimeClass cls("MCustomQuestionGenerator", "CObject", &create, 1);
        return &cls;
    }
    static CObject* create() { return new MTestCustomSet; }
    CRuntimeClass* getRuntimeClass() const override { return record(); }
};

// Keeps the order of the questions, so comparing two lists checks order and count as well as
// content.
QList<MQuestionSignature> signatures(const MGenerator& set)
{
    QList<MQuestionSignature> result;
    for (int i = 0; i < set.getQuestionCount(); ++i)
        result << set.getQuestionAt(i)->getSignature();
    return result;
}

// The wrapper as a file carries it: written and read back by class name.
std::unique_ptr<MReadOnlyGenerator, SetDeleter> throughFile(MGenerator& set)
{
    // The wrapper is made from the set but is a separate object; the set passed in stays with the
    // caller and can be compared with what comes back.
    std::unique_ptr<MReadOnlyGenerator, SetDeleter> wrapper(set.makeReadOnlyCopy());
    const QByteArray bytes = storeObject(wrapper.get());
    // The cast gives null when something other than a wrapper was read.
    std::unique_ptr<MReadOnlyGenerator, SetDeleter> loaded(
        dynamic_cast<MReadOnlyGenerator*>(loadObject(bytes, MReadOnlyGenerator::classRecord())));
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one. Callers therefore assert on the result themselves.
    EXPECT_NE(loaded, nullptr);
    return loaded;
}

std::unique_ptr<MReadOnlyGenerator, SetDeleter> siblingWrapper(const char* program, int count = 3,
                                                               const MFixtureOptions& options = MFixtureOptions())
{
    // The set is made under this program's name. The sibling's name then holds through both
    // writing and reading and ends with this function, so callers convert the wrapper as this
    // program.
    auto set = fixtureSet(count, options);
    SiblingProgram sibling(program);
    return throughFile(*set);
}

} // namespace

TEST(ReadOnlyGeneratorTest, SetOfThisProgramComesBackAsItself)
{
    // The addend limit, the start number 3, the directions and the revealed answers are all set
    // explicitly, so that each has to travel through the file to match below.
    MFixtureOptions options;
    options.maxAddend = 11;
    auto set = fixtureSet(4, options, 3);
    set->setCustomDirections(CString("Add them up."));
    set->setAnswersRevealed(true);
    auto wrapper = throughFile(*set);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->getQuestionCount(), 4);

    SetPtr<MGenerator> original(wrapper->convertToOriginal());
    ASSERT_NE(original, nullptr);
    // Conversion moves the questions out of the wrapper instead of copying them, so the wrapper is
    // left with none.
    EXPECT_EQ(wrapper->getQuestionCount(), 0);
    auto* fixture = dynamic_cast<MFixtureSumGenerator*>(original.get());
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->m_nMaxAddend, 11);
    EXPECT_EQ(signatures(*fixture), signatures(*set));
    EXPECT_EQ(fixture->getEffectiveDirections(), CString("Add them up."));
    EXPECT_EQ(fixture->getDescription(), set->getDescription());
    EXPECT_EQ(fixture->getOptionsFingerprint(), set->getOptionsFingerprint());
    EXPECT_TRUE(fixture->getAnswersRevealed());
    // The revealed state must reach the questions too, not just the set.
    EXPECT_TRUE(questionAt(*fixture, 0)->isAnswerRevealed());
}

TEST(ReadOnlyGeneratorTest, SetOfASiblingProgramStaysReadOnly)
{
    struct Case
    {
        const char* program;
        const char* source;
    };
    // The second name is in capitals and still gives its abbreviation, so case does not matter. A
    // name without an abbreviation is shown as text, in the last case without its final word.
    const Case cases[] = {
        { "Omnaro Geometry", "GE" },
        { "OMNARO ALGEBRA 2", "A2" },
        // The earlier name of this program is not this program's name.
        { "Omnaro Algebra I", "Omnaro Algebra I" },
        { "Quizmaker Deluxe Edition", "Quizmaker Deluxe" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        auto wrapper = siblingWrapper(c.program);
        ASSERT_NE(wrapper, nullptr);
        // A refused conversion returns null and must leave the questions in the wrapper, which the
        // next line counts.
        EXPECT_EQ(wrapper->convertToOriginal(), nullptr);
        EXPECT_EQ(wrapper->getQuestionCount(), 3);
        EXPECT_EQ(wrapper->getImportedFrom(), CString(c.program));
        EXPECT_EQ(wrapper->getDescription(), CString("Sums of Integers"));
        EXPECT_EQ(wrapper->getSourceProgramName(), CString(c.source));
        // The class name reported is that of the carried set, not of the wrapper.
        EXPECT_EQ(wrapper->getClassName(), CString("MFixtureSumGenerator"));
        EXPECT_EQ(wrapper->getEffectiveDirections(), CString(MFixtureSumGenerator::kDirections));
        EXPECT_EQ(wrapper->getQuestionType(), kQuestionMultipleChoice);
        // Its question maker makes empty questions of its type.
        std::unique_ptr<MQuestion> made(wrapper->makeQuestion());
        EXPECT_EQ(made->getQuestionType(), kQuestionMultipleChoice);
        EXPECT_EQ(made->getSignature(), MQuestionSignature {});
    }
}

TEST(ReadOnlyGeneratorTest, ShownTitleNamesTheProgramThatMadeTheSet)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Omnaro Geometry", "[Geom] Sums of Integers" },
        { "omnaro precalculus", "[Precalc] Sums of Integers" },
        { "Quizmaker Deluxe Edition", "[Unknown] Sums of Integers" },
    };
    for (const auto& [program, title] : cases) {
        auto wrapper = siblingWrapper(program);
        ASSERT_NE(wrapper, nullptr);
        // The title shown is the set's own description field, which the
        // base part of its stored form holds.
        const QByteArray base = storeWith([&](CArchive& ar) { wrapper->MGenerator::Serialize(ar); });
        // Searches the stored bytes because getDescription gives the title without the bracketed
        // prefix. The qualified call above bypasses the wrapper's own Serialize, so a match cannot
        // come from the keyed list that follows the base part.
        EXPECT_TRUE(base.contains(title)) << program;
    }
}

TEST(ReadOnlyGeneratorTest, SourceProgramNameOfAWrapperWithoutProgramIsAQuestionMark)
{
    SetPtr<MReadOnlyGenerator> empty(new MReadOnlyGenerator);
    EXPECT_EQ(empty->getSourceProgramName(), CString("?"));
    // Neither carried set nor fingerprint.
    EXPECT_EQ(empty->getClassName(), CString("RO-"));
    EXPECT_EQ(empty->getOptionsFingerprint(), QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256));
    // With nothing carried there is nothing to convert, and the call must answer null instead of
    // failing.
    EXPECT_EQ(empty->convertToOriginal(), nullptr);
    EXPECT_EQ(empty->getQuestionType(), kQuestionNoType);
}

TEST(ReadOnlyGeneratorTest, CustomQuestionSetOfASiblingProgramConvertsToo)
{
    // Must come before the set is read back, because the reader finds the class by its registered
    // name. The registration is not undone at the end of the test.
    registerRuntimeClass(MTestCustomSet::record()->className(), MTestCustomSet::record());
    SetPtr<MTestCustomSet> custom(new MTestCustomSet);
    fillFixtureSet(*custom, 2);
    std::unique_ptr<MReadOnlyGenerator, SetDeleter> wrapper;
    {
        // The sibling's name ends with this block, so the conversion below runs as this program on
        // a set written by another. For an ordinary set that conversion is refused.
        SiblingProgram sibling("Omnaro Geometry");
        wrapper = throughFile(*custom);
    }
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->getOriginalClass(), CString("MCustomQuestionGenerator"));
    SetPtr<MGenerator> original(wrapper->convertToOriginal());
    ASSERT_NE(original, nullptr);
    // The exact class shows that the registered record was used to create the object.
    EXPECT_NE(dynamic_cast<MTestCustomSet*>(original.get()), nullptr);
    EXPECT_EQ(signatures(*original), signatures(*custom));
}

TEST(ReadOnlyGeneratorTest, QuestionTypeTurnsTheSetAndItsNewQuestions)
{
    MFixtureOptions freeResponse;
    // Starts from free response, so that the later switch to multiple choice is a real change.
    freeResponse.multipleChoice = false;
    auto wrapper = siblingWrapper("Omnaro Geometry", 2, freeResponse);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_FALSE(wrapper->isMultipleChoice());
    // Setting no type is not taken over: the set stays free response.
    wrapper->setQuestionType(kQuestionNoType);
    EXPECT_EQ(wrapper->getQuestionType(), kQuestionFreeResponse);

    wrapper->setQuestionType(kQuestionMultipleChoice);
    EXPECT_TRUE(wrapper->isMultipleChoice());
    EXPECT_EQ(wrapper->getQuestionType(), kQuestionMultipleChoice);
    // New questions take over the set's revealed state as well as its type, so it is set before
    // one is made.
    wrapper->setAnswersRevealed(true);
    std::unique_ptr<MQuestion> made(wrapper->makeQuestion());
    EXPECT_EQ(made->getQuestionType(), kQuestionMultipleChoice);
    EXPECT_TRUE(made->isAnswerRevealed());
}

TEST(ReadOnlyGeneratorTest, WritingAReadOnlySetAgainKeepsWhatItCarries)
{
    auto wrapper = siblingWrapper("Omnaro Calculus");
    ASSERT_NE(wrapper, nullptr);
    // Here the set being wrapped is itself a wrapper, and this program does the writing. The
    // program name must stay the sibling's, or the set would later pass for one of this program's
    // own.
    auto again = throughFile(*wrapper);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getImportedFrom(), wrapper->getImportedFrom());
    EXPECT_EQ(again->getOriginalClass(), wrapper->getOriginalClass());
    EXPECT_EQ(again->getOriginalSettings(), wrapper->getOriginalSettings());
    EXPECT_EQ(again->getOptionsFingerprint(), wrapper->getOptionsFingerprint());
    EXPECT_EQ(again->originalOptionsBytes(), wrapper->originalOptionsBytes());
    EXPECT_EQ(signatures(*again), signatures(*wrapper));
    // Without this, the equality of the two settings above could hold merely because both were
    // empty.
    EXPECT_FALSE(again->getOriginalSettings().isEmpty());

    // Back in its own program the carried set is still whole.
    {
        // Conversion depends on the running program matching the stored name, so under that name
        // the twice-written wrapper gives up its set and all 3 questions.
        SiblingProgram home("Omnaro Calculus");
        SetPtr<MGenerator> original(again->convertToOriginal());
        ASSERT_NE(original, nullptr);
        EXPECT_NE(dynamic_cast<MFixtureSumGenerator*>(original.get()), nullptr);
        EXPECT_EQ(original->getQuestionCount(), 3);
    }
}

TEST(ReadOnlyGeneratorTest, StoredFormIsTheBaseThenAKeyedListOfTheCarriedSet)
{
    auto set = fixtureSet(1);
    std::unique_ptr<MReadOnlyGenerator, SetDeleter> wrapper(set->makeReadOnlyCopy());
    // Calls Serialize directly, so the bytes start with the base part and not with a class name.
    const QByteArray bytes = storeWith([&](CArchive& ar) { wrapper->Serialize(ar); });
    QStringList names;
    QByteArray carried;
    loadWith(bytes, [&](CArchive& ar) {
        // A fixture set stands in as the reader of the base part alone; the qualified call leaves
        // the archive exactly where the wrapper's own data begins.
        SetPtr<MFixtureSumGenerator> base(newFixtureSet());
        base->MGenerator::Serialize(ar);
        EXPECT_EQ(base->getQuestionCount(), 1);
        qint32 version = 0;
        ar.readInt32(version);
        EXPECT_EQ(version, 1);
        MSerializeHelper helper;
        // Inside the lambda a failed ASSERT leaves only the lambda, so the test goes on and the
        // name list below fails as well.
        ASSERT_EQ(helper.load(ar), 1);
        // getNext moves pos forward, and a null position ends the loop. The names are collected in
        // stored order, which the comparison below also fixes.
        for (POSITION pos = helper.getHeadPosition(); pos;)
            names << static_cast<MSerializableData*>(helper.getNext(pos))->name().toQString();
        helper.getByteArray("OriginalOptions", carried, false);
    });
    EXPECT_EQ(names, QStringList({ "ProblemType", "ImportedFrom", "OriginalDescription", "OriginalClass",
                                   "OriginalSettingsForOrrel", "OriginalOptions" }));
    // The carried set: int32 1, then the set by class, without questions.
    loadWith(carried, [&](CArchive& ar) {
        qint32 first = 0;
        ar.readInt32(first);
        EXPECT_EQ(first, 1);
        // No class is demanded here, so an unexpected one fails at the cast below rather than
        // inside the reader.
        std::unique_ptr<CObject> object(ar.ReadObject(nullptr));
        auto* carriedSet = dynamic_cast<MFixtureSumGenerator*>(object.get());
        ASSERT_NE(carriedSet, nullptr);
        // The questions are stored once, in the wrapper's base part, which held 1 above. The
        // carried set therefore has none and receives them on conversion.
        EXPECT_EQ(carriedSet->getQuestionCount(), 0);
    });
    flushDeferredDeletes();
}

TEST(ReadOnlyGeneratorTest, CarriedSetThatCannotBeReadLeavesTheSetReadOnly)
{
    auto set = fixtureSet(2);
    std::unique_ptr<MReadOnlyGenerator, SetDeleter> wrapper(set->makeReadOnlyCopy());
    QByteArray bytes = storeObject(wrapper.get());
    // The carried set's class becomes one that nothing registers.
    bytes.replace("MFixtureSumGenerator", "MFixtureSumGeneratoX");
    // The wrapper still loads because the replacement has the same 20 characters, so the lengths
    // stored in the file stay right, and the wrapper's own class name is not touched.
    std::unique_ptr<MReadOnlyGenerator, SetDeleter> loaded(
        dynamic_cast<MReadOnlyGenerator*>(loadObject(bytes, MReadOnlyGenerator::classRecord())));
    ASSERT_NE(loaded, nullptr);
    // The program name matches here, so the unreadable carried set is the only reason for the
    // refusal. The questions must survive it.
    EXPECT_EQ(loaded->convertToOriginal(), nullptr);
    EXPECT_EQ(loaded->getQuestionCount(), 2);
}

TEST(ReadOnlyGeneratorTest, ReadOnlyAndConvertedSetsRefuseRepeatsOfTheQuestionsTheyHold)
{
    auto set = fixtureSet(4);
    const QList<MQuestionSignature> held = signatures(*set);
    // The probe carries nothing but the signature, so the answer depends on signatures alone.
    const auto holds = [](MGenerator& target, const MQuestionSignature& signature) {
        MExpQuestion probe;
        probe.setSignature(signature);
        return target.containsDuplicate(&probe);
    };

    // A sibling's set stays read-only; its own questions are empty ones,
    // which all share one signature, so it takes one of them only.
    auto sibling = siblingWrapper("Omnaro Geometry", 4);
    ASSERT_NE(sibling, nullptr);
    ASSERT_EQ(sibling->convertToOriginal(), nullptr);
    // Numbers the four questions from 1, so that the next one accepted becomes number 5.
    sibling->setStartNumber(1);
    EXPECT_EQ(sibling->countCountedQuestions(), 4);
    std::unique_ptr<MQuestion> empty(sibling->makeQuestion());
    EXPECT_FALSE(holds(*sibling, empty->getSignature()));
    // An accepted question belongs to the set, hence the release on the next line; a refused one,
    // such as the second below, stays with its unique_ptr.
    ASSERT_TRUE(sibling->acceptQuestion(empty.get()));
    EXPECT_EQ(empty.release()->getNumber(), 5);
    std::unique_ptr<MQuestion> second(sibling->makeQuestion());
    EXPECT_FALSE(sibling->acceptQuestion(second.get()));
    // Removing a question must also forget its signature, or the second empty question would still
    // be refused as a repeat.
    EXPECT_TRUE(sibling->removeLastQuestion());
    EXPECT_TRUE(sibling->acceptQuestion(second.release())) << "the one it held is gone";

    // A wrapper of this program's set hands its questions to the set it carries.
    auto wrapper = throughFile(*set);
    ASSERT_NE(wrapper, nullptr);
    for (const MQuestionSignature& signature : held)
        EXPECT_TRUE(holds(*wrapper, signature));
    SetPtr<MGenerator> original(wrapper->convertToOriginal());
    ASSERT_NE(original, nullptr);
    for (const MQuestionSignature& signature : held) {
        // After the conversion the wrapper must not remember signatures of questions it has handed
        // over, while the original must know all of them, or it could accept repeats of its own
        // questions.
        EXPECT_FALSE(holds(*wrapper, signature));
        EXPECT_TRUE(holds(*original, signature));
    }
    EXPECT_EQ(wrapper->countCountedQuestions(), 0);
    EXPECT_EQ(original->countCountedQuestions(), 4);
}

}  // namespace mreadonlygenerator_test
