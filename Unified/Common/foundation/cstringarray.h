#pragma once

#include "cobject.h"

#include <QList>
#include <QStringList>

// An indexed array of CStrings that owns its strings.
class CStringArray : public CObject
{
public:
    CStringArray() = default;

    int getCount() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    int add(const CString& s);
    int append(const CStringArray& other);
    // The caller keeps the index within 0 .. count - 1.
    CString getAt(int index) const { return m_items.at(index); }
    void setAt(int index, const CString& s) { m_items[index] = s; }
    void removeAt(int index);
    void removeAll() { m_items.clear(); }
    void removeDuplicates(bool caseSensitive);
    QStringList toQStringList(const char* codecName) const;
    QStringList toQStringList() const;

private:
    QList<CString> m_items;
};
