/*
 * Keeps the table of named symbols and manages a variable as a value that owns its subscript. The
 * lookup functions test the code's range before indexing the table, so a letter's code gets a
 * fallback instead of a row. Copying a variable clones its subscript, and replacing or destroying
 * one deletes it. Queries about digits, node kinds and negatives pass through to the subscript.
 * The two archive functions handle the same fields in the same order and recurse when a subscript
 * is present.
 */
#include "mvariable.h"

#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msimplifywork.h"
#include "util/mloadingfutureversionexception.h"

namespace {

constexpr int kVariableVersion = 1;

// A row's position gives its code, and archives store that code, so inserting or reordering rows
// would change what saved variables mean. A new symbol goes at the end, with kLastNamedSymbol
// raised to match.
struct SymbolRow
{
    const char* word;
    const char* tex;
    const char* asciiMath;
    int glyph;    // symbol table code; 0 for the two symbols drawn as text
    bool italic;  // drawn in the italic symbol font
};

// Indexed by code - 1.
const SymbolRow kSymbols[kLastNamedSymbol] = {
    { "PI", "\\pi", "pi", 48, false },
    { "THETA", "\\theta", "theta", 50, true },
    { "INFINITY", "\\infty", "oo", 51, false },
    { "ALPHA", "\\alpha", "alpha", 52, false },
    { "BETA", "\\beta", "beta", 53, false },
    { "GAMMA", "\\gamma", "gamma", 54, false },
    { "DELTA", "\\delta", "delta", 55, false },
    { "EPSILON", "\\epsilon", "epsilon", 56, false },
    { "ZETA", "\\zeta", "zeta", 57, false },
    { "ETA", "\\eta", "eta", 58, false },
    { "IOTA", "\\iota", "iota", 59, false },
    { "KAPPA", "\\kappa", "kappa", 60, false },
    { "LAMBDA", "\\lambda", "lambda", 61, false },
    { "MU", "\\mu", "mu", 62, false },
    { "NU", "\\nu", "nu", 63, false },
    { "XI", "\\xi", "xi", 64, false },
    { "OMICRON", "o", "o", 65, false },
    { "RHO", "\\rho", "rho", 66, false },
    { "SIGMA", "\\sigma", "sigma", 67, false },
    { "TAU", "\\tau", "tau", 68, false },
    { "UPSILON", "\\upsilon", "upsilon", 69, false },
    { "PHI", "\\phi", "phi", 70, true },
    { "CHI", "\\chi", "chi", 71, false },
    { "PSI", "\\psi", "psi", 72, false },
    { "OMEGA", "\\omega", "omega", 73, false },
    { "BLANK", "\\text{__}", "text(__)", 0, false },
    { "DEGREES", "\xC2\xB0", "\xC2\xB0", 0, false },
    { "ELLIPSIS", "\\ldots", "...", 75, false },
    { "RAISEDELLIPSIS", "\\cdots", "cdots", 75, false },
    { "CAPDELTA", "\\Delta", "Delta", 80, false },
};

} // namespace

bool isNamedSymbol(int code)
{
    return code >= 1 && code <= kLastNamedSymbol;
}

CString symbolName(int code)
{
    // Code 27 reads row 26, "DEGREES"; the letter 'x', code 120, is out of range and gives "?".
    return isNamedSymbol(code) ? CString(kSymbols[code - 1].word) : CString("?");
}

const char* symbolTexMarkup(int code)
{
    // The fallback is an empty literal rather than null, so callers can build a string from the
    // result without a test.
    return isNamedSymbol(code) ? kSymbols[code - 1].tex : "";
}

const char* symbolAsciiMathMarkup(int code)
{
    return isNamedSymbol(code) ? kSymbols[code - 1].asciiMath : "";
}

int symbolGlyphCode(int code)
{
    return isNamedSymbol(code) ? kSymbols[code - 1].glyph : 0;
}

bool symbolIsItalic(int code)
{
    return isNamedSymbol(code) && kSymbols[code - 1].italic;
}

MExpression* subscriptExpression(const MMathObject* subscript)
{
    // The static_cast checks nothing at run time; this test of the kind is what makes it valid.
    if (!subscript || subscript->type() != kMathObjectExpression)
        return nullptr;
    return static_cast<MExpression*>(subscript->getObject());
}

// ---- construction ----------------------------------------------------------

MVariable::MVariable() : m_code(0), m_exponent(0), m_subscript(nullptr) {}

MVariable::MVariable(quint8 code, int exponent, MMathObject* subscript)
    : m_code(code), m_exponent(exponent), m_subscript(subscript)
{
}

namespace {

// A subscript is a math object of its own, with its lists and texts: a
// simplification that copies terms with subscripts pays for each copy as for
// a few nodes.
constexpr int kNodesPerSubscriptCopy = 4;

MMathObject* copiedSubscript(const MMathObject* subscript)
{
    if (!subscript)
        return nullptr;
    // The charge is a flat figure per subscript, whatever its real size; a variable without one
    // costs nothing.
    MSimplifyWork::noteCopiedNodes(kNodesPerSubscriptCopy);
    return new MMathObject(*subscript);
}

} // namespace

MVariable::MVariable(const MVariable& other)
    : m_code(other.m_code), m_exponent(other.m_exponent), m_subscript(copiedSubscript(other.m_subscript))
{
}

MVariable& MVariable::operator=(const MVariable& other)
{
    if (this != &other) {
        // Cloned before the old subscript is deleted, so an exception during the copy leaves this
        // variable unchanged.
        MMathObject* copy = copiedSubscript(other.m_subscript);
        delete m_subscript;
        m_subscript = copy;
        m_code = other.m_code;
        m_exponent = other.m_exponent;
    }
    return *this;
}

MVariable::~MVariable()
{
    delete m_subscript;
}

void MVariable::setSubscript(MMathObject* subscript)
{
    // Without this test, passing the pointer already held would delete the object and then keep a
    // dangling pointer to it.
    if (subscript == m_subscript)
        return;
    delete m_subscript;
    m_subscript = subscript;
}

// ---- queries ---------------------------------------------------------------

bool MVariable::isSameVariable(const MVariable& a, const MVariable& b)
{
    if (a.m_code != b.m_code)
        return false;
    // With one subscript missing the variables differ, as x and x_1 do; isEqual is reached only
    // when both exist.
    if (!a.m_subscript || !b.m_subscript)
        return !a.m_subscript && !b.m_subscript;
    return a.m_subscript->isEqual(*b.m_subscript);
}

bool MVariable::subscriptContainsNodeKind(int kind) const
{
    return m_subscript && m_subscript->containsNodeKind(kind);
}

bool MVariable::cancelSubscriptNegatives()
{
    // Only an expression can change here; a text subscript or none at all returns false.
    MExpression* e = subscriptExpression(m_subscript);
    return e && e->cancelDoubleNegatives();
}

QList<MPrintable*> MVariable::subscriptChildren() const
{
    return m_subscript ? m_subscript->getChildren() : QList<MPrintable*>();
}

int MVariable::getMaxDigits() const
{
    int best = 0;
    for (MPrintable* child : subscriptChildren())
        best = qMax(best, child->getMaxDigits());
    // An exponent of 1 is not written, so its digit does not count; 0 and negative exponents do.
    if (m_exponent != 1)
        best = qMax(best, MNumber::digitCount(m_exponent));
    return best;
}

int MVariable::getMaxDecimalPlaces() const
{
    int best = 0;
    for (MPrintable* child : subscriptChildren())
        best = qMax(best, child->getMaxDecimalPlaces());
    return best;
}

// ---- archive ---------------------------------------------------------------

void MVariable::writeToArchive(CArchive& ar) const
{
    ar.writeInt32(kVariableVersion);
    // The cast to signed is undone on reading: code 200 is stored as -56 and comes back as 200.
    ar.writeInt8(qint8(m_code));
    ar.writeInt32(m_exponent);
    ar.writeInt32(m_subscript ? 1 : 0);
    if (m_subscript)
        m_subscript->Serialize(ar);
}

void MVariable::readFromArchive(CArchive& ar)
{
    // Cleared first, so that a read that throws leaves an empty variable instead of a mix of old
    // and new fields.
    setSubscript(nullptr);
    m_code = 0;
    m_exponent = 0;
    qint32 version = 0;
    ar.readInt32(version);
    // Tested before the remaining fields are read, because a later version may lay them out
    // differently.
    if (version > kVariableVersion)
        throwLoadingFutureVersion();
    qint8 code = 0;
    qint32 exponent = 0;
    qint32 hasSubscript = 0;
    ar.readInt8(code);
    ar.readInt32(exponent);
    ar.readInt32(hasSubscript);
    m_code = quint8(code);
    m_exponent = exponent;
    if (hasSubscript == 1) {
        // A subscript holds expressions, which hold terms with variables again.
        CArchive::NestingGuard guard(ar);
        // Held locally until it has been read completely; on an exception it is deleted and
        // m_subscript stays null.
        auto* subscript = new MMathObject;
        try {
            subscript->Serialize(ar);
        } catch (...) {
            delete subscript;
            throw;
        }
        // Assigned directly, since the reset at the top already released the earlier subscript.
        m_subscript = subscript;
    }
}
