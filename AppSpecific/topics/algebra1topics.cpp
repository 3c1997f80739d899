/*
 * Ties the declared topic generators to the runtime class registry. The included topic list is
 * expanded into a table of class names and record functions, and registration matches that table
 * against the shared class table by name, registering in the order of the latter. The count and
 * name accessors read the same table in declaration order and work without registration having
 * taken place.
 */
#include "algebra1topics.h"

#include "beginning-algebra/maddrationalgenerator.h"
#include "beginning-algebra/mdistributivepropgenerator.h"
#include "beginning-algebra/mdividerationalgenerator.h"
#include "beginning-algebra/mevaluatingexpressionsgenerator.h"
#include "beginning-algebra/mmultiplyrationalgenerator.h"
#include "beginning-algebra/mnumbersetsgenerator.h"
#include "beginning-algebra/morderofopgenerator.h"
#include "beginning-algebra/mverbalexpressiongenerator.h"
#include "equations/mabsvalueequationsgenerator.h"
#include "equations/mdistanceratetimegenerator.h"
#include "equations/mliteralequationsgenerator.h"
#include "equations/mmixturegenerator.h"
#include "equations/mmultistepequationsgenerator.h"
#include "equations/monestepequationsgenerator.h"
#include "equations/mtwostepequationsgenerator.h"
#include "equations/mworkgenerator.h"
#include "exponents/mdividescinotgenerator.h"
#include "exponents/mexponentgenerator.h"
#include "exponents/mgraphexponentialgenerator.h"
#include "exponents/mscientificnotationgenerator.h"
#include "exponents/mscinotoperationsgenerator.h"
#include "exponents/mscinotpowersgenerator.h"
#include "factoring/mfactorbygroupinggenerator.h"
#include "factoring/mfactorcommonfactorgenerator.h"
#include "factoring/mfactorgenerator.h"
#include "factoring/mfactorspecialgenerator.h"
#include "polynomials/maddpolynomialgenerator.h"
#include "polynomials/mdividepolygenerator.h"
#include "polynomials/mmultiplypolygenerator.h"
#include "polynomials/mmultiplypolyspecialgenerator.h"
#include "inequalities/mabsvalueinequalitiesgenerator.h"
#include "inequalities/mcompoundinequalitiesgenerator.h"
#include "inequalities/mgraphinequalitiesgenerator.h"
#include "inequalities/minequalityforgraphgenerator.h"
#include "inequalities/mmultistepinequalitiesgenerator.h"
#include "inequalities/monestepinequalitiesgenerator.h"
#include "inequalities/mtwostepinequalitiesgenerator.h"
#include "linear/mgraphabsgenerator.h"
#include "linear/mgraphlinearinequalitygenerator.h"
#include "linear/mgraphlinegenerator.h"
#include "linear/mlinearequationsgenerator.h"
#include "linear/mmakeslopegenerator.h"
#include "linear/mslopegenerator.h"
#include "polynomials/mnamingpolygenerator.h"
#include "proportions/mpercentchangegenerator.h"
#include "proportions/mpercentgenerator.h"
#include "proportions/mproportionsgenerator.h"
#include "radical-expressions/maddradicalsgenerator.h"
#include "radical-expressions/mdistancegenerator.h"
#include "radical-expressions/mdivideradicalsgenerator.h"
#include "radical-expressions/mmidpointgenerator.h"
#include "radical-expressions/mmultiplyradicalsgenerator.h"
#include "radical-expressions/mradicalequationgenerator.h"
#include "radical-expressions/msimplifyradicalgenerator.h"
#include "rational-expressions/maddrationalexpgenerator.h"
#include "rational-expressions/mdividerationalexpgenerator.h"
#include "rational-expressions/mmultrationalexpgenerator.h"
#include "rational-expressions/mrationalequationsgenerator.h"
#include "rational-expressions/msimplifyrationalexpgenerator.h"
#include "quadratics/mcompletesquaregenerator.h"
#include "quadratics/mdescriminantgenerator.h"
#include "quadratics/mgraphquadraticgenerator.h"
#include "quadratics/msolvequadcompletesquaregenerator.h"
#include "quadratics/msolvequadfactorgenerator.h"
#include "quadratics/msolvequadformulagenerator.h"
#include "quadratics/msolvequadwithrootsgenerator.h"
#include "statistics/mapplyingstatmodelsgenerator.h"
#include "statistics/mcenterandspreadgenerator.h"
#include "statistics/mcenterandspreadvariants.h"
#include "statistics/mrepresentingdatagenerator.h"
#include "statistics/mrepresentingdatavariants.h"
#include "systems/meqsystemeliminationgenerator.h"
#include "systems/meqsystemgraphinggenerator.h"
#include "systems/meqsystemsubstitutiongenerator.h"
#include "systems/meqsystemwordsgenerator.h"
#include "systems/minequalitysystemsgenerator.h"
#include "statistics/mcorrelationgenerator.h"
#include "statistics/mfindlinearregressiongenerator.h"
#include "statistics/mscatterplotsgenerator.h"
#include "trigonometry/mfindsidetriggenerator.h"
#include "trigonometry/mfindtrigratiosgenerator.h"
#include "trigonometry/minversetriggenerator.h"

#include "foundation/cobject.h"
#include "document/classtable.h"

#include <QtGlobal>

#include <cstring>
#include <mutex>

namespace {

// Pairs a class name with the function that supplies its record. Storing the function instead of
// its result means that building the table calls no generator code; the call waits until
// registration.
struct TopicRecord
{
    const char* name;
    // A plain function pointer, so classRecord has to be a static member of each listed class.
    CRuntimeClass* (*record)();
};

// The topics' one declaration; the class table decides the order of registration.
#define OMNARO_CHAPTER(title)
// The name and the function come from the same token, so they can't drift apart, and a misspelled
// class fails to compile.
#define OMNARO_TOPIC(Class, title) { #Class, &Class::classRecord },
// Unlike in the chapter catalogue, variants get a full row here, since they too must be registered
// to be found by class name.
#define OMNARO_TOPIC_VARIANT(Class) { #Class, &Class::classRecord },
const TopicRecord kTopics[] = {
#include "algebra1topiclist.h"
};
#undef OMNARO_CHAPTER
#undef OMNARO_TOPIC
#undef OMNARO_TOPIC_VARIANT
constexpr int kTopicCount = int(sizeof(kTopics) / sizeof(kTopics[0]));

// The class table drives the outer loop because it sets the order. If the topics are declared B, A
// and the table has rows A, X, B, then A is registered first and B second, while X matches no
// topic and is passed over.
void registerInTableOrder()
{
    // Counts matches, to be compared with the number of declared topics at the end.
    int registered = 0;
    for (int i = 0; i < classTableSize(); ++i) {
        const char* name = classTableRow(i).name;
        for (const TopicRecord& topic : kTopics) {
            // Compares the characters, since equal names from two source files may be separate
            // literals at different addresses.
            if (std::strcmp(topic.name, name) != 0)
                continue;
            CRuntimeClass* record = topic.record();
            // The registry key is the name the record itself reports, not the text used for the
            // match.
            registerRuntimeClass(record->className(), record);
            ++registered;
        }
    }
    // Files name their classes through the table; a topic outside it is a
    // build mistake, and it stays unavailable.
    if (registered != kTopicCount)
        qWarning("%i topic generator(s) missing from the class table", kTopicCount - registered);
}

} // namespace

int algebra1TopicCount()
{
    return kTopicCount;
}

// The index must lie between 0 and algebra1TopicCount() - 1; it isn't checked. The result points
// to a string literal, so the caller must not free it.
const char* algebra1TopicClassName(int index)
{
    return kTopics[index].name;
}

void registerAlgebra1Topics()
{
    // Shared by all callers. With call_once, threads arriving during the first run wait for it to
    // finish, so the topics are registered when any call returns.
    static std::once_flag once;
    std::call_once(once, registerInTableOrder);
}
