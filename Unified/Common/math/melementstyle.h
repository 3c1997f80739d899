#pragma once

// MElementStyle: the drawing style every drawn element carries (one colour
// with its alpha, one line width in page units and the pen word that packs
// line style, cap and join) and the pen and brush built from it. Table
// borders keep their sides in this form too, so it lives here, below the
// figure classes, rather than with them.
//
// Colours are exchanged as 0x00BBGGRR values (red in the low byte) with a
// separate alpha. Pen widths are multiplied by the line-thickness factor of
// the preferences when a pen is built.

#include "foundation/cobject.h"
#include "foundation/cstring.h"

#include <QBrush>
#include <QColor>
#include <QPen>

// The pen word: line style in the low nibble (MLineStyle), cap in 0x0F00,
// join in 0xF000.
enum MLineStyle : int {
    kLineSolid = 0,
    kLineDash = 1,
    kLineDot = 2,
    kLineDashDot = 3,
    kLineDashDotDot = 4,
    kLineBigDash = 7
};
constexpr int kPenStyleMask = 0x000F;
constexpr int kPenCapMask = 0x0F00;
constexpr int kPenJoinMask = 0xF000;
constexpr int kPenCapRound = 0x000;
constexpr int kPenCapSquare = 0x100;
constexpr int kPenCapFlat = 0x200;
constexpr int kPenJoinRound = 0x0000;
constexpr int kPenJoinBevel = 0x1000;
constexpr int kPenJoinMiter = 0x2000;

// The LineThickness preference divided by 100. Set by the application when
// the preferences are loaded or changed; read by painters on any thread.
// Reading clamps it to 0.5 .. 4 (a value that is not a number reads as 1).
double lineThicknessFactor();
void setLineThicknessFactor(double factor);

class MElementStyle : public CObject
{
    M_DECLARE_SERIAL(MElementStyle)
public:
    static constexpr int kDefaultWidth = 10;
    static constexpr int kDefaultPenWord = kPenJoinMiter;
    // A stored width is read within 0 .. an inch: no line the program draws
    // comes near it, and half of it plus a position cannot overflow.
    static constexpr int kMaxStoredWidth = 1440;

    // Black, alpha 255, width 10, pen word 0x2000.
    MElementStyle();
    // The colour (0x00BBGGRR) opaque, the width and the pen word that
    // setPenStyle makes of the line style.
    MElementStyle(int colour, int width, int lineStyle);
    // The colour as given, its alpha kept.
    MElementStyle(const QColor& colour, int width, int lineStyle);
    MElementStyle(const MElementStyle& other);
    MElementStyle& operator=(const MElementStyle& other);
    ~MElementStyle() override;

    // Queries.
    int color() const;
    int alpha() const { return m_color.alpha(); }
    const QColor& qColor() const { return m_color; }
    int width() const { return m_width; }
    int penWord() const { return m_penWord; }
    int lineStyle() const { return m_penWord & kPenStyleMask; }
    // Colour (alpha included), width and pen word equal; the cached pen and
    // brush are not compared.
    bool isEqual(const MElementStyle& other) const;
    bool operator==(const MElementStyle& other) const { return isEqual(other); }
    bool operator!=(const MElementStyle& other) const { return !isEqual(other); }

    // Setters; each returns the style so that calls chain.
    // 0 to 4 and 7 are line styles and get flat caps and miter joins; -1
    // is solid with round caps and miter joins; anything else is a whole
    // pen word, stored as given.
    MElementStyle& setPenStyle(int code);
    // The alpha is clamped to 0 .. 255.
    MElementStyle& setColor(int colour, int alpha);
    MElementStyle& setColor(const QColor& colour);
    MElementStyle& setWidth(int width);
    // Width times the factor, halves away from zero.
    MElementStyle& scaleWidth(double factor);
    MElementStyle& assign(const MElementStyle& other);
    MElementStyle& resetToDefault();

    // The pen to draw with: width (or the override when positive) times the
    // line-thickness factor, truncated; dash patterns, caps and joins from
    // the pen word. The cached pen is updated and a copy returned.
    QPen buildPen(int overrideWidth = 0);
    // A solid brush of the style colour.
    QBrush buildBrush();

    // Descriptions for debugging: "Red" or "RGBA(r, g, b, a)";
    // "Solid-Round-Miter"; "10 x Black x Solid-Round-Miter".
    CString colorName() const;
    CString penName() const;
    CString describe() const;

    void Serialize(CArchive& ar) override;

private:
    QColor m_color;
    int m_width;
    int m_penWord;
    QPen m_pen;
    QBrush m_brush;
};

// The QColor of a 0x00BBGGRR value, and back.
QColor colorFromBgr(int colour, int alpha = 255);
int bgrFromColor(const QColor& colour);
