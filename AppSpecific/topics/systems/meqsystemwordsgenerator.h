#pragma once

// The topic "Word problems" of the systems chapter: a paragraph whose two
// sought values satisfy a system of two linear equations, from eight
// scenarios (meqsystemwords_scenarios.cpp): the sum and difference of two
// numbers, a boat or plane with and against the current or wind, a school
// fundraiser, landscaping, ticket sales, vans and buses, a round trip, and
// the digits of a two-digit number. The answer is one line of text with
// both values (or the first alone), as money, with a unit or a label. The
// wrong answers are, in four scenarios, the two values exchanged, then
// random values near each.
//
// The working state of one problem lives in the set (each worker thread
// works on its own copy). Every redraw is bounded; a question that reaches
// a bound rejects itself. Stored values no dialog makes: a complexity
// outside 0..3 counts as 3 (any), a format other than 1 as integers, and no
// scenario set as the school fundraiser.

#include "meqsystemwordsfields.h"

#include "topicsupport/mtopicgenerator.h"

class MEqSystemWordsOptions;
class MMathList;

// One problem as it is drawn: the options it follows and the working state
// that the scenarios fill (meqsystemwords_scenarios.cpp).
struct MEqSystemWordsProblem
{
    explicit MEqSystemWordsProblem(const MEqSystemWordsFields& fields)
        : options(fields)
    {
    }

    static constexpr int kScenarioCount = MEqSystemWordsFields::kScenarioCount;

    const MEqSystemWordsFields& options;

    // One problem into the working state, the body, the answer and the six
    // signature values; false when a draw reached its bound.
    bool buildProblem(MMathList& body, MMathList& answer, int signature[6]);
    // The answer text of two values in the problem's forms.
    MMathList makeAnswerList(double first, double second) const;

    // ---- the working state of one problem, filled by the scenarios ----
    double m_dValue1 = 0;
    double m_dValue2 = 0;
    int m_bMoney1 = 0;
    int m_bMoney2 = 0;
    double m_dStep = 1;
    double m_dA1 = 0, m_dB1 = 0, m_dC1 = 0, m_dA2 = 0, m_dB2 = 0, m_dC2 = 0;
    CString m_strUnit1, m_strUnit2;
    CString m_strLabel1, m_strLabel2;
    int m_nScenario = 0;
    int m_nComplexityUsed = 0;
    CString m_strProblem;
    CString m_strName1, m_strPronoun1, m_strPossessive1;
    CString m_strName2, m_strPronoun2, m_strPossessive2;

    // ---- what the scenarios share ----
    // N of the options' size of numbers.
    int sizeLimit() const;
    // L = 0: a multiple of the step in [N/2, N]; else in [L/5, L].
    double randomValue(double limit) const;
    // A multiple of the step in [lo, hi].
    double randomInRange(double lo, double hi) const;
    // The quantities a1, b1, a2, b2 for the complexity used, then the
    // totals c1, c2 of the two values; false when the last of the tries
    // left the two equations without one solution.
    bool makeCoefficients(double aMin, double aMax, double bMin, double bMax, double step);
    // Signature values 1 and 2 from the quantities.
    void coefficientSignature(int signature[6]) const;

    // ---- the scenarios (meqsystemwords_scenarios.cpp); false at a bound ----
    bool makeSumDifferenceProblem(int signature[6]);
    bool makeCurrentProblem(int signature[6]);
    bool makeFundraiserProblem(int signature[6]);
    bool makeLandscapingProblem(int signature[6]);
    bool makeTicketsProblem(int signature[6]);
    bool makeVansAndBusesProblem(int signature[6]);
    bool makeRoundTripProblem(int signature[6]);
    bool makeDigitReversalProblem(int signature[6]);

private:
    void resetProblem();
    // The scenario flags the question maker honours.
    bool scenarioEnabled(int n) const;
};

using MEqSystemWordsGeneratorBase =
    MTopicGenerator<MEqSystemWordsFields, MEqSystemWordsOptions, &MEqSystemWordsFields::p_bMultipleChoice>;

class MEqSystemWordsGenerator : public MEqSystemWordsGeneratorBase
{
    M_DECLARE_SERIAL(MEqSystemWordsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 205;

    MEqSystemWordsGenerator();
    ~MEqSystemWordsGenerator() override;

    using MEqSystemWordsGeneratorBase::makeQuestion;

    // N of the dialog's size of numbers.
    int sizeLimit() const;
    // 6, 8, 10, 12, 14, 16, 18, 20, 50, 100; any other position 13.
    static int sizeLimitOfPosition(int position);

protected:
    MQuestion* makeQuestion(const MEqSystemWordsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
