// The AsciiMath spelling of expression markup. Pieces are joined with the
// markup join, which keeps digits apart and stops two pieces from spelling
// an AsciiMath keyword across their seam.

#include "math/mexpression_markupsyntax.h"
#include "math/mmarkuphelpers.h"

namespace {

// Turns the already spelled parts of an expression into AsciiMath text, one construct at a time.
// Callers reach the single shared instance through the accessor at the end and use it as a
// MarkupSyntax. Operands arrive as finished markup, so the work here is choosing signs and
// deciding where parentheses are needed, mostly by the atom test. The object holds no state of its
// own; a limit is the one construct whose opening and closing come from separate calls.
constexpr int kAscii = 1;

class AsciiMathSyntax final : public MarkupSyntax
{
public:
    AsciiMathSyntax() : MarkupSyntax(kAscii) {}

    CString enclose(const CString& inner, bool) const override { return group(inner); }
    CString group(const CString& inner) const override { return CString("(") + inner + ")"; }
    bool isAtom(const CString& markup) const override { return isAsciiMathAtom(markup); }
    CString illegalExpression() const override { return CString("text(Illegal Expression)"); }
    CString productSign(bool times) const override { return CString(times ? "xx" : "*"); }

    CString stackedFraction(const CString& prefix, const FractionPart& top, const FractionPart& bottom,
                            bool functionForm) const override
    {
        // The parentheses belong to the frac(..)(..) syntax itself, so neither part is tested or
        // grouped first.
        if (functionForm)
            return prefix + "frac(" + top.text + ")(" + bottom.text + ")";
        CString n = top.text;
        CString d = bottom.text;
        // A numerator flagged as signed negative is grouped even when it passes as an atom. The
        // denominator has no such check, and a part already enclosed never gets a second pair.
        if (!top.enclosed && (!isAsciiMathAtom(n) || top.signedNegative))
            n = group(n);
        if (!bottom.enclosed && !isAsciiMathAtom(d))
            d = group(d);
        return joinMarkup4(kAscii, prefix, n, "/", d);
    }
    CString divisionSign() const override { return CString("-:"); }

    CString power(const CString& base, const CString& exponent, bool) const override
    {
        // Only the exponent is grouped here; the base goes in as given, so a compound base must
        // arrive already enclosed.
        return joinMarkup3(kAscii, base, "^", isAsciiMathAtom(exponent) ? exponent : group(exponent));
    }

    CString absoluteValue(const CString& argument, bool containsAbsoluteValue, bool) const override
    {
        // Nested bars would pair up wrongly, so an argument with bars of its
        // own is written in the function form.
        if (containsAbsoluteValue)
            return joinMarkup3(kAscii, "abs(", argument, ")");
        return joinMarkup3(kAscii, "|", argument, "|");
    }

    CString root(const CString& index, const CString& radicand, bool) const override
    {
        // An empty index selects the square root form.
        if (index.isEmpty())
            return CString("sqrt(") + radicand + ")";
        return CString("root(") + index + ")(" + radicand + ")";
    }

    CString functionName(const char* name) const override { return CString(name); }
    CString limitOpening(const CString& variable, const CString& target) const override
    {
        // The parenthesis stays open so that a side mark can still follow the target; limitClosing
        // supplies the match. For x and 0 the pieces are lim_(, x, -> and 0.
        return joinMarkup4(kAscii, "lim_(", variable, "->", target);
    }
    // The empty group {::} gives the superscript a base of its own.
    CString limitSideMark() const override { return CString("{::}^"); }
    CString limitClosing() const override { return CString(")"); }
    CString compositionSign() const override { return CString("@"); }

    CString primes(int order) const override
    {
        // The double and triple prime characters U+2033 and U+2034.
        static const char* const kPrimes[] = { "^'", "^\xE2\x80\xB3", "^\xE2\x80\xB4" };
        // The order must be 1 to 3, since it indexes the table unchecked: order 2 takes entry 1,
        // the double prime.
        return CString(kPrimes[order - 1]);
    }
    CString derivativeOrder(const CString& order) const override { return CString("^(") + order + ")"; }

    CString leibnizFraction(const CString& top, const CString& bottom) const override
    {
        return joinMarkup3(kAscii, atomOrGroup(top), "/", atomOrGroup(bottom));
    }

    CString greatestInteger(int style, const CString& argument, bool) const override
    {
        // Hollow brackets (style 2) have no AsciiMath form; the writers'
        // test refuses them before this is reached.
        if (style == 1 || style == 2)
            return CString("[") + argument + "]";
        return joinMarkup3(kAscii, "|__", argument, "__|");
    }

    CString combinatoricsFunction(char letter, const CString& n, const CString& r, bool) const override
    {
        return joinMarkup6(kAscii, CString(letter), "(", n, ",", r, ")");
    }
    CString combinatoricsSubscripts(char letter, const CString& n, const CString& r) const override
    {
        // The empty group carries the left subscript, so 5 and 2 with letter C give the pieces
        // {::}_, 5, C, _ and 2.
        return joinMarkup5(kAscii, "{::}_", atomOrGroup(n), CString(letter), "_", atomOrGroup(r));
    }

private:
    CString atomOrGroup(const CString& s) const { return isAsciiMathAtom(s) ? s : group(s); }
};

} // namespace

const MarkupSyntax& asciiMathSyntax()
{
    // Built on the first call and kept until program exit, so callers may hold the reference.
    static const AsciiMathSyntax syntax;
    return syntax;
}
