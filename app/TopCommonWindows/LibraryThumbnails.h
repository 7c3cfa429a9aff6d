#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

// Thumbnails of library files and the small outline readers behind them. Every function here is
// reentrant and touches no widget, so thumbnails can be built on the global thread pool; the
// results are QImage (a QPixmap may only be made on the GUI thread).
namespace LibraryThumbnails {

inline const QColor kOutlineBlue{21, 140, 197};
inline const QColor kPlaceholderFill{238, 244, 250};

// Files above this size get the placeholder without being read.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
// Inflated bytes allowed per compressed stream and per file.
constexpr qint64 kMaxStreamBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxInflatedPerFile = 128LL * 1024 * 1024;
// Outlines with more path elements than this are not drawn (and readers stop collecting).
constexpr int kMaxOutlineElements = 2'000'000;
// Below this many elements an outline is drawn through a stroker, from it on with a cosmetic pen.
constexpr int kStrokerElementLimit = 20000;

QImage createThumbnail(const QString &path, const QSize &size);
QImage makePlaceholderThumb(const QString &suffix, const QSize &size);

QImage renderPathToThumb(const QPainterPath &path, const QSize &size, const QColor &colour);
QRectF robustPathBounds(const QPainterPath &path);

QPainterPath readSvgShapes(const QString &path);
QPainterPath svgPathFromData(const QString &d);
bool isWhiteFill(const QString &fill);
// An SVG "transform" attribute; its last item applies to the coordinates first.
QTransform svgTransformList(const QString &text);

void bulgeArcTo(QPainterPath &path, const QPointF &p0, const QPointF &p1, double bulge);
QPainterPath readDxfOutline(const QString &path);
QPainterPath readDxfOutlineText(const QByteArray &text);

// Null image when the file has fewer than two move points or a flat extent.
QImage renderGCodeThumb(const QString &path, const QSize &size);

QPainterPath readAiOutline(const QString &path);
QPainterPath readAiOutlineBytes(const QByteArray &bytes);
void readPsOutline(const QByteArray &bytes, QPainterPath &outline);
void readPdfContent(const QByteArray &content, QPainterPath &outline);

// zlib stream inflated with at most limit output bytes; what came out before an error or the limit
// is kept. Empty when the data is no zlib stream.
QByteArray inflateBounded(const QByteArray &data, qint64 limit);

} // namespace LibraryThumbnails
