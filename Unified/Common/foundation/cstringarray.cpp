/*
 * Keeps the strings in insertion order in one list. Adding reports the index where the new text
 * begins, and removal shifts later entries down, so indices held by a caller go stale.
 */
#include "cstringarray.h"

int CStringArray::add(const CString& s)
{
    m_items.append(s);
    return m_items.size() - 1;
}

int CStringArray::append(const CStringArray& other)
{
    const int oldCount = m_items.size();
    const QList<CString> copy = other.m_items; // other may be this array
    m_items.append(copy);
    // Index of the first string taken over: appending two strings to three returns 3.
    return oldCount;
}

void CStringArray::removeAt(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

void CStringArray::removeDuplicates(bool caseSensitive)
{
    for (int i = 0; i < m_items.size(); ++i) {
        // The first occurrence stays. After a removal j holds still, because the next string has
        // just moved into that slot.
        for (int j = i + 1; j < m_items.size();) {
            const bool same = caseSensitive ? m_items[j] == m_items[i]
                                            : m_items[j].compareNoCase(m_items[i].constData()) == 0;
            if (same)
                m_items.removeAt(j);
            else
                ++j;
        }
    }
}

QStringList CStringArray::toQStringList(const char* codecName) const
{
    QStringList list;
    for (const CString& s : m_items)
        list.append(s.toQString(codecName));
    return list;
}

QStringList CStringArray::toQStringList() const
{
    QStringList list;
    for (const CString& s : m_items)
        list.append(s.toQString());
    return list;
}
