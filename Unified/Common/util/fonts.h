#pragma once

// The fonts of all text and math layout, the math symbols as text, and the
// process-wide choice between Symbol-font codes and Unicode characters.
//
// Font sizes are pixel sizes in page units (twips), because every painter is
// set up with the twip as its logical unit: 240 is 12 points.
//
// The "Symbol" family: symbols are written as the Symbol font's own
// character codes and the font objects carry the family name "Symbol", so
// every rule that tests for it holds. Where no such face is installed, the
// drawing and measuring code turns those codes into Unicode and shows them in
// a Unicode serif (glyphFontFor, glyphTextFor).

#include <QFont>
#include <QString>

// Codes of the math symbols that symbolText turns into one character.
enum SymbolCode : int {
    kSymbolEnDash = 1,
    kSymbolSquareRoot = 2,
    kSymbolLessOrEqual = 3,
    kSymbolGreaterOrEqual = 4,
    kSymbolPlus = 11,
    kSymbolMinus = 12,
    kSymbolEquals = 13,
    kSymbolGreater = 14,
    kSymbolLess = 15,
    kSymbolDotOperator = 16,
    kSymbolTimes = 17,
    kSymbolDivide = 18,
    kSymbolVerticalLine = 47,
    kSymbolPi = 48,
    kSymbolAlmostEqual = 49,
    kSymbolTheta = 50,
    kSymbolInfinity = 51,
    kSymbolAlpha = 52,
    kSymbolBeta = 53,
    kSymbolGamma = 54,
    kSymbolDelta = 55,
    kSymbolEpsilon = 56,
    kSymbolZeta = 57,
    kSymbolEta = 58,
    kSymbolIota = 59,
    kSymbolKappa = 60,
    kSymbolLambda = 61,
    kSymbolMu = 62,
    kSymbolNu = 63,
    kSymbolXi = 64,
    kSymbolOmicron = 65,
    kSymbolRho = 66,
    kSymbolSigma = 67,
    kSymbolTau = 68,
    kSymbolUpsilon = 69,
    kSymbolPhi = 70,
    kSymbolChi = 71,
    kSymbolPsi = 72,
    kSymbolOmega = 73,
    kSymbolCapitalSigma = 74,
    kSymbolEllipsis = 75,
    kSymbolEllipsisAlt = 76,
    kSymbolRightArrow = 77,
    kSymbolNotEqual = 78,
    kSymbolIntegral = 79,
    kSymbolCapitalDelta = 80,
    kSymbolCongruent = 81,
};

// Pixel sizes of the fixed fonts.
constexpr int kDefaultFontPixelSize = 240;
constexpr int kHeadingFontPixelSize = 320;
constexpr int kLabelSymbolFontPixelSize = 140;

// The process-wide switch, false at start: when set, symbols are Unicode
// characters in "Times New Roman". Set and cleared around an export to the
// online service; read from worker threads, hence atomic.
bool useUnicodeSymbols();
void setUseUnicodeSymbols(bool on);

// One character for the code, in the mode useUnicodeSymbols selects; "?" for
// codes outside the table.
QString symbolText(int code);

// The calling thread's default font ("Times New Roman", pixel size 240,
// PreferQuality). Copy it; never change it.
const QFont& defaultFont();
// The one exception: the developer print test sets the default font's style
// strategy for one job, and this puts back what the font had when the scope ends.
class MScopedDefaultFontStrategy
{
public:
    MScopedDefaultFontStrategy();
    ~MScopedDefaultFontStrategy();
    MScopedDefaultFontStrategy(const MScopedDefaultFontStrategy&) = delete;
    MScopedDefaultFontStrategy& operator=(const MScopedDefaultFontStrategy&) = delete;
    void set(QFont::StyleStrategy strategy);

private:
    QFont::StyleStrategy m_saved;
};
QFont headingFont();
QFont italicFont(const QFont& font);
QFont uprightFont(const QFont& font);
QFont symbolFont(const QFont& font, bool italic);
QFont newSymbolFont();
QFont scriptFont(const QFont& font);
QFont scaledFont(const QFont& font, int numerator, int denominator);
// The pixel size; 0 for a font sized in points.
int fontPixelSize(const QFont& font);
int subscriptPixelSize(const QFont& font);
bool isSymbolFont(const QFont& font);
QString styleStrategyText(int strategy);

// The face that actually shows a font's glyphs: a Symbol font is shown in a
// Unicode serif, any other font as it is.
QFont glyphFontFor(const QFont& font);
// The text that actually goes to the face of glyphFontFor: Symbol-font codes
// become their Unicode characters; other fonts' text is unchanged.
QString glyphTextFor(const QFont& font, const QString& text);
// One Symbol-font code as Unicode (codes without a counterpart unchanged).
QChar symbolCodeToUnicode(QChar code);
