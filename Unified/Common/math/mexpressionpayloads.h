#pragma once

// The payload classes of expression nodes, for the node's files that use
// every payload: matrix, summation, evaluation and integral, each built in
// its own files. The vector payloads are in mexpvector.h.

#include "math/mevaluation.h"
#include "math/mintegral.h"
#include "math/mmatrix.h"
#include "math/msummation.h"
