/*
 * Turns a bitmap shape into job words along one of three routes. genImageData checks the
 * resolution and then hands a relief to genImageLayers, walks a prepared dot grid, or scans the
 * pixels tile by tile; the last two feed points to ImageRun, which merges neighbours of equal
 * power into one word, while RowMask and the alpha picture blank points. genImageLayers slices the
 * grey picture by depth in pool tasks that fill separate slots, and joins the slots in layer
 * order. A finished route records its byte range in segments and moves head and time on.
 */
#include "generation/DataGeneration.h"

#include "drawImgObj/GraphicsImgShape.h"
#include "fill/ScanLineHatcher.h"
#include "generation/DeviceWords.h"
#include "generation/JobGate.h"
#include "image/ImageDecodeLimit.h"
#include "image/QImageAPI.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QMutex>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <vector>

namespace {

const char *const kSource = "generation.cpp/DataGenerationImage.cpp";

// Inside test of one path, agreeing with QPainterPath::contains (boundary included), computed once
// per scan line: the crossings of a horizontal line with the edges, sorted, with their directions
// summed, so a point is answered by one binary search.
class RowMask
{
public:
    explicit RowMask(const QPainterPath &path)
    {
        m_empty = path.isEmpty();
        if (m_empty)
            return;
        m_winding = path.fillRule() == Qt::WindingFill;
        // controlPointRect also spans the control points of curves, so it may be larger than the
        // outline but not smaller, which is all the early rejection in contains needs.
        m_bounds = path.controlPointRect();
        const QList<QPolygonF> polys = path.toSubpathPolygons(QTransform());
        for (const QPolygonF &poly : polys) {
            for (qsizetype i = 0; i < poly.size(); ++i) {
                const QPointF a = poly.at(i);
                const QPointF b = poly.at(i + 1 < poly.size() ? i + 1 : 0); // every sub-path is closed
                // If the polygon already repeats its first point, the closing edge has no height
                // and addEdge drops it.
                addEdge(a, b);
            }
        }
    }

    bool contains(double x, double y)
    {
        if (m_empty || x < m_bounds.left() || x > m_bounds.right() || y < m_bounds.top() || y > m_bounds.bottom())
            return false;
        const Row &row = rowAt(y);
        // Counts the crossings at or left of x. Take an outer square from 0 to 10 and an inner one
        // from 3 to 7, drawn the same way round: the sums along y = 5 are 1, 2, 1, 0 or their
        // negatives, so x = 5 gets 2 or -2, which is inside under the winding rule and outside
        // under odd-even.
        const auto it = std::upper_bound(row.xs.begin(), row.xs.end(), x);
        const auto n = it - row.xs.begin();
        const int w = n == 0 ? 0 : row.sums[n - 1];
        // The odd test compares with 0 rather than 1 because -1 % 2 is -1 in C++.
        return m_winding ? w != 0 : (w % 2) != 0;
    }

private:
    // addEdge orders the ends so that y1 is the smaller y; dir is 1 if the path ran towards larger
    // y and -1 if it ran the other way.
    struct Edge
    {
        double x1, y1, x2, y2;
        int dir;
    };
    struct Row
    {
        std::vector<double> xs;
        std::vector<int> sums;
    };

    void addEdge(QPointF a, QPointF b)
    {
        if (qFuzzyCompare(a.y(), b.y()))
            return; // horizontal edges do not cross a scan line
        int dir = 1;
        if (b.y() < a.y()) {
            std::swap(a, b);
            dir = -1;
        }
        m_edges.push_back({a.x(), a.y(), b.x(), b.y(), dir});
    }

    const Row &rowAt(double y)
    {
        const auto found = m_rows.find(y);
        if (found != m_rows.end())
            return found->second;
        std::vector<std::pair<double, int>> cross;
        for (const Edge &e : m_edges) {
            // The end with the smaller y counts and the other does not, so a vertex shared by two
            // edges going the same way is crossed once, not twice.
            if (y >= e.y1 && y < e.y2)
                cross.push_back({e.x1 + ((e.x2 - e.x1) / (e.y2 - e.y1)) * (y - e.y1), e.dir});
        }
        std::sort(cross.begin(), cross.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        Row row;
        int sum = 0;
        for (const auto &c : cross) {
            sum += c.second;
            row.xs.push_back(c.first);
            row.sums.push_back(sum);
        }
        // Keyed by the exact y, so the points of one horizontal line share a row. References into
        // an unordered_map survive a rehash, so the one returned stays valid as later rows are
        // added.
        return m_rows.emplace(y, std::move(row)).first->second;
    }

    bool m_empty = true;
    bool m_winding = false;
    QRectF m_bounds;
    std::vector<Edge> m_edges;
    std::unordered_map<double, Row> m_rows;
};

} // namespace

// Runs of equal power along one scan line become one word each.
struct DataGeneration::ImageRun
{
    DataGeneration *gen = nullptr;
    QList<quint64> *words = nullptr;
    double time = 0;
    QPointF head;
    QPointF last;      // the run's last point
    QPointF reached;   // the last point fed
    // Power of the open run as a whole number; 0 marks a blank run, which ends in a jump instead
    // of a mark. fieldRun holds the same power in the form the point word takes.
    int pRun = 0;
    quint64 fieldRun = 0;
    bool any = false;

    // Opens a scan line with a jump to its first point and makes that point the current run. The
    // callers feed the same point again right after, which adds no word when its power equals the
    // run's.
    void start(const QPointF &pt, bool truncated, double mapped, quint64 field)
    {
    using namespace DeviceWords;
        words->append(truncated ? truncatedPointWord(Jump, pt.x(), pt.y()) : pointWord(Jump, pt.x(), pt.y()));
        time += gen->moveTime(head, pt, gen->m_jumpSpeed) + gen->m_jumpDelay;
        pRun = int(mapped);
        fieldRun = field;
        last = pt;
        head = pt;
        any = true;
    }

    // A word is written only when the power changes, and it ends at the last point of the finished
    // run. Points p0 to p4 with powers 30, 30, 0, 0, 30 give Jump p0 from start, Mark p1, Jump p3
    // and, from endLine, Mark p4.
    void feed(const QPointF &pt, double mapped, quint64 field)
    {
    using namespace DeviceWords;
        reached = pt;
        if (mapped == double(pRun)) {
            last = pt;
            return;
        }
        if (pRun != 0) {
            words->append(pointWord(Mark, last.x(), last.y(), double(fieldRun)));
            // Time is counted up to pt, where the next run begins, so the stretch between the two
            // runs is part of the estimate.
            time += gen->moveTime(head, pt, gen->m_printSpeed) + gen->m_cornerDelay;
        } else {
            words->append(pointWord(Jump, last.x(), last.y()));
            time += gen->moveTime(head, pt, gen->m_jumpSpeed) + gen->m_jumpDelay + gen->m_closeDelay;
        }
        pRun = int(mapped);
        fieldRun = field;
        head = pt;
        last = pt;
    }

    // A dark run is closed with its mark, also one that began at the line's last point.
    void endLine()
    {
    using namespace DeviceWords;
        // A blank tail needs no word, as the next line opens with its own jump or the segment
        // closes with one.
        if (pRun == 0)
            return;
        words->append(pointWord(Mark, last.x(), last.y(), double(fieldRun)));
        time += gen->moveTime(head, last, gen->m_printSpeed) + gen->m_closeDelay;
        head = last;
    }
};

// Returns false when the job is refused or halted, in which case words may already hold part of
// the picture. A shape without a picture returns true and adds nothing.
bool DataGeneration::genImageData(const ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments,
                                  QPointF &head, double range, double fieldSize, bool keepAxes, bool mirrorX,
                                  bool mirrorY, double &time)
{
    using namespace DeviceWords;
    const s_imageParam &ip = shape.imgParam;
    const MARK_PARAM &mp = shape.param;
    // The negated test also refuses NaN. This check has to precede every route, since the sampling
    // step here and in genImageLayers divides by dpi.
    if (!(mp.dpi > 0) || !std::isfinite(mp.dpi)) {
        fail(QStringLiteral("A bitmap shape on layer %1 has a resolution of %2 dpi; it needs a resolution above 0 "
                            "to be marked.")
                 .arg(shape.layer)
                 .arg(mp.dpi));
        return false;
    }
    if (ip.bLamination && ip.imgMode == 0)
        return genImageLayers(shape, words, segments, head, range, fieldSize, keepAxes, mirrorX, mirrorY, time);

    const int mode = ip.imgMode;
    const bool dotted = mode == 1 || mode == 3 || mode == 4 || mode == 5;
    // Every mode but grey and black-and-white makes the dot grid: its size is known from the
    // picture's, before anything is built.
    if (mode != 0 && mode != 2 && !shape.image.isNull()) {
        const QSize jobSize = QImage::trueMatrix(shape.imageFrame, shape.image.width(), shape.image.height())
                                  .mapRect(shape.image.rect())
                                  .size();
        const QSizeF grid = QImageAPI::mosaicGrid(jobSize, mp.dpi);
        const double bytes = QImageAPI::mosaicBytes(grid);
        if (bytes > double(ImageDecodeLimit::bytes())) {
            constexpr double MiB = 1024.0 * 1024.0;
            // The need is rounded up and the limit down, so the message shows a need above the
            // limit even when they are close: 512.3 against 512 reads 513 and 512.
            fail(tr("%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，"
                    "无法加工，请降低分辨率或缩小图片")
                     .arg(JobGate::shapeName(-1, shape), QString::number(mp.dpi, 'g', 10),
                          QString::number(grid.width(), 'f', 0), QString::number(grid.height(), 'f', 0),
                          QString::number(std::ceil(bytes / MiB), 'f', 0),
                          QString::number(std::floor(double(ImageDecodeLimit::bytes()) / MiB), 'f', 0)));
            return false;
        }
    }

    DotData dots;
    QImage job = GraphicsImgShape::jobImage(shape.image, shape.imageFrame, ip, mp, dots);
    if (job.isNull() || job.width() < 1 || job.height() < 1) {
        if (!shape.image.isNull()) {
            fail(tr("%1的图片未能生成加工数据，无法加工").arg(JobGate::shapeName(-1, shape)));
            return false;
        }
        qWarning() << kSource << "genImageData: the bitmap has no picture, nothing to mark";
        emit updateProgress(100);
        return true;
    }
    if (dotted && !(dots.second.first > 0 && dots.second.second > 0)) {
        // The grid could not be made (out of memory, none at this resolution): never an empty job.
        fail(tr("%1在分辨率 %2 DPI 下的点阵未能生成，无法加工")
                 .arg(JobGate::shapeName(-1, shape), QString::number(mp.dpi, 'g', 10)));
        return false;
    }
    const int W = job.width(), H = job.height();
    // The grey modes read the samples straight from the job image: an 8-bit palette picture
    // through its table, 32-bit pictures as they are; other formats are converted once.
    if (mode == 0 || mode == 2) {
        const QImage::Format f = job.format();
        if (f != QImage::Format_Indexed8 && f != QImage::Format_RGB32 && f != QImage::Format_ARGB32)
            job = job.convertToFormat(QImage::Format_RGB32);
    } else {
        // Gives the pixels back early; W and H keep the size. greyAt has nothing to read in these
        // modes, which is why the pixel loop calls it only under emitsPixels.
        job = QImage();
    }
    // Starts out as 0, so a pixel index beyond the end of a short colour table reads as black.
    std::array<uchar, 256> paletteGrey{};
    if (job.format() == QImage::Format_Indexed8) {
        const QList<QRgb> table = job.colorTable();
        for (qsizetype i = 0; i < table.size() && i < 256; ++i)
            paletteGrey[size_t(i)] = uchar((11 * qRed(table[i]) + 16 * qGreen(table[i]) + 5 * qBlue(table[i])) / 32);
    }
    const bool indexed = job.format() == QImage::Format_Indexed8;
    auto greyAt = [&](int x, int y) -> int {
        const uchar *line = job.constScanLine(y);
        if (indexed)
            return paletteGrey[line[x]];
        const QRgb c = reinterpret_cast<const QRgb *>(line)[x];
        // The weights 11, 16 and 5 add up to 32, so white stays 255 and pure red gives 2805 / 32 =
        // 87.
        return (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) / 32;
    };
    // Pixels advanced from one sample to the next: 254 dpi gives 5 and 500 dpi gives 2. Above 1270
    // dpi the quotient is cut to 0 and raised to 1, without which the loops would not advance.
    const int step = qMax(1, int(1270.0 / mp.dpi));
    const double pmin = mp.powerMin, pmax = mp.powerMax;
    const bool lightFlag = mp.light != 0;
    const DeviceParamSnapshot &dev = device();
    const int laty = dev.value(QStringLiteral("$LATY")).toInt();
    const int period = periodCount(mp.freq);

    // Where a point may be marked: the crop path seen through the frame, else the frame itself.
    QPainterPath clip;
    if (!shape.cropPath.isEmpty()) {
        clip = shape.imageFrame.map(shape.cropPath);
    } else if (!shape.frame.isEmpty()) {
        clip.addPolygon(shape.frame);
        clip.closeSubpath();
    }
    RowMask inside(clip);
    // RowMask answers false everywhere for an empty path, so this flag is what lets a picture
    // without a clip be marked at all.
    const bool clipped = !clip.isEmpty();

    // Transparency: the alpha of the picture as loaded, seen through the frame, once per image.
    QImage alpha;
    double scaleX = 1, scaleY = 1;
    if (ip.bKeepTransparency && shape.loadedImage.hasAlphaChannel()) {
        const QImage mapped = shape.imageFrame.isIdentity()
                                  ? shape.loadedImage
                                  : shape.loadedImage.transformed(shape.imageFrame, Qt::FastTransformation);
        alpha = mapped.convertToFormat(QImage::Format_Alpha8);
        // The alpha picture may differ in size from the job image, so job pixels are scaled to
        // alpha pixels: 400 wide against 200 gives 2.
        scaleX = float(alpha.width()) / float(W);
        scaleY = float(alpha.height()) / float(H);
    }

    // Hides the member function device() for the rest of the method, so the device parameters have
    // to be read through dev from here on.
    auto device = [&](double u, double v) {
        const QPointF mm(CommonApi::drawToMetric(shape.pos.x() + u), CommonApi::drawToMetric(shape.pos.y() + v));
        return getOscillatingMirrorPoint(range, fieldSize, mm, keepAxes, mirrorX, mirrorY, 0, 0, 0);
    };
    // u and v are offsets from the picture centre, used for the clip; px and py are job pixels,
    // used for the alpha lookup. A result of 0 turns the point into a jump. A point whose rounded
    // alpha position falls outside the alpha picture keeps its power.
    auto mappedPower = [&](int p, double u, double v, double px, double py) {
        double m = PowerMapping(dev, lightFlag ? 1 : 0, p);
        if (clipped && !inside.contains(u, v))
            return 0.0;
        if (!alpha.isNull()) {
            const int ax = int(std::round(px * scaleX)), ay = int(std::round(py * scaleY));
            if (ax >= 0 && ay >= 0 && ax < alpha.width() && ay < alpha.height()
                && alpha.constScanLine(ay)[ax] < 128)
                return 0.0;
        }
        return m;
    };
    auto encoded = [&](double m) -> quint64 {
        // Without light the PWM field is used. With it, $LATY decides by its low three bits: 4
        // gives the PWM field, 5 or 6 the level field because one of the two lowest bits is on,
        // and 8 gives 0.
        if (!lightFlag || (!(laty & 0x3) && (laty & 0x4)))
            return pwmField(period, m);
        if (laty & 0x3)
            return levelField(m);
        return 0;
    };

    ImageRun run;
    run.gen = this;
    run.words = &words;
    run.head = head;

    // Angle 0 scans down the columns; every other angle scans along the rows.
    const bool columns = shape.fill.angle == 0;
    const int index = shape.fill.index;
    int lastPercent = -1;
    auto progress = [&](qint64 done, qint64 total) {
        const int pc = total > 0 ? int(done * 100 / total) : 100;
        if (pc != lastPercent) {
            lastPercent = pc;
            emit updateProgress(pc);
        }
    };

    if (mode == 1 || mode == 3 || mode == 4 || mode == 5) {
        const DotRows &rows = dots.first;
        qDebug() << kSource << "Net dot :" << rows.size();
        QJsonObject seg;
        seg.insert(QStringLiteral("start"), qint64(words.size()) * 8);
        const float halfW = float(W) / 2.0f, halfH = float(H) / 2.0f;
        auto feedDot = [&](const QPair<QPointF, float> &dot, bool first) {
            int g = int(dot.second);
            if (ip.bReversal)
                g = 255 - g;
            // Dots carry no grey steps: after the optional reversal, a value up to 127 is given
            // pmin and a larger one is blank.
            const int p = g > 127 ? 0 : int(pmin);
            const float u = float(dot.first.x()) - halfW, v = float(dot.first.y()) - halfH;
            const double m = mappedPower(p, u, v, dot.first.x(), dot.first.y());
            const QPointF pt = device(u, v);
            if (first)
                run.start(pt, false, m, encoded(m));
            run.feed(pt, m, encoded(m));
        };
        QList<QList<QPair<QPointF, float>>> lines;
        if (!columns) {
            lines = rows;
        } else {
            qsizetype longest = 0;
            for (const DotRow &r : rows)
                longest = qMax(longest, r.size());
            // Column k collects the k-th dot of each row that is long enough, so rows of 3 and 2
            // dots give columns of 2, 2 and 1.
            for (qsizetype k = 0; k < longest; ++k) {
                QList<QPair<QPointF, float>> col;
                for (const DotRow &r : rows) {
                    if (k < r.size())
                        col.append(r.at(k));
                }
                lines.append(col);
            }
        }
        for (qsizetype li = 0; li < lines.size(); ++li) {
            if (halted())
                return false;
            const QList<QPair<QPointF, float>> &line = lines.at(li);
            // With an index of 1 or more every second line runs backwards, so the head need not
            // travel back across the picture between lines.
            const bool backward = index >= 1 && (li % 2) == 1;
            for (qsizetype i = 0; i < line.size(); ++i)
                feedDot(line.at(backward ? line.size() - 1 - i : i), i == 0);
            if (!line.isEmpty())
                run.endLine();
            progress(li + 1, lines.size());
        }
        const QPointF end = run.any ? run.reached : head;
        words.append(truncatedPointWord(Jump, end.x(), end.y()));
        seg.insert(QStringLiteral("len"), qint64(words.size()) * 8 - seg.value(QStringLiteral("start")).toInteger());
        seg.insert(QStringLiteral("times"), double(mp.repeat));
        segments.append(seg);
        time += run.time * mp.repeat;
        head = end;
        emit updateProgress(100);
        return true;
    }

    // Grey and black-and-white modes, and any other mode without words for its pixels.
    const bool emitsPixels = mode == 0 || mode == 2;
    int tileW = W, tileH = H;
    if (ip.bPartition) {
        const int size = int(ip.partitionSize);
        // A size of 0 would divide by zero when the tiles are counted below, so the whole picture
        // stays one tile.
        if (size < 1) {
            qWarning() << kSource << "genImageData: tile size" << ip.partitionSize << "is below 1, marking one tile";
        } else {
            tileW = qMin(size, W);
            tileH = qMin(size, H);
        }
    }
    // Rounds up so that a narrower rest gets its own tile: a width of 1000 with tiles of 300 gives
    // 4, the last 100 wide.
    const int nx = (W + tileW - 1) / tileW, ny = (H + tileH - 1) / tileH;
    qDebug() << kSource << "gray mode";
    qDebug() << kSource << "listGray size :" << nx * ny;
    for (int cx = 0; cx < nx; ++cx) {
        for (int cy = 0; cy < ny; ++cy) {
            int x0 = cx * tileW, y0 = cy * tileH;
            int w = qMin(tileW, W - x0), h = qMin(tileH, H - y0);
            // Tiles after the first start one pixel early and so overlap their neighbour by one
            // column: a start of 300 becomes 299 and the width grows by 1. Rows are treated the
            // same way below.
            if (cx > 0) {
                --x0;
                ++w;
            }
            if (cy > 0) {
                --y0;
                ++h;
            }
            // Sample offsets from the picture centre; tiles share the picture's integer halves.
            const int offX = x0 - W / 2, offY = y0 - H / 2;
            QJsonObject seg;
            seg.insert(QStringLiteral("start"), qint64(words.size()) * 8);
            qDebug() << kSource << "grayImage width " << w << "grayImage height " << h;
            // Time restarts for each tile because it is multiplied by the repeat count per
            // segment; run.head is kept, so the next tile is timed from where this one ended.
            run.time = 0;
            run.any = false;
            const int lineLen = columns ? h : w;
            const int lineCount = columns ? w : h;
            // Offset that makes a backward line hit the same samples as a forward one. Length 10
            // with step 4 samples 0, 4, 8; r is 1, so the way back gives 8, 4, 0.
            const int r = (lineLen - 1) % step;
            int line = 0;
            for (int a = 0; a < lineCount; a += step, ++line) {
                if (halted())
                    return false;
                const bool backward = index >= 1 && (line % 2) == 1;
                bool first = true;
                for (int b = 0; b < lineLen; b += step) {
                    const int along = backward ? lineLen - 1 - b - r : b;
                    if (along < 0)
                        continue;
                    const int x = columns ? a : along;
                    const int y = columns ? along : a;
                    int p = 0;
                    if (emitsPixels) {
                        int g = 0;
                        // A negative index leaves the picture unread and g at 0, which means pmax
                        // in mode 0 and pmin in mode 2.
                        if (index >= 0) {
                            g = greyAt(x0 + x, y0 + y);
                        }
                        // Mode 0 runs from pmax at black to pmin at white: limits of 10 and 60
                        // with g = 128 give 10 + 127 * 50 / 255 = 34.9, cut to 34. Mode 2 uses
                        // pmin up to 128 and leaves lighter pixels blank.
                        p = mode == 0 ? int(pmin + (255 - g) * (pmax - pmin) / 255.0) : (g <= 128 ? int(pmin) : 0);
                    }
                    const double u = x + offX, v = y + offY;
                    const double m = emitsPixels ? mappedPower(p, u, v, x0 + x, y0 + y) : 0.0;
                    const QPointF pt = device(u, v);
                    // Without pixel words only the end position is tracked, so the tile consists
                    // of its closing jump alone.
                    if (!emitsPixels) {
                        run.reached = pt;
                        run.any = true;
                        continue;
                    }
                    if (first)
                        run.start(pt, true, m, encoded(m));
                    first = false;
                    run.feed(pt, m, encoded(m));
                }
                if (!first)
                    run.endLine();
                progress(a, lineCount);
            }
            const QPointF end = run.any ? run.reached : run.head;
            words.append(truncatedPointWord(Jump, end.x(), end.y()));
            run.head = end;
            seg.insert(QStringLiteral("len"),
                       qint64(words.size()) * 8 - seg.value(QStringLiteral("start")).toInteger());
            seg.insert(QStringLiteral("times"), double(mp.repeat));
            segments.append(seg);
            time += run.time * mp.repeat;
        }
    }
    head = run.head;
    emit updateProgress(100);
    return true;
}

// Appends each grey level that occurs once, in the order met and not sorted, so the caller takes
// the extremes itself. A null image leaves the list as it was.
void DataGeneration::findMaxMinPixelValues(const QImage &image, QList<int> &levels)
{
    if (image.isNull())
        return;
    const QImage grey = image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_RGB32);
    bool seen[256] = {};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            int g;
            if (grey.format() == QImage::Format_Grayscale8) {
                g = line[x];
            } else {
                const QRgb c = reinterpret_cast<const QRgb *>(line)[x];
                g = (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) / 32;
            }
            if (!seen[g]) {
                seen[g] = true;
                levels.append(g);
            }
        }
    }
}

namespace {

struct LayerResult
{
    QList<quint64> words;
    double time = 0;
    int index = 0;
};

// Shared inputs of the layer tasks of one call; read only while the pool runs.
struct LayerInput
{
    const DataGeneration *gen = nullptr;
    cv::Mat grey;
    int interval = 1;
    int gmax = 255;
    int step = 1;
    bool bidirectional = false;
    int stepDeep = 0;
    int stepAngle = 0;
    quint64 power = 0;
    // device and move are called by several pool threads at once. device refers to locals of
    // genImageLayers, which must stay alive and unchanged until the pool is done.
    std::function<QPointF(double, double)> device;
    std::function<double(const QPointF &, const QPointF &, bool)> move;
    double jumpDelay = 0, openDelay = 0, closeDelay = 0;
};

constexpr quint64 kCentreJump = 0x0800003FFF807FFFULL;

// Builds the words of one depth slice: pixels at or below gmax - k are outlined, the outlines are
// hatched, and each hatch segment becomes a jump and a mark. As k grows the threshold falls, so a
// later slice covers no pixel that an earlier one left out.
LayerResult layerTask(const LayerInput &in, int k)
{
    using namespace DeviceWords;
    LayerResult r;
    // k starts at 1 and grows by interval, so an interval of 25 maps 1, 26, 51 to 0, 1, 2.
    r.index = (k - 1) / in.interval;
    qDebug() << kSource << "start :" << k << "taskIndex:" << r.index;
    // The Z step is part of the slice's own words, so when genImageLayers repeats a slice for
    // several passes the step is repeated with it; the return travel there counts on this.
    if (in.stepDeep != 0 && r.index >= 1) {
        r.words.append(kCentreJump);
        r.words.append(word(ZStep, quint64(quint32(in.stepDeep) | 0x80000000u)));
    }
    cv::Mat mask;
    // THRESH_BINARY_INV sets the pixels that are not above the threshold: gmax 200 with k = 1
    // keeps 199 and darker.
    cv::threshold(in.grey, mask, in.gmax - k, 255, cv::THRESH_BINARY_INV);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    const int hw = in.grey.cols / 2, hh = in.grey.rows / 2;
    QList<QPolygonF> polys;
    polys.reserve(qsizetype(contours.size()));
    for (const auto &c : contours) {
        QPolygonF poly;
        poly.reserve(qsizetype(c.size()) + 1);
        for (const cv::Point &p : c)
            poly.append(QPointF(p.x - hw, p.y - hh));
        // Repeats the first point to close the ring, as findContours does not list it twice.
        if (!poly.isEmpty())
            poly.append(poly.first());
        polys.append(poly);
    }
    ScanLineHatcher::Settings hs;
    hs.spacing = in.step;
    hs.angle = r.index * in.stepAngle;
    hs.pattern = in.bidirectional ? 1 : 0;
    QList<QPointF> segs;
    // A failed hatch is only logged; the Z step already in r.words is still returned, so the
    // slices after it keep their depth.
    if (!polys.isEmpty() && !ScanLineHatcher::hatch(polys, hs, segs))
        qWarning() << kSource << "layer" << r.index << "could not be hatched";
    QPointF prev(32767, 32767);
    for (qsizetype i = 0; i + 1 < segs.size(); i += 2) {
        const QPointF a = in.device(segs.at(i).x(), segs.at(i).y());
        const QPointF b = in.device(segs.at(i + 1).x(), segs.at(i + 1).y());
        r.words.append(pointWord(Jump, a.x(), a.y()));
        r.time += in.move(prev, a, false) + in.jumpDelay + in.openDelay;
        prev = a;
        // A segment whose two ends map to one device point gets its jump but no mark.
        if (std::fabs(b.x() - a.x()) > 1e-12 || std::fabs(b.y() - a.y()) > 1e-12) {
            r.words.append(pointWord(Mark, b.x(), b.y(), double(in.power)));
            r.time += in.move(prev, b, true) + in.closeDelay;
            prev = b;
        }
    }
    return r;
}

} // namespace

// One depth layer of a relief on the call's private pool; the result lands in its layer's slot.
class TaskRunnable : public QRunnable
{
public:
    // Everything but k is held by reference, so the caller must wait for the pool before those
    // objects go.
    TaskRunnable(const LayerInput &input, int k, QList<QList<quint64>> &layerSlots, double &timeSum, QMutex &mutex,
                 std::exception_ptr &failure)
        : m_input(input), m_k(k), m_layerSlots(layerSlots), m_timeSum(timeSum), m_mutex(mutex), m_failure(failure)
    {
        setAutoDelete(true);
    }
    // No exception may leave a pool thread: the first one is kept for the generation to report.
    void run() override
    {
        try {
            // The slow part runs unlocked; the lock covers only the sum and the slot. The slot
            // needs it although each task has its own, since the non-const operator[] may detach
            // the shared list.
            LayerResult r = layerTask(m_input, m_k);
            QMutexLocker lock(&m_mutex);
            m_timeSum += r.time;
            if (r.index >= 0 && r.index < m_layerSlots.size())
                m_layerSlots[r.index] = std::move(r.words);
        } catch (...) {
            // Unwinding has already released the lock taken in the try block, so this one cannot
            // deadlock.
            QMutexLocker lock(&m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
        }
    }

private:
    const LayerInput &m_input;
    int m_k;
    QList<QList<quint64>> &m_layerSlots;
    double &m_timeSum;
    QMutex &m_mutex;
    std::exception_ptr &m_failure;
};

// Finds the grey range, checks the Z travel, runs one layerTask per slice and joins the results.
// words and segments are touched only after every task has ended and the size check has passed, so
// a refusal or a halt leaves them as they were.
bool DataGeneration::genImageLayers(const ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments,
                                    QPointF &head, double range, double fieldSize, bool keepAxes, bool mirrorX,
                                    bool mirrorY, double &time)
{
    using namespace DeviceWords;
    const s_imageParam &ip = shape.imgParam;
    const MARK_PARAM &mp = shape.param;
    DotData dots;
    const QImage job = GraphicsImgShape::jobImage(shape.image, shape.imageFrame, ip, mp, dots);
    if (job.isNull()) {
        qWarning() << kSource << "genImageData: the bitmap has no picture, nothing to mark";
        emit updateProgress(100);
        return true;
    }
    const QImage grey = job.convertToFormat(QImage::Format_Grayscale8);
    QList<int> levels;
    findMaxMinPixelValues(grey, levels);
    int gmin = 0, gmax = 255;
    if (!levels.isEmpty()) {
        gmin = *std::min_element(levels.begin(), levels.end());
        gmax = *std::max_element(levels.begin(), levels.end());
    }
    const int layers = qMax(1, ip.laminationSize);
    // Grey levels per slice, at least 1. A gmax of 255 with 10 layers gives 25.6, cut to 25, so a
    // full grey range makes (256 - 2) / 25 + 1 = 11 slices.
    const int interval = qBound(1, int(qBound(1.0, double(gmax + 1) / layers, 256.0)), 256);
    // The loop below takes k up to count - 1, so the threshold gmax - k never drops under gmin. A
    // picture of one grey level has a count of 1 and makes no slices.
    const int count = int(gmax - gmin + 1);
    // Checked before any layer is built: the record may come from a project file as it is.
    const int taskCount = count > 1 ? (count - 2) / interval + 1 : 0;
    const QString zRefusal =
        JobGate::layerZRefusal(ip.stepDeep, taskCount - 1, ip.laminationTimes, JobGate::zTravelPulses(device()));
    if (!zRefusal.isEmpty()) {
        fail(zRefusal);
        return false;
    }

    LayerInput in;
    in.gen = this;
    // The Mat shares the QImage's rows; grey outlives the pool.
    in.grey = cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
                      size_t(grey.bytesPerLine()));
    in.interval = interval;
    in.gmax = gmax;
    in.step = qMax(1, int(1270.0 / mp.dpi));
    in.bidirectional = shape.fill.index > 0;
    in.stepDeep = ip.stepDeep;
    in.stepAngle = ip.stepAngle;
    in.power = powerField(mp.power);
    in.device = [&](double u, double v) {
        const QPointF mm(CommonApi::drawToMetric(shape.pos.x() + u), CommonApi::drawToMetric(shape.pos.y() + v));
        return getOscillatingMirrorPoint(range, fieldSize, mm, keepAxes, mirrorX, mirrorY, 0, 0, 0);
    };
    in.move = [this](const QPointF &a, const QPointF &b, bool mark) {
        return moveTime(a, b, mark ? m_printSpeed : m_jumpSpeed);
    };
    in.jumpDelay = m_jumpDelay;
    in.openDelay = m_openDelay;
    in.closeDelay = m_closeDelay;

    // Slots and the time sum belong to this call: a pre-empted generation may still be running.
    QList<QList<quint64>> layerSlots(256);
    double timeSum = 0;
    QMutex mutex;
    std::exception_ptr failure;
    // Declared after everything the tasks refer to: its destructor waits for the threads, and it
    // runs before those objects are destroyed.
    QThreadPool pool;
    const int threads = m_imageThreads > 0 ? m_imageThreads : 2 * QThread::idealThreadCount();
    pool.setMaxThreadCount(qMax(1, qMin(layers, threads)));

    QJsonObject seg;
    seg.insert(QStringLiteral("start"), qint64(words.size()) * 8);
    qDebug() << kSource << "miInterval : " << interval << "nLayer : " << count;
    int tasks = 0;
    for (int k = 1; k < count; k += interval) {
        if (halted()) {
            pool.waitForDone();
            return false;
        }
        pool.start(new TaskRunnable(in, k, layerSlots, timeSum, mutex, failure));
        ++tasks;
        // Waiting after every fourth task keeps at most four in flight, whatever the thread limit,
        // and the progress sent next counts only finished slices.
        if (tasks % 4 == 0) {
            pool.waitForDone();
            emit updateProgress(int(qint64(k) * 100 / 256));
        }
    }
    pool.waitForDone();
    // No task is left to write failure after waitForDone, so it is read without the mutex.
    if (failure) {
        fail(failureText(failure));
        return false;
    }

    // Every pass of a layer is a copy of its words: the whole must fit one transfer.
    qint64 layerWords = 0;
    for (const QList<quint64> &slot : std::as_const(layerSlots))
        layerWords += slot.size();
    // The 2 stands for the centre jump and the return Z step. With 100 words present, 5000 in the
    // slots and 3 passes, the total is 15102.
    const qint64 total = words.size() + layerWords * qMax(0, ip.laminationTimes) + 2;
    if (total > JobGate::kMaxJobWords) {
        fail(JobGate::sizeRefusal(-1, shape, total));
        return false;
    }
    QList<quint64> merged;
    merged.reserve(qsizetype(layerWords * qMax(0, ip.laminationTimes)));
    // Slots are read by index, so the layers come out in order however the tasks finished.
    for (const QList<quint64> &slot : std::as_const(layerSlots)) {
        if (slot.isEmpty())
            continue;
        for (int t = 0; t < ip.laminationTimes; ++t)
            merged.append(slot);
    }
    words.append(merged);
    words.append(kCentreJump);
    if (tasks >= 2 && ip.stepDeep != 0) {
        // Every slice but the first steps once per pass, so a step of 20 with 11 slices and 3
        // passes returns by 20 * 10 * 3 = 600. Bit 31 is cleared here, whereas the layer steps set
        // it.
        const quint32 back = quint32(ip.stepDeep) * quint32(tasks - 1);
        words.append(word(ZStep, quint64(quint32(back * quint32(ip.laminationTimes)) & 0x7FFFFFFFu)));
    }
    time += timeSum * ip.laminationTimes * mp.repeat;
    qDebug() << kSource << "finish dataResults" << merged.size();
    seg.insert(QStringLiteral("len"), qint64(words.size()) * 8 - seg.value(QStringLiteral("start")).toInteger());
    seg.insert(QStringLiteral("times"), double(mp.repeat));
    segments.append(seg);
    // The same point from which layerTask times its first move.
    head = QPointF(32767, 32767);
    emit updateProgress(100);
    return true;
}
