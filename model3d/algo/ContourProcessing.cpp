/*
 * Densifies the bright stretches of contours and thins their dim points, working on 16-bit
 * intensities derived from vertex colour. processContours first has calculateGlobalStats scan the
 * whole input, because the longest segment and highest intensity found there scale how many points
 * a segment receives. Each contour then goes through processSingleContour: colour to intensity,
 * intensity to 0 or 65535, insertion between high neighbours, removal of low points. The members
 * processingStats and globalStats are overwritten by processContours, so they describe its latest
 * run. Two further conversions turn any layers into a flat vertex list or into 2D points.
 */
#include "Voxtra.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace ContourProcessing {

namespace {

// Scales 0..1 to the full 16-bit range with rounding, so 0.5 becomes 32767.5 and then 32768.
// Values outside the range saturate at 0 or 65535.
quint16 quantise(float x)
{
    const float v = std::round(x * 65535.0f);
    // Written as a negation so that NaN also ends up as 0; casting NaN to an integer is undefined.
    if (!(v > 0))
        return 0;
    if (v >= 65535.0f)
        return 65535;
    return quint16(v);
}

// Undoes the sRGB transfer curve, since luminance has to be summed from linear light. Components
// up to 0.04045 use the straight segment near black.
float linearise(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Bridges the mode chosen at run time to calculateIntensity, which takes it as a template
// argument. A new mode needs its own case here, otherwise its vertices get intensity 0.
quint16 intensityFor(const ContourProcessor &p, const QVector4D &c, InterpolationMode mode)
{
    switch (mode) {
    case Gray16:
        return p.calculateIntensity<Gray16>(c);
    case HsvValue16:
        return p.calculateIntensity<HsvValue16>(c);
    case Hybrid:
        return p.calculateIntensity<Hybrid>(c);
    }
    return 0; // an unknown mode has no intensity
}

} // namespace

// Weighted luma: pure green gives 0.587 * 65535, rounded to 38469.
quint16 ColorUtils::rgbaToGray16(const QVector4D &c)
{
    return quantise((0.299f * c.x() + 0.587f * c.y()) + 0.114f * c.z());
}

// The brightest channel alone decides, so pure blue yields 65535 here but only 7471 as Gray16.
quint16 ColorUtils::rgbaToHSV_V_16bit(const QVector4D &c)
{
    return quantise(std::max({c.x(), c.y(), c.z()}));
}

// Only lightness is computed, so the luminance Y is enough and the X and Z of the colour are not
// needed. White has Y of about 1 and gives 116 - 16 = 100.
float ColorUtils::rgbaToLAB_L(const QVector4D &c)
{
    const float y = 0.2126729f * linearise(c.x()) + 0.7151522f * linearise(c.y()) + 0.072175f * linearise(c.z());
    // Below the cutoff the cube root is replaced by a line. For black, f is 16/116, which brings
    // the result to 0.
    const float f = y > 0.008856452f ? std::cbrt(y) : 7.787037f * y + 16.0f / 116.0f;
    return 116.0f * f - 16.0f;
}

// Hue, saturation and value all come out in 0..1 for inputs in 0..1; hue is a fraction of the full
// circle, not degrees.
void ColorUtils::rgbToHSV(float r, float g, float b, float &h, float &s, float &v)
{
    v = std::max({r, g, b});
    const float d = v - std::min({r, g, b});
    // A near-grey colour has no meaningful hue. Leaving here also keeps black away from the
    // divisions by d and v; v is already set.
    if (d < 1e-5f) {
        h = s = 0;
        return;
    }
    s = d / v;
    float hp;
    if (r == v)
        hp = (g - b) / d;
    else if (g == v)
        hp = (b - r) / d + 2.0f;
    else
        hp = (r - g) / d + 4.0f;
    h = hp * 60.0f;
    // Reds leaning towards blue come out negative: (1, 0, 0.5) gives hp = -0.5, so -30 degrees,
    // which wraps to 330 and ends as about 0.917.
    if (h < 0)
        h += 360.0f;
    h /= 360.0f;
}

// Only exactly 65535 counts as high; any other value becomes opaque black.
QVector4D ColorUtils::binaryToRGBA(quint16 value)
{
    return value == 65535 ? QVector4D(1, 1, 1, 1) : QVector4D(0, 0, 0, 1);
}

float MathUtils::distance3D(const QVector3D &a, const QVector3D &b)
{
    const float dx = a.x() - b.x(), dy = a.y() - b.y(), dz = a.z() - b.z();
    // Squaring in double avoids overflow: a difference of 1e20 squares to 1e40, beyond the range
    // of float.
    return float(std::sqrt(double(dx) * dx + double(dy) * dy + double(dz) * dz));
}

QVector3D MathUtils::interpolatePoints(const QVector3D &a, const QVector3D &b, float t)
{
    return a + t * (b - a);
}

quint16 ContourProcessor::rgbaToGray16(const QVector4D &c) const
{
    return ColorUtils::rgbaToGray16(c);
}

quint16 ContourProcessor::rgbaToHSV_V_16bit(const QVector4D &c) const
{
    return ColorUtils::rgbaToHSV_V_16bit(c);
}

// Product of value and luma, scaled back to 16 bits. Two inputs of 32768 give 16384.25, truncated
// to 16384, so a colour must score on both to stay high.
quint16 ContourProcessor::rgbaToHybridIntensity(const QVector4D &c) const
{
    const float v = float(rgbaToHSV_V_16bit(c)) * float(rgbaToGray16(c)) / 65535.0f;
    return quint16(std::clamp(v, 0.0f, 65535.0f));
}

float ContourProcessor::rgbaToLAB_L_float(const QVector4D &c) const
{
    return ColorUtils::rgbaToLAB_L(c);
}

// A value equal to the threshold is high in both directions: with threshold 30000, the value 30000
// gives 65535 whether or not invert is set.
quint16 ContourProcessor::gray16ToBinary(quint16 value, quint16 threshold, bool invert) const
{
    const bool high = invert ? value <= threshold : value >= threshold;
    return high ? 65535 : 0;
}

// Scores a segment by its length and intensity relative to the global maxima and adds 5 to 9
// points to baseCount. With both weights 0.5, half the reference length and full intensity score
// 0.5 * 0.25 + 0.5 * 1 = 0.625, hence baseCount + 8.
int ContourProcessor::calculateInterpolationCount(float length, quint16 intensity, float referenceLength,
                                                  quint16 referenceIntensity, int baseCount, float lengthWeight,
                                                  float intensityWeight) const
{
    // A zero reference would be a divisor below, so the plain base count is returned without any
    // bonus.
    if (referenceLength == 0.0f || referenceIntensity == 0)
        return baseCount;
    const float dl = std::min(length / referenceLength, 1.0f);
    const float di = std::min(float(intensity) / float(referenceIntensity), 1.0f);
    const float score = lengthWeight * dl * dl + intensityWeight * std::pow(di, 1.5f);
    if (score < 0.2f)
        return baseCount + 5;
    if (score < 0.4f)
        return baseCount + 6;
    if (score < 0.6f)
        return baseCount + 7;
    if (score < 0.8f)
        return baseCount + 8;
    return baseCount + 9;
}

// Returns the input points first, in their own order, followed by the inserted points segment by
// segment. Callers can therefore take the size difference as the number inserted. The segment from
// the last point back to the first is not visited.
QList<std::pair<QVector3D, quint16>> ContourProcessor::insertPointsForHighIntensity(
    const QList<QVector3D> &points, const QList<quint16> &binary, const QList<quint16> &intensities,
    const GlobalStats &stats, const ProcessingParams &params) const
{
    QList<std::pair<QVector3D, quint16>> out;
    const qsizetype n = std::min({points.size(), binary.size(), intensities.size()});
    // Points lacking a binary entry are kept and treated as low.
    for (qsizetype k = 0; k < points.size(); ++k)
        out.append({points[k], k < binary.size() ? binary[k] : quint16(0)});
    for (qsizetype k = 0; k + 1 < n; ++k) {
        // Both ends must be high; a segment touching a low point gets nothing.
        if (binary[k] != 65535 || binary[k + 1] != 65535)
            continue;
        const float length = MathUtils::distance3D(points[k], points[k + 1]);
        const quint16 intensity = quint16((float(intensities[k]) + float(intensities[k + 1])) * 0.5f);
        const int count = calculateInterpolationCount(length, intensity, stats.maxSegmentLength, stats.maxIntensity,
                                                      params.baseInterpolationCount, params.distanceWeight,
                                                      params.intensityWeight);
        // A base count from the caller is not bounded by the data: cap what one segment may add.
        const int bounded = std::min(count, 1 << 16);
        // Dividing by bounded + 1 spaces the new points evenly and leaves out both ends: three
        // points land at 0.25, 0.5 and 0.75. A count of zero or less adds nothing.
        for (int j = 1; j <= bounded; ++j) {
            const float f = float(j) / float(bounded + 1);
            out.append({points[k] + f * (points[k + 1] - points[k]), quint16(65535)});
        }
    }
    return out;
}

// Keeps all high points and a single low one, the middle entry of the low list. With low points at
// indices 2, 3, 4 and 5, index 4 survives.
QList<std::pair<QVector3D, quint16>> ContourProcessor::removeLowIntensityPoints(const QList<QVector3D> &points,
                                                                              const QList<quint16> &binary) const
{
    QList<std::pair<QVector3D, quint16>> out;
    if (points.isEmpty())
        return out;
    QList<qsizetype> high, low;
    for (qsizetype i = 0; i < points.size(); ++i)
        (binary.value(i, 0) != 0 ? high : low).append(i);
    // Without low points there is no middle one to pick, and indexing the empty list below would
    // be out of range.
    if (low.isEmpty()) {
        for (qsizetype i = 0; i < points.size(); ++i)
            out.append({points[i], binary.value(i, 0)});
        return out;
    }
    QList<qsizetype> kept = high;
    kept.append(low[low.size() / 2]);
    // The low index was appended at the end; sorting puts it back in its place in the sequence.
    std::sort(kept.begin(), kept.end());
    for (qsizetype i : kept)
        out.append({points[i], binary.value(i, 0)});
    return out;
}

// Adds to counters rather than resetting them, so one object can gather the totals of several
// contours. An empty contour leaves them untouched.
QList<Vertex> ContourProcessor::processSingleContour(const QList<Vertex> &contour, const GlobalStats &stats,
                                                     const ProcessingParams &params, ProcessingStats &counters) const
{
    if (contour.isEmpty())
        return {};
    counters.inputPoints += int(contour.size());
    QList<QVector3D> points;
    QList<quint16> intensities, binary;
    int low = 0;
    for (const Vertex &v : contour) {
        points.append(v.position);
        const quint16 intensity = intensityFor(*this, v.color, params.mode);
        intensities.append(intensity);
        const quint16 b = gray16ToBinary(intensity, params.threshold, params.invert);
        binary.append(b);
        if (b == 0)
            ++low;
    }
    counters.lowPoints += low;
    counters.highPoints += int(contour.size()) - low;
    const auto pairs = insertPointsForHighIntensity(points, binary, intensities, stats, params);
    counters.insertedPoints += int(pairs.size() - contour.size());
    QList<QVector3D> pairPoints;
    QList<quint16> pairBinary;
    for (const auto &[p, b] : pairs) {
        pairPoints.append(p);
        pairBinary.append(b);
    }
    const auto kept = removeLowIntensityPoints(pairPoints, pairBinary);
    // Inserted points carry 65535, so entries still at 0 are original low points. With 10 low
    // points one is kept and 9 count as removed.
    int lowKept = 0;
    for (const auto &entry : kept)
        if (entry.second == 0)
            ++lowKept;
    counters.removedPoints += low - lowKept;
    QList<Vertex> result;
    result.reserve(kept.size());
    for (const auto &entry : kept) {
        Vertex v;
        v.position = entry.first;
        // Output vertices get a fixed +Z normal and opaque black; the input's normals and colours
        // end with the intensity step.
        v.normal = QVector3D(0, 0, 1);
        v.color = QVector4D(0, 0, 0, 1);
        result.append(std::move(v));
    }
    counters.processedPoints += int(result.size());
    return result;
}

// Measures the whole input before any contour is changed. In Hybrid mode only maxIntensity is
// updated, while maxGray16 and maxValue16 keep their initial values.
GlobalStats ContourProcessor::calculateGlobalStats(const Layers &groups, InterpolationMode mode)
{
    GlobalStats s;
    s.mode = mode;
    s.groupCount = int(groups.size());
    ContourProcessor p;
    QList<float> lengths;
    for (const auto &group : groups) {
        s.contourCount += int(group.size());
        for (const auto &contour : group) {
            s.vertexCount += int(contour.size());
            for (const Vertex &v : contour) {
                const quint16 i = intensityFor(p, v.color, mode);
                if (mode == Gray16)
                    s.maxGray16 = std::max(s.maxGray16, i);
                else if (mode == HsvValue16)
                    s.maxValue16 = std::max(s.maxValue16, i);
                s.maxIntensity = std::max(s.maxIntensity, i);
            }
            const qsizetype n = contour.size();
            if (n < 2)
                continue;
            // The modulo closes the contour, so n points give n segments. A contour of two points
            // therefore contributes the same length twice.
            for (qsizetype i = 0; i < n; ++i)
                lengths.append(MathUtils::distance3D(contour[i].position, contour[(i + 1) % n].position));
        }
    }
    if (!lengths.isEmpty()) {
        float sum = 0;
        for (float l : lengths) {
            s.maxSegmentLength = std::max(s.maxSegmentLength, l);
            sum += l;
        }
        s.segmentCount = int(lengths.size());
        s.meanSegmentLength = sum / float(lengths.size());
        float sq = 0;
        for (float l : lengths)
            sq += (l - s.meanSegmentLength) * (l - s.meanSegmentLength);
        // Divides by the full count, not count - 1: lengths 1 and 3 have mean 2 and deviation 1.
        s.segmentLengthStdDev = std::sqrt(sq / float(lengths.size()));
    }
    return s;
}

// Groups and contours keep their number and order, and an empty contour yields an empty one, so
// output indices match input indices.
Layers ContourProcessor::processContours(const Layers &groups, const ProcessingParams &params)
{
    processingStats = ProcessingStats();
    globalStats = calculateGlobalStats(groups, params.mode);
    Layers result;
    result.reserve(groups.size());
    for (const auto &group : groups) {
        ProcessingStats g;
        QList<QList<Vertex>> processed;
        processed.reserve(group.size());
        for (const auto &contour : group)
            processed.append(processSingleContour(contour, globalStats, params, g));
        processingStats.inputPoints += g.inputPoints;
        processingStats.processedPoints += g.processedPoints;
        processingStats.removedPoints += g.removedPoints;
        processingStats.insertedPoints += g.insertedPoints;
        processingStats.lowPoints += g.lowPoints;
        processingStats.highPoints += g.highPoints;
        result.append(processed);
    }
    const ProcessingStats &s = processingStats;
    qDebug() << "\n16位处理完成（模式：" << int(params.mode) << "）：";
    qDebug() << "  强度阈值：" << params.threshold << "/" << 65535;
    qDebug() << "  点数量统计：";
    qDebug() << "    原始总点数：" << s.inputPoints;
    qDebug() << "    处理后总点数：" << s.processedPoints;
    qDebug() << "    低强度点（<" << params.threshold << "）：原始" << s.lowPoints << "→ 剔除" << s.removedPoints
             << "→ 剩余" << s.lowPoints - s.removedPoints;
    qDebug() << "    高强度点（≥" << params.threshold << "）：原始" << s.highPoints << "→ 新增" << s.insertedPoints
             << "→ 剩余" << s.highPoints + s.insertedPoints;
    qDebug() << "    净变化：" << s.processedPoints - s.inputPoints;
    return result;
}

// Start lists hold offsets into vertices. A group with contours of 3 and 4 vertices followed by a
// group with one of 2 gives groupStarts 0, 7 and contourStarts 0, 3, 7. No end is stored: the last
// contour runs to the end of vertices.
VertexConversionResult ContourProcessor::convertToFlatVertices(const Layers &groups)
{
    VertexConversionResult r;
    qsizetype total = 0, contours = 0;
    for (const auto &group : groups) {
        contours += group.size();
        for (const auto &contour : group)
            total += contour.size();
    }
    r.vertices.reserve(total);
    r.groupStarts.reserve(groups.size());
    r.contourStarts.reserve(contours);
    r.groupCount = int(groups.size());
    r.contourCount = int(contours);
    for (const auto &group : groups) {
        r.groupStarts.append(int(r.vertices.size()));
        for (const auto &contour : group) {
            r.contourStarts.append(int(r.vertices.size()));
            r.vertices.append(contour);
        }
    }
    return r;
}

// Projects each position onto u and v by dot product and keeps the nesting of groups and contours.
// The axes are not normalised here, so distances survive only if they are perpendicular unit
// vectors.
Stacks ContourProcessor::convertToStacksFormation(const Layers &groups, const QVector3D &u, const QVector3D &v)
{
    Stacks out;
    out.reserve(groups.size());
    for (const auto &group : groups) {
        QList<QList<QPointF>> g;
        g.reserve(group.size());
        for (const auto &contour : group) {
            QList<QPointF> c;
            c.reserve(contour.size());
            for (const Vertex &p : contour) {
                const QVector3D &q = p.position;
                const float x = (q.x() * u.x() + q.y() * u.y()) + q.z() * u.z();
                const float y = (q.x() * v.x() + q.y() * v.y()) + q.z() * v.z();
                c.append(QPointF(x, y));
            }
            g.append(c);
        }
        out.append(g);
    }
    return out;
}

} // namespace ContourProcessing
