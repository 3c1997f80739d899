#pragma once

// The decimal places a drawn decimal of an inequality may have: two, and one
// time in twenty three.

#include "util/mrandom.h"

namespace inequalityplaces {

constexpr int kTwoPlacesChance = 95;
constexpr int kUsualPlaces = 2;
constexpr int kRarePlaces = 3;

inline int placesLimit()
{
    return randomMiss(kTwoPlacesChance) ? kRarePlaces : kUsualPlaces;
}

} // namespace inequalityplaces
