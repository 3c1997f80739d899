#pragma once

// Filling a question set on the calling thread, without progress: for the
// fixture and tests, and (for now) behind the options dialog's run.

class MGenerator;

constexpr int kMaxRefusalsInARow = 200;

// Makes and accepts questions until count more joined the set or the topic
// stopped producing distinct valid ones (kMaxRefusalsInARow refusals in a
// row); returns how many joined. Numbers are those acceptance gives.
int acceptNewQuestions(MGenerator& set, int count);

// TEMPORARY: until generation on worker threads with its progress and
// failure dialogs lands and takes over this function's caller.
// Replaces the set's questions by up to quantity new ones; the new
// questions take the old ones' spacing and types unless resetLayout is set.
// A run that makes no acceptable question leaves the old questions in place.
// Returns the number of new questions.
int regenerateSetInPlace(MGenerator& set, int quantity, bool resetLayout);
