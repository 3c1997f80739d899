/*
 * Ties the dialog's controls to the inherited option fields, repairs selections that would leave
 * nothing to ask and fills in the three difficulty presets. dataExchange pairs each control with
 * its field; followOptions corrects the fields and then sends them back to the controls with
 * updateData(false). The presets write fields only and do not refresh the controls themselves.
 */
#include "mcenterandspreadoptions.h"

#include "generators/dataexchange.h"

#include "ui_mcenterandspreadoptions.h"

#include <QAbstractButton>

#include <algorithm>

namespace {

// The check boxes in the order of the fields' flags.
void givenBoxes(const Ui::MCenterAndSpreadOptions& ui, QAbstractButton* (&boxes)[kGivenCount])
{
    // dataExchange pairs box i with m_given[i] by index alone, so a swapped entry would still
    // compile but tie a box to the wrong representation.
    QAbstractButton* const all[kGivenCount] = { ui.list,     ui.table,     ui.dotPlot,       ui.stemAndLeafPlot,
                                                ui.barGraph, ui.lineGraph, ui.frequencyTable };
    std::copy(std::begin(all), std::end(all), boxes);
}

void findBoxes(const Ui::MCenterAndSpreadOptions& ui, QAbstractButton* (&boxes)[kFindCount])
{
    QAbstractButton* const all[kFindCount] = { ui.mode,
                                               ui.median,
                                               ui.mean,
                                               ui.lowerQuartile,
                                               ui.upperQuartile,
                                               ui.interquartileRange,
                                               ui.sampleStandardDeviation,
                                               ui.populationStandardDeviation };
    std::copy(std::begin(all), std::end(all), boxes);
}

void setPreset(MCenterAndSpreadFields& f, qint32 size, qint32 sort, std::initializer_list<MCenterAndSpreadGiven> given,
               std::initializer_list<MCenterAndSpreadFind> find)
{
    f.m_nDataSize = size;
    f.m_bSortValues = sort;
    f.setGiven(given);
    f.setFind(find);
}

} // namespace

MCenterAndSpreadOptions::MCenterAndSpreadOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MCenterAndSpreadOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MCenterAndSpreadOptions::~MCenterAndSpreadOptions()
{
    // The generated form class is not a QObject, so Qt's parent ownership does not free it; the
    // widgets it points to belong to the dialog.
    delete m_ui;
}

void MCenterAndSpreadOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->smallSize, &m_nDataSize);
    exchangeCheckInt(context, m_ui->sortValues, &m_bSortValues);
    QAbstractButton* given[kGivenCount];
    givenBoxes(*m_ui, given);
    for (int i = 0; i < kGivenCount; ++i)
        exchangeCheckInt(context, given[i], &m_given[i]);
    QAbstractButton* find[kFindCount];
    findBoxes(*m_ui, find);
    for (int i = 0; i < kFindCount; ++i)
        exchangeCheckInt(context, find[i], &m_find[i]);
}

void MCenterAndSpreadOptions::followOptions()
{
    bool changed = false;
    // The repair runs before the line graph test below, so that test sees the flags as they will
    // stand.
    if (std::none_of(std::begin(m_given), std::end(m_given), [](qint32 f) { return f != 0; })) {
        m_given[kGivenList] = 1;
        changed = true;
    }
    if (std::none_of(std::begin(m_find), std::end(m_find), [](qint32 f) { return f != 0; })) {
        m_find[kFindMode] = 1;
        changed = true;
    }
    // A line graph shows a time series, which keeps its order.
    bool onlyLineGraph = m_given[kGivenLineGraph] != 0;
    // Any other checked representation clears the result: line graph plus list gives false, and
    // sorting stays available.
    for (int i = 0; i < kGivenCount; ++i)
        onlyLineGraph = onlyLineGraph && (i == kGivenLineGraph || m_given[i] == 0);
    if (onlyLineGraph) {
        // The field is cleared as well as the box disabled, because the question maker reads the
        // field.
        m_bSortValues = 0;
        m_ui->sortValues->setEnabled(false);
        changed = true;
    } else {
        // Only the box is enabled again; a sort choice cleared earlier stays at 0 until the user
        // sets it.
        m_ui->sortValues->setEnabled(true);
    }
    if (changed)
        updateData(false);
}

void MCenterAndSpreadOptions::setEasyOptions()
{
    setPreset(*this, kSmallDataSets, 1, { kGivenList }, { kFindMedian });
}

void MCenterAndSpreadOptions::setMediumOptions()
{
    // The line graph is one of six representations here, so followOptions leaves sorting on.
    setPreset(*this, kMediumDataSets, 1,
              { kGivenList, kGivenTable, kGivenDotPlot, kGivenStemAndLeafPlot, kGivenBarGraph, kGivenLineGraph },
              { kFindMedian, kFindMean, kFindLowerQuartile, kFindUpperQuartile, kFindInterquartileRange });
}

void MCenterAndSpreadOptions::setHardOptions()
{
    setPreset(*this, kLargeDataSets, 0, { kGivenFrequencyTable }, { kFindSampleStandardDeviation });
}
