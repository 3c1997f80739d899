#pragma once

// Filling a question set on the calling thread, without progress or
// threads: for the fixture and tests. The program fills its sets through a
// thread controller (mregeneratethreadcontroller.h).

class MGenerator;

constexpr int kMaxRefusalsInARow = 200;

// Makes and accepts questions until count more joined the set or the topic
// stopped producing distinct valid ones (kMaxRefusalsInARow refusals in a
// row); returns how many joined. Numbers are those acceptance gives.
int acceptNewQuestions(MGenerator& set, int count);
