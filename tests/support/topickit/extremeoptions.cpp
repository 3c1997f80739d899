#include "extremeoptions.h"

#include "topickit.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "topicsupport/topicquestions.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace {

const int kExtremes[] = { 0, -1, INT_MAX, INT_MIN };
// A question block of a damaged set may be large, but a size beyond this
// (or below zero) is a sum that wrapped.
constexpr int kLargestSaneSize = 1 << 28;
// Small: the rule is about arithmetic, not pixels.
constexpr int kImageSide = 48;
constexpr unsigned kSeed = 1;

// The field at the same place in another object of the same class.
int* sameFieldOf(const MGenerator& model, const int* field, MGenerator& other)
{
    const std::intptr_t offset = reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&model);
    return reinterpret_cast<int*>(reinterpret_cast<char*>(&other) + offset);
}

// What is wrong with a question made from a loaded set, laid out and painted.
QString checkMadeQuestion(MGenerator& set)
{
    threadSrand(kSeed);
    std::unique_ptr<MQuestion> made(set.makeValidQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    if (!question)
        return QStringLiteral("no question was made");
    QImage image(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpTwipsPainter(&painter, 0, 1.0);
    question->setAnswerRevealed(true);
    MQuestionLayoutOptions grid;
    grid.forceChoiceGrid = true;
    const QSize measured = question->measure(&painter, grid).size;
    question->paint(&painter, MIntPoint(0, 0), question->measure(&painter, MQuestionLayoutOptions()));
    const QSize entry = question->printNumbered(&painter, MIntPoint(0, 0), false);
    for (const QSize& size : { measured, entry }) {
        if (size.width() < 0 || size.height() < 0 || size.width() > kLargestSaneSize || size.height() > kLargestSaneSize)
            return QStringLiteral("laid out as %1 x %2").arg(size.width()).arg(size.height());
    }
    return QString();
}

// What is wrong with a loaded set's options: one that its dialog's controls
// cannot show comes back from them changed.
QString checkOptionsSurviveControls(MGenerator& set)
{
    MQueryOptions* dialog = set.getOptionsDialog();
    if (!dialog)
        return QString();
    const QByteArray loaded = set.getOptionsFingerprint();
    dialog->updateData(false);
    dialog->updateData(true);
    set.dialogToSettings();
    const QByteArray shown = set.getOptionsFingerprint();
    set.settingsToDialog();
    return shown == loaded ? QString() : QStringLiteral("an option lies outside what the dialog's controls show");
}

// The int options of a set's settings record, as its store writes them.
std::vector<int*> recordedIntOptions(MGenerator& set)
{
    MOptionRecordWatch watch;
    storeWith([&](CArchive& ar) { set.Serialize(ar); });
    std::vector<int*> fields;
    for (const MOptionField& option : watch.fields()) {
        if (option.intField && !option.asBool)
            fields.push_back(option.intField);
    }
    return fields;
}

// The value put into the set's field comes back from a pass through the
// dialog's controls as this (the value itself when a control can show it
// or none shows it). The set keeps its own value.
int throughControls(MGenerator& set, int* field, int value)
{
    MQueryOptions* dialog = set.getOptionsDialog();
    if (!dialog)
        return value;
    const int kept = *field;
    *field = value;
    set.settingsToDialog();
    dialog->updateData(false);
    dialog->updateData(true);
    set.dialogToSettings();
    const int shown = *field;
    *field = kept;
    set.settingsToDialog();
    return shown;
}

} // namespace

QStringList checkOptionsLoadedInRange(MGenerator& written, MGenerator& loaded)
{
    QStringList problems;
    const std::vector<int*> fields = recordedIntOptions(written);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int value = *fields[i];
        int* field = sameFieldOf(written, fields[i], loaded);
        const int got = *field;
        const bool showable = throughControls(loaded, field, value) == value;
        if (showable ? got != value : throughControls(loaded, field, got) != got)
            problems << QStringLiteral("option %1 of the record, written as %2, loaded as %3").arg(i + 1).arg(value).arg(got);
    }
    return problems;
}

MExtremeOptionsReport checkExtremeOptions(MGenerator& model, const std::vector<int*>& fields, const QStringList& names)
{
    MExtremeOptionsReport report;
    // One set of the class reads every case: a set and its options dialog
    // cost more to make and free than a load.
    MTopicSetPtr loaded(dynamic_cast<MGenerator*>(model.getRuntimeClass()->CreateObject()));
    if (!loaded) {
        report.problems << QStringLiteral("no set of the class can be made");
        return report;
    }
    QSet<QByteArray> made;
    made.insert(model.getOptionsFingerprint());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        int* field = fields[i];
        const QString name = i < std::size_t(names.size()) ? names.at(int(i)) : QStringLiteral("field %1").arg(i);
        const int kept = *field;
        QList<int> loadedValues;
        for (const int extreme : kExtremes) {
            *field = extreme;
            const QByteArray bytes = storeWith([&](CArchive& ar) { model.Serialize(ar); });
            *field = kept;
            ++report.loads;
            const QString where = QStringLiteral("%1 stored as %2: ").arg(name).arg(extreme);
            try {
                loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
            } catch (const MException&) {
                // Refused as damaged: nothing of it reaches a question.
                loadedValues << kept;
                continue;
            }
            loadedValues << *sameFieldOf(model, field, *loaded);
            const QString shown = checkOptionsSurviveControls(*loaded);
            if (!shown.isEmpty())
                report.problems << where + shown;
            const QByteArray options = loaded->getOptionsFingerprint();
            if (made.contains(options))
                continue;
            made.insert(options);
            ++report.questions;
            const QString why = checkMadeQuestion(*loaded);
            if (!why.isEmpty())
                report.problems << where + why;
        }
        // Both ends of int as stored: nothing keeps the option in a range.
        if (loadedValues.size() == 4 && loadedValues.at(2) == INT_MAX && loadedValues.at(3) == INT_MIN)
            report.problems << QStringLiteral("%1 loads any value as stored: it has no range").arg(name);
    }
    return report;
}

MExtremeOptionsReport checkExtremeOptions(const char* className)
{
    MTopicSetPtr model = newTopicSet(className);
    if (!model) {
        MExtremeOptionsReport report;
        report.problems << QStringLiteral("the class is not registered");
        return report;
    }
    const std::vector<int*> fields = recordedIntOptions(*model);
    QStringList names;
    for (std::size_t i = 0; i < fields.size(); ++i)
        names << QStringLiteral("option %1 of the record").arg(i + 1);
    return checkExtremeOptions(*model, fields, names);
}

namespace {

void expectReportClean(const char* what, const MExtremeOptionsReport& report)
{
    EXPECT_GT(report.loads, 0) << what;
    EXPECT_TRUE(report.problems.isEmpty()) << what << ": " << report.problems.size() << " problem(s):\n  "
                                           << report.problems.mid(0, 10).join(QStringLiteral("\n  ")).toStdString();
}

} // namespace

void expectExtremeOptionsHold(const char* className)
{
    expectReportClean(className, checkExtremeOptions(className));
}

void expectExtremeOptionsHold(MGenerator& model, const std::vector<int*>& fields, const QStringList& names)
{
    expectReportClean(model.getClassName().constData(), checkExtremeOptions(model, fields, names));
}
