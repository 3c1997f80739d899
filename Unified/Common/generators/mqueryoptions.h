#pragma once

// The base of every topic's options dialog. A question set creates its
// dialog once, in its constructor, keeps it for its life, and runs it
// modally whenever the user adds the topic or changes a set's options; the
// dialog's option fields are the live option values that the topic's
// question maker reads.
//
// So far the base holds what the question set exchanges with it around a
// run: the requested quantity, the custom directions, the "Add && Continue"
// button's presence and caption, and the link back to its set. The sample
// questions, presets, the common controls' wiring and the data exchange with
// the form's controls come with the options-dialog work.

#include "foundation/cstring.h"

#include <QDialog>

class MGenerator;

class MQueryOptions : public QDialog
{
public:
    // The dialog result of "Add && Continue"; OK is 1, Cancel 0.
    static constexpr int kAddAndContinue = 909;

    explicit MQueryOptions(QWidget* parent);
    ~MQueryOptions() override;

    int m_bShowAddContinue = 0;
    CString m_strAddContinueText;
    // The set that owns this dialog; set right after the set creates it.
    MGenerator* m_pGenerator = nullptr;
    int m_nNumQuestions = 0;
    // The directions as the user typed them, when they differ from the set's.
    CString m_strCustomDirections;
    int m_bUseCustomDirections = 0;
};
