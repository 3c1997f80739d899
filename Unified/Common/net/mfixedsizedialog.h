#pragma once

// The base of the program's small modal dialogs: no context-help button in
// the title bar and a frame that cannot be dragged to resize the dialog.
// Subclasses build their forms after this constructor; a subclass that sets
// window flags later must add to the current ones to keep the hint.

#include <QDialog>

class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent);
};
