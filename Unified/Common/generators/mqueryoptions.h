#pragma once

// The base of every topic's options dialog. A question set makes its dialog
// the first time one is to be shown, keeps it for the rest of its life, and
// runs it modally whenever the user adds the topic or changes a set's
// options. Once made, the dialog's option fields are the live option values:
// the topic's question maker reads them directly, so every refresh stores
// the controls into the fields first and then makes the samples.
//
// The base finds the common controls of the topic's form by object name and
// wires them ("quantity", "ok", "addContinue", "cancel", "moreExamples",
// "directions", "rangeLabel", "easy", "medium", "hard", "numQuestionsLabel",
// "presetsGroup", "typeGroup", "freeResponse", "multipleChoice", "preview";
// "addContinue", "directions" and "preview" are required), connects every
// option control of the form to one refresh, shows up to four sample
// questions, grows the dialog once so that they fit on the screen, tracks
// custom directions and runs the preset buttons.
//
// A topic's options class: its constructor builds its form on the dialog,
// sets its fields to their defaults and slider ranges, then calls
// setupCommonControls(); its dataExchange calls this one first, then
// exchangeLineEditInt for "quantity" and m_nNumQuestions, then one exchange
// per option control; setEasyOptions and its two siblings assign fields only;
// a followOptions override updates the controls that follow the fields (a
// range label, which boxes are enabled), between optionsChanged's store and
// its new samples.

#include "mmfcdialog.h"

#include "foundation/cstring.h"

class MGenerator;
class MPreviewWidget;
class MQuestion;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;

class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    // The dialog result of "Add && Continue"; OK is 1, Cancel 0.
    static constexpr int kAddAndContinue = 909;
    static constexpr int kMaxSamples = 4;

    explicit MQueryOptions(QWidget* parent);
    ~MQueryOptions() override;

    // Options dialogs made so far in this process, so that a test can tell
    // what an operation built.
    static int madeCount();

    // Loading (save false) marks the dialog as loading its controls for the
    // time of the exchange.
    void updateData(bool save) override;
    // True while the fields go to the controls: a control that changes then
    // must not read the others back before they have their values, so an
    // optionsChanged override returns at once.
    bool loadingControls() const { return m_bLoadingControls; }

    // n samples per refresh, never more than four.
    void setSampleCount(unsigned n);
    int sampleCount() const { return m_nSampleCount; }
    MQuestion* sample(int slot) const;
    MPreviewWidget* preview() const { return m_pPreview; }

    // The custom question editor's plain text edits follow these.
    void connectPlainTextEdits();
    void disconnectPlainTextEdits();

    virtual void fitPreviewToScreen();
    // Runs optionsChanged(); a topic that must prepare its controls first
    // does so and then calls this.
    virtual void notifyOptionsChanged();
    // Preset values for the option fields; the controls are not touched.
    virtual void setEasyOptions() {}
    virtual void setMediumOptions() {}
    virtual void setHardOptions() {}

    int m_bShowAddContinue = 0;
    CString m_strAddContinueText;
    // The set that owns this dialog; set right after the set creates it.
    MGenerator* m_pGenerator = nullptr;
    int m_nNumQuestions = 0;
    // The directions as the user typed them, when they differ from the set's.
    CString m_strCustomDirections;
    int m_bUseCustomDirections = 0;

public slots:
    // New samples from the fields as they stand.
    void updateExamples();
    // Store, then close with kAddAndContinue.
    void addAndContinue();
    void onQuantityChanged();
    // A key the quantity refuses brings up the limit beside it.
    void onQuantityRefused();
    void onDirectionsChanged(QString str);
    // Store, then the controls that follow the fields, then new samples;
    // nothing while the controls are being loaded.
    virtual void optionsChanged();
    // A slider step refreshes once the slider holds its new value; a drag
    // refreshes on release instead.
    void onSliderAction(int action);
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

protected:
    // Finds and wires the common controls and every option control; once,
    // at the end of the topic's constructor.
    void setupCommonControls();
    void showEvent(QShowEvent* event) override;
    // The controls that follow the fields just stored.
    virtual void followOptions() {}

    MQuestion* m_samples[kMaxSamples] = { nullptr, nullptr, nullptr, nullptr };
    int m_nSampleCount = kMaxSamples;

    QLineEdit* m_pQuantityEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pAddContinueButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QLabel* m_pMoreSamplesLabel = nullptr;
    QLineEdit* m_pDirectionsEdit = nullptr;
    // Owned by the "preview" scroll area.
    MPreviewWidget* m_pPreview = nullptr;
    bool m_bPreviewFitted = false;

private:
    bool m_bLoadingControls = false;

    void applyPreset(void (MQueryOptions::*preset)());
    void clearSamples();
    // Once the dialog has been fitted: the samples within the preview's width.
    void fitSamplesToPreview();
    // On a later refresh: wider, within the screen, for samples wider than
    // the preview, before they are scaled down.
    void widenForSamples();
    // The width the samples fit in: the viewport's, less room for the
    // vertical scroll bar, so that the bar coming or going keeps the fit.
    static int fitWidthOfPreview(const QScrollArea& area);
};
