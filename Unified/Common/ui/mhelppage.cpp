/*
 * Builds the address of a help topic from the base address in the settings and hands it to the
 * desktop; both failures are told through askUser, so an installed handler gets those boxes too.
 */
#include "mhelppage.h"

#include "minteraction.h"

#include "util/textutilities.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace {

QString helpText(const char* text)
{
    // A free function has no tr(), so the translation context is named here.
    return QCoreApplication::translate("MHelpPage", text);
}

} // namespace

void openHelpPage(QWidget* parent, int topic)
{
    const QUrl page = helpPageAddress(topic, QUrl(QSettings().value(QLatin1String(kHelpBaseAddressKey)).toString()));
    if (page.isEmpty()) {
        askUser(parent, QMessageBox::Information, helpText("Help"),
                helpText("No help site is set up on this computer."), QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(page))
        askUser(parent, QMessageBox::Information, helpText("Help"),
                helpText("No web browser took the help page %1.").arg(page.toString()), QMessageBox::Ok);
}
