#pragma once

// The base of the options dialogs: they keep the values they edit in plain
// fields of their own and move them between the fields and the controls in
// one pass, dataExchange, whose direction the context's save flag chooses
// (true: control to field; false: field to control). Accepting the dialog
// runs a store by itself, after the dialog is hidden; any other result does
// not, so a caller that closes with another code stores first itself.
//
// The exchange functions that bind one control to one field are in
// dataexchange.h.

#include "mfieldrange.h"

#include <QDialog>

#include <vector>

// What one exchange pass hands to every exchange function.
struct MExchangeContext
{
    bool save = false;
    // Set for a pass that moves nothing: each exchange function adds the
    // range its control allows the int field it binds (fieldRanges).
    std::vector<MFieldRange>* ranges = nullptr;
};

class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    // The title bar gets no context-help button.
    explicit MMFCDialog(QWidget* parent);

    // One exchange pass in the given direction.
    virtual void updateData(bool save);
    // The ranges the controls allow the int fields they bind, from one pass
    // that touches neither (a field bound twice has both ranges).
    std::vector<MFieldRange> fieldRanges();
    // Empty here. A dialog that binds controls calls its base class's
    // dataExchange first, then one exchange function per control, in the same
    // order for both directions.
    virtual void dataExchange(MExchangeContext& context);

private slots:
    void onAccepted();
};
