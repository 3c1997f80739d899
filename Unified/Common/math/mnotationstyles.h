#pragma once

// The two notation preferences that expression markup and layout read: how
// the greatest-integer function and permutations/combinations are written.
// The application shell copies its preference values here when it loads or
// changes them; worker threads only read them while questions are made.

// 1 single brackets, 2 hollow brackets, 3 floor brackets (the default).
int greatestIntegerStyle();
// 0 subscripts (the default), 1 function form.
int combinatoricsStyle();
void setNotationStyles(int greatestInteger, int combinatorics);
