#pragma once

// MFancyText: one run of text with a font family, size, weight, slant,
// underline, overline and colour of its own, drawn on the baseline like any
// other math object. Exported as an HTML span; a few Symbol-font glyphs are
// written as TeX or AsciiMath.

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

#include <QFont>

class CArchive;

class MFancyText : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MFancyText)
public:
    enum Flags { kBold = 1, kItalic = 2, kUnderline = 4, kOverline = 8 };
    // The style of a bracketed span the text notation could not read.
    static constexpr int kErrorColor = 2799100;

    MFancyText();
    MFancyText(const CString& text, int flags, int size, const CString& family, int color);
    MFancyText(const CString& text, const QFont& font);
    MFancyText(const MFancyText& other) = default;
    MFancyText& operator=(const MFancyText& other) = default;
    ~MFancyText() override;
    void assign(const MFancyText& other) { *this = other; }

    static MFancyText makeErrorText(const CString& text);

    bool isEqual(const MFancyText& other) const;
    bool isTextRepresentable() const;
    CString getText() const { return m_text; }
    void setText(const CString& text) { m_text = text; }
    int flags() const { return m_flags; }
    int size() const { return m_size; }
    CString family() const { return m_family; }
    int color() const { return m_color; }
    void setColor(int color) { m_color = color; }
    QFont getFont() const;

    // The TeX or AsciiMath of the plain Symbol style's few glyph runs, else empty.
    CString symbolMarkup(int mode) const;
    // Text stored with the Symbol family holds the font's own codes.
    void convertSymbolText();

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getDelimitedMarkup(int mode) const override;

    void Serialize(CArchive& ar) override;

private:
    CString m_text;
    int m_flags;
    int m_size;
    CString m_family;
    int m_color;
};
