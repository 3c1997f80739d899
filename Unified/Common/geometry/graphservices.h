#pragma once

// The function graph and number line as math objects reach them
// (math/mgraphservices.h): installed once by the static set-up.
void installGeometryGraphServices();
