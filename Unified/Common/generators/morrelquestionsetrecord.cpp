/*
 * Turns one question set into the JSON object sent for it, and gives its questions their numbers
 * in the assignment. toJson combines the set's own texts with preferencesJson and the JSON of each
 * question record. The two numbering functions walk questions in list order and advance a counter
 * that the caller carries from set to set; additional questions are exported and give their
 * images, but get no number.
 */
#include "morrelquestionsetrecord.h"

#include "mgenerator.h"
#include "mreadonlygenerator.h"

#include "math/melementstyle.h"
#include "math/mnotationstyles.h"
#include "util/numerichelpers.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>

namespace {

// The construction topics have no multiple-choice form.
const char* const kConstructionClasses[] = {
    "MConstructLineSegmentsGenerator",  "MConstructMediansGenerator", "MConstructPerpBisectorGenerator",
    "MConstructTrianglesGenerator",     "MConstructAltitudesGenerator", "MConstructAngleBisectorGenerator",
    "MConstructAnglesGenerator",        "MConstructCirclesGenerator",
};

// The service's fixed words for the notation codes.
QString greatestIntegerName(int style)
{
    // These codes begin at 1, unlike those of styleName, so 0 gives Unknown here.
    switch (style) {
    case 1: return QStringLiteral("SingleBracket");
    case 2: return QStringLiteral("HollowBracket");
    case 3: return QStringLiteral("Floor");
    default: return QStringLiteral("Unknown");
    }
}

QString styleName(int style, const char* zero, const char* one)
{
    if (style == 0)
        return QLatin1String(zero);
    return style == 1 ? QLatin1String(one) : QStringLiteral("Unknown");
}

QJsonArray questionsJson(const QList<MOrrelQuestionRecord*>& records)
{
    QJsonArray array;
    for (const MOrrelQuestionRecord* record : records)
        array.append(record->toJson());
    return array;
}

} // namespace

MOrrelQuestionSetRecord::MOrrelQuestionSetRecord(MGenerator* set)
    : generator(set)
{
}

MOrrelQuestionSetRecord::~MOrrelQuestionSetRecord()
{
    // The record owns the question records in both lists; the generator belongs to the document
    // and is left alone.
    qDeleteAll(questions);
    qDeleteAll(additionalQuestions);
}

QJsonObject MOrrelQuestionSetRecord::preferencesJson() const
{
    QJsonObject preferences{ { QStringLiteral("NumChoices"), int(numChoices) } };
    // Any mode other than 1 or 2 leaves the key out of the object.
    if (noneOfTheseMode == 1 || noneOfTheseMode == 2)
        preferences.insert(QStringLiteral("NoneOfThese"),
                           noneOfTheseMode == 1 ? QStringLiteral("Sometimes") : QStringLiteral("Always"));
    if (usesGreatestInteger)
        preferences.insert(QStringLiteral("GreatestIntStyle"), greatestIntegerName(greatestIntegerStyle()));
    if (usesCombinatorics)
        preferences.insert(QStringLiteral("CombinatoricsStyle"), styleName(combinatoricsStyle(), "Subscript", "Function"));
    if (usesVectors)
        preferences.insert(QStringLiteral("VectorNotationStyle"), styleName(vectorStyle(), "Bold", "Arrow"));
    // The factor goes out as a whole percentage written as a string: 1.25 becomes "125".
    if (usesLineThickness)
        preferences.insert(QStringLiteral("LineThicknessFactor"),
                           QString::number(roundToInt(lineThicknessFactor() * 100.0)));
    return preferences;
}

QJsonObject MOrrelQuestionSetRecord::toJson() const
{
    QJsonObject set{ { QStringLiteral("ClassName"), className },
                     { QStringLiteral("Directions"), directions },
                     { QStringLiteral("Description"), description },
                     { QStringLiteral("Settings"), orrelBase64Url(settings) },
                     { QStringLiteral("Preferences"), preferencesJson() },
                     { QStringLiteral("Question"), questionsJson(questions) } };
    // The keys from here on are written only when they have content, so a missing key stands for
    // false or empty.
    if (modifiedByUser)
        set.insert(QStringLiteral("ModifiedByUser"), true);
    if (!originalProduct.isEmpty())
        set.insert(QStringLiteral("OriginalProduct"), originalProduct);
    if (!additionalQuestions.isEmpty())
        set.insert(QStringLiteral("AdditionalQuestions"), questionsJson(additionalQuestions));
    return set;
}

void MOrrelQuestionSetRecord::addImagesTo(MOrrelImageMap& images) const
{
    for (const MOrrelQuestionRecord* record : questions)
        record->addImagesTo(images);
    for (const MOrrelQuestionRecord* record : additionalQuestions)
        record->addImagesTo(images);
}

void MOrrelQuestionSetRecord::appendFreeResponseOnlyNumbers(QStringList& numbers, int& counter) const
{
    // The topic is the same for the whole set, so it is looked up once; the class name must match
    // an entry exactly.
    const bool construction = std::any_of(std::begin(kConstructionClasses), std::end(kConstructionClasses),
                                          [this](const char* name) { return className == QLatin1String(name); });
    for (const MOrrelQuestionRecord* record : questions) {
        // The counter advances before the test and for every question, listed or not, so that
        // later numbers stay right. If it arrives as 3 and only the second question has choices
        // that look alike, the list gets "5" and the counter leaves as 3 plus the number of
        // questions.
        ++counter;
        if (construction || !record->choicesDistinct())
            numbers << QString::number(counter);
    }
}

void MOrrelQuestionSetRecord::addIdentityKeys(MOrrelIdentityMap& identities, int& counter) const
{
    for (const MOrrelQuestionRecord* record : questions) {
        ++counter;
        // QMap's operator[] makes an empty list for a new key, so questions with equal settings
        // and idConsts gather under one key: if questions 2 and 5 match, its list is 2, 5. The
        // numbers agree with those of appendFreeResponseOnlyNumbers only if both counters start
        // from the same value and visit the sets in the same order.
        identities[settings + record->idConsts()].append(counter);
    }
}

bool MOrrelQuestionSetRecord::canMakeMoreQuestions() const
{
    if (!generator)
        return false;
    // The cast also catches classes derived from MReadOnlyGenerator, while custom questions are
    // recognised by the exact class name.
    return !dynamic_cast<const MReadOnlyGenerator*>(generator)
        && generator->getClassName() != "MCustomQuestionGenerator";
}
