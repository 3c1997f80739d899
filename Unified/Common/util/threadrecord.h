#pragma once

// The per-thread record store. Each thread that asks gets its own record,
// created on its first request and kept until the program ends; the question
// generator framework keeps its per-thread data here, and the text layout
// keeps each thread's default font in it.

class QFont;

struct MThreadRecord
{
    // The thread's default font, created by defaultFont() on first use.
    QFont* m_defaultFont = nullptr;
};

// The calling thread's record, looked up by thread identity under the store's
// mutex. The record itself belongs to that thread only.
MThreadRecord* currentThreadRecord();
