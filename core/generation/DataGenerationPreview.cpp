/*
 * Turns a list of shapes into the 64-bit device words that trace them as a preview, either outline
 * by outline or as one bounding box, with an arrow when m_mode is not 0. The four public entry
 * points lead to genPreview, which runs its refusal checks and then has previewSetup read the
 * device values and build the words that the shapes share. Vertices are mapped to device units and
 * pass through one PointEmitter, whose last point carries over from shape to shape. If a segment
 * array is given, it receives byte ranges of the returned list.
 */
#include "generation/DataGeneration.h"

#include "generation/DeviceWords.h"
#include "generation/JobGate.h"
#include "records/DeviceLimits.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"
#include "services/ConfigSettings.h"

#include <QScopeGuard>

#include <cmath>
#include <limits>

// Worked out once per call by previewSetup and reused for the shapes. pwm arrives masked to 13
// bits, so shifting it to bit 46 cannot reach the kind bits from 59 up.
struct DataGeneration::PreviewSetup
{
    bool mirrorX = false;
    bool mirrorY = false;
    int ltor = 0;
    double sx = 1;
    double sy = 1;
    quint64 pwm = 0;
    quint64 lightWord = 0;
    // A LightSecond word with payload 3; previewSetup leaves it at this default.
    quint64 pointerWord = 0x2800000000000003ULL;
    quint64 periodWord = 0;
    // Kept as a plain number beside axisWord because genPreview checks it with encodedSpeedFault
    // before emitting anything.
    double axisSpeed = 0;
    QString axisField; // the field the axis speed comes from, for a refusal
    quint64 axisWord = 0;
    quint64 speedWord = 0;
};

namespace {

QVariant devParam(const DeviceParamSnapshot &device, const char *key)
{
    return device.value(QLatin1String(key));
}

qint64 wordBytes(const QList<unsigned long long> &words)
{
    return qint64(words.size()) * 8;
}

// Offsets are bytes from the start of the returned list. A null array makes this a no-op, so
// callers need no check of their own.
void appendSegment(QJsonArray *segments, qint64 start, qint64 end, qint64 times)
{
    if (!segments)
        return;
    QJsonObject o;
    o.insert(QStringLiteral("start"), start);
    o.insert(QStringLiteral("len"), qint64(qint32(end - start)));
    o.insert(QStringLiteral("times"), times);
    segments->append(o);
}

QPolygonF closedRect(const QRectF &r)
{
    return QPolygonF(r); // five vertices, the last repeats the first
}

// Emits polygons vertex by vertex, skipping vertices equal to the last emitted one.
struct PointEmitter
{
    QList<unsigned long long> &words;
    // Starts at the middle of the 0..65535 range. QPointF compares with a tolerance, so a vertex
    // that nearly equals this one is skipped too.
    QPointF previous{32767.5, 32767.5};
    QPointF current{0, 0};

    bool put(const QPointF &p, quint64 prefix)
    {
    using namespace DeviceWords;
        // current moves even when the vertex is skipped, previous only when a word goes out; the
        // closing jump uses the first and the End word the second.
        current = p;
        if (p == previous)
            return false;
        // prefix already holds the kind and the power, so Y and X fill just the 46 bits below
        // them.
        words.append(prefix | (coordinateField(p.y()) << 23) | coordinateField(p.x()));
        previous = p;
        return true;
    }
};

} // namespace

// Passes no segment array, which also selects the non-project word order in genPreview.
QList<unsigned long long> DataGeneration::genRedLightDate(const QList<QGraphicsItem *> &items, int unused,
                                                          bool boxMode)
{
    Q_UNUSED(unused);
    return genPreview(ShapeSnapshot::fromItems(items), nullptr, boxMode);
}

QList<unsigned long long> DataGeneration::genRedLightDate(const QList<ShapeSnapshot> &shapes, int unused,
                                                          bool boxMode)
{
    Q_UNUSED(unused);
    return genPreview(shapes, nullptr, boxMode);
}

// Passing the array is what switches genPreview to project mode. Entries are appended, so whatever
// the array already holds stays in front.
QList<unsigned long long> DataGeneration::genRedLightProject(const QList<QGraphicsItem *> &items,
                                                             QJsonArray &segments, int unused, bool boxMode)
{
    Q_UNUSED(unused);
    return genPreview(ShapeSnapshot::fromItems(items), &segments, boxMode);
}

QList<unsigned long long> DataGeneration::genRedLightProject(const QList<ShapeSnapshot> &shapes,
                                                             QJsonArray &segments, int unused, bool boxMode)
{
    Q_UNUSED(unused);
    return genPreview(shapes, &segments, boxMode);
}

// Besides filling the struct, this sets members that the point mapping reads. The order matters:
// the field size must be known before the shapes are measured, and the axis is chosen after that.
DataGeneration::PreviewSetup DataGeneration::previewSetup(const QList<ShapeSnapshot> &shapes)
{
    using namespace DeviceWords;
    PreviewSetup s;
    const DeviceParamSnapshot &dev = device();
    const int mirror = devParam(dev, "$3").toInt();
    s.mirrorX = mirror & 0x1;
    s.mirrorY = mirror & 0x2;
    // Truncated to an integer. A result of 0, from a missing entry or a value such as 0.6, becomes
    // 110 because the mapping divides by it.
    m_maxAreaMetric = int(devParam(dev, "$130").toDouble());
    if (m_maxAreaMetric == 0)
        m_maxAreaMetric = 110;
    const int frameType = devParam(dev, "$FRTY").toInt();
    double maxX = 0, minX = 0;
    // Called for the m_Item_x_diff and m_Item_y_diff it stores, which the mapping subtracts along
    // the selected axis when m_mode is not 0.
    getMaxMinRedLight(shapes, maxX, minX, s.mirrorX, s.mirrorY);
    s.ltor = ConfigSettings(QStringLiteral("asembly_line.ini")).Get(QStringLiteral("line"), QStringLiteral("LtoR")).toInt();
    m_redLightMode = 1;

    const double f = devParam(dev, "$L303").toDouble();
    s.periodWord = periodWord(f);

    loadPointerCorrection();
    {
        ConfigSettings red(QStringLiteral("redlight.ini"));
        const QString g = QStringLiteral("RedLight");
        const double cf11 = devParam(dev, "$CF11").toDouble();
        const double cf12 = devParam(dev, "$CF12").toDouble();
        s.sx = red.Get(g, QStringLiteral("XScale"), 1.0).toDouble() * (cf11 == 0 ? 1.0 : cf11);
        s.sy = red.Get(g, QStringLiteral("YScale"), 1.0).toDouble() * (cf12 == 0 ? 1.0 : cf12);
    }

    const quint64 pwm = pwmField(periodCount(f), devParam(dev, "$L302").toDouble());
    quint64 lightCode = 0;
    // The lowest set bit of the three wins: a frame type of 6 has bit 0 clear and bit 1 set, so it
    // takes code 2 with the computed pwm. With none of them set, code and pwm stay 0.
    if (frameType & 0x1) {
        lightCode = 3;
        s.pwm = 10;
    } else if (frameType & 0x2) {
        lightCode = 2;
        s.pwm = pwm;
    } else if (frameType & 0x4) {
        lightCode = 3;
        s.pwm = pwm;
    }
    s.pwm &= kPowerMask;
    s.lightWord = word(LightSource, lightCode);

    // getMaxMinRedLight has left this at -1, which shifts neither axis, so it must be set after
    // that call.
    m_axisSelect = 1;
    double axisSpeed = kFlatAxisSpeed;
    if (m_mode >= 1 && m_mode <= 3) {
        // Modes 1 to 3 read the groups $M3 to $M5, so mode 2 takes its flags from $M401 and its
        // speed from $M408.
        const QString group = QStringLiteral("$M%1").arg(m_mode + 2);
        const uint flags = dev.value(group + QStringLiteral("01")).toUInt();
        m_axisSelect = (flags & 0x2) ? 0 : 1;
        axisSpeed = dev.value(group + QStringLiteral("08")).toDouble();
        s.axisField = DeviceLimits::fieldName(group + QStringLiteral("08"));
    } else {
        s.axisField = JobGate::tr("电机速度(mm/s)");
    }
    s.axisSpeed = axisSpeed;
    s.axisWord = speedWord(AxisSpeed, axisSpeed);
    // Same formula as speedCount with a width ratio of 0.8, since 52428 / 65535 = 0.8. The test on
    // the next line turns a negative or NaN count into 0 before the unsigned conversion.
    const double markCount =
        52428.0 / CommonApi::max_area_size / 1000000.0 * double(float(devParam(dev, "$L300").toDouble())) * 10485760.0;
    s.speedWord = word(MarkSpeed, markCount > 0 ? quint64(markCount) : 0);
    return s;
}

// Returns an empty list on refusal or halt. A refusal comes before any segment is written and
// leaves the array as passed, while a halt empties it.
QList<unsigned long long> DataGeneration::genPreview(const QList<ShapeSnapshot> &shapes, QJsonArray *segments,
                                                     bool boxMode)
{
    using namespace DeviceWords;
    m_error.clear();
    beginJobCache();
    // Runs on every return path, so the cached device values do not outlive this call.
    const auto endCache = qScopeGuard([this] { m_cacheDeviceValues = false; });
    if (const QString why = refusalReason(shapes, false); !why.isEmpty()) {
        fail(why);
        return {};
    }
    // The frame sent ahead of a job goes only when the job itself may.
    if (const QString why = JobGate::previewRefusal(shapes, m_mode, device(), segments != nullptr); !why.isEmpty()) {
        fail(why);
        return {};
    }
    const PreviewSetup setup = previewSetup(shapes);
    // The axis word takes the field scale of the last mark job: as encoded it keeps its bound.
    if (const QString why = JobGate::encodedSpeedFault(setup.axisField, setup.axisSpeed, m_widthRatio,
                                                       DeviceLimits::kMaxAxisSpeed);
        !why.isEmpty()) {
        fail(JobGate::tr("设备参数%1，无法加工").arg(why));
        return {};
    }
    QList<unsigned long long> words;
    PointEmitter out{words};
    const bool project = segments != nullptr;
    // A Jump word with 1 in the power field (bit 46), whatever setup.pwm is; boxJump and
    // markPrefix carry setup.pwm instead.
    const quint64 outlineJump = 0x0800400000000000ULL;
    const quint64 boxJump = (quint64(Jump) << 56) | (setup.pwm << 46);
    const quint64 markPrefix = (quint64(Mark) << 56) | (setup.pwm << 46);
    const quint64 plainJump = quint64(Jump) << 56;
    // Vertices are relative to the shape's position, so that is added before the conversion to
    // metric and then to the 0..65535 field.
    auto toDevice = [&](const QPointF &v, const QPointF &pos) {
        const QPointF mm(CommonApi::drawToMetric(v.x() + pos.x()), CommonApi::drawToMetric(v.y() + pos.y()));
        const QPointF d = getOscillatingMirrorPoint(65535, m_maxAreaMetric, mm, true, setup.mirrorX, setup.mirrorY,
                                                    setup.sx, setup.sy, 0);
        // The point is still returned after a failure, because the loops look at halted() between
        // shapes and not per vertex.
        if (!std::isfinite(d.x()) || !std::isfinite(d.y()))
            fail(tr("有一点映射到的设备坐标不是有限的数值，请检查场校正参数"));
        return d;
    };
    auto printable = [](const ShapeSnapshot &s) { return s.isShape && s.print; };

    // Outlines are traced only in mode 0 with the box off; the other modes take the box branch
    // even when boxMode is false.
    if (m_mode == 0 && !boxMode) {
        for (const ShapeSnapshot &s : shapes) {
            if (halted())
                break;
            if (!printable(s))
                continue;
            // Taken before the header words, so that the shape's segment includes them.
            const qint64 start = wordBytes(words);
            words << setup.lightWord << setup.pointerWord << setup.periodWord;
            if (project)
                words << setup.speedWord << setup.axisWord;
            else
                words << setup.axisWord << setup.speedWord;

            QList<QPolygonF> polys;
            if (s.kind == int(DrawShape::text) && s.glyphwise) {
                // Glyphs are ordered whole, which keeps the polygons of one glyph together; the
                // branch below orders each polygon by itself.
                for (int g : previewOrder(orderKeys(s.glyphPolygons, setup.ltor), setup.ltor))
                    polys.append(s.glyphPolygons[g]);
            } else {
                QList<QPolygonF> source;
                if (s.kind == int(DrawShape::barcode))
                    source = s.outlinePathPolygons;
                else if (s.kind == int(DrawShape::img))
                    source = !s.cropOutline.isEmpty() ? s.cropOutline : QList<QPolygonF>{s.frame};
                else
                    source = s.polygons;
                // orderKeys takes groups of polygons, so each polygon becomes a group of one and
                // the returned indices apply directly to source.
                QList<QList<QPolygonF>> elements;
                for (const QPolygonF &p : source)
                    elements.append({p});
                for (int i : previewOrder(orderKeys(elements, setup.ltor), setup.ltor))
                    polys.append(source[i]);
            }

            // For a QR code with fill type 0, the first qrcodeLen entries of polys are sent as
            // single points, each taken from the polygon's first vertex. The entries after them
            // are traced as outlines.
            const int spots = (s.kind == int(DrawShape::qrcode) && s.fill.type == 0) ? s.qrcodeLen : 0;
            for (qsizetype k = 0; k < polys.size(); ++k) {
                const QPolygonF &poly = polys[k];
                if (k < spots) {
                    if (poly.isEmpty())
                        continue;
                    const QPointF p = toDevice(poly.first(), s.pos);
                    // A point equal to the last emitted one gets neither jump nor dot. The jump
                    // rounds and the dot truncates: X = 100.7 is 101 in the first word and 100 in
                    // the second.
                    if (out.put(p, plainJump))
                        words.append(truncatedPointWord(Dot, p.x(), p.y()));
                    continue;
                }
                // A closed square away from the last emitted point gives one jump and four marks.
                // If its first vertex equals that point, the jump is dropped and the marks carry
                // on from there.
                for (qsizetype i = 0; i < poly.size(); ++i)
                    out.put(toDevice(poly[i], s.pos), i == 0 ? outlineJump : markPrefix);
            }
            appendSegment(segments, start, wordBytes(words), 1);
        }
    } else {
        // An empty list gets no closing words either, unlike a list whose shapes are all filtered
        // out below.
        if (shapes.isEmpty())
            return words;
        // Starts inverted, so the first mapped vertex replaces both corners; if none comes, min
        // stays above max and the trace is skipped.
        QPointF boxMin(262140, 262140), boxMax(-262140, -262140);
        QList<QPolygonF> keptOutline;
        qint64 headerStart = 0;
        bool headerDone = false;
        for (const ShapeSnapshot &s : shapes) {
            if (halted())
                break;
            if (!printable(s) || s.kind == int(DrawShape::delay))
                continue;
            // Without segments the header goes out here for each shape that is kept; with segments
            // it goes out once, just before the trace.
            if (!project)
                words << setup.lightWord << setup.pointerWord << setup.axisWord << setup.periodWord << setup.speedWord;
            QList<QPolygonF> outline;
            // The array test comes first, so an arrayed image or barcode is measured by its array
            // bounds and not by its own outline.
            if (s.isArray())
                outline.append(closedRect(s.arrayBounds));
            else if (s.kind == int(DrawShape::img))
                outline.append(s.frame);
            else if (s.kind == int(DrawShape::barcode))
                outline = s.outlinePathPolygons;
            else
                outline.append(closedRect(QRectF(-s.width / 2, -s.height / 2, s.width, s.height)));
            for (const QPolygonF &poly : outline) {
                for (const QPointF &v : poly) {
                    const QPointF d = toDevice(v, s.pos);
                    boxMin = QPointF(qMin(boxMin.x(), d.x()), qMin(boxMin.y(), d.y()));
                    boxMax = QPointF(qMax(boxMax.x(), d.x()), qMax(boxMax.y(), d.y()));
                }
            }
            // An image keeps its own outline only as the sole entry of the list; a second entry
            // counts even if it is not printed. The trace uses the outline in mode 0 alone.
            if (!s.isArray() && s.kind == int(DrawShape::img) && shapes.size() == 1) {
                const QList<QPolygonF> own = !s.cropOutline.isEmpty() ? s.cropOutline : QList<QPolygonF>{s.frame};
                for (const QPolygonF &poly : own) {
                    QPolygonF mapped;
                    for (const QPointF &v : poly)
                        mapped.append(toDevice(v, s.pos));
                    keptOutline.append(mapped);
                }
            }
        }

        // Nothing widened the box: there is nothing to trace, only the closing words follow.
        if (boxMin.x() <= boxMax.x() && boxMin.y() <= boxMax.y()) {
            if (project) {
                headerStart = wordBytes(words);
                words << setup.lightWord << setup.pointerWord << setup.axisWord << setup.periodWord << setup.speedWord;
                headerDone = true;
            }
            const double x = boxMin.x(), y = boxMin.y();
            const double w = boxMax.x() - x, h = boxMax.y() - y;
            QList<QPolygonF> trace;
            if (m_mode == 0) {
                const QList<QPolygonF> one = keptOutline.isEmpty()
                    ? QList<QPolygonF>{QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h),
                                                 QPointF(x, y + h), QPointF(x, y)})}
                    : keptOutline;
                // Each round of the box starts where the last one ended, so that vertex is
                // skipped: a box with width and height normally takes 5 words for the first round
                // and 4 for each of the other nine, 41 in all.
                for (int r = 0; r < 10; ++r)
                    trace.append(one);
            } else {
                // Ten millimetres in device units; with a field of 110 this is 655350 / 110, about
                // 5958.
                const double d = 655350.0 / m_maxAreaMetric;
                QPolygonF arrow{QPointF(x, y)};
                for (int r = 0; r < 10; ++r) {
                    // The arrow leaves the low-X edge towards higher X, or in the other branch the
                    // low-Y edge towards higher Y. A round adds nine vertices and ends at the
                    // corner it began from, so ten rounds make one polygon of 91 vertices that
                    // needs a single jump.
                    if (m_axisSelect == 0) {
                        const QPointF P(x + d, y + h / 2);
                        arrow << QPointF(x, y + h) << QPointF(x, y + h / 2) << P
                              << QPointF(P.x() - 0.3 * d, P.y() - 0.3 * d) << P
                              << QPointF(P.x() - 0.3 * d, P.y() + 0.3 * d) << P << QPointF(x, y + h / 2)
                              << QPointF(x, y);
                    } else {
                        const QPointF P(x + w / 2, y + d);
                        arrow << QPointF(x + w, y) << QPointF(x + w / 2, y) << P
                              << QPointF(P.x() - 0.3 * d, P.y() - 0.3 * d) << P
                              << QPointF(P.x() + 0.3 * d, P.y() - 0.3 * d) << P << QPointF(x + w / 2, y)
                              << QPointF(x, y);
                    }
                }
                trace.append(arrow);
            }
            for (const QPolygonF &poly : trace) {
                for (qsizetype i = 0; i < poly.size(); ++i)
                    out.put(poly[i], i == 0 ? boxJump : markPrefix);
                // Applies to a kept image outline with fewer than two vertices, since the box and
                // the arrow have more. It repeats the current position as a jump without power.
                if (project && poly.size() < 2)
                    words.append(plainJump | (coordinateField(out.current.y()) << 23) | coordinateField(out.current.x()));
            }
            // Header and trace form one segment with times 100000; the closing words get a segment
            // of their own with times 1.
            if (headerDone)
                appendSegment(segments, headerStart, wordBytes(words), 100000);
        }
    }

    if (halted()) {
        // The offsets would point into words that are not returned, so they are dropped as well.
        if (segments)
            *segments = QJsonArray();
        return {};
    }
    if (m_mode != 0) {
        // Outside mode 0 the closing jump and the End word both go to 32767, 32767 instead of the
        // last traced point.
        out.current = QPointF(32767, 32767);
        out.previous = out.current;
    }
    const qint64 closeStart = wordBytes(words);
    words.append(plainJump | (coordinateField(out.current.y()) << 23) | coordinateField(out.current.x()));
    words.append(pointWord(End, out.previous.x(), out.previous.y()));
    appendSegment(segments, closeStart, wordBytes(words), 1);
    return words;
}
