/*
 * Lets the user set up a question's graph, with separate element lists for the question and for
 * the answer. The mode buttons report through toggled slots, which store the choice in the working
 * MUserQuestionGraph by way of setModeField() and redraw. The previews read the buttons and the
 * rows directly, while the stored mode fields are what graph() hands back. The rows are copied
 * into the working graph only in graph(). Buttons checked from code run the same slots as a user's
 * click, which affects the order of steps in updateControls() and setGraph().
 */
#include "maddgraphtoquestiondlg.h"

#include "musergraphelementlistwidget.h"

#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "ui/mhelppage.h"
#include "ui/mprintablewidget.h"
#include "util/textutilities.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kDialogWidth = 795;
constexpr int kDialogHeight = 690;
constexpr int kIndent = 20;
constexpr int kHelpTopicQuestionGraph = 2;
constexpr int kQuestionElementColor = 0xAA0000;
constexpr int kAnswerElementColor = 0x0000FF;
const char kContext[] = "MAddGraphToQuestionDlg";

QRadioButton* radio(QWidget* parent, const char* name)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// An indented row of the mode group.
QHBoxLayout* indented(QWidget* button)
{
    // The row has no parent yet; adding it to the mode group's layout gives it an owner.
    auto* row = new QHBoxLayout();
    row->addSpacing(kIndent);
    row->addWidget(button);
    return row;
}

// The two lists get different colours because the answer preview draws both on one graph, where
// they have to be told apart.
void setUpElementList(MUserGraphElementListWidget* list, int colour)
{
    list->m_nNewElementColor = colour;
    list->setColor(colour);
}

} // namespace

void MAddGraphToQuestionDlgForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(kContext));
    dialog->resize(kDialogWidth, kDialogHeight);
    auto* outer = new QVBoxLayout(dialog);

    auto* top = new QHBoxLayout();
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* modes = new QVBoxLayout(groupBox);
    workShape = radio(groupBox, "workShape");
    freeResponseOnly = radio(groupBox, "freeResponseOnly");
    freeResponseOnly->setChecked(true);
    // Has to start disabled by hand: the constructor ties this state to workShape's toggled
    // signal, which is sent only when that button changes.
    freeResponseOnly->setEnabled(false);
    always = radio(groupBox, "always");
    always->setEnabled(false);
    partOfQuestion = radio(groupBox, "partOfQuestion");
    partOfQuestion->setChecked(true);
    above = radio(groupBox, "above");
    below = radio(groupBox, "below");
    below->setChecked(true);
    // All six radio buttons share one parent, so without groups checking one would clear the other
    // five. The two groups split off two pairs, and above and below remain as the third pair under
    // Qt's default exclusion.
    primaryMode = new QButtonGroup(dialog);
    primaryMode->setObjectName(QStringLiteral("primaryMode"));
    primaryMode->addButton(workShape);
    primaryMode->addButton(partOfQuestion);
    workShapeMode = new QButtonGroup(dialog);
    workShapeMode->setObjectName(QStringLiteral("workShapeMode"));
    workShapeMode->addButton(freeResponseOnly);
    workShapeMode->addButton(always);
    modes->addWidget(workShape);
    modes->addLayout(indented(freeResponseOnly));
    modes->addLayout(indented(always));
    modes->addWidget(partOfQuestion);
    modes->addLayout(indented(above));
    modes->addLayout(indented(below));
    top->addWidget(groupBox);
    groupBox_2 = new QGroupBox(dialog);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    options.buildGroup(groupBox_2);
    top->addWidget(groupBox_2);
    top->addStretch();
    outer->addLayout(top);

    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    label_7 = new QLabel(dialog);
    label_7->setObjectName(QStringLiteral("label_7"));
    left->addWidget(label_7);
    questionElements = new MUserGraphElementListWidget(dialog);
    questionElements->setObjectName(QStringLiteral("questionElements"));
    left->addWidget(questionElements);
    scrollArea = makePreviewArea(dialog, "scrollArea", questionPartPreview, "questionPartPreview");
    left->addWidget(scrollArea, 1);
    columns->addLayout(left);
    auto* right = new QVBoxLayout();
    answerElementsLabel = new QLabel(dialog);
    answerElementsLabel->setObjectName(QStringLiteral("answerElementsLabel"));
    // Disabled from the start for the same reason as the buttons under workShape: the enabling
    // signal comes only with a change.
    answerElementsLabel->setEnabled(false);
    right->addWidget(answerElementsLabel);
    answerElements = new MUserGraphElementListWidget(dialog);
    answerElements->setObjectName(QStringLiteral("answerElements"));
    answerElements->setEnabled(false);
    right->addWidget(answerElements);
    scrollArea_2 = makePreviewArea(dialog, "scrollArea_2", answerPartPreview, "answerPartPreview");
    right->addWidget(scrollArea_2, 1);
    columns->addLayout(right);
    outer->addLayout(columns, 1);

    buttonBox = makeDialogButtons(dialog);
    outer->addWidget(buttonBox);

    retranslateUi(dialog);
    // Joins the on_..._toggled slots to the buttons by name. From here on, checking a button in
    // code also writes to m_graph, which the constructor has therefore created before calling
    // setupUi().
    QMetaObject::connectSlotsByName(dialog);
}

void MAddGraphToQuestionDlgForm::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate(kContext, text); };
    dialog->setWindowTitle(tr("Insert Graph"));
    groupBox->setTitle(tr("Mode"));
    workShape->setText(tr("The answer to the question goes on the graph"));
    freeResponseOnly->setText(tr("Only show the graph in free response mode"));
    always->setText(tr("Always show the graph"));
    partOfQuestion->setText(tr("The graph is just part of the question"));
    above->setText(tr("Place it above the question text"));
    below->setText(tr("Place it below the question text"));
    groupBox_2->setTitle(tr("Graph options"));
    options.retranslate(kContext, "Preset ranges");
    label_7->setText(tr("Add to graph as part of the question:"));
    answerElementsLabel->setText(tr("Add to graph as the answer:"));
}

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(QWidget* parent)
    : QDialog(parent), m_ui(new MAddGraphToQuestionDlgForm), m_graph(new MUserQuestionGraph)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->setupUi(this);
    MAddGraphToQuestionDlgForm& f = *m_ui;
    // The signal's bool goes straight into setEnabled(), so the choices under a main mode are open
    // exactly while that mode is chosen. A switch of mode toggles both main buttons, which closes
    // one pair and opens the other.
    connect(f.workShape, &QRadioButton::toggled, f.freeResponseOnly, &QWidget::setEnabled);
    connect(f.workShape, &QRadioButton::toggled, f.always, &QWidget::setEnabled);
    connect(f.partOfQuestion, &QRadioButton::toggled, f.above, &QWidget::setEnabled);
    connect(f.partOfQuestion, &QRadioButton::toggled, f.below, &QWidget::setEnabled);
    // The unit is kept outside the dialog and written back by the destructor; the dialog for a
    // choice's graph uses the same stored value.
    f.options.physicalUnits->setCurrentIndex(storedMarginUnits());
    m_graph->m_settings.setStandardSize(2.0, 2.0);
    m_graph->m_settings.setControls(f.options.controls());
    setUpElementList(f.questionElements, kQuestionElementColor);
    setUpElementList(f.answerElements, kAnswerElementColor);
    connect(&m_graph->m_settings, &MGraphSettings::changedByUser, this, &MAddGraphToQuestionDlg::redrawBothPreviews);
    // The question's elements appear in both previews, so a change to them redraws both. The
    // answer's elements appear only in the second, so theirs redraws just that one.
    connect(f.questionElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(f.answerElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawAnswerPreview);
    connect(f.workShape, &QRadioButton::toggled, f.answerElements, &QWidget::setEnabled);
    connect(f.workShape, &QRadioButton::toggled, f.answerElementsLabel, &QWidget::setEnabled);
    updateControls();
    f.questionElements->setFocus();
    // updateControls() redraws by way of the slots only if a button really changes, so the first
    // drawing is asked for explicitly.
    redrawBothPreviews();
}

MAddGraphToQuestionDlg::~MAddGraphToQuestionDlg()
{
    // Saved on every way out, Cancel included, and read while m_ui still exists.
    storeMarginUnits(m_ui->options.physicalUnits->currentIndex());
    delete m_ui;
    delete m_graph;
}

// Pushes the working graph into the controls. Each button that becomes checked runs its slot at
// once, so the previews may be redrawn several times on the way.
void MAddGraphToQuestionDlg::updateControls()
{
    m_graph->m_settings.updateControls();
    // Copied first: checking a button runs its slot, which stores its own value.
    const bool partOfQuestion = m_graph->m_bPartOfQuestion != 0;
    const bool below = m_graph->m_bBelowText != 0;
    // The pair under workShape is set even while it is disabled, so the stored choice shows up
    // again when the user switches to that mode.
    const bool always = m_graph->m_bAlwaysShowGraph != 0;
    (partOfQuestion ? m_ui->partOfQuestion : m_ui->workShape)->setChecked(true);
    (below ? m_ui->below : m_ui->above)->setChecked(true);
    (always ? m_ui->always : m_ui->freeResponseOnly)->setChecked(true);
}

void MAddGraphToQuestionDlg::setGraph(const MUserQuestionGraph& graph)
{
    *m_graph = graph;
    // Both lists are loaded before updateControls(), because checking a button there can already
    // redraw the previews from the rows.
    m_ui->questionElements->setElements(m_graph->m_questionElements);
    m_ui->answerElements->setElements(m_graph->m_answerElements);
    updateControls();
    // Needed when the new graph has the same modes as the old one: no button toggles then, and
    // nothing else here would ask for a redraw.
    redrawBothPreviews();
}

// Copies the rows of both lists into the working graph before returning it. The answer's elements
// are included even when the graph is only part of the question, so the receiver has to look at
// m_bPartOfQuestion to know whether they apply.
MUserQuestionGraph MAddGraphToQuestionDlg::graph()
{
    m_graph->m_questionElements.assign(m_ui->questionElements->m_elementList);
    m_graph->m_answerElements.assign(m_ui->answerElements->m_elementList);
    return MUserQuestionGraph(*m_graph);
}

void MAddGraphToQuestionDlg::redrawQuestionPreview()
{
    MGeometryGraph* graph = m_graph->m_settings.makeGraph();
    m_ui->questionElements->m_elementList.drawAll(graph);
    // When the answer goes on the graph the text comes first, whatever above and below say. With
    // partOfQuestion chosen, above gives false and puts the graph on top.
    const bool textFirst = m_ui->workShape->isChecked() || m_ui->below->isChecked();
    m_ui->questionPartPreview->setMathList(
        stackGraphWithText(QStringLiteral("<Question Text>"), graph, textFirst));
    m_ui->questionElements->updateControls();
}

void MAddGraphToQuestionDlg::redrawAnswerPreview()
{
    // Without an answer on the graph there is nothing to show, so a single blank replaces whatever
    // was drawn before.
    if (!m_ui->workShape->isChecked()) {
        m_ui->answerPartPreview->setMathList(MMathList(MMathObject(" ")));
        return;
    }
    // Makes a graph of its own instead of adding to the question preview's, which must not show
    // the answer. The question's elements go on first and the answer's are drawn over them.
    MGeometryGraph* graph = m_graph->m_settings.makeGraph();
    m_ui->questionElements->m_elementList.drawAll(graph);
    m_ui->answerElements->m_elementList.drawAll(graph);
    MMathList list;
    list.appendShape(graph);
    m_ui->answerPartPreview->setMathList(list);
    m_ui->answerElements->updateControls();
}

// For changes that concern both pictures, such as the settings, the question's elements or a mode.
void MAddGraphToQuestionDlg::redrawBothPreviews()
{
    redrawQuestionPreview();
    redrawAnswerPreview();
}

// A switch within a pair toggles two buttons, one off and one on. Only the one switched on passes
// the test, so the field is written once and the previews are redrawn once.
void MAddGraphToQuestionDlg::setModeField(qint32& field, qint32 value, bool checked)
{
    if (!checked)
        return;
    field = value;
    redrawBothPreviews();
}

// This slot and the next share one field: workShape stores 0 and partOfQuestion stores 1.
void MAddGraphToQuestionDlg::on_workShape_toggled(bool checked)
{
    setModeField(m_graph->m_bPartOfQuestion, 0, checked);
}

void MAddGraphToQuestionDlg::on_partOfQuestion_toggled(bool checked)
{
    setModeField(m_graph->m_bPartOfQuestion, 1, checked);
}

// Stores a choice that neither preview reads; it travels to the editor in the result of graph().
void MAddGraphToQuestionDlg::on_freeResponseOnly_toggled(bool checked)
{
    setModeField(m_graph->m_bAlwaysShowGraph, 0, checked);
}

void MAddGraphToQuestionDlg::on_always_toggled(bool checked)
{
    setModeField(m_graph->m_bAlwaysShowGraph, 1, checked);
}

// The pair writes m_bBelowText, 0 for above and 1 for below, while the question preview asks the
// below button itself.
void MAddGraphToQuestionDlg::on_above_toggled(bool checked)
{
    setModeField(m_graph->m_bBelowText, 0, checked);
}

void MAddGraphToQuestionDlg::on_below_toggled(bool checked)
{
    setModeField(m_graph->m_bBelowText, 1, checked);
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    openHelpPage(this, kHelpTopicQuestionGraph);
}
