/*
 * Checks the topic list, which fills a list widget from a catalogue, shows it in index or
 * suggested order, narrows it by a search text and creates an object when a topic row is
 * activated. A test hands a catalogue to fillTopicList(), works the search line and the order box,
 * and reads the rows' texts, fonts and class records. Rows know their topics by class name, so the
 * class records must be built before such a topic can be found. The list also writes to the
 * application's shared preferences and to the settings, and the fixture undoes both. The edition's
 * catalogue supplies real titles and counts, and two small ones supply the special cases.
 */
#include "ui/mtopiclist.h"

#include "catalogue/malgebra1catalogue.h"
#include "support/scriptedinteraction.h"
#include "ui/mapplication.h"

#include "foundation/cobject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace mtopiclist_test {

namespace {

// The controls of the dock, the list over them and the preferences the list
// changes, put back afterwards.
class TopicListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedPreferences = preferences();
        // The positions carry the meaning: entry 0 is the index order and entry 1 the suggested
        // one, which showSuggestedOrder() relies on.
        m_order.addItems({ QStringLiteral("Index Order"), QStringLiteral("Suggested Order") });
        // Built after the box has its entries, since the list works with these three controls and
        // does not make its own.
        m_list = std::make_unique<MTopicList>(&m_search, &m_order, &m_widget);
    }
    void TearDown() override
    {
        // The list goes first, so that it can no longer change the preferences once they are put
        // back.
        m_list.reset();
        preferences() = m_savedPreferences;
        // Choosing an order stores "Defaults/Sort By", which must not reach the next test.
        QSettings().remove(QStringLiteral("Defaults"));
    }

    static MPreferences& preferences() { return MApplication::instance()->preferences(); }

    void fill(const MTopicCatalogue& catalogue) { m_list->fillTopicList(catalogue); }
    void fillEdition() { fill(MAlgebra1Catalogue()); }
    // Goes through the order box, as a user's choice would, and not through the list itself.
    void showSuggestedOrder() { m_order.setCurrentIndex(1); }

    // Takes in every item of the widget, hidden ones too. The exact comparisons below therefore
    // need a search to take rows out and not just hide them.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_widget.count(); ++i)
            texts << m_widget.item(i)->text();
        return texts;
    }
    // The text must match whole, including the three spaces that indent a topic. Of several equal
    // rows the first is returned, and null when there is none.
    QListWidgetItem* shownRow(const QString& text) const
    {
        const QList<QListWidgetItem*> found = m_widget.findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The four rows that close a list with topics in it. When a search finds nothing, only the
    // last of them remains, after the notice.
    static QStringList trailingTexts()
    {
        return { QString(), MTopicList::separatorText(), QString(), QStringLiteral("Enter your own question") };
    }

    // The controls are declared before the list, so they are destroyed after it even if TearDown()
    // has not reset it.
    QLineEdit m_search;
    QComboBox m_order;
    QListWidget m_widget;
    std::unique_ptr<MTopicList> m_list;

private:
    MPreferences m_savedPreferences;
};

// A small catalogue with one registered and one unknown topic class.
class TestObject : public CObject
{
public:
    static CObject* create() { return new TestObject; }
    CRuntimeClass* getRuntimeClass() const override { return record(); }
    // The record is built at the first call, and only from then on does its class name lead to it.
    // Tests therefore call record() before they fill the list or activate a row.
    static CRuntimeClass* record()
    {
        static CRuntimeClass cls("MTopicListTestGenerator", "CObject", &TestObject::create, 1);
        return &cls;
    }
};

// Can be created like any topic, so when the list refuses to add it, the reason is its base class
// and not a missing factory.
class ReadOnlyTestObject : public CObject
{
public:
    static CObject* create() { return new ReadOnlyTestObject; }
    CRuntimeClass* getRuntimeClass() const override { return record(); }
    static CRuntimeClass* record()
    {
        // The read-only set's own record, unless the program has built it.
        static std::unique_ptr<CRuntimeClass> base;
        // Looked up first so that the name does not get a second record. The static pointer keeps
        // a record built here alive to the end of the program.
        if (!findRuntimeClass(CString("MReadOnlyGenerator")))
            base = std::make_unique<CRuntimeClass>("MReadOnlyGenerator", "CObject", nullptr, 1);
        // The link to the base is by name, and this name is what marks the class as a read-only
        // set.
        static CRuntimeClass cls("MTopicListTestReadOnlySet", "MReadOnlyGenerator", &ReadOnlyTestObject::create, 1);
        return &cls;
    }
};

// A chapter heading with three kinds of topic below it: one that can be created, a read-only set,
// and one whose class name has no record.
class SmallCatalogue : public MTopicCatalogue
{
public:
    void buildChapterCatalogue(MTopicRowFactory& rows) const override
    {
        // An empty class name makes the row a heading.
        rows.addPlainRow(QStringLiteral("Chapter"), CString());
        rows.addIndentedRow(QStringLiteral("Registered topic"), CString("MTopicListTestGenerator"));
        rows.addIndentedRow(QStringLiteral("Read-only set"), CString("MTopicListTestReadOnlySet"));
        rows.addIndentedRow(QStringLiteral("Missing topic"), CString("MTopicListNoSuchGenerator"));
    }
    void buildKeywordIndex(QList<MTopicGroup*>& groups) const override
    {
        groups.append(new MTopicGroup(QStringLiteral("Keyword"), CString("MTopicListTestGenerator")));
    }
};

// A chapter topic with a variant of its own that only the index names, as
// the box-and-whisker preset of "Visualizing data"; and a class whose base
// names itself, which no walk up the bases may follow for ever.
class VariantCatalogue : public MTopicCatalogue
{
public:
    // Building the catalogue also builds the records its rows and index lines refer to. They are
    // static, so further catalogues reuse them.
    VariantCatalogue()
    {
        TestObject::record();
        // The variant has no factory and appears in no chapter. It can only be traced to
        // "Visualizing data" through its base class name.
        static CRuntimeClass variant("MTopicListTestVariant", "MTopicListTestGenerator", nullptr, 1);
        static CRuntimeClass loop("MTopicListTestLoop", "MTopicListTestLoop", nullptr, 1);
    }
    void buildChapterCatalogue(MTopicRowFactory& rows) const override
    {
        rows.addPlainRow(QStringLiteral("Statistics"), CString());
        rows.addIndentedRow(QStringLiteral("Visualizing data"), CString("MTopicListTestGenerator"));
        // An empty row parts the two chapters.
        rows.addPlainRow(QString(), CString());
        rows.addPlainRow(QStringLiteral("Other"), CString());
        rows.addIndentedRow(QStringLiteral("Unrelated topic"), CString("MTopicListNoSuchGenerator"));
    }
    void buildKeywordIndex(QList<MTopicGroup*>& groups) const override
    {
        // A group without a class name is a keyword with topics below it; one with a class name,
        // such as "Charts", is a topic itself.
        auto* box = new MTopicGroup(QStringLiteral("Box-and-whisker plots"), CString());
        box->addTopic(QStringLiteral("Drawing"), CString("MTopicListTestVariant"));
        auto* trend = new MTopicGroup(QStringLiteral("Trend lines"), CString());
        trend->addTopic(QStringLiteral("Using"), CString("MTopicListTestGenerator"));
        auto* loop = new MTopicGroup(QStringLiteral("Loop"), CString());
        loop->addTopic(QStringLiteral("Round"), CString("MTopicListTestLoop"));
        groups << box << trend << loop
               << new MTopicGroup(QStringLiteral("Charts"), CString("MTopicListTestGenerator"));
    }
};

// Renames some titles, as a translation that reorders the index would.
class RenamingTranslator : public QTranslator
{
public:
    // A null string means "no translation", so Qt goes on with the source text for the titles not
    // named here.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        if (qstrcmp(source, "Absolute value") == 0)
            return QStringLiteral("Zz absolute value");
        if (qstrcmp(source, "Beginning Algebra") == 0)
            return QStringLiteral("Zz beginning algebra");
        return QString();
    }
    // The base class calls itself empty while no translation file is loaded. The texts here are in
    // the code, so it has to answer otherwise for Qt to count it as filled.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(TopicListTest, SuggestedOrderShowsTheWholeCatalogueThenTheTrailingRows)
{
    fillEdition();
    showSuggestedOrder();
    const QStringList texts = shownTexts();
    // 101 catalogue rows, at positions 0 to 100, and the four trailing ones from 101 on.
    ASSERT_EQ(texts.size(), 101 + 4);
    EXPECT_EQ(texts.first(), "Beginning Algebra");
    EXPECT_EQ(texts.at(100), "   Using statistical models");
    EXPECT_EQ(texts.mid(101), trailingTexts());
    EXPECT_EQ(m_list->suggestedOrderRows().size(), 101);
    EXPECT_TRUE(m_search.styleSheet().isEmpty());
    EXPECT_TRUE(m_widget.styleSheet().isEmpty());
    EXPECT_EQ(MTopicList::separatorText().size(), 45);
    // The last trailing row is a topic too and carries the record of its own class.
    EXPECT_EQ(MTopicList::classRecordOf(shownRow("Enter your own question")),
              findRuntimeClass(CString("MCustomQuestionGenerator")));
}

TEST_F(TopicListTest, IndexOrderShowsSortedKeywordsEachFollowedByItsSortedTopics)
{
    fillEdition();
    const QStringList texts = shownTexts();
    // 56 keywords and 124 entries make 180 rows, so the trailing rows begin at position 180 and
    // the whole list has 184.
    ASSERT_EQ(texts.size(), 56 + 124 + 4);
    EXPECT_EQ(texts.mid(180), trailingTexts());
    QString lastKeyword;
    QString lastEntry;
    for (const QString& text : texts.mid(0, 180)) {
        if (!text.startsWith(QLatin1Char(' '))) {
            if (!lastKeyword.isEmpty()) {
                // Asks that a title does not sort before the one above it, which lets equal
                // neighbours pass.
                EXPECT_FALSE(MTopicGroup::titleLess(text, lastKeyword)) << text.toStdString();
            }
            lastKeyword = text;
            // Entries are sorted within their keyword only, so the comparison starts afresh under
            // each one.
            lastEntry.clear();
        } else {
            // Cuts off the three spaces of the indent, leaving the title that was sorted.
            const QString entry = text.mid(3);
            if (!lastEntry.isEmpty()) {
                EXPECT_FALSE(MTopicGroup::titleLess(entry, lastEntry)) << entry.toStdString();
            }
            lastEntry = entry;
        }
    }
    // The table writes "Rational numbers" before "Rational expressions".
    const int multiplying = texts.indexOf(QStringLiteral("Multiplying"));
    ASSERT_GE(multiplying, 0);
    EXPECT_LT(texts.indexOf(QStringLiteral("   Rational expressions"), multiplying),
              texts.indexOf(QStringLiteral("   Rational numbers"), multiplying));
}

TEST_F(TopicListTest, ASearchThatMatchesOnlyTopicsShowsTheirHeadingOnce)
{
    fillEdition();
    showSuggestedOrder();
    // The same two words with extra spaces, in capitals and in reverse order must all give the
    // same rows.
    for (const char* search : { "graphing linear", "  GRAPHING    Linear  ", "linear graphing" }) {
        m_search.setText(QString::fromLatin1(search));
        // The heading does not contain "graphing" itself. It is shown because topics below it
        // match, and once although there are two of them.
        EXPECT_EQ(shownTexts(), QStringList({ "Linear Equations and Inequalities", "   Graphing linear equations",
                                              "   Graphing linear inequalities" })
                                    + trailingTexts())
            << search;
        EXPECT_EQ(m_search.styleSheet(), "QLineEdit{background:#f5f5ff;}");
        EXPECT_EQ(m_widget.styleSheet(), "QListWidget{background:#f5f5ff;}");
    }
}

TEST_F(TopicListTest, ASearchThatMatchesAHeadingShowsAllItsTopics)
{
    fillEdition();
    showSuggestedOrder();
    m_search.setText(QStringLiteral("factoring"));
    // The first heading matches, so all its topics appear, even "Common factor only", which lacks
    // the word. "Quadratic Functions" does not match and brings just the one topic that does.
    EXPECT_EQ(shownTexts(),
              QStringList({ "Factoring", "   Common factor only", "   Quadratic expressions", "   Special cases",
                            "   By grouping", "", "Quadratic Functions", "   Solving equations by factoring" })
                  + trailingTexts());
}

TEST_F(TopicListTest, ASearchThatMatchesNothingShowsTheNoticeOnRed)
{
    fillEdition();
    // "graphing" alone would find topics; the second word rules them all out, because every word
    // has to match.
    m_search.setText(QStringLiteral("graphing zebras"));
    ASSERT_EQ(shownTexts(), QStringList({ "No topics match your search terms", "Enter your own question" }));
    EXPECT_EQ(m_widget.item(0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(m_search.styleSheet(), "QLineEdit{background:#fff5f5;}");
    EXPECT_EQ(m_widget.styleSheet(), "QListWidget{background:#fff5f5;}");

    // Clearing the search brings back all 184 rows and removes both colours.
    m_search.clear();
    EXPECT_EQ(shownTexts().size(), 184);
    EXPECT_TRUE(m_search.styleSheet().isEmpty());
    EXPECT_TRUE(m_widget.styleSheet().isEmpty());
}

TEST_F(TopicListTest, TheChosenOrderIsStoredAsThePreferenceAtOnce)
{
    // Starts from the index order, so that storing 1 is a real change.
    preferences().sortBy = 0;
    fillEdition();
    showSuggestedOrder();
    EXPECT_EQ(preferences().sortBy, 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/Sort By")).toInt(), 1);
    m_order.setCurrentIndex(0);
    EXPECT_EQ(preferences().sortBy, 0);
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/Sort By")).toInt(), 0);
}

TEST_F(TopicListTest, RowsCarryTheirClassRecordAndUnknownClassesShowInItalics)
{
    // Both records are built before the filling; without them these rows would look like the
    // missing topic.
    TestObject::record();
    ReadOnlyTestObject::record();
    fill(SmallCatalogue());
    showSuggestedOrder();
    const struct
    {
        const char* text;
        CRuntimeClass* record;
    } cases[] = {
        { "Chapter", nullptr },
        { "   Registered topic", TestObject::record() },
        { "   Read-only set", ReadOnlyTestObject::record() },
        { "   Missing topic", nullptr },
    };
    for (const auto& c : cases) {
        QListWidgetItem* row = shownRow(QString::fromLatin1(c.text));
        ASSERT_NE(row, nullptr) << c.text;
        EXPECT_EQ(MTopicList::classRecordOf(row), c.record) << c.text;
        // A row is in italics exactly when it has no record, which covers the heading as well as
        // the missing topic.
        EXPECT_EQ(row->font().italic(), c.record == nullptr) << c.text;
        EXPECT_EQ(row->toolTip(), QString::fromLatin1(c.text).trimmed());
    }
}

TEST_F(TopicListTest, ActivatingATopicCreatesItsGeneratorByClassName)
{
    TestObject::record();
    ReadOnlyTestObject::record();
    fill(SmallCatalogue());
    showSuggestedOrder();
    QList<CRuntimeClass*> created;
    // The handler receives the new object as its own and deletes it.
    m_list->setTopicHandler([&](CObject* object) {
        created << object->getRuntimeClass();
        delete object;
    });
    MScriptedInteraction script;
    m_list->activateItem(shownRow("   Registered topic"));
    // The same row once more, this time through the widget's signal. Two created objects in all
    // show that the signal is connected, and connected once.
    emit m_widget.itemActivated(shownRow("   Registered topic"));
    // A read-only set is not a topic to add.
    m_list->activateItem(shownRow("   Read-only set"));
    EXPECT_EQ(created, QList<CRuntimeClass*>({ TestObject::record(), TestObject::record() }));
    // None of the three activations may open a dialog or message, not even the refused read-only
    // set.
    EXPECT_TRUE(script.shown().isEmpty());
}

// A heading explains itself while the teacher wants it to; a topic whose
// class this build lacks always says that it is not available, and never
// offers to silence the heading's notice.
TEST_F(TopicListTest, ActivatingARowWithoutTopicShowsTheNoticeOnlyWhenWanted)
{
    fill(SmallCatalogue());
    showSuggestedOrder();
    int handled = 0;
    m_list->setTopicHandler([&](CObject* object) {
        ++handled;
        delete object;
    });
    const QString product = MApplication::instance()->programInfo().productName();
    // Runs once with the heading notice wanted and once without. The missing topic's message must
    // come both times.
    for (bool warn : { true, false }) {
        preferences().warnOnHeadingClick = warn;
        MScriptedInteraction script;
        // "Don't show this again" unticked, so the notice keeps coming.
        const auto keepShowing = [](QDialog& dialog) {
            // Left ticked, the box would switch the notice off at the first heading, and the
            // second click on "Chapter" would show nothing.
            dialog.findChild<QCheckBox*>(QStringLiteral("dontShowAgain"))->setChecked(false);
            dialog.accept();
        };
        // One answer for each of the two clicks on the heading, and a message answer for the
        // missing topic between them.
        script.onDialog(keepShowing);
        script.onDialog(keepShowing);
        script.answerMessage(QMessageBox::Ok);
        m_list->activateItem(shownRow("Chapter"));
        m_list->activateItem(shownRow("   Missing topic"));
        m_list->activateItem(shownRow("Chapter"));
        // The titles come in the order of the clicks: heading, missing topic, heading. With the
        // notice off, only the message titled with the product name is left.
        EXPECT_EQ(script.shown(), warn ? QStringList({ "Not a Topic", product, "Not a Topic" }) : QStringList({ product }))
            << warn;
        EXPECT_EQ(script.messageTexts(), QStringList({ "This topic is not available in this version." }));
        EXPECT_EQ(preferences().warnOnHeadingClick, warn);
    }
    // Neither a heading nor a missing topic reaches the handler, in either round.
    EXPECT_EQ(handled, 0);
}

// A topic is found by its full name in both orders: in the index by the
// words of its row and of its keyword together; words that no heading and
// row share find nothing.
TEST_F(TopicListTest, ATopicIsFoundByItsFullName)
{
    fillEdition();
    // Whether the row follows the heading, before the next heading.
    const auto showsUnder = [this](const QString& heading, const QString& row) {
        const QStringList texts = shownTexts();
        // Walks on from the heading row by row. A heading that is not shown gives -1 and ends the
        // loop at once, and a row without an indent, be it the next heading or an empty one, ends
        // the search with false.
        for (int at = texts.indexOf(heading); at >= 0 && ++at < texts.size();) {
            if (!texts.at(at).startsWith(QLatin1Char(' ')))
                return false;
            if (texts.at(at) == row)
                return true;
        }
        return false;
    };
    for (int order : { 0, 1 }) {
        m_order.setCurrentIndex(order);
        // The index puts "One-step" under the keyword "Equations", while the chapters spell the
        // topic out. The same search must find both forms.
        const QString row = order == 0 ? QStringLiteral("   One-step") : QStringLiteral("   One-step equations");
        for (const char* search : { "one-step equations", "equations one-step", "One-Step" }) {
            m_search.setText(QString::fromLatin1(search));
            EXPECT_TRUE(showsUnder(QStringLiteral("Equations"), row))
                << order << " " << search << ": " << shownTexts().join('|').toStdString();
        }
        m_search.setText(QStringLiteral("one-step equations"));
        // "One-step" also exists under "Inequalities", but that row and its keyword together lack
        // the word "equations".
        EXPECT_FALSE(showsUnder(QStringLiteral("Inequalities"), QStringLiteral("   One-step")));
        EXPECT_FALSE(shownTexts().contains(QStringLiteral("   One-step inequalities")));
        m_search.setText(QStringLiteral("one-step quadratic"));
        EXPECT_EQ(shownTexts(), QStringList({ "No topics match your search terms", "Enter your own question" }))
            << order;
    }
}

// The suggested order finds a topic by every index line that leads to it,
// or to a variant of it that the chapters do not list; the words of one
// search must all come from one line, as in the index.
TEST_F(TopicListTest, TheSuggestedOrderFindsATopicByItsIndexKeywords)
{
    // Making the catalogue builds the records needed, so no separate record() calls are made here.
    fill(VariantCatalogue());
    showSuggestedOrder();
    const QStringList found = QStringList({ "Statistics", "   Visualizing data" }) + trailingTexts();
    const QStringList nothing({ "No topics match your search terms", "Enter your own question" });
    struct Case
    {
        const char* search;
        bool found;
    };
    // "box plot" matches the keyword of the variant, which no chapter lists; its base is the class
    // of "Visualizing data", so that row is shown. "box using" takes a word from each of two index
    // lines and fails. "round" finds a class that names itself as its base, where the walk up has
    // to stop without a result.
    const Case cases[] = {
        { "box plot", true },       // the variant's keyword
        { "whisker drawing", true }, // its keyword and entry together
        { "trend using", true },    // a line that leads to the topic itself
        { "charts", true },         // a keyword that is the topic
        { "visualizing", true },    // the row's own text
        { "box using", false },     // words of two lines
        { "round", false },         // a class that leads nowhere
        { "box plot unrelated", false },
    };
    for (const Case& c : cases) {
        m_search.setText(QString::fromLatin1(c.search));
        EXPECT_EQ(shownTexts(), c.found ? found : nothing) << c.search;
    }
}

// The edition's own index reaches its chapter rows by class name alone.
TEST_F(TopicListTest, TheEditionsSuggestedOrderFindsTopicsByTheirIndexKeywords)
{
    fillEdition();
    showSuggestedOrder();
    m_search.setText(QStringLiteral("combining like terms"));
    // Only the first two rows are compared. The topic's own text has none of the searched words,
    // so it was found through the index.
    EXPECT_EQ(shownTexts().mid(0, 2), QStringList({ "Beginning Algebra", "   The Distributive Property" }));
    // Here as well the row shares no more than "using" with the search; the other words come from
    // the index.
    m_search.setText(QStringLiteral("trend lines using"));
    EXPECT_EQ(shownTexts().mid(0, 2), QStringList({ "Statistics", "   Using statistical models" }));
}

TEST_F(TopicListTest, TheIndexFollowsTheTranslatedOrderWhileChaptersKeepTheirs)
{
    RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    fillEdition();
    // Removed straight after the filling, so the checks below show that the rows keep the titles
    // translated at that moment.
    QCoreApplication::removeTranslator(&translator);

    QStringList keywords;
    for (const QString& text : shownTexts().mid(0, 180))
        if (!text.startsWith(QLatin1Char(' ')))
            keywords << text;
    ASSERT_EQ(keywords.size(), 56);
    // "Absolute value" becomes "Zz absolute value" and moves to the end of the sorted index, which
    // leaves "Bar graphs" first. The renamed chapter below keeps its first place, because chapters
    // are not sorted by title.
    EXPECT_EQ(keywords.first(), "Bar graphs");
    EXPECT_EQ(keywords.last(), "Zz absolute value");
    showSuggestedOrder();
    EXPECT_EQ(shownTexts().first(), "Zz beginning algebra");
}

// A long topic name wraps in a narrow dock: no horizontal scroll bar, the
// row as wide as the list and taller than a row of one line.
TEST_F(TopicListTest, LongTopicNamesWrapInsteadOfScrolling)
{
    fillEdition();
    m_widget.resize(170, 600);
    m_widget.show();
    // Forces the layout now, so that the row rectangles can be read without waiting for the event
    // loop.
    m_widget.doItemsLayout();
    const QListWidgetItem* longest = nullptr;
    const QListWidgetItem* shortest = nullptr;
    for (int i = 0; i < m_widget.count(); ++i) {
        const QListWidgetItem* row = m_widget.item(i);
        // Empty rows are passed over; one of them would otherwise be the shortest and would not
        // give the height of a line of text.
        if (row->text().trimmed().isEmpty())
            continue;
        if (!longest || row->text().size() > longest->text().size())
            longest = row;
        if (!shortest || row->text().size() < shortest->text().size())
            shortest = row;
    }
    ASSERT_TRUE(longest && shortest);
    // Checks the premise first: a list wide enough for the longest name would never have to wrap
    // it.
    ASSERT_GT(m_widget.fontMetrics().horizontalAdvance(longest->text()), m_widget.viewport()->width())
        << "the test needs a name wider than the list";
    EXPECT_EQ(m_widget.horizontalScrollBar()->maximum(), 0) << "nothing to scroll to the side";
    const QRect tall = m_widget.visualItemRect(longest);
    EXPECT_LE(tall.width(), m_widget.viewport()->width());
    // At least two lines high, less two pixels of allowance: with rows of 20 pixels the long one
    // needs 38 or more.
    EXPECT_GE(tall.height(), 2 * m_widget.visualItemRect(shortest).height() - 2) << longest->text().toStdString();
    EXPECT_EQ(longest->toolTip(), longest->text().trimmed()) << "and the tool tip names it whole";
}

TEST_F(TopicListTest, RowsSurviveTheListWidgetGoingFirst)
{
    // The test makes controls of its own, because the fixture's are members and cannot be deleted
    // early.
    auto search = std::make_unique<QLineEdit>();
    auto order = std::make_unique<QComboBox>();
    order->addItems({ QStringLiteral("Index Order"), QStringLiteral("Suggested Order") });
    auto widget = std::make_unique<QListWidget>();
    auto list = std::make_unique<MTopicList>(search.get(), order.get(), widget.get());
    list->fillTopicList(MAlgebra1Catalogue());
    // Rows must be in the widget, or its deletion would have nothing to delete.
    ASSERT_GT(widget->count(), 0);
    // The widget deletes the rows it shows; the list deletes only the others.
    widget.reset();
    // Here the list meets rows that are already gone. Deleting one a second time would be
    // undefined behaviour, typically a crash, so reaching the next line is the result being
    // tested.
    list.reset();
    SUCCEED();
}

}  // namespace mtopiclist_test
