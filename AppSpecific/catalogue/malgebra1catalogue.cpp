/*
 * Holds two constant tables of English titles and class names and turns them into the rows and
 * groups a catalogue client asks for. The chapter table is generated by including the topic list
 * under local macro definitions, while the keyword table is written out by hand, so a topic
 * renamed or removed in the list has to be followed up in the keywords separately. Both build
 * methods walk their table once from top to bottom and translate titles as they go, so the
 * translation has to be loaded before they are called. The methods keep no state between calls;
 * their results go into the factory or list passed in.
 */
#include "malgebra1catalogue.h"

#include <initializer_list>

namespace {

// One title paired with one class name, used both for chapter rows and for the entries below a
// keyword. It is a plain aggregate, which lets the macros and the braced keyword lists fill it by
// position: title first, class name second. Swapping the fields would still compile, since both
// are const char*, but would show class names as titles. Neither pointer is owned; both point at
// string literals that live as long as the program.
struct Topic
{
    // The untranslated source text, which is also the key for the translation lookup. Changing its
    // wording therefore detaches it from any existing translation. Rows with the same text share
    // one translation: "Reading" under "Bar graphs" and "Reading" under "Line graphs" are looked
    // up with the same context and the same key.
    const char* title;
    // Identifies the question generator by the text of its class name, so this table needs none of
    // the generator headers. In keyword entries it is a hand-written literal that the compiler
    // can't check against a real class; in chapter rows it comes from the macro below.
    const char* className;
};

// The chapter catalogue in course order, from the topics' one declaration:
// a row with a null class name opens a chapter; variants are left out.
#define OMNARO_CHAPTER(title) { title, nullptr },
// The # operator turns the class token into text, so OMNARO_TOPIC(MSlopeGenerator, "Slope") would
// give { "Slope", "MSlopeGenerator" }, with the title moved to the front to match the field order
// of Topic. The comma at the end belongs to the macro because the list places its lines one after
// another without separators. The class need not be declared here; the same list is also expanded
// in algebra1topics.cpp, where the class itself must exist.
#define OMNARO_TOPIC(Class, title) { title, #Class },
// Defined as empty rather than left undefined: a variant line in the included list then vanishes,
// whereas without a definition its text would stay inside the initializer and fail to compile.
// Variants can still be reached by class name through the keyword table.
#define OMNARO_TOPIC_VARIANT(Class)
// A topic belongs to the chapter heading that most recently precedes it; nothing but position
// links the two. Moving a line in the included list therefore moves the topic to another chapter,
// and the array takes its size from the list. The macros are undefined straight after the include
// so that their names are free for a different expansion.
const Topic kChapterRows[] = {
#include "topics/algebra1topiclist.h"
};
#undef OMNARO_CHAPTER
#undef OMNARO_TOPIC
#undef OMNARO_TOPIC_VARIANT

// A keyword comes in two shapes. "Correlation" names a class and has an empty entry list, so it
// leads straight to one topic; "Dividing" has a null class and five entries, so it is a heading
// for a group. The type doesn't enforce this, and a new row has to follow one shape or the other.
// Class names need not be unique: "Combining like terms" and "Distributive Property" lead to the
// same generator.
struct Keyword
{
    // Source text for the index heading, wrapped in QT_TRANSLATE_NOOP in the table. That macro
    // leaves the literal unchanged and merely marks it for Qt's text extraction; the lookup itself
    // happens in buildKeywordIndex. The context written in the macro must match the one used for
    // that lookup, or the translation isn't found.
    const char* title;
    // Set when the keyword is itself a topic; it then has no entries.
    const char* className;
    // An initializer_list refers to its elements and doesn't own them. It works here because the
    // table has static storage, which gives the arrays behind these lists the same lifetime as the
    // table. Copying a Keyword copies just the reference to that array, so a Keyword built in a
    // local variable and then returned would be left with dangling entries.
    std::initializer_list<Topic> entries;
};

// The keyword index in the order it is built: alphabetical in the source
// texts. The topic list sorts it again by the translated titles.
const Keyword kKeywords[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "Absolute value"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Equations, graphing"), "MGraphAbsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Equations, solving"), "MAbsValueEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Inequalities"), "MAbsValueInequalitiesGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Bar graphs"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Reading"), "MReadingBarGraphGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Box-and-whisker plots"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Drawing"), "MBoxWhiskersPlotGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Combining like terms"), "MDistributivePropGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Completing the square"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "By finding the constant"), "MCompleteSquareGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Solving equations by"), "MSolveQuadCompleteSquareGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Correlation"), "MCorrelationGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Custom question"), "MCustomQuestionGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Discriminant"), "MDescriminantGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Distance Formula"), "MDistanceGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Distributive Property"), "MDistributivePropGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Polynomials"), "MDividePolyGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Radical expressions"), "MDivideRadicalsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Rational expressions"), "MDivideRationalExpGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Rational numbers"), "MDivideRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Scientific notation"), "MDivideSciNotGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Dot plots"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Drawing"), "MRepresentingDataGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Reading"), "MReadingDotPlotGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Equations"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Absolute value"), "MAbsValueEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Literal equations"), "MLiteralEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multi-step"), "MMultiStepEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "One-step"), "MOneStepEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Proportions"), "MProportionsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic, solving by completing the square"), "MSolveQuadCompleteSquareGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic, solving by factoring"), "MSolveQuadFactorGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic, solving by taking square roots"), "MSolveQuadWithRootsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic, solving with the Quadratic Formula"), "MSolveQuadFormulaGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Radical"), "MRadicalEquationGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Rational"), "MRationalEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Two-step"), "MTwoStepEquationsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Evaluating Expressions"), "MEvaluatingExpressionsGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Exponential functions"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MGraphExponentialGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Exponents"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Applying the properties of"), "MExponentGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Scientific notation, powers of"), "MSciNotPowersGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Factoring"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "By grouping"), "MFactorByGroupingGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Common factor only"), "MFactorCommonFactorGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic expressions"), "MFactorGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Special cases"), "MFactorSpecialGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Frequency table"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Reading"), "MReadingFrequencyTableGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Graphing"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Absolute value equations"), "MGraphAbsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Exponential functions"), "MGraphExponentialGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Inequalities"), "MGraphInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Linear equations"), "MGraphLineGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Linear inequalities"), "MGraphLinearInequalityGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic functions"), "MGraphQuadraticGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Quadratic inequalities"), "MGraphQuadraticInequalityGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Systems of equations"), "MEqSystemGraphingGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Systems of inequalities"), "MInequalitySystemsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Histograms"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Drawing"), "MHistogramGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Inequalities"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Absolute value"), "MAbsValueInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Compound"), "MCompoundInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MGraphInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multi-step"), "MMultiStepInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "One-step"), "MOneStepInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Systems"), "MInequalitySystemsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Two-step"), "MTwoStepInequalitiesGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Writing, given a graph"), "MInequalityForGraphGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Integers"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting"), "MAddRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDivideRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MMultiplyRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "With the order of operations"), "MOrderOfOpGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Interquartile range"), "MInterquartileRangeGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Line graphs"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Reading"), "MReadingLineGraphGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Linear equations"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MGraphLineGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Slope"), "MSlopeGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Writing"), "MLinearEquationsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Linear inequalities"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MGraphLinearInequalityGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Systems of"), "MInequalitySystemsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Mean"), "MMeanGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Median"), "MMedianGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Midpoint Formula"), "MMidpointGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Mixture word problems"), "MMixtureGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Mode"), "MModeGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Polynomials"), "MMultiplyPolyGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Polynomials, special cases"), "MMultiplyPolySpecialGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Radical expressions"), "MMultiplyRadicalsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Rational numbers"), "MMultiplyRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Rational expressions"), "MMultRationalExpGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Scientific notation"), "MSciNotOperationsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Number sets"), "MNumberSetsGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Order of operations"), "MOrderOfOpGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Percents"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Of change"), "MPercentChangeGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Questions involving percent"), "MPercentGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Polynomials"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting"), "MAddPolynomialGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDividePolyGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MMultiplyPolyGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying special cases"), "MMultiplyPolySpecialGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Naming"), "MNamingPolyGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Proportions, solving"), "MProportionsGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Quadratic functions"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Equations, solving by completing the square"), "MSolveQuadCompleteSquareGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Equations, solving by taking square roots"), "MSolveQuadWithRootsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Equations, solving by factoring"), "MSolveQuadFactorGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Equations, solving with the Quadratic Formula"), "MSolveQuadFormulaGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MGraphQuadraticGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Inequalities"), "MGraphQuadraticInequalityGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Quartiles"), "MQuartilesGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Radical expressions"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting"), "MAddRadicalsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDivideRadicalsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Equations"), "MRadicalEquationGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MMultiplyRadicalsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Simplifying single radicals"), "MSimplifyRadicalGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Rational expressions"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting"), "MAddRationalExpGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDivideRationalExpGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Equations"), "MRationalEquationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Excluded values"), "MSimplifyRationalExpGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MMultRationalExpGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Simplifying"), "MSimplifyRationalExpGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Rational numbers"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting"), "MAddRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDivideRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MMultiplyRationalGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "With the order of operations"), "MOrderOfOpGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Regressions"), "MApplyingStatModelsGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Scatter plots"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Drawing and describing"), "MScatterPlotsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "With statistical models"), "MApplyingStatModelsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Scientific notation"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDivideSciNotGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MSciNotOperationsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Powers"), "MSciNotPowersGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Writing"), "MScientificNotationGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Sets of numbers"), "MNumberSetsGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Slope"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Completing the ordered pair to make the given slope"), "MMakeSlopeGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Finding"), "MSlopeGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Standard deviation"), "MStandardDeviationGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Statistics"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Center and spread"), "MCenterAndSpreadGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Scatter plots"), "MScatterPlotsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Using statistical models"), "MApplyingStatModelsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Visualizing data"), "MRepresentingDataGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Stem-and-leaf plots"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Drawing"), "MStemLeafPlotGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Reading"), "MReadingStemAndLeafPlotGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Systems of equations"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Solving by elimination"), "MEqSystemEliminationGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Solving by graphing"), "MEqSystemGraphingGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Solving by substitution"), "MEqSystemSubstitutionGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Word problems"), "MEqSystemWordsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Systems of inequalities"), "MInequalitySystemsGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Trend lines"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Calculating"), "MFindLinearRegressionGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Using"), "MApplyingStatModelsGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Trigonometry"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Finding angles"), "MInverseTrigGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Finding missing sides of triangles"), "MFindSideTrigGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Finding sine, cosine, tangent"), "MFindTrigRatiosGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Using inverse functions"), "MInverseTrigGenerator" },
      } },
    { QT_TRANSLATE_NOOP("MainWindow", "Verbal expressions"), "MVerbalExpressionGenerator", {} },
    { QT_TRANSLATE_NOOP("MainWindow", "Word problems"), nullptr,
      {
          { QT_TRANSLATE_NOOP("MainWindow", "Distance, rate, time problems"), "MDistanceRateTimeGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Mixture problems"), "MMixtureGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Systems of equations"), "MEqSystemWordsGenerator" },
          { QT_TRANSLATE_NOOP("MainWindow", "Work problems"), "MWorkGenerator" },
      } },
};

} // namespace

// Sends the chapter table to the factory as a flat sequence of rows, in which the kind of call and
// the order of calls carry the structure. Two chapters with three and two topics give eight rows:
// heading, three indented rows, separator, heading, two indented rows. Nothing is returned or
// stored here, so a second call on the same factory sends the whole sequence again.
void MAlgebra1Catalogue::buildChapterCatalogue(MTopicRowFactory& rows) const
{
    // True until the first heading has been sent. It keeps a separator from appearing above the
    // first chapter.
    bool first = true;
    // Taken by reference, and in table order, since a topic carries no mention of its chapter and
    // would end up below the wrong heading if the rows were reordered.
    for (const Topic& row : kChapterRows) {
        // The test is on the pointer, not on the text: an empty but non-null class name would
        // still count as a topic. Chapter rows must therefore hold a real null, as OMNARO_CHAPTER
        // gives them.
        if (row.className) {
            // The title is translated for display while the class name goes through unchanged,
            // because it serves as an identifier and has to stay the same in any language.
            // Skipping the rest of the loop leaves the flag alone, so topics have no influence on
            // separators.
            rows.addIndentedRow(translatedInMainWindow(row.title), CString(row.className));
            continue;
        }
        // The separator is sent ahead of a heading instead of after a chapter's last topic. That
        // way the loop needn't know where a chapter ends, and no empty row trails the last one: N
        // chapters give N - 1 separators.
        if (!first)
            rows.addPlainRow(QString(), CString());
        // Cleared after the check above and not before it; otherwise the first chapter would get a
        // separator too.
        first = false;
        // A heading is a plain row with a title but an empty class name, which is what tells it
        // apart from a separator, where both are empty, and from a topic, which goes through
        // addIndentedRow.
        rows.addPlainRow(translatedInMainWindow(row.title), CString());
    }
}

// Builds one heap-allocated group for each keyword and appends it to the caller's list. The list
// isn't cleared first, so existing groups stay in front and a second call with the same list adds
// a second full set. The list holds raw pointers, which QList doesn't delete, and this method
// keeps no reference to the groups, so releasing them is up to the receiving side.
void MAlgebra1Catalogue::buildKeywordIndex(QList<MTopicGroup*>& groups) const
{
    // Going by reference avoids copying the record. The order of the table becomes the order of
    // the appended groups.
    for (const Keyword& keyword : kKeywords) {
        // For a heading such as "Dividing" the class name is null and is passed to the CString
        // constructor as it stands, so this line relies on that constructor accepting a null
        // pointer. For a keyword like "Median" it receives the name of the generator.
        auto* group = new MTopicGroup(translatedInMainWindow(keyword.title), CString(keyword.className));
        // Runs zero times for a keyword that is itself a topic, leaving its group without entries.
        // Repeated classes are kept: under "Trigonometry", both "Finding angles" and "Using
        // inverse functions" add MInverseTrigGenerator, because they are two wordings for one
        // topic.
        for (const Topic& entry : keyword.entries)
            group->addTopic(translatedInMainWindow(entry.title), CString(entry.className));
        // Appended once its entries are in, so the list receives complete groups.
        groups.append(group);
    }
}
