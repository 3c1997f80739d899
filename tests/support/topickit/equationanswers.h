#pragma once

// The independent check of the equation topics: each question written as
// one tab-separated line for a SymPy script (check_answers_against_sympy.py
// beside this file), which solves the equation itself and compares its
// solutions with the stated answer. The fields: the option case's name, the
// equation's source text, the letter solved for, the two sides and then
// each stated solution as SymPy input, after the answer set's kind.

#include <QString>

#include <string>

class MExpQuestion;

// The line without its line feed; a question whose body holds no equation,
// or whose answer is no solution set, writes "?" for the fields it lacks,
// which the script reports.
std::string equationAnswerLine(const QString& caseName, const MExpQuestion& question);
