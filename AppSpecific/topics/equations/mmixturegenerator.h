#pragma once

// The topic "Mixture word problems": a story in which two ingredients are
// mixed, in six scenarios (chemistry solutions, metal alloys, fruit punch,
// soil, mixed nuts, goods sold by unit cost; mmixture_scenarios.cpp), asking
// for the mixture's concentration or unit price (kind 0), the amount of the
// first ingredient (1), its concentration or price (2), or both amounts
// (3). The answer and each wrong choice is one short text ("35%",
// "$6.50/lb", "3 L of 20% solution, 5 L of pure water"). The numbers are
// drawn so that the story's values come out whole (integers) or in cents
// (decimals) where the attempts allow; the wrong choices move the answer by
// 5 % to 80 % either way and round it like the answer.
//
// Stored values no dialog makes: all four kind flags, or all six scenario
// flags, 0 read as all allowed; a number format out of range reads as
// integers. Every redraw is bounded; a question that reaches a bound rejects
// itself.

#include "mmixturefields.h"
#include "mwordproblemtext.h"

#include "topicsupport/mtopicgenerator.h"

#include "foundation/cstring.h"

class MAttemptBudget;
class MMathList;
class MMixtureOptions;

using MMixtureGeneratorBase = MTopicGenerator<MMixtureFields, MMixtureOptions, &MMixtureFields::m_bMultipleChoice>;

class MMixtureGenerator : public MMixtureGeneratorBase
{
    M_DECLARE_SERIAL(MMixtureGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 202;
    static const char* const kDirections;
    static const char* const kDescription;

    enum Scenario { kChemistry = 1, kMetals = 2, kJuices = 3, kDirt = 4, kMixedNuts = 5, kUnitCost = 11 };

    // The scenarios' templates, each routine's in one table in the order of
    // its cases (repeats kept), with their closing questions and the labels
    // of the two-amount answers.
    static const MStorySentence kSolutionSentences[];
    static const MStorySentence kSolutionClosings[];
    static const MStorySentence kAlloySentences[];
    static const MStorySentence kPunchSentences[];
    static const MStorySentence kSoilSentences[];
    static const MStorySentence kNutSentences[];
    static const MStorySentence kNutClosings[];
    static const MStorySentence kCostSentences[];
    static const MStorySentence kLabels[];
    static const int kSolutionSentenceCount, kAlloySentenceCount, kPunchSentenceCount, kSoilSentenceCount,
        kNutSentenceCount, kCostSentenceCount, kLabelCount, kClosingCount;

    // One row of goods sold by weight.
    struct Goods
    {
        const char* item1;
        const char* item2;
        // A template of the person's name and its possessive suffix when it holds "%s%s".
        const char* mixture;
        bool plural1, plural2, pluralMixture;
        double minAmount, maxAmount, minPrice, maxPrice;
    };
    static const Goods kGoods[];
    static const int kGoodsCount;

    MMixtureGenerator();
    ~MMixtureGenerator() override;

    using MMixtureGeneratorBase::makeQuestion;

    // The options as the question maker reads them (no kind or no scenario
    // allowed reads as all allowed).
    static MMixtureFields effectiveFields(const MMixtureFields& stored);

    // The working state of one question, passed along its steps.
    struct Story
    {
        // One story of the options into the working state, the body, the
        // answer and the signature; false when a bound was reached.
        bool build(const MMixtureFields& options, MMathList& body, MMathList& answer, qint32 signature[6]);
        // The answer text of the values, by the kind and scenario.
        CString formatAnswer(double value1, double value2) const;
        // One wrong choice's values, from the answer.
        bool makeWrongValues(double& value1, double& value2) const;

        int m_nProblemKind = 0;
        int m_nScenario = 0;
        double m_dAmount1 = 0, m_dAmount2 = 0, m_dTotalAmount = 0;
        double m_dRate1 = 0, m_dRate2 = 0;
        double m_dPart1 = 0, m_dPart2 = 0;
        double m_dMixRate = 0;
        double m_dAnswer1 = 0, m_dAnswer2 = 0;
        CString m_strUnit, m_strLabel2;
        CString m_strName, m_strHeShe, m_strHisHer;
        CString m_strQuestion;
        // Whether the drawing ended with numbers of the required form.
        bool m_bNumbersWhole = false;
        // The options the current question is made with (effectiveFields).
        MMixtureFields m_current;

        bool drawNumbers(double minAmount, double maxAmount, double minRate, double maxRate, double fixedRate2);
        bool makeSolutionProblem();
        bool makeAlloyProblem();
        bool makePunchProblem();
        bool makeSoilProblem();
        bool makeNutProblem();
        bool makeCostProblem();
        bool pickGoods(CString& item1, CString& item2, CString& mixture, bool plural[3]);
        bool drawPure();

        MAttemptBudget* m_budget = nullptr;
    };

    // One question from the dialog's options; its story is left in story.
    MQuestion* makeQuestionTold(Story& story) const;

protected:
    MQuestion* makeQuestion(const MMixtureFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    MQuestion* makeQuestion(const MMixtureFields& options, Story& story) const;
};
