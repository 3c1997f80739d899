#pragma once

// What the generator framework needs of the application shell, which sits
// above it: the window that parents its dialogs, the one path through which
// dialogs run modally (tests script that path), and the progress dialog
// that shows a thread controller's run. The shell installs them when the
// application object is built; until then dialogs have no parent and run
// with exec(), and a run goes to its end without a dialog.

class MGeneratorThreadController;
class QDialog;
class QWidget;

using MDialogParentSource = QWidget* (*)();
using MModalDialogRunner = int (*)(QDialog&);

QWidget* generatorDialogParent();
int runGeneratorDialog(QDialog& dialog);
// Either may be null: the default comes back.
void setGeneratorShell(MDialogParentSource parent, MModalDialogRunner runner);

// Shows the controller's run (starting it) and reports a shortfall when
// asked to; returns the dialog's result. Every filling of the document's
// question sets goes through here.
using MGenerationRunner = int (*)(MGeneratorThreadController&, bool showFailures);
int runGeneration(MGeneratorThreadController& controller, bool showFailures);
// Null puts the default back (a run without a dialog).
void setGenerationRunner(MGenerationRunner runner);
