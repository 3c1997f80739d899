#pragma once

// MInequality: a relation between two expressions with one of the signs <,
// >, <=, >= and <> (not equal). It reads itself from text, prints, paints,
// hashes and archives itself, tells whether it holds for a value or always
// (or never) holds, and solves itself when it is linear in one variable.

#include "math/mequation.h"

#include "foundation/cstring.h"

class CArchive;

enum MRelationCode {
    kRelationLess = 40,
    kRelationGreater = 50,
    kRelationLessOrEqual = 60,
    kRelationGreaterOrEqual = 70,
    kRelationInvalid = 80,
    kRelationNotEqual = 100
};

class MInequality : public MBinaryRelation
{
public:
    // Answers of constantTruth.
    enum Truth { kNotConstant = 0, kAlwaysFalse = 1, kAlwaysTrue = 2 };

    // 0 <= 0.
    MInequality();
    // A relation outside the five is stored as 80.
    MInequality(const MExpression& left, int relation, const MExpression& right);
    MInequality(const MInequality& other) = default;
    MInequality& operator=(const MInequality& other) = default;
    // Blanks removed, split at the first sign after the first character.
    explicit MInequality(const char* text);

    void assign(const MInequality& other);
    void setToZero();
    int relation() const { return m_relation; }
    // Only 40, 50, 60 and 70 are stored; returns the code it was given.
    int setRelation(int code);
    bool isLessRelation() const { return m_relation == kRelationLess || m_relation == kRelationLessOrEqual; }
    bool isGreaterRelation() const
    {
        return m_relation == kRelationGreater || m_relation == kRelationGreaterOrEqual;
    }
    bool isInclusive() const
    {
        return m_relation == kRelationLessOrEqual || m_relation == kRelationGreaterOrEqual;
    }
    // 1 for the less kind, 0 for the greater kind; false for <> and invalid.
    bool getDirection(int& direction) const;
    void reverseRelation();
    void swapSides();
    // Exchanges both sides and the relation with other, without copying.
    void swapWith(MInequality& other) noexcept;
    bool isValid() const;
    // Same relation and both sides equivalent, in order.
    bool isEqual(const MInequality& other) const;
    int getHash() const;

    // Text forms.
    CString toText() const;
    CString toSourceText() const;
    static CString relationText(int code);
    static QString relationGlyph(int code);

    // Truth without a variable, and for a value.
    int constantTruth() const;
    bool isAlwaysTrue() const { return constantTruth() == kAlwaysTrue; }
    bool isAlwaysFalse() const { return constantTruth() == kAlwaysFalse; }
    bool isSatisfiedBy(const MExpression& value, const MExpression& part) const;

    // A linear inequality in one variable as x, a relation, a value; out is
    // untouched when it returns false.
    bool solve(MInequality& out) const;

    MTextExtent layoutInequality(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

private:
    friend void readInequality(CArchive& ar, MInequality& inequality);

    int m_relation;
};

// The steps of MInequality::solve after the difference left - right has
// been formed and simplified: difference <relation> 0 solved for the letter.
bool solveLinearDifference(const MExpression& difference, char letter, int relation, MInequality& out);

// The archive record: version 1, left, right, relation. A newer version
// throws before anything changes; a failed read leaves the inequality whole.
void writeInequality(CArchive& ar, const MInequality& inequality);
void readInequality(CArchive& ar, MInequality& inequality);
