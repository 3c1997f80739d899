// The TeX spelling of expression markup. Pieces are joined with the markup
// join, which keeps a command name from swallowing the letter after it.

#include "math/mexpression_markupsyntax.h"
#include "math/mmarkuphelpers.h"

namespace {

// The base class and every join here receive this same mode number, so the pieces are all joined
// by the TeX rules.
constexpr int kTex = 0;

class TexSyntax final : public MarkupSyntax
{
public:
    TexSyntax() : MarkupSyntax(kTex) {}

    CString enclose(const CString& inner, bool singleLine) const override
    {
        // A single line keeps plain parentheses of fixed size; otherwise \left and \right let TeX
        // stretch them to the height of the contents.
        if (singleLine)
            return CString("(") + inner + ")";
        return CString("\\left(") + inner + "\\right)";
    }
    CString group(const CString& inner) const override { return CString("{") + inner + "}"; }
    bool isAtom(const CString& markup) const override { return isTexAtom(markup); }
    CString illegalExpression() const override { return CString("\\text(Illegal Expression)"); }
    CString productSign(bool times) const override { return CString(times ? "\\times" : "\\cdot"); }

    CString stackedFraction(const CString& prefix, const FractionPart& top, const FractionPart& bottom,
                            bool) const override
    {
        // Both parts arrive already braced or grouped from part(), so \frac finds exactly two
        // arguments after it. The unnamed flag has no effect on this spelling.
        return joinMarkup4(kTex, prefix, "\\frac", part(top), part(bottom));
    }
    CString divisionSign() const override { return CString("\\div"); }

    CString power(const CString& base, const CString& exponent, bool bigOperator) const override
    {
        // The brace opened before \displaystyle is closed by the last piece, which confines the
        // display style to the exponent.
        if (bigOperator)
            return joinMarkup4(kTex, base, "^{\\displaystyle", exponent, "}");
        // TeX's ^ raises only the next token: x^10 would raise just the 1. An exponent that is not
        // an atom therefore goes to the braced form below.
        if (isTexAtom(exponent))
            return joinMarkup3(kTex, base, "^", exponent);
        return joinMarkup4(kTex, base, "^{", exponent, "}");
    }

    CString absoluteValue(const CString& argument, bool, bool singleLine) const override
    {
        if (singleLine)
            return joinMarkup3(kTex, "|", argument, "|");
        return joinMarkup3(kTex, "\\left|", argument, "\\right|");
    }

    CString root(const CString& index, const CString& radicand, bool radicandIsRoot) const override
    {
        // A root directly inside a root is braced even if it would pass as an atom, since \sqrt
        // needs its argument as one unit.
        const CString r = radicandIsRoot || !isTexAtom(radicand) ? group(radicand) : radicand;
        if (index.isEmpty())
            return joinMarkup(kTex, "\\sqrt", r);
        // Plain concatenation is enough here, because the bracket separates the command name from
        // the radicand. Index 3 with the grouped radicand {x+1} gives \sqrt[3]{x+1}.
        return CString("\\sqrt[") + index + "]" + r;
    }

    // The result ends in a command name, so text put after it has to go through the markup join:
    // \sin and x run together would read as \sinx.
    CString functionName(const char* name) const override { return CString("\\") + name; }
    CString limitOpening(const CString& variable, const CString& target) const override
    {
        // The subscript brace stays open so that a side mark can still follow the target;
        // limitClosing supplies the closing brace.
        return joinMarkup4(kTex, "\\lim_{", variable, "\\to", target);
    }
    // The caret ends the mark without an operand, so whatever is written next becomes the
    // superscript.
    CString limitSideMark() const override { return CString("\\!^"); }
    CString limitClosing() const override { return CString("}"); }
    CString compositionSign() const override { return CString("\\circ"); }

    CString primes(int order) const override
    {
        // Only orders 1 to 3 have an entry, and the index is not checked, so callers must stay in
        // that range. Order 2 picks the second entry, two primes.
        static const char* const kPrimes[] = { "'", "''", "'''" };
        return CString(kPrimes[order - 1]);
    }
    CString derivativeOrder(const CString& order) const override { return CString("^{") + order + "}"; }

    CString leibnizFraction(const CString& top, const CString& bottom) const override
    {
        return joinMarkup3(kTex, "\\frac", groupTexArgument(top), groupTexArgument(bottom));
    }

    CString greatestInteger(int style, const CString& argument, bool singleLine) const override
    {
        // Style 1 gives square brackets, style 2 double brackets, and any other value falls
        // through to the floor signs.
        if (style == 1)
            return singleLine ? CString("[") + argument + "]" : CString("\\left[") + argument + "\\right]";
        // The stretching double brackets have command names of their own instead of a \left and
        // \right pair.
        if (style == 2)
            return singleLine ? joinMarkup3(kTex, "\\llbracket", argument, "\\rrbracket")
                              : joinMarkup3(kTex, "\\llbracketstr", argument, "\\rrbracketstr");
        return singleLine ? joinMarkup3(kTex, "\\lfloor", argument, "\\rfloor")
                          : joinMarkup3(kTex, "\\left\\lfloor", argument, "\\right\\rfloor");
    }

    CString combinatoricsFunction(char letter, const CString& n, const CString& r, bool singleLine) const override
    {
        return joinMarkup6(kTex, CString(letter), singleLine ? "(" : "\\left(", n, ",", r,
                           singleLine ? ")" : "\\right)");
    }
    CString combinatoricsSubscripts(char letter, const CString& n, const CString& r) const override
    {
        // The outer braces give the leading subscript an empty base of its own; without them it
        // would attach to whatever precedes it. With atoms 5 and 2 and the letter C the pieces
        // spell {_5C_2}.
        return joinMarkup6(kTex, "{_", atomOrGroup(n), CString(letter), "_", atomOrGroup(r), "}");
    }

private:
    // A part that holds a big operator is set in display style so that its
    // limits stay readable inside the fraction.
    static CString part(const FractionPart& p)
    {
        return p.bigOperator ? joinMarkup3(kTex, "{\\displaystyle", p.text, "}") : groupTexArgument(p.text);
    }
    CString atomOrGroup(const CString& s) const { return isTexAtom(s) ? s : group(s); }
};

} // namespace

const MarkupSyntax& texSyntax()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Sharing one object works because the class adds no state of its own.
    static const TexSyntax syntax;
    return syntax;
}
