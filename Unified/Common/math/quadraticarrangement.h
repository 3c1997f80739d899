#pragma once

// The arrangements of a quadratic equation a x^2 + b x + c = 0 that
// rearrangeQuadraticEquation writes, numbered as the quadratics topics'
// equation-form radio buttons are and as their sets store them.
enum MQuadraticArrangement {
    // Left as it is, the right side zero.
    kRightSideZero = 0,
    // A number added to both sides.
    kNumberOnBothSides = 1,
    // Some of the terms moved across to the right.
    kTermsMovedAcross = 2,
    // Terms added to both sides, so that like terms stand on both.
    kLikeTermsOnBothSides = 3
};
