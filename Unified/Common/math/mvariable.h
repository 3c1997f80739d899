#pragma once

// MVariable: one factor of a term's product of variables: a letter or a named
// symbol (pi, theta, the typographic placeholders), an integer exponent and an
// optional subscript that is itself a math object. The variable owns its
// subscript and copies it deeply.

#include "foundation/cstring.h"

#include <QList>
#include <QString>

class CArchive;
class MMathObject;
class MPrintable;
class MExpression;

// The expression a subscript holds, or null for any other kind of subscript.
MExpression* subscriptExpression(const MMathObject* subscript);

// Named symbol codes; letters use their own ASCII code.
enum MNamedSymbol {
    kNamedPi = 1,
    kNamedTheta = 2,
    kNamedInfinity = 3,
    kNamedPhi = 22,
    kNamedBlank = 26,
    kNamedDegrees = 27,
    kNamedEllipsis = 28,
    kNamedRaisedEllipsis = 29,
    kNamedCapDelta = 30,
    kLastNamedSymbol = 30
};

// The readable word of a named symbol ("PI"), or "?" outside 1 to 30.
CString symbolName(int code);
bool isNamedSymbol(int code);
// The markup of a named symbol: AsciiMath in mode 1, TeX otherwise.
const char* symbolTexMarkup(int code);
const char* symbolAsciiMathMarkup(int code);
// The glyph code of a named symbol in the symbol table of the fonts, or 0
// for the two symbols drawn as plain text (BLANK and DEGREES).
int symbolGlyphCode(int code);
// Whether the symbol is drawn in the italic symbol font (theta and phi).
bool symbolIsItalic(int code);

class MVariable
{
public:
    MVariable();
    // Takes over the subscript.
    MVariable(quint8 code, int exponent, MMathObject* subscript = nullptr);
    MVariable(const MVariable& other);
    MVariable& operator=(const MVariable& other);
    ~MVariable();

    void assign(const MVariable& other) { *this = other; }
    void setSubscript(MMathObject* subscript);

    quint8 code() const { return m_code; }
    void setCode(quint8 code) { m_code = code; }
    int exponent() const { return m_exponent; }
    void setExponent(int exponent) { m_exponent = exponent; }
    MMathObject* subscript() const { return m_subscript; }
    bool hasSubscript() const { return m_subscript != nullptr; }

    // Same code and equal subscripts (both absent, or equal math objects);
    // the exponent is not part of the identity.
    static bool isSameVariable(const MVariable& a, const MVariable& b);
    bool isNamedSymbol() const { return ::isNamedSymbol(m_code); }
    // A plain letter or symbol: the given code and no subscript.
    bool isPlain(int code) const { return m_code == code && !m_subscript; }

    bool subscriptContainsNodeKind(int kind) const;
    bool cancelSubscriptNegatives();
    QList<MPrintable*> subscriptChildren() const;
    int getMaxDigits() const;
    int getMaxDecimalPlaces() const;

    void writeToArchive(CArchive& ar) const;
    void readFromArchive(CArchive& ar);

    // Text and markup (mvariable_markup.cpp).
    CString toText() const;
    CString subscriptSourceText() const;
    CString subscriptText() const;
    CString symbolMarkup(int mode) const;
    CString subscriptMarkup(int mode) const;
    CString exponentMarkup(int mode) const;
    CString markup(int mode) const;
    bool canWriteSubscript(int mode) const;
    QString glyph() const;
    bool isFlat() const;

private:
    quint8 m_code;
    int m_exponent;
    MMathObject* m_subscript;
};
