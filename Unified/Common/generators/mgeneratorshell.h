#pragma once

// What the generator framework needs of the application shell, which sits
// above it: the window that parents its dialogs, and the one path through
// which dialogs run modally (tests script that path). The shell installs
// both when the application object is built; until then dialogs have no
// parent and run with exec().

class QDialog;
class QWidget;

using MDialogParentSource = QWidget* (*)();
using MModalDialogRunner = int (*)(QDialog&);

QWidget* generatorDialogParent();
int runGeneratorDialog(QDialog& dialog);
// Either may be null: the default comes back.
void setGeneratorShell(MDialogParentSource parent, MModalDialogRunner runner);
