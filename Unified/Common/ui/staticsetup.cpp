#include "staticsetup.h"

#include "mapplication.h"

#include "document/classtable.h"
#include "geometry/figureservices.h"
#include "geometry/graphservices.h"
#include "math/mexpressionparse.h"
#include "math/mmarkuphelpers.h"

#include <mutex>

namespace {

MApplication& applicationObject()
{
    // Destroyed at exit after main returns, in reverse order of construction.
    static MApplication app;
    return app;
}

void buildEverything()
{
    // The locks of the random choices, of the log's message handler, of the
    // generator options and of the title-case phrases are constant-initialised
    // mutexes owned by their own code; they exist before anything runs.
    registerClassTableRows("CObject", "CObList");
    // Math objects hold figures through the geometry library's services.
    installGeometryFigureServices();
    installGeometryGraphServices();
    applicationObject();
    buildAsciiMathKeywordList();
    registerClassTableRows("MMathObject", "MMathObject");
    registerClassTableRows("MSummation", "MMathList");
    registerClassTableRows("MMFCDocument", "MCustomQuestionGenerator");
    registerClassTableRows("MVectorVar", "MExpVector3D");
    registerClassTableRows("MFactorGenerator", "MEvaluatingExpressionsGenerator");
    // The syntax checks of util read number lists through the expression reader.
    registerExpressionReaders();
}

} // namespace

void runStaticSetUp()
{
    static std::once_flag once;
    std::call_once(once, buildEverything);
}
