#include "morrelquestionrecord.h"

#include "math/mprintable.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>

namespace {

// The picture of a printable: its content cropped, with a small border.
constexpr double kImageZoomPercent = 100.0;
constexpr int kImageMargin = 8;
constexpr int kImageMinimumBlank = 2;
constexpr int kImageBorder = 2;

QByteArray imageHash(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    quint32 size[2] = { qToLittleEndian(quint32(pixels.width())), qToLittleEndian(quint32(pixels.height())) };
    hash.addData(reinterpret_cast<const char*>(size), int(sizeof(size)));
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return hash.result();
}

} // namespace

MOrrelImage::MOrrelImage(MPrintable& printable)
    : MOrrelImage(printable.renderToImage(kImageZoomPercent, kImageMargin, kImageMargin, kImageMargin,
                                          kImageMargin, kImageMinimumBlank, kImageBorder))
{
}

MOrrelImage::MOrrelImage(const QImage& image)
    : m_image(image)
    , m_hash(imageHash(image))
{
}

MOrrelContentItem::MOrrelContentItem(MPrintable& printable, int markupMode)
{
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
    if (isImage())
        return m_image->hash();
    return QCryptographicHash::hash(QByteArray(m_text.constData(), m_text.getLength()), QCryptographicHash::Sha256);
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
    if (m_slots[index] == item)
        return;
    clearSlot(index);
    m_slots[index] = item;
}

void MOrrelQuestionRecord::clearSlot(int index)
{
    MOrrelContentItem* item = m_slots[index];
    m_slots[index] = nullptr;
    if (item && std::find(m_slots.begin(), m_slots.end(), item) == m_slots.end())
        delete item;
}
