#pragma once

// MUserGraphElement and MUserGraphElementList: a graph a teacher draws (on a
// custom question, a choice or graph paper) is graph settings plus an
// ordered list of commands of the user graph language
// (MGeometryGraph::drawCommand). An element is one command with its colour,
// width factor and name, plus the outcome of its last drawing: the message,
// and which element of the graph it drew.
//
// Neither class has a class record: the holder writes them in place. The
// outcome is not stored. The link to the drawn object is an index into the
// graph it was drawn on, never a pointer: a holder builds a fresh graph for
// every preview and printout, and an element must never reach into a graph
// that is gone. drawnObject looks the index up in the graph the caller hands
// in.

#include "foundation/cptrlist.h"
#include "foundation/cstring.h"

class CArchive;
class MGeometryElement;
class MGeometryGraph;
class MShape;

class MUserGraphElement
{
public:
    static constexpr int kDefaultColor = 0xAA0000;
    static constexpr int kVersion = 1;

    MUserGraphElement() = default;
    MUserGraphElement(const MUserGraphElement& other) = default;
    MUserGraphElement& operator=(const MUserGraphElement& other) = default;
    virtual ~MUserGraphElement() = default;
    MUserGraphElement& assign(const MUserGraphElement& other) { return *this = other; }

    const CString& text() const { return m_text; }
    void setText(const CString& text) { m_text = text; }
    int color() const { return m_color; }
    void setColor(int color) { m_color = color; }
    double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double factor) { m_widthFactor = factor; }
    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }

    // The outcome of the last drawing.
    const CString& errorText() const { return m_errorText; }
    bool hasDrawnObject() const { return m_drawnIndex >= 0; }
    // The top-level element of the graph at the index the last drawing
    // recorded; null without one or when the graph holds no element there.
    MGeometryElement* drawnObject(const MShape& graph) const;
    int drawnIndex() const { return m_drawnIndex; }
    // Records a drawing onto the graph: the element (null for none) and the message.
    void setOutcome(const MShape& graph, const MGeometryElement* drawn, const CString& message);

    // Version 1: text, colour, width factor, name. Loading clears the
    // outcome; a damaged or newer record raises and leaves the element as it was.
    virtual void Serialize(CArchive& ar);

private:
    CString m_text;
    qint32 m_color = kDefaultColor;
    double m_widthFactor = 1.0;
    CString m_name;
    CString m_errorText;
    int m_drawnIndex = -1;
};

class MUserGraphElementList
{
public:
    static constexpr int kVersion = 1;

    MUserGraphElementList() = default;
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other) { return assign(other); }
    virtual ~MUserGraphElementList();
    // Copies of the other's elements in place of the own; nothing for itself.
    MUserGraphElementList& assign(const MUserGraphElementList& other);

    int count() const { return m_elements.getCount(); }
    // 0-based; null out of range.
    MUserGraphElement* elementAt(int index) const;
    // Appends the element (ownership passes).
    MUserGraphElement* append(MUserGraphElement* element);
    void setColor(int color);
    void setCommandText(const CString& text);
    void setWidthFactor(double factor);
    // Appends default elements up to n; never removes any.
    void ensureCount(int n);
    // Empties the list without deleting the elements, for a holder whose
    // list only borrows them.
    void removeAll();
    // Deletes every element.
    void deleteAll();

    // Draws every element onto the graph in order; the number of drawings
    // that returned an object.
    int drawAll(MGeometryGraph* graph);

    // Version 1, the count, each element in order. Loading replaces the
    // elements only once the whole list has been read.
    virtual void Serialize(CArchive& ar);

private:
    CPtrList m_elements; // MUserGraphElement*, owned
};
