#pragma once

// The options dialog of a read-only question set: only a note that the set
// was made by another program. The commands that would run a set's options
// dialog refuse read-only sets, so it is not shown in normal use.

#include "mqueryoptions.h"

class MReadOnlyGeneratorDlg : public MQueryOptions
{
public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent);
    ~MReadOnlyGeneratorDlg() override;
};
