// A program whose application object is a static, as in the fuzz targets:
// it draws text (so that the run cache and its clean-up at the application's
// end come into being on the main thread) and returns. The application goes
// after the main thread's locals; its clean-up must find the cache gone
// rather than destroyed. Under AddressSanitizer the run fails if it does not.

#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    int width = 0;
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(240);
        painter.setFont(font);
        MIntPoint pen(0, 300);
        width = drawTextRun(&painter, font, QStringLiteral("x + 1"), pen, 0).width();
    }
    if (width <= 0) {
        std::fprintf(stderr, "the text measured no width\n");
        return 1;
    }
    return 0;
}
