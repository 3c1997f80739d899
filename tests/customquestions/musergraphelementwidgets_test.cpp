/*
 * Checks the widgets for editing the elements a user draws on a graph. A row edits one element's
 * text, colour and thickness and marks it when drawing failed; a list holds the rows and an
 * element list that points at the rows' own elements. Edits in the controls are stored in the
 * element and announced from row to list, while changes made by the program are shown silently.
 * After drawing, the outcome lies in the elements, and updateControls must run to show it.
 */
#include "customquestions/mcolorpickerwidget.h"
#include "customquestions/mpixmapcombobox.h"
#include "customquestions/musergraphelementlistwidget.h"
#include "customquestions/musergraphelementwidget.h"

#include "geometry/mgeometrygraph.h"
#include "support/scriptedinteraction.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The colour is 0x00BBGGRR, with red in the lowest byte. Setting an outcome by hand gives an
// element an error text without drawing it.
MUserGraphElement makeElement(const char* text, int colour, double factor, const char* error = "")
{
    MUserGraphElement element;
    element.setText(text);
    element.setColor(colour);
    element.setWidthFactor(factor);
    MGeometryGraph graph;
    element.setOutcome(graph, nullptr, error);
    return element;
}

} // namespace

TEST(GraphElementPicturesTest, PicturesAreTheDescribedPixels)
{
    struct Case {
        const char* path;
        int thickness;
    };
    const Case cases[] = {
        {":/res/Images/ThicknessThinner.png", 1},
        {":/res/Images/ThicknessNormal.png", 2},
        {":/res/Images/ThicknessThicker.png", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Converting to one known format makes the pixels comparable whatever the file's own
        // format is; a fully transparent pixel then reads as 0.
        const QImage image = QImage(QLatin1String(c.path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(50, 10));
        for (int y = 0; y < 10; ++y) {
            // The line starts at row 4 and grows downwards, so thickness 3 covers rows 4 to 6. It
            // spans columns 1 to 48 and leaves a clear column at each end.
            const bool onLine = y >= 4 && y < 4 + c.thickness;
            EXPECT_EQ(image.pixel(1, y), onLine ? qRgba(0, 0, 255, 255) : 0u) << "row " << y;
            EXPECT_EQ(image.pixel(48, y), onLine ? qRgba(0, 0, 255, 255) : 0u) << "row " << y;
            EXPECT_EQ(qAlpha(image.pixel(0, y)), 0);
            EXPECT_EQ(qAlpha(image.pixel(49, y)), 0);
        }
    }
    const QImage dot = QImage(QStringLiteral(":/res/Images/OrangeDot.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(dot.size(), QSize(8, 8));
    EXPECT_EQ(dot.pixel(4, 4), qRgba(255, 128, 0, 255));
    EXPECT_EQ(qAlpha(dot.pixel(0, 0)), 0);
    EXPECT_FALSE(QIcon(QStringLiteral(":/res/Toolbar/office-add-graph.ico")).isNull());
    EXPECT_FALSE(QIcon(QStringLiteral(":/res/Toolbar/office-configure.ico")).isNull());
}

TEST(GraphElementWidgetTest, ThicknessItemsFollowTheWidthFactor)
{
    // Adding 1e-16 to 0.65 gives the next larger double, so the lookup needs a tolerance and not
    // an exact comparison. Factors that match no item, zero and negative ones included, show item
    // 1.
    const struct {
        double factor;
        int item;
    } shown[] = {{0.65, 0}, {0.65 + 1e-16, 0}, {1.0, 1}, {1.5, 2}, {0.8, 1}, {0.0, 1}, {-1.5, 1}};
    for (const auto& c : shown)
        EXPECT_EQ(thicknessItemForFactor(c.factor), c.item) << c.factor;
    // Index -1 is a combo box with nothing selected. It and an index past the end give the normal
    // factor 1.0.
    const struct {
        int item;
        double factor;
    } set[] = {{0, 0.65}, {1, 1.0}, {2, 1.5}, {-1, 1.0}, {3, 1.0}};
    for (const auto& c : set)
        EXPECT_EQ(widthFactorForThicknessItem(c.item), c.factor) << c.item;
}

TEST(GraphElementWidgetTest, ShowsAnElementSilently)
{
    MUserGraphElementWidget row;
    QSignalSpy changed(&row, &MUserGraphElementWidget::changedByUser);
    EXPECT_EQ(row.thicknessCombo()->count(), 3);
    EXPECT_EQ(row.focusProxy(), row.textEdit());
    // The swatch is a square as high as the text field.
    EXPECT_EQ(row.swatch()->minimumSize(), QSize(row.textEdit()->sizeHint().height(), row.textEdit()->sizeHint().height()));
    // A fresh row shows the default element, and no error mark.
    EXPECT_EQ(row.swatch()->color(), QColor(0, 0, 0xAA));
    EXPECT_TRUE(row.warningLabel()->pixmap(Qt::ReturnByValue).isNull());

    row.setElement(makeElement("circle(2, 1, 3)", 0x123456, 0.8, "Bad circle"));
    EXPECT_EQ(row.textEdit()->text(), QStringLiteral("circle(2, 1, 3)"));
    // The lowest byte is red, so 0x123456 is red 0x56, green 0x34, blue 0x12.
    EXPECT_EQ(row.swatch()->color(), QColor(0x56, 0x34, 0x12));
    // A factor of no item shows Normal and keeps its value.
    EXPECT_EQ(row.thicknessCombo()->currentIndex(), 1);
    // Showing item 1 must not write its factor of 1.0 back, or merely displaying an element would
    // change it.
    EXPECT_EQ(row.element().widthFactor(), 0.8);
    EXPECT_EQ(row.warningLabel()->toolTip(), QStringLiteral("Bad circle"));
    EXPECT_EQ(row.warningLabel()->pixmap(Qt::ReturnByValue).size(), QSize(8, 8));

    // Refreshing while the user types keeps the cursor where it was.
    row.textEdit()->setCursorPosition(3);
    // element() gives access to the row's own element, so the outcome changes at once, but the
    // mark stays until updateControls.
    row.element().setOutcome(MGeometryGraph(), nullptr, "");
    row.updateControls();
    // QLineEdit::setText moves the cursor to the end, so a refresh must not simply set an
    // unchanged text again.
    EXPECT_EQ(row.textEdit()->cursorPosition(), 3);
    EXPECT_TRUE(row.warningLabel()->toolTip().isEmpty());
    EXPECT_TRUE(row.warningLabel()->pixmap(Qt::ReturnByValue).isNull());

    row.setColor(QColor(1, 2, 3));
    EXPECT_EQ(row.element().color(), 0x030201);
    // Filling, refreshing and recolouring by the program count as no edit.
    EXPECT_EQ(changed.count(), 0);
}

TEST(GraphElementWidgetTest, UserEditsStoreAndAnnounce)
{
    MUserGraphElementWidget row;
    QSignalSpy changed(&row, &MUserGraphElementWidget::changedByUser);
    // Each of the five characters typed is announced separately.
    QTest::keyClicks(row.textEdit(), QStringLiteral("y < x"));
    EXPECT_EQ(changed.count(), 5);
    // Stored as UTF-8.
    row.textEdit()->setText(QString::fromUtf8("y \xE2\x89\xA4 x"));
    EXPECT_EQ(row.element().text(), CString("y \xE2\x89\xA4 x"));
    const int afterTyping = changed.count();
    // Replacing the text from code is announced as well, once for the whole text. So the row
    // listens to every text change and not only to typing.
    EXPECT_EQ(afterTyping, 6);
    row.thicknessCombo()->setCurrentIndex(2);
    EXPECT_EQ(row.element().widthFactor(), 1.5);
    row.thicknessCombo()->setCurrentIndex(0);
    EXPECT_EQ(row.element().widthFactor(), 0.65);
    EXPECT_EQ(changed.count(), afterTyping + 2);

    // The swatch: a cancelled colour dialog changes and announces nothing,
    // an accepted one stores the colour as 0x00BBGGRR.
    MScriptedInteraction script;
    QSignalSpy picked(row.swatch(), &MColorPickerWidget::changedByUser);
    // No answer has been queued in the script yet, so this dialog counts as cancelled.
    QTest::mouseClick(row.swatch(), Qt::LeftButton);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(row.element().color(), MUserGraphElement::kDefaultColor);
    script.answerColor(QColor(0x10, 0x20, 0x30));
    // The right button opens the dialog just as the left one does.
    QTest::mouseClick(row.swatch(), Qt::RightButton);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(row.element().color(), 0x302010);
    EXPECT_EQ(row.swatch()->color(), QColor(0x10, 0x20, 0x30));
    // Two thickness changes came before; the accepted colour adds one and the cancelled dialog
    // none.
    EXPECT_EQ(changed.count(), afterTyping + 3);
    // Both clicks opened a dialog, so the first one was really cancelled and not skipped.
    EXPECT_EQ(script.shown(), QStringList({"Select Color", "Select Color"}));
}

TEST(GraphElementWidgetTest, PictureDelegateSizesAndPaints)
{
    MPixmapItemDelegate delegate;
    QStandardItemModel model(1, 1);
    // The delegate takes its picture from the user role of the item.
    model.setData(model.index(0, 0), QPixmap(QStringLiteral(":/res/Images/ThicknessThicker.png")), Qt::UserRole);
    QStyleOptionViewItem option;
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)), QSize(50, 10));
    delegate.setMargins(0, 4);
    // The margin counts on both sides: 10 + 2 * 4 = 18, while the width stays 50.
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)), QSize(50, 18));

    QImage image(60, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        option.rect = QRect(0, 0, 60, 20);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    // Centred: the 50 x 10 picture starts at (5, 5); its line covers rows 9 to 11.
    EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 255));
    // Row 7 is row 2 of the picture, which is transparent there, so the white background must show
    // through.
    EXPECT_EQ(image.pixel(30, 7), qRgb(255, 255, 255));

    // The combo box draws the current item's picture, not a text.
    MUserGraphElementWidget row;
    row.thicknessCombo()->resize(90, 24);
    QImage box(row.thicknessCombo()->size(), QImage::Format_ARGB32);
    box.fill(Qt::white);
    row.thicknessCombo()->render(&box);
    // Where the picture lands in the box depends on the style, so pure blue pixels are counted
    // instead of testing a fixed position.
    int blue = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            blue += box.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 0);
}

TEST(GraphElementListWidgetTest, StartsWithTwoRowsAndAddsBeforeTheLink)
{
    MUserGraphElementListWidget list;
    list.m_nNewElementColor = 0x0505F0;
    QSignalSpy changed(&list, &MUserGraphElementListWidget::changedByUser);
    ASSERT_EQ(list.rows().count(), 2);
    ASSERT_EQ(list.m_elementList.count(), 2);
    // Addresses are compared, not contents: the list refers to the very elements the rows edit, so
    // nothing has to be copied between them.
    EXPECT_EQ(list.m_elementList.elementAt(0), &list.rows().at(0)->element());
    EXPECT_EQ(list.m_elementList.elementAt(1), &list.rows().at(1)->element());
    EXPECT_EQ(list.addLink()->text(), QStringLiteral("<a href=\"1\">Add another</a>"));

    list.show();
    // QApplication::focusWidget reports a widget only in the active window, so the list has to be
    // shown and activated before the focus can be checked.
    QApplication::setActiveWindow(&list);
    emit list.addLink()->linkActivated(QStringLiteral("1"));
    ASSERT_EQ(list.rows().count(), 3);
    MUserGraphElementWidget* added = list.rows().at(2);
    auto* box = qobject_cast<QVBoxLayout*>(list.layout());
    ASSERT_NE(box, nullptr);
    // The new row goes in after the two existing ones, at index 2, and two other layout items
    // follow it.
    EXPECT_EQ(box->indexOf(added), 2);
    EXPECT_EQ(box->count(), 5);
    EXPECT_EQ(list.m_elementList.count(), 3);
    EXPECT_EQ(list.m_elementList.elementAt(2), &added->element());
    // A new row takes its colour from m_nNewElementColor, which was set before the link was used.
    EXPECT_EQ(added->element().color(), 0x0505F0);
    EXPECT_EQ(QApplication::focusWidget(), added->textEdit());
    // Adding an empty row is no edit; only typing into it is.
    EXPECT_EQ(changed.count(), 0);
    // The new row's edits reach the list's owner.
    QTest::keyClicks(added->textEdit(), QStringLiteral("x"));
    EXPECT_EQ(changed.count(), 1);
}

TEST(GraphElementListWidgetTest, SetElementsFillsRowsAndAddsWhatIsMissing)
{
    MUserGraphElementListWidget list;
    list.m_nNewElementColor = 0x0000FF;
    QSignalSpy changed(&list, &MUserGraphElementListWidget::changedByUser);
    // Gives the second row something to lose, so that a shorter list can be seen to leave it
    // alone.
    list.rows().at(1)->setElement(makeElement("kept", 0x00AA00, 1.5));

    // With fewer elements than rows, the extra rows are neither removed nor cleared. With four
    // elements, two rows are added.
    MUserGraphElementList one;
    one.append(new MUserGraphElement(makeElement("xx - 2", 0x111111, 0.65)));
    list.setElements(one);
    ASSERT_EQ(list.rows().count(), 2);
    EXPECT_EQ(list.rows().at(0)->textEdit()->text(), QStringLiteral("xx - 2"));
    EXPECT_EQ(list.rows().at(0)->element().widthFactor(), 0.65);
    EXPECT_EQ(list.rows().at(1)->element().text(), CString("kept"));

    MUserGraphElementList four;
    for (const char* text : {"a", "b", "c", "d"})
        four.append(new MUserGraphElement(makeElement(text, 0x222222, 1.0)));
    list.setElements(four);
    ASSERT_EQ(list.rows().count(), 4);
    // Rows created by setElements have to be entered in the element list as well, in the same
    // order, or they would not be drawn.
    ASSERT_EQ(list.m_elementList.count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.m_elementList.elementAt(i)->text(), four.elementAt(i)->text());

    // Recolouring reaches every row, and both the element and its swatch have to change: 0x0000FF
    // is pure red.
    list.setColor(0x0000FF);
    for (MUserGraphElementWidget* row : list.rows()) {
        EXPECT_EQ(row->element().color(), 0x0000FF);
        EXPECT_EQ(row->swatch()->color(), QColor(255, 0, 0));
    }
    // Filling rows, adding them and recolouring them are all silent for the list's owner.
    EXPECT_EQ(changed.count(), 0);
}

TEST(GraphElementListWidgetTest, DrawingMarksTheRowsThatFailed)
{
    MUserGraphElementListWidget list;
    list.rows().at(0)->setElement(makeElement("circle(2, 1, 3)", 0xAA0000, 1.0));
    // The closing parenthesis is missing, so this element cannot be drawn.
    list.rows().at(1)->setElement(makeElement("circle(2, 1", 0xAA0000, 1.0));
    MGeometryGraph graph(-8, 8, -8, 8, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    // Drawing stores each outcome in the element itself. As these are the rows' own elements, the
    // rows need only a refresh to show it.
    list.m_elementList.drawAll(&graph);
    list.updateControls();
    QLabel* good = list.rows().at(0)->warningLabel();
    QLabel* bad = list.rows().at(1)->warningLabel();
    EXPECT_TRUE(good->toolTip().isEmpty());
    EXPECT_TRUE(good->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(bad->toolTip().isEmpty());
    EXPECT_FALSE(bad->pixmap(Qt::ReturnByValue).isNull());
}
