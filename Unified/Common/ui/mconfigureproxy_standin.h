#pragma once

// TEMPORARY STAND-IN for the proxy configuration dialog of the networking
// subsystem, which writes the settings group "Proxy" and applies it. This
// one shows nothing and writes nothing; the General preference page keeps
// its "Configure proxy" link disabled while it stands in. The real dialog
// replaces this file under the same name.

#include "net/mfixedsizedialog.h"

class MConfigureProxy : public MFixedSizeDialog
{
public:
    explicit MConfigureProxy(QWidget* parent) : MFixedSizeDialog(parent) {}
};
