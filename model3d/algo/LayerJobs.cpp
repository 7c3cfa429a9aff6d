/*
 * Loose points are regrouped into layers along sliceDirection: the vertices are flattened into
 * projection records, sorted, cut into runs, and each run is ordered into a single contour. job3
 * scales first and then delegates to reserveJob, which cuts where a point strays too far from the
 * running mean; job4 cuts at fixed thickness steps instead. A start point is threaded through the
 * groups, so each path begins from where the previous one ended. Results are built in locals and
 * moved into the arguments last, so a stop midway leaves the points ungrouped, and callers must
 * test stopRequested() afterwards.
 */
#include "Voxtra.h"

#include "RunControl.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// The vertex pointer is borrowed from the input layers, so those must not be modified or replaced
// while records or groups are still being read.
struct PointInfo
{
    float projection;
    const Vertex *vertex;
};

bool lessProjection(const PointInfo &a, const PointInfo &b)
{
    // NaN projections sort last so the order stays a strict weak one.
    if (std::isnan(a.projection))
        return false;
    if (std::isnan(b.projection))
        return true;
    return a.projection < b.projection;
}

QVector3D firstStartPoint(const Layers &layers)
{
    // Every level is tested because constFirst() needs a non-empty list; with no first vertex the
    // path starts from the origin.
    if (layers.isEmpty() || layers.constFirst().isEmpty() || layers.constFirst().constFirst().isEmpty())
        return QVector3D();
    return layers.constFirst().constFirst().constFirst().position;
}

// Orders one closed group as the adaptive choice does; false when a stop was seen.
bool orderGroup(QList<Vertex> &contour, QVector3D &startPoint, const QVector3D &uAxis, const QVector3D &vAxis)
{
    contour = adaptiveNearestNeighbor(contour, startPoint, uAxis, vAxis);
    if (stopRequested())
        return false;
    // An empty result keeps the previous start point, so the next group still has one to begin
    // from.
    if (!contour.isEmpty())
        startPoint = contour.constLast().position;
    return true;
}

} // namespace

void job3(Layers &pointLayers, const QVector3D &sliceDirection, QList<float> &layerSpacings, const QVector3D &uAxis,
          const QVector3D &vAxis, float scaleFactor, float layerTolerance)
{
    // A factor of 1e-6 or less, negative ones included, means no scaling, and a factor within 1e-6
    // of 1 is skipped as having no useful effect.
    if (scaleFactor > 1e-6f && std::abs(scaleFactor - 1.0f) > 1e-6f) {
        for (auto &layer : pointLayers)
            for (auto &contour : layer)
                for (Vertex &v : contour)
                    v.position *= scaleFactor;
    }
    // Scaling must come first, because layerTolerance is compared with projections of the scaled
    // positions, and the start point is read from them too.
    reserveJob(pointLayers, sliceDirection, layerSpacings, uAxis, vAxis, layerTolerance);
}

void reserveJob(Layers &pointLayers, const QVector3D &sliceDirection, QList<float> &layerSpacings,
                const QVector3D &uAxis, const QVector3D &vAxis, float layerTolerance)
{
    QVector3D startPoint = firstStartPoint(pointLayers);
    std::vector<PointInfo> refs;
    // Only a starting capacity of 20 points per layer; the vector grows past it when needed.
    refs.reserve(size_t(pointLayers.size()) * 20);
    for (const auto &layer : pointLayers) {
        if (stopRequested())
            return;
        for (const auto &contour : layer) {
            if (stopRequested())
                return;
            for (const Vertex &v : contour) {
                if (stopRequested())
                    return;
                refs.push_back({QVector3D::dotProduct(v.position, sliceDirection), &v});
            }
        }
    }
    if (refs.empty()) {
        layerSpacings.clear();
        return;
    }
    qDebug() << "Total points to process:" << refs.size();
    std::sort(refs.begin(), refs.end(), lessProjection);

    Layers out;
    QList<float> positions;
    std::vector<const Vertex *> group;
    float mean = refs.front().projection;
    group.push_back(refs.front().vertex);
    // Finishes the current group: copies its vertices, records its mean projection and appends it
    // as a layer holding one contour. False means a stop was seen, and the caller then drops all
    // local results.
    auto close = [&]() {
        QList<Vertex> contour;
        contour.reserve(qsizetype(group.size()));
        for (const Vertex *v : group) {
            if (stopRequested())
                return false;
            contour.append(*v);
        }
        positions.append(mean);
        if (!orderGroup(contour, startPoint, uAxis, vAxis))
            return false;
        out.append(QList<QList<Vertex>>{contour});
        return true;
    };
    for (size_t i = 1; i < refs.size(); ++i) {
        if (stopRequested())
            return;
        const float p = refs[i].projection;
        // Comparing with the mean rather than the last point keeps a dense run from chaining into
        // one endless layer. With tolerance 0.1 and projections 0, 0.08 and 0.16, the first two
        // merge to a mean of 0.04, and 0.16 is 0.12 away, so it opens a new group. A NaN
        // projection fails the test and gets a group of its own.
        if (layerTolerance >= std::abs(p - mean)) {
            group.push_back(refs[i].vertex);
            const float n = float(group.size());
            mean = (mean * (n - 1.0f) + p) / n;
        } else {
            if (!close())
                return;
            group.clear();
            group.push_back(refs[i].vertex);
            mean = p;
        }
    }
    // The last group has no successor to trigger its closing, so it is closed here.
    if (!close())
        return;
    QList<float> spacings;
    spacings.reserve(positions.size());
    // Spacings are differences between neighbouring layer means, so there is one fewer than there
    // are layers, and none for a single layer.
    for (qsizetype i = 1; i < positions.size(); ++i)
        spacings.append(positions[i] - positions[i - 1]);
    pointLayers = std::move(out);
    layerSpacings = std::move(spacings);
    qDebug() << "Job3 completed. Total slices:" << pointLayers.size();
}

void job4(Layers &pointLayers, const QVector3D &sliceDirection, QList<float> &layerSpacings, const QVector3D &uAxis,
          const QVector3D &vAxis, float layerThickness)
{
    const float T = layerThickness;
    QVector3D startPoint = firstStartPoint(pointLayers);
    std::vector<PointInfo> refs;
    for (const auto &layer : pointLayers) {
        if (stopRequested())
            return;
        for (const auto &contour : layer)
            for (const Vertex &v : contour)
                refs.push_back({QVector3D::dotProduct(v.position, sliceDirection), &v});
    }
    if (refs.empty()) {
        layerSpacings.clear();
        pointLayers.clear();
        return;
    }
    std::sort(refs.begin(), refs.end(), lessProjection);
    const float first = refs.front().projection;
    float last = first;
    // Infinite and NaN projections are left out, so that the limit derived from last stays usable.
    for (const PointInfo &r : refs)
        if (std::isfinite(r.projection))
            last = std::max(last, r.projection);
    // The bin boundary advances by adding T: a thickness that cannot move it would never end.
    const float reach = std::max(std::abs(first), std::abs(last)) + 2.0f * T;
    // For example, with projections from 0 to 16777216 and T = 0.5, adding T to a float that large
    // rounds back to the same value, so the cut is refused and the arguments keep their contents.
    if (!std::isfinite(T) || !(T > 0) || !std::isfinite(first) || !std::isfinite(reach) || reach + T == reach) {
        qWarning() << "algo.cpp/LayerJobs.cpp job4: layer thickness" << T << "cannot cut projections from" << first
                   << "to" << last << "into layers; nothing changed";
        return;
    }
    qDebug() << "Total points to quantization:" << refs.size();

    Layers out;
    QList<float> positions;
    std::vector<const Vertex *> group;
    double sum = 0;
    // An empty group succeeds without adding a layer, so bins that hold no points leave no trace
    // in the output or the spacings.
    auto close = [&]() {
        if (group.empty())
            return true;
        QList<Vertex> contour;
        contour.reserve(qsizetype(group.size()));
        for (const Vertex *v : group)
            contour.append(*v);
        positions.append(float(sum / double(group.size())));
        group.clear();
        sum = 0;
        if (!orderGroup(contour, startPoint, uAxis, vAxis))
            return false;
        out.append(QList<QList<Vertex>>{contour});
        return true;
    };
    // Bins include their lower bound and exclude the upper one. With T = 1 and projections 0, 0.4,
    // 1.0 and 2.5, the groups are {0, 0.4}, {1.0} and {2.5}, with means 0.2, 1.0 and 2.5.
    float b = first + T;
    const float limit = last + 2.0f * T;
    bool advancing = true;
    for (const PointInfo &r : refs) {
        if (stopRequested())
            return;
        const float p = r.projection;
        while (advancing && p >= b) {
            if (!close())
                return;
            // Bins between here and p hold no point: jump over them instead of stepping.
            const double skip = std::floor(double(p - b) / double(T));
            // The jump stops short of p, so the ordinary steps still settle the exact bin. With b
            // = 2, T = 1 and p = 100.5, skip is 98, b becomes 99 and then 100, and one more pass
            // ends at 101.
            if (skip > 64)
                b = float(double(b) + (skip - 1) * double(T));
            b += T;
            // An infinite projection would satisfy p >= b forever; once b passes the limit, the
            // remaining points join the current group.
            if (b > limit)
                advancing = false;
        }
        group.push_back(r.vertex);
        sum += double(p);
    }
    if (!close())
        return;
    QList<float> spacings;
    // Zero is the first argument of std::max, so a NaN difference also becomes 0, as a negative
    // one does.
    for (qsizetype i = 1; i < positions.size(); ++i)
        spacings.append(std::max(0.0f, positions[i] - positions[i - 1]));
    pointLayers = std::move(out);
    layerSpacings = std::move(spacings);
    qDebug() << "Job3 (Quantized) completed. Total slices:" << pointLayers.size();
    qDebug() << "Layer Thickness:" << T;
}
