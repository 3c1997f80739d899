// The assignment document as the service reads it: the options object, the
// question and set objects with their optional members, the preferences
// from the program's current notation and line settings, the running
// question numbers, the identity keys, the pictures by hash and the
// schedule in UTC.

#include "exporttesting.h"

#include "service/morrelassignmentdocument.h"

#include "generators/mreadonlygenerator.h"
#include "math/melementstyle.h"
#include "math/mmathobject.h"
#include "math/mnotationstyles.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

namespace morrelrecords_test {

namespace {

// QJsonObject keeps its keys sorted, so the compact text depends on the members alone. The
// literals in these tests can be compared with it because they list their keys in alphabetical
// order.
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

MOrrelContentItem* textItem(const char* text)
{
    MMathObject object{ CString(text) };
    return new MOrrelContentItem(object, kMarkupShorter);
}

// The box has fixed measures, so two calls give separate items with equal pictures and the same
// hash. The tests that count images rely on this.
MOrrelContentItem* pictureItem()
{
    MInkBox box(10, 6, 2);
    return new MOrrelContentItem(box, kMarkupShorter);
}

// A record with identity values and one text body.
MOrrelQuestionRecord* question(qint32 id, bool distinct = true)
{
    auto* record = new MOrrelQuestionRecord;
    record->setIdConsts(id, 0, 0, 0, 0, 0);
    record->setBody(textItem("x"));
    // Passing false makes the question count as free response only in the numbering, even in a set
    // whose class does not.
    record->setChoicesDistinct(distinct);
    return record;
}

// Puts the notation and line preferences back as the program starts.
struct NotationGuard
{
    // A destructor also runs when an ASSERT leaves the test early. The styles are set through free
    // functions and outlast the test's own objects, so without this a later test in the same
    // process would start from the changed notation.
    ~NotationGuard()
    {
        setNotationStyles(3, 0);
        setVectorStyle(0);
        setLineThicknessFactor(1.0);
    }
};

class RecordsTest : public ExportTest
{
};

} // namespace

TEST_F(RecordsTest, OptionsWriteOnlyWhatIsSet)
{
    struct Case
    {
        qint32 content;
        bool scramble, delay, additional, hide;
        qint32 delaySeconds, percent;
        const char* json;
    } cases[] = {
        { 0, false, false, false, false, 10, 0, R"({"Content":"SameQuestions"})" },
        { 0, true, true, false, false, 10, 0,
          R"({"ChoiceDelay":10,"Content":"SameQuestions","DelayChoices":true,"ScrambleChoices":true,"ScrambleQuestions":true})" },
        { 1, true, false, false, false, 10, 0, R"({"Content":"DifferentQuestions"})" },
        { 1, false, true, true, true, 25, 80,
          R"({"AdditionalQuestionsRule":{"PercentRequired":80},"AskAdditionalQuestions":true,"ChoiceDelay":25,)"
          R"("Content":"DifferentQuestions","DelayChoices":true,"HideAnswers":true})" },
    };
    // Comparing the whole text also proves that nothing unset is written. The second and third
    // rows both turn scrambling on, but the third has content 1, DifferentQuestions, and gets no
    // scramble member.
    for (const Case& c : cases) {
        MOrrelAssignmentOptions options;
        options.content = c.content;
        options.scrambleQuestions = options.scrambleChoices = c.scramble;
        options.delayChoices = c.delay;
        // The switch has to be set before the seconds, since the setter ignores them while
        // delaying is off. In the last row 25 would otherwise be dropped and the text would say
        // 10.
        options.setChoiceDelay(c.delaySeconds);
        options.askAdditionalQuestions = c.additional;
        options.percentRequired = c.percent;
        options.hideAnswers = c.hide;
        EXPECT_EQ(compact(options.toJson()), QByteArray(c.json));
    }

    // The delay changes only while delaying, and only to a positive value.
    MOrrelAssignmentOptions options;
    options.setChoiceDelay(30);
    EXPECT_EQ(options.choiceDelay(), 10);
    options.delayChoices = true;
    options.setChoiceDelay(0);
    options.setChoiceDelay(-5);
    EXPECT_EQ(options.choiceDelay(), 10);
    options.setChoiceDelay(30);
    EXPECT_EQ(options.choiceDelay(), 30);
}

TEST_F(RecordsTest, AQuestionObject)
{
    MOrrelQuestionRecord fresh;
    // A record that was given no body writes all four forms of it with empty text, and an answer
    // index that was never set is -1. ModifiedByUser is left out until it is set.
    EXPECT_EQ(compact(fresh.toJson()),
              QByteArray(R"({"AnswerIndex":-1,"Body":{"FreeResponse":{"Html":""},"FreeResponseWithAnswer":{"Html":""},)"
                         R"("MultipleChoice":{"Html":""},"MultipleChoiceWithAnswer":{"Html":""}},"Choice":[],"IdConsts":""})"));

    MOrrelQuestionRecord record;
    record.setIdConsts(1, 2, 3, 4, 5, 6);
    // Six values of four bytes each, low byte first. 24 bytes divide evenly by three, so the
    // Base64 text below has 32 characters and no padding; it begins with AQAA for the bytes 01 00
    // 00.
    EXPECT_EQ(record.idConsts().size(), 24);
    auto* body = new MOrrelContentItem(nullptr);
    // A single body takes the place of the four forms, so Body becomes one object. An item made
    // from a null pointer writes empty text.
    record.setBody(body);
    // A gap between choices closes up; the answer index stays as stored.
    auto* first = textItem("a");
    auto* third = textItem("c");
    record.setChoice(0, first);
    record.setChoice(2, third);
    record.setAnswerIndex(2);
    record.setModifiedByUser(true);
    const QJsonObject json = record.toJson();
    EXPECT_EQ(json.value("IdConsts").toString(), "AQAAAAIAAAADAAAABAAAAAUAAAAGAAAA");
    EXPECT_EQ(compact(json.value("Body").toObject()), QByteArray(R"({"Html":""})"));
    EXPECT_EQ(json.value("Choice").toArray(), (QJsonArray{ first->toJson(), third->toJson() }));
    EXPECT_EQ(json.value("AnswerIndex").toInt(), 2);
    EXPECT_EQ(json.value("ModifiedByUser"), QJsonValue(true));
    EXPECT_EQ(json.keys(), (QStringList{ "AnswerIndex", "Body", "Choice", "IdConsts", "ModifiedByUser" }));
}

TEST_F(RecordsTest, PicturesAndSharedItems)
{
    MOrrelQuestionRecord record;
    MOrrelContentItem* picture = pictureItem();
    ASSERT_TRUE(picture->isImage());
    const QString name = MOrrelInterface::toBase64Url(picture->image()->hash());
    // 43 characters are the unpadded Base64 of 32 bytes: 256 bits at six to a character, rounded
    // up.
    EXPECT_EQ(name.size(), 43);
    // One picture as both multiple-choice forms: written twice, deleted once
    // (the sanitizer build watches the second).
    record.setVariant(picture, false, false);
    // The first flag picks free response over multiple choice, the second the form with the
    // answer. So (false, true) is MultipleChoiceWithAnswer and (true, false) is FreeResponse.
    record.setVariant(picture, false, true);
    record.setVariant(textItem("f"), true, false);
    record.setVariant(textItem("g"), true, true);
    // A new item with an equal picture, not the same object. Three slots now hold pictures, yet
    // the map below gets one entry because its key is the hash.
    record.setChoice(1, pictureItem());
    const QJsonObject body = record.toJson().value("Body").toObject();
    EXPECT_EQ(compact(body.value("MultipleChoice").toObject()), compact(QJsonObject{ { "Image", name } }));
    EXPECT_EQ(body.value("MultipleChoiceWithAnswer"), body.value("MultipleChoice"));
    EXPECT_TRUE(body.value("FreeResponse").toObject().contains("Html"));

    // Equal pictures are one entry of the map.
    MOrrelImageMap images;
    record.addImagesTo(images);
    EXPECT_EQ(images.size(), 1);
    EXPECT_EQ(images.firstKey(), picture->image()->hash());

    // Re-setting a slot with its own item keeps it; replacing the last
    // holder deletes it.
    record.setVariant(picture, false, false);
    // The form with the answer still holds the picture after this line, so it must survive. The
    // next line takes away that last holder, and the pointer must not be used from there on.
    record.setVariant(textItem("h"), false, false);
    record.setVariant(textItem("i"), false, true);
    // addImagesTo adds to what the map already holds. Without the clearing, the old entry would
    // satisfy the count even if the record had lost its pictures.
    images.clear();
    record.addImagesTo(images);
    EXPECT_EQ(images.size(), 1) << "the choice's picture";
}

TEST_F(RecordsTest, MarkupIsEscapedInTheHtmlText)
{
    std::unique_ptr<MOrrelContentItem> item(textItem("<b>&"));
    ASSERT_FALSE(item->isImage());
    const QString html = item->toJson().value("Html").toString();
    EXPECT_FALSE(html.contains("<b>")) << html.toStdString();
    EXPECT_TRUE(html.contains("&amp;") || html.contains("&#38;")) << html.toStdString();
}

TEST_F(RecordsTest, ASetObjectAndItsPreferences)
{
    NotationGuard notation;
    MOrrelQuestionSetRecord set(nullptr);
    set.className = "MFixtureSumGenerator";
    // The explicit length makes the settings exactly two bytes. They are written as Base64 without
    // padding, so 01 02 becomes AQI.
    set.settings = QByteArray("\x01\x02", 2);
    set.description = "Sums";
    set.numChoices = 4;
    EXPECT_EQ(compact(set.toJson()),
              QByteArray(R"({"ClassName":"MFixtureSumGenerator","Description":"Sums","Directions":"",)"
                         R"("Preferences":{"NumChoices":4},"Question":[],"Settings":"AQI"})"));

    // The index is the mode. The null entry is for mode 0, where the member is left out rather
    // than written with a value.
    const char* modes[] = { nullptr, "Sometimes", "Always" };
    for (int mode = 0; mode < 3; ++mode) {
        set.noneOfTheseMode = mode;
        const QJsonObject preferences = set.preferencesJson();
        EXPECT_EQ(preferences.contains("NoneOfThese"), mode != 0);
        if (modes[mode]) {
            EXPECT_EQ(preferences.value("NoneOfThese").toString(), modes[mode]);
        }
    }

    set.usesGreatestInteger = set.usesCombinatorics = set.usesVectors = set.usesLineThickness = true;
    setLineThicknessFactor(1.0);
    EXPECT_EQ(compact(set.preferencesJson()),
              QByteArray(R"({"CombinatoricsStyle":"Subscript","GreatestIntStyle":"Floor","LineThicknessFactor":"100",)"
                         R"("NoneOfThese":"Always","NumChoices":4,"VectorNotationStyle":"Bold"})"));
    // The set stores none of these styles: the same object writes the new ones because they are
    // read when the preferences are built. The thickness goes out as a percentage in text, so 1.5
    // becomes "150".
    setNotationStyles(2, 1);
    setVectorStyle(1);
    setLineThicknessFactor(1.5);
    const QJsonObject changed = set.preferencesJson();
    EXPECT_EQ(changed.value("GreatestIntStyle").toString(), "HollowBracket");
    EXPECT_EQ(changed.value("CombinatoricsStyle").toString(), "Function");
    EXPECT_EQ(changed.value("VectorNotationStyle").toString(), "Arrow");
    EXPECT_EQ(changed.value("LineThicknessFactor").toString(), "150");

    set.modifiedByUser = true;
    set.originalProduct = "Another edition";
    set.addQuestion(question(1));
    set.addAdditionalQuestion(question(2));
    const QJsonObject json = set.toJson();
    EXPECT_EQ(json.value("ModifiedByUser"), QJsonValue(true));
    EXPECT_EQ(json.value("OriginalProduct").toString(), "Another edition");
    EXPECT_EQ(json.value("Question").toArray().size(), 1);
    EXPECT_EQ(json.value("AdditionalQuestions").toArray().size(), 1);
}

TEST_F(RecordsTest, NumbersAndIdentitiesRunThroughTheAssignment)
{
    MOrrelQuestionSetRecord constructions(nullptr);
    constructions.className = "MConstructCirclesGenerator";
    constructions.settings = "A";
    constructions.addQuestion(question(1));
    constructions.addQuestion(question(2));
    MOrrelQuestionSetRecord sums(nullptr);
    // The extra X makes this another class. The exact name MConstructCirclesGenerator makes all
    // questions of the first set free response only, although their choices are distinct.
    sums.className = "MConstructCirclesGeneratorX";
    sums.settings = "B";
    sums.addQuestion(question(1));
    sums.addQuestion(question(1, false));
    sums.addQuestion(question(3));
    // Additional questions are neither numbered nor keyed.
    sums.addAdditionalQuestion(question(1, false));

    MOrrelAssignmentDocument document;
    document.sets = { &constructions, &sums };
    // The numbers run on across the sets: 1 and 2 fall to the first, 3 to 5 to the second. In the
    // second set the middle question alone has indistinct choices, which gives 4.
    EXPECT_EQ(document.freeResponseOnlyNumbers(), (QStringList{ "1", "2", "4" }));
    const MOrrelIdentityMap identities = document.identities();
    // A key is the settings followed by the 24 identity bytes. Of the five numbered questions, two
    // in the second set share both, so there are four keys and one of them lists 3 and 4.
    EXPECT_EQ(identities.size(), 4);
    QByteArray one = QByteArray::fromHex("010000000000000000000000000000000000000000000000");
    EXPECT_EQ(identities.value("A" + one), QList<int>{ 1 });
    EXPECT_EQ(identities.value("B" + one), (QList<int>{ 3, 4 }));

    int counter = 10;
    QStringList numbers;
    // The counter is the last number given and is updated in place. From 10 the three questions
    // become 11, 12 and 13, and the middle one is added to the list.
    sums.appendFreeResponseOnlyNumbers(numbers, counter);
    EXPECT_EQ(numbers, QStringList{ "12" });
    EXPECT_EQ(counter, 13);
}

TEST_F(RecordsTest, OnlyTheProgramsOwnSetsMakeMoreQuestions)
{
    MPlainSet plain;
    // This has the same C++ type as the set above, so the class name alone makes the difference.
    MPlainSet custom("MCustomQuestionGenerator");
    MReadOnlyGenerator imported;
    EXPECT_TRUE(MOrrelQuestionSetRecord(&plain).canMakeMoreQuestions());
    EXPECT_FALSE(MOrrelQuestionSetRecord(&custom).canMakeMoreQuestions());
    EXPECT_FALSE(MOrrelQuestionSetRecord(&imported).canMakeMoreQuestions());
}

TEST_F(RecordsTest, TheAssignmentObject)
{
    MOrrelQuestionSetRecord set(nullptr);
    set.className = "MPlainSet";
    MOrrelAssignmentDocument document;
    document.title = "Unit 3";
    document.subtitle = "Sums";
    document.sets = { &set };
    EXPECT_EQ(compact(document.toJson()),
              QByteArray(R"({"Generator":[{"ClassName":"MPlainSet","Description":"","Directions":"",)"
                         R"("Preferences":{"NumChoices":0},"Question":[],"Settings":""}],)"
                         R"("Options":{"Content":"SameQuestions"},"Subtitle":"Sums","Title":"Unit 3"})"));

    // 23:00 at an offset of 3600 seconds is 22:00 in UTC, and the 400 milliseconds are dropped
    // from the text.
    document.startDate = QDateTime(QDate(2016, 3, 4), QTime(23, 0, 0, 400), Qt::OffsetFromUTC, 3600);
    document.dueDate = QDateTime(QDate(2016, 3, 11), QTime(22, 0), Qt::UTC);
    document.courseIds = QStringList{ "c-2", "c-1" };
    const QJsonObject json = document.toJson();
    EXPECT_EQ(json.value("StartDate").toString(), "2016-03-04T22:00:00Z");
    EXPECT_EQ(json.value("DueDate").toString(), "2016-03-11T22:00:00Z");
    EXPECT_EQ(json.value("Courses").toArray(), (QJsonArray{ "c-2", "c-1" }));

    // Pictures of every set, one per hash.
    set.addQuestion(new MOrrelQuestionRecord);
    set.questions.first()->setChoice(0, pictureItem());
    // The two choices have equal pictures and make one entry. The wider box in the additional
    // question makes the second, so additional questions count here although they get no number.
    set.questions.first()->setChoice(1, pictureItem());
    set.addAdditionalQuestion(new MOrrelQuestionRecord);
    MInkBox other(12, 6, 2);
    set.additionalQuestions.first()->setBody(new MOrrelContentItem(other, kMarkupShorter));
    EXPECT_EQ(document.images().size(), 2);
}

}  // namespace morrelrecords_test
