/*
 * Checks shape snapshots before generation, turns power, speed and delay settings into board
 * values, and arranges the order of elements and the segment table of a job. beginJobCache opens a
 * job: it fixes the device values and marks the cached ones unread, so the first lookup for a
 * light source fills its slot and later ones reuse it. loadCorrectionPair then puts one source's
 * pair in force in members that stay until the next load. Element order takes two steps, orderKeys
 * reducing each element to one x and markOrder or previewOrder turning those keys into a list of
 * indices.
 */
#include "generation/DataGeneration.h"

#include "generation/DeviceWords.h"
#include "generation/JobGate.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

DataGeneration::DataGeneration() = default;

namespace {

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// An empty list counts as finite, so a shape without fill points or glyphs passes.
bool finite(const QList<QPointF> &points)
{
    return std::all_of(points.cbegin(), points.cend(), [](const QPointF &p) { return finite(p); });
}

bool finite(const QList<QPolygonF> &polygons)
{
    return std::all_of(polygons.cbegin(), polygons.cend(), [](const QPolygonF &p) { return finite(p); });
}

bool finiteGeometry(const ShapeSnapshot &s)
{
    if (!finite(s.pos) || !std::isfinite(s.width) || !std::isfinite(s.height))
        return false;
    if (!finite(s.polygons) || !finite(s.fillPoints) || !finite(s.outlinePathPolygons) || !finite(s.frame)
        || !finite(s.cropOutline))
        return false;
    if (!std::all_of(s.glyphPolygons.cbegin(), s.glyphPolygons.cend(),
                     [](const QList<QPolygonF> &g) { return finite(g); }))
        return false;
    return std::all_of(s.glyphPoints.cbegin(), s.glyphPoints.cend(),
                       [](const QList<QPointF> &g) { return finite(g); });
}

} // namespace

QString DataGeneration::refusalReason(const QList<ShapeSnapshot> &shapes, bool withFill)
{
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const ShapeSnapshot &s = shapes[i];
        // Entries that will not be marked are skipped, so a bad coordinate in one of them does not
        // block the job. They still count in the index handed to shapeName.
        if (!s.isShape || !s.print)
            continue;
        QString why;
        // Bad geometry is tested first and hides a fill error of the same shape.
        if (!finiteGeometry(s))
            why = tr("坐标不是有限的数值");
        else if (withFill && !s.fillError.isEmpty())
            why = s.fillError;
        if (!why.isEmpty())
            return JobGate::tr("%1的%2，无法加工").arg(JobGate::shapeName(i, s), why);
    }
    return QString();
}

quint32 DataGeneration::cornerCount(double seconds)
{
    const double halves = seconds * 1000000.0 * 2.0;
    // Written as a negated comparison so that NaN also gives 0, like zero and negative delays.
    if (!(halves > 0))
        return 0;
    // The limit is tested before the cast, because converting an out-of-range double to an integer
    // is undefined. In range the fraction is cut off: 0.5 s gives 1000000.
    return halves >= double(std::numeric_limits<quint32>::max()) ? std::numeric_limits<quint32>::max() : quint32(halves);
}

QString DataGeneration::failureText(const std::exception_ptr &failure)
{
    try {
        // Rethrowing is the way to reach the type behind the pointer, which must hold an
        // exception. bad_alloc is caught ahead of its base std::exception, else it would get the
        // general text.
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc &) {
        return tr("生成加工数据时内存不足，加工已取消");
    } catch (const std::exception &e) {
        return tr("生成加工数据失败：%1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return tr("生成加工数据失败");
    }
}

void DataGeneration::fail(const QString &reason)
{
    // The first reason wins; later failures, often consequences of it, are neither stored nor
    // logged.
    if (m_error.isEmpty()) {
        m_error = reason;
        qWarning() << "generation.cpp/DataGeneration.cpp" << reason;
    }
}

quint64 DataGeneration::speedWord(quint64 kind, double mmPerSecond) const
{
    return DeviceWords::speedWord(kind, mmPerSecond, m_widthRatio);
}

double DataGeneration::PowerMapping(int source, int value)
{
    return PowerMapping(DeviceParamSnapshot::current(), source, value);
}

double DataGeneration::PowerMapping(const DeviceParamSnapshot &device, int source, int value)
{
    // The numbering runs crosswise: source 0 reads source2PM, any other source reads source1PM.
    const QMap<int, double> &map = source != 0 ? device.source1PM : device.source2PM;
    if (map.isEmpty())
        return value;
    // Values outside the table take its end entries. These two checks also guarantee that
    // upperBound below finds an entry that has a predecessor, so k2 is greater than k1.
    if (value <= map.firstKey())
        return map.first();
    if (value >= map.lastKey())
        return map.last();
    const auto upper = map.upperBound(value);
    const auto lower = std::prev(upper);
    const double k1 = lower.key(), k2 = upper.key();
    // With entries 50 to 40 and 100 to 100, a value of 75 gives 40 + 60 * 25 / 50 = 70.
    return lower.value() + (upper.value() - lower.value()) * (value - k1) / (k2 - k1);
}

double DataGeneration::encodePower(double freq, int light, int percent, double stored)
{
    return encodePower(DeviceParamSnapshot::current(), freq, light, percent, stored);
}

double DataGeneration::encodePower(const DeviceParamSnapshot &device, double freq, int light, int percent,
                                   double stored)
{
    const double mapped = PowerMapping(device, light != 0, percent);
    // Text that is no number reads as 0, and then sources other than 0 get the stored value back.
    const int laty = device.value(QStringLiteral("$LATY")).toInt();
    auto duty = [&] { return double(DeviceWords::pwmField(DeviceWords::periodCount(freq), mapped)); };
    if (light == 0)
        return duty();
    // Either of the two low bits takes precedence over bit 2. The level is not rounded here: 50
    // gives 127.5, and a mapped 120 is capped to 255.
    if (laty & 0x3) // an 8-bit level; a power table may map past 100 %
        return (mapped > 0 ? qMin(mapped, 100.0) : 0.0) * 255.0 / 100.0;
    if (laty & 0x4)
        return duty();
    return stored;
}

void DataGeneration::setDeviceParams(DeviceParamSnapshot device)
{
    // Correction values already cached are not cleared here, so set the device values before
    // beginJobCache starts the job.
    m_device = std::move(device);
    m_deviceGiven = true;
}

const DeviceParamSnapshot &DataGeneration::device()
{
    // Outside a job each call copies the current values again, overwriting what an earlier
    // returned reference shows.
    if (!m_deviceGiven && !m_cacheDeviceValues)
        m_device = DeviceParamSnapshot::current();
    return m_device;
}

void DataGeneration::beginJobCache()
{
    if (!m_deviceGiven)
        m_device = DeviceParamSnapshot::current();
    m_cacheDeviceValues = true;
    // Without this reset the job would go on using values cached from an earlier device table.
    for (SourceValues &v : m_sourceValues)
        v.read = false;
    for (CorrectionValues &v : m_correctionValues)
        v.read = false;
}

void DataGeneration::loadCorrectionPair(int light)
{
    // Indexed by bank, then source slot, then value; the four values land in the members in this
    // order.
    static const char *const keys[2][3][4] = {
        {{"$CF09", "$CF10", "$OF02", "$OF03"}, {"$CF07", "$CF08", "$OF00", "$OF01"},
         {"$CF11", "$CF12", "$OF04", "$OF05"}},
        {{"$CF29", "$CF30", "$OF22", "$OF23"}, {"$CF27", "$CF28", "$OF20", "$OF21"},
         {"$CF31", "$CF32", "$OF24", "$OF25"}},
    };
    // Everything but 0 and 1, including the 3 of loadPointerCorrection, shares the last slot.
    const int source = light == 0 ? 0 : (light == 1 ? 1 : 2);
    CorrectionValues &cached = m_correctionValues[source];
    if (!m_cacheDeviceValues || !cached.read) {
        const DeviceParamSnapshot &dev = device();
        const int bank = dev.value(QStringLiteral("$HW05")).toInt() == 1 ? 1 : 0;
        const auto &k = keys[bank][source];
        for (int i = 0; i < 4; ++i)
            cached.values[i] = dev.value(QLatin1String(k[i])).toDouble();
        cached.read = true;
    }
    // Copied on cache hits too, since a call for another light may have replaced the members in
    // between.
    m_NRotio1 = cached.values[0];
    m_NRotio2 = cached.values[1];
    m_Nfirst_x_diff = cached.values[2];
    m_Nfirst_y_diff = cached.values[3];
}

void DataGeneration::loadPointerCorrection()
{
    loadCorrectionPair(3);
}

// The ordering once was a pairwise exchange sort; a stable sort over the reversed list gives the
// very same order (equal keys end last-first) in n log n.
QList<int> DataGeneration::markOrder(const QList<double> &keys, int ltor)
{
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (ltor != 1 && ltor != 2)
        return order;
    // Reversing first makes the stable sort leave ties last-first: keys 5, 3, 5 give 1, 2, 0 for
    // ltor 1 and 2, 0, 1 for ltor 2. The keys must not be NaN, which would break the ordering the
    // sort relies on.
    std::reverse(order.begin(), order.end());
    if (ltor == 1)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] > keys[b]; });
    return order;
}

QList<int> DataGeneration::previewOrder(const QList<double> &keys, int ltor)
{
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // No reversal here, so the same keys 5, 3, 5 give 1, 0, 2.
    if (ltor == 1)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else if (ltor == 2)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] > keys[b]; });
    return order;
}

QList<double> DataGeneration::orderKeys(const QList<QList<QPolygonF>> &elements, int ltor)
{
    QList<double> keys;
    keys.reserve(elements.size());
    for (const QList<QPolygonF> &element : elements) {
        // An element without points keeps this start value and so sorts to the end in either
        // direction, provided real coordinates stay within it.
        double key = ltor == 2 ? -9900000.0 : 9900000.0;
        for (const QPolygonF &poly : element) {
            for (const QPointF &p : poly)
                key = ltor == 2 ? qMax(key, p.x()) : qMin(key, p.x());
        }
        keys.append(key);
    }
    return keys;
}

// Merging changes nothing the board runs only when the ranges touch exactly: a range that starts
// inside the open one (a shape's header shares the seam with the previous geometry range) would
// otherwise be stretched over words that belong to the next range.
QJsonArray DataGeneration::mergeSingleRuns(const QList<Range> &ranges)
{
    const QLatin1String startKey("start"), lenKey("len"), timesKey("times");
    auto entry = [&](const Range &r, qint64 len) {
        QJsonObject o;
        o.insert(startKey, r.start);
        o.insert(lenKey, len);
        o.insert(timesKey, r.times);
        return o;
    };
    QJsonArray merged;
    qsizetype open = -1; // index of the run's first range
    qint64 openEnd = 0;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const Range &r = ranges.at(i);
        // A times value that is not a JSON number reads as 0 and is treated as a repeated range.
        const bool once = r.times.toDouble() == 1.0;
        if (once && open >= 0 && openEnd == r.start) {
            openEnd = r.start + r.len;
            continue;
        }
        // The open run is written before the current range to keep execution order. Start, length
        // and times of 0/16/1, 16/8/1, 24/8/3 and 32/8/1 become 0/24/1, 24/8/3 and 32/8/1; the
        // last two touch but stay apart.
        if (open >= 0)
            merged.append(entry(ranges.at(open), openEnd - ranges.at(open).start));
        open = -1;
        if (once) {
            open = i;
            openEnd = r.start + r.len;
        } else {
            merged.append(entry(r, r.len));
        }
    }
    if (open >= 0)
        merged.append(entry(ranges.at(open), openEnd - ranges.at(open).start));
    return merged;
}

QJsonArray DataGeneration::mergeSingleRuns(const QJsonArray &segments)
{
    // The run being joined is kept as numbers and written out once it ends: reading and rewriting
    // an entry per segment cost more than the rest of packing a job of many small shapes.
    const QLatin1String startKey("start"), lenKey("len"), timesKey("times");
    QJsonArray merged;
    QJsonObject open; // the run's first entry, empty when no run is open
    qint64 openStart = 0, openEnd = 0;
    bool joined = false;
    auto flush = [&] {
        // Emptiness is a reliable mark for no open run, because an entry that opens one holds at
        // least its times key.
        if (open.isEmpty())
            return;
        // A run of one entry passes through unchanged. A joined run keeps the first entry's other
        // keys and gets a new length.
        if (joined)
            open.insert(lenKey, openEnd - openStart);
        merged.append(open);
        open = QJsonObject();
        joined = false;
    };
    for (const QJsonValue &value : segments) {
        const QJsonObject seg = value.toObject();
        const qint64 start = seg.value(startKey).toInteger();
        const qint64 end = start + seg.value(lenKey).toInteger();
        const bool once = seg.value(timesKey).toDouble() == 1.0;
        if (once && !open.isEmpty() && openEnd == start) {
            openEnd = end;
            joined = true;
            continue;
        }
        flush();
        if (once) {
            open = seg;
            openStart = start;
            openEnd = end;
        } else {
            merged.append(seg);
        }
    }
    // Writes a run that reaches the end of the table, which no later entry has closed.
    flush();
    return merged;
}
