#pragma once

// A question's signature read from its printed text, for the topics whose
// drawn numbers do not tell one question from another as a student sees
// it: two draws that print one question in other letters, or with its
// points or factors in another order, must sign alike so that a set never
// holds both.

#include <QString>
#include <QStringList>

class MExpression;

namespace signaturetext {

// The text with its letters renamed in order of first appearance (a, b, c,
// ...), so that "n = √(2 − n)" and "x = √(2 − x)" read alike. The words of
// the engine's texts (root, sqrt, sin, log, ...) stay.
QString withLettersInOrder(const QString& text);
// The expression's text with the factors of every product in one order, so
// that (2^3)(2^-3)^-4 and (2^-3)^-4 (2^3) read alike. A product inside a
// product is one product, as it prints. Factors are ordered by their texts
// with the letters masked, so that the order does not depend on the letters
// drawn (y^3 · 4xy^4 and 4yx^4 · x^3 put x^3 and y^3 first alike), then by
// the texts themselves. A leading factor 1 or -1 stays in front: it prints
// as a sign or not at all.
QString withFactorsInOrder(const MExpression& e);
// A code of a text that is the same in every run and on every machine: it
// is stored with the question, so it cannot use the process's hash seed.
qint32 textCode(const QString& text);
// The code of parts whose order the question does not fix (the two points
// of a segment, the factors of a product): the same in any order.
qint32 unorderedCode(QStringList parts);

} // namespace signaturetext
