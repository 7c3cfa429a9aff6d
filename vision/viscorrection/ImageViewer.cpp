/*
 * Draws a still from a chain of halved copies, through a cache of the scaled picture, and turns
 * double clicks into points kept in image pixels. Setting an image stores the chain, fits the
 * scale and drops the cache; wheel and drag change the scale and offset and ask for a repaint, in
 * which drawImage decides whether the cache still serves. A zoom step is painted coarsely and
 * starts m_refine, whose timeout asks for the smooth picture. An accepted point first saves the
 * old list, so undo and redo simply swap whole lists.
 */
#include "ImageViewer.h"

#include "DecimalInput.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace {

// These limits bind the wheel; fitting the image to the window may give a scale outside them.
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 20.0;
constexpr double kZoomStep = 1.5;
constexpr int kMargin = 10;
constexpr int kRefineDelayMs = 80;

bool samePoints(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size())
        return false;
    // qFuzzyCompare is relative, so a coordinate of 0 equals only an exact 0.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!qFuzzyCompare(a[i].x(), b[i].x()) || !qFuzzyCompare(a[i].y(), b[i].y()))
            return false;
    return true;
}

// Nearest sampling of an axis-aligned scale: one source column per target column and one source
// row per target row, each the pixel holding the target pixel's centre. A plain gather, several
// times faster than the painter's or OpenCV's general warps on the GUI thread.
template <typename Convert>
void gatherNearest(const QImage &source, const QRectF &from, QImage &target, Convert convert)
{
    const int w = target.width(), h = target.height();
    const double fx = from.width() / w, fy = from.height() / h;
    // The columns are worked out once and serve every row. With two source pixels over four target
    // pixels fx is 0.5, and targets 0 to 3 take columns 0, 0, 1, 1.
    std::vector<int> columns(size_t(w), 0);
    for (int x = 0; x < w; ++x)
        columns[size_t(x)] = std::clamp(int(std::floor(from.x() + (x + 0.5) * fx)), 0, source.width() - 1);
    for (int y = 0; y < h; ++y) {
        const int sy = std::clamp(int(std::floor(from.y() + (y + 0.5) * fy)), 0, source.height() - 1);
        const uchar *in = source.constScanLine(sy);
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = convert(in, columns[size_t(x)]);
    }
}

// Fills `target` with the part `from` (source pixels) of `source`, scaled, with the pixel centres
// mapped as the painter maps them: unsmoothed by a gather, smoothed by OpenCV's bilinear warp, for
// the opaque 32-bit, 24-bit and grey formats; other formats go through the painter.
void renderPart(const QImage &source, const QRectF &from, QImage &target, bool smooth)
{
    if (!smooth) {
        switch (source.format()) {
        case QImage::Format_RGB32:
            gatherNearest(source, from, target,
                          [](const uchar *row, int x) { return reinterpret_cast<const QRgb *>(row)[x]; });
            return;
        case QImage::Format_RGB888:
            gatherNearest(source, from, target, [](const uchar *row, int x) {
                const uchar *p = row + 3 * x;
                return qRgb(p[0], p[1], p[2]);
            });
            return;
        case QImage::Format_Grayscale8:
            gatherNearest(source, from, target, [](const uchar *row, int x) { return qRgb(row[x], row[x], row[x]); });
            return;
        default:
            break;
        }
    }
    const double fx = from.width() / target.width(), fy = from.height() / target.height();
    // With WARP_INVERSE_MAP this matrix leads from target to source. Pixel centres lie half a
    // pixel in, hence the 0.5 terms: at fx 2 and from.x() 0, target pixel 0 reads source position
    // 0.5, midway between pixels 0 and 1.
    const cv::Matx23d toSource(fx, 0, from.x() + 0.5 * fx - 0.5, 0, fy, from.y() + 0.5 * fy - 0.5);
    const int flags = (smooth ? cv::INTER_LINEAR : cv::INTER_NEAREST) | cv::WARP_INVERSE_MAP;
    // This header lies over the target's own pixels. Size and type already match what the calls
    // below produce, so OpenCV writes into the image instead of allocating a new buffer.
    cv::Mat dst(target.height(), target.width(), CV_8UC4, target.bits(), size_t(target.bytesPerLine()));
    auto wrap = [&source](int type) {
        return cv::Mat(source.height(), source.width(), type, const_cast<uchar *>(source.constBits()),
                       size_t(source.bytesPerLine()));
    };
    switch (source.format()) {
    case QImage::Format_RGB32:
        cv::warpAffine(wrap(CV_8UC4), dst, toSource, dst.size(), flags, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        return;
    case QImage::Format_RGB888: {
        // The warp keeps the source's three channels, so it needs a temporary; given dst directly,
        // it would reallocate dst and leave the target untouched.
        cv::Mat part;
        cv::warpAffine(wrap(CV_8UC3), part, toSource, dst.size(), flags, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        cv::cvtColor(part, dst, cv::COLOR_RGB2BGRA);
        return;
    }
    case QImage::Format_Grayscale8: {
        cv::Mat part;
        cv::warpAffine(wrap(CV_8UC1), part, toSource, dst.size(), flags, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        cv::cvtColor(part, dst, cv::COLOR_GRAY2BGRA);
        return;
    }
    default:
        break;
    }
    // Formats with alpha end up here and are blended over white, which also covers what a reused
    // cache image held.
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(target.size())), source, from);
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
    // The timeout only raises a flag; the rebuild itself happens in drawImage during the paint
    // that follows.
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

std::vector<QImage> ImageViewer::levelsOf(const QImage &image)
{
    std::vector<QImage> levels;
    if (image.isNull())
        return levels;
    levels.push_back(image);
    // Both sides must exceed 512: a 4096 x 2048 image gets copies of 2048 x 1024 and 1024 x 512,
    // then the height ends the loop.
    while (levels.back().width() > 512 && levels.back().height() > 512) {
        const QImage &last = levels.back();
        QImage half = last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // RGB32 is a format renderPart handles without the painter, so opaque copies are brought
        // to it; those with alpha keep their format.
        levels.push_back(half.hasAlphaChannel() ? std::move(half) : half.convertToFormat(QImage::Format_RGB32));
    }
    return levels;
}

void ImageViewer::setImage(const QImage &image)
{
    setLevels(levelsOf(image));
}

void ImageViewer::setLevels(std::vector<QImage> levels)
{
    m_levels = std::move(levels);
    m_image = m_levels.empty() ? QImage() : m_levels.front();
    m_points.clear();
    // With no cache, drawImage does not take the new scale for a zoom step and paints smoothly at
    // once.
    m_cache = QImage();
    m_cacheScale = 0.0;
    if (!m_image.isNull())
        calculateFitToWindow();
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
    // The smaller ratio makes the whole picture fit. An 800 x 600 widget and a 4000 x 2000 image
    // give min(0.2, 0.3) = 0.2, a picture of 800 x 400 and an offset of (0, 100). The image sides
    // are divisors, so callers rule out a null image first.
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

// Inverse of imageToWindow. The result can lie outside the image; mouseDoubleClickEvent tests for
// that itself.
QPointF ImageViewer::windowToImage(const QPoint &point) const
{
    return (QPointF(point) - m_offset) / m_scale;
}

// To be called before the list changes. A list equal to the newest snapshot is not stored twice;
// storing one starts a new branch, so the redo lists no longer apply.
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
    // The current list goes to the redo stack before it is replaced, so a redo brings back the
    // same points.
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
    // A picture 200 pixels wide in a widget 800 pixels wide keeps its x offset between -190 and
    // 790.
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
    // The position advances even when boundOffset holds the picture back, so reversing the drag
    // moves it at once.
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
    // With the list full, further double clicks do nothing, so pointsCompleted comes just with the
    // click that fills it.
    if (target == 0 || m_points.size() >= target || m_image.isNull())
        return;
    const QPointF p = windowToImage(event->position().toPoint());
    if (p.x() < 0 || p.y() < 0 || p.x() > m_image.width() || p.y() > m_image.height())
        return;
    // The snapshot has to precede the append, or undo would return to a list that already holds
    // this point.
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
    // The image point under the cursor stays put. At scale 1, offset 0 and cursor x 300, q is 300;
    // scale 1.5 then gives offset 300 - 450 = -150, and the point is drawn at 450 - 150 = 300
    // again.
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
    // The scale survives a resize; only the offset is pulled back where the new size demands it.
    boundOffset();
}

void ImageViewer::drawImage(QPainter &painter)
{
    const QRect scaled(0, 0, int(std::lround(m_image.width() * m_scale)), int(std::lround(m_image.height() * m_scale)));
    const QPoint origin(int(std::lround(m_offset.x())), int(std::lround(m_offset.y())));
    // The widget's area in scaled-image pixels. With offset (-100, 50), an 800 x 600 widget and a
    // 2000 x 1500 picture, it starts at (100, 0) and measures 800 x 550.
    const QRect visible = QRect(-origin, size()) & scaled;
    if (visible.isEmpty())
        return;
    const bool zoomed = !m_cache.isNull() && m_cacheScale != m_scale;
    if (m_cache.isNull() || zoomed || !m_cacheRect.contains(visible) || (!m_cacheSmooth && m_refineNow)) {
        // After a zoom only what is seen; when panning leaves the cache, a quarter widget more on
        // every side, so that the next pan steps redraw from the cache.
        const bool panned = !m_cache.isNull() && m_cacheScale == m_scale;
        // Coarse drawing is for the first paint at a new scale. A first picture, a pan beyond the
        // cache and the timer's request are all drawn smoothly.
        const bool smooth = !zoomed || m_refineNow;
        m_refineNow = false;
        const int mx = panned ? width() / 4 : 0, my = panned ? height() / 4 : 0;
        m_cacheRect = visible.adjusted(-mx, -my, mx, my) & scaled;
        // The smallest copy at least as large as the picture; a quick zoom step takes the next
        // smaller one (enlarged at most twice): it reads a quarter of the pixels, and the smooth
        // picture follows.
        size_t level = 0;
        // For a 4096 wide image at scale 0.3, the 2048 copy (ratio 0.5) qualifies and the 1024
        // copy (0.25) does not, so level 1 is taken; a coarse step goes on to level 2 and enlarges
        // it 1.2 times.
        while (level + 1 < m_levels.size()
               && double(m_levels[level + 1].width()) / m_image.width() >= m_scale)
            ++level;
        if (!smooth && level + 1 < m_levels.size())
            ++level;
        const QImage &source = m_levels[level];
        // Source pixels per scaled-image pixel: level 1 of that example gives 0.5 / 0.3, about
        // 1.67.
        const double f = double(source.width()) / m_image.width() / m_scale;
        const QRectF from(m_cacheRect.x() * f, m_cacheRect.y() * f, m_cacheRect.width() * f, m_cacheRect.height() * f);
        // An image of the right size is reused uncleared, because renderPart writes every pixel.
        if (m_cache.size() != m_cacheRect.size())
            m_cache = QImage(m_cacheRect.size(), QImage::Format_RGB32);
        renderPart(source, from, m_cache, smooth);
        m_cacheScale = m_scale;
        m_cacheSmooth = smooth;
        // Starting a running timer restarts it, so a quick series of wheel steps ends in one
        // smooth rebuild, kRefineDelayMs after the last coarse one.
        if (smooth)
            m_refine->stop();
        else
            m_refine->start();
    }
    painter.drawImage(origin + visible.topLeft(), m_cache, visible.translated(-m_cacheRect.topLeft()));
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
        // Markers are placed in widget coordinates, so they follow the picture but keep their size
        // at any zoom.
        const QPointF w = imageToWindow(m_points[i]);
        painter.setBrush(Qt::red);
        painter.drawEllipse(w, 6, 6);
        painter.setPen(QPen(Qt::yellow, 1));
        painter.drawText(w + QPointF(10, -10), QStringLiteral("P%1 (%2, %3)")
                                                   .arg(i + 1)
                                                   .arg(DecimalInput::display(m_points[i].x(), 1))
                                                   .arg(DecimalInput::display(m_points[i].y(), 1)));
    }
    painter.setPen(Qt::green);
    const int target = targetCount(m_mode);
    painter.drawText(QPointF(10, 20), QStringLiteral("Zoom: %1x").arg(DecimalInput::display(m_scale, 1)));
    painter.drawText(QPointF(10, 40), QStringLiteral("Points: %1/%2").arg(m_points.size()).arg(target));
    if (m_points.size() == target)
        painter.drawText(QPointF(10, 60), QStringLiteral("Selection complete!"));
}
