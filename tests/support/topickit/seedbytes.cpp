// The rule of seedbytes.h. Digests are SHA-1 of the stored sets: the bytes
// the program writes to a file, questions and options together.

#include "seedbytes.h"

#include "presetsweeps.h"

#include "foundation/carchive.h"
#include "generators/mgenerator.h"
#include "generators/msynchronousfill.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QProcess>

#include <algorithm>

namespace {

// A digests program of every topic takes a while on a loaded machine.
constexpr int kProgramTimeoutMs = 15 * 60 * 1000;

// "class options" of a digest line: all but its last field.
QString lineKey(const QString& line)
{
    // The cut is at the last blank, so "MA Easy 02" has the key "MA Easy". A line with no blank is
    // its own key, as left() returns the whole string for an index of -1.
    return line.left(line.lastIndexOf(QLatin1Char(' ')));
}

// Maps each key to its digest. Should a key come twice, the later line replaces the earlier one.
QHash<QString, QString> linesByKey(const QStringList& lines)
{
    QHash<QString, QString> byKey;
    for (const QString& line : lines)
        byKey.insert(lineKey(line), line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1));
    return byKey;
}

} // namespace

int seedBytesQuestions()
{
    return fullSweepsAsked() ? kFullSeedBytesQuestions : kSeedBytesQuestions;
}

QByteArray seededSetBytes(const char* className, const MTopicOptions& options, unsigned seed, int questions)
{
    QByteArray bytes;
    // A setSize of zero or less sets no limit. Otherwise the smaller size counts: a setSize of 8
    // gives sets of 8, one of 50 gives sets of 20.
    const int perSet = options.setSize > 0 ? std::min(kSeedSetSize, options.setSize) : kSeedSetSize;
    // Whole sets are stored, so the total can pass questions: 50 asked in sets of 20 takes three
    // sets, on seed, seed + 1 and seed + 2.
    for (int made = 0; made < questions; ++seed) {
        const MTopicSetPtr set = newTopicSet(className, options);
        if (!set)
            break;
        // Seeded after the set is made and right before it is filled, so that random numbers drawn
        // while making it cannot shift the fill.
        threadSrand(seed);
        // Without this stop, options that yield no question would keep made unchanged and the loop
        // would never end.
        if (acceptNewQuestions(*set, perSet) == 0)
            break;
        made += set->getQuestionCount();
        bytes += storeWith([&set](CArchive& ar) { set->Serialize(ar); });
    }
    flushDeferredDeletes();
    return bytes;
}

QStringList seedDigestLines(const QList<MSeedDigestTopic>& topics, unsigned seed, int questions)
{
    QStringList lines;
    for (const MSeedDigestTopic& topic : topics) {
        const QByteArray name = topic.className.toLatin1();
        for (const MTopicOptions& options : topic.options) {
            const QByteArray bytes = seededSetBytes(name.constData(), options, seed, questions);
            const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
            // Blanks in the options' name become underscores, which keeps the line at three
            // fields: "Two Steps" is written "Two_Steps".
            lines << QStringLiteral("%1 %2 %3")
                         .arg(topic.className, QString(options.name).replace(QLatin1Char(' '), QLatin1Char('_')),
                              QString::fromLatin1(digest));
        }
    }
    return lines;
}

QStringList seedDigestDifferences(const QStringList& first, const QStringList& second)
{
    // Looked up by key, so the order of the lines in second does not matter. The result follows
    // the order of first, and a key that only second has gives no entry.
    const QHash<QString, QString> other = linesByKey(second);
    QStringList differences;
    for (const QString& line : first) {
        const QString key = lineKey(line);
        const QString digest = line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1);
        const auto it = other.constFind(key);
        if (it == other.constEnd())
            differences << QStringLiteral("%1: missing from the other run").arg(key);
        else if (*it != digest)
            differences << QStringLiteral("%1: %2 / %3").arg(key, digest, *it);
    }
    return differences;
}

QStringList sameProcessSeedDifferences(const QList<MSeedDigestTopic>& topics, unsigned seed, int questions)
{
    // The first run ends before the second begins, so whatever it leaves behind in the process is
    // there to disturb the second.
    const QStringList first = seedDigestLines(topics, seed, questions);
    return seedDigestDifferences(first, seedDigestLines(topics, seed, questions));
}

QStringList twoProcessSeedDifferences(const QString& program, unsigned seed, int questions)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    const QStringList arguments{ QString::number(seed), QString::number(questions) };
    QProcess runs[2];
    // Both programs are started before either is waited for, which is what lets them run side by
    // side.
    for (QProcess& run : runs) {
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(path, arguments);
    }
    QStringList lines[2];
    for (int i = 0; i < 2; ++i) {
        QProcess& run = runs[i];
        // The time limit applies to each wait in turn. On an early return the QProcess destructors
        // kill a program that is still running.
        if (!run.waitForFinished(kProgramTimeoutMs) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            return { QStringLiteral("%1 did not run to its end: %2").arg(path, run.errorString()) };
        lines[i] = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Two empty outputs would compare as equal, and the rule would pass without having seen a
    // digest.
    if (lines[0].isEmpty())
        return { QStringLiteral("%1 printed no digests").arg(path) };
    return seedDigestDifferences(lines[0], lines[1]);
}
