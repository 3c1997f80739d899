#pragma once

// Putting a rendered picture on the system clipboard so that other programs
// can paste it at its physical size: the image itself and its PNG bytes,
// both carrying the resolution.

class QImage;

// The clipboard is a GUI-thread facility: from any other thread, or for a
// null image, nothing is put there and the result is false.
bool copyImageToClipboard(const QImage& image, int dotsPerInch);
