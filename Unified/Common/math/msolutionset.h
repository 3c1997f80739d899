#pragma once

// MSolutionSet: the answer of an equation, a set of real numbers that is all
// real numbers, all real numbers except some listed values, or exactly some
// listed values (possibly none). The values are expressions, so exact answers
// stay exact, and each can carry a multiplicity when the set tracks them.
//
// Files: msolutionset.cpp (construction, values, set operations, interval
// restriction, queries, hash, archive record), msolutionset_forms.cpp (text
// forms, markup, layout and painting).

#include "math/mexpression.h"
#include "math/mprintable.h"

#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

#include <QFont>
#include <QList>

class CArchive;
class QPainter;
struct MIntPoint;
struct MSimpleInterval;

enum MSolutionSetKind { kSolutionAllReals = -1, kSolutionAllRealsExcept = -2, kSolutionList = -3 };

class MSolutionSet : public MPrintable
{
public:
    // Results of addSolution.
    enum AddResult { kAddNothing = 0, kAddAllReals = 1, kAddRemovedException = 2, kAddAppended = 3 };

    MSolutionSet();
    MSolutionSet(const MSolutionSet& other);
    MSolutionSet& operator=(const MSolutionSet& other);
    ~MSolutionSet() override;

    // Construction and state.
    void assign(const MSolutionSet& other);
    bool setKind(int kind);
    int kind() const { return m_kind; }
    int getKind() const { return m_kind; }
    void clear();
    void deleteAll();
    bool setTrackMultiplicity(int track);
    bool tracksMultiplicity() const { return m_trackMultiplicity != 0; }
    CString emptySetText() const { return m_emptySetText; }
    void setEmptySetText(const CString& text) { m_emptySetText = text; }
    bool isEmpty() const { return m_kind == kSolutionList && m_values.isEmpty(); }
    // What a solve that could not answer leaves: an empty list without an
    // empty-set text, so that no form of it reads as "no solution".
    void markUnsolved();
    bool isUnsolved() const { return isEmpty() && m_emptySetText.isEmpty(); }
    // An unsolved set becomes the empty list again, with the default text.
    void clearUnsolved();
    int count() const { return m_values.size(); }
    bool solutionAt(int index, MExpression& out) const;
    bool solutionAt(int index, MExpression& out, int& multiplicity) const;
    // The cursor is left on the equivalent value when there is one.
    bool contains(const MExpression& value) const;
    bool findMultiplicity(const MExpression& value, int& multiplicity) const;
    // Appends without an equivalence test (archive reading, internal use).
    void appendSolution(const MExpression& value, int multiplicity);
    bool removeCurrent();

    // The two operations that keep the set's meaning.
    int addSolution(const MExpression& value, int multiplicity = 1);
    bool excludeSolution(const MExpression& value);

    // Set operations on copies; the operands stay as they are.
    MSolutionSet unionOf(const MSolutionSet& other) const;
    void uniteWith(const MSolutionSet& other);
    MSolutionSet differenceOf(const MSolutionSet& other) const;
    void subtract(const MSolutionSet& other);
    bool restrictedToInterval(const MSimpleInterval& interval, MSolutionSet& out) const;
    bool restrictToInterval(const MSimpleInterval& interval);
    // The members of a constant or of a family c0 + m k (k the one variable,
    // an integer parameter) that lie inside the interval.
    static bool expandInInterval(const MExpression& value, const MSimpleInterval& interval, MSolutionSet& target);

    // Conversions and queries.
    bool convertToDecimals();
    void removeImaginarySolutions();
    bool getMaxConstantValue(double& out) const;
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    void invalidateLayout();
    bool isSingleLine() const;
    bool isEqual(const MSolutionSet& other) const;
    int getHash() const;

    // Text forms, markup and layout (msolutionset_forms.cpp).
    CString toText() const;
    CString toSourceText() const;
    CString buildMarkup(int mode, bool delimited) const;
    MTextExtent layoutSet(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);
    MTextExtent layoutValues(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getDelimitedMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;
    int getMaxDecimalPlaces() const override;

private:
    friend void readSolutionSet(CArchive& ar, MSolutionSet& set);
    friend void writeSolutionSet(CArchive& ar, const MSolutionSet& set);

    struct Value {
        MExpression value;
        int multiplicity;
    };

    // The index of the listed value equivalent to the given one, or -1.
    int indexOf(const MExpression& value) const;
    int storedMultiplicity(int multiplicity) const { return m_trackMultiplicity ? multiplicity : -1; }
    void copyFrom(const MSolutionSet& other);

    QList<Value> m_values;
    mutable int m_cursor = -1;
    int m_layoutCached = 0;
    MTextExtent m_extent;
    int m_kind = kSolutionList;
    int m_trackMultiplicity = 0;
    CString m_emptySetText;
};

// a minus (a minus b).
MSolutionSet intersectSolutionSets(const MSolutionSet& a, const MSolutionSet& b);

// The archive record: version 2, kind, multiplicity flag, empty-set text,
// value count, then each value with its multiplicity. Reading a newer version
// throws before anything changes; a failed read leaves the set whole.
void writeSolutionSet(CArchive& ar, const MSolutionSet& set);
void readSolutionSet(CArchive& ar, MSolutionSet& set);
