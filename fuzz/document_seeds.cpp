// Writes the seed inputs of document_fuzz into a folder: saved assignments
// of the fixture topic (empty, mixed sets, a sibling program's read-only
// set) and of the edition's own topics (one-step equation sets in a few of
// their settings), each as a whole file, as an uncompressed payload and as
// a compressed snapshot, plus damaged files (one with a stored option no
// control allows) and the two legacy formats.
//   document_seeds fuzz/corpus/document

#include "fixturetopic.h"

#include "topics/algebra1topics.h"
#include "topics/equations/monestepequationsgenerator.h"
#include "topics/trigonometry/mfindtrigratiosgenerator.h"

#include "document/mdocument.h"
#include "questions/mdocumentshell.h"
#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "generators/mreadonlygenerator.h"
#include "generators/msynchronousfill.h"
#include "ui/staticsetup.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <functional>

namespace {

class MSiblingShell : public MDocumentShell
{
public:
    QString productName() const override { return QStringLiteral("Omnaro Geometry"); }
    QString productVersion() const override { return QStringLiteral("1.00"); }
    void warn(const QString&, const QString&) override {}
    void showReadOnlyNotice() override {}
};

QString g_folder;

void writeSeed(const QString& name, char mode, const QByteArray& bytes)
{
    QFile file(QDir(g_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return;
    }
    file.write(QByteArray(1, mode) + bytes);
}

QByteArray fileBytes(MDocument& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    document.writeToDevice(&buffer);
    return bytes;
}

QByteArray archiveBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, kArchiveStore);
    write(ar);
    ar.close();
    return bytes;
}

void writeDocumentSeeds(const QString& name, MDocument& document)
{
    const QByteArray file = fileBytes(document);
    writeSeed(name + "-file", 0, file);
    writeSeed(name + "-payload", 1, document.storeSettings());
    writeSeed(name + "-snapshot", 2, document.toBytes());
    // Damage the reader must refuse: a flipped payload byte, a cut, a newer
    // version, extra header bytes.
    QByteArray flipped = file;
    flipped[flipped.size() / 2 + 15] = char(flipped[flipped.size() / 2 + 15] ^ 0x20);
    writeSeed(name + "-flipped", 0, flipped);
    writeSeed(name + "-cut", 0, file.left(file.size() * 2 / 3));
    QByteArray newer = file;
    newer[16] = 4;
    writeSeed(name + "-newer", 0, newer);
    QByteArray extra = file;
    extra[20] = 6;
    extra.insert(26, QByteArray(4, '\x7F'));
    writeSeed(name + "-extra-header", 0, extra);
}

// A one-step equation set of the given settings with a few questions.
MOneStepEquationsGenerator* oneStepSet(const std::function<void(MOneStepEquationsGenerator&)>& settings)
{
    auto* set = new MOneStepEquationsGenerator;
    settings(*set);
    set->settingsToDialog();
    acceptNewQuestions(*set, 4);
    set->renumberQuestions();
    return set;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: document_seeds FOLDER\n");
        return 2;
    }
    runStaticSetUp();
    registerAlgebra1Topics();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    registerFixtureTopic();
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);

    MDocument empty;
    empty.reset();
    writeDocumentSeeds("empty", empty);

    MDocument mixed;
    mixed.reset();
    mixed.appendSet(makeFixtureSet(3));
    MFixtureOptions freeResponse;
    freeResponse.multipleChoice = false;
    MFixtureSumGenerator* second = makeFixtureSet(2, freeResponse);
    second->setCustomDirections(CString("Add these."));
    mixed.appendSet(second);
    mixed.renumberQuestions();
    writeDocumentSeeds("mixed", mixed);

    // The edition's own topic: integers, fractions as multiple choice,
    // decimals with the variable on either side.
    MDocument equations;
    equations.reset();
    equations.appendSet(oneStepSet([](MOneStepEquationsGenerator&) {}));
    equations.appendSet(oneStepSet([](MOneStepEquationsGenerator& g) {
        g.m_bMultipleChoice = 1;
        g.m_nNumberFormat = 1;
    }));
    equations.appendSet(oneStepSet([](MOneStepEquationsGenerator& g) {
        g.m_nNumberFormat = 2;
        g.m_nVariableSide = 0;
        g.m_bSubVar = g.m_bSubNeg = g.m_bAddNeg = 1;
    }));
    equations.renumberQuestions();
    writeDocumentSeeds("onestep", equations);

    // A damaged file: a find-trig-ratios set whose complexity (a choice of
    // two buttons) holds 214748365, ten times which overflows.
    MDocument trig;
    trig.reset();
    auto* ratios = new MFindTrigRatiosGenerator;
    ratios->settingsToDialog();
    acceptNewQuestions(*ratios, 2);
    ratios->renumberQuestions();
    ratios->m_nComplexity = 214748365;
    trig.appendSet(ratios);
    writeSeed("trigratios-complexity-beyond-file", 0, fileBytes(trig));

    // A set made by a sibling program stays read-only when read here.
    MSiblingShell sibling;
    MDocumentShell* own = &documentShell();
    setDocumentShell(&sibling);
    MDocument foreign;
    foreign.reset();
    foreign.appendSet(makeFixtureSet(2));
    writeDocumentSeeds("sibling", foreign);
    setDocumentShell(own);

    // The keyed legacy format and the positional one.
    writeSeed("legacy-keyed", 0, archiveBytes([](CArchive& ar) {
                  for (qint32 word : MDocument::kMagicWords)
                      ar.writeInt32(word);
                  ar.writeInt32(1);
                  MSerializeHelper helper;
                  auto* list = new CObList;
                  MFixtureSumGenerator* set = makeFixtureSet(2);
                  list->addTail(set->makeReadOnlyCopy());
                  delete set;
                  helper.addObject("GenericList", list, false, true);
                  helper.addInt("StartNum", 3);
                  helper.addSize("PhysicalPageSize", 12240, 20160);
                  helper.addRect("DesiredMargins", 720, 720, 720, 720);
                  helper.addString("Title", "Legacy");
                  helper.store(ar);
              }));
    writeSeed("legacy-positional", 0, archiveBytes([](CArchive& ar) {
                  CObList list;
                  MFixtureSumGenerator* set = makeFixtureSet(2);
                  list.addTail(set);
                  list.Serialize(ar);
                  list.removeAll();
                  delete set;
                  for (qint32 v : { 1, 1, 11000, 14000, 12240, 15840 })
                      ar.writeInt32(v);
                  ar.writeInt16(1);
                  ar.writeInt16(1);
                  ar << CString("Sub") << CString("Title");
                  for (qint32 v : { 1, 1, 1, 1, 0, 720, 720, 720, 720, 360, 360, 360, 360 })
                      ar.writeInt32(v);
              }));
    empty.deleteAllSets();
    mixed.deleteAllSets();
    equations.deleteAllSets();
    foreign.deleteAllSets();
    trig.deleteAllSets();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
