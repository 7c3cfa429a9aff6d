#pragma once

// The image toolbox: stateless operations between Qt images and OpenCV matrices. Every operation
// takes its input by value or constant reference, never writes to it (nor to pixel data it shares
// with other QImage values) and returns a new value, so the same image may be handed to several
// threads at once. Unusable input gives a null image, an empty matrix or an empty result.
//
// Matrix conventions: 8 bits per channel; 1 channel grey (or an indexed image's indices),
// 3 channels B, G, R, 4 channels B, G, R, A.

#include "GravcoreExport.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

#include <opencv2/core.hpp>

#include <vector>

// A pixel with its brightness in percent (1..100 after adjustBrightness).
struct RGBL
{
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char l;
};

// Dot data of a bitmap in a dot mode. Row k holds grid row k from the top, left to right; each dot
// is its position in job-image pixels (top-left corner of its grid cell) and its grey, 0.0 dark or
// 255.0 light. The pitch is the distance between neighbouring dots in job-image pixels.
using DotRow = QList<QPair<QPointF, float>>;
using DotRows = QList<DotRow>;
using DotPitch = QPair<float, float>;
using DotData = QPair<DotRows, DotPitch>;

// Colour regions: one blob per region, its outer boundary followed by its holes.
using BlobList = std::vector<std::vector<std::vector<cv::Point>>>;

class GRAVCORE_EXPORT QImageAPI
{
public:
    QImageAPI() = default;

    // Conversions (deep copies both ways).
    static cv::Mat QImageToMat(const QImage &image);
    static QImage Mat2QImage(const cv::Mat &mat);

    // Tone and colour.
    static QImage AdjustBrightnessContrast(const QImage &image, double gain, int offset);
    static QImage InverseColorImage(const QImage &image);
    static QImage warnImage(const QImage &image, int amount);
    static QImage coolImage(const QImage &image, int amount);
    static QImage GrayScaleImage(const QImage &image);
    static QImage GreyScale(const QImage &image);
    static QImage lightContrastImage(const QImage &image, int contrast, int brightness);
    static QImage Brightness(int delta, const QImage &image);
    static QImage oldImage(const QImage &image);
    static QImage changePointColor(const QImage &image, QColor from, QColor to);
    static QImage transparencyImg(int alpha, const QImage &image);
    static QImage Horizontal(const QImage &image);
    static QImage Vertical(const QImage &image);
    static QImage Metal(const QImage &image);
    static QImage StaurationImg(const QImage &image, int percent);
    static QImage ContrastImg(const QImage &image, double factor);
    static QImage applyMosaic(const QImage &image, int blockSize);
    // Bi-exponential edge-preserving smoother; lambda in (0, 1), sigma > 0, else a copy.
    static QImage QImageD_RunBEEPSHorizontalVertical(const QImage &image, double lambda, double sigma);
    static QImage LaplaceSharpen(const QImage &image);
    static QImage SobelEdge(const QImage &image);

    static int RgbMax(int a, int b, int c);
    static int RgbMin(int a, int b, int c);
    static int Bound(int low, int value, int high);

    // Two levels at 128 (Indexed8 with a grey palette, pixels 0 or 255; transparent counts white).
    static QImage Binaryzation(const QImage &image);
    // Channel means outside [lower, upper] pushed to 0 or 255, others kept; RGB888.
    static QImage Binaryzation(const QImage &image, int lower, int upper);
    static QImage ContourExtraction(const QImage &image);
    static QImage AtkinsonDither(const QImage &image);
    static QImage addRectBorder(QImage image, int horizontal, int vertical, QColor colour);
    static QImage addCircleBorder(QImage image, int horizontal, int vertical);
    // The part of the rectangle inside the image, null when none.
    static QImage cropToRectangle(const QImage &image, const QRect &rect);
    static QImage cropToCustomShape(const QImage &image, QPainterPath path, bool &ok);
    // Writes only the given file ("png", "jpg"/"jpeg", "bmp"); never creates folders.
    static bool saveImage(const QImage &image, const QString &path, int quality);

    // Dot data of a job image at dpi (1270 job pixels per inch). Modes 0 and 2 leave the dot data
    // untouched; 1, 3, 4, 5 dither the grid (Atkinson, Floyd-Steinberg, Stucki, Jarvis) at the
    // threshold; any other mode uses the undithered grid. Returns a copy of the job image. A grid
    // that cannot be made (none at this dpi, above the decode limit by mosaicBytes, out of memory)
    // leaves no dots and a pitch of 0.
    static QImage createMosaicDPI(const QImage &image, int dpi, int mode, bool unused, DotData &data,
                                  int threshold);
    // The dot grid createMosaicDPI makes of a job image of this size at dpi, worked out from the
    // sizes alone (may lie far beyond int), and the bytes making it holds at its peak.
    static QSizeF mosaicGrid(const QSize &image, double dpi);
    static double mosaicBytes(const QSizeF &grid);
    // Error diffusion in place on the image's HSV value; white where value >= threshold.
    static void atkinsonDithering(QImage &image, int threshold);
    static void jarvisDithering(QImage &image, int threshold);
    static QImage createMosaic(const QImage &image, int blockCount, int method, bool blankCanvas);

    // Outline path of the dark parts (grey <= threshold) of an image file; empty on failure, for
    // more than 5000 contours and for images above the decode limit.
    static QPainterPath imageToPolygons(const QString &path, int threshold);
    static QPainterPath createPolygons(const QImage &image);
    static void extractAndShowPureBlobs(const cv::Mat &bgr, BlobList &blobs);
    // Warps by the transform's rotation and scale, centre to centre; falls back to Qt on error.
    static void ResizeQImage(QImage &image, QTransform transform, int targetWidth, int targetHeight);
};

GRAVCORE_EXPORT void adjustBrightness(RGBL &pixel, int amount);

// Dithering routines that are free functions (in place, the image keeps its format).
GRAVCORE_EXPORT void floydSteinbergDithering(QImage &image, int threshold);
GRAVCORE_EXPORT void stuckiDithering(QImage &image, int threshold);
GRAVCORE_EXPORT void orderedDithering(QImage &image);
GRAVCORE_EXPORT void applyJJNDithering(QImage &image);

GRAVCORE_EXPORT DotRows imageToFloatData(const QImage &grid);
GRAVCORE_EXPORT DotData mapToOriginalSize(const DotRows &rows, int fullWidth, int fullHeight,
                                          int gridWidth, int gridHeight);

GRAVCORE_EXPORT unsigned char _twos_power(unsigned short n);
// bits 1..8; other values leave the channels as they are.
GRAVCORE_EXPORT void quantize(unsigned char bits, unsigned char &red, unsigned char &green,
                              unsigned char &blue);
GRAVCORE_EXPORT short _clamp(short value, unsigned char low, unsigned char high);
// Mean grey level of one cell; 0 for an empty image or a cell size below 1.
GRAVCORE_EXPORT int index(int cellColumn, int cellRow, int imageWidth, QImage image, int cellSize,
                          QRect &cell);

// Affine 2 x 3 (CV_64F) maps that move points exactly as the QTransform does.
GRAVCORE_EXPORT cv::Mat createOpenCVTransform(const QTransform &transform, const QSize &size);
GRAVCORE_EXPORT cv::Mat qTransformToCvAffineCentered(const QTransform &transform, int sourceWidth,
                                                     int sourceHeight, int targetWidth,
                                                     int targetHeight);
