#pragma once

// TEMPORARY stand-ins for shared utility routines that the utility library
// does not offer yet (byte utilities and the electronic-output notice). They
// follow the routines' documented behaviour and live in their own namespace
// so that they never clash with the real ones; when the utility library
// provides them, callers switch over and this file goes.

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QColor>
#include <QString>

class CObject;
class QBuffer;
class QFont;
class QPainter;

namespace docstandin {

// A new buffer holding a copy of the given buffer's bytes, opened read-write
// at position 0; the caller owns it.
QBuffer* openBufferOn(const QBuffer& buffer);

// A deep copy made by storing the object into a memory archive and reading it
// back; null for null. Exceptions of the archive reach the caller.
CObject* cloneByArchive(const CObject* object);

// True when the text, upper-cased and stripped of blanks and of "-", "_",
// "." and "+", holds one of the known copyright marks.
bool containsCopyrightMark(CString text);

// True when the painter paints into a PDF writer or another PDF engine.
bool isElectronicOutput(QPainter* painter);

// The text character by character from the pen position with one random
// filler letter before every character but the first, moving the position
// right; the right-aligned form ends the same sequence at the position.
MTextExtent drawInterleavedText(QPainter* painter, const QFont& font, const QString& text,
                                MIntPoint& position, const QColor& ink, const QColor& filler);
MTextExtent drawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                            MIntPoint& position, const QColor& ink, const QColor& filler);

} // namespace docstandin
