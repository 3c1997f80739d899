#pragma once

// What the options dialogs of the two scientific-notation topics share:
// their forms place the same controls (quantity, question type, size of
// numbers, one radio group, "almost in scientific notation"), so one data
// exchange and one refresh serve both. The refresh shows "±q" with the
// largest exponent of the size before the samples are remade.

#include "generators/mqueryoptions.h"

class QAbstractButton;
class QAbstractSlider;
class QLabel;
class QLineEdit;

class MSciNotationOptionsBase : public MQueryOptions
{
public:
    void dataExchange(MExchangeContext& context) override;

protected:
    struct Controls
    {
        QLineEdit* quantity = nullptr;
        QAbstractButton* questionType = nullptr;
        QAbstractSlider* numberSize = nullptr;
        QAbstractButton* firstChoice = nullptr;
        QAbstractButton* unsimplified = nullptr;
        QLabel* rangeLabel = nullptr;
    };
    // The four working fields in stored order.
    struct Fields
    {
        qint32* multipleChoice = nullptr;
        qint32* numberSize = nullptr;
        qint32* choice = nullptr;
        qint32* unsimplified = nullptr;
    };

    explicit MSciNotationOptionsBase(QWidget* parent);
    // Called by the topic's constructor once its form is built.
    void bind(const Controls& controls, const Fields& fields);
    // The size-of-numbers label.
    void followOptions() override;

private:
    Controls m_controls;
    Fields m_fields;
};
