/*
 * Edits paper size, orientation and margins in the working copy. The twips stored there are the
 * master values: the spin boxes show them divided by unitFactor(), and the margin slots turn an
 * edited value back with toTwips(). The margin boxes are blocked while values are merely shown
 * again, so that rounding or clamping on screen does not alter the stored margins. Turning the
 * page sets them with signals on, because there the slots have to store the result.
 */
#include "mpreferencepagemargins.h"

#include "mpreferences.h"

#include "ui_mpreferencepagemargins.h"

#include <QSettings>
#include <QSignalBlocker>

#include <cmath>

namespace {

const char kMarginUnitsKey[] = "Defaults/MarginUnits";
constexpr int kInches = 0;
constexpr int kCentimetres = 1;
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerCentimetre = 1440.0 / 2.54;
// The largest margins each unit offers: left and right, top and bottom.
constexpr double kMaxSideInches = 8.0;
constexpr double kMaxEndInches = 10.0;
constexpr double kMaxSideCentimetres = 20.0;
constexpr double kMaxEndCentimetres = 25.0;

// The paper size codes of the combo box's items, in item order.
constexpr int kPaperCodes[] = { 2, 0, 3 };
constexpr int kPaperCount = int(sizeof(kPaperCodes) / sizeof(kPaperCodes[0]));

void showValue(QDoubleSpinBox* box, double value)
{
    // The box rounds to its decimals, and its slot would store the rounded figure. With two
    // decimals, 576 twips show as 1.02 centimetres, which would come back as 578.
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

MPreferencePageMargins::MPreferencePageMargins(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageMargins)
{
    m_ui->setupUi(this);
    QSettings settings;
    // Anything but the two known units reads as inches.
    if (settings.value(QLatin1String(kMarginUnitsKey), kInches).toInt() == kCentimetres)
        m_ui->unitsCombo->setCurrentIndex(kCentimetres);
    // If centimetres were chosen above, the unit slot has already set the maxima and loaded once.
    // With the index unchanged that slot does not run, and this call does the filling.
    loadControls();
}

MPreferencePageMargins::~MPreferencePageMargins()
{
    // Kept whether the dialog was accepted or not.
    QSettings settings;
    // The combo box still exists here, since Qt deletes child widgets later, in the base class
    // destructor. It is reached through m_ui, so this must come before the delete.
    settings.setValue(QLatin1String(kMarginUnitsKey), m_ui->unitsCombo->currentIndex());
    delete m_ui;
}

double MPreferencePageMargins::unitFactor() const
{
    // Any index but 0 counts as centimetres, the same test as in the unit slot, so factor and
    // maxima agree.
    return m_ui->unitsCombo->currentIndex() == kInches ? kTwipsPerInch : kTwipsPerCentimetre;
}

qint32 MPreferencePageMargins::toTwips(double value) const
{
    // Drops the fraction: 0.33 inches are 475.2 twips and are stored as 475.
    return qint32(std::trunc(value * unitFactor()));
}

void MPreferencePageMargins::loadControls()
{
    const MPreferences& p = *preferences();
    const double factor = unitFactor();
    showValue(m_ui->leftMargin, p.margins.left / factor);
    showValue(m_ui->topMargin, p.margins.top / factor);
    showValue(m_ui->rightMargin, p.margins.right / factor);
    showValue(m_ui->bottomMargin, p.margins.bottom / factor);
    // An unknown paper size leaves the combo box where it is.
    for (int i = 0; i < kPaperCount; ++i) {
        if (p.defaultPageSize == kPaperCodes[i])
            m_ui->paperSize->setCurrentIndex(i);
    }
    // Unblocked, a changed index would run the orientation slot, which would turn the margins just
    // loaded and store them.
    const QSignalBlocker blocker(m_ui->pageOrientation);
    m_ui->pageOrientation->setCurrentIndex(p.defaultPageOrientation != 0 ? 1 : 0);
}

void MPreferencePageMargins::restoreDefaults()
{
    MPreferences factory;
    factory.setDefaults();
    MPreferences& p = *preferences();
    p.margins = factory.margins;
    p.defaultPageSize = factory.defaultPageSize;
    p.defaultPageOrientation = factory.defaultPageOrientation;
    loadControls();
}

void MPreferencePageMargins::on_leftMargin_valueChanged(double value)
{
    preferences()->margins.left = toTwips(value);
}

void MPreferencePageMargins::on_topMargin_valueChanged(double value)
{
    preferences()->margins.top = toTwips(value);
}

void MPreferencePageMargins::on_rightMargin_valueChanged(double value)
{
    preferences()->margins.right = toTwips(value);
}

void MPreferencePageMargins::on_bottomMargin_valueChanged(double value)
{
    preferences()->margins.bottom = toTwips(value);
}

void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(const QString&)
{
    const bool centimetres = m_ui->unitsCombo->currentIndex() != kInches;
    const double side = centimetres ? kMaxSideCentimetres : kMaxSideInches;
    const double end = centimetres ? kMaxEndCentimetres : kMaxEndInches;
    // A lower maximum clamps the value shown; that must not be stored as a
    // margin, least of all converted with the new unit.
    for (QDoubleSpinBox* box : { m_ui->leftMargin, m_ui->rightMargin }) {
        const QSignalBlocker blocker(box);
        box->setMaximum(side);
    }
    for (QDoubleSpinBox* box : { m_ui->topMargin, m_ui->bottomMargin }) {
        const QSignalBlocker blocker(box);
        box->setMaximum(end);
    }
    // Shows the unchanged twips in the new unit. The maxima must be set before this: 8640 twips
    // are 6 inches or 15.24 centimetres, and the old limit of 8 would cut the new figure.
    loadControls();
}

void MPreferencePageMargins::on_paperSize_currentIndexChanged(int index)
{
    // The field takes the code, not the index: item 1 stores 0 and item 2 stores 3.
    if (index >= 0 && index < kPaperCount)
        preferences()->defaultPageSize = kPaperCodes[index];
}

// Reads all four values before setting the first, since each setValue() overwrites a value that
// another box still needs.
void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int index)
{
    // The margins turn with the page; each box stores what it now shows.
    const double left = m_ui->leftMargin->value();
    const double top = m_ui->topMargin->value();
    const double right = m_ui->rightMargin->value();
    const double bottom = m_ui->bottomMargin->value();
    // Left 1.0, top 0.5, right 0.75 and bottom 0.25 become left 0.25, top 1.0, right 0.5 and
    // bottom 0.75.
    if (index != 0) {
        m_ui->leftMargin->setValue(bottom);
        m_ui->bottomMargin->setValue(right);
        m_ui->rightMargin->setValue(top);
        m_ui->topMargin->setValue(left);
        preferences()->defaultPageOrientation = 1;
    } else {
        // The opposite turn: it brings back the margins from before the landscape turn, provided
        // no box had to clamp a value to its maximum.
        m_ui->leftMargin->setValue(top);
        m_ui->topMargin->setValue(right);
        m_ui->rightMargin->setValue(bottom);
        m_ui->bottomMargin->setValue(left);
        preferences()->defaultPageOrientation = 0;
    }
}
