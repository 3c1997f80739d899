#include "planteddialogfaults.h"

M_IMPLEMENT_SERIAL(MEagerDialogFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MBlankDialogFixtureGenerator, CObject, 1)

MEagerDialogFixtureGenerator::MEagerDialogFixtureGenerator()
{
    getOptionsDialog();
}

void MBlankDialogFixtureGenerator::optionsDialogMade(MQueryOptions& dialog)
{
    Q_UNUSED(dialog);
}

const char* plantedDialogFaultTopic(MPlantedDialogFault fault)
{
    CRuntimeClass* record = fault == MPlantedDialogFault::kMadeEagerly ? MEagerDialogFixtureGenerator::classRecord()
                                                                        : MBlankDialogFixtureGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
    // The record lives as long as the program.
    return record->className().constData();
}
