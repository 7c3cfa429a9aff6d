#include "ImageViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 20.0;
constexpr double kZoomStep = 1.5;
constexpr int kMargin = 10;
constexpr int kRefineDelayMs = 80;

bool samePoints(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!qFuzzyCompare(a[i].x(), b[i].x()) || !qFuzzyCompare(a[i].y(), b[i].y()))
            return false;
    return true;
}

} // namespace

ImageViewer::ImageViewer(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_refine = new QTimer(this);
    m_refine->setSingleShot(true);
    m_refine->setInterval(kRefineDelayMs);
    connect(m_refine, &QTimer::timeout, this, [this] {
        m_refineNow = true;
        update();
    });
}

int ImageViewer::targetCount(ViewMode mode)
{
    switch (mode) {
    case PickNine:
        return 9;
    case PickTwo:
        return 2;
    case Pick25:
        return 25;
    case Pick49:
        return 49;
    case Pick81:
        return 81;
    case ViewOnly:
        break;
    }
    return 0;
}

void ImageViewer::setImage(const QImage &image)
{
    m_image = image;
    m_points.clear();
    m_levels.clear();
    m_cache = QPixmap();
    m_cacheScale = 0.0;
    if (!m_image.isNull()) {
        m_levels.push_back(m_image);
        while (m_levels.back().width() > 512 && m_levels.back().height() > 512) {
            const QImage &last = m_levels.back();
            m_levels.push_back(last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
        }
        calculateFitToWindow();
    }
    update();
}

void ImageViewer::fitToWindow()
{
    if (m_image.isNull())
        return;
    calculateFitToWindow();
    update();
}

void ImageViewer::calculateFitToWindow()
{
    m_scale = std::min(double(width()) / m_image.width(), double(height()) / m_image.height());
    m_offset = QPointF(std::round((width() - std::round(m_image.width() * m_scale)) / 2.0),
                       std::round((height() - std::round(m_image.height() * m_scale)) / 2.0));
}

void ImageViewer::clearPoints()
{
    m_points.clear();
    m_undoStack.clear();
    m_redoStack.clear();
    update();
}

void ImageViewer::setMode(ViewMode mode)
{
    m_mode = mode;
    update();
}

QPointF ImageViewer::imageToWindow(const QPointF &point) const
{
    return point * m_scale + m_offset;
}

QPointF ImageViewer::windowToImage(const QPoint &point) const
{
    return (QPointF(point) - m_offset) / m_scale;
}

void ImageViewer::saveSnapshot()
{
    if (!m_undoStack.isEmpty() && samePoints(m_undoStack.top(), m_points))
        return;
    m_undoStack.push(m_points);
    m_redoStack.clear();
    emit updateUndoRedoStatus();
}

void ImageViewer::undo()
{
    if (m_undoStack.isEmpty())
        return;
    m_redoStack.push(m_points);
    m_points = m_undoStack.pop();
    update();
    emit updateUndoRedoStatus();
}

void ImageViewer::redo()
{
    if (m_redoStack.isEmpty())
        return;
    m_undoStack.push(m_points);
    m_points = m_redoStack.pop();
    update();
    emit updateUndoRedoStatus();
}

void ImageViewer::boundOffset()
{
    if (m_image.isNull())
        return;
    // At least a margin of the image stays inside the widget on each axis.
    const double w = std::round(m_image.width() * m_scale), h = std::round(m_image.height() * m_scale);
    m_offset.setX(std::clamp(m_offset.x(), kMargin - w, double(width() - kMargin)));
    m_offset.setY(std::clamp(m_offset.y(), kMargin - h, double(height() - kMargin)));
}

void ImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastMousePos = event->position().toPoint();
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
}

void ImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint pos = event->position().toPoint();
    m_offset += QPointF(pos - m_lastMousePos);
    m_lastMousePos = pos;
    boundOffset();
    update();
}

void ImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
}

void ImageViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int target = targetCount(m_mode);
    if (target == 0 || m_points.size() >= target || m_image.isNull())
        return;
    const QPointF p = windowToImage(event->position().toPoint());
    if (p.x() < 0 || p.y() < 0 || p.x() > m_image.width() || p.y() > m_image.height())
        return;
    saveSnapshot();
    m_points.append(p);
    update();
    if (m_points.size() == target)
        emit pointsCompleted(m_points);
}

void ImageViewer::wheelEvent(QWheelEvent *event)
{
    if (m_image.isNull())
        return;
    double scale = event->angleDelta().y() > 0 ? m_scale * kZoomStep : m_scale / kZoomStep;
    if (scale > kMaxScale)
        scale = kMaxScale;
    if (scale <= kMinScale)
        scale = kMinScale;
    const QPointF p = event->position().toPoint();
    const QPointF q = (p - m_offset) / m_scale;
    m_scale = scale;
    m_offset = p - q * m_scale;
    boundOffset();
    update();
}

void ImageViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    boundOffset();
}

void ImageViewer::drawImage(QPainter &painter)
{
    const QRect scaled(0, 0, int(std::lround(m_image.width() * m_scale)), int(std::lround(m_image.height() * m_scale)));
    const QPoint origin(int(std::lround(m_offset.x())), int(std::lround(m_offset.y())));
    const QRect visible = QRect(-origin, size()) & scaled;
    if (visible.isEmpty())
        return;
    const bool zoomed = !m_cache.isNull() && m_cacheScale != m_scale;
    if (m_cache.isNull() || zoomed || !m_cacheRect.contains(visible) || (!m_cacheSmooth && m_refineNow)) {
        // After a zoom only what is seen; when panning leaves the cache, a quarter widget more on
        // every side, so that the next pan steps redraw from the cache.
        const bool panned = !m_cache.isNull() && m_cacheScale == m_scale;
        const bool smooth = !zoomed || m_refineNow;
        m_refineNow = false;
        const int mx = panned ? width() / 4 : 0, my = panned ? height() / 4 : 0;
        m_cacheRect = visible.adjusted(-mx, -my, mx, my) & scaled;
        size_t level = 0;
        while (level + 1 < m_levels.size()
               && double(m_levels[level + 1].width()) / m_image.width() >= m_scale)
            ++level;
        const QImage &source = m_levels[level];
        const double f = double(source.width()) / m_image.width() / m_scale;
        const QRectF from(m_cacheRect.x() * f, m_cacheRect.y() * f, m_cacheRect.width() * f, m_cacheRect.height() * f);
        m_cache = QPixmap(m_cacheRect.size());
        m_cache.fill(Qt::white);
        QPainter cachePainter(&m_cache);
        cachePainter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        cachePainter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_cacheRect.size())), source, from);
        m_cacheScale = m_scale;
        m_cacheSmooth = smooth;
        if (smooth)
            m_refine->stop();
        else
            m_refine->start();
    }
    painter.drawPixmap(origin + visible.topLeft(), m_cache, visible.translated(-m_cacheRect.topLeft()));
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    if (m_image.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No image loaded"));
        return;
    }
    drawImage(painter);

    painter.setPen(QPen(Qt::red, 2));
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    if (m_mode == ViewOnly)
        return;
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        const QPointF w = imageToWindow(m_points[i]);
        painter.setBrush(Qt::red);
        painter.drawEllipse(w, 6, 6);
        painter.setPen(QPen(Qt::yellow, 1));
        painter.drawText(w + QPointF(10, -10), QStringLiteral("P%1 (%2, %3)")
                                                   .arg(i + 1)
                                                   .arg(m_points[i].x(), 0, 'f', 1)
                                                   .arg(m_points[i].y(), 0, 'f', 1));
    }
    painter.setPen(Qt::green);
    const int target = targetCount(m_mode);
    painter.drawText(QPointF(10, 20), QStringLiteral("Zoom: %1x").arg(m_scale, 0, 'f', 1));
    painter.drawText(QPointF(10, 40), QStringLiteral("Points: %1/%2").arg(m_points.size()).arg(target));
    if (m_points.size() == target)
        painter.drawText(QPointF(10, 60), QStringLiteral("Selection complete!"));
}
