/*
 * Paints a ruler strip: the face and its edge line, ticks and labels for the stored scene range,
 * then a line at the last mouse position. setRange only stores its values, while updatePosition
 * also asks for a repaint, so a new range shows at the next paint. drawTicker takes the tick
 * distance from labelScale and the texts from labelText.
 */
#include "drawobj/QtRuleBar.h"

#include "services/CommonApi.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {
// Must stay ascending: labelScale returns the first entry that fits.
constexpr double kScales[] = {1, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
// Entry 0 gives the labelled ticks, the others finer ones: scale 100 is split into steps of 100,
// 20, 10, 2 and 1.
constexpr int kSubdivisions[] = {1, 5, 10, 50, 100};
}

QtRuleBar::QtRuleBar(Qt::Orientation direction, QGraphicsView *view, QWidget *parent)
    : QWidget(parent), m_direction(direction), m_view(view)
{
    QFont f = font();
    f.setWeight(QFont::Normal);
    f.setPixelSize(10);
    setFont(f);
}

void QtRuleBar::setRange(double lower, double upper, double maxSize)
{
    m_lower = lower;
    m_upper = upper;
    m_maxsize = maxSize;
}

void QtRuleBar::updatePosition(const QPoint &pos)
{
    m_lastPos = pos;
    update();
}

// For increment 0.5 and needed 30, scale 50 gives 25 pixels and fails, 100 gives 50 and is
// returned.
double QtRuleBar::labelScale(double increment, double needed)
{
    for (double s : kScales) {
        if (s * qAbs(increment) > needed)
            return s;
    }
    return 0;
}

QString QtRuleBar::labelText(double v)
{
    const qint64 value = qint64(v);
    return QString::number((value - CommonApi::max_scene_area_width / 2) / 50);
}

void QtRuleBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), m_faceColor);
    painter.setPen(Qt::black);
    if (m_direction == Qt::Horizontal)
        painter.drawLine(0, height() - 1, width(), height() - 1);
    else
        painter.drawLine(width() - 1, 0, width() - 1, height());

    drawTicker(&painter);

    // drawTicker leaves its own pen set, and the marker comes last so that it lies over the ticks.
    painter.setPen(Qt::black);
    if (m_direction == Qt::Horizontal)
        painter.drawLine(m_lastPos.x(), 0, m_lastPos.x(), height());
    else
        painter.drawLine(0, m_lastPos.y(), height(), m_lastPos.y());
}

void QtRuleBar::drawTicker(QPainter *painter)
{
    QFont labelFont = font();
    labelFont.setPointSize(12);
    const QFontMetrics fm(labelFont);
    const int h = fm.height();
    painter->setFont(labelFont);

    // Also the state before the first setRange; the division below would have a zero divisor.
    if (m_upper - m_lower == 0)
        return;
    const bool horizontal = m_direction == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    const int thickness = horizontal ? height() : width();
    const double increment = length / (m_upper - m_lower);

    // Room is reckoned from the digits of the largest size: 4000 has four, so a font height of 15
    // needs 2 * (15 * 4 + 1) = 122 pixels.
    const int n = int(QString::number(qint64(std::ceil(m_maxsize))).size());
    const double needed = 2.0 * (h * n + 1);
    const double scale = labelScale(increment, needed);
    if (scale == 0)
        return;

    const double low = qMin(m_lower, m_upper);
    const double high = qMax(m_lower, m_upper);
    int tickLength = 0;
    painter->setPen(Qt::black);
    for (int i = 4; i >= 0; --i) {
        double step = scale / kSubdivisions[i];
        // Scale 2 divided by 5 would give steps of 0.4; whole units are used instead.
        if (scale == kScales[1] && i == 1)
            step = 1;
        if (step * qAbs(increment) <= 5)
            continue;
        // Coarser ticks grow longer: with a thickness of 30 and all five levels drawn, the lengths
        // are 5, 6, 9, 14 and 29.
        tickLength = qMax(tickLength + 1, thickness / (i + 1) - 1);

        // Rounded outwards to cover both ends; multiplying k by step keeps rounding errors from
        // adding up.
        const qint64 first = qint64(std::floor(low / step));
        const qint64 last = qint64(std::ceil(high / step));
        const double spacing = qAbs(scale * increment);
        int c = 0;
        for (qint64 k = first; k <= last; ++k, ++c) {
            const double v = k * step;
            const int p = int(std::round((v - m_lower) * increment + 1e-12));
            if (horizontal)
                painter->drawLine(p - 1, thickness - tickLength, p - 1, thickness - 1);
            else
                painter->drawLine(thickness - tickLength, p - 1, thickness - 1, p - 1);

            if (i != 0)
                continue;
            // With h = 15, a spacing of 100 labels every tick, 60 every second and 45 every
            // fourth, while 0 is not thinned out.
            const bool show = (spacing > 6 * h || v == 0 || c % 2 == 0) && (spacing > 3 * h || v == 0 || c % 4 == 0);
            if (!show)
                continue;
            const QString text = labelText(v);
            const int w = fm.horizontalAdvance(text);
            // Along the ruler a label runs from p + 1 to p + w: one that would be cut at either
            // end, its tick off the ruler or too near its end, is left out rather than misread.
            if (p + 1 < 0 || p + w > length - 1)
                continue;
            if (horizontal) {
                painter->drawText(QRect(QPoint(p + 1, 0), QPoint(p + w, 29)), Qt::AlignLeft | Qt::AlignTop, text);
            } else {
                painter->save();
                // After the turn the text runs downwards from p + 1 to p + w, the same span as on
                // the horizontal ruler; taking w - w / 2 keeps this exact for odd widths.
                painter->translate(4, p + w / 2 + 1);
                painter->rotate(90);
                painter->drawText(QRect(QPoint(-w / 2, -15), QPoint(w - w / 2 - 1, 14)), Qt::AlignRight, text);
                painter->restore();
            }
        }
    }
}
