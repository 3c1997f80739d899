#pragma once

// The set-question-type operation of the topic generators: when the whole
// assignment switches between free response and multiple choice, the set's
// questions, the set's own question-type option and its options dialog
// must follow together, or questions made later would go back to the old
// type.

#include <QtGlobal>

class MGenerator;

// Only 8 (multiple choice) and 9 (free response) change anything: the
// question-type query also reports 10 (no questions) and 11 (mixed), which
// are no type to set. multipleChoice is the set's option field (1 for
// multiple choice); the dialog's copy is refreshed from the set.
void setTopicQuestionType(MGenerator& set, int code, qint32& multipleChoice);
