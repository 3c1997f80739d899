#pragma once

// The preference values that the document, its question sets and their
// questions read. The preferences record belongs to the application shell,
// which sits above this code; the shell's record implements this interface
// and registers itself when the application object is built. Worker threads
// read it without a lock while questions are made; it is written only on the
// GUI thread while no generation runs.

#include "mheading.h"

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

class MDocumentPreferences
{
public:
    virtual ~MDocumentPreferences() = default;

    // Five letters, or ten (optionally "ABCDE - FGHJK"): the first five label
    // the choices of odd-numbered questions, the last five those of even ones.
    virtual CString choiceLetterText() const = 0;
    // "Scrambling choices always changes the answer".
    virtual bool scrambleAlwaysChangesAnswer() const = 0;
    // 0 never, 1 sometimes, 2 always place a "None of these" choice.
    virtual int noneOfTheseMode() const = 0;
    // How many choices a multiple-choice question shows, 2 to 5.
    virtual int shownChoiceCount() const = 0;
    // 1 is the tight layout.
    virtual int layoutStyle() const = 0;
    virtual int defaultPaperSizeCode() const = 0;
    virtual int defaultPaperOrientation() const = 0;
    virtual MIntRect defaultMargins() const = 0;
    virtual MHeading defaultHeading() const = 0;
    // "-2-" and so on at the foot of the pages of a longer assignment; on by default.
    virtual bool printPageNumbers() const { return true; }
};

// The registered record, or one with the factory values when none is.
const MDocumentPreferences& documentPreferences();
// Not owned; null puts the factory values back.
void setDocumentPreferences(const MDocumentPreferences* preferences);
