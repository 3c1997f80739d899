/*
 * Runs the editor form of a custom question. Data exchange moves the texts and switches between
 * the controls and the inherited fields, which the question maker reads for its samples; each
 * change also refreshes the list of math that could not be read. Showing and hiding the dialog
 * switches the flag that keeps the answer first in samples. An event filter remembers the text
 * field last left, so that the insert menus know where to put their text. Several functions pair
 * texts, editors and names by position, always in the order question, answer, A to D.
 */
#include "mcustomquestionoptions.h"

#include "maddgraphtochoicedlg.h"
#include "maddgraphtoquestiondlg.h"
#include "mathtextspans.h"
#include "mmathtextsyntaxhighlighter.h"
#include "mresizingplaintextedit.h"
#include "ui_mcustomquestionoptions.h"

#include "generators/dataexchange.h"
#include "ui/mapplication.h"
#include "ui/mhelppage.h"
#include "ui/minteraction.h"
#include "util/mrandom.h"
#include "util/textutilities.h"

#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

namespace {

constexpr int kDialogWidth = 800;
constexpr int kDialogHeight = 700;
constexpr int kQuestionMinimumLines = 5;
constexpr int kQuestionMaximumLines = 8;
// Graph tool buttons at a device pixel ratio of 2.
constexpr int kHighDensityButtonIconSize = 15;
constexpr int kCustomQuestionsHelpTopic = 1;
// The elements of the circle example: two on the question, one answer.
const char kExampleQuestionCircle[] = "circle(-1, 4, 3)";
const char kExampleQuestionLine[] = "x/4";
// The mirror image of the question's circle across y = x/4: the centre (-1, 4) is at right angles
// to the line's direction (4, 1), as -4 + 4 = 0, so it lands on (1, -4) and the radius stays 3.
// Change the three strings together.
const char kExampleAnswerCircle[] = "circle(1, -4, 3)";

// The last two example numbers, newest first: program-wide, GUI thread only.
int s_lastExamples[2] = { 0, 0 };

struct Example
{
    const char* question;
    const char* answer;
    const char* choices[MCustomQuestionOptions::kChoiceCount];
};

// Example numbers start at 1, so number n is row n - 1. Moving or adding rows means checking
// kCircleExample too.
const Example kExamples[MCustomQuestionOptions::kExampleCount] = {
    { "If today were Friday, then what day would it be in 100 days?", "Sunday",
      { "Monday", "Tuesday", "Wednesday", "Thursday" } },
    { "A group of friends goes to a baseball game.  They sit in seats 57 through 70.  How many are in the group?",
      "14", { "11", "12", "13", "15" } },
    { "[-2] is an example of a whole number.", "False", { "True", "", "", "" } },
    { "Mr. Smith's old-fashioned clock is broken and the hands don't move at all.  How many times does it show "
      "the correct time each day?",
      "2", { "0", "1", "3", "4" } },
    { "When rounding to the nearest whole number, what is the smallest number that rounds to 82?", "81.5",
      { "81", "82.4", "82.49999", "81.9" } },
    { "What are the odd coefficients of [2xxx + 9y + 7 + x]", "9, 1", { "2, 9, 7, 1", "9, 7, 1", "3", "9, 3" } },
    { "Is the following an expression, equation, or inequality: [2x-8 >= 0]", "Inequality",
      { "Expression", "Equation", "", "" } },
    { "[4] is between [-sqrt(9)] and [3^2]", "True", { "False", "", "", "" } },
    { "In what quadrant is [(-2, 10)]?", "Second", { "First", "Third", "Fourth", "" } },
    { "Draw the image of the circle after reflecting it across the line given.", "", { "", "", "", "" } },
};
// Counted from 1 like the drawn numbers: the last of the ten rows, the only one that fillExample()
// gives a graph.
constexpr int kCircleExample = 10;

} // namespace

// --- construction --------------------------------------------------------------------

MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MCustomQuestionOptions)
{
    // Creates the widgets that everything below reaches through m_ui, so it has to come first.
    m_ui->setupUi(this);
    setSampleCount(1);

    // Rounded to a whole ratio: 1.5 and 1.75 count as 2 and get the 15 pixel icons, while 1.25
    // counts as 1 and keeps the form's size.
    const int ratio = qRound(devicePixelRatioF());
    m_nDevicePixelRatio = ratio > 0 ? ratio : 1;
    if (m_nDevicePixelRatio == 2) {
        for (QWidget* button : graphButtons())
            static_cast<QToolButton*>(button)->setIconSize(
                QSize(kHighDensityButtonIconSize, kHighDensityButtonIconSize));
    }

    m_ui->questionText->setMinimumLines(kQuestionMinimumLines);
    m_ui->questionText->setMaximumLines(kQuestionMaximumLines);

    buildInsertEntries();

    // The filter only watches for lost focus, to keep m_pLastTextField current for
    // insertMathAction().
    for (MResizingPlainTextEdit* edit : textEditors())
        edit->installEventFilter(this);
    m_ui->directions->installEventFilter(this);

    // A settings button is usable exactly while its graph is on.
    const QPair<QToolButton*, QToolButton*> graphPairs[] = {
        { m_ui->addGraph, m_ui->configGraph },
        { m_ui->answerHasGraph, m_ui->answerConfigGraph },
        { m_ui->choiceAHasGraph, m_ui->choiceAConfigGraph },
        { m_ui->choiceBHasGraph, m_ui->choiceBConfigGraph },
        { m_ui->choiceCHasGraph, m_ui->choiceCConfigGraph },
        { m_ui->choiceDHasGraph, m_ui->choiceDConfigGraph },
    };
    // Uses toggled, which also fires when data exchange sets the button from code, so a loaded
    // graph switch enables its settings button as a click does.
    for (const auto& pair : graphPairs)
        connect(pair.first, &QToolButton::toggled, pair.second, &QWidget::setEnabled);

    m_ui->questionText->setPlaceholderText(tr("Question"));
    m_ui->answerText->setPlaceholderText(tr("Answer"));
    m_ui->choiceAText->setPlaceholderText(tr("Choices"));

    const auto editors = textEditors();
    for (size_t i = 0; i < editors.size(); ++i)
        m_highlighters[i] = new MMathTextSyntaxHighlighter(editors[i]->document());

    setupCommonControls();
    // The common controls' texts are the framework's; this form keeps its own.
    m_ui->typeGroup->setTitle(tr("Question Type"));
    m_ui->freeResponse->setText(tr("&Free response"));
    m_ui->multipleChoice->setText(tr("Multiple &choice"));
    // Connected on the first show, so that loading the texts makes no samples.
    disconnectPlainTextEdits();

    // Uses clicked, unlike the connection above: it fires for the user's click but not when code
    // sets the button, so loading the fields triggers no refresh from here.
    for (const auto& pair : graphPairs)
        connect(pair.first, &QToolButton::clicked, this, &MQueryOptions::optionsChanged);

    resize(kDialogWidth, kDialogHeight);
    m_ui->questionText->setFocus();
}

// Fits MCustomQuestionGenerator::EditorFactory. The set keeps the dialog only because it is also
// an MCustomQuestionEditorLink; any other dialog is deleted and replaced by the bare one.
MQueryOptions* MCustomQuestionOptions::create(QWidget* parent)
{
    return new MCustomQuestionOptions(parent);
}

MCustomQuestionOptions::~MCustomQuestionOptions()
{
    // Frees only the struct of pointers; the widgets themselves are children of the dialog and go
    // with it.
    delete m_ui;
    delete m_pSymbolMenu;
    delete m_pMathMenu;
}

// The order must match textFields(), since dataExchange() joins the two by index; a swap in one
// alone would store a text under the wrong entry.
std::array<MResizingPlainTextEdit*, 6> MCustomQuestionOptions::textEditors() const
{
    return { m_ui->questionText, m_ui->answerText, m_ui->choiceAText,
             m_ui->choiceBText,  m_ui->choiceCText, m_ui->choiceDText };
}

std::array<CString*, 6> MCustomQuestionOptions::textFields()
{
    return { &m_strQuestion, &m_strAnswer, &m_strChoiceA, &m_strChoiceB, &m_strChoiceC, &m_strChoiceD };
}

// Every entry must be a QToolButton, because the constructor casts them without a check. The list
// also decides what notifyOptionsChanged() hides.
QList<QWidget*> MCustomQuestionOptions::graphButtons() const
{
    return { m_ui->addGraph,          m_ui->configGraph,        m_ui->answerHasGraph,     m_ui->answerConfigGraph,
             m_ui->choiceAHasGraph,   m_ui->choiceAConfigGraph, m_ui->choiceBHasGraph,    m_ui->choiceBConfigGraph,
             m_ui->choiceCHasGraph,   m_ui->choiceCConfigGraph, m_ui->choiceDHasGraph,    m_ui->choiceDConfigGraph };
}

// Age 0 is the newest example and 1 the one before it. The result 0 means none, as example numbers
// start at 1.
int MCustomQuestionOptions::lastExample(int age)
{
    return age >= 0 && age < 2 ? s_lastExamples[age] : 0;
}

// --- exchange and refresh -------------------------------------------------------------

void MCustomQuestionOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    // The stored number is the button's place in the group: free response 0, multiple choice 1.
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    // The combo index is stored as it is, so the form's entries must stay in the order half
    // column, full width.
    exchangeComboIndex(context, m_ui->wrapping, &m_bFullWidth);
    const auto editors = textEditors();
    const auto fields = textFields();
    for (size_t i = 0; i < editors.size(); ++i)
        exchangePlainText(context, editors[i], fields[i]);
    exchangeCheckInt(context, m_ui->addGraph, &m_bQuestionHasGraph);
    exchangeCheckInt(context, m_ui->answerHasGraph, &m_bAnswerHasGraph);
    QToolButton* const choiceButtons[kChoiceCount] = { m_ui->choiceAHasGraph, m_ui->choiceBHasGraph,
                                                       m_ui->choiceCHasGraph, m_ui->choiceDHasGraph };
    for (int i = 0; i < kChoiceCount; ++i)
        exchangeCheckInt(context, choiceButtons[i], &m_bChoiceHasGraph[i]);
}

void MCustomQuestionOptions::notifyOptionsChanged()
{
    m_nNumQuestions = 1;
    m_ui->questionText->setFocus();
    // Read here and not in the constructor, because editQuestionAsCustom() sets the flag only
    // after the dialog has been made.
    const bool editing = m_bEditingExistingQuestion;
    m_ui->example->setVisible(!editing);
    m_ui->directions->setVisible(!editing);
    // A question that carries a graph is not accepted for this kind of editing, so the graph
    // buttons have nothing to act on.
    for (QWidget* button : graphButtons())
        button->setVisible(!editing);
    // Index 1 is full width. The value is set silently, since optionsChanged() at the end
    // refreshes once for all the changes made here.
    if (editing)
        setComboIndexSilently(m_ui->wrapping, 1);
    m_ui->wrapping->setVisible(!editing);
    optionsChanged();
}

void MCustomQuestionOptions::optionsChanged()
{
    // The base handles the change first, because showUnreadableMath() looks at the fields and not
    // at the editors.
    MQueryOptions::optionsChanged();
    showUnreadableMath();
}

QStringList MCustomQuestionOptions::unreadableMathLines() const
{
    // Names and texts are matched by index, so both arrays need the same order.
    const QString names[] = { tr("Question"), tr("Answer"), tr("Choice A"), tr("Choice B"), tr("Choice C"),
                              tr("Choice D") };
    const CString* const texts[] = { &m_strQuestion, &m_strAnswer, &m_strChoiceA,
                                     &m_strChoiceB,  &m_strChoiceC, &m_strChoiceD };
    QStringList lines;
    // The question type is not looked at: wrong choices are checked for a free response question
    // as well.
    for (int i = 0; i < 6; ++i) {
        // One line for each span, so a text with two unreadable spans is named twice. The
        // two-argument arg() fills both places in one pass and leaves a percent sign in the typed
        // math alone.
        for (const QString& span : unreadableMathSpans(*texts[i]))
            lines << tr("%1: the math \"%2\" could not be read.").arg(names[i], span);
    }
    return lines;
}

void MCustomQuestionOptions::showUnreadableMath()
{
    // The sample shows such math as the notation parsed it; naming it here
    // tells the user why, and OK stays open: what was typed is kept as typed.
    const QStringList lines = unreadableMathLines();
    m_ui->unreadableMath->setText(lines.join(QLatin1Char('\n')));
    m_ui->unreadableMath->setVisible(!lines.isEmpty());
}

// --- events -------------------------------------------------------------------------------

void MCustomQuestionOptions::showEvent(QShowEvent* event)
{
    buildInsertMenus();
    // A null date marks a new question, which keeps the normal title.
    if (!m_lastModified.isNull())
        setWindowTitle(tr("%1 (Modified)").arg(applicationProductName()));
    // Samples made while the editor shows keep the answer first.
    m_bShowingSamples = true;
    // The dialog can be hidden and shown again; connecting a second time would run the handler
    // twice for each edit.
    if (!m_bTextEditsConnected) {
        m_bTextEditsConnected = true;
        connectPlainTextEdits();
    }
    MQueryOptions::showEvent(event);
}

void MCustomQuestionOptions::hideEvent(QHideEvent* event)
{
    // From here on makeQuestion() shuffles the choices, as questions for the document need.
    m_bShowingSamples = false;
    MQueryOptions::hideEvent(event);
}

bool MCustomQuestionOptions::eventFilter(QObject* object, QEvent* event)
{
    // Opening an insert menu can take the focus from the field, so the field is noted as it loses
    // it.
    if (event->type() == QEvent::FocusOut) {
        QWidget* widget = qobject_cast<QWidget*>(object);
        const auto editors = textEditors();
        const bool isTextField = widget == m_ui->directions
            || std::find(editors.begin(), editors.end(), widget) != editors.end();
        if (isTextField)
            m_pLastTextField = widget;
    }
    // The event is never consumed; the editor still has to handle its own loss of focus.
    return false;
}

void MCustomQuestionOptions::insertMathAction(QAction* action)
{
    // Without a remembered field there is no place to insert, so the action does nothing.
    if (!m_pLastTextField || !action)
        return;
    // The inserted text is the action's data, which may differ from what the menu displays.
    const QString text = action->data().toString();
    // Directions is a line edit and the others are plain text edits, hence two calls; both insert
    // at the cursor and replace a selection.
    if (m_pLastTextField == m_ui->directions)
        m_ui->directions->insert(text);
    else if (auto* edit = qobject_cast<MResizingPlainTextEdit*>(m_pLastTextField))
        edit->insertPlainText(text);
    m_pLastTextField->setFocus();
}

// --- graphs -------------------------------------------------------------------------------

// Cancel changes nothing; the graph-on flags are the user's own switches.
template <typename Dialog, typename Graph>
void MCustomQuestionOptions::editGraph(Graph& graph)
{
    // The dialog is handed the graph and gives its result back through graph(), so the field is
    // written only after OK. Dialog is named by the caller and Graph is deduced from the field.
    Dialog dialog(this);
    dialog.setGraph(graph);
    if (runModal(dialog) == QDialog::Accepted) {
        graph = dialog.graph();
        updateExamples();
    }
}

void MCustomQuestionOptions::on_configGraph_clicked()
{
    editGraph<MAddGraphToQuestionDlg>(m_questionGraph);
}

void MCustomQuestionOptions::on_answerConfigGraph_clicked()
{
    editGraph<MAddGraphToChoiceDlg>(m_answerGraph);
}

void MCustomQuestionOptions::on_choiceAConfigGraph_clicked()
{
    // Choices A to D are indices 0 to 3 here, as in choiceText() and the graph switches.
    editGraph<MAddGraphToChoiceDlg>(m_choiceGraphs[0]);
}

void MCustomQuestionOptions::on_choiceBConfigGraph_clicked()
{
    editGraph<MAddGraphToChoiceDlg>(m_choiceGraphs[1]);
}

void MCustomQuestionOptions::on_choiceCConfigGraph_clicked()
{
    editGraph<MAddGraphToChoiceDlg>(m_choiceGraphs[2]);
}

void MCustomQuestionOptions::on_choiceDConfigGraph_clicked()
{
    editGraph<MAddGraphToChoiceDlg>(m_choiceGraphs[3]);
}

// --- examples and help ----------------------------------------------------------------------

void MCustomQuestionOptions::on_example_clicked()
{
    // Only the switches are cleared. The graph settings stay as they are unless the circle example
    // resets them.
    m_bQuestionHasGraph = 0;
    m_bAnswerHasGraph = 0;
    for (qint32& flag : m_bChoiceHasGraph)
        flag = 0;
    m_ui->directions->clear();
    m_strAnswer = CString();
    m_strChoiceA = CString();
    m_strChoiceB = CString();
    m_strChoiceC = CString();
    m_strChoiceD = CString();

    // Never one of the two shown before; ten numbers leave eight to draw from.
    int n = 0;
    // With 7 and 3 shown last, a 7 or 3 is drawn again. At the start both slots are 0, which no
    // draw can equal, so all ten are open. The loop needs at least three examples to end.
    do {
        n = randomInt(1, kExampleCount);
    } while (n == s_lastExamples[0] || n == s_lastExamples[1]);
    // The older slot is filled first; the other way round both slots would hold n and the previous
    // example could come straight back.
    s_lastExamples[1] = s_lastExamples[0];
    s_lastExamples[0] = n;

    fillExample(n);
    // Puts the new fields into the controls before the refresh, so that the refresh does not work
    // from the old texts.
    updateData(false);
    optionsChanged();
}

void MCustomQuestionOptions::fillExample(int n)
{
    // Needs n from 1 to kExampleCount; there is no check here.
    const Example& example = kExamples[n - 1];
    m_strQuestion = CString(example.question);
    m_strAnswer = CString(example.answer);
    m_strChoiceA = CString(example.choices[0]);
    m_strChoiceB = CString(example.choices[1]);
    m_strChoiceC = CString(example.choices[2]);
    m_strChoiceD = CString(example.choices[3]);
    if (n != kCircleExample)
        return;
    // Drops whatever was set up in the graphs before, so that the example's elements do not mix
    // with earlier ones.
    m_questionGraph.resetToDefaults();
    m_answerGraph.resetToDefaults();
    for (MUserChoiceGraph& graph : m_choiceGraphs)
        graph.resetToDefaults();
    m_questionGraph.m_settings.m_bLabelAxes = 0;
    // The answer goes on the graph, which shows in either question type.
    m_questionGraph.m_bPartOfQuestion = 0;
    m_questionGraph.m_bAlwaysShowGraph = 1;
    m_questionGraph.m_questionElements.elementAt(0)->setText(CString(kExampleQuestionCircle));
    m_questionGraph.m_questionElements.elementAt(1)->setText(CString(kExampleQuestionLine));
    m_questionGraph.m_answerElements.elementAt(0)->setText(CString(kExampleAnswerCircle));
    // Has to follow the clearing of the switches in on_example_clicked(). The answer's and
    // choices' own graphs stay off.
    m_bQuestionHasGraph = 1;
}

void MCustomQuestionOptions::on_help_clicked()
{
    openHelpPage(this, kCustomQuestionsHelpTopic);
}
