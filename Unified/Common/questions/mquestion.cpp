/*
 * Implements what questions share: their settings, the cached layout, drawing and storage. Changes
 * are recorded in two ways: revision numbers, which let a reader notice a change by comparing, and
 * layoutValid, which is cleared to drop the cached measurement. measure yields a block, paint
 * takes that block, and setLaidOut keeps where it was put. Questions flagged heldBySet also move
 * one process-wide counter when their signature or counted flag may change. Serialize writes and
 * reads the fields in one fixed order.
 */
#include "mquestion.h"

#include "mcontentrevision.h"
#include "mscratchpainter.h"
#include "mserializehelper.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPainter>

#include <atomic>

namespace {

// Moves on with every change of a held question's signature or counted flag.
std::atomic<quint64> g_heldIdentityRevision{ 0 };

const MChoiceLetters kDefaultLetters = { 'A', 'B', 'C', 'D', 'E' };

// Versions of the stored form that added fields.
constexpr qint32 kVersionWithNumChoices = 2;
constexpr qint32 kVersionWithCounted = 3;
constexpr qint32 kVersionWithKeyedList = 4;

// The blank border around a question rendered for cropping, in pixels at
// 100 percent.
constexpr int kRenderMarginAt100 = 50;

} // namespace

MQuestion::MQuestion()
{
    reset();
}

MQuestion::MQuestion(const MQuestion& other)
    : CObject(), MPrintable()
{
    // The reset comes first because copyBaseFields compares against the current counted flag and
    // signature, and leaves some fields, such as the page, uncopied.
    reset();
    copyBaseFields(other);
}

MQuestion& MQuestion::operator=(const MQuestion& other)
{
    if (this != &other) {
        copyBaseFields(other);
        markContentChanged();
    }
    return *this;
}

MQuestion::~MQuestion() = default;

void MQuestion::markContentChanged()
{
    // Both revisions take the same new number, so a layout made before this call can be told from
    // a current one.
    contentRevision = nextContentRevision();
    layoutRevision = contentRevision;
}

void MQuestion::markUnmeasuredChange()
{
    // layoutRevision keeps its value, so this suits changes that leave the measured body as it
    // was, such as revealing the answer.
    contentRevision = nextContentRevision();
}

quint64 MQuestion::heldIdentityRevision()
{
    return g_heldIdentityRevision.load(std::memory_order_acquire);
}

void MQuestion::identityMayChange() const
{
    // The counter tells that some held question may have changed, not which one.
    if (heldBySet)
        g_heldIdentityRevision.fetch_add(1, std::memory_order_acq_rel);
}

void MQuestion::reset()
{
    identityMayChange();
    markContentChanged();
    trailingSpace = kDefaultTrailingSpace;
    number = 0;
    questionType = kQuestionNoType;
    numChoicesShown = 4;
    numChoices = 5;
    instructionText = CString();
    answerRevealed = 0;
    showInstruction = 0;
    counted = 1;
    choiceIsNoneOfThese = -1;
    lastModifiedDateTime = QDateTime();
    modificationStatus = kAsGenerated;
    allowChoiceIsNoneOfThese = 1;
    choiceLetters = kDefaultLetters;
    placement.clear();
    layoutValid = 0;
    answerBox = MIntRect();
    answerRoom = 0;
    signature.fill(0);
}

void MQuestion::copyBaseFields(const MQuestion& other)
{
    // The comparison has to precede the assignments below, after which the two would no longer
    // differ.
    if (counted != other.counted || signature != other.signature)
        identityMayChange();
    trailingSpace = other.trailingSpace;
    number = other.number;
    counted = other.counted;
    questionType = other.questionType;
    numChoicesShown = other.numChoicesShown;
    numChoices = other.numChoices;
    choiceIsNoneOfThese = other.choiceIsNoneOfThese;
    allowChoiceIsNoneOfThese = other.allowChoiceIsNoneOfThese;
    choiceLetters = other.choiceLetters;
    instructionText = other.instructionText;
    answerRevealed = other.answerRevealed;
    showInstruction = other.showInstruction;
    layoutValid = other.layoutValid;
    // The cached size is worth copying only while it is current; the page
    // stays this question's own.
    placement.x = other.placement.x;
    placement.y = other.placement.y;
    placement.width = other.layoutValid ? other.placement.width : 0;
    placement.height = other.layoutValid ? other.placement.height : 0;
    modificationStatus = other.modificationStatus;
    lastModifiedDateTime = other.lastModifiedDateTime;
    signature = other.signature;
}

// --- the question's own operations ---------------------------------------------

int MQuestion::setNumChoicesShown(int n)
{
    markContentChanged();
    // The revision has already moved when a count is refused; 0 reports the refusal. With
    // numChoices 3, asking for 5 shows 3 and returns 3.
    if (n < 2 || n > kMaxChoices)
        return 0;
    numChoicesShown = qMin(n, numChoices);
    // Runs after numChoicesShown is set, because it tests the position against the new count.
    keepNoneOfTheseShown();
    layoutValid = 0;
    return numChoicesShown;
}

void MQuestion::keepNoneOfTheseShown()
{
    markContentChanged();
    // Positions count from 0: with four shown, position 3 stays and 4 becomes -1, meaning none.
    if (choiceIsNoneOfThese >= numChoicesShown)
        choiceIsNoneOfThese = -1;
}

void MQuestion::invalidateLayout()
{
    markContentChanged();
    layoutValid = 0;
}

bool MQuestion::containsNodeKind(int) const
{
    return false;
}

bool MQuestion::containsShape() const
{
    return false;
}

// --- setters -------------------------------------------------------------------

bool MQuestion::setTrailingSpace(qint32 twips)
{
    if (twips != trailingSpace)
        markUnmeasuredChange();
    trailingSpace = twips;
    layoutValid = 0;
    return true;
}

void MQuestion::addTrailingSpace(qint32 delta)
{
    markUnmeasuredChange();
    // Summed in 64 bits and held between 0 and INT32_MAX: 500 plus -700 gives 0, and a huge sum
    // cannot wrap.
    const qint64 sum = qint64(trailingSpace) + delta;
    trailingSpace = sum < 0 ? 0 : qint32(qMin<qint64>(sum, INT32_MAX));
    layoutValid = 0;
}

bool MQuestion::setNumber(qint32 n)
{
    // Zero is what reset leaves for a question without a number, so it cannot be set here.
    if (n <= 0)
        return false;
    // Renumbering passes every question; only a new number is a change.
    if (n != number) {
        layoutValid = 0;
        markContentChanged();
    }
    number = n;
    return true;
}

bool MQuestion::setQuestionType(qint32 code)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse && code != kQuestionNoType)
        return false;
    if (code != questionType) {
        layoutValid = 0;
        markContentChanged();
    }
    questionType = code;
    return true;
}

bool MQuestion::setNumChoices(qint32 n)
{
    markContentChanged();
    if (n < 2 || n > kMaxChoices)
        return false;
    numChoices = n;
    return true;
}

bool MQuestion::setSignature(qint32 topicCode, qint32 v1, qint32 v2, qint32 v3, qint32 v4, qint32 v5, qint32 v6)
{
    return setSignature(MQuestionSignature{ topicCode, v1, v2, v3, v4, v5, v6 });
}

bool MQuestion::setSignature(const MQuestionSignature& values)
{
    if (values != signature) {
        identityMayChange();
        markContentChanged();
    }
    signature = values;
    return true;
}

bool MQuestion::setChoiceLetters(const MChoiceLetters& letters)
{
    // Renumbering gives every question its letters again.
    if (letters != choiceLetters)
        markContentChanged();
    choiceLetters = letters;
    return true;
}

bool MQuestion::setLastModified(const QDateTime& when)
{
    markContentChanged();
    lastModifiedDateTime = when;
    // Any date set here marks the question as modified by the user, even an invalid one.
    modificationStatus = kModifiedByUser;
    return true;
}

void MQuestion::setCounted(bool isCounted)
{
    if (counted != (isCounted ? 1 : 0)) {
        identityMayChange();
        layoutValid = 0;
        markContentChanged();
    }
    counted = isCounted ? 1 : 0;
}

void MQuestion::setAnswerRevealed(bool revealed)
{
    // The answer is drawn into the space the question already takes.
    if (answerRevealed != (revealed ? 1 : 0))
        markUnmeasuredChange();
    answerRevealed = revealed ? 1 : 0;
}

void MQuestion::setInstruction(const CString& text, bool show)
{
    markContentChanged();
    instructionText = text;
    showInstruction = show ? 1 : 0;
    layoutValid = 0;
}

void MQuestion::setAllowChoiceIsNoneOfThese(bool allow)
{
    markContentChanged();
    allowChoiceIsNoneOfThese = allow ? 1 : 0;
}

// --- queries -------------------------------------------------------------------

bool MQuestion::hasSameSignature(const MQuestion& other) const
{
    return signature == other.signature;
}

void MQuestion::pickNoneOfTheseChoice()
{
    markContentChanged();
    if (!allowChoiceIsNoneOfThese || numChoices <= 2)
        return;
    // These bounds keep the pick among the shown choices, so keepNoneOfTheseShown has no reason to
    // clear it.
    choiceIsNoneOfThese = randomInt(0, numChoicesShown - 1);
    layoutValid = 0;
}

bool MQuestion::hitTest(qint32 page, const MIntPoint& point, MIntRect& rect) const
{
    // On a miss rect is left untouched, so callers should read it after a true result.
    if (!placement.contains(page, point))
        return false;
    rect = placement.toRect();
    return true;
}

// --- layout and painting -------------------------------------------------------

MQuestionBlock MQuestion::measure(QPainter* painter, const MQuestionLayoutOptions& options) const
{
    MQuestionBlock block = measureBody(painter, options);
    // placeTrailingSpace gets the finished body block and may alter it; the version below leaves
    // it alone.
    placeTrailingSpace(block);
    return block;
}

void MQuestion::placeTrailingSpace(MQuestionBlock&) const {}

QSize MQuestion::printNumbered(QPainter* painter, const MIntPoint& position, bool measureOnly)
{
    const MAnswerEntryBlock entry = measureEntry(painter);
    if (!measureOnly)
        paintEntry(painter, position, entry);
    return entry.size;
}

void MQuestion::setLaidOut(const MPlacement& where, const MQuestionBlock& block)
{
    // The size inside where must already match the block, because block.size is not copied here.
    placement = where;
    answerBox = block.answerBox;
    answerRoom = block.answerRoom;
    layoutValid = 1;
}

MTextExtent MQuestion::draw(QPainter* painter, MIntPoint& position, int flags)
{
    MQuestionLayoutOptions options;
    options.showNumber = false;
    const MQuestionBlock block = measure(painter, options);
    // Flags other than 0 measure without painting; MOrrelImage passes 1 to size its image and then
    // 0 to paint on it.
    if (flags == 0)
        paint(painter, position, block);
    return MTextExtent(block.size.width(), block.size.height(), block.size.height());
}

// Paints the question on a temporary image to find its ink and returns the ink rectangle in
// pixels, counted from the question's top-left corner. At 150 percent the scale is 1.5 and the
// margin 75 pixels.
MIntRect MQuestion::renderToImage(int scalePercent, bool forceChoiceGrid) const
{
    const double scale = scalePercent / 100.0;
    MQuestionLayoutOptions options;
    options.forceChoiceGrid = forceChoiceGrid;
    MQuestionBlock block;
    QSize entry;
    {
        // Measured on an image of the resolution painted on below.
        MScratchPainter scratch(scale);
        block = measure(scratch.painter(), options);
        entry = measureEntry(scratch.painter()).size;
    }
    const QSize question = block.size;
    const int margin = scalePercent * kRenderMarginAt100 / 100;

    QImage image(1, 1, QImage::Format_ARGB32);
    int questionPixelHeight = 0;
    {
        // The device size of the two blocks together, and of the question alone.
        MScratchPainter sizing(scale);
        // Both widths and both heights are added, so there is room whether the entry lies beside
        // or below; the entry is measured but not painted.
        int width = question.width() + entry.width();
        int height = question.height() + entry.height();
        logicalToDeviceSize(sizing.painter(), width, height);
        int questionWidth = question.width();
        questionPixelHeight = question.height();
        logicalToDeviceSize(sizing.painter(), questionWidth, questionPixelHeight);
        image = QImage(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    }
    image.setDotsPerMeterX(kScratchDotsPerMetre);
    image.setDotsPerMeterY(kScratchDotsPerMetre);
    // A new QImage holds undefined pixels; the white laid down here is also the colour that
    // findContentBounds counts as blank.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, scale);
        MIntPoint topLeft(margin, margin);
        deviceToLogicalPoint(&painter, topLeft);
        paint(&painter, topLeft, block);
    }

    int blankTop = 0;
    int blankBottom = 0;
    int blankLeft = 0;
    int blankRight = 0;
    findContentBounds(image, blankTop, blankBottom, blankLeft, blankRight, QColor(Qt::white).rgba());
    // With a margin of 50, 53 blank columns on the left give 3; an image 600 wide with 60 blank on
    // the right gives 600 - 60 - 50 = 490.
    MIntRect rect(blankLeft - margin, blankTop - margin, image.width() - blankRight - margin,
                  image.height() - blankBottom - margin);
    // Keeps the crop from being shorter than the question's measured height: with top 5, bottom
    // 150 and a height of 200, the bottom moves to 206.
    if (questionPixelHeight >= rect.bottom - rect.top + 1)
        rect.bottom = rect.top + questionPixelHeight + 1;
    return rect;
}

// --- archive -------------------------------------------------------------------

void MQuestion::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The version goes first so that loading can refuse or adapt before reading on. The fields
        // up to counted are found by position, so adding one there needs a new version.
        ar.writeInt32(kStoredVersion);
        ar.writeInt32(trailingSpace);
        ar.writeInt32(number);
        ar.writeInt32(questionType);
        ar.writeInt32(numChoicesShown);
        for (char letter : choiceLetters)
            ar.writeInt8(qint8(letter));
        ar << instructionText;
        ar.writeInt32(answerRevealed);
        ar.writeInt32(showInstruction);
        for (qint32 value : signature)
            ar.writeInt32(value);
        ar.writeInt32(numChoices);
        ar.writeInt32(counted);
        MSerializeHelper helper;
        helper.addInt("choiceIsNoneOfThese", choiceIsNoneOfThese);
        helper.addDateTime("lastModifiedDateTime", lastModifiedDateTime);
        helper.addInt("allowChoiceIsNoneOfThese", allowChoiceIsNoneOfThese);
        helper.addInt("modificationStatus", modificationStatus);
        helper.store(ar);
        return;
    }

    // Marked before reading, so that a load that throws halfway still counts as a change.
    markContentChanged();
    identityMayChange();
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    ar.readInt32(trailingSpace);
    ar.readInt32(number);
    ar.readInt32(questionType);
    ar.readInt32(numChoicesShown);
    for (char& letter : choiceLetters) {
        qint8 byte = 0;
        ar.readInt8(byte);
        letter = char(byte);
    }
    ar >> instructionText;
    ar.readInt32(answerRevealed);
    ar.readInt32(showInstruction);
    for (qint32& value : signature)
        ar.readInt32(value);
    // A version 1 record lacks both this and counted, a version 2 record just counted; they then
    // get the values that reset gives.
    numChoices = 5;
    if (version >= kVersionWithNumChoices)
        ar.readInt32(numChoices);
    counted = 1;
    if (version >= kVersionWithCounted)
        ar.readInt32(counted);
    // The choice counts bound every walk over the five choice positions.
    if (numChoicesShown < 0 || numChoicesShown > kMaxChoices || numChoices < 0 || numChoices > kMaxChoices)
        throw MArchiveException(QStringLiteral("A stored question has an impossible number of choices"));
    // The layout is not stored, so the question has to be measured again after loading.
    layoutValid = 0;
    placement.clear();

    if (version < kVersionWithKeyedList) {
        choiceIsNoneOfThese = -1;
        lastModifiedDateTime = QDateTime();
        allowChoiceIsNoneOfThese = 1;
        // Older records cannot say whether the user changed the question, unlike a new question,
        // which starts as kAsGenerated.
        modificationStatus = kModificationNotRecorded;
        return;
    }
    // Absent keys leave the fields as they were.
    MSerializeHelper helper;
    helper.load(ar);
    helper.getInt("choiceIsNoneOfThese", choiceIsNoneOfThese);
    helper.getDateTime("lastModifiedDateTime", lastModifiedDateTime);
    helper.getInt("allowChoiceIsNoneOfThese", allowChoiceIsNoneOfThese);
    qint32 stored = kModificationNotRecorded;
    helper.getInt("modificationStatus", stored);
    // A valid date counts as a user change even when the stored status says otherwise; without
    // one, an absent or unknown status becomes kModificationNotRecorded.
    if (stored == kModifiedByUser || lastModifiedDateTime.isValid())
        modificationStatus = kModifiedByUser;
    else if (stored == kAsGenerated)
        modificationStatus = kAsGenerated;
    else
        modificationStatus = kModificationNotRecorded;
}
