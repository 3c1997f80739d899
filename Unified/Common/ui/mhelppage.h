#pragma once

// Help pages in the user's web browser, for the main window and every dialog
// with a Help button. The help site's address is a setting with no built-in
// value; without it, or when no browser takes the page, the user is told so
// instead of nothing happening.

class QWidget;

// topic: as helpPageAddress numbers them (0 the home page).
void openHelpPage(QWidget* parent, int topic);
