/*
 * Works the two insert-graph dialogs from code, without running them modally. A test sets or
 * clicks controls on form(), then reads the effect from workingGraph(), from the previews and, for
 * a graph handed back, from graph(). The helpers turn a preview into a list of short strings, so
 * its layout can be compared in one step. The dialogs share one stored unit setting, so a test
 * that checks sizes depends on its value when the dialog is made.
 */
#include "customquestions/maddgraphtochoicedlg.h"
#include "customquestions/maddgraphtoquestiondlg.h"
#include "customquestions/musergraphelementlistwidget.h"
#include "customquestions/musergraphelementwidget.h"

#include "geometry/mshape.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "ui/mprintablewidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Index of the unit in which the dialogs open, 0 for inches and 1 for cm; they write it back as
// well.
constexpr char kMarginUnits[] = "Defaults/MarginUnits";

// One word per object of the preview: "graph" for a plane, else its text.
QString describe(const MMathObject* object)
{
    if (!object)
        return QStringLiteral("?");
    // Asked before the text, so a plane is named "graph" whatever toText() would give for it.
    if (object->containsShape())
        return QStringLiteral("graph");
    return object->toText().toQString();
}

// The preview's rows when it shows a stack, else its one object.
QStringList previewRows(MPrintableWidget* preview)
{
    // An empty preview or another kind of printable gives a null list, which ends in the "not one
    // object" answer below.
    auto* list = dynamic_cast<MMathList*>(preview->currentPrintable());
    if (!list || list->count() != 1)
        return {QStringLiteral("not one object")};
    const MMathObject* only = list->at(0);
    // The type number 1008 marks a vertical list; the static_cast is valid just because it was
    // checked first.
    auto* rows = only->type() == 1008 ? static_cast<MVerticalList*>(only->getObject()) : nullptr;
    if (!rows)
        return {describe(only)};
    QStringList out;
    // A row that does not hold exactly one object becomes "?", so an unexpected layout fails the
    // comparison instead of being skipped.
    for (int i = 0; i < rows->count(); ++i)
        out << (rows->row(i)->count() == 1 ? describe(rows->row(i)->at(0)) : QStringLiteral("?"));
    return out;
}

// The middle row is a blank that keeps the text and the graph apart.
const QStringList kTextFirst = {"<Question Text>", " ", "graph"};
const QStringList kGraphFirst = {"graph", " ", "<Question Text>"};

MUserGraphElement* element(const char* text, int colour)
{
    auto* e = new MUserGraphElement;
    e->setText(text);
    e->setColor(colour);
    return e;
}

// Copies the bytes, so the result can be compared after the list has changed or gone.
QList<QByteArray> texts(const MUserGraphElementList& list)
{
    QList<QByteArray> out;
    for (int i = 0; i < list.count(); ++i)
        out << QByteArray(list.elementAt(i)->text().constData());
    return out;
}

} // namespace

TEST(AddGraphToQuestionDlgTest, OpensOnTheGraphAsPartOfTheQuestion)
{
    // Must come before the dialog is made, which takes its unit from the setting; the 2.0 below is
    // a width in inches.
    QSettings().setValue(kMarginUnits, 0);
    MAddGraphToQuestionDlg dialog;
    MAddGraphToQuestionDlgForm& f = *dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Graph"));
    EXPECT_TRUE(f.partOfQuestion->isChecked());
    EXPECT_TRUE(f.below->isChecked());
    EXPECT_TRUE(f.always->isChecked());
    // While the graph belongs to the question there is no choice of when to show it: "always" is
    // checked and both buttons are disabled.
    EXPECT_FALSE(f.always->isEnabled());
    EXPECT_FALSE(f.freeResponseOnly->isEnabled());
    EXPECT_TRUE(f.above->isEnabled());
    EXPECT_FALSE(f.answerElements->isEnabled());
    EXPECT_FALSE(f.answerElementsLabel->isEnabled());
    EXPECT_DOUBLE_EQ(f.options.physicalWidth->value(), 2.0);
    EXPECT_EQ(f.options.physicalWidth->maximum(), 12.0);
    EXPECT_EQ(f.options.xMin->minimum(), -1000000);
    EXPECT_EQ(f.options.logicalSizePresets->text(), QStringLiteral("Preset ranges"));
    EXPECT_EQ(previewRows(f.questionPartPreview), kTextFirst);
    // With the graph in the question, the answer part has nothing to draw and shows a blank.
    EXPECT_EQ(previewRows(f.answerPartPreview), QStringList({" "}));
    EXPECT_EQ(f.questionElements->m_elementList.elementAt(1)->color(), 0xAA0000);
    EXPECT_EQ(f.answerElements->m_elementList.elementAt(0)->color(), 0x0000FF);
    EXPECT_EQ(f.answerElements->m_nNewElementColor, 0x0000FF);
}

TEST(AddGraphToQuestionDlgTest, ModesMoveTheGraphAndOpenTheAnswerColumn)
{
    MAddGraphToQuestionDlg dialog;
    MAddGraphToQuestionDlgForm& f = *dialog.form();
    f.questionElements->rows().at(0)->textEdit()->setText(QStringLiteral("circle(0, 0, 2)"));
    // A click, since the dialog follows clicks and not a change of the checked state made from
    // code.
    f.workShape->click();
    EXPECT_EQ(dialog.workingGraph().m_bPartOfQuestion, 0);
    EXPECT_TRUE(f.freeResponseOnly->isEnabled());
    EXPECT_TRUE(f.always->isEnabled());
    EXPECT_TRUE(f.answerElements->isEnabled());
    EXPECT_TRUE(f.answerElementsLabel->isEnabled());
    EXPECT_FALSE(f.above->isEnabled());
    // Taking the graph out of the question switches off above and below, but the question preview
    // keeps its order.
    EXPECT_EQ(previewRows(f.questionPartPreview), kTextFirst);
    f.answerElements->rows().at(0)->textEdit()->setText(QStringLiteral("(1, 1)"));
    // The answer preview draws both lists on one plane.
    EXPECT_EQ(previewRows(f.answerPartPreview), QStringList({"graph"}));
    // Each list keeps its own drawn objects, though the answer preview shows them together.
    EXPECT_TRUE(f.questionElements->m_elementList.elementAt(0)->hasDrawnObject());
    EXPECT_TRUE(f.answerElements->m_elementList.elementAt(0)->hasDrawnObject());
    f.freeResponseOnly->click();
    EXPECT_EQ(dialog.workingGraph().m_bAlwaysShowGraph, 0);

    f.partOfQuestion->click();
    f.above->click();
    EXPECT_EQ(dialog.workingGraph().m_bPartOfQuestion, 1);
    EXPECT_EQ(dialog.workingGraph().m_bBelowText, 0);
    EXPECT_EQ(previewRows(f.questionPartPreview), kGraphFirst);
    // The answer row still holds "(1, 1)", but back in this mode it is no longer drawn.
    EXPECT_EQ(previewRows(f.answerPartPreview), QStringList({" "}));
}

TEST(AddGraphToQuestionDlgTest, GivesBackWhatItWasGivenWithItsFurtherRows)
{
    // Each value set here differs from what a new dialog shows, so a field that setGraph() or
    // graph() dropped would come back as its default.
    MUserQuestionGraph given;
    given.m_settings.setPhysicalSize(3000, 2000);
    given.m_settings.setRange(-3, 4, -5, 6);
    given.m_settings.setAxisUnits(3, 1);
    given.m_bPartOfQuestion = 0;
    given.m_bAlwaysShowGraph = 0;
    given.m_bBelowText = 0;
    // "circle(1" lacks its closing bracket and stands in the middle, so the test sees both the
    // failure and what happens to the row after it.
    for (const char* text : {"xx - 2", "circle(1", "(1, 2)"})
        given.m_questionElements.append(element(text, 0x00AA00));
    given.m_answerElements.append(element("y = x", 0x0000FF));

    MAddGraphToQuestionDlg dialog;
    dialog.setGraph(given);
    MAddGraphToQuestionDlgForm& f = *dialog.form();
    EXPECT_TRUE(f.workShape->isChecked());
    EXPECT_TRUE(f.freeResponseOnly->isChecked());
    EXPECT_TRUE(f.above->isChecked());
    EXPECT_EQ(f.options.xMin->value(), -3);
    // The command that cannot be drawn is marked; the preview still draws the others.
    EXPECT_FALSE(f.questionElements->rows().at(1)->warningLabel()->toolTip().isEmpty());
    EXPECT_TRUE(f.questionElements->m_elementList.elementAt(2)->hasDrawnObject());

    const MUserQuestionGraph back = dialog.graph();
    EXPECT_EQ(back.m_settings.m_dPhysicalWidth, 3000.0);
    EXPECT_EQ(back.m_settings.m_dPhysicalHeight, 2000.0);
    EXPECT_EQ(QList<int>({back.m_settings.m_nXMin, back.m_settings.m_nXMax, back.m_settings.m_nYMin,
                          back.m_settings.m_nYMax, back.m_settings.m_nXUnits}),
              QList<int>({-3, 4, -5, 6, 3}));
    EXPECT_EQ(QList<int>({back.m_bPartOfQuestion, back.m_bAlwaysShowGraph, back.m_bBelowText}), QList<int>({0, 0, 0}));
    EXPECT_EQ(texts(back.m_questionElements), QList<QByteArray>({"xx - 2", "circle(1", "(1, 2)"}));
    EXPECT_EQ(back.m_questionElements.elementAt(0)->color(), 0x00AA00);
    // One given element comes back with an empty second one, while the three question elements
    // come back as three: a list is filled up to two rows, not shortened.
    EXPECT_EQ(texts(back.m_answerElements), QList<QByteArray>({"y = x", ""}));
    // The returned settings do not point at the dialog's widgets, so the copy can outlive the
    // dialog.
    EXPECT_EQ(back.m_settings.controls().physicalWidth, nullptr);
}

TEST(AddGraphToQuestionDlgTest, UnitsComeFromAndGoBackToTheMarginSetting)
{
    // Index 1 is cm, so the default of 2 inches has to appear as 2 * 2.54 = 5.08.
    QSettings().setValue(kMarginUnits, 1);
    {
        MAddGraphToQuestionDlg dialog;
        EXPECT_EQ(dialog.form()->options.physicalUnits->currentIndex(), 1);
        EXPECT_DOUBLE_EQ(dialog.form()->options.physicalWidth->value(), 5.08);
        dialog.form()->options.physicalUnits->setCurrentIndex(0);
        // The unit is a preference and not part of the graph, so Cancel stores it too.
        dialog.reject();
    }
    // Read once the dialog is destroyed, so the check holds whether the value is written on
    // closing or on destruction.
    EXPECT_EQ(QSettings().value(kMarginUnits).toInt(), 0);
}

TEST(AddGraphToChoiceDlgTest, PlacesTheGraphBelowOrAboveThePlaceholder)
{
    QSettings().setValue(kMarginUnits, 0);
    MAddGraphToChoiceDlg dialog;
    MAddGraphToChoiceDlgForm& f = *dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Graph"));
    EXPECT_TRUE(f.below->isChecked());
    // The default of 1872 twips, shown in inches.
    EXPECT_DOUBLE_EQ(f.options.physicalWidth->value(), 1.3);
    EXPECT_DOUBLE_EQ(f.options.physicalHeight->value(), 1.3);
    EXPECT_EQ(previewRows(f.preview), QStringList({"<Choice Text>", " ", "graph"}));
    f.above->click();
    EXPECT_EQ(dialog.workingGraph().m_bBelowText, 0);
    EXPECT_EQ(previewRows(f.preview), QStringList({"graph", " ", "<Choice Text>"}));
    // Checking from code is not a click: the placement stays.
    f.below->setChecked(true);
    EXPECT_EQ(dialog.workingGraph().m_bBelowText, 0);
    // The button is already checked by the line above, yet click() still emits clicked(), and that
    // is what moves the graph.
    f.below->click();
    EXPECT_EQ(dialog.workingGraph().m_bBelowText, 1);
}

// The first width is in inches, so the unit setting must stand at 0 when this test starts.
TEST(AddGraphToChoiceDlgTest, ResetRestoresTheChoiceSizeInEitherUnit)
{
    MAddGraphToChoiceDlg dialog;
    MGraphOptionsForm& o = dialog.form()->options;
    o.bigger->click();
    // One press adds a tenth: 1.3 * 1.1 = 1.43.
    EXPECT_DOUBLE_EQ(o.physicalWidth->value(), 1.43);
    o.physicalUnits->setCurrentIndex(1);
    o.resetPhysicalSize->click();
    // 1.3 inches are 3.302 cm, which the box shows as 3.30 with its two decimals.
    EXPECT_DOUBLE_EQ(o.physicalWidth->value(), 3.3);
    // The stored size follows the rounded value in the box: 3.3 cm give about 1870.9 twips and not
    // the 1872 of the default.
    EXPECT_NEAR(dialog.workingGraph().m_settings.m_dPhysicalWidth, 3.3 * 1440 / 2.54, 1e-9);
}

TEST(AddGraphToChoiceDlgTest, GivesBackWhatItWasGivenAndStoresUnitsOnCancel)
{
    QSettings().setValue(kMarginUnits, 0);
    MUserChoiceGraph given;
    given.m_bBelowText = 0;
    given.m_settings.setRange(-2, 2, -1, 1);
    given.m_elements.append(element("y < x", 0x123456));
    {
        MAddGraphToChoiceDlg dialog;
        dialog.setGraph(given);
        EXPECT_TRUE(dialog.form()->above->isChecked());
        EXPECT_EQ(dialog.form()->options.yMin->value(), -1);
        const MUserChoiceGraph back = dialog.graph();
        EXPECT_EQ(back.m_bBelowText, 0);
        // The size was left at its default in the given graph, and a trip through the boxes
        // returns it exactly.
        EXPECT_EQ(back.m_settings.m_dPhysicalWidth, MUserChoiceGraph::kDefaultSize);
        EXPECT_EQ(QList<int>({back.m_settings.m_nXMin, back.m_settings.m_nXMax, back.m_settings.m_nYMin,
                              back.m_settings.m_nYMax}),
                  QList<int>({-2, 2, -1, 1}));
        EXPECT_EQ(texts(back.m_elements), QList<QByteArray>({"y < x", ""}));
        EXPECT_EQ(back.m_elements.elementAt(0)->color(), 0x123456);
        dialog.form()->options.physicalUnits->setCurrentIndex(1);
        dialog.reject();
    }
    EXPECT_EQ(QSettings().value(kMarginUnits).toInt(), 1);
    // Puts inches back, since the setting outlives this test and others read it.
    QSettings().setValue(kMarginUnits, 0);
}
