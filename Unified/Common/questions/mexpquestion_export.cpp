// The record in which a question travels to the online assignment service:
// its identity, its shown choices and either one body item or four variants
// (free response and multiple choice, each without and with the answer),
// pictures of the whole question where markup cannot carry it.

#include "mexpquestion.h"

#include "morrelquestionrecord.h"

#include "math/mmathobject.h"

#include <QSet>

#include <memory>

namespace {

constexpr int kExportMarkupMode = kMarkupShorter;

} // namespace

MOrrelQuestionRecord* MExpQuestion::makeExportRecord()
{
    auto record = std::make_unique<MOrrelQuestionRecord>();
    // The topic code stays behind: the service knows the topic from its set.
    record->setIdConsts(signature[1], signature[2], signature[3], signature[4], signature[5], signature[6]);
    record->setAnswerIndex(correctIndex);
    record->setModifiedByUser(modificationStatus != kAsGenerated);

    QSet<QByteArray> hashes;
    for (int i = 0; i < numChoicesShown; ++i) {
        MMathList shown = shownChoice(i);
        auto* item = new MOrrelContentItem(shown, kExportMarkupMode);
        hashes.insert(item->hash());
        record->setChoice(i, item);
    }
    record->setChoicesDistinct(hashes.size() == numChoicesShown);

    if (!graph && !numberLine && !answerGraph && !workShape && !multipleChoiceShape) {
        record->setBody(new MOrrelContentItem(body, kExportMarkupMode));
        return record.release();
    }

    // Each variant is drawn in its own form; the question's own state comes back afterwards.
    const qint32 savedType = questionType;
    const qint32 savedRevealed = answerRevealed;
    const MPlacement savedPlacement = placement;
    const qint32 savedLayoutValid = layoutValid;
    auto variant = [&](qint32 type, bool revealed, bool asPicture) {
        questionType = type;
        answerRevealed = revealed ? 1 : 0;
        layoutValid = 0;
        if (asPicture)
            return new MOrrelContentItem(new MOrrelImage(*this));
        return new MOrrelContentItem(body, kExportMarkupMode);
    };
    const bool anyGraphOrWork = graph || numberLine || answerGraph || workShape;
    MOrrelContentItem* freeHidden = variant(kQuestionFreeResponse, false, anyGraphOrWork);
    MOrrelContentItem* freeShown = variant(kQuestionFreeResponse, true,
                                           anyGraphOrWork || specialFreeResponseAnswer.count() > 0
                                               || !body.canWriteMarkup(kExportMarkupMode));
    const bool choicePicture = graph || numberLine || answerGraph || multipleChoiceShape || alwaysShowWorkShape;
    omitChoices = true;
    MOrrelContentItem* choiceHidden = variant(kQuestionMultipleChoice, false, choicePicture);
    MOrrelContentItem* choiceShown = variant(kQuestionMultipleChoice, true, choicePicture);
    omitChoices = false;
    questionType = savedType;
    answerRevealed = savedRevealed;
    placement = savedPlacement;
    layoutValid = savedLayoutValid;

    const bool onlyAlwaysShownWork =
        workShape && alwaysShowWorkShape && !graph && !numberLine && !answerGraph && !answerShape && !multipleChoiceShape;
    if (onlyAlwaysShownWork) {
        record->setBody(freeHidden);
        delete freeShown;
        delete choiceHidden;
        delete choiceShown;
    } else {
        record->setVariant(freeHidden, true, false);
        record->setVariant(freeShown, true, true);
        record->setVariant(choiceHidden, false, false);
        record->setVariant(choiceShown, false, true);
    }
    return record.release();
}
