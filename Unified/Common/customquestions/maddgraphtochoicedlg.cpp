/*
 * Builds the dialog's widgets in code and keeps one working MUserChoiceGraph behind them. A change
 * to the settings or to the element rows arrives as changedByUser and leads to redrawPreview(),
 * which makes a new graph each time. The place of the graph is stored by the two click slots. The
 * element commands are edited in the list widget and are copied into the working graph when
 * graph() is called.
 */
#include "maddgraphtochoicedlg.h"

#include "musergraphelementlistwidget.h"

#include "geometry/mgeometrygraph.h"
#include "math/mmathlist.h"
#include "ui/mhelppage.h"
#include "ui/mprintablewidget.h"
#include "util/textutilities.h"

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

constexpr int kDialogWidth = 915;
constexpr int kDialogHeight = 385;
constexpr double kStandardInches = 1.3;
constexpr int kHelpTopicChoiceGraph = 3;
constexpr int kElementColor = 0xAA0000;
const char kContext[] = "MAddGraphToChoiceDlg";

} // namespace

void MAddGraphToChoiceDlgForm::setupUi(QDialog* dialog)
{
    // A name given by the creator of the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(kContext));
    dialog->resize(kDialogWidth, kDialogHeight);
    auto* outer = new QVBoxLayout(dialog);
    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* modes = new QVBoxLayout(groupBox);
    // The two buttons share a parent and belong to no button group, so Qt's default exclusion
    // keeps just one of them checked.
    above = new QRadioButton(groupBox);
    above->setObjectName(QStringLiteral("above"));
    below = new QRadioButton(groupBox);
    below->setObjectName(QStringLiteral("below"));
    below->setChecked(true);
    modes->addWidget(above);
    modes->addWidget(below);
    left->addWidget(groupBox);
    groupBox_2 = new QGroupBox(dialog);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    options.buildGroup(groupBox_2);
    left->addWidget(groupBox_2);
    label_7 = new QLabel(dialog);
    label_7->setObjectName(QStringLiteral("label_7"));
    left->addWidget(label_7);
    graphElements = new MUserGraphElementListWidget(dialog);
    graphElements->setObjectName(QStringLiteral("graphElements"));
    left->addWidget(graphElements);
    left->addStretch();
    columns->addLayout(left);

    scrollArea = makePreviewArea(dialog, "scrollArea", preview, "preview");
    columns->addWidget(scrollArea, 1);
    outer->addLayout(columns, 1);

    buttonBox = makeDialogButtons(dialog);
    outer->addWidget(buttonBox);

    retranslateUi(dialog);
    // Finds slots such as on_above_clicked by object name, so it must follow the creation of the
    // widgets, and renaming an object without its slot breaks the connection.
    QMetaObject::connectSlotsByName(dialog);
}

void MAddGraphToChoiceDlgForm::retranslateUi(QDialog* dialog)
{
    // The form is a plain structure without QObject's tr(), so the texts are looked up under the
    // dialog's context by hand.
    auto tr = [](const char* text) { return QCoreApplication::translate(kContext, text); };
    dialog->setWindowTitle(tr("Insert Graph"));
    groupBox->setTitle(tr("Mode"));
    above->setText(tr("Place the graph above the text for the choice"));
    below->setText(tr("Place the graph below the text for the choice"));
    groupBox_2->setTitle(tr("Graph options"));
    options.retranslate(kContext, "Preset ranges");
    label_7->setText(tr("Add to the graph"));
}

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(QWidget* parent)
    : QDialog(parent), m_ui(new MAddGraphToChoiceDlgForm), m_graph(new MUserChoiceGraph)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->setupUi(this);
    m_ui->options.physicalUnits->setCurrentIndex(storedMarginUnits());
    m_graph->m_settings.setStandardSize(kStandardInches, kStandardInches);
    m_graph->m_settings.setControls(m_ui->options.controls());
    m_ui->graphElements->m_nNewElementColor = kElementColor;
    m_ui->graphElements->setColor(kElementColor);
    // Connected after the set-up above, so those steps cannot start a redraw; the constructor
    // draws once itself at the end.
    connect(&m_graph->m_settings, &MGraphSettings::changedByUser, this, &MAddGraphToChoiceDlg::redrawPreview);
    connect(m_ui->graphElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);
    updateControls();
    m_ui->graphElements->setFocus();
    redrawPreview();
}

MAddGraphToChoiceDlg::~MAddGraphToChoiceDlg()
{
    // Runs however the dialog was closed, so the chosen unit is remembered after Cancel too. The
    // index has to be read before m_ui is deleted.
    storeMarginUnits(m_ui->options.physicalUnits->currentIndex());
    delete m_ui;
    delete m_graph;
}

// Pushes the working graph into the controls. setChecked() emits toggled but not clicked, so the
// two click slots stay silent here.
void MAddGraphToChoiceDlg::updateControls()
{
    m_graph->m_settings.updateControls();
    (m_graph->m_bBelowText != 0 ? m_ui->below : m_ui->above)->setChecked(true);
}

void MAddGraphToChoiceDlg::setGraph(const MUserChoiceGraph& graph)
{
    *m_graph = graph;
    // The rows must hold the new elements before the preview is redrawn, because redrawPreview()
    // draws from the rows and not from m_graph.
    m_ui->graphElements->setElements(m_graph->m_elements);
    updateControls();
    redrawPreview();
}

MUserChoiceGraph MAddGraphToChoiceDlg::graph()
{
    // Brings the edited rows back first; until then workingGraph() does not reflect changes made
    // in them.
    m_graph->m_elements.assign(m_ui->graphElements->m_elementList);
    return MUserChoiceGraph(*m_graph);
}

void MAddGraphToChoiceDlg::redrawPreview()
{
    MGeometryGraph* graph = m_graph->m_settings.makeGraph();
    m_ui->graphElements->m_elementList.drawAll(graph);
    // A value of 1 puts the placeholder text first and the graph under it; 0 puts the graph on
    // top.
    m_ui->preview->setMathList(stackGraphWithText(QStringLiteral("<Choice Text>"), graph, m_graph->m_bBelowText == 1));
    m_ui->graphElements->updateControls();
}

void MAddGraphToChoiceDlg::on_above_clicked(bool checked)
{
    if (!checked)
        return;
    m_graph->m_bBelowText = 0;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_below_clicked(bool checked)
{
    if (!checked)
        return;
    m_graph->m_bBelowText = 1;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    openHelpPage(this, kHelpTopicChoiceGraph);
}
