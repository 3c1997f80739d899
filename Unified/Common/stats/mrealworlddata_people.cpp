// The people, awards and tournament data sets: fixed tables of schools by
// the titles they have won, most first.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// Titles won in the national college basketball tournament, most first;
// every row as the catalogue fixes it.
constexpr MRealWorldData::NamedRow kTournamentChampions[] = {
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UCLA") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Duke") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisville") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cincinnati") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Francisco") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Syracuse") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Villanova") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marquette") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgetown") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UNLV") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UTEP") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stanford") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "La Salle") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Holy Cross") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Loyola-Chicago") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "NY City College") },
};

} // namespace

void MRealWorldData::fillTournamentChampions()
{
    setTexts(23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Basketball Tournament Champions"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "School"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Times Won"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Times Winning the Basketball Tournament"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Times Winning the Basketball Tournament by School"));
    addNamedRows(kTournamentChampions);
}
