#pragma once

// Printing on the paper the assignment is laid out for. The print dialog of
// the platform starts its printer properties on the printer's own default
// paper (A4 on many queues) and hands that paper to the printer when it is
// accepted, even where the user never opened them; the page setup starts on
// that paper too. So the page setup's paper controls are set to the
// assignment's paper before it is shown. So the dialog's paper
// controls are set to the assignment's paper when they are shown, and a
// printer whose paper the user never saw gets the assignment's paper back.
// Where the user does choose other paper, the pages are scaled down to fit
// it, centred, and the user is told so before the job starts.

#include <QObject>
#include <QPageLayout>
#include <QSizeF>

class QPrinter;
class QWidget;

// How laid-out pages are placed on a sheet of other paper: scaled by scale
// (never enlarged) and moved right and down by the offsets, in twips.
struct MPaperFit
{
    double scale = 1.0;
    double right = 0.0;
    double down = 0.0;
    bool fitted() const { return scale != 1.0 || right != 0.0 || down != 0.0; }
};

// Pages laid out on paper of the first size printed on the second (both in
// twips, as they stand): the identity when the sizes agree to within a
// point, else the fit.
MPaperFit fitPaper(const QSizeF& laidOut, const QSizeF& paper);

// The paper's name in what the program says about papers: "Letter", "A4"
// and "Legal", as the program names them everywhere, and the toolkit's
// standard name for any other paper, whatever name a printer's driver
// gives it ("US Letter"); "landscape" before it when it lies that way.
QString paperName(const QPageSize& size, QPageLayout::Orientation orientation);

// What a paper list that lacks the paper asked for gets: nothing (a
// printer's properties offer the papers the printer takes), or the paper
// (the page setup, which lays out the assignment on it, must show it).
enum class MMissingPaper { kLeft, kOffered };

// Sets the paper controls of a page set-up the toolkit shows (its paper size
// list and its portrait and landscape buttons) to the layout's paper and
// orientation; false when the widget holds none of them. The margins stay
// as the page set-up holds them: its boxes show only two decimals.
bool presetPaperControls(QWidget& pageSetup, const QPageLayout& layout,
                         MMissingPaper missing = MMissingPaper::kLeft);

// What a page set-up the toolkit shows was accepted with, read from its
// controls into chosen; false when the widget holds none of them. A printer
// refuses a layout whose margins lie within its unprintable edge and keeps
// its old paper, while the page set-up, which lays out a full page, offers
// such margins; so the choice is read here, not from the printer. A margin
// the user left as it was shown keeps its exact value: the boxes show it
// rounded (to hundredths of an inch, say).
bool readPageSetupChoice(const QWidget& pageSetup, const QPageLayout& shown, QPageLayout& chosen);

// Watches a print dialog while it runs: whenever a window of the dialog
// with paper controls is shown (its printer properties), they are preset to
// the printer's paper as it was when the watch began; keep() then gives the
// printer that paper back unless the user saw the controls.
class MPrintPaperWatch : public QObject
{
public:
    MPrintPaperWatch(QWidget& dialog, QPrinter& printer);
    ~MPrintPaperWatch() override;
    MPrintPaperWatch(const MPrintPaperWatch&) = delete;
    MPrintPaperWatch& operator=(const MPrintPaperWatch&) = delete;

    bool paperShown() const { return m_shown; }
    void keep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_dialog;
    QPrinter& m_printer;
    QPageLayout m_layout;
    bool m_shown = false;
};
