// placeholder
#include "mdocument.h"

void MDocument::prepareVersion(int) {}

// Returns true whatever length is asked, and changes no spacing.
bool MDocument::fitToLength(double, bool)
{
    return true;
}
