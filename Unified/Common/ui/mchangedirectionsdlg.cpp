/*
 * Edits a set's directions as plain text with a live preview: each edit is parsed and laid out
 * again, but the stored directions change only through setDirections or on acceptance, so
 * cancelling leaves them as they were.
 */
#include "mchangedirectionsdlg.h"

#include "ui_mchangedirectionsdlg.h"

#include "document/mdocument.h"
#include "math/mmathlist.h"
#include "util/numerichelpers.h"

#include <QSignalBlocker>

namespace {

// Directions are set in seven eighths of the printable width, in bold.
constexpr int kDirectionsWidthNumerator = 35;
constexpr int kDirectionsWidthDenominator = 40;
constexpr int kDirectionsWeight = 700;
// Letter paper less two one-inch margins, for a dialog without a document
// or before the document has its page set up.
constexpr int kFallbackPrintableWidthTwips = 9360;

int printableWidthTwips()
{
    const MDocument* document = MDocument::current();
    if (!document)
        return kFallbackPrintableWidthTwips;
    const MIntRect printable = document->getPrintableRect();
    const int width = printable.right - printable.left;
    return width > 0 ? width : kFallbackPrintableWidthTwips;
}

} // namespace

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::MChangeDirectionsDlg)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The on_ slots are connected here by object name; renaming a widget or slot still compiles
    // but breaks the link.
    m_ui->setupUi(this);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg()
{
    delete m_ui;
}

void MChangeDirectionsDlg::setDirections(const CString& str)
{
    // Compares with the stored directions, not the edit box, so passing the same text again keeps
    // what was typed since.
    if (str == m_directions)
        return;
    m_directions = str;
    const QString text = str.toQString();
    {
        // Unblocked, setPlainText would emit textChanged and build the preview twice.
        const QSignalBlocker blocker(m_ui->plainTextEdit);
        m_ui->plainTextEdit->setPlainText(text);
    }
    refreshPreview(text);
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    refreshPreview(m_ui->plainTextEdit->toPlainText());
}

void MChangeDirectionsDlg::on_MChangeDirectionsDlg_accepted()
{
    m_directions = CString(m_ui->plainTextEdit->toPlainText());
}

void MChangeDirectionsDlg::refreshPreview(const QString& text)
{
    MMathList list;
    // At the fallback width, lines get 9360 * 35 / 40 = 8190 twips.
    list.parseText(CString(text),
                   mulDiv(printableWidthTwips(), kDirectionsWidthNumerator, kDirectionsWidthDenominator), nullptr);
    list.setWeight(kDirectionsWeight);
    m_ui->preview->setList(list);
}
