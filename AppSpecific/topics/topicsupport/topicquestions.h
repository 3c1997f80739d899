#pragma once

// What the topic generators share when they make and store a question set:
//  - a new question of math objects with the type, the number of choices
//    shown and the answers-revealed flag that every topic gives it;
//  - the mark that makes a question reject itself, so that generation drops
//    it and makes another (a redraw loop that reached its cap);
//  - the topic's settings record: a version, then its option ints in the
//    stored order. Reading goes into a copy first, so that a newer record
//    (refused with the future-version error) changes nothing.

#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <vector>

class CArchive;
class MExpQuestion;
class MMathList;
class MMathObject;
class MQuestion;

MExpQuestion* newTopicQuestion(bool multipleChoice, bool answersRevealed);
void markRejected(MMathList& body);

// Whether finishQuestion shuffles the choices (once, as made) or leaves
// them in the order the maker placed them.
enum class MChoiceOrder { kShuffled, kAsPlaced };

// The end that every question maker shares: a question whose draws did not
// come out (sound false) rejects itself, the body goes in, the choices are
// shuffled. Returns the question.
MQuestion* finishQuestion(MExpQuestion* question, MMathList body, bool sound = true,
                          MChoiceOrder order = MChoiceOrder::kShuffled);

// Fills the wrong choices 1 to 4 with the candidates next(position, key)
// makes, each with an integer key of its value: a candidate whose key the
// answer (answerKey) or an earlier choice has is skipped, so that no wrong
// choice is right and no two agree; one the question refuses is replaced.
// byHash offers through setChoiceObjectByHash. With signs, the last shown
// place also watches the signs as they print (choiceforms.h). False when a
// choice's attempts reached kRandomRedrawCap.
bool offerWrongChoices(MExpQuestion& question, int answerKey, bool byHash,
                       const std::function<MMathObject(int position, int& key)>& next, bool signs = false);

// One option in a topic's settings record: an int or a bool field (a bool
// is stored as a bool), the record version that added it, and the value it
// takes when an older record does not hold it. A record below version 1
// (written before the versions were counted) holds the fields of version 1.
struct MOptionField
{
    MOptionField(qint32& field, qint32 sinceVersion = 1, qint32 absent = 0)
        : intField(&field), since(sinceVersion), whenAbsent(absent)
    {
    }
    MOptionField(bool& field, qint32 sinceVersion = 1, bool absent = false)
        : boolField(&field), since(sinceVersion), whenAbsent(absent)
    {
    }

    // A field that one version alone lacks: the versions before and after it
    // hold it.
    static MOptionField lackedOnlyBy(qint32& field, qint32 version, qint32 absent = 0)
    {
        MOptionField option(field, 1, absent);
        option.lackingVersion = version;
        return option;
    }

    bool heldBy(qint32 version) const;


    // An int field that the record holds as a bool (0 or 1 when read).
    static MOptionField storedAsBool(qint32& field, qint32 sinceVersion = 1, bool absent = false)
    {
        MOptionField option(field, sinceVersion, absent);
        option.asBool = true;
        return option;
    }

    qint32* intField = nullptr;
    bool* boolField = nullptr;
    bool asBool = false;
    qint32 since = 1;
    qint32 whenAbsent = 0;
    // The one version without the field; 0 when none.
    qint32 lackingVersion = 0;
};

// The topic's settings record: version, then the fields in stored order
// (each field only from the version that added it on; a record that says a
// version below 1 holds the first version's fields). Returns the version
// read (or written).
qint32 serializeOptionInts(CArchive& ar, qint32 version, std::initializer_list<MOptionField> fields);
// The same for a list of fields built at run time (one per array element, say).
qint32 serializeOptionInts(CArchive& ar, qint32 version, const std::vector<MOptionField>& fields);

// fields lists the option ints in stored order, all there since version 1.
qint32 serializeOptionInts(CArchive& ar, qint32 version, qint32* const* fields, int count);

template <int N>
qint32 serializeOptionInts(CArchive& ar, qint32 version, qint32* const (&fields)[N])
{
    return serializeOptionInts(ar, version, fields, N);
}

// Counts the settings records that serializeOptionInts writes or reads on
// this thread while it lives (the innermost watch counts), so that a check
// can tell that a topic's record is this one and not one of its own, and
// keeps the fields of the last one, so that a check can reach each stored
// option of a set.
class MOptionRecordWatch
{
public:
    MOptionRecordWatch();
    ~MOptionRecordWatch();
    MOptionRecordWatch(const MOptionRecordWatch&) = delete;
    MOptionRecordWatch& operator=(const MOptionRecordWatch&) = delete;

    int records() const { return m_records; }
    const std::vector<MOptionField>& fields() const { return m_fields; }
    static void noteRecord(const std::vector<MOptionField>& fields);

private:
    MOptionRecordWatch* m_outer;
    int m_records = 0;
    std::vector<MOptionField> m_fields;
};
