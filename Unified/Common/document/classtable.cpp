/*
 * Ties the class names stored in saved files to the functions that supply each class's runtime
 * record, and calls those functions to register the classes. One constant table feeds everything:
 * a range of rows can be built by naming its two ends, the whole table can be entered into the
 * registry again, and callers can walk it by index. A range is cut by position, so moving a row
 * can change which classes a call registers. Rows with a null function hold only a name and a
 * place in the order; both registering functions pass over them, and they need no header here,
 * which keeps this code independent of the higher layer.
 */
#include "classtable.h"

#include "mmfcdocument.h"

#include "foundation/cobject.h"
#include "foundation/cptrlist.h"
#include "generators/mreadonlygenerator.h"
#include "geometry/m3dgraph.h"
#include "geometry/marc.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mcircle.h"
#include "geometry/mconicellipse.h"
#include "geometry/mconichyperbola.h"
#include "geometry/mconicparabola.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mgraph.h"
#include "geometry/minterval.h"
#include "geometry/mlabel.h"
#include "geometry/mlinegraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mparallelandtransversal.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolygon.h"
#include "geometry/mpolyline.h"
#include "geometry/mprism.h"
#include "geometry/mpyramid.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mroundsolids.h"
#include "geometry/mshape.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"
#include "geometry/mtriangle.h"
#include "geometry/mtriangularprismex.h"
#include "math/mcompoundinequality.h"
#include "math/melementstyle.h"
#include "math/mevaluation.h"
#include "math/mexpvector.h"
#include "math/mfancytext.h"
#include "math/mgraphfeature.h"
#include "math/mintegral.h"
#include "math/mlinearequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mmathset.h"
#include "math/mmatrix.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/mpoint.h"
#include "math/mscinumber.h"
#include "math/msummation.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "questions/mheading.h"

#include <cstring>

namespace {

// Misspellings included (MDescriminantGenerator). A class fills in its
// record when it is built.
const MClassTableRow kClassTable[] = {
    { "CObject", &CObject::classRecord },
    { "CObList", &CObList::classRecord },
    { "MMathObject", &MMathObject::classRecord },
    { "MSummation", &MSummation::classRecord },
    { "MMatrix", &MMatrix::classRecord },
    { "MIntegral", &MIntegral::classRecord },
    { "MEvaluation", &MEvaluation::classRecord },
    { "MPoint", &MPoint::classRecord },
    { "MVector", &MVector::classRecord },
    { "MFancyText", &MFancyText::classRecord },
    { "MOrderedPair", &MOrderedPair::classRecord },
    { "MOrderedNTuple", &MOrderedNTuple::classRecord },
    { "MLinearEquation", &MLinearEquation::classRecord },
    { "MGraphFeature", &MGraphFeature::classRecord },
    { "MVerticalLine", &MVerticalLine::classRecord },
    { "MGraphFunction", &MGraphFunction::classRecord },
    { "MGraphPoint", &MGraphPoint::classRecord },
    { "MElementStyle", &MElementStyle::classRecord },
    { "MSimpleLineSegment", &MSimpleLineSegment::classRecord },
    { "MSimpleCircle", &MSimpleCircle::classRecord },
    { "MSimpleEllipse", &MSimpleEllipse::classRecord },
    { "MSimpleArc", &MSimpleArc::classRecord },
    { "MSimpleBezierFigure", &MSimpleBezierFigure::classRecord },
    { "MSimplePolygon", &MSimplePolygon::classRecord },
    { "MSimplePolyLine", &MSimplePolyLine::classRecord },
    { "MLabel", &MLabel::classRecord },
    { "MVerticalList", &MVerticalList::classRecord },
    { "MPointElement", &MPointElement::classRecord },
    { "MShape", &MShape::classRecord },
    { "MLineSegment", &MLineSegment::classRecord },
    { "MTriangle", &MTriangle::classRecord },
    { "MPolygon", &MPolygon::classRecord },
    { "MArc", &MArc::classRecord },
    { "MCircle", &MCircle::classRecord },
    { "MRectangularPyramid", &MRectangularPyramid::classRecord },
    { "MRectangularPrism", &MRectangularPrism::classRecord },
    { "MRectangle", &MRectangle::classRecord },
    { "MParallelAndTransversal", &MParallelAndTransversal::classRecord },
    { "MPrism", &MPrism::classRecord },
    { "MPyramid", &MPyramid::classRecord },
    { "MTrapezoid", &MTrapezoid::classRecord },
    { "MParallelogram", &MParallelogram::classRecord },
    { "MQuadrilateral", &MQuadrilateral::classRecord },
    { "MSquare", &MSquare::classRecord },
    { "MSpiral", &MSpiral::classRecord },
    { "MSphere", &MSphere::classRecord },
    { "MRhombus", &MRhombus::classRecord },
    { "MCylinder", &MCylinder::classRecord },
    { "MCone", &MCone::classRecord },
    { "MBezierFigure", &MBezierFigure::classRecord },
    { "MPolyLine", &MPolyLine::classRecord },
    { "M3DGraph", &M3DGraph::classRecord },
    { "MParabola", &MParabola::classRecord },
    { "MHyperbola", &MHyperbola::classRecord },
    { "MEllipse", &MEllipse::classRecord },
    { "MConicCircle", &MConicCircle::classRecord },
    { "MMathSet", &MMathSet::classRecord },
    { "MGeometryGraph", &MGeometryGraph::classRecord },
    { "MPolygonPyramidEx", &MPolygonPyramidEx::classRecord },
    { "MPolygonPrismEx", &MPolygonPrismEx::classRecord },
    { "MKite", &MKite::classRecord },
    { "MTriangularPrismEx", &MTriangularPrismEx::classRecord },
    { "MRectangularPyramidEx", &MRectangularPyramidEx::classRecord },
    { "MRectangularPrismEx", &MRectangularPrismEx::classRecord },
    { "MTriangularPyramidEx", &MTriangularPyramidEx::classRecord },
    { "MGraph", &MGraph::classRecord },
    { "MLineGraph", &MLineGraph::classRecord },
    { "MInterval", &MInterval::classRecord },
    { "MCompoundInequality", &MCompoundInequality::classRecord },
    { "MMathList", &MMathList::classRecord },
    { "MMFCDocument", &MMFCDocument::classRecord },
    { "MReadOnlyGenerator", &MReadOnlyGenerator::classRecord },
    { "MExpQuestion", &MExpQuestion::classRecord },
    { "MHeading", &MHeading::classRecord },
    { "MLinearInequality", &MLinearInequality::classRecord },
    { "MSciNumber", &MSciNumber::classRecord },
    { "MCustomQuestionGenerator", nullptr },
    { "MVectorVar", &MVectorVar::classRecord },
    { "MExpVector2D", &MExpVector2D::classRecord },
    { "MExpVector3D", &MExpVector3D::classRecord },
    { "MFactorGenerator", nullptr },
    { "MAbsValueEquationsGenerator", nullptr },
    { "MAbsValueInequalitiesGenerator", nullptr },
    { "MVerbalExpressionGenerator", nullptr },
    { "MAddRadicalsGenerator", nullptr },
    { "MAddPolynomialGenerator", nullptr },
    { "MGraphAbsGenerator", nullptr },
    { "MOrderOfOpGenerator", nullptr },
    { "MDistributivePropGenerator", nullptr },
    { "MNumberSetsGenerator", nullptr },
    { "MAddRationalGenerator", nullptr },
    { "MMultiplyRationalGenerator", nullptr },
    { "MDivideRationalGenerator", nullptr },
    { "MOneStepEquationsGenerator", nullptr },
    { "MTwoStepEquationsGenerator", nullptr },
    { "MMultiStepEquationsGenerator", nullptr },
    { "MMixtureGenerator", nullptr },
    { "MGraphInequalitiesGenerator", nullptr },
    { "MOneStepInequalitiesGenerator", nullptr },
    { "MTwoStepInequalitiesGenerator", nullptr },
    { "MMultiStepInequalitiesGenerator", nullptr },
    { "MCompoundInequalitiesGenerator", nullptr },
    { "MProportionsGenerator", nullptr },
    { "MPercentGenerator", nullptr },
    { "MPercentChangeGenerator", nullptr },
    { "MSlopeGenerator", nullptr },
    { "MMakeSlopeGenerator", nullptr },
    { "MGraphLineGenerator", nullptr },
    { "MLinearEquationsGenerator", nullptr },
    { "MGraphLinearInequalityGenerator", nullptr },
    { "MDistanceRateTimeGenerator", nullptr },
    { "MWorkGenerator", nullptr },
    { "MEqSystemGraphingGenerator", nullptr },
    { "MExponentGenerator", nullptr },
    { "MGraphExponentialGenerator", nullptr },
    { "MScientificNotationGenerator", nullptr },
    { "MSciNotOperationsGenerator", nullptr },
    { "MEqSystemEliminationGenerator", nullptr },
    { "MEqSystemSubstitutionGenerator", nullptr },
    { "MInequalitySystemsGenerator", nullptr },
    { "MEqSystemWordsGenerator", nullptr },
    { "MNamingPolyGenerator", nullptr },
    { "MDividePolyGenerator", nullptr },
    { "MMultiplyPolyGenerator", nullptr },
    { "MMultiplyPolySpecialGenerator", nullptr },
    { "MFactorCommonFactorGenerator", nullptr },
    { "MFactorSpecialGenerator", nullptr },
    { "MFactorByGroupingGenerator", nullptr },
    { "MGraphQuadraticGenerator", nullptr },
    { "MSolveQuadWithRootsGenerator", nullptr },
    { "MSolveQuadFactorGenerator", nullptr },
    { "MSolveQuadFormulaGenerator", nullptr },
    { "MDescriminantGenerator", nullptr },
    { "MSolveQuadCompleteSquareGenerator", nullptr },
    { "MCompleteSquareGenerator", nullptr },
    { "MSimplifyRadicalGenerator", nullptr },
    { "MDistanceGenerator", nullptr },
    { "MMidpointGenerator", nullptr },
    { "MMultiplyRadicalsGenerator", nullptr },
    { "MDivideRadicalsGenerator", nullptr },
    { "MRadicalEquationGenerator", nullptr },
    { "MSimplifyRationalExpGenerator", nullptr },
    { "MMultRationalExpGenerator", nullptr },
    { "MAddRationalExpGenerator", nullptr },
    { "MRationalEquationsGenerator", nullptr },
    { "MFindTrigRatiosGenerator", nullptr },
    { "MInverseTrigGenerator", nullptr },
    { "MFindSideTrigGenerator", nullptr },
    { "MDivideRationalExpGenerator", nullptr },
    { "MDivideSciNotGenerator", nullptr },
    { "MSciNotPowersGenerator", nullptr },
    { "MInequalityForGraphGenerator", nullptr },
    { "MGraphQuadraticInequalityGenerator", nullptr },
    { "MRepresentingDataGenerator", nullptr },
    { "MCenterAndSpreadGenerator", nullptr },
    { "MScatterPlotsGenerator", nullptr },
    { "MApplyingStatModelsGenerator", nullptr },
    { "MLiteralEquationsGenerator", nullptr },
    { "MStemLeafPlotGenerator", nullptr },
    { "MBoxWhiskersPlotGenerator", nullptr },
    { "MHistogramGenerator", nullptr },
    { "MModeGenerator", nullptr },
    { "MMedianGenerator", nullptr },
    { "MMeanGenerator", nullptr },
    { "MQuartilesGenerator", nullptr },
    { "MInterquartileRangeGenerator", nullptr },
    { "MStandardDeviationGenerator", nullptr },
    { "MReadingDotPlotGenerator", nullptr },
    { "MReadingStemAndLeafPlotGenerator", nullptr },
    { "MReadingBarGraphGenerator", nullptr },
    { "MReadingLineGraphGenerator", nullptr },
    { "MReadingFrequencyTableGenerator", nullptr },
    { "MCorrelationGenerator", nullptr },
    { "MFindLinearRegressionGenerator", nullptr },
    { "MEvaluatingExpressionsGenerator", nullptr },
};

// Counted from the initialiser, so a new row needs no change here, and rows without a record are
// included. The cast to int matters for comparisons with signed indexes: against an unsigned size,
// -1 would turn into a huge positive number.
constexpr int kClassTableSize = int(sizeof(kClassTable) / sizeof(kClassTable[0]));

// Searches from the top and returns the position of the first row with this name, so "CObject"
// gives 0 and "MMathObject" gives 2. The name must be a valid string, because strcmp reads it
// without a null test.
int rowIndex(const char* name)
{
    for (int i = 0; i < kClassTableSize; ++i) {
        // Compares the characters, not the pointers, since a caller's string need not be the same
        // object as the table's. The match is exact, including case and the stored misspellings:
        // "MDescriminantGenerator" is found, while the correctly spelled word would give -1.
        if (std::strcmp(kClassTable[i].name, name) == 0)
            return i;
    }
    // No row can have this index, so the value is free to mean "not found"; the loop in
    // registerClassTableRows relies on it being negative.
    return -1;
}

} // namespace

// Works through the rows in table order, whatever kind of row stands at either end. From "CObject"
// to "MMathObject" it covers indexes 0 to 2 and calls three functions. From
// "MCustomQuestionGenerator" to "MExpVector2D" it skips the first row, which has no record, and
// calls the functions of MVectorVar and MExpVector2D. The same name given twice covers that single
// row.
void registerClassTableRows(const char* first, const char* last)
{
    const int from = rowIndex(first);
    const int to = rowIndex(last);
    // The two conditions also deal with names that are not in the table. If first is unknown, i
    // starts at -1 and fails the first test; if last is unknown, to is -1 and no index from 0 up
    // can pass the second. A reversed pair, such as from = 2 and to = 0, stops at once as well. In
    // each case no row is registered. The upper end needs no test of its own, because rowIndex
    // returns no index beyond the last row.
    for (int i = from; i >= 0 && i <= to; ++i) {
        // A null function pointer must not be called, so the test comes first. The returned record
        // is ignored here because building it is what registers the class.
        if (kClassTable[i].record)
            kClassTable[i].record();
    }
}

// Counts every row, including those without a record, so it is the limit for classTableRow and not
// the number of classes registered from here.
int classTableSize()
{
    return kClassTableSize;
}

// The index must lie between 0 and classTableSize() - 1, as it goes straight into the array. The
// reference stays valid for the whole run, because the table is static and constant. A caller that
// wants the record has to test the row's function for null before calling it.
const MClassTableRow& classTableRow(int index)
{
    return kClassTable[index];
}

// Goes over the whole table, unlike registerClassTableRows, and puts each record into the registry
// explicitly. Calling the record function is not enough at this point: a class whose record was
// built earlier need not register itself a second time.
void registerClassRecords()
{
    for (const MClassTableRow& row : kClassTable) {
        // Classes without a record here are not restored by this function; the layer that
        // registers them has to enter them again itself.
        if (row.record) {
            CRuntimeClass* record = row.record();
            // The registry gets the name held by the record, while rowIndex searches the name
            // written in the table. The two must agree for each class, or a row could be found
            // under one name and its class registered under another.
            registerRuntimeClass(record->className(), record);
        }
    }
}
