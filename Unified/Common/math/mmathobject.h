#pragma once

// TEMPORARY STAND-IN for the math-object holder, which later work builds in
// full under this name (with its class record). Variables need it now for
// their subscripts, which in practice are an expression or a plain text.
//
// What this stand-in does: holds nothing (type 8), an expression (108, with
// the lazily made standard form) or a text (508), with the five style fields;
// copies, compares, reports text and markup, draws, and reads and writes the
// real stored form (version 3) for those three types. A stored record of any
// other type is refused with an archive exception. It is not registered as a
// class. Replace the whole file when the holder lands.

#include "math/mprintable.h"

#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

class CArchive;
class MExpression;
class QPainter;
struct MIntPoint;

enum MMathObjectType {
    kMathObjectEmpty = 8,
    kMathObjectExpression = 108,
    kMathObjectText = 508
};

class MMathObject : public MPrintable
{
public:
    MMathObject();
    MMathObject(const MExpression& expression, int = 0);
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    MMathObject(const MMathObject& other);
    MMathObject& operator=(const MMathObject& other);
    ~MMathObject() override;

    void clear();
    void assign(const MMathObject& other) { *this = other; }

    int type() const { return m_type; }
    // The held object of the current type (MExpression* or CString*), or null.
    void* getObject() const;
    bool isEqual(const MMathObject& other) const;
    bool isNotEqual(const MMathObject& other) const { return !isEqual(other); }
    bool containsNodeKind(int kind) const;
    bool isTextRepresentable() const;
    bool hasError() const;
    int getHash() const;
    void setFontSize(int size);
    int fontSize() const { return m_fontSize; }

    CString toText() const;
    CString toSourceText() const;

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    void Serialize(CArchive& ar);

private:
    int m_type;
    MExpression* m_expression;
    CString* m_text;
    mutable MExpression* m_standardForm;
    int m_fontSize;
    int m_color;
    int m_weight;
    int m_italic;
    int m_underline;
};
