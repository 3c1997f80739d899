#pragma once

// The look of a choice's numbers as a student reads them from the page:
// whether it holds a fraction, and every count of decimal places among its
// numbers (1.4b - 0.84b^2 shows one and two places, and so does 3.7b -
// 0.84b^2). Empty for whole numbers and letters only. Topics look for a
// first wrong choice of the answer's look, so that the answer does not
// stand alone in it.

#include <QString>

class MMathObject;

QString choiceNumberLook(const MMathObject& choice);
