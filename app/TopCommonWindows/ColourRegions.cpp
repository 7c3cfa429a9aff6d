/*
 * Merges traced outlines that share a colour and offers the helpers needed around that step. A
 * group is a set of rings whose first is the outer boundary and the rest its holes.
 * mergeContoursByColor drives the main path: each group becomes a painter path, the main colour
 * inside it is sampled from the image, groups of near colours are clustered, and Clipper unites
 * each cluster. The remaining functions filter outlines by place and size, sort centres into rows,
 * and match a colour to a table key with the same distance. Nothing is kept between calls.
 */
#include "TopCommonWindows/ColourRegions.h"

#include <QDebug>
#include <QHash>
#include <QPainter>
#include <QtMath>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ColourRegions {

// Counts points as pixels, hence the + 1: x from 0 to 9 gives a width of 10, and a single point
// gives a 1 x 1 box. A group without points gives a null rectangle.
QRectF pointsBoundingBox(const Group &group)
{
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Polygon &poly : group)
        for (const QPointF &p : poly) {
            if (!any) {
                x0 = x1 = p.x();
                y0 = y1 = p.y();
                any = true;
            } else {
                x0 = std::min(x0, p.x());
                y0 = std::min(y0, p.y());
                x1 = std::max(x1, p.x());
                y1 = std::max(y1, p.y());
            }
        }
    if (!any)
        return QRectF();
    return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// The path keeps Qt's default odd-even fill, so rings inside the outer one stay open as holes
// whichever way they run. Rings of fewer than three points are dropped.
QPainterPath contourDataToPath(const Group &group)
{
    QPainterPath path;
    for (const Polygon &poly : group) {
        if (poly.size() < 3)
            continue;
        path.moveTo(poly.front());
        for (size_t i = 1; i < poly.size(); ++i)
            path.lineTo(poly[i]);
        path.closeSubpath();
    }
    return path;
}

Group pathToContourData(const QPainterPath &path)
{
    Group group;
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform());
    for (const QPolygonF &poly : polygons) {
        if (poly.size() < 3)
            continue;
        Polygon out(poly.cbegin(), poly.cend());
        // Rings leave here closed, with the first point repeated at the end, unless the path
        // already closed them. Curves come out as the straight pieces Qt flattens them to.
        if (!(out.front() == out.back()))
            out.push_back(out.front());
        group.push_back(std::move(out));
    }
    return group;
}

// The box around the image turned about its centre, in the unturned image's coordinates, so its
// origin can be negative. An image of 200 x 100 at 90 degrees gives 100 x 200 with its corner at
// (50, -50).
QRectF calculateEffectiveArea(double angleDegrees, const QSize &imageSize)
{
    const double a = angleDegrees * 0.017453292519943295;
    const double c = std::abs(std::cos(a));
    const double s = std::abs(std::sin(a));
    const double w = imageSize.width();
    const double h = imageSize.height();
    const double rw = w * c + h * s;
    const double rh = w * s + h * c;
    return QRectF((w - rw) / 2, (h - rh) / 2, rw, rh);
}

double calculateContourArea(const Group &group)
{
    double total = 0;
    for (const Polygon &poly : group) {
        if (poly.size() < 3)
            continue;
        double sum = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            const QPointF &p = poly[i];
            const QPointF &q = poly[(i + 1) % poly.size()];
            sum += p.x() * q.y() - p.y() * q.x();
        }
        // The shoelace sum is made absolute ring by ring, so holes add to the total: a 10 x 10
        // square with a 4 x 4 hole gives 116. A repeated closing point adds nothing.
        total += std::abs(sum) / 2;
    }
    return total;
}

Groups filterRotatedContours(const Groups &groups, double angleDegrees, const QSize &imageSize)
{
    const QRectF e = calculateEffectiveArea(angleDegrees, imageSize);
    // The margin is a twentieth of the shorter side. An unturned image of 200 x 100 has a margin
    // of 5, so centres from 5 to 195 across and 5 to 95 down pass; the outline itself may reach
    // further.
    const double m = std::min(e.width(), e.height()) * 0.05;
    const QRectF safe(e.x() + m, e.y() + m, e.width() - 2 * m, e.height() - 2 * m);
    Groups out;
    for (const Group &g : groups) {
        const QPointF centre = pointsBoundingBox(g).center();
        // QRectF::contains includes the edges.
        if (!(centre.x() >= safe.left() && centre.x() <= safe.right() && centre.y() >= safe.top()
              && centre.y() <= safe.bottom()))
            continue;
        if (g.empty() || calculateContourArea(g) < 50)
            continue;
        size_t points = 0;
        for (const Polygon &p : g)
            points += p.size();
        // Closing points count, so a closed triangle has four points and is dropped, while a
        // closed rectangle has five and stays.
        if (points < 5)
            continue;
        out.push_back(g);
    }
    return out;
}

// Spreads the samples wider as the box grows, to bound the work: 30000 pixels use a step of 6 both
// ways, about 833 samples. The limits are exclusive, so 50000 still gives 6.
int samplingStep(qint64 area)
{
    if (area > 50000)
        return 8;
    if (area > 20000)
        return 6;
    if (area > 10000)
        return 4;
    if (area > 5000)
        return 3;
    if (area > 1000)
        return 2;
    return 1;
}

// Returns an invalid colour when the image is null, the outline misses it, or no sample inside is
// visible enough; callers test isValid(). Clipping the bounds to the image keeps every row and
// column read below in range.
QColor extractMainColor(const QImage &image, const QPainterPath &contour)
{
    if (image.isNull()) {
        qWarning() << "提取主色失败：原图为空";
        return QColor();
    }
    const QRect bounds = contour.boundingRect().toAlignedRect().intersected(image.rect());
    if (bounds.isEmpty()) {
        qWarning() << "提取主色失败：轮廓边界无有效像素";
        return QColor();
    }
    // One rasterisation instead of a containment test per sample: pixel (x, y) of the mask is set
    // when the path contains the point (x, y); only boundary pixels may differ.
    QImage mask(bounds.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The inner scope ends the painter before the mask is read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // Puts the path's whole coordinates on pixel centres: with bounds starting at 10, a point
        // at x = 12 lands at 2.5, the middle of mask pixel 2.
        painter.translate(0.5 - bounds.x(), 0.5 - bounds.y());
        painter.drawPath(contour);
    }
    // Rows are read below as 32-bit QRgb values, so any other format has to be converted first.
    const QImage argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    const int step = samplingStep(qint64(bounds.width()) * bounds.height());
    QHash<uint, int> counts;
    int sampled = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); y += step) {
        const uchar *m = mask.constScanLine(y - bounds.top());
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = bounds.left(); x <= bounds.right(); x += step) {
            if (!m[x - bounds.left()])
                continue;
            const uint px = row[x];
            // Alpha is the top byte, so this skips pixels with an alpha of 9 or less, which are
            // almost transparent.
            if (px <= 0x09FFFFFFu)
                continue;
            ++counts[quantizeColor(px)];
            ++sampled;
        }
    }
    if (sampled == 0) {
        qWarning() << "提取主色失败：轮廓内无有效像素";
        return QColor();
    }
    uint best = 0;
    int bestCount = -1;
    // QHash has no fixed order, so equal counts go to the smaller key to keep the result the same
    // from run to run.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    return QColor::fromRgb(best | 0xFF000000u);
}

namespace {

// Gives the a and b axes of CIE Lab, going from sRGB through linear light and XYZ. Lightness is
// left out, so greys from black to white all come out close to (0, 0).
void labAB(const QColor &c, double &a, double &b)
{
    auto lin = [](double v) { return 100.0 * (v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92); };
    const double r = lin(c.redF()), g = lin(c.greenF()), bl = lin(c.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 95.047;
    const double y = (0.2126 * r + 0.7152 * g + 0.0722 * bl) / 100.0;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 108.883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    a = 500 * (f(x) - f(y));
    b = 200 * (f(y) - f(z));
}

} // namespace

double chromaDifference(const QColor &first, const QColor &second)
{
    double a1, b1, a2, b2;
    labAB(first, a1, b1);
    labAB(second, a2, b2);
    return std::sqrt((a1 - a2) * (a1 - a2) + (b1 - b2) * (b1 - b2));
}

// Lower means closer. The bands and tolerances depend mostly on the first colour, so swapping the
// arguments can change the result.
double calculateColorDistance(const QColor &mainColour, const QColor &presetColour)
{
    int hm, sm, vm, hp, sp, vp;
    mainColour.getHsv(&hm, &sm, &vm);
    presetColour.getHsv(&hp, &sp, &vp);
    const bool green = hm >= 90 && hm <= 141;

    double greenPenalty = 0;
    if (green) {
        if (sp > 100 && sm < 90)
            greenPenalty = 40;
        else if (sp < 90 && sm > 100)
            greenPenalty = 70;
    }
    // Hues are halved to 0-179 and compared round the circle: 350 and 10 become 175 and 5, which
    // are 170 apart one way and 10 the other. getHsv gives -1 for greys, which counts as 0 here.
    const int halfM = std::max(hm, 0) / 2;
    const int halfP = std::max(hp, 0) / 2;
    const int d = std::abs(halfM - halfP);
    const int hueDiff = std::min(d, 180 - d);

    double familyPenalty = 0;
    auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // A grey's hue of -1 also satisfies the test for less than 52, so a grey against a green takes
    // this penalty.
    if ((inRange(hm, 70, 161) && hp < 52) || (inRange(hp, 70, 161) && hm < 52))
        familyPenalty = 80;
    if (inRange(hm, 180, 281) && !inRange(hp, 180, 281))
        familyPenalty = 80;
    if (inRange(hm, 280, 359) && !inRange(hp, 280, 359))
        familyPenalty = 60;

    // In halved hue units, so 12 means 24 degrees. The more saturated the main colour, the less
    // its hue may differ.
    int tolerance = 38;
    if (green && sm > 100)
        tolerance = 12;
    else if (sm > 180)
        tolerance = 15;
    else if (sm > 120)
        tolerance = 20;
    else if (sm >= 61)
        tolerance = 28;
    if (hueDiff > tolerance)
        return 999.0;

    const int ds = std::abs(sm - sp);
    double satPenalty = 0;
    if (sm >= 181 && ds >= 101)
        satPenalty = 60;
    else if (sm >= 121 && sp < sm - 80)
        satPenalty = 40;
    else if (sp > sm + 80 && sm < 80)
        satPenalty = 20;

    const int dv = std::abs(vm - vp);
    const double hueWeight = green ? 9.0 : 7.0;
    // With dv 20, ds 10, hueDiff 5 and a weight of 7, the terms are 6, 20 and 35, which give about
    // 40.8. Scaled and weighted, that adds about 4.8 to the result.
    const double hsv = std::sqrt(std::pow(0.3 * dv, 2) + std::pow(2.0 * ds, 2) + std::pow(hueDiff * hueWeight, 2));
    const double chroma = chromaDifference(mainColour, presetColour);
    return greenPenalty + satPenalty + familyPenalty + (hsv / 720 * 100) * 0.85 + (chroma / 256 * 100) * 0.15;
}

// Works in one pass, so the order of the groups affects the outcome. Each index ends up in exactly
// one cluster, and clusters stand in the order of their first member.
std::vector<std::vector<int>> clusterContoursByColor(const QImage &image, const Groups &groups, double threshold)
{
    struct Cluster
    {
        std::vector<int> members;
        QColor rep;
    };
    std::vector<Cluster> clusters;
    for (size_t i = 0; i < groups.size(); ++i) {
        const QColor c = extractMainColor(image, contourDataToPath(groups[i]));
        if (!c.isValid() || clusters.empty()) {
            // A group without a usable colour starts a cluster of its own with black as its
            // colour, which later dark groups may join.
            clusters.push_back({{int(i)}, c.isValid() ? c : QColor(Qt::black)});
            continue;
        }
        int best = -1;
        double bestDistance = 999999.0;
        for (size_t l = 0; l < clusters.size(); ++l) {
            const double d = calculateColorDistance(c, clusters[l].rep);
            if (d < threshold && d < bestDistance) {
                best = int(l);
                bestDistance = d;
            }
        }
        if (best < 0) {
            clusters.push_back({{int(i)}, c});
            continue;
        }
        Cluster &cl = clusters[best];
        cl.members.push_back(int(i));
        // Halving with each new member gives the latest one half the weight: red 100 joined by 200
        // becomes 150, then joined by 50 becomes 100.
        cl.rep = QColor((cl.rep.red() + c.red()) / 2, (cl.rep.green() + c.green()) / 2,
                        (cl.rep.blue() + c.blue()) / 2);
    }
    qDebug() << "颜色聚类完成：原始轮廓" << groups.size() << "个，合并为" << clusters.size() << "个颜色组";
    std::vector<std::vector<int>> out;
    out.reserve(clusters.size());
    for (Cluster &cl : clusters)
        out.push_back(std::move(cl.members));
    return out;
}

namespace {
// Clipper works in integers: a sixteenth of a pixel keeps fractional input and edge crossings.
constexpr double kClipperScale = 16.0;

ClipperLib::Path toClipper(const Polygon &poly, bool positive)
{
    ClipperLib::Path path;
    path.reserve(poly.size());
    for (const QPointF &p : poly)
        path.emplace_back(ClipperLib::cInt(std::llround(p.x() * kClipperScale)),
                          ClipperLib::cInt(std::llround(p.y() * kClipperScale)));
    // uniteGroups relies on the direction to tell outer rings from holes, so a ring running the
    // wrong way is reversed.
    if (ClipperLib::Orientation(path) != positive)
        ClipperLib::ReversePath(path);
    return path;
}

void appendFromClipper(const ClipperLib::Path &path, Group &group)
{
    if (path.size() < 3)
        return;
    Polygon poly;
    poly.reserve(path.size() + 1);
    for (const ClipperLib::IntPoint &p : path)
        poly.emplace_back(p.X / kClipperScale, p.Y / kClipperScale);
    // Clipper returns rings without a repeated end point, so it is added to match the closed form
    // of pathToContourData.
    poly.push_back(poly.front());
    group.push_back(std::move(poly));
}

// Outer boundaries in tree order, each followed by its holes; islands inside holes come later as
// outer boundaries of their own.
void collectOutlines(const ClipperLib::PolyNode &node, Group &group)
{
    for (const ClipperLib::PolyNode *outer : node.Childs) {
        appendFromClipper(outer->Contour, group);
        for (const ClipperLib::PolyNode *hole : outer->Childs)
            appendFromClipper(hole->Contour, group);
    }
    for (const ClipperLib::PolyNode *outer : node.Childs)
        for (const ClipperLib::PolyNode *hole : outer->Childs)
            collectOutlines(*hole, group);
}
} // namespace

Group uniteGroups(const Groups &groups, const std::vector<int> &members)
{
    // Each group is its outer boundary followed by its holes: with the outer turned one way and the
    // holes the other, the non-zero union is the union of the groups' even-odd regions.
    ClipperLib::Clipper clipper;
    for (int m : members) {
        if (m < 0 || m >= int(groups.size()))
            continue;
        const Group &g = groups[size_t(m)];
        // The direction is chosen by the ring's own index, so skipping a short ring does not
        // change the role of the others.
        for (size_t k = 0; k < g.size(); ++k)
            if (g[k].size() >= 3)
                clipper.AddPath(toClipper(g[k], k == 0), ClipperLib::ptSubject, true);
    }
    // A tree and not a flat list, because collectOutlines needs the nesting to tell outer rings
    // from holes.
    ClipperLib::PolyTree tree;
    Group out;
    if (!clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
        qWarning() << "TopCommonWindows/ColourRegions.cpp uniteGroups: union failed";
        return out;
    }
    collectOutlines(tree, out);
    return out;
}

Groups mergeContoursByColor(const QImage &image, const Groups &groups, double threshold)
{
    Groups result;
    if (groups.empty())
        return result;
    for (const std::vector<int> &members : clusterContoursByColor(image, groups, threshold)) {
        Group g = uniteGroups(groups, members);
        // A failed or empty union is dropped, so a position in the result need not match a
        // cluster's number.
        if (!g.empty())
            result.push_back(std::move(g));
    }
    return result;
}

std::vector<int> readingOrder(const std::vector<QPointF> &centres)
{
    std::vector<int> byY(centres.size());
    std::iota(byY.begin(), byY.end(), 0);
    std::stable_sort(byY.begin(), byY.end(), [&](int a, int b) { return centres[a].y() < centres[b].y(); });
    std::vector<int> out;
    out.reserve(centres.size());
    size_t start = 0;
    while (start < byY.size()) {
        const double rowY = centres[byY[start]].y();
        size_t end = start + 1;
        // Measured from the row's first centre and not from the previous one, so rows cannot creep
        // downwards: y values of 0, 6 and 12 make one row of 0 and 6 and another of 12.
        while (end < byY.size() && centres[byY[end]].y() - rowY <= 10.0)
            ++end;
        std::stable_sort(byY.begin() + start, byY.begin() + end,
                         [&](int a, int b) { return centres[a].x() < centres[b].x(); });
        out.insert(out.end(), byY.begin() + start, byY.begin() + end);
        start = end;
    }
    return out;
}

int matchClosestKey(const ColourTableMap &table, const QColor &mainColour)
{
    if (!mainColour.isValid() || table.isEmpty()) {
        qWarning() << "匹配预设颜色失败：主色无效或无预设颜色";
        return -1;
    }
    int best = -1;
    double bestDistance = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!it->color.isValid())
            continue;
        const double d = calculateColorDistance(mainColour, it->color);
        // A distance of 999 competes like any other, so when every entry is out of tolerance the
        // first valid key still wins. Equal distances keep the earlier key.
        if (best < 0 || d < bestDistance) {
            best = it.key();
            bestDistance = d;
        }
    }
    // If the table holds no valid colour, its first key is returned; -1 is kept for an invalid
    // main colour or an empty table.
    return best < 0 ? table.firstKey() : best;
}

} // namespace ColourRegions
