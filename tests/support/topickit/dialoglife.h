#pragma once

// The options dialog's life, for any registered question set class: a set
// makes its dialog only when one is shown, and a dialog made late shows the
// set as one made early did.
//
//  - dialogsBuiltUnshown: counts the options dialogs made while a set of the
//    class is made, makes questions, regenerates one, is filled again on
//    worker threads, makes worker copies, is saved in an assignment's bytes
//    and read back twice. None may be made, nor held by the set, its copies
//    or the sets read back; only the first reading may make one, never
//    kept: the class's controls' ranges are learnt once a process.
//  - dialogShowsTheSet: a set read with options other than the defaults
//    (a preset put in through another set's dialog) makes questions without
//    a dialog; then its dialog, made now, shows the set's options in its
//    controls (both as made and as shown by the set's options command),
//    makes its samples when shown, restores the set's options on Cancel
//    (after a preset was pressed) and keeps the preset on OK, filling the
//    set from it.
//  - samplesLeaveTheSet: on every preset, a set that made its questions
//    shows its dialog, which makes samples of its own options and of
//    another preset's, and is cancelled: the set's title, directions and
//    stored bytes are what they were (the samples are made by the set from
//    the dialog's copy of the options, and then thrown away).
//
// Each returns what is wrong (nothing when the list is empty). The class
// must be registered.

#include <QStringList>

QStringList dialogsBuiltUnshown(const char* className);
QStringList dialogShowsTheSet(const char* className);
QStringList samplesLeaveTheSet(const char* className);
