#include "utilstandins.h"

#include "foundation/carchive.h"
#include "util/textrun.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QStringList>

namespace docstandin {

QBuffer* openBufferOn(const QBuffer& buffer)
{
    QBuffer* copy = new QBuffer;
    copy->setData(buffer.data());
    copy->open(QIODevice::ReadWrite);
    return copy;
}

CObject* cloneByArchive(const CObject* object)
{
    if (!object)
        return nullptr;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // Storing ends and the archive closes before the rewind, as both archives work on this one
        // buffer and its position.
        CArchive store(&buffer, kArchiveStore);
        store.WriteObject(object);
        store.close();
    }
    buffer.seek(0);
    CArchive load(&buffer, kArchiveLoad);
    CObject* copy = load.ReadObject(nullptr);
    load.close();
    return copy;
}

} // namespace docstandin

namespace docstandin {

namespace {

QStringList copyrightMarks()
{
    QStringList marks = { QStringLiteral("COPYRIGHT"), QString(QChar(0x00A9)) };
    const char* const brackets[] = { "(C)", "[C]", "{C}", "{C)", "{C]", "(C]", "(C}", "[C)", "[C}" };
    for (const char* b : brackets)
        marks << QString::fromLatin1(b);
    // Fourteen years in two forms, such as C2012 and 2012C, give 28 marks.
    for (int year = 2007; year <= 2020; ++year) {
        marks << QStringLiteral("C%1").arg(year);
        marks << QStringLiteral("%1C").arg(year);
    }
    const char* const misspellings[] = { "CPYRGHT", "CPYRHT",  "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE",
                                         "COPYWRTE", "COPYWRT", "CPYWRIT",  "CPYWRT",    "CPYRTE" };
    for (const char* m : misspellings)
        marks << QString::fromLatin1(m);
    return marks;
}

QChar fillerLetter()
{
    // bounded(58) yields 0 to 57, so the codes run from 65 ('A') to 122 ('z').
    return QChar(ushort(QRandomGenerator::global()->bounded(58) + 65));
}

MTextExtent drawOne(QPainter* painter, const QFont& font, const QString& text, MIntPoint& position,
                    const QColor& colour)
{
    QPen pen = painter->pen();
    pen.setColor(colour);
    MScopedPainterPen scopedPen(painter, pen);
    return drawTextRun(painter, font, text, position, 0);
}

} // namespace

bool containsCopyrightMark(CString text)
{
    QString normal;
    for (QChar c : text.toQString()) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')
            || c == QLatin1Char('+'))
            continue;
        normal += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? c.toUpper() : c;
    }
    // Built on the first call and kept for later ones.
    static const QStringList marks = copyrightMarks();
    for (const QString& mark : marks) {
        if (normal.contains(mark))
            return true;
    }
    return false;
}

bool isElectronicOutput(QPainter* painter)
{
    if (!painter || !painter->device())
        return false;
    if (dynamic_cast<QPdfWriter*>(painter->device()))
        return true;
    // Devices other than QPdfWriter, such as a QPrinter set to PDF, are recognised by their
    // engine.
    QPaintEngine* engine = painter->paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

MTextExtent drawInterleavedText(QPainter* painter, const QFont& font, const QString& text,
                                MIntPoint& position, const QColor& ink, const QColor& filler)
{
    painter->save();
    MTextExtent extent;
    // Three characters get two fillers, one before the second and one before the third.
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            extent += drawOne(painter, font, QString(fillerLetter()), position, filler);
        extent += drawOne(painter, font, QString(text.at(i)), position, ink);
    }
    painter->restore();
    return extent;
}

MTextExtent drawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                            MIntPoint& position, const QColor& ink, const QColor& filler)
{
    painter->save();
    MTextExtent extent;
    // Works from the last character to the first, so each piece ends where the one after it
    // begins.
    for (int i = text.size() - 1; i >= 0; --i) {
        if (i != text.size() - 1) {
            // The letter is drawn at random once and kept, so that the piece measured is the piece
            // painted.
            const QString letter(fillerLetter());
            MIntPoint scratch = position;
            const int width = drawTextRun(painter, font, letter, scratch, 1).width();
            position.x -= width;
            extent += drawOne(painter, font, letter, position, filler);
            position.x -= width;
        }
        const QString character(text.at(i));
        // Measuring moves only the scratch position. From 1000 with a width of 100, the position
        // steps back to 900, drawing returns it to 1000, and the second subtraction leaves 900 for
        // the next piece.
        MIntPoint scratch = position;
        const int width = drawTextRun(painter, font, character, scratch, 1).width();
        position.x -= width;
        extent += drawOne(painter, font, character, position, ink);
        position.x -= width;
    }
    painter->restore();
    return extent;
}

} // namespace docstandin
