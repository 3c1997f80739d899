#pragma once

// The text a math object leaves on the page, read back from its drawing:
// the object is laid out and painted as for printing onto a device that only
// records the text runs drawn, in order. Runs that the pen drew one right
// after the other on one baseline are joined directly ("1" and "x" give
// "1x"); any other step (a blank left by the layout, a numerator over its
// denominator) joins them with a blank, so that "1" over "x" never reads as
// "1x".

#include <QString>

class MPrintable;

QString printedText(MPrintable& printable);
