/*
 * Answers one style metric, the small icon size, from the instance's own number and hands the rest
 * to the proxied base style, so a widget using it differs only in icon size.
 */
#include "mbiggericonproxystyle.h"

namespace {
constexpr int kMenuIconSize = 32;
}

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int iconSize)
    : QProxyStyle(static_cast<QStyle*>(nullptr))
    , m_nIconSize(iconSize)
{
}

MBiggerIconProxyStyle::~MBiggerIconProxyStyle() = default;

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Qt menus size their action icons by this metric.
    if (metric == PM_SmallIconSize)
        return m_nIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

MBiggerIconProxyStyle* MBiggerIconProxyStyle::menuStyle()
{
    // Deliberately never deleted: menus may still refer to it while the
    // application shuts down.
    static MBiggerIconProxyStyle* style = new MBiggerIconProxyStyle(kMenuIconSize);
    return style;
}
