#pragma once

// The thirteen option fields of "Word problems" of the systems chapter, in
// the set's stored order and with its defaults. The set holds and stores
// them; its options dialog holds a working copy that the question maker
// reads.

#include <QtGlobal>

// How the system is solved by elimination, as the option numbers it.
enum MEqSystemWordsComplexity {
    kWordsAddOrSubtract = 0,
    kWordsMultiplyOne = 1,
    kWordsMultiplyBoth = 2,
    kWordsAnyComplexity = 3
};

struct MEqSystemWordsFields
{
    static constexpr int kScenarioCount = 8;

    qint32 p_bMultipleChoice = 0;
    // Slider position 0..9 (sizeLimit).
    qint32 p_nNumberSize = 4;
    // 0 integers, 1 decimals.
    qint32 p_nNumberFormat = 0;
    // 0 adding or subtracting, 1 multiply one, 2 multiply both, 3 any.
    qint32 p_nComplexity = 1;
    // Ask for the first value only.
    qint32 p_bXOnly = 0;
    // 1 sum/difference, 2 travel with current (easy), 3 school fundraiser,
    // 4 landscaping, 5 selling tickets, 6 vans and buses, 7 travel with
    // current (harder), 8 digit reversal.
    qint32 p_bScenario1 = 1;
    qint32 p_bScenario2 = 1;
    qint32 p_bScenario3 = 1;
    qint32 p_bScenario4 = 1;
    qint32 p_bScenario5 = 1;
    qint32 p_bScenario6 = 1;
    qint32 p_bScenario7 = 1;
    qint32 p_bScenario8 = 1;

    // Scenario n (1..8) as a field.
    qint32& scenarioFlag(int n) { return (&p_bScenario1)[n - 1]; }
    qint32 scenarioFlag(int n) const { return (&p_bScenario1)[n - 1]; }
};
