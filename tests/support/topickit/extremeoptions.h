#pragma once

// The kit's extreme-value rule: a set whose stored options come from a
// damaged or hostile file. Each stored int option of the set, in turn, is
// stored as 0, -1, 2^31 - 1 and -2^31 (the others keep their defaults), and
// the set is loaded from those bytes. Every loaded set must
//  - hold options that survive its dialog's controls (so none lies outside
//    what a control can show),
//  - hold no option that kept both 2^31 - 1 and -2^31 as stored (so every
//    option, shown by a control or not, has a range),
//  - make a question, which is laid out to a size within reason and
//    painted on a small image, and whose answer-sheet entry is drawn too.
// Loads that come out alike are made, laid out and painted once, so the
// rule costs about one question per value a range lets through. Run under
// the undefined-behaviour sanitizer, it also shows that no such value
// reaches arithmetic that overflows.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class MGenerator;

struct MExtremeOptionsReport
{
    int loads = 0;
    int questions = 0;
    QStringList problems;
};

// The stored int options of a set of the class: those of its settings record.
MExtremeOptionsReport checkExtremeOptions(const char* className);
// The rule on the fields of a set (each a field of model that its stored
// form writes as an int), named for the report by names.
MExtremeOptionsReport checkExtremeOptions(MGenerator& model, const std::vector<int*>& fields,
                                          const QStringList& names);
// What a set loaded from written's stored form holds wrongly: each int
// option of the settings record must load as written where the dialog's
// controls can show that value, and otherwise as a value they can show.
QStringList checkOptionsLoadedInRange(MGenerator& written, MGenerator& loaded);

// checkExtremeOptions with its problems reported as test failures.
void expectExtremeOptionsHold(const char* className);
void expectExtremeOptionsHold(MGenerator& model, const std::vector<int*>& fields, const QStringList& names);
