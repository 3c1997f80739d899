/*
 * Shows one to four of the document's questions at once in a window of their own, with zoom, ruled
 * lines for working and answers that can be hidden. The window keeps a current number, a layout
 * code and one slot for each pane; showQuestions gives pane k the regenerated question in slot k
 * or, failing that, the document's question at the current number plus k. Regenerate fills the
 * slots, and Discard, Replace or Add empties them and then points the panes at questions that
 * still exist. Painting sets the answer flag on the question objects themselves, so the document's
 * own state is read on opening and put back on closing. Settings are read in the constructor and
 * written once, by the close event or else by the destructor.
 */
#include "mpresentationview.h"

#include "mapplication.h"
#include "minteraction.h"
#include "ui_mpresentationview.h"

#include "document/mdocument.h"
#include "questions/mexpquestion.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "math/mmathlist.h"
#include "util/twipspainter.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>

#include <algorithm>

namespace {

// The Window group is opened inside this one, so the geometry is stored under
// "Isolate/Window/Geometry".
const char kSettingsGroup[] = "Isolate";
const char kWindowGroup[] = "Window";
// restoreState refuses a state saved with another number, so saving and loading have to share this
// constant. Raising it drops the stored toolbar arrangements.
constexpr int kStateVersion = 0;
// Compared with the set's class name in regenerableSetOf, which leaves such sets out of
// regeneration.
const char kCustomQuestionClass[] = "MCustomQuestionGenerator";
// The slider's position when nothing is stored.
constexpr int kDefaultSize = 7;

// Splitter sizes that share a splitter out in equal halves.
constexpr int kHalf = 2000;

// The zoom slider on the toolbar, in pixels: the long side, its least, and
// the short side when the toolbar stands vertical or lies horizontal.
constexpr int kSliderLong = 120;
constexpr int kSliderLeast = 50;
// Used as both the least and the greatest short side once the toolbar reports its orientation,
// which fixes the slider's thickness and lets only its length vary.
constexpr int kSliderThick = 19;

// Pane layout, in twips.
// Space between the directions and the question.
constexpr int kDirectionsGap = 500;
// The question's distance from the pane's left edge.
constexpr int kQuestionIndent = 25;
// A math question whose forced choice grid fits this width shows it.
constexpr int kGridWidth = 8000;
// Lines for working: pen width, their spacing, and where the first one lies
// below the question's block (the extra below its measured height and the
// further drop).
constexpr int kLinePenWidth = 4;
// These distances are taken away from y to go down the pane: zero is the top edge and lower places
// have negative values.
constexpr int kLineSpacing = 650;
constexpr int kLinesBelowBlock = 360;
constexpr int kFirstLineDrop = 50;
// Lines beside a question come only when the question and the room beside it
// are both taller and wider than this, and stop this far above its top.
constexpr int kRoomForSideLines = 1950;
constexpr int kSideLinesStop = 650;
// The side lines' stopping rule steps a little wider than the lines
// themselves, so the last one keeps clear of the question's top.
constexpr int kSideLineTestStep = 660;

// The pen of the painter, put back when the scope ends.
class PenScope
{
public:
    // The old pen is copied in the initialiser list, before the body replaces it. The painter is
    // only borrowed and has to outlive the scope.
    PenScope(QPainter* painter, const QPen& pen)
        : m_painter(painter)
        , m_saved(painter->pen())
    {
        painter->setPen(pen);
    }
    ~PenScope() { m_painter->setPen(m_saved); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    QPainter* m_painter;
    QPen m_saved;
};

// The automatic fill is what makes the colour show: a plain child widget otherwise lets its
// parent's background through. A pane without a question paints nothing itself, so this white is
// all that is seen.
void makeWhite(QWidget* widget)
{
    widget->setPalette(QPalette(Qt::white));
    widget->setAutoFillBackground(true);
}

// The number of questions shown by a layout.
int questionsShownBy(int setup)
{
    // Codes 1 and 2 both show two questions and differ only in how they are placed. A code outside
    // 0 to 3, such as a negative or large stored one, counts as four.
    switch (setup) {
    case 0:
        return 1;
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 4;
    }
}

} // namespace

// --- one pane ------------------------------------------------------------------------

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent)
    : QWidget(parent)
{
    makeWhite(this);
}

// Each setter stores its value and repaints only when the value changed.
template <typename T>
void MPresentationViewWidget::store(T& field, T value)
{
    // Field and value must have the same type T, which is why the callers convert flags and
    // percentages to qint32 first.
    if (field == value)
        return;
    field = value;
    update();
}

void MPresentationViewWidget::setQuestion(MQuestion* pQuestion)
{
    // Questions are compared by address, so an alteration inside the same object causes no repaint
    // here.
    store(question, pQuestion);
}

void MPresentationViewWidget::setPrintNumber(bool print)
{
    store(printNumber, qint32(print ? 1 : 0));
}

void MPresentationViewWidget::setDirections(CString text)
{
    store(directions, text);
}

void MPresentationViewWidget::setZoom(int percent)
{
    // A percentage below 1 is ignored and the former zoom stays, since the value becomes the
    // painter's scale as zoom / 100.
    if (percent >= 1)
        store(zoom, qint32(percent));
}

void MPresentationViewWidget::showLines(bool show)
{
    store(linesShown, qint32(show ? 1 : 0));
}

void MPresentationViewWidget::showAnswers(bool show)
{
    store(answersShown, qint32(show ? 1 : 0));
}

void MPresentationViewWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintPane(&painter, size());
}

// The directions on top, the question under them cropped to its ink on the
// left, then the lines for working over the rest of the pane. The ink is
// found with the answer revealed, so that revealing it later does not move
// the question.
void MPresentationViewWidget::paintPane(QPainter* painter, const QSize& size)
{
    if (!question)
        return;
    // The conversion of the pane's size works through the painter, so the painter needs its scale
    // first. From there on the width and height are logical units at the current zoom.
    setUpTwipsPainter(painter, 0, zoom / 100.0);
    int paneWidth = size.width();
    int paneHeight = size.height();
    deviceToLogicalSize(painter, paneWidth, paneHeight);

    int directionsDrop = 0;
    if (!directions.isEmpty()) {
        MMathList list;
        list.parseText(directions, paneWidth, painter);
        MIntPoint origin(0, 0);
        // The first call supplies the extent, and the second places the text one ascent below the
        // top edge. With a height of 300 the question then starts 300 + 500 = 800 lower; without
        // directions the drop stays 0.
        const MTextExtent extent = list.draw(painter, origin, 1);
        MIntPoint top(0, -extent.ascent());
        list.draw(painter, top, 0);
        directionsDrop = extent.height() + kDirectionsGap;
    }

    // The wanted answer state and a fresh layout come before the grid test, so that the fit is
    // judged on the question as it will be shown. Questions that are not math questions take the
    // forced grid without a test.
    question->setAnswerRevealed(answersShown != 0);
    question->invalidateLayout();
    auto* mathQuestion = dynamic_cast<MExpQuestion*>(question);
    const bool forceGrid = mathQuestion ? mathQuestion->choiceGridFitsWithin(kGridWidth) : true;

    question->setAnswerRevealed(true);
    const MIntRect ink = question->renderToImage(zoom, forceGrid);
    // The wanted state has to return before measuring and painting, or a hidden answer would be
    // painted along with the question.
    question->setAnswerRevealed(answersShown != 0);

    MIntPoint inkOrigin(-ink.left, -ink.top);
    deviceToLogicalPoint(painter, inkOrigin);
    // Capping the offset at 0 means that the ink can move the question down but never up into the
    // directions.
    const MIntPoint position(kQuestionIndent, std::min(inkOrigin.y, 0) - directionsDrop);
    MQuestionLayoutOptions options;
    options.showNumber = printNumber != 0;
    options.forceChoiceGrid = forceGrid;
    // The measured block goes on to paint and also gives the place of the lines, so both work from
    // the same options.
    const MQuestionBlock measured = question->measure(painter, options);
    question->paint(painter, position, measured);
    // Outside the forced grid the lines keep to the numbered block, the one
    // the ink was found for, whether the number shows or not.
    const QSize block = forceGrid || options.showNumber
                            ? measured.size
                            : question->measure(painter, MQuestionLayoutOptions()).size;

    if (!linesShown)
        return;
    QPen pen(Qt::blue);
    pen.setWidth(kLinePenWidth);
    const PenScope scope(painter, pen);
    const int firstLine =
        question->getTrailingSpace() - (block.height() + kLinesBelowBlock) - directionsDrop - kFirstLineDrop;
    // With no trailing space, no directions and a block 2000 high, the first line lies at 0 - 2360
    // - 0 - 50 = -2410 and the next ones at -3060 and -3710. The test counts upwards from the
    // first line while the drawing goes down.
    for (int k = 0; firstLine + kLineSpacing * k < paneHeight; ++k) {
        const int y = firstLine - kLineSpacing * k;
        painter->drawLine(0, y, paneWidth, y);
    }
    // The extra below the block counts towards its height here: a block 2000 high gives 2360 and
    // passes, while one 1500 high gives 1860 and gets no side lines.
    if (block.height() + kLinesBelowBlock > kRoomForSideLines && paneWidth - block.width() > kRoomForSideLines) {
        // These lines climb from the first full line along the block's right side. Starting at
        // -2410, the test values are -1750, -1090 and -430; the first two lie below -650, so lines
        // are drawn at -1760 and -1110 and the third is left out.
        for (int j = 1; firstLine + kSideLineTestStep * j < -kSideLinesStop - directionsDrop; ++j) {
            const int y = firstLine + kLineSpacing * j;
            painter->drawLine(block.width(), y, paneWidth, y);
        }
    }
}

// --- the window: construction ----------------------------------------------------

MDocument& MPresentationView::document()
{
    return MApplication::instance()->document();
}

// The document's answer state is taken in the initialiser list, before a pane can paint and alter
// the flags. A number of 0 becomes 1.
MPresentationView::MPresentationView(QWidget* parent, int number)
    : QMainWindow(parent)
    , ui(new Ui::MPresentationView)
    , answersRevealedAtOpen(document().answersRevealed())
    , currentNumber(number == 0 ? 1 : number)
    , zoomSlider(new QSlider(Qt::Horizontal))
{
    ui->setupUi(this);
    // The window goes when it closes, with whatever it still holds.
    setAttribute(Qt::WA_DeleteOnClose);
    // Needed by eventFilter, which watches the menu bar for leftover keyboard focus.
    ui->menuBar->installEventFilter(this);
    ui->toolBar->setIconSize(MApplication::instance()->preferences().toolbarIconSize(devicePixelRatioF()));

    zoomSlider->setRange(kMinSize, kMaxSize);
    zoomSlider->setMaximumWidth(kSliderLong);
    zoomSlider->setMaximumHeight(kSliderLong);
    zoomSlider->setMinimumWidth(kSliderLeast);
    zoomSlider->setFocusPolicy(Qt::NoFocus);
    zoomSlider->setToolTip(tr("Zoom"));
    ui->toolBar->insertWidget(ui->actionRegenerate, new QLabel(QStringLiteral("  ")));
    ui->toolBar->insertWidget(ui->actionRegenerate, zoomSlider);
    ui->toolBar->insertSeparator(ui->actionRegenerate);
    // This and the orientation signal are connected before loadSettings, so that the restored
    // slider value and toolbar place reach their slots.
    connect(zoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(ui->toolBar, &QToolBar::orientationChanged, this, &MPresentationView::onToolbarOrientationChanged);

    setWindowTitle(applicationProductName());
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    connect(ui->splitter, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(ui->splitter_2, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);

    for (QWidget* frame : { ui->frameTL, ui->frameTR, ui->frameBL, ui->frameBR })
        makeWhite(frame);
    showPendingActions(false);

    loadSettings();
    // The slider sends no signal when the stored value equals the one it already has, so the zoom
    // is passed to the panes once here in any case.
    setPaneZoom(kBaseZoom + kZoomPerStep * zoomSlider->value());
    updateNavigation();
    updateRegenerate();
}

MPresentationView::~MPresentationView()
{
    // A parent that goes first takes the window along without closing it.
    if (!closed) {
        // The settings are read from the actions and the slider, so they are saved while the form
        // still exists. After a normal close the flag is set and this block is skipped.
        closed = true;
        saveSettings();
        document().setAnswersRevealed(answersRevealedAtOpen);
    }
    deletePendingQuestions();
    delete ui;
}

// Starts at the given question or else at the document's first number, and returns null without
// making a window when no question has that number. The window deletes itself on closing, so a
// caller must not delete it or use the pointer after that.
MPresentationView* MPresentationView::open(QWidget* parent, const MQuestion* firstSelected)
{
    const MDocument& doc = document();
    int number = 0;
    if (firstSelected)
        number = firstSelected->getNumber();
    else if (doc.findQuestionByNumber(doc.startNumber()))
        number = doc.startNumber();
    else
        return nullptr;
    auto* view = new MPresentationView(parent, number);
    view->show();
    return view;
}

// --- queries ------------------------------------------------------------------------

int MPresentationView::shownCount() const
{
    return questionsShownBy(problemSetup);
}

MQuestion* MPresentationView::pendingQuestion(int pane) const
{
    // Null means either a pane outside the range or a pane that shows the document's own question.
    return pane >= 0 && pane < kPanes ? pendingQuestions[size_t(pane)] : nullptr;
}

bool MPresentationView::hasPendingQuestions() const
{
    return std::any_of(pendingQuestions.begin(), pendingQuestions.end(), [](MQuestion* q) { return q != nullptr; });
}

MPresentationViewWidget* MPresentationView::paneWidget(int pane) const
{
    switch (pane) {
    case 0:
        return ui->questionWidgetTL;
    case 1:
        // In the top and bottom layout the second question belongs in the lower left pane, so the
        // answer depends on the current layout. Callers keep the index below shownCount, so index
        // 2 does not come up in that layout.
        return problemSetup == 2 ? ui->questionWidgetBL : ui->questionWidgetTR;
    case 2:
        return ui->questionWidgetBL;
    case 3:
        return ui->questionWidgetBR;
    default:
        return nullptr;
    }
}

MGenerator* MPresentationView::regenerableSetOf(const MQuestion* question) const
{
    // Null covers a missing question, a question without a set, a read-only set and a custom
    // question set, so callers need to test only the result.
    MGenerator* set = question ? document().findGeneratorOf(question) : nullptr;
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set) || set->getClassName() == kCustomQuestionClass)
        return nullptr;
    return set;
}

// --- showing ------------------------------------------------------------------------

void MPresentationView::showQuestions()
{
    const MDocument& doc = document();
    const int shown = shownCount();
    QList<MPresentationViewWidget*> used;
    for (int k = 0; k < shown; ++k) {
        MPresentationViewWidget* pane = paneWidget(k);
        // The slot comes before the document. Past the last question the lookup gives null and the
        // pane stays blank: in questions 1 to 10, four panes from number 9 show 9 and 10 and two
        // blanks.
        MQuestion* question = pendingQuestions[size_t(k)];
        pane->setQuestion(question ? question : doc.findQuestionByNumber(currentNumber + k));
        used << pane;
    }
    // A hidden pane lets go of its question, which Replace or Discard may delete.
    for (MPresentationViewWidget* pane :
         { ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR }) {
        if (!used.contains(pane))
            pane->setQuestion(nullptr);
        pane->setPrintNumber(ui->actionShowNumbers->isChecked());
        pane->showAnswers(ui->actionShowAnswers->isChecked());
        pane->showLines(ui->actionShowLines->isChecked());
    }
    // The directions depend on the questions now shown, so they are worked out again through the
    // same slot the action uses.
    on_actionShowDirections_toggled(ui->actionShowDirections->isChecked());
}

void MPresentationView::on_actionShowDirections_toggled(bool checked)
{
    // All panes are cleared first, so that hidden panes and questions without a set keep no text
    // from an earlier view.
    for (MPresentationViewWidget* pane :
         { ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR })
        pane->setDirections(CString());
    if (!checked)
        return;
    const MDocument& doc = document();
    for (int k = 0; k < shownCount(); ++k) {
        // The set is looked up through the document's question even when a regenerated one is
        // shown, because a pending question has not yet been handed to a set.
        const MQuestion* question = doc.findQuestionByNumber(currentNumber + k);
        const MGenerator* set = question ? doc.findGeneratorOf(question) : nullptr;
        if (set)
            paneWidget(k)->setDirections(set->getEffectiveDirections());
    }
}

void MPresentationView::on_actionShowNumbers_toggled(bool checked)
{
    for (MPresentationViewWidget* pane :
         { ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR })
        pane->setPrintNumber(checked);
}

void MPresentationView::on_actionShowLines_toggled(bool checked)
{
    for (MPresentationViewWidget* pane :
         { ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR })
        pane->showLines(checked);
}

void MPresentationView::on_actionShowAnswers_toggled(bool checked)
{
    for (MPresentationViewWidget* pane :
         { ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR })
        pane->showAnswers(checked);
}

void MPresentationView::hideAnswersIfAutoHide()
{
    // Unchecking the action sends its toggled signal, and that slot hides the answers in the
    // panes, so the action and the panes stay in step.
    if (ui->actionAutoHide->isChecked() && ui->actionShowAnswers->isChecked())
        ui->actionShowAnswers->setChecked(false);
}

// --- layout and zoom -----------------------------------------------------------------

void MPresentationView::setProblemSetup(int setup)
{
    // Stored first, because shownCount, paneWidget and showQuestions below all read it.
    problemSetup = setup;
    for (QSplitter* splitter : { ui->splitter, ui->splitter_2, ui->splitter_3 })
        splitter->setSizes({ kHalf, kHalf });

    const int shown = shownCount();
    ui->frameTL->show();
    // The extra tests for codes above 3 and below 0 match questionsShownBy: an unknown code shows
    // all four frames, just as it counts four questions.
    ui->frameTR->setVisible(setup == 1 || setup >= 3 || setup < 0);
    ui->frameBL->setVisible(setup == 2 || setup >= 3 || setup < 0);
    ui->frameBR->setVisible(shown == 4);

    const QList<QAction*> layoutActions = { ui->actionShowOneQuestion, ui->actionShowTwoQuestionsLeftRight,
                                            ui->actionShowTwoQuestionsTopBottom, ui->actionShowThreeQuestions,
                                            ui->actionShowFourQuestions };
    // The place in the list is the layout code, so the order of the actions matters. With an
    // unknown code none of them is checked.
    for (int i = 0; i < layoutActions.size(); ++i)
        layoutActions[i]->setChecked(i == setup);

    showQuestions();
    updateRegenerate();
}

// The slots for actions have no connect call here: the form's setup joins them by their names, so
// renaming a slot or its action breaks the link without a compile error.
void MPresentationView::on_actionShowOneQuestion_triggered()
{
    setProblemSetup(0);
}

void MPresentationView::on_actionShowTwoQuestionsLeftRight_triggered()
{
    setProblemSetup(1);
}

void MPresentationView::on_actionShowTwoQuestionsTopBottom_triggered()
{
    setProblemSetup(2);
}

void MPresentationView::on_actionShowThreeQuestions_triggered()
{
    setProblemSetup(3);
}

void MPresentationView::on_actionShowFourQuestions_triggered()
{
    setProblemSetup(4);
}

// The two columns keep their rows aligned.
void MPresentationView::on_splitterMoved()
{
    auto* moved = qobject_cast<QSplitter*>(sender());
    // Other senders are ignored, and so is a direct call, for which sender gives null.
    if (moved != ui->splitter && moved != ui->splitter_2)
        return;
    QSplitter* other = moved == ui->splitter ? ui->splitter_2 : ui->splitter;
    // Held-back signals keep the second splitter's change from coming round to this slot again.
    const QSignalBlocker blocker(other);
    other->setSizes(moved->sizes());
}

void MPresentationView::setPaneZoom(int zoom)
{
    for (MPresentationViewWidget* pane :
         { ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR })
        pane->setZoom(zoom);
}

void MPresentationView::onZoomChanged(int value)
{
    setPaneZoom(kBaseZoom + kZoomPerStep * value);
}

void MPresentationView::onToolbarOrientationChanged(Qt::Orientation orientation)
{
    zoomSlider->setOrientation(orientation);
    if (orientation == Qt::Vertical) {
        // The greatest and least sizes swap sides with the toolbar's direction, so that the slider
        // can stretch only along it.
        zoomSlider->setMaximumSize(kSliderThick, kSliderLong);
        zoomSlider->setMinimumSize(kSliderThick, kSliderLeast);
    } else {
        zoomSlider->setMaximumSize(kSliderLong, kSliderThick);
        zoomSlider->setMinimumSize(kSliderLeast, kSliderThick);
    }
}

void MPresentationView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    // The equals key counts as plus, since on many keyboards plus needs Shift on that key. The
    // slider itself stops the value at the ends of its range.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomSlider->setValue(zoomSlider->value() + 1);
        break;
    case Qt::Key_Minus:
        zoomSlider->setValue(zoomSlider->value() - 1);
        break;
    case Qt::Key_Right:
        // Only Alt with an arrow zooms; a bare arrow does nothing in this handler.
        if (alt)
            zoomSlider->setValue(zoomSlider->value() + 1);
        break;
    case Qt::Key_Left:
        if (alt)
            zoomSlider->setValue(zoomSlider->value() - 1);
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Entering the menu bar with the keyboard would keep the focus there after
// the menu closed, and the arrow keys would stop moving between questions.
bool MPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    // The test waits for a paint of the bar that finds focus there but no active entry, the state
    // left once a menu has closed. The event is only watched, and the paint still goes ahead.
    if (watched == ui->menuBar && event->type() == QEvent::Paint && ui->menuBar->hasFocus()
        && !ui->menuBar->activeAction())
        setFocus(Qt::OtherFocusReason);
    return QMainWindow::eventFilter(watched, event);
}

// --- navigation -----------------------------------------------------------------------

void MPresentationView::moveTo(int number)
{
    // A number without a question leaves the view as it is, so a step past either end does not
    // even hide the answers.
    if (!document().findQuestionByNumber(number))
        return;
    hideAnswersIfAutoHide();
    currentNumber = number;
    showQuestions();
    updateNavigation();
    updateRegenerate();
}

void MPresentationView::on_actionPrevious_triggered()
{
    moveTo(currentNumber - 1);
}

void MPresentationView::on_actionNext_triggered()
{
    moveTo(currentNumber + 1);
}

void MPresentationView::on_actionJump_triggered()
{
    const MDocument& doc = document();
    const int first = doc.startNumber();
    // The last number is inclusive: ten questions starting at 5 end at 5 + 10 - 1 = 14.
    const int last = first + doc.countQuestions() - 1;
    QInputDialog dialog(this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(applicationProductName());
    dialog.setLabelText(tr("Jump to problem # (%1-%2):").arg(first).arg(last));
    dialog.setIntRange(first, last);
    dialog.setIntStep(1);
    dialog.setIntValue(currentNumber);
    // Cancelling leaves everything as it was, the answers included.
    if (runModal(dialog) != QDialog::Accepted)
        return;
    const int target = qBound(first, dialog.intValue(), last);
    if (target != 0)
        moveTo(target);
}

void MPresentationView::updateNavigation()
{
    const MDocument& doc = document();
    // Looking up the neighbours gives the same test that moveTo makes, so an enabled action has a
    // question to go to.
    ui->actionPrevious->setEnabled(doc.findQuestionByNumber(currentNumber - 1) != nullptr);
    ui->actionNext->setEnabled(doc.findQuestionByNumber(currentNumber + 1) != nullptr);
    ui->actionJump->setEnabled(doc.countQuestions() > 1);
}

// --- regenerated questions ---------------------------------------------------------------

void MPresentationView::updateRegenerate()
{
    const MDocument& doc = document();
    bool any = false;
    // One suitable question among those shown is enough. Regenerate passes over the others, whose
    // panes go on showing the document's questions.
    for (int k = 0; k < shownCount() && !any; ++k)
        any = regenerableSetOf(doc.findQuestionByNumber(currentNumber + k)) != nullptr;
    ui->actionRegenerate->setEnabled(any);
}

// A waiting question belongs to its pane and to the current number plus that pane's index. Moving
// or changing the layout would break the pairing, so those actions stay hidden until the questions
// are kept or dropped.
void MPresentationView::showPendingActions(bool pending)
{
    for (QAction* action : { ui->actionDiscard, ui->actionReplace, ui->actionAdd })
        action->setVisible(pending);
    for (QAction* action : { ui->actionPrevious, ui->actionNext, ui->actionJump, ui->actionShowOneQuestion,
                             ui->actionShowTwoQuestionsLeftRight, ui->actionShowTwoQuestionsTopBottom,
                             ui->actionShowThreeQuestions, ui->actionShowFourQuestions })
        action->setVisible(!pending);
}

void MPresentationView::deletePendingQuestions()
{
    // The loop takes the slots by reference so that each is emptied as its question goes; a second
    // call then deletes nothing twice.
    for (MQuestion*& question : pendingQuestions) {
        delete question;
        question = nullptr;
    }
}

void MPresentationView::on_actionRegenerate_triggered()
{
    showPendingActions(true);
    const MDocument& doc = document();
    for (int k = 0; k < shownCount(); ++k) {
        const int number = currentNumber + k;
        const MQuestion* original = doc.findQuestionByNumber(number);
        MGenerator* set = regenerableSetOf(original);
        if (!set)
            continue;
        // The question maker reads its options from the set's dialog.
        set->settingsToDialog();
        MQuestion*& pending = pendingQuestions[size_t(k)];
        for (int attempt = 0; attempt < kRegenerateAttempts; ++attempt) {
            // Drops the question of the last attempt or of an earlier Regenerate. If an attempt
            // gives null the loop goes on, and if the final one does too, the slot stays empty and
            // the pane falls back to the original.
            delete pending;
            pending = set->makeValidQuestion();
            if (!pending)
                continue;
            // A new question takes the number of the one it stands in for, so the pane prints the
            // same number and Replace has no need to renumber.
            pending->setNumber(number);
            // After the last attempt its question stays, even a look-alike.
            if (!pending->hasSameSignature(*original))
                break;
        }
    }
    hideAnswersIfAutoHide();
    showQuestions();
}

void MPresentationView::on_actionDiscard_triggered()
{
    showPendingActions(false);
    // The panes still point at these questions, so the slots are emptied and the panes moved to
    // the document's questions before anything is deleted.
    std::array<MQuestion*, kPanes> discarded = pendingQuestions;
    pendingQuestions.fill(nullptr);
    showQuestions();
    for (MQuestion* question : discarded)
        delete question;
}

void MPresentationView::on_actionReplace_triggered()
{
    showPendingActions(false);
    // The set's answer tells who owns the new question: true means the set has taken it, false
    // leaves it to handPendingToSets to delete. The document is marked as modified only if at
    // least one was taken.
    if (handPendingToSets([](MGenerator& set, MQuestion* original, MQuestion* pending) {
            return set.replaceQuestion(original, pending);
        }))
        document().setModified(true);
    showQuestions();
}

void MPresentationView::on_actionAdd_triggered()
{
    showPendingActions(false);
    if (handPendingToSets(
            [](MGenerator& set, MQuestion* /*original*/, MQuestion* pending) { return set.acceptQuestion(pending); })) {
        // Panes find their questions by number, so the numbers have to be right again before
        // showQuestions. The count has grown too, which may open up Next or Jump.
        document().renumberQuestions();
        document().setModified(true);
    }
    showQuestions();
    updateNavigation();
}

// Empties every slot, offering each waiting question to the set of the original it stands in for.
// A question goes to its set or is deleted here, and the result tells whether any was taken. The
// panes are not updated, so callers must follow with showQuestions.
bool MPresentationView::handPendingToSets(
    const std::function<bool(MGenerator& set, MQuestion* original, MQuestion* pending)>& take)
{
    MDocument& doc = document();
    const bool revealed = doc.answersRevealed();
    // The places are looked up before anything moves.
    std::array<MQuestion*, kPanes> originals{};
    std::array<MGenerator*, kPanes> sets{};
    for (int k = 0; k < kPanes; ++k) {
        if (!pendingQuestions[size_t(k)])
            continue;
        originals[size_t(k)] = doc.findQuestionByNumber(currentNumber + k);
        sets[size_t(k)] = originals[size_t(k)] ? doc.findGeneratorOf(originals[size_t(k)]) : nullptr;
    }
    bool changed = false;
    for (int k = 0; k < kPanes; ++k) {
        MQuestion* pending = pendingQuestions[size_t(k)];
        if (!pending)
            continue;
        // Emptied before the handover, so the slot can no longer lead to a question that the set
        // now owns or that is deleted below.
        pendingQuestions[size_t(k)] = nullptr;
        MGenerator* set = sets[size_t(k)];
        if (set && take(*set, originals[size_t(k)], pending))
            changed = true;
        else
            delete pending;
    }
    // The panes changed the questions' answer flags; the document's own
    // state holds for the questions it now has.
    doc.setAnswersRevealed(revealed);
    return changed;
}

// --- settings and closing --------------------------------------------------------------

void MPresentationView::loadSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    const bool autoHide = settings.value(QStringLiteral("AutoHideAnswer"), 1).toInt() != 0;
    // With automatic hiding on, the window opens with the answers hidden even if they were showing
    // when the settings were saved.
    const bool answers = !autoHide && settings.value(QStringLiteral("PrintAnswer"), 0).toInt() != 0;
    // The stored code is used unchecked against a range, since setProblemSetup copes with unknown
    // ones. The toggles set further down reach the panes through their own slots when they change.
    setProblemSetup(settings.value(QStringLiteral("N-up"), 0).toInt());
    zoomSlider->setValue(settings.value(QStringLiteral("Size"), kDefaultSize).toInt());
    ui->actionShowNumbers->setChecked(settings.value(QStringLiteral("PrintNumber"), 1).toInt() != 0);
    ui->actionShowDirections->setChecked(settings.value(QStringLiteral("PrintDirections"), 1).toInt() != 0);
    ui->actionShowAnswers->setChecked(answers);
    ui->actionAutoHide->setChecked(autoHide);
    ui->actionShowLines->setChecked(settings.value(QStringLiteral("DrawLines"), 1).toInt() != 0);
    settings.beginGroup(QLatin1String(kWindowGroup));
    // On a first run both values are empty byte arrays, which the restore calls turn down, leaving
    // the window as the constructor set it.
    restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("State")).toByteArray(), kStateVersion);
    settings.endGroup();
    settings.endGroup();

    // A restored state may have hidden the toolbar. The window is not on screen yet, so isVisible
    // would be false in any case; isVisibleTo asks whether the bar would show along with the
    // window.
    if (!ui->toolBar->isVisibleTo(this))
        ui->toolBar->show();
    const Qt::ToolBarArea area = toolBarArea(ui->toolBar);
    // A toolbar that ends up in none of the four areas is docked at the top.
    if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::TopToolBarArea
        && area != Qt::BottomToolBarArea)
        addToolBar(Qt::TopToolBarArea, ui->toolBar);
}

void MPresentationView::saveSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    // Flags are written as 1 or 0 because loadSettings reads them back with toInt.
    settings.setValue(QStringLiteral("AutoHideAnswer"), ui->actionAutoHide->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintAnswer"), ui->actionShowAnswers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("N-up"), problemSetup);
    settings.setValue(QStringLiteral("Size"), zoomSlider->value());
    settings.setValue(QStringLiteral("PrintNumber"), ui->actionShowNumbers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintDirections"), ui->actionShowDirections->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("DrawLines"), ui->actionShowLines->isChecked() ? 1 : 0);
    settings.beginGroup(QLatin1String(kWindowGroup));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState(kStateVersion));
    settings.endGroup();
    settings.endGroup();
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    if (!closed) {
        // The flag keeps a second close event and the destructor from saving and restoring again.
        closed = true;
        saveSettings();
        document().setAnswersRevealed(answersRevealedAtOpen);
        deletePendingQuestions();
        // The deleted questions may still be held by the panes; with the slots now empty, this
        // points them back at the document's questions before another paint can come.
        showQuestions();
    }
    event->accept();
}
