/*
 * Prints test pages chosen by the index of a combo box. The button's slot picks the printer,
 * begins the job and prepares the painter; printTestIndex then turns the index into one page, all
 * pages or the font series. A page function draws a single sheet, so the loops here ask for new
 * sheets between pages.
 */
#include "mprintablewidgetgroup.h"

#include "printtestpages.h"

#include "ui/minteraction.h"
#include "ui/mprintablewidget.h"
#include "util/fonts.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include "ui_mprintablewidgetgroup.h"

#include <QPainter>
#include <QPrinter>

namespace {

using PageOperation = void (*)(QPainter&);

// Indexes 1 to 24, in order.
const PageOperation kPages[] = {
    printBaseFontTestPage,       printSymbolFontTestPage,        printVariableFontTestPage,
    printNumberTestPage,         printTermTestPage,              printBasicExpressionTestPage,
    printFunctions1TestPage,     printFunctions2TestPage,        printFunctions3TestPage,
    printSubscriptsTestPage,     printMatricesTestPage,          printSummationsTestPage,
    printIntegralsTestPage,      printEvaluationsTestPage,       printEquationsTestPage,
    printInequalitiesTestPage,   printFancyTextTestPage,         printSimpleMathObjectsTestPage,
    printGraphTestPage,          printLineGraphTestPage,         printShapeTestPage,
    printShape2TestPage,         printVerticalListTestPage,      printGeoGraphsTestPage,
};
static_assert(sizeof(kPages) / sizeof(kPages[0]) == MPrintableWidgetGroup::kLastPageIndex,
              "one operation per page index");

// The position of a text is the index handed to printTestIndex, so the order must follow the
// constants in the header: 0 for the widget, 1 to 24 for the pages in the order of kPages, then
// 25, 26 and 27.
const char* const kIndexTexts[] = {
    "The printable widget's object",
    "Base font",
    "Symbol font",
    "Variable font",
    "Numbers",
    "Terms",
    "Basic expressions",
    "Functions 1",
    "Functions 2",
    "Functions 3",
    "Subscripts",
    "Matrices",
    "Summations",
    "Integrals",
    "Evaluations",
    "Equations",
    "Inequalities",
    "Styled text",
    "Simple math objects",
    "Function graphs",
    "Number lines",
    "Shapes",
    "Shapes 2",
    "Vertical lists",
    "Coordinate-plane graphs",
    "(Nothing)",
    "All pages",
    "Font style strategies",
};

// The series in the order it is printed. OpenGLCompatible (0x0200) and
// ForceIntegerMetrics (0x0400) are obsolete names in Qt 5.15, so they go
// by value.
const QFont::StyleStrategy kStrategies[] = {
    QFont::PreferDefault,         QFont::PreferBitmap, QFont::PreferDevice,    QFont::PreferOutline,
    QFont::ForceOutline,          QFont::NoAntialias,  QFont::PreferAntialias, QFont::StyleStrategy(0x0200),
    QFont::NoFontMerging,         QFont::PreferMatch,  QFont::PreferQuality,   QFont::StyleStrategy(0x0400),
};

constexpr int kStrategyLabelX = 6000;

// Draws the same page once for each of the twelve strategies. The job already has its first sheet,
// so a new one is asked for only before the later pages.
void printFontStrategySeries(QPainter& painter, QPrinter& printer)
{
    // The default font changes for this job only: every later layout of the
    // program measures with the strategy it had before.
    MScopedDefaultFontStrategy strategy;
    bool first = true;
    for (QFont::StyleStrategy each : kStrategies) {
        if (!first)
            printer.newPage();
        first = false;
        strategy.set(each);
        printBasicExpressionTestPage(painter);
        // The strategy is read back from the default font, so the label names what the page was
        // drawn with. It stands on the title line, to the right at x 6000.
        const QString label = QStringLiteral("Font Style Strategy: ") + styleStrategyText(defaultFont().styleStrategy());
        MIntPoint cursor(kStrategyLabelX, printtest::kTitleY);
        drawTextRun(&painter, defaultFont(), label, cursor, 0);
    }
}

} // namespace

MPrintableWidgetGroup::MPrintableWidgetGroup(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::MPrintableWidgetGroup)
{
    m_ui->setupUi(this);
    for (const char* text : kIndexTexts)
        m_ui->comboBox->addItem(QString::fromLatin1(text));
}

// The deletion needs the complete Ui type, which only the generated header included here supplies.
MPrintableWidgetGroup::~MPrintableWidgetGroup()
{
    delete m_ui;
}

MPrintableWidget* MPrintableWidgetGroup::printableWidget() const
{
    return m_ui->printableWidget;
}

// Index 1 is kPages[0], hence the subtraction. For all pages the printer is asked for 23 new
// sheets, none after the last, which would leave an empty one. Index 0, index 25 and anything out
// of range draw nothing.
void MPrintableWidgetGroup::printTestIndex(QPainter& painter, QPrinter& printer, int index)
{
    if (index >= kFirstPageIndex && index <= kLastPageIndex) {
        kPages[index - kFirstPageIndex](painter);
    } else if (index == kAllPagesIndex) {
        for (int page = kFirstPageIndex; page <= kLastPageIndex; ++page) {
            kPages[page - kFirstPageIndex](painter);
            if (page < kLastPageIndex)
                printer.newPage();
        }
    } else if (index == kFontStrategyIndex) {
        printFontStrategySeries(painter, printer);
    }
}

// setupUi connects this slot by its name, so renaming it or the tool button breaks the link
// without a compile error.
void MPrintableWidgetGroup::on_toolButton_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    MPrintPageRange range;
    range.offered = false;
    if (!interaction().printDialog(nullptr, printer, range))
        return;
    // Declared after the printer, so on every way out it is destroyed before the device it paints
    // on.
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning("Print test: the printer refused to start the job");
        return;
    }
    const int index = m_ui->comboBox->currentIndex();
    // The widget gets the painter as begin left it; the test pages expect twips, so that set-up is
    // done only for them.
    if (index == kPrintableWidgetIndex) {
        m_ui->printableWidget->renderPrintable(&painter, true);
    } else {
        setUpTwipsPainter(&painter, 0, 1.0);
        printTestIndex(painter, printer, index);
    }
    painter.end();
}
