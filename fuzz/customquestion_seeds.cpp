// Writes the seeds of customquestion_fuzz:
//   customquestion_seeds DIR
// stored sets (even first byte: new, with texts, with every graph on in both
// graph modes, with a graph range no form allows) and typed texts (odd first
// byte: the six texts split at zero bytes). Run it again when the set's
// stored form changes.

#include "customquestions/mcustomquestiongenerator.h"

#include "foundation/carchive.h"
#include "ui/staticsetup.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Each row of the table is written out twice, once as raw texts joined by zero bytes and once as a
// stored set; then come an untouched set, two with graphs and one with a far-off range. A set goes
// through an in-memory archive to bytes, and the byte put in front of them decides how the fuzz
// target reads the rest. One flag gathers the results, so any failed write makes the exit code 1.
const char* const kTyped[][6] = {
    { "What is [2 + 3]?", "[5]", "[6]", "[4]", "[23]", "" },
    { "Solve [2x + 1 = 7].", "[x = 3]", "[x = 4]", "[x = -3]", "", "[x = 1/3]" },
    { "In what quadrant is [(3, -2)]?", "Fourth", "First", "Second", "Third", "" },
    { "Simplify [sqrt(50)] and \\[keep] this.", "[5sqrt(2)]", "[25]", "", "", "" },
    { "Unclosed [2x +", "[x", "]", "[[1]]", "", "" },
    { "Line one\r\nLine two [x^2 - 4 = 0]", "[x = 2, x = -2]", "[x = 4]", "", "", "" },
};

bool writeSeed(const QString& dir, const QString& name, char first, const QByteArray& bytes)
{
    QFile file(dir + "/" + name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The leading byte counts too, so three bytes of content must report four written; a short
    // write or an error (-1) is a failure.
    return file.write(QByteArray(1, first) + bytes) == bytes.size() + 1;
}

// The set is not const because Serialize works both ways: the fuzz target loads through the same
// method.
QByteArray stored(MCustomQuestionGenerator& set)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, kArchiveStore);
    set.Serialize(ar);
    ar.close();
    return buffer.data();
}

void addElement(MUserGraphElementList& list, const char* command)
{
    auto* element = new MUserGraphElement;
    element->setText(CString(command));
    list.append(element);
}

} // namespace

int main(int argc, char** argv)
{
    runStaticSetUp();
    QApplication app(argc, argv);
    // Qt has already taken its own options out of argc and argv, so with "-platform offscreen DIR"
    // the count is down from 4 to 2 here.
    if (argc < 2) {
        std::fprintf(stderr, "usage: customquestion_seeds DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;
    int n = 0;
    for (const auto& texts : kTyped) {
        QByteArray typed;
        for (int i = 0; i < 6; ++i) {
            // There are five separators whatever the texts, so an empty one keeps its place: the
            // second row gives two zero bytes together before "[x = 1/3]", which stays the sixth
            // text.
            if (i > 0)
                typed.append('\0');
            typed.append(texts[i]);
        }
        // The call stands before "&& ok", so this seed is written even after an earlier one
        // failed.
        ok = writeSeed(dir, QString("typed-%1").arg(n, 2, 10, QChar('0')), 1, typed) && ok;

        MCustomQuestionGenerator set;
        set.m_strQuestion = texts[0];
        set.m_strAnswer = texts[1];
        set.m_strChoiceA = texts[2];
        set.m_strChoiceB = texts[3];
        set.m_strChoiceC = texts[4];
        set.m_strChoiceD = texts[5];
        set.m_nQuestionType = 1;
        ok = writeSeed(dir, QString("set-%1").arg(n, 2, 10, QChar('0')), 0, stored(set)) && ok;
        ++n;
    }
    MCustomQuestionGenerator fresh;
    ok = writeSeed(dir, "set-new", 0, stored(fresh)) && ok;
    for (int partOfQuestion : { 1, 0 }) {
        MCustomQuestionGenerator set;
        set.m_strQuestion = "Graph [y = 2x - 1].";
        set.m_strAnswer = "[y = 2x - 1]";
        set.m_strChoiceA = "[y = x]";
        set.m_bQuestionHasGraph = 1;
        set.m_questionGraph.m_bPartOfQuestion = partOfQuestion;
        set.m_questionGraph.m_settings.setAxisUnits(3, 2);
        addElement(set.m_questionGraph.m_questionElements, "(1, 1)");
        addElement(set.m_questionGraph.m_answerElements, "y = 2x - 1");
        set.m_bAnswerHasGraph = 1;
        addElement(set.m_answerGraph.m_elements, "circle(0, 0, 3)");
        for (int i = 0; i < 4; ++i) {
            set.m_bChoiceHasGraph[i] = 1;
            set.m_choiceGraphs[i].m_bBelowText = i % 2;
            // One command in each list keeps the set within the fuzz target's limit of four, above
            // which a set is loaded but its question not made.
            addElement(set.m_choiceGraphs[i].m_elements, "y < x + 1");
        }
        ok = writeSeed(dir, QString("set-graphs-%1").arg(partOfQuestion), 0, stored(set)) && ok;
    }
    // A damaged file: an answer graph whose x range (16777208 ... 16777208)
    // lies far outside what the insert-graph form allows.
    MCustomQuestionGenerator beyond;
    beyond.m_strQuestion = "Where is the point?";
    beyond.m_strAnswer = "[5]";
    beyond.m_bAnswerHasGraph = 1;
    beyond.m_answerGraph.m_settings.setRange(16777208, 16777208, -8, 8);
    addElement(beyond.m_answerGraph.m_elements, "(1, 1)");
    ok = writeSeed(dir, "set-graph-range-beyond-the-form", 0, stored(beyond)) && ok;
    return ok ? 0 : 1;
}
