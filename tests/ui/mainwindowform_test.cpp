/*
 * Builds the main window's form on plain windows and compares the result with tables of expected
 * names, texts, icons and orders. FormWindow supplies a fresh form to most tests, and entries()
 * turns a menu or toolbar into a list of names that can be compared in one step. BoundWindow
 * covers the binding of slots by name. Because it declares slots in a .cpp file, the moc output
 * has to be included at the end. The last test looks at the icon files themselves.
 */
#include "ui/mainwindowform.h"

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace mainwindowform_test {

namespace {

// The form built on a plain window, as the main window will build it.
struct FormWindow
{
    // Owns what setupUi creates; the form beside it holds pointers to the window's children, so
    // they are valid as long as this window lives.
    QMainWindow window;
    Ui::MainWindow form;

    FormWindow() { form.setupUi(&window); }
};

// What a menu, menu bar or toolbar holds: object names, "-" for separators.
QStringList entries(const QWidget* widget)
{
    QStringList names;
    for (const QAction* action : widget->actions()) {
        // An action that opens a submenu is listed under the menu's name, since the menu and not
        // its action carries the name in the form. Separators come first because they have
        // neither.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

QImage iconImage(const QIcon& icon, int side)
{
    // QIcon may return a smaller picture than asked for, so callers that depend on the size check
    // it. The common format keeps two equal pictures from differing by their pixel layout.
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A window whose slots the form binds by name.
class BoundWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Counters rather than flags, so that a slot bound twice would be noticed.
    int printed = 0;
    int shortened = 0;
    bool largeIcons = false;

private slots:
    // The slot names follow Qt's scheme of on_, the object's name, an underscore and the signal's
    // name. Renaming either an action in the form or a slot here breaks the binding without a
    // compile error.
    void on_actionPrint_triggered() { ++printed; }
    void on_onePageShorter_clicked() { ++shortened; }
    // Takes the checked state that triggered carries for a checkable action.
    void on_actionLargeToolbarIcons_triggered(bool checked) { largeIcons = checked; }
};

} // namespace

TEST(MainWindowFormTest, WindowNameSizeAndTitle)
{
    FormWindow nameless;
    EXPECT_EQ(nameless.window.objectName(), QStringLiteral("MainWindow"));
    EXPECT_EQ(nameless.window.size(), QSize(1020, 650));
    EXPECT_EQ(nameless.window.windowTitle(), QStringLiteral("MainWindow"));

    // A name given before setupUi is kept; the form's own name is a fallback for a window without
    // one.
    QMainWindow named;
    named.setObjectName(QStringLiteral("Other"));
    Ui::MainWindow form;
    form.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Other"));
}

TEST(MainWindowFormTest, ActionsInOrderWithTextsShortcutsAndIcons)
{
    struct Row {
        const char* name;
        const char* text;
        const char* toolTip; // null: none set, the text stands in
        const char* shortcut;
        const char* icon;
    };
    // The rows stand in the order in which the form creates its actions, and that order is checked
    // as well. A new action needs its row at the matching place, not just at the end.
    const Row rows[] = {
        { "actionPrint", "Print...", nullptr, "Ctrl+P", "office-print.ico" },
        { "actionToggleAnswers", "Show/hide answers", "Show/hide the answers", "Ctrl+A", "office-reveal.ico" },
        { "actionStartingNumber", "Starting number...", "Change the number of the first question", "Ctrl+T",
          "office-starting-number.ico" },
        { "actionAllFreeResponse", "Change all to free response", "Change to free response", "Alt+Shift+F",
          "office-free-response.ico" },
        { "actionAllMultipleChoice", "Change all to multiple choice", "Change to multiple-choice", "Alt+Shift+M",
          "office-multiple-choice.ico" },
        { "actionScrambleChoices", "Scramble all choices", "Scramble all choices", "Alt+Shift+C",
          "office-scramble-choices.ico" },
        { "actionModifyHeading", "Heading...", "Modify the heading", "Ctrl+H", "office-heading.ico" },
        { "actionOpen", "Open...", "Open", nullptr, "office-open.ico" },
        { "actionSave", "Save", "Save", nullptr, "office-save.ico" },
        { "actionNew", "New", "New", nullptr, "office-file.ico" },
        { "actionSaveAs", "Save As...", "Save as...", nullptr, nullptr },
        { "actionExit", "E&xit", nullptr, nullptr, nullptr },
        { "actionScrambleQuestionsBySet", "Scramble questions within each set",
          "Scramble the questions within each question set", "Alt+Shift+Q", nullptr },
        { "actionResetLayout", "Reset window layout", nullptr, nullptr, nullptr },
        { "actionHelp", "Help", nullptr, nullptr, "office-help.ico" },
        { "actionRegenerateAll", "Regenerate all questions", "Regenerate all", "Alt+Shift+Space",
          "office-regenerate.ico" },
        { "actionScale", "Scale assignment...", "Proportionally make the assignment longer or shorter", "Ctrl+L",
          "office-scale.ico" },
        { "actionRespace", "Respace within each page", "Distribute dead space at bottom of each page to questions",
          nullptr, nullptr },
        { "actionPunchHoles", "Show/hide punch holes", "Show/hide punch hole locations", nullptr,
          "office-show-holes.ico" },
        { "actionPageSetup", "Page setup...", "Choose the paper size and set the margins", "Ctrl+Shift+P", nullptr },
        { "actionMerge", "Merge...", "Merge assignments into this one", "Ctrl+M", "office-merge.ico" },
        { "actionUndo", "Undo", "Undo", nullptr, "office-undo.ico" },
        { "actionRedo", "Redo", "Redo", nullptr, "office-redo.ico" },
        { "actionGraphAndGraphPaper", "Graph and graph paper...", "Create and print graphs", nullptr, nullptr },
        { "actionAbout", "About", nullptr, nullptr, nullptr },
        { "actionFeedback", "Send feedback...", nullptr, nullptr, nullptr },
        { "actionPreferences", "Preferences...", nullptr, nullptr, nullptr },
        { "actionPresentation_View", "Presentation View", nullptr, "F11", "office-presentation-view.ico" },
        { "actionCheckForUpdates", "Check for updates...", nullptr, nullptr, nullptr },
        { "actionPrint_to_PDF", "Print to PDF...", nullptr, nullptr, nullptr },
        { "actionLargeToolbarIcons", "Large toolbar icons", "Use large toolbar icons", nullptr, nullptr },
        { "actionOrrelSignIn", "Sign in...", nullptr, nullptr, nullptr },
        { "actionOrrelSignOut", "Sign out", nullptr, nullptr, nullptr },
        { "actionOrrelPostAssignment", "Post assignment...", nullptr, nullptr, nullptr },
        { "actionScrambleQuestionsAll", "Scramble all questions in assignment",
          "Scramble all questions in the assignment", nullptr, nullptr },
        { "actionScrambleQuestionsByDirections", "Scramble questions by directions",
          "Scramble questions with the same directions", nullptr, nullptr },
        { "actionConsolidateQuestionSets", "Consolidate identical question sets", "Merge equivalent question sets",
          nullptr, nullptr },
        { "actionScrambleQuestions", "Scramble questions", nullptr, nullptr, "office-scramble-questions.ico" },
        { "actionRegroupByDirections", "Regroup by directions", "Reorder question sets by their directions", nullptr,
          nullptr },
        { "actionAboutTarvelWorks", "About Tarvel Works...", "About Tarvel Works", nullptr, nullptr },
    };

    FormWindow w;
    // Direct children are returned in the order they were created. The search does not go deeper,
    // so actions that belong to menus or other child widgets stay out of the list.
    const QList<QAction*> actions = w.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList created;
    for (const QAction* action : actions) {
        // Actions without a name are passed over, as no row could be matched to them.
        if (!action->objectName().isEmpty())
            created << action->objectName();
    }
    QStringList expectedOrder;
    for (const Row& row : rows)
        expectedOrder << QLatin1String(row.name);
    EXPECT_EQ(created, expectedOrder);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QAction* action = w.window.findChild<QAction*>(QLatin1String(row.name));
        // An ASSERT, because the checks below use the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
        // Without a tip of its own an action derives one from its text, dropping the ampersand and
        // the dots: "E&xit" gives "Exit" and "Print..." gives "Print". A temporary action supplies
        // that text, so the test follows the toolkit's own rule.
        const QString defaultTip = QAction(QString::fromUtf8(row.text), nullptr).toolTip();
        EXPECT_EQ(action->toolTip(), row.toolTip ? QString::fromUtf8(row.toolTip) : defaultTip);
        // A row without a shortcut expects the empty key sequence, so a shortcut added by mistake
        // fails as well.
        EXPECT_EQ(action->shortcut(), row.shortcut ? QKeySequence(QLatin1String(row.shortcut)) : QKeySequence());
        // One action is expected to be checkable. QByteArray makes this a comparison of texts; two
        // plain char pointers would be compared by address.
        EXPECT_EQ(action->isCheckable(), QByteArray(row.name) == "actionLargeToolbarIcons");
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        if (!row.icon) {
            EXPECT_TRUE(action->icon().isNull());
            continue;
        }
        // Two icons loaded from the same file are still separate objects, so they are compared by
        // the pictures they give at the small and the large toolbar size.
        const QIcon file(QStringLiteral(":/res/Toolbar/") + QLatin1String(row.icon));
        ASSERT_FALSE(action->icon().isNull());
        EXPECT_EQ(iconImage(action->icon(), 16), iconImage(file, 16));
        EXPECT_EQ(iconImage(action->icon(), 32), iconImage(file, 32));
    }
}

TEST(MainWindowFormTest, MenusInOrder)
{
    FormWindow w;
    const Ui::MainWindow& f = w.form;
    // QMainWindow::menuBar() creates an empty bar when none was set, so a non-null result would
    // prove nothing. The comparison shows that the form's own bar was installed.
    EXPECT_EQ(w.window.menuBar(), f.menuBar);
    EXPECT_EQ(f.menuBar->geometry().size(), QSize(1020, 21));
    EXPECT_EQ(entries(f.menuBar), QStringList({ "menu_File", "menuEdit", "menuView", "menuModify", "menuUtilities",
                                                "menuMath_Orrel_2", "menuHelp" }));
    // The online-service menu is made after the help menu but stands before it.
    QStringList created;
    // Children come in the order of creation, whereas entries() above gives the order on screen.
    // The two lists differ in their last two names.
    for (const QMenu* menu : f.menuBar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        created << menu->objectName();
    EXPECT_EQ(created, QStringList({ "menu_File", "menuEdit", "menuView", "menuModify", "menuUtilities", "menuHelp",
                                     "menuMath_Orrel_2" }));

    struct Menu {
        const QMenu* menu;
        const char* title;
        QStringList entries;
    };
    const Menu menus[] = {
        { f.menu_File, "&File",
          { "actionNew", "actionOpen", "actionMerge", "actionSave", "actionSaveAs", "-", "actionPrint",
            "actionPrint_to_PDF", "actionPageSetup", "-", "actionExit" } },
        { f.menuEdit, "Edit", { "actionUndo", "actionRedo" } },
        { f.menuView, "View",
          { "actionToggleAnswers", "actionPunchHoles", "-", "actionPresentation_View", "-",
            "actionLargeToolbarIcons", "actionResetLayout" } },
        { f.menuModify, "Modify",
          { "actionModifyHeading", "actionScale", "actionStartingNumber", "-", "actionRegenerateAll",
            "actionAllFreeResponse", "actionAllMultipleChoice", "actionScrambleQuestions", "actionScrambleChoices",
            "-", "actionPreferences" } },
        { f.menuUtilities, "Utilities", { "actionGraphAndGraphPaper" } },
        { f.menuMath_Orrel_2, "Tarvel Works",
          { "actionOrrelSignIn", "actionOrrelPostAssignment", "actionOrrelSignOut", "actionAboutTarvelWorks" } },
        { f.menuHelp, "Help",
          { "actionHelp", "-", "actionCheckForUpdates", "actionFeedback", "-", "actionAbout" } },
    };
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.title);
        EXPECT_EQ(m.menu->title(), QLatin1String(m.title));
        // Separators are part of the comparison, so a group that gains or loses its dividing line
        // fails too.
        EXPECT_EQ(entries(m.menu), m.entries);
    }

    // Respace is reached from the dock's button only; the scramble submenu's
    // actions wait for the window to build the submenu.
    for (const QAction* action : { f.actionRespace, f.actionScrambleQuestionsBySet, f.actionScrambleQuestionsAll,
                                   f.actionScrambleQuestionsByDirections, f.actionConsolidateQuestionSets,
                                   f.actionRegroupByDirections }) {
        // An action knows the widgets it was added to. An empty list means that no menu or toolbar
        // offers it yet.
        EXPECT_TRUE(action->associatedWidgets().isEmpty()) << action->objectName().toStdString();
    }
    EXPECT_TRUE(f.actionRespace->shortcut().isEmpty());
}

TEST(MainWindowFormTest, Toolbar)
{
    FormWindow w;
    const Ui::MainWindow& f = w.form;
    EXPECT_EQ(w.window.toolBarArea(f.mainToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(f.mainToolBar->iconSize(), QSize(16, 16));
    // With this policy a right click is not handed on to the main window, whose standard popup
    // would let the user hide the toolbar. The dock is given the same policy.
    EXPECT_EQ(f.mainToolBar->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(entries(f.mainToolBar),
              QStringList({ "actionNew", "actionOpen", "actionSave", "actionMerge", "actionPrint", "-", "actionUndo",
                            "actionRedo", "-", "actionScale", "actionModifyHeading", "actionStartingNumber", "-",
                            "actionToggleAnswers", "actionScrambleChoices", "actionRegenerateAll",
                            "actionAllMultipleChoice", "actionAllFreeResponse", "actionPresentation_View",
                            "actionPunchHoles", "-", "actionHelp" }));
}

TEST(MainWindowFormTest, CentralPageArea)
{
    FormWindow w;
    const Ui::MainWindow& f = w.form;
    EXPECT_EQ(w.window.centralWidget(), f.centralWidget);
    EXPECT_EQ(f.verticalLayout->spacing(), 0);
    EXPECT_EQ(f.verticalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(f.scrollArea->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(f.scrollArea->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(f.scrollArea->frameShape(), QFrame::NoFrame);
    // The scroll area may stretch the page widget to fill its view. The alignment below matters
    // when the widget stays smaller than the view.
    EXPECT_TRUE(f.scrollArea->widgetResizable());
    EXPECT_EQ(f.scrollArea->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(f.scrollArea->widget(), f.scrollAreaWidgetContents);
    // With tracking on, mouse moves arrive even while no button is held down.
    EXPECT_TRUE(f.scrollAreaWidgetContents->hasMouseTracking());
    EXPECT_EQ(f.scrollAreaWidgetContents->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(f.scrollAreaWidgetContents->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

TEST(MainWindowFormTest, Dock)
{
    FormWindow w;
    Ui::MainWindow& f = w.form;
    // Gives no area at all for a dock that was never added to the window, so this also shows that
    // it was added.
    EXPECT_EQ(w.window.dockWidgetArea(f.dockWidget), Qt::LeftDockWidgetArea);
    // Movable and floatable, never closable; left or right only.
    EXPECT_EQ(f.dockWidget->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(f.dockWidget->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(f.dockWidget->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_TRUE(f.dockWidget->windowTitle().isEmpty());
    EXPECT_EQ(f.dockWidget->widget(), f.dockWidgetContents);
    EXPECT_EQ(f.verticalLayout_4->contentsMargins(), QMargins(11, 11, 11, 11));

    EXPECT_EQ(f.splitter->orientation(), Qt::Vertical);
    // Neither half can be dragged down to nothing.
    EXPECT_FALSE(f.splitter->childrenCollapsible());
    // An ASSERT, since the two widgets are then fetched by index.
    ASSERT_EQ(f.splitter->count(), 2);
    EXPECT_EQ(f.splitter->widget(0), f.layoutWidget1);
    EXPECT_EQ(f.splitter->widget(1), f.layoutWidget2);

    EXPECT_EQ(f.searchFilter->placeholderText(), QStringLiteral("Filter"));
    EXPECT_TRUE(f.searchFilter->isClearButtonEnabled());
    // The filter takes the spare width of its row.
    EXPECT_EQ(f.horizontalLayout->stretch(0), 1);
    ASSERT_EQ(f.listOrder->count(), 2);
    EXPECT_EQ(f.listOrder->itemText(0), QStringLiteral("Index Order"));
    EXPECT_EQ(f.listOrder->itemText(1), QStringLiteral("Suggested Order"));
    EXPECT_EQ(f.listOrder->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Translating again refills the order list rather than adding to it.
    f.retranslateUi(&w.window);
    EXPECT_EQ(f.listOrder->count(), 2);

    // These are the form's own sample texts; no document is involved in this test.
    EXPECT_EQ(f.statusNumPagesLabel->text(), QStringLiteral("1.98 pages"));
    EXPECT_EQ(f.statusNumPagesLabel->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.statusNumQuestionsLabel->text(), QStringLiteral("18 questions"));
    EXPECT_EQ(f.statusNumSetsLabel->text(), QStringLiteral("Current question sets (2):"));
    EXPECT_TRUE(f.groupBox->title().isEmpty());

    struct Button {
        const QToolButton* button;
        const char* icon;
        const char* toolTip;
    };
    const Button buttons[] = {
        { f.onePageShorter, "office-minus-basic.ico", "Shorten the assignment" },
        { f.onePageLonger, "office-plus-basic.ico", "Lengthen the assignment" },
        { f.respaceWithinEachPage, "office-distribute-bottom-space.ico", "Distribute space at bottom of each page" },
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.icon);
        EXPECT_EQ(b.button->text(), QStringLiteral("..."));
        EXPECT_EQ(b.button->toolTip(), QLatin1String(b.toolTip));
        EXPECT_EQ(iconImage(b.button->icon(), 16),
                  iconImage(QIcon(QStringLiteral(":/res/Toolbar/") + QLatin1String(b.icon)), 16));
    }

    // Dropping within the set list moves rows; it never copies them.
    EXPECT_TRUE(f.currentGenerators->acceptDrops());
    EXPECT_TRUE(f.currentGenerators->dragEnabled());
    // InternalMove accepts drags that start in this list and no others. The move action below
    // makes a plain drop take the row away from its old place.
    EXPECT_EQ(f.currentGenerators->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(f.currentGenerators->defaultDropAction(), Qt::MoveAction);
}

TEST(MainWindowFormTest, TabOrder)
{
    FormWindow w;
    const Ui::MainWindow& f = w.form;
    // The next widget that the Tab key can reach, skipping the parts of a
    // widget (its scroll bars, the clear button) that take no focus.
    auto nextTabStop = [](QWidget* widget) {
        // The focus chain is a ring through the window's widgets, so the walk ends at the latest
        // when it is back at its start, which is then returned. Testing the TabFocus bit also
        // accepts StrongFocus and WheelFocus, which contain it, but not ClickFocus.
        QWidget* next = widget->nextInFocusChain();
        while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QWidget* chain[] = { f.searchFilter, f.listOrder, f.currentGenerators, f.scrollArea };
    // Four widgets make three neighbouring pairs, so the step from the last one back round the
    // ring is not checked.
    for (int i = 0; i + 1 < 4; ++i)
        EXPECT_EQ(nextTabStop(chain[i]), chain[i + 1]) << i;
}

TEST(MainWindowFormTest, SlotsAreBoundByName)
{
    BoundWindow window;
    Ui::MainWindow form;
    // setupUi makes the connections by name, so the window's slots have to exist by now; the test
    // connects nothing itself.
    form.setupUi(&window);
    form.actionPrint->trigger();
    QTest::mouseClick(form.onePageShorter, Qt::LeftButton);
    // The action starts unchecked. Triggering it switches it on first and then sends the new
    // state, so the slot receives true.
    form.actionLargeToolbarIcons->trigger();
    EXPECT_EQ(window.printed, 1);
    EXPECT_EQ(window.shortened, 1);
    EXPECT_TRUE(window.largeIcons);
}

TEST(ToolbarIconsTest, EveryIconHasSmallAndLargePicturesWithTransparency)
{
    const QDir dir(QStringLiteral(":/res/Toolbar"));
    const QStringList files = dir.entryList(QDir::Files);
    // An exact count, so adding or removing a toolbar icon means changing this number.
    EXPECT_EQ(files.size(), 39);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QIcon icon(dir.filePath(file));
        // The sizes the file really holds. Asking for a pixmap would not show a missing size,
        // because QIcon scales a larger picture down.
        const QList<QSize> sizes = icon.availableSizes();
        for (const QSize size : { QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48) })
            EXPECT_TRUE(sizes.contains(size)) << size.width();
        for (const int side : { 16, 32 }) {
            const QImage image = iconImage(icon, side);
            // An ASSERT, because the pixel reads below go up to side - 1 and must stay inside the
            // picture.
            ASSERT_EQ(image.size(), QSize(side, side));
            // Drawn on a clear ground, with ink in the middle of the picture.
            EXPECT_LT(qAlpha(image.pixel(0, side - 1)) + qAlpha(image.pixel(side - 1, 0)), 2 * 255);
            int opaque = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128;
            }
            // More than a twentieth of the picture has to be drawn. The division drops the
            // remainder: at 16 pixels 256 / 20 is 12, so 13 pixels are needed, and at 32 pixels
            // 1024 / 20 is 51, so 52 are.
            EXPECT_GT(opaque, side * side / 20);
        }
    }
}

}  // namespace mainwindowform_test

#include "mainwindowform_test.moc"
