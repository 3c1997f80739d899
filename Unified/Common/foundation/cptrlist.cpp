#include "cptrlist.h"

#include "carchive.h"

#include <QSet>

CPtrList::~CPtrList()
{
    removeAll();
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
    CPtrListNode* node = new CPtrListNode{ element, m_head, nullptr };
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
    CPtrListNode* node = new CPtrListNode{ element, nullptr, m_tail };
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
    delete pos;
    --m_count;
}

void CPtrList::removeAll()
{
    CPtrListNode* node = m_head;
    while (node) {
        CPtrListNode* next = node->next;
        delete node;
        node = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

POSITION CPtrList::insertBefore(POSITION pos, void* element)
{
    CPtrListNode* node = new CPtrListNode{ element, pos, pos->prev };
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
    CPtrListNode* node = new CPtrListNode{ element, pos->next, pos };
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
    // The elements read afresh; an element that refers back to an object
    // read before (another element included) adds no entry to the map.
    QSet<const CObject*> afresh;
    try {
        for (quint32 i = 0; i < count; ++i) {
            const int before = ar.getMapCount();
            CObject* element = ar.ReadObject(nullptr);
            if (element && ar.getMapCount() != before)
                afresh.insert(element);
            addTail(element);
        }
    } catch (...) {
        // A damaged list gives back what this load made for it, each object
        // once: elements that refer back belong to their owners, or were
        // released already as the element they name.
        while (getTailPosition() != lastKept) {
            CObject* element = removeTail();
            if (element && afresh.remove(element))
                ar.releaseCreatedObject(element, firstNewEntry);
        }
        throw;
    }
}
