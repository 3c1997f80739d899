#pragma once

// A proxy style that reports one fixed small-icon size, so that the menus
// that carry it show larger icons. It is never the application's style: the
// custom question editor sets it on its insert menus.

#include <QProxyStyle>

class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // No base style: the application's default style serves as base.
    explicit MBiggerIconProxyStyle(int iconSize);
    ~MBiggerIconProxyStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    int iconSize() const { return m_nIconSize; }

    // The program's one instance, 32 pixels, made on first use (a style needs
    // the Qt application) and kept until exit; the menus do not own it.
    static MBiggerIconProxyStyle* menuStyle();

private:
    int m_nIconSize;
};
