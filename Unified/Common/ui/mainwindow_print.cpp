// Printing and PDF output, and the page setup.
//
// One routine paints a whole job, on a printer or a PDF writer, with the same
// page painting as the screen. What is printed and how the versions of a job
// differ come from the print options. Between versions the open assignment
// itself is regenerated or scrambled; a copy of its stored form, taken before
// the first version, puts it back afterwards, so that a job leaves nothing in
// it and only the version files it was asked to save remain.
//
// Versions with new questions run as one job behind one progress dialog:
// each version's regeneration is one run of the sets' workers, and the
// scrambles, the length and the pages of a version are done between runs.
// Cancelling the job leaves nothing of it: the printer's job is aborted, a
// PDF file is not written (an older one stays whole) and no version file is
// saved; the version files of a job are put in place only once it has
// printed every version.

#include "mainwindow.h"

#include "mapplication.h"
#include "mgenerateprogress.h"
#include "minteraction.h"
#include "mprintoptionsdlg.h"
#include "mprintpaper.h"
#include "mpromptdialogs.h"

#include "document/mdocument.h"
#include "questions/mdocumentshell.h"
#include "questions/mquestion.h"
#include "foundation/mlogfile.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "generators/mregeneratethreadcontroller.h"
#include "util/twipspainter.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The page units' ink when a job starts: black.
constexpr int kBlackInk = 0x000000;
constexpr int kLandscape = 1;

const QString kPdfSuffix = QStringLiteral(".pdf");

// The title a printed or written job carries.
QString documentTitle(const MDocument& document)
{
    return applicationProductName() + QStringLiteral(" - ") + document.heading().title2.toQString();
}

QPageSize documentPageSize(const MDocument& document)
{
    const int code = document.paperSizeCode();
    if (code >= 0 && code <= int(QPageSize::LastPageSize) && code != int(QPageSize::Custom))
        return QPageSize(QPageSize::PageSizeId(code));
    return QPageSize(QSizeF(document.paperWidthMm(), document.paperHeightMm()), QPageSize::Millimeter);
}

// The document's paper on a device, whose margins are the least it allows:
// the pages are laid out from the paper's corner, not from the margins.
void applyDocumentPaper(QPagedPaintDevice& device, const MDocument& document)
{
    device.setPageSize(documentPageSize(document));
    device.setPageOrientation(document.orientation() == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QPageLayout layout = device.pageLayout();
    device.setPageMargins(layout.minimumMargins(), layout.units());
}

// A name of the user's that becomes part of a file name: no folder
// separators, no way up a folder, nothing a file system refuses.
QString safeFileBaseName(const QString& name)
{
    static const QString kRemoved = QStringLiteral("<>:\"/\\|?*");
    QString kept;
    for (const QChar c : name) {
        if (!kRemoved.contains(c) && c.category() != QChar::Other_Control)
            kept += c;
    }
    while (kept.contains(QLatin1String("..")))
        kept.replace(QLatin1String(".."), QLatin1String("."));
    return kept.trimmed();
}

// Shows or hides every answer for a while; each set and each question gets
// its own state back afterwards, also where they differed from the document.
class MScopedAnswers
{
public:
    MScopedAnswers(MDocument& document, bool revealed)
        : m_document(document)
        , m_documentRevealed(document.answersRevealed())
    {
        for (int i = 0; i < document.getSetCount(); ++i) {
            const MGenerator* set = document.getSetAt(i);
            m_sets.push_back(set->getAnswersRevealed());
            const CObList& questions = set->getQuestionList();
            for (POSITION pos = questions.getHeadPosition(); pos;)
                m_questions.push_back(static_cast<const MQuestion*>(questions.getNext(pos))->isAnswerRevealed());
        }
        document.setAnswersRevealed(revealed);
    }
    ~MScopedAnswers()
    {
        m_document.setAnswersRevealed(m_documentRevealed);
        size_t question = 0;
        for (int i = 0; i < m_document.getSetCount() && size_t(i) < m_sets.size(); ++i) {
            MGenerator* set = m_document.getSetAt(i);
            set->setAnswersRevealed(m_sets[size_t(i)]);
            const CObList& questions = set->getQuestionList();
            for (POSITION pos = questions.getHeadPosition(); pos && question < m_questions.size(); ++question)
                static_cast<MQuestion*>(questions.getNext(pos))->setAnswerRevealed(m_questions[question]);
        }
    }
    MScopedAnswers(const MScopedAnswers&) = delete;
    MScopedAnswers& operator=(const MScopedAnswers&) = delete;

private:
    MDocument& m_document;
    bool m_documentRevealed;
    std::vector<bool> m_sets;
    std::vector<bool> m_questions;
};

// The document services while a job varies and restores the document: the
// failures of version files are collected for one report after the job, and
// putting the document back does not show the read-only notice again.
class MQuietDocumentShell : public MDocumentShell
{
public:
    MQuietDocumentShell()
        : m_previous(&documentShell())
    {
        setDocumentShell(this);
    }
    ~MQuietDocumentShell() override { setDocumentShell(m_previous); }
    MQuietDocumentShell(const MQuietDocumentShell&) = delete;
    MQuietDocumentShell& operator=(const MQuietDocumentShell&) = delete;

    QString productName() const override { return m_previous->productName(); }
    QString productVersion() const override { return m_previous->productVersion(); }
    void warn(const QString&, const QString& text) override { m_warnings << text; }
    void showReadOnlyNotice() override {}

    const QStringList& warnings() const { return m_warnings; }

private:
    MDocumentShell* m_previous;
    QStringList m_warnings;
};

// Where the versions of a job are saved: beside the assignment's file.
struct MVersionFiles
{
    QString folder;
    QString baseName;
    QString suffix;

    QString pathFor(int versionNumber) const
    {
        return folder + baseName + QStringLiteral(" %1.").arg(versionNumber) + suffix;
    }
};

MVersionFiles versionFilesFor(const QString& currentFilePath, const MDocument& document)
{
    const QFileInfo info(currentFilePath);
    MVersionFiles files;
    files.folder = currentFilePath.isEmpty() ? QString() : info.canonicalPath();
    if (files.folder.isEmpty())
        files.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!files.folder.endsWith(QLatin1Char('/')) && !files.folder.endsWith(QLatin1Char('\\')))
        files.folder += QLatin1Char('/');
    files.baseName = info.completeBaseName();
    if (files.baseName.isEmpty())
        files.baseName = document.heading().title2.toQString();
    files.baseName = safeFileBaseName(files.baseName);
    files.suffix = info.suffix();
    if (files.suffix.isEmpty())
        files.suffix = MApplication::instance()->programInfo().fileExtension();
    return files;
}

// An existing version file is replaced only when the user agrees; the
// files to keep are returned.
QStringList versionFilesToKeep(QWidget* parent, const MVersionFiles& files, int currentVersion, int versions)
{
    QStringList existing;
    QStringList names;
    for (int i = 1; i < versions; ++i) {
        const QString path = files.pathFor(currentVersion + i);
        if (QFileInfo::exists(path)) {
            existing << path;
            names << QFileInfo(path).fileName();
        }
    }
    if (existing.isEmpty())
        return existing;
    const QMessageBox::StandardButton answer =
        askUser(parent, QMessageBox::Question, MainWindow::tr("Save Each New Version"),
                MainWindow::tr("These version files already exist:\n%1\n\nDo you want to replace them?")
                    .arg(names.join(QLatin1Char('\n'))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes ? QStringList() : existing;
}

void logPrinting(const QString& text)
{
    programLog().add(kLogInfo, CString(text), true);
}

constexpr double kTwipsPerPoint = 20.0;

// The placing of the document's pages on the device's paper.
MPaperFit fitOnDevice(const MDocument& document, const QPagedPaintDevice& device)
{
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Point).size() * kTwipsPerPoint;
    return fitPaper(QSizeF(document.getPaperSize()), paper);
}

// Pages laid out for other paper than the printer's are fitted to it; the
// user hears so first and may stop the job.
bool acceptFittedPages(QWidget* parent, const MDocument& document, const QPrinter& printer, const MPaperFit& fit)
{
    const QString laidOut = paperName(documentPageSize(document), document.orientation() == kLandscape
                                                                    ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    const QPageLayout layout = printer.pageLayout();
    const QString printed = paperName(layout.pageSize(), layout.orientation());
    const int percent = int(std::floor(fit.scale * 100 + 1e-9));
    logPrinting(QStringLiteral("Printing pages laid out for %1 on %2 at %3%").arg(laidOut, printed).arg(percent));
    const QMessageBox::StandardButton answer = askUser(
        parent, QMessageBox::Information, MainWindow::tr("Printing on Other Paper"),
        MainWindow::tr("This assignment is laid out for %1 paper, but the printer is set to %2 paper. Its pages "
                       "will be printed at %3% of their size, centred on the paper.\n\nTo print them at full "
                       "size, choose %1 paper in the printer's properties, or lay the assignment out for %2 "
                       "paper in Page Setup.")
            .arg(laidOut, printed)
            .arg(percent),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return answer == QMessageBox::Ok;
}


// The versions of a job, one after another: a version's pages are painted,
// its file (when versions are saved) is written aside, and while another
// version follows, the document is varied for it. A job whose versions get
// new questions runs as a sequence of generation runs behind one progress
// dialog; any other runs to its end at once.
class MVersionsJob : public MGenerationSequence
{
public:
    struct Settings
    {
        int versions = 1;
        int variation = 0;
        // The assignment's length, which every version keeps.
        double length = 0;
        bool saveVersions = false;
        MVersionFiles files;
        // Version files that exist and stay as they are.
        QStringList keptFiles;
    };

    MVersionsJob(MDocument& document, const Settings& settings, std::function<void(bool firstVersion)> printVersion)
        : m_document(document), m_settings(settings), m_printVersion(std::move(printVersion))
    {
    }

    // Whether the versions get new questions, so that the job needs the
    // progress dialog.
    bool regenerates() const
    {
        if (m_settings.versions < 2 || !(m_settings.variation & kVaryRegenerate))
            return false;
        for (int i = 0; i < m_document.getSetCount(); ++i) {
            const MGenerator* set = m_document.getSetAt(i);
            if (set->getQuestionCount() > 0 && !dynamic_cast<const MReadOnlyGenerator*>(set))
                return true;
        }
        return false;
    }

    int requestedQuestions() const override
    {
        int perVersion = 0;
        for (int i = 0; i < m_document.getSetCount(); ++i) {
            const MGenerator* set = m_document.getSetAt(i);
            if (!dynamic_cast<const MReadOnlyGenerator*>(set))
                perVersion += set->getQuestionCount();
        }
        return perVersion * (m_settings.versions - 1);
    }

    MGeneratorThreadController* nextRun() override
    {
        // The run before has been committed: its controller and the
        // questions it replaced go.
        m_run.reset();
        for (;;) {
            if (m_varyPending) {
                m_varyPending = false;
                m_document.scrambleVersion(m_settings.variation);
                m_document.fitToLength(m_settings.length, false);
                m_document.setVersionNumber(m_document.heading().version + 1);
            }
            if (m_printed == m_settings.versions)
                return nullptr;
            m_printVersion(m_printed == 0);
            if (m_settings.saveVersions && m_printed > 0)
                writeVersionFile();
            if (++m_printed == m_settings.versions)
                return nullptr;
            m_varyPending = true;
            if (m_settings.variation & kVaryRegenerate) {
                m_run = std::make_unique<MRegenerateThreadController>(true);
                if (m_document.addRegenerationJobs(*m_run))
                    return m_run.get();
                m_run.reset();
            }
        }
    }

    // Without a progress dialog: each run to its end.
    void runToEnd()
    {
        while (MGeneratorThreadController* run = nextRun())
            run->runToEnd();
    }

    bool printedEveryVersion() const { return m_printed == m_settings.versions; }

    // After the job: the version files put in place when every version was
    // printed, else dropped; the paths that could not be saved.
    QStringList finishVersionFiles()
    {
        const bool keep = printedEveryVersion();
        for (const std::unique_ptr<QSaveFile>& file : m_versionFiles) {
            if (!keep)
                file->cancelWriting();
            else if (!file->commit())
                m_unsaved << QDir::toNativeSeparators(file->fileName());
        }
        m_versionFiles.clear();
        return m_unsaved;
    }

private:
    void writeVersionFile()
    {
        const QString path = m_settings.files.pathFor(m_document.heading().version);
        if (m_settings.keptFiles.contains(path)) {
            logPrinting(QStringLiteral("Keeping the existing version file '%1'").arg(path));
            return;
        }
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || !m_document.writeFileTo(*file)
            || file->error() != QFileDevice::NoError) {
            logPrinting(QStringLiteral("The version file '%1' could not be written (%2)").arg(path, file->errorString()));
            file->cancelWriting();
            m_unsaved << QDir::toNativeSeparators(path);
            return;
        }
        m_versionFiles.push_back(std::move(file));
    }

    MDocument& m_document;
    const Settings m_settings;
    std::function<void(bool)> m_printVersion;
    int m_printed = 0;
    bool m_varyPending = false;
    std::unique_ptr<MRegenerateThreadController> m_run;
    std::vector<std::unique_ptr<QSaveFile>> m_versionFiles;
    QStringList m_unsaved;
};
} // namespace

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (runModal(options) != QDialog::Accepted)
        return;
    MDocument& document = MApplication::instance()->document();
    QPrinter printer(QPrinter::HighResolution);
    applyDocumentPaper(printer, document);
    // The job's name in the printer queue, and the title of a PDF that the
    // print dialog writes.
    printer.setDocName(documentTitle(document));
    printer.setCreator(applicationProductName());

    // Every version prints whole, so a range is offered for one version only.
    MPrintPageRange range;
    range.offered = options.getNumVersions() == 1;
    range.first = 1;
    range.last = document.countPrintPages(options.getPrintMode(), options.includesAssignment());
    if (!interaction().printDialog(this, printer, range))
        return;
    const MPaperFit fit = fitOnDevice(document, printer);
    if (fit.fitted() && !acceptFittedPages(this, document, printer, fit))
        return;
    printDocument(&printer, options, printer.fromPage(), printer.toPage());
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (runModal(options) != QDialog::Accepted)
        return;
    QString proposed = lastDirectory();
    const QString name = sanitizeFileName();
    if (!name.isEmpty())
        proposed = QDir(proposed).filePath(name + QStringLiteral(".pdf"));
    QString path = interaction().saveFileName(this, tr("Print to PDF"), proposed, tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A bare name gets the suffix, as the assignment's own save gives its
    // own; a name with another suffix keeps it ("Quiz 3.2" is a name).
    if (!path.endsWith(kPdfSuffix, Qt::CaseInsensitive)) {
        path += kPdfSuffix;
        if (!confirmReplacingFile(this, path))
            return;
    }

    MDocument& document = MApplication::instance()->document();
    // The file is replaced only by a whole job: a failed or cancelled one
    // leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logPrinting(QStringLiteral("The PDF file '%1' could not be opened (%2)").arg(path, file.errorString()));
        askUser(this, QMessageBox::Warning, tr("Unable to Print"),
                tr("The pages could not be sent to the printer or written to the file."), QMessageBox::Ok);
        return;
    }
    bool printed = false;
    {
        QPdfWriter writer(&file);
        applyDocumentPaper(writer, document);
        writer.setCreator(applicationProductName());
        writer.setTitle(documentTitle(document));
        printed = printDocument(&writer, options, 1,
                                document.countPrintPages(options.getPrintMode(), options.includesAssignment()));
    }
    if (!printed) {
        file.cancelWriting();
        return;
    }
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        logPrinting(QStringLiteral("The PDF file '%1' could not be written (%2)").arg(path, file.errorString()));
        file.cancelWriting();
        askUser(this, QMessageBox::Warning, tr("Unable to Print"),
                tr("The pages could not be sent to the printer or written to the file."), QMessageBox::Ok);
    }
}

void MainWindow::on_actionPageSetup_triggered()
{
    MDocument& document = MApplication::instance()->document();
    QPrinter printer(QPrinter::HighResolution);
    // Full page first: margins below the printer's own are then accepted.
    printer.setFullPage(true);
    printer.setPageSize(documentPageSize(document));
    printer.setPageOrientation(document.orientation() == kLandscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    const MIntRect& margins = document.margins();
    printer.setPageMargins(QMarginsF(margins.left, margins.top, margins.right, margins.bottom) / kTwipsPerInch,
                           QPageLayout::Inch);
    if (!interaction().pageSetupDialog(this, printer))
        return;

    const QPageLayout layout = printer.pageLayout();
    // The document keeps standard sizes only; a custom size leaves its paper.
    int paperSizeCode = document.paperSizeCode();
    const int sizeId = int(layout.pageSize().id());
    if (sizeId != int(QPageSize::Custom))
        paperSizeCode = sizeId;
    else
        logPrinting(QStringLiteral("Page setup: a custom paper size is not kept"));
    const int orientation = layout.orientation() == QPageLayout::Landscape ? kLandscape : 0;
    const QMarginsF inches = layout.margins(QPageLayout::Inch);
    const MIntRect chosen(inchesToTwips(inches.left()), inchesToTwips(inches.top()), inchesToTwips(inches.right()),
                          inchesToTwips(inches.bottom()));
    // OK on what the dialog showed changes nothing: no undo step, no mark.
    if (paperSizeCode == document.paperSizeCode() && orientation == document.orientation()
        && chosen == document.margins())
        return;
    document.setPaperSizeCode(paperSizeCode);
    document.setOrientation(orientation);
    document.setMargins(chosen.left, chosen.top, chosen.right, chosen.bottom);
    // Questions are shaped for the content width, which the margins change.
    document.invalidateLayout();
    document.setModified(true);
}

bool MainWindow::printDocument(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int fromPage, int toPage)
{
    MDocument& document = MApplication::instance()->document();
    MVersionsJob::Settings job;
    job.versions = options.getNumVersions();
    const PrintMode mode = options.getPrintMode();
    const bool assignmentIncluded = options.includesAssignment();
    job.variation = options.getVariationFlags();
    job.saveVersions = job.versions >= 2 && options.saveEachVersion();
    job.length = document.countPages(MAnswerSheet::None);

    auto* printer = dynamic_cast<QPrinter*>(device);
    auto abortJob = [printer] {
        if (printer)
            printer->abort();
    };
    if (job.saveVersions && m_currentFilePath.isEmpty() && !on_actionSaveAs_triggered()) {
        abortJob();
        return false;
    }

    const bool wasModified = document.isModified();
    QByteArray stored;
    // The document's settings that its stored form leaves out (the layout
    // style) are kept in this one, which the stored form is read back into.
    std::unique_ptr<MDocument> original;
    if (job.versions >= 2) {
        job.files = versionFilesFor(m_currentFilePath, document);
        original = std::make_unique<MDocument>();
        original->copySettingsFrom(document);
        stored = document.toBytes();
        if (stored.isEmpty()) {
            // Without a copy the versions could not be undone.
            askUser(this, QMessageBox::Warning, tr("Unable to Print"),
                    tr("The versions cannot be printed because the assignment could not be copied."),
                    QMessageBox::Ok);
            abortJob();
            return false;
        }
        if (job.saveVersions)
            job.keptFiles = versionFilesToKeep(this, job.files, document.heading().version, job.versions);
    }

    QPainter painter;
    if (!painter.begin(device)) {
        askUser(this, QMessageBox::Warning, tr("Unable to Print"),
                tr("The pages could not be sent to the printer or written to the file."), QMessageBox::Ok);
        abortJob();
        return false;
    }
    setUpTwipsPainter(&painter, kBlackInk, 1.0);
    const QPageLayout layout = device->pageLayout();
    if (layout.mode() == QPageLayout::StandardMode) {
        // The device paints from its margins; the pages count from the paper's corner.
        const QMarginsF margins = layout.margins(QPageLayout::Inch);
        painter.translate(-margins.left() * kTwipsPerInch, margins.top() * kTwipsPerInch);
    }
    // Other paper than the pages are laid out for takes them scaled, centred.
    const MPaperFit fit = fitOnDevice(document, *device);
    if (fit.fitted()) {
        painter.translate(fit.right, -fit.down);
        painter.scale(fit.scale, fit.scale);
    }

    QStringList unsaved;
    bool printed = false;
    {
        // The versions are no changes of the assignment: no undo steps, no refresh.
        const QSignalBlocker blocker(&document);
        MQuietDocumentShell quiet;
        MVersionsJob versions(document, job, [&](bool firstVersion) {
            printVersion(&painter, fromPage, toPage, mode, assignmentIncluded, firstVersion);
        });
        if (versions.regenerates())
            runGenerationSequence(versions);
        else
            versions.runToEnd();
        printed = versions.printedEveryVersion();
        if (!printed) {
            logPrinting(QStringLiteral("The print job was cancelled: nothing of it is printed or saved"));
            abortJob();
        }
        painter.end();
        unsaved = versions.finishVersionFiles();

        if (original) {
            const bool restored = original->fromBytes(stored, false);
            if (restored) {
                document.takeContentFrom(*original);
            } else {
                logPrinting(QStringLiteral("The assignment could not be restored after printing its versions"));
                askUser(this, QMessageBox::Warning, tr("Printing"),
                        tr("The assignment could not be put back as it was before the versions were printed."),
                        QMessageBox::Ok);
            }
            // An assignment that could not be put back differs from its file.
            document.setModified(restored ? wasModified : true);
        }
    }
    if (job.versions >= 2)
        refreshAfterSnapshot();
    if (!unsaved.isEmpty()) {
        askUser(this, QMessageBox::Warning, tr("Versions Not Saved"),
                tr("These versions could not be saved:\n%1").arg(unsaved.join(QLatin1Char('\n'))), QMessageBox::Ok);
    }
    return printed;
}

void MainWindow::printVersion(QPainter* painter, int from, int to, PrintMode mode, bool assignmentIncluded,
                              bool firstVersion)
{
    MDocument& document = MApplication::instance()->document();
    const int jobPages = document.countPrintPages(mode, assignmentIncluded);
    const int assignmentPages = document.countPrintPages(kPrintAssignmentOnly, true);
    const int answersStart = assignmentIncluded ? assignmentPages + 1 : 1;
    if (from < 1)
        from = 1;
    if (to < 1 || to > jobPages)
        to = jobPages;

    MPrintStart start = firstVersion ? MPrintStart::FreshPage : MPrintStart::NewPage;
    if (assignmentIncluded && from <= assignmentPages) {
        const MScopedAnswers hidden(document, false);
        document.printPages(painter, from, qMax(from, qMin(assignmentPages, to)), MAnswerSheet::All, start);
        start = MPrintStart::NewPage;
    }
    if (to < answersStart)
        return;
    int first = qMax(answersStart, qMin(from, to));
    switch (mode) {
    case kPrintWithAnswerSheet:
    case kPrintWithOddAnswerSheet:
        // The answer pages follow the assignment's in the document's
        // numbering; a job of answers alone counts them from 1.
        if (!assignmentIncluded) {
            first += assignmentPages;
            to += assignmentPages;
        }
        document.printPages(painter, first, to,
                            mode == kPrintWithOddAnswerSheet ? MAnswerSheet::OddOnly : MAnswerSheet::All, start);
        break;
    case kPrintAnswersInContext: {
        // The second copy of the assignment, with its answers.
        if (first > assignmentPages) {
            first -= assignmentPages;
            to -= assignmentPages;
        }
        const MScopedAnswers shown(document, true);
        document.printPages(painter, first, to, MAnswerSheet::All, start);
        break;
    }
    case kPrintAssignmentOnly:
        break;
    }
}
