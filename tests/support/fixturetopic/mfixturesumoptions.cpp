#include "mfixturesumoptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMaxAddendLimit = 1000;
constexpr int kCountLimit = 99;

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
    buildForm();
}

MFixtureSumOptions::~MFixtureSumOptions() = default;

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
    auto* typeRow = new QHBoxLayout(type);
    typeRow->addWidget(named(new QRadioButton(QStringLiteral("Free response"), type), "freeResponse"));
    typeRow->addWidget(named(new QRadioButton(QStringLiteral("Multiple choice"), type), "multipleChoice"));
    layout->addWidget(type);

    auto* options = new QGridLayout;
    options->addWidget(new QLabel(QStringLiteral("Largest addend:"), this), 0, 0);
    auto* slider = named(new QSlider(Qt::Horizontal, this), "IDC_MAXADDEND");
    slider->setRange(1, kMaxAddendLimit);
    options->addWidget(slider, 0, 1);
    options->addWidget(named(new QLabel(QStringLiteral("(1 to 20)"), this), "rangeLabel"), 0, 2);
    options->addWidget(new QLabel(QStringLiteral("Distinct questions (0: any):"), this), 1, 0);
    auto* distinct = named(new QSpinBox(this), "IDC_DISTINCTLIMIT");
    distinct->setRange(0, kCountLimit);
    options->addWidget(distinct, 1, 1);
    options->addWidget(new QLabel(QStringLiteral("Invalid first questions:"), this), 2, 0);
    auto* invalid = named(new QSpinBox(this), "IDC_INVALIDFIRST");
    invalid->setRange(0, kCountLimit);
    options->addWidget(invalid, 2, 1);
    layout->addLayout(options);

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
    buttons->addWidget(named(new QPushButton(QStringLiteral("Add && Continue"), this), "addContinue"));
    buttons->addWidget(named(new QPushButton(QStringLiteral("Cancel"), this), "cancel"));
    layout->addLayout(buttons);
}
