#pragma once

// MApproximation: an equation whose sign means approximately equal, for
// answers that are rounded values. Everything but the sign, the hash
// multiplier and the archive record's outer version is the equation's.

#include "math/mequation.h"

class MApproximation : public MEquation
{
public:
    // 0 = 0.
    MApproximation() = default;
    MApproximation(const MExpression& left, const MExpression& right) : MEquation(left, right) {}
    explicit MApproximation(const MBinaryRelation& other) : MEquation(other) {}
    MApproximation(const MApproximation& other) = default;
    MApproximation& operator=(const MApproximation& other) = default;
    // left ~= right (or left =~ right) with the sign after the first character.
    explicit MApproximation(const char* text);

    CString toText() const;
    CString toSourceText() const;
    // a * 91 + b with a <= b the side hashes, 32-bit wrap-around.
    int getHash() const override;
    MTextExtent layoutApproximation(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    CString getMarkup(int mode) const override;
};

// The archive record: version 1, then the equation record. Either version
// above what this code knows throws before anything changes.
void writeApproximation(CArchive& ar, const MApproximation& approximation);
void readApproximation(CArchive& ar, MApproximation& approximation);
