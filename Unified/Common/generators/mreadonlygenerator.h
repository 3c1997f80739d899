#pragma once

// The wrapper in which every question set travels in assignment files, so
// that any program of the product family can open a file made by another:
// it carries copies of the set's questions and base fields, the set's class
// name, its options fingerprint, the product name of the program that made
// it and, archived as an object, the set itself without its questions.
//
// On reading, a wrapper made by this program (or carrying a custom question
// set) turns back into the set it carries; one from another program stays
// in the document as a read-only set: it prints, lays out, reorders, shrinks
// and shows answers, but its question maker makes empty questions and the
// commands that regenerate or edit sets leave it out.

#include "mgenerator.h"

#include <QByteArray>

class QBuffer;

class MReadOnlyGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MReadOnlyGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first word of the carried set's archive.
    static constexpr qint32 kCarriedSetVersion = 1;

    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    void Serialize(CArchive& ar) override;
    // 8 or 9: every question gets the code and the set remembers whether it
    // is multiple choice.
    void setQuestionType(int code) override;
    // An empty question of the set's type.
    MQuestion* makeQuestion() override;
    void settingsToDialog() override {}
    void dialogToSettings() override {}
    // The carried set's fingerprint, or the digest of its archive when the
    // file held none.
    QByteArray getOptionsFingerprint() override;
    CString getDescription() const override { return originalDescription; }
    CString getSourceProgramName() const override;
    CString getClassName() const override;

    // The carried set rebuilt, now holding this wrapper's questions (the
    // caller owns it and deletes the emptied wrapper), or null when the set
    // comes from another program or cannot be read.
    MGenerator* convertToOriginal();

    bool isMultipleChoice() const { return problemType != 0; }
    const CString& getImportedFrom() const { return importedFrom; }
    const CString& getOriginalDescription() const { return originalDescription; }
    const CString& getOriginalClass() const { return originalClass; }
    const QByteArray& getOriginalSettings() const { return originalSettings; }
    bool hasOriginalOptions() const { return originalOptions != nullptr; }
    // The carried set's archive (empty without one).
    QByteArray originalOptionsBytes() const;

protected:
    // A note that another program made the set, made when first asked for.
    MQueryOptions* createOptionsDialog() override;

private:
    friend class MGenerator;

    void resetWrapperFields();

    qint32 problemType = 0;
    CString importedFrom;
    CString originalDescription;
    // Owned.
    QBuffer* originalOptions = nullptr;
    CString originalClass;
    QByteArray originalSettings;
};

// Whether the set is another program's, kept read-only (false for null).
bool isReadOnlySet(const MGenerator* set);
