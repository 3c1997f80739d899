/*
 * Keeps one graph element and its row of controls in step, in both directions. A user's edit goes
 * from the control's signal to a slot that writes m_element and then emits changedByUser. Values
 * set by code go the other way through updateControls, which fills the text and the thickness
 * picker silently so that those slots do not answer. The row does no drawing: it shows the error
 * text the element holds at the moment updateControls runs, so the owner has to call it after each
 * drawing.
 */
#include "musergraphelementwidget.h"

#include "mcolorpickerwidget.h"
#include "mpixmapcombobox.h"

#include "generators/dataexchange.h"
#include "util/numerichelpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

// The position in this table is the combo index, because the constructor adds the items in this
// order. kNormalThicknessItem has to stay the index of the 1.0 row.
const MThicknessItem kThicknessItems[kThicknessItemCount] = {
    {0.65, ":/res/Images/ThicknessThinner.png"},
    {1.0, ":/res/Images/ThicknessNormal.png"},
    {1.5, ":/res/Images/ThicknessThicker.png"},
};

namespace {

constexpr double kApproxFactor = 4.0;
constexpr int kRowWidth = 519;
constexpr int kRowHeight = 20;
constexpr int kWarningWidth = 8;
constexpr int kThicknessMinimumWidth = 60;
constexpr int kThicknessVerticalMargin = 4;

} // namespace

// A factor that matches no row is shown as the normal item, but the element keeps its own factor
// until the user picks another item.
int thicknessItemForFactor(double widthFactor)
{
    for (int i = 0; i < kThicknessItemCount; ++i) {
        if (isApproxEqual(widthFactor, kThicknessItems[i].widthFactor, kApproxFactor))
            return i;
    }
    return kNormalThicknessItem;
}

double widthFactorForThicknessItem(int index)
{
    // A combo box without a selection reports -1, which gives 1.0 here.
    if (index < 0 || index >= kThicknessItemCount)
        index = kNormalThicknessItem;
    return kThicknessItems[index].widthFactor;
}

MUserGraphElementWidget::MUserGraphElementWidget(QWidget* parent) : QWidget(parent)
{
    m_warningPixmap.load(QStringLiteral(":/res/Images/OrangeDot.png"));
    setupUi();
    const int side = m_text->sizeHint().height();
    m_color->setMinimumSize(side, side);
    m_color->setMaximumSize(side, side);
    setFocusProxy(m_text);
    {
        // setupUi has already connected the combo's slot. The first item added to an empty combo
        // moves the index from -1 to 0, which would otherwise write 0.65 into the element and
        // announce a change nobody made.
        const QSignalBlocker blocker(m_thicknessCombo);
        m_thicknessCombo->setMinimumWidth(kThicknessMinimumWidth);
        auto* delegate = new MPixmapItemDelegate(this);
        delegate->setMargins(0, kThicknessVerticalMargin);
        m_thicknessCombo->setItemDelegate(delegate);
        for (const MThicknessItem& item : kThicknessItems)
            m_thicknessCombo->addItem(QIcon(), QString(), QPixmap(QLatin1String(item.picture)));
    }
    connect(m_color, &MColorPickerWidget::changedByUser, this, &MUserGraphElementWidget::colorChanged);
    updateControls();
}

MUserGraphElementWidget::~MUserGraphElementWidget() = default;

void MUserGraphElementWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MUserGraphElementWidget"));
    resize(kRowWidth, kRowHeight);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
    m_warningLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_warningLabel->setMinimumWidth(kWarningWidth);
    m_warningLabel->setAlignment(Qt::AlignCenter);
    m_warningLabel->setPixmap(m_warningPixmap);
    m_layout->addWidget(m_warningLabel);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_layout->addWidget(m_text);
    m_color = new MColorPickerWidget(this);
    m_color->setObjectName(QStringLiteral("color"));
    m_layout->addWidget(m_color);
    m_thicknessCombo = new MPixmapComboBox(this);
    m_thicknessCombo->setObjectName(QStringLiteral("thicknessCombo"));
    m_layout->addWidget(m_thicknessCombo);
    retranslateUi();
    // Connects the two on_ slots by the object names given above. The controls must be created and
    // named before this call, and renaming one leaves its slot unconnected.
    QMetaObject::connectSlotsByName(this);
}

void MUserGraphElementWidget::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("MUserGraphElementWidget", "Form"));
    m_thicknessCombo->setToolTip(QCoreApplication::translate("MUserGraphElementWidget", "The thickness of the curve"));
}

void MUserGraphElementWidget::setColor(const QColor& color)
{
    // The element is written first and the swatch painted from it, so the swatch shows what was
    // really stored.
    m_element.setColor(bgrFromColor(color));
    m_color->setColor(colorFromBgr(m_element.color()));
}

void MUserGraphElementWidget::setElement(const MUserGraphElement& element)
{
    m_element = element;
    updateControls();
}

void MUserGraphElementWidget::updateControls()
{
    m_color->setColor(colorFromBgr(m_element.color()));
    setComboIndexSilently(m_thicknessCombo, thicknessItemForFactor(m_element.widthFactor()));
    // Setting the text puts the cursor at its end, which would disturb typing when the owner
    // refreshes the row after changedByUser. If the old position lies beyond the new text, the
    // cursor stays at the end.
    const int cursor = m_text->cursorPosition();
    setLineEditTextSilently(m_text, m_element.text());
    m_text->setCursorPosition(cursor);
    const QString error = m_element.errorText().toQString();
    m_warningLabel->setToolTip(error);
    // An empty pixmap hides the mark while the label keeps its minimum width, so the text fields
    // of stacked rows stay aligned.
    m_warningLabel->setPixmap(error.isEmpty() ? QPixmap() : m_warningPixmap);
}

void MUserGraphElementWidget::colorChanged(QColor color)
{
    setColor(color);
    emit changedByUser();
}

void MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged(int index)
{
    m_element.setWidthFactor(widthFactorForThicknessItem(index));
    emit changedByUser();
}

void MUserGraphElementWidget::on_text_textChanged(const QString& text)
{
    m_element.setText(CString(text));
    emit changedByUser();
}
