#pragma once

// Shared pieces of the assignment file tests: documents of fixture-topic
// sets, saved bytes, and the parts of a saved file.

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "questions/mdocumentshell.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "generators/mreadonlygenerator.h"
#include "support/preferencesguard.h"
#include "support/scriptedinteraction.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

// Offsets in a saved file with the usual two header bytes.
constexpr int kChecksumOffset = 24;
constexpr int kPayloadLengthOffset = 26;
constexpr int kPayloadOffset = 30;

// A document of its own, emptied and its deferred dialog deletions run when
// it goes.
class TestDocument
{
public:
    TestDocument() { document.reset(); }
    ~TestDocument()
    {
        document.deleteAllSets();
        flushDeferredDeletes();
    }
    MDocument* operator->() { return &document; }
    MDocument& operator*() { return document; }
    MDocument document;
};

// A multiple-choice set of three and a free-response set of two questions,
// a heading and page settings that differ from a reset document's.
inline void fillSampleDocument(MDocument& document)
{
    document.appendSet(makeFixtureSet(3));
    MFixtureOptions freeResponse;
    freeResponse.multipleChoice = false;
    freeResponse.maxAddend = 9;
    MFixtureSumGenerator* second = makeFixtureSet(2, freeResponse);
    second->setCustomDirections(CString("Add these."));
    document.appendSet(second);
    MHeading heading = document.heading();
    heading.title1 = "Period 4";
    heading.title2 = "Sums";
    heading.version = 3;
    heading.showVersion = true;
    document.setHeading(heading);
    document.setPaperSizeCode(3);
    document.setOrientation(1);
    document.setMargins(700, 800, 900, 1000);
    document.setStartNumber(5);
    document.setNumColumns(1);
    document.setAnswersRevealed(false);
    document.renumberQuestions();
}

// A set of count questions wrapped read-only by another program of the
// family, as a file from that program carries it.
inline MReadOnlyGenerator* makeSiblingReadOnlySet(int count)
{
    struct Sibling : MDocumentShell
    {
        QString productName() const override { return "Omnaro Geometry"; }
        QString productVersion() const override { return "1.0"; }
        void warn(const QString&, const QString&) override {}
        void showReadOnlyNotice() override {}
    } sibling;
    MFixtureSumGenerator* set = makeFixtureSet(count);
    MDocumentShell* previous = &documentShell();
    setDocumentShell(&sibling);
    MReadOnlyGenerator* wrapper = set->makeReadOnlyCopy();
    setDocumentShell(previous);
    delete set;
    return wrapper;
}

inline QByteArray savedBytes(MDocument& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(document.writeToDevice(&buffer));
    return bytes;
}

// Reads bytes as a file through the document's own Serialize, so that the
// loaded sets follow any the document holds.
inline bool serializeFrom(MDocument& document, const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    const bool read = document.Serialize(ar);
    ar.close();
    return read;
}

inline bool readBytes(MDocument& document, const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    return document.readFromDevice(&buffer);
}

inline QByteArray storedPayload(const QByteArray& file)
{
    const quint32 length = qFromLittleEndian<quint32>(file.constData() + kPayloadLengthOffset);
    return file.mid(kPayloadOffset, int(length));
}

inline void putInt32(QByteArray& bytes, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

// A set's questions by their signatures, for comparing sets across a reload.
inline QList<MQuestionSignature> signatures(const MGenerator& set)
{
    QList<MQuestionSignature> result;
    for (int i = 0; i < set.getQuestionCount(); ++i)
        result << set.getQuestionAt(i)->getSignature();
    return result;
}
