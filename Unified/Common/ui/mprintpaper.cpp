/*
 * Carries paper size, orientation and margins between a QPageLayout and the toolkit's own page
 * set-up controls, which are found by object name. presetPaperControls writes a layout into them,
 * and readPageSetupChoice turns what they hold into a new layout. MPrintPaperWatch copies the
 * printer's layout when it is made, presets the dialog's windows as they are shown, and in keep()
 * writes the copy back if no window was preset. fitPaper is plain geometry, and paperName only
 * builds text.
 */
#include "mprintpaper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

// Sizes within a point of each other are the same paper.
constexpr double kSamePaperTwips = 20.0;

// The toolkit's names of its page set-up controls.
const char* const kPageSizeList = "pageSizeCombo";
const char* const kPortraitButton = "portrait";
const char* const kLandscapeButton = "landscape";
const char* const kUnitList = "unitCombo";
const char* const kMarginBoxes[] = { "leftMargin", "topMargin", "rightMargin", "bottomMargin" };
const char* const kPaperWidthBox = "pageWidth";
const char* const kPaperHeightBox = "pageHeight";

// The margin a box shows, where it shows the value as it was shown: the
// value itself, else what the box holds now.
double marginChosen(const QDoubleSpinBox& box, double shown)
{
    // Half a step of the box's last decimal is the tolerance. With 2 decimals the step is 0.01, so
    // a shown 0.1968 rounds to 0.20: a box at 0.20 gives back 0.1968, and one at 0.21 gives 0.21.
    const double step = std::pow(10.0, -box.decimals());
    const double shownRounded = std::round(shown / step) * step;
    return std::abs(box.value() - shownRounded) < step / 2 ? shown : box.value();
}

// Searches from the surest match to the loosest: an equivalent QPageSize as the entry's data, then
// the same standard id, then the size's name as the entry's text. The result is -1 when all three
// passes fail.
int pageSizeIndex(const QComboBox& list, const QPageSize& size)
{
    for (int i = 0; i < list.count(); ++i) {
        const QVariant data = list.itemData(i);
        if (data.canConvert<QPageSize>() && data.value<QPageSize>().isEquivalentTo(size))
            return i;
    }
    for (int i = 0; i < list.count(); ++i) {
        const QVariant data = list.itemData(i);
        // All custom sizes share the id Custom, so a match on it could pick an entry with other
        // dimensions.
        if (data.canConvert<QPageSize::PageSizeId>() && data.value<QPageSize::PageSizeId>() == size.id()
            && size.id() != QPageSize::Custom)
            return i;
    }
    return list.findText(size.name());
}

// Walks up the parents, across window borders, so a window owned by the dialog counts as inside
// it. A widget is inside itself, and null is inside nothing.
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
    // A side of zero or less on either paper gives the identity, which also keeps zero out of the
    // divisions below.
    if (laidOut.width() <= 0 || laidOut.height() <= 0 || paper.width() <= 0 || paper.height() <= 0)
        return fit;
    // Both sides must agree, so the same sheet turned on its side does not count as equal.
    if (std::abs(laidOut.width() - paper.width()) <= kSamePaperTwips
        && std::abs(laidOut.height() - paper.height()) <= kSamePaperTwips)
        return fit;
    // The tighter side sets the scale, and the slack is split evenly. Pages of 12240 by 15840 on
    // paper of 11906 by 16838 get min(1, 0.973, 1.063) = 0.973, so right is 0 and down about 715.
    // On larger paper the 1.0 wins and the pages are only centred.
    fit.scale = std::min({ 1.0, paper.width() / laidOut.width(), paper.height() / laidOut.height() });
    fit.right = (paper.width() - fit.scale * laidOut.width()) / 2;
    fit.down = (paper.height() - fit.scale * laidOut.height()) / 2;
    return fit;
}

bool readPageSetupChoice(const QWidget& pageSetup, const QPageLayout& shown, QPageLayout& chosen)
{
    const auto* list = pageSetup.findChild<QComboBox*>(QLatin1String(kPageSizeList));
    const auto* landscape = pageSetup.findChild<QRadioButton*>(QLatin1String(kLandscapeButton));
    const auto* units = pageSetup.findChild<QComboBox*>(QLatin1String(kUnitList));
    const QDoubleSpinBox* boxes[4] = {};
    for (int i = 0; i < 4; ++i)
        boxes[i] = pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(kMarginBoxes[i]));
    // The portrait button and the paper's size boxes are not required. On this return chosen is
    // left untouched.
    if (!list || !landscape || !units || !units->currentData().canConvert<QPageLayout::Unit>()
        || std::find(std::begin(boxes), std::end(boxes), nullptr) != std::end(boxes))
        return false;

    const QPageLayout::Unit unit = units->currentData().value<QPageLayout::Unit>();
    const QPageLayout::Orientation orientation = landscape->isChecked() ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait;
    QPageSize size;
    const QVariant paper = list->currentData();
    if (paper.canConvert<QPageSize>()) {
        size = paper.value<QPageSize>();
    } else {
        // The custom entry: the size its boxes give, the way up it is shown.
        const auto* width = pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(kPaperWidthBox));
        const auto* height = pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(kPaperHeightBox));
        if (width && height) {
            // The boxes give the sheet as it lies, while QPageSize holds the upright form and
            // leaves the turning to the orientation: 11 by 8.5 in landscape becomes a size of 8.5
            // by 11.
            QSizeF portrait(width->value(), height->value());
            if (orientation == QPageLayout::Landscape)
                portrait.transpose();
            size = QPageSize(portrait, QPageSize::Unit(unit));
        }
    }
    // A custom entry without its two size boxes leaves size invalid, and the paper shown at the
    // start then stands.
    if (!size.isValid())
        size = shown.pageSize();

    // Read in the unit of the list, so that these numbers can be compared with what the boxes
    // hold.
    const QMarginsF shownMargins = shown.margins(unit);
    const QMarginsF margins(marginChosen(*boxes[0], shownMargins.left()), marginChosen(*boxes[1], shownMargins.top()),
                            marginChosen(*boxes[2], shownMargins.right()),
                            marginChosen(*boxes[3], shownMargins.bottom()));
    // Margins left as shown keep the unit they came in, and so their value.
    const bool marginsAsShown = margins == shownMargins;
    // The four margins go together: one changed margin puts all of them in the list's unit.
    chosen = QPageLayout(size, orientation, marginsAsShown ? shown.margins() : margins,
                         marginsAsShown ? shown.units() : unit);
    chosen.setMode(QPageLayout::FullPageMode);
    return true;
}

// True means that a paper list or the wanted button was there, even when the list lacks the paper
// and its selection stays as it was.
bool presetPaperControls(QWidget& pageSetup, const QPageLayout& layout, MMissingPaper missing)
{
    bool found = false;
    if (auto* list = pageSetup.findChild<QComboBox*>(QLatin1String(kPageSizeList))) {
        found = true;
        int index = pageSizeIndex(*list, layout.pageSize());
        // The added entry carries a QPageSize as its data, the form that pageSizeIndex and
        // readPageSetupChoice look for first, so it can be found and read back later.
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

// Make the watch before the dialog runs, since m_layout is a copy of the printer's layout at this
// moment. The filter sits on the application because the windows to preset may not exist yet.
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

// Runs for the application's events, so the cheap test of the type comes first. The dialog itself
// is passed over, and a window without paper controls leaves m_shown false. The event still goes
// on to its receiver.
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
    // Size and orientation go in before the margins, because the least margins a printer accepts
    // depend on the paper in force.
    m_printer.setPageSize(m_layout.pageSize());
    m_printer.setPageOrientation(m_layout.orientation());
    // Margins below another printer's least fall back to its least.
    if (!m_printer.setPageMargins(m_layout.margins(), m_layout.units()))
        m_printer.setPageMargins(m_printer.pageLayout().minimumMargins(), m_printer.pageLayout().units());
}
