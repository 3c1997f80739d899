#pragma once

// The main window's generated form (actions, menus, toolbar, page area and
// dock), Ui::MainWindow with setupUi and retranslateUi. Listed with the
// library so that the form is generated before any source includes it.

#include "ui_mainwindow.h"
