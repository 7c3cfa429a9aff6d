/*
 * Paints a three-quarter ring that turns with a timer started in the constructor. Each tick
 * advances m_angle and calls update(), and the paint event that follows reads the angle.
 */
#include "NqProcessBar.h"

#include <QConicalGradient>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

NqProcessBar::NqProcessBar(QWidget *parent)
    : QDialog(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("NqProcessBar"));
    setWindowTitle(QCoreApplication::translate("NqProcessBar", "NqProcessBar"));
    resize(100, 100);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &NqProcessBar::updaterRotation);
    m_timer->start();
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void NqProcessBar::updaterRotation()
{
    m_angle += 5;
    // The angle runs from 0 to 355: 355 + 5 gives 360 and becomes 0, so a turn takes 72 ticks.
    if (m_angle >= 360)
        m_angle = 0;
    update();
}

void NqProcessBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(width() / 2, height() / 2);
    const double side = std::min(width(), height());
    // Drawing uses a 200-unit square, so at 100 x 100 pixels the scale is 0.5 and the outer radius
    // of 40 becomes 20 pixels.
    painter.scale(side / 200.0, side / 200.0);

    QConicalGradient gradient(0, 0, 0);
    gradient.setColorAt(0, QColor(0x3B, 0xB6, 0xFE));
    gradient.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);

    QPainterPath ring;
    ring.moveTo(0, 0);
    ring.arcTo(QRectF(-40, -40, 80, 80), 0, 270);
    ring.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 30, 30);
    // Rotates the brush along with the path, so the colour fade stays fixed to the ring's ends.
    painter.rotate(m_angle);
    painter.drawPath(ring.subtracted(hole));
}
