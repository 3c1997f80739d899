#pragma once

// TEMPORARY stand-in for the assignment document: only the page settings,
// the heading and the modified flag, which the heading's layout and the
// application's start-up need now. The full document (question sets,
// signals, layout, file form) replaces this class and keeps these names.

#include "mheading.h"

#include "foundation/mintgeometry.h"

#include <QSize>

class MDocument
{
public:
    MDocument();
    MDocument(const MDocument&) = delete;
    MDocument& operator=(const MDocument&) = delete;

    // The one document of the run, which document code reaches from here;
    // the application object registers its own.
    static MDocument* current();
    static void setCurrent(MDocument* document);

    void setPaperSizeCode(int code);
    int paperSizeCode() const { return m_paperSizeCode; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    int orientation() const { return m_orientation; }
    void setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom);
    const MIntRect& margins() const { return m_margins; }
    void setHeading(const MHeading& heading);
    const MHeading& heading() const { return m_heading; }
    void setModified(bool modified) { m_modified = modified; }
    bool isModified() const { return m_modified; }

    // Millimetres from the paper size code.
    void updatePaperDimensions();
    // Twips, width and height swapped in landscape.
    QSize getPaperSize() const;
    // (left margin, -top margin, paper width - right margin, bottom margin - paper height).
    MIntRect getPrintableRect() const;

private:
    int m_paperSizeCode;
    int m_orientation;
    double m_paperWidthMm;
    double m_paperHeightMm;
    MIntRect m_margins;
    MHeading m_heading;
    bool m_modified;
};
