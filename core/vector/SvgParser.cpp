#include "vector/SvgParser.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr float kPiFloat = 3.1415927f;
constexpr int kMaxAttr = 128;
constexpr int kMaxTagAttrs = 127;
constexpr float kKappa = 0.5522848f;

enum Units : uint8_t { UnitUser, UnitPx, UnitPt, UnitPc, UnitMm, UnitCm, UnitIn, UnitPercent, UnitEm, UnitEx };

struct Coordinate
{
    float value = 0;
    uint8_t units = UnitUser;
};

struct Attrib
{
    char id[64] = {};
    float xform[6] = {1, 0, 0, 1, 0, 0};
    uint32_t fillColor = 0;
    uint32_t strokeColor = 0;
    float opacity = 1;
    float fillOpacity = 1;
    float strokeOpacity = 1;
    char fillGradient[64] = {};
    char strokeGradient[64] = {};
    float strokeWidth = 1;
    float strokeDashOffset = 0;
    float strokeDashArray[8] = {};
    int strokeDashCount = 0;
    uint8_t strokeLineJoin = 0;
    uint8_t strokeLineCap = 0;
    float miterLimit = 4;
    uint8_t fillRule = 0;
    float fontSize = 0;
    uint32_t stopColor = 0;
    float stopOpacity = 1;
    float stopOffset = 0;
    uint8_t hasFill = 1;
    uint8_t hasStroke = 0;
    uint8_t visible = 1;
    uint8_t paintOrder = 0x18;
};

struct StyleRule
{
    char *name = nullptr;
    char *decl = nullptr;
    StyleRule *next = nullptr;
};

struct GradientData
{
    char id[64] = {};
    char ref[64] = {};
    int8_t type = 2;
    Coordinate c[5]; // x1/cx, y1/cy, x2/r, y2/fx, fy
    int8_t spread = 0;
    uint8_t units = 1;
    float xform[6] = {1, 0, 0, 1, 0, 0};
    std::vector<SvgGradientStop> stops;
    GradientData *next = nullptr;
};

// ---- transforms -----------------------------------------------------------------------------

void xformIdentity(float *t)
{
    t[0] = 1; t[1] = 0; t[2] = 0; t[3] = 1; t[4] = 0; t[5] = 0;
}

// t = t then s
void xformMultiply(float *t, const float *s)
{
    const float t0 = t[0] * s[0] + t[1] * s[2];
    const float t2 = t[2] * s[0] + t[3] * s[2];
    const float t4 = t[4] * s[0] + t[5] * s[2] + s[4];
    t[1] = t[0] * s[1] + t[1] * s[3];
    t[3] = t[2] * s[1] + t[3] * s[3];
    t[5] = t[4] * s[1] + t[5] * s[3] + s[5];
    t[0] = t0;
    t[2] = t2;
    t[4] = t4;
}

// t = s then t
void xformPremultiply(float *t, const float *s)
{
    float s2[6];
    std::memcpy(s2, s, sizeof(s2));
    xformMultiply(s2, t);
    std::memcpy(t, s2, sizeof(s2));
}

void xformInverse(float *inv, const float *t)
{
    const double det = double(t[0]) * t[3] - double(t[2]) * t[1];
    if (det > -1e-6 && det < 1e-6) {
        xformIdentity(inv);
        return;
    }
    const double invdet = 1.0 / det;
    inv[0] = float(t[3] * invdet);
    inv[2] = float(-t[2] * invdet);
    inv[4] = float((double(t[2]) * t[5] - double(t[3]) * t[4]) * invdet);
    inv[1] = float(-t[1] * invdet);
    inv[3] = float(t[0] * invdet);
    inv[5] = float((double(t[1]) * t[4] - double(t[0]) * t[5]) * invdet);
}

void xformPoint(float *dx, float *dy, float x, float y, const float *t)
{
    *dx = x * t[0] + y * t[2] + t[4];
    *dy = x * t[1] + y * t[3] + t[5];
}

void xformVec(float *dx, float *dy, float x, float y, const float *t)
{
    *dx = x * t[0] + y * t[2];
    *dy = x * t[1] + y * t[3];
}

// ---- characters and numbers -----------------------------------------------------------------

bool isSpace(char c)
{
    return std::strchr(" \t\n\v\f\r", c) != nullptr && c != 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumberStart(char c)
{
    return c == '-' || c == '+' || c == '.' || isDigit(c);
}

// Value of a number token: sign, integer part, fraction, exponent, in double precision.
double atof(const char *s)
{
    const char *cur = s;
    double sign = 1.0;
    if (*cur == '+') {
        ++cur;
    } else if (*cur == '-') {
        sign = -1.0;
        ++cur;
    }
    bool hasInt = false, hasFrac = false;
    double intPart = 0, fracPart = 0;
    if (isDigit(*cur)) {
        // Accumulated in double: a long run of digits cannot overflow an integer.
        while (isDigit(*cur))
            intPart = intPart * 10 + (*cur++ - '0');
        hasInt = true;
    }
    if (*cur == '.') {
        ++cur;
        if (isDigit(*cur)) {
            double scale = 1;
            while (isDigit(*cur)) {
                if (scale < 1e300) {
                    fracPart = fracPart * 10 + (*cur - '0');
                    scale *= 10;
                }
                ++cur;
            }
            fracPart /= scale;
            hasFrac = true;
        }
    }
    if (!hasInt && !hasFrac)
        return 0.0;
    double res = intPart + fracPart;
    if (*cur == 'e' || *cur == 'E') {
        const char *e = cur + 1;
        int esign = 1;
        if (*e == '+') {
            ++e;
        } else if (*e == '-') {
            esign = -1;
            ++e;
        }
        if (isDigit(*e)) {
            long ex = 0;
            while (isDigit(*e)) {
                if (ex < 100000)
                    ex = ex * 10 + (*e - '0');
                ++e;
            }
            res *= std::pow(10.0, double(esign * ex));
        }
    }
    return res * sign;
}

// Copies one number token (at most size - 1 characters) into it; returns the position after it.
const char *parseNumber(const char *s, char *it, int size)
{
    const int last = size - 1;
    int i = 0;
    auto put = [&](char c) {
        if (i < last)
            it[i++] = c;
    };
    if (*s == '-' || *s == '+')
        put(*s++);
    while (*s && isDigit(*s))
        put(*s++);
    if (*s == '.') {
        put(*s++);
        while (*s && isDigit(*s))
            put(*s++);
    }
    if ((*s == 'e' || *s == 'E') && (s[1] != 'm' && s[1] != 'x')) {
        put(*s++);
        if (*s == '-' || *s == '+')
            put(*s++);
        while (*s && isDigit(*s))
            put(*s++);
    }
    it[i] = '\0';
    return s;
}

// Finite float from a double: values past the float range are clamped, NaN reads 0.
float toFloat(double v)
{
    if (std::isnan(v))
        return 0.0f;
    if (v > 3.0e38)
        return 3.0e38f;
    if (v < -3.0e38)
        return -3.0e38f;
    return float(v);
}

const char *getNextPathItem(const char *s, char *it, char cmd, int nargs)
{
    it[0] = '\0';
    while (*s && (isSpace(*s) || *s == ','))
        ++s;
    if (!*s)
        return s;
    if ((cmd == 'A' || cmd == 'a') && (nargs == 3 || nargs == 4) && (*s == '0' || *s == '1')) {
        it[0] = *s++;
        it[1] = '\0';
        return s;
    }
    if (isNumberStart(*s)) {
        s = parseNumber(s, it, 64);
    } else {
        it[0] = *s++;
        it[1] = '\0';
    }
    return s;
}

bool isCoordinate(const char *s)
{
    if (*s == '-' || *s == '+')
        ++s;
    return isDigit(*s) || *s == '.';
}

// ---- colours --------------------------------------------------------------------------------

uint32_t rgb(unsigned r, unsigned g, unsigned b)
{
    return (std::min(r, 255u)) | (std::min(g, 255u) << 8) | (std::min(b, 255u) << 16);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uint32_t parseColorHex(const char *str)
{
    int d[6];
    int n = 0;
    while (n < 7 && hexValue(str[1 + n]) >= 0) {
        if (n < 6)
            d[n] = hexValue(str[1 + n]);
        ++n;
    }
    if (n == 6)
        return rgb(unsigned(d[0] * 16 + d[1]), unsigned(d[2] * 16 + d[3]), unsigned(d[4] * 16 + d[5]));
    if (n == 3)
        return rgb(unsigned(d[0] * 17), unsigned(d[1] * 17), unsigned(d[2] * 17));
    return rgb(128, 128, 128);
}

// Reads "%u" after optional spaces; false when no digit.
bool readUnsigned(const char *&s, unsigned *v)
{
    while (*s == ' ')
        ++s;
    if (!isDigit(*s))
        return false;
    unsigned long long acc = 0;
    while (isDigit(*s)) {
        if (acc < 100000000ULL)
            acc = acc * 10 + unsigned(*s - '0');
        ++s;
    }
    *v = unsigned(std::min<unsigned long long>(acc, 0xFFFFFFFFULL));
    return true;
}

bool readPercent(const char *&s, double *v)
{
    while (*s == ' ')
        ++s;
    if (*s == '+')
        ++s;
    const char *start = s;
    bool digits = false;
    while (isDigit(*s)) {
        ++s;
        digits = true;
    }
    if (*s == '.') {
        ++s;
        while (isDigit(*s)) {
            ++s;
            digits = true;
        }
    }
    if (!digits || *s != '%')
        return false;
    *v = atof(start);
    ++s;
    while (*s == ' ')
        ++s;
    return true;
}

uint32_t parseColorRGB(const char *str)
{
    const char *s = str + 4;
    unsigned c[3];
    const char *p = s;
    if (readUnsigned(p, &c[0]) && *p == ',' && (++p, readUnsigned(p, &c[1])) && *p == ',' && (++p, readUnsigned(p, &c[2])))
        return rgb(c[0], c[1], c[2]);
    p = s;
    double f[3];
    if (readPercent(p, &f[0]) && *p == ',' && (++p, readPercent(p, &f[1])) && *p == ',' && (++p, readPercent(p, &f[2]))
        && *p == ')') {
        auto channel = [](double v) { return unsigned(std::clamp(std::round(v * 2.55), 0.0, 255.0)); };
        return rgb(channel(f[0]), channel(f[1]), channel(f[2]));
    }
    return rgb(128, 128, 128);
}

uint32_t parseColorName(const char *str)
{
    struct Named
    {
        const char *name;
        uint32_t color;
    };
    static const Named names[] = {
        {"red", rgb(255, 0, 0)},       {"green", rgb(0, 128, 0)},       {"blue", rgb(0, 0, 255)},
        {"yellow", rgb(255, 255, 0)},  {"cyan", rgb(0, 255, 255)},      {"magenta", rgb(255, 0, 255)},
        {"black", rgb(0, 0, 0)},       {"grey", rgb(128, 128, 128)},    {"gray", rgb(128, 128, 128)},
        {"white", rgb(255, 255, 255)},
    };
    for (const Named &n : names) {
        if (std::strcmp(n.name, str) == 0)
            return n.color;
    }
    return rgb(128, 128, 128);
}

uint32_t parseColor(const char *str)
{
    while (*str == ' ')
        ++str;
    if (*str == '#')
        return parseColorHex(str);
    if (std::strncmp(str, "rgb(", 4) == 0)
        return parseColorRGB(str);
    return parseColorName(str);
}

// ---- the parser -----------------------------------------------------------------------------

struct Parser
{
    Attrib attr[kMaxAttr];
    int attrHead = 0;
    int skippedPushes = 0; // pushes past the last slot; their pops pop nothing
    std::vector<float> pts;
    SvgPath *plist = nullptr;
    SvgImage *image = nullptr;
    SvgShape *shapesTail = nullptr;
    StyleRule *styles = nullptr;
    GradientData *gradients = nullptr;
    float viewMinx = 0, viewMiny = 0, viewWidth = 0, viewHeight = 0;
    int alignX = 0, alignY = 0, alignType = 0;
    float dpi = 96;
    bool defsFlag = false;
    bool styleFlag = false;
    int classDepth = 0; // inside the declarations of a class rule
    // Elements left out with their content (a symbol, the children of a switch past the one it
    // draws): above 0 inside one, counting its open elements.
    int skipDepth = 0;
    int depth = 0; // open elements that are read
    struct Switch
    {
        int depth;   // the switch's own
        bool chosen; // a child is drawn
    };
    std::vector<Switch> switches;
    bool unusedContent = false; // symbols and every switch child drawn where they stand
    std::vector<std::string> languages; // the user's, lower case: "de-de", "de"

    ~Parser();

    Attrib &top() { return attr[attrHead]; }
    void push();
    void pop();

    // points
    void resetPath() { pts.clear(); }
    void addPoint(float x, float y);
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    int npts() const { return int(pts.size() / 2); }
    void commit(bool closed);
    void makeShape();

    // numbers
    float actualOrigX() const { return viewMinx; }
    float actualOrigY() const { return viewMiny; }
    float actualLength() const
    {
        const float w = viewWidth, h = viewHeight;
        return std::sqrt(w * w + h * h) / 1.4142135f;
    }
    float toPixels(Coordinate c, float orig, float length) const;
    Coordinate parseCoordinateRaw(const char *str) const;
    float parseCoordinate(const char *str, float orig, float length) const
    {
        return toPixels(parseCoordinateRaw(str), orig, length);
    }

    // attributes
    bool parseAttr(const char *name, const char *value);
    void parseStyle(const char *str);
    void applyClass(const char *value);
    void parseStyleBlock(const char *text);
    int parseTransform(float *xform, const char *str);
    void parseStrokeDashArray(const char *str);

    // elements
    void parsePath(const char **attr);
    void parseRect(const char **attr);
    void parseCircle(const char **attr);
    void parseEllipse(const char **attr);
    void parseLine(const char **attr);
    void parsePoly(const char **attr, bool closeFlag);
    void parseSvg(const char **attr);
    void startReadElement(const char *el, const char **attrs);
    void endReadElement(const char *el);
    bool conditionsHold(const char **attrs) const;
    void parseGradient(const char **attr, int8_t type);
    void parseGradientStop(const char **attr);
    void pathArc(float *cpx, float *cpy, const float *args, int rel);

    void startElement(const char *el, const char **attr);
    void endElement(const char *el);
    void content(const char *s);

    // afterwards
    void resolveGradients();
    SvgGradient *createGradient(const char *id, const float *localBounds, const float *xform, int8_t *paintType);
    void scaleToViewbox(const char *units);
};

Parser::~Parser()
{
    for (SvgPath *p = plist; p;) {
        SvgPath *next = p->next;
        std::free(p->pts);
        delete p;
        p = next;
    }
    for (StyleRule *r = styles; r;) {
        StyleRule *next = r->next;
        std::free(r->name);
        std::free(r->decl);
        delete r;
        r = next;
    }
    for (GradientData *g = gradients; g;) {
        GradientData *next = g->next;
        delete g;
        g = next;
    }
}

void Parser::push()
{
    if (attrHead < kMaxAttr - 1) {
        ++attrHead;
        attr[attrHead] = attr[attrHead - 1];
    } else {
        ++skippedPushes;
    }
}

void Parser::pop()
{
    if (skippedPushes > 0) {
        --skippedPushes;
        return;
    }
    if (attrHead > 0)
        --attrHead;
}

void Parser::addPoint(float x, float y)
{
    pts.push_back(x);
    pts.push_back(y);
}

void Parser::moveTo(float x, float y)
{
    if (!pts.empty()) {
        pts[pts.size() - 2] = x;
        pts[pts.size() - 1] = y;
    } else {
        addPoint(x, y);
    }
}

void Parser::lineTo(float x, float y)
{
    if (pts.empty())
        return;
    const float px = pts[pts.size() - 2], py = pts[pts.size() - 1];
    const float dx = x - px, dy = y - py;
    addPoint(px + dx / 3.0f, py + dy / 3.0f);
    addPoint(x - dx / 3.0f, y - dy / 3.0f);
    addPoint(x, y);
}

void Parser::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    if (pts.empty())
        return;
    addPoint(c1x, c1y);
    addPoint(c2x, c2y);
    addPoint(x, y);
}

double evalBezier(double t, double p0, double p1, double p2, double p3)
{
    const double it = 1.0 - t;
    return it * it * it * p0 + 3.0 * it * it * t * p1 + 3.0 * it * t * t * p2 + t * t * t * p3;
}

void curveBounds(float *bounds, const float *curve)
{
    const float *v0 = &curve[0], *v1 = &curve[2], *v2 = &curve[4], *v3 = &curve[6];
    bounds[0] = std::min(v0[0], v3[0]);
    bounds[1] = std::min(v0[1], v3[1]);
    bounds[2] = std::max(v0[0], v3[0]);
    bounds[3] = std::max(v0[1], v3[1]);
    auto inside = [&](const float *p) {
        return p[0] >= bounds[0] && p[1] >= bounds[1] && p[0] <= bounds[2] && p[1] <= bounds[3];
    };
    if (inside(v1) && inside(v2))
        return;
    for (int i = 0; i < 2; ++i) {
        const double a = -3.0 * v0[i] + 9.0 * v1[i] - 9.0 * v2[i] + 3.0 * v3[i];
        const double b = 6.0 * v0[i] - 12.0 * v1[i] + 6.0 * v2[i];
        const double c = 3.0 * v1[i] - 3.0 * v0[i];
        double roots[2];
        int count = 0;
        if (std::fabs(a) < 1e-12) {
            if (std::fabs(b) > 1e-12)
                roots[count++] = -c / b;
        } else {
            const double b2ac = b * b - 4.0 * c * a;
            if (b2ac > 1e-12) {
                roots[count++] = (-b + std::sqrt(b2ac)) / (2.0 * a);
                roots[count++] = (-b - std::sqrt(b2ac)) / (2.0 * a);
            }
        }
        for (int j = 0; j < count; ++j) {
            if (roots[j] > 1e-12 && roots[j] < 1.0 - 1e-12) {
                const float v = float(evalBezier(roots[j], v0[i], v1[i], v2[i], v3[i]));
                bounds[i] = std::min(bounds[i], v);
                bounds[i + 2] = std::max(bounds[i + 2], v);
            }
        }
    }
}

void pathBounds(float *bounds, const float *p, int npts)
{
    bool first = true;
    for (int i = 0; i + 3 < npts; i += 3) {
        float b[4];
        curveBounds(b, &p[i * 2]);
        if (first) {
            std::memcpy(bounds, b, sizeof(b));
            first = false;
        } else {
            bounds[0] = std::min(bounds[0], b[0]);
            bounds[1] = std::min(bounds[1], b[1]);
            bounds[2] = std::max(bounds[2], b[2]);
            bounds[3] = std::max(bounds[3], b[3]);
        }
    }
    if (first)
        std::memset(bounds, 0, 4 * sizeof(float));
}

void Parser::commit(bool closed)
{
    if (npts() < 4)
        return;
    if (closed)
        lineTo(pts[0], pts[1]);
    const int n = npts();
    if ((n - 1) % 3 != 0)
        return;
    auto *path = new (std::nothrow) SvgPath;
    if (!path)
        return;
    path->pts = static_cast<float *>(std::malloc(size_t(n) * 2 * sizeof(float)));
    if (!path->pts) {
        delete path;
        return;
    }
    path->npts = n;
    path->closed = closed ? 1 : 0;
    const float *t = top().xform;
    for (int i = 0; i < n; ++i)
        xformPoint(&path->pts[i * 2], &path->pts[i * 2 + 1], pts[i * 2], pts[i * 2 + 1], t);
    pathBounds(path->bounds, path->pts, n);
    path->next = plist;
    plist = path;
}

uint32_t withAlpha(uint32_t color, float opacity)
{
    const unsigned a = unsigned(std::clamp(opacity, 0.0f, 1.0f) * 255.0f);
    return (color & 0x00FFFFFFu) | (uint32_t(a) << 24);
}

void Parser::makeShape()
{
    if (!plist)
        return;
    auto *shape = new (std::nothrow) SvgShape;
    if (!shape)
        return;
    const Attrib &a = top();
    std::memcpy(shape->id, a.id, sizeof(shape->id));
    std::memcpy(shape->fillGradient, a.fillGradient, sizeof(shape->fillGradient));
    std::memcpy(shape->strokeGradient, a.strokeGradient, sizeof(shape->strokeGradient));
    std::memcpy(shape->xform, a.xform, sizeof(shape->xform));
    const float scale = (std::sqrt(a.xform[0] * a.xform[0] + a.xform[2] * a.xform[2])
                         + std::sqrt(a.xform[1] * a.xform[1] + a.xform[3] * a.xform[3])) / 2.0f;
    shape->strokeWidth = a.strokeWidth * scale;
    shape->strokeDashOffset = a.strokeDashOffset * scale;
    shape->strokeDashCount = int8_t(a.strokeDashCount);
    for (int i = 0; i < a.strokeDashCount; ++i)
        shape->strokeDashArray[i] = a.strokeDashArray[i] * scale;
    shape->strokeLineJoin = int8_t(a.strokeLineJoin);
    shape->strokeLineCap = int8_t(a.strokeLineCap);
    shape->miterLimit = a.miterLimit;
    shape->fillRule = int8_t(a.fillRule);
    shape->opacity = a.opacity;
    shape->paintOrder = a.paintOrder;

    shape->paths = plist;
    plist = nullptr;
    shape->bounds[0] = shape->paths->bounds[0];
    shape->bounds[1] = shape->paths->bounds[1];
    shape->bounds[2] = shape->paths->bounds[2];
    shape->bounds[3] = shape->paths->bounds[3];
    for (SvgPath *p = shape->paths->next; p; p = p->next) {
        shape->bounds[0] = std::min(shape->bounds[0], p->bounds[0]);
        shape->bounds[1] = std::min(shape->bounds[1], p->bounds[1]);
        shape->bounds[2] = std::max(shape->bounds[2], p->bounds[2]);
        shape->bounds[3] = std::max(shape->bounds[3], p->bounds[3]);
    }

    auto paint = [](SvgPaint &p, uint8_t has, uint32_t color, float opacity) {
        if (has == 0) {
            p.type = 0;
        } else if (has == 1) {
            p.type = 1;
            p.color = withAlpha(color, opacity);
        } else {
            p.type = -1;
        }
    };
    paint(shape->fill, a.hasFill, a.fillColor, a.fillOpacity);
    paint(shape->stroke, a.hasStroke, a.strokeColor, a.strokeOpacity);
    shape->flags = a.visible ? SvgVisible : 0;

    if (shapesTail)
        shapesTail->next = shape;
    else
        image->shapes = shape;
    shapesTail = shape;
}

float Parser::toPixels(Coordinate c, float orig, float length) const
{
    const Attrib &a = attr[attrHead];
    switch (c.units) {
    case UnitUser:
    case UnitPx: return c.value;
    case UnitPt: return c.value / 72.0f * dpi;
    case UnitPc: return c.value / 6.0f * dpi;
    case UnitMm: return c.value / 25.4f * dpi;
    case UnitCm: return c.value / 2.54f * dpi;
    case UnitIn: return c.value * dpi;
    case UnitEm: return c.value * a.fontSize;
    case UnitEx: return c.value * a.fontSize * 0.52f;
    case UnitPercent: return orig + c.value / 100.0f * length;
    default: return c.value;
    }
}

uint8_t parseUnits(const char *u)
{
    if (u[0] == 'p' && u[1] == 'x')
        return UnitPx;
    if (u[0] == 'p' && u[1] == 't')
        return UnitPt;
    if (u[0] == 'p' && u[1] == 'c')
        return UnitPc;
    if (u[0] == 'm' && u[1] == 'm')
        return UnitMm;
    if (u[0] == 'c' && u[1] == 'm')
        return UnitCm;
    if (u[0] == 'i' && u[1] == 'n')
        return UnitIn;
    if (u[0] == '%')
        return UnitPercent;
    if (u[0] == 'e' && u[1] == 'm')
        return UnitEm;
    if (u[0] == 'e' && u[1] == 'x')
        return UnitEx;
    return UnitUser;
}

Coordinate Parser::parseCoordinateRaw(const char *str) const
{
    char buf[64];
    const char *s = str;
    while (isSpace(*s))
        ++s;
    const char *end = parseNumber(s, buf, 64);
    Coordinate c;
    c.value = toFloat(atof(buf));
    c.units = parseUnits(end);
    return c;
}

// Numbers of a transform function between its parentheses; -1 when the parentheses are missing.
// Returns the position after the closing parenthesis in *end.
int parseTransformArgs(const char *str, float *args, int maxNa, int *na, const char **end)
{
    *na = 0;
    const char *ptr = str;
    while (*ptr && *ptr != '(')
        ++ptr;
    if (!*ptr)
        return -1;
    const char *close = ptr;
    while (*close && *close != ')')
        ++close;
    if (!*close)
        return -1;
    char it[64];
    while (ptr < close) {
        if (isNumberStart(*ptr)) {
            const char *next = parseNumber(ptr, it, 64);
            if (next == ptr)
                ++next;
            if (*na >= maxNa)
                return 0; // too many numbers
            args[(*na)++] = toFloat(atof(it));
            ptr = next;
        } else {
            ++ptr;
        }
    }
    *end = close + 1;
    return 1;
}

int Parser::parseTransform(float *xform, const char *str)
{
    struct Fn
    {
        const char *name;
        int maxArgs;
    };
    xformIdentity(xform);
    while (*str) {
        float t[6];
        float args[6];
        int na = 0;
        const char *end = nullptr;
        int len = 0;
        const char *name = nullptr;
        int maxArgs = 0;
        static const Fn fns[] = {{"matrix", 6}, {"translate", 2}, {"scale", 2}, {"rotate", 3}, {"skewX", 1}, {"skewY", 1}};
        for (const Fn &f : fns) {
            const int l = int(std::strlen(f.name));
            if (std::strncmp(str, f.name, size_t(l)) == 0) {
                name = f.name;
                len = l;
                maxArgs = f.maxArgs;
                break;
            }
        }
        if (!name) {
            ++str;
            continue;
        }
        const int r = parseTransformArgs(str + len, args, maxArgs, &na, &end);
        // Too many numbers, too few, or no parentheses: the function is ignored.
        bool usable = r == 1;
        if (usable) {
            if (name[0] == 'm')
                usable = na == 6;
            else if (name[0] == 'r')
                usable = na == 1 || na == 3;
            else
                usable = na >= 1;
        }
        if (!usable) {
            if (r == 1 && end)
                str = end;
            else
                ++str;
            continue;
        }
        if (std::strcmp(name, "matrix") == 0) {
            std::memcpy(t, args, sizeof(t));
        } else if (std::strcmp(name, "translate") == 0) {
            t[0] = 1; t[1] = 0; t[2] = 0; t[3] = 1;
            t[4] = args[0];
            t[5] = na > 1 ? args[1] : 0.0f;
        } else if (std::strcmp(name, "scale") == 0) {
            t[0] = args[0]; t[1] = 0; t[2] = 0;
            t[3] = na > 1 ? args[1] : args[0];
            t[4] = 0; t[5] = 0;
        } else if (std::strcmp(name, "rotate") == 0) {
            const float a = args[0] / 180.0f * kPiFloat;
            float r6[6] = {std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
            if (na == 3) {
                float m[6] = {1, 0, 0, 1, -args[1], -args[2]};
                xformMultiply(m, r6);
                const float back[6] = {1, 0, 0, 1, args[1], args[2]};
                xformMultiply(m, back);
                std::memcpy(t, m, sizeof(t));
            } else {
                std::memcpy(t, r6, sizeof(t));
            }
        } else if (std::strcmp(name, "skewX") == 0) {
            t[0] = 1; t[1] = 0; t[2] = std::tan(args[0] / 180.0f * kPiFloat); t[3] = 1; t[4] = 0; t[5] = 0;
        } else {
            t[0] = 1; t[1] = std::tan(args[0] / 180.0f * kPiFloat); t[2] = 0; t[3] = 1; t[4] = 0; t[5] = 0;
        }
        xformPremultiply(xform, t);
        str = end;
    }
    return 1;
}

void copyId(char *dst, const char *src)
{
    std::strncpy(dst, src, 63);
    dst[63] = '\0';
}

void parseUrl(char *id, const char *str)
{
    str += 4; // "url("
    if (*str == '#')
        ++str;
    int i = 0;
    while (i < 63 && *str && *str != ')')
        id[i++] = *str++;
    id[i] = '\0';
}

void Parser::parseStrokeDashArray(const char *str)
{
    Attrib &a = top();
    if (*str == 'n' || *str == '\0') {
        a.strokeDashCount = 0;
        return;
    }
    int count = 0;
    float sum = 0;
    char item[64];
    while (*str) {
        while (*str && (isSpace(*str) || *str == ','))
            ++str;
        if (!*str)
            break;
        const char *start = str;
        while (*str && !isSpace(*str) && *str != ',')
            ++str;
        const int len = std::min(int(str - start), 63);
        std::memcpy(item, start, size_t(len));
        item[len] = '\0';
        if (count < 8) {
            const float v = std::fabs(parseCoordinate(item, 0.0f, actualLength()));
            a.strokeDashArray[count++] = v;
            sum += v;
        }
    }
    a.strokeDashCount = sum <= 1e-6f ? 0 : count;
}

uint8_t parsePaintOrder(const char *v)
{
    if (std::strcmp(v, "normal") == 0 || std::strcmp(v, "fill stroke markers") == 0)
        return 0x18;
    if (std::strcmp(v, "fill markers stroke") == 0)
        return 0x24;
    if (std::strcmp(v, "markers fill stroke") == 0)
        return 0x21;
    if (std::strcmp(v, "markers stroke fill") == 0)
        return 0x09;
    if (std::strcmp(v, "stroke fill markers") == 0)
        return 0x12;
    if (std::strcmp(v, "stroke markers fill") == 0)
        return 0x06;
    return 0x18;
}

float clamp01(double v)
{
    if (!(v >= 0))
        return 0;
    return v > 1 ? 1.0f : float(v);
}

bool Parser::parseAttr(const char *name, const char *value)
{
    Attrib &a = top();
    if (std::strcmp(name, "style") == 0) {
        parseStyle(value);
    } else if (std::strcmp(name, "display") == 0) {
        if (std::strcmp(value, "none") == 0)
            a.visible = 0;
    } else if (std::strcmp(name, "fill") == 0) {
        if (std::strcmp(value, "none") == 0) {
            a.hasFill = 0;
        } else if (std::strncmp(value, "url(", 4) == 0) {
            a.hasFill = 2;
            parseUrl(a.fillGradient, value);
        } else {
            a.hasFill = 1;
            a.fillColor = parseColor(value);
        }
    } else if (std::strcmp(name, "opacity") == 0) {
        a.opacity = clamp01(atof(value));
    } else if (std::strcmp(name, "fill-opacity") == 0) {
        a.fillOpacity = clamp01(atof(value));
    } else if (std::strcmp(name, "stroke") == 0) {
        if (std::strcmp(value, "none") == 0) {
            a.hasStroke = 0;
        } else if (std::strncmp(value, "url(", 4) == 0) {
            a.hasStroke = 2;
            parseUrl(a.strokeGradient, value);
        } else {
            a.hasStroke = 1;
            a.strokeColor = parseColor(value);
        }
    } else if (std::strcmp(name, "stroke-width") == 0) {
        a.strokeWidth = parseCoordinate(value, 0.0f, actualLength());
    } else if (std::strcmp(name, "stroke-dasharray") == 0) {
        parseStrokeDashArray(value);
    } else if (std::strcmp(name, "stroke-dashoffset") == 0) {
        a.strokeDashOffset = parseCoordinate(value, 0.0f, actualLength());
    } else if (std::strcmp(name, "stroke-opacity") == 0) {
        a.strokeOpacity = clamp01(atof(value));
    } else if (std::strcmp(name, "stroke-linecap") == 0) {
        a.strokeLineCap = std::strcmp(value, "round") == 0 ? 1 : std::strcmp(value, "square") == 0 ? 2 : 0;
    } else if (std::strcmp(name, "stroke-linejoin") == 0) {
        a.strokeLineJoin = std::strcmp(value, "round") == 0 ? 1 : std::strcmp(value, "bevel") == 0 ? 2 : 0;
    } else if (std::strcmp(name, "stroke-miterlimit") == 0) {
        a.miterLimit = std::max(0.0f, toFloat(atof(value)));
    } else if (std::strcmp(name, "fill-rule") == 0) {
        a.fillRule = std::strcmp(value, "evenodd") == 0 ? 1 : 0;
    } else if (std::strcmp(name, "font-size") == 0) {
        a.fontSize = parseCoordinate(value, 0.0f, actualLength());
    } else if (std::strcmp(name, "transform") == 0) {
        float xform[6];
        parseTransform(xform, value);
        xformPremultiply(a.xform, xform);
    } else if (std::strcmp(name, "stop-color") == 0) {
        a.stopColor = parseColor(value);
    } else if (std::strcmp(name, "stop-opacity") == 0) {
        a.stopOpacity = clamp01(atof(value));
    } else if (std::strcmp(name, "offset") == 0) {
        a.stopOffset = parseCoordinate(value, 0.0f, 1.0f);
    } else if (std::strcmp(name, "paint-order") == 0) {
        a.paintOrder = parsePaintOrder(value);
    } else if (std::strcmp(name, "id") == 0) {
        copyId(a.id, value);
    } else if (std::strcmp(name, "class") == 0) {
        applyClass(value);
    } else {
        return false;
    }
    return true;
}

void Parser::parseStyle(const char *str)
{
    char name[512];
    char value[512];
    while (*str) {
        while (*str && isSpace(*str))
            ++str;
        const char *start = str;
        while (*str && *str != ';')
            ++str;
        const char *end = str;
        if (*str)
            ++str;
        // one declaration [start, end)
        while (end > start && isSpace(end[-1]))
            --end;
        if (end == start)
            continue;
        const char *colon = start;
        while (colon < end && *colon != ':')
            ++colon;
        if (colon == end)
            continue;
        const char *nEnd = colon;
        while (nEnd > start && (isSpace(nEnd[-1]) || nEnd[-1] == ':'))
            --nEnd;
        const char *vStart = colon + 1;
        while (vStart < end && (isSpace(*vStart) || *vStart == ':'))
            ++vStart;
        const int nl = std::min(int(nEnd - start), 511);
        std::memcpy(name, start, size_t(nl));
        name[nl] = '\0';
        const int vl = std::min(int(end - vStart), 511);
        std::memcpy(value, vStart, size_t(std::max(vl, 0)));
        value[std::max(vl, 0)] = '\0';
        parseAttr(name, value);
    }
}

void Parser::applyClass(const char *value)
{
    // A rule that names "class" again is not followed: its rules were applied already.
    if (classDepth > 0)
        return;
    ++classDepth;
    const char *s = value;
    char token[512];
    while (*s) {
        while (*s && isSpace(*s))
            ++s;
        const char *start = s;
        while (*s && !isSpace(*s))
            ++s;
        const int len = std::min(int(s - start), 511);
        if (len <= 0)
            continue;
        std::memcpy(token, start, size_t(len));
        token[len] = '\0';
        for (StyleRule *r = styles; r; r = r->next) {
            if (std::strcmp(r->name, token) == 0)
                parseStyle(r->decl);
        }
    }
    --classDepth;
}

char *duplicate(const char *s, size_t len)
{
    auto *d = static_cast<char *>(std::malloc(len + 1));
    if (!d)
        return nullptr;
    std::memcpy(d, s, len);
    d[len] = '\0';
    return d;
}

void Parser::parseStyleBlock(const char *text)
{
    const char *s = text;
    while (*s) {
        char *names[32];
        int count = 0;
        // selectors
        while (*s && *s != '{') {
            while (*s && (*s == ' ' || *s == ',' || isSpace(*s)))
                ++s;
            if (!*s || *s == '{')
                break;
            const char *start = s;
            while (*s && *s != ' ' && *s != ',' && *s != '{' && !isSpace(*s))
                ++s;
            if (*start == '.' && s - start > 1 && count < 32) {
                if (char *n = duplicate(start + 1, size_t(s - start - 1)))
                    names[count++] = n;
            }
        }
        if (!*s) {
            for (int i = 0; i < count; ++i)
                std::free(names[i]);
            return;
        }
        ++s; // '{'
        const char *declStart = s;
        while (*s && *s != '}')
            ++s;
        const size_t declLen = size_t(s - declStart);
        if (*s)
            ++s;
        for (int i = 0; i < count; ++i) {
            auto *rule = new (std::nothrow) StyleRule;
            char *decl = duplicate(declStart, declLen);
            if (!rule || !decl) {
                delete rule;
                std::free(decl);
                std::free(names[i]);
                continue;
            }
            rule->name = names[i];
            rule->decl = decl;
            rule->next = styles;
            styles = rule;
        }
    }
}

void Parser::content(const char *s)
{
    if (styleFlag)
        parseStyleBlock(s);
}

// ---- elements -------------------------------------------------------------------------------

void Parser::pathArc(float *cpx, float *cpy, const float *args, int rel)
{
    float rx = std::fabs(args[0]);
    float ry = std::fabs(args[1]);
    const float rotx = args[2] / 180.0f * kPiFloat;
    const int fa = std::fabs(args[3]) > 1e-6f ? 1 : 0;
    const int fs = std::fabs(args[4]) > 1e-6f ? 1 : 0;
    const float x1 = *cpx, y1 = *cpy;
    float x2, y2;
    if (rel) {
        x2 = *cpx + args[5];
        y2 = *cpy + args[6];
    } else {
        x2 = args[5];
        y2 = args[6];
    }
    float dx = x1 - x2;
    float dy = y1 - y2;
    const float d0 = std::sqrt(dx * dx + dy * dy);
    if (d0 < 1e-6f || rx < 1e-6f || ry < 1e-6f) {
        lineTo(x2, y2);
        *cpx = x2;
        *cpy = y2;
        return;
    }
    const float sinrx = std::sin(rotx), cosrx = std::cos(rotx);
    const float x1p = cosrx * dx / 2.0f + sinrx * dy / 2.0f;
    const float y1p = -sinrx * dx / 2.0f + cosrx * dy / 2.0f;
    float d = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (d > 1) {
        d = std::sqrt(d);
        rx *= d;
        ry *= d;
    }
    float s = 0.0f;
    float sa = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const float sb = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    if (sa < 0.0f)
        sa = 0.0f;
    if (sb > 0.0f)
        s = std::sqrt(sa / sb);
    if (fa == fs)
        s = -s;
    const float cxp = s * rx * y1p / ry;
    const float cyp = s * -ry * x1p / rx;
    const float cx = (x1 + x2) / 2.0f + cosrx * cxp - sinrx * cyp;
    const float cy = (y1 + y2) / 2.0f + sinrx * cxp + cosrx * cyp;

    auto vecang = [](float ux, float uy, float vx, float vy) {
        const float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
        float r = (ux * vx + uy * vy) / (lu * lv);
        if (!(r >= -1.0f))
            r = r < -1.0f ? -1.0f : 1.0f; // NaN: treat as aligned
        if (r > 1.0f)
            r = 1.0f;
        const float a = std::acos(r);
        return (ux * vy < uy * vx) ? -a : a;
    };
    const float ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const float vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const float a1 = vecang(1.0f, 0.0f, ux, uy);
    float da = vecang(ux, uy, vx, vy);
    if (!std::isfinite(da) || !std::isfinite(a1) || !std::isfinite(cx) || !std::isfinite(cy)) {
        lineTo(x2, y2);
        *cpx = x2;
        *cpy = y2;
        return;
    }
    if (fs == 0 && da > 0)
        da -= 2 * kPiFloat;
    else if (fs == 1 && da < 0)
        da += 2 * kPiFloat;

    const float t[6] = {cosrx, sinrx, -sinrx, cosrx, cx, cy};
    const int ndivs = int(std::fabs(da) / (kPiFloat * 0.5f) + 1.0f);
    float hda = (da / float(ndivs)) / 2.0f;
    if (hda < 1e-3f && hda > -1e-3f)
        hda *= 0.5f;
    else
        hda = (1.0f - std::cos(hda)) / std::sin(hda);
    float kappa = std::fabs(4.0f / 3.0f * hda);
    if (da < 0.0f)
        kappa = -kappa;
    float px = 0, py = 0, ptanx = 0, ptany = 0;
    for (int i = 0; i <= ndivs; ++i) {
        const float a = a1 + da * (float(i) / float(ndivs));
        dx = std::cos(a);
        dy = std::sin(a);
        float x, y, tanx, tany;
        xformPoint(&x, &y, dx * rx, dy * ry, t);
        xformVec(&tanx, &tany, -dy * rx * kappa, dx * ry * kappa, t);
        if (i > 0)
            cubicTo(px + ptanx, py + ptany, x - tanx, y - tany, x, y);
        px = x;
        py = y;
        ptanx = tanx;
        ptany = tany;
    }
    *cpx = x2;
    *cpy = y2;
}

int argCount(char cmd)
{
    switch (cmd) {
    case 'v': case 'V': case 'h': case 'H': return 1;
    case 'm': case 'M': case 'l': case 'L': case 't': case 'T': return 2;
    case 'q': case 'Q': case 's': case 'S': return 4;
    case 'c': case 'C': return 6;
    case 'a': case 'A': return 7;
    case 'z': case 'Z': return 0;
    default: return -1;
    }
}

void Parser::parsePath(const char **attrs)
{
    const char *s = nullptr;
    for (int i = 0; attrs[i]; i += 2) {
        if (std::strcmp(attrs[i], "d") == 0) {
            s = attrs[i + 1];
        } else {
            parseAttr(attrs[i], attrs[i + 1]);
        }
    }
    if (!s || !*s)
        return;
    resetPath();
    float cpx = 0, cpy = 0, cpx2 = 0, cpy2 = 0;
    float args[10];
    int nargs = 0;
    int rargs = 0;
    char cmd = 0;
    bool initPoint = false;
    char item[64];
    while (*s) {
        s = getNextPathItem(s, item, cmd, nargs);
        if (!*item)
            break;
        if (cmd != 0 && isCoordinate(item)) {
            if (cmd == 'Z' || cmd == 'z')
                continue; // numbers after a close are dropped
            if (nargs < 10)
                args[nargs++] = toFloat(atof(item));
            if (nargs >= rargs) {
                const bool rel = cmd >= 'a' && cmd <= 'z';
                switch (cmd) {
                case 'm': case 'M':
                    if (rel) {
                        cpx += args[0];
                        cpy += args[1];
                    } else {
                        cpx = args[0];
                        cpy = args[1];
                    }
                    moveTo(cpx, cpy);
                    cmd = rel ? 'l' : 'L';
                    rargs = 2;
                    cpx2 = cpx;
                    cpy2 = cpy;
                    initPoint = true;
                    break;
                case 'l': case 'L':
                    if (rel) {
                        cpx += args[0];
                        cpy += args[1];
                    } else {
                        cpx = args[0];
                        cpy = args[1];
                    }
                    lineTo(cpx, cpy);
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                case 'h': case 'H':
                    cpx = rel ? cpx + args[0] : args[0];
                    lineTo(cpx, cpy);
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                case 'v': case 'V':
                    cpy = rel ? cpy + args[0] : args[0];
                    lineTo(cpx, cpy);
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                case 'c': case 'C': {
                    const float ox = rel ? cpx : 0, oy = rel ? cpy : 0;
                    const float x1 = ox + args[0], y1 = oy + args[1], x2 = ox + args[2], y2 = oy + args[3];
                    const float x = ox + args[4], y = oy + args[5];
                    cubicTo(x1, y1, x2, y2, x, y);
                    cpx2 = x2;
                    cpy2 = y2;
                    cpx = x;
                    cpy = y;
                    break;
                }
                case 's': case 'S': {
                    const float ox = rel ? cpx : 0, oy = rel ? cpy : 0;
                    const float x2 = ox + args[0], y2 = oy + args[1], x = ox + args[2], y = oy + args[3];
                    const float x1 = 2 * cpx - cpx2, y1 = 2 * cpy - cpy2;
                    cubicTo(x1, y1, x2, y2, x, y);
                    cpx2 = x2;
                    cpy2 = y2;
                    cpx = x;
                    cpy = y;
                    break;
                }
                case 'q': case 'Q': {
                    const float ox = rel ? cpx : 0, oy = rel ? cpy : 0;
                    const float qx = ox + args[0], qy = oy + args[1], x = ox + args[2], y = oy + args[3];
                    const float k = 2.0f / 3.0f;
                    cubicTo(cpx + k * (qx - cpx), cpy + k * (qy - cpy), x + k * (qx - x), y + k * (qy - y), x, y);
                    cpx2 = qx;
                    cpy2 = qy;
                    cpx = x;
                    cpy = y;
                    break;
                }
                case 't': case 'T': {
                    const float ox = rel ? cpx : 0, oy = rel ? cpy : 0;
                    const float x = ox + args[0], y = oy + args[1];
                    const float qx = 2 * cpx - cpx2, qy = 2 * cpy - cpy2;
                    const float k = 2.0f / 3.0f;
                    cubicTo(cpx + k * (qx - cpx), cpy + k * (qy - cpy), x + k * (qx - x), y + k * (qy - y), x, y);
                    cpx2 = qx;
                    cpy2 = qy;
                    cpx = x;
                    cpy = y;
                    break;
                }
                case 'a': case 'A':
                    pathArc(&cpx, &cpy, args, rel ? 1 : 0);
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                default:
                    break;
                }
                nargs = 0;
            }
        } else if (!isCoordinate(item)) {
            cmd = item[0];
            if (cmd == 'M' || cmd == 'm') {
                if (npts() > 0)
                    commit(false);
                resetPath();
            } else if (!initPoint) {
                cmd = 0; // nothing is drawn before the first move
            }
            if (cmd == 'Z' || cmd == 'z') {
                if (npts() > 0) {
                    cpx = pts[0];
                    cpy = pts[1];
                    cpx2 = cpx;
                    cpy2 = cpy;
                    commit(true);
                }
                resetPath();
                moveTo(cpx, cpy);
            }
            rargs = argCount(cmd);
            if (rargs < 0)
                cmd = 0;
            nargs = 0;
        }
    }
    if (npts() > 0)
        commit(false);
    makeShape();
}

void Parser::parseRect(const char **attrs)
{
    float x = 0, y = 0, w = 0, h = 0, rx = -1, ry = -1;
    for (int i = 0; attrs[i]; i += 2) {
        if (parseAttr(attrs[i], attrs[i + 1]))
            continue;
        const char *n = attrs[i], *v = attrs[i + 1];
        if (std::strcmp(n, "x") == 0) x = parseCoordinate(v, actualOrigX(), viewWidth);
        else if (std::strcmp(n, "y") == 0) y = parseCoordinate(v, actualOrigY(), viewHeight);
        else if (std::strcmp(n, "width") == 0) w = parseCoordinate(v, 0.0f, viewWidth);
        else if (std::strcmp(n, "height") == 0) h = parseCoordinate(v, 0.0f, viewHeight);
        else if (std::strcmp(n, "rx") == 0) rx = std::fabs(parseCoordinate(v, 0.0f, viewWidth));
        else if (std::strcmp(n, "ry") == 0) ry = std::fabs(parseCoordinate(v, 0.0f, viewHeight));
    }
    if (rx <= 0.0f && ry > 0.0f)
        rx = ry;
    else if (ry <= 0.0f && rx > 0.0f)
        ry = rx;
    rx = std::max(rx, 0.0f);
    ry = std::max(ry, 0.0f);
    rx = std::min(rx, w / 2.0f);
    ry = std::min(ry, h / 2.0f);
    if (w == 0.0f || h == 0.0f)
        return;
    resetPath();
    if (rx < 0.00001f || ry < 0.0001f) {
        moveTo(x, y);
        lineTo(x + w, y);
        lineTo(x + w, y + h);
        lineTo(x, y + h);
    } else {
        const float k = 1.0f - kKappa;
        moveTo(x + rx, y);
        lineTo(x + w - rx, y);
        cubicTo(x + w - rx * k, y, x + w, y + ry * k, x + w, y + ry);
        lineTo(x + w, y + h - ry);
        cubicTo(x + w, y + h - ry * k, x + w - rx * k, y + h, x + w - rx, y + h);
        lineTo(x + rx, y + h);
        cubicTo(x + rx * k, y + h, x, y + h - ry * k, x, y + h - ry);
        lineTo(x, y + ry);
        cubicTo(x, y + ry * k, x + rx * k, y, x + rx, y);
    }
    commit(true);
    makeShape();
}

void Parser::parseEllipse(const char **attrs)
{
    float cx = 0, cy = 0, rx = 0, ry = 0;
    for (int i = 0; attrs[i]; i += 2) {
        if (parseAttr(attrs[i], attrs[i + 1]))
            continue;
        const char *n = attrs[i], *v = attrs[i + 1];
        if (std::strcmp(n, "cx") == 0) cx = parseCoordinate(v, actualOrigX(), viewWidth);
        else if (std::strcmp(n, "cy") == 0) cy = parseCoordinate(v, actualOrigY(), viewHeight);
        else if (std::strcmp(n, "rx") == 0) rx = std::fabs(parseCoordinate(v, 0.0f, viewWidth));
        else if (std::strcmp(n, "ry") == 0) ry = std::fabs(parseCoordinate(v, 0.0f, viewHeight));
    }
    if (!(rx > 0.0f && ry > 0.0f))
        return;
    resetPath();
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ry * kKappa, cx + rx * kKappa, cy + ry, cx, cy + ry);
    cubicTo(cx - rx * kKappa, cy + ry, cx - rx, cy + ry * kKappa, cx - rx, cy);
    cubicTo(cx - rx, cy - ry * kKappa, cx - rx * kKappa, cy - ry, cx, cy - ry);
    cubicTo(cx + rx * kKappa, cy - ry, cx + rx, cy - ry * kKappa, cx + rx, cy);
    commit(true);
    makeShape();
}

void Parser::parseCircle(const char **attrs)
{
    float cx = 0, cy = 0, r = 0;
    for (int i = 0; attrs[i]; i += 2) {
        if (parseAttr(attrs[i], attrs[i + 1]))
            continue;
        const char *n = attrs[i], *v = attrs[i + 1];
        if (std::strcmp(n, "cx") == 0) cx = parseCoordinate(v, actualOrigX(), viewWidth);
        else if (std::strcmp(n, "cy") == 0) cy = parseCoordinate(v, actualOrigY(), viewHeight);
        else if (std::strcmp(n, "r") == 0) r = std::fabs(parseCoordinate(v, 0.0f, actualLength()));
    }
    if (!(r > 0.0f))
        return;
    resetPath();
    moveTo(cx + r, cy);
    cubicTo(cx + r, cy + r * kKappa, cx + r * kKappa, cy + r, cx, cy + r);
    cubicTo(cx - r * kKappa, cy + r, cx - r, cy + r * kKappa, cx - r, cy);
    cubicTo(cx - r, cy - r * kKappa, cx - r * kKappa, cy - r, cx, cy - r);
    cubicTo(cx + r * kKappa, cy - r, cx + r, cy - r * kKappa, cx + r, cy);
    commit(true);
    makeShape();
}

void Parser::parseLine(const char **attrs)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int i = 0; attrs[i]; i += 2) {
        if (parseAttr(attrs[i], attrs[i + 1]))
            continue;
        const char *n = attrs[i], *v = attrs[i + 1];
        if (std::strcmp(n, "x1") == 0) x1 = parseCoordinate(v, actualOrigX(), viewWidth);
        else if (std::strcmp(n, "y1") == 0) y1 = parseCoordinate(v, actualOrigY(), viewHeight);
        else if (std::strcmp(n, "x2") == 0) x2 = parseCoordinate(v, actualOrigX(), viewWidth);
        else if (std::strcmp(n, "y2") == 0) y2 = parseCoordinate(v, actualOrigY(), viewHeight);
    }
    resetPath();
    moveTo(x1, y1);
    lineTo(x2, y2);
    commit(false);
    makeShape();
}

void Parser::parsePoly(const char **attrs, bool closeFlag)
{
    resetPath();
    for (int i = 0; attrs[i]; i += 2) {
        if (parseAttr(attrs[i], attrs[i + 1]))
            continue;
        if (std::strcmp(attrs[i], "points") != 0)
            continue;
        const char *s = attrs[i + 1];
        float args[2];
        int nargs = 0, npoints = 0;
        char item[64];
        while (*s) {
            s = getNextPathItem(s, item, 0, 0);
            if (!*item)
                break;
            args[nargs++] = toFloat(atof(item));
            if (nargs >= 2) {
                if (npoints == 0)
                    moveTo(args[0], args[1]);
                else
                    lineTo(args[0], args[1]);
                ++npoints;
                nargs = 0;
            }
        }
    }
    commit(closeFlag);
    makeShape();
}

void Parser::parseSvg(const char **attrs)
{
    image->document = true;
    for (int i = 0; attrs[i]; i += 2) {
        if (parseAttr(attrs[i], attrs[i + 1]))
            continue;
        const char *n = attrs[i], *v = attrs[i + 1];
        if (std::strcmp(n, "width") == 0 || std::strcmp(n, "height") == 0) {
            (n[0] == 'w' ? image->width : image->height) = parseCoordinate(v, 0.0f, 0.0f);
            const uint8_t u = parseCoordinateRaw(v).units;
            image->physicalSize = image->physicalSize || u == UnitMm || u == UnitCm || u == UnitIn || u == UnitPt || u == UnitPc;
        } else if (std::strcmp(n, "viewBox") == 0) {
            const char *s = v;
            char buf[64];
            float *fields[4] = {&viewMinx, &viewMiny, &viewWidth, &viewHeight};
            bool ended = false;
            for (int k = 0; k < 4; ++k) {
                while (*s && (isSpace(*s) || *s == '%' || *s == ','))
                    ++s;
                if (!*s) {
                    ended = true;
                    break;
                }
                const char *next = parseNumber(s, buf, 64);
                if (next == s) {
                    ended = true; // not a number: give up like a short list
                    break;
                }
                *fields[k] = toFloat(atof(buf));
                s = next;
            }
            if (ended)
                return;
        } else if (std::strcmp(n, "preserveAspectRatio") == 0) {
            if (std::strstr(v, "none")) {
                alignType = 0;
            } else {
                if (std::strstr(v, "xMin")) alignX = 0;
                else if (std::strstr(v, "xMid")) alignX = 1;
                else if (std::strstr(v, "xMax")) alignX = 2;
                if (std::strstr(v, "YMin")) alignY = 0;
                else if (std::strstr(v, "YMid")) alignY = 1;
                else if (std::strstr(v, "YMax")) alignY = 2;
                alignType = std::strstr(v, "slice") ? 2 : 1;
            }
        }
    }
}

void Parser::parseGradient(const char **attrs, int8_t type)
{
    auto *grad = new (std::nothrow) GradientData;
    if (!grad)
        return;
    grad->type = type;
    if (type == 2) {
        grad->c[0] = {0, UnitPercent};
        grad->c[1] = {0, UnitPercent};
        grad->c[2] = {100, UnitPercent};
        grad->c[3] = {0, UnitPercent};
    } else {
        grad->c[0] = {50, UnitPercent};
        grad->c[1] = {50, UnitPercent};
        grad->c[2] = {50, UnitPercent};
        grad->c[3] = {0, UnitUser};
        grad->c[4] = {0, UnitUser};
    }
    for (int i = 0; attrs[i]; i += 2) {
        const char *n = attrs[i], *v = attrs[i + 1];
        if (std::strcmp(n, "id") == 0) {
            copyId(grad->id, v);
        } else if (!parseAttr(n, v)) {
            if (std::strcmp(n, "gradientUnits") == 0) {
                grad->units = std::strcmp(v, "objectBoundingBox") == 0 ? 1 : 0;
            } else if (std::strcmp(n, "gradientTransform") == 0) {
                parseTransform(grad->xform, v);
            } else if (std::strcmp(n, "cx") == 0 || std::strcmp(n, "x1") == 0) {
                grad->c[0] = parseCoordinateRaw(v);
            } else if (std::strcmp(n, "cy") == 0 || std::strcmp(n, "y1") == 0) {
                grad->c[1] = parseCoordinateRaw(v);
            } else if (std::strcmp(n, "r") == 0 || std::strcmp(n, "x2") == 0) {
                grad->c[2] = parseCoordinateRaw(v);
            } else if (std::strcmp(n, "fx") == 0 || std::strcmp(n, "y2") == 0) {
                grad->c[3] = parseCoordinateRaw(v);
            } else if (std::strcmp(n, "fy") == 0) {
                grad->c[4] = parseCoordinateRaw(v);
            } else if (std::strcmp(n, "spreadMethod") == 0) {
                if (std::strcmp(v, "pad") == 0) grad->spread = 0;
                else if (std::strcmp(v, "reflect") == 0) grad->spread = 1;
                else if (std::strcmp(v, "repeat") == 0) grad->spread = 2;
            } else if (std::strcmp(n, "xlink:href") == 0 || std::strcmp(n, "href") == 0) {
                if (*v) {
                    std::strncpy(grad->ref, v + 1, 62);
                    grad->ref[62] = '\0';
                }
            }
        }
    }
    grad->next = gradients;
    gradients = grad;
}

void Parser::parseGradientStop(const char **attrs)
{
    Attrib &a = top();
    a.stopOffset = 0;
    a.stopColor = 0;
    a.stopOpacity = 1;
    for (int i = 0; attrs[i]; i += 2)
        parseAttr(attrs[i], attrs[i + 1]);
    GradientData *grad = gradients;
    if (!grad)
        return;
    SvgGradientStop stop;
    stop.color = withAlpha(a.stopColor, a.stopOpacity);
    stop.offset = a.stopOffset;
    auto at = std::upper_bound(grad->stops.begin(), grad->stops.end(), stop.offset,
                               [](float off, const SvgGradientStop &s) { return off < s.offset; });
    try {
        grad->stops.insert(at, stop);
    } catch (const std::bad_alloc &) {
    }
}

namespace {
// Elements whose content is drawn only where something refers to it: a use (not read) for a
// symbol, a clip, mask, marker or pattern reference (not read either).
bool holdsContentNotDrawn(const char *el)
{
    return std::strcmp(el, "symbol") == 0 || std::strcmp(el, "clipPath") == 0 || std::strcmp(el, "mask") == 0
           || std::strcmp(el, "marker") == 0 || std::strcmp(el, "pattern") == 0;
}

const char *attribute(const char **attrs, const char *name)
{
    for (int i = 0; attrs[i]; i += 2) {
        if (std::strcmp(attrs[i], name) == 0)
            return attrs[i + 1];
    }
    return nullptr;
}

// Whether one of the comma-separated language tags is one of the user's ("en" holds for "en-US").
bool languageHolds(const char *list, const std::vector<std::string> &languages)
{
    std::string tags(list);
    size_t at = 0;
    while (at <= tags.size()) {
        size_t end = tags.find(',', at);
        if (end == std::string::npos)
            end = tags.size();
        std::string tag = tags.substr(at, end - at);
        tag.erase(0, tag.find_first_not_of(" \t\r\n"));
        tag.erase(tag.find_last_not_of(" \t\r\n") + 1);
        for (char &c : tag)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string &l : languages) {
            if (!tag.empty() && (l == tag || (l.size() > tag.size() && l.compare(0, tag.size(), tag) == 0 && l[tag.size()] == '-')))
                return true;
        }
        at = end + 1;
    }
    return false;
}
} // namespace

// The conditions of an element (requiredFeatures always holds, as in SVG 2).
bool Parser::conditionsHold(const char **attrs) const
{
    if (attribute(attrs, "requiredExtensions"))
        return false;
    const char *language = attribute(attrs, "systemLanguage");
    return !language || languageHolds(language, languages);
}

void Parser::startElement(const char *el, const char **attrs)
{
    if (skipDepth > 0) {
        ++skipDepth;
        return;
    }
    if (!unusedContent) {
        if (!switches.empty() && switches.back().depth == depth) {
            // A switch draws its first child whose conditions hold, and no other.
            if (switches.back().chosen || !conditionsHold(attrs)) {
                skipDepth = 1;
                return;
            }
            switches.back().chosen = true;
        }
        if (holdsContentNotDrawn(el)) {
            skipDepth = 1;
            return;
        }
    }
    ++depth;
    if (!unusedContent && std::strcmp(el, "switch") == 0)
        switches.push_back({depth, false});
    startReadElement(el, attrs);
}

void Parser::endElement(const char *el)
{
    if (skipDepth > 0) {
        --skipDepth;
        return;
    }
    if (!switches.empty() && switches.back().depth == depth)
        switches.pop_back();
    depth = std::max(0, depth - 1);
    endReadElement(el);
}

void Parser::startReadElement(const char *el, const char **attrs)
{
    if (defsFlag) {
        if (std::strcmp(el, "linearGradient") == 0)
            parseGradient(attrs, 2);
        else if (std::strcmp(el, "radialGradient") == 0)
            parseGradient(attrs, 3);
        else if (std::strcmp(el, "stop") == 0)
            parseGradientStop(attrs);
        else if (std::strcmp(el, "style") == 0)
            styleFlag = true;
        return;
    }
    if (std::strcmp(el, "g") == 0) {
        push();
        for (int i = 0; attrs[i]; i += 2)
            parseAttr(attrs[i], attrs[i + 1]);
    } else if (std::strcmp(el, "path") == 0) {
        push();
        parsePath(attrs);
        pop();
    } else if (std::strcmp(el, "rect") == 0) {
        push();
        parseRect(attrs);
        pop();
    } else if (std::strcmp(el, "circle") == 0) {
        push();
        parseCircle(attrs);
        pop();
    } else if (std::strcmp(el, "ellipse") == 0) {
        push();
        parseEllipse(attrs);
        pop();
    } else if (std::strcmp(el, "line") == 0) {
        push();
        parseLine(attrs);
        pop();
    } else if (std::strcmp(el, "polyline") == 0) {
        push();
        parsePoly(attrs, false);
        pop();
    } else if (std::strcmp(el, "polygon") == 0) {
        push();
        parsePoly(attrs, true);
        pop();
    } else if (std::strcmp(el, "linearGradient") == 0) {
        parseGradient(attrs, 2);
    } else if (std::strcmp(el, "radialGradient") == 0) {
        parseGradient(attrs, 3);
    } else if (std::strcmp(el, "stop") == 0) {
        parseGradientStop(attrs);
    } else if (std::strcmp(el, "defs") == 0) {
        defsFlag = true;
    } else if (std::strcmp(el, "svg") == 0) {
        parseSvg(attrs);
    } else if (std::strcmp(el, "style") == 0) {
        styleFlag = true;
    }
}

void Parser::endReadElement(const char *el)
{
    if (std::strcmp(el, "g") == 0) {
        if (!defsFlag)
            pop();
    } else if (std::strcmp(el, "defs") == 0) {
        defsFlag = false;
    } else if (std::strcmp(el, "style") == 0) {
        styleFlag = false;
    }
}

// ---- tokenizer ------------------------------------------------------------------------------

void parseElement(char *s, Parser &p)
{
    const char *attrs[kMaxTagAttrs * 2 + 2];
    int nattr = 0;
    bool start = false, end = false;
    while (*s && isSpace(*s))
        ++s;
    if (*s == '/') {
        ++s;
        end = true;
    } else {
        start = true;
    }
    if (!*s || *s == '?' || *s == '!')
        return;
    const char *name = s;
    while (*s && !isSpace(*s) && !(*s == '/' && s[1] == '\0'))
        ++s;
    if (*s == '/') {
        // "<g/>": an element without content.
        *s = '\0';
        end = true;
    } else if (*s) {
        *s++ = '\0';
    }
    while (!end && *s && nattr < kMaxTagAttrs * 2) {
        char *attrName = nullptr;
        char *value = nullptr;
        while (*s && isSpace(*s))
            ++s;
        if (!*s)
            break;
        if (*s == '/') {
            end = true;
            break;
        }
        attrName = s;
        while (*s && !isSpace(*s) && *s != '=')
            ++s;
        if (*s)
            *s++ = '\0';
        while (*s && *s != '"' && *s != '\'')
            ++s;
        if (!*s)
            break;
        const char quote = *s++;
        value = s;
        while (*s && *s != quote)
            ++s;
        if (*s)
            *s++ = '\0';
        attrs[nattr++] = attrName;
        attrs[nattr++] = value;
    }
    attrs[nattr++] = nullptr;
    attrs[nattr++] = nullptr;
    if (start)
        p.startElement(name, attrs);
    if (end)
        p.endElement(name);
}

void parseXml(char *input, Parser &p)
{
    char *s = input;
    char *mark = s;
    bool inTag = false;
    while (*s) {
        if (*s == '<' && !inTag && std::strncmp(s, "<!--", 4) == 0) {
            // A comment ends at "-->", not at its first '>': markup inside it stays unread.
            char *end = std::strstr(s + 4, "-->");
            *s = '\0';
            char *c = mark;
            while (*c && isSpace(*c))
                ++c;
            if (*c)
                p.content(c);
            if (!end)
                return;
            s = end + 3;
            mark = s;
            continue;
        }
        if (*s == '<' && !inTag) {
            *s++ = '\0';
            char *c = mark;
            while (*c && isSpace(*c))
                ++c;
            if (*c)
                p.content(c);
            mark = s;
            inTag = true;
        } else if (*s == '>' && inTag) {
            *s++ = '\0';
            parseElement(mark, p);
            mark = s;
            inTag = false;
        } else {
            ++s;
        }
    }
}

// ---- gradients and placement ----------------------------------------------------------------

GradientData *findGradientData(GradientData *list, const char *id)
{
    for (GradientData *g = list; g; g = g->next) {
        if (std::strcmp(g->id, id) == 0)
            return g;
    }
    return nullptr;
}

SvgGradient *Parser::createGradient(const char *id, const float *localBounds, const float *xform, int8_t *paintType)
{
    GradientData *data = findGradientData(gradients, id);
    if (!data || !*id)
        return nullptr;
    // Stops come from the first definition with stops along the reference chain.
    const std::vector<SvgGradientStop> *stops = nullptr;
    GradientData *ref = data;
    for (int guard = 0; ref && guard < 33; ++guard) {
        if (!ref->stops.empty()) {
            stops = &ref->stops;
            break;
        }
        GradientData *next = findGradientData(gradients, ref->ref);
        if (next == ref)
            break;
        ref = next;
    }
    if (!stops)
        return nullptr;
    auto *grad = new (std::nothrow) SvgGradient;
    if (!grad)
        return nullptr;
    grad->stops = new (std::nothrow) SvgGradientStop[stops->size()];
    if (!grad->stops) {
        delete grad;
        return nullptr;
    }
    grad->nstops = int(stops->size());
    std::copy(stops->begin(), stops->end(), grad->stops);

    float ox, oy, sw, sh;
    if (data->units == 1) {
        ox = localBounds[0];
        oy = localBounds[1];
        sw = localBounds[2] - localBounds[0];
        sh = localBounds[3] - localBounds[1];
    } else {
        ox = viewMinx;
        oy = viewMiny;
        sw = viewWidth;
        sh = viewHeight;
    }
    const float sl = std::sqrt(sw * sw + sh * sh) / 1.4142135f;
    if (data->type == 2) {
        const float x1 = toPixels(data->c[0], ox, sw);
        const float y1 = toPixels(data->c[1], oy, sh);
        const float x2 = toPixels(data->c[2], ox, sw);
        const float y2 = toPixels(data->c[3], oy, sh);
        const float dx = x2 - x1, dy = y2 - y1;
        grad->xform[0] = dy;
        grad->xform[1] = -dx;
        grad->xform[2] = dx;
        grad->xform[3] = dy;
        grad->xform[4] = x1;
        grad->xform[5] = y1;
    } else {
        const float cx = toPixels(data->c[0], ox, sw);
        const float cy = toPixels(data->c[1], oy, sh);
        const float fx = toPixels(data->c[3], ox, sw);
        const float fy = toPixels(data->c[4], oy, sh);
        const float r = toPixels(data->c[2], 0, sl);
        grad->xform[0] = r;
        grad->xform[1] = 0;
        grad->xform[2] = 0;
        grad->xform[3] = r;
        grad->xform[4] = cx;
        grad->xform[5] = cy;
        grad->fx = r != 0 ? fx / r : 0;
        grad->fy = r != 0 ? fy / r : 0;
    }
    xformMultiply(grad->xform, data->xform);
    xformMultiply(grad->xform, xform);
    grad->spread = data->spread;
    *paintType = data->type;
    return grad;
}

void localBoundsOf(float *bounds, const SvgShape *shape, const float *inv)
{
    bool first = true;
    for (const SvgPath *path = shape->paths; path; path = path->next) {
        std::vector<float> local(size_t(path->npts) * 2);
        for (int i = 0; i < path->npts; ++i)
            xformPoint(&local[i * 2], &local[i * 2 + 1], path->pts[i * 2], path->pts[i * 2 + 1], inv);
        float b[4];
        pathBounds(b, local.data(), path->npts);
        if (first) {
            std::memcpy(bounds, b, sizeof(b));
            first = false;
        } else {
            bounds[0] = std::min(bounds[0], b[0]);
            bounds[1] = std::min(bounds[1], b[1]);
            bounds[2] = std::max(bounds[2], b[2]);
            bounds[3] = std::max(bounds[3], b[3]);
        }
    }
    if (first)
        std::memset(bounds, 0, 4 * sizeof(float));
}

void Parser::resolveGradients()
{
    for (SvgShape *shape = image->shapes; shape; shape = shape->next) {
        for (int which = 0; which < 2; ++which) {
            SvgPaint &paint = which == 0 ? shape->fill : shape->stroke;
            if (paint.type != -1)
                continue;
            float inv[6], local[4];
            xformInverse(inv, shape->xform);
            localBoundsOf(local, shape, inv);
            int8_t type = 0;
            paint.gradient = createGradient(which == 0 ? shape->fillGradient : shape->strokeGradient, local,
                                            shape->xform, &type);
            paint.type = paint.gradient ? type : 0;
        }
    }
}

float alignOffset(float content, float container, int type)
{
    if (type == 1)
        return (container - content) * 0.5f;
    if (type == 2)
        return container - content;
    return 0;
}

void scaleGradient(SvgGradient *grad, float tx, float ty, float sx, float sy)
{
    float t[6] = {1, 0, 0, 1, tx, ty};
    xformMultiply(grad->xform, t);
    const float s[6] = {sx, 0, 0, sy, 0, 0};
    xformMultiply(grad->xform, s);
    float inv[6];
    xformInverse(inv, grad->xform);
    std::memcpy(grad->xform, inv, sizeof(inv));
}

void Parser::scaleToViewbox(const char *units)
{
    float bounds[4] = {0, 0, 0, 0};
    bool first = true;
    for (SvgShape *shape = image->shapes; shape; shape = shape->next) {
        if (first) {
            std::memcpy(bounds, shape->bounds, sizeof(bounds));
            first = false;
        } else {
            bounds[0] = std::min(bounds[0], shape->bounds[0]);
            bounds[1] = std::min(bounds[1], shape->bounds[1]);
            bounds[2] = std::max(bounds[2], shape->bounds[2]);
            bounds[3] = std::max(bounds[3], shape->bounds[3]);
        }
    }
    if (viewWidth == 0) {
        if (image->width > 0) {
            viewWidth = image->width;
        } else {
            viewMinx = bounds[0];
            viewWidth = bounds[2] - bounds[0];
        }
    }
    if (viewHeight == 0) {
        if (image->height > 0) {
            viewHeight = image->height;
        } else {
            viewMiny = bounds[1];
            viewHeight = bounds[3] - bounds[1];
        }
    }
    if (image->width == 0)
        image->width = viewWidth;
    if (image->height == 0)
        image->height = viewHeight;

    float tx = -viewMinx;
    float ty = -viewMiny;
    float sx = viewWidth > 0 ? image->width / viewWidth : 0;
    float sy = viewHeight > 0 ? image->height / viewHeight : 0;
    const float unit = toPixels(Coordinate{1.0f, parseUnits(units ? units : "")}, 0.0f, 1.0f);
    const float us = unit > 0 ? 1.0f / unit : 1.0f;
    if (alignType == 1) {
        sx = sy = std::min(sx, sy);
        tx += alignOffset(viewWidth * sx, image->width, alignX) / sx;
        ty += alignOffset(viewHeight * sy, image->height, alignY) / sy;
    } else if (alignType == 2) {
        sx = sy = std::max(sx, sy);
        tx += alignOffset(viewWidth * sx, image->width, alignX) / sx;
        ty += alignOffset(viewHeight * sy, image->height, alignY) / sy;
    }
    sx *= us;
    sy *= us;
    const float avgs = (sx + sy) / 2.0f;
    for (SvgShape *shape = image->shapes; shape; shape = shape->next) {
        shape->bounds[0] = (shape->bounds[0] + tx) * sx;
        shape->bounds[1] = (shape->bounds[1] + ty) * sy;
        shape->bounds[2] = (shape->bounds[2] + tx) * sx;
        shape->bounds[3] = (shape->bounds[3] + ty) * sy;
        for (SvgPath *path = shape->paths; path; path = path->next) {
            path->bounds[0] = (path->bounds[0] + tx) * sx;
            path->bounds[1] = (path->bounds[1] + ty) * sy;
            path->bounds[2] = (path->bounds[2] + tx) * sx;
            path->bounds[3] = (path->bounds[3] + ty) * sy;
            for (int i = 0; i < path->npts; ++i) {
                path->pts[i * 2] = (path->pts[i * 2] + tx) * sx;
                path->pts[i * 2 + 1] = (path->pts[i * 2 + 1] + ty) * sy;
            }
        }
        if (shape->fill.type == 2 || shape->fill.type == 3)
            scaleGradient(shape->fill.gradient, tx, ty, sx, sy);
        if (shape->stroke.type == 2 || shape->stroke.type == 3)
            scaleGradient(shape->stroke.gradient, tx, ty, sx, sy);
        shape->strokeWidth *= avgs;
        shape->strokeDashOffset *= avgs;
        for (int i = 0; i < shape->strokeDashCount; ++i)
            shape->strokeDashArray[i] *= avgs;
    }
}

} // namespace

SvgImage *svgParse(char *input, const char *units, float dpi)
{
    return svgParseContent(input, units, dpi, false);
}

SvgImage *svgParseContent(char *input, const char *units, float dpi, bool unusedContent, const char *languages)
{
    auto *p = new (std::nothrow) Parser;
    if (!p)
        return nullptr;
    p->unusedContent = unusedContent;
    try {
        const QStringList tags = languages ? QString::fromUtf8(languages).split(QLatin1Char(','), Qt::SkipEmptyParts)
                                           : QLocale().uiLanguages();
        for (const QString &language : tags)
            p->languages.push_back(language.trimmed().toLower().toStdString());
    } catch (const std::bad_alloc &) {
    }
    p->image = new (std::nothrow) SvgImage;
    if (!p->image) {
        delete p;
        return nullptr;
    }
    p->dpi = dpi;
    SvgImage *image = nullptr;
    try {
        parseXml(input, *p);
        p->resolveGradients();
        p->scaleToViewbox(units);
        image = p->image;
    } catch (const std::bad_alloc &) {
        // Out of memory in the point buffer: what was built so far is dropped with the image.
        svgImageFree(p->image);
    }
    p->image = nullptr;
    delete p;
    return image;
}

void svgImageFree(SvgImage *image)
{
    if (!image)
        return;
    for (SvgShape *shape = image->shapes; shape;) {
        SvgShape *next = shape->next;
        for (SvgPath *path = shape->paths; path;) {
            SvgPath *pn = path->next;
            std::free(path->pts);
            delete path;
            path = pn;
        }
        for (SvgPaint *paint : {&shape->fill, &shape->stroke}) {
            if ((paint->type == 2 || paint->type == 3) && paint->gradient) {
                delete[] paint->gradient->stops;
                delete paint->gradient;
            }
        }
        delete shape;
        shape = next;
    }
    delete image;
}
