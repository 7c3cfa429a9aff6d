#pragma once

// Independent reading of marked codes: a shape's marked area is rasterised (even-odd) or its
// hatch lines are drawn, on white with a quiet zone, and ZXing decodes the picture. Link
// ZXing::ZXing in the test that includes this.

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cmath>

namespace CodeDecoding {

struct Decoded
{
    bool valid = false;
    QString text;
    QString format;
    QString symbologyId;
    QString ecLevel;
};

// pxPerUnit pixels per scene unit; quiet pixels of white around the area. With inverted the
// marked area's bounding box is inverted (a reversed code marks the light modules).
// spot: the width of the laser's line, which widens every marked edge by half of it.
inline QImage rasterise(const QPainterPath &marked, double pxPerUnit, int quiet = 60, bool inverted = false,
                        double spot = 0)
{
    const QRectF box = marked.boundingRect();
    const QSize size(int(std::ceil(box.width() * pxPerUnit)) + 2 * quiet,
                     int(std::ceil(box.height() * pxPerUnit)) + 2 * quiet);
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(quiet, quiet);
    painter.scale(pxPerUnit, pxPerUnit);
    painter.translate(-box.topLeft());
    QPainterPath path = marked;
    path.setFillRule(Qt::OddEvenFill);
    painter.fillPath(path, Qt::black);
    if (spot > 0)
        painter.strokePath(path, QPen(Qt::black, spot));
    painter.end();
    if (inverted) {
        const QRect area(quiet, quiet, size.width() - 2 * quiet, size.height() - 2 * quiet);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = area.left(); x <= area.right(); ++x)
                line[x] = uchar(255 - line[x]);
        }
    }
    return image;
}

// Hatch segments (pairs of points) drawn as lines width units wide.
inline QImage rasteriseLines(const QList<QPointF> &points, double width, double pxPerUnit, int quiet = 60)
{
    QRectF box;
    for (const QPointF &p : points)
        box = box.isNull() ? QRectF(p, QSizeF(0.001, 0.001)) : box.united(QRectF(p, QSizeF(0.001, 0.001)));
    box.adjust(-width, -width, width, width);
    const QSize size(int(std::ceil(box.width() * pxPerUnit)) + 2 * quiet,
                     int(std::ceil(box.height() * pxPerUnit)) + 2 * quiet);
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(quiet, quiet);
    painter.scale(pxPerUnit, pxPerUnit);
    painter.translate(-box.topLeft());
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap));
    for (qsizetype i = 0; i + 1 < points.size(); i += 2)
        painter.drawLine(points.at(i), points.at(i + 1));
    painter.end();
    return image;
}

inline Decoded decode(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                          int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    Decoded d;
    d.valid = result.isValid();
    d.text = QString::fromStdString(result.text());
    d.format = QString::fromStdString(ZXing::ToString(result.format()));
    d.symbologyId = QString::fromStdString(result.symbologyIdentifier());
    d.ecLevel = QString::fromStdString(result.ecLevel());
    return d;
}

} // namespace CodeDecoding
