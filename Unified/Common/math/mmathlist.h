#pragma once

// MMathList: the row of math objects that questions, answers, choices,
// labels and table cells are made of, laid out left to right on one
// baseline. Multi-line content is a list whose only element holds an
// MVerticalList of rows; the line breaker produces that shape.

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

#include <QList>

class CArchive;
class MExpression;
class MMathObject;
class MShape;
class MVerticalList;

class MMathList : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMathList)
public:
    MMathList();
    explicit MMathList(const MMathObject& object);
    // Takes the object's content instead of copying it.
    explicit MMathList(MMathObject&& object);
    MMathList(const MMathList& other);
    // Takes the other's elements and cached extent; the other ends empty.
    MMathList(MMathList&& other) noexcept;
    // The rows flowed into lines of at most the width.
    MMathList(const MVerticalList& rows, int width);
    ~MMathList() override;
    MMathList& operator=(const MMathList& other);
    // Takes the other's elements and cached extent; the other ends empty.
    MMathList& operator=(MMathList&& other) noexcept;
    void assign(const MMathList& other) { *this = other; }

    // The items joined as an English series ("A, B and C"), then flowed.
    static MMathList fromSeries(const MVerticalList& items, int width);

    void takeFrom(MMathList& other);
    void clear();
    void append(const MMathObject& object);
    void appendOwned(MMathObject* object);
    // Wraps the figure, without copying it, as one element (kind 1208).
    void appendShape(MShape* shape);
    void appendAll(const MMathList& other);
    void appendLine(const MMathList& other);
    // As appendLine, taking the other's elements instead of copying them.
    void appendLine(MMathList&& other);

    int count() const { return m_elements.size(); }
    MMathObject* at(int index) const;
    bool isEqual(const MMathList& other) const;
    bool isNotEqual(const MMathList& other) const { return !isEqual(other); }
    int getHash() const;
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    bool containsShape() const;
    bool containsMath() const;
    bool getMaxConstantValue(double& out) const;
    bool isTextRepresentable(int = 0) const;
    CString toSourceText() const;
    MExpression* singleExpression() const;
    // The figure of a list whose only element is one, still the list's; else null.
    MShape* shapeIfSingle() const;

    void setFontSize(int size);
    void setWeight(int weight);
    void setItalic(int italic);
    void setColor(int color);
    void setUnderline(int underline);
    void clearStyle();
    void setAnswerStyle();
    void invalidateLayout(int deep);
    void simplifyAll(int mode);
    // Every element holds its standard form packed (MMathObject::packStandardForm).
    void packStandardForms();
    void trimLeadingBlanks();

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getDelimitedMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    using MPrintable::measure;
    // Measures on the painter, or on a scratch twips painter when it is null.
    MTextExtent measure(QPainter* painter);
    // The extent of the ink actually painted.
    MTextExtent measureTightExtent();
    // The box of the ink painted at the scale, relative to the baseline's
    // left end (y up), in page units.
    MIntRect measureTightExtent2(double scale);

    void breakIntoLines(int width, QPainter* painter);

    // The text notation (mmathlist_notation.cpp): plain text with math in
    // bracketed spans, geometry phrases and line breaks. parseText replaces
    // the content by the text's elements flowed into lines of the width;
    // toSourceText writes the notation back.
    void parseText(const CString& text, int width, QPainter* painter);
    // Appends the elements of the text's runs and spans, in order.
    void splitNotation(const CString& text);
    // Appends the element or elements of one bracketed span.
    void parseSpan(const CString& span);
    // Each appends its figure and answers true when the span is that phrase;
    // false leaves the list unchanged.
    // Appends a piecewise function's display and answers true when the span
    // is one; false leaves the list unchanged.
    bool parsePiecewiseSpan(const CString& span);
    bool parseLinePhrase(const CString& span);
    bool parseRayPhrase(const CString& span);
    bool parseSegmentPhrase(const CString& span);
    bool parseArcPhrase(const CString& span);
    bool parseAnglePhrase(const CString& span);
    bool parseCirclePhrase(const CString& span);
    bool parseTrianglePhrase(const CString& span);
    bool parseCongruencePhrase(const CString& span);

    void Serialize(CArchive& ar) override;

private:
    // The row of the vertical list that appendLine fills next.
    int nextLineRow() const;
    MMathList& rowForAppend(int row);

    QList<MMathObject*> m_elements;
    int m_extentValid = 0;
    MTextExtent m_extent;
};

// Blanks trimmed; in a bracketed span longer than two characters also the
// blanks right inside the brackets.
CString tidySpanText(const CString& text);
// Blanks trimmed, one enclosing pair of brackets removed, blanks trimmed again.
void stripSpanBrackets(CString& text);

// Runs the list's Serialize, storing or loading as the archive says.
CArchive& archiveMathList(CArchive& ar, MMathList& list);
