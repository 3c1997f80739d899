// The editor's two insert menus: "Symbol" (characters) and "Math" (math
// templates in the text notation, grouped in sub-menus). Every entry inserts
// its text where the user was typing. The icons show the entry as it will
// print: a math entry is parsed and painted, a character is drawn in the
// default font; both are drawn at the device pixel ratio and, when larger
// than the icon, scaled down to it.

#include "mcustomquestionoptions.h"

#include "mbiggericonproxystyle.h"
#include "ui_mcustomquestionoptions.h"

#include "math/mmathlist.h"
#include "util/twipspainter.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

struct InsertEntry
{
    int id;
    const char* text;
    const char* title;
};

// The table of every entry the menus may show; ids are the menus' own.
const InsertEntry kInsertEntries[] = {
    { 0, "\u00f7", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Division") },
    { 1, "\u00d7", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication") },
    { 2, "\u00b7", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication") },
    { 3, "\u00b0", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Degrees") },
    { 4, "\u00a2", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cents") },
    { 17, "[y = x + 1]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Equation") },
    { 18, "[x >= 2]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Inequality") },
    { 19, "[1 < x and x <= 3]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Compound inequality") },
    { 20, "[abs( x )]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Absolute value") },
    { 23, "[eval( f, x )]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function") },
    { 30, "[sqrt( x )]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Square root") },
    { 36, "[[[ 1,  2 ], [ 3,  4 ]]]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00d72 matrix") },
    { 37, "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]",
      QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00d73 matrix") },
    { 43, "[( x, y )]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered pair") },
    { 46, "[BLANK]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Blank line") },
    { 47, "[PI]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Pi") },
    { 48, "[THETA]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Theta") },
    { 51, "[x ~= 5]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximation") },
    { 52, "[x <> y]", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Not equal") },
    { 73, "\u00b1", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Plus or minus") },
    { 74, "\u2192", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right Arrow") },
    { 75, "\u2190", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left Arrow") },
    { 76, "\u2191", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Up Arrow") },
    { 77, "\u2193", QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Down Arrow") },
};

const int kSymbolMenuIds[] = { 0, 1, 2, 3, 4, 73, 74, 75, 76, 77 };
const int kRelationIds[] = { 17, 18, 19, 51, 52 };
const int kFunctionIds[] = { 20, 30, 23 };
const int kMatrixIds[] = { 36, 37 };
const int kOrderedPairId = 43;
const int kConstantIds[] = { 46, 47, 48 };

// Built by the first editor, kept until exit; GUI thread only.
QHash<int, QPair<QString, QString>>* s_insertEntries = nullptr;

// A pixmap of the size, filled with transparent.
QPixmap transparentPixmap(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The smallest size of the icon's aspect ratio that covers the content.
QSize coveringSize(const QSize& icon, const QSize& content)
{
    if (content.width() <= icon.width() && content.height() <= icon.height())
        return icon;
    return icon.scaled(content, Qt::KeepAspectRatioByExpanding);
}

QIcon iconFrom(const QPixmap& drawn, const QSize& icon)
{
    if (drawn.size() == icon)
        return QIcon(drawn);
    return QIcon(drawn.scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void MCustomQuestionOptions::buildInsertEntries()
{
    if (s_insertEntries)
        return;
    s_insertEntries = new QHash<int, QPair<QString, QString>>;
    for (const InsertEntry& entry : kInsertEntries)
        s_insertEntries->insert(entry.id, { tr(entry.title), QString::fromUtf8(entry.text) });
}

bool MCustomQuestionOptions::insertEntry(int id, QString* title, QString* text)
{
    buildInsertEntries();
    const auto found = s_insertEntries->constFind(id);
    if (found == s_insertEntries->constEnd())
        return false;
    if (title)
        *title = found->first;
    if (text)
        *text = found->second;
    return true;
}

QMenu* MCustomQuestionOptions::newMenu(const QString& title, QWidget* parent)
{
    auto* menu = new QMenu(title, parent);
    menu->setStyle(MBiggerIconProxyStyle::menuStyle());
    return menu;
}

void MCustomQuestionOptions::buildInsertMenus()
{
    if (m_pSymbolMenu && m_pMathMenu)
        return;
    m_pSymbolMenu = newMenu(tr("Symbol"), nullptr);
    for (int id : kSymbolMenuIds)
        addEntry(m_pSymbolMenu, id, false);

    m_pMathMenu = newMenu(tr("Math"), nullptr);
    auto addSubMenu = [this](const char* title, const auto& ids) {
        QMenu* sub = newMenu(tr(title), this);
        for (int id : ids)
            addEntry(sub, id, true);
        m_pMathMenu->addMenu(sub);
    };
    addSubMenu(QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Relations"), kRelationIds);
    addSubMenu(QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Functions"), kFunctionIds);
    addSubMenu(QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Matrices"), kMatrixIds);
    m_pMathMenu->addSeparator();
    addEntry(m_pMathMenu, kOrderedPairId, true);
    m_pMathMenu->addSeparator();
    for (int id : kConstantIds)
        addEntry(m_pMathMenu, id, true);

    m_ui->insertSymbol->setMenu(m_pSymbolMenu);
    m_ui->insertMath->setMenu(m_pMathMenu);
}

void MCustomQuestionOptions::addEntry(QMenu* menu, int id, bool mathMenu)
{
    QString title;
    QString text;
    if (!insertEntry(id, &title, &text))
        return;
    const bool isMath = mathMenu || (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')));
    QAction* action = menu->addAction(isMath ? mathIcon(text) : textIcon(text), title);
    action->setData(text);
    // Each entry reports itself: a sub-menu, a child of the dialog, does
    // not pass its triggers on to the top menu when triggered from code.
    connect(action, &QAction::triggered, this, [this, action] { insertMathAction(action); });
}

QIcon MCustomQuestionOptions::mathIcon(const QString& text) const
{
    const int ratio = m_nDevicePixelRatio;
    const QSize icon(kMenuIconSize * ratio, kMenuIconSize * ratio);

    MMathList list;
    list.parseText(CString(text), kIconMathWidth, nullptr);
    // The ink's box in page units at the ratio's scale, y up from the baseline.
    const MIntRect ink = list.measureTightExtent2(ratio);
    QImage scratch = transparentScratchImage(1, 1);
    QPainter measuring(&scratch);
    setUpTwipsPainter(&measuring, 0, ratio);
    int inkWidth = ink.right - ink.left;
    int inkHeight = ink.top - ink.bottom;
    if (inkHeight < 0)
        inkHeight = -inkHeight;
    logicalToDeviceSize(&measuring, inkWidth, inkHeight);
    measuring.end();

    QPixmap pixmap = transparentPixmap(coveringSize(icon, QSize(qAbs(inkWidth), qAbs(inkHeight))));
    {
        QPainter painter(&pixmap);
        setUpTwipsPainter(&painter, 0, ratio);
        MIntRect area(0, 0, pixmap.width(), pixmap.height());
        deviceToLogicalRect(&painter, area);
        const int areaWidth = area.right - area.left;
        const int areaHeight = qAbs(area.bottom - area.top);
        const int inkW = ink.right - ink.left;
        const int inkH = qAbs(ink.top - ink.bottom);
        const int top = qMax(ink.top, ink.bottom);
        // Centred: the ink's left edge and top placed so that equal margins remain.
        MIntPoint origin(area.left + (areaWidth - inkW) / 2 - ink.left,
                         area.top - (areaHeight - inkH) / 2 - top);
        list.measure(&painter);
        list.draw(&painter, origin, 0);
    }
    return iconFrom(pixmap, icon);
}

QIcon MCustomQuestionOptions::textIcon(const QString& text) const
{
    const int ratio = m_nDevicePixelRatio;
    const QSize icon(kMenuIconSize * ratio, kMenuIconSize * ratio);
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(font.pixelSize() * ratio);
    const QFontMetrics metrics(font);
    const QSize content(metrics.horizontalAdvance(text), metrics.height());

    QPixmap pixmap = transparentPixmap(coveringSize(icon, content));
    {
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    }
    return iconFrom(pixmap, icon);
}
