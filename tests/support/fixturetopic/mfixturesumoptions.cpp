/*
 * Builds the options form in code and moves its values to and from the dialog's fields. buildForm
 * gives each control that is looked up here an object name, and dataExchange finds it by that
 * name, copying in the direction context.save selects. The presets write only to a field, while
 * optionsChanged reads the form first and then updates what depends on it. A name changed in one
 * place has to be changed in the other, since a failed findChild gives null.
 */
#include "mfixturesumoptions.h"

#include "generators/dataexchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMaxAddendLimit = 1000;
constexpr int kDistinctLimit = 99;
// Tests drive a set into making nothing but invalid questions.
constexpr int kInvalidFirstLimit = 1000000000;
// Sizes the name and text tables in buildForm and bounds the loop over them.
constexpr int kOrderButtons = 3;

// Returns the widget with its own type, so a control can be created, named and added to a layout
// in a single expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MFixtureSumOptions::MFixtureSumOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    // The form is built first so that its controls exist when the common setup runs.
    buildForm();
    setupCommonControls();
}

MFixtureSumOptions::~MFixtureSumOptions() = default;

void MFixtureSumOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, findChild<QLineEdit*>(QStringLiteral("quantity")), &m_nNumQuestions);
    exchangeRadioGroup(context, findChild<QRadioButton*>(QStringLiteral("multipleChoice")), &m_bMultipleChoice);
    exchangeSlider(context, findChild<QSlider*>(QStringLiteral("IDC_MAXADDEND")), &m_nMaxAddend);
    // Spin boxes have no exchange function of their own.
    auto* distinct = findChild<QSpinBox*>(QStringLiteral("IDC_DISTINCTLIMIT"));
    auto* invalid = findChild<QSpinBox*>(QStringLiteral("IDC_INVALIDFIRST"));
    // Saving reads the boxes into the fields; otherwise the fields are shown in the boxes. Both
    // pointers are used without a test, so buildForm must have made both boxes.
    if (context.save) {
        m_nDistinctLimit = distinct->value();
        m_nInvalidFirst = invalid->value();
    } else {
        setSpinBoxSilently(distinct, m_nDistinctLimit);
        setSpinBoxSilently(invalid, m_nInvalidFirst);
    }
    // The fields from here on are not part of MFixtureSumFields, so the set neither copies nor
    // stores them.
    exchangeCheckInt(context, findChild<QCheckBox*>(QStringLiteral("IDC_SHOWWORK")), &m_bShowWork);
    exchangeCheckBool(context, findChild<QCheckBox*>(QStringLiteral("IDC_BOLD")), &m_bBold);
    exchangeComboIndex(context, findChild<QComboBox*>(QStringLiteral("IDC_LAYOUT")), &m_nLayout);
    exchangePlainText(context, findChild<QPlainTextEdit*>(QStringLiteral("IDC_NOTE")), &m_strNote);
    exchangeRadioGroup(context, findChild<QRadioButton*>(QStringLiteral("IDC_ORDER0")), &m_nOrder);
}

void MFixtureSumOptions::setEasyOptions()
{
    // Only the largest addend changes; the other options keep their values.
    m_nMaxAddend = kEasyMaxAddend;
}

void MFixtureSumOptions::setMediumOptions()
{
    m_nMaxAddend = kMediumMaxAddend;
}

void MFixtureSumOptions::setHardOptions()
{
    m_nMaxAddend = kHardMaxAddend;
}

void MFixtureSumOptions::optionsChanged()
{
    // The form is read first because the label is written from m_nMaxAddend: with the slider moved
    // to 50 it must say (1 to 50), not the earlier value.
    updateData(true);
    findChild<QLabel*>(QStringLiteral("rangeLabel"))->setText(QStringLiteral("(1 to %1)").arg(m_nMaxAddend));
    updateExamples();
}

void MFixtureSumOptions::buildForm()
{
    setWindowTitle(QStringLiteral("Sums of Integers"));
    auto* layout = new QVBoxLayout(this);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(named(new QLabel(QStringLiteral("Number of questions:"), this), "numQuestionsLabel"));
    quantityRow->addWidget(named(new QLineEdit(this), "quantity"));
    layout->addLayout(quantityRow);

    auto* presets = named(new QGroupBox(QStringLiteral("Preset choices"), this), "presetsGroup");
    auto* presetRow = new QHBoxLayout(presets);
    presetRow->addWidget(named(new QPushButton(QStringLiteral("Easy"), presets), "easy"));
    presetRow->addWidget(named(new QPushButton(QStringLiteral("Medium"), presets), "medium"));
    presetRow->addWidget(named(new QPushButton(QStringLiteral("Hard"), presets), "hard"));
    layout->addWidget(presets);

    auto* type = named(new QGroupBox(QStringLiteral("Question type"), this), "typeGroup");
    // Sharing this group box as parent makes the two buttons exclude each other without affecting
    // the order buttons further down.
    auto* typeRow = new QHBoxLayout(type);
    typeRow->addWidget(named(new QRadioButton(QStringLiteral("Free response"), type), "freeResponse"));
    typeRow->addWidget(named(new QRadioButton(QStringLiteral("Multiple choice"), type), "multipleChoice"));
    layout->addWidget(type);

    auto* options = new QGridLayout;
    options->addWidget(new QLabel(QStringLiteral("Largest addend:"), this), 0, 0);
    auto* slider = named(new QSlider(Qt::Horizontal, this), "IDC_MAXADDEND");
    // Starting at 1 keeps the range the addends are drawn from from being empty. Qt clamps what a
    // slider is given, so a field of 5000 would show as 1000 and be read back as 1000.
    slider->setRange(1, kMaxAddendLimit);
    options->addWidget(slider, 0, 1);
    options->addWidget(named(new QLabel(QStringLiteral("(1 to 20)"), this), "rangeLabel"), 0, 2);
    options->addWidget(new QLabel(QStringLiteral("Distinct questions (0: any):"), this), 1, 0);
    auto* distinct = named(new QSpinBox(this), "IDC_DISTINCTLIMIT");
    // 0 has to stay selectable, as it turns the limit off.
    distinct->setRange(0, kDistinctLimit);
    options->addWidget(distinct, 1, 1);
    options->addWidget(new QLabel(QStringLiteral("Invalid first questions:"), this), 2, 0);
    auto* invalid = named(new QSpinBox(this), "IDC_INVALIDFIRST");
    invalid->setRange(0, kInvalidFirstLimit);
    options->addWidget(invalid, 2, 1);
    options->addWidget(named(new QCheckBox(QStringLiteral("Show work space"), this), "IDC_SHOWWORK"), 3, 0);
    options->addWidget(named(new QCheckBox(QStringLiteral("Bold sums"), this), "IDC_BOLD"), 3, 1);
    options->addWidget(new QLabel(QStringLiteral("Layout:"), this), 4, 0);
    auto* arrangement = named(new QComboBox(this), "IDC_LAYOUT");
    // The index is what is exchanged with m_nLayout, so the item order matters: Across is 0 and
    // Down is 1.
    arrangement->addItems({ QStringLiteral("Across"), QStringLiteral("Down") });
    options->addWidget(arrangement, 4, 1);
    layout->addLayout(options);

    auto* order = new QGroupBox(QStringLiteral("Order of addends"), this);
    auto* orderRow = new QHBoxLayout(order);
    auto* orderGroup = new QButtonGroup(this);
    const char* const orderNames[kOrderButtons] = { "IDC_ORDER0", "IDC_ORDER1", "IDC_ORDER2" };
    const char* const orderTexts[kOrderButtons] = { "Any", "Smaller first", "Larger first" };
    for (int i = 0; i < kOrderButtons; ++i) {
        auto* button = named(new QRadioButton(QString::fromLatin1(orderTexts[i]), order), orderNames[i]);
        orderGroup->addButton(button);
        orderRow->addWidget(button);
    }
    layout->addWidget(order);

    layout->addWidget(new QLabel(QStringLiteral("Note:"), this));
    auto* note = named(new QPlainTextEdit(this), "IDC_NOTE");
    // Three times the font height keeps the note box to about three lines.
    note->setMaximumHeight(note->fontMetrics().height() * 3);
    layout->addWidget(note);

    auto* directionsRow = new QHBoxLayout;
    directionsRow->addWidget(new QLabel(QStringLiteral("Directions:"), this));
    directionsRow->addWidget(named(new QLineEdit(this), "directions"));
    layout->addLayout(directionsRow);

    auto* preview = named(new QScrollArea(this), "preview");
    preview->setWidgetResizable(true);
    layout->addWidget(preview);
    layout->addWidget(named(new QLabel(this), "moreExamples"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named(new QPushButton(QStringLiteral("OK"), this), "ok"));
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    buttons->addWidget(named(new QPushButton(QStringLiteral("Add && Continue"), this), "addContinue"));
    buttons->addWidget(named(new QPushButton(QStringLiteral("Cancel"), this), "cancel"));
    layout->addLayout(buttons);
}
