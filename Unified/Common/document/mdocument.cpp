#include "mdocument.h"

#include "util/twipspainter.h"

#include <QPageSize>

#include <atomic>

namespace {

std::atomic<MDocument*> g_current{ nullptr };

constexpr int kCustomPaperSize = 30;

} // namespace

MDocument::MDocument()
    : m_paperSizeCode(kCustomPaperSize)
    , m_orientation(0)
    , m_paperWidthMm(-1.0)
    , m_paperHeightMm(-1.0)
    , m_modified(false)
{
}

MDocument* MDocument::current()
{
    return g_current.load();
}

void MDocument::setCurrent(MDocument* document)
{
    g_current.store(document);
}

void MDocument::setPaperSizeCode(int code)
{
    if (code == m_paperSizeCode)
        return;
    m_paperSizeCode = code;
    updatePaperDimensions();
}

void MDocument::setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    m_margins.set(left, top, right, bottom);
}

void MDocument::setHeading(const MHeading& heading)
{
    if (heading != m_heading)
        m_heading = heading;
}

void MDocument::updatePaperDimensions()
{
    switch (m_paperSizeCode) {
    case 0:
        m_paperWidthMm = 210.0;
        m_paperHeightMm = 297.0;
        return;
    case 2:
        m_paperWidthMm = 215.9;
        m_paperHeightMm = 279.4;
        return;
    case 3:
        m_paperWidthMm = 215.9;
        m_paperHeightMm = 355.6;
        return;
    default:
        break;
    }
    // Codes from files are untrusted: anything outside the known ids is custom.
    const int id = (m_paperSizeCode >= 0 && m_paperSizeCode <= int(QPageSize::LastPageSize))
        ? m_paperSizeCode
        : kCustomPaperSize;
    const QSizeF size = QPageSize::size(QPageSize::PageSizeId(id), QPageSize::Millimeter);
    m_paperWidthMm = size.width();
    m_paperHeightMm = size.height();
}

QSize MDocument::getPaperSize() const
{
    const int width = millimetresToTwips(m_paperWidthMm);
    const int height = millimetresToTwips(m_paperHeightMm);
    return m_orientation == 1 ? QSize(height, width) : QSize(width, height);
}

MIntRect MDocument::getPrintableRect() const
{
    const QSize paper = getPaperSize();
    return MIntRect(m_margins.left, -m_margins.top, paper.width() - m_margins.right,
                    m_margins.bottom - paper.height());
}
