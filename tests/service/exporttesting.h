#pragma once

// Pieces of the export tests: a fixture that names pictures by the tests'
// own request signature, a printable whose box and ink the test
// chooses in whole pixels (15 twips each at 96 dpi), so that ink bounds can
// be asserted exactly without fonts, and a plain question set.

#include "servicetesting.h"

#include "generators/mgenerator.h"
#include "questions/mquestion.h"
#include "math/mprintable.h"

#include <QPainter>

#include <atomic>

class MInkBox : public MPrintable
{
public:
    static constexpr int kTwipsPerPixel = 15;

    // The box: width, ascent and depth in pixels. The ink: from x0 to x1
    // (exclusive) right of the origin, from above the baseline down to below
    // it, in pixels; by default the box itself.
    MInkBox(int width, int ascent, int depth) : m_width(width), m_ascent(ascent), m_depth(depth)
    {
        setInk(0, width, ascent, depth);
    }
    void setInk(int x0, int x1, int above, int below)
    {
        m_x0 = x0;
        m_x1 = x1;
        m_above = above;
        m_below = below;
    }
    void setPaintsNothing() { m_x1 = m_x0; }

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override
    {
        const MTextExtent extent(m_width * kTwipsPerPixel, (m_ascent + m_depth) * kTwipsPerPixel,
                                 m_depth * kTwipsPerPixel);
        if (flags == 0) {
            ++paints;
            if (m_x1 > m_x0) {
                // y points up: the ink's lower edge, then its height.
                painter->fillRect(QRectF(origin.x + m_x0 * kTwipsPerPixel, origin.y - m_below * kTwipsPerPixel,
                                         (m_x1 - m_x0) * kTwipsPerPixel, (m_above + m_below) * kTwipsPerPixel),
                                  Qt::black);
            }
            origin.x += extent.width();
        }
        return extent;
    }
    bool canWriteMarkup(int) const override { return false; }

    std::atomic<int> paints{ 0 };

private:
    int m_width, m_ascent, m_depth;
    int m_x0 = 0, m_x1 = 0, m_above = 0, m_below = 0;
};

// A question set whose questions the test adds; its class name is the
// test's choice.
class MPlainSet : public MGenerator
{
public:
    explicit MPlainSet(const char* className = "MPlainSet") : m_className(className) {}
    void add(MQuestion* question) { questionList.addTail(question); }

    CString getClassName() const override { return m_className; }
    MQuestion* makeQuestion() override { return nullptr; }
    void settingsToDialog() override {}
    void dialogToSettings() override {}

private:
    CString m_className;
};

class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        configureSigning();
        installOrrelImageHashing();
    }
    void TearDown() override { QSettings().clear(); }
};
