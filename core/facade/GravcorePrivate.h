#pragma once

#include "Gravcore.h"
#include "drawobj/ShapeRefill.h"
#include "generation/DeviceParamSnapshot.h"
#include "generation/ShapeSnapshot.h"
#include "records/s_textParam.h"
#include "vector/VectorFileReader.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <QUndoStack>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

class DrawScene;
class DrawSceneModule;
class DrawView;
class GraphicsBaseShape;
class QTimer;
class SlicedWork;

// State of the facade. Generation runs one request at a time: a request that arrives while
// another runs waits as the pending request (a newer one replaces it), and the running one stops
// at its next checkpoint, as it does when the facade goes away. A request carries its own copy of
// the device values; the other library-wide values that generation reads are written only while
// nothing runs, and only on the GUI thread.
struct GravcorePrivate
{
    enum class JobKind { MarkData, MarkProject, PreviewData, PreviewProject };

    struct Request
    {
        int id = 0;
        JobKind kind = JobKind::MarkData;
        s_genDataParam param;
        QList<ShapeSnapshot> shapes;
        // The shapes as the GUI thread copied them, in parts: joined into shapes on the worker.
        QList<QList<ShapeSnapshot>> shapeParts;
        bool outline = false;
        double widthRatio = 1.0; // the library's field scale, read on the GUI thread
        DeviceParamSnapshot device; // the device values, read on the GUI thread
    };

    struct Outcome
    {
        int id = 0;
        JobKind kind = JobKind::MarkData;
        bool cancelled = false;
        QByteArray buffer;
        double seconds = 0;
        QString error;
        double widthRatio = 1.0; // the field scale a mark job took from the device values
    };

    // A request whose shapes are copied in slices with the event loop running between them (a
    // large job): its leaf shapes are found first, their groups brought up to date on the way,
    // then copied in parts. Until it is whole, edits, input, other jobs and imports let it finish
    // first, so that the job is the canvas as it stood when it was asked for.
    struct JobCopy
    {
        Request request;
        // The walk to the leaf shapes: the lists being opened, each with the index of the next.
        QList<std::pair<QList<QGraphicsItem *>, qsizetype>> open;
        const QGraphicsItem *checked = nullptr; // the last parent whose groups are up to date
        QList<QGraphicsItem *> leaves;
        qsizetype taken = 0; // leaves copied
        quint64 deaths = 0;  // SceneStructure::deaths() when the items were last known alive
        // Items of the job outside the scene (given so, or members of such a group): an item the
        // scene lacks after a death is gone only if it is not one of them.
        QSet<QGraphicsItem *> outside;
    };

    explicit GravcorePrivate(Gravcore *facade) : q(facade) {}

    static bool isMarkKind(JobKind kind) { return kind == JobKind::MarkData || kind == JobKind::MarkProject; }
    // The shape behind an item, or null for groups, handles and foreign items.
    static GraphicsBaseShape *shapeOf(QGraphicsItem *item);
    static bool isGroup(const QGraphicsItem *item);
    // Leaf shapes of the items, groups opened, nulls and other items left out.
    static QList<QGraphicsItem *> leafShapes(const QList<QGraphicsItem *> &items);
    // Calls visit(item, shape) for each of leafShapes(items), in the same order, in one pass.
    template<typename Visit>
    static void forEachLeafShape(const QList<QGraphicsItem *> &items, Visit &&visit);
    // The first of leafShapes (items), found without collecting the others.
    static GraphicsBaseShape *firstLeafShape(const QList<QGraphicsItem *> &items);
    // Top-level shapes and groups of the scene, bottom first.
    QList<QGraphicsItem *> topLevelItems() const;
    QPointF workAreaCentre() const;

    void request(JobKind kind, const s_genDataParam &param, const QList<QGraphicsItem *> &items,
                 bool takeAllWhenEmpty, bool outline);
    // Why no job may be made from the canvas now (a project opens), or empty.
    QString jobRefusal() const;
    // The request's failure signal with the reason, from the event loop.
    void refuseJob(JobKind kind, const QString &reason);
    // Why no file may be imported now (a project opens), or empty.
    QString importRefusal() const;
    // From the start of an import until its shape is placed or refused.
    bool importRunning() const { return importingDrawing || importingVector; }
    void start(Request request);
    // Starts the request, or makes it the pending one while another runs.
    void dispatch(Request request);
    // Copies the shapes of the job being copied until the deadline; true once it is whole.
    bool copySlice(const QDeadlineTimer &deadline);
    // The whole copy dispatched.
    void finishCopy();
    // Drops the job being copied (the facade goes away).
    void dropCopy();
    // edit (touching each shape's own data) and refill of every shape among items: the edit at once,
    // the refill over several turns of the event loop when large. Until it has finished, every
    // change of the canvas, input, save and job lets it finish first.
    void refill(const QList<QGraphicsItem *> &items, const std::function<void(GraphicsBaseShape *)> &edit);
    bool refillSlice(const QDeadlineTimer &deadline);
    void finished(const Outcome &outcome);
    void progress(int id, JobKind kind, int percent);
    // Takes the request: its snapshots are handed on to the generator, which marks them in place.
    static Outcome run(Request request, const std::atomic<int> &latest, const std::function<void(int)> &report);

    // Runs now when no generation or project load is running, else once none runs.
    void writeLibraryValues(std::function<void()> write);
    bool libraryValuesInUse() const { return running || copying || loadingProject; }
    // Runs the deferred writes unless a generation or a load still reads the values.
    void flushLibraryValues();
    void applyFieldSize(int size);
    // Empties the history and the scene and makes the project untitled.
    void clearCanvas();
    // An edit that keeps no undo step: the project counts as modified once it reaches the canvas.
    void edited(const QGraphicsItem *item);
    void edited(const QList<QGraphicsItem *> &items);
    QList<QGraphicsItem *> selection() const;
    // Connects the view's project signals to the facade's, once.
    void watchProject();
    void projectOpened(bool ok, const QString &reason);

    Gravcore *q;
    DrawScene *scene = nullptr;
    DrawSceneModule *editing = nullptr; // made with the scene
    QPointer<DrawView> view;
    QPointer<QUndoStack> undoStack;
    QMap<QString, QVariant> devParam;
    int fieldSize = 0; // millimetres; 0 until a size was set

    std::atomic<int> latestRequest{0};
    bool running = false;
    bool hasPending = false;
    Request pending;
    std::unique_ptr<JobCopy> copying;
    // The GUI thread copies a job for at most this long before it runs its event loop.
    static inline int copySliceMs = 4;
    SlicedWork *copyWork = nullptr; // made with the first copy
    std::unique_ptr<ShapeRefill> refilling;
    quint64 refillDeaths = 0; // SceneStructure::deaths() when the refilled items were last known alive
    // The GUI thread (and the free pool threads meanwhile) refills for at most this long a turn.
    static inline int refillSliceMs = 5;
    SlicedWork *refillWork = nullptr; // made with the first refill
    QFuture<void> task;
    QList<std::function<void()>> deferredWrites;
    bool loadingProject = false;
    bool openCancelled = false; // the last open was stopped by cancelOpenProject
    bool projectWatched = false;
    QString projectError;
    QString importError;
    QFuture<void> importTask; // a running importVectorFile
    QString importPath;
    bool importingDrawing = false;
    bool importingVector = false;
    double markSeconds = 0;
    QString lastError;
    // The last group whose members were listed, kept while the canvas structure is unchanged:
    // every panel asks for the members of a new selection.
    mutable QGraphicsItem *listedGroup = nullptr;
    mutable quint64 listedAt = 0;
    mutable QList<QGraphicsItem *> listedMembers;
};
