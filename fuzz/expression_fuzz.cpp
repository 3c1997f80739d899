// Reads arbitrary text (at most 200 bytes, the length of a typed formula) as
// an expression and takes it through what the program does with typed math:
// the standard and the alternative form on copies, the display and source
// texts, the source text read back, and numeric evaluation. Nothing may
// crash, and no valid simplified tree may hold a number past the range.

#include "math/mexpression.h"
#include "math/msimplifywork.h"


#include <cstdint>
#include <string>

namespace {

constexpr size_t kMaxTextLength = 200;

void checkRange(const MExpression& e)
{
    if (e.isValid() && e.holdsNumberOutOfRange())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxTextLength)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos)
        return 0;
    const MExpression read(text.c_str());
    for (int mode : { 600, 601 }) {
        MExpression e(read);
        e.simplify(mode);
        checkRange(e);
        (void)e.toText();
        double value = 0;
        e.evaluate(&value);
        e.evaluate(&value, 'x', 2.5);
        MExpression forSource(e);
        const CString source = forSource.toSourceText();
        const MExpression again(source.constData());
        (void)again.toText();
    }
    MExpression plain(read);
    (void)plain.toText();
    (void)plain.toSourceText();
    return 0;
}
