#pragma once

// The values of the options that several beginning-algebra topics share,
// numbered as their dialogs' radio buttons are and as the sets store them.

// How the numbers of the question are written.
enum MNumberFormat { kNumberIntegers = 0, kNumberFractions = 1, kNumberDecimals = 2 };

// How a product is written: with a times sign, its factors side by side, or
// with a centred dot.
enum MMultiplicationStyle { kMultiplyTimesSign = 0, kMultiplyJuxtaposed = 1, kMultiplyDot = 2 };
