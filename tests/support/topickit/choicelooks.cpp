#include "choicelooks.h"

#include "choicerules.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "topicsupport/choiceforms.h"

QList<QStringList> choiceLookValues(const QList<const MMathList*>& choices)
{
    QList<QStringList> looks;
    for (int look = 0; look < choiceforms::printedLookNames().size(); ++look)
        looks << QStringList();
    for (const MMathList* choice : choices) {
        const QList<QString> values = choiceforms::printedLookValues(choiceforms::printedLooks(*choice));
        for (int look = 0; look < values.size(); ++look)
            looks[look] << values.at(look);
    }
    return looks;
}

QStringList answerLoneLooks(const MExpQuestion& question)
{
    QList<choiceforms::MPrintedLooks> made;
    int answer = -1;
    for (int i = 0; i < shownChoiceCount(question); ++i) {
        if (!madeChoice(question.choiceAt(i)))
            continue;
        if (i == question.getCorrectIndex())
            answer = int(made.size());
        made << choiceforms::printedLooks(question.choiceAt(i));
    }
    QStringList looks;
    for (int look = made.size() < 2 ? -1 : choiceforms::loneLookOfAnswer(made, answer); look >= 0;
         look = choiceforms::loneLookOfAnswer(made, answer, look + 1))
        looks << choiceforms::printedLookNames().at(look);
    return looks;
}

QString answerLoneLook(const MExpQuestion& question)
{
    return answerLoneLooks(question).value(0);
}
