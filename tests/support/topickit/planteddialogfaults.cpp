/*
 * Gives three classes one departure each from the swept fixture they derive from, then registers
 * the class a fault names and returns its name, by which a test can make sets of it.
 */
#include "planteddialogfaults.h"

M_IMPLEMENT_SERIAL(MEagerDialogFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MBlankDialogFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MTextWritingFixtureGenerator, CObject, 1)

MEagerDialogFixtureGenerator::MEagerDialogFixtureGenerator()
{
    getOptionsDialog();
}

void MBlankDialogFixtureGenerator::optionsDialogMade(MQueryOptions& dialog)
{
    // The base's version does not run, so what it would do to the dialog is left undone.
    Q_UNUSED(dialog);
}

MQuestion* MTextWritingFixtureGenerator::makeQuestion()
{
    // The count rises before it is printed, so each call writes another text: question 1, then
    // question 2.
    directions = CString(QStringLiteral("Directions of question %1").arg(++m_made));
    return MSweptFixtureGenerator::makeQuestion();
}

const char* plantedDialogFaultTopic(MPlantedDialogFault fault)
{
    CRuntimeClass* record = nullptr;
    switch (fault) {
    case MPlantedDialogFault::kMadeEagerly: record = MEagerDialogFixtureGenerator::classRecord(); break;
    case MPlantedDialogFault::kMadeBlank: record = MBlankDialogFixtureGenerator::classRecord(); break;
    case MPlantedDialogFault::kSampleWritesTexts: record = MTextWritingFixtureGenerator::classRecord(); break;
    }
    registerRuntimeClass(record->className(), record);
    // The record lives as long as the program.
    return record->className().constData();
}
