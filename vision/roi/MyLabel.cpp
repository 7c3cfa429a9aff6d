/*
 * Shows a picture scaled into a label, lets the user draw a region on it and cuts a template out
 * of that region. m_source is the picture itself, m_working the copy that finished outlines are
 * drawn on, and m_template the last cut or loaded template. After startDraw, a press creates the
 * shape, moves resize it on a throwaway copy, and the release cuts, draws and ends the drawing.
 * Mouse positions pass through m_displayRect and m_scale, which must be recomputed whenever the
 * picture or the label's size changes.
 */
#include "MyLabel.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <stdexcept>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "ROIDrawer.h"
#include "widgets/VisionPrompt.h"

namespace {
const char kLog[] = "roi/MyLabel.cpp";

// The result may be smaller than size in one direction: 800 x 400 into 400 x 400 gives 400 x 200.
QPixmap scaledTo(const QImage &image, const QSize &size)
{
    return QPixmap::fromImage(image).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

MyLabel::MyLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves without a button held, which the coordinate readout needs; hovering
    // delivers the HoverLeave that eventFilter waits for.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
    installEventFilter(this);
}

MyLabel::~MyLabel() = default;

void MyLabel::initLabel()
{
    m_scale = 1.0;
    m_kind = 0;
}

// Stores the labels that updateMouseInfo writes to; either may be null.
void MyLabel::getPixelShowObj(QLabel *position, QLabel *grey)
{
    m_positionLabel = position;
    m_greyLabel = grey;
}

void MyLabel::getModelLabel(QLabel *model)
{
    m_modelLabel = model;
}

void MyLabel::getSrcSizeLabel(QLabel *size)
{
    m_sizeLabel = size;
}

QImage MyLabel::convertCvMatToQImage(const cv::Mat &image)
{
    if (image.empty())
        return {};
    if (image.type() == CV_8UC3) {
        cv::Mat rgb;
        cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
        // The QImage only wraps rgb's pixels, which end with this block, so copy() is needed.
        return QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
    }
    if (image.type() == CV_8UC1)
        return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_Grayscale8).copy();
    qWarning() << kLog << "Unsupported image format:" << image.type();
    return {};
}

void MyLabel::updateImage(cv::Mat image, bool clearReset)
{
    // A lowered m_reset tells drawROI to go on drawing on the present m_working instead of a fresh
    // clone of the source.
    if (clearReset)
        m_reset = false;
    // Colour is shown as it is only in 8 bits; deeper colour turns grey first and is then brought
    // to 8 bits. Pictures with two or four channels give an empty Mat and leave the label
    // unchanged.
    const QImage shown = convertCvMatToQImage(image.depth() == CV_8U && image.channels() == 3 ? image : [&] {
        cv::Mat grey;
        if (image.channels() == 3)
            cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        else
            grey = image;
        if (grey.depth() != CV_8U)
            grey.convertTo(grey, CV_8U, grey.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        return grey.channels() == 1 ? grey : cv::Mat();
    }());
    if (!shown.isNull())
        setPixmap(scaledTo(shown, size()));
}

// m_scale has two meanings. For a wide or square picture it is label pixels per picture pixel: 800
// x 400 in a 400 x 400 label gives 0.5 and the rectangle (0, 100, 400, 200). For a tall one it is
// the inverse: 400 x 800 in the same label gives 2.
void MyLabel::calculateImageDisplayParams()
{
    if (m_source.empty() || width() < 1 || height() < 1)
        return;
    const double W = width(), H = height();
    const int c = m_source.cols, r = m_source.rows;
    if (r <= c) {
        m_scale = std::min(W / c, H / r);
        const int dw = int(std::lround(c * m_scale)), dh = int(std::lround(r * m_scale));
        m_displayRect = QRectF((width() - dw) / 2, (height() - dh) / 2, dw, dh);
    } else {
        m_scale = std::max(c / W, r / H);
        const int dw = int(std::lround(c / m_scale)), dh = int(std::lround(r / m_scale));
        m_displayRect = QRectF(0, (height() - dh) / 2, dw, height());
    }
}

// The right and bottom edges count as inside, so a mapped point can equal the picture's width or
// height; users of the result must check or clip.
bool MyLabel::isInsideImage(const QPoint &p) const
{
    return p.x() >= m_displayRect.left() && p.x() <= m_displayRect.right() && p.y() >= m_displayRect.top()
           && p.y() <= m_displayRect.bottom();
}

QPointF MyLabel::mapToImageCoordinates(const QPoint &p) const
{
    if (!isInsideImage(p))
        return {-1, -1};
    // Must make the same wide or tall choice as calculateImageDisplayParams. In the wide example
    // there, label point (100, 150) becomes (200, 100).
    if (!m_source.empty() && m_source.cols >= m_source.rows)
        return {(p.x() - m_displayRect.x()) / m_scale, (p.y() - m_displayRect.y()) / m_scale};
    return {p.x() * m_scale, p.y() * m_scale};
}

void MyLabel::setSourceImage(cv::Mat image)
{
    // Shares the caller's pixels, while m_working below is a separate copy. An empty image clears
    // the source but leaves the shown picture.
    m_source = image;
    if (image.empty())
        return;
    m_drawing = false;
    m_reset = true;
    m_working = image.clone();
    calculateImageDisplayParams();
    updateImage(m_source, false);
    m_srcWidth = image.cols;
    m_srcHeight = image.rows;
    if (m_sizeLabel)
        m_sizeLabel->setText(tr("Source Image Size：") + QStringLiteral("%1 X %2").arg(m_srcWidth).arg(m_srcHeight));
}

void MyLabel::loadImage(const QString &path)
{
    // A file that PictureFileCheck objects to is not decoded, and takes the same error path as one
    // that imread cannot read.
    m_source = PictureFileCheck::problem(path).isEmpty()
                   ? cv::imread(path.toLocal8Bit().toStdString(), cv::IMREAD_COLOR)
                   : cv::Mat();
    qDebug() << kLog << "m_originalImage" << m_source.channels();
    if (m_source.empty()) {
        QMessageBox::warning(this, tr("错误"), tr("无法加载图像文件"), QMessageBox::Ok);
        return;
    }
    // The display parameters follow at once, so a tall picture maps right before the next resize.
    setSourceImage(m_source);
}

void MyLabel::setROIType(int kind)
{
    if (kind > 4)
        return;
    // Changing the kind in the middle of a drawing cancels it, so startDraw must be called again.
    if (m_drawing) {
        m_shape.reset();
        m_drawing = false;
        m_reset = true;
        if (!m_source.empty()) {
            m_working = m_source.clone();
            updateImage(m_working, false);
        }
    }
    m_kind = kind;
}

void MyLabel::startDraw()
{
    if (m_source.empty()) {
        VisionPrompt::show(tr("还未添加源图像"));
        return;
    }
    clearROI();
    m_drawing = true;
}

void MyLabel::clearROI()
{
    if (m_source.empty())
        return;
    // m_working now shares m_source's pixels. Raising m_reset along with it is what keeps the
    // source unpainted, since drawROI then clones before it draws.
    m_working = m_source;
    updateImage(m_source, false);
    m_reset = true;
    m_shape.reset();
}

// The sizes given here are only starting values; applyPoint resizes the shape at the next move or
// release.
void MyLabel::initCurrentShape()
{
    switch (m_kind) {
    case 0: m_shape = std::make_unique<RectangleShape>(m_start, m_start); break;
    case 1: m_shape = std::make_unique<RotatedRectangleShape>(cv::RotatedRect(m_start, cv::Size2f(100, 50), 0)); break;
    case 2: m_shape = std::make_unique<CircleShape>(m_start, 30); break;
    case 3: m_shape = std::make_unique<EllipseShape>(cv::RotatedRect(m_start, cv::Size2f(100, 50), 0)); break;
    case 4: m_shape = std::make_unique<FreehandShape>(); break;
    default: break;
    }
}

void MyLabel::drawTempROI()
{
    if (!m_shape || m_working.empty())
        return;
    // Drawing on a new copy for each move leaves only the latest outline visible.
    cv::Mat copy = m_working.clone();
    m_shape->draw(copy);
    updateImage(copy, false);
}

void MyLabel::drawROI()
{
    if (!m_shape)
        return;
    if (m_reset)
        m_working = m_source.clone();
    const cv::Rect bounds(0, 0, m_working.cols, m_working.rows);
    if (auto *e = dynamic_cast<EllipseShape *>(m_shape.get()); e && m_kind == 3) {
        // Cut before the outline is drawn below, so the template does not contain it. The
        // intersection is needed because a shape may reach past the picture, where taking a
        // sub-matrix would throw.
        const cv::Rect cut = e->getROI() & bounds;
        m_template = cut.empty() ? cv::Mat() : m_working(cut).clone();
        m_centerX = int(e->rect().center.x);
        m_centerY = int(e->rect().center.y);
        qDebug() << kLog << "Ellipse ROI Center: (" << m_centerX << ", " << m_centerY << ")";
    } else if (auto *c = dynamic_cast<CircleShape *>(m_shape.get()); c && m_kind == 2) {
        const cv::Rect cut = c->getROI() & bounds;
        m_template = cut.empty() ? cv::Mat() : m_working(cut).clone();
        m_centerX = c->center().x;
        m_centerY = c->center().y;
        qDebug() << kLog << "Circle ROI Center: (" << m_centerX << ", " << m_centerY << ")";
    } else if (m_kind == 0) {
        const cv::Rect r = m_shape->getROI();
        // A rectangle without width or height leaves the former template and centre in place.
        if (r.width > 0 && r.height > 0) {
            const cv::Rect cut = r & bounds;
            m_template = cut.empty() ? cv::Mat() : m_working(cut).clone();
            // The centre of the clipped part, unlike the ellipse and circle, which report their
            // own: x = -10 with width 50 is cut to 0..40 and gives 20.
            m_centerX = cut.x + cut.width / 2;
            m_centerY = cut.y + cut.height / 2;
            qDebug() << kLog << "ROI Center Point: (" << m_centerX << ", " << m_centerY << ")";
        }
    }
    showRoi(m_template);
    m_shape->draw(m_working);
    // Closes the freehand line from its last point to its first, which the preview during the drag
    // does not do.
    if (auto *f = dynamic_cast<FreehandShape *>(m_shape.get()); f && f->points().size() > 1) {
        const auto &pts = f->points();
        cv::line(m_working, cv::Point(cvRound(pts.back().x), cvRound(pts.back().y)),
                 cv::Point(cvRound(pts.front().x), cvRound(pts.front().y)), cv::Scalar(0, 0, 255), 2, cv::LINE_8);
    }
    updateImage(m_working, true);
}

void MyLabel::updateMouseInfo(const QPoint &p)
{
    // -1 is shown for all three values when the pointer is off the picture.
    int x = -1, y = -1, grey = -1;
    if (isInsideImage(p) && !m_source.empty()) {
        const QPointF q = mapToImageCoordinates(p);
        const int ix = int(q.x()), iy = int(q.y());
        // Catches the edge positions that isInsideImage lets through; without it grayValueAt would
        // throw.
        if (ix >= 0 && iy >= 0 && ix < m_source.cols && iy < m_source.rows) {
            x = ix;
            y = iy;
            grey = grayValueAt(ix, iy);
        }
    }
    if (m_positionLabel)
        m_positionLabel->setText(tr("坐标：") + QStringLiteral("%1,%2").arg(x).arg(y));
    if (m_greyLabel)
        m_greyLabel->setText(tr("灰度值：%1").arg(grey));
}

void MyLabel::showRoi(cv::Mat templ)
{
    if (!m_modelLabel || templ.empty())
        return;
    const QImage image = convertCvMatToQImage(templ);
    if (image.isNull())
        return;
    // The smaller ratio fits both sides and also enlarges: a 50 x 20 cut in a 200 x 200 label gets
    // f = 4 and becomes 200 x 80.
    const double f = std::min(double(m_modelLabel->width()) / image.width(), double(m_modelLabel->height()) / image.height());
    const QSize target(int(std::lround(image.width() * f)), int(std::lround(image.height() * f)));
    m_modelLabel->setPixmap(QPixmap::fromImage(image).scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_modelLabel->setAlignment(Qt::AlignCenter);
    // Sent only after the template has really been shown, so not without a model label.
    emit SendNewModelSignal();
}

int MyLabel::grayValueAt(int x, int y) const
{
    if (m_source.empty() || x < 0 || y < 0 || x >= m_source.cols || y >= m_source.rows)
        throw std::out_of_range("Coordinates out of image bounds");
    // A view of one pixel of m_source; the depth conversion allocates a new one, so the source is
    // not changed.
    cv::Mat pixel = m_source(cv::Rect(x, y, 1, 1));
    if (pixel.depth() != CV_8U)
        pixel.convertTo(pixel, CV_8U, pixel.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    if (pixel.channels() == 3) {
        cv::Mat g;
        cv::cvtColor(pixel, g, cv::COLOR_BGR2GRAY);
        return g.at<uchar>(0, 0);
    }
    if (pixel.channels() == 4) {
        cv::Mat g;
        cv::cvtColor(pixel, g, cv::COLOR_BGRA2GRAY);
        return g.at<uchar>(0, 0);
    }
    return pixel.ptr<uchar>(0)[0];
}

// Changes only what is displayed: the next resize or drawing shows the source picture again.
void MyLabel::showResult(cv::Mat image)
{
    cv::Mat rgb;
    if (image.type() == CV_8UC1)
        cv::cvtColor(image, rgb, cv::COLOR_GRAY2RGB);
    else if (image.type() == CV_8UC3)
        cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
    else
        return;
    setPixmap(scaledTo(QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888), size()));
}

// Keeps the caller's pixels without copying. An empty templ clears the stored template but not the
// label, and no signal is sent, unlike in showRoi.
void MyLabel::SetTemplate(cv::Mat templ)
{
    m_template = templ;
    if (!m_modelLabel || templ.empty())
        return;
    const QImage image = convertCvMatToQImage(templ);
    if (!image.isNull())
        m_modelLabel->setPixmap(scaledTo(image, m_modelLabel->size()));
}

cv::Mat MyLabel::GetSourceMat() const
{
    return m_source.clone();
}

cv::Mat MyLabel::GetTemplateMat() const
{
    if (m_template.empty()) {
        qDebug() << kLog << "模版为空";
        return {};
    }
    return m_template.clone();
}

bool MyLabel::SaveTemplate(const QString &path)
{
    if (m_template.empty()) {
        qDebug() << kLog << "无有效模板数据可保存！";
        return false;
    }
    bool ok = false;
    try {
        // imwrite chooses the format by the file extension and throws for one it does not know; ok
        // then stays false.
        ok = cv::imwrite(path.toLocal8Bit().toStdString(), m_template);
    } catch (const cv::Exception &e) {
        qWarning() << kLog << e.what();
    }
    if (ok)
        qDebug() << kLog << "模板已保存至:" << path;
    return ok;
}

// Reads the bytes through Qt and decodes them from memory, so the path need not fit the local
// 8-bit encoding. m_template is replaced only after a successful decode, and is then one grey
// channel, whereas a drawn cut keeps the source's channels.
bool MyLabel::ReadTemplate(const QString &pathIn)
{
    const QString path = QDir::toNativeSeparators(pathIn);
    QFile file(path);
    if (!file.exists()) {
        qWarning() << kLog << "文件不存在:" << path;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << kLog << "无法打开文件:" << path << "错误:" << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        qWarning() << kLog << "文件内容为空:" << path;
        return false;
    }
    cv::Mat decoded;
    try {
        // Wraps the bytes without copying, so they must outlive the decoding; the const_cast is
        // only for the constructor, as imdecode just reads.
        const cv::Mat raw(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
        if (PictureFileCheck::problem(bytes).isEmpty())
            decoded = cv::imdecode(raw, cv::IMREAD_GRAYSCALE);
    } catch (const cv::Exception &) {
    }
    // A refused file, a failed decode and a thrown exception all end here.
    if (decoded.empty()) {
        qWarning() << kLog << "图像解码失败:" << path;
        return false;
    }
    m_template = decoded;
    if (m_modelLabel)
        m_modelLabel->setPixmap(scaledTo(convertCvMatToQImage(decoded), m_modelLabel->size()));
    qDebug() << kLog << "  图像尺寸:" << QStringLiteral("%1x%2").arg(decoded.cols).arg(decoded.rows);
    return true;
}

// Callers must have a shape and a point inside the picture, since outside points map to (-1, -1).
// Freehand keeps fractions; the other shapes get rounded pixels.
void MyLabel::applyPoint(const QPoint &widgetPoint)
{
    const QPointF q = mapToImageCoordinates(widgetPoint);
    if (m_kind == 4) {
        if (auto *f = dynamic_cast<FreehandShape *>(m_shape.get()))
            f->addPoint(cv::Point2f(float(q.x()), float(q.y())));
    } else {
        m_shape->resize(cv::Point(cvRound(q.x()), cvRound(q.y())));
    }
}

bool MyLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::HoverLeave)
        updateMouseInfo(QPoint(-1000000, -1000000));
    return QLabel::eventFilter(watched, event);
}

void MyLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_drawing || event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    if (!isInsideImage(p))
        return;
    const QPointF q = mapToImageCoordinates(p);
    m_start = cv::Point(int(q.x()), int(q.y()));
    initCurrentShape();
    qDebug() << kLog << "startPoint" << m_start.x << m_start.y;
    // A freehand line needs the press point as its first point; the other shapes already received
    // m_start.
    if (m_kind == 4)
        if (auto *f = dynamic_cast<FreehandShape *>(m_shape.get()))
            f->addPoint(cv::Point2f(float(q.x()), float(q.y())));
}

void MyLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Outside the picture the shape keeps its last size, while the readout below still follows.
    if ((event->buttons() & Qt::LeftButton) && m_shape && isInsideImage(p)) {
        applyPoint(p);
        drawTempROI();
    }
    updateMouseInfo(p);
}

void MyLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // Releasing outside the picture drops the shape without cutting a template.
    if (m_shape && isInsideImage(p)) {
        applyPoint(p);
        drawROI();
    }
    m_shape.reset();
    // One startDraw allows one region, and a left release ends it even if the press missed the
    // picture.
    m_drawing = false;
}

void MyLabel::wheelEvent(QWheelEvent *event)
{
    // Accepting the event keeps it from reaching a parent, which might scroll.
    event->accept();
}

void MyLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (!m_source.empty()) {
        // The rectangle and scale belong to the old size; left alone, mouse positions would map to
        // wrong pixels.
        calculateImageDisplayParams();
        updateImage(m_source, false);
    }
}
