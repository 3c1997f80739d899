#pragma once

// Doubly linked lists of untyped pointers (CPtrList) and of CObjects
// (CObList), addressed by positions that stay valid until their own node is
// removed. The lists own their nodes, never the elements.

#include "cobject.h"

struct CPtrListNode
{
    void* element;
    CPtrListNode* next;
    CPtrListNode* prev;
};

// A position is a node; null means none (before the head or after the tail).
using POSITION = CPtrListNode*;

class CPtrList : public CObject
{
public:
    CPtrList() = default;
    ~CPtrList() override;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    POSITION getHeadPosition() const { return m_head; }
    POSITION getTailPosition() const { return m_tail; }
    int getCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    void*& getNext(POSITION& pos);
    void* getNext(POSITION& pos) const;
    void*& getPrev(POSITION& pos);
    void* getPrev(POSITION& pos) const;
    void*& getAt(POSITION pos) { return pos->element; }
    void* getAt(POSITION pos) const { return pos->element; }
    void setAt(POSITION pos, void* element) { pos->element = element; }

    POSITION addHead(void* element);
    POSITION addTail(void* element);
    void addHead(const CPtrList& other);
    void addTail(const CPtrList& other);
    void* removeHead();
    void* removeTail();
    void removeAt(POSITION pos);
    void removeAll();
    POSITION insertBefore(POSITION pos, void* element);
    POSITION insertAfter(POSITION pos, void* element);

    POSITION findIndex(int n) const;
    POSITION find(const void* element, POSITION start = nullptr) const;

private:
    struct NodeBlock;
    CPtrListNode* newNode(void* element, CPtrListNode* next, CPtrListNode* prev);
    void freeNode(CPtrListNode* node);
    void releaseBlocks();

    CPtrListNode* m_head = nullptr;
    CPtrListNode* m_tail = nullptr;
    int m_count = 0;
    // Nodes come from blocks the list owns, so that a long list costs a few
    // allocations instead of one per element; freed nodes wait in a chain
    // (through next) for reuse, and the blocks go when the list is empty.
    NodeBlock* m_blocks = nullptr;
    CPtrListNode* m_freeNodes = nullptr;
    int m_nextBlockSize = 0;
};

class CObList : public CPtrList
{
    M_DECLARE_SERIAL(CObList)

public:
    CObList() = default;

    CObject* getNext(POSITION& pos) const { return static_cast<CObject*>(CPtrList::getNext(pos)); }
    CObject* getPrev(POSITION& pos) const { return static_cast<CObject*>(CPtrList::getPrev(pos)); }
    CObject* getAt(POSITION pos) const { return static_cast<CObject*>(CPtrList::getAt(pos)); }
    void setAt(POSITION pos, CObject* element) { CPtrList::setAt(pos, element); }
    POSITION addHead(CObject* element) { return CPtrList::addHead(element); }
    POSITION addTail(CObject* element) { return CPtrList::addTail(element); }
    void addHead(const CObList& other) { CPtrList::addHead(other); }
    void addTail(const CObList& other) { CPtrList::addTail(other); }
    CObject* removeHead() { return static_cast<CObject*>(CPtrList::removeHead()); }
    CObject* removeTail() { return static_cast<CObject*>(CPtrList::removeTail()); }
    POSITION insertBefore(POSITION pos, CObject* element) { return CPtrList::insertBefore(pos, element); }
    POSITION insertAfter(POSITION pos, CObject* element) { return CPtrList::insertAfter(pos, element); }
    POSITION find(const CObject* element, POSITION start = nullptr) const
    {
        return CPtrList::find(element, start);
    }

    void Serialize(CArchive& ar) override;
};
