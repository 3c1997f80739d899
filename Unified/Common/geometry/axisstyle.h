#pragma once

// What the coordinate plane's axes and the recentred plane of scatter plots
// draw alike: 7-point number labels in hundredths, their anchors and gaps,
// and greys that follow the line-thickness preference.

#include "geometry/mlabel.h"

namespace axisStyle {

// Twentieths of a point; negative: a size of its own rather than a scale of
// the surrounding text.
constexpr int kLabelFontSize = -140;
constexpr int kLabelRounding = 100;
// Room beyond a label's width that decides how many steps one label covers.
constexpr int kWideGap = 80;
constexpr int kLabelGrey = 60;
constexpr int kAnchorTopCentre = kAnchorTop | kAnchorCentreX;
constexpr int kAnchorRightMiddle = kAnchorCentreY | kAnchorRight;

// The grey of that level (0 black .. 255 white) as 0x00BBGGRR, darker or
// lighter as the line-thickness preference makes lines heavier or lighter.
int greyColour(int level);

} // namespace axisStyle
