#pragma once

// The presentation attributes that the SVG simplifier knows: each one's
// default value and whether it passes from an element to its descendants.
// The table is constant data; the index by name is filled once at start-up,
// before any worker thread simplifies a picture, and only read afterwards.

#include <QHash>
#include <QLatin1String>
#include <QString>

class QDomElement;

struct SvgAttributeDefault
{
    QLatin1String name;
    QLatin1String defaultValue;
    bool inherited;
};

extern const SvgAttributeDefault svgAttributeDefaults[19];

// Name to row; empty until indexSvgAttributeDefaults has run.
extern QHash<QString, const SvgAttributeDefault*> svgAttributeDefaultsIndex;

// Fills the index from the table. A second call changes nothing, so it never
// writes while simplifiers read.
void indexSvgAttributeDefaults();

// The row of that name, or null; never inserts into the index.
const SvgAttributeDefault* findSvgAttributeDefault(const QString& name);

// The rows that the passes name directly (they do not depend on the index).
const SvgAttributeDefault& svgStrokeDefault();
const SvgAttributeDefault& svgFillDefault();

// The value of the row's attribute on the nearest ancestor that has it (the
// element itself is not consulted), else the row's default.
QString inheritedValue(const QDomElement& element, const SvgAttributeDefault& row);

// True when the element's own "stroke" (or, without one, what it inherits)
// is "none"; likewise for "fill", whose default is black.
bool isStrokeNone(const QDomElement& element);
bool isFillNone(const QDomElement& element);
