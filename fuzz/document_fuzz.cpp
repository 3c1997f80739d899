// Reads arbitrary bytes as an assignment: the first byte chooses the entry
// point (a whole file, an uncompressed payload or a compressed snapshot), the
// rest is the input. Every input must load or be refused without harm; a
// document that loaded is written again and read back. The edition's topics
// are registered as the program registers them, so stored sets of real
// topics load (with their questions and options dialogs) instead of being
// refused as unknown classes.
//
// It runs under a hundred inputs a second on one core (87 under AddressSanitizer
// in a ten-minute run): an input that loads builds its sets' options dialogs
// and questions and is written and read again, which is the code under test;
// refused inputs take well under a millisecond.

#include "fixturetopic.h"

#include "topics/algebra1topics.h"

#include "document/mdocument.h"
#include "questions/mdocumentlog.h"
#include "ui/minteraction.h"
#include "ui/staticsetup.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QStandardPaths>

#include <cstdint>

namespace {

// Nothing blocks: every dialog is refused and every box answered OK.
class MQuietInteraction : public MInteraction
{
public:
    int execDialog(QDialog&) override { return QDialog::Rejected; }
    QMessageBox::StandardButton messageBox(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                           QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
};

MQuietInteraction g_quiet;

// The loader's refusals are expected by the thousand; writing each to the
// log (and the toolkit's warnings to the terminal) would only slow the run.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void flushDeferredWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    registerAlgebra1Topics();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Question sets build their options dialogs, which need widgets.
    static QApplication app(*argc, *argv);
    registerFixtureTopic();
    setInteraction(&g_quiet);
    setDocumentLog(nullptr);
    qInstallMessageHandler(dropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    MDocument document;
    document.reset();
    bool loaded = false;
    switch (data[0] % 3) {
    case 0: {
        QByteArray copy = input;
        QBuffer buffer(&copy);
        loaded = document.readFromDevice(&buffer);
        break;
    }
    case 1:
        loaded = document.loadSettings(input, true);
        break;
    default:
        loaded = document.fromBytes(input, true);
        break;
    }
    if (loaded) {
        const QByteArray again = document.toBytes();
        MDocument reread;
        reread.reset();
        reread.fromBytes(again, true);
        reread.deleteAllSets();
    }
    document.deleteAllSets();
    flushDeferredWidgets();
    return 0;
}
