#pragma once

// The set of one question that a teacher writes: a question text, its answer
// and up to four wrong choices, each plain text with math between "[" and "]",
// each optionally with a graph. It is made from the topic list's row "Enter
// your own question" like any topic, and, as a temporary set, by the page
// view's "Edit" of a text-only question of any set.
//
// The answer always holds choice position 0 and so counts as an entry: an
// empty answer beside filled wrong choices is a blank choice, and a question
// with fewer than two filled entries is free response. The signature samples
// bytes of the question text, so one text yields one question per set.
//
// The editor dialog (the custom question editor) lives in its own files and
// installs its factory with setCustomQuestionEditorFactory; until it does,
// the set keeps a bare dialog that only holds the fields. The set makes its
// dialog the first time one is asked for.

#include "mcustomquestionfields.h"

#include "generators/mgenerator.h"

#include <array>

class MExpQuestion;
class MQueryOptions;
class QWidget;

class MCustomQuestionGenerator : public MGenerator, public MCustomQuestionFields
{
    M_DECLARE_SERIAL(MCustomQuestionGenerator)

public:
    static constexpr qint32 kStoredVersion = 3;
    static constexpr qint32 kSignatureCode = 50;
    static const char* const kDescription;
    // Choices are wrapped to 6 inches.
    static constexpr int kChoiceWidth = 8640;

    // Makes the editor dialog for a set; the dialog must also be an
    // MCustomQuestionEditorLink. Null restores the bare dialog.
    using EditorFactory = MQueryOptions* (*)(QWidget* parent);
    static void setEditorFactory(EditorFactory factory);

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    void Serialize(CArchive& ar) override;
    // 9 always; 8 only with a filled wrong choice; other codes are ignored.
    void setQuestionType(int code) override;
    MQuestion* makeQuestion() override;
    void settingsToDialog() override;
    void dialogToSettings() override;
    // SHA-256 of the base's fingerprint bytes.
    QByteArray getOptionsFingerprint() override;

    // The editor dialog, made the first time it is asked for; its copy of
    // the fields is then the one makeQuestion reads.
    MCustomQuestionEditorLink* editor();
    // The fields makeQuestion reads: the editor's once made, else the set's
    // working copy.
    const MCustomQuestionFields& workingFields() const;

    // The seven signature values of a question text (UTF-8 bytes).
    static std::array<qint32, 7> signatureOf(const CString& text);

    // True for a question whose body and choices can be written back as text
    // and that carries no graph, number line or figure.
    static bool canEditAsCustomQuestion(MQuestion* question);
    // Edits the question in a temporary custom set's editor; on OK the
    // question takes the new content and true is returned. Cancel changes
    // nothing and returns false.
    static bool editQuestionAsCustom(MQuestion* question);

protected:
    MQueryOptions* createOptionsDialog() override;
    void optionsDialogMade(MQueryOptions& dialog) override;

private:
    MCustomQuestionEditorLink* madeEditor() const;

    // The working copy while the set has no editor.
    MCustomQuestionFields m_working;
    // Read on the GUI thread whenever the dialog gets the settings, so that
    // worker copies never touch the global document.
    void captureContentWidths();

    int m_nFullContentWidth = 0;
    int m_nHalfContentWidth = 0;
};
