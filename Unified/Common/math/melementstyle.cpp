// The element style: construction, the pen and brush it builds, its
// descriptive names and its archive record (version 2).

#include "melementstyle.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <QVector>

#include <atomic>
#include <cmath>

// The 1 given here is separate from the record version: Serialize writes and checks kStyleVersion
// itself.
M_IMPLEMENT_SERIAL(MElementStyle, CObject, 1)

namespace {

constexpr int kStyleVersion = 2;
constexpr int kOpaque = 255;
// Records before version 2 end at the pen word; their styles are read as opaque.
constexpr int kStoredAlphaSince = 2;
// setPenStyle's whole-word codes.
constexpr int kSolidRoundMiter = 0x2000;
// Miter join 0x2000 plus flat cap 0x0200. Or-ed with a line style it gives a full pen word: dash,
// 1, becomes 0x2201.
constexpr int kLineStyleCaps = 0x2200;
// BigDash: dashes of 5 and gaps of 4 pen widths.
constexpr qreal kBigDash = 5;
constexpr qreal kBigGap = 4;

constexpr double kMinThickness = 0.5;
constexpr double kMaxThickness = 4.0;
// Holds the factor exactly as set; the limits are applied on reading. Relaxed order is enough
// because no other data is published along with this value.
std::atomic<double> g_lineThickness{ 1.0 };

int clampByte(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

bool isLineStyleCode(int code)
{
    // 5 and 6 lie between the line styles but are none, so setPenStyle stores them as whole pen
    // words.
    return (code >= kLineSolid && code <= kLineDashDotDot) || code == kLineBigDash;
}

struct ColorName
{
    int bgr;
    const char* name;
};

// Only exact values match. 0x2AB5FD is red 253, green 181, blue 42, since the low byte is red.
const ColorName kColorNames[] = {
    { 0x000000, "Black" },  { 0x0000FF, "Red" },         { 0x00AA00, "DarkGreen" }, { 0x00FF00, "Green" },
    { 0x03F2FD, "Yellow" }, { 0x0505F0, "DarkRed" },     { 0x0F0FC8, "VeryDarkRed" }, { 0x2AB5FD, "Orange" },
    { 0x323232, "DarkGray" }, { 0x969696, "Gray" },      { 0xAA0000, "DarkBlue" },  { 0xFF0000, "Blue" },
    { 0xFFFFFF, "White" },
};

const char* lineStyleName(int word)
{
    switch (word & kPenStyleMask) {
    case kLineSolid:
        return "Solid";
    case kLineDash:
        return "Dash";
    case kLineDot:
        return "Dot";
    case kLineDashDot:
        return "DashDot";
    case kLineDashDotDot:
        return "DashDotDot";
    case kLineBigDash:
        return "BigDash";
    default:
        return "Style?";
    }
}

const char* capName(int word)
{
    switch (word & kPenCapMask) {
    case kPenCapFlat:
        return "Flat";
    case kPenCapRound:
        return "Round";
    case kPenCapSquare:
        return "Square";
    default:
        return "Endcap?";
    }
}

const char* joinName(int word)
{
    switch (word & kPenJoinMask) {
    case kPenJoinBevel:
        return "Bevel";
    case kPenJoinMiter:
        return "Miter";
    case kPenJoinRound:
        return "Round";
    default:
        return "Join?";
    }
}

// The default style's pen and brush: black, opaque, solid. Qt shares them
// between copies (and threads) until one is changed.
const QPen& defaultPen()
{
    // Built on the first call, and the language guarantees that threads arriving together still
    // build it only once.
    static const QPen pen(QColor(0, 0, 0, kOpaque));
    return pen;
}

const QBrush& defaultBrush()
{
    static const QBrush brush(QColor(0, 0, 0, kOpaque), Qt::SolidPattern);
    return brush;
}

} // namespace

double lineThicknessFactor()
{
    const double f = g_lineThickness.load(std::memory_order_relaxed);
    // Must come before the clamp: comparisons with a NaN are false, so it would pass through both
    // limits unchanged.
    if (std::isnan(f))
        return 1.0;
    // A stored 0.25 reads as 0.5 and a stored 10 as 4.
    return f < kMinThickness ? kMinThickness : (f > kMaxThickness ? kMaxThickness : f);
}

void setLineThicknessFactor(double factor)
{
    // Pens already handed out keep their width; the new factor counts from the next buildPen.
    g_lineThickness.store(factor, std::memory_order_relaxed);
}

QColor colorFromBgr(int colour, int alpha)
{
    // 0x03F2FD gives red 253, green 242, blue 3. Bits above the low 24 are ignored, and the alpha
    // is clamped because QColor takes a component outside 0 to 255 as an invalid colour.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, clampByte(alpha));
}

int bgrFromColor(const QColor& colour)
{
    // The alpha is dropped here, so a caller that needs it must keep it separately, as Serialize
    // does.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// ---- construction ------------------------------------------------------------

MElementStyle::MElementStyle() : m_width(kDefaultWidth), m_penWord(kDefaultPenWord)
{
    // Supplies the colour, pen and brush. The other constructors that take a colour delegate here
    // first, so they too start with a complete pen and brush.
    resetToDefault();
}

MElementStyle::MElementStyle(int colour, int width, int lineStyle) : MElementStyle()
{
    m_color = colorFromBgr(colour, kOpaque);
    m_width = width;
    setPenStyle(lineStyle);
}

MElementStyle::MElementStyle(const QColor& colour, int width, int lineStyle) : MElementStyle()
{
    m_color = colour;
    m_width = width;
    setPenStyle(lineStyle);
}

MElementStyle::MElementStyle(const MElementStyle& other) : CObject(), m_width(kDefaultWidth), m_penWord(kDefaultPenWord)
{
    assign(other);
}

MElementStyle& MElementStyle::operator=(const MElementStyle& other)
{
    return assign(other);
}

MElementStyle::~MElementStyle() = default;

// ---- queries -----------------------------------------------------------------

int MElementStyle::color() const
{
    return bgrFromColor(m_color);
}

bool MElementStyle::isEqual(const MElementStyle& other) const
{
    // QColor compares the colour model too, so an HSV colour and an RGB colour that look alike are
    // different here.
    return m_color == other.m_color && m_width == other.m_width && m_penWord == other.m_penWord;
}

// ---- setters -----------------------------------------------------------------

MElementStyle& MElementStyle::setPenStyle(int code)
{
    // 2 becomes 0x2202, -1 becomes 0x2000 and 0x1102 stays 0x1102. The -1 needs its own case,
    // since stored as it is it would set every bit of the word.
    if (isLineStyleCode(code))
        m_penWord = code | kLineStyleCaps;
    else if (code == -1)
        m_penWord = kSolidRoundMiter;
    else
        m_penWord = code;
    return *this;
}

MElementStyle& MElementStyle::setColor(int colour, int alpha)
{
    m_color = colorFromBgr(colour, alpha);
    return *this;
}

MElementStyle& MElementStyle::setColor(const QColor& colour)
{
    m_color = colour;
    return *this;
}

MElementStyle& MElementStyle::setWidth(int width)
{
    m_width = width;
    return *this;
}

MElementStyle& MElementStyle::scaleWidth(double factor)
{
    // The result is rounded and stored, so scaling back need not restore the width: 10 times 0.25
    // gives 3, and 3 times 4 gives 12.
    m_width = roundToInt(m_width * factor);
    return *this;
}

MElementStyle& MElementStyle::assign(const MElementStyle& other)
{
    if (&other == this)
        return *this;
    // Every field is taken from the other, so nothing is reset first.
    m_color = other.m_color;
    m_width = other.m_width;
    m_penWord = other.m_penWord;
    // The cached pen is part of the copy because buildPen leaves a line style, cap or join it does
    // not recognise as the pen had it. Without this line a copy could draw differently from its
    // source.
    m_pen = other.m_pen;
    m_brush = other.m_brush;
    return *this;
}

MElementStyle& MElementStyle::resetToDefault()
{
    m_color = QColor(0, 0, 0, kOpaque);
    m_width = kDefaultWidth;
    // This is the word setPenStyle(-1) makes, with round caps. setPenStyle(0) is solid as well but
    // has flat caps, 0x2200.
    m_penWord = kDefaultPenWord;
    // Shared copies: a pen and a brush built anew cost three heap blocks,
    // and every element, table entry and border starts from these.
    m_pen = defaultPen();
    m_brush = defaultBrush();
    return *this;
}

// ---- pen and brush -------------------------------------------------------------

QPen MElementStyle::buildPen(int overrideWidth)
{
    // An override of 0 or less means the style's own width. Width 10 with factor 1.25 gives 12, as
    // 12.5 is truncated; width 1 with factor 0.5 gives 0, which Qt draws one pixel wide at any
    // scale.
    const int base = overrideWidth > 0 ? overrideWidth : m_width;
    // A negative width has no pen of its own; it draws as the thinnest.
    m_pen.setWidth(qMax(0, truncToInt(base * lineThicknessFactor())));
    m_pen.setColor(m_color);

    // A local copy, so that the cap replaced below affects only this pen and not what is compared
    // or archived.
    int word = m_penWord;
    // Square caps lengthen each dash by half a pen width at both ends and so eat into the gaps.
    // For dash, dot and dash-dot-dot they are replaced by flat ones: 0x2101 is drawn as 0x2201.
    // The other styles keep their square caps.
    const int style = word & kPenStyleMask;
    if ((word & kPenCapMask) == kPenCapSquare
        && (style == kLineDash || style == kLineDot || style == kLineDashDotDot))
        word = (word & ~kPenCapMask) | kPenCapFlat;

    switch (word & kPenStyleMask) {
    case kLineSolid:
        m_pen.setStyle(Qt::SolidLine);
        break;
    case kLineDash:
        m_pen.setStyle(Qt::DashLine);
        break;
    case kLineDot:
        m_pen.setStyle(Qt::DotLine);
        break;
    case kLineDashDot:
        m_pen.setStyle(Qt::DashDotLine);
        break;
    case kLineDashDotDot:
        m_pen.setStyle(Qt::DashDotDotLine);
        break;
    case kLineBigDash:
        // Setting a pattern also switches the pen to Qt's custom dash style; a later build with
        // another known line style replaces it through setStyle.
        m_pen.setDashPattern(QVector<qreal>{ kBigDash, kBigGap });
        break;
    default:
        break; // the style the pen had stays
    }
    // Reads the local word, which may carry the replaced cap. An unknown cap code leaves the pen's
    // cap as it was.
    switch (word & kPenCapMask) {
    case kPenCapFlat:
        m_pen.setCapStyle(Qt::FlatCap);
        break;
    case kPenCapRound:
        m_pen.setCapStyle(Qt::RoundCap);
        break;
    case kPenCapSquare:
        m_pen.setCapStyle(Qt::SquareCap);
        break;
    default:
        break;
    }
    switch (word & kPenJoinMask) {
    case kPenJoinBevel:
        m_pen.setJoinStyle(Qt::BevelJoin);
        break;
    case kPenJoinMiter:
        m_pen.setJoinStyle(Qt::MiterJoin);
        break;
    case kPenJoinRound:
        m_pen.setJoinStyle(Qt::RoundJoin);
        break;
    default:
        break;
    }
    // The caller gets its own value and can change it without touching the cached pen.
    return m_pen;
}

QBrush MElementStyle::buildBrush()
{
    // Only the colour is refreshed; the solid pattern comes from resetToDefault.
    m_brush.setColor(m_color);
    return m_brush;
}

// ---- descriptions --------------------------------------------------------------

CString MElementStyle::colorName() const
{
    // The table knows no alpha, so a half-transparent red is written as RGBA(255, 0, 0, 128) and
    // not as Red.
    if (m_color.alpha() == kOpaque) {
        const int bgr = color();
        for (const ColorName& c : kColorNames) {
            if (c.bgr == bgr)
                return CString(c.name);
        }
    }
    CString text;
    text.format("RGBA(%i, %i, %i, %i)", m_color.red(), m_color.green(), m_color.blue(), m_color.alpha());
    return text;
}

CString MElementStyle::penName() const
{
    CString text;
    text.format("%s-%s-%s", lineStyleName(m_penWord), capName(m_penWord), joinName(m_penWord));
    return text;
}

CString MElementStyle::describe() const
{
    CString text;
    // The two temporary strings live until the end of this statement, so their character pointers
    // stay valid during the formatting.
    text.format("%i x %s x %s", m_width, colorName().constData(), penName().constData());
    return text;
}

// ---- archive -------------------------------------------------------------------

void MElementStyle::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The reader below takes the fields in this same order. The alpha comes last, so the
        // fields shared with version 1 keep their places.
        ar.writeInt32(kStyleVersion);
        ar.writeInt32(color());
        ar.writeInt32(m_width);
        ar.writeInt32(m_penWord);
        ar.writeInt32(m_color.alpha());
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Checked before the fields are read, because the layout of a newer record is unknown.
    if (version > kStyleVersion)
        throwLoadingFutureVersion();
    qint32 colour = 0;
    qint32 width = 0;
    qint32 word = 0;
    // The value kept when the record has no alpha.
    qint32 alpha = kOpaque;
    ar.readInt32(colour);
    ar.readInt32(width);
    ar.readInt32(word);
    if (version >= kStoredAlphaSince)
        ar.readInt32(alpha);
    // The members are set only after the last read, so a read that throws leaves the style as it
    // was.
    m_color = colorFromBgr(colour, alpha);
    // A stored -5 becomes 0 and 2000 becomes 1440. This limit belongs to reading alone; setWidth
    // stores what it is given.
    m_width = qBound(0, width, kMaxStoredWidth);
    // Stored directly, not through setPenStyle, which would take a saved word of 0 for a line
    // style and turn it into 0x2200. The cached pen and brush can wait, as buildPen and buildBrush
    // refresh them.
    m_penWord = word;
}
