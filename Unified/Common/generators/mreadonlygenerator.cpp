/*
 * Wraps a question set together with what is needed to rebuild it, and turns the wrapper back into
 * that set where this program can. makeReadOnlyCopy archives the set without its questions into a
 * buffer, Serialize stores that buffer beside the wrapper's other named values, and
 * convertToOriginal reads it and hands the wrapper's questions to the rebuilt set. A wrapper that
 * is itself wrapped again passes its carried data on instead of being nested. The buffer is owned
 * by exactly one wrapper, so it is copied whenever a second wrapper needs it.
 */
#include "mreadonlygenerator.h"

#include "mreadonlygeneratordlg.h"
#include "siblingprograms.h"

#include "questions/mdocumentlog.h"
#include "questions/mdocumentshell.h"
#include "questions/mexpquestion.h"
#include "questions/mserializehelper.h"

#include "foundation/carchive.h"
#include "foundation/mlogfile.h"
#include "util/mloadingfutureversionexception.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <memory>

M_IMPLEMENT_SERIAL(MReadOnlyGenerator, CObject, 1)

namespace {

const char kCustomQuestionClass[] = "MCustomQuestionGenerator";
// Where no program of the family matches, the source is named by this much
// of its product name.
constexpr int kSourceNameLength = 16;

// The caller owns the result. The bytes are written into the buffer's own storage, and the rewind
// makes the next read start at the first byte instead of the end.
QBuffer* newBufferWith(const QByteArray& bytes)
{
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::ReadWrite);
    buffer->write(bytes);
    buffer->seek(0);
    return buffer;
}

} // namespace

MReadOnlyGenerator::MReadOnlyGenerator() = default;

MQueryOptions* MReadOnlyGenerator::createOptionsDialog()
{
    return new MReadOnlyGeneratorDlg(nullptr);
}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    delete optionsDialog;
    // The base destructor runs after this one and must not find a pointer to the deleted dialog.
    optionsDialog = nullptr;
    delete originalOptions;
}

// Frees the carried buffer before dropping the pointer, so it has to run before a load assigns a
// new one.
void MReadOnlyGenerator::resetWrapperFields()
{
    problemType = 0;
    importedFrom = CString();
    originalDescription = CString();
    originalClass = CString();
    delete originalOptions;
    originalOptions = nullptr;
    originalSettings.clear();
}

QByteArray MReadOnlyGenerator::originalOptionsBytes() const
{
    return originalOptions ? originalOptions->data() : QByteArray();
}

// --- the set's operations -----------------------------------------------------------

void MReadOnlyGenerator::setQuestionType(int code)
{
    // Any other code is ignored and leaves both the questions and problemType as they were.
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    MGenerator::setQuestionType(code);
    // 1 stands for multiple choice and 0 for free response; makeQuestion maps the value back to a
    // question type.
    problemType = code != kQuestionFreeResponse ? 1 : 0;
    settingsToDialog();
}

MQuestion* MReadOnlyGenerator::makeQuestion()
{
    auto* question = new MExpQuestion;
    question->setQuestionType(problemType ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setAnswerRevealed(answersRevealed != 0);
    return question;
}

QByteArray MReadOnlyGenerator::getOptionsFingerprint()
{
    if (!originalSettings.isEmpty())
        return originalSettings;
    // Without a carried archive this digests no bytes, which still gives 32 bytes, so the
    // fingerprint is never empty.
    return QCryptographicHash::hash(originalOptionsBytes(), QCryptographicHash::Sha256);
}

CString MReadOnlyGenerator::getSourceProgramName() const
{
    if (importedFrom.isEmpty())
        return CString("?");
    const CString code = siblingProgramCode(importedFrom);
    if (!code.isEmpty())
        return code;
    return CString(importedFrom.toQString().left(kSourceNameLength));
}

CString MReadOnlyGenerator::getClassName() const
{
    if (!originalSettings.isEmpty())
        return originalClass;
    // The prefix marks a set that came without a fingerprint: a carried class Abc is then named
    // RO-Abc.
    return CString("RO-") + originalClass;
}

// --- wrapping and unwrapping ------------------------------------------------------

MReadOnlyGenerator* MGenerator::makeReadOnlyCopy()
{
    // Held by a smart pointer until it is returned, so an exception while copying or archiving
    // frees the half-filled wrapper.
    auto wrapper = std::make_unique<MReadOnlyGenerator>();
    wrapper->copyFrom(*this);
    if (const auto* readOnly = dynamic_cast<const MReadOnlyGenerator*>(this)) {
        // Passed on unchanged, so files travel through sibling programs
        // without losing the set they carry.
        wrapper->problemType = readOnly->problemType;
        wrapper->importedFrom = readOnly->importedFrom;
        wrapper->originalDescription = readOnly->originalDescription;
        wrapper->originalClass = readOnly->originalClass;
        wrapper->originalSettings = readOnly->originalSettings;
        // A copy of the bytes, not the pointer: each wrapper deletes its own buffer.
        wrapper->originalOptions = readOnly->originalOptions ? newBufferWith(readOnly->originalOptionsBytes()) : nullptr;
        return wrapper.release();
    }

    const MQuestion* first = getQuestionAt(0);
    // The first question decides for the whole set; a set without questions counts as free
    // response.
    wrapper->problemType = first && first->getQuestionType() != kQuestionFreeResponse ? 1 : 0;
    wrapper->importedFrom = CString(documentShell().productName());
    wrapper->originalDescription = description;
    wrapper->originalSettings = getOptionsFingerprint();
    const CRuntimeClass* record = getRuntimeClass();
    wrapper->originalClass = record ? record->className() : CString();

    // The carried set is written without its questions: the wrapper has them.
    QByteArray bytes;
    {
        // Aside and back unchanged: the set's revision stays.
        CObList questions;
        questions.addTail(questionList);
        questionList.removeAll();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        try {
            CArchive ar(&buffer, kArchiveStore);
            // The version goes ahead of the object because convertToOriginal checks it before it
            // reads any object.
            ar.writeInt32(MReadOnlyGenerator::kCarriedSetVersion);
            ar.WriteObject(this);
            ar.close();
        } catch (...) {
            // The questions return to the set before the exception goes on, so a failed archive
            // does not leave the caller's set empty.
            questionList.addTail(questions);
            questions.removeAll();
            throw;
        }
        questionList.addTail(questions);
        questions.removeAll();
        buffer.close();
    }
    wrapper->originalOptions = newBufferWith(bytes);
    return wrapper.release();
}

MGenerator* MReadOnlyGenerator::convertToOriginal()
{
    if (!originalOptions)
        return nullptr;
    // Only sets of this same program, and custom question sets of any
    // program of the family, can be rebuilt here.
    const CString ownName(documentShell().productName());
    // Refused only when both comparisons fail: a custom question set from another program passes
    // by its class, and this program's own name passes in any letter case.
    if (importedFrom.compareNoCase(ownName.constData()) != 0
        && originalClass.compareNoCase(kCustomQuestionClass) != 0)
        return nullptr;

    if (!originalOptions->isOpen())
        originalOptions->open(QIODevice::ReadWrite);
    // An earlier attempt leaves the position behind what it read, so each attempt starts again
    // from the front.
    originalOptions->seek(0);
    std::unique_ptr<CObject> object;
    try {
        CArchive ar(originalOptions, kArchiveLoad);
        qint32 version = 0;
        ar.readInt32(version);
        // Only the exact version is accepted, since the layout of what follows is known for no
        // other.
        if (version != kCarriedSetVersion)
            return nullptr;
        // Owned here at once, so an object of the wrong class is deleted on the way out.
        object.reset(ar.ReadObject(nullptr));
        ar.close();
    } catch (const MLoadingFutureVersionException& e) {
        logDocument(kLogInfo,
                    "Loading future version exception while trying to convert a read-only generator back to its "
                    "original form: '%s'",
                    e.what());
        return nullptr;
    } catch (const MException& e) {
        logDocument(kLogInfo,
                    "Exception while trying to convert a read-only generator back to its original form: '%s'",
                    e.what());
        return nullptr;
    }
    // The archive may name any class; only a question set will do.
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    // From here on set alone owns the object; without the release it would be deleted when this
    // method returns.
    object.release();
    CObList questions;
    // Questions leave the wrapper only once the carried set has been read and its type checked, so
    // the null returns above leave them in place.
    moveQuestionsTo(questions);
    try {
        set->takeQuestionsFrom(questions);
    } catch (const MException&) {
        delete set;
        return nullptr;
    }
    // The wrapper's present state replaces the one the set was archived with.
    set->setAnswersRevealed(answersRevealed != 0);
    return set;
}

// --- archive ----------------------------------------------------------------------

void MReadOnlyGenerator::Serialize(CArchive& ar)
{
    // The base part comes first in both directions, followed by the version and the named values.
    MGenerator::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kStoredVersion);
        MSerializeHelper helper;
        // The key strings are part of the file format: loading looks the values up by the same
        // ones, so changing one loses that value in files already written.
        helper.addInt("ProblemType", problemType);
        helper.addString("ImportedFrom", importedFrom);
        helper.addString("OriginalDescription", originalDescription);
        helper.addString("OriginalClass", originalClass);
        helper.addByteArray("OriginalSettingsForOrrel", originalSettings);
        if (originalOptions)
            helper.addBuffer("OriginalOptions", originalOptions, true);
        helper.store(ar);
        return;
    }

    qint32 version = 0;
    ar.readInt32(version);
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    MSerializeHelper helper;
    helper.load(ar);
    // Done after the helper has read its data, so an exception there leaves the old fields alone,
    // and before the buffer pointer is assigned below, which would otherwise leak the previous
    // buffer.
    resetWrapperFields();
    helper.getInt("ProblemType", problemType);
    helper.getString("ImportedFrom", importedFrom);
    helper.getString("OriginalDescription", originalDescription);
    helper.getString("OriginalClass", originalClass);
    helper.getByteArray("OriginalSettingsForOrrel", originalSettings, true);
    originalOptions = helper.getBuffer("OriginalOptions", true);
    // Replaces the description the base part loaded. With the abbreviation AB and the original
    // description Fractions it becomes [AB] Fractions, while getDescription still returns plain
    // Fractions.
    description = CString("[") + CString(siblingProgramAbbreviation(importedFrom)) + CString("] ")
        + originalDescription;
    settingsToDialog();
}

bool isReadOnlySet(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}
