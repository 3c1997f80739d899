/*
 * Answers preference reads from the registered record or, when there is none, from a constant
 * built-in object. Callers thus get a usable reference at any time and need no null test.
 */
#include "mdocumentpreferences.h"

#include <atomic>

namespace {

// The factory values, for code that runs before the shell registered its record.
class MFactoryDocumentPreferences : public MDocumentPreferences
{
public:
    CString choiceLetterText() const override { return CString("ABCDE"); }
    bool scrambleAlwaysChangesAnswer() const override { return true; }
    int noneOfTheseMode() const override { return 0; }
    int shownChoiceCount() const override { return 4; }
    int layoutStyle() const override { return 0; }
    int defaultPaperSizeCode() const override { return 2; }
    int defaultPaperOrientation() const override { return 0; }
    MIntRect defaultMargins() const override { return MIntRect(972, 576, 720, 432); }
    MHeading defaultHeading() const override { return MHeading(); }
};

const MFactoryDocumentPreferences g_factory;
std::atomic<const MDocumentPreferences*> g_registered{ nullptr };

} // namespace

const MDocumentPreferences& documentPreferences()
{
    // One load serves both the test and the dereference; a second load could return null if the
    // record were cleared in between.
    const MDocumentPreferences* registered = g_registered.load();
    return registered ? *registered : g_factory;
}

void setDocumentPreferences(const MDocumentPreferences* preferences)
{
    g_registered.store(preferences);
}
