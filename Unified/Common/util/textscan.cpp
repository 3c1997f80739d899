/*
 * Neither scanner changes the text, so a caller can step through it: a comma's index goes back in
 * as position, a break's index plus one as start.
 */
#include "textscan.h"

int findTopLevelComma(const CString& text, int position)
{
    int squareDepth = 0;
    int parenDepth = 0;
    int quoteParity = 0;
    const char* s = text.constData();
    // Starting one past position lets -1 search from the first byte. In f(1,2),3 the comma at 3 is
    // met with parenDepth 1, so 6 is returned.
    for (int i = qMax(0, position + 1); i < text.getLength(); ++i) {
        switch (s[i]) {
        case '[': ++squareDepth; break;
        case ']': --squareDepth; break;
        case '(': ++parenDepth; break;
        case ')': --parenDepth; break;
        case '"': quoteParity ^= 1; break;
        case ',':
            if (squareDepth == 0 && parenDepth == 0 && quoteParity == 0)
                return i;
            break;
        default: break;
        }
    }
    return -1;
}

int findWordBreak(const CString& text, int start)
{
    const int b = text.find(' ', start);
    const int l = text.find('\n', start);
    if (b >= 0 && l >= 0)
        return qMin(b, l);
    if (b >= 0)
        return b;
    if (l >= 0)
        return l;
    return text.getLength();
}
