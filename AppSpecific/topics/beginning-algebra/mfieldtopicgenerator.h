#pragma once

// The common part of this chapter's topic generators: a set whose options
// are one struct of int fields (Fields, with m_bMultipleChoice first), held
// twice: by the set, which stores them, and by its options dialog, whose
// copy the question maker reads. The set creates the dialog, links it both
// ways, copies the fields across, answers question-type changes and stores
// the fields as a version and one int32 each.

#include "questions/mquestion.h"
#include "foundation/carchive.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "math/mexpression.h"
#include "util/mloadingfutureversionexception.h"
#include "topicsupport/settopicquestiontype.h"

template <class Fields>
class MFieldTopicGenerator : public MGenerator, public Fields
{
public:
    ~MFieldTopicGenerator() override
    {
        if (optionsDialog) {
            // A refresh still queued in the dialog must not reach this set.
            optionsDialog->m_pGenerator = nullptr;
            optionsDialog->deleteLater();
        }
    }

    void settingsToDialog() override
    {
        if (optionsDialog)
            *m_pDialogFields = static_cast<const Fields&>(*this);
    }

    void dialogToSettings() override
    {
        if (optionsDialog)
            static_cast<Fields&>(*this) = *m_pDialogFields;
    }

    // 8 or 9 only: also records the multiple-choice flag and hands it to the dialog.
    void setQuestionType(int code) override
    {
        setTopicQuestionType(*this, code, this->m_bMultipleChoice);
    }

protected:
    // An element that makes the question holding it reject itself.
    static MExpression invalidExpression()
    {
        MExpression e;
        e.clear();
        return e;
    }

    // The dialog's fields are its own base part; the caller passes both views of it.
    void attachOptionsDialog(MQueryOptions* dialog, Fields* dialogFields)
    {
        dialog->m_pGenerator = this;
        optionsDialog = dialog;
        m_pDialogFields = dialogFields;
        settingsToDialog();
    }

    // Stores the version and the fields, or loads them: a version above the
    // stored one is refused, and the fields change only once all were read.
    // A record older than lastFieldSince (0: none) lacks the last field,
    // which then loads as 0. Returns the version read (or stored).
    qint32 serializeFields(CArchive& ar, qint32 storedVersion, qint32* const* fields, int count,
                           qint32 lastFieldSince = 0)
    {
        MGenerator::Serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt32(storedVersion);
            for (int i = 0; i < count; ++i)
                ar.writeInt32(*fields[i]);
            return storedVersion;
        }
        qint32 version = 0;
        ar.readInt32(version);
        if (version > storedVersion)
            throwLoadingFutureVersion();
        qint32 loaded[64] = {};
        Q_ASSERT(count <= 64);
        const int read = version < lastFieldSince ? count - 1 : count;
        for (int i = 0; i < read; ++i)
            ar.readInt32(loaded[i]);
        for (int i = 0; i < count; ++i)
            *fields[i] = loaded[i];
        settingsToDialog();
        return version;
    }

private:
    Fields* m_pDialogFields = nullptr;
};
