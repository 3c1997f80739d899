#include "mgeneratorthread.h"

#include "mgenerator.h"
#include "mgeneratorthreadcontroller.h"

#include "questions/mquestion.h"
#include "util/mrandom.h"

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* owner, int value)
    : seed(value)
{
    setAutoDelete(true);
    m_controller.store(owner, std::memory_order_release);
}

void MGeneratorThread::run()
{
    MGeneratorThreadController* const controller = m_controller.load(std::memory_order_acquire);
    // The random generator's state belongs to each thread.
    threadSrand(unsigned(controller->workerEntered(this)));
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
