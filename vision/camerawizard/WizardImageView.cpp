/*
 * Shows one image scaled to fit the widget and collects up to nine points on it. The points are
 * kept in image pixels, so a resize changes where they are drawn but not their values. setImage
 * and each resize recompute one scale and offset. Painting maps image to widget with that pair,
 * and a double-click applies the inverse before pick decides whether the point is kept.
 */
#include "WizardImageView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

WizardImageView::WizardImageView(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void WizardImageView::setImage(const QImage &image)
{
    m_image = image;
    m_points.clear();
    fitToWindow();
}

void WizardImageView::fitToWindow()
{
    if (m_image.isNull())
        return;
    // The smaller ratio keeps the whole picture visible: 1600 × 900 in an 800 × 600 widget gives
    // min(0.5, 0.667) = 0.5, so it is drawn 800 × 450 at offset (0, 75).
    m_scale = std::min(double(width()) / m_image.width(), double(height()) / m_image.height());
    m_offset = QPointF(std::round((width() - std::round(m_image.width() * m_scale)) / 2.0),
                       std::round((height() - std::round(m_image.height() * m_scale)) / 2.0));
    update();
}

void WizardImageView::clearPoints()
{
    m_points.clear();
    update();
}

void WizardImageView::setMode(ViewMode mode)
{
    m_mode = mode;
    update();
}

bool WizardImageView::pick(const QPointF &p)
{
    if (m_mode != PickNine || m_points.size() >= 9 || m_image.isNull())
        return false;
    // Clicks in the margins around the picture map outside these bounds and are dropped; the edges
    // themselves count as inside.
    if (p.x() < 0 || p.y() < 0 || p.x() > m_image.width() || p.y() > m_image.height())
        return false;
    m_points.append(p);
    update();
    return true;
}

void WizardImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_scale > 0)
        pick((QPointF(event->position().toPoint()) - m_offset) / m_scale);
}

void WizardImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToWindow();
}

void WizardImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(m_offset, QSizeF(m_image.width() * m_scale, m_image.height() * m_scale)), m_image);
    if (m_mode == ViewOnly)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_points.size(); ++i) {
        const QPointF w = m_points[i] * m_scale + m_offset;
        painter.setPen(QPen(Qt::red, 2));
        painter.drawEllipse(w, 5, 5);
        painter.drawText(w + QPointF(8, -8), QString::number(i + 1));
    }
    painter.setPen(QColor(0x15, 0x8c, 0xc5));
    painter.drawText(QPointF(10, 20), QStringLiteral("Points: %1/9").arg(m_points.size()));
}
