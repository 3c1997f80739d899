#pragma once

// MVariableList: the product of variables of a term, as a flat array that
// keeps itself merged lazily: appending clears the normalised flag, and every
// query that needs merged entries normalises first (x*y*x^2 becomes x^3*y,
// in order of first occurrence; the list is never sorted).

#include "math/mprintable.h"
#include "math/msimplifymode.h"
#include "math/mvariable.h"

#include "foundation/mtextextent.h"

#include <QFont>

class QPainter;
class MExpression;
struct MIntPoint;

class MVariableList : public MPrintable
{
public:

    MVariableList();
    MVariableList(const MVariableList& other);
    MVariableList(MVariableList&& other) noexcept;
    MVariableList& operator=(const MVariableList& other);
    ~MVariableList() override;

    void assign(const MVariableList& other) { *this = other; }
    void takeFrom(MVariableList& other);
    void clear();

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }
    bool isNormalized() const { return m_normalized != 0; }
    // Direct access to an entry in use, for the writers and the layout.
    const MVariable& at(int index) const { return m_entries[index]; }

    void append(const MVariable& variable);
    void reserve(int n);
    // Merges like variables; subscripts are simplified with the mode
    // (msimplifymode.h).
    void normalize(int mode);

    int getExponentOf(MVariable& variable);
    bool setExponent(const MVariable& variable);
    bool setExponentOf(int code, int exponent);
    void multiplyBy(const MVariableList& other);
    static void cancelCommonVariables(MVariableList& numerator, MVariableList& denominator);
    bool takeRoot(int n, MVariableList& out) const;
    void complementExponents(MVariableList& out, int n) const;
    void mergeMax(const MVariableList& other);

    bool isEqual(const MVariableList& other) const;
    int countVariables(bool skipE, bool skipPi) const;
    void getLetters(int& count, char* buffer, bool skipE, bool skipPi);
    int sumOfExponents(bool skipE) const;
    MVariable highestPowerVariable(bool skipE) const;
    bool hasExponentAtLeast(int n);
    bool allExponentsEven() const;
    int exponentHash() const;
    bool hasSubscripts() const;
    bool subscriptsContainNodeKind(int kind) const;
    void substituteInSubscripts(char letter, const MExpression& expression, int flag);
    MVariable getVariable(int index) const;
    bool indexOf(const MVariable& variable, int& index) const;
    bool containsPlainLetter(int code) const;
    bool isSingleVariable(int code, int exponent) const;
    MVariable* getVariableArray(int& count, bool skipE, bool skipPi, bool skipZeroExponents) const;
    int getMaxDigitsWithExponents() const;
    int getMaxDecimalPlacesOfSubscripts() const;
    bool cancelSubscriptNegatives();

    void writeToArchive(CArchive& ar) const;
    void readFromArchive(CArchive& ar);

    // Text, markup and layout (mvariablelist_markup.cpp, mvariablelist_layout.cpp).
    CString toText() const;
    CString markup(int mode) const;
    bool isFlat() const;
    bool hasBigOperatorInSubscripts() const;
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, int flags) const;
    // How far left of where the layout ends an exponent raised after the
    // list stands: the part of the last letter's trailing space beyond its
    // italic correction (0 unless the last entry is a plain letter).
    int exponentPull(QPainter* painter, const QFont& font) const;

    // The printable operations.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

private:
    void growBy(int n);
    void removeAt(int index);
    // Entries that the normalised form leaves out (a plain e, a plain pi).
    static bool isSkipped(const MVariable& v, bool skipE, bool skipPi);

    bool isInline() const { return m_entries == m_inline; }

    // Most terms have one or two letters, so that many entries live inside
    // the list and copying a term allocates nothing. Entries past the count
    // are always empty.
    static constexpr int kInlineCapacity = 2;

    int m_capacity;
    int m_count;
    MVariable* m_entries;
    int m_normalized;
    MVariable m_inline[kInlineCapacity];
};
