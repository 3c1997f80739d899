#pragma once

// What questions and question sets ask of the assignment they sit in: the
// page they are laid out on, its columns and layout style, and the sets
// beside them. The document, a layer above, implements it and registers
// the current one; until then there is none and callers fall back to their
// defaults.

#include "foundation/mintgeometry.h"

#include <QSize>

class CObList;

class MDocumentContext
{
public:
    virtual ~MDocumentContext() = default;

    // The paper less the margins, in twips.
    virtual QSize getPrintableSize() const = 0;
    // (left margin, -top margin, paper width - right margin, bottom margin - paper height).
    virtual MIntRect getPrintableRect() const = 0;
    virtual int numColumns() const = 0;
    virtual int layoutStyle() const = 0;
    // The question sets in order.
    virtual const CObList& questionSets() const = 0;

    // The widths generators shape questions for, in two columns and in one:
    // the column (at least the narrowest) less the questions' reserve.
    int getHalfColumnContentWidth() const;
    int getFullContentWidth() const;
};

// The registered document, or null.
const MDocumentContext* currentDocumentContext();
// Not owned; null clears it.
void setCurrentDocumentContext(const MDocumentContext* context);
