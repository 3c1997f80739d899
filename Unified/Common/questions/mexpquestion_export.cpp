// The record in which a question travels to the online assignment service:
// its identity, its shown choices and either one body item or four variants
// (free response and multiple choice, each without and with the answer),
// pictures of the whole question where markup cannot carry it.
//
// Drawing measures and caches on what it draws, and a variant is drawn in a
// form the question is not in: the export draws private copies and leaves
// the question itself as it was, so the document may read it (or lay it
// out) on another thread meanwhile.

#include "mexpquestion.h"

#include "morrelquestionrecord.h"

#include "math/mmathobject.h"

#include <QSet>

#include <memory>

namespace {

constexpr int kExportMarkupMode = kMarkupShorter;

} // namespace

MOrrelQuestionRecord* MExpQuestion::makeExportRecord() const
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
        MMathList shownBody(body);
        record->setBody(new MOrrelContentItem(shownBody, kExportMarkupMode));
        return record.release();
    }

    // Each variant is the copy drawn in its own form. Its lists are measured
    // again, as a picture of a list is: what they hold was measured on the
    // page or while it was made, on another device or with other symbols.
    // The question's own figures keep their labels where they were laid out.
    MExpQuestion drawn(*this);
    drawn.body.invalidateLayout(1);
    for (MMathList& choice : drawn.choices)
        choice.invalidateLayout(1);
    drawn.specialFreeResponseAnswer.invalidateLayout(1);
    auto variant = [&drawn](qint32 type, bool revealed, bool withoutChoices, bool asPicture) {
        drawn.questionType = type;
        drawn.answerRevealed = revealed ? 1 : 0;
        drawn.omitChoices = withoutChoices;
        drawn.layoutValid = 0;
        if (asPicture)
            return new MOrrelContentItem(new MOrrelImage(drawn));
        return new MOrrelContentItem(drawn.body, kExportMarkupMode);
    };
    const bool anyGraphOrWork = graph || numberLine || answerGraph || workShape;
    MOrrelContentItem* freeHidden = variant(kQuestionFreeResponse, false, false, anyGraphOrWork);
    MOrrelContentItem* freeShown = variant(kQuestionFreeResponse, true, false,
                                           anyGraphOrWork || specialFreeResponseAnswer.count() > 0
                                               || !body.canWriteMarkup(kExportMarkupMode));
    // The choices travel as items of their own, so the pictures leave them out.
    const bool choicePicture = graph || numberLine || answerGraph || multipleChoiceShape || alwaysShowWorkShape;
    MOrrelContentItem* choiceHidden = variant(kQuestionMultipleChoice, false, true, choicePicture);
    MOrrelContentItem* choiceShown = variant(kQuestionMultipleChoice, true, true, choicePicture);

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
