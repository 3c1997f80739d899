/*
 * Collects a question's texts and pictures and writes them as JSON for the upload. Content items
 * enter the slots through setSlot, which manages their lifetime together with clearSlot, since one
 * item may sit in several slots. toJson names a picture by its hash alone and addImagesTo supplies
 * the picture behind that hash, so both must walk the same slots. The map receives bare pointers,
 * so the record must outlive its use.
 */
#include "morrelquestionrecord.h"

#include "math/mprintable.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QtEndian>

#include <algorithm>

QString orrelBase64Url(const QByteArray& bytes)
{
    // A 32-byte hash becomes 43 characters, without the closing equals sign.
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

MOrrelContentItem::MOrrelContentItem(MPrintable& printable, int markupMode)
{
    // Markup wins whenever it can be written; otherwise the picture is drawn, compressed and
    // hashed right here, on the calling thread.
    if (printable.canWriteMarkup(markupMode))
        m_text = printable.getDelimitedMarkup(markupMode);
    else
        m_image = new MOrrelImage(printable);
}

MOrrelContentItem::MOrrelContentItem(MOrrelImage* image)
    : m_image(image)
{
}

MOrrelContentItem::~MOrrelContentItem()
{
    delete m_image;
}

QByteArray MOrrelContentItem::hash() const
{
    // An item with empty text and no image counts as text and gets the digest of zero bytes.
    if (isImage())
        return m_image->hash();
    return QCryptographicHash::hash(QByteArray(m_text.constData(), m_text.getLength()), QCryptographicHash::Sha256);
}

QJsonObject MOrrelContentItem::toJson() const
{
    if (isImage())
        return QJsonObject{ { QStringLiteral("Image"), orrelBase64Url(m_image->hash()) } };
    return QJsonObject{ { QStringLiteral("Html"), m_text.toQString() } };
}

void MOrrelContentItem::addImageTo(MOrrelImageMap& images) const
{
    // Inserting an equal hash again replaces the earlier pointer, so the map keeps the last of
    // several equal pictures.
    if (isImage())
        images.insert(m_image->hash(), m_image);
}

MOrrelQuestionRecord::~MOrrelQuestionRecord()
{
    for (int i = 0; i < kSlotCount; ++i)
        clearSlot(i);
}

int MOrrelQuestionRecord::variantSlot(bool freeResponse, bool withAnswer)
{
    if (freeResponse)
        return withAnswer ? kFreeResponseWithAnswer : kFreeResponse;
    return withAnswer ? kMultipleChoiceWithAnswer : kMultipleChoice;
}

void MOrrelQuestionRecord::setVariant(MOrrelContentItem* item, bool freeResponse, bool withAnswer)
{
    setSlot(variantSlot(freeResponse, withAnswer), item);
}

void MOrrelQuestionRecord::setChoice(int index, MOrrelContentItem* item)
{
    if (index < 0 || index >= 5) {
        // The item may still fill a valid slot; deleting it then would leave that slot dangling.
        if (std::find(m_slots.begin(), m_slots.end(), item) == m_slots.end())
            delete item;
        return;
    }
    setSlot(kFirstChoice + index, item);
}

void MOrrelQuestionRecord::setIdConsts(qint32 v1, qint32 v2, qint32 v3, qint32 v4, qint32 v5, qint32 v6)
{
    const qint32 values[6] = { v1, v2, v3, v4, v5, v6 };
    m_idConsts.clear();
    for (qint32 v : values) {
        // A fixed byte order gives the same bytes on any machine: 1 is stored as 01 00 00 00.
        const qint32 little = qToLittleEndian(v);
        m_idConsts.append(reinterpret_cast<const char*>(&little), int(sizeof(little)));
    }
}

const MOrrelContentItem* MOrrelQuestionRecord::slot(int index) const
{
    return index >= 0 && index < kSlotCount ? m_slots[index] : nullptr;
}

const MOrrelContentItem* MOrrelQuestionRecord::variant(bool freeResponse, bool withAnswer) const
{
    return m_slots[variantSlot(freeResponse, withAnswer)];
}

const MOrrelContentItem* MOrrelQuestionRecord::choice(int index) const
{
    return index >= 0 && index < 5 ? m_slots[kFirstChoice + index] : nullptr;
}

void MOrrelQuestionRecord::setSlot(int index, MOrrelContentItem* item)
{
    // Without this return, setting an item again into its sole slot would delete it and then store
    // the dead pointer.
    if (m_slots[index] == item)
        return;
    clearSlot(index);
    m_slots[index] = item;
}

void MOrrelQuestionRecord::clearSlot(int index)
{
    MOrrelContentItem* item = m_slots[index];
    // The slot is emptied before the search; otherwise the search would find the item in this very
    // slot and never delete it.
    m_slots[index] = nullptr;
    if (item && std::find(m_slots.begin(), m_slots.end(), item) == m_slots.end())
        delete item;
}

namespace {

// An empty slot where the format wants an item writes an empty text.
QJsonObject itemJson(const MOrrelContentItem* item)
{
    return item ? item->toJson() : QJsonObject{ { QStringLiteral("Html"), QString() } };
}

} // namespace

QJsonObject MOrrelQuestionRecord::toJson() const
{
    QJsonObject question;
    // A body takes the place of all four variants, even if those are filled.
    if (body()) {
        question.insert(QStringLiteral("Body"), body()->toJson());
    } else {
        question.insert(QStringLiteral("Body"),
                        QJsonObject{ { QStringLiteral("FreeResponse"), itemJson(variant(true, false)) },
                                     { QStringLiteral("FreeResponseWithAnswer"), itemJson(variant(true, true)) },
                                     { QStringLiteral("MultipleChoice"), itemJson(variant(false, false)) },
                                     { QStringLiteral("MultipleChoiceWithAnswer"), itemJson(variant(false, true)) } });
    }
    QJsonArray choices;
    for (int i = 0; i < 5; ++i) {
        // Empty choices are skipped, so the array can hold fewer than five.
        if (const MOrrelContentItem* item = choice(i))
            choices.append(item->toJson());
    }
    question.insert(QStringLiteral("Choice"), choices);
    question.insert(QStringLiteral("AnswerIndex"), int(m_answerIndex));
    question.insert(QStringLiteral("IdConsts"), orrelBase64Url(m_idConsts));
    if (m_modifiedByUser)
        question.insert(QStringLiteral("ModifiedByUser"), true);
    return question;
}

void MOrrelQuestionRecord::addImagesTo(MOrrelImageMap& images) const
{
    if (body()) {
        body()->addImageTo(images);
    } else {
        // Relies on the four variant slots being consecutive in the enum.
        for (int i = kFreeResponse; i <= kMultipleChoiceWithAnswer; ++i) {
            if (m_slots[i])
                m_slots[i]->addImageTo(images);
        }
    }
    for (int i = 0; i < 5; ++i) {
        if (const MOrrelContentItem* item = choice(i))
            item->addImageTo(images);
    }
}
