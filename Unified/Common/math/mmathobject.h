#pragma once

// MMathObject: the one container through which questions, answers, math
// lists, figure labels and variable subscripts hold a piece of mathematics.
// It holds one object of the kind its type code names, owns and deep-copies
// it, stores it under the code, forwards text, markup, drawing and queries
// to it, and carries a text style (size, colour, weight, italic, underline)
// for the whole content.
//
// Files: mmathobject.cpp (construction, queries, archive record),
// mmathobject_forms.cpp (text forms, drawing, markup with its style span,
// splitting), mmathobject_entry.cpp (reading typed text).
//
// Kinds held today: empty (8), expression (108), equation (208), inequality
// (308), solution set (408), plain text (508), compound inequality (808),
// ordered pair (908), vertical list (1008), styled text (1108), figure
// (1208), n-tuple (1308) and approximation (1408), function graph (608) and
// number line (708). Figures, graphs and number lines belong to the geometry
// library and are reached through math/mfigureservices.h and
// math/mgraphservices.h.

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

class CArchive;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MInequality;
class MSolutionSet;
class MOrderedNTuple;
class MOrderedPair;
class MExpression;
class MFancyText;
class MGraph;
class MLineGraph;
class MShape;
class MMathList;
class MVerticalList;
class QPainter;
struct MIntPoint;

enum MMathObjectType {
    kMathObjectEmpty = 8,
    kMathObjectExpression = 108,
    kMathObjectEquation = 208,
    kMathObjectInequality = 308,
    kMathObjectSolutionSet = 408,
    kMathObjectText = 508,
    kMathObjectGraph = 608,
    kMathObjectLineGraph = 708,
    kMathObjectCompoundInequality = 808,
    kMathObjectOrderedPair = 908,
    kMathObjectVerticalList = 1008,
    kMathObjectFancyText = 1108,
    kMathObjectShape = 1208,
    kMathObjectTuple = 1308,
    kMathObjectApproximation = 1408
};

// Whether the code is one of the fifteen kinds (empty included).
bool isMathObjectType(int code);
// The readable name of a kind ("equation"), for messages.
const char* mathObjectTypeName(int code);

class MMathObject : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMathObject)
public:
    static constexpr int kDefaultWeight = 400;
    static constexpr int kDefaultSize = 240;

    // Construction; every constructor gives the default style.
    MMathObject();
    MMathObject(const MExpression& expression, int = 0);
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    explicit MMathObject(const MEquation& equation);
    explicit MMathObject(const MInequality& inequality);
    explicit MMathObject(const MSolutionSet& set);
    explicit MMathObject(const MCompoundInequality& compound);
    explicit MMathObject(const MApproximation& approximation);
    explicit MMathObject(const MOrderedPair& pair);
    explicit MMathObject(const MOrderedNTuple& tuple);
    explicit MMathObject(const MVerticalList& rows);
    // Takes ownership of the rows.
    explicit MMathObject(MVerticalList* rows);
    explicit MMathObject(const MFancyText& text);
    explicit MMathObject(const MGraph& graph);
    explicit MMathObject(const MShape& shape);
    // Takes ownership of the shape.
    explicit MMathObject(MShape* shape);
    MMathObject(const MMathObject& other);
    // Takes everything the other holds, with its style; the other ends as
    // a new empty object.
    MMathObject(MMathObject&& other) noexcept;
    MMathObject& operator=(const MMathObject& other);
    ~MMathObject() override;

    void clear();
    void assign(const MMathObject& other) { *this = other; }

    // Queries.
    int type() const { return m_type; }
    int getType() const { return m_type; }
    // The held object of the current type (MExpression*, MEquation*,
    // MInequality*, MSolutionSet*, CString*, MCompoundInequality*,
    // MOrderedPair*, MVerticalList*, MFancyText*, MShape*, MOrderedNTuple*,
    // MApproximation*, MGraph* or MLineGraph*), or null.
    void* getObject() const;
    // The standard form cached by the first comparison of an expression, or null.
    const MExpression* standardForm() const;
    // Holds the standard form as its stored record until a comparison needs
    // it again: the same stored bytes in a fraction of a tree's memory, for
    // an object kept long after the comparisons that made it.
    void packStandardForm();
    bool isEqual(const MMathObject& other) const;
    bool isNotEqual(const MMathObject& other) const { return !isEqual(other); }
    int getHash() const;
    void invalidateLayout();
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    bool containsShape() const;
    // A drawing: a figure (a shape of any kind), a function graph or a number line.
    bool isDrawing() const
    {
        return m_type == kMathObjectShape || m_type == kMathObjectGraph || m_type == kMathObjectLineGraph;
    }
    bool getMaxConstantValue(double& out) const;
    bool containsMath() const;
    bool isTextRepresentable() const;
    void setAnswerColors() { setAnswerStyle(); }
    void setAnswerStyle();
    bool textEquals(const CString& text, bool exact) const;

    // Style.
    void setFontSize(int size);
    void setColor(int color);
    void setWeight(int weight);
    void setItalic(int italic);
    void setUnderline(int underline);
    int fontSize() const { return m_fontSize; }
    int color() const { return m_color; }
    int weight() const { return m_weight; }
    int italic() const { return m_italic; }
    int underline() const { return m_underline; }
    bool hasDefaultStyle() const;

    // Text forms, drawing and markup (mmathobject_forms.cpp).
    CString toText() const;
    CString toSourceText() const;
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getDelimitedMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;
    // The style as the text of an HTML style attribute, without a final ";".
    CString styleText() const;
    // Splits a text object so that the first piece fits the width; the new
    // objects belong to the caller.
    bool splitAtWidth(int maxWidth, MMathObject*& first, MMathObject*& rest, bool keepFirstWord) const;
    bool splitToWidth(int maxWidth, MMathObject*& head, MMathObject*& rest, bool atLineStart) const
    {
        return splitAtWidth(maxWidth, head, rest, atLineStart);
    }
    // Appends the pieces of the object cut at line feeds to target; each line
    // feed becomes a plain text "\n".
    void splitLines(MMathList& target) const;

    // Typed text (mmathobject_entry.cpp).
    void setFromText(CString text);
    // axis 1: y as a function of x; axis 0: x as a function of y.
    bool getFunctionForm(MExpression& out, int& axis, CString* error) const;

    void Serialize(CArchive& ar) override;

private:
    // Exchanges everything held and the style with other.
    void swapContent(MMathObject& other) noexcept;
    // The held relation, solution set, pair or tuple as a printable, or null.
    MPrintable* heldRelationOrTuple() const;
    // The font the object's own style draws in (mmathobject_forms.cpp).
    QFont styledFont() const;
    // The held graph or number line on the text line (mmathobject_forms.cpp).
    MTextExtent drawGraph(QPainter* painter, MIntPoint& origin, bool measureOnly);
    MTextExtent drawLineGraph(QPainter* painter, MIntPoint& origin, bool measureOnly);
    // f applied to the held relation, solution set, pair or tuple; fallback
    // without one.
    template <typename R, typename F>
    R withHeld(R fallback, F&& f) const;

    int m_type;
    // What m_standardForm holds.
    enum StandardFormHolding : int { kNoStandardForm, kStandardFormTree, kStandardFormPacked };
    mutable int m_standardFormHolding;
    MExpression* m_expression;
    CString* m_text;
    MEquation* m_equation;
    MInequality* m_inequality;
    MSolutionSet* m_solutionSet;
    MCompoundInequality* m_compound;
    MApproximation* m_approximation;
    MOrderedPair* m_orderedPair;
    MOrderedNTuple* m_tuple;
    MVerticalList* m_verticalList;
    MFancyText* m_fancyText;
    MShape* m_shape;
    MGraph* m_graph;
    MLineGraph* m_lineGraph;
    // The standard form: a tree, or packed: its expression record after the
    // record's length (int32).
    union StandardForm
    {
        MExpression* tree;
        char* packed;
    };
    mutable StandardForm m_standardForm;
    // The tree of the standard form (unpacked first), or null.
    MExpression* standardTree() const;
    void dropStandardForm();
    int m_fontSize;
    int m_color;
    int m_weight;
    int m_italic;
    int m_underline;
};
