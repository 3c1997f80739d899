#pragma once

// A stack of graph command rows: two to begin with, and one more each time
// the user follows "Add another". Its element list points at the rows' own
// elements, in row order, and owns none of them: the owner copies the list
// into its graph record or draws it while the rows live. Rows are never
// removed.

#include "geometry/musergraphelement.h"

#include <QList>
#include <QWidget>

class MUserGraphElementWidget;
class QLabel;
class QVBoxLayout;

class MUserGraphElementListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementListWidget(QWidget* parent = nullptr);
    ~MUserGraphElementListWidget() override;

    // Every row's colour, silently; the colour of rows added later is
    // m_nNewElementColor, which the owner sets as well.
    void setColor(int colour);
    // Shows the records in the first rows, adding rows when there are
    // fewer; rows beyond the records keep what they hold.
    void setElements(const MUserGraphElementList& list);
    // The rows in order.
    QList<MUserGraphElementWidget*> rows() const;
    QLabel* addLink() const { return m_addLink; }

    // Pointers to the rows' elements (not owned); read and written by the owner.
    MUserGraphElementList m_elementList;
    // 0x00BBGGRR; every owner sets it right after construction.
    int m_nNewElementColor = MUserGraphElement::kDefaultColor;

signals:
    void changedByUser();

public slots:
    void addElementWidget();
    void updateControls();

private:
    void setupUi();
    void retranslateUi();

    QVBoxLayout* m_layout = nullptr;
    MUserGraphElementWidget* m_first = nullptr;
    MUserGraphElementWidget* m_second = nullptr;
    QLabel* m_addLink = nullptr;
};
