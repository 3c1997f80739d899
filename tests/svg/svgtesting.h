#pragma once

// Small helpers of the SVG simplifier's tests.

#include "svg/msvgsimplifier.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Indexes the attribute defaults before every test, as the start-up does.
class SvgTest : public ::testing::Test
{
protected:
    void SetUp() override;
};

// An SVG document around the given content of its root.
QByteArray svgDocument(const char* content, const char* rootAttributes = "");
// The whole call sequence of a question picture, with a fixed size and view box.
QByteArray simplifiedSvg(const QByteArray& svg);
// The same sequence without simplify: what the simplified picture must draw
// the same as. Both are kSvgTestWidth by kSvgTestHeight pixels.
QByteArray preparedSvg(const QByteArray& svg);
constexpr int kSvgTestWidth = 100;
constexpr int kSvgTestHeight = 50;
// The root's start tag and everything after the declaration, with indent -1.
QString writtenRoot(MSvgSimplifier& simplifier);
// The document parsed; fails the test when it does not parse.
QDomDocument parsedSvg(const QByteArray& bytes);
