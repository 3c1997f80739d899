#include "cptrlist.h"

#include "carchive.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Blocks grow from a few nodes to a cap, so short lists stay small and
// long ones allocate rarely.
constexpr int kFirstBlockNodes = 4;
constexpr int kMaxBlockNodes = 1024;

} // namespace

// A block's header, followed in the same allocation by its nodes.
struct CPtrList::NodeBlock
{
    NodeBlock* next;
    CPtrListNode* nodes() { return reinterpret_cast<CPtrListNode*>(this + 1); }
};


CPtrList::~CPtrList()
{
    removeAll();
}

CPtrListNode* CPtrList::newNode(void* element, CPtrListNode* next, CPtrListNode* prev)
{
    static_assert(sizeof(NodeBlock) % alignof(CPtrListNode) == 0, "nodes follow the header aligned");
    if (!m_freeNodes) {
        const int size = m_nextBlockSize > 0 ? m_nextBlockSize : kFirstBlockNodes;
        void* memory = std::malloc(sizeof(NodeBlock) + sizeof(CPtrListNode) * size_t(size));
        if (!memory)
            throw std::bad_alloc();
        auto* block = static_cast<NodeBlock*>(memory);
        block->next = m_blocks;
        m_blocks = block;
        CPtrListNode* nodes = block->nodes();
        for (int i = size - 1; i >= 0; --i) {
            nodes[i].next = m_freeNodes;
            m_freeNodes = &nodes[i];
        }
        m_nextBlockSize = std::min(size * 2, kMaxBlockNodes);
    }
    CPtrListNode* node = m_freeNodes;
    m_freeNodes = node->next;
    node->element = element;
    node->next = next;
    node->prev = prev;
    return node;
}

void CPtrList::freeNode(CPtrListNode* node)
{
    node->next = m_freeNodes;
    m_freeNodes = node;
}

void CPtrList::releaseBlocks()
{
    while (m_blocks) {
        NodeBlock* next = m_blocks->next;
        std::free(m_blocks);
        m_blocks = next;
    }
    m_freeNodes = nullptr;
    m_nextBlockSize = 0;
}

void*& CPtrList::getNext(POSITION& pos)
{
    CPtrListNode* node = pos;
    pos = node->next;
    return node->element;
}

void* CPtrList::getNext(POSITION& pos) const
{
    CPtrListNode* node = pos;
    pos = node->next;
    return node->element;
}

void*& CPtrList::getPrev(POSITION& pos)
{
    CPtrListNode* node = pos;
    pos = node->prev;
    return node->element;
}

void* CPtrList::getPrev(POSITION& pos) const
{
    CPtrListNode* node = pos;
    pos = node->prev;
    return node->element;
}

POSITION CPtrList::addHead(void* element)
{
    CPtrListNode* node = newNode(element, m_head, nullptr);
    if (m_head)
        m_head->prev = node;
    else
        m_tail = node;
    m_head = node;
    ++m_count;
    return node;
}

POSITION CPtrList::addTail(void* element)
{
    CPtrListNode* node = newNode(element, nullptr, m_tail);
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return node;
}

void CPtrList::addHead(const CPtrList& other)
{
    // Walking the other list from its tail keeps its order in front of ours.
    // The bound keeps a list added to itself from walking its own new nodes.
    POSITION pos = other.getTailPosition();
    for (int n = other.getCount(); pos && n > 0; --n)
        addHead(other.getPrev(pos));
}

void CPtrList::addTail(const CPtrList& other)
{
    POSITION pos = other.getHeadPosition();
    for (int n = other.getCount(); pos && n > 0; --n)
        addTail(other.getNext(pos));
}

void* CPtrList::removeHead()
{
    if (!m_head)
        return nullptr;
    void* element = m_head->element;
    removeAt(m_head);
    return element;
}

void* CPtrList::removeTail()
{
    if (!m_tail)
        return nullptr;
    void* element = m_tail->element;
    removeAt(m_tail);
    return element;
}

void CPtrList::removeAt(POSITION pos)
{
    if (pos->prev)
        pos->prev->next = pos->next;
    else
        m_head = pos->next;
    if (pos->next)
        pos->next->prev = pos->prev;
    else
        m_tail = pos->prev;
    freeNode(pos);
    --m_count;
    if (m_count == 0)
        releaseBlocks();
}

void CPtrList::removeAll()
{
    releaseBlocks();
    m_head = m_tail = nullptr;
    m_count = 0;
}

POSITION CPtrList::insertBefore(POSITION pos, void* element)
{
    CPtrListNode* node = newNode(element, pos, pos->prev);
    if (pos->prev)
        pos->prev->next = node;
    else
        m_head = node;
    pos->prev = node;
    ++m_count;
    return node;
}

POSITION CPtrList::insertAfter(POSITION pos, void* element)
{
    CPtrListNode* node = newNode(element, pos->next, pos);
    if (pos->next)
        pos->next->prev = node;
    else
        m_tail = node;
    pos->next = node;
    ++m_count;
    return node;
}

POSITION CPtrList::findIndex(int n) const
{
    if (n < 0 || n >= m_count)
        return nullptr;
    if (n <= m_count / 2) {
        CPtrListNode* node = m_head;
        while (n-- > 0)
            node = node->next;
        return node;
    }
    CPtrListNode* node = m_tail;
    for (int k = m_count - 1; k > n; --k)
        node = node->prev;
    return node;
}

POSITION CPtrList::find(const void* element, POSITION start) const
{
    for (CPtrListNode* node = start ? start->next : m_head; node; node = node->next) {
        if (node->element == element)
            return node;
    }
    return nullptr;
}

M_IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(quint32(getCount()));
        for (POSITION pos = getHeadPosition(); pos;)
            ar.WriteObject(getNext(pos));
        return;
    }
    // Loaded elements follow any the list already holds.
    const quint32 count = ar.readCount();
    const int firstNewEntry = ar.getMapCount();
    const POSITION lastKept = getTailPosition();
    // Whether each appended element was read afresh, in list order; an
    // element that refers back to an object read before (another element
    // included) adds no entry to the map. A flag per element, not a set of
    // addresses: long lists are the common case and must not pay for a hash.
    std::vector<bool> afresh;
    try {
        for (quint32 i = 0; i < count; ++i) {
            const int before = ar.getMapCount();
            CObject* element = ar.ReadObject(nullptr);
            addTail(element);
            afresh.push_back(element && ar.getMapCount() != before);
        }
    } catch (...) {
        // A damaged list gives back what this load made for it, each object
        // once: elements that refer back belong to their owners, or were
        // released already as the element they name.
        while (getTailPosition() != lastKept) {
            CObject* element = removeTail();
            const bool readAfresh = !afresh.empty() && afresh.back();
            if (!afresh.empty())
                afresh.pop_back();
            if (readAfresh)
                ar.releaseCreatedObject(element, firstNewEntry);
        }
        throw;
    }
}
