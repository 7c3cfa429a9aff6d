#include "dxf/dx_iface.h"

#include "services/CommonApi.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <cstring>
#include <istream>
#include <streambuf>

namespace {
const char *kSource = "dxf.cpp/dx_iface.cpp";

constexpr double kDegree = M_PI / 180.0;

dx_coord coord(double x, double y, double z)
{
    return dx_coord{x, y, z};
}

// Fills a dx_data from dxflib's callbacks. Vertices, knots and control points arrive after the
// entity they belong to and are added to it; any other entity ends that entity.
class Collector : public DL_CreationAdapter
{
public:
    // modelOnly: the entities of paper space are left out.
    Collector(dx_data *data, bool modelOnly) : m_data(data), m_current(&data->mBlock), m_modelOnly(modelOnly) {}

    void setVariableInt(const std::string &key, int value, int) override
    {
        if (key == "$INSUNITS")
            m_data->insUnits = value;
    }
    void addLayer(const DL_LayerData &d) override { m_data->layers.push_back(d.name); }
    void addLinetype(const DL_LinetypeData &d) override { m_data->lineTypes.push_back(d.name); }
    void addTextStyle(const DL_StyleData &d) override { m_data->textStyles.push_back(d.name); }

    void addBlock(const DL_BlockData &d) override
    {
        auto block = std::make_unique<dx_ifaceBlock>();
        block->name = d.name;
        block->base = coord(d.bpx, d.bpy, d.bpz);
        block->flags = d.flags;
        m_current = block.get();
        m_data->blocks.push_back(std::move(block));
        endOpen();
    }
    void endBlock() override
    {
        m_current = &m_data->mBlock;
        endOpen();
    }

    void addPoint(const DL_PointData &) override { add(std::make_unique<dx_entity>(dx_type::Point)); }
    void addXLine(const DL_XLineData &) override { add(std::make_unique<dx_entity>(dx_type::XLine)); }
    void addRay(const DL_RayData &) override { add(std::make_unique<dx_entity>(dx_type::Ray)); }
    void addLine(const DL_LineData &d) override
    {
        auto e = std::make_unique<dx_line>();
        e->p1 = coord(d.x1, d.y1, d.z1);
        e->p2 = coord(d.x2, d.y2, d.z2);
        add(std::move(e));
    }
    void addArc(const DL_ArcData &d) override
    {
        auto e = std::make_unique<dx_arc>(dx_type::Arc);
        e->centre = coord(d.cx, d.cy, d.cz);
        e->extrusion = normal();
        e->radius = d.radius;
        e->startAngle = d.angle1 * kDegree;
        e->endAngle = d.angle2 * kDegree;
        add(std::move(e));
    }
    void addCircle(const DL_CircleData &d) override
    {
        auto e = std::make_unique<dx_arc>(dx_type::Circle);
        e->centre = coord(d.cx, d.cy, d.cz);
        e->extrusion = normal();
        e->radius = d.radius;
        e->endAngle = 2 * M_PI;
        add(std::move(e));
    }
    void addEllipse(const DL_EllipseData &d) override
    {
        auto e = std::make_unique<dx_ellipse>();
        e->centre = coord(d.cx, d.cy, d.cz);
        e->majorAxis = coord(d.mx, d.my, d.mz);
        e->extrusion = normal();
        e->ratio = d.ratio;
        e->startParam = d.angle1;
        e->endParam = d.angle2;
        add(std::move(e));
    }
    // LWPOLYLINE and POLYLINE arrive alike; both are drawn by the same rules.
    void addPolyline(const DL_PolylineData &d) override
    {
        auto e = std::make_unique<dx_polyline>(dx_type::LWPolyline);
        e->flags = d.flags;
        // The elevation is code 38 of an LWPOLYLINE and the z of a POLYLINE's own point.
        e->extrusion = normal();
        e->elevation = getExtrusion()->getElevation();
        m_polyline = static_cast<dx_polyline *>(add(std::move(e)));
    }
    void addVertex(const DL_VertexData &d) override
    {
        if (m_polyline)
            m_polyline->vertices.push_back(dx_vertex{d.x, d.y, d.bulge});
    }
    void addSpline(const DL_SplineData &d) override
    {
        auto e = std::make_unique<dx_spline>();
        e->degree = int(qMin<unsigned>(d.degree, 1000000u));
        e->flags = d.flags;
        m_spline = static_cast<dx_spline *>(add(std::move(e)));
    }
    void addControlPoint(const DL_ControlPointData &d) override
    {
        if (m_spline) {
            m_spline->controlPoints.push_back(coord(d.x, d.y, d.z));
            m_spline->weights.push_back(d.w);
        }
    }
    void addFitPoint(const DL_FitPointData &d) override
    {
        if (m_spline)
            m_spline->fitPoints.push_back(coord(d.x, d.y, d.z));
    }
    void addKnot(const DL_KnotData &d) override
    {
        if (m_spline)
            m_spline->knots.push_back(d.k);
    }
    void addInsert(const DL_InsertData &d) override
    {
        auto e = std::make_unique<dx_insert>();
        e->name = d.name;
        e->point = coord(d.ipx, d.ipy, d.ipz);
        e->extrusion = normal();
        e->xScale = d.sx;
        e->yScale = d.sy;
        e->angle = d.angle * kDegree;
        e->columns = d.cols;
        e->rows = d.rows;
        e->columnSpacing = d.colSp;
        e->rowSpacing = d.rowSp;
        add(std::move(e));
    }
    void addTrace(const DL_TraceData &d) override { add(corners(dx_type::Trace, d, normal())); }
    void add3dFace(const DL_3dFaceData &d) override { add(corners(dx_type::Face3d, d, kWorldNormal)); }
    void addSolid(const DL_SolidData &d) override { add(corners(dx_type::Solid, d, normal())); }
    // Long MTEXT comes in chunks before its last piece.
    void addMTextChunk(const std::string &text) override { m_chunks += text; }
    void addMText(const DL_MTextData &d) override
    {
        auto e = std::make_unique<dx_text>(dx_type::MText);
        e->text = m_chunks + d.text;
        m_chunks.clear();
        e->point = coord(d.ipx, d.ipy, d.ipz);
        e->extrusion = normal();
        e->height = d.height;
        e->angle = d.angle;
        add(std::move(e));
    }
    void addText(const DL_TextData &d) override
    {
        auto e = std::make_unique<dx_text>(dx_type::Text);
        e->text = d.text;
        e->point = coord(d.ipx, d.ipy, d.ipz);
        e->extrusion = normal();
        e->height = d.height;
        e->angle = d.angle * kDegree;
        add(std::move(e));
    }
    void addDimAlign(const DL_DimensionData &, const DL_DimAlignedData &) override { dimension(); }
    void addDimLinear(const DL_DimensionData &, const DL_DimLinearData &) override { dimension(); }
    void addDimRadial(const DL_DimensionData &, const DL_DimRadialData &) override { dimension(); }
    void addDimDiametric(const DL_DimensionData &, const DL_DimDiametricData &) override { dimension(); }
    void addDimAngular(const DL_DimensionData &, const DL_DimAngular2LData &) override { dimension(); }
    void addDimAngular3P(const DL_DimensionData &, const DL_DimAngular3PData &) override { dimension(); }
    void addDimOrdinate(const DL_DimensionData &, const DL_DimOrdinateData &) override { dimension(); }
    void addLeader(const DL_LeaderData &) override { add(std::make_unique<dx_entity>(dx_type::Leader)); }
    void addHatch(const DL_HatchData &) override { add(std::make_unique<dx_entity>(dx_type::Hatch)); }
    void addImage(const DL_ImageData &d) override
    {
        auto e = std::make_unique<dx_ifaceImg>();
        e->ref = d.ref;
        e->point = coord(d.ipx, d.ipy, d.ipz);
        if (dx_entity *kept = add(std::move(e)))
            m_data->images.push_back(static_cast<dx_ifaceImg *>(kept));
    }
    void linkImage(const DL_ImageDefData &d) override
    {
        for (dx_ifaceImg *image : m_data->images) {
            if (image->ref == d.ref)
                image->path = d.file;
        }
    }

private:
    template<typename D>
    static std::unique_ptr<dx_entity> corners(dx_type t, const D &d, const dx_coord &extrusion)
    {
        auto e = std::make_unique<dx_solid>(t);
        for (int i = 0; i < 4; ++i)
            e->corner[i] = coord(d.x[i], d.y[i], d.z[i]);
        e->extrusion = extrusion;
        return e;
    }
    // dxflib sets the extrusion of the entity it is about to report.
    dx_coord normal()
    {
        const double *d = getExtrusion()->getDirection();
        return coord(d[0], d[1], d[2]);
    }
    void dimension() { add(std::make_unique<dx_entity>(dx_type::Dimension)); }
    void endOpen()
    {
        m_polyline = nullptr;
        m_spline = nullptr;
    }
    // The entity as kept; null when it is not.
    dx_entity *add(std::unique_ptr<dx_entity> e)
    {
        endOpen();
        // The entities section also holds the active layout's entities (paper space): only the
        // model is drawn. Vertices and knots that follow such an entity go nowhere.
        if (m_current == &m_data->mBlock && getAttributes().isInPaperSpace()) {
            if (m_modelOnly)
                return nullptr;
            e->paperSpace = true;
        }
        m_current->entities.push_back(std::move(e));
        return m_current->entities.back().get();
    }

    dx_data *m_data;
    dx_ifaceBlock *m_current;
    dx_polyline *m_polyline = nullptr;
    dx_spline *m_spline = nullptr;
    std::string m_chunks;
    bool m_modelOnly;
};

bool isBinaryDxf(const QByteArray &head)
{
    return head.startsWith("AutoCAD Binary DXF");
}

// The sentinel that opens a binary DXF file.
constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
constexpr qsizetype kBinaryHead = sizeof(kBinarySentinel); // with its NUL

enum class BinaryValue { String, Double, Int16, Int32, Int64, Bool, Chunk, Unknown };

// How a binary DXF stores the value of each group code, by the ranges of the format's group code
// value types; a code in none of them has no size to read.
struct BinaryRange
{
    int first, last;
    BinaryValue kind;
};
constexpr BinaryRange kBinaryRanges[] = {
    {0, 9, BinaryValue::String},      {10, 59, BinaryValue::Double},    {60, 79, BinaryValue::Int16},
    {90, 99, BinaryValue::Int32},     {100, 102, BinaryValue::String},  {105, 105, BinaryValue::String},
    {110, 149, BinaryValue::Double},  {160, 169, BinaryValue::Int64},   {170, 179, BinaryValue::Int16},
    {210, 239, BinaryValue::Double},  {270, 289, BinaryValue::Int16},   {290, 299, BinaryValue::Bool},
    {300, 309, BinaryValue::String},  {310, 319, BinaryValue::Chunk},   {320, 369, BinaryValue::String},
    {370, 389, BinaryValue::Int16},   {390, 399, BinaryValue::String},  {400, 409, BinaryValue::Int16},
    {410, 419, BinaryValue::String},  {420, 429, BinaryValue::Int32},   {430, 439, BinaryValue::String},
    {440, 459, BinaryValue::Int32},   {460, 469, BinaryValue::Double},  {470, 481, BinaryValue::String},
    {999, 999, BinaryValue::String},  {1000, 1003, BinaryValue::String}, {1004, 1004, BinaryValue::Chunk},
    {1005, 1009, BinaryValue::String}, {1010, 1059, BinaryValue::Double}, {1060, 1070, BinaryValue::Int16},
    {1071, 1071, BinaryValue::Int32},
};

BinaryValue binaryValue(int code)
{
    for (const BinaryRange &r : kBinaryRanges) {
        if (code < r.first)
            break;
        if (code <= r.last)
            return r.kind;
    }
    return BinaryValue::Unknown;
}

// The tags of a binary DXF written as its text twin: one code line and one value line each,
// numbers in a form that reads back exactly. Group codes are one byte (255 before a two-byte
// code) in files of R12 and before, two bytes after. False, with where it stopped, when the data
// end inside a tag or hold a code the format does not have.
bool binaryTagsToText(const QByteArray &bytes, bool wideCodes, QByteArray *text, qsizetype *stoppedAt)
{
    const uchar *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype at = kBinaryHead;
    const auto fail = [&] {
        *stoppedAt = at;
        return false;
    };
    const auto little = [&](int size) {
        quint64 v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | d[at + i];
        at += size;
        return v;
    };
    text->clear();
    text->reserve(n * 2);
    while (at < n) {
        int code;
        if (wideCodes) {
            if (n - at < 2)
                return fail();
            code = int(qint16(little(2)));
        } else {
            code = d[at++];
            if (code == 255) {
                if (n - at < 2)
                    return fail();
                code = int(qint16(little(2)));
            }
        }
        const BinaryValue kind = binaryValue(code);
        QByteArray value;
        switch (kind) {
        case BinaryValue::String: {
            const uchar *nul = static_cast<const uchar *>(memchr(d + at, 0, size_t(n - at)));
            if (!nul)
                return fail();
            value = QByteArray(reinterpret_cast<const char *>(d + at), nul - (d + at));
            // A line break inside a value would start a group of its own in the text.
            value.replace('\r', ' ').replace('\n', ' ');
            at = nul - d + 1;
            break;
        }
        case BinaryValue::Double: {
            if (n - at < 8)
                return fail();
            const quint64 bits = little(8);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            value = QByteArray::number(v, 'g', 17);
            break;
        }
        case BinaryValue::Int16:
        case BinaryValue::Int32:
        case BinaryValue::Int64:
        case BinaryValue::Bool: {
            // Integers of 2, 4 and 8 bytes, and a flag of one, signed as the format stores them.
            const int size = kind == BinaryValue::Int16 ? 2 : kind == BinaryValue::Int32 ? 4 : kind == BinaryValue::Int64 ? 8 : 1;
            if (n - at < size)
                return fail();
            const quint64 bits = little(size);
            const int shift = 64 - 8 * size;
            value = kind == BinaryValue::Bool ? QByteArray::number(int(bits))
                                              : QByteArray::number(qint64(bits << shift) >> shift);
            break;
        }
        case BinaryValue::Chunk: {
            if (n - at < 1)
                return fail();
            const qsizetype length = d[at++];
            if (n - at < length)
                return fail();
            value = QByteArray(reinterpret_cast<const char *>(d + at), length).toHex().toUpper();
            at += length;
            break;
        }
        case BinaryValue::Unknown: at -= wideCodes ? 2 : 1; return fail();
        }
        text->append(QByteArray::number(code));
        text->append('\n');
        text->append(value);
        text->append('\n');
        if (code == 0 && value == "EOF")
            break;
    }
    return true;
}

bool binaryToText(const QByteArray &bytes, QByteArray *text, qsizetype *stoppedAt)
{
    const uchar *d = reinterpret_cast<const uchar *>(bytes.constData()) + kBinaryHead;
    const qsizetype n = bytes.size() - kBinaryHead;
    // The first tag is code 0 or 999. Two zero bytes are code 0 in two bytes, or in one-byte
    // codes code 0 with an empty string: the reading that gets through decides.
    if (n >= 2 && d[0] == 0 && d[1] == 0) {
        qsizetype wideStop = 0;
        if (binaryTagsToText(bytes, true, text, &wideStop))
            return true;
        // Read so, the data must come to their end tag: two zero bytes alone are no drawing.
        if (binaryTagsToText(bytes, false, text, stoppedAt) && text->endsWith("\n0\nEOF\n"))
            return true;
        *stoppedAt = std::max(*stoppedAt, wideStop);
        return false;
    }
    return binaryTagsToText(bytes, n >= 2 && d[0] == 0xE7 && d[1] == 0x03, text, stoppedAt);
}

// Reads a byte buffer in place, a window at a time, telling how far the reading got.
class MemoryBuffer : public std::streambuf
{
public:
    MemoryBuffer(const QByteArray &bytes, const std::function<void(qint64)> &consumed)
        : m_begin(const_cast<char *>(bytes.constData())), m_end(m_begin + bytes.size()), m_consumed(consumed)
    {
        advance(m_begin);
    }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (egptr() >= m_end)
            return traits_type::eof();
        advance(egptr());
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr qsizetype kWindow = 1 << 20;
    void advance(char *from)
    {
        setg(m_begin, from, std::min(from + kWindow, m_end));
        if (m_consumed)
            m_consumed(from - m_begin);
    }
    char *m_begin;
    char *m_end;
    std::function<void(qint64)> m_consumed;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The group code as dxflib takes it: the digits at the start of the line; -1 when there are none.
int leadingNumber(const char *begin, const char *end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    bool negative = false;
    if (begin < end && (*begin == '-' || *begin == '+'))
        negative = *begin++ == '-';
    if (begin == end || *begin < '0' || *begin > '9')
        return -1;
    int v = 0;
    for (; begin < end && *begin >= '0' && *begin <= '9' && v < 100000; ++begin)
        v = v * 10 + (*begin - '0');
    return negative ? -1 : v;
}

// A count as dxflib reads it (strtol): white space, a sign and the digits at the start, whatever
// follows them ("605555555?" is 605555555); ok is false when there are no digits. Large values
// stay large.
qint64 leadingCount(const char *begin, const char *end, bool *ok)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    bool negative = false;
    if (begin < end && (*begin == '-' || *begin == '+'))
        negative = *begin++ == '-';
    *ok = begin < end && *begin >= '0' && *begin <= '9';
    qint64 v = 0;
    for (; begin < end && *begin >= '0' && *begin <= '9'; ++begin)
        v = std::min<qint64>(v * 10 + (*begin - '0'), qint64(1) << 40);
    return negative ? -v : v;
}

// A value that holds no characters to read a number from: only white space, or a string that a
// NUL ends before anything else.
bool blank(const char *begin, const char *end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    return begin == end || *begin == '\0';
}

// The counts dxflib allocates arrays for before their values arrive: LWPOLYLINE vertices,
// SPLINE knots, control and fit points, LEADER vertices.
bool isCountCode(int code)
{
    return code == 90 || code == 72 || code == 73 || code == 74 || code == 76;
}

// Group codes whose values dxflib reads as numbers.
bool isNumberCode(int code)
{
    return (code >= 10 && code <= 99) || (code >= 110 && code <= 299) || (code >= 370 && code <= 389)
           || (code >= 400 && code <= 409) || (code >= 420 && code <= 429) || (code >= 440 && code <= 469)
           || (code >= 1010 && code <= 1071);
}

// dxflib reads each line into a buffer of this many bytes, the line end included; a longer line
// stops its stream for good without ending the read.
constexpr qsizetype kMaxLineBytes = 1023;
// The pieces a long MTEXT string is cut into, as the file format itself cuts it.
constexpr qsizetype kMTextChunk = 250;

// The entities whose counts dxflib allocates arrays for.
bool allocatesForCounts(const QByteArray &entity)
{
    return entity == "LWPOLYLINE" || entity == "SPLINE" || entity == "LEADER";
}

// The length of bytes[begin, begin + n) shortened to whole UTF-8 characters where it cuts one.
qsizetype wholeCharacters(const char *begin, qsizetype n)
{
    qsizetype cut = n;
    while (cut > 0 && cut > n - 4 && (uchar(begin[cut]) & 0xC0) == 0x80)
        --cut;
    return cut > 0 ? cut : n;
}

QByteArray trimmed(const char *begin, const char *end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    while (end > begin && isSpace(end[-1]))
        --end;
    return QByteArray(begin, end - begin);
}

// Makes the text safe for dxflib:
// - it sizes some arrays by the count a file announces and fills them at once: an absurd count
//   would take the machine's memory, and no count can exceed the groups of its entity; a count
//   repeated in one entity would allocate again each time, so only the first is kept;
// - an empty number leaves its variable unset there: it reads as 0 here;
// - no line may be longer than its buffer: a long MTEXT string is cut into chunks, any other long
//   value is shortened, a long code line is its number;
// - after "101 Embedded Object" an MTEXT repeats its point and height with other meanings
//   (direction, column width): that part is left out, since dxflib keeps the last values.
QByteArray sanitized(const QByteArray &bytes)
{
    const qint64 limit = bytes.count('\n') / 2 + 1;
    const char *d = bytes.constData();
    const char *end = d + bytes.size();
    struct Fix
    {
        qsizetype begin, length;
        QByteArray replacement;
        bool keep = true;
    };
    std::vector<Fix> fixes; // lines to replace, in file order
    struct Count
    {
        size_t fix;
        qint64 value;
    };
    std::vector<Count> counts; // the counts of the current entity, settled at its end
    std::vector<int> seenCodes;
    qint64 groups = 0;  // the groups of the current entity
    QByteArray entity;
    bool embedded = false; // in the embedded object of an MTEXT
    const auto endEntity = [&] {
        for (const Count &c : counts) {
            Fix &f = fixes[c.fix];
            const qint64 v = std::clamp<qint64>(c.value, 0, groups);
            f.replacement = QByteArray::number(v);
            f.keep = v != c.value || f.keep;
        }
        counts.clear();
        seenCodes.clear();
        groups = 0;
        embedded = false;
    };
    const char *line = d;
    const char *codeBegin = d;
    int code = -1;
    bool codeLine = true;
    while (line < end) {
        const char *nl = static_cast<const char *>(memchr(line, '\n', size_t(end - line)));
        const char *stop = nl ? nl : end;
        const char *next = nl ? nl + 1 : end;
        if (codeLine) {
            codeBegin = line;
            code = leadingNumber(line, stop);
            if (stop - line > kMaxLineBytes)
                fixes.push_back({line - d, stop - line, QByteArray::number(code < 0 ? 999 : code)});
        } else {
            if (code == 0) {
                endEntity();
                entity = trimmed(line, stop);
            } else {
                ++groups;
            }
            const bool mtext = entity == "MTEXT";
            if (mtext && code == 101)
                embedded = true;
            // Replaces the whole group, its code line included.
            const auto replaceGroup = [&](const char *to, QByteArray replacement) {
                if (!fixes.empty() && fixes.back().begin == codeBegin - d)
                    fixes.pop_back();
                fixes.push_back({codeBegin - d, to - codeBegin, std::move(replacement)});
            };
            if (embedded) {
                replaceGroup(next, QByteArray());
            } else if (code >= 0 && isNumberCode(code) && blank(line, stop)) {
                fixes.push_back({line - d, stop - line, "0"});
            } else if (code >= 0 && isCountCode(code) && allocatesForCounts(entity)) {
                bool ok = false;
                const qint64 v = leadingCount(line, stop, &ok);
                if (std::find(seenCodes.begin(), seenCodes.end(), code) != seenCodes.end()) {
                    replaceGroup(next, QByteArray());
                } else {
                    seenCodes.push_back(code);
                    fixes.push_back({line - d, stop - line, QByteArray(), !ok});
                    counts.push_back({fixes.size() - 1, ok ? v : 0});
                }
            } else if (code >= 0 && isCountCode(code)) {
                bool ok = false;
                const qint64 v = leadingCount(line, stop, &ok);
                if (ok && (v > limit || v < 0))
                    fixes.push_back({line - d, stop - line, QByteArray::number(v < 0 ? 0 : limit)});
            } else if (stop - line > kMaxLineBytes) {
                if (mtext && (code == 1 || code == 3)) {
                    // The whole group becomes chunks (code 3) and, for the text's end, its code.
                    QByteArray group;
                    const char *at = line;
                    while (stop - at > kMTextChunk) {
                        const qsizetype n = wholeCharacters(at, kMTextChunk);
                        group += "3\n" + QByteArray(at, n) + '\n';
                        at += n;
                    }
                    group += QByteArray::number(code) + '\n' + QByteArray(at, stop - at);
                    replaceGroup(stop, std::move(group));
                } else {
                    fixes.push_back({line - d, stop - line, QByteArray(line, wholeCharacters(line, kMaxLineBytes - 1))});
                }
            }
        }
        codeLine = !codeLine;
        line = next;
    }
    endEntity();
    QByteArray out;
    qsizetype at = 0;
    for (const Fix &f : fixes) {
        if (!f.keep)
            continue;
        if (out.isEmpty())
            out.reserve(bytes.size() + qsizetype(fixes.size()));
        out.append(d + at, f.begin - at);
        out.append(f.replacement);
        at = f.begin + f.length;
    }
    if (at == 0)
        return bytes;
    out.append(d + at, bytes.size() - at);
    return out;
}
} // namespace

dx_iface::dx_iface()
    : m_data(std::make_unique<dx_data>()), m_placed(CommonApi::metricToDraw(kMaxDrawingCoordinate))
{
}

dx_iface::~dx_iface() = default;

namespace {
std::atomic<qint64> s_filesRead{0};
} // namespace

qint64 dx_iface::filesRead()
{
    return s_filesRead.load(std::memory_order_relaxed);
}

bool dx_iface::printText(const std::string &fileName, dx_data *data, QPainterPath &path, std::string openName)
{
    Q_UNUSED(data);
    m_placeable = false;
    m_data = std::make_unique<dx_data>();
    m_error.clear();
    m_warning.clear();
    const QString name = QString::fromStdString(openName.empty() ? fileName : openName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = (dot < 0 ? name : name.mid(dot + 1)).toUpper();
    if (extension == QLatin1String("DWG")) {
        m_error = tr("不支持DWG文件，请另存为DXF");
        return false;
    }
    if (extension != QLatin1String("DXF")) {
        m_error = tr("不支持的图纸文件类型: %1").arg(name);
        return false;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QFileInfo::exists(name) ? tr("无法读取DXF文件 %1: %2").arg(name, file.errorString())
                                          : tr("DXF文件不存在: %1").arg(name);
        return false;
    }
    s_filesRead.fetch_add(1, std::memory_order_relaxed);
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        m_error = tr("DXF文件为空: %1").arg(name);
        return false;
    }
    if (!readMemory(bytes, path)) {
        if (m_error.isEmpty())
            m_error = tr("无法读取DXF文件 %1").arg(name);
        else
            m_error += QStringLiteral(": ") + name;
        return false;
    }
    return true;
}

bool dx_iface::readBytes(const QByteArray &bytes, QPainterPath &path)
{
    m_placeable = false;
    m_data = std::make_unique<dx_data>();
    m_error.clear();
    m_warning.clear();
    if (bytes.isEmpty()) {
        m_error = tr("DXF文件为空");
        return false;
    }
    if (!readMemory(bytes, path)) {
        if (m_error.isEmpty())
            m_error = tr("无法读取DXF数据");
        return false;
    }
    return true;
}

bool dx_iface::readMemory(const QByteArray &source, QPainterPath &path)
{
    // A binary file is read as its text twin, with the same bounds.
    QByteArray twin;
    if (isBinaryDxf(source)) {
        qsizetype stoppedAt = 0;
        if (!binaryToText(source, &twin, &stoppedAt)) {
            m_error = tr("二进制DXF文件已损坏（第%1字节）").arg(stoppedAt);
            qWarning().noquote() << kSource << "dx_iface::readMemory:" << m_error;
            return false;
        }
    }
    const QByteArray bytes = sanitized(twin.isEmpty() ? source : twin);
    twin = QByteArray();
    const qint64 total = qMax<qint64>(1, bytes.size());
    MemoryBuffer buffer(bytes, [this, total](qint64 done) { report(int(kParseShare * done / total)); });
    std::istream stream(&buffer);
    Collector collector(m_data.get(), readsSince(SourceReading::kStatedUnits));
    DL_Dxf dxf;
    bool ok = false;
    try {
        ok = dxf.in(stream, &collector);
    } catch (const std::exception &e) {
        qWarning() << kSource << "dx_iface::readMemory:" << e.what();
        ok = false;
    }
    m_placeable = ok && !readsSince(SourceReading::kStatedUnits);
    return ok && finishRead(path);
}

bool dx_iface::convertAgain(int reading, QPainterPath &path)
{
    if (!m_placeable || !m_data || reading <= m_readingVersion)
        return false;
    m_placeable = false;
    m_readingVersion = reading;
    m_error.clear();
    m_warning.clear();
    if (readsSince(SourceReading::kStatedUnits)) {
        auto &entities = m_data->mBlock.entities;
        entities.erase(std::remove_if(entities.begin(), entities.end(), [](const auto &e) { return e->paperSpace; }),
                       entities.end());
    }
    return finishRead(path);
}

bool dx_iface::finishRead(QPainterPath &path)
{
    m_points = 0;
    m_laidOut = 0;
    m_truncated = false;
    m_depth = 0;
    m_dropped = 0;
    m_crowded = 0;
    m_repeats = 0;
    m_outsideCopies = 0;
    m_expanding.clear();
    QPainterPath drawn;
    report(kParseShare);
    placeDrawing();
    for (const auto &block : m_data->blocks)
        m_blocksByName[block->name].push_back(block.get());
    m_reading = true;
    addWeldedContours(m_data->mBlock.entities, drawn);
    m_reading = false;
    m_texts.clear();
    m_recordings.clear();
    m_placements.clear();
    m_emptyBlocks.clear();
    m_placed.release();
    m_blocksByName.clear();
    report(kConvertEnd);
    QStringList notes;
    if (m_truncated)
        notes << tr("图纸超过%1个点，其余部分未绘制").arg(m_pointLimit);
    if (m_dropped > 0)
        notes << tr("%1个图元的数据无效，未绘制").arg(m_dropped);
    if (m_crowded > 0)
        notes << tr("%1个端点过于密集，未连接").arg(m_crowded);
    m_warning = notes.join(QLatin1String("; "));
    if (!m_warning.isEmpty())
        qWarning().noquote() << kSource << "dx_iface::printText:" << m_warning;
    if (path.isEmpty())
        path.swap(drawn);
    else
        path.addPath(drawn);
    return true;
}
