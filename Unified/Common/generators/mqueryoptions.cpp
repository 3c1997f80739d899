#include "mqueryoptions.h"

#include "mgenerator.h"
#include "mpreviewwidget.h"
#include "mquestionwidget.h"

#include "questions/mquestion.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <atomic>
#include <functional>

namespace {

std::atomic<int> g_madeCount{ 0 };

// The quantity edit is as wide as this text in its own font.
const char kQuantityWidthText[] = "xxxxxx";
constexpr int kMaxQuantity = 99;
constexpr int kMaxQuantityDigits = 2;
// The size-of-numbers label keeps room for its widest usual text.
const char kRangeLabelWidest[] = "(\u00b1100)";
constexpr int kSliderPageStep = 2;
// Custom directions show on a light yellow ground.
const QColor kCustomDirectionsGround(255, 250, 224);

// The common controls' texts belong to this class, whichever topic shows them.
QString commonText(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("MQueryOptions", text, disambiguation);
}

template <typename T>
T* findNamed(const QObject* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

void setButtonText(const QObject* dialog, const char* name, const QString& text)
{
    if (auto* button = findNamed<QAbstractButton>(dialog, name))
        button->setText(text);
}

QString quantityLimitText()
{
    return commonText("Type a number of questions from 1 to %1.").arg(kMaxQuantity);
}

// Counts of 0 to 99. A third character typed is refused, so that "01"
// cannot become "010"; a larger count that a set already holds still shows
// whole, since only typing is checked.
class MQuantityValidator : public QIntValidator
{
public:
    explicit MQuantityValidator(QObject* parent)
        : QIntValidator(0, kMaxQuantity, parent)
    {
    }
    State validate(QString& input, int& position) const override
    {
        if (input.size() > kMaxQuantityDigits)
            return Invalid;
        return QIntValidator::validate(input, position);
    }
};

// Calls back whenever the watched widget changes its size; a child of it.
class MResizeWatcher : public QObject
{
public:
    MResizeWatcher(QWidget* watched, std::function<void()> resized)
        : QObject(watched)
        , m_resized(std::move(resized))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            m_resized();
        return false;
    }

private:
    std::function<void()> m_resized;
};

// The wait cursor for the time of one refresh.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// --- construction -------------------------------------------------------------------

MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent)
    , m_strAddContinueText(commonText("Add && Continue"))
{
    g_madeCount.fetch_add(1, std::memory_order_relaxed);
}

int MQueryOptions::madeCount()
{
    return g_madeCount.load(std::memory_order_relaxed);
}

MQueryOptions::~MQueryOptions()
{
    clearSamples();
}

void MQueryOptions::setupCommonControls()
{
    m_pQuantityEdit = findNamed<QLineEdit>(this, "quantity");
    m_pOkButton = findNamed<QPushButton>(this, "ok");
    m_pAddContinueButton = findNamed<QPushButton>(this, "addContinue");
    m_pCancelButton = findNamed<QPushButton>(this, "cancel");
    m_pMoreSamplesLabel = findNamed<QLabel>(this, "moreExamples");
    m_pDirectionsEdit = findNamed<QLineEdit>(this, "directions");

    if (m_pQuantityEdit) {
        const QFontMetrics metrics(m_pQuantityEdit->font());
        m_pQuantityEdit->setFixedSize(metrics.horizontalAdvance(QLatin1String(kQuantityWidthText)),
                                      m_pQuantityEdit->sizeHint().height());
    }

    if (m_pOkButton)
        connect(m_pOkButton, &QPushButton::clicked, this, &QDialog::accept);
    if (m_pCancelButton)
        connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (m_pAddContinueButton)
        connect(m_pAddContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    if (m_pDirectionsEdit)
        connect(m_pDirectionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    if (m_pQuantityEdit)
        connect(m_pQuantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    if (m_pMoreSamplesLabel)
        connect(m_pMoreSamplesLabel, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);

    if (m_pQuantityEdit) {
        m_pQuantityEdit->setValidator(new MQuantityValidator(this));
        // The limit shows where the count is typed: always as its tip, and
        // at once whenever a key is refused.
        m_pQuantityEdit->setToolTip(quantityLimitText());
        connect(m_pQuantityEdit, &QLineEdit::inputRejected, this, &MQueryOptions::onQuantityRefused);
    }

    if (auto* range = findNamed<QLabel>(this, "rangeLabel")) {
        const QString own = range->text();
        range->setText(QString::fromUtf8(kRangeLabelWidest));
        range->setMinimumSize(range->sizeHint());
        range->setText(own);
    }

    if (auto* easy = findNamed<QPushButton>(this, "easy"))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = findNamed<QPushButton>(this, "medium"))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = findNamed<QPushButton>(this, "hard"))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);

    m_pPreview = new MPreviewWidget;
    for (int i = 0; i < kMaxSamples; ++i)
        m_pPreview->addWidget(new MQuestionWidget);
    m_pPreview->previewLayout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    if (auto* area = findNamed<QScrollArea>(this, "preview")) {
        area->setWidgetResizable(true);
        area->setWidget(m_pPreview);
        new MResizeWatcher(area, [this] { fitSamplesToPreview(); });
    }

    setButtonText(this, "ok", commonText("OK"));
    setButtonText(this, "addContinue", commonText("Add && Continue"));
    setButtonText(this, "cancel", commonText("Cancel"));
    if (m_pMoreSamplesLabel)
        m_pMoreSamplesLabel->setText(QStringLiteral("<a href=\"More\">") + commonText("More samples")
                                     + QStringLiteral("</a>"));
    setButtonText(this, "easy", commonText("Easy", "Difficulty"));
    setButtonText(this, "medium", commonText("Medium", "Difficulty"));
    setButtonText(this, "hard", commonText("Hard", "Difficulty"));
    if (auto* label = findNamed<QLabel>(this, "numQuestionsLabel"))
        label->setText(commonText("Number of questions:"));
    if (auto* group = findNamed<QGroupBox>(this, "presetsGroup"))
        group->setTitle(commonText("Preset choices"));
    if (auto* group = findNamed<QGroupBox>(this, "typeGroup"))
        group->setTitle(commonText("Question type"));
    setButtonText(this, "freeResponse", commonText("Free response"));
    setButtonText(this, "multipleChoice", commonText("Multiple choice"));

    adjustSize();

    // Every option control refreshes the samples, whatever its name.
    const QList<QSlider*> sliders = findChildren<QSlider*>();
    for (QSlider* slider : sliders) {
        slider->setPageStep(kSliderPageStep);
        connect(slider, &QAbstractSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
    }
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QAbstractButton::clicked, this, &MQueryOptions::optionsChanged);
    for (QRadioButton* button : findChildren<QRadioButton*>())
        connect(button, &QAbstractButton::clicked, this, &MQueryOptions::optionsChanged);
    for (QSlider* slider : sliders)
        connect(slider, &QAbstractSlider::sliderReleased, this, &MQueryOptions::optionsChanged);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MQueryOptions::optionsChanged);
    connectPlainTextEdits();
}

// --- queries ---------------------------------------------------------------------------

void MQueryOptions::setSampleCount(unsigned n)
{
    m_nSampleCount = n > unsigned(kMaxSamples) ? kMaxSamples : int(n);
}

MQuestion* MQueryOptions::sample(int slot) const
{
    return slot >= 0 && slot < kMaxSamples ? m_samples[slot] : nullptr;
}

// --- plain text edits ---------------------------------------------------------------

void MQueryOptions::connectPlainTextEdits()
{
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::disconnectPlainTextEdits()
{
    const QList<QPlainTextEdit*> edits = findChildren<QPlainTextEdit*>();
    int failures = 0;
    for (QPlainTextEdit* edit : edits) {
        if (!disconnect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged))
            ++failures;
    }
    if (failures > 0)
        qWarning("Failed to disconnect signal for %i out of %i plain text edits", failures, int(edits.size()));
}

// --- samples ------------------------------------------------------------------------------

void MQueryOptions::clearSamples()
{
    for (int i = 0; i < kMaxSamples; ++i) {
        if (m_pPreview)
            m_pPreview->setQuestion(i, nullptr);
        delete m_samples[i];
        m_samples[i] = nullptr;
    }
}

void MQueryOptions::updateExamples()
{
    if (m_pGenerator) {
        const WaitCursor wait;
        clearSamples();
        // The samples appear one by one; input waits until the last is there.
        auto showProgress = [this]() {
            if (m_pPreview)
                m_pPreview->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        showProgress();
        for (int i = 0; i < m_nSampleCount; ++i) {
            MQuestion* question = m_pGenerator->makeValidQuestion();
            m_samples[i] = question;
            if (question) {
                question->setNumber(i + 1);
                question->setAnswerRevealed(true);
            }
            if (m_pPreview)
                m_pPreview->setQuestion(i, question);
            showProgress();
        }
    }
    if (!m_bPreviewFitted) {
        fitPreviewToScreen();
        m_bPreviewFitted = true;
        fitSamplesToPreview();
    } else {
        widenForSamples();
    }
    if (m_pDirectionsEdit) {
        // The edit's own change notification decides whether these are custom.
        if (m_bUseCustomDirections)
            m_pDirectionsEdit->setText(m_strCustomDirections.toQString());
        else if (m_pGenerator)
            m_pDirectionsEdit->setText(m_pGenerator->getDialogDirections().toQString());
        m_pDirectionsEdit->setCursorPosition(0);
        m_pDirectionsEdit->deselect();
    }
}

void MQueryOptions::fitSamplesToPreview()
{
    // The dialog first grows to show its samples as they print; what still
    // does not fit is scaled down to the preview's width, as the page view
    // scales its pages, so that every sample shows whole with all its
    // choices. The width leaves room for the vertical scroll bar, so that
    // the bar coming or going does not change the fit.
    auto* area = findNamed<QScrollArea>(this, "preview");
    if (!m_bPreviewFitted || !area || !m_pPreview)
        return;
    m_pPreview->setFitWidth(fitWidthOfPreview(*area));
}

int MQueryOptions::fitWidthOfPreview(const QScrollArea& area)
{
    return qMax(area.maximumViewportSize().width() - area.verticalScrollBar()->sizeHint().width(), 1);
}

// --- option changes and presets ----------------------------------------------------------

void MQueryOptions::updateData(bool save)
{
    const QScopedValueRollback<bool> loading(m_bLoadingControls, m_bLoadingControls || !save);
    MMFCDialog::updateData(save);
}

void MQueryOptions::optionsChanged()
{
    if (m_bLoadingControls)
        return;
    updateData(true);
    followOptions();
    updateExamples();
}

void MQueryOptions::notifyOptionsChanged()
{
    optionsChanged();
}

void MQueryOptions::applyPreset(void (MQueryOptions::*preset)())
{
    // Only what the preset assigns changes; every other field keeps what the
    // controls showed, and the count stays as typed (the exchange leaves it).
    updateData(true);
    (this->*preset)();
    if (m_pGenerator)
        m_pGenerator->keepVariantOptions();
    updateData(false);
    optionsChanged();
}

void MQueryOptions::onEasyClicked()
{
    applyPreset(&MQueryOptions::setEasyOptions);
}

void MQueryOptions::onMediumClicked()
{
    applyPreset(&MQueryOptions::setMediumOptions);
}

void MQueryOptions::onHardClicked()
{
    applyPreset(&MQueryOptions::setHardOptions);
}

void MQueryOptions::onSliderAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
        // The action is reported before the slider takes its new value.
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
        break;
    default:
        break;
    }
}

// --- quantity, directions and closing -----------------------------------------------------

void MQueryOptions::addAndContinue()
{
    updateData(true);
    done(kAddAndContinue);
}

void MQueryOptions::onQuantityChanged()
{
    bool enabled = true;
    if (m_pQuantityEdit) {
        bool ok = false;
        const int quantity = m_pQuantityEdit->text().toInt(&ok, 10);
        enabled = ok && quantity > 0;
    }
    if (m_pOkButton)
        m_pOkButton->setEnabled(enabled);
    if (m_pAddContinueButton)
        m_pAddContinueButton->setEnabled(enabled);
}

void MQueryOptions::onQuantityRefused()
{
    if (m_pQuantityEdit)
        QToolTip::showText(m_pQuantityEdit->mapToGlobal(QPoint(0, m_pQuantityEdit->height())), quantityLimitText(),
                           m_pQuantityEdit);
}

void MQueryOptions::onDirectionsChanged(QString str)
{
    const CString text(str);
    const CString own = m_pGenerator ? m_pGenerator->getDialogDirections() : CString();
    m_bUseCustomDirections = text != own ? 1 : 0;
    if (m_bUseCustomDirections) {
        m_strCustomDirections = text;
        if (m_pDirectionsEdit)
            m_pDirectionsEdit->setStyleSheet(QStringLiteral("QLineEdit{background:") + kCustomDirectionsGround.name()
                                             + QStringLiteral(";}"));
    } else {
        if (m_pDirectionsEdit)
            m_pDirectionsEdit->setStyleSheet(QString());
        m_strCustomDirections = CString();
    }
}

// --- showing -------------------------------------------------------------------------------

void MQueryOptions::showEvent(QShowEvent* /*event*/)
{
    // The base's show handling would place the dialog over its parent; it is
    // placed only when fitPreviewToScreen resizes it.
    updateData(false);
    onQuantityChanged();
    if (m_pAddContinueButton) {
        if (m_bShowAddContinue)
            m_pAddContinueButton->setText(m_strAddContinueText.toQString());
        m_pAddContinueButton->setVisible(m_bShowAddContinue != 0);
    }
    if (m_pQuantityEdit) {
        // A new set starts with an empty quantity, so OK waits for one.
        if (m_nNumQuestions > 0)
            m_pQuantityEdit->selectAll();
        else
            m_pQuantityEdit->clear();
        m_pQuantityEdit->setFocus(Qt::OtherFocusReason);
    }
    notifyOptionsChanged();
}
