/*
 * Paints a white square with dashed black lines through its middle and along its right and bottom
 * edges, all placed from the current size.
 */
#include "drawobj/QtCornerBox.h"

#include <QPainter>

QtCornerBox::QtCornerBox(QWidget *parent) : QWidget(parent) {}

void QtCornerBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    const int w = width();
    const int h = height();
    painter.drawLine(w / 2, 0, w / 2, h);
    painter.drawLine(0, h / 2, w, h / 2);
    painter.drawLine(w - 1, 0, w - 1, h);
    painter.drawLine(0, h - 1, w, h - 1);
}
