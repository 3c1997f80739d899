/*
 * Keeps a growing column of element rows, starting with two, above a link that adds another. Each
 * row owns its element, while m_elementList holds pointers to those elements in row order, so a
 * new row has to be entered in both the layout and the list. Changes made in a row are passed on
 * through this widget's own changedByUser().
 */
#include "musergraphelementlistwidget.h"

#include "musergraphelementwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kListWidth = 376;
constexpr int kListHeight = 92;
constexpr int kRowSpacing = 2;
constexpr int kListMargin = 4;
constexpr int kLinkIndent = 15;
constexpr int kLinkIndentHeight = 10;
// The link row and the bottom spacer follow the last row.
constexpr int kItemsAfterRows = 2;

} // namespace

MUserGraphElementListWidget::MUserGraphElementListWidget(QWidget* parent) : QWidget(parent)
{
    // Creates the rows and the link label, so it has to come before their elements are listed and
    // their signals connected.
    setupUi();
    m_elementList.append(&m_first->element());
    m_elementList.append(&m_second->element());
    setFocusProxy(m_first);
    connect(m_first, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
    connect(m_second, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
    connect(m_addLink, &QLabel::linkActivated, this, &MUserGraphElementListWidget::addElementWidget);
}

MUserGraphElementListWidget::~MUserGraphElementListWidget()
{
    // The rows own the elements the list points at.
    m_elementList.removeAll();
}

void MUserGraphElementListWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MUserGraphElementListWidget"));
    resize(kListWidth, kListHeight);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(kRowSpacing);
    m_layout->setContentsMargins(kListMargin, kListMargin, kListMargin, kListMargin);
    m_first = new MUserGraphElementWidget(this);
    m_first->setObjectName(QStringLiteral("questionElement_1"));
    m_layout->addWidget(m_first);
    m_second = new MUserGraphElementWidget(this);
    m_second->setObjectName(QStringLiteral("questionElement_2"));
    m_layout->addWidget(m_second);
    auto* linkRow = new QHBoxLayout();
    linkRow->setObjectName(QStringLiteral("horizontalLayout"));
    linkRow->addItem(new QSpacerItem(kLinkIndent, kLinkIndentHeight, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_addLink = new QLabel(this);
    m_addLink->setObjectName(QStringLiteral("addQuestionElement"));
    linkRow->addWidget(m_addLink);
    m_layout->addLayout(linkRow);
    // Takes up the spare height, so the rows stay together at the top when the widget grows.
    m_layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

void MUserGraphElementListWidget::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("MUserGraphElementListWidget", "Form"));
    // The text has to stay an anchor, translated or not, because linkActivated is emitted only for
    // links. The target "1" is not used: the connected slot takes no argument.
    m_addLink->setText(
        QCoreApplication::translate("MUserGraphElementListWidget", "<a href=\"1\">Add another</a>"));
}

QList<MUserGraphElementWidget*> MUserGraphElementListWidget::rows() const
{
    // Children come back in the order they were created, which is also their order in the layout,
    // as new rows go in after the existing ones.
    return findChildren<MUserGraphElementWidget*>();
}

void MUserGraphElementListWidget::setColor(int colour)
{
    // Reaches only the rows that exist now; a row added later gets m_nNewElementColor.
    for (MUserGraphElementWidget* row : rows())
        row->setColor(colorFromBgr(colour));
}

void MUserGraphElementListWidget::addElementWidget()
{
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box)
        return;
    auto* row = new MUserGraphElementWidget(this);
    // The first added row finds four items (two rows, the link row, the spacer) and goes in at 4 -
    // 2 = 2, just below the second row.
    box->insertWidget(box->count() - kItemsAfterRows, row);
    m_elementList.append(&row->element());
    row->setColor(colorFromBgr(m_nNewElementColor));
    connect(row, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
    row->setFocus(Qt::OtherFocusReason);
}

void MUserGraphElementListWidget::updateControls()
{
    for (MUserGraphElementWidget* row : rows())
        row->updateControls();
}

void MUserGraphElementListWidget::setElements(const MUserGraphElementList& list)
{
    // The shortfall is worked out once, before rows are added: five elements with two rows add
    // three. A shorter list removes no rows, and those past its end keep their elements.
    for (int missing = list.count() - rows().count(); missing > 0; --missing)
        addElementWidget();
    const QList<MUserGraphElementWidget*> found = rows();
    // Also bounded by the rows found, since addElementWidget() adds none when the layout is not a
    // QVBoxLayout.
    for (int i = 0; i < list.count() && i < found.count(); ++i)
        found.at(i)->setElement(*list.elementAt(i));
}
