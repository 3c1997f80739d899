// The nature and science data sets: fixed tables of substances with their
// boiling and melting points, in the stored (alphabetical) order.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// Boiling points at sea-level pressure, in degrees Celsius; every row as the
// catalogue fixes it.
constexpr MRealWorldData::NamedRow kBoilingPoints[] = {
    { 2519, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aluminum") },
    { 1484, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Calcium") },
    { 4827, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carbon") },
    { 61.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chloroform") },
    { 2870, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cobalt") },
    { 2562, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Copper") },
    { 78.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ethanol") },
    { 2856, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gold") },
    { 290, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glycerol") },
    { 184.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iodine") },
    { 2862, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iron") },
    { 1750, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lead") },
    { 1091, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Magnesium") },
    { 356.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mercury") },
    { 64.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Methanol") },
    { 2913, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nickel") },
    { 83, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nitric Acid") },
    { 280.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Phosphorus") },
    { 3825, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Platinum") },
    { 3232, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Plutonium") },
    { 758.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Potassium") },
    { 1140, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radium") },
    { 100.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sea Water") },
    { 2357, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silicon") },
    { 2162, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silver") },
    { 882.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sodium") },
    { 444.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphur") },
    { 337, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphuric Acid") },
    { 2603, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tin") },
    { 3287, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Titanium") },
    { 4131, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uranium") },
    { 100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Water") },
    { 907, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zinc") },
};

// Melting points, in degrees Celsius; every row as the catalogue fixes it,
// argon below freezing as it is.
constexpr MRealWorldData::NamedRow kMeltingPoints[] = {
    { 660.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aluminum") },
    { -189.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Argon") },
    { 842, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Calcium") },
    { 3550, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carbon") },
    { 1495, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cobalt") },
    { 1085, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Copper") },
    { 1064, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gold") },
    { 17.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glycerol") },
    { 113.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iodine") },
    { 1538, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iron") },
    { 327.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lead") },
    { 650, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Magnesium") },
    { 1455, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nickel") },
    { 44.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Phosphorus") },
    { 1768, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Platinum") },
    { 639.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Plutonium") },
    { 63.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Potassium") },
    { 699.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radium") },
    { 1414, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silicon") },
    { 961.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silver") },
    { 97.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sodium") },
    { 115.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphur") },
    { 10.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphuric Acid") },
    { 231.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tin") },
    { 1668, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Titanium") },
    { 1132, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uranium") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Water") },
    { 419.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zinc") },
};

} // namespace

void MRealWorldData::fillBoilingPoints()
{
    setTexts(20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boiling Point"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Substance"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "°C"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boiling Point (°C)"));
    addNamedRows(kBoilingPoints);
}

void MRealWorldData::fillMeltingPoints()
{
    setTexts(21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Melting Point"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Substance"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "°C"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Melting Point (°C)"));
    addNamedRows(kMeltingPoints);
}
