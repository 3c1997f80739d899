// The developer's print-test program: shows the print-test window, from
// which any test page, all of them or the font-strategy series is printed.
// The application itself never opens that window.

#include "ui/mapplication.h"
#include "ui/printtest/mprintablewidgetgroup.h"
#include "ui/translation.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Numbers in text are written and read in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    loadTranslation(QStringLiteral("common_en"));
    MApplication::instance()->initialize();

    MPrintableWidgetGroup window;
    window.show();
    return app.exec();
}
