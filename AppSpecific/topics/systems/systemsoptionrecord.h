#pragma once

// The settings record that every topic of this chapter writes after the
// generator's own: a version, then its option fields as 32-bit integers in
// their stored order. Loading refuses a newer version with the
// future-version error and reads into a copy first, so that a short record
// (which raises the archive's error) changes no option.

#include <QtGlobal>

#include <initializer_list>

class CArchive;

// True when the fields were loaded (the caller then hands them to its dialog).
bool serializeOptionFields(CArchive& ar, qint32 version, std::initializer_list<qint32*> fields);
