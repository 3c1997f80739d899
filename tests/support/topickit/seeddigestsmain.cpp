// The main of the digests programs of the seed-bytes rule (seedbytes.h):
// prints one line "class options digest" for each topic and options of
// seedDigestTopics, the sets filled from the seed.
//
// Usage: <program> seed questions

#include "kitprogram.h"
#include "seedbytes.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const auto app = startKitProgram(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s seed questions\n", argv[0]);
        return 2;
    }
    const unsigned seed = unsigned(std::strtoul(argv[1], nullptr, 10));
    const int questions = std::atoi(argv[2]);
    for (const QString& line : seedDigestLines(seedDigestTopics(), seed, questions))
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
