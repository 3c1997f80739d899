#pragma once

// Questions that hold every kind of picture the export draws (the graphs
// with a function, a line and a point), and a record's
// whole content as bytes, for the tests that compare exports: a graph in the
// body, number-line figures as choices, graphs as choices with the answer
// among them, work and answer figures, a work figure shown with the choices,
// and a figure for the multiple-choice form with a special answer (which
// only a stored question carries).

#include "document/questiontesting.h"

#include "foundation/carchive.h"
#include "geometry/mgraph.h"
#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "math/mexpression.h"
#include "math/mgraphfeature.h"
#include "math/minequality.h"
#include "math/morderedpair.h"
#include "questions/morrelquestionrecord.h"
#include "questions/questionshapes.h"
#include "support/archivetesting.h"

#include <QJsonDocument>

#include <memory>
#include <vector>

namespace exportfixtures {

// A segment with a label, so that laying it out measures text.
inline MShape labelledSegment(int dx, const char* label)
{
    MShape shape{ CString() };
    shape.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(dx, -720), CString()));
    shape.addElement(new MLabel(expressionList(label), MPoint(0, 0), 0, CString()));
    return shape;
}

// One feature of each kind: a copy that drops one of them draws another
// picture.
inline void addFeatures(MGraph& graph)
{
    constexpr unsigned kRed = 0x0000FF; // 0x00BBGGRR
    constexpr unsigned kBlue = 0xFF0000;
    graph.addFunction(MGraphFunction(MExpression("x - 1"), kBlue, 20, kFeatureStyleSolid, kFeatureRelationNone));
    graph.addVerticalLine(MVerticalLine(1, kRed, 20, kFeatureStyleDashed, kFeatureRelationNone));
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(-1), MExpression(1)), kBlue, 40, kFeatureStyleSolid));
}

// A small plane, one inch each way, with its features.
inline MGraph plane(int xMax)
{
    MGraph graph(-xMax, xMax, -xMax, xMax, 1.0, 1.0);
    addFeatures(graph);
    return graph;
}

// The graph held by the last object of the list.
inline MGraph* lastGraph(const MMathList& list)
{
    const MMathObject* last = list.count() > 0 ? list.at(list.count() - 1) : nullptr;
    return last && last->type() == kMathObjectGraph ? static_cast<MGraph*>(last->getObject()) : nullptr;
}

// Everything a record carries: its document object and every picture's SVG.
inline QByteArray recordBytes(const MOrrelQuestionRecord& record)
{
    QByteArray bytes = QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact);
    for (int slot = 0; slot < MOrrelQuestionRecord::kSlotCount; ++slot) {
        const MOrrelContentItem* item = record.slot(slot);
        bytes += '\n';
        if (item && item->isImage())
            bytes += item->image()->svgBytes();
    }
    return bytes;
}

inline QByteArray exportedBytes(const MQuestion& question)
{
    std::unique_ptr<MOrrelQuestionRecord> record(question.makeExportRecord());
    return record ? recordBytes(*record) : QByteArray();
}

// A question as a stored one with a figure for the multiple-choice form and
// a special free-response answer.
inline MExpQuestion* withMultipleChoiceFigure(qint32 type)
{
    std::unique_ptr<MExpQuestion> base(newSampleQuestion(type));
    MShape answer = labelledSegment(1440, "y");
    MShape choiceFigure = labelledSegment(2160, "x");
    MMathList body = expressionList("3x");
    std::vector<MMathList> choices;
    for (int i = 0; i < 5; ++i)
        choices.emplace_back(MMathObject(MExpression(i + 1)));
    MMathList special = expressionList("y = 2");
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        base->MQuestion::Serialize(ar);
        ar.writeInt32(MExpQuestion::kStoredVersion);
        body.Serialize(ar);
        for (MMathList& choice : choices)
            choice.Serialize(ar);
        ar.writeInt32(0);
        // No graph, number line or answer graph; no work figure.
        for (int i = 0; i < 3; ++i)
            ar.writeInt32(0);
        writeQuestionShape(ar, nullptr);
        writeQuestionShape(ar, &answer);
        writeQuestionShape(ar, &choiceFigure);
        special.Serialize(ar);
        ar.writeInt32(0);
    });
    auto* question = new MExpQuestion;
    loadWith(bytes, [&](CArchive& ar) { question->Serialize(ar); });
    return question;
}

struct Fixture
{
    const char* name;
    MExpQuestion* (*make)();
};

inline const std::vector<Fixture>& everyKindOfPicture()
{
    static const std::vector<Fixture> fixtures = {
        { "graph in the body",
          [] {
              MExpQuestion* q = newSampleQuestion(kQuestionFreeResponse);
              MMathList body = textList("Shade ");
              body.append(MMathObject(MInequality("|x| <= 3")));
              // The features go in where the question holds them, so that
              // no copy has touched the original's graph.
              body.append(MMathObject(MGraph(-5, 5, -5, 5, 1.0, 1.0)));
              addFeatures(*lastGraph(body));
              q->setQuestion(std::move(body));
              return q;
          } },
        { "number lines as choices",
          [] {
              MExpQuestion* q = newSampleQuestion();
              for (int i = 0; i < 5; ++i)
                  q->setChoiceObject(i, MMathObject(labelledSegment(720 + 360 * i, "0")), i == 2);
              return q;
          } },
        { "graphs as choices with the answer",
          [] {
              MExpQuestion* q = newSampleQuestion();
              for (int i = 0; i < 5; ++i)
                  q->setChoiceObject(i, MMathObject(plane(2 + i)), i == 0);
              return q;
          } },
        { "work and answer figures",
          [] {
              MExpQuestion* q = newSampleQuestion(kQuestionFreeResponse);
              q->setWorkShape(labelledSegment(1440, "A"));
              q->setAnswerShape(labelledSegment(2160, "B"));
              return q;
          } },
        { "work figure shown with the choices",
          [] {
              MExpQuestion* q = newSampleQuestion();
              q->setWorkShape(labelledSegment(1440, "C"));
              q->setAlwaysShowWorkShape(1);
              return q;
          } },
        { "figure for the multiple-choice form",
          [] { return withMultipleChoiceFigure(kQuestionMultipleChoice); } },
    };
    return fixtures;
}

} // namespace exportfixtures
