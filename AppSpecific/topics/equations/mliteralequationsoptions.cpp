#include "mliteralequationsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mliteralequationsoptions.h"

#include <QSignalBlocker>

namespace {

struct Preset
{
    bool noNumbers;
    bool varOneSide;
    qint32 numVariables;
    qint32 complexity;
};

// Easy is the only preset with numbers; Hard keeps "Some" with factoring.
constexpr Preset kEasy = { false, true, 0, 0 };
constexpr Preset kMedium = { true, false, 1, 0 };
constexpr Preset kHard = { true, false, 1, 1 };

void setPresetFields(MLiteralEquationsFields& o, const Preset& p)
{
    o.m_bNoNumbers = p.noNumbers;
    o.m_bVarOneSide = p.varOneSide;
    o.m_nNumVariables = p.numVariables;
    o.m_nComplexity = p.complexity;
}

} // namespace

MLiteralEquationsOptions::MLiteralEquationsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
    , m_ui(new Ui::MLiteralEquationsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MLiteralEquationsOptions::~MLiteralEquationsOptions()
{
    delete m_ui;
}

void MLiteralEquationsOptions::dataExchange(MExchangeContext& context)
{
    MStandardQueryOptions::dataExchange(context);
    exchangeCheckBool(context, m_ui->noNumbers, &m_bNoNumbers);
    exchangeCheckBool(context, m_ui->varOneSide, &m_bVarOneSide);
    exchangeRadioGroup(context, m_ui->few, &m_nNumVariables);
    exchangeRadioGroup(context, m_ui->noFactoring, &m_nComplexity);
}

void MLiteralEquationsOptions::followOptions()
{
    const bool alwaysIsolated = m_bNoNumbers && m_nNumVariables == 0 && m_nComplexity == 0;
    if (alwaysIsolated) {
        const QSignalBlocker quiet(m_ui->varOneSide);
        m_ui->varOneSide->setChecked(false);
        m_bVarOneSide = false;
    }
    m_ui->varOneSide->setEnabled(!alwaysIsolated);
}

void MLiteralEquationsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MLiteralEquationsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MLiteralEquationsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
