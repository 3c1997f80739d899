/*
 * Draws one question in four forms on a single grid, free response above multiple choice and
 * hidden answers left of revealed ones. Each picture is rendered from its own archive copy, on
 * which the type and the answer flag are set first, so the forms cannot affect one another. Both
 * inspect methods build the window, own it and hand it to the document shell to run. The
 * MExpQuestion version also gathers its options, which add rows below the pictures.
 */
#include "mquestioninspector.h"

#include "mdocumentshell.h"
#include "mexpquestion.h"
#include "mquestion.h"

#include "foundation/mexception.h"
#include "util/bytes.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

// Columns 0, 2 and 4 hold labels and pictures, 1 and 3 the vertical rules; a horizontal rule spans
// all five.
constexpr int kColumns = 5;
constexpr int kMarginPixels = 20;

QFrame* separator(QWidget* parent, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A copy of the question in the given form, rendered at 100 %; a copy that
// cannot be made shows as an empty picture.
QPixmap renderedForm(const MQuestion& question, int type, bool revealed)
{
    // Held as a CObject, so the copy is deleted on every way out, a failed cast included.
    std::unique_ptr<CObject> copy;
    try {
        copy.reset(cloneByArchive(&question));
    } catch (const MException&) {
        return QPixmap();
    }
    auto* form = dynamic_cast<MQuestion*>(copy.get());
    if (!form)
        return QPixmap();
    form->setQuestionType(type);
    form->setAnswerRevealed(revealed);
    return QPixmap::fromImage(
        form->renderToImage(100, kMarginPixels, kMarginPixels, kMarginPixels, kMarginPixels, 0, 0));
}

} // namespace

std::unique_ptr<QDialog> makeInspectionWindow(const MQuestion& question, const QStringList* specialOptions)
{
    auto dialog = std::make_unique<QDialog>(nullptr, Qt::Dialog);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The layout and the widgets are children of the dialog, so deleting the dialog frees them
    // all.
    auto* grid = new QGridLayout(dialog.get());
    QWidget* parent = dialog.get();

    grid->addWidget(new QLabel(QStringLiteral("Ans Hidden"), parent), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Ans Revealed"), parent), 0, 4, Qt::AlignHCenter);
    grid->addWidget(separator(parent, QFrame::HLine), 1, 0, 1, kColumns);
    grid->addWidget(new QLabel(QStringLiteral("Free Response"), parent), 2, 0);
    grid->addWidget(separator(parent, QFrame::HLine), 3, 0, 1, kColumns);
    grid->addWidget(new QLabel(QStringLiteral("Multiple Choice"), parent), 4, 0);

    // Types 9 and 8 are kQuestionFreeResponse and kQuestionMultipleChoice; the rows and columns
    // must match the labels placed above.
    const struct {
        int type;
        bool revealed;
        int row;
        int column;
    } forms[] = { { 9, false, 2, 2 }, { 9, true, 2, 4 }, { 8, false, 4, 2 }, { 8, true, 4, 4 } };
    for (const auto& f : forms) {
        auto* picture = new QLabel(parent);
        // The name joins row and column: form24 is free response with the answer revealed.
        picture->setObjectName(QStringLiteral("form%1%2").arg(f.row).arg(f.column));
        picture->setPixmap(renderedForm(question, f.type, f.revealed));
        grid->addWidget(picture, f.row, f.column, Qt::AlignLeft | Qt::AlignTop);
    }

    // The vertical rules span rows 0 to 4, or 0 to 5 when the options' own rule takes row 5.
    const int lastRuledRow = specialOptions ? 5 : 4;
    for (int column : { 1, 3 })
        grid->addWidget(separator(parent, QFrame::VLine), 0, column, lastRuledRow + 1, 1);
    if (specialOptions) {
        grid->addWidget(separator(parent, QFrame::HLine), 5, 0, 1, kColumns);
        // Null and empty differ: null leaves the section out, an empty list shows one line saying
        // so.
        const QStringList lines =
            specialOptions->isEmpty() ? QStringList(QStringLiteral("No special options used")) : *specialOptions;
        for (int i = 0; i < lines.size(); ++i)
            grid->addWidget(new QLabel(lines[i], parent), 6 + i, 0, 1, kColumns);
    }
    return dialog;
}

void MQuestion::inspect()
{
    const std::unique_ptr<QDialog> window = makeInspectionWindow(*this, nullptr);
    documentShell().runDialog(*window);
}

void MExpQuestion::inspect()
{
    // The window takes a pointer to this list but reads it only while being built.
    const QStringList options = specialOptionsInUse();
    const std::unique_ptr<QDialog> window = makeInspectionWindow(*this, &options);
    documentShell().runDialog(*window);
}

QStringList MExpQuestion::specialOptionsInUse() const
{
    QStringList options;
    if (getWorkShape())
        options << QStringLiteral("Work shape");
    if (getAnswerShape())
        options << QStringLiteral("Answer shape");
    if (getAlwaysShowWorkShape())
        options << QStringLiteral("Always show work shape");
    if (getStillShowAnswerWithWorkShape())
        options << QStringLiteral("Still show answer with work shape");
    if (getMultipleChoiceShape())
        options << QStringLiteral("Multiple choice shape");
    if (getSpecialFreeResponseAnswer().count() > 0)
        options << QStringLiteral("Special free response answer");
    return options;
}
