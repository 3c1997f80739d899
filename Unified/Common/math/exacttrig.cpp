// Exact trigonometry. Every angle is handled in degrees; a radian argument is
// converted first. The exact values are kept as expression text and read by
// the expression reader, which builds exactly the trees the texts describe
// (sqrt(a) a square root, a leading minus the negation of what follows); each
// built value but the undefined 1/0 is then simplified in the standard mode.
// The tables were written against the closed forms and are checked
// numerically by the tests.
//
// Tests of special angles use an absolute tolerance of 1e-12 (quadrantal and
// reference angles) or isNearInteger (whole degrees), so that an angle that
// arrives through a radian conversion (pi/6 as a double) still counts.

#include "exacttrig.h"

#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <cmath>
#include <memory>

namespace {

// The symbol code of pi among the named variable symbols.
constexpr int kPiSymbol = 1;

bool isValidCode(int code)
{
    return code >= kTrigSin && code <= kTrigCot;
}

void simplifyStandard(MExpression& e)
{
    e.simplify(kSimplifyStandard);
}

// The undefined value of a function at a pole.
constexpr char kUndefinedValue[] = "1/0";

// The undefined value is kept as read: simplified it would be the invalid
// node, which no longer says "no value here" to the caller.
MExpression builtValue(const char* text)
{
    MExpression e(text);
    if (qstrcmp(text, kUndefinedValue) != 0)
        simplifyStandard(e);
    return e;
}

MExpression piTerm(int coefficient)
{
    return MExpression(MTerm(kPiSymbol, 1, coefficient));
}

// One value of a function with the two angles (of 0 ... 360) at which the
// function takes it.
struct SpecialValue
{
    int code;
    double first, second;
    const char* value;
};

// Values at the odd multiples of 22.5 degrees.
const SpecialValue kHalfAngleValues[] = {
    { kTrigSin, 22.5, 157.5, "sqrt(2 - sqrt(2))/2" },
    { kTrigSin, 67.5, 112.5, "sqrt(2 + sqrt(2))/2" },
    { kTrigSin, 202.5, 337.5, "-sqrt(2 - sqrt(2))/2" },
    { kTrigSin, 247.5, 292.5, "-sqrt(2 + sqrt(2))/2" },
    { kTrigCos, 67.5, 292.5, "sqrt(2 - sqrt(2))/2" },
    { kTrigCos, 22.5, 337.5, "sqrt(2 + sqrt(2))/2" },
    { kTrigCos, 112.5, 247.5, "-sqrt(2 - sqrt(2))/2" },
    { kTrigCos, 157.5, 202.5, "-sqrt(2 + sqrt(2))/2" },
    { kTrigTan, 22.5, 202.5, "sqrt(3 - 2*sqrt(2))" },
    { kTrigTan, 67.5, 247.5, "sqrt(3 + 2*sqrt(2))" },
    { kTrigTan, 112.5, 292.5, "-sqrt(3 + 2*sqrt(2))" },
    { kTrigTan, 157.5, 337.5, "-sqrt(3 - 2*sqrt(2))" },
    { kTrigCot, 67.5, 247.5, "sqrt(3 - 2*sqrt(2))" },
    { kTrigCot, 22.5, 202.5, "sqrt(3 + 2*sqrt(2))" },
    { kTrigCot, 157.5, 337.5, "-sqrt(3 + 2*sqrt(2))" },
    { kTrigCot, 112.5, 292.5, "-sqrt(3 - 2*sqrt(2))" },
    { kTrigCsc, 22.5, 157.5, "sqrt(4 + 2*sqrt(2))" },
    { kTrigCsc, 67.5, 112.5, "sqrt(4 - 2*sqrt(2))" },
    { kTrigCsc, 202.5, 337.5, "-sqrt(4 + 2*sqrt(2))" },
    { kTrigCsc, 247.5, 292.5, "-sqrt(4 - 2*sqrt(2))" },
    { kTrigSec, 67.5, 292.5, "sqrt(4 + 2*sqrt(2))" },
    { kTrigSec, 22.5, 337.5, "sqrt(4 - 2*sqrt(2))" },
    { kTrigSec, 112.5, 247.5, "-sqrt(4 + 2*sqrt(2))" },
    { kTrigSec, 157.5, 202.5, "-sqrt(4 - 2*sqrt(2))" },
};

// Values at the multiples of 15 degrees that are not multiples of 30 or 45.
const SpecialValue kFifteenValues[] = {
    { kTrigSin, 15, 165, "(sqrt(6) - sqrt(2))/4" },
    { kTrigSin, 75, 105, "(sqrt(6) + sqrt(2))/4" },
    { kTrigSin, 195, 345, "(sqrt(2) - sqrt(6))/4" },
    { kTrigSin, 255, 285, "(-sqrt(6) - sqrt(2))/4" },
    { kTrigCos, 15, 345, "(sqrt(6) + sqrt(2))/4" },
    { kTrigCos, 75, 285, "(sqrt(6) - sqrt(2))/4" },
    { kTrigCos, 105, 255, "(sqrt(2) - sqrt(6))/4" },
    { kTrigCos, 165, 195, "(-sqrt(6) - sqrt(2))/4" },
    { kTrigTan, 15, 195, "2 - sqrt(3)" },
    { kTrigTan, 75, 255, "2 + sqrt(3)" },
    { kTrigTan, 105, 285, "-2 - sqrt(3)" },
    { kTrigTan, 165, 345, "sqrt(3) - 2" },
    { kTrigCsc, 15, 165, "sqrt(6) + sqrt(2)" },
    { kTrigCsc, 75, 105, "sqrt(6) - sqrt(2)" },
    { kTrigCsc, 195, 345, "-sqrt(2) - sqrt(6)" },
    { kTrigCsc, 255, 285, "sqrt(2) - sqrt(6)" },
    { kTrigSec, 15, 345, "sqrt(6) - sqrt(2)" },
    { kTrigSec, 75, 285, "sqrt(6) + sqrt(2)" },
    { kTrigSec, 105, 255, "-sqrt(2) - sqrt(6)" },
    { kTrigSec, 165, 195, "sqrt(2) - sqrt(6)" },
    { kTrigCot, 15, 195, "2 + sqrt(3)" },
    { kTrigCot, 75, 255, "2 - sqrt(3)" },
    { kTrigCot, 105, 285, "-2 + sqrt(3)" },
    { kTrigCot, 165, 345, "-2 - sqrt(3)" },
};

// The quadrantal angles 0, 90, 180 and 270, by function code.
const char* const kQuadrantalValues[4][6] = {
    // sin   cos   tan    csc    sec    cot
    { "0", "1", "0", kUndefinedValue, "1", kUndefinedValue },
    { "1", "0", kUndefinedValue, "1", kUndefinedValue, "0" },
    { "0", "-1", "0", kUndefinedValue, "-1", kUndefinedValue },
    { "-1", "0", kUndefinedValue, "-1", kUndefinedValue, "0" },
};

// The special angles of the inverse functions, by code, in the order they are
// tried.
struct InverseValue
{
    const char* value;
    double angle;
};

const InverseValue kSinAngles[] = {
    { "0", 0 },           { "1/2", 30 },          { "sqrt(2)/2", 45 },    { "sqrt(3)/2", 60 },
    { "1", 90 },          { "-1/2", -30 },        { "-sqrt(2)/2", -45 },  { "-sqrt(3)/2", -60 },
    { "-1", -90 },        { nullptr, 0 },
};
const InverseValue kCosAngles[] = {
    { "1", 0 },           { "sqrt(3)/2", 30 },    { "sqrt(2)/2", 45 },    { "1/2", 60 },
    { "0", 90 },          { "-1/2", 120 },        { "-sqrt(2)/2", 135 },  { "-sqrt(3)/2", 150 },
    { "-1", 180 },        { nullptr, 0 },
};
const InverseValue kTanAngles[] = {
    { "-sqrt(3)", -60 },  { "-1", -45 },          { "-sqrt(3)/3", -30 },  { "0", 0 },
    { "sqrt(3)/3", 30 },  { "1", 45 },            { "sqrt(3)", 60 },      { nullptr, 0 },
};
const InverseValue kCscAngles[] = {
    { "2", 30 },          { "sqrt(2)", 45 },      { "2*sqrt(3)/3", 60 },  { "1", 90 },
    { "-2", -30 },        { "-sqrt(2)", -45 },    { "-2*sqrt(3)/3", -60 }, { "-1", -90 },
    { nullptr, 0 },
};
const InverseValue kSecAngles[] = {
    { "1", 0 },           { "2*sqrt(3)/3", 30 },  { "sqrt(2)", 45 },      { "2", 60 },
    { "-2", 120 },        { "-sqrt(2)", 135 },    { "-2*sqrt(3)/3", 150 }, { "-1", 180 },
    { nullptr, 0 },
};
const InverseValue kCotAngles[] = {
    { "sqrt(3)", 30 },    { "1", 45 },            { "sqrt(3)/3", 60 },    { "0", 90 },
    { "-sqrt(3)/3", 120 }, { "-1", 135 },         { "-sqrt(3)", 150 },    { nullptr, 0 },
};

const InverseValue* const kInverseAngles[6] = { kSinAngles, kCosAngles, kTanAngles,
                                                 kCscAngles, kSecAngles, kCotAngles };

// Builds the value of the first entry of the code whose angles match.
template <int N, typename Match>
bool findSpecialValue(const SpecialValue (&table)[N], int code, Match matches, MExpression& result)
{
    for (const SpecialValue& v : table) {
        if (v.code == code && (matches(v.first) || matches(v.second))) {
            result = builtValue(v.value);
            return true;
        }
    }
    return false;
}

void setFlag(bool* flag, bool value)
{
    if (flag)
        *flag = value;
}

// sin or cos at a normalised angle whose reference angle is 30, 45 or 60,
// with the sign of the quadrant.
bool sineOrCosineAtReferenceAngle(int code, double a, MExpression& result)
{
    const double r = referenceAngle(a);
    const char* value = nullptr;
    if (std::fabs(r - 30) < 1e-12)
        value = code == kTrigSin ? "1/2" : "sqrt(3)/2";
    else if (std::fabs(r - 45) < 1e-12)
        value = "sqrt(2)/2";
    else if (std::fabs(r - 60) < 1e-12)
        value = code == kTrigSin ? "sqrt(3)/2" : "1/2";
    else
        return false;

    const MExpression e(value);
    const int quadrant = angleQuadrant(a);
    const bool negative = code == kTrigSin ? quadrant >= 3 : (quadrant == 2 || quadrant == 3);
    if (negative) {
        result = e.buildNegation();
    } else {
        result = e;
    }
    return true;
}

// The solution P, in degrees or radians, rounded when it is not a whole
// number of degrees and a rounding is asked for.
MExpression solutionAngle(double p, bool inDegrees, int rounding)
{
    const bool whole = isNearInteger(p, 400);
    MExpression e;
    if (inDegrees)
        e = MExpression(p);
    else if (whole)
        degreesToRadianExpression(e, p);
    else
        e = MExpression(p * kPi / 180);
    if (!whole && rounding > 0)
        e.roundToFraction(rounding);
    return e;
}

MExpression periodTimes(const MExpression& number, char letter)
{
    MExpression period(kExpressionProduct, number, MExpression(MTerm(letter, 1)));
    simplifyStandard(period);
    return period;
}

// P + period, or the period alone when P is 0.
MExpression family(double p, const MExpression& angle, const MExpression& period)
{
    if (isApproxEqual(p, 0, 4))
        return period;
    return MExpression(kExpressionSum, angle, period);
}

} // namespace

bool inverseTrigDegrees(int code, double& angle, double value, bool* badCode)
{
    setFlag(badCode, false);
    if (!isValidCode(code)) {
        setFlag(badCode, true);
        return false;
    }
    // NaN would pass none of the domain tests below but tan's, and an
    // infinite tangent has no angle either.
    if (!isFiniteNumber(value))
        return false;
    double radians = 0;
    switch (code) {
    case kTrigSin:
        if (value < -1 || value > 1)
            return false;
        radians = std::asin(value);
        break;
    case kTrigCos:
        if (value < -1 || value > 1)
            return false;
        radians = std::acos(value);
        break;
    case kTrigTan:
        radians = std::atan(value);
        break;
    case kTrigCsc:
        if (value > -1 && value < 1)
            return false;
        radians = std::asin(1 / value);
        break;
    case kTrigSec:
        if (value > -1 && value < 1)
            return false;
        radians = std::acos(1 / value);
        break;
    default:
        if (isApproxEqual(value, 0, 4))
            return false;
        radians = std::atan(1 / value);
        break;
    }
    angle = radians * 180 / kPi;
    return true;
}

bool inverseTrigOfExpression(int code, double& angle, MExpression expression, bool* failed)
{
    setFlag(failed, false);
    double value = 0;
    if (!isValidCode(code) || !expression.evaluate(&value)) {
        setFlag(failed, true);
        return false;
    }
    return inverseTrigDegrees(code, angle, value);
}

bool inverseTrigExactAngle(int code, double& angle, const MExpression& expression, bool* badCode)
{
    setFlag(badCode, false);
    if (!isValidCode(code)) {
        setFlag(badCode, true);
        return false;
    }
    // Out of range until a value matches; the last match decides.
    double found = -2000;
    // The built values hold fractions as quotients, as the standard form
    // does; a term with a fraction coefficient is brought to that form.
    MExpression value(expression);
    value.splitFractionCoefficients();
    for (const InverseValue* v = kInverseAngles[code]; v->value; ++v) {
        if (value.isEquivalentTo(builtValue(v->value)))
            found = v->angle;
    }
    if (found <= -100 || found >= 200)
        return false;
    angle = found;
    return true;
}

bool exactTrigValueHalfAngle(int code, double angle, MExpression& result)
{
    const double a = normalizeDegrees(angle);
    const double k = a - 22.5;
    if (!isValidCode(code) || k != std::floor(k) || std::fmod(k, 45) != 0)
        return false;
    return findSpecialValue(kHalfAngleValues, code,
                            [a](double listed) { return isApproxEqual(a, listed, 4); }, result);
}

bool exactTrigValueFifteen(int code, double angle, MExpression& result)
{
    if (!isValidCode(code) || !isNearInteger(angle, 400))
        return false;
    const int d = roundToInt(normalizeDegrees(angle));
    return findSpecialValue(kFifteenValues, code, [d](double listed) { return d == listed; }, result);
}

bool exactTrigValue(int code, MExpression& result, double angle, bool inDegrees)
{
    if (!isValidCode(code))
        return false;
    double a = inDegrees ? angle : angle * 180 / kPi;
    if (exactTrigValueFifteen(code, a, result) || exactTrigValueHalfAngle(code, a, result))
        return true;

    a = normalizeDegrees(a);
    const double quadrantal[4] = { 0, 90, 180, 270 };
    for (int q = 0; q < 4; ++q) {
        if (std::fabs(a - quadrantal[q]) < 1e-12) {
            result = builtValue(kQuadrantalValues[q][code]);
            return true;
        }
    }

    MExpression value;
    if (code >= kTrigCsc) {
        MExpression reciprocal;
        if (!exactTrigValue(code - kTrigCsc, reciprocal, a, true))
            return false;
        value = MExpression(kExpressionQuotient, kExpressionOne, reciprocal);
    } else if (code == kTrigTan) {
        MExpression sine, cosine;
        if (!exactTrigValue(kTrigSin, sine, a, true) || !exactTrigValue(kTrigCos, cosine, a, true))
            return false;
        value = MExpression(kExpressionQuotient, sine, cosine);
    } else if (!sineOrCosineAtReferenceAngle(code, a, value)) {
        return false;
    }
    simplifyStandard(value);
    result = std::move(value);
    return true;
}

MExpression& degreesToRadianExpression(MExpression& result, double degrees)
{
    const MExpression angle = isNearInteger(degrees, 400) ? MExpression(roundToInt(degrees))
                                                          : MExpression(degrees);
    MExpression product(kExpressionProduct, piTerm(1), angle);
    MExpression e(kExpressionQuotient, product, MExpression(180));
    simplifyStandard(e);
    result = std::move(e);
    return result;
}

bool trigEquationSolutions(int code, const MExpression& value, QList<MExpression>& families,
                           bool inDegrees, int rounding, char letter, bool* error)
{
    setFlag(error, false);
    double a = 0;
    bool failed = false;
    if (!inverseTrigExactAngle(code, a, value, &failed)) {
        if (failed || !inverseTrigOfExpression(code, a, value, &failed)) {
            setFlag(error, failed);
            return false;
        }
    }

    double b = a;
    if (code == kTrigSin || code == kTrigCsc)
        b = 180 - a;
    else if (code == kTrigCos || code == kTrigSec)
        b = -a;
    double p = normalizeDegrees(a);
    double q = normalizeDegrees(b);
    if (q < p)
        std::swap(p, q);

    const MExpression first = solutionAngle(p, inDegrees, rounding);
    const MExpression second = solutionAngle(q, inDegrees, rounding);
    const MExpression halfPeriod = periodTimes(inDegrees ? MExpression(180) : piTerm(1), letter);
    const MExpression period = periodTimes(inDegrees ? MExpression(360) : piTerm(2), letter);

    QList<MExpression> found;
    if (code == kTrigTan || code == kTrigCot) {
        found.append(family(p, first, halfPeriod));
    } else if (isApproxEqual(p, q, 4)) {
        found.append(family(p, first, period));
    } else if (isApproxEqual(q - p, 180, 4)) {
        found.append(family(p, first, halfPeriod));
    } else {
        found.append(family(p, first, period));
        found.append(family(q, second, period));
    }
    families = std::move(found);
    return true;
}
