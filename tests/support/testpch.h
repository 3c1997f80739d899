// The headers that nearly every test program reads: precompiled once for
// all of them (see omnaro_test_code in cmake/OmnaroTarget.cmake). Only
// headers that the shared test library may use belong here.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"
