#include "generation/DataGeneration.h"

#include "generation/DeviceWords.h"
#include "generation/GCode.h"
#include "generation/JobGate.h"
#include "records/DrawShape.h"
#include "services/ConfigSettings.h"

#include <QDebug>
#include <QScopeGuard>

#include <climits>
#include <cmath>
#include <limits>

struct DataGeneration::MarkRun
{
    bool unOrder = false;
    bool useEncode = false;
    bool bearing = false;
    int ltor = 0;
    bool mirrorX = false;
    bool mirrorY = false;
    unsigned int startDelay = 0;
    int fibre = 0;
    int mopa = 0;
    int uv = 0;
    double speedPerSecond = 0;
    double wheelStep = 0;
    double bearingStep = 0;

    const QPointF home{32767.5, 32767.5};
    QPointF current{0, 0};
    QPointF previous{32767.5, 32767.5};
    double accTime = 0;
    unsigned int lastCorner = 0;
    QString layerName = QStringLiteral("0");
    double prevRepeat = 1.0;
    // The open geometry range: its start in bytes and its repeat count.
    bool geometryOpen = false;
    qint64 geometryStart = 0;
    double geometryTimes = 1.0;
};

namespace {

const char *const kSource = "generation.cpp/DataGenerationMark.cpp";

QVariant devParam(const DeviceParamSnapshot &device, const char *key)
{
    return device.value(QLatin1String(key));
}

// One entry of the segment table. Latin-1 keys spare a conversion per key and entry, which was a
// good part of the time of jobs of many small shapes.
QJsonObject rangeEntry(qint64 start, qint64 len, const QJsonValue &times)
{
    QJsonObject entry;
    entry.insert(QLatin1String("start"), start);
    entry.insert(QLatin1String("len"), len);
    entry.insert(QLatin1String("times"), times);
    return entry;
}

qint64 wordBytes(const QList<quint64> &words)
{
    return qint64(words.size()) * 8;
}

// Fill-entry codes name a fill entry's own laser values instead of a layer.
bool isFillCode(const QString &name)
{
    bool ok = false;
    const qlonglong v = name.toLongLong(&ok);
    return ok && v >= 100001 && v <= INT_MAX;
}

} // namespace

QList<quint64> DataGeneration::genLaserDate(const QList<QGraphicsItem *> &items, QJsonArray &segments, int unused)
{
    return genLaserDate(ShapeSnapshot::fromItems(items), segments, unused);
}

QList<quint64> DataGeneration::genLaserDate(QList<ShapeSnapshot> shapes, QJsonArray &segments, int unused)
{
    using namespace DeviceWords;
    Q_UNUSED(unused);
    m_error.clear();
    beginJobCache();
    const auto endCache = qScopeGuard([this] { m_cacheDeviceValues = false; });
    if (const QString why = refusalReason(shapes); !why.isEmpty()) {
        fail(why);
        return {};
    }
    if (const QString why = JobGate::shapeRefusal(shapes, m_mode, device()); !why.isEmpty()) {
        fail(why);
        return {};
    }
    MarkRun run;
    {
        ConfigSettings ini(QStringLiteral("asembly_line.ini"));
        const QString g = QStringLiteral("line");
        run.unOrder = ini.Get(g, QStringLiteral("unOrderEnable"), false).toBool();
        run.useEncode = ini.Get(g, QStringLiteral("UseEncode")).toBool();
        const double encoderDiam = ini.Get(g, QStringLiteral("EncoderDiam")).toDouble();
        const double pulseNumber = ini.Get(g, QStringLiteral("PulseNumber")).toDouble();
        const double lineSpeed = ini.Get(g, QStringLiteral("LineSpeed")).toDouble();
        run.bearing = ini.Get(g, QStringLiteral("Bearing")).toBool();
        run.ltor = ini.Get(g, QStringLiteral("LtoR")).toInt();
        run.speedPerSecond = lineSpeed / 60.0;
        const int n = int(pulseNumber * 4);
        run.wheelStep = n != 0 ? M_PI * encoderDiam / n : 0;
        run.bearingStep = n != 0 ? encoderDiam / n : 0;
    }

    const DeviceParamSnapshot &dev = device();
    const int mirror = devParam(dev, "$3").toInt();
    run.mirrorX = mirror & 0x1;
    run.mirrorY = mirror & 0x2;
    const double cf07 = JobGate::speedScale(dev);
    if (!std::isfinite(cf07)) {
        fail(QStringLiteral("The device field scale $CF07 is not a finite number"));
        return {};
    }
    m_widthRatio = cf07;
    m_maxAreaMetric = int(devParam(dev, "$130").toDouble());
    if (m_maxAreaMetric == 0)
        m_maxAreaMetric = 110;

    double maxX = 0, minX = 0;
    getMaxMin(shapes, maxX, minX, run.mirrorX, run.mirrorY);

    double startDelayValue = 20;
    m_axisSelect = 1;
    if (m_mode >= 1 && m_mode <= 3) {
        const QString group = QStringLiteral("$M%1").arg(m_mode + 2);
        startDelayValue = dev.value(group + QStringLiteral("16")).toDouble();
        const uint flags = dev.value(group + QStringLiteral("01")).toUInt();
        m_axisSelect = (flags & 0x2) ? 0 : 1;
    }
    const qint64 delayCount = qMax<qint64>(0, qint64(startDelayValue * 2));
    run.startDelay = unsigned(delayCount != 0 ? delayCount - 1 : 0);

    const int laty = devParam(dev, "$LATY").toInt();
    run.fibre = laty & 0x1;
    run.mopa = (laty >> 1) & 0x1;
    run.uv = (laty >> 2) & 0x1;

    QList<quint64> words;
    // Three words per hatch segment and one per outline vertex, plus the parameter blocks.
    qsizetype expected = 2;
    for (const ShapeSnapshot &shape : std::as_const(shapes)) {
        expected += 32 + shape.fillPoints.size() * 3 / 2;
        for (const QPolygonF &poly : shape.polygons)
            expected += poly.size() + 2;
    }
    words.reserve(expected);
    for (ShapeSnapshot &shape : shapes) {
        if (!shape.isShape || !shape.print)
            continue;
        if (halted())
            break;
        markShape(run, shape, words, segments);
    }
    if (halted()) {
        segments = QJsonArray();
        if (m_rangeSink)
            m_rangeSink->clear();
        return {};
    }

    if (run.geometryOpen)
        closeGeometryRange(run, run.prevRepeat, true, words, segments);

    const qint64 lastStart = wordBytes(words);
    run.current = run.home;
    if (std::fabs(run.previous.x() - run.home.x()) > 1e-12 || std::fabs(run.previous.y() - run.home.y()) > 1e-12) {
        words.append(pointWord(Jump, run.home.x(), run.home.y()));
        m_needTime += moveTime(run.previous, run.home, m_jumpSpeed) + m_jumpDelay + m_openDelay;
    }
    run.previous = run.home;
    words.append(pointWord(End, run.home.x(), run.home.y()));
    addRange(segments, lastStart, wordBytes(words) - lastStart, 1);
    return words;
}

void DataGeneration::addRange(QJsonArray &segments, qint64 start, qint64 len, const QJsonValue &times)
{
    if (m_rangeSink)
        m_rangeSink->append({start, len, times});
    else
        segments.append(rangeEntry(start, len, times));
}

void DataGeneration::markShape(MarkRun &run, ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments)
{
    using namespace DeviceWords;
    MARK_PARAM &p = shape.param;
    m_printSpeed = p.speed;
    m_dotDelay = p.ddelay / 1000000.0;
    SourceValues &values = m_sourceValues[p.light == 0 ? 0 : (p.light == 1 ? 1 : 2)];
    if (!m_cacheDeviceValues || !values.read) {
        const QString src = p.light == 1 ? QStringLiteral("$L1") : QStringLiteral("$L2");
        const DeviceParamSnapshot &dev = device();
        auto source = [&](const char *n) { return dev.value(src + QLatin1String(n)).toDouble(); };
        values.jumpSpeed = source("01");
        values.jumpDelay = source("05");
        values.cornerDelay = source("08");
        values.openDelay = source("09");
        values.closeDelay = source("10");
        values.read = true;
    }
    m_jumpSpeed = values.jumpSpeed;
    setJumpDelay(values.jumpDelay);
    setCornerDelay(values.cornerDelay);
    setOpenDelay(values.openDelay);
    setCloseDelay(values.closeDelay);
    loadCorrectionPair(p.light);
    GCode::setRotateMode(device().devParam, m_mode, 0.0, p.mspeed);

    const qint64 paramsStart = wordBytes(words);
    const quint64 lightCode = p.light == 1 ? 1 : 2;
    words.append(word(LightSource, lightCode));
    words.append(word(LightSecond, lightCode));
    words.append(speedWord(AxisSpeed, m_mode != 0 ? p.mspeed : kFlatAxisSpeed));
    if (run.mopa && p.light != 0) {
        words.append(word(PulseWidth, quint64(qMax(0.0, p.pluse))));
        words.append(kWait10ms);
    }
    p.power = encodePower(device(), p.freq, p.light, int(p.powerMin), p.power);
    // The header above puts the shape's own values in force, so a fill entry's values left by an
    // earlier shape must be emitted again when this shape's hatch uses the same entry code.
    if (isFillCode(run.layerName))
        run.layerName = shape.layer;

    if (run.geometryOpen)
        closeGeometryRange(run, run.prevRepeat, false, words, segments);
    run.prevRepeat = p.repeat;

    const unsigned int corner = DataGeneration::cornerCount(m_cornerDelay);
    words.append(periodWord(p.freq));
    words.append(word(CornerDelay, corner));
    run.lastCorner = corner;
    words.append(speedWord(MarkSpeed, p.speed));
    words.append(word(DotDelay, quint64(qMax(0.0, p.ddelay * 2))));
    const bool image = shape.kind == int(DrawShape::img);
    if (image)
        words.append(word(CornerDelay, corner));
    addRange(segments, paramsStart, wordBytes(words) - paramsStart, 1);

    if (shape.kind == int(DrawShape::model3D)) {
        QPointF head = run.previous;
        gen3DModelData(shape, words, segments, head, 65535, m_maxAreaMetric, true, run.mirrorX, run.mirrorY,
                       m_needTime);
        run.previous = head;
        run.current = head;
        return;
    }
    if (image) {
        QPointF head = run.previous;
        if (genImageData(shape, words, segments, head, 65535, m_maxAreaMetric, true, run.mirrorX, run.mirrorY,
                         m_needTime)) {
            run.previous = head;
            run.current = head;
        }
        return;
    }

    run.geometryOpen = true;
    run.geometryStart = wordBytes(words);
    run.geometryTimes = p.repeat;

    if (shape.kind == int(DrawShape::delay))
        words.append(delayStepWords(run, shape, run.accTime));
    if (markGeometry(run, shape, words) && run.geometryOpen)
        closeGeometryRange(run, p.repeat, true, words, segments);
}

void DataGeneration::closeGeometryRange(MarkRun &run, double repeat, bool addClosingMove, QList<quint64> &words,
                                        QJsonArray &segments)
{
    using namespace DeviceWords;
    words.append(pointWord(Jump, run.current.x(), run.current.y()));
    if (addClosingMove)
        run.accTime += moveTime(run.previous, run.current, m_jumpSpeed) + m_jumpDelay + m_openDelay;
    addRange(segments, run.geometryStart, wordBytes(words) - run.geometryStart, run.geometryTimes);
    run.geometryOpen = false;
    m_needTime += run.accTime * repeat;
    run.accTime = 0;
}

QList<quint64> DataGeneration::delayStepWords(const MarkRun &run, const ShapeSnapshot &shape, double &accTime) const
{
    using namespace DeviceWords;
    QList<quint64> words;
    words.append(truncatedPointWord(Jump, run.previous.x(), run.previous.y()));
    const int type = shape.delayType;
    // Type 0 waits count + 1 half microseconds, type 1 count pulses or steps of the line.
    qint64 count = 0;
    if (type == 1) {
        const float d = float(shape.delayTime);
        if (run.useEncode) {
            const double step = run.bearing ? run.bearingStep : run.wheelStep;
            if (step > 0 && std::isfinite(step))
                count = qint64(d / step);
            else
                qWarning() << kSource << "delay: encoder diameter or pulse number is 0, distance delay set to 0";
        } else if (run.speedPerSecond > 0) {
            count = qint64(float(d * 1024.0f) / run.speedPerSecond);
        } else {
            qWarning() << kSource << "delay: line speed is 0, distance delay set to 0";
        }
    } else if (type == 0) {
        const qint64 ms = shape.delayTime;
        count = ms == 0 ? 0 : ms * 2000 - 1;
        accTime += ms / 1000.0;
    }
    // A word holds 31 bits: a longer wait goes whole, as several words one after another.
    constexpr qint64 kMaxCount = 0x7FFFFFFF;
    const quint64 kind = quint64(qMax(0, type));
    count = qMax<qint64>(0, count);
    if (type == 0) {
        qint64 halves = count + 1;
        do {
            const qint64 piece = qMin(halves, kMaxCount + 1);
            words.append(delayWord(kind, quint64(piece - 1)));
            halves -= piece;
        } while (halves > 0);
    } else {
        do {
            const qint64 piece = qMin(count, kMaxCount);
            words.append(delayWord(kind, quint64(piece)));
            count -= piece;
        } while (count > 0);
    }
    return words;
}

double DataGeneration::speedInForce(const MarkRun &run, const ShapeSnapshot &shape) const
{
    if (!isFillCode(run.layerName))
        return shape.param.speed;
    const int code = run.layerName.toInt();
    const int entry = code == 100010 ? 1 : (code == 100011 ? 2 : 0);
    return entry < shape.fills.size() ? shape.fills[entry].speed : shape.param.speed;
}

void DataGeneration::emitHatch(MarkRun &run, ShapeSnapshot &shape, const QList<QPointF> &points,
                               const QMap<int, QString> &texts, QList<quint64> &words)
{
    using namespace DeviceWords;
    const QList<int> limits = texts.keys();
    const QList<QString> names = texts.values();
    qsizetype runs = 0;
    forEachContour(points, [&](const QList<QPointF> &contour, int startIndex) {
        if ((++runs & 0xFFF) == 0 && halted())
            return false;
        if (!limits.isEmpty()) {
            const QString name = getCustomLayer(limits, names, startIndex, run.layerName);
            if (name != run.layerName) {
                if (isFillCode(name)) {
                    run.layerName = name;
                    switchFillPrintParam(name, words, shape, run.fibre, run.mopa, run.uv);
                } else {
                    switchNormalPrintParam(run.layerName, words, shape, run.fibre, run.mopa, run.uv);
                }
            }
        }
        if (contour.size() > 1) {
            if (m_mode != 0)
                words.append(speedWord(MarkSpeed, speedInForce(run, shape)));
            genContourData(contour, shape, m_axisSelect, run.startDelay, run.current, run.previous, run.mirrorX,
                           run.mirrorY, words, run.accTime, run.lastCorner);
        }
        return true;
    });
}

bool DataGeneration::markGeometry(MarkRun &run, ShapeSnapshot &shape, QList<quint64> &words)
{
    using namespace DeviceWords;
    const bool unordered = shape.isArray() || run.unOrder || (shape.kind == int(DrawShape::text) && shape.arcText);
    const bool sorted = !unordered && (run.ltor == 1 || run.ltor == 2);

    if (shape.kind == int(DrawShape::text) && shape.glyphwise) {
        QList<int> order = markOrder(QList<double>(shape.glyphPolygons.size()), 0);
        if (sorted)
            order = markOrder(orderKeys(shape.glyphPolygons, run.ltor), run.ltor);
        for (int g : order) {
            emitHatch(run, shape, shape.glyphPoints.value(g), shape.glyphTexts.value(g), words);
            if (shape.fill.enableOutline) {
                switchNormalPrintParam(run.layerName, words, shape, run.fibre, run.mopa, run.uv);
                if (m_mode != 0)
                    words.append(speedWord(MarkSpeed, shape.param.mspeed));
                for (const QPolygonF &poly : shape.glyphPolygons.value(g))
                    genContourData(poly, shape, m_axisSelect, run.startDelay, run.current, run.previous,
                                   run.mirrorX, run.mirrorY, words, run.accTime, run.lastCorner);
            }
        }
        return true;
    }

    QList<int> order = markOrder(QList<double>(shape.polygons.size()), 0);
    if (sorted) {
        QList<QList<QPolygonF>> elements;
        elements.reserve(shape.polygons.size());
        for (const QPolygonF &poly : shape.polygons)
            elements.append({poly});
        QList<double> keys = orderKeys(elements, run.ltor);
        for (double &k : keys)
            k = double(float(k));
        order = markOrder(keys, run.ltor);
    }

    emitHatch(run, shape, shape.fillPoints, shape.pointTexts, words);

    bool outline = shape.fill.enableOutline;
    if (shape.kind == int(DrawShape::qrcode))
        outline = outline || shape.qrCaptionOutline;
    else if (shape.kind == int(DrawShape::barcode))
        outline = outline || !shape.polygons.isEmpty();
    if (!outline)
        return false;

    if (shape.kind == int(DrawShape::qrcode)) {
        order = markOrder(QList<double>(shape.polygons.size()), 0);
        if (!unordered && run.ltor == 2)
            std::reverse(order.begin(), order.end());
    }
    switchNormalPrintParam(run.layerName, words, shape, run.fibre, run.mopa, run.uv);
    for (int i : order) {
        if (m_mode != 0)
            words.append(speedWord(MarkSpeed, shape.param.mspeed));
        genContourData(shape.polygons[i], shape, m_axisSelect, run.startDelay, run.current, run.previous,
                       run.mirrorX, run.mirrorY, words, run.accTime, run.lastCorner);
    }
    return true;
}

void DataGeneration::getMaxMin(const QList<QGraphicsItem *> &items, double &maxX, double &minX, bool mirrorX,
                               bool mirrorY)
{
    getMaxMin(ShapeSnapshot::fromItems(items), maxX, minX, mirrorX, mirrorY);
}

void DataGeneration::getMaxMin(const QList<ShapeSnapshot> &shapes, double &maxX, double &minX, bool mirrorX,
                               bool mirrorY)
{
    m_Item_x_diff = 0;
    m_Item_y_diff = 0;
    m_axisSelect = -1;
    double runMaxX = std::numeric_limits<double>::lowest();
    double runMinX = std::numeric_limits<double>::max();
    double runMinY = std::numeric_limits<double>::max();
    for (const ShapeSnapshot &s : shapes) {
        if (!s.isShape || !s.print)
            continue;
        loadCorrectionPair(s.param.light);
        if (s.kind == int(DrawShape::delay))
            continue;
        QList<QPolygonF> polys;
        if (s.kind == int(DrawShape::barcode))
            polys = s.outlinePathPolygons;
        else
            polys.append(QPolygonF(QRectF(-s.width / 2, -s.height / 2, s.width, s.height)));
        for (const QPolygonF &poly : polys) {
            for (const QPointF &v : poly) {
                const QPointF g = devicePoint(v, s.pos, mirrorX, mirrorY);
                runMinX = qMin(runMinX, g.x());
                runMinY = qMin(runMinY, g.y());
                runMaxX = qMax(runMaxX, g.x());
            }
        }
    }
    maxX = runMaxX;
    minX = runMinX;
    m_Item_x_diff = runMinX;
    m_Item_y_diff = runMinY;
}
