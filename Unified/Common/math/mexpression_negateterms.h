#pragma once

// The wrong-answer slip of a sign dropped here and there: each term of the
// expression (not inside an exponent, a root or a payload) is negated with
// percent chance and simplified in mode 604; the visited nodes are marked
// changed.

class MExpression;

void negateRandomTerms(MExpression& expression, int percent);
