#include "mdescriminantoptions.h"

#include "mdescriminantgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mdescriminantoptions.h"

namespace {

constexpr int kLargestSizeIndex = 9;

} // namespace

MDescriminantOptions::MDescriminantOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDescriminantOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MDescriminantOptions::~MDescriminantOptions()
{
    delete m_ui;
}

void MDescriminantOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_FIND, &questionKind);
    exchangeRadioGroup(context, m_ui->IDC_RIGHTZERO, &equationForm);
    exchangeCheckInt(context, m_ui->IDC_DESCRIMINATE, &discriminateKinds);
}

void MDescriminantOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(QString::number(MDescriminantGenerator::largestNumberOfIndex(numberSize)));
    updateExamples();
}

void MDescriminantOptions::setPreset(qint32 size, qint32 kind, qint32 form, qint32 discriminate)
{
    numberSize = size;
    questionKind = kind;
    equationForm = form;
    discriminateKinds = discriminate;
}

void MDescriminantOptions::setEasyOptions()
{
    setPreset(1, 0, 0, 0);
}

void MDescriminantOptions::setMediumOptions()
{
    setPreset(3, 2, 1, 0);
}

void MDescriminantOptions::setHardOptions()
{
    setPreset(5, 2, 3, 1);
}
