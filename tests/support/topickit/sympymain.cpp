// The main of every topic's SymPy check program: writes the lines of
// writeTopicSympyLines (sympyline.h) for the checker.
//
// Usage: <program> [seed] [count]   (20261215 and 2,000 by default)

#include "sympyline.h"

#include "expressioncorpus.h"
#include "kitprogram.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const auto app = startKitProgram(argc, argv);
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 20261215u;
    const int count = argc > 2 ? std::atoi(argv[2]) : 2000;
    MSympyRun run(seed, count);
    writeTopicSympyLines(run);
    const int outOfWork = corpusRunExitCode();
    return run.failed() ? 1 : outOfWork;
}
