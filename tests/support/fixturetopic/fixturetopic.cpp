/*
 * Builds fixture sets for tests: the options are written into a new set, questions are accepted
 * into it, and the whole is numbered from its start number.
 */
#include "fixturetopic.h"

#include "generators/msynchronousfill.h"

#include <QCoreApplication>
#include <QEvent>

void registerFixtureTopic()
{
    CRuntimeClass* record = MFixtureSumGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
}

MFixtureSumGenerator* newFixtureSet(const MFixtureOptions& options)
{
    registerFixtureTopic();
    auto* set = new MFixtureSumGenerator;
    set->m_bMultipleChoice = options.multipleChoice ? 1 : 0;
    set->m_nMaxAddend = options.maxAddend;
    set->m_nDistinctLimit = options.distinctLimit;
    set->m_nInvalidFirst = options.invalidFirst;
    // The fields above were set directly; makeQuestion reads the working copy, which holds the
    // constructor's defaults until this call.
    set->settingsToDialog();
    return set;
}

int fillFixtureSet(MGenerator& set, int count)
{
    const int accepted = acceptNewQuestions(set, count);
    set.renumberQuestions();
    return accepted;
}

MFixtureSumGenerator* makeFixtureSet(int count, const MFixtureOptions& options, int startNumber)
{
    MFixtureSumGenerator* set = newFixtureSet(options);
    set->setStartNumber(startNumber);
    fillFixtureSet(*set, count);
    return set;
}

void flushDeferredDeletes()
{
    // The null receiver covers the pending deletes of all this thread's objects, not one dialog's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
