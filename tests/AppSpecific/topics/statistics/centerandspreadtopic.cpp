/*
 * Builds the rules and inputs that tests of this topic share. The checker reads the measures asked
 * from the question's instruction, then takes one of two paths: a single measure is a bare number,
 * several are labelled rows with one equals sign each. Both paths end in one comparison with the
 * hundredths kept in the question's signature, and an empty string means agreement all the way up.
 * The option cases travel as a name with a function that changes a generator, and the variants as
 * class names for the same checker.
 */
#include "centerandspreadtopic.h"

#include "topics/statistics/mcenterandspreadgenerator.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The value after a label ("Median = 7.5"), or NaN when the label is absent.
double labelledValue(const QString& text, const QString& label)
{
    // The label is escaped so that it matches literally, and case counts: the answer's rows say
    // "Median" where the instruction says "median".
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(" = (-?[0-9.]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The signature rounds the measure times 100 in binary, the answer rounds
// the measure to hundredths: they may part by one at a half (33.825). The
// exact check is the statistics script's.
QString compare(const char* name, double stated, int hundredths)
{
    // A missing label must be caught before the rounding below, since std::lround has no defined
    // result for NaN.
    if (std::isnan(stated))
        return QStringLiteral("no %1 in the answer").arg(QLatin1String(name));
    // A stated 33.83 rounds to 3383; against a signature of 3382 the gap of 1 passes, while 3381
    // would be reported.
    if (std::abs(std::lround(stated * 100) - hundredths) > 1)
        return QStringLiteral("%1 %2, the values give %3").arg(QLatin1String(name)).arg(stated).arg(hundredths / 100.0);
    return QString();
}

} // namespace

MCenterAndSpreadFields measuresAsked(const MExpQuestion& q)
{
    // The order is that of the find flags, because the index here is the index into m_find. No
    // name is part of another, so "interquartile range" does not also set a quartile's flag.
    const char* const names[kFindCount] = { "mode",
                                            "median",
                                            "mean",
                                            "lower quartile",
                                            "upper quartile",
                                            "interquartile range",
                                            "sample standard deviation",
                                            "population standard deviation" };
    const QString instruction = q.getInstructionText().toQString();
    MCenterAndSpreadFields fields;
    for (int i = 0; i < kFindCount; ++i)
        fields.m_find[i] = instruction.contains(QLatin1String(names[i])) ? 1 : 0;
    return fields;
}

MTopicKitTopic centerAndSpreadTopic(const char* className)
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = className;
    topic.checkAnswer = [](const MExpQuestion& q) -> QString {
        const QString text = q.getChoiceText(q.getCorrectIndex()).toQString().simplified();
        const MQuestionSignature& s = q.getSignature();
        const MCenterAndSpreadFields fields = measuresAsked(q);
        int asked = 0;
        for (qint32 flag : fields.m_find)
            asked += flag != 0 ? 1 : 0;
        // Without this exit an answer with no equals sign would match a count of zero and pass
        // with nothing compared.
        if (asked == 0)
            return QStringLiteral("the instruction names no measure: ") + q.getInstructionText().toQString();
        if (asked == 1) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            // The mode may be something other than one number, so it alone may fail to convert.
            if (!ok && !fields.m_find[kFindMode])
                return QStringLiteral("the single measure is not a bare number: ") + text;
            // Entries 4, 5 and 6 of the signature are the median, the mean and the population
            // deviation in hundredths: a median of 7.5 is 750.
            if (fields.m_find[kFindMedian])
                return compare("median", value, s[4]);
            if (fields.m_find[kFindMean])
                return compare("mean", value, s[5]);
            if (fields.m_find[kFindPopulationStandardDeviation])
                return compare("standard deviation", value, s[6]);
            return QString();
        }
        // One "=" per row.
        if (text.count(QLatin1Char('=')) != asked)
            return QStringLiteral("%1 measures asked, answer %2").arg(asked).arg(text);
        QStringList problems;
        if (fields.m_find[kFindMedian])
            problems << compare("median", labelledValue(text, QStringLiteral("Median")), s[4]);
        if (fields.m_find[kFindMean])
            problems << compare("mean", labelledValue(text, QStringLiteral("Mean")), s[5]);
        // Agreements are empty strings. Left in, two of them would join to "; " and read as a
        // failure.
        problems.removeAll(QString());
        return problems.join(QStringLiteral("; "));
    };
    return topic;
}

MTopicOptions centerAndSpreadCase(const char* name, const std::function<void(MCenterAndSpreadGenerator&)>& set)
{
    // The function is captured by value, so the case can outlive this call. The cast is not
    // checked: apply a case only to a set of this generator or a class derived from it.
    return { QLatin1String(name), [set](MGenerator& g) {
                 auto& c = static_cast<MCenterAndSpreadGenerator&>(g);
                 set(c);
                 // Runs after the change so that the dialog's fields follow the set's.
                 c.settingsToDialog();
             } };
}

QList<MTopicOptions> centerAndSpreadCases()
{
    return {
        centerAndSpreadCase("every measure from every representation, large",
                            [](MCenterAndSpreadGenerator& g) {
                                g.m_nDataSize = 2;
                                for (qint32& f : g.m_given)
                                    f = 1;
                                for (qint32& f : g.m_find)
                                    f = 1;
                            }),
        centerAndSpreadCase("mode, quartiles and sample deviation from stem-and-leaf plots and frequency tables",
                            [](MCenterAndSpreadGenerator& g) {
                                g.m_nDataSize = 0;
                                g.setOnlyGiven(kGivenStemAndLeafPlot);
                                g.m_given[kGivenFrequencyTable] = 1;
                                g.setFind({ kFindMode, kFindLowerQuartile, kFindUpperQuartile,
                                            kFindSampleStandardDeviation });
                            }),
        centerAndSpreadCase("sorted bar and line graphs, population deviation",
                            [](MCenterAndSpreadGenerator& g) {
                                g.m_bSortValues = 1;
                                g.setOnlyGiven(kGivenBarGraph);
                                g.m_given[kGivenLineGraph] = 1;
                                g.setFind({ kFindMedian, kFindPopulationStandardDeviation });
                            }),
    };
}

QList<const char*> centerAndSpreadVariants()
{
    // The variants test holds its own table of presets and compares its length with this list, so
    // a new variant needs an entry in both.
    return { "MModeGenerator",
             "MMedianGenerator",
             "MMeanGenerator",
             "MQuartilesGenerator",
             "MInterquartileRangeGenerator",
             "MStandardDeviationGenerator",
             "MReadingDotPlotGenerator",
             "MReadingStemAndLeafPlotGenerator",
             "MReadingBarGraphGenerator",
             "MReadingLineGraphGenerator",
             "MReadingFrequencyTableGenerator" };
}
