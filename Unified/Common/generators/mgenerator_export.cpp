// The record in which a question set travels to the online assignment
// service: its class and options, title and directions as markup, and what
// its questions use (special notations, figures, "None of these").

#include "mgenerator.h"

#include "morrelquestionsetrecord.h"

#include "questions/mdocumentlog.h"
#include "questions/mquestion.h"

#include "foundation/mlogfile.h"
#include "math/mmathlist.h"

namespace {

// Node kinds the service must know how to write.
constexpr int kNodeGreatestInteger = 38;
constexpr int kNodePermutations = 40;
constexpr int kNodeCombinations = 41;
constexpr int kNodeVectorVariable = 42;
// The directions are read as one unbroken line.
constexpr int kDirectionsLineWidth = 1440000;

} // namespace

MOrrelQuestionSetRecord* MGenerator::makeExportRecord()
{
    auto* record = new MOrrelQuestionSetRecord(this);
    record->className = getClassName().toQString();
    record->settings = getOptionsFingerprint();
    record->description = getDescription().toQString();
    record->originalProduct = getSourceProgramName().toQString();

    int withNoneOfThese = 0;
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        const MQuestion* question = static_cast<const MQuestion*>(questionList.getNext(pos));
        record->numChoices = qMax(record->numChoices, question->getNumChoicesShown());
        record->usesGreatestInteger |= question->containsNodeKind(kNodeGreatestInteger);
        record->usesCombinatorics |=
            question->containsNodeKind(kNodePermutations) || question->containsNodeKind(kNodeCombinations);
        record->usesVectors |= question->containsNodeKind(kNodeVectorVariable);
        record->usesLineThickness |= question->containsShape();
        if (question->getChoiceIsNoneOfThese() >= 0)
            ++withNoneOfThese;
    }
    const int count = getQuestionCount();
    record->noneOfTheseMode = withNoneOfThese == 0 ? 0 : (withNoneOfThese == count ? 2 : 1);
    record->modifiedByUser = (p_bUseCustomDirections && p_strCustomDirections != directions)
        || getClassName() == "MCustomQuestionGenerator";

    const CString effective = getEffectiveDirections();
    MMathList list;
    list.parseText(effective, kDirectionsLineWidth, nullptr);
    // Inline markup: the text as it is, math in its delimiters.
    if (list.canWriteMarkup(kMarkupTeX)) {
        record->directions = list.getDelimitedMarkup(kMarkupTeX).toQString();
    } else {
        logDocument(kLogWarning, "%s - Can't convert to directions to MathJax: '%s'", getClassName().constData(),
                    effective.constData());
    }
    return record;
}
