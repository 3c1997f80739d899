// Fitting the assignment to a desired number of pages by spreading blank
// space below its questions, and scaling the total number of questions by
// changing each set's count in proportion.

#include "mdocument.h"
#include "mdocument_helpers.h"

#include "questions/mdocumentshell.h"
#include "questions/mquestion.h"

#include "generators/mgenerator.h"
#include "generators/mgeneratorshell.h"
#include "generators/mreadonlygenerator.h"
#include "generators/mregeneratethreadcontroller.h"
#include "util/numerichelpers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <cmath>
#include <limits>

namespace {

template <typename F>
void eachQuestion(const CObList& sets, F&& f)
{
    eachSet(sets, [&f](MGenerator* set) {
        const CObList& questions = set->getQuestionList();
        for (POSITION pos = questions.getHeadPosition(); pos;)
            f(static_cast<MQuestion*>(questions.getNext(pos)));
    });
}

// A question whose answer needs more room than its trailing space is laid
// out with that room (MQuestion::minimumTrailingSpace) whatever less it
// holds, so that its answer stays inside its block. The fitting keeps every
// trailing space at that room or above: space added then always moves the
// questions below, which growing and the respacing shares count on.
void keepRoom(MQuestion* question)
{
    const int room = question->minimumTrailingSpace();
    if (question->getTrailingSpace() < room)
        question->setTrailingSpace(room);
}

void keepRoomAll(const CObList& sets)
{
    eachQuestion(sets, keepRoom);
}

const char kCustomQuestionClass[] = "MCustomQuestionGenerator";

// Growing stops this far short of a whole page of added space.
constexpr int kGrowthHeadroom = 298;
constexpr int kGrowthStep = 50;
constexpr int kShrinkStep = 5;
// A page is never filled closer to its floor than this.
constexpr int kMinimumReserve = 74;
// The prompt offers one more page when the rounded-up length is this close.
constexpr double kRoundUpMargin = 0.1;
// A desired length a hair below a whole number still fills that many pages.
constexpr double kWholePageSlack = 0.0005;

// The wait cursor for the life of the object, lifted while a prompt is up.
class WaitCursor
{
public:
    WaitCursor() { set(); }
    ~WaitCursor() { lift(); }
    void set()
    {
        if (!m_on && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_on = true;
        }
    }
    void lift()
    {
        if (m_on) {
            QGuiApplication::restoreOverrideCursor();
            m_on = false;
        }
    }

private:
    bool m_on = false;
};

} // namespace

// --- the desired length ---------------------------------------------------------------

bool MDocument::fitToLength(double desiredPages, bool askWhenTooLong)
{
    WaitCursor wait;
    const QList<int> snapshot = snapshotTrailingSpaces();
    setTrailingSpaceAll(0);

    double desired = desiredPages;
    // The shortest layout that keeps every answer inside its question.
    const double shortest = countPages(MAnswerSheet::None);
    keepRoomAll(m_sets);
    if (shortest >= desired) {
        if (!askWhenTooLong)
            return true;
        int offered = int(std::ceil(shortest));
        if (offered - shortest < kRoundUpMargin)
            ++offered;
        wait.lift();
        const int answer = documentShell().askLength(shortest, offered);
        wait.set();
        if (answer == MDocumentShell::kLengthShortest)
            return true;
        if (answer != MDocumentShell::kLengthRoundedUp) {
            restoreTrailingSpaces(snapshot);
            return true;
        }
        desired = offered;
    }

    // Grow everything evenly until the assignment reaches the length...
    double pages = shortest;
    const int growthLimit = getPrintableSize().height() - kGrowthHeadroom;
    for (int added = 0; added < growthLimit && pages < desired; added += kGrowthStep) {
        eachSet(m_sets, [](MGenerator* set) { set->addTrailingSpace(kGrowthStep); });
        pages = countPages(MAnswerSheet::None);
    }
    // ... then back off in small steps until it is no longer.
    while (pages > desired) {
        bool anySpace = false;
        eachQuestion(m_sets, [&anySpace](MQuestion* question) {
            anySpace = anySpace || question->getTrailingSpace() > question->minimumTrailingSpace();
        });
        if (!anySpace)
            break;
        eachSet(m_sets, [](MGenerator* set) { set->addTrailingSpace(-kShrinkStep); });
        keepRoomAll(m_sets);
        pages = countPages(MAnswerSheet::None);
    }

    const int wholePages = int(desired + kWholePageSlack);
    if (wholePages > 0)
        respaceAllPages(wholePages);
    if (!isApproxEqual(desired, double(wholePages), 4))
        respacePage(wholePages + 1, desired - wholePages);
    return true;
}

void MDocument::respaceAllPages(int pageCount)
{
    int count = pageCount;
    if (count <= 0)
        count = int(std::ceil(countPages(MAnswerSheet::None)));
    for (int page = 1; page <= count; ++page)
        respacePage(page, 1.0);
}

void MDocument::respacePage(int page, double fill)
{
    QList<MQuestion*> questions;
    questionsOnPage(page, questions);
    if (questions.isEmpty())
        return;

    const int contentHeight = getPrintableSize().height();
    const int reserve = qMax(kMinimumReserve, roundToInt(contentHeight * (1.0 - fill)));
    const int printableBottom = getPrintableRect().bottom;
    // The dead space between the lowest question on the page and the reserve.
    auto deadSpace = [&]() {
        qint64 low = 0;
        for (const MQuestion* question : qAsConst(questions)) {
            const MPlacement& placed = question->getPlacement();
            if (placed.page == page)
                low = qMin(low, qint64(placed.y) - placed.height);
        }
        return low - printableBottom - reserve;
    };

    const qint64 dead = deadSpace();
    const qint64 share = dead / questions.size();
    if (share == 0 || share > std::numeric_limits<int>::max() || share < std::numeric_limits<int>::min())
        return;
    for (MQuestion* question : qAsConst(questions)) {
        question->addTrailingSpace(qint32(share));
        keepRoom(question);
    }
    countPages(MAnswerSheet::None);

    // Questions side by side in a row move the bottom once: add the rest of
    // the dead space in shares of what actually moved it.
    const qint64 left = deadSpace();
    const qint64 moved = (dead - left) / share;
    if (moved == 0)
        return;
    const qint64 correction = left / moved;
    if (correction == 0 || correction > std::numeric_limits<int>::max() || correction < std::numeric_limits<int>::min())
        return;
    for (MQuestion* question : qAsConst(questions)) {
        question->addTrailingSpace(qint32(correction));
        keepRoom(question);
    }
    countPages(MAnswerSheet::None);
}

QList<int> MDocument::snapshotTrailingSpaces() const
{
    QList<int> spaces;
    eachSet(m_sets, [&spaces](MGenerator* set) {
        spaces.append(set->getTrailingSpace());
        const CObList& questions = set->getQuestionList();
        for (POSITION pos = questions.getHeadPosition(); pos;)
            spaces.append(static_cast<MQuestion*>(questions.getNext(pos))->getTrailingSpace());
    });
    return spaces;
}

bool MDocument::restoreTrailingSpaces(const QList<int>& spaces)
{
    int expected = 0;
    eachSet(m_sets, [&expected](MGenerator* set) { expected += 1 + set->getQuestionCount(); });
    if (expected != spaces.size())
        return false;
    int index = 0;
    eachSet(m_sets, [&](MGenerator* set) {
        set->setTrailingSpace(spaces.at(index++));
        const CObList& questions = set->getQuestionList();
        for (POSITION pos = questions.getHeadPosition(); pos;)
            static_cast<MQuestion*>(questions.getNext(pos))->setTrailingSpace(spaces.at(index++));
    });
    return true;
}

// --- scaling the question count ---------------------------------------------------------

QVector<MScaleBound> MDocument::collectScaleBounds() const
{
    QVector<MScaleBound> bounds;
    bounds.reserve(m_sets.getCount());
    eachSet(m_sets, [&bounds](MGenerator* set) {
        MScaleBound bound;
        bound.set = set;
        bound.count = set->countCountedQuestions();
        if (dynamic_cast<MReadOnlyGenerator*>(set)) {
            bound.maximum = bound.count;
        } else if (set->getClassName() == kCustomQuestionClass) {
            bound.maximum = 1;
            bound.weight = 1.0;
        }
        bounds.append(bound);
    });
    return bounds;
}

void MDocument::getScaleRange(int& current, int& minimum, int& maximum) const
{
    current = minimum = maximum = 0;
    for (const MScaleBound& bound : collectScaleBounds()) {
        current += bound.count;
        minimum += bound.minimum;
        maximum += bound.maximum;
    }
}

bool MDocument::scaleQuestionCount(int target)
{
    if (m_sets.isEmpty())
        return false;
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    getScaleRange(current, minimum, maximum);
    // Nothing to scale from: no ratio exists, and the command is off then.
    if (target == current || current <= 0)
        return false;
    if (target < minimum) {
        documentShell().inform(trDocument("Quantity Too Low"),
                               trDocument("The minimum number of questions that you can scale to is %1.").arg(minimum)
                                   + QLatin1Char('\n')
                                   + trDocument("Shorten the assignment by deleting some question sets and then try "
                                                "again."));
        return false;
    }
    if (target > maximum) {
        documentShell().inform(trDocument("Quantity Too High"),
                               trDocument("You can only scale the number of questions into the range %1 to %2.")
                                       .arg(minimum)
                                       .arg(maximum)
                                   + QLatin1Char('\n') + trDocument("Custom questions cannot be duplicated.")
                                   + QLatin1Char('\n')
                                   + trDocument("Question sets from other programs can only be shortened."));
        return false;
    }

    QVector<MScaleBound> bounds = collectScaleBounds();
    const double ratio = double(target) / current;
    int sum = 0;
    for (MScaleBound& bound : bounds) {
        if (bound.weight == 0.0) {
            bound.weight = bound.count * ratio;
            bound.count = roundToInt(bound.weight);
            if (isApproxEqual(bound.weight, 0.0, 4))
                bound.weight = 0.75;
            bound.count = qBound(bound.minimum, bound.count, bound.maximum);
        }
        sum += bound.count;
    }

    // Hand the remainder out one question at a time to the set whose count
    // strays least from its share.
    auto pick = [&bounds](int step) {
        int best = -1;
        double bestError = 0.0;
        for (int i = 0; i < bounds.size(); ++i) {
            const MScaleBound& bound = bounds.at(i);
            if (step > 0 ? bound.count >= bound.maximum : bound.count <= bound.minimum)
                continue;
            const double error = std::fabs(bound.weight - (bound.count + step)) / bound.weight;
            if (best < 0 || error < bestError) {
                best = i;
                bestError = error;
            }
        }
        return best;
    };
    while (sum < target) {
        const int i = pick(1);
        if (i < 0) {
            documentShell().inform(trDocument("Scaling Error 1"), trDocument("Unable to make that many questions."));
            return false;
        }
        ++bounds[i].count;
        ++sum;
    }
    while (sum > target) {
        const int i = pick(-1);
        if (i < 0) {
            documentShell().inform(trDocument("Scaling Error 2"), trDocument("Unable to make so few questions."));
            return false;
        }
        --bounds[i].count;
        --sum;
    }

    MRegenerateThreadController controller(true);
    bool anyJob = false;
    for (const MScaleBound& bound : qAsConst(bounds)) {
        MGenerator* set = bound.set;
        if (!dynamic_cast<MReadOnlyGenerator*>(set)) {
            if (controller.addJob(set, bound.count))
                anyJob = true;
            continue;
        }
        // A read-only set can only lose questions, from its end.
        while (set->countCountedQuestions() > bound.count) {
            if (!set->removeLastQuestion()) {
                documentShell().inform(trDocument("Scaling Error 3"),
                                       trDocument("Failed to shorten read-only question set."));
                break;
            }
        }
    }
    if (anyJob)
        runGeneration(controller, true);
    renumberQuestions();
    return true;
}
