// Growing an options dialog so that its sample questions show: fully on the
// first refresh, and in width on every later one.
//
// On the first refresh the dialog compares what its preview area shows with
// what the preview needs for one to four samples, picks the most samples
// whose extra height fits in the room left on the screen, and grows by that
// much (and by what its own size hint asks), never shrinking. The growth is
// limited to 90 % of the available screen (minus the window frame) and, in
// height, to 130 % of the dialog's height before the fit. The grown dialog
// is centred over its parent and then moved onto the screen. All sizes are
// integer pixels and every division truncates, so the result is exact.
//
// Later refreshes (a preset, another option) may bring wider samples. Before
// the preview scales them down, the dialog widens by what the widest needs
// at its own size, within the same share of the screen, keeping its centre
// where the screen allows; it never narrows, so that it does not jump about
// from one refresh to the next.

#include "mpreviewwidget.h"
#include "mqueryoptions.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Both limits as tenths.
constexpr int kScreenShareTenths = 9;
constexpr int kHeightGrowthTenths = 13;
// Widening to the width of all four samples is worth this many pixels.
constexpr int kWideningAllowance = 25;

} // namespace

namespace {

// The frame the window system adds around the dialog.
QMargins frameOf(const QWidget& dialog)
{
    const QRect frame = dialog.frameGeometry();
    const QRect client = dialog.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// The rectangle moved, as little as may be, so that with the frame it lies
// on the available screen.
QRect movedOntoScreen(QRect rect, const QRect& screen, const QMargins& frame)
{
    if (rect.top() < frame.top())
        rect.moveTop(frame.top());
    if (rect.left() < frame.left())
        rect.moveLeft(frame.left());
    if (rect.bottom() + frame.bottom() > screen.bottom())
        rect.moveBottom(screen.bottom() - frame.bottom());
    if (rect.right() + frame.right() > screen.right())
        rect.moveRight(screen.right() - frame.right());
    return rect;
}

} // namespace

void MQueryOptions::widenForSamples()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    const QScreen* screen = this->screen();
    if (!area || !m_pPreview || !screen || !isVisible())
        return;
    const int needed = m_pPreview->naturalWidth() - fitWidthOfPreview(*area);
    if (needed <= 0)
        return;
    const QMargins frame = frameOf(*this);
    const QRect A = screen->availableVirtualGeometry();
    const int maxW = kScreenShareTenths * A.width() / 10 - frame.left() - frame.right();
    const int newW = std::min(width() + needed, maxW);
    if (newW <= width())
        return;
    const QRect rect(x() - (newW - width()) / 2, y(), newW, height());
    setGeometry(movedOntoScreen(rect, A, frame));
    fitSamplesToPreview();
}

void MQueryOptions::fitPreviewToScreen()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    const QScreen* screen = this->screen();
    if (!area || !m_pPreview || !screen)
        return;

    const int W = width();
    const int H = height();
    const QMargins frame = frameOf(*this);
    const QRect A = screen->availableVirtualGeometry();
    const int maxW = kScreenShareTenths * A.width() / 10 - frame.left() - frame.right();
    const int maxH = std::min(kScreenShareTenths * A.height() / 10 - frame.top() - frame.bottom(),
                              kHeightGrowthTenths * H / 10);
    const int roomW = std::max(maxW - W, 0);
    const int roomH = std::max(maxH - H, 0);

    const QSize hint = sizeHint();
    const int hintW = std::max(hint.width() - W, 0);
    const int hintH = std::max(hint.height() - H, 0);

    const int VW = area->viewport()->width();
    const int VH = area->viewport()->height();
    const int views = std::min<int>(kMaxSamples, m_pPreview->questionWidgets().size());
    if (views < 1)
        return;
    QSize S[kMaxSamples + 1];
    for (int k = 1; k <= views; ++k)
        S[k] = m_pPreview->sizeForCount(k);
    for (int k = views + 1; k <= kMaxSamples; ++k)
        S[k] = S[views];

    // The most samples whose height fits the room left.
    int n = kMaxSamples;
    if (S[1].height() >= VH) {
        n = 1;
    } else {
        for (int k = 2; k <= kMaxSamples; ++k) {
            if (S[k].height() >= VH) {
                n = S[k].height() - VH <= roomH ? k : k - 1;
                break;
            }
        }
    }

    int extraW = std::max(S[n].width() - VW, 0);
    int extraH = std::max(S[n].height() - VH, 0);
    int growW = hintW + extraW;
    int growH = std::max(hintH, extraH);

    const int allWidth = S[kMaxSamples].width();
    if (allWidth > VW + extraW && allWidth - VW - extraW <= kWideningAllowance && hintW + allWidth - VW <= roomW) {
        extraW = allWidth - VW;
        growW = hintW + extraW;
    }
    const QScrollBar* bar = area->horizontalScrollBar();
    if (growW < roomW && bar->isVisible() && VW + extraW >= allWidth) {
        // The widening removes the horizontal scroll bar, which gives its height back.
        extraH = std::max(extraH - bar->height(), 0);
        growH = std::max(hintH, extraH);
    }
    if (growW <= 0 && growH <= 0)
        return;

    const int newW = std::max(W, std::min(W + growW, maxW));
    const int newH = std::max(H, std::min(H + growH, maxH));
    if (newW <= W && newH <= H)
        return;

    // Centred over the parent; without one, over the screen.
    const QWidget* parent = parentWidget();
    const QRect P = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : A;
    const QRect rect(P.left() + (P.width() - newW) / 2, P.top() + (P.height() - newH) / 2, newW, newH);
    setGeometry(movedOntoScreen(rect, A, frame));
}
