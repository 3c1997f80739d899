/*
 * Keeps its rows as raw pointers next to a few plain display settings, so copying goes through the
 * declared constructor, assignment and copyFrom; a memberwise copy would leave two lists pointing
 * at the same rows. The same rows serve archiving through CObject and drawing and markup through
 * MPrintable.
 */
#pragma once

// MVerticalList: rows of math lists stacked top to bottom, optionally
// enclosed in stretched delimiters. Multi-line content is one math object
// holding a vertical list.

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

#include <QList>

class CArchive;
class MMathList;
class MMathObject;

class MVerticalList : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MVerticalList)
public:
    // Delimiter codes: 1 ( ), 2 (, 3 ), 4 { }, 5 {, 6 }, 7 ], 8 [, 9 [ ],
    // 10 [ ), 11 ( ]; anything else draws none.
    MVerticalList();
    MVerticalList(const MVerticalList& other);
    MVerticalList& operator=(const MVerticalList& other);
    ~MVerticalList() override;
    void copyFrom(const MVerticalList& other);
    void clear();

    int count() const { return m_rows.size(); }
    void appendList(const MMathList& list);
    void appendObject(const MMathObject& object);
    // The index must lie in 0 to count() - 1, since QList::at does not grow the list. The caller
    // gets the stored row itself, so edits through the pointer change this list even when it was
    // reached as const.
    MMathList* row(int index) const { return m_rows.at(index); }
    MMathList* rowAt(int index, int create);
    void ensureRows(int n);
    int getRow(int index, MMathList& out) const;
    // Takes any integer, since a code outside the listed ones means no delimiters.
    void setBracket(int code) { bracketCode = code; }

    bool isEqual(const MVerticalList& other) const;
    int getHash() const;
    bool isTextRepresentable() const;
    CString toSourceText() const;

    void setFontSize(int size);
    void setWeight(int weight);
    void setItalic(int italic);
    void setUnderline(int underline);
    void setColor(int color);
    void setAnswerStyle();
    void invalidateLayout();
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    bool containsShape() const;
    bool containsMath() const;
    bool getMaxConstantValue(double& out) const;

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getDelimitedMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    void Serialize(CArchive& ar) override;

    int bracketCode = 0;
    int bracketColor = 0;
    int rowSpacing = 0;

private:
    MTextExtent layoutRows(QPainter* painter, MIntPoint& origin, int flags, int innerOnly);

    // Copying this QList copies the pointers, not the rows behind them.
    QList<MMathList*> m_rows;
};
