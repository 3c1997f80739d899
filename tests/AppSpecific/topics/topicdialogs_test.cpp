// Every declared topic's options dialog, worked as a user works it: the
// question count stays as typed whatever option the user clicks or preset
// the user picks. The topics come from their one declaration, the controls
// from each dialog's own form.

#include "topics/algebra1topics.h"

#include "fixturetopic.h"
#include "topickit.h"

#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"

#include <QAbstractButton>
#include <QCheckBox>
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

} // namespace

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
