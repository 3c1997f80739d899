#pragma once

// Putting a rendered picture on the system clipboard so that other programs
// can paste it at its physical size: its PNG bytes (transparency kept) and
// an opaque bitmap of it over white, both carrying the resolution.

class QImage;

// The clipboard is a GUI-thread facility: from any other thread, or for a
// null image, nothing is put there and the result is false.
bool copyImageToClipboard(const QImage& image, int dotsPerInch);

// The resolution both clipboard forms carry, rounded to the nearest dot:
// 96 dots per inch give 3780 dots per metre.
int dotsPerMetreFromDotsPerInch(int dotsPerInch);
