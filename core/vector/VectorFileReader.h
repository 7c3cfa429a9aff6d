#pragma once

#include "drawobj/SourceReading.h"

#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <functional>

// Outcome of building a shape's outline from its source.
enum class VectorSourceStatus { Ok, Empty, FileUnreadable, FileMissing, UnknownType };

// The outline of an SVG or Illustrator (PostScript, EPS, PDF) file, ready for a vector-file shape.
struct VectorFileResult
{
    VectorSourceStatus status = VectorSourceStatus::Empty;
    QString error;      // why there is no outline
    QPainterPath yUp;   // scene units, y up
    int dropped = 0;    // outlines left out as not finite, empty or too far out
    QStringList languages; // SVG: the language tags its switches chose by
};

// Reads vector files for the vector-file shape. Shares no state: any thread may read.
namespace VectorFileReader {
// Scene units per SVG pixel or Illustrator point.
constexpr double kSceneUnitsPerSourceUnit = 40.0;
// Scene units per pixel of an SVG document whose size is a physical length: a 96th of an inch.
constexpr double kSceneUnitsPerPhysicalPixel = 50 * 25.4 / 96;
// Source coordinates past this are damage, not drawing.
constexpr double kMaxSourceCoordinate = 1e6;

// The suffix of the lower-cased name contains "svg" or "ai" (a containment test, as always).
bool isVectorFile(const QString &name);
bool isSvgFile(const QString &name);
// The interface's language tags, lower case, most wanted first.
QStringList interfaceLanguages();
// progress, when given, hears the share done in percent (read, outlines, path built); reading
// is the reading of SourceReading the file is read under; an SVG switch chooses by languages, or
// by the interface's when none are given.
VectorFileResult read(const QString &path, const std::function<void(int)> &progress = {},
                      int reading = SourceReading::kCurrent, const QStringList &languages = {});
// The same from bytes already read; name decides the kind and appears in messages.
VectorFileResult readData(const QString &name, const QByteArray &bytes, const std::function<void(int)> &progress = {},
                          int reading = SourceReading::kCurrent, const QStringList &languages = {});
// An outline worth keeping: finite, not empty in both directions, within the coordinate bound.
bool isUsableOutline(const QPainterPath &path);
bool isUsableOutline(const QRectF &bounds);
}
