#include "mgeneratorthread.h"

#include "mgenerator.h"
#include "mgeneratorthreadcontroller.h"

#include "document/mquestion.h"
#include "util/mrandom.h"

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* owner, int value)
    : seed(value)
    , controller(owner)
{
    setAutoDelete(true);
}

void MGeneratorThread::run()
{
    controller->workerEntered(this);
    // The random generator's state belongs to each thread.
    threadSrand(unsigned(seed));
    while (controller->waitForPermit(this)) {
        MGenerator* copy = controller->takeGenerator(this);
        if (!copy)
            continue;
        MQuestion* question = nullptr;
        // An exception must not leave the pool's thread: a question maker
        // that throws made no question.
        try {
            question = copy->makeValidQuestion();
        } catch (...) {
            question = nullptr;
        }
        controller->onQuestionMade(this, copy, question);
    }
    controller->workerLeft(this);
}
