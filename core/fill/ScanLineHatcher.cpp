#include "fill/ScanLineHatcher.h"

#include "fill/EndpointRows.h"
#include "services/PoolWork.h"

#include <QDebug>
#include <QVarLengthArray>
#include <QThreadPool>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <limits>
#include <type_traits>
#include <cstring>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

struct Edge
{
    double y0, y1; // y0 < y1; the edge crosses lines with y0 <= y < y1
    double x0;     // x at y0
    double dxdy;
};

// The scan's edge order. The order of edges with equal y0 does not matter: a line's crossings are
// put in x order again.
bool startsBelow(const Edge &a, const Edge &b)
{
    return a.y0 < b.y0;
}

// Scan frame: the polygons turned by the angle so that the hatch lines are horizontal.
struct Frame
{
    double c = 1, s = 0;

    explicit Frame(int angle)
    {
        const int a = ((angle % 360) + 360) % 360;
        // Right angles exactly, so axis-parallel hatches carry no rounding noise.
        switch (a) {
        case 0: c = 1; s = 0; break;
        case 90: c = 0; s = 1; break;
        case 180: c = -1; s = 0; break;
        case 270: c = 0; s = -1; break;
        default: {
            const double r = a * M_PI / 180.0;
            c = std::cos(r);
            s = std::sin(r);
        }
        }
    }
    QPointF toScan(const QPointF &p) const { return {p.x() * c - p.y() * s, p.x() * s + p.y() * c}; }
    QPointF fromScan(double x, double y) const { return {x * c + y * s, -x * s + y * c}; }
};

// A run of consecutive scan lines. Each chunk scans its lines once, straight into its room in the
// output or, where joins make its length unknown, into a buffer of its own; the buffers are then
// copied side by side into the output, the chunks in parallel.
struct Chunk
{
    qint64 first = 0, last = 0; // line range [first, last)
    int index = 0;              // its place among the chunks
    qsizetype crossings = 0;    // edge crossings its lines hold: no more points than that
    qsizetype written = 0;      // points it wrote into its room in the output
    std::vector<QPointF> kept;  // its points, the joins between its own lines included
    // Bow pattern: the first and last point of the chunk's lines that hold segments, and whether
    // a join from the previous chunk's last point comes first.
    bool any = false;
    QPointF firstPoint, lastPoint;
    bool joinBefore = false;
    QPointF joinFrom;
    qsizetype offset = 0; // where the chunk's points go in the output
    // Nearest patterns: the chunk's ends in one pass, and the lines that hold them.
    std::vector<EndpointRows::Slot> nearEnds;
    QVector<EndpointRows::Row> nearRows;
};

struct Job
{
    // Sorted by y0; or else, with edgeChunk, in no order, each edge in the chunk that holds its
    // first line: each chunk then sorts its own.
    const QVector<Edge> *edges = nullptr;
    const std::vector<int> *edgeChunk = nullptr;
    Frame frame{0};
    double firstY = 0;
    double spacing = 0;
    bool alternate = false;
    bool keepMinLength = true;
    double minLength = 0;
    double farLimit = 0;
};

bool finitePolygons(const QList<QPolygonF> &polygons)
{
    for (const QPolygonF &polygon : polygons)
        for (const QPointF &p : polygon)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
    return true;
}

// Calls onLine(line, points) for every line of the chunk that keeps segments; points holds them as
// start/end pairs in scene coordinates, in the order they are to be marked. With ends given, the
// points go there instead, with their positions along the line, and onLine(line, count) is called.
template<typename OnLine>
void scanChunk(const Job &job, const Chunk &chunk, std::vector<EndpointRows::Slot> *ends, OnLine onLine)
{
    // The edges, sorted by y0 past those open at the chunk's first line.
    std::vector<Edge> own;
    const Edge *edges = job.edges->constData();
    qsizetype edgeCount = job.edges->size();
    double y = job.firstY + chunk.first * job.spacing;
    if (job.edgeChunk) {
        // The chunk's own edges after those of earlier chunks still open here, which all start
        // before them: the open ones need no order.
        const std::vector<int> &chunkOf = *job.edgeChunk;
        qsizetype openCount = 0;
        for (qsizetype i = 0; i < edgeCount; ++i) {
            const int k = chunkOf[size_t(i)];
            const bool open = k < chunk.index && edges[i].y1 > y;
            if (k != chunk.index && !open)
                continue;
            own.push_back(edges[i]);
            if (open)
                std::swap(own[size_t(openCount++)], own.back());
        }
        std::sort(own.begin() + openCount, own.end(), startsBelow);
        edges = own.data();
        edgeCount = qsizetype(own.size());
    }
    // Active edges with their crossing x, kept in x order from line to line: the order only changes
    // where edges meet, so an insertion sort restores it in about linear time.
    struct Crossing
    {
        double x;
        int edge;
    };
    std::vector<Crossing> active;
    std::vector<QPointF> kept;

    // Edges that start at or below the chunk's first line and are still open there.
    qsizetype next = std::upper_bound(edges, edges + edgeCount, y, [](double v, const Edge &e) { return v < e.y0; })
                     - edges;
    for (qsizetype i = 0; i < next; ++i)
        if (edges[i].y1 > y)
            active.push_back({0.0, int(i)});

    auto push = [&](double a, double b) __attribute__((flatten)) {
        const double len = b > a ? b - a : a - b;
        if (job.keepMinLength ? len < job.minLength : len <= job.minLength)
            return;
        const auto tooFar = [&job](const QPointF &pa, const QPointF &pb) {
            return job.farLimit > 0
                   && (std::abs(pa.x()) > job.farLimit || std::abs(pa.y()) > job.farLimit
                       || std::abs(pb.x()) > job.farLimit || std::abs(pb.y()) > job.farLimit);
        };
        if (ends) {
            // The walk works out scene coordinates itself.
            if (job.farLimit > 0 && tooFar(job.frame.fromScan(a, y), job.frame.fromScan(b, y)))
                return;
            ends->push_back({a});
            ends->push_back({b});
            return;
        }
        const QPointF pa = job.frame.fromScan(a, y);
        const QPointF pb = job.frame.fromScan(b, y);
        if (tooFar(pa, pb))
            return;
        kept.push_back(pa);
        kept.push_back(pb);
    };

    for (qint64 line = chunk.first; line < chunk.last; ++line) {
        y = job.firstY + line * job.spacing;
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](const Crossing &c) { return edges[c.edge].y1 <= y; }),
                     active.end());
        while (next < edgeCount && edges[next].y0 <= y) {
            if (edges[next].y1 > y)
                active.push_back({0.0, int(next)});
            ++next;
        }
        if (active.size() < 2)
            continue;

        for (Crossing &c : active) {
            const Edge &e = edges[c.edge];
            c.x = e.x0 + (y - e.y0) * e.dxdy;
        }
        qsizetype moves = 0;
        const qsizetype count = qsizetype(active.size());
        const qsizetype budget = 8 * count + 64;
        for (qsizetype i = 1; i < count && moves <= budget; ++i) {
            const Crossing c = active[i];
            qsizetype j = i;
            for (; j > 0 && active[j - 1].x > c.x; --j)
                active[j] = active[j - 1];
            active[j] = c;
            moves += i - j;
        }
        if (moves > budget) // far from sorted (first line of a chunk, self-crossing input)
            std::sort(active.begin(), active.end(),
                      [](const Crossing &a, const Crossing &b) { return a.x < b.x; });

        kept.clear();
        const size_t endsBefore = ends ? ends->size() : 0;
        const qsizetype pairs = qsizetype(active.size()) / 2;
        if (job.alternate && (line & 1)) {
            for (qsizetype k = pairs - 1; k >= 0; --k)
                push(active[2 * k + 1].x, active[2 * k].x);
        } else {
            for (qsizetype k = 0; k < pairs; ++k)
                push(active[2 * k].x, active[2 * k + 1].x);
        }
        if constexpr (std::is_invocable_v<OnLine, qint64, qsizetype>) {
            if (ends->size() > endsBefore)
                onLine(line, qsizetype(ends->size() - endsBefore));
        } else if (!kept.empty()) {
            onLine(line, kept);
        }
    }
}

// The first line at or beyond y, by the scan's own arithmetic: 0 to lines.
qint64 firstLineFrom(const Job &job, qint64 lines, double perSpacing, double y)
{
    qint64 k = qint64(std::clamp(std::ceil((y - job.firstY) * perSpacing), 0.0, double(lines)));
    while (k > 0 && job.firstY + double(k - 1) * job.spacing >= y)
        --k;
    while (k < lines && job.firstY + double(k) * job.spacing < y)
        ++k;
    return k;
}

// Consecutive runs of lines holding about equal work each: a line costs its edge crossings and a
// little more. The work is counted over at most a few thousand groups of lines, one pass over the
// edges, so that a hatch of millions of lines is split without a count per line. A hatch too small
// to repay handing it to the pool stays one chunk. With edgeChunk, each edge's chunk is the one
// that holds its first line (the last for an edge beyond every line).
// Work (crossings, twice the lines and four times the edges, which a chunk sorts) a chunk holds
// at least: about a hundred microseconds.
constexpr double kMinChunkWork = 8192;
constexpr double kEdgeWork = 4;

// Whether a hatch may hold work for two chunks: not when even every edge crossing every line
// would not. Most shapes' hatches are far below that, and are then neither planned nor offered to
// the pool (whose lookup locks a mutex: many small hatches at once on the pool wait for it).
bool mayHoldTwoChunks(qsizetype edges, qint64 lines)
{
    return double(edges) * double(lines) + 2.0 * double(lines) + kEdgeWork * double(edges) >= 2 * kMinChunkWork;
}

QVector<Chunk> splitByWork(const QVector<Edge> &edges, const Job &job, qint64 lines, qint64 threads,
                           std::vector<int> *edgeChunk)
{
    constexpr qint64 minLines = 16;
    const double perSpacing = 1.0 / job.spacing;
    if (threads <= 1 || !mayHoldTwoChunks(edges.size(), lines)) {
        // One chunk: only its crossings are counted, as the groups below would sum them.
        Chunk c;
        c.last = lines;
        for (const Edge &e : edges) {
            const qint64 a = firstLineFrom(job, lines, perSpacing, e.y0);
            const qint64 b = firstLineFrom(job, lines, perSpacing, e.y1);
            if (b > a)
                c.crossings += qsizetype(b - a);
        }
        if (edgeChunk)
            edgeChunk->assign(size_t(edges.size()), 0);
        return {std::move(c)};
    }
    const qint64 per = (lines + 4095) / 4096;
    const qint64 groups = (lines + per - 1) / per; // only the last group may be short
    std::vector<double> crossings(size_t(groups), 0.0);
    std::vector<double> starting(size_t(groups), 0.0); // edges whose first line is in the group
    std::vector<double> full(size_t(groups) + 1, 0.0); // difference array of whole groups crossed
    // Lines [a, b) of an edge: those with y0 <= y < y1, exactly as the scan finds them.
    auto lineOf = [&job, lines, perSpacing](double y) { return firstLineFrom(job, lines, perSpacing, y); };
    if (edgeChunk)
        edgeChunk->resize(size_t(edges.size()));
    for (qsizetype i = 0; i < edges.size(); ++i) {
        const Edge &e = edges[i];
        const qint64 a = lineOf(e.y0);
        const qint64 first = std::min(a, lines - 1) / per;
        starting[size_t(first)] += 1;
        if (edgeChunk) // its group, until the groups are put into chunks
            (*edgeChunk)[size_t(i)] = int(first);
        const qint64 b = lineOf(e.y1);
        if (b <= a)
            continue;
        const qint64 ga = first, gb = (b - 1) / per; // a < b <= lines
        if (ga == gb) {
            crossings[size_t(ga)] += double(b - a);
            continue;
        }
        crossings[size_t(ga)] += double((ga + 1) * per - a);
        crossings[size_t(gb)] += double(b - gb * per);
        full[size_t(ga + 1)] += double(per);
        full[size_t(gb)] -= double(per);
    }
    double running = 0, total = 0;
    for (qint64 g = 0; g < groups; ++g) {
        running += full[size_t(g)];
        crossings[size_t(g)] += running;
        const qint64 inGroup = std::min(lines, (g + 1) * per) - g * per;
        total += crossings[size_t(g)] + 2.0 * double(inGroup) + kEdgeWork * starting[size_t(g)];
    }
    // A few chunks per thread even out what the estimate misses.
    const qint64 wanted = threads <= 1 ? 1 : std::clamp<qint64>(qint64(total / kMinChunkWork), 1, threads * 4);
    const double share = total / double(wanted);
    QVector<Chunk> chunks;
    chunks.reserve(wanted);
    Chunk c;
    double done = 0, held = 0;
    std::vector<int> chunkOfGroup(size_t(groups), 0);
    for (qint64 g = 0; g < groups; ++g) {
        chunkOfGroup[size_t(g)] = int(chunks.size());
        const qint64 end = std::min(lines, (g + 1) * per);
        held += crossings[size_t(g)];
        done += crossings[size_t(g)] + 2.0 * double(end - g * per) + kEdgeWork * starting[size_t(g)];
        if (end == lines || (done >= share * double(chunks.size() + 1) && end - c.first >= minLines)) {
            c.last = end;
            c.crossings = qsizetype(held);
            c.index = int(chunks.size());
            chunks.append(std::move(c));
            if (end == lines)
                break;
            c = Chunk();
            c.first = end;
            held = 0;
        }
    }
    if (edgeChunk)
        for (int &k : *edgeChunk)
            k = chunkOfGroup[size_t(k)];
    return chunks;
}

// Makes room for extra points at the end of out and returns where they go. The room is left
// unwritten (a resize would zero it all on this thread first, and fault in every page there): the
// caller fills every point of it, from the pool's threads or before cutting the list back.
QPointF *appendRoom(QList<QPointF> &out, qsizetype extra)
{
    const qsizetype start = out.size();
    QArrayDataPointer<QPointF> room(QTypedArrayData<QPointF>::allocate(start + extra), start + extra);
    if (!room.data())
        qBadAlloc();
    if (start > 0)
        std::memcpy(static_cast<void *>(room.data()), out.constData(), size_t(start) * sizeof(QPointF));
    out = QList<QPointF>(std::move(room));
    return out.data() + start;
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Whether the pen moves from a to b by a join: further than nothing and less than joinBelow, as
// std::hypot measures it. The square of the distance settles all but a near tie without it.
inline bool joins(const QPointF &a, const QPointF &b, double joinBelow)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double d2 = dx * dx + dy * dy;
    const double limit2 = joinBelow * joinBelow;
    if (d2 > 0 && d2 < limit2 * (1 - 1e-9))
        return true;
    if (d2 > limit2 * (1 + 1e-9))
        return false;
    const double gap = distance(a, b);
    return gap < joinBelow && gap > 0;
}

// Greedy nearest-neighbour order: from the pen position, the nearest end of any remaining segment
// is taken next (ties to the lower segment index, its start before its end) and the segment is run
// from that end. The pen starts at the first scanned segment's start.
void orderNearest(std::vector<EndpointRows::Slot> &&all, const QVector<EndpointRows::Row> &rows,
                  const EndpointRows::Lines &lines, bool join, double joinBelow, QList<QPointF> &out)
{
    EndpointRows ends(std::move(all), rows, lines, true);
    if (ends.aliveCount() == 0)
        return;
    // Written through a pointer into room made beforehand (a join per segment at most), then cut
    // to what was written.
    QPointF *dst = appendRoom(out, ends.aliveCount() * (join ? 2 : 1));
    QPointF at; // where the pen is
    bool first = true;
    ends.takeAll([&](const QPointF &from, const QPointF &to) {
        if (join && !first && joins(at, from, joinBelow)) {
            *dst++ = at;
            *dst++ = from;
        }
        *dst++ = from;
        *dst++ = to;
        at = to;
        first = false;
    });
    out.resize(dst - out.data());
}

} // namespace

QPointF ScanLineHatcher::direction(int angle)
{
    const Frame frame(angle);
    return frame.fromScan(1, 0);
}

bool ScanLineHatcher::hatch(const QList<QPolygonF> &polygons, const Settings &settings,
                            QList<QPointF> &out)
{
    const double spacing = settings.spacing;
    if (!(spacing > 0) || !std::isfinite(spacing) || polygons.isEmpty())
        return true;
    if (!finitePolygons(polygons)) {
        qWarning() << "fill.cpp/ScanLineHatcher.cpp ScanLineHatcher::hatch: non-finite coordinate, no hatch";
        return false;
    }

    Job job;
    job.frame = Frame(settings.angle);
    job.spacing = spacing;
    job.keepMinLength = settings.keepMinLength;
    job.minLength = settings.minLength;
    job.farLimit = settings.farLimit;
    const int pattern = settings.pattern;
    job.alternate = pattern == 1 || pattern == 2 || pattern == 5;

    QVector<Edge> edges;
    qsizetype vertices = 0;
    for (const QPolygonF &polygon : polygons)
        vertices += polygon.size();
    edges.reserve(vertices);
    double minY = std::numeric_limits<double>::max();
    double maxY = std::numeric_limits<double>::lowest();
    for (const QPolygonF &polygon : polygons) {
        const qsizetype n = polygon.size();
        if (n < 2)
            continue;
        QPointF prev = job.frame.toScan(polygon.last());
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF cur = job.frame.toScan(polygon[i]);
            minY = std::min(minY, cur.y());
            maxY = std::max(maxY, cur.y());
            if (cur.y() != prev.y()) {
                const QPointF &lo = cur.y() < prev.y() ? cur : prev;
                const QPointF &hi = cur.y() < prev.y() ? prev : cur;
                edges.append({lo.y(), hi.y(), lo.x(), (hi.x() - lo.x()) / (hi.y() - lo.y())});
            }
            prev = cur;
        }
    }
    if (edges.size() < 2)
        return true;
    // The ordered patterns spend most of their time in the nearest-end walk, which is one thread's
    // work: splitting their scan over the pool and joining the chunks' ends again costs about as
    // much as it saves, and more on many thin spikes, so they stay on the caller's thread.
    const bool ordered = pattern == 3 || pattern == 4;
    job.edges = &edges;

    job.firstY = minY + settings.firstOffset;
    const double lastY = maxY - settings.lastOffset;
    if (job.firstY > lastY)
        return true;
    const double span = std::floor((lastY - job.firstY) / spacing);
    if (!(span < double(kMaxLines))) {
        qWarning() << "fill.cpp/ScanLineHatcher.cpp ScanLineHatcher::hatch: spacing" << spacing
                   << "needs more than" << kMaxLines << "lines, no hatch";
        return false;
    }
    const qint64 lines = qint64(span) + 1;
    QThreadPool *pool = ordered || !mayHoldTwoChunks(edges.size(), lines) ? nullptr : QThreadPool::globalInstance();
    const qint64 threads = pool ? std::max(1, pool->maxThreadCount()) : 1;

    // Chunks of consecutive lines; small hatches stay on the caller's thread.
    std::vector<int> edgeChunk;
    QVector<Chunk> chunks = splitByWork(edges, job, lines, threads, threads > 1 ? &edgeChunk : nullptr);
    const bool parallel = chunks.size() > 1 && threads > 1;
    // On the pool the chunks sort their own edges; otherwise they are sorted here, once.
    if (parallel)
        job.edgeChunk = &edgeChunk;
    else
        std::sort(edges.begin(), edges.end(), startsBelow);
    // On the pool each worker takes the next chunk in line until none is left, so that chunks of
    // uneven cost still keep every thread busy to the end.
    auto forEachChunk = [&](auto &&work) {
        if (!parallel) {
            for (Chunk &c : chunks)
                work(c);
            return;
        }
        // Generation hatches on the pool itself: the free threads help, none is waited for.
        std::atomic<qsizetype> next{0};
        PoolWork::alongside(std::min<qsizetype>(threads, chunks.size()) - 1, [&] {
            for (qsizetype i = next++; i < chunks.size(); i = next++)
                work(chunks[i]);
        });
    };

    const double joinBelow = 2.0 * spacing;
    if (pattern == 3 || pattern == 4) {
        // One pass: each chunk keeps its ends, which the walk reads in place. Room for them is
        // made once, from the edge crossings of the chunk's lines (a kept end is one of them).
        forEachChunk([&job](Chunk &c) {
            const qsizetype room = c.crossings + 2;
            c.nearEnds.reserve(size_t(room));
            // A row per line at most, written in place.
            c.nearRows.resize(c.last - c.first);
            EndpointRows::Row *const firstRow = c.nearRows.data();
            EndpointRows::Row *row = firstRow;
            // Each row is linked to the one before while both are at hand. A scan line's ends come
            // in order along it.
            scanChunk(job, c, &c.nearEnds, [&c, firstRow, &row](qint64 line, qsizetype count) {
                const int end = int(c.nearEnds.size());
                if (row != firstRow)
                    EndpointRows::link(c.nearEnds.data(), end - int(count + row[-1].count), end - int(count), end);
                *row++ = {line, count};
            });
            c.nearRows.resize(row - firstRow);
        });
        // One chunk hands its ends over; several are put side by side.
        std::vector<EndpointRows::Slot> ends;
        QVector<EndpointRows::Row> rows;
        if (chunks.size() == 1) {
            ends = std::move(chunks.first().nearEnds);
            rows = std::move(chunks.first().nearRows);
        } else {
            qsizetype endCount = 0, rowCount = 0;
            for (const Chunk &c : std::as_const(chunks)) {
                endCount += qsizetype(c.nearEnds.size());
                rowCount += c.nearRows.size();
            }
            ends.reserve(size_t(endCount));
            rows.reserve(rowCount);
            int lastRow = -1; // start of the last row so far
            for (Chunk &c : chunks) {
                if (c.nearRows.isEmpty())
                    continue;
                // Places within the chunk become places in the whole; its first row is linked
                // to the row before it.
                const int offset = int(ends.size());
                for (EndpointRows::Slot slot : c.nearEnds) {
                    slot.above += offset;
                    slot.below += offset;
                    ends.push_back(slot);
                }
                if (lastRow >= 0)
                    EndpointRows::link(ends.data(), lastRow, offset, offset + int(c.nearRows.first().count));
                lastRow = int(ends.size()) - int(c.nearRows.last().count);
                rows.append(c.nearRows);
                std::vector<EndpointRows::Slot>().swap(c.nearEnds);
            }
        }
        orderNearest(std::move(ends), rows, {spacing, job.firstY, job.frame.c, job.frame.s}, pattern == 4, joinBelow,
                     out);
        return true;
    }

    const bool bow = pattern == 2;
    if (!bow) {
        // Without joins a chunk holds at most its crossings: each writes into room that large in
        // the output, and the gaps that lines dropping segments leave are closed afterwards.
        qsizetype room = 0;
        for (Chunk &c : chunks) {
            c.offset = room;
            room += c.crossings;
        }
        if (room == 0)
            return true;
        const qsizetype start = out.size();
        QPointF *target = appendRoom(out, room);
        std::atomic<bool> overflow{false};
        forEachChunk([&job, target, &overflow](Chunk &c) {
            QPointF *const begin = target + c.offset;
            QPointF *dst = begin;
            QPointF *const end = begin + c.crossings;
            scanChunk(job, c, nullptr, [&dst, end, &overflow](qint64, const std::vector<QPointF> &points) {
                if (qsizetype(points.size()) > end - dst) {
                    overflow = true;
                    return;
                }
                std::memcpy(static_cast<void *>(dst), points.data(), points.size() * sizeof(QPointF));
                dst += points.size();
            });
            c.written = dst - begin;
        });
        if (!overflow) {
            qsizetype at = 0;
            for (const Chunk &c : std::as_const(chunks)) {
                if (c.offset != at && c.written > 0)
                    std::memmove(static_cast<void *>(target + at), target + c.offset,
                                 size_t(c.written) * sizeof(QPointF));
                at += c.written;
            }
            out.resize(start + at);
            if (at < room / 2)
                out.squeeze();
            return true;
        }
        // The count missed a crossing, which cannot happen: the buffered way is always right.
        out.resize(start);
    }
    // Room for all a chunk can hold: its crossings and, for the bow, a join per line and one
    // before it. Each chunk's points are put in place as soon as the chunks before it are, while
    // they are still in cache: whoever finishes the chunk that completes a run in line places it.
    qsizetype room = 0;
    for (const Chunk &c : std::as_const(chunks))
        room += c.crossings + (bow ? 2 * qsizetype(c.last - c.first) + 2 : 0);
    if (room == 0)
        return true;
    const qsizetype start = out.size();
    QPointF *const target = appendRoom(out, room);
    Chunk *const all = chunks.data();
    const qsizetype chunkCount = chunks.size();
    std::vector<char> finished(size_t(chunkCount), 0);
    std::mutex placing;
    qsizetype placed = 0, total = 0; // chunks placed, and the points they take
    qsizetype unfit = chunkCount;    // the first chunk past the room (the count missed a crossing)
    bool havePrevious = false;
    QPointF previous;
    const auto copy = [](Chunk &p, QPointF *base) {
        QPointF *dst = base + p.offset;
        if (p.joinBefore) {
            *dst++ = p.joinFrom;
            *dst++ = p.kept.front();
        }
        if (!p.kept.empty())
            std::memcpy(static_cast<void *>(dst), p.kept.data(), p.kept.size() * sizeof(QPointF));
        std::vector<QPointF>().swap(p.kept);
    };
    forEachChunk([&](Chunk &c) {
        c.kept.reserve(size_t(c.crossings) + (bow ? size_t(2 * (c.last - c.first)) : 0));
        scanChunk(job, c, nullptr, [&c, bow, joinBelow](qint64, const std::vector<QPointF> &points) {
            if (bow) {
                // A join from each line's last point to the next line's first, when they are
                // close: a zero-length join would only burn a dot.
                if (!c.any)
                    c.firstPoint = points.front();
                else if (joins(c.lastPoint, points.front(), joinBelow)) {
                    c.kept.push_back(c.lastPoint);
                    c.kept.push_back(points.front());
                }
                c.lastPoint = points.back();
            }
            c.any = true;
            c.kept.insert(c.kept.end(), points.cbegin(), points.cend());
        });
        QVarLengthArray<Chunk *, 16> ready;
        {
            const std::lock_guard<std::mutex> lock(placing);
            finished[size_t(&c - all)] = 1;
            while (placed < chunkCount && finished[size_t(placed)]) {
                Chunk &p = all[placed++];
                // Bow: the join from the previous chunk's last point.
                if (bow && p.any) {
                    if (havePrevious && joins(previous, p.firstPoint, joinBelow)) {
                        p.joinBefore = true;
                        p.joinFrom = previous;
                    }
                    previous = p.lastPoint;
                    havePrevious = true;
                }
                p.offset = total;
                total += qsizetype(p.kept.size()) + (p.joinBefore ? 2 : 0);
                if (total > room && unfit == chunkCount)
                    unfit = placed - 1;
                if (unfit == chunkCount)
                    ready.append(&p);
            }
        }
        for (Chunk *p : ready)
            copy(*p, target);
    });
    out.resize(start + total);
    for (qsizetype i = unfit; i < chunkCount; ++i)
        copy(all[i], out.data() + start);
    if (total < room / 2)
        out.squeeze();
    return true;
}
