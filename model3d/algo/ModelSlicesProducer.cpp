#include "Voxtra.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMaxSlicePositions = 10'000'000;
constexpr qint64 kMaxAdaptiveFileBytes = 64LL * 1024 * 1024;

// The evenly spaced positions from the highest projection down to the lowest; false when there
// are none (nothing projected, a range that is not a number, or more than the bound).
bool evenPositions(float maxP, float minP, float stride, QList<float> &out)
{
    const float range = maxP - minP;
    const float s = stride > 0 ? stride : 0.01f;
    const double q = std::ceil(double(range / s));
    if (!(q >= 0))
        return false; // nothing projected yet, or a range that is not a number
    if (q + 1 > double(kMaxSlicePositions)) {
        qWarning() << "algo.cpp/ModelSlicesProducer.cpp evenPositions: refusing" << q + 1
                   << "slice positions (at most" << kMaxSlicePositions << ")";
        return false;
    }
    const int count = int(q);
    out.reserve(count + 1);
    const float spacing = count > 0 ? range / float(count) : 0.0f;
    for (int i = 0; i < count; ++i)
        out.append(maxP - float(i) * spacing);
    out.append(minP);
    return true;
}

void appendCut(const Edge &edge, const QVector3D &n, const QVector3D &P, QList<Vertex> &out)
{
    const QVector3D &S = edge.first.position;
    const QVector3D &E = edge.second.position;
    const float den = QVector3D::dotProduct(E - S, n);
    if (std::abs(den) <= 1e-5f)
        return;
    const float t = QVector3D::dotProduct(P - S, n) / den;
    if (!(t >= 0.0f && t <= 1.0f))
        return;
    Vertex &v = out.emplaceBack();
    v.position = S + t * (E - S);
    v.normal = edge.planeNormal;
    v.color = (1.0f - t) * edge.first.color + t * edge.second.color;
}

} // namespace

QList<ProjectedEdge> ModelSlicesProducer::preprocessModelDataAlongDirection(const QList<Edge> &edges,
                                                                           const QVector3D &direction)
{
    QList<ProjectedEdge> entries;
    preprocessModelDataAlongDirection(edges, direction, entries);
    return entries;
}

void ModelSlicesProducer::preprocessModelDataAlongDirection(const QList<Edge> &edges, const QVector3D &direction,
                                                            QList<ProjectedEdge> &entries)
{
    // A list of the caller's own keeps its storage: slicing again writes into pages already
    // touched, which on a mesh of millions of edges costs more than the copies themselves.
    entries.clear();
    struct Key
    {
        float high, low;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(edges.size());
    for (qsizetype i = 0; i < edges.size(); ++i) {
        const Edge &e = edges[i];
        const float a = QVector3D::dotProduct(e.first.position, direction);
        const float b = QVector3D::dotProduct(e.second.position, direction);
        const float high = std::max(a, b);
        const float low = std::min(a, b);
        if (high > maxProjection)
            maxProjection = high;
        if (low < minProjection)
            minProjection = low;
        keys.push_back({high, low, i});
    }
    // Sort light keys, then copy each edge once into its place. NaN projections sort last so
    // the order stays a strict weak one.
    auto key = [](float v) { return std::isnan(v) ? -std::numeric_limits<float>::infinity() : v; };
    std::sort(keys.begin(), keys.end(), [&](const Key &x, const Key &y) {
        const float xh = key(x.high), yh = key(y.high);
        if (xh != yh)
            return xh > yh;
        return key(x.low) > key(y.low);
    });
    entries.reserve(edges.size());
    const size_t ahead = 8;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i + ahead < keys.size()) {
            // The copies are read in sorted order, scattered over the input: fetch ahead.
            const char *next = reinterpret_cast<const char *>(&edges[keys[i + ahead].index]);
            for (size_t line = 0; line < sizeof(Edge); line += 64)
                __builtin_prefetch(next + line);
        }
        entries.emplaceBack(std::pair<float, float>(keys[i].high, keys[i].low), edges[keys[i].index]);
    }
}

void ModelSlicesProducer::generateSlicesLambda(const QList<ProjectedEdge> &, float stride, QList<float> &out)
{
    out.resize(0);
    QList<float> positions;
    if (evenPositions(maxProjection, minProjection, stride, positions))
        out.append(positions);
}

void ModelSlicesProducer::generateShownVertices(const QList<ProjectedEdge> &entries, const QVector3D &n, float stride,
                                                QList<Vertex> &outVertices, QList<qint64> &outCounts,
                                                QList<float> &outPositions)
{
    QList<float> positions;
    if (!evenPositions(maxProjection, minProjection, stride, positions))
        return;
    // Each entry meets at most the planes within its range: reserve for all of them at once.
    if (positions.size() > 1) {
        const double spacing = double(positions[0] - positions[1]);
        double bound = 0;
        for (const ProjectedEdge &e : entries) {
            const double span = double(e.first.first) - double(e.first.second);
            if (span >= 0 && spacing > 0)
                bound += std::min(span / spacing + 2.0, double(positions.size()));
        }
        if (bound < 2e8)
            outVertices.reserve(outVertices.size() + qsizetype(bound));
    }
    // One sweep from the highest position down: entries join the active set when the plane
    // reaches their high end and leave it once it has passed their low end. The list is sorted
    // by high end once, so no plane rescans a prefix.
    std::vector<int> active;
    qsizetype next = 0;
    for (const float p : positions) {
        while (next < entries.size() && p <= entries[next].first.first)
            active.push_back(int(next++));
        const QVector3D P = p * n;
        const qsizetype before = outVertices.size();
        size_t keep = 0;
        for (size_t i = 0; i < active.size(); ++i) {
            const ProjectedEdge &entry = entries[active[i]];
            if (entry.first.second > p) {
                // Positions only descend: an entry the plane has passed stays behind it.
                continue;
            }
            active[keep++] = active[i];
            appendCut(entry.second, n, P, outVertices);
        }
        active.resize(keep);
        outCounts.append(outVertices.size() - before);
        outPositions.append(p);
    }
}

QList<Edge> binarySiftPartitions(const QList<ProjectedEdge> &entries, float position)
{
    QList<Edge> result;
    if (entries.isEmpty())
        return result;
    qsizetype lo = 0, hi = entries.size() - 1;
    while (lo <= hi) {
        const qsizetype m = lo + (hi - lo) / 2;
        if (position <= entries[m].first.first)
            lo = m + 1;
        else
            hi = m - 1;
    }
    const qsizetype boundary = lo - 1;
    for (qsizetype i = 0; i <= boundary; ++i)
        if (entries[i].first.second <= position)
            result.append(entries[i].second);
    return result;
}

QList<Vertex> intersectEdgesWithPlane(const QList<Edge> &edges, const QVector3D &n, float d)
{
    QList<Vertex> result;
    const QVector3D P = d * n;
    for (const Edge &e : edges)
        appendCut(e, n, P, result);
    return result;
}

int calculateInsertCount(int count)
{
    if (count < 3)
        return 0;
    return std::min(int(std::log(double(count) + 1.0)), 5);
}

void insertSlicesBasedOnCounts(QList<float> &positions, const QList<int> &counts, float minGap)
{
    if (positions.isEmpty())
        return;
    qint64 total = positions.size();
    for (qsizetype i = 0; i + 1 < positions.size() && i < counts.size(); ++i)
        total += std::max(0, counts[i]);
    if (total > kMaxSlicePositions) {
        qWarning() << "algo.cpp/ModelSlicesProducer.cpp insertSlicesBasedOnCounts: refusing" << total
                   << "slice positions (at most" << kMaxSlicePositions << ")";
        return;
    }
    const float half = minGap * 0.5f;
    QList<float> result;
    result.reserve(total);
    for (qsizetype i = 0; i + 1 < positions.size(); ++i) {
        const float a = positions[i];
        const float b = positions[i + 1];
        result.append(a);
        const int k = i < counts.size() ? counts[i] : 0;
        if (k <= 0)
            continue;
        qDebug() << "插入" << k;
        for (int j = 1; j <= k; ++j) {
            const float f = float(j) / float(k + 1);
            const float v = f * (a - b) + b;
            const bool blocked = std::any_of(result.cbegin(), result.cend(),
                                             [&](float r) { return std::abs(v - r) < half; });
            if (!blocked)
                result.append(v);
        }
    }
    result.append(positions.constLast());
    // NaN positions sort to the end so the sort sees a strict weak order.
    std::sort(result.begin(), result.end(), [](float x, float y) {
        if (std::isnan(x))
            return false;
        if (std::isnan(y))
            return true;
        return x < y;
    });
    QList<float> unique;
    unique.reserve(result.size());
    for (const float v : result)
        if (unique.isEmpty() || v != unique.constLast())
            unique.append(v);
    positions = unique;
}

void loadAdaptiveSamplingPoints(const QString &path, QList<float> &positions, QList<qint64> &addedIndices)
{
    positions.clear();
    addedIndices.clear();
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxAdaptiveFileBytes || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "无法打开自适应采样文件:" << path;
        return;
    }
    // Ask for the size seen (plus one, to notice growth) rather than the bound: read() reserves
    // what it is asked for.
    const QByteArray bytes = file.read(std::min(info.size(), kMaxAdaptiveFileBytes) + 1);
    file.close();
    if (bytes.size() > info.size()) { // grew while being read: not the file that was checked
        qWarning() << "无法打开自适应采样文件:" << path;
        return;
    }
    if (bytes.size() > kMaxAdaptiveFileBytes) {
        qWarning() << "无法打开自适应采样文件:" << path;
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isNull()) {
        qWarning() << "无效的JSON格式:" << path;
        return;
    }
    const QJsonObject top = doc.isObject() ? doc.object() : QJsonObject();
    if (!top.contains(QLatin1String("adaptive_sampling"))) {
        qWarning() << "JSON文件中缺少 adaptive_sampling 字段";
        return;
    }
    const QJsonObject sampling = top.value(QLatin1String("adaptive_sampling")).toObject();
    if (!sampling.contains(QLatin1String("all_points"))) {
        qWarning() << "JSON文件中缺少 all_points 字段";
        return;
    }
    const QJsonObject all = sampling.value(QLatin1String("all_points")).toObject();
    if (!all.contains(QLatin1String("x_position"))) {
        qWarning() << "JSON文件中缺少 all_points.x_position 字段";
        return;
    }
    const QJsonArray xs = all.value(QLatin1String("x_position")).toArray();
    positions.reserve(xs.size());
    for (const QJsonValue &v : xs)
        positions.append(float(v.toDouble(0.0)));
    if (!sampling.contains(QLatin1String("added_points"))) {
        qWarning() << "JSON文件中缺少 added_points 字段";
        return;
    }
    const QJsonObject added = sampling.value(QLatin1String("added_points")).toObject();
    if (!added.contains(QLatin1String("x_position"))) {
        qWarning() << "JSON文件中缺少 added_points.x_position 字段";
        return;
    }
    const QJsonArray addedXs = added.value(QLatin1String("x_position")).toArray();
    // Each added value needs the first listed position within 1e-6 of it. The matching
    // positions form one run of the sorted values; a minimum tree over the sorted values gives
    // the lowest file index of that run without scanning it.
    std::vector<std::pair<float, qint32>> sorted;
    sorted.reserve(positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        if (std::isfinite(positions[i]))
            sorted.push_back({positions[i], qint32(i)});
    std::sort(sorted.begin(), sorted.end());
    const size_t m = sorted.size();
    std::vector<qint32> tree(2 * m);
    for (size_t i = 0; i < m; ++i)
        tree[m + i] = sorted[i].second;
    for (size_t i = m; i-- > 1;)
        tree[i] = std::min(tree[2 * i], tree[2 * i + 1]);
    auto lowestIndex = [&](size_t lo, size_t hi) { // over sorted[lo, hi)
        qint32 best = std::numeric_limits<qint32>::max();
        for (lo += m, hi += m; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1)
                best = std::min(best, tree[lo++]);
            if (hi & 1)
                best = std::min(best, tree[--hi]);
        }
        return best;
    };
    for (const QJsonValue &jv : addedXs) {
        const float v = float(jv.toDouble(0.0));
        qsizetype found = -1;
        // A value that is not finite matches nothing: |x - v| is never below 1e-6 then.
        if (std::isfinite(v) && m > 0) {
            auto matches = [v](float x) { return std::abs(x - v) < 1e-6f; };
            const auto first = std::partition_point(sorted.begin(), sorted.end(), [&](const auto &e) {
                return e.first < v && !matches(e.first);
            });
            const auto last = std::partition_point(first, sorted.end(), [&](const auto &e) {
                return e.first < v || matches(e.first);
            });
            if (first != last)
                found = lowestIndex(size_t(first - sorted.begin()), size_t(last - sorted.begin()));
        }
        if (found < 0)
            qWarning() << "新增点" << v << "在总采样点中未找到匹配项（可能精度问题）";
        else
            addedIndices.append(found);
    }
    qDebug() << "成功加载自适应采样点:" << positions.size() << "个点";
    qDebug() << "其中新增点数量:" << addedIndices.size() << "个";
    if (!top.contains(QLatin1String("statistics"))) {
        qWarning() << "JSON文件中缺少 statistics 字段";
        return;
    }
    const QJsonValue range = top.value(QLatin1String("statistics")).toObject().value(QLatin1String("position_range"));
    if (!range.isArray()) {
        qWarning() << "JSON文件中缺少有效的 position_range 字段";
        return;
    }
    const QJsonArray r = range.toArray();
    if (r.size() > 1)
        qDebug() << "位置范围:[" << r.at(0).toDouble() << "," << r.at(1).toDouble() << "]";
}
