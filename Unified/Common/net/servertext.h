#pragma once

// Texts that carry something a server sent, shown as text. Qt's labels in
// their default format, tool tips and message boxes take a text whose first
// line looks like markup for rich text and draw it: a server's "<b>" or
// "&lt;" would be drawn in place of being shown. Labels that show such texts
// are set to plain text; a tool tip takes no format, so the text goes to it
// in the rich form that shows it as it is.

#include <QString>

// The text escaped in a paragraph that keeps its line breaks and blanks:
// drawn as rich text, it reads exactly as the text does.
QString richTextShowing(const QString& text);
