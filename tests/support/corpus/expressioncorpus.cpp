/*
 * Draws random algebraic expressions in six families, and translates the program's own expression
 * trees into SymPy input. On the drawing side, term makes the smallest piece, and helpers such as
 * sum, product and power combine pieces while keeping the reader's text and the SymPy string in
 * step. On the other side, toSympy walks an MExpression recursively, with joined handling sums and
 * products and two helpers writing numbers and variables. Both sides write odd roots as real
 * roots, so the two kinds of SymPy input agree on negative radicands.
 */
#include "expressioncorpus.h"
#include "corpusrandom.h"

#include "math/mexpression.h"
#include "math/mnumber.h"
#include "math/msimplifywork.h"
#include "math/mvariable.h"
#include "math/mvariablelist.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

namespace {

struct Written
{
    std::string text;
    std::string sympy;
    // One term or function form, written without spaces: it needs no
    // parentheses as a leading factor or as a numerator.
    bool simple = false;
};

// Decides whether power may leave its base bare: "x" may become "x^2", but "3x" needs "(3x)^2", as
// "3x^2" squares the x alone. The cast matters because isalpha is undefined for negative char
// values.
bool isPlainLetter(const std::string& text)
{
    return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
}

class Drawer : public CorpusRandom
{
public:
    explicit Drawer(unsigned seed) : CorpusRandom(seed) {}
    char letter() { return chance(80) ? 'x' : (chance(50) ? 'y' : 'a'); }

    // c x^n as one term: "3x^2", "-x", "7".
    Written term(int c, char v, int n)
    {
        // The digits of 1 and -1 are left out only when a letter follows: c = -1 gives "-x^2" for
        // n = 2 but "-1" for n = 0. The SymPy string keeps the coefficient either way, as in
        // "(-1*x**2)".
        std::string text;
        if (n == 0 || (c != 1 && c != -1))
            text = std::to_string(c);
        else if (c == -1)
            text = "-";
        std::string sympy = "(" + std::to_string(c);
        if (n > 0) {
            text += v;
            sympy += std::string("*") + v;
            if (n > 1) {
                text += "^" + std::to_string(n);
                sympy += "**" + std::to_string(n);
            }
        }
        return { text, sympy + ")", true };
    }

    Written randomTerm(char v, int maxDegree) { return term(nonZero(-9, 9), v, between(0, maxDegree)); }

    static Written sum(const std::vector<Written>& parts)
    {
        Written out;
        for (size_t k = 0; k < parts.size(); ++k) {
            // A part with a leading minus is joined as a subtraction, so "3x^2" and "-x" give
            // "3x^2 - x" and not "3x^2 + -x". SymPy gets the signed parts added up.
            const std::string& t = parts[k].text;
            if (k == 0)
                out.text = t;
            else if (!t.empty() && t[0] == '-')
                out.text += " - " + t.substr(1);
            else
                out.text += " + " + t;
            out.sympy += (k ? " + " : "(") + parts[k].sympy;
        }
        out.sympy += ")";
        return out;
    }

    // Degrees are drawn independently and may repeat, which leaves like terms to collect, as in
    // "2x + 5x".
    Written polynomial(char v, int terms, int maxDegree)
    {
        std::vector<Written> parts;
        for (int k = 0; k < terms; ++k)
            parts.push_back(randomTerm(v, maxDegree));
        return sum(parts);
    }

    // a x + b with a != 0
    Written linear(char v) { return sum({ term(nonZero(-5, 5), v, 1), term(nonZero(-9, 9), v, 0) }); }

    static Written group(const Written& w) { return { "(" + w.text + ")", "(" + w.sympy + ")" }; }
    static std::string bareOrGrouped(const Written& w, bool bare) { return bare ? w.text : "(" + w.text + ")"; }
    static Written product(const Written& a, const Written& b)
    {
        // A lead with an exponent is grouped, so the parenthesis of the second factor never
        // follows an exponent directly: "3x" gives "3x(x + 1)", but "x^2" gives "(x^2)(x + 1)".
        const bool leadBare = a.simple && a.text.find('^') == std::string::npos;
        return { bareOrGrouped(a, leadBare) + "(" + b.text + ")", group(a).sympy + "*" + group(b).sympy };
    }
    static Written quotient(const Written& a, const Written& b)
    {
        // Only an unsigned whole number stands bare below the bar. Dividing 2 by 3x is written
        // "2/(3x)", since "2/3x" could be read as two thirds of x.
        const bool bottomBare = b.text.find_first_not_of("0123456789") == std::string::npos;
        return { bareOrGrouped(a, a.simple) + "/" + bareOrGrouped(b, bottomBare), group(a).sympy + "/" + group(b).sympy };
    }
    static Written power(const Written& base, int p, int q)
    {
        // The exponent is p/q, with q = 1 for a whole power. Negative and fractional exponents
        // need parentheses: x with p = -2, q = 1 gives "x^(-2)", and 8 with p = 2, q = 3 gives
        // "(8)^(2/3)".
        const std::string exponent = q == 1 ? std::to_string(p) : std::to_string(p) + "/" + std::to_string(q);
        const std::string text = (q == 1 && p >= 0) ? "^" + exponent : "^(" + exponent + ")";
        return { bareOrGrouped(base, isPlainLetter(base.text)) + text,
                 group(base).sympy + "**(Rational(" + std::to_string(p) + ", " + std::to_string(q) + "))" };
    }
    static Written root(int n, const Written& radicand)
    {
        if (n == 2)
            return { "sqrt(" + radicand.text + ")", "sqrt(" + radicand.sympy + ")", true };
        // SymPy takes the principal, complex value for a fractional power of a negative number.
        // Splitting off the sign gives the real odd root instead, so the cube root of -8 is -2.
        const std::string s = radicand.sympy;
        std::string sympy = n % 2 ? "(sign(" + s + ")*Abs(" + s + ")**Rational(1, " + std::to_string(n) + "))"
                                  : "(" + s + ")**Rational(1, " + std::to_string(n) + ")";
        return { "root(" + std::to_string(n) + ", " + radicand.text + ")", sympy, true };
    }
    static Written absolute(const Written& w) { return { "abs(" + w.text + ")", "Abs(" + w.sympy + ")", true }; }
    static Written logarithm(int base, const Written& w)
    {
        // The reader's form puts the base first, SymPy's puts it last.
        return { "log(" + std::to_string(base) + ", " + w.text + ")",
                 "log(" + w.sympy + ", " + std::to_string(base) + ")", true };
    }

    Written polynomialShape()
    {
        const char v = letter();
        switch (between(0, 4)) {
        case 0:
            return polynomial(v, between(2, 5), 4);
        case 1:
            return product(linear(v), linear(v));
        case 2:
            return power(linear(v), between(2, 3), 1);
        case 3:
            return sum({ product(linear(v), polynomial(v, 2, 2)), randomTerm(v, 2) });
        default:
            return product(term(nonZero(-6, 6), v, between(0, 2)), polynomial(v, between(2, 3), 3));
        }
    }

    Written rationalShape()
    {
        const char v = letter();
        switch (between(0, 4)) {
        case 0: {
            // Drawn once and used above and below the bar, so the quotient holds a common factor
            // to cancel, as in "((2x + 1)(x - 3))/(2x + 1)".
            const Written f = linear(v);
            return quotient(product(f, linear(v)), f);
        }
        case 1:
            return sum({ quotient(term(nonZero(-5, 5), v, 0), term(nonZero(1, 6), v, 1)),
                         quotient(term(nonZero(-5, 5), v, 0), term(nonZero(1, 6), v, 1)) });
        case 2:
            return quotient(polynomial(v, 2, 3), term(nonZero(-6, 6), v, between(1, 3)));
        case 3:
            return sum({ quotient(term(nonZero(-5, 5), v, 0), linear(v)), term(nonZero(-5, 5), v, between(0, 1)) });
        default:
            return quotient(term(nonZero(-12, 12), v, between(0, 4)), term(nonZero(-12, 12), v, between(0, 4)));
        }
    }

    Written radicalShape()
    {
        const char v = letter();
        switch (between(0, 4)) {
        case 0:
            return root(2, term(between(1, 75), v, between(0, 5)));
        case 1:
            return root(3, term(nonZero(-64, 128), v, between(0, 6)));
        case 2:
            // The two roots may turn out alike once square factors are taken out: "3(sqrt(8)) +
            // sqrt(18)" is 6 sqrt(2) + 3 sqrt(2), or 9 sqrt(2).
            return sum({ product(term(nonZero(-5, 5), v, 0), root(2, term(between(2, 50), v, 0))),
                         root(2, term(between(2, 50), v, 0)) });
        case 3:
            return quotient(term(nonZero(-6, 6), v, 0), root(between(2, 3), term(between(2, 12), v, 0)));
        default:
            return product(root(2, term(between(1, 20), v, between(0, 3))),
                           root(2, term(between(1, 20), v, between(0, 3))));
        }
    }

    Written powerShape()
    {
        const char v = letter();
        switch (between(0, 4)) {
        case 0:
            return power(term(nonZero(-4, 4), v, between(1, 3)), between(2, 3), 1);
        case 1:
            // The exponents can add up to a positive number, zero or a negative one: x^3 times
            // x^(-4) is x^(-1).
            return product(power(term(1, v, 1), nonZero(-4, 5), 1), power(term(1, v, 1), nonZero(-4, 5), 1));
        case 2:
            return quotient(term(nonZero(-9, 9), v, between(0, 6)), power(term(1, v, 1), nonZero(-3, 4), 1));
        case 3: {
            // Each base is a power of a single prime, so some roots come out whole and others
            // leave a radical: 8^(2/3) is 4, while 8^(1/2) is 2 sqrt(2).
            static const int bases[] = { 4, 8, 9, 16, 25, 27, 32, 64, 81 };
            return power(term(bases[between(0, 8)], v, 0), nonZero(-3, 3), between(2, 3));
        }
        default:
            return power(term(1, v, 1), between(1, 5), 2);
        }
    }

    Written absoluteShape()
    {
        const char v = letter();
        switch (between(0, 3)) {
        case 0:
            return absolute(term(nonZero(-9, 9), v, between(0, 4)));
        case 1:
            return product(absolute(term(1, v, 1)), product(absolute(term(1, v, 1)), absolute(term(1, v, 1))));
        case 2:
            return product(term(nonZero(-5, 5), v, 0), absolute(linear(v)));
        default:
            // A root belongs in this family because the root of an even power is an absolute
            // value: sqrt(x^2) is |x|.
            return root(2, term(between(1, 30), v, between(1, 5)));
        }
    }

    Written logarithmShape()
    {
        static const int bases[] = { 2, 3, 5, 10 };
        const int base = bases[between(0, 3)];
        switch (between(0, 3)) {
        case 0: {
            // The argument is a power of the base, so the logarithm has the whole value p: base 3
            // gives "log(3, 9)" for p = 2 and "log(3, 1/9)" for p = -2. The negative case is
            // spelled by hand, as term takes whole coefficients only.
            const int p = between(-3, 4);
            if (p >= 0)
                return logarithm(base, term(int(std::pow(base, p)), 'x', 0));
            return logarithm(base, { "1/" + std::to_string(int(std::pow(base, -p))),
                                     "Rational(1, " + std::to_string(int(std::pow(base, -p))) + ")" });
        }
        case 1:
            return logarithm(base, term(1, 'x', between(1, 4)));
        case 2:
            return product(term(nonZero(-4, 4), 'x', 0), logarithm(base, term(int(std::pow(base, between(0, 3))), 'x', 0)));
        default:
            return logarithm(2, { "1/2", "Rational(1, 2)" });
        }
    }
};

std::string numberToSympy(const MNumber& n)
{
    std::string real;
    switch (n.kind()) {
    case kNumberInteger:
        real = std::to_string(n.rawInteger());
        break;
    case kNumberFraction:
    case kNumberMixed: {
        const MNumber top = n.getNumerator();
        const MNumber bottom = n.getDenominator();
        real = "Rational(" + std::to_string(top.toInteger()) + ", " + std::to_string(bottom.toInteger()) + ")";
        break;
    }
    case kNumberDecimal: {
        std::ostringstream s;
        // Seventeen significant digits are enough to restore any double exactly. The quotes around
        // the value hand SymPy the decimal digits themselves and not a Python float made from
        // them.
        s.precision(17);
        s << n.rawValue();
        real = "Float('" + s.str() + "')";
        break;
    }
    default:
        return "nan";
    }
    return n.isImaginary() ? "(" + real + "*I)" : "(" + real + ")";
}

std::string variableToSympy(const MVariable& v)
{
    // The codes of e and i must be tested before the letter ranges, which contain them; otherwise
    // they would become ordinary symbols and not SymPy's constants E and I. A code that is no
    // letter still gets a name of its own, built from its number.
    std::string name;
    if (v.code() == kNamedPi)
        name = "pi";
    else if (v.code() == 'e')
        name = "E";
    else if (v.code() == 'i')
        name = "I";
    else if ((v.code() >= 'a' && v.code() <= 'z') || (v.code() >= 'A' && v.code() <= 'Z'))
        name = std::string(1, char(v.code()));
    else
        name = "symbol" + std::to_string(v.code());
    return v.exponent() == 1 ? name : "(" + name + ")**(" + std::to_string(v.exponent()) + ")";
}

std::string joined(const MExpression& e, const char* separator)
{
    std::string out = "(";
    for (int k = 0; k < e.childCount(); ++k)
        out += (k ? separator : "") + toSympy(e.child(k));
    return out + ")";
}

} // namespace

std::vector<CorpusExpression> makeExpressionCorpus(unsigned seed, int count)
{
    Drawer draw(seed);
    static const char* families[] = { "polynomial", "rational", "radical", "power", "absolute", "logarithm" };
    std::vector<CorpusExpression> corpus;
    corpus.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        // Picks both the shape and its label, so the cases below must keep the order of families.
        // The families take turns, and a larger count with the same seed only adds expressions at
        // the end.
        const int family = k % 6;
        Written w;
        switch (family) {
        case 0:
            w = draw.polynomialShape();
            break;
        case 1:
            w = draw.rationalShape();
            break;
        case 2:
            w = draw.radicalShape();
            break;
        case 3:
            w = draw.powerShape();
            break;
        case 4:
            w = draw.absoluteShape();
            break;
        default:
            w = draw.logarithmShape();
            break;
        }
        corpus.push_back({ families[family], w.text, w.sympy });
    }
    return corpus;
}

// Operands are parenthesised as they are put together, so nesting cannot change precedence. A kind
// with no translation, or a node with an unexpected number of children, becomes "nan", which then
// stands inside the surrounding expression.
std::string toSympy(const MExpression& e)
{
    switch (e.kind()) {
    case kExpressionTerm: {
        std::string out = numberToSympy(e.term().coefficient());
        const MVariableList& variables = e.term().variables();
        for (int k = 0; k < variables.count(); ++k)
            out += "*" + variableToSympy(variables.at(k));
        return "(" + out + ")";
    }
    case kExpressionSum:
        return joined(e, " + ");
    case kExpressionProduct:
        return joined(e, "*");
    case kExpressionQuotient:
        if (e.childCount() == 2)
            return "((" + toSympy(e.child(0)) + ")/(" + toSympy(e.child(1)) + "))";
        break;
    case kExpressionPower:
        if (e.childCount() == 2)
            return "((" + toSympy(e.child(0)) + ")**(" + toSympy(e.child(1)) + "))";
        break;
    case kExpressionAbsoluteValue:
        if (e.childCount() == 1)
            return "Abs(" + toSympy(e.child(0)) + ")";
        break;
    case kExpressionRoot:
        if (e.childCount() == 2) {
            const std::string n = toSympy(e.child(0));
            const std::string r = toSympy(e.child(1));
            // The real-root form is used only when the index is known to be an odd integer; other
            // indices become a plain power. Comparing with 0 also catches negative odd indices,
            // whose remainder in C++ is -1.
            int index = 0;
            if (e.child(0).getInteger(index) && index % 2 != 0)
                return "(sign(" + r + ")*Abs(" + r + ")**(1/" + n + "))";
            return "((" + r + ")**(1/" + n + "))";
        }
        break;
    case kExpressionLog:
        // Child 0 is the base and child 1 the argument, so they change places for SymPy.
        if (e.childCount() == 2)
            return "log(" + toSympy(e.child(1)) + ", " + toSympy(e.child(0)) + ")";
        break;
    default: {
        // The trigonometric functions by SymPy's names; its functions take
        // radians.
        static const char* names[] = { "sin",  "cos",  "tan",  "sec", "csc", "cot", "asin", "acos",
                                       "atan", "asec", "acsc", "acot" };
        // The names rely on two runs of consecutive kinds: nine from kExpressionSin to
        // kExpressionArcTan and three from kExpressionArcSec to kExpressionArcCot. The last kind
        // maps to 9 + 2 = 11, "acot". Reordering the kinds within a run, or adding one, needs the
        // same change in names. Other kinds keep index -1 and end as "nan".
        const int kind = e.kind();
        int index = -1;
        if (kind >= kExpressionSin && kind <= kExpressionArcTan)
            index = kind - kExpressionSin;
        else if (kind >= kExpressionArcSec && kind <= kExpressionArcCot)
            index = 9 + kind - kExpressionArcSec;
        if (index >= 0 && e.childCount() == 1)
            return std::string(names[index]) + "(" + toSympy(e.child(0)) + ")";
        break;
    }
    }
    return "nan";
}

// Call it after the simplifications of a run, as it reads their count at that moment. A single one
// out of work makes the run fail with 1, and the count goes to stderr, apart from standard output.
int corpusRunExitCode()
{
    const quint64 outOfWork = MSimplifyWork::spentCalls();
    if (outOfWork == 0)
        return 0;
    std::fprintf(stderr, "%llu simplifications ran out of work\n", static_cast<unsigned long long>(outOfWork));
    return 1;
}
