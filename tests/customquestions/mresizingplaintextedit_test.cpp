/*
 * Checks a text field that grows and shrinks with its text between a minimum and a maximum number
 * of lines, and a style that enlarges small icons. The field recomputes its line count when the
 * document's layout reports a change or a limit changes, and its size hints and scroll bar policy
 * follow from that count.
 */
#include "customquestions/mbiggericonproxystyle.h"
#include "customquestions/mresizingplaintextedit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Adds up the lines, the document margin above and below, the frame and one extra pixel. The sum
// is cut to an integer only at the end, so fractional line spacings are not rounded line by line.
int expectedHeight(const MResizingPlainTextEdit& edit, int lines)
{
    return static_cast<int>(double(edit.lineSpacing()) * lines + 2.0 * edit.document()->documentMargin()
                            + edit.frameHeight() + 1.0);
}

// The newline stands between lines and not after the last, so n lines make exactly n text blocks.
QString linesOfText(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

TEST(MResizingPlainTextEdit, HeightFollowsLinesWithinTheRange)
{
    MResizingPlainTextEdit edit;
    edit.resize(400, edit.sizeHint().height());
    EXPECT_EQ(edit.lines(), 1);
    EXPECT_EQ(edit.sizeHint().height(), expectedHeight(edit, 1));
    EXPECT_EQ(edit.minimumSizeHint(), edit.sizeHint());

    // One widget runs through all the cases in order: going from 10 lines to 2 checks that it
    // shrinks again and drops its scroll bar. The default range is 1 to 4 lines.
    const struct { int textLines; int shown; } cases[] = { { 1, 1 }, { 3, 3 }, { 4, 4 }, { 10, 4 }, { 2, 2 } };
    for (const auto& c : cases) {
        edit.setPlainText(linesOfText(c.textLines));
        EXPECT_EQ(edit.lines(), c.shown) << c.textLines;
        EXPECT_EQ(edit.preferredHeight(), expectedHeight(edit, c.shown)) << c.textLines;
        // A scroll bar only once the text is taller than the widget may grow.
        EXPECT_EQ(edit.verticalScrollBarPolicy(),
                  c.textLines > c.shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff)
            << c.textLines;
    }
}

TEST(MResizingPlainTextEdit, QuestionFieldRangeAndMinimumAboveMaximum)
{
    MResizingPlainTextEdit edit;
    edit.setMinimumLines(5);
    edit.setMaximumLines(8);
    EXPECT_EQ(edit.lines(), 5);
    EXPECT_EQ(edit.sizeHint().height(), expectedHeight(edit, 5));

    // The minimum wins over a smaller maximum.
    edit.setMaximumLines(3);
    EXPECT_EQ(edit.lines(), 5);
}

TEST(MResizingPlainTextEdit, AnEqualMinimumRecomputesNothing)
{
    MResizingPlainTextEdit edit;
    edit.resize(400, 100);
    edit.setPlainText(linesOfText(3));
    ASSERT_EQ(edit.lines(), 3);
    // The stored line count is only refreshed by a recomputation: block the
    // layout's signals so that the text change alone does not trigger one.
    edit.document()->documentLayout()->blockSignals(true);
    edit.setPlainText(linesOfText(1));
    // Unblocking does not deliver the signals missed meanwhile, so the count stays at 3 although
    // the text has one line.
    edit.document()->documentLayout()->blockSignals(false);
    edit.setMinimumLines(1);
    EXPECT_EQ(edit.lines(), 3);
    // A minimum that differs does trigger the recomputation, which now sees the single line.
    edit.setMinimumLines(2);
    EXPECT_NE(edit.lines(), 3);
}

TEST(MBiggerIconProxyStyle, ReportsItsSmallIconSizeOnly)
{
    MBiggerIconProxyStyle style(32);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
    // Other metrics are passed on to the application's style.
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LargeIconSize), QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize));
    // Both calls must return the same pointer: the menu style is one shared object.
    EXPECT_EQ(MBiggerIconProxyStyle::menuStyle(), MBiggerIconProxyStyle::menuStyle());
    EXPECT_EQ(MBiggerIconProxyStyle::menuStyle()->iconSize(), 32);
}

} // namespace
