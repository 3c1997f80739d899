#pragma once

// A question's signature read from its printed text, for the topics whose
// drawn numbers do not tell one question from another as a student sees
// it: two draws that print one question in other letters, or with its
// points or factors in another order, must sign alike so that a set never
// holds both.

#include <QString>
#include <QStringList>

namespace signaturetext {

// The text with its letters renamed in order of first appearance (a, b, c,
// ...), so that "n = √(2 − n)" and "x = √(2 − x)" read alike. The words of
// the engine's texts (root, sqrt, sin, log, ...) stay.
QString withLettersInOrder(const QString& text);
// A code of a text that is the same in every run and on every machine: it
// is stored with the question, so it cannot use the process's hash seed.
qint32 textCode(const QString& text);
// The code of parts whose order the question does not fix (the two points
// of a segment, the factors of a product): the same in any order.
qint32 unorderedCode(QStringList parts);

} // namespace signaturetext
