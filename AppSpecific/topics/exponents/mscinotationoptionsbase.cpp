/*
 * Serves both scientific-notation dialogs through pointers: a derived dialog passes its controls
 * and fields to bind, and from then on dataExchange and followOptions work on them without knowing
 * the topic.
 */
#include "mscinotationoptionsbase.h"

#include "mscinotationfields.h"

#include "generators/dataexchange.h"
#include "topicsupport/sizetable.h"

#include <QAbstractSlider>
#include <QLabel>

// Index 0 gives 2, 4 gives 6 and 8 gives 10; -1 or 9 falls back to 5.
int sciNotationLargestExponent(int sizeIndex)
{
    constexpr int kFallback = 5;
    constexpr int kSmallest = 2;
    return sizeIndex >= 0 && sizeIndex <= kSciNotationSizeIndexMax ? sizeIndex + kSmallest : kFallback;
}

MSciNotationOptionsBase::MSciNotationOptionsBase(QWidget* parent) : MQueryOptions(parent) {}

void MSciNotationOptionsBase::bind(const Controls& controls, const Fields& fields)
{
    m_controls = controls;
    m_fields = fields;
    // Keeps the slider within the indices that have an exponent of their own, so the fallback is
    // not reached from it.
    m_controls.numberSize->setRange(0, kSciNotationSizeIndexMax);
    setupCommonControls();
}

void MSciNotationOptionsBase::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    // Until bind has run the control pointers are null, so only the base's exchange takes place.
    if (!m_controls.quantity)
        return;
    exchangeLineEditInt(context, m_controls.quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_controls.questionType, m_fields.multipleChoice);
    exchangeSlider(context, m_controls.numberSize, m_fields.numberSize);
    exchangeRadioGroup(context, m_controls.firstChoice, m_fields.choice);
    exchangeCheckInt(context, m_controls.unsimplified, m_fields.unsimplified);
}

void MSciNotationOptionsBase::followOptions()
{
    if (m_controls.rangeLabel)
        m_controls.rangeLabel->setText(
            plusMinusLabel(sciNotationLargestExponent(*m_fields.numberSize)));
}
