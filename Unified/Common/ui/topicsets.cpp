#include "topicsets.h"

#include "document/mdocument.h"
#include "foundation/mexception.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "util/bytes.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace {

const char kAddAndContinue[] = "Add && Continue";

// The next set of the chain: the same options and directions, without
// questions; null when the set cannot be copied.
MGenerator* freshCopyOf(const MGenerator& set)
{
    std::unique_ptr<CObject> copy;
    try {
        copy.reset(cloneByArchive(&set));
    } catch (const MException&) {
        return nullptr;
    }
    auto* generator = dynamic_cast<MGenerator*>(copy.get());
    if (!generator)
        return nullptr;
    copy.release();
    generator->deleteAllQuestions();
    return generator;
}

} // namespace

void addTopicSets(MGenerator* set, MDocument& document)
{
    int quantity = 0;
    while (set) {
        set->setAnswersRevealed(document.answersRevealed());
        const int result = set->edit(1, 1, quantity, QString::fromLatin1(kAddAndContinue));
        const bool accepted = result == QDialog::Accepted || result == MQueryOptions::kAddAndContinue;
        // A set whose generation found no question at all would sit in the
        // assignment unseen; the failure dialog has told the user already.
        if (!accepted || set->getQuestionCount() == 0) {
            delete set;
            return;
        }
        document.appendSet(set);
        document.renumberQuestions();
        document.setModified(true);
        if (result != MQueryOptions::kAddAndContinue)
            return;
        quantity = set->getQuestionCount();
        set = freshCopyOf(*set);
    }
}
