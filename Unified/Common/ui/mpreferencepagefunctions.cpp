/*
 * Shows three notation styles of the dialog's working copy as radio buttons with pictures. The
 * constructor registers the pictures, sets the icons and then loads the controls; after that each
 * click slot, connected by name in setupUi, writes its style number straight into the record.
 * restoreDefaults changes the record first and then has loadControls check the matching buttons.
 */
#include "mpreferencepagefunctions.h"

#include "mpreferences.h"

#include "ui_mpreferencepagefunctions.h"

MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_ui(new Ui::MPreferencePageFunctions)
{
    m_ui->setupUi(this);
    loadPreferencePictures();
    const struct {
        QRadioButton* button;
        const char* picture;
    } pictures[] = {
        { m_ui->floor, "StyleFloor" },
        { m_ui->bracket, "StyleBracket" },
        { m_ui->hollow, "StyleHollow" },
        { m_ui->combSubscript, "Combinatorics-Subscript" },
        { m_ui->combFunction, "Combinatorics-Function" },
        { m_ui->vectBold, "VectorBold" },
        { m_ui->vectArrow, "VectorArrow" },
    };
    // Only a ratio of exactly 2 takes the 2x pictures, as in ":/res/Images/StyleFloor 2x.png"; at
    // 1.5 or 3 the plain name is used.
    const QString suffix = devicePixelRatioF() == 2.0 ? QStringLiteral(" 2x.png") : QStringLiteral(".png");
    for (const auto& entry : pictures)
        entry.button->setIcon(QIcon(QStringLiteral(":/res/Images/") + QLatin1String(entry.picture) + suffix));
    loadControls();
}

MPreferencePageFunctions::~MPreferencePageFunctions()
{
    delete m_ui;
}

void MPreferencePageFunctions::loadControls()
{
    const MPreferences& p = *preferences();
    // A number that is neither of the first two shows as hollow, but the record keeps it:
    // setChecked does not send clicked, so no slot here writes.
    if (p.greatIntStyle == qint32(GreatIntStyle::Floor))
        m_ui->floor->setChecked(true);
    else if (p.greatIntStyle == qint32(GreatIntStyle::SingleBracket))
        m_ui->bracket->setChecked(true);
    else
        m_ui->hollow->setChecked(true);
    (p.combinatoricsStyle != 0 ? m_ui->combFunction : m_ui->combSubscript)->setChecked(true);
    (p.vectorStyle != 0 ? m_ui->vectArrow : m_ui->vectBold)->setChecked(true);
}

void MPreferencePageFunctions::restoreDefaults()
{
    // A separate record supplies the factory values, so only this page's three fields change in
    // the working copy.
    MPreferences factory;
    factory.setDefaults();
    MPreferences& p = *preferences();
    p.greatIntStyle = factory.greatIntStyle;
    p.combinatoricsStyle = factory.combinatoricsStyle;
    p.vectorStyle = factory.vectorStyle;
    loadControls();
}

void MPreferencePageFunctions::on_floor_clicked()
{
    preferences()->greatIntStyle = qint32(GreatIntStyle::Floor);
}

void MPreferencePageFunctions::on_bracket_clicked()
{
    preferences()->greatIntStyle = qint32(GreatIntStyle::SingleBracket);
}

void MPreferencePageFunctions::on_hollow_clicked()
{
    preferences()->greatIntStyle = qint32(GreatIntStyle::HollowBracket);
}

void MPreferencePageFunctions::on_combSubscript_clicked()
{
    // loadControls takes zero as one form and any other number as the second, here and for
    // vectors, so a third style would need a branch there.
    preferences()->combinatoricsStyle = qint32(CombinatoricsStyle::Subscript);
}

void MPreferencePageFunctions::on_combFunction_clicked()
{
    preferences()->combinatoricsStyle = qint32(CombinatoricsStyle::Function);
}

void MPreferencePageFunctions::on_vectBold_clicked()
{
    preferences()->vectorStyle = qint32(VectorStyle::Bold);
}

void MPreferencePageFunctions::on_vectArrow_clicked()
{
    preferences()->vectorStyle = qint32(VectorStyle::Arrow);
}
