/*
 * Escapes the text before wrapping it, so only the outer paragraph acts as markup.
 */
#include "servertext.h"

QString richTextShowing(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
