#include "equationcorpus.h"
#include "corpusrandom.h"

#include <cstdlib>

namespace {

// One side of an equation in both spellings.
struct Side
{
    std::string text;
    std::string sympy;
};

std::string number(int n)
{
    return std::to_string(n);
}

// a x + b: "3x - 5", "-x", "x + 2", "7".
Side linear(int a, int b)
{
    std::string text;
    if (a == 1)
        text = "x";
    else if (a == -1)
        text = "-x";
    else if (a != 0)
        text = number(a) + "x";
    if (text.empty())
        text = number(b);
    else if (b > 0)
        text += " + " + number(b);
    else if (b < 0)
        text += " - " + number(-b);
    return { text, "(" + number(a) + "*x + (" + number(b) + "))" };
}

// a x^2 + b x + c, the zero terms left out (a is not 0).
Side quadratic(int a, int b, int c)
{
    std::string text = a == 1 ? "x^2" : a == -1 ? "-x^2" : number(a) + "x^2";
    if (b != 0) {
        const int m = std::abs(b);
        text += (b > 0 ? " + " : " - ") + (m == 1 ? std::string() : number(m)) + "x";
    }
    if (c != 0)
        text += (c > 0 ? " + " : " - ") + number(std::abs(c));
    return { text, "(" + number(a) + "*x**2 + (" + number(b) + ")*x + (" + number(c) + "))" };
}

Side constant(int n)
{
    return { number(n), "(" + number(n) + ")" };
}

class EquationDrawer : public CorpusRandom
{
public:
    explicit EquationDrawer(unsigned seed) : CorpusRandom(seed) {}

    CorpusEquation make(int index)
    {
        switch (index % 9) {
        case 8:
            return nestedEquation();
        case 0:
            return linearEquation();
        case 1:
            return quadraticEquation();
        case 2:
            return binomialEquation();
        case 3:
            return rationalEquation();
        case 4:
            return radicalEquation();
        case 5:
            return absoluteEquation();
        case 6:
            return logarithmEquation();
        default:
            return exponentialEquation();
        }
    }

private:
    static CorpusEquation equation(const char* family, const Side& left, const Side& right)
    {
        return { family, left.text + " = " + right.text, left.sympy, right.sympy };
    }

    // a x + b = c x + d with a != c, or a x + b = d.
    CorpusEquation linearEquation()
    {
        const int a = nonZero(-9, 9);
        int c = chance(50) ? between(-9, 9) : 0;
        if (c == a)
            c = 0;
        return equation("linear", linear(a, between(-20, 20)), linear(c, between(-20, 20)));
    }

    // Integer roots through k (x - r)(x - s), or irrational ones from a
    // positive discriminant that is not a square; sometimes a term is moved
    // to the right side.
    CorpusEquation quadraticEquation()
    {
        int a = 1;
        int b = 0;
        int c = 0;
        const int shape = between(1, 100);
        if (shape <= 20) {
            // (p x - r)(q x - s): rational roots r/p and s/q.
            const int p = between(1, 4);
            const int q = between(2, 3);
            const int r = between(-7, 7);
            const int s = between(-7, 7);
            a = p * q;
            b = -(p * s + q * r);
            c = r * s;
        } else if (shape <= 70) {
            const int k = chance(70) ? 1 : nonZero(-3, 3);
            const int r = between(-9, 9);
            const int s = between(-9, 9);
            a = k;
            b = -k * (r + s);
            c = k * r * s;
        } else {
            a = chance(70) ? 1 : between(2, 3);
            do {
                b = between(-9, 9);
                c = between(-12, 12);
            } while (b * b - 4 * a * c <= 0 || isSquare(b * b - 4 * a * c));
        }
        if (chance(30) && c != 0)
            return equation("quadratic", quadratic(a, b, 0), constant(-c));
        return equation("quadratic", quadratic(a, b, c), constant(0));
    }

    // a x^n = a r^n with n from 3 to 5, an odd n taking negative r too; or
    // x^n = c with no exact root.
    CorpusEquation binomialEquation()
    {
        const int n = between(3, 5);
        const int a = nonZero(-4, 4);
        if (chance(25)) {
            int c = between(2, 30);
            if (n % 2 == 1 && chance(50))
                c = -c;
            return equation("binomial", Side{ "x^" + number(n), "x**" + number(n) }, constant(c));
        }
        int r = between(1, n == 3 ? 5 : 3);
        if (n % 2 == 1 && chance(50))
            r = -r;
        int power = 1;
        for (int k = 0; k < n; ++k)
            power *= r;
        const std::string lead = a == 1 ? "" : a == -1 ? "-" : number(a);
        return equation("binomial", Side{ lead + "x^" + number(n), "(" + number(a) + ")*x**" + number(n) },
                        constant(a * power));
    }

    // Shapes with excluded values: a/(x - p) = b; (x^2 - r^2)/(x - r) = 0;
    // a/(x - p) = b/(x - q); (x + a)/(x - p) = c.
    CorpusEquation rationalEquation()
    {
        const Side xp = linear(1, -between(-9, 9));
        switch (between(0, 4)) {
        case 4: {
            // x + c/x = b: a quadratic over x, with the excluded value 0.
            const int r = nonZero(-6, 6);
            const int t = nonZero(-6, 6);
            const Side left{ "x + (" + number(r * t) + ")/x", "(x + (" + number(r * t) + ")/x)" };
            return equation("rational", left, constant(r + t));
        }
        case 0:
            return equation("rational", over(constant(nonZero(-12, 12)), xp), constant(nonZero(-6, 6)));
        case 1: {
            const int r = nonZero(-9, 9);
            return equation("rational", over(quadratic(1, 0, -r * r), linear(1, -r)), constant(0));
        }
        case 2: {
            int a = nonZero(-9, 9);
            int b = nonZero(-9, 9);
            if (a == b)
                b = a + 1 == 0 ? 2 : a + 1;
            return equation("rational", over(constant(a), xp), over(constant(b), linear(1, -between(-9, 9))));
        }
        default: {
            int c = nonZero(-6, 6);
            if (c == 1)
                c = 2;
            return equation("rational", over(linear(1, between(-9, 9)), xp), constant(c));
        }
        }
    }

    // sqrt(a x + b) = c (c may be negative: no solution), and
    // sqrt(x + a) = x + b, whose squared form may bring an extraneous root.
    CorpusEquation radicalEquation()
    {
        if (chance(55)) {
            const Side inside = linear(nonZero(-5, 5), between(-12, 12));
            return equation("radical", root(inside), constant(chance(85) ? between(0, 7) : -between(1, 5)));
        }
        return equation("radical", root(linear(1, between(-9, 12))), linear(1, between(-9, 9)));
    }

    // |a x + b| = c with c positive, 0 or negative; |x - a| + b = c.
    CorpusEquation absoluteEquation()
    {
        const Side inside = linear(nonZero(-5, 5), between(-12, 12));
        if (chance(60))
            return equation("absolute", absolute(inside), constant(chance(85) ? between(0, 12) : -between(1, 5)));
        const Side a = absolute(linear(1, -between(-9, 9)));
        const int b = nonZero(-9, 9);
        const Side left{ a.text + (b > 0 ? " + " : " - ") + number(std::abs(b)), "(" + a.sympy + " + (" + number(b) + "))" };
        return equation("absolute", left, constant(between(-3, 12)));
    }

    // log(b, a x + c) = n.
    CorpusEquation logarithmEquation()
    {
        static const int kBases[] = { 2, 3, 5, 10 };
        const int base = kBases[between(0, 3)];
        const Side inside = chance(50) ? linear(1, between(-9, 9)) : linear(between(1, 4), between(-9, 9));
        const Side left{ "log(" + number(base) + ", " + inside.text + ")",
                         "log(" + inside.sympy + ", " + number(base) + ")" };
        return equation("logarithm", left, constant(between(0, base == 10 ? 2 : 3)));
    }

    // k b^(x + a) = k b^n.
    CorpusEquation exponentialEquation()
    {
        static const int kBases[] = { 2, 3, 5 };
        const int base = kBases[between(0, 2)];
        const int n = between(0, base == 2 ? 6 : 3);
        const int a = between(-4, 4);
        const int k = chance(70) ? 1 : between(2, 5);
        const Side exponent = linear(1, a);
        int power = 1;
        for (int i = 0; i < n; ++i)
            power *= base;
        const std::string lead = k == 1 ? "" : number(k) + " * ";
        const std::string exponentText = a == 0 ? "x" : "(" + exponent.text + ")";
        const Side left{ lead + number(base) + "^" + exponentText,
                         "(" + number(k) + "*" + number(base) + "**" + exponent.sympy + ")" };
        return equation("exponential", left, constant(k * power));
    }

    // The shapes that take more than one solver in turn: a root or an
    // absolute value of a quadratic, two logarithms of one base, powers of
    // one base on both sides, absolute values on both sides, a quadratic in
    // x^2.
    CorpusEquation nestedEquation()
    {
        switch (between(0, 5)) {
        case 0: {
            const int r = between(0, 6);
            const int b = r + between(1, 4);
            return equation("nested", root(quadratic(1, 0, b * b - r * r)), constant(b));
        }
        case 1:
            return equation("nested", absolute(quadratic(1, 0, -between(1, 20))), constant(between(0, 10)));
        case 2: {
            const int c = between(1, 6);
            const Side inner = linear(1, c);
            const Side left{ "log(2, x) + log(2, " + inner.text + ")",
                             "(log(x, 2) + log(" + inner.sympy + ", 2))" };
            return equation("nested", left, constant(between(1, 4)));
        }
        case 3: {
            const int base = between(2, 3);
            const Side right = linear(1, between(-4, 4));
            const Side left{ number(base) + "^(2x)", "(" + number(base) + "**(2*x))" };
            return equation("nested", left, Side{ number(base) + "^(" + right.text + ")",
                                                  "(" + number(base) + "**" + right.sympy + ")" });
        }
        case 4:
            return equation("nested", absolute(linear(1, -between(-6, 6))),
                            absolute(linear(nonZero(-3, 3), between(-6, 6))));
        default: {
            const int r = between(1, 4);
            const int t = between(1, 4);
            const Side left{ "x^4 - " + number(r * r + t * t) + "x^2 + " + number(r * r * t * t),
                             "(x**4 - " + number(r * r + t * t) + "*x**2 + " + number(r * r * t * t) + ")" };
            return equation("nested", left, constant(0));
        }
        }
    }

public:
    // Shapes whose answer no listed set holds or whose candidate is no
    // solution: |u| = k u (a half line for k = 1 or -1, else one value), and
    // sqrt(a x + b) = sqrt(c x + d) whose one candidate r gives both
    // radicands the value v (no solution when v < 0).
    CorpusEquation boundaryEquation()
    {
        if (chance(50)) {
            const Side u = linear(nonZero(-5, 5), between(-12, 12));
            static const int kFactors[] = { 1, -1, 1, -1, 2, -3 };
            const int k = kFactors[between(0, 5)];
            Side right = u;
            if (k != 1) {
                right.text = (k == -1 ? std::string("-") : number(k)) + "(" + u.text + ")";
                right.sympy = "(" + number(k) + ")*" + u.sympy;
            }
            return equation("halfline", absolute(u), right);
        }
        const int r = between(-12, 12);
        const int v = nonZero(-20, 20);
        const int a = between(1, 4);
        int c = between(1, 4);
        if (c == a)
            c = a + 1;
        return equation("radicands", root(linear(a, v - a * r)), root(linear(c, v - c * r)));
    }

private:

    static Side over(const Side& top, const Side& bottom)
    {
        return { "(" + top.text + ")/(" + bottom.text + ")", "(" + top.sympy + ")/(" + bottom.sympy + ")" };
    }
    static Side root(const Side& inside)
    {
        return { "sqrt(" + inside.text + ")", "sqrt(" + inside.sympy + ")" };
    }
    static Side absolute(const Side& inside)
    {
        return { "abs(" + inside.text + ")", "Abs(" + inside.sympy + ")" };
    }
    static bool isSquare(int n)
    {
        for (int k = 0; k * k <= n; ++k) {
            if (k * k == n)
                return true;
        }
        return false;
    }
};

// The two-absolute-value equations, drawn apart from the corpus above.
class AbsoluteEquationDrawer : public CorpusRandom
{
public:
    explicit AbsoluteEquationDrawer(unsigned seed) : CorpusRandom(seed) {}

    CorpusEquation make()
    {
        const int shape = between(1, 100);
        if (shape <= 20)
            return identity();
        if (shape <= 40)
            return interval();
        return general();
    }

private:
    static CorpusEquation equation(const char* family, const Side& left, const Side& right)
    {
        return { family, left.text + " = " + right.text, left.sympy, right.sympy };
    }

    // m |a x + b|, m > 0.
    static Side scaled(int m, const Side& inside)
    {
        const std::string lead = m == 1 ? "" : number(m);
        return { lead + "abs(" + inside.text + ")", "(" + number(m) + ")*Abs(" + inside.sympy + ")" };
    }

    // p + q, p - q or p + c.
    static Side plus(const Side& p, const Side& q, bool minus)
    {
        return { p.text + (minus ? " - " : " + ") + q.text, "(" + p.sympy + (minus ? " - " : " + ") + q.sympy + ")" };
    }
    static Side plusConstant(const Side& p, int c)
    {
        if (c == 0)
            return p;
        return { p.text + (c > 0 ? " + " : " - ") + number(std::abs(c)), "(" + p.sympy + " + (" + number(c) + "))" };
    }

    Side randomLinear() { return linear(nonZero(-5, 5), between(-9, 9)); }

    // m1 |u| + c1 = m2 |v| + c2, |u| + |v| = k or |u| - |v| = k.
    CorpusEquation general()
    {
        const Side u = randomLinear();
        const Side v = randomLinear();
        if (chance(50)) {
            const Side left = plusConstant(scaled(between(1, 3), u), chance(50) ? between(-6, 6) : 0);
            const Side right = plusConstant(scaled(between(1, 3), v), chance(50) ? between(-6, 6) : 0);
            return equation("twoabsolute", left, right);
        }
        const Side left = plus(scaled(between(1, 2), u), scaled(between(1, 2), v), chance(40));
        return equation("twoabsolute", left, constant(between(-2, 14)));
    }

    // The second argument t times the first, the sides weighed so that the
    // equation holds everywhere, or nearly so.
    CorpusEquation identity()
    {
        const int a = nonZero(-4, 4);
        const int b = between(-9, 9);
        const int t = nonZero(-3, 3);
        const Side u = linear(a, b);
        const Side v = linear(t * a, t * b);
        const int m = std::abs(t);
        const int c = chance(40) ? between(-5, 5) : 0;
        // Off by one now and then: a near identity with a finite answer or none.
        const int shift = chance(20) ? nonZero(-1, 1) : 0;
        if (chance(50))
            return equation("identity", plusConstant(scaled(m, u), c), plusConstant(scaled(1, v), c + shift));
        return equation("identity", plusConstant(scaled(1, v), c), plusConstant(scaled(m, u), c + shift));
    }

    // |x - r| + |x - s| = k holds on [r, s] for k = |r - s|; |x - r| - |x - s|
    // = r - s holds for x <= min(r, s) (a half line); with other k the
    // answer is finite or empty.
    CorpusEquation interval()
    {
        const int r = between(-8, 8);
        int s = between(-8, 8);
        if (s == r)
            s = r + between(1, 4);
        const int gap = std::abs(r - s);
        const Side p = scaled(1, linear(1, -r));
        const Side q = scaled(1, linear(1, -s));
        if (chance(50)) {
            const int k = chance(60) ? gap : between(0, 2 * gap + 2);
            return equation("interval", plus(p, q, false), constant(k));
        }
        const int k = chance(60) ? (chance(50) ? r - s : s - r) : between(-gap, gap);
        return equation("interval", plus(p, q, true), constant(k));
    }
};

} // namespace

std::vector<CorpusEquation> makeEquationCorpus(unsigned seed, int count)
{
    EquationDrawer drawer(seed);
    std::vector<CorpusEquation> out;
    const int boundaries = count > 0 ? count / 9 : 0;
    out.reserve(size_t(count > 0 ? count + boundaries : 0));
    for (int k = 0; k < count; ++k)
        out.push_back(drawer.make(k));
    // Drawn apart, so that the equations above stay those of the seed.
    EquationDrawer boundaryDrawer(seed ^ 0x5bd1e995u);
    for (int k = 0; k < boundaries; ++k)
        out.push_back(boundaryDrawer.boundaryEquation());
    return out;
}

std::vector<CorpusEquation> makeAbsoluteEquationCorpus(unsigned seed, int count)
{
    AbsoluteEquationDrawer drawer(seed);
    std::vector<CorpusEquation> out;
    for (int k = 0; k < count; ++k)
        out.push_back(drawer.make());
    return out;
}
