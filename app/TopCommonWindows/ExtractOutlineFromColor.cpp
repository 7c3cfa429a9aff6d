/*
 * Draws contour groups over a copy of a picture and puts the result in a window, so that an
 * extraction can be checked by eye. Both validate methods choose a title and a palette and hand
 * over to buildViewer, which paints, builds the widgets and returns the window. The K-Means
 * variant first counts what it was given and shows the window itself. Cropping is passed straight
 * on to ColourOutline.
 */
#include "TopCommonWindows/ExtractOutlineFromColor.h"

#include "BlackBorderCrop.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace TopCommonWindows {

cv::Mat ExtractOutlineFromColor::cropImageWithoutBlackBorder(const cv::Mat &picture, cv::Rect &region) const
{
    Q_UNUSED(region)
    return ColourOutline::cropImageWithoutBlackBorder(picture);
}

ExtractOutlineFromColor::Groups ExtractOutlineFromColor::extractColorContours(const QImage &) const
{
    return {};
}

ExtractOutlineFromColor::Groups ExtractOutlineFromColor::extractColorContoursWithKMeans(const QImage &, int,
                                                                                       double) const
{
    return {};
}

void ExtractOutlineFromColor::watershedAlgorithm(const QImage &) const {}

void ExtractOutlineFromColor::calculateOptimalClusterCount(const cv::Mat &) const {}

bool ExtractOutlineFromColor::isWhiteCluster(const cv::Mat &, const cv::Mat &) const
{
    return false;
}

cv::Vec3f ExtractOutlineFromColor::rgbToHsv(int, int, int) const
{
    return {};
}

void ExtractOutlineFromColor::augmentHSV(const cv::Mat &, float, float, float) const {}

QMainWindow *ExtractOutlineFromColor::validateContours(const QImage &image, const Groups &groups) const
{
    return buildViewer(QCoreApplication::translate("ExtractOutlineFromColor", "轮廓提取验证"), image, groups,
                       {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::magenta}, QString());
}

QMainWindow *ExtractOutlineFromColor::validateKMeansContours(const QImage &image, const Groups &groups) const
{
    // Totals for the caption: one group with polygons of 4 and 3 points plus one group with a
    // single polygon of 5 give 2 groups, 3 polygons and 12 points.
    size_t polygons = 0;
    size_t points = 0;
    for (const Group &group : groups) {
        polygons += group.size();
        for (const Polygon &polygon : group)
            points += polygon.size();
    }
    // Each arg() fills the lowest placeholder still open, so the calls must stay in the order
    // groups, polygons, points.
    const QString summary = QCoreApplication::translate("ExtractOutlineFromColor", "检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点")
                                .arg(groups.size())
                                .arg(polygons)
                                .arg(points);
    QMainWindow *window = buildViewer(
        QCoreApplication::translate("ExtractOutlineFromColor", "K-Means轮廓提取验证"), image, groups,
        {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::gray, Qt::darkRed}, summary);
    window->show();
    return window;
}

QMainWindow *ExtractOutlineFromColor::buildViewer(const QString &title, const QImage &image, const Groups &groups,
                                                  const std::vector<QColor> &colours, const QString &summary)
{
    // The conversion gives a separate image in a format QPainter can draw on, so the caller's
    // image stays unmarked.
    QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    // A null image gets no painter, yet the window still opens with an empty picture area. The
    // painter ends with this block, before the picture is turned into a pixmap.
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (size_t g = 0; g < groups.size(); ++g) {
            // The palette repeats: with six colours, group 6 is drawn like group 0. It must not be
            // empty, or the modulo would divide by zero.
            const QColor colour = colours[g % colours.size()];
            const QPen line(colour, 2);
            const QPen dot(colour, 4, Qt::SolidLine, Qt::RoundCap);
            for (const Polygon &polygon : groups[g]) {
                painter.setPen(line);
                for (size_t i = 1; i < polygon.size(); ++i)
                    painter.drawLine(polygon[i - 1], polygon[i]);
                // Two points are already joined by the loop; from three on there is a closing edge
                // to add.
                if (polygon.size() >= 3)
                    painter.drawLine(polygon.back(), polygon.front());
                // Dots come after the lines and are wider, so the vertices stay visible on top.
                painter.setPen(dot);
                for (const QPointF &p : polygon)
                    painter.drawPoint(p);
            }
        }
    }

    auto *window = new QMainWindow;
    // The window has no parent and frees itself on close, so callers must not use the pointer
    // after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->resize(800, 600);
    auto *central = new QWidget(window);
    auto *layout = new QVBoxLayout(central);
    auto *scroll = new QScrollArea(central);
    auto *pictureLabel = new QLabel(scroll);
    pictureLabel->setObjectName(QStringLiteral("contourPicture"));
    pictureLabel->setPixmap(QPixmap::fromImage(picture));
    // The label needs its pixmap before this call, because the scroll area takes the size of a
    // widget not yet resized from its size hint.
    scroll->setWidget(pictureLabel);
    layout->addWidget(scroll, 1);
    auto *info = new QLabel(summary, central);
    info->setObjectName(QStringLiteral("contourSummary"));
    layout->addWidget(info);
    auto *close = new QPushButton(QCoreApplication::translate("ExtractOutlineFromColor", "关闭"), central);
    close->setObjectName(QStringLiteral("closeButton"));
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    layout->addWidget(close);
    window->setCentralWidget(central);
    return window;
}

} // namespace TopCommonWindows
