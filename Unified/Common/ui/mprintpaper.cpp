#include "mprintpaper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Sizes within a point of each other are the same paper.
constexpr double kSamePaperTwips = 20.0;

// The toolkit's names of its page set-up controls.
const char* const kPageSizeList = "pageSizeCombo";
const char* const kPortraitButton = "portrait";
const char* const kLandscapeButton = "landscape";

int pageSizeIndex(const QComboBox& list, const QPageSize& size)
{
    for (int i = 0; i < list.count(); ++i) {
        const QVariant data = list.itemData(i);
        if (data.canConvert<QPageSize>() && data.value<QPageSize>().isEquivalentTo(size))
            return i;
    }
    for (int i = 0; i < list.count(); ++i) {
        const QVariant data = list.itemData(i);
        if (data.canConvert<QPageSize::PageSizeId>() && data.value<QPageSize::PageSizeId>() == size.id()
            && size.id() != QPageSize::Custom)
            return i;
    }
    return list.findText(size.name());
}

bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

QString paperName(const QPageSize& size, QPageLayout::Orientation orientation)
{
    QString name;
    switch (size.id()) {
    case QPageSize::Letter:
        name = QCoreApplication::translate("MainWindow", "Letter");
        break;
    case QPageSize::Custom:
        name = size.name();
        break;
    default:
        name = QPageSize::name(size.id());
        break;
    }
    return orientation == QPageLayout::Landscape ? QCoreApplication::translate("MainWindow", "landscape %1").arg(name)
                                                 : name;
}

MPaperFit fitPaper(const QSizeF& laidOut, const QSizeF& paper)
{
    MPaperFit fit;
    if (laidOut.width() <= 0 || laidOut.height() <= 0 || paper.width() <= 0 || paper.height() <= 0)
        return fit;
    if (std::abs(laidOut.width() - paper.width()) <= kSamePaperTwips
        && std::abs(laidOut.height() - paper.height()) <= kSamePaperTwips)
        return fit;
    fit.scale = std::min({ 1.0, paper.width() / laidOut.width(), paper.height() / laidOut.height() });
    fit.right = (paper.width() - fit.scale * laidOut.width()) / 2;
    fit.down = (paper.height() - fit.scale * laidOut.height()) / 2;
    return fit;
}

bool presetPaperControls(QWidget& pageSetup, const QPageLayout& layout, MMissingPaper missing)
{
    bool found = false;
    if (auto* list = pageSetup.findChild<QComboBox*>(QLatin1String(kPageSizeList))) {
        found = true;
        int index = pageSizeIndex(*list, layout.pageSize());
        if (index < 0 && missing == MMissingPaper::kOffered && layout.pageSize().isValid()) {
            list->addItem(layout.pageSize().name(), QVariant::fromValue(layout.pageSize()));
            index = list->count() - 1;
        }
        if (index >= 0)
            list->setCurrentIndex(index);
    }
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    if (auto* button = pageSetup.findChild<QRadioButton*>(QLatin1String(landscape ? kLandscapeButton
                                                                                  : kPortraitButton))) {
        found = true;
        // Clicked, as the user would, so that the set-up follows.
        if (!button->isChecked())
            button->click();
    }
    return found;
}

MPrintPaperWatch::MPrintPaperWatch(QWidget& dialog, QPrinter& printer)
    : m_dialog(dialog)
    , m_printer(printer)
    , m_layout(printer.pageLayout())
{
    qApp->installEventFilter(this);
}

MPrintPaperWatch::~MPrintPaperWatch()
{
    qApp->removeEventFilter(this);
}

bool MPrintPaperWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window != &m_dialog && isInside(window, &m_dialog)
            && presetPaperControls(*window, m_layout))
            m_shown = true;
    }
    return QObject::eventFilter(watched, event);
}

void MPrintPaperWatch::keep()
{
    if (m_shown)
        return;
    m_printer.setPageSize(m_layout.pageSize());
    m_printer.setPageOrientation(m_layout.orientation());
    // Margins below another printer's least fall back to its least.
    if (!m_printer.setPageMargins(m_layout.margins(), m_layout.units()))
        m_printer.setPageMargins(m_printer.pageLayout().minimumMargins(), m_printer.pageLayout().units());
}
