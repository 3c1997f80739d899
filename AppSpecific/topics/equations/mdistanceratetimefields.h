#pragma once

// The seven option fields of "Distance, rate, time word problems", in the
// set's stored order and with its defaults. The set holds them and stores
// them; its options dialog holds a working copy that the question maker
// reads. The two copies pass to each other whole.

#include <QtGlobal>

// The values of the three-way options, numbered as the dialog's radio
// buttons are and as the set stores them.

// What is asked.
enum MDistanceRateTimeFind { kFindTheTime = 0, kFindTheSpeed = 1, kFindTimeOrSpeed = 2 };

// What the text gives of the other traveler (or leg).
enum MDistanceRateTimeGiven { kGiveOtherTimeOrSpeed = 0, kGiveOnlyTheDifference = 1, kGiveEitherOne = 2 };

struct MDistanceRateTimeFields
{
    qint32 m_bMultipleChoice = 0;
    // 0 whole numbers, 1 decimals (tenths).
    qint32 m_nNumberFormat = 0;
    // What is asked: MDistanceRateTimeFind.
    qint32 m_nFind = kFindTimeOrSpeed;
    // What the text gives (MDistanceRateTimeGiven): one time or speed of the
    // other traveler (or leg), only the difference, or either.
    qint32 m_nComplexity = kGiveEitherOne;
    // The scenarios allowed.
    qint32 m_bOpposite = 1;
    qint32 m_bRoundTrip = 1;
    qint32 m_bCatchUp = 1;
};
