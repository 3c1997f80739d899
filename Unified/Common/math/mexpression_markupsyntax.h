#pragma once

// The spelling of expression markup in one output format. The writers in
// mexpression_markup*.cpp decide structure (which operand is enclosed, where
// a sign goes) the same way for both formats and ask the format's syntax for
// the characters: TeX in mexpression_tex.cpp, AsciiMath in
// mexpression_asciimath.cpp. Private to the markup files.

#include "foundation/cstring.h"

class MarkupSyntax
{
public:
    virtual ~MarkupSyntax() = default;

    int mode() const { return m_mode; }
    // Parentheses around a written node; TeX stretches them unless the node
    // is single-line.
    virtual CString enclose(const CString& inner, bool singleLine) const = 0;
    // Grouping of an argument (exponent, subscript): parentheses or braces.
    virtual CString group(const CString& inner) const = 0;
    virtual bool isAtom(const CString& markup) const = 0;
    virtual CString illegalExpression() const = 0;
    // The sign of a product style 201 or 202.
    virtual CString productSign(bool times) const = 0;

    struct FractionPart {
        CString text;
        bool enclosed;      // written in parentheses already
        bool bigOperator;   // holds a summation, integral or limit
        bool signedNegative; // negative and its sign written
    };
    virtual CString stackedFraction(const CString& prefix, const FractionPart& top, const FractionPart& bottom,
                                    bool functionForm) const = 0;
    virtual CString divisionSign() const = 0;
    virtual CString power(const CString& base, const CString& exponent, bool bigOperator) const = 0;
    virtual CString absoluteValue(const CString& argument, bool containsAbsoluteValue, bool singleLine) const = 0;
    // An empty index means the square root.
    virtual CString root(const CString& index, const CString& radicand, bool radicandIsRoot) const = 0;
    // A function name ("log", "sin") as the format writes it.
    virtual CString functionName(const char* name) const = 0;
    virtual CString limitOpening(const CString& variable, const CString& target) const = 0;
    virtual CString limitSideMark() const = 0;
    virtual CString limitClosing() const = 0;
    virtual CString compositionSign() const = 0;
    // Primes for the orders 1 to 3, or the order written as an exponent.
    virtual CString primes(int order) const = 0;
    virtual CString derivativeOrder(const CString& order) const = 0;
    virtual CString leibnizFraction(const CString& top, const CString& bottom) const = 0;
    virtual CString greatestInteger(int style, const CString& argument, bool singleLine) const = 0;
    virtual CString combinatoricsFunction(char letter, const CString& n, const CString& r, bool singleLine) const = 0;
    virtual CString combinatoricsSubscripts(char letter, const CString& n, const CString& r) const = 0;

protected:
    explicit MarkupSyntax(int mode) : m_mode(mode) {}

private:
    int m_mode;
};

const MarkupSyntax& texSyntax();
const MarkupSyntax& asciiMathSyntax();

inline const MarkupSyntax& markupSyntax(int mode)
{
    return mode == 1 ? asciiMathSyntax() : texSyntax();
}
