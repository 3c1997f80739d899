// Every declared topic's options dialog, worked as a user works it: the
// question count stays as typed whatever option the user clicks or preset
// the user picks, and a variant (a topic reached under its own name, which
// starts another topic with one choice made) keeps that choice on every
// preset while the preset sets its size. The topics and variants come from
// their one declaration and the registry, the options from what each
// dialog's own controls show.

#include "topics/algebra1topics.h"

#include "fixturetopic.h"
#include "topickit.h"

#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "support/archivetesting.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QSlider>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace topicdialogs_test {

namespace {

std::string topicName(const ::testing::TestParamInfo<int>& info)
{
    return algebra1TopicClassName(info.param);
}

// A new set of the topic, by its class name, its dialog shown as when the
// topic is picked (a new set's count is empty). The samples are left out:
// they take time and change nothing here.
struct MShownTopic
{
    explicit MShownTopic(const char* className)
    {
        registerAlgebra1Topics();
        CRuntimeClass* record = findRuntimeClass(CString(className));
        EXPECT_NE(record, nullptr) << className;
        if (record)
            set.reset(dynamic_cast<MGenerator*>(record->CreateObject()));
        EXPECT_TRUE(set) << className;
        dialog = set ? set->getOptionsDialog() : nullptr;
        EXPECT_NE(dialog, nullptr) << className;
        if (!dialog)
            return;
        dialog->setSampleCount(0);
        set->settingsToDialog();
        dialog->show();
        quantity = dialog->findChild<QLineEdit*>(QStringLiteral("quantity"));
        EXPECT_NE(quantity, nullptr) << className;
    }
    ~MShownTopic()
    {
        if (dialog)
            dialog->hide();
        set.reset();
        flushDeferredDeletes();
    }
    MShownTopic(const MShownTopic&) = delete;
    MShownTopic& operator=(const MShownTopic&) = delete;

    std::unique_ptr<MGenerator> set;
    MQueryOptions* dialog = nullptr;
    QLineEdit* quantity = nullptr;
};

// The declared topics whose registered base is a declared topic: the
// variants, each with its base.
QList<QPair<QString, QString>> declaredVariants()
{
    registerAlgebra1Topics();
    QStringList declared;
    for (int i = 0; i < algebra1TopicCount(); ++i)
        declared << QString::fromLatin1(algebra1TopicClassName(i));
    QList<QPair<QString, QString>> variants;
    for (const QString& name : declared) {
        const CRuntimeClass* record = findRuntimeClass(CString(name));
        const QString base = record ? record->getBaseClassName().toQString() : QString();
        if (declared.contains(base))
            variants << qMakePair(name, base);
    }
    return variants;
}

// The radio buttons that exclude each other with the button: its group's,
// or else its parent's own radio buttons.
QList<const QAbstractButton*> radioGroupOf(const QAbstractButton& button)
{
    QList<const QAbstractButton*> members;
    if (const QButtonGroup* group = button.group()) {
        for (const QAbstractButton* member : group->buttons())
            members << member;
        return members;
    }
    for (const QRadioButton* member :
         button.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        members << member;
    return members;
}

// One option of a dialog as its controls show it: a radio group (named
// after its first button) by the index of its checked button, a box
// checked or not, a slider's or spin box's value, a list's choice.
QString optionName(const QWidget& control)
{
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        return QStringLiteral("group of ") + radioGroupOf(*radio).first()->objectName();
    return control.objectName();
}

using MShownOptions = QMap<QString, int>;

MShownOptions shownOptions(const QWidget& dialog)
{
    MShownOptions shown;
    for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        const QList<const QAbstractButton*> group = radioGroupOf(*radio);
        if (radio->isChecked() || !shown.contains(optionName(*radio)))
            shown.insert(optionName(*radio), radio->isChecked() ? int(group.indexOf(radio)) : -1);
    }
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        shown.insert(optionName(*box), box->isChecked() ? 1 : 0);
    for (const QSlider* slider : dialog.findChildren<QSlider*>())
        shown.insert(optionName(*slider), slider->value());
    for (const QSpinBox* box : dialog.findChildren<QSpinBox*>())
        shown.insert(optionName(*box), box->value());
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        shown.insert(optionName(*list), list->currentIndex());
    return shown;
}

// Whether the dialog's own rules hold the option, so that no preset sets
// it: each of its controls is disabled.
bool heldByTheDialog(const QWidget& dialog, const QString& option)
{
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if ((qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QSlider*>(control)
             || qobject_cast<const QSpinBox*>(control) || qobject_cast<const QComboBox*>(control))
            && optionName(*control) == option && control->isEnabled())
            return false;
    }
    return true;
}

// The options of a size, which the presets set: the sliders of the size of
// numbers and the group of the data-set size (of "smallSize").
QStringList sizeOptions(const QWidget& dialog)
{
    QStringList names;
    for (const QSlider* slider : dialog.findChildren<QSlider*>())
        names << optionName(*slider);
    if (const auto* small = dialog.findChild<QRadioButton*>(QStringLiteral("smallSize")))
        names << optionName(*small);
    return names;
}

// A new set of the class with its dialog's controls showing its options.
std::unique_ptr<MGenerator> newSetShown(const QString& className)
{
    std::unique_ptr<MGenerator> set;
    if (CRuntimeClass* record = findRuntimeClass(CString(className)))
        set.reset(dynamic_cast<MGenerator*>(record->CreateObject()));
    if (set && set->getOptionsDialog()) {
        set->getOptionsDialog()->setSampleCount(0);
        set->settingsToDialog();
        set->getOptionsDialog()->updateData(false);
    }
    return set;
}

} // namespace

// Scientific notation's Dividing stays on Divide, the stem-and-leaf topic
// on its chart, Mean on the mean, on every preset; the preset still sets the
// size as it does on the base, but where the variant's own rules hold it.
TEST(TopicVariants, EveryPresetKeepsWhatTheVariantNamesAndSetsTheSize)
{
    const QList<QPair<QString, QString>> variants = declaredVariants();
    ASSERT_GE(variants.size(), 20);
    const MTopicPreset presets[] = { MTopicPreset::kEasy, MTopicPreset::kMedium, MTopicPreset::kHard };
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.first.toStdString());
        std::unique_ptr<MGenerator> made = newSetShown(variant.first);
        std::unique_ptr<MGenerator> base = newSetShown(variant.second);
        ASSERT_TRUE(made && base && made->getOptionsDialog() && base->getOptionsDialog());
        // What the variant names: the options its dialog starts with unlike its base's.
        const MShownOptions start = shownOptions(*made->getOptionsDialog());
        const MShownOptions baseStart = shownOptions(*base->getOptionsDialog());
        ASSERT_EQ(start.keys(), baseStart.keys());
        QStringList named;
        for (const QString& name : start.keys()) {
            if (start.value(name) != baseStart.value(name))
                named << name;
        }
        // A variant whose promise no control shows (a kind the dialog does
        // not offer) differs from its base in what it stores.
        if (named.isEmpty())
            EXPECT_NE(storeObject(made.get()), storeObject(base.get())) << "the variant names nothing";
        const QStringList sizes = sizeOptions(*made->getOptionsDialog());

        for (const MTopicPreset preset : presets) {
            const MTopicOptions options = topicPreset(preset);
            SCOPED_TRACE(options.name.toStdString());
            std::unique_ptr<MGenerator> set = newSetShown(variant.first);
            std::unique_ptr<MGenerator> reference = newSetShown(variant.second);
            options.apply(*set);
            options.apply(*reference);
            const MShownOptions shown = shownOptions(*set->getOptionsDialog());
            const MShownOptions expected = shownOptions(*reference->getOptionsDialog());
            for (const QString& name : named) {
                if (!sizes.contains(name))
                    EXPECT_EQ(shown.value(name), start.value(name)) << name.toStdString() << " is not kept";
            }
            for (const QString& name : sizes) {
                if (!heldByTheDialog(*set->getOptionsDialog(), name))
                    EXPECT_EQ(shown.value(name), expected.value(name)) << name.toStdString() << " is not set";
            }
        }
    }
    flushDeferredDeletes();
}

class TopicDialog : public ::testing::TestWithParam<int>
{
};

// The options a user clicks before typing the count, or after, never
// rewrite the count: an empty count does not turn into "0".
TEST_P(TopicDialog, TheCountStaysAsTypedWhateverTheUserClicks)
{
    const char* className = algebra1TopicClassName(GetParam());
    MShownTopic topic(className);
    ASSERT_TRUE(topic.dialog && topic.quantity);
    ASSERT_EQ(topic.quantity->text(), QString()) << "a new set's count starts empty";

    // The question type first (where the user goes first), then every other
    // option the form holds, then the presets.
    QList<QAbstractButton*> clicks;
    for (const char* name : { "multipleChoice", "freeResponse" }) {
        if (auto* button = topic.dialog->findChild<QAbstractButton*>(QLatin1String(name)))
            clicks << button;
    }
    ASSERT_FALSE(clicks.isEmpty()) << className << " shows no question type";
    for (QRadioButton* button : topic.dialog->findChildren<QRadioButton*>()) {
        if (!clicks.contains(button))
            clicks << button;
    }
    for (QCheckBox* box : topic.dialog->findChildren<QCheckBox*>())
        clicks << box;
    for (const char* name : { "easy", "medium", "hard" }) {
        if (auto* button = topic.dialog->findChild<QPushButton*>(QLatin1String(name)))
            clicks << button;
    }

    for (const QString& typed : { QString(), QStringLiteral("12") }) {
        topic.quantity->setText(typed);
        for (QAbstractButton* button : clicks) {
            if (!button->isEnabled() || !button->isVisibleTo(topic.dialog))
                continue;
            button->click();
            EXPECT_EQ(topic.quantity->text(), typed)
                << className << ": after " << button->objectName().toStdString() << " with the count \""
                << typed.toStdString() << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DeclaredTopics, TopicDialog, ::testing::Range(0, algebra1TopicCount()), topicName);

} // namespace topicdialogs_test
