#pragma once

// The records in which a question travels to the online assignment service:
// a content item (markup text or a picture) and the question record with its
// ten item slots. Questions fill them; each writes its object of the
// assignment document (compact JSON, keys in order, bytes as base64url) and
// hands its pictures to the map from hash to picture that the upload reads.

#include "morrelimage.h"

#include "foundation/cstring.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>

#include <array>

class MPrintable;

// Hash to picture, not owning: the pictures belong to their content items.
using MOrrelImageMap = QMap<QByteArray, MOrrelImage*>;

// Bytes as the service's documents write them: base64url without padding.
QString orrelBase64Url(const QByteArray& bytes);

// One piece of question content: markup text, or a picture when the
// printable cannot be written as markup.
class MOrrelContentItem
{
public:
    MOrrelContentItem(MPrintable& printable, int markupMode);
    // Takes ownership of the image.
    explicit MOrrelContentItem(MOrrelImage* image);
    ~MOrrelContentItem();
    MOrrelContentItem(const MOrrelContentItem&) = delete;
    MOrrelContentItem& operator=(const MOrrelContentItem&) = delete;

    bool isImage() const { return m_text.isEmpty() && m_image; }
    const CString& text() const { return m_text; }
    const MOrrelImage* image() const { return m_image; }
    // The image's hash for a picture, else the SHA-256 digest of the text.
    QByteArray hash() const;
    // {"Image": hash} for a picture, else {"Html": text}.
    QJsonObject toJson() const;
    void addImageTo(MOrrelImageMap& images) const;

private:
    CString m_text;
    MOrrelImage* m_image = nullptr;
};

// One exported question. One item may fill several slots of the record;
// it is deleted once, when no slot holds it any more.
class MOrrelQuestionRecord
{
public:
    enum Slot {
        kBody = 0,
        kFreeResponse,
        kFreeResponseWithAnswer,
        kMultipleChoice,
        kMultipleChoiceWithAnswer,
        kFirstChoice,
        kSlotCount = kFirstChoice + 5
    };

    MOrrelQuestionRecord() = default;
    ~MOrrelQuestionRecord();
    MOrrelQuestionRecord(const MOrrelQuestionRecord&) = delete;
    MOrrelQuestionRecord& operator=(const MOrrelQuestionRecord&) = delete;

    // The setters take ownership of the items.
    void setBody(MOrrelContentItem* item) { setSlot(kBody, item); }
    void setVariant(MOrrelContentItem* item, bool freeResponse, bool withAnswer);
    // index 0 to 4; others are ignored (and the item deleted).
    void setChoice(int index, MOrrelContentItem* item);
    void setAnswerIndex(qint32 index) { m_answerIndex = index; }
    void setIdConsts(qint32 v1, qint32 v2, qint32 v3, qint32 v4, qint32 v5, qint32 v6);
    void setModifiedByUser(bool modified) { m_modifiedByUser = modified; }
    void setChoicesDistinct(bool distinct) { m_choicesDistinct = distinct; }

    const MOrrelContentItem* slot(int index) const;
    const MOrrelContentItem* body() const { return slot(kBody); }
    const MOrrelContentItem* variant(bool freeResponse, bool withAnswer) const;
    const MOrrelContentItem* choice(int index) const;
    qint32 answerIndex() const { return m_answerIndex; }
    // Six little-endian int32: 24 bytes.
    const QByteArray& idConsts() const { return m_idConsts; }
    bool modifiedByUser() const { return m_modifiedByUser; }
    bool choicesDistinct() const { return m_choicesDistinct; }

    QJsonObject toJson() const;
    // The body, or the four variants without one, then the choices.
    void addImagesTo(MOrrelImageMap& images) const;

private:
    static int variantSlot(bool freeResponse, bool withAnswer);
    void setSlot(int index, MOrrelContentItem* item);
    void clearSlot(int index);

    std::array<MOrrelContentItem*, kSlotCount> m_slots{};
    qint32 m_answerIndex = -1;
    QByteArray m_idConsts;
    bool m_modifiedByUser = false;
    bool m_choicesDistinct = true;
};
