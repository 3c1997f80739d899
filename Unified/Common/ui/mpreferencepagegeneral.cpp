/*
 * Binds the page's controls to the working copy that preferences() returns. setupUi() connects the
 * slots by their names, and a slot for a changed control writes its field at once, so there is no
 * separate apply step here. loadControls() runs the other way, from fields to controls, at
 * construction and after restoreDefaults(). The thickness field also drives updatePreview(), which
 * builds the sample graph anew each time.
 */
#include "mpreferencepagegeneral.h"

#include "mapplication.h"
#include "mconfigureproxy.h"
#include "minteraction.h"
#include "mpreferences.h"

#include "geometry/mgeometrygraph.h"
#include "math/mexpression.h"
#include "util/numerichelpers.h"

#include "ui_mpreferencepagegeneral.h"

namespace {

// The line factors of the thickness combo box, in item order.
constexpr double kLineFactors[] = { 1.0, 1.4, 2.0 };
// Bounds both the search in loadControls() and the index check in the thickness slot, so a new
// factor needs a combo box item at the same position.
constexpr int kLineFactorCount = int(sizeof(kLineFactors) / sizeof(kLineFactors[0]));
constexpr int kPreviewMargin = 10;
// The sample graph: its plane in graph units and page units, and its curve.
constexpr int kPreviewXMin = -8;
constexpr int kPreviewXMax = 8;
constexpr int kPreviewYMin = 0;
constexpr int kPreviewYMax = 8;
constexpr double kPreviewHeight = 5760.0;
constexpr double kPreviewWidth = 2880.0;
constexpr int kPreviewCurveColour = 0x00AA00;
constexpr int kPreviewMarkColour = 0xFF0000;
constexpr double kPreviewStep = 0.01;
constexpr int kTopLeftCorner = 4;
constexpr int kMergeMethodCount = 3;

} // namespace

MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageGeneral)
{
    m_ui->setupUi(this);
    m_ui->diagramPreview->setMargin(kPreviewMargin);
    // The hidden box is still filled by loadControls(), and restoreDefaults() still resets its
    // field.
    m_ui->showNotifications->hide();
    loadControls();
}

MPreferencePageGeneral::~MPreferencePageGeneral()
{
    delete m_ui;
}

void MPreferencePageGeneral::loadControls()
{
    const MPreferences& p = *preferences();
    m_ui->printPageNumbers->setChecked(p.pageNum != 0);
    m_ui->checkForUpdates->setChecked(p.autoCheckForUpdates != 0);
    m_ui->showNotifications->setChecked(p.showNotifications != 0);
    // A factor none of the items shows leaves the combo box where it was.
    for (int i = 0; i < kLineFactorCount; ++i) {
        // A changed index fires the thickness slot, which stores the table's exact factor over the
        // nearly equal one.
        if (isApproxEqual(p.lineThickness, kLineFactors[i], 4))
            m_ui->lineBoldness->setCurrentIndex(i);
    }
    if (p.mergeMethod >= 0 && p.mergeMethod < kMergeMethodCount)
        m_ui->mergeMethodCombo->setCurrentIndex(p.mergeMethod);
    // Needed as well as the slot's call: an index that does not change sends no signal, and then
    // nothing else would draw the preview.
    updatePreview();
}

void MPreferencePageGeneral::updatePreview()
{
    auto* plane = new MGeometryGraph(kPreviewXMin, kPreviewXMax, kPreviewYMin, kPreviewYMax, kPreviewHeight,
                                     kPreviewWidth, 0, 1, 1, 0, CString(), kAxisNumbers, kAxisNumbers, 0);
    // With xx as x times x, the curve peaks at e^2, about 7.39, for x = 0 and sinks to about 1.03
    // at x = 8 and x = -8, so it fits the plane's y range of 0 to 8.
    const MExpression curve("e^(2/(1+xx))");
    plane->plotFunction(&curve, kPreviewCurveColour, kPreviewMarkColour, MCurveOptions().step(kPreviewStep));
    plane->moveCornerToOrigin(kTopLeftCorner);
    // The drawing code widens every pen by the global factor, so the sample
    // is widened by the ratio that turns it into the working copy's factor.
    const double global = MApplication::instance()->preferences().lineThickness;
    // With a global factor of 1.4 and 2.0 chosen here, the sample is scaled by about 1.43, and 1.4
    // times that gives 2.0. A global factor of zero cannot divide, so the chosen factor is then
    // used as it is.
    plane->scaleLineWidths(global > 0.0 ? preferences()->lineThickness / global : preferences()->lineThickness);
    m_ui->diagramPreview->setGeometryElement(plane);
}

void MPreferencePageGeneral::restoreDefaults()
{
    MPreferences factory;
    factory.setDefaults();
    // Copies just the fields this page shows; the rest of the working copy keeps its values.
    MPreferences& p = *preferences();
    p.pageNum = factory.pageNum;
    p.autoCheckForUpdates = factory.autoCheckForUpdates;
    p.showNotifications = factory.showNotifications;
    p.lineThickness = factory.lineThickness;
    p.mergeMethod = factory.mergeMethod;
    loadControls();
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    preferences()->pageNum = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    preferences()->autoCheckForUpdates = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    preferences()->showNotifications = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    // The index is itself the stored method. Qt reports -1 when no item is current, and that must
    // not reach the field.
    if (index >= 0 && index < kMergeMethodCount)
        preferences()->mergeMethod = index;
}

void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    if (index >= 0 && index < kLineFactorCount)
        preferences()->lineThickness = kLineFactors[index];
    updatePreview();
}

void MPreferencePageGeneral::on_proxySettings_linkActivated(const QString&)
{
    // The link's target is ignored: the label serves as a button for this modal dialog, which is
    // not handed the working copy.
    MConfigureProxy dialog(this);
    runModal(dialog);
}
