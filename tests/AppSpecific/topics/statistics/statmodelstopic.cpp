/*
 * Reads a question about a fitted model back from its figures and lists, and checks its correct
 * choice by evaluating the model again. The list and figure walkers feed readStatModelsQuestion,
 * which gathers the equation, the prompts and the answer cells into one reading.
 * checkStatModelsAnswer takes that reading, pairs prompts and cells by index, and compares the
 * cells first with the model and then with the lines of the correct choice. statModelsTopic hands
 * this check to the topic kit, and statModelsCases supplies the option sets together with the
 * question kinds each one asks for.
 */
#include "statmodelstopic.h"

#include "topics/statistics/mapplyingstatmodelsgenerator.h"

#include "questions/mexpquestion.h"
#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using G = MApplyingStatModelsGenerator;

QString sourceOf(const MMathList& list)
{
    return QString::fromUtf8(list.toSourceText().constData());
}

// One line of a wrapped text: its rows joined by blanks.
QString oneLine(const MMathList& list)
{
    // Only a list that is nothing but one vertical list is unwrapped, and its rows may be wrapped
    // again. The final simplified() collapses runs of blanks, so texts wrapped at different places
    // still compare equal.
    QStringList parts;
    if (list.count() == 1 && list.at(0)->type() == kMathObjectVerticalList) {
        const auto* v = static_cast<const MVerticalList*>(list.at(0)->getObject());
        for (int i = 0; i < v->count(); ++i)
            parts << oneLine(*v->row(i));
    } else {
        parts << sourceOf(list);
    }
    return parts.join(QLatin1Char(' ')).simplified();
}

// Declared ahead because the search is mutually recursive: lists hold figures, and the labels of
// figures hold lists.
bool findEquation(const MMathList& list, MExpression& out);

bool findEquationInShape(const MShape& shape, MExpression& out)
{
    QList<MLabel*> labels;
    shape.collectLabels(labels);
    for (MLabel* label : labels) {
        if (findEquation(label->content(), out))
            return true;
    }
    return false;
}

// Depth-first search in reading order: the first equation met wins and the rest are ignored. Only
// its right side is copied out, and out stays untouched when nothing is found.
bool findEquation(const MMathList& list, MExpression& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* o = list.at(i);
        if (o->type() == kMathObjectEquation) {
            out = static_cast<const MEquation*>(o->getObject())->right();
            return true;
        }
        if (o->type() == kMathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(o->getObject());
            for (int r = 0; r < v->count(); ++r) {
                if (findEquation(*v->row(r), out))
                    return true;
            }
        }
        if (o->type() == kMathObjectShape && findEquationInShape(*static_cast<const MShape*>(o->getObject()), out))
            return true;
    }
    return false;
}

// Declared ahead because labelTexts and wordsOf call each other.
QStringList wordsOf(const MMathList& list);

// Looks through the rows of vertical lists but not inside a figure, since meeting a figure already
// settles the answer.
bool holdsShape(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* o = list.at(i);
        if (o->type() == kMathObjectShape)
            return true;
        if (o->type() == kMathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(o->getObject());
            for (int r = 0; r < v->count(); ++r) {
                if (holdsShape(*v->row(r)))
                    return true;
            }
        }
    }
    return false;
}

// The texts of the figure's labels, in order; a label that holds a figure
// gives the texts of that figure's labels.
QStringList labelTexts(const MShape& shape)
{
    QList<MLabel*> labels;
    shape.collectLabels(labels);
    QStringList out;
    for (MLabel* label : labels) {
        // A plain label must give exactly one entry, even when its text is wrapped over several
        // rows, because prompts and answer cells are later paired by index. A label that holds a
        // figure can give several entries or none.
        if (holdsShape(label->content()))
            out << wordsOf(label->content());
        else
            out << oneLine(label->content());
    }
    return out;
}

// The words of a list, those of its figures' labels included.
QStringList wordsOf(const MMathList& list)
{
    // Unlike oneLine, the rows of a vertical list stay separate entries here.
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* o = list.at(i);
        if (o->type() == kMathObjectShape)
            out << labelTexts(*static_cast<const MShape*>(o->getObject()));
        else if (o->type() == kMathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(o->getObject());
            for (int r = 0; r < v->count(); ++r)
                out << wordsOf(*v->row(r));
        } else {
            out << QString::fromUtf8(o->toSourceText().constData());
        }
    }
    return out;
}

// A failed evaluation becomes NAN, which makes the comparison in within() false, so a model that
// has no value at x never confirms a y answer.
double valueAt(const MExpression& e, double x)
{
    double v = 0;
    return e.evaluateAt(&x, &v, 0) ? v : NAN;
}

// Points at which a rounded x answer's interval is searched for a touch.
constexpr int kTouchSamples = 200;

// Half a step either way is what rounding allows: with step 0.1, an exact 12.34 accepts 12.3 (off
// by 0.04) but not 12.4 (off by 0.06). The small extra term keeps ties such as 12.25 from failing
// on floating-point error; both 12.2 and 12.3 pass there.
bool within(double stated, double exact, double step)
{
    return std::fabs(stated - exact) <= step / 2 + 1e-9 * std::max(1.0, std::fabs(exact));
}

// The correct choice against the model: each value answer is the model at
// the prompt's number, or, for a question that gives y, values at which
// the model takes it.
QString checkStatModelsAnswer(const MExpQuestion& q)
{
    MStatModelsReading r;
    if (!readStatModelsQuestion(q, r))
        return QStringLiteral("the question shows no model, or its prompts and answers do not pair");
    const QStringList lines = choiceLines(q.choiceAt(q.getCorrectIndex()));
    // With several prompts each must begin with its own letter, "a) ", "b) " and so on; a lone
    // prompt must not begin with "a) ". The three characters of the letter are cut off before the
    // numbers are read.
    const bool several = r.prompts.size() > 1;
    int valueAnswers = 0;
    QStringList stated;
    for (int i = 0; i < r.prompts.size(); ++i) {
        const QString& prompt = r.prompts.at(i);
        const QString letter = QStringLiteral("%1) ").arg(QChar('a' + i));
        if (several != prompt.startsWith(letter))
            return QStringLiteral("the prompt %1 is lettered wrongly").arg(prompt);
        if (isMeaningPrompt(prompt)) {
            const QString label = prompt.contains(QLatin1String("slope")) ? QStringLiteral("Slope: ")
                                                                          : QStringLiteral("Y-intercept: ");
            // Among several prompts the choice labels the meaning, as in "Slope: " followed by the
            // cell's text; a lone meaning question has the bare text as its line.
            const QString expected = (several ? label : QString()) + r.answerCells.at(i);
            if (!lines.contains(expected))
                return QStringLiteral("the answer has no line %1").arg(expected);
            continue;
        }
        ++valueAnswers;
        stated << r.answerCells.at(i);
        const QList<double> asked = numbersIn(prompt.mid(several ? 3 : 0));
        const QList<double> given = numbersIn(r.answerCells.at(i));
        // One number is a y value or a single x; two numbers are the x values at which a curve
        // such as a parabola takes the given y.
        if (asked.isEmpty() || given.isEmpty() || given.size() > 2)
            return QStringLiteral("cannot read %1 with its answer %2").arg(prompt, r.answerCells.at(i));
        const double p = asked.first();
        // Every scenario counts or measures something positive.
        if (p < 0)
            return QStringLiteral("%1 asks for a negative quantity").arg(prompt);
        const double step = promptStep(prompt);
        // The reading does not say whether a prompt gives x or y, so both are tried and either one
        // suffices. As an x, the prompt's number is first shifted: with offset 1900, the year 1987
        // evaluates the model at 87.
        const bool asY = given.size() == 1 && within(given.first(), valueAt(r.model, p - r.xOffset), step);
        bool asX = true;
        for (double x : given) {
            // The x answer is rounded: within half a step of it the model
            // crosses the stated y, or touches it (a parabola's vertex).
            const double a = valueAt(r.model, x - step / 2 - r.xOffset) - p;
            // For the model 2x + 1 and y = 15.4 the exact x is 7.2, stated as 7 with step 1. The
            // ends 6.5 and 7.5 give -1.4 and 0.6, and the change of sign proves a crossing between
            // them. A root lying exactly on an end counts through the tests for zero.
            const double b = valueAt(r.model, x + step / 2 - r.xOffset) - p;
            double nearest = std::fabs(a);
            // A touch leaves both ends on the same side of y: for (x - 3)² + 5 and y = 5 both ends
            // around 3 give 0.25, yet the sample in the middle gives 0. The lower end is already
            // in nearest, so the samples start one step in.
            for (int i = 1; i <= kTouchSamples; ++i) {
                const double at = x - step / 2 + step * i / kTouchSamples - r.xOffset;
                nearest = std::min(nearest, std::fabs(valueAt(r.model, at) - p));
            }
            // With two x values each one must pass on its own.
            asX = asX && (a == 0 || b == 0 || (a < 0) != (b < 0) || nearest <= 1e-6 * std::max(1.0, std::fabs(p)));
        }
        if (!asY && !asX)
            return QStringLiteral("%1 answered %2").arg(prompt, r.answerCells.at(i));
    }
    // All value answers share the last line of the choice, joined by ", " in the order of the
    // prompts.
    if (valueAnswers > 0 && (lines.isEmpty() || lines.last() != stated.join(QLatin1String(", "))))
        return QStringLiteral("the answer's last line %1 is not %2").arg(lines.value(lines.size() - 1),
                                                                          stated.join(QLatin1String(", ")));
    // One line for each meaning prompt plus one for all values together: five prompts, two of them
    // about meaning, need three lines. This catches surplus lines that the checks above would not
    // notice.
    if (lines.size() != r.prompts.size() - valueAnswers + (valueAnswers > 0 ? 1 : 0))
        return QStringLiteral("the answer has %1 lines for %2 prompts").arg(lines.size()).arg(r.prompts.size());
    return QString();
}

MStatModelsCase makeCase(const char* name, bool linear, bool quadratic, bool exponential, bool table, bool plot,
                         MStatModelsAsked asked)
{
    // The lambda captures by value because the options outlive this call. It casts without a
    // check, so these options may only be applied to a generator of this class; settingsToDialog()
    // comes last, when all the flags are set.
    MTopicOptions options{ QString::fromLatin1(name), [=](MGenerator& g) {
                              auto& s = static_cast<G&>(g);
                              s.linear = linear;
                              s.quadratic = quadratic;
                              s.exponential = exponential;
                              s.provideData = table;
                              s.provideScatterPlot = plot;
                              s.explainSlope = asked.slope;
                              s.explainYIntercept = asked.intercept;
                              s.interpolate = asked.interpolate;
                              s.extrapolate = asked.extrapolate;
                              s.approximateXGivenY = asked.findX;
                              s.settingsToDialog();
                          } };
    return MStatModelsCase{ options, asked };
}

} // namespace

MTopicKitTopic statModelsTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic t;
    t.className = "MApplyingStatModelsGenerator";
    t.checkAnswer = checkStatModelsAnswer;
    // Leaves no kind of model and no kind of question selected, a state that none of the makeCase
    // cases uses.
    t.writeOutOfRange = [](MGenerator& g) {
        auto& s = static_cast<G&>(g);
        s.m_bMultipleChoice = 1;
        s.linear = s.quadratic = s.exponential = false;
        s.explainSlope = s.explainYIntercept = s.interpolate = s.extrapolate = s.approximateXGivenY = false;
    };
    // Stored as it was; the questions ask the slope of a linear model.
    t.checkLoadedOutOfRange = [](const MGenerator& g) {
        const auto& s = static_cast<const G&>(g);
        if (s.linear || s.explainSlope)
            return QStringLiteral("the flags were not kept as stored");
        return QString();
    };
    return t;
}

QList<MStatModelsCase> statModelsCases()
{
    // The presets' question kinds (Defaults: y-intercept and interpolate).
    QList<MStatModelsCase> cases;
    // Fields run slope, intercept, interpolate, extrapolate, findX. Rows are matched to
    // topicPresets() by index alone, so a preset added or moved there needs the same change here.
    const MStatModelsAsked presets[] = { { false, true, true, false, false },
                                         { false, true, false, false, false },
                                         { false, true, true, false, false },
                                         { false, false, false, true, true } };
    const QList<MTopicOptions> presetOptions = topicPresets();
    for (int i = 0; i < presetOptions.size(); ++i)
        cases << MStatModelsCase{ presetOptions.at(i), presets[i] };
    // The flags after the name are linear, quadratic, exponential, table and plot. The last case
    // uses only quadratic models, where one y can belong to two x values.
    cases << makeCase("slope only", false, true, true, true, false, { true, false, false, false, false })
          << makeCase("all five questions", true, true, true, false, true, { true, true, true, true, true })
          << makeCase("slope, values and x, no data", true, false, true, false, false,
                      { true, false, true, true, true })
          << makeCase("find x from the table", false, true, false, true, false, { false, false, false, false, true });
    return cases;
}

QList<MTopicOptions> statModelsOptions()
{
    QList<MTopicOptions> out;
    for (const MStatModelsCase& c : statModelsCases())
        out << c.options;
    return out;
}

bool readStatModelsQuestion(const MExpQuestion& q, MStatModelsReading& r)
{
    // Clears whatever an earlier question left in the reading, since callers may pass the same one
    // again. On a false return it may be partly filled.
    r = MStatModelsReading();
    const MShape* work = q.getWorkShape();
    const MShape* answers = q.getAnswerShape();
    if (!work || !answers)
        return false;
    // The body is searched first; the work figure counts only when the body has no equation.
    r.hasModel = findEquation(q.bodyList(), r.model) || findEquationInShape(*work, r.model);
    const QStringList texts = wordsOf(q.bodyList()) + labelTexts(*work);
    for (const QString& t : labelTexts(*work)) {
        // A question mark is what tells a prompt from the other labels of the work figure.
        if (t.contains(QLatin1Char('?')))
            r.prompts << t;
    }
    r.answerCells = labelTexts(*answers);
    r.text = texts.join(QLatin1Char(' '));
    r.xOffset = r.text.contains(QLatin1String("since 1900")) ? 1900 : 0;
    // Equal counts are required because callers index answerCells with the position of the prompt.
    return r.hasModel && !r.prompts.isEmpty() && r.prompts.size() == r.answerCells.size();
}

QStringList choiceLines(const MMathList& choice)
{
    // An empty choice gives an empty list, so callers test for that before taking the last line.
    QStringList out;
    if (choice.count() == 1 && choice.at(0)->type() == kMathObjectVerticalList) {
        const auto* v = static_cast<const MVerticalList*>(choice.at(0)->getObject());
        for (int i = 0; i < v->count(); ++i)
            out << oneLine(*v->row(i));
    } else if (choice.count() > 0) {
        out << oneLine(choice);
    }
    return out;
}

QList<double> numbersIn(const QString& text)
{
    static const QRegularExpression grouped(QStringLiteral("\\d{1,3}(,\\d{3})+"));
    // A minus sign only where a number starts.
    static const QRegularExpression number(QStringLiteral("(?<![\\w.])-?\\d+(\\.\\d+)?([eE][-+]?\\d+)?"));
    // Grouped numbers become a blank, so "1,000" yields neither 1 nor 0. A minus directly after a
    // digit or letter is not a sign: "3-5" gives 3 and 5, while "x = -5" gives -5.
    QString plain = text;
    plain.replace(grouped, QStringLiteral(" "));
    QList<double> out;
    auto it = number.globalMatch(plain);
    while (it.hasNext())
        out << it.next().captured(0).toDouble();
    return out;
}

double promptStep(const QString& prompt)
{
    // The 15 skipped characters are the length of "to the nearest ". "hundredth" has to be tested
    // before "hundred", which is its prefix and would turn a step of 0.01 into 100. A prompt
    // without the phrase, or with another unit, rounds to whole numbers.
    const int at = prompt.indexOf(QLatin1String("to the nearest "));
    const QString unit = at < 0 ? QString() : prompt.mid(at + 15);
    if (unit.startsWith(QLatin1String("tenth")))
        return 0.1;
    if (unit.startsWith(QLatin1String("hundredth")))
        return 0.01;
    if (unit.startsWith(QLatin1String("hundred")))
        return 100;
    return 1;
}

bool isMeaningPrompt(const QString& prompt)
{
    // Matching at the end lets a letter such as "a) " stand in front. The wording must agree
    // exactly, as a prompt not recognised here is checked as a value question.
    return prompt.endsWith(QLatin1String("What does the slope of the line represent?"))
        || prompt.endsWith(QLatin1String("What does the y-intercept of this function represent?"));
}
