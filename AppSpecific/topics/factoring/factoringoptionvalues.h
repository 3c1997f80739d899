#pragma once

// The values of the option that several factoring topics share, numbered
// as their dialogs' radio buttons are and as the sets store them.

// Whether the polynomial carries a common factor besides the factoring
// proper ("Has a common factor").
enum MFactoringCommonFactor { kCommonFactorNever = 0, kCommonFactorSometimes = 1, kCommonFactorAlways = 2 };
