#pragma once

// How an expression is set where its parent puts it. Its layout and its
// markup make the same four choices (a term encloses itself under the same
// conditions in both), so the two option records share them:
//
//   e.layout(painter, pen, font, MLayoutOptions::measure().inParentheses(parens));
//   e.writeMarkup(mode, MMarkupOptions().withoutSign(sumWroteTheMinus));

// The choices both records make; Options is the record itself, so that the
// setters chain.
template <class Options>
struct MExpressionForm
{
    // Enclosed in parentheses.
    bool parenthesise = false;
    // Without its leading minus: the sum around it has set the sign.
    bool omitSign = false;
    // A leading factor 1 or -1 without its digit.
    bool omitUnit = false;
    // Inside a fraction, where a constant below 1 is not enclosed (the
    // constant parentheses of the negative-number option).
    bool insideFraction = false;

    Options& inParentheses(bool p = true)
    {
        parenthesise = p;
        return self();
    }
    Options& withoutSign(bool s = true)
    {
        omitSign = s;
        return self();
    }
    Options& withoutUnit(bool u = true)
    {
        omitUnit = u;
        return self();
    }
    Options& inFraction(bool f = true)
    {
        insideFraction = f;
        return self();
    }

private:
    Options& self() { return static_cast<Options&>(*this); }
};

// MExpression::layout: the form, and whether it measures only or draws.
struct MLayoutOptions : MExpressionForm<MLayoutOptions>
{
    bool measureOnly = false;

    static MLayoutOptions measure() { return pass(true); }
    static MLayoutOptions draw() { return pass(false); }
    // Measures or draws as the caller's own pass does.
    static MLayoutOptions pass(bool measureOnly)
    {
        MLayoutOptions options;
        options.measureOnly = measureOnly;
        return options;
    }
};

// MExpression::writeMarkup: the form, and whether an AsciiMath quotient is
// written "frac(a)(b)".
struct MMarkupOptions : MExpressionForm<MMarkupOptions>
{
    bool fractionFunctionForm = false;

    MMarkupOptions& asFractionFunction(bool f = true)
    {
        fractionFunctionForm = f;
        return *this;
    }
};
