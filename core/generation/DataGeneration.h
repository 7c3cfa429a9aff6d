#pragma once

#include "generation/DeviceParamSnapshot.h"
#include "generation/ShapeSnapshot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <exception>
#include <functional>

class QGraphicsItem;

// Turns shapes into the device words a marking board executes, with the segment table of a job
// and its time estimate. One generator serves one request; its correction values and field scale
// are its own, but the shared rotary state (gc_state) allows one generation at a time.
// The item-based calls read the items on the calling thread into snapshots; callers that run the
// generation elsewhere take the snapshots on the scene's thread and pass those. Device values
// likewise: given with setDeviceParams, they are the job's own; else every job copies the
// library's current values when it starts, which only the GUI thread may do.
class DataGeneration : public QObject
{
    Q_OBJECT
public:
    struct FillContourInfo
    {
        QList<QPointF> points;
        int startIndex = 0;
    };

    DataGeneration();

    // The axis speed (mm/s) a flat mark job puts in force.
    static constexpr double kFlatAxisSpeed = 30;

    // The device values of every later job, instead of the library's current ones.
    void setDeviceParams(DeviceParamSnapshot device);

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    void setMaxAreaMetric(int metric) { m_maxAreaMetric = metric; }
    int maxAreaMetric() const { return m_maxAreaMetric; }
    void setRedLightMode(int mode) { m_redLightMode = mode; }
    int axisSelect() const { return m_axisSelect; }

    double getPrintSpeed() const { return m_printSpeed; }
    void setPrintSpeed(double v) { m_printSpeed = v; }
    double getJumpSpeed() const { return m_jumpSpeed; }
    void setJumpSpeed(double v) { m_jumpSpeed = v; }
    double getPrintDelay() const { return m_printDelay; }
    void setPrintDelay(double us) { m_printDelay = us / 1000000.0; }
    double getDotDelay() const { return m_dotDelay; }
    void setDotDelay(double us) { m_dotDelay = us / 1000000.0; }
    double getJumpDelay() const { return m_jumpDelay; }
    void setJumpDelay(double us) { m_jumpDelay = us / 1000000.0; }
    double getCornerDelay() const { return m_cornerDelay; }
    void setCornerDelay(double us) { m_cornerDelay = us / 1000000.0; }
    double getCloseDelay() const { return m_closeDelay; }
    void setCloseDelay(double us) { m_closeDelay = us / 1000000.0; }
    double getOpenDelay() const { return m_openDelay; }
    // Only a negative laser-on delay counts, as its magnitude.
    void setOpenDelay(double us) { m_openDelay = us < 0 ? -us / 1000000.0 : 0.0; }
    double getNeedtime() const { return m_needTime; }
    void setNeedtime(double s) { m_needTime = s; }

    // Asked at every shape and every few thousand hatch runs; true stops the generation, which then
    // returns what it has (the caller drops it).
    void setStopCheck(std::function<bool()> check) { m_stopCheck = std::move(check); }
    bool stopRequested() const { return m_stopCheck && m_stopCheck(); }
    // Why the last generation refused its job (its words are then empty); empty after a success.
    QString error() const { return m_error; }
    // Field scale of the speeds and the time estimate ($CF07 of a mark job, 1 when unset). A mark
    // job takes it from the device values; the other jobs use the value given here.
    double sceneWidthRatio() const { return m_widthRatio; }
    void setSceneWidthRatio(double ratio) { m_widthRatio = ratio; }
    // Why the shapes cannot be generated (a non-finite coordinate, or with withFill a refused
    // hatch), naming the first such shape by its place in the list; empty when they can.
    static QString refusalReason(const QList<ShapeSnapshot> &shapes, bool withFill = true);

    void reversePoint(bool, bool, QPointF) {}

    // Power through the mapping table of a source (1: the sources other than 0), linear between
    // its points; the value itself without a table. Without device values: the library's current
    // ones (GUI thread).
    static double PowerMapping(int source, int value);
    static double PowerMapping(const DeviceParamSnapshot &device, int source, int value);
    // Encoded power of a shape or fill entry (duty count with prescaler code, or an 8-bit level).
    static double encodePower(double freq, int light, int percent, double stored);
    static double encodePower(const DeviceParamSnapshot &device, double freq, int light, int percent,
                              double stored);

    // Vector mark job.
    QList<quint64> genLaserDate(const QList<QGraphicsItem *> &items, QJsonArray &segments, int unused);
    QList<quint64> genLaserDate(QList<ShapeSnapshot> shapes, QJsonArray &segments, int unused);
    void getMaxMin(const QList<QGraphicsItem *> &items, double &maxX, double &minX, bool mirrorX,
                   bool mirrorY);
    void getMaxMin(const QList<ShapeSnapshot> &shapes, double &maxX, double &minX, bool mirrorX,
                   bool mirrorY);

    // Marks one bitmap shape from its snapshot: device words and one segment entry per tile are
    // appended and its estimated time added. head is the device position before the picture and
    // becomes the position after it. False when the job is refused (error() says why) or stopped.
    bool genImageData(const ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments, QPointF &head,
                      double range, double fieldSize, bool keepAxes, bool mirrorX, bool mirrorY, double &time);
    // Marks one 3D-model shape as point layers, the last layer first, with a Z step between layers
    // and the Z return after the last; head moves like genImageData's. The shape's param.power is
    // the encoded power in force.
    void gen3DModelData(const ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments, QPointF &head,
                        double range, double fieldSize, bool keepAxes, bool mirrorX, bool mirrorY, double &time);
    // The Z steps of a 3D-model shape in pulses as gen3DModelData sends them: one before each layer
    // after the first, then the return over all of them. As the record makes them: the job gate
    // refuses steps that are negative, not finite or past the board's 31 bits.
    struct ModelZPlan
    {
        QList<double> steps;
        double back = 0;
        double spacingSum = 0; // the listed steps used, before the refractive factor
    };
    static ModelZPlan modelZPlan(const ShapeSnapshot &shape);
    // The user text of a generation ended by an exception (memory running out, above all).
    static QString failureText(const std::exception_ptr &failure);
    // A corner delay in seconds as the board's count of half microseconds. The job gate refuses a
    // negative or oversized delay before; a count never wraps.
    static quint32 cornerCount(double seconds);
    // Threads of the relief layers' private pool; 0: twice the processor count.
    void setImageThreads(int threads) { m_imageThreads = threads; }
    // Grey levels present in a picture, each once, in order of first appearance.
    static void findMaxMinPixelValues(const QImage &image, QList<int> &levels);

    // Contour and fill emission. The shape's param.power carries the encoded power in use.
    void genContourData(const QList<QPointF> &points, const ShapeSnapshot &shape, int axisSelect,
                        unsigned int startDelay, QPointF &current, QPointF &previous, bool mirrorX,
                        bool mirrorY, QList<quint64> &words, double &accTime, unsigned int &lastCorner);
    // Calls onContour(points, startIndex) for each contour fillToContour would give, in order,
    // with one buffer reused for all: no allocation per hatch segment. onContour returns false
    // to stop.
    static void forEachContour(const QList<QPointF> &points,
                               const std::function<bool(const QList<QPointF> &, int)> &onContour);
    static QList<FillContourInfo> fillToContour(const QList<QPointF> &points,
                                                const ShapeSnapshot *shape = nullptr);
    // Name of the first of the ascending limits above index (a label map's keys and values), or
    // fallback.
    static QString getCustomLayer(const QList<int> &limits, const QList<QString> &names, int index,
                                  const QString &fallback);
    void switchNormalPrintParam(QString &layer, QList<quint64> &words, ShapeSnapshot &shape, int fibre,
                                int mopa, int uv);
    void switchFillPrintParam(QString layer, QList<quint64> &words, ShapeSnapshot &shape, int fibre,
                              int mopa, int uv);

    // Rotary-axis ramps (device units), appended by the caller.
    QList<quint64> RotateAccInterpolation(double x, double y, double speed, unsigned char direction);
    QList<quint64> RotateDecInterpolation(double x, double y, double speed, unsigned char direction);

    // Pointer-light preview: bare words, and words with a segment table.
    QList<unsigned long long> genRedLightDate(const QList<QGraphicsItem *> &items, int unused, bool boxMode);
    QList<unsigned long long> genRedLightDate(const QList<ShapeSnapshot> &shapes, int unused, bool boxMode);
    QList<unsigned long long> genRedLightProject(const QList<QGraphicsItem *> &items, QJsonArray &segments,
                                                 int unused, bool boxMode);
    QList<unsigned long long> genRedLightProject(const QList<ShapeSnapshot> &shapes, QJsonArray &segments,
                                                 int unused, bool boxMode);

    // Scene millimetres to device units with the active correction pair, mirroring, axis swap and
    // the rotary shift. The two unnamed values are not used.
    QPointF getOscillatingMirrorPoint(double range, double fieldSize, QPointF point, bool keepAxes,
                                      bool mirrorX, bool mirrorY, double, double, double xShift) const;
    void getMaxMinRedLight(const QList<QGraphicsItem *> &items, double &maxX, double &minX, bool mirrorX,
                           bool mirrorY);
    void getMaxMinRedLight(const QList<ShapeSnapshot> &shapes, double &maxX, double &minX, bool mirrorX,
                           bool mirrorY);

    // Loads the correction pair of a light source and "$HW05" into this generator's values.
    void loadCorrectionPair(int light);
    void loadPointerCorrection();

    // Order of elements by their smallest x ("LtoR" 1, ties last-first) or largest x ("LtoR" 2,
    // descending, ties last-first), as the mark job sorts glyphs and outlines; other values keep
    // the order.
    static QList<int> markOrder(const QList<double> &keys, int ltor);
    // The preview's order: the same keys, ties keep their list order.
    static QList<int> previewOrder(const QList<double> &keys, int ltor);
    static QList<double> orderKeys(const QList<QList<QPolygonF>> &elements, int ltor);

    // The segment table with adjacent run-once ranges joined, so that a job of many shapes fits the
    // fixed head; what the board executes stays the same. Repeated and overlapping ranges stay.
    static QJsonArray mergeSingleRuns(const QJsonArray &segments);

    // One entry of a mark job's segment table: bytes [start, start + len) run `times` times.
    struct Range
    {
        qint64 start = 0;
        qint64 len = 0;
        QJsonValue times;
    };
    // Where genLaserDate puts the segment table instead of its JSON array, which then stays
    // empty: a caller that only packs the joined table spares an object per range.
    void setRangeSink(QList<Range> *sink) { m_rangeSink = sink; }
    // mergeSingleRuns of the table the ranges make.
    static QJsonArray mergeSingleRuns(const QList<Range> &ranges);

    double m_NRotio1 = 0;
    double m_NRotio2 = 0;
    double m_Nfirst_x_diff = 0;
    double m_Nfirst_y_diff = 0;
    double m_Item_x_diff = 0;
    double m_Item_y_diff = 0;

signals:
    void updateProgress(int p);

private:
    struct MarkRun;
    struct ImageRun;
    struct PreviewSetup;

    double moveTime(const QPointF &a, const QPointF &b, double speed) const;
    quint64 speedWord(quint64 kind, double mmPerSecond) const;
    // Sets the error once and makes every later stop check true.
    void fail(const QString &reason);
    // Why a rotary ramp of this length (mm) cannot be sent: the axis' acceleration, the distance.
    QString rampRefusal(double distanceMm) const;
    bool halted() const { return !m_error.isEmpty() || stopRequested(); }
    QPointF devicePoint(const QPointF &itemPoint, const QPointF &pos, bool mirrorX, bool mirrorY) const;
    void markShape(MarkRun &run, ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments);
    // Returns whether the shape's geometry range closes right after it.
    bool markGeometry(MarkRun &run, ShapeSnapshot &shape, QList<quint64> &words);
    void emitHatch(MarkRun &run, ShapeSnapshot &shape, const QList<QPointF> &points,
                   const QMap<int, QString> &texts, QList<quint64> &words);
    void closeGeometryRange(MarkRun &run, double repeat, bool addClosingMove, QList<quint64> &words,
                            QJsonArray &segments);
    QList<quint64> delayStepWords(const MarkRun &run, const ShapeSnapshot &shape, double &accTime) const;
    double speedInForce(const MarkRun &run, const ShapeSnapshot &shape) const;

    bool genImageLayers(const ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments, QPointF &head,
                        double range, double fieldSize, bool keepAxes, bool mirrorX, bool mirrorY, double &time);

    PreviewSetup previewSetup(const QList<ShapeSnapshot> &shapes);
    QList<unsigned long long> genPreview(const QList<ShapeSnapshot> &shapes, QJsonArray *segments,
                                         bool boxMode);

    int m_maxAreaMetric = 100;
    int m_redLightMode = 0;
    int m_mode = 0;
    double m_printSpeed = 1000.0;
    double m_printDelay = 1000.0;
    double m_jumpSpeed = 1000.0;
    double m_dotDelay = 1000.0;
    double m_jumpDelay = 1000.0;
    double m_cornerDelay = 1000.0;
    double m_openDelay = 1000.0;
    double m_closeDelay = 1000.0;
    double m_needTime = 0;
    int m_axisSelect = -1;
    double m_widthRatio = 1.0;
    // Device values every shape looks up by its light source (index: light 0, 1, 2 and above),
    // read from the device table once per job rather than once per shape.
    struct SourceValues
    {
        bool read = false;
        double jumpSpeed = 0, jumpDelay = 0, cornerDelay = 0, openDelay = 0, closeDelay = 0;
    };
    struct CorrectionValues
    {
        bool read = false;
        double values[4] = {};
    };
    QList<Range> *m_rangeSink = nullptr;
    void addRange(QJsonArray &segments, qint64 start, qint64 len, const QJsonValue &times);
    bool m_cacheDeviceValues = false; // only while a job runs: the table may change between jobs
    SourceValues m_sourceValues[3];
    CorrectionValues m_correctionValues[3];
    void beginJobCache();
    // The values in force: the given ones, or those the running job copied when it began; outside a
    // job, the library's current ones.
    const DeviceParamSnapshot &device();
    DeviceParamSnapshot m_device;
    bool m_deviceGiven = false;
    int m_imageThreads = 0;
    std::function<bool()> m_stopCheck;
    QString m_error;
};
