#pragma once

// The presentation view: the assignment's questions large on screen, one to
// four at a time, for a teacher to project in front of a class. Numbers,
// directions, lines for working and answers each switch on and off, a
// slider zooms, and the questions on show can be regenerated on the spot
// and then discarded, swapped into the assignment or added to it.
//
// The window is application-modal, works on the program's one document and
// addresses questions by number, so a position past the end shows an empty
// pane. Regenerated questions belong to the view until they are discarded,
// swapped in or added; the window deletes itself (and them) when it closes.
// Its options persist in the settings group "Isolate".

#include "foundation/cstring.h"

#include <QMainWindow>
#include <QWidget>

#include <array>
#include <functional>

class MDocument;
class MGenerator;
class MQuestion;
class QSlider;

namespace Ui {
class MPresentationView;
}

// One pane: a question painted as it prints at a zoom, with the directions
// of its set above it and, when asked, blue lines for working. The question
// is not owned.
class MPresentationViewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultZoom = 100;

    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    MQuestion* getQuestion() const { return question; }
    int getZoom() const { return zoom; }
    bool getPrintNumber() const { return printNumber != 0; }
    const CString& getDirections() const { return directions; }
    bool getLinesShown() const { return linesShown != 0; }
    bool getAnswersShown() const { return answersShown != 0; }

    // Paints into any device (the pane's own paint event, or a test's image)
    // of that size in device pixels.
    void paintPane(QPainter* painter, const QSize& size);

public slots:
    // Each stores the value and repaints only when it differs.
    void setQuestion(MQuestion* pQuestion);
    void setPrintNumber(bool print);
    void setDirections(CString text);
    // Zooms below 1 % are refused: nothing could be drawn.
    void setZoom(int percent);
    void showLines(bool show);
    void showAnswers(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T>
    void store(T& field, T value);

    MQuestion* question = nullptr;
    qint32 zoom = kDefaultZoom;
    // Flags of 0 or 1.
    qint32 printNumber = 1;
    CString directions;
    qint32 linesShown = 0;
    qint32 answersShown = 0;
};

class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kPanes = 4;
    static constexpr int kMinSize = 0;
    static constexpr int kMaxSize = 24;
    // Pane zoom = kBaseZoom + kZoomPerStep × slider value: 100 % to 508 %.
    static constexpr int kBaseZoom = 100;
    static constexpr int kZoomPerStep = 17;
    // Regenerating one question tries this often for one that differs.
    static constexpr int kRegenerateAttempts = 20;

    // Shows question number (1 when 0) first; the parent owns the window
    // until it closes and deletes itself.
    MPresentationView(QWidget* parent, int number);
    ~MPresentationView() override;

    // Opens the view on the first selected question or, without a
    // selection, on the document's first question; null (and nothing
    // shown) when the assignment holds no question to start at.
    static MPresentationView* open(QWidget* parent, const MQuestion* firstSelected);

    Ui::MPresentationView* form() const { return ui; }
    QSlider* slider() const { return zoomSlider; }
    int getCurrentNumber() const { return currentNumber; }
    int getProblemSetup() const { return problemSetup; }
    // The questions on show: 1 to 4 by the layout.
    int shownCount() const;
    MQuestion* pendingQuestion(int pane) const;
    bool hasPendingQuestions() const;
    // Pane 0 to 3 in pane order for the current layout (pane 2 is the
    // bottom-left widget in the top/bottom layout).
    MPresentationViewWidget* paneWidget(int pane) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onZoomChanged(int value);
    void setProblemSetup(int setup);
    void on_splitterMoved();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionShowNumbers_toggled(bool checked);
    void on_actionShowDirections_toggled(bool checked);
    void on_actionShowLines_toggled(bool checked);
    void on_actionJump_triggered();
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void on_actionShowAnswers_toggled(bool checked);
    void onToolbarOrientationChanged(Qt::Orientation orientation);
    void on_actionShowOneQuestion_triggered();
    void on_actionShowTwoQuestionsLeftRight_triggered();
    void on_actionShowTwoQuestionsTopBottom_triggered();
    void on_actionShowThreeQuestions_triggered();
    void on_actionShowFourQuestions_triggered();

private:
    void showQuestions();
    void updateNavigation();
    void updateRegenerate();
    void loadSettings();
    void saveSettings();

    // The set of the document's question, when it may be regenerated.
    MGenerator* regenerableSetOf(const MQuestion* question) const;
    void moveTo(int number);
    // Normal state: navigation and layout; pending state: discard, replace, add.
    void showPendingActions(bool pending);
    void hideAnswersIfAutoHide();
    void deletePendingQuestions();
    // Hands each pending question to the set of the question it stands for,
    // deleting those that are refused, and puts back the document's answers
    // state; true when any went in.
    bool handPendingToSets(const std::function<bool(MGenerator& set, MQuestion* original, MQuestion* pending)>& take);
    void setPaneZoom(int zoom);

    static MDocument& document();

    Ui::MPresentationView* ui;
    bool answersRevealedAtOpen;
    qint32 currentNumber;
    qint32 problemSetup = 0;
    std::array<MQuestion*, kPanes> pendingQuestions{};
    QSlider* zoomSlider;
    // Closing runs once: an explicit close and the destructor share it.
    bool closed = false;
};
