/*
 * Looks up a product name in two constant tables, one giving a translatable abbreviation and the
 * other a two-letter code. Both lookups walk their table from the top and return at the first row
 * whose name matches, so a name without a row falls through to that function's own default. The
 * tables are independent: a program added to one stays unknown to the other.
 */
#include "siblingprograms.h"

#include <QCoreApplication>

namespace {

struct AbbreviationRow
{
    // The lookup key. It can differ from the context: the renamed program's two keys share one
    // context, so a single translation serves both.
    const char* productName;
    // Each abbreviation is translated in a context that names its program.
    const char* context;
    // Source text only: QT_TRANSLATE_NOOP marks it for extraction, and the translation happens at
    // each lookup, by which time a translator can be installed.
    const char* abbreviation;
};

// One program was renamed, so two names lead to its abbreviation.
const AbbreviationRow kAbbreviations[] = {
    { "Omnaro Pre-Algebra", "Omnaro Pre-Algebra", QT_TRANSLATE_NOOP("Omnaro Pre-Algebra", "Pre-Alg") },
    { "Omnaro Algebra 1", "Omnaro Algebra 1", QT_TRANSLATE_NOOP("Omnaro Algebra 1", "Alg 1") },
    { "Omnaro Algebra I", "Omnaro Algebra 1", QT_TRANSLATE_NOOP("Omnaro Algebra 1", "Alg 1") },
    { "Omnaro Geometry", "Omnaro Geometry", QT_TRANSLATE_NOOP("Omnaro Geometry", "Geom") },
    { "Omnaro Algebra 2", "Omnaro Algebra 2", QT_TRANSLATE_NOOP("Omnaro Algebra 2", "Alg 2") },
    { "Omnaro Precalculus", "Omnaro Precalculus", QT_TRANSLATE_NOOP("Omnaro Precalculus", "Precalc") },
    { "Omnaro Calculus", "Omnaro Calculus", QT_TRANSLATE_NOOP("Omnaro Calculus", "Calc") },
    { "Omnaro Math 6", "Omnaro Math 6", QT_TRANSLATE_NOOP("Omnaro Math 6", "Math 6") },
    { "Omnaro Math 7", "Omnaro Math 7", QT_TRANSLATE_NOOP("Omnaro Math 7", "Math 7") },
    { "Omnaro Math 8", "Omnaro Math 8", QT_TRANSLATE_NOOP("Omnaro Math 8", "Math 8") },
    { "Omnaro Statistics", "Omnaro Statistics", QT_TRANSLATE_NOOP("Omnaro Statistics", "Stats") },
    { "Omnaro Trigonometry", "Omnaro Trigonometry", QT_TRANSLATE_NOOP("Omnaro Trigonometry", "Trig") },
    { "Omnaro Integrated Math 1", "Omnaro Integrated Math 1", QT_TRANSLATE_NOOP("Omnaro Integrated Math 1", "IM 1") },
    { "Omnaro Integrated Math 2", "Omnaro Integrated Math 2", QT_TRANSLATE_NOOP("Omnaro Integrated Math 2", "IM 2") },
};

struct CodeRow
{
    const char* productName;
    const char* code;
};

// One name per program; the first six codes are those the editions use
// towards the online service.
const CodeRow kCodes[] = {
    { "Omnaro Pre-Algebra", "PA" },
    { "Omnaro Algebra 1", "A1" },
    { "Omnaro Geometry", "GE" },
    { "Omnaro Algebra 2", "A2" },
    { "Omnaro Precalculus", "PC" },
    { "Omnaro Calculus", "CA" },
    { "Omnaro Math 6", "M6" },
    { "Omnaro Math 7", "M7" },
    { "Omnaro Math 8", "M8" },
    { "Omnaro Statistics", "ST" },
    { "Omnaro Trigonometry", "TR" },
    { "Omnaro Integrated Math 1", "I1" },
    { "Omnaro Integrated Math 2", "I2" },
};

} // namespace

QString siblingProgramAbbreviation(const CString& productName)
{
    for (const AbbreviationRow& row : kAbbreviations) {
        if (productName.compareNoCase(row.productName) == 0)
            return QCoreApplication::translate(row.context, row.abbreviation);
    }
    // The fallback is translated too, in a context of its own rather than a row's.
    return QCoreApplication::translate("MReadOnlyGenerator", "Unknown");
}

CString siblingProgramCode(const CString& productName)
{
    for (const CodeRow& row : kCodes) {
        if (productName.compareNoCase(row.productName) == 0)
            return CString(row.code);
    }
    // Unlike the abbreviation, a missing code has no visible placeholder; callers can test for the
    // empty text.
    return CString();
}
