#pragma once

// What the preferences dialog's OK carries over from the changed defaults to
// the open assignment. Most defaults only shape the next new assignment; the
// default heading (while the assignment still shows the old one), the number
// of choices, the letters and the question layout reach the open one too.

class MDocument;
class MPreferences;

// The changes between two records that reach beyond the record itself.
struct MPreferenceChanges
{
    bool numChoices = false;
    // Compared byte for byte.
    bool letters = false;
    bool layout = false;
    // Either sign-in option of the online service, each compared as zero or not.
    bool loginOptions = false;
};

MPreferenceChanges comparePreferences(const MPreferences& before, const MPreferences& after);

// Carries the changes from `before` to `after` over to the document and
// returns them. `after` must already be the global record: the question sets
// read their letters from there when they are renumbered. In order:
// 1. a heading still equal to the old default heading becomes the new one;
// 2. the document takes the layout flag, and emits changed() when it changed;
// 3. a new number of choices is shown on every question, then new letters
//    relabel them by renumbering; either marks the document modified.
MPreferenceChanges carryPreferencesOver(const MPreferences& before, const MPreferences& after,
                                        MDocument& document);
