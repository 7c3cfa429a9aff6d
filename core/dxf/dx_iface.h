#pragma once

#include "dxf/dx_data.h"
#include "dxf/dx_placedPath.h"
#include "dxf/dx_recording.h"
#include "drawobj/SourceReading.h"
#include "services/LoadBudget.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Reads a DXF drawing (through dxflib) into dx_data and turns its model space into one path of
// outlines in scene units, y pointing up. Loose LINE, ARC and SPLINE pieces of the model space are
// welded into contours; blocks are drawn where they are inserted. Binary DXF is read as its text
// twin; DWG cannot be read here and is refused with a reason.
class dx_iface
{
    Q_DECLARE_TR_FUNCTIONS(dx_iface)
public:
    // Bounds that keep a hostile or damaged drawing from running away.
    static constexpr int kMaxInsertDepth = 32;
    static constexpr qint64 kMaxPoints = 8000000;
    // What a subpath costs of the point budget beyond its points: in the shape each is a polyline
    // of its own, which takes as much memory as about this many points.
    static constexpr qint64 kSubpathPoints = LoadBudget::kSubpathPoints;
    // Drawing coordinates beyond this (in drawing units) cannot be a marking job: left out.
    static constexpr double kMaxDrawingCoordinate = 1e6;

    dx_iface();
    ~dx_iface();

    // Reads fileName (UTF-8) by its extension and appends the model space's outlines to path.
    // False, with errorString(), when the file cannot be read; path then stays as it was.
    // openName names the file to open (the same path in every caller); data is not used.
    bool printText(const std::string &fileName, dx_data *data, QPainterPath &path, std::string openName);
    // The same for DXF text already in memory.
    bool readBytes(const QByteArray &bytes, QPainterPath &path);
    // Converts the drawing the last read parsed again, under a later reading, without reading the
    // file again; false (path as it was) when there is none: no read, one that failed, one under a
    // reading that already placed the drawing in its stated units, or reading not later.
    bool convertAgain(int reading, QPainterPath &path);
    // Drops what the last read parsed.
    void release() { m_data = std::make_unique<dx_data>(); m_placeable = false; }
    // Drawing files printText has opened in this process, from any thread.
    static qint64 filesRead();

    // Why the last read failed; empty after a success.
    QString errorString() const { return m_error; }
    // What the last successful read left out (points past the limit, unreadable entities); empty
    // when everything was drawn.
    QString warningString() const { return m_warning; }
    const dx_data &data() const { return *m_data; }
    // The points of text outlines the last read laid out, drawn or not: no more than the budget
    // let it draw and one piece of a line.
    qint64 laidOutPoints() const { return m_laidOut; }
    // The most points one drawing may give (kMaxPoints unless set).
    void setPointLimit(qint64 points) { m_pointLimit = points; }
    // Whether the last read stopped at the point limit.
    bool cutShort() const { return m_truncated; }
    // The reading a file is read under (SourceReading; the current one unless set): a stored
    // shape reads its file as it was read when the shape was saved.
    void setReading(int reading) { m_readingVersion = reading; }
    int reading() const { return m_readingVersion; }
    // The weld's gap pass compares every two free endpoints instead of looking through its grid
    // of cells; the joins are the same, only slower (a reference for the grid).
    void setPairwiseGapSearch(bool on) { m_pairwiseGaps = on; }
    // Called on the reading thread with the percent done: parsing up to kParseShare, conversion
    // up to kConvertEnd; the caller's own steps take the rest.
    void setProgress(std::function<void(int)> report) { m_progress = std::move(report); }
    static constexpr int kParseShare = 60;
    static constexpr int kConvertEnd = 80;

    // Converters; every one appends to path, in scene units.
    void addObject(const dx_entity *e, QPainterPath &path);
    void addLine(const dx_line *e, QPainterPath &path);
    void addArc(const dx_arc *e, QPainterPath &path);
    void addEllipse(const dx_ellipse *e, QPainterPath &path);
    void addWPolyline(const dx_polyline *e, QPainterPath &path);
    void addPolyline(const dx_polyline *e, QPainterPath &path);
    void addSpline(const dx_spline *e, QPainterPath &path);
    void addInsert(const dx_insert *e, QPainterPath &path);
    void addText(const dx_text *e, QPainterPath &path);
    void addMText(const dx_text *e, QPainterPath &path);
    void addSolid(const dx_solid *e, QPainterPath &path);
    void addWeldedContours(const std::vector<std::unique_ptr<dx_entity>> &entities, QPainterPath &path);

    // The arbitrary-axis algorithm of the DXF reference: the map of an object coordinate system
    // with the z axis extrusion, at height z, onto the world's x-y plane (a view from above).
    // The world's map when extrusion has no direction.
    static QTransform objectToWorld(const dx_coord &extrusion, double z = 0);

    // MTEXT markup to plain text.
    static QString toNativeString(const QString &text);
    // Text bytes of the file: UTF-8 when valid, else GBK; \U+XXXX escapes decoded.
    static QString decodeText(const std::string &bytes);
    // Points of a spline in drawing units: the NURBS samples, or the control (fit) polygon when
    // the knots cannot carry the curve. Empty when there is nothing to draw. pinnedEnds: the
    // first and last samples are the first and last control points (the unitless reading).
    static std::vector<dx_coord> splinePoints(const dx_spline &s, bool pinnedEnds = false);

private:
    bool readMemory(const QByteArray &bytes, QPainterPath &path);
    // Scales the drawing data to the units the file states and brings a drawing that lies far
    // from the origin near it.
    void placeDrawing();
    bool finishRead(QPainterPath &path);
    void report(int percent)
    {
        if (m_progress && percent != m_lastPercent) {
            m_lastPercent = percent;
            m_progress(percent);
        }
    }
    // Reserves room for points; false (and the drawing marked as cut short) past kMaxPoints.
    bool budget(qint64 points);
    // Counts an entity left out for unusable data (once per block expansion, not per array copy).
    void drop(const char *why);
    // Notes the points a converter is about to draw; false when they would not fit into what is
    // left of the budget, so that no work is done for points that cannot be drawn.
    bool charge(dx_recording &out, qint64 points);
    static void drop(dx_recording &out, const char *why);
    // Whether points more would fit into what is left of the budget, charged nowhere when they
    // do; when not, they are charged so that the drawing is marked as cut short there.
    bool fits(dx_recording &out, qint64 points);

    // The converters of the entities that do not depend on what was drawn before them; they
    // record what they draw (in the entity's coordinates, scene units).
    void record(const dx_entity *e, dx_recording &out);
    void recordCircle(const dx_arc *e, dx_recording &out);
    void recordArc(const dx_arc *e, dx_recording &out);
    void recordEllipse(const dx_ellipse *e, dx_recording &out);
    void recordPolyline(const dx_polyline *e, dx_recording &out, bool lw);
    void recordSpline(const dx_spline *e, dx_recording &out);
    void recordText(const dx_text *e, dx_recording &out);
    void recordMText(const dx_text *e, dx_recording &out);
    void recordSolid(const dx_solid *e, dx_recording &out);
    // Draws e's recording into path, charging its points as it goes.
    void replay(const dx_recording &r, QPainterPath &path);
    void replay(const dx_recording &r, dx_placedPath &path);
    // The recording of a block entity, kept for the rest of a read.
    const dx_recording &recording(const dx_entity *e);
    void recordAndReplay(const dx_entity *e, QPainterPath &path);

    // Draws the copies of an insert: into target for the outermost one, else into the placed
    // copy being drawn, each point mapped once through the transforms composed on the way down.
    void expandInsert(const dx_insert *e, QPainterPath *target);
    void drawBlock(const dx_ifaceBlock *block);
    void placeLine(const dx_line *e);
    // The line's ends in the scene; false (and counted as dropped or over budget) when not drawn.
    bool lineEnds(const dx_line *e, QPointF *p1, QPointF *p2);
    // The outlines of a TEXT (one) or MTEXT (a line each, placed about its insertion point, y
    // up), laid out a line at a time as the point budget lets them: a text never costs more
    // layout than the points it may still draw. usable is false where a height is no size (the
    // unitless reading's bound), after the lines laid out before it.
    struct TextLayout
    {
        std::vector<QPainterPath> lines;
        QStringList text; // the lines still to lay out, the first one next
        double height = 0;
        qsizetype next = 0; // index of the next line of the text
        bool usable = true;
        bool complete() const { return text.isEmpty(); }
    };
    // The lines of e, none laid out yet; complete and unusable where e's height is no size.
    TextLayout startLayout(const dx_text *e) const;
    // Lays out the next line of layout, while the points it takes are granted by fits (called
    // with the points laid out so far); false, with nothing added, when they are not.
    bool layOutLine(TextLayout &layout, const dx_text *e, const std::function<bool(qint64)> &fits);
    // The layout of e, kept for the rest of a read: a block inserted many times lays out its
    // texts once (font hinting costs far more than placing the outline).
    TextLayout &textLayout(const dx_text *e);

    // Whether the reading the file is read under includes what that reading brought.
    bool readsSince(int reading) const { return m_readingVersion >= reading; }

    std::unique_ptr<dx_data> m_data;
    int m_readingVersion = SourceReading::kCurrent;
    bool m_placeable = false; // m_data holds a parse not yet placed in stated units
    QString m_error;
    QString m_warning;
    qint64 m_points = 0;
    qint64 m_laidOut = 0;
    qint64 m_pointLimit = kMaxPoints;
    bool m_pairwiseGaps = false;
    std::function<void(int)> m_progress;
    int m_lastPercent = -1;
    bool m_truncated = false;
    qint64 m_dropped = 0; // entities left out for unusable data
    qint64 m_crowded = 0; // endpoints too crowded to weld
    int m_depth = 0;
    // Where the last move of a path being drawn by addLine is, so joining lines does not rescan it.
    const QPainterPath *m_linePath = nullptr;
    int m_lineChecked = 0;
    int m_lineMove = -1;
    std::vector<const dx_ifaceBlock *> m_expanding; // the blocks being expanded, outermost first
    dx_placedPath m_placed;
    int m_repeats = 0;         // copies being drawn that are not the first of their array
    qint64 m_outsideCopies = 0; // copies left out for a point beyond the coordinate bound
    dx_recording m_scratch;
    std::unordered_map<const dx_entity *, dx_recording> m_recordings; // during a read
    // Where an insert puts a block: the map of its first copy and the steps of its array.
    struct Placement
    {
        QTransform placed;
        QPointF column;
        QPointF row;
    };
    Placement placement(const dx_insert *e, const dx_ifaceBlock *block);
    std::unordered_map<const dx_insert *, std::vector<std::pair<const dx_ifaceBlock *, Placement>>> m_placements; // during a read
    bool m_reading = false; // entities stay put while a read converts them: layouts can be kept
    std::unordered_map<const dx_text *, TextLayout> m_texts;
    std::unordered_set<const dx_ifaceBlock *> m_emptyBlocks; // during a read: blocks that draw nothing
    std::unordered_map<std::string, std::vector<const dx_ifaceBlock *>> m_blocksByName; // during a read
    TextLayout m_layout; // the last layout outside a read
};

// Point of the NURBS at t (degree p), t taken into the valid knot span; (0, 0, 0) when the curve
// is undefined there. pinnedEnds: the first and last control points at and beyond the span's ends.
dx_coord evaluateNURBS(double t, int p, const std::vector<double> &knots, const std::vector<dx_coord> &control,
                       const std::vector<double> &weights, bool pinnedEnds = false);
// Cox-de Boor basis value N(i, p) at t.
double basisFunction(int i, int p, double t, const std::vector<double> &knots);
