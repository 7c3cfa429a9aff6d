/*
 * Holds the perspective matrix and the work-area rectangle of the correction, and keeps them in
 * step with the text stored in the vision settings. Construction looks up the shared settings and
 * loads both values; applyOffset and RestartCorrection change them in memory and write them back.
 * Without settings the object still works, but its results last only as long as it does. The
 * remaining methods crop, scale and convert images and put detected grid points into row-major
 * order.
 */
#include "NinePointsCorrection.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "ConfigSettings.h"
#include "ServiceManage.h"

namespace {

const char *const kGroup = "VisionCorrection";

// Orders by one coordinate with NaN after every number, so that the sort stays a strict weak order.
template<typename V>
bool lessWithNanLast(V a, V b)
{
    if (std::isnan(a))
        return false;
    // At this point a is a number, so it goes before a NaN. Two NaN values already returned false
    // above and count as equal.
    if (std::isnan(b))
        return true;
    return a < b;
}

template<typename T, typename GetX, typename GetY>
void sortRowMajor(std::vector<T> &items, int n, GetX x, GetY y)
{
    // Rows are formed by rank alone: the n smallest y values become row 0, the next n row 1. This
    // holds while the y spread inside a row is smaller than the gap between rows. With n = 3 and y
    // values 10, 14, 18 and 60, 64, 68 the rows separate; a tilt that lifts one of them past a
    // point of the next row mixes the two. The caller must have checked that there are n * n
    // items.
    std::sort(items.begin(), items.end(), [&](const T &a, const T &b) { return lessWithNanLast(y(a), y(b)); });
    for (int r = 0; r < n; ++r)
        std::sort(items.begin() + r * n, items.begin() + (r + 1) * n,
                  [&](const T &a, const T &b) { return lessWithNanLast(x(a), x(b)); });
}

// The INI reader hands an unquoted value with commas back as a list.
QString storedText(const QVariant &value)
{
    // A rectangle stored as 0,0,640,480 can arrive as four strings; joining them restores the text
    // the parser expects.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',');
    return value.toString();
}

bool isFinite3x3(const cv::Mat &m)
{
    if (m.rows != 3 || m.cols != 3 || m.type() != CV_64F)
        return false;
    // Without bounds given, checkRange tests that no element is NaN or infinite.
    return cv::checkRange(m);
}

} // namespace

NinePointsCorrection::NinePointsCorrection()
    : QObject(nullptr)
{
    // ConfigParameter registers its settings under this name, so it has to be constructed earlier
    // for results to be stored.
    m_settings = static_cast<ConfigSettings *>(ServiceManage::Get("ConfigSettings"));
    if (!m_settings)
        qWarning() << "gridcorrection/NinePointsCorrection.cpp" << "没有找到 ConfigSettings，矫正结果只保存在内存中";
    ReadCorrectResult();
}

void NinePointsCorrection::SetSearchMat(cv::Mat image)
{
    // A deep copy, so later changes to the caller's image do not reach the search image.
    m_searchMat = image.clone();
}

void NinePointsCorrection::SetFieldMirrorSize(double size)
{
    MirrorSize = size;
}

void NinePointsCorrection::SetPhysicalLength(double length)
{
    PhysicalLength = length;
}

QString NinePointsCorrection::settingsName() const
{
    return m_settings ? m_settings->fileName() : QStringLiteral("VisionSeting.ini");
}

// Loads matrix and rectangle from the settings, and returns true only when the matrix is present
// and the rectangle has a positive size. Without settings it judges the values already in memory.
bool NinePointsCorrection::ReadCorrectResult()
{
    const QString matStr = matToQString(rotationMatrix);
    const QString rectStr = rectToQString(m_roiRect);
    if (m_settings) {
        // On a first run the current values are written so that the keys exist. An empty text for
        // the matrix is a normal state meaning no correction yet.
        if (!m_settings->hasKey(QString(kGroup) + "/rotationMatrix")) {
            m_settings->Set(kGroup, "rotationMatrix", matStr);
            m_settings->Set(kGroup, "m_roiRect", rectStr);
            m_settings->sync();
        }
    }
    qDebug() << "matStr:" << matStr;
    qDebug() << "m_roiRect:" << rectStr;
    if (m_settings) {
        if (m_settings->hasKey(kGroup, "rotationMatrix")) {
            const QString text = storedText(m_settings->Get(kGroup, "rotationMatrix"));
            cv::Mat parsed = qStringToMat(text);
            // Text such as 1,0;0,1 parses as a 2x2 matrix but cannot serve as a perspective
            // matrix, so it is dropped.
            if (!parsed.empty() && !isFinite3x3(parsed)) {
                qWarning() << "gridcorrection/NinePointsCorrection.cpp" << "ReadCorrectResult"
                           << "保存的矩阵无效:" << text;
                parsed.release();
            } else if (parsed.empty() && !text.isEmpty()) {
                qWarning() << "gridcorrection/NinePointsCorrection.cpp" << "ReadCorrectResult"
                           << "保存的矩阵无效:" << text;
            }
            // Assigned even when empty: an unusable stored matrix replaces the one in memory
            // instead of leaving a stale one active.
            rotationMatrix = parsed;
        }
        if (m_settings->hasKey(kGroup, "m_roiRect"))
            m_roiRect = qStringToRect(storedText(m_settings->Get(kGroup, "m_roiRect")));
    }
    // Written as a negated comparison so that a NaN width or height also counts as missing.
    if (rotationMatrix.empty() || !(m_roiRect.width > 0) || !(m_roiRect.height > 0)) {
        qDebug() << "Hu或者RF_Hu是空的";
        return false;
    }
    return true;
}

// Writes the values in memory to the settings and reports whether they arrived. A failure leaves
// the values in memory in force.
bool NinePointsCorrection::saveCorrectResult()
{
    const QString matStr = matToQString(rotationMatrix);
    const QString rectStr = rectToQString(m_roiRect);
    qDebug() << "保存的红光比例" << Redcorrect_scale;
    qDebug() << "保存的矫正比例" << RedMesure_Scale;
    qDebug() << "rotationMatrix:" << matStr;
    qDebug() << "m_roiRect:" << rectStr;
    if (!m_settings) {
        qWarning() << "gridcorrection/NinePointsCorrection.cpp" << "saveCorrectResult" << "矫正结果未能写入"
                   << settingsName();
        return false;
    }
    m_settings->Set(kGroup, "rotationMatrix", matStr);
    m_settings->Set(kGroup, "m_roiRect", rectStr);
    m_settings->Set(kGroup, "Redcorrect_scale", Redcorrect_scale);
    m_settings->Set(kGroup, "Redcorrect_scaleY", Redcorrect_scaleY);
    m_settings->Set(kGroup, "Bluecorrect_scale", Bluecorrect_scale);
    m_settings->Set(kGroup, "RedMesure_Scale", RedMesure_Scale);
    m_settings->Set(kGroup, "BlueMesure_Scale", BlueMesure_Scale);
    m_settings->Set(kGroup, "ImageWidth", ImageWidth);
    m_settings->Set(kGroup, "ImageHeight", ImageHeight);
    // Set may only change the cached values; the status is read after sync so that errors from
    // writing the file are included.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qWarning() << "gridcorrection/NinePointsCorrection.cpp" << "saveCorrectResult" << "矫正结果未能写入"
                   << settingsName();
        return false;
    }
    return true;
}

cv::Mat NinePointsCorrection::getRotatedMat()
{
    // Assigning a cv::Mat shares its data, so a clone is returned to keep callers from altering
    // the stored matrix.
    return rotationMatrix.empty() ? cv::Mat() : rotationMatrix.clone();
}

cv::Rect2d NinePointsCorrection::getRect()
{
    if (m_roiRect.width > 0 && m_roiRect.height > 0)
        return m_roiRect;
    return cv::Rect2d(0, 0, 0, 0);
}

// Shifts the correction by an offset in millimetres and saves it. Offsets add up over successive
// calls, because each one starts from the matrix the previous one left.
void NinePointsCorrection::applyOffset(double offsetX, double offsetY, double pixelsPerMm)
{
    if (rotationMatrix.empty()) {
        qWarning() << "标定矩阵为空，无法应用偏移";
        return;
    }
    const double px = offsetX * pixelsPerMm;
    const double py = offsetY * pixelsPerMm;
    // A NaN or infinite value would spread through the product and spoil the stored matrix, so it
    // is refused before anything changes.
    if (!std::isfinite(px) || !std::isfinite(py)) {
        qWarning() << "gridcorrection/NinePointsCorrection.cpp" << "applyOffset" << "偏移无效";
        return;
    }
    const cv::Mat T = (cv::Mat_<double>(3, 3) << 1, 0, -px, 0, 1, -py, 0, 0, 1);
    // T stands on the right and so acts on the input point before the old matrix does. With 0.5 mm
    // at 20 pixels per mm, px is 10, and input x = 110 now gives what x = 100 gave before.
    rotationMatrix = rotationMatrix * T;
    if (m_roiRect.width > 0 && m_roiRect.height > 0) {
        // The rectangle moves by the same pixels and stops at zero: x = 30 with px = 10 becomes
        // 40, x = 5 with px = -10 becomes 0. Its width and height stay as they are.
        m_roiRect.x = std::max(m_roiRect.x + px, 0.0);
        m_roiRect.y = std::max(m_roiRect.y + py, 0.0);
    }
    saveCorrectResult();
    qDebug() << QString("已应用偏移: (%1 mm, %2 mm) → (%3 px, %4 px)")
                    .arg(offsetX, 0, 'g', 6)
                    .arg(offsetY, 0, 'g', 6)
                    .arg(px, 0, 'g', 6)
                    .arg(py, 0, 'g', 6);
}

// Drops matrix and rectangle and zeroes the two measuring scales; the correction scales and the
// image size keep their values.
void NinePointsCorrection::RestartCorrection()
{
    rotationMatrix.release();
    m_roiRect = cv::Rect2d(0, 0, 0, 0);
    RedMesure_Scale = 0;
    BlueMesure_Scale = 0;
    if (!m_settings)
        return;
    // The key is kept with an empty text, which ReadCorrectResult accepts as no matrix without a
    // warning.
    m_settings->Set(kGroup, "rotationMatrix", QString());
    m_settings->Set(kGroup, "m_roiRect", rectToQString(m_roiRect));
    m_settings->Set(kGroup, "RedMesure_Scale", 0.0);
    m_settings->Set(kGroup, "BlueMesure_Scale", 0.0);
    m_settings->sync();
}

// Cells are joined by commas and rows by semicolons, so the identity becomes 1,0,0;0,1,0;0,0,1.
// Types other than single-channel double give an empty string, as at<double> would misread their
// memory.
QString NinePointsCorrection::matToQString(const cv::Mat &matrix)
{
    if (matrix.empty() || matrix.type() != CV_64FC1)
        return QString();
    QString text;
    for (int r = 0; r < matrix.rows; ++r) {
        for (int c = 0; c < matrix.cols; ++c) {
            // %g keeps six significant digits: 1234.5678 is stored as 1234.57.
            text += QString::asprintf("%g", matrix.at<double>(r, c));
            if (c + 1 < matrix.cols)
                text += ',';
        }
        if (r + 1 < matrix.rows)
            text += ';';
    }
    return text;
}

// Inverse of matToQString, apart from the digits lost in the text. One unreadable or non-finite
// cell, or rows of unequal length, makes the whole result empty. A trailing semicolon does so too,
// because it adds a row with one blank cell.
cv::Mat NinePointsCorrection::qStringToMat(const QString &text)
{
    if (text.isEmpty())
        return cv::Mat();
    const QStringList rows = text.split(';');
    std::vector<std::vector<double>> values;
    for (const QString &row : rows) {
        std::vector<double> cells;
        for (const QString &cell : row.split(',')) {
            bool ok = false;
            const double v = cell.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(v))
                return cv::Mat();
            cells.push_back(v);
        }
        if (!values.empty() && cells.size() != values.front().size())
            return cv::Mat();
        values.push_back(std::move(cells));
    }
    // split returns at least one entry and each entry yields at least one cell, so front() exists
    // here.
    cv::Mat matrix(int(values.size()), int(values.front().size()), CV_64F);
    for (int r = 0; r < matrix.rows; ++r)
        for (int c = 0; c < matrix.cols; ++c)
            matrix.at<double>(r, c) = values[r][c];
    return matrix;
}

QString NinePointsCorrection::rectToQString(const cv::Rect2d &rect)
{
    return QString("%1,%2,%3,%4")
        .arg(rect.x, 0, 'g', 6)
        .arg(rect.y, 0, 'g', 6)
        .arg(rect.width, 0, 'g', 6)
        .arg(rect.height, 0, 'g', 6);
}

cv::Rect2d NinePointsCorrection::qStringToRect(const QString &text)
{
    // Empty parts are kept so that the remaining numbers hold their positions: 1,,3,4 still has
    // four parts and its y reads as 0.
    const QStringList parts = text.split(',', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return cv::Rect2d(0, 0, 0, 0);
    // A word reads as 0; an infinite or NaN part makes the whole region unusable.
    double v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = parts[i].toDouble();
        if (!std::isfinite(v[i]))
            return cv::Rect2d(0, 0, 0, 0);
    }
    return cv::Rect2d(v[0], v[1], v[2], v[3]);
}

// Returns a deep copy of the work area. With no usable rectangle, or one outside the image, the
// input comes back and still shares its pixels with the caller's image.
cv::Mat NinePointsCorrection::cropToROI(const cv::Mat &image)
{
    if (!(m_roiRect.width > 0) || !(m_roiRect.height > 0) || image.empty())
        return image;
    const cv::Rect2d inside = m_roiRect & cv::Rect2d(0, 0, image.cols, image.rows);
    if (inside.width > 0 && inside.height > 0) {
        cv::Rect r(cvRound(inside.x), cvRound(inside.y), cvRound(inside.width), cvRound(inside.height));
        // Rounding position and width separately can pass the edge again. In an image 101 wide, x
        // = 51.5 and width = 49.5 round to 52 and 50, ending at 102; this trims the width to 49.
        r &= cv::Rect(0, 0, image.cols, image.rows);
        if (r.area() > 0)
            return image(r).clone();
    }
    qWarning() << "ROI超出图像范围";
    return image;
}

// Shrinks to fit both limits with the proportions kept, and never enlarges. An image of 4000x3000
// with limits 800x800 gets min(0.2, 0.267) = 0.2 and becomes 800x600.
cv::Mat NinePointsCorrection::resizeForDisplay(const cv::Mat &image, int maxWidth, int maxHeight)
{
    if (image.empty())
        return cv::Mat();
    double factor = 1.0;
    if (image.cols > maxWidth || image.rows > maxHeight)
        factor = std::min(double(maxWidth) / image.cols, double(maxHeight) / image.rows);
    const cv::Size size(cvRound(image.cols * factor), cvRound(image.rows * factor));
    // A very thin image can round to zero pixels on one side, a size cv::resize rejects with an
    // exception.
    if (size.width < 1 || size.height < 1)
        return cv::Mat();
    cv::Mat out;
    cv::resize(image, out, size, 0, 0, cv::INTER_LINEAR);
    return out;
}

QImage NinePointsCorrection::cvMatToQImage(const cv::Mat &image)
{
    if (image.empty())
        return QImage();
    // Passing the row stride matters for a Mat that is a region of a larger one, whose rows are
    // not adjacent in memory.
    const auto bpl = static_cast<qsizetype>(image.step);
    switch (image.type()) {
    case CV_8UC1:
        // A QImage built over foreign memory does not own it, so copy() detaches the result from
        // the Mat.
        return QImage(image.data, image.cols, image.rows, bpl, QImage::Format_Grayscale8).copy();
    case CV_8UC3:
        return QImage(image.data, image.cols, image.rows, bpl, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(image.data, image.cols, image.rows, bpl, QImage::Format_ARGB32).copy();
    case CV_16UC4:
        return QImage(image.data, image.cols, image.rows, bpl, QImage::Format_RGBA64).rgbSwapped();
    default:
        return QImage();
    }
}

// ---- grid ordering ----

void NinePointsCorrection::sort3x3GridCircles(std::vector<Circle> &circles)
{
    // A wrong count leaves the vector untouched, while the overload for point lists returns an
    // empty list.
    if (circles.size() != 9) {
        qWarning() << "Error: Expected exactly 9 circles for 3x3 grid, got " << circles.size();
        return;
    }
    sortRowMajor(circles, 3, [](const Circle &c) { return c.center.x; }, [](const Circle &c) { return c.center.y; });
    qDebug() << "Sorted 3x3 grid:";
    for (int r = 0; r < 3; ++r) {
        QString row;
        for (int c = 0; c < 3; ++c)
            row += QString("(%1,%2) ").arg(circles[r * 3 + c].center.x).arg(circles[r * 3 + c].center.y);
        qDebug().noquote() << row;
    }
}

QList<QPointF> NinePointsCorrection::sort3x3GridCircles(const QList<QPointF> &points)
{
    if (points.size() != 9) {
        qDebug() << "错误: 需要9个点进行3x3网格排序，实际得到" << points.size() << "个点";
        return {};
    }
    std::vector<QPointF> items(points.begin(), points.end());
    sortRowMajor(items, 3, [](const QPointF &p) { return p.x(); }, [](const QPointF &p) { return p.y(); });
    qDebug() << "排序后的3x3网格:";
    for (int r = 0; r < 3; ++r) {
        QString row;
        for (int c = 0; c < 3; ++c)
            row += QString("(%1, %2) ").arg(items[r * 3 + c].x()).arg(items[r * 3 + c].y());
        qDebug() << "行" << r + 1 << ":" << row;
    }
    return QList<QPointF>(items.begin(), items.end());
}

void NinePointsCorrection::sortNxNGridCircles(std::vector<Circle> &circles, int n)
{
    // Widened to 64 bits because n * n overflows int from n = 46341 on. Zero with an empty vector
    // passes and sorts nothing.
    if (n < 0 || qint64(n) * n != qint64(circles.size())) {
        qDebug() << QString("Error: Expected exactly %1 circles for %2x%2 grid, got").arg(qint64(n) * n).arg(n)
                 << circles.size();
        return;
    }
    sortRowMajor(circles, n, [](const Circle &c) { return c.center.x; }, [](const Circle &c) { return c.center.y; });
    qDebug() << QString("Sorted %1x%1 grid:").arg(n);
    for (int r = 0; r < n; ++r) {
        QString row;
        for (int c = 0; c < n; ++c)
            row += QString("(%1,%2) ").arg(circles[r * n + c].center.x).arg(circles[r * n + c].center.y);
        qDebug().noquote() << row;
    }
}

// Sorts in place, unlike sort3x3GridCircles for point lists; a wrong count leaves the list
// unchanged.
void NinePointsCorrection::sortNxNGrid(QList<QPointF> &points, int n)
{
    if (n < 0 || qint64(n) * n != qint64(points.size())) {
        qDebug() << QString("Error: Expected exactly %1 points for %2x%2 grid, got %3")
                        .arg(qint64(n) * n)
                        .arg(n)
                        .arg(points.size());
        return;
    }
    std::vector<QPointF> items(points.begin(), points.end());
    sortRowMajor(items, n, [](const QPointF &p) { return p.x(); }, [](const QPointF &p) { return p.y(); });
    points = QList<QPointF>(items.begin(), items.end());
    qDebug() << QString("Sorted %1x%1 grid:").arg(n);
    for (int r = 0; r < n; ++r) {
        QString row;
        for (int c = 0; c < n; ++c)
            row += QString("(%1,%2) ").arg(points[r * n + c].x()).arg(points[r * n + c].y());
        qDebug() << row;
    }
}

std::vector<Circle> NinePointsCorrection::convertPointsToCircles(const QList<QPointF> &points, float radius)
{
    std::vector<Circle> circles;
    circles.reserve(points.size());
    // Coordinates are narrowed from double to float, and each circle gets the same radius.
    for (const QPointF &p : points)
        circles.push_back({radius, cv::Point2f(float(p.x()), float(p.y()))});
    return circles;
}

QList<QPointF> NinePointsCorrection::convertCirclesToQVector(const std::vector<Circle> &circles)
{
    if (circles.empty()) {
        qWarning() << "转换失败：输入圆集合为空";
        return {};
    }
    QList<QPointF> points;
    for (size_t i = 0; i < circles.size(); ++i) {
        if (std::isnan(circles[i].center.x) || std::isnan(circles[i].center.y)) {
            qWarning() << "转换失败：圆" << i << "的坐标包含NaN";
            // Skipped points make the result shorter than the input: nine circles with one NaN
            // give eight points, which the 3x3 sort then refuses.
            continue;
        }
        points.append(QPointF(circles[i].center.x, circles[i].center.y));
    }
    return points;
}

bool NinePointsCorrection::compareGridCircles(const Circle &a, const Circle &b)
{
    // Centres up to 10 pixels apart in y count as one row and are ordered by x. For a = (50, 100),
    // b = (20, 108) comes first, but b = (20, 111) comes after a.
    if (std::abs(a.center.y - b.center.y) <= 10)
        return a.center.x < b.center.x;
    return a.center.y < b.center.y;
}
