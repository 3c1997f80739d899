// The matrix record ends with the keyed block of its settings; the math code
// writes and reads that block itself (it does not link the document code), so
// this checks it against the keyed list's own form.

#include "questions/mserializehelper.h"

#include "math/mexpression.h"
#include "math/mexpressionpayloads.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

namespace matrixsettings_test {

TEST(MatrixSettingsTest, MatrixRecordEndsWithTheKeyedListOfItsFlag)
{
    for (bool augmented : { false, true }) {
        SCOPED_TRACE(augmented);
        MMatrix m(1, 1);
        m.setPrintAsAugmentedMatrix(augmented);
        const QByteArray matrix = storeWith([&](CArchive& ar) { m.Serialize(ar); });
        const QByteArray entries = storeWith([&](CArchive& ar) {
            ar.writeInt32(2);
            ar.writeInt32(1);
            ar.writeInt32(1);
            ar.writeInt32(0);
            m.entry(1, 1)->writeToArchive(ar);
        });
        const QByteArray block = storeWith([&](CArchive& ar) {
            MSerializeHelper helper;
            helper.addInt("printAsAugmentedMatrix", augmented ? 1 : 0);
            helper.store(ar);
        });
        EXPECT_EQ(hexBytes(matrix), hexBytes(entries + block));

        MMatrix back;
        loadWith(entries + block, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back.printAsAugmentedMatrix(), augmented);
    }
}

}  // namespace matrixsettings_test
