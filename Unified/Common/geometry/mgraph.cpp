// The function graph's data: construction and copies, the feature lists,
// answer colours, comparison and the record (version 1).

#include "mgraph.h"

#include "geometry/graphticks.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mlinearequation.h"
#include "math/ownedobjectlist.h"
#include "util/mloadingfutureversionexception.h"

#include <cmath>
#include <memory>

// Keeps a function graph's range, size, flags and three lists of features, and carries them
// through copying, comparison, recolouring and storage. The graph owns its features: each add
// stores a heap copy, and copying, reloading and destruction all rely on deleteAllFeatures to
// release them. Answer colours are written into the features themselves, so they affect only those
// present at that moment. Loading fills a temporary graph and swaps it in at the end, so a record
// that fails partway leaves the graph unchanged.
M_IMPLEMENT_SERIAL(MGraph, CObject, 1)

namespace {

constexpr int kGraphVersion = 1;
constexpr int kDefaultRange = 5;
constexpr double kDefaultSize = 3.0;
constexpr int kDefaultShading = 0xDCDCDC;
// Shading colours are read as 0xRRGGBB, which makes this a pale blue (200, 200, 255). The three
// constants below are feature colours, read differently, so values cannot be moved between the two
// kinds.
constexpr int kAnswerShading = 0xC8C8FF;
constexpr unsigned kAnswerFunctionColour = 0x0A0AFF;
constexpr unsigned kAnswerVerticalLineColour = 0x0505F0;
constexpr unsigned kAnswerPointColour = 0x0000FF;

template <typename T>
void appendCopies(QList<T*>& to, const QList<T*>& from)
{
    // Looping over a list of its own keeps the loop valid even if both arguments are the same
    // list. QList shares its data until one side changes, so this costs little.
    const QList<T*> source = from;
    for (const T* feature : source)
        to.append(new T(*feature));
}

// Order does not matter: each feature of mine needs an equal one anywhere in theirs. The size test
// comes first because {A} against {A, B} would otherwise pass. Two empty lists are the same.
template <typename T>
int sameFeatures(const QList<T*>& mine, const QList<T*>& theirs)
{
    if (mine.size() != theirs.size())
        return 0;
    for (const T* a : mine) {
        bool found = false;
        for (const T* b : theirs) {
            if (a->isEqual(*b)) {
                found = true;
                break;
            }
        }
        if (!found)
            return 0;
    }
    return 1;
}

} // namespace

MGraph::MGraph() : MGraph(-kDefaultRange, kDefaultRange, -kDefaultRange, kDefaultRange, kDefaultSize, kDefaultSize)
{
}

// The range and size are taken unchecked; isDrawable is the test for whether they can be painted.
MGraph::MGraph(int xMin, int xMax, int yMin, int yMax, double height, double width)
    : m_xMin(xMin), m_xMax(xMax), m_yMin(yMin), m_yMax(yMax), m_height(height), m_width(width), m_showGrid(1),
      m_showNumbers(1), m_answerColorMode(0), m_shadingColor(kDefaultShading)
{
}

// The default constructor runs first so that the lists exist and are empty when the assignment
// clears them. It also makes the object complete, so its destructor runs if copying throws.
MGraph::MGraph(const MGraph& other) : MGraph()
{
    *this = other;
}

MGraph& MGraph::operator=(const MGraph& other)
{
    if (this == &other)
        return *this;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_height = other.m_height;
    m_width = other.m_width;
    m_showGrid = other.m_showGrid;
    m_showNumbers = other.m_showNumbers;
    m_answerColorMode = other.m_answerColorMode;
    // The shading colour is not in the list above because copyFeatures takes it over together with
    // the features.
    copyFeatures(other);
    return *this;
}

MGraph::~MGraph()
{
    deleteAllFeatures();
}

void MGraph::copyFeatures(const MGraph& other)
{
    // Without this test a graph copied onto itself would delete its features before reading them.
    if (this == &other)
        return;
    deleteAllFeatures();
    m_shadingColor = other.m_shadingColor;
    appendCopies(m_functions, other.m_functions);
    appendCopies(m_verticalLines, other.m_verticalLines);
    appendCopies(m_points, other.m_points);
}

void MGraph::deleteAllFeatures()
{
    // Each list is emptied after its objects are deleted, so no dangling pointers remain and the
    // graph can be filled again.
    qDeleteAll(m_functions);
    m_functions.clear();
    qDeleteAll(m_verticalLines);
    m_verticalLines.clear();
    qDeleteAll(m_points);
    m_points.clear();
}

void MGraph::addFunction(const MGraphFunction& function)
{
    m_functions.append(new MGraphFunction(function));
}

void MGraph::addVerticalLine(const MVerticalLine& line)
{
    m_verticalLines.append(new MVerticalLine(line));
}

void MGraph::addPoint(const MGraphPoint& point)
{
    m_points.append(new MGraphPoint(point));
}

void MGraph::addLinearEquation(const MLinearEquation& equation)
{
    // The add functions store copies, so the feature made here is released on return. A null
    // feature fails both casts and adds nothing.
    std::unique_ptr<MGraphFeature> feature(makeGraphFeatureOfLine(equation));
    if (auto* function = dynamic_cast<MGraphFunction*>(feature.get()))
        addFunction(*function);
    else if (auto* line = dynamic_cast<MVerticalLine*>(feature.get()))
        addVerticalLine(*line);
}

void MGraph::setAnswerColorMode(int on)
{
    // Setting the same value again does not recolour. Features added while the mode is on keep
    // their own colours until applyAnswerColors is called.
    if (on == m_answerColorMode)
        return;
    m_answerColorMode = on;
    if (on)
        applyAnswerColors();
}

void MGraph::applyAnswerColors()
{
    m_shadingColor = kAnswerShading;
    for (MGraphFunction* function : m_functions)
        function->setColor(kAnswerFunctionColour);
    for (MVerticalLine* line : m_verticalLines)
        line->setColor(kAnswerVerticalLineColour);
    for (MGraphPoint* point : m_points)
        point->setColor(kAnswerPointColour);
}

int MGraph::hasSameFeatures(const MGraph& other) const
{
    return hasSameVerticalLines(other) && hasSameFunctions(other) && hasSamePoints(other);
}

int MGraph::hasSameVerticalLines(const MGraph& other) const
{
    return sameFeatures(m_verticalLines, other.m_verticalLines);
}

int MGraph::hasSameFunctions(const MGraph& other) const
{
    return sameFeatures(m_functions, other.m_functions);
}

int MGraph::hasSamePoints(const MGraph& other) const
{
    return sameFeatures(m_points, other.m_points);
}

bool MGraph::isDrawable() const
{
    // Zero may lie on the border of a range: 0 to 5 passes, 1 to 5 does not. A NaN size fails too,
    // because every comparison with it is false.
    return m_xMin < m_xMax && m_yMin < m_yMax && m_height >= kMinSize && m_width >= kMinSize && m_height <= kMaxSize
        && m_width <= kMaxSize && m_xMin <= 0 && m_xMax >= 0 && m_yMin <= 0 && m_yMax >= 0;
}

void MGraph::chooseLabelSteps(int& xStep, int& yStep) const
{
    // Converted to double before subtracting, since the difference of two extreme int limits would
    // overflow.
    xStep = axisTickStep(m_width, double(m_xMax) - m_xMin);
    yStep = axisTickStep(m_height, double(m_yMax) - m_yMin);
}

bool MGraph::canWriteMarkup(int) const
{
    return false;
}

void MGraph::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The version comes first and the order of the fields is the format: the loading branch
        // below must read them in exactly this order, height before width.
        ar.writeInt32(kGraphVersion);
        ar.writeInt32(m_xMin);
        ar.writeInt32(m_xMax);
        ar.writeInt32(m_yMin);
        ar.writeInt32(m_yMax);
        ar.writeDouble(m_height);
        ar.writeDouble(m_width);
        ar.writeInt32(m_showGrid);
        ar.writeInt32(m_showNumbers);
        storeOwnedObjects(ar, m_functions);
        storeOwnedObjects(ar, m_verticalLines);
        storeOwnedObjects(ar, m_points);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Checked before anything else is read, because the layout of a newer record is unknown here.
    // Lower versions are accepted.
    if (version > kGraphVersion)
        throwLoadingFutureVersion();
    // If a read or a check below throws, this temporary releases whatever it has loaded so far and
    // the members stay as they were.
    MGraph loaded;
    ar.readInt32(loaded.m_xMin);
    ar.readInt32(loaded.m_xMax);
    ar.readInt32(loaded.m_yMin);
    ar.readInt32(loaded.m_yMax);
    ar.readDouble(loaded.m_height);
    ar.readDouble(loaded.m_width);
    ar.readInt32(loaded.m_showGrid);
    ar.readInt32(loaded.m_showNumbers);
    // A graph that cannot be drawn prints as nothing, so such a record is
    // kept; only sizes no painter could work with are refused.
    if (!std::isfinite(loaded.m_height) || !std::isfinite(loaded.m_width) || loaded.m_height > kMaxSize
        || loaded.m_width > kMaxSize)
        throw MArchiveException(QStringLiteral("A stored function graph has an unusable size"));
    loadOwnedObjects(ar, loaded.m_functions);
    loadOwnedObjects(ar, loaded.m_verticalLines);
    loadOwnedObjects(ar, loaded.m_points);
    // The answer mode and the shading colour are not stored: they stay as
    // they were made.
    std::swap(m_xMin, loaded.m_xMin);
    std::swap(m_xMax, loaded.m_xMax);
    std::swap(m_yMin, loaded.m_yMin);
    std::swap(m_yMax, loaded.m_yMax);
    std::swap(m_height, loaded.m_height);
    std::swap(m_width, loaded.m_width);
    std::swap(m_showGrid, loaded.m_showGrid);
    std::swap(m_showNumbers, loaded.m_showNumbers);
    // The swap hands the old features to the temporary, whose destructor deletes them on return.
    // Plain assignment would leave both graphs owning the same pointers.
    std::swap(m_functions, loaded.m_functions);
    std::swap(m_verticalLines, loaded.m_verticalLines);
    std::swap(m_points, loaded.m_points);
}
