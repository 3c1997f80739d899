#pragma once

// TEMPORARY STAND-IN for the printable widget showing the General
// preference page's sample function graph. Neither the printable widget nor
// the function graph exists yet, so this widget paints the same sample, the
// curve y = e^(2/(1+x^2)) on a grid for x from -8 to 8 and y from 0 to 8 with
// its horizontal asymptote, and widens its pens by the factor it is given.
// When both land, the page's form names the printable widget instead and the
// page hands it the plotted graph with its line widths scaled; this file goes.

#include <QWidget>

class MLineThicknessPreview : public QWidget
{
public:
    explicit MLineThicknessPreview(QWidget* parent);

    // Free pixels around the picture on each side.
    void setMargin(int pixels);
    int margin() const { return m_margin; }
    // The factor by which every pen of the sample is widened.
    void setLineScale(double scale);
    double lineScale() const { return m_lineScale; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_margin;
    double m_lineScale;
};
