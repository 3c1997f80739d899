// "Common factor only" against SymPy: the answer multiplies out to the body
// and its remaining polynomial is irreducible (under options that keep it
// so); every wrong choice fails one of the two. 2,000 questions on a fixed
// seed over the presets and option cases.

#include "factoringtopics.h"

#include "sympyline.h"

#include "topics/factoring/mfactorcommonfactorgenerator.h"

void writeTopicSympyLines(MSympyRun& run)
{
    // "Could be factored further" keys answers whose remaining polynomial factors on.
    QList<MTopicOptions> cases;
    for (const MTopicOptions& c : commonFactorCases()) {
        if (c.name != QLatin1String("Hard"))
            cases << c;
    }
    using G = MFactorCommonFactorGenerator;
    cases << topicCase<G>("four terms of three variables, nothing further", [](G& g) {
        g.p_nNumberSize = 4;
        g.p_nNumVariables = 2;
        g.p_nNumTerms = 2;
        g.p_bAllowNoCommonFactor = 1;
    });
    run.visit(commonFactorTopic(), cases, [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("factored", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
