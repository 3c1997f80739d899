#pragma once

// One row of graph command editing: a warning mark (the orange dot, with the
// message of the last drawing as its tool tip), the command text, a colour
// swatch and a line thickness picker. The row owns the element it edits; a
// list widget's element list points at it, so the owner can draw the list,
// then ask the rows to show what the drawing reported.

#include "geometry/musergraphelement.h"
#include "math/melementstyle.h"

#include <QPixmap>
#include <QWidget>

class MColorPickerWidget;
class MPixmapComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

// The thickness picker's items: the width factor each sets, and its picture.
struct MThicknessItem
{
    double widthFactor;
    const char* picture;
};
constexpr int kThicknessItemCount = 3;
constexpr int kNormalThicknessItem = 1;
extern const MThicknessItem kThicknessItems[kThicknessItemCount];
// The item that shows the width factor: the one it approximately equals,
// else the normal one.
int thicknessItemForFactor(double widthFactor);
// The factor the item sets; the normal one for any other index.
double widthFactorForThicknessItem(int index);

class MUserGraphElementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementWidget(QWidget* parent = nullptr);
    ~MUserGraphElementWidget() override;

    MUserGraphElement& element() { return m_element; }
    const MUserGraphElement& element() const { return m_element; }
    QLineEdit* textEdit() const { return m_text; }
    MColorPickerWidget* swatch() const { return m_color; }
    MPixmapComboBox* thicknessCombo() const { return m_thicknessCombo; }
    QLabel* warningLabel() const { return m_warningLabel; }

    // As colorChanged, without announcing it.
    void setColor(const QColor& color);
    // Copies every field of the record, then shows it.
    void setElement(const MUserGraphElement& element);

signals:
    void changedByUser();

public slots:
    // Shows the element in the controls; announces nothing.
    void updateControls();
    void colorChanged(QColor color);

private slots:
    void on_thicknessCombo_currentIndexChanged(int index);
    void on_text_textChanged(const QString& text);

private:
    void setupUi();
    void retranslateUi();

    MUserGraphElement m_element;
    QPixmap m_warningPixmap;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_warningLabel = nullptr;
    QLineEdit* m_text = nullptr;
    MColorPickerWidget* m_color = nullptr;
    MPixmapComboBox* m_thicknessCombo = nullptr;
};
