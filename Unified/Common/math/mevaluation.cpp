// The evaluation-bar payload: construction from the call and phrase forms,
// expansion into F(b) - F(a), text, markup, comparison, archive, and the
// layout of f(a) and of the bar with its values at foot and head.

#include "mevaluation.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mpayloadparts.h"

#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QPainter>

#include <cmath>
#include <memory>

using namespace payloadparts;

namespace {

// Written first in each record; Serialize refuses to read a larger number, so raise it whenever
// the record's layout changes.
constexpr qint32 kEvaluationVersion = 1;
// Values at the bar are set at 13/20 of the font's size.
constexpr int kBarValueNumerator = 13;
constexpr int kBarValueDenominator = 20;
// Qt's weight below which the values are normal (400), else bold (700).
constexpr int kBoldWeightThreshold = 58;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
// The values overlap the expression by a twentieth of the ascent of "x".
constexpr int kValueOverlapDivisor = 20;
// Rules are a 25th of the line height thick.
constexpr int kRuleDivisor = 25;
// Stands in for an evaluation without parts, both in toText and in the painted form. It does not
// begin with "eval", so the text constructor reads it back as an evaluation without parts.
const char* const kInvalidText = "Invalid Evaluation";
constexpr int kErrorRed = 255;

// F(value): a copy of the expression with the variable replaced; false when
// nothing was replaced.
bool substituted(const MExpression& expression, const MExpression& variable, const MExpression& value,
                 MExpression& out)
{
    out = expression;
    // The replacement works on the copy in out, so the stored expression stays as it is. After a
    // false return out still holds that unchanged copy.
    return out.replaceSubexpression(variable, value);
}

CString groupedTex(const CString& markup)
{
    // TeX applies _ and ^ to one token only: without braces, 10 at the foot of the bar would put
    // just the 1 in the subscript.
    return isTexAtom(markup) ? markup : CString("{") + markup + "}";
}

} // namespace

M_IMPLEMENT_SERIAL(MEvaluation, CObject, 1)

// ---- construction --------------------------------------------------------

MEvaluation::MEvaluation() = default;

// No head value can be given here. With kBetweenValues the result is a bar with a foot value only,
// which hasParts accepts but canExpand does not.
MEvaluation::MEvaluation(const MExpression& expression, const MExpression& value, int barKind)
    : m_barKind(barKind), m_expression(new MExpression(expression)), m_atOrFrom(listOf(value))
{
}

MEvaluation::MEvaluation(const MExpression& expression, const MExpression& lower, const MExpression& upper)
    : m_barKind(kBetweenValues), m_expression(new MExpression(expression)), m_atOrFrom(listOf(lower)),
      m_to(listOf(upper))
{
}

// Reads phrases such as "evaluate x^2 from 1 to 3" or "eval x^2 at 3". The pieces are collected in
// locals and checked first, so each early return leaves an evaluation without parts.
MEvaluation::MEvaluation(const char* text)
{
    CString s = stripPhraseBrackets(text);
    if (s.left(4).compareNoCase("eval") != 0 && s.left(8).compareNoCase("evaluate") != 0)
        return;
    // The keyword search below looks for "eval" only, so the long spelling is shortened before it.
    s.replaceNoCase("evaluate", "eval");
    CString from;
    CString to;
    CString eval;
    CString at;
    const bool hasFrom = keywordPart(s, "from", from);
    const bool hasTo = keywordPart(s, "to", to);
    const bool hasEval = keywordPart(s, "eval", eval);
    const bool hasAt = keywordPart(s, "at", at);
    if (!hasEval)
        return;
    int barKind = kAtValue;
    // "at" excludes both "from" and "to"; without "at", "from" is required. A missing "to" is
    // accepted and leaves the bar without a head value, while "to" alone is refused.
    if (hasAt) {
        if (hasFrom || hasTo)
            return;
    } else {
        if (!hasFrom)
            return;
        barKind = kBetweenValues;
    }
    m_barKind = barKind;
    m_atOrFrom = readValueList(hasAt ? at : from, kSimplifyTidyTerms);
    if (!hasAt && hasTo)
        m_to = readValueList(to, kSimplifyTidyTerms);
    m_expression = new MExpression(eval.constData());
    m_expression->simplify(kSimplifyTidyTerms);
}

MEvaluation::MEvaluation(const MEvaluation& other) : CObject(), MPrintable()
{
    assign(other);
}

MEvaluation::~MEvaluation()
{
    deleteParts();
}

// Returns the object to its state without parts. The pointers are cleared as well as deleted, so
// assign and Serialize can refill the object and the destructor can run this again without a
// double delete.
void MEvaluation::deleteParts()
{
    delete m_to;
    delete m_atOrFrom;
    delete m_expression;
    m_to = m_atOrFrom = nullptr;
    m_expression = nullptr;
    m_barKind = kAtValue;
}

MEvaluation& MEvaluation::assign(const MEvaluation& other)
{
    // Assigning to itself must stop here, since deleteParts would destroy the very parts about to
    // be copied.
    if (this == &other)
        return *this;
    deleteParts();
    // A source that fails hasParts, even one holding some of its parts, is copied as an empty
    // evaluation.
    if (!other.hasParts())
        return *this;
    m_barKind = other.m_barKind;
    m_expression = copyPart(other.m_expression);
    m_atOrFrom = copyOf(other.m_atOrFrom);
    m_to = copyOf(other.m_to);
    return *this;
}

// ---- queries -------------------------------------------------------------

bool MEvaluation::hasParts() const
{
    // The head value is not required, so code that runs after this test must still check m_to for
    // null. The bar kind is tested because Serialize stores whatever number the archive holds.
    return m_expression && m_atOrFrom && (m_barKind == kAtValue || m_barKind == kBetweenValues);
}

bool MEvaluation::isComplete() const
{
    return hasParts() && m_expression->isComplete() && !m_atOrFrom->hasError() && (!m_to || !m_to->hasError());
}

bool MEvaluation::containsKind(int kind) const
{
    // Each pointer is tested on its own, so this also works on an evaluation that fails hasParts.
    return (m_expression && m_expression->containsKind(kind)) || (m_atOrFrom && m_atOrFrom->containsNodeKind(kind))
        || (m_to && m_to->containsNodeKind(kind));
}

void MEvaluation::invalidateLayout()
{
    if (m_expression)
        m_expression->invalidateLayout();
    if (m_atOrFrom)
        m_atOrFrom->invalidateLayout(1);
    if (m_to)
        m_to->invalidateLayout(1);
}

// Takes the largest absolute value among the constants found: 3, -5 and 2 move best from 3 to 5
// and leave it there. When nothing has a constant value, out is not written.
bool MEvaluation::getMaxConstantValue(double& out) const
{
    bool any = false;
    double best = 0;
    auto take = [&](double v) {
        best = any ? qMax(best, std::fabs(v)) : std::fabs(v);
        any = true;
    };
    double v = 0;
    if (m_expression && m_expression->getConstantValue(&v))
        take(v);
    for (const MMathList* list : { m_atOrFrom, m_to }) {
        if (list && list->getMaxConstantValue(v))
            take(v);
    }
    if (any)
        out = best;
    return any;
}

int MEvaluation::computeHash() const
{
    if (!hasParts())
        return 0;
    // Unsigned arithmetic lets large products wrap around. The different multipliers make the hash
    // depend on which value is at the foot: value hashes 1 and 2 add 30400, swapped they add
    // 60200. The bar kind is not included, so evaluations that differ only in kind share a hash
    // and isEqual must tell them apart.
    quint32 h = hashOf(m_atOrFrom) * 30000u + quint32(m_expression->computeHash());
    if (m_to)
        h += hashOf(m_to) * 200u;
    return int(h);
}

// Two evaluations without parts are alike; one without parts equals no
// evaluation that has them, and the bar kinds must agree, so that f(a) is
// never taken for a bar and an empty evaluation never passes for an answer.
bool MEvaluation::isEqual(const MEvaluation& other) const
{
    if (!hasParts() || !other.hasParts())
        return !hasParts() && !other.hasParts();
    if (m_barKind != other.m_barKind)
        return false;
    if (m_expression->isNotEquivalentTo(*other.m_expression) || !m_atOrFrom->isEqual(*other.m_atOrFrom))
        return false;
    // A bar without a head value equals only another bar without one.
    if (!m_to || !other.m_to)
        return !m_to && !other.m_to;
    return m_to->isEqual(*other.m_to);
}

bool MEvaluation::isSingleLine() const
{
    return m_barKind == kAtValue && hasParts() && m_expression->isSingleLine() && isBoundSingleLine();
}

bool MEvaluation::isBoundSingleLine() const
{
    // Several values, or none, count as not single-line; getMarkup then uses stretching
    // parentheses.
    if (!m_atOrFrom || m_atOrFrom->count() != 1)
        return false;
    const MMathObject* element = m_atOrFrom->at(0);
    // The type tag decides which cast of getObject is valid, so a new case needs the matching
    // class.
    switch (element->type()) {
    case kMathObjectExpression:
        return static_cast<const MExpression*>(element->getObject())->isSingleLine();
    case kMathObjectEquation:
        return static_cast<const MEquation*>(element->getObject())->isSingleLine();
    default:
        return false;
    }
}

bool MEvaluation::expressionNeedsParentheses() const
{
    // A sum is set as (x + 1)(2), because x + 1(2) would read as a product with the last term
    // only. The four kinds listed stay bare. The expression is used without a null test, so
    // callers check hasParts first.
    const int k = m_expression->kind();
    return k != kExpressionTerm && k != kExpressionPower && k != kExpressionLagrange && k != kExpressionLeibniz;
}

// ---- expansion -----------------------------------------------------------

bool MEvaluation::splitEquationBound(const MMathList* list, MExpression& variable, MExpression& value)
{
    // Takes a bound written as x = 3 apart into the variable x and the value 3. Both outputs are
    // written only when the result is true.
    const MEquation* equation = singleEquation(list);
    if (!equation || !equation->left().isLinearMonomial(false, false))
        return false;
    variable = variableTerm(equation->left());
    value = equation->right();
    return true;
}

bool MEvaluation::canExpand() const
{
    if (!m_expression || m_barKind != kBetweenValues)
        return false;
    // Both bounds must have the same form: two plain expressions, or two equations that name their
    // variable. A mix such as from x = 1 to 3 is refused.
    if (m_atOrFrom && m_to && m_atOrFrom->singleExpression() && m_to->singleExpression())
        return true;
    MExpression variable;
    MExpression value;
    return splitEquationBound(m_atOrFrom, variable, value) && splitEquationBound(m_to, variable, value);
}

bool MEvaluation::expand(MExpression& out) const
{
    // This test has to come first: the lines below use the expression and both lists without null
    // checks.
    if (!canExpand())
        return false;
    const MExpression* a = m_atOrFrom->singleExpression();
    const MExpression* b = m_to->singleExpression();
    if (a && b) {
        // A constant has the same value at both ends, so the difference is 0. Without this case
        // the substitution would find nothing to replace and the expansion would fail.
        if (m_expression->countVariables(true, true) == 0) {
            out = MExpression(0);
            return true;
        }
        const MExpression v = variableTerm(*m_expression);
        MExpression upper;
        MExpression lower;
        if (!substituted(*m_expression, v, *b, upper) || !substituted(*m_expression, v, *a, lower))
            return false;
        // The head value comes first: x^2 from 1 to 3 gives 3^2 minus 1^2, which is 8.
        MExpression difference;
        upper.buildDifference(difference, lower);
        out = std::move(difference);
        return true;
    }
    MExpression lowerVariable;
    MExpression lowerValue;
    MExpression upperVariable;
    MExpression upperValue;
    // The results can be ignored because canExpand has already made the same two splits
    // successfully. Each bound supplies its own variable for its own substitution.
    splitEquationBound(m_atOrFrom, lowerVariable, lowerValue);
    splitEquationBound(m_to, upperVariable, upperValue);
    MExpression upper;
    MExpression lower;
    if (!substituted(*m_expression, upperVariable, upperValue, upper)
        || !substituted(*m_expression, lowerVariable, lowerValue, lower))
        return false;
    MExpression difference;
    upper.buildDifference(difference, lower);
    out = std::move(difference);
    return true;
}

bool MEvaluation::evaluate(double& out, int variableCode, double value) const
{
    // The number comes from the expanded difference, so an f(a) form, which canExpand refuses,
    // returns false here.
    MExpression expanded;
    if (!expand(expanded))
        return false;
    return expanded.evaluate(&out, variableCode, value) != 0;
}

// ---- text ----------------------------------------------------------------

CString MEvaluation::toText() const
{
    // The phrase uses the keywords the text constructor looks for, as in "eval x^2 from [1] to
    // [3]".
    if (!hasParts())
        return CString(kInvalidText);
    const CString expression = sourceText(*m_expression, true);
    const CString value = m_atOrFrom->toSourceText();
    if (m_barKind == kAtValue)
        return CString("eval ") + expression + " at [" + value + "]";
    CString s = CString("eval ") + expression + " from [" + value + "]";
    if (m_to)
        s += CString(" to [") + m_to->toSourceText() + "]";
    return s;
}

CString MEvaluation::toSourceText() const
{
    // The short call form, eval(x^2, 3) or eval(x^2, 1, 3), is possible only when each value is a
    // single expression. Equations, longer lists and a bar without a head value fall through to
    // the bracketed phrase, whose brackets the text constructor strips.
    if (hasParts()) {
        const MExpression* a = m_atOrFrom->singleExpression();
        const MExpression* b = m_to ? m_to->singleExpression() : nullptr;
        const CString expression = sourceText(*m_expression, false);
        if (m_barKind == kAtValue && a)
            return CString("eval(") + expression + ", " + sourceText(*a, false) + ")";
        if (m_barKind == kBetweenValues && a && b)
            return CString("eval(") + expression + ", " + sourceText(*a, false) + ", " + sourceText(*b, false) + ")";
    }
    return CString("[") + toText() + "]";
}

// ---- markup --------------------------------------------------------------

bool MEvaluation::canWriteMarkup(int mode) const
{
    // Mode 1 has no form for the bar, and getMarkup returns an empty string in the same case; keep
    // the two in step.
    if (mode == 1 && m_barKind == kBetweenValues)
        return false;
    if (!isComplete() || !m_expression->canWriteMarkup(mode))
        return false;
    const int m = mode == 2 ? 0 : mode;
    if (listMarkup(m_atOrFrom, m).isEmpty())
        return false;
    // A missing or empty head list is no obstacle, since getMarkup then leaves out the
    // superscript. A list with values must produce markup.
    return !(m_to && m_to->count() > 0) || !listMarkup(m_to, m).isEmpty();
}

CString MEvaluation::getMarkup(int mode) const
{
    if (!hasParts())
        return CString();
    const CString p = m_expression->writeMarkup(mode, MMarkupOptions().inParentheses(expressionNeedsParentheses()));
    const CString a = listMarkup(m_atOrFrom, mode);
    if (m_barKind == kAtValue) {
        if (mode == 1 || isBoundSingleLine())
            return joinMarkup4(mode, p, CString("("), a, CString(")"));
        return joinMarkup4(mode, p, CString("\\left("), a, CString("\\right)"));
    }
    if (mode == 1)
        return CString();
    // TeX requires each \right to have a \left, so the invisible delimiter \left. opens the group
    // that \right| closes. x^2 from 1 to 3 becomes \left.x^2\right| with 1 as subscript and 3 as
    // superscript.
    CString s = joinMarkup(0, CString("\\left."), p + "\\right|_" + groupedTex(a));
    if (m_to && m_to->count() > 0)
        s = joinMarkup3(0, s, CString("^"), groupedTex(listMarkup(m_to, mode)));
    return s;
}

QList<MPrintable*> MEvaluation::getChildren() const
{
    QList<MPrintable*> list;
    if (!hasParts())
        return list;
    // The list holds pointers to parts this object still owns; they dangle once deleteParts has
    // run.
    list << m_expression;
    list += m_atOrFrom->getChildren();
    if (m_to)
        list += m_to->getChildren();
    return list;
}

// ---- layout and painting ----------------------------------------------------

void MEvaluation::setBoundFonts(const QFont& font)
{
    int size = fontPixelSize(font);
    if (m_barKind == kBetweenValues)
        size = size * kBarValueNumerator / kBarValueDenominator;
    const int weight = font.weight() < kBoldWeightThreshold ? kNormalWeight : kBoldWeight;
    for (MMathList* list : { m_atOrFrom, m_to }) {
        if (list) {
            list->setFontSize(size);
            list->setWeight(weight);
        }
    }
}

MTextExtent MEvaluation::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), flags);
}

MTextExtent MEvaluation::layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags)
{
    MTextExtent extent;
    return layoutEvaluation(extent, painter, position, font, flags != 0);
}

MTextExtent MEvaluation::layoutEvaluation(MTextExtent& extent, QPainter* painter, MIntPoint& position,
                                          const QFont& font, bool measureOnly)
{
    const int flag = measureOnly ? 1 : 0;
    if (!hasParts()) {
        MFancyText error(CString(kInvalidText), font);
        error.setColor(kErrorRed);
        extent = error.draw(painter, position, flag);
        return extent;
    }
    const bool parenthesise = expressionNeedsParentheses();
    // Must precede every measurement of the value lists, whose extents depend on the size and
    // weight set here.
    setBoundFonts(font);
    MIntPoint scratch = position;

    if (m_barKind == kAtValue) {
        const MIntPoint start = position;
        extent = m_expression->layout(
            painter, position, font, MLayoutOptions::pass(measureOnly).inParentheses(parenthesise));
        // The values are measured ahead of drawing because the opening parenthesis is painted
        // first and must already match their height. The scratch point takes the movement, so
        // position is not disturbed.
        const MTextExtent value = m_atOrFrom->draw(painter, scratch, 1);
        extent += drawStretchedParenthesis(painter, position, font, value, 1, flag);
        extent += m_atOrFrom->draw(painter, position, flag);
        extent += drawStretchedParenthesis(painter, position, font, value, 0, flag);
        // The steps above use position as their pen even when only measuring, so it is put back;
        // after drawing it stays behind the closing parenthesis.
        if (measureOnly)
            position = start;
        return extent;
    }

    // Everything is measured before anything is painted, since the bar and both values are placed
    // from one another's extents. Only the extents matter here, not where scratch ends up.
    const MTextExtent e
        = m_expression->layout(painter, scratch, font, MLayoutOptions::measure().inParentheses(parenthesise));
    const MTextExtent lo = m_atOrFrom->draw(painter, scratch, 1);
    const MTextExtent up = m_to ? m_to->draw(painter, scratch, 1) : MTextExtent();
    const int b = spaceWidth(painter, font);
    const int r = fontLineHeight(font) / kRuleDivisor;
    MIntPoint probe(0, 0);
    const int t = drawTextRun(painter, font, QStringLiteral("x"), probe, 1).ascent() / kValueOverlapDivisor;

    const int x = position.x;
    const int y = position.y;
    // With an expression 50 wide, a space b of 4 and a rule r of 2, the values start 60 to the
    // right of x and the bar's centre lies at 55, leaving one space on each side of the rule.
    const int valueX = x + e.width() + 2 * b + r;
    // Here y grows upwards. With y = 0, e of ascent 20 and depth 6, t = 1, lo of ascent 9 and up
    // of depth 3, the baselines are -14 and 22. The foot value's top is then at -5, one above the
    // expression's bottom, and the head value's bottom at 19, one below its top.
    const int lowerBaseline = y + t - e.depth() - lo.ascent();
    const int upperBaseline = y + e.ascent() - t + up.depth();
    const int barX = x + e.width() + b + r / 2;
    extent.setWidth(e.width() + r + 2 * b + qMax(up.width(), lo.width()));
    // The overlap t is subtracted once at each end, because the values share that strip with the
    // expression. The height is the total from bottom to top, so it includes the depth set just
    // before.
    extent.setDepth(e.depth() + lo.height() - t);
    extent.setHeight(extent.depth() + e.ascent() + up.height() - t);
    if (measureOnly)
        return extent;

    // A copy serves as the pen, so that position can move once, at the end, by the full width
    // including the bar and its values.
    MIntPoint at = position;
    m_expression->layout(painter, at, font, MLayoutOptions::draw().inParentheses(parenthesise));
    MIntPoint lowerAt(valueX, lowerBaseline);
    m_atOrFrom->draw(painter, lowerAt, 0);
    if (m_to) {
        MIntPoint upperAt(valueX, upperBaseline);
        m_to->draw(painter, upperAt, 0);
    }
    {
        const MScopedPainterPen pen(painter, rulePen(painter, font));
        flushTextRuns(painter);
        // The bar runs from the bottom of the foot value to the top of the head value, shortened
        // by half a space at both ends.
        painter->drawLine(barX, lowerBaseline - lo.depth() + b / 2, barX, upperBaseline + up.ascent() - b / 2);
    }
    position.x += extent.width();
    return extent;
}

// ---- archive -------------------------------------------------------------

void MEvaluation::Serialize(CArchive& ar)
{
    // Record order: version, presence flag, bar kind, expression, foot list, head flag, head list.
    // The reading half below must follow it exactly.
    if (ar.isStoring()) {
        ar.writeInt32(kEvaluationVersion);
        // An evaluation lacking a required part is stored as absent, so the reader never meets a
        // partial one from here.
        const bool parts = hasParts();
        ar.writeInt32(parts ? 1 : 0);
        if (!parts)
            return;
        ar.writeInt32(m_barKind);
        m_expression->writeToArchive(ar);
        archiveMathList(ar, *m_atOrFrom);
        ar.writeInt32(m_to ? 1 : 0);
        if (m_to)
            archiveMathList(ar, *m_to);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Checked before deleteParts, so a record that is too new leaves the current content
    // untouched.
    if (version > kEvaluationVersion)
        throwLoadingFutureVersion();
    qint32 present = 0;
    ar.readInt32(present);
    deleteParts();
    if (!present)
        return;
    CArchive::NestingGuard guard(ar);
    // The new objects go straight into the members, so if a read below throws, the destructor or
    // the next deleteParts still frees them.
    m_atOrFrom = new MMathList;
    m_expression = new MExpression;
    qint32 kind = 0;
    ar.readInt32(kind);
    // A number that is neither bar kind makes hasParts false, and the evaluation then shows the
    // invalid text.
    m_barKind = kind;
    m_expression->readFromArchive(ar);
    archiveMathList(ar, *m_atOrFrom);
    qint32 hasTo = 0;
    ar.readInt32(hasTo);
    if (hasTo) {
        m_to = new MMathList;
        archiveMathList(ar, *m_to);
    }
}
