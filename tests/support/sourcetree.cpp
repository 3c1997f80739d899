/*
 * Joins the compiled-in checkout folder and a relative path in UTF-8.
 */
#include "support/sourcetree.h"

QString sourceTreePath(const char* relative)
{
    return QStringLiteral(OMNARO_SOURCE_DIR) + QString::fromUtf8(relative);
}
