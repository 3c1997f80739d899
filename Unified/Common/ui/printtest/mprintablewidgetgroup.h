#pragma once

// The developer's print-test window: a printable widget, a list of test
// pages and a button that prints the chosen page (or all of them, or the
// font-strategy series) on a printer the developer picks. The application
// never opens it; tools/printtest does.

#include <QWidget>

class QPainter;
class QPrinter;

namespace Ui {
class MPrintableWidgetGroup;
}

class MPrintableWidget;

class MPrintableWidgetGroup : public QWidget
{
    Q_OBJECT

public:
    // The combo box's indexes beyond the single pages.
    static constexpr int kPrintableWidgetIndex = 0;
    static constexpr int kFirstPageIndex = 1;
    static constexpr int kLastPageIndex = 24;
    static constexpr int kNothingIndex = 25;
    static constexpr int kAllPagesIndex = 26;
    static constexpr int kFontStrategyIndex = 27;

    explicit MPrintableWidgetGroup(QWidget* parent = nullptr);
    ~MPrintableWidgetGroup() override;

    MPrintableWidget* printableWidget() const;
    // Draws what the index prints on a job already begun on the printer;
    // asks the printer for new sheets between the pages of 26 and 27.
    void printTestIndex(QPainter& painter, QPrinter& printer, int index);

private slots:
    void on_toolButton_clicked();

private:
    Ui::MPrintableWidgetGroup* m_ui;
};
