#pragma once

// The notation preferences that expression markup and layout read: how the
// greatest-integer function and permutations/combinations are written, and
// how vector variables are marked.
// The application shell copies its preference values here when it loads or
// changes them; worker threads only read them while questions are made.

// 1 single brackets, 2 hollow brackets, 3 floor brackets (the default).
int greatestIntegerStyle();
// 0 subscripts (the default), 1 function form.
int combinatoricsStyle();
void setNotationStyles(int greatestInteger, int combinatorics);
// 0 bold (the default), 1 arrow.
int vectorStyle();
void setVectorStyle(int style);
