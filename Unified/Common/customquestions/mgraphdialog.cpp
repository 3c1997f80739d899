/*
 * Lets the user set up a coordinate grid and rows of graph text, shows the result in a live
 * preview and prints it. The settings and the element list hold the state. Each redraw or print
 * builds a fresh math list from them, so preview and paper come from the same path. Changes by the
 * user arrive as changedByUser signals and redraw the preview. The examples work the other way
 * round: they write to the settings and elements first, then bring the controls and preview up to
 * date. The remembered example picks are shared by all windows of this kind.
 */
#include "mgraphdialog.h"

#include "mgraphpaperlayout.h"
#include "musergraphelementlistwidget.h"
#include "musergraphelementwidget.h"

#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mhelppage.h"
#include "ui/minteraction.h"
#include "ui/mprintablewidget.h"
#include "util/mrandom.h"
#include "util/textutilities.h"
#include "util/twipspainter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopicGraph = 4;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 665;
constexpr int kPreviewWidth = 781;
constexpr int kPreviewHeight = 500;
constexpr double kMaxSizeInches = 90.0;
constexpr int kRangeLimit = 100000;
constexpr double kStandardInches = 4.0;
// Sizes given to setPhysicalSize are in 1/1440 inch, so 4 inches is 4 * 1440 = 5760. The standard
// size above is in plain inches.
constexpr double kStartSize = 5760.0; // 4 inches
constexpr int kStartRange = 10;
// The same red as the fourth entry of kRowColors.
constexpr int kNewRowColor = 0x0505F0;
constexpr int kLaterRowColor = 0x323232;
// The colours of the first four rows after an example reset (0x00BBGGRR):
// dark blue, green, purple and red.
constexpr int kRowColors[] = {0xAA0000, 0x00AA00, 0xBF197F, 0x0505F0};
// The window begins with the form's two rows and one more.
constexpr int kStartRows = 3;
// Must not exceed the length of kRowColors, because resetForExample indexes that array with every
// row number below this.
constexpr int kExampleRows = 4;

// The last two picks of each example menu, for the whole run.
struct MExamplePicks
{
    // Examples are numbered from 1, so the 0 in fresh picks matches no draw and rules nothing out.
    int last = 0;
    int beforeLast = 0;
    // Stays false until the first draw of this menu; the advanced menu uses it to keep one example
    // from coming first.
    bool anyShown = false;

    // The older pick is overwritten before the newer one. With last 3 and beforeLast 7,
    // remembering 5 leaves last 5 and beforeLast 3, so 7 may be drawn again.
    void remember(int n)
    {
        beforeLast = last;
        last = n;
        anyShown = true;
    }
};
MExamplePicks g_simplePicks;
MExamplePicks g_advancedPicks;

// A draw differs from both remembered picks, so a cap is never reached with
// more than three examples to choose from; the cap keeps the loop bounded.
constexpr int kMaxExampleDraws = 1000;

// Draws numbers from 1 to count until one differs from both remembered picks and passes the
// caller's test, then remembers it. If the attempts run out, the last number drawn is used even
// though it was rejected, so the caller gets a number in range either way.
template <class Allowed>
int drawExample(int count, MExamplePicks& picks, Allowed allowed)
{
    int n = 1;
    for (int attempt = 0; attempt < kMaxExampleDraws; ++attempt) {
        n = randomInt(1, count);
        if (n != picks.last && n != picks.beforeLast && allowed(n))
            break;
    }
    picks.remember(n);
    return n;
}

} // namespace

// --- the form ---------------------------------------------------------------------

void MGraphDialogForm::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MGraphDialog"));
    window->resize(kWindowWidth, kWindowHeight);
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    auto* outer = new QVBoxLayout(centralwidget);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* top = new QHBoxLayout();
    top->setObjectName(QStringLiteral("horizontalLayout_6"));

    // The option controls have to exist before the rows and the check column are taken from them
    // below.
    options.create(centralwidget, kMaxSizeInches, kRangeLimit);
    auto* rows = new QVBoxLayout();
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(6);
    QHBoxLayout* sizeRow = options.sizeRow(true);
    sizeRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    rows->addLayout(sizeRow);
    QHBoxLayout* xRow = options.xRow(true);
    xRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    rows->addLayout(xRow);
    QHBoxLayout* yRow = options.yRow();
    yRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    rows->addLayout(yRow);
    rows->addStretch();
    top->addLayout(rows);
    QVBoxLayout* checks = options.checkColumn();
    checks->setObjectName(QStringLiteral("verticalLayout_5"));
    top->addLayout(checks);
    graphElements = new MUserGraphElementListWidget(centralwidget);
    graphElements->setObjectName(QStringLiteral("graphElements"));
    graphElements->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The stretch factor of 1 gives spare width to the element rows; the preview below gets spare
    // height in the same way.
    top->addWidget(graphElements, 1);
    outer->addLayout(top);

    scrollArea = makePreviewArea(centralwidget, "scrollArea", graphPreview, "graphPreview");
    graphPreview->resize(kPreviewWidth, kPreviewHeight);
    graphPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(scrollArea, 1);
    window->setCentralWidget(centralwidget);

    auto* menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuPrint = new QMenu(menubar);
    menuPrint->setObjectName(QStringLiteral("menuPrint"));
    menuHelp = new QMenu(menubar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menubar);
    // The object name is more than a label here: connectSlotsByName finds the slot
    // on_<name>_triggered by it. Renaming an action without its slot leaves the menu entry doing
    // nothing.
    auto action = [window](const char* name) {
        auto* a = new QAction(window);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    const QIcon printIcon(QStringLiteral(":/res/Toolbar/office-print.ico"));
    actionPrint_one_graph = action("actionPrint_one_graph");
    actionPrint_one_graph->setIcon(printIcon);
    actionPrint_as_many_as_possible = action("actionPrint_as_many_as_possible");
    actionPrint_as_many_as_possible->setIcon(printIcon);
    actionSimple_example = action("actionSimple_example");
    actionAdvanced_example = action("actionAdvanced_example");
    actionHelp = action("actionHelp");
    menubar->addAction(menuPrint->menuAction());
    menubar->addAction(menuHelp->menuAction());
    menuPrint->addAction(actionPrint_one_graph);
    menuPrint->addAction(actionPrint_as_many_as_possible);
    menuHelp->addAction(actionSimple_example);
    menuHelp->addAction(actionAdvanced_example);
    menuHelp->addAction(actionHelp);

    retranslateUi(window);
    // Has to come last, since it connects only children that already exist and have their names.
    QMetaObject::connectSlotsByName(window);
}

// Sets texts only and creates nothing, so it can be repeated. The context string is written out
// because translations are looked up under the window's class name, not the form's.
void MGraphDialogForm::retranslateUi(QMainWindow* window)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("MGraphDialog", text); };
    window->setWindowTitle(tr("Graphing and Graph Paper Utility"));
    options.retranslate("MGraphDialog", "Presets");
    menuPrint->setTitle(tr("Print"));
    menuHelp->setTitle(tr("Help"));
    actionPrint_one_graph->setText(tr("Print one graph..."));
    actionPrint_as_many_as_possible->setText(tr("Print as many as possible..."));
    actionSimple_example->setText(tr("Simple example"));
    actionAdvanced_example->setText(tr("Advanced example"));
    actionHelp->setText(tr("Help"));
}

// --- the window -------------------------------------------------------------------

MGraphDialog::MGraphDialog(QWidget* parent) : QMainWindow(parent), m_ui(new MGraphDialogForm)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->setupUi(this);
    // The unit choice outlives the window: it is restored here and stored again by the destructor.
    m_ui->options.physicalUnits->setCurrentIndex(storedMarginUnits());

    m_settings.setStandardSize(kStandardInches, kStandardInches);
    m_settings.setControls(m_ui->options.controls());
    m_settings.setPhysicalSize(kStartSize, kStartSize);
    m_settings.setRange(-kStartRange, kStartRange, -kStartRange, kStartRange);

    MUserGraphElementListWidget* list = m_ui->graphElements;
    list->m_nNewElementColor = kNewRowColor;
    // The loop below uses elementAt without a null check, so the list must hold kStartRows rows by
    // then; this call adds the third.
    list->addElementWidget();
    for (int i = 0; i < kStartRows; ++i)
        list->m_elementList.elementAt(i)->setColor(kRowColors[i]);

    // Both sources lead to the same full redraw, so no change needs to say what it touched.
    connect(&m_settings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(list, &MUserGraphElementListWidget::changedByUser, this, &MGraphDialog::redrawPreview);

    // The starting values were set on the settings and elements directly; these calls carry them
    // to the controls before the first preview is drawn.
    m_settings.updateControls();
    list->updateControls();
    list->setFocus();
    redrawPreview();
}

MGraphDialog::~MGraphDialog()
{
    // The index is read through m_ui, so it must be stored before the form is deleted.
    storeMarginUnits(m_ui->options.physicalUnits->currentIndex());
    delete m_ui;
}

// Makes a new graph from the current settings, lets the elements draw into it in one pass, and
// wraps it as the only shape of a new list. Nothing is kept between calls, so a result shows the
// state at the moment of the call.
MMathList MGraphDialog::buildGraphList()
{
    MGeometryGraph* graph = m_settings.makeGraph();
    m_ui->graphElements->m_elementList.drawAll(graph);
    MMathList list;
    list.appendShape(graph);
    return list;
}

// Runs in answer to the element list's changedByUser and updates that same list, so updateControls
// must not emit changedByUser, or the two would call each other without end.
void MGraphDialog::redrawPreview()
{
    m_ui->graphPreview->setMathList(buildGraphList());
    m_ui->graphElements->updateControls();
}

// QMainWindow, unlike QDialog, does not close on Escape by itself. Other keys go on to the base
// class.
void MGraphDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// --- printing -----------------------------------------------------------------------

void MGraphDialog::paintGraphCopies(QPainter* painter, MMathList& list, const QVector<MIntPoint>& origins)
{
    // Each draw gets its own copy of the point, so the laid-out origins stay as they are whatever
    // draw does with its argument.
    for (const MIntPoint& origin : origins) {
        MIntPoint at = origin;
        list.draw(painter, at, 0);
    }
}

// Builds and measures the graph, lets the user choose a printer, then lays out the page and paints
// the copies. The list is built once, before the dialog, so the measured extent belongs to the
// very graph that is painted. A cancelled dialog ends quietly; a printer that cannot be opened is
// logged and reported to the user.
void MGraphDialog::printGraphs(bool asMany)
{
    MMathList list = buildGraphList();
    const MTextExtent extent = list.measure();

    QPrinter printer(QPrinter::HighResolution);
    // Read before the orientation is changed and the dialog shown. The rectangle is read again
    // once painting has begun, when the user's choices are in place, and chooseGraphPaperRect
    // settles on one from the two.
    const QRectF first = printer.pageLayout().paintRect(QPageLayout::Inch);
    if (graphPaperWantsLandscape(extent))
        printer.setPageOrientation(QPageLayout::Landscape);
    MPrintPageRange range;
    range.offered = false;
    if (!interaction().printDialog(nullptr, printer, range))
        return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        programLog().addFormatted(2, "MGraphDialog::printGraphs() - The printer could not be opened.");
        askUser(this, QMessageBox::Warning, windowTitle(), tr("The graph could not be printed."), QMessageBox::Ok);
        return;
    }
    // The layout's origins and the graph are in page units, so the painter needs this scale before
    // anything is drawn.
    setUpTwipsPainter(&painter, 0x000000, 1.0);
    const QRectF second = printer.pageLayout().paintRect(QPageLayout::Inch);
    CString warning;
    const QRectF inches = chooseGraphPaperRect(second, first, &warning);
    // A warning about the paper rectangle goes to the log only; printing continues with the
    // rectangle chosen.
    if (!warning.isEmpty())
        programLog().addFormatted(2, "%s", warning.constData());
    const MGraphPaperLayout layout = layOutGraphPaper(inches, extent, asMany);
    paintGraphCopies(&painter, list, layout.origins);
    painter.end();
}

void MGraphDialog::on_actionPrint_one_graph_triggered()
{
    printGraphs(false);
}

void MGraphDialog::on_actionPrint_as_many_as_possible_triggered()
{
    printGraphs(true);
}

void MGraphDialog::on_actionHelp_triggered()
{
    openHelpPage(this, kHelpTopicGraph);
}

// --- examples -------------------------------------------------------------------------

void MGraphDialog::lastSimplePicks(int& last, int& beforeLast)
{
    last = g_simplePicks.last;
    beforeLast = g_simplePicks.beforeLast;
}

void MGraphDialog::lastAdvancedPicks(int& last, int& beforeLast)
{
    last = g_advancedPicks.last;
    beforeLast = g_advancedPicks.beforeLast;
}

void MGraphDialog::resetExamplePicks()
{
    // Clearing anyShown as well makes the next advanced draw count as the first of the run again.
    g_simplePicks = MExamplePicks();
    g_advancedPicks = MExamplePicks();
}

// Brings size, range, axes, flags and rows to a known start, so an example states only what
// differs and nothing lingers from the one before. Rows are emptied, not removed: a window with
// six rows keeps six, the last two in kLaterRowColor.
void MGraphDialog::resetForExample()
{
    m_settings.setPhysicalSize(kStartSize, kStartSize);
    m_settings.setRange(-kStartRange, kStartRange, -kStartRange, kStartRange);
    m_settings.setAxisUnits(kAxisNumbers, kAxisNumbers);
    m_settings.setDisplayFlags(1, 1, 0, 1, 0);
    MUserGraphElementList& elements = m_ui->graphElements->m_elementList;
    for (int i = 0; i < elements.count(); ++i) {
        MUserGraphElement* element = elements.elementAt(i);
        element->setText(CString());
        element->setWidthFactor(1.0);
        element->setColor(i < kExampleRows ? kRowColors[i] : kLaterRowColor);
    }
}

// Only adds rows, never removes them. It runs after resetForExample, so rows added here have not
// been through that reset.
void MGraphDialog::ensureRows(int count)
{
    while (m_ui->graphElements->m_elementList.count() < count)
        m_ui->graphElements->addElementWidget();
}

// index counts from 0; a colour below 0 or a factor of 0 keeps the reset's value.
void MGraphDialog::setRow(int index, const char* text, int colour, double widthFactor)
{
    MUserGraphElement* element = m_ui->graphElements->m_elementList.elementAt(index);
    // A row that does not exist is skipped without notice, which is why examples that fill four
    // rows call ensureRows first.
    if (!element)
        return;
    element->setText(text);
    // Black is 0x000000 and a real choice, used by advanced example 8, so "keep" has to be a
    // negative number and not 0.
    if (colour >= 0)
        element->setColor(colour);
    if (widthFactor > 0.0)
        element->setWidthFactor(widthFactor);
}

// Needed after each example, because the examples change the settings and elements behind the
// controls' backs.
void MGraphDialog::finishExample()
{
    m_settings.updateControls();
    m_ui->graphElements->updateControls();
    redrawPreview();
}

void MGraphDialog::on_actionSimple_example_triggered()
{
    showSimpleExample(drawExample(kSimpleExampleCount, g_simplePicks, [](int) { return true; }));
}

void MGraphDialog::on_actionAdvanced_example_triggered()
{
    // One example is barred only while no advanced example has been drawn in this run; afterwards
    // it takes part like the others.
    const bool firstOfRun = !g_advancedPicks.anyShown;
    showAdvancedExample(drawExample(kAdvancedExampleCount, g_advancedPicks,
                                    [firstOfRun](int n) { return !(firstOfRun && n == kNotFirstAdvancedExample); }));
}

void MGraphDialog::showSimpleExample(int n)
{
    resetForExample();
    // kSimpleExampleCount has to match the cases here: a number without a case would leave the
    // user with an empty grid after the reset.
    switch (n) {
    case 1: setRow(0, "xx - 2"); break;
    case 2: setRow(0, "x = (y+2)(y-1)(y-3)/2"); break;
    case 3: setRow(0, "y < -x/2 + 1"); break;
    case 4: setRow(0, "circle(2, 1, 3)", -1, 1.5); break;
    case 5: setRow(0, "triangle(4, 4, 5, -5, -3, 3)", -1, 1.5); break;
    case 6:
        // The window starts with three rows, and this is the only simple example that needs a
        // fourth.
        ensureRows(kExampleRows);
        setRow(0, "(1, 1)");
        setRow(1, "(2, 1)");
        setRow(2, "(3, 2)");
        setRow(3, "(4, 2)");
        break;
    case 7: setRow(0, "line(-5, -4, 7, 3)"); break;
    case 8: setRow(0, "rectangle(-1, -1, 3, 5)", -1, 1.5); break;
    case 9: setRow(0, "ellipse(2, 2, 4, 2)"); break;
    case 10: setRow(0, "system(y < x+1, y >= -2x)"); break;
    case 11: setRow(0, "arc(2, 2, 5, 180, 270)"); break;
    default: break;
    }
    finishExample();
}

void MGraphDialog::showAdvancedExample(int n)
{
    resetForExample();
    // Examples 4 and 5 fill two rows and one, which the starting rows already cover; the others
    // fill four.
    if (n != 4 && n != 5)
        ensureRows(kExampleRows);
    switch (n) {
    case 1:
        setRow(0, "e^-xx", 0xAA0000, 1.0);
        setRow(1, "shadebetween(e^-xx, 0, -3, 0)", 0x0000FF, 1.0);
        setRow(2, "shadebetween(e^-xx, 0, 0, 1)", 0x03F2FD, 1.0);
        setRow(3, "shadebetween(e^-xx, 0, 1, 3)", 0x00AA00, 1.0);
        // 10368 by 3456 is 7.2 by 2.4 inches for a range of 6 by 2, so one unit is 1.2 inches on
        // both axes. The three shaded parts meet at x = 0 and x = 1.
        m_settings.setPhysicalSize(10368, 3456);
        m_settings.setRange(-3, 3, 0, 2);
        break;
    case 2:
        setRow(0, "x(x+1)(x-2)", 0xAA0000, 1.5);
        // The circle that fits the curve best at (-1, 0). There the first derivative of x^3 - x^2
        // - 2x is 3 and the second is -8, so the radius is (1 + 3^2)^(3/2) / 8. The next row is
        // the tangent, with the same slope of 3.
        setRow(1, "circle(11/4, -5/4, 10^(3/2)/8)", 0x00AA00, 0.65);
        setRow(2, "3(x+1)", 0x0000FF, 1.0);
        setRow(3, "(-1, 0)", 0xAA0000, 1.5);
        m_settings.setPhysicalSize(5760, 5760);
        m_settings.setRange(-4, 8, -7, 6);
        m_settings.setDisplayFlags(1, 1, 1, 1, 1);
        break;
    case 3:
        setRow(0, "arc(0, 0, 8, 45, 135)", 0xAA0000);
        setRow(1, "line(0, 0, 4sqrt(2), 4sqrt(2))", 0xAA0000);
        setRow(2, "line(0, 0, -4sqrt(2), 4sqrt(2))", 0xAA0000);
        // The arc of radius 8 meets y = |x| where 2x^2 = 64, at x = 4sqrt(2) on either side, so
        // the shading ends exactly at the two lines' ends.
        setRow(3, "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", 0x03F2FD);
        m_settings.setDisplayFlags(1, 1, 1, 1, 1);
        break;
    case 4:
        // The part of the ring between radii 6 and 8 that lies above both lines y = 7x/8 and y =
        // -7x/8; the second row is its mirror image below the x axis.
        setRow(0, "system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", 0xAA0000);
        setRow(1, "system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)", 0xAA0000);
        break;
    case 5:
        setRow(0, "sin(2x)/x");
        m_settings.setPhysicalSize(8640, 5760);
        // The curve approaches 2 at x = 0, so a top of 3 leaves room above the peak.
        m_settings.setRange(-12, 12, -1, 3);
        m_settings.setAxisUnits(kAxisRadians, kAxisNumbers);
        break;
    case 6:
        setRow(0, "ellipse(50, 60, 40, 50)", 0x00AA00, 1.5);
        setRow(1, "circle(35, 70, 7)", 0x00AA00, 1.5);
        setRow(2, "circle(65, 70, 7)", 0x00AA00, 1.5);
        setRow(3, "arc(50, 50, 20, 235, 330)", 0x00AA00, 1.5);
        // 5760 / 100 and 6336 / 110 are both 57.6, so a unit is equally long on both axes and the
        // circles come out round. Change size and range together.
        m_settings.setPhysicalSize(5760, 6336);
        m_settings.setRange(0, 100, 0, 110);
        m_settings.setDisplayFlags(0, 0, 0, 0, 1);
        break;
    case 7:
        setRow(0, "1/(1+e^-1.9x)", 0x0000FF, 1.5);
        setRow(1, "1/(1+e^-2.0x)", 0x8000FF, 1.5);
        setRow(2, "1/(1+e^-2.1x)", 0xFF00FF, 1.5);
        setRow(3, "1/(1+e^-2.2x)", 0xFF0080, 1.5);
        m_settings.setPhysicalSize(8640, 5760);
        m_settings.setRange(-4, 4, 0, 1);
        break;
    case 8:
        setRow(0, "sin(x)", 0x000000, 1.5);
        // Partial sums of the sine series, one more term in each row; the divisors are factorials,
        // from 3! = 6 to 9! = 362880.
        setRow(1, "x - (x^3)/6 + (x^5)/120", 0xAA0000);
        setRow(2, "x - (x^3)/6 + (x^5)/120 - (x^7)/5040", 0x00AA00);
        setRow(3, "x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880", 0x0505F0);
        m_settings.setPhysicalSize(8640, 5760);
        m_settings.setRange(-8, 8, -3, 3);
        m_settings.setAxisUnits(kAxisRadians, kAxisNumbers);
        break;
    case 9:
        setRow(0, "triangle(1, 0, 1, 2,   4, 2)", 0x0505F0, 1.5);
        setRow(1, "triangle(4, 2, 4, 4,   7, 4)", 0x0505F0, 1.5);
        setRow(2, "triangle(7, 4, 7, 6, 10, 6)", 0x0505F0, 1.5);
        // The line through the corners the triangles share: from (1, 0) each one goes 3 across and
        // 2 up, to (4, 2), (7, 4) and (10, 6).
        setRow(3, "(2/3)(x-1)", 0xAA0000, 1.5);
        m_settings.setPhysicalSize(7200, 6192);
        m_settings.setRange(-2, 12, -4, 8);
        m_settings.setDisplayFlags(1, 1, 1, 1, 1);
        break;
    default: break;
    }
    finishExample();
}

// --- the main window's command ------------------------------------------------------------

QWidget* openGraphPaperWindow(QWidget* parent)
{
    // The window is shown without blocking and deletes itself when closed, so the returned pointer
    // must not be used after that. Closing also runs the destructor, which stores the unit choice.
    auto* window = new MGraphDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void installGraphPaperWindow()
{
    // The main window reaches this window through the stored function alone, so this must run
    // before the command is used.
    MainWindow::services().openGraphPaper = [](MainWindow* parent) { return openGraphPaperWindow(parent); };
}
