#pragma once

// The quadratic-function topics as the topic kit sees them: class names,
// the answer rules (a graph read back against the body's curve; a solution
// set), out-of-range values, and the option cases beyond the presets.

#include "topickit.h"

#include "generators/mgenerator.h"

class MExpQuestion;
class MGraphQuadraticGenerator;
class MMathList;
class MSolveQuadWithRootsGenerator;

// Options set on a new set of the topic G, then handed to its dialog.
template <class G>
MTopicOptions topicCase(const char* name, const std::function<void(G&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<G&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

// Kind 55 ("MGraphQuadraticGenerator") or 65 ("MGraphQuadraticInequalityGenerator").
MTopicKitTopic graphQuadraticTopic(int kind);
QList<MTopicOptions> graphQuadraticCases();

MTopicKitTopic squareRootsTopic();
QList<MTopicOptions> squareRootsCases();

// The body as printed: no coefficient 1, no "+ -", no "-0"; empty when so.
QString checkPrintedBody(const MExpQuestion& q);
// Whether a choice is a solution set of exactly these sorted values (decimals
// within half a thousandth); why says what else it is.
bool sameValues(const MMathList& choice, const QList<double>& roots, QString* why);
