/*
 * Builds one shared set of graph option widgets, hands them out as plain pointers and arranges
 * them in rows, so that forms differ only in layout, limits and translation context. The widgets
 * have to be created before anything else in the struct is used; buildGroup does that itself.
 * Combo boxes start with blank items and get their words in retranslate, while controls passes the
 * same widgets to the graph settings, which connect to them. The free functions at the end serve
 * the dialogs around the group: the stored unit choice, the preview and the button row.
 */
#include "mgraphoptionsform.h"

#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "ui/mprintablewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The least size is one number for both units, so it stands for a smaller graph when the boxes
// show centimetres than when they show inches.
constexpr double kLeastSize = MGraphSettings::kLeastSizeShown;
constexpr double kSizeStep = 0.1;
constexpr double kInitialSize = 2.0;
constexpr int kSizeDecimals = 2;
constexpr int kInitialRange = 8;
constexpr char kMarginUnitsKey[] = "Defaults/MarginUnits";
// The insert-graph forms' limits, which stored graphs are loaded within.
constexpr double kDialogMaxSize = MGraphSettings::kGreatestStoredSize;
constexpr int kDialogRangeLimit = MGraphSettings::kStoredRangeLimit;

// The parent owns the widget, so the form struct holds plain pointers and deletes nothing. The
// pointers are good only while that parent lives.
template <class T>
T* make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QDoubleSpinBox* makeSize(QWidget* parent, const char* name, double maxSize)
{
    auto* box = make<QDoubleSpinBox>(parent, name);
    // Decimals come before the range and the value, because the box rounds both to the number of
    // decimals it has at that moment.
    box->setDecimals(kSizeDecimals);
    box->setRange(kLeastSize, maxSize);
    box->setSingleStep(kSizeStep);
    box->setValue(kInitialSize);
    return box;
}

QSpinBox* makeBound(QWidget* parent, const char* name, int least, int greatest, int value)
{
    auto* box = make<QSpinBox>(parent, name);
    // The range must be set before the value: a new spin box allows 0 to 99 and would turn a
    // starting value of -8 into 0.
    box->setRange(least, greatest);
    box->setValue(value);
    return box;
}

QLabel* makeCentred(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The closing stretch takes up the spare width and keeps the widgets together at the left. A
// caller that will add more to the same row passes false, so that the stretch ends up after the
// last widget and not between the two groups.
void addAll(QHBoxLayout* row, std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    if (stretch)
        row->addStretch();
}

} // namespace

void MGraphOptionsForm::create(QWidget* parent, double maxSize, int rangeLimit)
{
    sizeLabel = make<QLabel>(parent, "sizeLabel");
    physicalWidth = makeSize(parent, "physicalWidth", maxSize);
    label = makeCentred(parent, "label");
    physicalHeight = makeSize(parent, "physicalHeight", maxSize);
    physicalUnits = make<QComboBox>(parent, "physicalUnits");
    // Blank items fix the count and order of the choices: index 0 is inches and index 1
    // centimetres, for retranslate and for the settings' unit conversion alike.
    physicalUnits->addItems({QString(), QString()});
    bigger = make<QToolButton>(parent, "bigger");
    smaller = make<QToolButton>(parent, "smaller");
    resetPhysicalSize = make<QToolButton>(parent, "resetPhysicalSize");
    label_2 = make<QLabel>(parent, "label_2");
    // The two bounds of an axis meet at 0, so a typed range cannot be reversed and always contains
    // 0. Both may be 0 at once; makeGraph then draws 0 to 1.
    xMin = makeBound(parent, "xMin", -rangeLimit, 0, -kInitialRange);
    label_3 = makeCentred(parent, "label_3");
    xMax = makeBound(parent, "xMax", 0, rangeLimit, kInitialRange);
    xUnits = make<QComboBox>(parent, "xUnits");
    // Indexes 0, 1 and 2 are decimal, degrees and radians, which the settings store as 1, 2 and 3.
    // Reordering the items would change the meaning of stored graphs.
    xUnits->addItems({QString(), QString(), QString()});
    label_4 = make<QLabel>(parent, "label_4");
    yMin = makeBound(parent, "yMin", -rangeLimit, 0, -kInitialRange);
    label_5 = makeCentred(parent, "label_5");
    yMax = makeBound(parent, "yMax", 0, rangeLimit, kInitialRange);
    yUnits = make<QComboBox>(parent, "yUnits");
    yUnits->addItems({QString(), QString(), QString()});
    logicalSizePresets = make<QPushButton>(parent, "logicalSizePresets");
    labelAxes = make<QCheckBox>(parent, "labelAxes");
    labelScale = make<QCheckBox>(parent, "labelScale");
    drawGrid = make<QCheckBox>(parent, "drawGrid");
    fractionalGridlines = make<QCheckBox>(parent, "fractionalGridlines");
    squareAspectRatio = make<QCheckBox>(parent, "squareAspectRatio");
}

// Needs the widgets and their blank combo items to exist already. Item texts are replaced in
// place, so it can run again after a language change without losing the chosen index.
void MGraphOptionsForm::retranslate(const char* context, const char* presetText)
{
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    sizeLabel->setText(tr("W"));
    physicalWidth->setToolTip(tr("The width of the graph"));
    label->setText(QString::fromUtf8("\xC3\x97 H"));
    physicalHeight->setToolTip(tr("The height of the graph"));
    physicalUnits->setItemText(0, tr("inches"));
    physicalUnits->setItemText(1, tr("cm"));
    bigger->setText(tr("+"));
    bigger->setToolTip(tr("Enlarge by 10%"));
    // The source text is read as UTF-8, so these bytes show as a true minus sign when there is no
    // translation.
    smaller->setText(tr("\xE2\x88\x92"));
    smaller->setToolTip(tr("Shrink by 10%"));
    resetPhysicalSize->setText(tr("Reset"));
    resetPhysicalSize->setToolTip(tr("Reset to the standard size"));
    label_2->setText(tr("X"));
    xMin->setToolTip(tr("The minimum value of x"));
    label_3->setText(tr("to"));
    xMax->setToolTip(tr("The maximum value of x"));
    label_4->setText(tr("Y"));
    yMin->setToolTip(tr("The minimum value of y"));
    label_5->setText(tr("to"));
    yMax->setToolTip(tr("The maximum value of y"));
    for (QComboBox* units : {xUnits, yUnits}) {
        units->setItemText(0, tr("Decimal"));
        units->setItemText(1, tr("Degrees"));
        units->setItemText(2, tr("Radians"));
    }
    xUnits->setToolTip(tr("The units of the x-axis"));
    yUnits->setToolTip(tr("The units of the y-axis"));
    logicalSizePresets->setText(tr(presetText));
    logicalSizePresets->setToolTip(tr("Common settings for the x-axis and y-axis"));
    // The doubled ampersand shows as one; a single one would mark the next character as a keyboard
    // shortcut.
    labelAxes->setText(tr("Label axes x && y"));
    labelScale->setText(tr("Label scales on axes"));
    drawGrid->setText(tr("Draw grid"));
    fractionalGridlines->setText(tr("Fractional gridlines"));
    squareAspectRatio->setText(tr("Force 1:1 aspect ratio"));
}

// Copies pointers only, so the record must not outlive the widgets. The plain labels are left out
// because the settings neither read nor change them.
MGraphSettings::Controls MGraphOptionsForm::controls() const
{
    MGraphSettings::Controls c;
    c.physicalWidth = physicalWidth;
    c.physicalHeight = physicalHeight;
    c.physicalUnits = physicalUnits;
    c.bigger = bigger;
    c.smaller = smaller;
    c.resetPhysicalSize = resetPhysicalSize;
    c.xMin = xMin;
    c.xMax = xMax;
    c.xUnits = xUnits;
    c.yMin = yMin;
    c.yMax = yMax;
    c.yUnits = yUnits;
    c.logicalSizePresets = logicalSizePresets;
    c.labelAxes = labelAxes;
    c.labelScale = labelScale;
    c.drawGrid = drawGrid;
    c.fractionalGridlines = fractionalGridlines;
    c.squareAspectRatio = squareAspectRatio;
    return c;
}

// The row comes back without a parent and belongs to whichever layout it is added to. With buttons
// it places the same three widgets as resizeButtonsRow, so a form uses one or the other.
QHBoxLayout* MGraphOptionsForm::sizeRow(bool withButtons)
{
    auto* row = new QHBoxLayout();
    addAll(row, {sizeLabel, physicalWidth, label, physicalHeight, physicalUnits}, !withButtons);
    if (withButtons)
        addAll(row, {bigger, smaller, resetPhysicalSize});
    return row;
}

QHBoxLayout* MGraphOptionsForm::resizeButtonsRow()
{
    auto* row = new QHBoxLayout();
    addAll(row, {bigger, smaller, resetPhysicalSize});
    return row;
}

QHBoxLayout* MGraphOptionsForm::xRow(bool withPresets)
{
    auto* row = new QHBoxLayout();
    // The stretch is held back when the preset button follows, so that the button stands right
    // beside the units.
    addAll(row, {label_2, xMin, label_3, xMax, xUnits}, !withPresets);
    if (withPresets)
        addAll(row, {logicalSizePresets});
    return row;
}

QHBoxLayout* MGraphOptionsForm::yRow()
{
    auto* row = new QHBoxLayout();
    addAll(row, {label_4, yMin, label_5, yMax, yUnits});
    return row;
}

QVBoxLayout* MGraphOptionsForm::checkColumn()
{
    auto* column = new QVBoxLayout();
    for (QCheckBox* box : {labelAxes, labelScale, drawGrid, fractionalGridlines, squareAspectRatio})
        column->addWidget(box);
    // The stretch keeps the boxes at the top when the rows beside them are taller.
    column->addStretch();
    return column;
}

void MGraphOptionsForm::buildGroup(QGroupBox* group)
{
    create(group, kDialogMaxSize, kDialogRangeLimit);
    auto* whole = new QHBoxLayout(group);
    auto* rows = new QVBoxLayout();
    rows->addLayout(sizeRow(false));
    auto* line = new QFrame(group);
    line->setObjectName(QStringLiteral("frame"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    rows->addWidget(line);
    rows->addLayout(xRow(false));
    rows->addLayout(yRow());
    QHBoxLayout* buttons = resizeButtonsRow();
    // The row holds three buttons and a stretch, so its count is 4 and index 3 puts the preset
    // button after Reset but before the stretch.
    buttons->insertWidget(buttons->count() - 1, logicalSizePresets);
    rows->addLayout(buttons);
    whole->addLayout(rows);
    whole->addLayout(checkColumn());
}

int storedMarginUnits()
{
    // A missing key gives 0, which is inches. A QSettings built without arguments finds its store
    // by the application's organization and application names, so those must be set before this
    // runs.
    return QSettings().value(QLatin1String(kMarginUnitsKey), 0).toInt();
}

void storeMarginUnits(int index)
{
    QSettings().setValue(QLatin1String(kMarginUnitsKey), index);
}

// The rows are words, blank, graph; exchanging the first and last entries gives graph, blank,
// words, with the blank row still between them.
MMathList stackGraphWithText(const QString& text, MGeometryGraph* graph, bool textFirst)
{
    const MMathObject words{CString(text)};
    const MMathObject blank(" ");
    const MMathObject plane(static_cast<MShape*>(graph));
    const MMathObject* order[] = {&words, &blank, &plane};
    if (!textFirst)
        std::swap(order[0], order[2]);
    MVerticalList rows;
    for (const MMathObject* row : order)
        rows.appendObject(*row);
    MMathList list;
    list.append(MMathObject(rows));
    return list;
}

QScrollArea* makePreviewArea(QWidget* parent, const char* areaName, MPrintableWidget*& preview,
                             const char* previewName)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(areaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The preview is made without a parent because setWidget hands it to the scroll area. The
    // caller's pointer is only a way to reach it and must not be deleted.
    preview = new MPrintableWidget();
    preview->setObjectName(QLatin1String(previewName));
    area->setWidget(preview);
    return area;
}

QDialogButtonBox* makeDialogButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setOrientation(Qt::Horizontal);
    buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    // Help raises neither of these two signals, so pressing it leaves the dialog open.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
