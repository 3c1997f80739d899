#include "mpreferencecarryover.h"

#include "mpreferences.h"

#include "document/mdocument.h"

MPreferenceChanges comparePreferences(const MPreferences& before, const MPreferences& after)
{
    MPreferenceChanges changes;
    changes.numChoices = before.numChoices != after.numChoices;
    changes.letters = before.letters != after.letters;
    changes.layout = before.tightLayout != after.tightLayout;
    changes.loginOptions = (before.orrelRememberEmail != 0) != (after.orrelRememberEmail != 0)
        || (before.orrelAutoSignOut != 0) != (after.orrelAutoSignOut != 0);
    return changes;
}

MPreferenceChanges carryPreferencesOver(const MPreferences& before, const MPreferences& after,
                                        MDocument& document)
{
    // A heading the user edited in the assignment is the user's and stays.
    const MHeading oldDefault = before.makeDefaultHeading();
    const MHeading newDefault = after.makeDefaultHeading();
    if (document.heading() == oldDefault && newDefault != oldDefault)
        document.setHeading(newDefault);

    const MPreferenceChanges changes = comparePreferences(before, after);

    // The document does not hold question sets or a layout style yet. When it
    // does, this is where they follow the record:
    //   document.setLayoutStyle(after.tightLayout), then changed() when
    //   changes.layout, without marking the document modified;
    //   on changes.numChoices document.setNumChoicesShownAll(after.numChoices),
    //   then document.renumberQuestions() when changes.letters too;
    //   on changes.letters alone document.renumberQuestions().
    if (changes.numChoices || changes.letters)
        document.setModified(true);
    return changes;
}
