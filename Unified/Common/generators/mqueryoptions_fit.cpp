// Growing an options dialog once so that its sample questions show.
//
// On the first refresh the dialog compares what its preview area shows with
// what the preview needs for one to four samples, picks the most samples
// whose extra height fits in the room left on the screen, and grows by that
// much (and by what its own size hint asks), never shrinking. The growth is
// limited to 90 % of the available screen (minus the window frame) and, in
// height, to 130 % of the dialog's height before the fit. The grown dialog
// is centred over its parent and then moved onto the screen. All sizes are
// integer pixels and every division truncates, so the result is exact.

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

void MQueryOptions::fitPreviewToScreen()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    const QScreen* screen = this->screen();
    if (!area || !m_pPreview || !screen)
        return;

    const int W = width();
    const int H = height();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const int mL = client.left() - frame.left();
    const int mT = client.top() - frame.top();
    const int mR = frame.right() - client.right();
    const int mB = frame.bottom() - client.bottom();

    const QRect A = screen->availableVirtualGeometry();
    const int maxW = kScreenShareTenths * A.width() / 10 - mL - mR;
    const int maxH = std::min(kScreenShareTenths * A.height() / 10 - mT - mB, kHeightGrowthTenths * H / 10);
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
    QRect rect(P.left() + (P.width() - newW) / 2, P.top() + (P.height() - newH) / 2, newW, newH);
    if (rect.top() < mT)
        rect.moveTop(mT);
    if (rect.left() < mL)
        rect.moveLeft(mL);
    if (rect.bottom() + mB > A.bottom())
        rect.moveBottom(A.bottom() - mB);
    if (rect.right() + mR > A.right())
        rect.moveRight(A.right() - mR);
    setGeometry(rect);
}
