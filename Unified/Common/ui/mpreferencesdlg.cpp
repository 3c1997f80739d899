#include "mpreferencesdlg.h"

#include "mapplication.h"
#include "mpreferencecarryover.h"
#include "mpreferencepagechoices.h"
#include "mpreferencepagefunctions.h"
#include "mpreferencepagegeneral.h"
#include "mpreferencepageheading.h"
#include "mpreferencepagelayout.h"
#include "mpreferencepagemargins.h"
#include "mpreferencepageorrel.h"

#include "math/melementstyle.h"
#include "service/morrelinterface.h"
#include "ui_mpreferencesdlg.h"

#include <QPushButton>

namespace {

// The list is made wide enough for its longest name with room to spare.
const char kListWidthSample[] = "Default Page Settings xxxxxxxx";

} // namespace

MPreferencesDlg::MPreferencesDlg(QWidget* parent)
    : QDialog(parent)
    , m_preferences(MApplication::instance()->preferences())
    , m_ui(new Ui::MPreferencesDlg)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QStackedWidget* stack = m_ui->stackedWidget;
    stack->addWidget(new MPreferencePageGeneral(&m_preferences, this));
    stack->addWidget(new MPreferencePageHeading(&m_preferences, this));
    stack->addWidget(new MPreferencePageChoices(&m_preferences, this));
    stack->addWidget(new MPreferencePageMargins(&m_preferences, this));
    stack->addWidget(new MPreferencePageLayout(&m_preferences, this));
    stack->addWidget(new MPreferencePageFunctions(&m_preferences, this));
    stack->addWidget(new MPreferencePageOrrel(&m_preferences, this));

    QListWidget* list = m_ui->listWidget;
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QLatin1String(kListWidthSample)));
    // Fonts differ between platforms: where the pages need more room than
    // the form's sizes give them, the stack and the dialog grow rather than
    // cut the pages off.
    ensurePolished();
    stack->setMinimumSize(stack->minimumSize().expandedTo(stack->minimumSizeHint()));
    const QSize needed = minimumSizeHint();
    setMinimumSize(minimumSize().expandedTo(needed));
    resize(size().expandedTo(needed));

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &MPreferencesDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &MPreferencesDlg::reject);
    connect(m_ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &MPreferencesDlg::onRestoreDefaults_clicked);
    connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
}

MPreferencesDlg::~MPreferencesDlg()
{
    // The pages write their own settings keys as they go; they must go while
    // the working copy they point at still exists.
    QStackedWidget* stack = m_ui->stackedWidget;
    while (QWidget* page = stack->widget(0)) {
        stack->removeWidget(page);
        delete page;
    }
    delete m_ui;
}

MPreferencePage* MPreferencesDlg::page(int row) const
{
    return qobject_cast<MPreferencePage*>(m_ui->stackedWidget->widget(row));
}

void MPreferencesDlg::accept()
{
    for (int row = 0; row < m_ui->stackedWidget->count(); ++row) {
        MPreferencePage* candidate = page(row);
        // The refusing page has told the user why.
        if (candidate && !candidate->okToAccept()) {
            m_ui->listWidget->setCurrentRow(row);
            return;
        }
    }
    QDialog::accept();
}

void MPreferencesDlg::onRestoreDefaults_clicked()
{
    if (MPreferencePage* current = page(m_ui->listWidget->currentRow()))
        current->restoreDefaults();
}

void MPreferencesDlg::wasAccepted()
{
    MApplication* app = MApplication::instance();
    MPreferences& global = app->preferences();
    const MPreferences before = global;
    global = m_preferences;
    global.applyNotationStyles();
    setLineThicknessFactor(global.lineThickness);
    const MPreferenceChanges changes = carryPreferencesOver(before, global, app->document());
    if (changes.loginOptions)
        app->orrelInterface().applyLoginOptions();
    global.save();
}
