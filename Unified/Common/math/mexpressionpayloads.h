#pragma once

// TEMPORARY STAND-INS for the payload classes of expression nodes (matrix,
// summation). Later work builds each in full under these names,
// in its own files, with layout, markup and text forms; the node only needs
// to own, copy, compare, hash and store them now.
//
// What these stand-ins do:
// - MMatrix: rows x columns of owned entries, the determinant and augmented
//   flags; the real stored form (version 2 with its keyed block holding the
//   one INT datum "printAsAugmentedMatrix"; version 1 still read).
// - MSummation: index equation sides, upper bound and summand; the real
//   stored form.
// None of them lays itself out or writes markup yet (empty extent, no markup).

#include "math/mprintable.h"

#include "foundation/cobject.h"

#include <QList>

#include <vector>

class CArchive;
class MExpression;
class MMathList;
class QFont;
class QPainter;
struct MIntPoint;

// The shared behaviour of the stand-in payloads: no drawing, no markup.
class MPayloadStandIn : public CObject, public MPrintable
{
public:
    MTextExtent draw(QPainter*, MIntPoint&, int) override { return MTextExtent(); }
    bool canWriteMarkup(int) const override { return false; }
    MTextExtent layout(QPainter*, MIntPoint&, const QFont&, int) { return MTextExtent(); }
};

class MMatrix : public MPayloadStandIn
{
public:
    MMatrix();
    MMatrix(int rows, int columns);
    MMatrix(const MMatrix& other);
    MMatrix& operator=(const MMatrix& other);
    ~MMatrix() override;

    // Discards the entries; rows x columns entries of 0 (empty for a size
    // of 0 or less).
    void setSize(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool hasEntries() const { return !m_entries.empty(); }
    // 1-based; null outside the matrix.
    MExpression* entry(int row, int column) const;
    void setEntry(int row, int column, const MExpression& value);
    bool isDeterminant() const { return m_isDeterminant != 0; }
    void setDeterminant(bool on) { m_isDeterminant = on ? 1 : 0; }
    bool printAsAugmentedMatrix() const { return m_printAsAugmentedMatrix != 0; }
    void setPrintAsAugmentedMatrix(bool on) { m_printAsAugmentedMatrix = on ? 1 : 0; }

    bool setOption(int code);
    bool isStructurallyEqual(const MMatrix& other) const;
    int computeHash() const;
    QList<MPrintable*> getChildren() const override;
    void Serialize(CArchive& ar) override;

private:
    void deleteEntries();

    int m_rows;
    int m_columns;
    int m_isDeterminant;
    int m_printAsAugmentedMatrix;
    std::vector<MExpression*> m_entries;
};

// Summation of summand for index = lower .. upper; the parts are all present or all absent.
class MSummation : public MPayloadStandIn
{
public:
    MSummation();
    MSummation(const MExpression& index, const MExpression& lower, const MExpression& upper,
               const MExpression& summand);
    MSummation(const MSummation& other);
    MSummation& operator=(const MSummation& other);
    ~MSummation() override;

    bool hasParts() const { return m_summand != nullptr; }
    bool isEqual(const MSummation& other) const;
    int computeHash() const;
    QList<MPrintable*> getChildren() const override;
    void Serialize(CArchive& ar) override;

private:
    void deleteParts();

    MExpression* m_indexLeft;
    MExpression* m_indexRight;
    MExpression* m_upper;
    MExpression* m_summand;
};
