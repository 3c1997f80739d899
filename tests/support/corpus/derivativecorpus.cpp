/*
 * Builds random functions of x from small pieces, each carried as a pair of strings: text for the
 * expression reader and the same function for SymPy. Helpers such as times and raised extend both
 * strings in step, and Drawer picks shapes and coefficients and feeds them to those helpers. The
 * draws of a corpus come from one engine, so an added or removed draw changes the expressions
 * after it. The ranges keep the arguments of roots and logarithms positive for positive x.
 */
#include "derivativecorpus.h"

#include "corpusrandom.h"

#include <string>

namespace {

struct Form
{
    std::string text;
    std::string sympy;
};

std::string number(int n)
{
    return std::to_string(n);
}

Form grouped(const Form& f)
{
    return { "(" + f.text + ")", "(" + f.sympy + ")" };
}

// The text multiplies by setting two factors side by side, while SymPy needs the star. The
// parentheses keep a sign with its factor: -3 and sin(x) give "(-3)(sin(x))" and "(-3)*(sin(x))".
Form times(const Form& a, const Form& b)
{
    return { grouped(a).text + grouped(b).text, grouped(a).sympy + "*" + grouped(b).sympy };
}

Form over(const Form& a, const Form& b)
{
    return { grouped(a).text + "/" + grouped(b).text, grouped(a).sympy + "/" + grouped(b).sympy };
}

// The base is grouped so that the power covers all of it: tan(x) cubed has the text
// "(tan(x))^(3)".
Form raised(const Form& base, const Form& exponent)
{
    return { grouped(base).text + "^" + grouped(exponent).text, grouped(base).sympy + "**" + grouped(exponent).sympy };
}

// The name goes into both strings unchanged, so it must mean the same in each; a logarithm with a
// base does not fit here and is written out in chain.
Form applied(const char* name, const Form& argument)
{
    return { std::string(name) + "(" + argument.text + ")", std::string(name) + "(" + argument.sympy + ")" };
}

class Drawer : public CorpusRandom
{
public:
    using CorpusRandom::CorpusRandom;

    template <typename T, size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[size_t(between(0, int(N) - 1))];
    }

    // c x^n
    Form monomial(int c, int n)
    {
        // c must not be 0. A coefficient of 1 or -1 is shortened in the text alone: c = -1, n = 2
        // gives "-x^2" and "-1*x**2".
        std::string text = c == 1 ? "" : (c == -1 ? "-" : number(c));
        if (n == 0)
            return { number(c), number(c) };
        text += n == 1 ? "x" : "x^" + number(n);
        return { text, number(c) + "*x**" + number(n) };
    }

    // a x + b, with b > 0 when positive is asked for (a > 0 then too).
    Form linear(bool positive = false)
    {
        const int a = positive ? between(1, 4) : nonZero(-4, 4);
        const int b = positive ? between(1, 6) : nonZero(-6, 6);
        const Form ax = monomial(a, 1);
        // A negative b becomes a subtraction in the text but stays a signed addend for SymPy: a =
        // -2, b = -5 gives "-2x - 5" and "-2*x**1 + -5".
        return { ax.text + (b < 0 ? " - " + number(-b) : " + " + number(b)), ax.sympy + " + " + number(b) };
    }

    // a x^2 + b with a, b > 0: positive everywhere.
    Form positiveQuadratic()
    {
        const Form ax2 = monomial(between(1, 3), 2);
        const int b = between(1, 5);
        return { ax2.text + " + " + number(b), ax2.sympy + " + " + number(b) };
    }

    // The inner function of a composition.
    Form inner()
    {
        switch (between(0, 3)) {
        case 0:
            return monomial(nonZero(-3, 3), 1);
        case 1:
            return linear();
        case 2:
            return monomial(nonZero(-2, 2), 2);
        default:
            return positiveQuadratic();
        }
    }

    Form trigonometric()
    {
        static const char* names[] = { "sin", "cos", "tan", "sec", "csc", "cot" };
        const Form f = applied(pick(names), inner());
        switch (between(0, 2)) {
        case 0:
            return f;
        case 1:
            return times(monomial(nonZero(-5, 5), 0), f);
        default:
            return raised(f, monomial(between(2, 3), 0));
        }
    }

    Form inverse()
    {
        // With x up to 4 and k at least 5 the quotient is at most 0.8, inside the domain [-1, 1]
        // of asin and acos.
        const int k = between(5, 9);
        const Form scaled { "x/" + number(k), "x/" + number(k) };
        switch (between(0, 5)) {
        case 0:
            return applied("asin", scaled);
        case 1:
            return applied("acos", scaled);
        case 2:
            return applied("atan", inner());
        case 3: {
            // Drawn ahead of the call, since C++ leaves open which of two arguments is evaluated
            // first.
            const int c = between(1, 4);
            return applied("acot", monomial(c, between(1, 2)));
        }
        case 4:
            // asec needs an argument of size 1 or more. Both coefficients are at least 1 here, so
            // a x + b exceeds 1 for positive x; the quadratic given to acsc does too.
            return applied("asec", linear(true));
        default:
            return applied("acsc", positiveQuadratic());
        }
    }

    Form exponential()
    {
        static const int bases[] = { 2, 3, 5, 10 };
        const Form e { "e", "E" };
        switch (between(0, 3)) {
        case 0:
            return raised(e, inner());
        case 1: {
            const Form base = monomial(pick(bases), 0);
            return raised(base, inner());
        }
        case 2: {
            const int c = nonZero(-4, 4);
            const Form lead = monomial(c, between(1, 3));
            return times(lead, raised(e, monomial(nonZero(-2, 2), 1)));
        }
        default: {
            const char* name = between(0, 1) ? "sin" : "cos";
            return raised(e, applied(name, monomial(nonZero(-2, 2), 1)));
        }
        }
    }

    // A function of the other families, or a logarithm or a root.
    Form factor()
    {
        switch (between(0, 4)) {
        case 0:
            return trigonometric();
        case 1:
            return exponential();
        case 2: {
            const int c = between(1, 4);
            return applied("ln", monomial(c, between(1, 2)));
        }
        case 3:
            return applied("sqrt", linear(true));
        default:
            return inverse();
        }
    }

    Form polynomial()
    {
        if (between(0, 1))
            return positiveQuadratic();
        const int c = nonZero(-5, 5);
        return monomial(c, between(1, 3));
    }

    // Two draws in one expression are made one after the other, so that the
    // corpus of a seed does not depend on the compiler's order of arguments.
    Form product()
    {
        const Form a = between(0, 2) ? polynomial() : factor();
        const Form b = factor();
        return times(a, b);
    }

    Form quotient()
    {
        // Each divisor is nonzero for positive x: a quadratic with positive coefficients, the root
        // of a positive linear form, or c x^n with c at least 1.
        switch (between(0, 2)) {
        case 0: {
            const Form top = factor();
            return over(top, positiveQuadratic());
        }
        case 1: {
            const Form top = polynomial();
            return over(top, applied("sqrt", linear(true)));
        }
        default: {
            const char* name = between(0, 1) ? "sin" : "cos";
            const Form top = applied(name, inner());
            const int c = between(1, 4);
            return over(top, monomial(c, between(1, 2)));
        }
        }
    }

    Form chain()
    {
        static const char* names[] = { "sin", "cos", "tan" };
        switch (between(0, 4)) {
        case 0: {
            const char* outer = pick(names);
            const char* name = pick(names);
            return applied(outer, applied(name, monomial(nonZero(-2, 2), 1)));
        }
        case 1:
            return applied("ln", positiveQuadratic());
        case 2: {
            const int base = between(2, 10);
            const Form q = positiveQuadratic();
            // The base comes first in the text and last in SymPy: base 3 with 2x^2 + 1 gives
            // "log(3, 2x^2 + 1)" and "log(2*x**2 + 1, 3)".
            return { "log(" + number(base) + ", " + q.text + ")", "log(" + q.sympy + ", " + number(base) + ")" };
        }
        case 3: {
            const int p = nonZero(-3, 3);
            const int q = between(2, 3);
            // Rational keeps the exponent exact, where plain Python would turn -2/3 into a
            // floating-point number. The fraction is not reduced first, so 2/2 can occur.
            return raised(positiveQuadratic(),
                          { number(p) + "/" + number(q), "Rational(" + number(p) + ", " + number(q) + ")" });
        }
        default: {
            // Kept positive: the root of a negative radicand has no real value.
            const Form sine = applied("sin", monomial(nonZero(-3, 3), 1));
            return applied("sqrt", { sine.text + " + 2", sine.sympy + " + 2" });
        }
        }
    }
};

} // namespace

std::vector<CorpusExpression> makeDerivativeCorpus(unsigned seed, int count)
{
    Drawer draw(seed);
    static const char* families[] = { "trigonometric", "inverse", "exponential", "product", "quotient", "chain" };
    std::vector<CorpusExpression> corpus;
    // count must not be negative, as the cast would turn it into a huge size.
    corpus.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        Form f;
        // The cases must keep the order of families, because k % 6 picks both the shape and its
        // label: k = 8 gives 2, an exponential.
        switch (k % 6) {
        case 0:
            f = draw.trigonometric();
            break;
        case 1:
            f = draw.inverse();
            break;
        case 2:
            f = draw.exponential();
            break;
        case 3:
            f = draw.product();
            break;
        case 4:
            f = draw.quotient();
            break;
        default:
            f = draw.chain();
            break;
        }
        corpus.push_back({ families[k % 6], f.text, f.sympy });
    }
    return corpus;
}
