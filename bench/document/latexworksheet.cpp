/*
 * Turns a document into LaTeX source that follows the program's own page layout. The constructor
 * writes the preamble once, each addVersion() appends a heading, the questions set by set and an
 * answer sheet to the same string, and write() saves it with the closing line. Questions and
 * answers are measured with the program's own drawing code, and each goes into a box of exactly
 * that height, so the columns fill up as they do in the program whatever height LaTeX would give
 * the text.
 */
#include "latexworksheet.h"

#include "document/mdocument.h"
#include "mpagenotice.h"
#include "generators/mgenerator.h"
#include "math/mmathlist.h"
#include "math/mprintable.h"
#include "questions/mexpquestion.h"
#include "questions/mscratchpainter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

// Page units of the program (twips) in PostScript points, as LaTeX's "bp".
constexpr double kTwipsPerBigPoint = 20.0;
// The program's gaps: below the directions, before the choices, between
// columns of choices.
constexpr int kDirectionsGapTwips = 200;
constexpr int kChoiceIndentTwips = 200;
constexpr int kChoiceGapTwips = 720;

// 200 twips give "10.00bp" and 720 give "36.00bp". QString::number() ignores the locale, so the
// decimal mark is a point, as LaTeX needs.
QString bp(int twips)
{
    return QString::number(twips / kTwipsPerBigPoint, 'f', 2) + QStringLiteral("bp");
}

// Works in one pass over the input, so the backslashes and braces it inserts are not escaped
// again: "50% & up" becomes "50\% \& up". The empty braces after the caret and tilde commands keep
// these from becoming accents on the next letter. For plain text only; markup goes through tex().
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\textbackslash{}"); break;
        case '{': case '}': case '$': case '&': case '#': case '_': case '%':
            out += QLatin1Char('\\') + c;
            break;
        case '^': out += QStringLiteral("\\^{}"); break;
        case '~': out += QStringLiteral("\\~{}"); break;
        default: out += c;
        }
    }
    return out;
}

// The markup's words for "<", ">" and a fixed blank, which are not plain
// LaTeX, in LaTeX's.
QString tex(const MMathList& list)
{
    QString markup = list.getDelimitedMarkup(kMarkupTeX).toQString();
    markup.replace(QLatin1String("&nbsp;"), QLatin1String("~"));
    // The look-ahead leaves longer commands with the same beginning alone, such as \ltimes here
    // and \gtrsim below.
    markup.replace(QRegularExpression(QStringLiteral("\\\\lt(?![a-zA-Z])")), QStringLiteral("<"));
    markup.replace(QRegularExpression(QStringLiteral("\\\\gt(?![a-zA-Z])")), QStringLiteral(">"));
    return markup;
}

// As the program's layout does: a block takes one of as many equal columns
// as its width fits into the content width.
int columnsFor(int contentWidth, int blockWidth)
{
    // Whole-number division: a content width of 10000 holds 3 blocks of 3000. A block of 12000
    // gives 0, which is raised to 1, and a width of zero also counts as one column.
    const int columns = blockWidth > 0 ? contentWidth / blockWidth : 1;
    return columns > 0 ? columns : 1;
}

// The key with the highest count: 7 blocks that fit 2 columns and 4 that fit 3 give 2. With no
// counts the result is 1; on a tie the key met first in the hash's own order stays.
int commonest(const QHash<int, int>& counts)
{
    int best = 1;
    int seen = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > seen) {
            best = it.key();
            seen = it.value();
        }
    }
    return best;
}

// The multicols environment is meant for two or more columns, so a single column gets none.
// endColumns() must be given the same count, or the environment would be left unbalanced.
QString beginColumns(int columns)
{
    return columns > 1 ? QStringLiteral("\\begin{multicols}{%1}\n").arg(columns) : QString();
}

QString endColumns(int columns)
{
    return columns > 1 ? QStringLiteral("\\end{multicols}\n") : QString();
}

void writePreamble(QTextStream& out, const MDocument& document)
{
    const QSize paper = document.getPaperSize();
    const MIntRect& margins = document.margins();
    // The two arg() calls fill the lowest-numbered places of the notice in turn, the year first
    // and then the program's name.
    const QString notice = QStringLiteral(OMNARO_PAGE_NOTICE)
                               .arg(QDate::currentDate().year())
                               .arg(QCoreApplication::applicationName());
    // The column gap is zero because columnsFor() divides the full content width without one. With
    // includefoot the footer counts as part of the text area, so it stays above the bottom margin.
    // The footer macros have "@" in their names and can only be defined between \makeatletter and
    // \makeatother. In \block the final \vss stretches or shrinks as needed, so text taller or
    // shorter than the measured height does not alter the box.
    out << "\\documentclass[12pt]{article}\n"
        << "\\usepackage{amsmath,amssymb}\n\\usepackage{multicol}\n"
        << "\\usepackage[paperwidth=" << bp(paper.width()) << ",paperheight=" << bp(paper.height())
        << ",left=" << bp(margins.left) << ",right=" << bp(margins.right) << ",top=" << bp(margins.top)
        << ",bottom=" << bp(margins.bottom) << ",includefoot,footskip=12bp]{geometry}\n"
        << "\\setlength{\\parindent}{0pt}\\setlength{\\parskip}{0pt}\\setlength{\\columnsep}{0pt}\n"
        << "\\raggedcolumns\n\\makeatletter\n"
        << "\\def\\@oddfoot{\\tiny " << escaped(notice) << "\\hfil\\normalsize -\\thepage-\\hfil\\tiny "
        << escaped(QStringLiteral(OMNARO_PAGE_ATTRIBUTION)) << "}\n\\let\\@evenfoot\\@oddfoot\n\\makeatother\n"
        // A block of a fixed height, stacked on the one before without a gap.
        // The glue after it is where a column or page may end.
        << "\\newcommand\\block[2]{\\vbox to #1{\\hsize=\\linewidth #2\\par\\vss}\\vskip0pt\\nointerlineskip}\n"
        // The program draws fractions in full size.
        << "\\everymath{\\displaystyle}\n"
        << "\\begin{document}\n";
}

// The program's heading: the subtitle and the title on the left, the
// student's lines on the right.
void writeHeading(QTextStream& out, const MDocument& document)
{
    const MHeading& heading = document.heading();
    QStringList left;
    if (!heading.title1.isEmpty())
        left << escaped(heading.title1.toQString());
    if (!heading.title2.isEmpty())
        left << QStringLiteral("{\\Large ") + escaped(heading.title2.toQString()) + QLatin1Char('}');
    QStringList right;
    QString first;
    if (heading.showName)
        first = escaped(heading.nameLabel.toQString()) + QStringLiteral(" \\underline{\\hspace{2.3in}}");
    if (heading.showVersion)
        first += QStringLiteral(" ID: %1").arg(heading.version);
    if (!first.isEmpty())
        right << first;
    QString second;
    if (heading.showDate)
        second += escaped(heading.dateLabel.toQString()) + QStringLiteral(" \\underline{\\hspace{1.3in}} ");
    if (heading.showPeriod)
        second += escaped(heading.periodLabel.toQString()) + QStringLiteral(" \\underline{\\hspace{0.4in}}");
    // Only lines with content enter the lists, so join() puts a line break just between lines that
    // exist.
    if (!second.isEmpty())
        right << second;
    // The strut gives each half a first line of equal height, so the two stay aligned at the top
    // even when one has no text.
    out << "\\begin{minipage}[t]{0.5\\textwidth}\\strut " << left.join(QStringLiteral("\\\\[4bp]"))
        << "\\end{minipage}\\hfill\\begin{minipage}[t]{0.45\\textwidth}\\raggedleft\\strut "
        << right.join(QStringLiteral("\\\\")) << "\\end{minipage}\\par\\vspace{9bp}\n";
}

QString questionText(MExpQuestion& question)
{
    // The markup is added after arg() has run, so a percent sign followed by a digit in it is not
    // taken for a place to fill. The same order is kept for the choices below.
    QString text = QStringLiteral("%1)\\ \\ ").arg(question.getNumber()) + tex(question.bodyList());
    if (question.getQuestionType() != kQuestionMultipleChoice)
        return text;
    // Two choices a row, as the program's grid of four sets them.
    text += QStringLiteral("\\par\\hspace*{%1}\\begin{tabular}[t]{@{}l@{\\hspace{%2}}l@{}}")
                .arg(bp(kChoiceIndentTwips), bp(kChoiceGapTwips));
    for (int i = 0; i < question.getNumChoicesShown(); ++i) {
        // An odd index continues the row and an even one starts the next, so four choices come out
        // as A and B above C and D.
        if (i > 0)
            text += i % 2 == 1 ? QStringLiteral(" & ") : QStringLiteral("\\\\ ");
        text += QStringLiteral("%1)\\ \\ ").arg(QChar::fromLatin1(question.getChoiceLetters()[size_t(i)]))
            + tex(question.choiceAt(i));
    }
    text += QStringLiteral("\\end{tabular}");
    return text;
}

// Multiple choice needs only the letter. Other types print the answer itself, which is likewise
// stored as the choice at the correct index.
QString answerText(MExpQuestion& question)
{
    const QString number = QStringLiteral("%1)\\ \\ ").arg(question.getNumber());
    if (question.getQuestionType() == kQuestionMultipleChoice)
        return number + QChar::fromLatin1(question.getChoiceLetters()[size_t(question.getCorrectIndex())]);
    return number + tex(question.choiceAt(question.getCorrectIndex()));
}

} // namespace

MLatexWorksheet::MLatexWorksheet(const MDocument& document)
{
    // Paper size, margins and footer are taken from this document once and hold for every version
    // added later.
    QTextStream out(&m_source);
    writePreamble(out, document);
}

void MLatexWorksheet::addVersion(MDocument& document)
{
    QTextStream out(&m_source);
    // Nothing drawn here is kept; the painter only serves to measure blocks.
    MScratchPainter scratch;
    QPainter* painter = scratch.painter();
    const int contentWidth = document.getPrintableSize().width();

    // Each version starts on a sheet of its own, as the printed job's do.
    if (m_versions++ > 0)
        out << "\\newpage\n";
    writeHeading(out, document);
    // Answers are gathered across the sets, because they share one sheet after the last question
    // and so one column count. The questions get a count per set.
    QString answers;
    QHash<int, int> answerColumns;
    for (int s = 0; s < document.getSetCount(); ++s) {
        MGenerator* set = document.getSetAt(s);
        if (set->hasDirections())
            out << "\\textbf{" << escaped(set->getEffectiveDirections().toQString()) << "}\\par\\vspace{"
                << bp(kDirectionsGapTwips) << "}\n";
        QString questions;
        QHash<int, int> columns;
        const CObList& list = set->getQuestionList();
        for (POSITION pos = list.getHeadPosition(); pos;) {
            // getNext() also moves pos forward, so it has to run before the continue, or the loop
            // would not end. Questions of another class give null and are left out of both the
            // questions and the answers.
            auto* question = dynamic_cast<MExpQuestion*>(list.getNext(pos));
            if (!question)
                continue;
            const QSize block = question->measure(painter, MQuestionLayoutOptions()).size;
            ++columns[columnsFor(contentWidth, block.width())];
            // The two-argument arg() fills both places at once, so a "%1" inside the question's
            // own text stays as it is.
            questions += QStringLiteral("\\block{%1}{%2}\n").arg(bp(block.height()), questionText(*question));
            // Draws the answer entry on the scratch painter just for the size it returns.
            const QSize entry = question->printNumbered(painter, MIntPoint(0, 0), true);
            ++answerColumns[columnsFor(contentWidth, entry.width())];
            answers += QStringLiteral("\\block{%1}{%2}\n").arg(bp(entry.height()), answerText(*question));
        }
        // The whole set follows its most frequent count: if 8 questions fit three columns and 2
        // fit only two, all ten are set in three.
        const int count = commonest(columns);
        out << beginColumns(count) << questions << endColumns(count);
    }
    const MHeading& heading = document.heading();
    const QString title = heading.title2.toQString().trimmed();
    const QString sheetTitle = heading.showVersion
        ? QStringLiteral("Answers to %1 (ID: %2)").arg(title).arg(heading.version)
        : QStringLiteral("Answers to %1").arg(title);
    const int count = commonest(answerColumns);
    out << "\\newpage\n\\centerline{\\Large " << escaped(sheetTitle) << "}\\vspace{8bp}\n"
        << beginColumns(count) << answers << endColumns(count);
}

// The closing line goes to the file and not into m_source, so more versions can still be added
// afterwards and the worksheet written again.
bool MLatexWorksheet::write(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Set before any output, since text is encoded with the codec in force when it is written.
    out.setCodec("UTF-8");
    out << m_source << "\\end{document}\n";
    // The stream holds text back in a buffer. Without the flush, a failure such as a full disk
    // could come after the error check and go unreported.
    out.flush();
    return file.error() == QFileDevice::NoError;
}

// The short way for a single version: preamble, one version with its answers, file. The result is
// false when the file can't be opened or written.
bool writeLatexWorksheet(const QString& path, MDocument& document)
{
    MLatexWorksheet latex(document);
    latex.addVersion(document);
    return latex.write(path);
}
