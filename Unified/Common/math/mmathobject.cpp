// The math-object holder: construction, deep copies, equality with the
// cached standard form of expressions, hash, the query dispatch and the
// archive record (version 3).

#include "mmathobject.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mapproximation.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/msolutionset.h"
#include "math/mexpression.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mverticallist.h"
#include "math/mfigureservices.h"
#include "math/mgraphservices.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"
#include "util/textutilities.h"

#include <QBuffer>

#include <cstring>
#include <utility>

// Holds one piece of content (an expression, a relation, text, a list, a figure or a graph) behind
// a type code and a set of owning pointers, and gives it value semantics. The constructors fill
// one pointer and set the code to match; the queries switch on the code, test the pointer and pass
// the question on to the held class or to the figure and graph services. Expressions also carry a
// simplified copy for comparison, kept as a tree or as packed bytes, which isEqual makes on demand
// and standardTree unpacks. Loading builds a separate object and swaps it in at the end.
M_IMPLEMENT_SERIAL(MMathObject, CObject, 1)

namespace {

// Version 1 records end after the content, version 2 adds font size and colour, version 3 adds
// weight, italic and underline. A further field needs a higher number here and a read in Serialize
// that depends on it, or older records would be read out of step.
constexpr int kObjectVersion = 3;
constexpr int kEmptyHash = 99;
// Answer figures turn red, except what is drawn in the near-white of the
// background (which stays invisible).
constexpr int kAnswerFigureColour = 0x0000F0;
constexpr int kAnswerKeptColour = 0xFFFEFE;

// A packed standard form: the length of its expression record (int32),
// then the record as an archive writes it.
qint32 packedLength(const char* packed)
{
    // The count is copied out bytewise because the block is a plain char array, not an array of
    // qint32.
    qint32 length = 0;
    std::memcpy(&length, packed, sizeof length);
    return length;
}

// The caller owns the result and must free it with delete[]. A record of 40 bytes gives a block of
// 44: bytes 0 to 3 hold the number 40 in the machine's own byte order, and the record starts at
// byte 4. The block is meant for memory; Serialize writes the record without the count.
char* packedRecordOf(const MExpression& tree)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, kArchiveStore);
    tree.writeToArchive(ar);
    // The archive is closed before the bytes are taken, so the length is measured on a finished
    // record.
    ar.close();
    const QByteArray& record = buffer.data();
    const qint32 length = record.size();
    char* packed = new char[sizeof length + size_t(length)];
    std::memcpy(packed, &length, sizeof length);
    std::memcpy(packed + sizeof length, record.constData(), size_t(length));
    return packed;
}

char* copyOfPacked(const char* packed)
{
    // The count covers the record alone, so its own four bytes are added to get the size of the
    // whole block.
    const size_t size = sizeof(qint32) + size_t(packedLength(packed));
    char* copy = new char[size];
    std::memcpy(copy, packed, size);
    return copy;
}

// Reverses packedRecordOf and hands the caller a new tree to delete. The packed block is left as
// it is, and freeing it stays with its owner.
MExpression* treeOfPacked(const char* packed)
{
    // fromRawData makes no copy, so the packed block has to outlive this array and the buffer that
    // reads from it. standardTree therefore deletes the block only after this function has
    // returned.
    QByteArray record = QByteArray::fromRawData(packed + sizeof(qint32), packedLength(packed));
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    auto* tree = new MExpression;
    tree->readFromArchive(ar);
    ar.close();
    return tree;
}

// A tree of plain nodes writes the same record in any archive; a payload
// (a matrix, say) is an object, which an archive may number among others.
bool recordStandsAlone(const MExpression& tree)
{
    // One payload anywhere in the tree rules out the whole tree: a sum whose second term is a
    // matrix fails through its child although the sum itself is a plain node.
    if (isPayloadKind(tree.kind()))
        return false;
    for (int k = 0; k < tree.childCount(); ++k) {
        if (!recordStandsAlone(tree.child(k)))
            return false;
    }
    return true;
}

} // namespace

// Apart from the empty code, valid codes run from 108 to 1408 in steps of 100. For example 708
// passes because 708 % 100 is 8, while 710 leaves 10 and 1508 is above the range.
bool isMathObjectType(int code)
{
    return code == kMathObjectEmpty || (code >= 108 && code <= 1408 && code % 100 == 8);
}

// The result is a string literal, not null even for an unknown code, so it can go straight into
// the loader's error message and needs no freeing.
const char* mathObjectTypeName(int code)
{
    switch (code) {
    case kMathObjectEmpty:
        return "empty";
    case kMathObjectExpression:
        return "expression";
    case kMathObjectEquation:
        return "equation";
    case kMathObjectInequality:
        return "inequality";
    case kMathObjectSolutionSet:
        return "solution set";
    case kMathObjectText:
        return "plain text";
    case kMathObjectGraph:
        return "graph";
    case kMathObjectLineGraph:
        return "number line";
    case kMathObjectCompoundInequality:
        return "compound inequality";
    case kMathObjectOrderedPair:
        return "ordered pair";
    case kMathObjectVerticalList:
        return "vertical list";
    case kMathObjectFancyText:
        return "styled text";
    case kMathObjectShape:
        return "figure";
    case kMathObjectTuple:
        return "n-tuple";
    case kMathObjectApproximation:
        return "approximation";
    default:
        return "unknown";
    }
}


// ---- construction ------------------------------------------------------

MMathObject::MMathObject()
    : m_type(kMathObjectEmpty), m_standardFormHolding(kNoStandardForm), m_expression(nullptr), m_text(nullptr), m_equation(nullptr),
      m_inequality(nullptr), m_solutionSet(nullptr), m_compound(nullptr), m_approximation(nullptr),
      m_orderedPair(nullptr), m_tuple(nullptr), m_verticalList(nullptr), m_fancyText(nullptr), m_shape(nullptr),
      m_graph(nullptr), m_lineGraph(nullptr), m_standardForm{ nullptr },
      m_fontSize(0), m_color(0), m_weight(kDefaultWeight), m_italic(0), m_underline(0)
{
}

// Like the other constructors that fill in content, this one delegates to the default constructor
// first. The object then counts as constructed, so if the copy below throws, the destructor runs
// and finds pointers that are either null or owned. The int argument is not read.
MMathObject::MMathObject(const MExpression& expression, int) : MMathObject()
{
    m_type = kMathObjectExpression;
    m_expression = new MExpression(expression);
}

MMathObject::MMathObject(const CString& text) : MMathObject()
{
    m_type = kMathObjectText;
    m_text = new CString(text);
}

// The characters go through a temporary CString and are copied, so the caller's array need not
// outlive this object.
MMathObject::MMathObject(const char* text) : MMathObject(CString(text)) {}

MMathObject::MMathObject(const MEquation& equation) : MMathObject()
{
    m_type = kMathObjectEquation;
    m_equation = new MEquation(equation);
}

MMathObject::MMathObject(const MInequality& inequality) : MMathObject()
{
    m_type = kMathObjectInequality;
    m_inequality = new MInequality(inequality);
}

MMathObject::MMathObject(const MSolutionSet& set) : MMathObject()
{
    m_type = kMathObjectSolutionSet;
    m_solutionSet = new MSolutionSet(set);
}

MMathObject::MMathObject(const MCompoundInequality& compound) : MMathObject()
{
    m_type = kMathObjectCompoundInequality;
    m_compound = new MCompoundInequality(compound);
}

MMathObject::MMathObject(const MApproximation& approximation) : MMathObject()
{
    m_type = kMathObjectApproximation;
    m_approximation = new MApproximation(approximation);
}

MMathObject::MMathObject(const MOrderedPair& pair) : MMathObject()
{
    m_type = kMathObjectOrderedPair;
    m_orderedPair = new MOrderedPair(pair);
}

MMathObject::MMathObject(const MOrderedNTuple& tuple) : MMathObject()
{
    m_type = kMathObjectTuple;
    m_tuple = new MOrderedNTuple(tuple);
}

// The copy made here is handed to the pointer constructor below, which takes it over.
MMathObject::MMathObject(const MVerticalList& rows) : MMathObject(new MVerticalList(rows)) {}

// Takes ownership of the list, so the caller must neither delete it nor give it to a second
// object. A null pointer is replaced by an empty list, which keeps the type code and the content
// in agreement.
MMathObject::MMathObject(MVerticalList* rows) : MMathObject()
{
    m_type = kMathObjectVerticalList;
    m_verticalList = rows ? rows : new MVerticalList;
}

MMathObject::MMathObject(const MFancyText& text) : MMathObject()
{
    m_type = kMathObjectFancyText;
    m_fancyText = new MFancyText(text);
}

// Graphs and figures are copied, created and destroyed through their services, here and in the
// rest of the class, so a new or delete of its own has no place for them.
MMathObject::MMathObject(const MGraph& graph) : MMathObject()
{
    m_type = kMathObjectGraph;
    m_graph = graphServices().copyGraph(graph);
}

MMathObject::MMathObject(const MShape& shape) : MMathObject(figureServices().copyShape(shape)) {}

// Takes ownership as the list constructor does, with a null figure replaced by a new one from the
// services. The shape must be one that destroyShape can release, because clear() gives it back
// that way.
MMathObject::MMathObject(MShape* shape) : MMathObject()
{
    m_type = kMathObjectShape;
    m_shape = shape ? shape : figureServices().createShape();
}

MMathObject::MMathObject(const MMathObject& other) : MMathObject()
{
    *this = other;
}

// The new object starts empty and trades places with the other, so the source ends up as an empty
// object with default style, still fit for use and destruction.
MMathObject::MMathObject(MMathObject&& other) noexcept : MMathObject()
{
    swapContent(other);
}

// Makes a deep copy by following each non-null pointer of the source instead of its type code. The
// style fields and the kept standard form come along, so the copy need not be simplified again.
MMathObject& MMathObject::operator=(const MMathObject& other)
{
    // Without this test clear() would destroy the source before it is copied. For the same reason
    // the source must not be something that this object owns, such as a part of its own list.
    if (this == &other)
        return *this;
    clear();
    m_type = other.m_type;
    m_fontSize = other.m_fontSize;
    m_color = other.m_color;
    m_weight = other.m_weight;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    if (other.m_expression)
        m_expression = new MExpression(*other.m_expression);
    if (other.m_text)
        m_text = new CString(*other.m_text);
    if (other.m_equation)
        m_equation = new MEquation(*other.m_equation);
    if (other.m_inequality)
        m_inequality = new MInequality(*other.m_inequality);
    if (other.m_solutionSet)
        m_solutionSet = new MSolutionSet(*other.m_solutionSet);
    if (other.m_compound)
        m_compound = new MCompoundInequality(*other.m_compound);
    if (other.m_approximation)
        m_approximation = new MApproximation(*other.m_approximation);
    if (other.m_orderedPair)
        m_orderedPair = new MOrderedPair(*other.m_orderedPair);
    if (other.m_tuple)
        m_tuple = new MOrderedNTuple(*other.m_tuple);
    if (other.m_verticalList)
        m_verticalList = new MVerticalList(*other.m_verticalList);
    if (other.m_fancyText)
        m_fancyText = new MFancyText(*other.m_fancyText);
    if (other.m_shape)
        m_shape = figureServices().copyShape(*other.m_shape);
    if (other.m_graph)
        m_graph = graphServices().copyGraph(*other.m_graph);
    if (other.m_lineGraph)
        m_lineGraph = graphServices().copyLineGraph(*other.m_lineGraph);
    if (other.m_standardFormHolding == kStandardFormTree) {
        m_standardForm.tree = new MExpression(*other.m_standardForm.tree);
        m_standardFormHolding = kStandardFormTree;
    } else if (other.m_standardFormHolding == kStandardFormPacked) {
        // A packed form is copied as bytes and stays packed, which saves building a tree that the
        // copy may not need.
        m_standardForm.packed = copyOfPacked(other.m_standardForm.packed);
        m_standardFormHolding = kStandardFormPacked;
    }
    return *this;
}

// Exchanges ownership without allocating or copying, so held objects keep their addresses, which
// Serialize relies on after loading. A new member has to be added here, in operator= and in
// clear(), or it would stay behind when content moves.
void MMathObject::swapContent(MMathObject& other) noexcept
{
    std::swap(m_type, other.m_type);
    std::swap(m_expression, other.m_expression);
    std::swap(m_text, other.m_text);
    std::swap(m_equation, other.m_equation);
    std::swap(m_inequality, other.m_inequality);
    std::swap(m_solutionSet, other.m_solutionSet);
    std::swap(m_compound, other.m_compound);
    std::swap(m_approximation, other.m_approximation);
    std::swap(m_orderedPair, other.m_orderedPair);
    std::swap(m_tuple, other.m_tuple);
    std::swap(m_verticalList, other.m_verticalList);
    std::swap(m_fancyText, other.m_fancyText);
    std::swap(m_shape, other.m_shape);
    std::swap(m_graph, other.m_graph);
    std::swap(m_lineGraph, other.m_lineGraph);
    std::swap(m_standardForm, other.m_standardForm);
    // The form and the flag that says how to read it must move together; a packed block taken for
    // a tree would be deleted in the wrong way.
    std::swap(m_standardFormHolding, other.m_standardFormHolding);
    std::swap(m_fontSize, other.m_fontSize);
    std::swap(m_color, other.m_color);
    std::swap(m_weight, other.m_weight);
    std::swap(m_italic, other.m_italic);
    std::swap(m_underline, other.m_underline);
}

MMathObject::~MMathObject()
{
    clear();
}

// Frees by pointer and not by type code, so content is released even when the code does not match
// it. Afterwards the object equals a default-constructed one, style included, and a second call
// finds nothing to free. The destructor comes through here, so the figure and graph services must
// still exist when an object holding their content dies.
void MMathObject::clear()
{
    delete m_expression;
    delete m_text;
    delete m_equation;
    delete m_inequality;
    delete m_solutionSet;
    delete m_compound;
    delete m_approximation;
    delete m_orderedPair;
    delete m_tuple;
    dropStandardForm();
    delete m_verticalList;
    delete m_fancyText;
    if (m_shape)
        figureServices().destroyShape(m_shape);
    m_shape = nullptr;
    if (m_graph)
        graphServices().destroyGraph(m_graph);
    m_graph = nullptr;
    if (m_lineGraph)
        graphServices().destroyLineGraph(m_lineGraph);
    m_lineGraph = nullptr;
    m_verticalList = nullptr;
    m_fancyText = nullptr;
    m_expression = nullptr;
    m_text = nullptr;
    m_equation = nullptr;
    m_inequality = nullptr;
    m_solutionSet = nullptr;
    m_compound = nullptr;
    m_approximation = nullptr;
    m_orderedPair = nullptr;
    m_tuple = nullptr;
    m_type = kMathObjectEmpty;
    m_fontSize = 0;
    m_color = 0;
    m_weight = kDefaultWeight;
    m_italic = 0;
    m_underline = 0;
}

// ---- queries -----------------------------------------------------------

template <typename R, typename F>
R MMathObject::withHeld(R fallback, F&& f) const
{
    // Calls f with the held relation, pair, tuple, set or approximation, and returns the fallback
    // when the pointer is null or the kind is not among these. Expressions, texts, lists, figures
    // and graphs get the fallback, so callers handle them separately. The callable must accept
    // each of the held classes, which is why the callers pass generic lambdas.
    switch (m_type) {
    case kMathObjectEquation:
        return m_equation ? f(*m_equation) : fallback;
    case kMathObjectInequality:
        return m_inequality ? f(*m_inequality) : fallback;
    case kMathObjectSolutionSet:
        return m_solutionSet ? f(*m_solutionSet) : fallback;
    case kMathObjectCompoundInequality:
        return m_compound ? f(*m_compound) : fallback;
    case kMathObjectOrderedPair:
        return m_orderedPair ? f(*m_orderedPair) : fallback;
    case kMathObjectTuple:
        return m_tuple ? f(*m_tuple) : fallback;
    case kMathObjectApproximation:
        return m_approximation ? f(*m_approximation) : fallback;
    default:
        return fallback;
    }
}

// The pointer stays owned by this object and ends with the next clear() or assignment. It comes
// without its type, so the caller must cast it to the class that the type code names.
void* MMathObject::getObject() const
{
    switch (m_type) {
    case kMathObjectExpression:
        return m_expression;
    case kMathObjectEquation:
        return m_equation;
    case kMathObjectInequality:
        return m_inequality;
    case kMathObjectSolutionSet:
        return m_solutionSet;
    case kMathObjectText:
        return m_text;
    case kMathObjectCompoundInequality:
        return m_compound;
    case kMathObjectOrderedPair:
        return m_orderedPair;
    case kMathObjectVerticalList:
        return m_verticalList;
    case kMathObjectFancyText:
        return m_fancyText;
    case kMathObjectShape:
        return m_shape;
    case kMathObjectGraph:
        return m_graph;
    case kMathObjectLineGraph:
        return m_lineGraph;
    case kMathObjectTuple:
        return m_tuple;
    case kMathObjectApproximation:
        return m_approximation;
    default:
        return nullptr;
    }
}

MPrintable* MMathObject::heldRelationOrTuple() const
{
    // The lambda names its return type because the held classes differ: each address is converted
    // to the common base pointer. The query methods use the result mainly as a test of whether
    // withHeld will reach an object.
    return withHeld(static_cast<MPrintable*>(nullptr), [](auto& held) -> MPrintable* { return &held; });
}

bool MMathObject::isEqual(const MMathObject& other) const
{
    // Kinds are not converted for comparison: a plain text and a styled text with the same words
    // are unequal. Font size, colour and the other style fields of the holder take no part.
    if (m_type != other.m_type)
        return false;
    if (m_type == kMathObjectText)
        return m_text && other.m_text && *m_text == *other.m_text;
    if (m_type == kMathObjectEquation)
        return m_equation && other.m_equation && m_equation->isEqual(*other.m_equation);
    if (m_type == kMathObjectInequality)
        return m_inequality && other.m_inequality && m_inequality->isEqual(*other.m_inequality);
    if (m_type == kMathObjectSolutionSet)
        return m_solutionSet && other.m_solutionSet && m_solutionSet->isEqual(*other.m_solutionSet);
    if (m_type == kMathObjectCompoundInequality)
        return m_compound && other.m_compound && m_compound->isEqual(*other.m_compound);
    if (m_type == kMathObjectApproximation)
        return m_approximation && other.m_approximation && m_approximation->isEqual(*other.m_approximation);
    if (m_type == kMathObjectOrderedPair)
        return m_orderedPair && other.m_orderedPair && m_orderedPair->isEqual(*other.m_orderedPair);
    if (m_type == kMathObjectTuple)
        return m_tuple && other.m_tuple && m_tuple->isEqual(*other.m_tuple);
    if (m_type == kMathObjectVerticalList)
        return m_verticalList && other.m_verticalList && m_verticalList->isEqual(*other.m_verticalList);
    if (m_type == kMathObjectFancyText)
        return m_fancyText && other.m_fancyText && m_fancyText->isEqual(*other.m_fancyText);
    if (m_type == kMathObjectShape)
        return m_shape && other.m_shape && figureServices().isEquivalent(*m_shape, *other.m_shape);
    if (m_type == kMathObjectGraph)
        return m_graph && other.m_graph && graphServices().graphsEqual(*m_graph, *other.m_graph);
    if (m_type == kMathObjectLineGraph)
        return m_lineGraph && other.m_lineGraph && graphServices().lineGraphsEqual(*m_lineGraph, *other.m_lineGraph);
    // What is left here is an expression with content on both sides, or the answer is false. Empty
    // objects also end here, so two of them do not compare as equal.
    if (m_type != kMathObjectExpression || !m_expression || !other.m_expression)
        return false;
    // The standard forms are made once and kept, so that comparing one
    // object with many others simplifies it only once.
    for (const MMathObject* side : { this, &other }) {
        // A form that is already held, as a tree or packed, is left for standardTree to deliver.
        // When an object is compared with itself, the second pass finds the form made by the
        // first.
        if (side->m_standardFormHolding == kNoStandardForm) {
            // The simplification works on a copy, so m_expression keeps the shape it was given for
            // hashing, layout and storage. The comparison stores this copy even in const objects,
            // so using one object from several threads needs locking outside.
            side->m_standardForm.tree = new MExpression(*side->m_expression);
            side->m_standardForm.tree->simplify(kSimplifyStandard);
            side->m_standardFormHolding = kStandardFormTree;
        }
    }
    // Neither tree can be null here, since the loop has left a form on both sides; a packed one is
    // turned back into a tree by this call.
    return standardTree()->isEquivalentTo(*other.standardTree());
}

// Gives null until a comparison, a copy or a load has supplied a form; it does not make one. The
// tree stays owned here, and the pointer is no longer valid after packStandardForm or
// dropStandardForm.
const MExpression* MMathObject::standardForm() const
{
    return standardTree();
}

MExpression* MMathObject::standardTree() const
{
    if (m_standardFormHolding == kStandardFormPacked) {
        // The tree is built before the bytes are freed and the flag is changed, so a read that
        // throws leaves the packed form in place.
        MExpression* tree = treeOfPacked(m_standardForm.packed);
        delete[] m_standardForm.packed;
        m_standardForm.tree = tree;
        m_standardFormHolding = kStandardFormTree;
    }
    return m_standardFormHolding == kStandardFormTree ? m_standardForm.tree : nullptr;
}

// Trades the tree for one block of bytes and does nothing when no tree is held. Trees with a
// payload stay as they are, because Serialize later inserts the packed bytes into another archive,
// where object numbers from this private one would not fit.
void MMathObject::packStandardForm()
{
    if (m_standardFormHolding != kStandardFormTree || !recordStandsAlone(*m_standardForm.tree))
        return;
    char* packed = packedRecordOf(*m_standardForm.tree);
    delete m_standardForm.tree;
    m_standardForm.packed = packed;
    m_standardFormHolding = kStandardFormPacked;
}

// The flag decides between delete and delete[], so it must be right on entry. isEqual reuses a
// kept form without checking it against m_expression; an expression changed in place needs this
// call before the next comparison.
void MMathObject::dropStandardForm()
{
    if (m_standardFormHolding == kStandardFormTree)
        delete m_standardForm.tree;
    else if (m_standardFormHolding == kStandardFormPacked)
        delete[] m_standardForm.packed;
    m_standardForm.tree = nullptr;
    m_standardFormHolding = kNoStandardForm;
}

int MMathObject::getHash() const
{
    if (m_type == kMathObjectExpression && m_expression)
        return m_expression->computeHash();
    if (m_type == kMathObjectText && m_text)
        return textHash(*m_text);
    // The 0 is a formality that fixes the result type as int, because the test above has shown
    // that there is an object to ask.
    if (heldRelationOrTuple())
        return withHeld(0, [](auto& held) { return held.getHash(); });
    if (m_type == kMathObjectVerticalList && m_verticalList)
        return m_verticalList->getHash();
    if (m_type == kMathObjectFancyText && m_fancyText)
        return textHash(m_fancyText->getText());
    // Figures and graphs hash to their type code alone, so all number lines, for example, share
    // one value and isEqual has to tell them apart.
    if (m_type == kMathObjectGraph || m_type == kMathObjectLineGraph || m_type == kMathObjectShape)
        return m_type;
    return kEmptyHash;
}

void MMathObject::invalidateLayout()
{
    if (m_type == kMathObjectExpression && m_expression)
        m_expression->invalidateLayout();
    // The result is ignored. The lambda returns a value because withHeld must have something to
    // return, and for other kinds the call has no effect.
    withHeld(false, [](auto& held) {
        held.invalidateLayout();
        return true;
    });
    if (m_type == kMathObjectVerticalList && m_verticalList)
        m_verticalList->invalidateLayout();
    if (m_type == kMathObjectShape && m_shape)
        figureServices().resetLabels(*m_shape);
}

bool MMathObject::hasError() const
{
    if (heldRelationOrTuple())
        return withHeld(false, [](auto& held) { return held.hasError(); });
    if (m_type == kMathObjectVerticalList && m_verticalList)
        return m_verticalList->hasError();
    if (m_type == kMathObjectShape)
        return m_shape && figureServices().hasInvalidLabel(*m_shape);
    // An expression counts as faulty when it is incomplete. Texts, graphs and empty objects also
    // reach this line and report no error.
    return m_type == kMathObjectExpression && m_expression && !m_expression->isComplete();
}

bool MMathObject::containsNodeKind(int kind) const
{
    if (heldRelationOrTuple())
        return withHeld(false, [kind](auto& held) { return held.containsNodeKind(kind); });
    if (m_type == kMathObjectVerticalList && m_verticalList)
        return m_verticalList->containsNodeKind(kind);
    if (m_type == kMathObjectShape)
        return m_shape && figureServices().labelsContainNodeKind(*m_shape, kind);
    return m_type == kMathObjectExpression && m_expression && m_expression->containsKind(kind);
}

bool MMathObject::containsShape() const
{
    // A figure counts here only if it has stroke elements, so one without any gives false although
    // its type is a figure.
    if (m_type == kMathObjectShape)
        return m_shape && figureServices().hasStrokeElements(*m_shape);
    return m_type == kMathObjectVerticalList && m_verticalList && m_verticalList->containsShape();
}

bool MMathObject::getMaxConstantValue(double& out) const
{
    if (heldRelationOrTuple())
        return withHeld(false, [&out](auto& held) { return held.getMaxConstantValue(out); });
    if (m_type == kMathObjectVerticalList && m_verticalList)
        return m_verticalList->getMaxConstantValue(out);
    if (m_type == kMathObjectShape)
        return m_shape && figureServices().getMaxConstantValue(*m_shape, out);
    if (m_type != kMathObjectExpression || !m_expression)
        return false;
    // The number goes to the caller's variable, and a nonzero return from the expression is what
    // counts as having found one.
    return m_expression->getConstantValue(&out) != 0;
}

bool MMathObject::containsMath() const
{
    if (m_type == kMathObjectVerticalList)
        return m_verticalList && m_verticalList->containsMath();
    // A solution set is mathematics only when it has members, so an empty set gives false here,
    // while isTextRepresentable accepts it.
    if (m_type == kMathObjectSolutionSet)
        return m_solutionSet && m_solutionSet->count() > 0;
    return m_type == kMathObjectExpression || m_type == kMathObjectEquation || m_type == kMathObjectOrderedPair
        || m_type == kMathObjectTuple || m_type == kMathObjectInequality || m_type == kMathObjectCompoundInequality
        || m_type == kMathObjectApproximation;
}

bool MMathObject::isTextRepresentable() const
{
    if (m_type == kMathObjectVerticalList)
        return m_verticalList && m_verticalList->isTextRepresentable();
    if (m_type == kMathObjectFancyText)
        return m_fancyText && m_fancyText->isTextRepresentable();
    if (m_type == kMathObjectShape)
        return m_shape && !figureServices().sourceText(*m_shape).isEmpty();
    // This test must stand before the last line: containsMath accepts a compound inequality
    // without looking at it, so an invalid one would otherwise pass.
    if (m_type == kMathObjectCompoundInequality)
        return m_compound && m_compound->isValid();
    return containsMath() || m_type == kMathObjectText || m_type == kMathObjectSolutionSet;
}

// Recolours the held content and not the holder's own m_color. Kinds without a branch here,
// expressions and plain text among them, are left unchanged.
void MMathObject::setAnswerStyle()
{
    if (m_type == kMathObjectGraph && m_graph)
        graphServices().setGraphAnswerColors(*m_graph);
    else if (m_type == kMathObjectLineGraph && m_lineGraph)
        graphServices().setLineGraphAnswerColors(*m_lineGraph);
    else if (m_type == kMathObjectVerticalList && m_verticalList)
        m_verticalList->setAnswerStyle();
    else if (m_type == kMathObjectFancyText && m_fancyText)
        m_fancyText->setColor(0xFF);
    else if (m_type == kMathObjectShape && m_shape)
        figureServices().setColor(*m_shape, kAnswerFigureColour, &kAnswerKeptColour, true);
}

bool MMathObject::textEquals(const CString& text, bool exact) const
{
    const CString* held = m_type == kMathObjectText ? m_text : nullptr;
    // Declared outside the block because held may point to it until the final comparison.
    CString styled;
    if (m_type == kMathObjectFancyText && m_fancyText) {
        styled = m_fancyText->getText();
        held = &styled;
    }
    if (!held)
        return false;
    // With exact set, "Yes" and "yes" differ; without it they match. Content that is neither plain
    // nor styled text has already given false.
    return exact ? *held == text : held->compareNoCase(text.constData()) == 0;
}

// ---- style -------------------------------------------------------------

void MMathObject::setFontSize(int size)
{
    // The magnitude, no larger than text is laid out in, so that every size
    // stored is one the loader reads back.
    m_fontSize = int(qMin<qint64>(qAbs(qint64(size)), kMaxFontPixelSize));
    // The list receives the adjusted size and not the argument. A size of -24 arrives as 24 if the
    // limit allows it, and the most negative int, which has no positive counterpart in 32 bits, is
    // made positive in 64 bits and then cut to the limit.
    if (m_verticalList)
        m_verticalList->setFontSize(m_fontSize);
}

// As with the other style setters, the value is kept here and also passed to a held list, so
// holder and rows do not drift apart. The setters test the pointer and not the type code.
void MMathObject::setColor(int color)
{
    m_color = color;
    if (m_verticalList)
        m_verticalList->setColor(color);
}

void MMathObject::setWeight(int weight)
{
    m_weight = weight;
    if (m_verticalList)
        m_verticalList->setWeight(weight);
}

void MMathObject::setItalic(int italic)
{
    m_italic = italic;
    if (m_verticalList)
        m_verticalList->setItalic(italic);
}

void MMathObject::setUnderline(int underline)
{
    m_underline = underline;
    if (m_verticalList)
        m_verticalList->setUnderline(underline);
}

bool MMathObject::hasDefaultStyle() const
{
    // The setter stores no negative size, but the loader accepts one, so both signs of the default
    // count as default, as does 0 for a size that was not set.
    const bool defaultSize = m_fontSize == 0 || m_fontSize == kDefaultSize || m_fontSize == -kDefaultSize;
    // A weight below the default also passes, so 0 or a light weight is treated as unstyled.
    return defaultSize && m_weight <= kDefaultWeight && !m_italic && !m_underline && m_color == 0;
}

// ---- archive -----------------------------------------------------------

void MMathObject::Serialize(CArchive& ar)
{
    // Both directions keep one order: version, type, content, then the five style numbers. The
    // content has no length in front of it, so each branch here must write exactly what the
    // matching branch below reads.
    if (ar.isStoring()) {
        ar.writeInt32(kObjectVersion);
        ar.writeInt32(m_type);
        if (m_type == kMathObjectExpression && m_expression) {
            m_expression->writeToArchive(ar);
            // The flag tells the loader whether a second expression record follows. It does not
            // say how the form was held, so the loader gets a tree in either case.
            ar.writeInt32(m_standardFormHolding != kNoStandardForm ? 1 : 0);
            // A packed form goes out without being unpacked: the four count bytes are skipped and
            // the rest is what writeToArchive would have produced for the tree. This holds because
            // packStandardForm accepts only trees whose record does not depend on the archive.
            if (m_standardFormHolding == kStandardFormTree)
                m_standardForm.tree->writeToArchive(ar);
            else if (m_standardFormHolding == kStandardFormPacked)
                ar.writeRawData(m_standardForm.packed + sizeof(qint32), packedLength(m_standardForm.packed));
        } else if (m_type == kMathObjectText && m_text) {
            ar << *m_text;
        } else if (m_type == kMathObjectEquation && m_equation) {
            writeEquation(ar, *m_equation);
        } else if (m_type == kMathObjectInequality && m_inequality) {
            writeInequality(ar, *m_inequality);
        } else if (m_type == kMathObjectSolutionSet && m_solutionSet) {
            writeSolutionSet(ar, *m_solutionSet);
        } else if (m_type == kMathObjectCompoundInequality && m_compound) {
            m_compound->Serialize(ar);
        } else if (m_type == kMathObjectApproximation && m_approximation) {
            writeApproximation(ar, *m_approximation);
        } else if (m_type == kMathObjectOrderedPair && m_orderedPair) {
            m_orderedPair->Serialize(ar);
        } else if (m_type == kMathObjectTuple && m_tuple) {
            m_tuple->Serialize(ar);
        } else if (m_type == kMathObjectVerticalList && m_verticalList) {
            m_verticalList->Serialize(ar);
        } else if (m_type == kMathObjectFancyText && m_fancyText) {
            m_fancyText->Serialize(ar);
        } else if (m_type == kMathObjectShape && m_shape) {
            figureServices().serializeShape(*m_shape, ar);
        } else if (m_type == kMathObjectGraph && m_graph) {
            graphServices().serializeGraph(*m_graph, ar);
        } else if (m_type == kMathObjectLineGraph && m_lineGraph) {
            graphServices().serializeLineGraph(*m_lineGraph, ar);
        }
        ar.writeInt32(m_fontSize);
        ar.writeInt32(m_color);
        ar.writeInt32(m_weight);
        ar.writeInt32(m_italic);
        ar.writeInt32(m_underline);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // This check comes before anything else is read, since the layout of a later version is
    // unknown here.
    if (version > kObjectVersion)
        throwLoadingFutureVersion();
    qint32 type = 0;
    ar.readInt32(type);
    // A kind whose class this build does not hold cannot be skipped (its
    // record has no length), so loading stops here with a clear message and
    // the object keeps what it had.
    if (isMathObjectType(type) && type != kMathObjectEmpty && type != kMathObjectExpression
        && type != kMathObjectText && type != kMathObjectEquation && type != kMathObjectOrderedPair
        && type != kMathObjectTuple && type != kMathObjectVerticalList && type != kMathObjectFancyText
        && type != kMathObjectInequality && type != kMathObjectSolutionSet
        && type != kMathObjectCompoundInequality && type != kMathObjectApproximation
        && type != kMathObjectShape && type != kMathObjectGraph && type != kMathObjectLineGraph) {
        throw MArchiveException(QStringLiteral("A math object of kind %1 (%2) cannot be read by this version")
                                    .arg(type)
                                    .arg(QString::fromLatin1(mathObjectTypeName(type))));
    }
    // Read into a fresh object first, so that a failure leaves this one
    // whole; the loaded parts then move over without being copied, since the
    // archive knows the lists and rows among them by their addresses.
    MMathObject loaded;
    loaded.m_type = type;
    if (type == kMathObjectExpression) {
        // The new object is stored in loaded before it is read, here and in the other branches, so
        // if reading throws, the destructor of loaded frees it.
        loaded.m_expression = new MExpression;
        loaded.m_expression->readFromArchive(ar);
        qint32 hasStandard = 0;
        ar.readInt32(hasStandard);
        if (hasStandard) {
            loaded.m_standardForm.tree = new MExpression;
            // The flag is set before the read because clear() goes by it: with the flag still
            // unset, a failing read would leave the tree without anyone to delete it.
            loaded.m_standardFormHolding = kStandardFormTree;
            loaded.m_standardForm.tree->readFromArchive(ar);
        }
    } else if (type == kMathObjectText) {
        loaded.m_text = new CString;
        ar >> *loaded.m_text;
    } else if (type == kMathObjectEquation) {
        loaded.m_equation = new MEquation;
        readEquation(ar, *loaded.m_equation);
    } else if (type == kMathObjectInequality) {
        loaded.m_inequality = new MInequality;
        readInequality(ar, *loaded.m_inequality);
    } else if (type == kMathObjectSolutionSet) {
        loaded.m_solutionSet = new MSolutionSet;
        readSolutionSet(ar, *loaded.m_solutionSet);
    } else if (type == kMathObjectCompoundInequality) {
        loaded.m_compound = new MCompoundInequality;
        loaded.m_compound->Serialize(ar);
    } else if (type == kMathObjectApproximation) {
        loaded.m_approximation = new MApproximation;
        readApproximation(ar, *loaded.m_approximation);
    } else if (type == kMathObjectOrderedPair) {
        loaded.m_orderedPair = new MOrderedPair;
        loaded.m_orderedPair->Serialize(ar);
    } else if (type == kMathObjectTuple) {
        loaded.m_tuple = new MOrderedNTuple;
        loaded.m_tuple->Serialize(ar);
    } else if (type == kMathObjectVerticalList) {
        // Rows hold math objects again; the nesting cap bounds the depth.
        CArchive::NestingGuard nesting(ar);
        loaded.m_verticalList = new MVerticalList;
        loaded.m_verticalList->Serialize(ar);
    } else if (type == kMathObjectFancyText) {
        loaded.m_fancyText = new MFancyText;
        loaded.m_fancyText->Serialize(ar);
    } else if (type == kMathObjectShape) {
        // The record names no class: figures come back as plain shapes
        // holding the stored elements.
        loaded.m_shape = figureServices().createShape();
        figureServices().serializeShape(*loaded.m_shape, ar);
    } else if (type == kMathObjectGraph) {
        loaded.m_graph = graphServices().createGraph();
        graphServices().serializeGraph(*loaded.m_graph, ar);
    } else if (type == kMathObjectLineGraph) {
        loaded.m_lineGraph = graphServices().createLineGraph();
        graphServices().serializeLineGraph(*loaded.m_lineGraph, ar);
    }
    qint32 v = 0;
    // A version 1 record has no style, so loaded keeps the values of its constructor: size 0,
    // colour 0, default weight, no italic and no underline. A version 2 record fills in the first
    // two.
    if (version >= 2) {
        ar.readInt32(v);
        // Sizes of either sign up to the largest the layout takes are
        // written; anything else is damage.
        if (v < -kMaxFontPixelSize || v > kMaxFontPixelSize)
            throw MArchiveException(QStringLiteral("A math object's font size of %1 is out of range").arg(v));
        loaded.m_fontSize = v;
        ar.readInt32(v);
        loaded.m_color = v;
    }
    if (version >= 3) {
        ar.readInt32(v);
        loaded.m_weight = v;
        ar.readInt32(v);
        loaded.m_italic = v;
        ar.readInt32(v);
        loaded.m_underline = v;
    }
    // Nothing in this object has changed up to here. After the exchange loaded owns the former
    // content and frees it when the function returns.
    swapContent(loaded);
}
