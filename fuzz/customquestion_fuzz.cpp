// Feeds arbitrary bytes to the custom question set. An input whose first
// byte is even is a stored set (the whole record, its base part, graph
// settings and graphs included); an odd one is the six texts a teacher types
// (question, answer, four wrong choices), split at zero bytes. Either way the
// set makes its question, which is then measured and painted on a small
// image. Every input must load or be refused with an MException, and make a
// question, without a crash, a hang or an allocation the input does not
// justify. It runs well under 100 inputs a second (about 45 under the
// sanitizers): each input is read, simplified, broken into lines, built into
// figures and painted as a whole question, and that code under test, not
// this target's setup, is the cost.

#include "customquestions/mcustomquestiongenerator.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "geometry/mlabel.h"
#include "math/mmathobject.h"
#include "math/msimplifywork.h"
#include "questions/mexpquestion.h"
#include "ui/staticsetup.h"
#include "util/twipspainter.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>

namespace {

constexpr int kTexts = 6;
// Sets whose graphs hold more commands than this are loaded but not made:
// each command may plot a curve, and the run is about the reader and the
// question maker, not volume.
constexpr int kMaxDrawnElements = 4;

bool fewElements(const MCustomQuestionGenerator& set)
{
    const MUserGraphElementList* lists[] = { &set.m_questionGraph.m_questionElements,
                                             &set.m_questionGraph.m_answerElements,
                                             &set.m_answerGraph.m_elements,
                                             &set.m_choiceGraphs[0].m_elements,
                                             &set.m_choiceGraphs[1].m_elements,
                                             &set.m_choiceGraphs[2].m_elements,
                                             &set.m_choiceGraphs[3].m_elements };
    for (const MUserGraphElementList* list : lists) {
        if (list->count() > kMaxDrawnElements)
            return false;
    }
    return true;
}

void paintSmall(MQuestion& question)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpTwipsPainter(&painter, 0, 1.0);
    MQuestionLayoutOptions grid;
    grid.forceChoiceGrid = true;
    question.paint(&painter, MIntPoint(360, -360), question.measure(&painter, grid));
}

void typeTexts(MCustomQuestionGenerator& set, const QByteArray& bytes)
{
    const QList<QByteArray> parts = bytes.split('\0');
    CString* fields[kTexts] = { &set.m_strQuestion, &set.m_strAnswer, &set.m_strChoiceA,
                                &set.m_strChoiceB,  &set.m_strChoiceC, &set.m_strChoiceD };
    for (int i = 0; i < kTexts && i < parts.size(); ++i)
        *fields[i] = CString(parts[i].constData(), parts[i].size());
    set.m_nQuestionType = 1;
    set.settingsToDialog();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The set keeps its editor dialog, a widget.
    static QApplication app(*argc, *argv);
    // As for the other targets (fuzzsetup.cpp).
    MSimplifyWork::setBudgetPercent(1);
    MLabel warmUp(MMathObject("Warm up"), MPoint(), 0x44, CString());
    warmUp.bounds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    {
        MCustomQuestionGenerator set;
        if (data[0] % 2 == 0) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            try {
                CArchive ar(&buffer, kArchiveLoad);
                set.Serialize(ar);
            } catch (const MException&) {
                return 0;
            }
            if (!fewElements(set))
                return 0;
        } else {
            typeTexts(set, bytes);
        }
        std::unique_ptr<MQuestion> question(set.makeValidQuestion());
        if (question)
            paintSmall(*question);
    }
    // The editor dialogs go with their sets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
