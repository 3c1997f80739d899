#pragma once

// The thirteen option fields of "Mixture word problems", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads. The two
// copies pass to each other whole.

#include <QtGlobal>

struct MMixtureFields
{
    qint32 m_bMultipleChoice = 0;
    // 0 integers when possible, 1 decimals.
    qint32 m_nNumberFormat = 0;
    // The four kinds: the amount of the first ingredient (1), the mixture's
    // concentration (0), the first ingredient's concentration (2), two amounts (3).
    qint32 m_bFindAmount = 0;
    qint32 m_bFindMixConcentration = 1;
    qint32 m_bFindConcentration = 0;
    qint32 m_bFindTwoAmounts = 0;
    qint32 m_bAllowPure = 1;
    // The six scenarios: 1 to 5 and 11.
    qint32 m_bChemistry = 1;
    qint32 m_bMetals = 1;
    qint32 m_bJuices = 1;
    qint32 m_bDirt = 1;
    qint32 m_bMixedNuts = 1;
    qint32 m_bUnitCost = 1;
};
