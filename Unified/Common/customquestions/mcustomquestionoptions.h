#pragma once

// The custom question editor: the options dialog of MCustomQuestionGenerator,
// in which the user writes one question, its answer and up to four wrong
// choices as text with math in "[ ]", chooses free response or multiple
// choice and the wrap width, switches graphs on for the question and each
// choice and configures them, inserts symbols and math templates from two
// menus, and sees one sample of the finished question.
//
// The fields (MCustomQuestionFields, through the editor link) mirror the
// set's stored settings one to one; the set's question maker reads them. The
// same dialog edits an existing question of any topic
// (m_bEditingExistingQuestion), and then hides what such a question cannot
// take.
//
// Files: mcustomquestionoptions.cpp (construction, exchange, events, graphs,
// examples), mcustomquestionoptions_menus.cpp (the insert menus and their icons).

#include "mcustomquestionfields.h"

#include "generators/mqueryoptions.h"

#include "foundation/cstring.h"

#include <QString>
#include <QStringList>

#include <array>

class MMathTextSyntaxHighlighter;
class MResizingPlainTextEdit;
class QAction;
class QMenu;

namespace Ui {
class MCustomQuestionOptions;
}

class MCustomQuestionOptions : public MQueryOptions, public MCustomQuestionEditorLink
{
    Q_OBJECT

public:
    static constexpr int kChoiceCount = kWrongChoices;
    // The examples the "Example" button fills in, numbered from 1.
    static constexpr int kExampleCount = 10;
    // Math parsed for a menu icon is flowed at this width (6 inches).
    static constexpr int kIconMathWidth = 8640;
    // Both insert menus show their icons at this size.
    static constexpr int kMenuIconSize = 32;

    explicit MCustomQuestionOptions(QWidget* parent);
    ~MCustomQuestionOptions() override;
    // The factory the custom question set makes its editor with.
    static MQueryOptions* create(QWidget* parent);

    void dataExchange(MExchangeContext& context) override;
    void notifyOptionsChanged() override;

    Ui::MCustomQuestionOptions* form() const { return m_ui; }
    QMenu* symbolMenu() const { return m_pSymbolMenu; }
    QMenu* mathMenu() const { return m_pMathMenu; }
    QWidget* lastTextField() const { return m_pLastTextField; }
    int devicePixelRatioUsed() const { return m_nDevicePixelRatio; }
    // The examples shown last, newest first (0: none yet); program-wide.
    static int lastExample(int age);
    // The math of the six texts that cannot be read, one line each, as
    // shown under the sample.
    QStringList unreadableMathLines() const;

    // (title, inserted text) of an insert-menu entry; false for an unknown id.
    static bool insertEntry(int id, QString* title, QString* text);

public slots:
    void insertMathAction(QAction* action);
    void on_configGraph_clicked();
    void on_answerConfigGraph_clicked();
    void on_choiceAConfigGraph_clicked();
    void on_choiceBConfigGraph_clicked();
    void on_choiceCConfigGraph_clicked();
    void on_choiceDConfigGraph_clicked();
    void on_example_clicked();
    void on_help_clicked();
    void optionsChanged() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The six text editors, question first, then answer and A to D.
    std::array<MResizingPlainTextEdit*, 6> textEditors() const;
    std::array<CString*, 6> textFields();
    // The twelve graph tool buttons.
    QList<QWidget*> graphButtons() const;
    template <typename Dialog, typename Graph>
    void editGraph(Graph& graph);
    void fillExample(int n);
    void showUnreadableMath();

    // mcustomquestionoptions_menus.cpp
    static void buildInsertEntries();
    void buildInsertMenus();
    QMenu* newMenu(const QString& title, QWidget* parent);
    void addEntry(QMenu* menu, int id, bool mathMenu);
    QIcon mathIcon(const QString& text) const;
    QIcon textIcon(const QString& text) const;

    Ui::MCustomQuestionOptions* m_ui = nullptr;
    int m_nDevicePixelRatio = 1;
    QMenu* m_pSymbolMenu = nullptr;
    QMenu* m_pMathMenu = nullptr;
    QWidget* m_pLastTextField = nullptr;
    std::array<MMathTextSyntaxHighlighter*, 6> m_highlighters = {};
    bool m_bTextEditsConnected = false;
};
