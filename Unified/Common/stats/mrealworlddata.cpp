/*
 * Chooses, fills and cuts down data sets for a record whose rows are parallel lists of values and
 * names. Both loads supply a way to draw an id and a way to cut the filled set, and loadInPasses
 * repeats them until the record holds the requested row count or it gives up. Each pass empties
 * the record, looks up the filler of the id in a process-wide table guarded by a mutex, and lets
 * it store the rows. The id left in the record is what reload uses to fill the same set again.
 */
#include "mrealworlddata.h"

#include "datameasures.h"
#include "mseededtwister.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The catalogue's id ranges.
constexpr int kFirstCategoricalId = 2;
constexpr int kLastCategoricalId = 23;
constexpr int kFirstSyntheticId = 101;
constexpr int kLastSyntheticId = 116;
constexpr int kFirstSeriesId = 201;
constexpr int kLastSeriesId = 218;
// Ids index the table directly, so it has 219 slots, 0 to 218; those outside the three ranges stay
// null.
constexpr int kFillerSlots = kLastSeriesId + 1;

// Thinning strides and the ratios from which they may be drawn.
constexpr int kStrideRatio20 = 20;
constexpr int kStrideRatio10 = 10;
constexpr int kStrideRatio5 = 5;
constexpr int kStrideRatio2 = 2;
// Thinning happens with this chance when the ratio allows it.
constexpr int kThinningChance = 50;

// The filler of each catalogue id, read by every thread that loads a set.
struct FillerTable
{
    std::mutex mutex;
    MRealWorldData::Filler fillers[kFillerSlots] = {};

    FillerTable()
    {
        for (int id = 0; id < kFillerSlots; ++id) {
            if (MRealWorldData::isDataSetId(id) || MRealWorldData::isTimeSeriesId(id))
                fillers[id] = builtInDataSetFiller(id);
        }
    }
};

FillerTable& fillerTable()
{
    // Built once, on the first call, even when several threads arrive together; later access to
    // the slots needs the mutex.
    static FillerTable table;
    return table;
}

// The stride of a thinning for a ratio of at least 2.
int drawStride(int ratio)
{
    // Each choice offers only strides up to the ratio, which leaves at least count rows after the
    // thinning. A ratio of 7 gives 2 or 5, a ratio of 3 just 2.
    if (ratio >= kStrideRatio20)
        return weightedChoice4(1, 1, 1, 1, 2, 5, 10, 20);
    if (ratio >= kStrideRatio10)
        return weightedChoice3(1, 1, 1, 2, 5, 10);
    if (ratio >= kStrideRatio5)
        return weightedChoice2(1, 1, 2, 5);
    return kStrideRatio2;
}

} // namespace

// ---- construction and texts ---------------------------------------------------

MRealWorldData::MRealWorldData() = default;

MRealWorldData::~MRealWorldData() = default;

QString MRealWorldData::tr(const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate(kTranslationContext, source, disambiguation, n);
}

CString MRealWorldData::getChartTitle() const
{
    return m_chartTitle.isEmpty() ? m_title : m_chartTitle;
}

CString MRealWorldData::getAltChartTitle() const
{
    if (!m_altChartTitle.isEmpty())
        return m_altChartTitle;
    return getChartTitle();
}

// ---- filling --------------------------------------------------------------------

void MRealWorldData::clear()
{
    m_values = QList<double>();
    m_id = 0;
    const CString empty("");
    m_title = empty;
    m_itemLabel = empty;
    m_valueLabel = empty;
    m_chartTitle = empty;
    m_altChartTitle = empty;
    m_rowNames = QStringList();
}

void MRealWorldData::addRow(double value, QString name)
{
    m_values.append(value);
    m_rowNames.append(std::move(name));
}

void MRealWorldData::setTexts(int id, const char* title, const char* itemLabel, const char* valueLabel,
                              const char* chartTitle, const char* altChartTitle)
{
    m_id = id;
    // A null source skips the store, so that text keeps the empty value left by clear.
    const auto store = [](CString& text, const char* source) {
        if (source)
            text = CString(tr(source));
    };
    store(m_title, title);
    store(m_itemLabel, itemLabel);
    store(m_valueLabel, valueLabel);
    store(m_chartTitle, chartTitle);
    store(m_altChartTitle, altChartTitle);
}

void MRealWorldData::addNamedRows(const NamedRow* rows, int count, bool translate)
{
    for (int i = 0; i < count; ++i)
        addRow(rows[i].value, translate ? tr(rows[i].name) : QString::fromUtf8(rows[i].name));
}

void MRealWorldData::addYearRows(const YearRow* rows, int count)
{
    for (int i = 0; i < count; ++i)
        addRow(rows[i].value, tr(QByteArray::number(rows[i].year).constData()));
}

bool MRealWorldData::fillFromCatalogue(int id, int count)
{
    // Clearing comes before the lookup: fillers append, and an id without a filler must leave no
    // rows of the previous set behind.
    clear();
    const Filler filler = fillerFor(id);
    if (!filler)
        return false;
    filler(*this, count);
    return true;
}

// ---- selection ------------------------------------------------------------------

bool MRealWorldData::loadDataSet(int count, int percent, int id)
{
    // The category is drawn on every call, also when an id is given.
    const bool real = randomChance(percent);
    if (id > 0 && !isDataSetId(id))
        return failLoad();
    // An id above 0 comes back on every pass. Otherwise the category stays the one drawn above,
    // and only the set within it changes from pass to pass.
    const auto draw = [id, real] {
        if (id > 0)
            return id;
        return real ? randomInt(kFirstCategoricalId, kLastCategoricalId)
                    : randomInt(kFirstSyntheticId, kLastSyntheticId);
    };
    const auto trim = [this, count] {
        // Rows go one at a time, each with its name; the size test on p lets sets without names
        // through.
        while (m_values.size() > count) {
            const int p = randomInt(0, m_values.size() - 1);
            m_values.removeAt(p);
            if (p < m_rowNames.size())
                m_rowNames.removeAt(p);
        }
        return true;
    };
    // 22 categorical or 16 synthetic ids. The size matters only when ids are drawn, as a given id
    // ends the load after one failed pass.
    const int categorySize = real ? kLastCategoricalId - kFirstCategoricalId + 1
                                  : kLastSyntheticId - kFirstSyntheticId + 1;
    return loadInPasses(count, id > 0, categorySize, draw, trim);
}

bool MRealWorldData::loadTimeSeries(int count, int id)
{
    if (id > 0 && !isTimeSeriesId(id))
        return failLoad();
    const auto draw = [id] { return id > 0 ? id : randomInt(kFirstSeriesId, kLastSeriesId); };
    const auto cut = [this, count] {
        if (m_values.size() <= count)
            return true;
        // The thinning ratio (n - 1) / (count - 1) has no value for a single
        // row, and every series has more than one.
        if (count == 1)
            return false;
        cutTimeSeries(count);
        return true;
    };
    return loadInPasses(count, id > 0, kLastSeriesId - kFirstSeriesId + 1, draw, cut);
}

bool MRealWorldData::loadInPasses(int count, bool idGiven, int categorySize, const std::function<int()>& drawId,
                                  const std::function<bool()>& cut)
{
    if (count < 0)
        return failLoad();
    // The sets' sizes do not change from fill to fill (the synthetic sets
    // make as many values as asked for), so a given set that is too short
    // stays too short, and once every id of the category has come out too
    // short no further draw can meet the request.
    QSet<int> tooShort;
    for (int pass = 0; pass < kMaxLoadPasses; ++pass) {
        const int chosen = drawId();
        const bool filled = fillFromCatalogue(chosen, count);
        if (!cut())
            break;
        // An id without a filler leaves 0 rows, which would match a count of 0; filled keeps that
        // from passing as success.
        if (filled && m_values.size() == count)
            return true;
        tooShort.insert(chosen);
        if (idGiven || tooShort.size() >= categorySize)
            break;
    }
    return failLoad();
}

bool MRealWorldData::failLoad()
{
    clear();
    return false;
}

void MRealWorldData::cutTimeSeries(int count)
{
    const int n = m_values.size();
    const bool parallel = m_rowNames.size() == n;
    // count is 0 or at least 2 here; for 0 the ratio is negative.
    const int ratio = (n - 1) / (count - 1);
    if (ratio >= kStrideRatio2 && randomChance(kThinningChance)) {
        // With 50 rows and a count of 8 the ratio is 49 / 7 = 7. A stride of 5 then keeps 49 / 5 +
        // 1 = 10 rows, those at 0, 5 ... 45, and 2 are left for the run to drop.
        const int stride = drawStride(ratio);
        const int kept = (n - 1) / stride + 1;
        for (int j = 0; j < kept; ++j) {
            // Copying in place works because the source j * stride never lies before j, so no row
            // is read after it has been overwritten.
            m_values[j] = m_values.at(j * stride);
            if (parallel)
                m_rowNames[j] = m_rowNames.at(j * stride);
        }
        keepRows(0, kept, parallel);
    }
    // An excess of 2 allows the starts 0, 1 and 2, with weights 1, 2 and 3. For a count of 0 the
    // excess is the whole list and the run kept is empty.
    const int excess = m_values.size() - count;
    // Later runs are likelier: start s has weight s + 1.
    if (excess >= 1)
        keepRows(MSeededTwister().linearWeightedInt(0, excess), count, parallel);
}

void MRealWorldData::keepRows(int first, int length, bool parallel)
{
    m_values = m_values.mid(first, length);
    if (parallel)
        m_rowNames = m_rowNames.mid(first, length);
}

void MRealWorldData::shuffle()
{
    const int n = m_values.size();
    const bool parallel = m_rowNames.size() == n;
    // Position i takes a row drawn from those not yet placed, i to n - 1; drawing from the whole
    // list each time would make some orders likelier than others. The last row has no choice left,
    // so the loop stops before it.
    for (int i = 0; i < n - 1; ++i) {
        const int j = randomInt(i, n - 1);
        if (j == i)
            continue;
        m_values.swapItemsAt(i, j);
        if (parallel)
            m_rowNames.swapItemsAt(i, j);
    }
}

void MRealWorldData::roundValuesToMultiple(double step)
{
    roundDataToMultiple(m_values, step);
}

void MRealWorldData::sortByValue()
{
    // Names are read one per value, so they move only when they are parallel.
    if (m_rowNames.size() != m_values.size()) {
        std::sort(m_values.begin(), m_values.end());
        return;
    }
    std::vector<std::pair<QString, double>> rows;
    rows.reserve(size_t(m_values.size()));
    for (int i = 0; i < m_values.size(); ++i)
        rows.emplace_back(m_rowNames.at(i), m_values.at(i));
    // Only the values are compared, since the pair's own order would look at the name first.
    // Stability keeps tied rows in their order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (int i = 0; i < m_values.size(); ++i) {
        m_values[i] = rows[size_t(i)].second;
        m_rowNames[i] = rows[size_t(i)].first;
    }
}

bool MRealWorldData::reload()
{
    // The count is read first because the load empties the record. The rows come from a fresh
    // fill, so an earlier shuffle, sort or rounding is gone and a different choice of rows may
    // remain.
    const int count = m_values.size();
    if (isDataSetId(m_id))
        return loadDataSet(count, 0, m_id);
    if (isTimeSeriesId(m_id))
        return loadTimeSeries(count, m_id);
    return false;
}

// ---- the catalogue --------------------------------------------------------------

bool MRealWorldData::isDataSetId(int id)
{
    return isInClosedRange(id, kFirstCategoricalId, kLastCategoricalId) || isInClosedRange(id, kFirstSyntheticId, kLastSyntheticId);
}

bool MRealWorldData::isTimeSeriesId(int id)
{
    return isInClosedRange(id, kFirstSeriesId, kLastSeriesId);
}

MRealWorldData::Filler MRealWorldData::fillerFor(int id)
{
    // The range test also keeps the index inside the array. The lock covers the read alone, so the
    // filler itself later runs without it.
    if (!isDataSetId(id) && !isTimeSeriesId(id))
        return nullptr;
    FillerTable& table = fillerTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    return table.fillers[id];
}

MRealWorldData::Filler MRealWorldData::installFiller(int id, Filler filler)
{
    if (!isDataSetId(id) && !isTimeSeriesId(id))
        return nullptr;
    FillerTable& table = fillerTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    // The swap leaves the former filler in the parameter, so returning it lets a caller put it
    // back later.
    std::swap(table.fillers[id], filler);
    return filler;
}
