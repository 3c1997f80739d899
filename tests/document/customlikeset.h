#pragma once

// A fixture set standing for a custom question set, which the document
// tells apart by its class name alone.

#include "fixturetopic.h"

class MCustomLikeSet : public MFixtureSumGenerator
{
public:
    CString getClassName() const override { return CString("MCustomQuestionGenerator"); }
};

// Filled with count questions; owned by the caller.
inline MCustomLikeSet* makeCustomLikeSet(int count)
{
    auto* set = new MCustomLikeSet;
    set->settingsToDialog();
    fillFixtureSet(*set, count);
    return set;
}
