/*
 * Turns shapes into mark or preview data in the background, with the newest request winning. A
 * request is checked, numbered and copied from the live items in slices on the GUI thread, then
 * dispatched to a pool thread, where run generates the words and packs the buffer. Progress and
 * outcome return as queued calls on the GUI thread, which store the result and emit the signals.
 * The counter latestRequest ties it together: a job whose id is no longer the latest stops at a
 * checkpoint, and what it still reports is ignored.
 */
#include "Gravcore.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "drawview/SlicedWork.h"
#include "facade/GravcorePrivate.h"
#include "generation/DataGeneration.h"
#include "generation/JobGate.h"
#include "services/CommonApi.h"
#include "services/PoolWork.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>
#include <atomic>

static_assert(JobGate::kMaxJobWords * 8 + Gravcore::kHeadSize <= qint64(0xFFFFFFFF),
              "a job the gate lets through fits the 32-bit total of one transfer");

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";
constexpr int kWordBytes = 8;

// Writes the words behind the first offset bytes, which resize keeps, so buffer must already hold
// a head of that length. With no head the offset is 0 and 3 words give 24 bytes. The byte order is
// little endian on every host.
QByteArray packWords(const QList<quint64> &words, qsizetype offset, QByteArray buffer)
{
    buffer.resize(offset + words.size() * kWordBytes);
    qToLittleEndian<quint64>(words.constData(), words.size(), buffer.data() + offset);
    return buffer;
}

// The head is compact JSON padded with NUL bytes to its fixed size; false when it does not fit.
bool packHead(const QJsonObject &head, QByteArray &buffer, QString &error)
{
    const QByteArray json = QJsonDocument(head).toJson(QJsonDocument::Compact);
    if (json.size() > Gravcore::kHeadSize) {
        error = QStringLiteral("The job description needs %1 bytes, more than the %2 bytes of its head")
                    .arg(json.size())
                    .arg(Gravcore::kHeadSize);
        return false;
    }
    buffer = json;
    // A reader can take the words from a fixed position, whatever the JSON's length. JSON of
    // exactly kHeadSize bytes gets no NUL, so the end must not be searched for beyond the head.
    buffer.append(QByteArray(Gravcore::kHeadSize - json.size(), '\0'));
    return true;
}

// Generator mode for a plane type: the rotary kinds 1 to 3, flat for everything else.
int generatorMode(int planeType)
{
    // Types 1, 2 and 3 pass through; 4 or 5, for example, give 0. Only the generator's mode is
    // reduced this way, while the head written in run carries the plane type of the request.
    return planeType >= 1 && planeType <= 3 ? planeType : 0;
}
} // namespace

void Gravcore::genMarkData(s_genDataParam param, QList<QGraphicsItem *> items, bool onlyGiven)
{
    // Emitted before the request is checked, so listeners hear of it even if it is then refused.
    emit jobRequested();
    // An empty item list means the whole scene unless onlyGiven is set, in which case the job
    // stays empty. The preview calls fall back to the whole scene in either case.
    d->request(GravcorePrivate::JobKind::MarkData, param, items, !onlyGiven, false);
}

void Gravcore::genMarkProject(s_genDataParam param, QList<QGraphicsItem *> items, bool onlyGiven)
{
    emit jobRequested();
    d->request(GravcorePrivate::JobKind::MarkProject, param, items, !onlyGiven, false);
}

void Gravcore::genPreviewData(s_genDataParam param, QList<QGraphicsItem *> items, bool outline)
{
    emit jobRequested();
    d->request(GravcorePrivate::JobKind::PreviewData, param, items, true, outline);
}

void Gravcore::genPreviewProject(s_genDataParam param, QList<QGraphicsItem *> items, bool outline)
{
    emit jobRequested();
    d->request(GravcorePrivate::JobKind::PreviewProject, param, items, true, outline);
}

double Gravcore::getMarkEVTime() const
{
    return d->markSeconds;
}

QString Gravcore::passRefusal(qint64 passes)
{
    return JobGate::passRefusal(passes);
}

QString Gravcore::lastGenerationError() const
{
    return d->lastError;
}

void GravcorePrivate::request(JobKind kind, const s_genDataParam &param, const QList<QGraphicsItem *> &items,
                              bool takeAllWhenEmpty, bool outline)
{
    // An opening project replaces the canvas while the old drawing is still shown: a job made now
    // would mark what the operator does not see.
    QString refusal = jobRefusal();
    // Refusals come before a new id is taken, so a refused request leaves a job already running
    // undisturbed.
    if (refusal.isEmpty())
        refusal = JobGate::requestRefusal(param);
    if (!refusal.isEmpty()) {
        refuseJob(kind, refusal);
        return;
    }
    // The job reads the shapes: an edit still going on over turns (a refill) ends first.
    SceneStructure::beforeRead();
    Request r;
    // fetch_add returns the old value: with 4 stored, this request gets id 5 and the counter holds
    // 5. From here on job 4 counts as outdated and stops at its next checkpoint.
    r.id = latestRequest.fetch_add(1) + 1;
    r.kind = kind;
    r.param = param;
    // A pass count of 0 or less becomes 1.
    r.param.bPlate = qMax(1, param.bPlate);
    // Batch marking is generated as flat; the preview project keeps it and flattens type 5 instead.
    if (kind == JobKind::PreviewProject) {
        if (r.param.planeType == 5)
            r.param.planeType = 0;
    } else if (r.param.planeType == 4) {
        r.param.planeType = 0;
    }
    r.outline = outline;
    // Taken now, on the GUI thread, because finished may overwrite the shared value after an
    // earlier mark job.
    r.widthRatio = CommonApi::scene_width_rotia;
    // Device values too: a parameter dump may replace them while the job runs.
    r.device = DeviceParamSnapshot::current();
    const QList<QGraphicsItem *> chosen = items.isEmpty() && takeAllWhenEmpty ? topLevelItems() : items;
    // Read on the GUI thread (and the free pool threads while it waits): the worker never touches
    // a live item. A large job is copied over several turns of the event loop.
    copying = std::make_unique<JobCopy>();
    copying->request = std::move(r);
    copying->open.append({chosen, 0});
    copying->deaths = SceneStructure::deaths();
    // The pool threads only raise a flag, which suits the usual case of no outside item. The set
    // is filled afterwards in a plain loop, as QSet does not allow concurrent inserts.
    std::atomic<bool> outside{false};
    PoolWork::forChunks(chosen.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && !outside.load(std::memory_order_relaxed); ++i) {
            GraphicsItem::prefetchAhead(chosen, i);
            if (chosen.at(i) && chosen.at(i)->scene() != scene)
                outside = true;
        }
    });
    if (outside) {
        for (QGraphicsItem *item : chosen) {
            if (item && item->scene() != scene)
                copying->outside.insert(item);
        }
    }
    // Created once and reused by later requests. Its callbacks read the member copying, so they
    // work on the record set just above.
    if (!copyWork) {
        copyWork = new SlicedWork(
            SlicedWork::Kind::Reads, [this](const QDeadlineTimer &deadline) { return copySlice(deadline); },
            [this] { finishCopy(); }, q);
    }
    copyWork->start(copySliceMs);
}

// One slice of the copy: first the item tree is flattened into leaves, then the leaves are copied.
// Returns false when the deadline passed with work left and true when all is copied. All progress
// lives in JobCopy, so the next slice resumes where this one stopped.
bool GravcorePrivate::copySlice(const QDeadlineTimer &deadline)
{
    JobCopy &c = *copying;
    // An item deleted without telling the readers first (it may be gone): what was copied stays,
    // what was not yet is left out unless it is still in the scene.
    if (SceneStructure::deaths() != c.deaths) {
        c.deaths = SceneStructure::deaths();
        const QSet<QGraphicsItem *> present = SceneStructure::presentIn(scene);
        // Compares pointers only, since the item may already be destroyed. Items that were outside
        // the scene from the start are missing from present as well, so they are listed apart and
        // not taken for deleted.
        const auto gone = [&](QGraphicsItem *item) { return !present.contains(item) && !c.outside.contains(item); };
        for (auto &[list, next] : c.open) {
            for (qsizetype i = next; i < list.size(); ++i) {
                if (list.at(i) && gone(list.at(i)))
                    list[i] = nullptr;
            }
        }
        // Only leaves from taken onwards are removed. Those before it are already copied, and
        // removing one would shift the index that taken stands for.
        c.leaves.erase(std::remove_if(c.leaves.begin() + c.taken, c.leaves.end(), gone), c.leaves.end());
    }
    // The leaf shapes in the order leafShapes lists them, their groups brought up to date on the
    // way (ShapeSnapshot::updateGroupsOf), the deadline looked at every few items.
    qsizetype visited = 0;
    // A stack of lists, each with its next position, walks the tree depth first without recursion.
    // For a group holding A and B followed by C, the group's children are pushed and finished
    // first, giving the leaves A, B, C.
    while (!c.open.isEmpty()) {
        auto &[list, next] = c.open.last();
        if (next == list.size()) {
            c.open.removeLast();
            continue;
        }
        GraphicsItem::prefetchAhead(list, next);
        // The position is advanced before a group's children are appended to c.open. That append
        // may move the stack's storage, after which list and next must not be used.
        QGraphicsItem *item = list.at(next++);
        if (item) {
            const int type = item->type();
            if (type == GraphicsItemGroup::Type) {
                c.open.append({GraphicsItemGroup::childrenOf(item), 0});
                // Members of an outside group are outside too. They are noted one level at a time,
                // so nested groups inherit it as the walk goes down.
                if (!c.outside.isEmpty() && c.outside.contains(item)) {
                    for (QGraphicsItem *member : std::as_const(c.open.last().first))
                        c.outside.insert(member);
                }
            } else if (type == GraphicsItem::Type && static_cast<GraphicsItem *>(item)->baseShape()) {
                c.leaves.append(item);
                ShapeSnapshot::updateGroupsOf(item, c.checked);
            }
        }
        if (++visited % 64 == 0 && deadline.hasExpired())
            return false;
    }
    // Then their copies, part by part until the deadline.
    QList<QList<ShapeSnapshot>> &parts = c.request.shapeParts;
    // Rounds up: one leaf more than kPartItems makes two parts. Without leaves there are no parts,
    // 0 equals 0 below, and the copy is complete at once.
    parts.resize((c.leaves.size() + ShapeSnapshot::kPartItems - 1) / ShapeSnapshot::kPartItems);
    c.taken = ShapeSnapshot::takePartsUntil(c.leaves, c.taken, parts, deadline);
    return c.taken == c.leaves.size();
}

void GravcorePrivate::finishCopy()
{
    // The request is moved out first, because reset destroys the record that holds it.
    Request r = std::move(copying->request);
    copying.reset();
    dispatch(std::move(r));
}

// Abandons a copy without dispatching it, so its request ends without any outcome signal.
void GravcorePrivate::dropCopy()
{
    copying.reset();
    if (copyWork)
        copyWork->stop();
}

// One job runs at a time and one waits. If requests 2 and 3 arrive while 1 runs, 3 overwrites 2,
// which ends without a signal, and finished starts 3 once job 1 has returned.
void GravcorePrivate::dispatch(Request r)
{
    if (running) {
        pending = std::move(r);
        hasPending = true;
        return;
    }
    start(std::move(r));
}

// An empty string means that a job may be made.
QString GravcorePrivate::jobRefusal() const
{
    if (view && view->projectWork() == DrawView::ProjectWork::Opening)
        return Gravcore::tr("工程正在打开，打开完成后才能生成加工数据");
    return QString();
}

void GravcorePrivate::refuseJob(JobKind kind, const QString &reason)
{
    lastError = reason;
    qWarning().noquote() << kSource << "generation refused:" << reason;
    // Told from the event loop, as an outcome always is: the caller has noted its request by then.
    QPointer<Gravcore> facade(q);
    QMetaObject::invokeMethod(
        q, [facade, kind, reason] {
            if (!facade)
                return;
            if (isMarkKind(kind))
                emit facade->genMDataFailed(reason);
            else
                emit facade->genPDataFailed(reason);
        },
        Qt::QueuedConnection);
}

void GravcorePrivate::start(Request r)
{
    running = true;
    // The worker reads the counter through this pointer for as long as it runs, so this object
    // must outlive the task.
    const std::atomic<int> *latest = &latestRequest;
    QPointer<Gravcore> facade(q);
    // The id, kind and width ratio are copied out because r is moved into the task and on into
    // run, leaving nothing to read from it in the catch block.
    const int id = r.id;
    const JobKind kind = r.kind;
    auto report = [facade, id, kind](int percent) {
        QMetaObject::invokeMethod(
            facade.data(), [facade, id, kind, percent] {
                if (facade)
                    facade->d->progress(id, kind, percent);
            },
            Qt::QueuedConnection);
    };
    const double widthRatio = r.widthRatio;
    task = QtConcurrent::run(QThreadPool::globalInstance(), [facade, latest, report, id, kind, widthRatio,
                                                             r = std::move(r)]() mutable {
        // Whatever ends the generation (memory running out above all) ends the job, not the program.
        Outcome outcome;
        try {
            outcome = GravcorePrivate::run(std::move(r), *latest, report);
        } catch (...) {
            outcome = Outcome();
            outcome.id = id;
            outcome.kind = kind;
            // finished writes a mark job's ratio back to the shared scale even after a failure.
            // Handing back the requested one keeps a default value from being stored there.
            outcome.widthRatio = widthRatio;
            outcome.error = DataGeneration::failureText(std::current_exception());
        }
        QMetaObject::invokeMethod(
            facade.data(), [facade, outcome] {
                if (facade)
                    facade->d->finished(outcome);
            },
            Qt::QueuedConnection);
    });
}

// Works on a pool thread without an object, from the copied request and the latest id. Returns
// early in three ways: cancelled, with an error, or with a head that does not fit. In each of them
// the buffer stays empty.
GravcorePrivate::Outcome GravcorePrivate::run(Request r, const std::atomic<int> &latest,
                                              const std::function<void(int)> &report)
{
    Outcome out;
    out.id = r.id;
    out.kind = r.kind;
    // The job may have been replaced while it waited for a free pool thread.
    if (latest.load() != r.id) {
        out.cancelled = true;
        return out;
    }
    report(0);

    r.shapes = ShapeSnapshot::joined(r.shapeParts);
    DataGeneration gen;
    gen.setDeviceParams(std::move(r.device));
    gen.setMode(generatorMode(r.param.planeType));
    gen.setMaxAreaMetric(CommonApi::max_area_size);
    gen.setSceneWidthRatio(r.widthRatio);
    // A newer request, or the facade going away, stops this one at its next checkpoint.
    gen.setStopCheck([&latest, id = r.id] { return latest.load() != id; });
    // The direct connection calls report on the worker thread during generation. Values are held
    // to 99, so a generator's own 100 is shown as 99; finished sends 100 once the result is
    // stored.
    QObject::connect(&gen, &DataGeneration::updateProgress, &gen, [&report](int p) { report(qBound(0, p, 99)); },
                     Qt::DirectConnection);

    QJsonArray segments;
    QList<DataGeneration::Range> ranges;
    QList<quint64> words;
    switch (r.kind) {
    case JobKind::MarkData:
    case JobKind::MarkProject:
        gen.setRangeSink(&ranges);
        words = gen.genLaserDate(std::exchange(r.shapes, {}), segments, 1);
        break;
    case JobKind::PreviewData:
        words = gen.genRedLightDate(r.shapes, 1, !r.outline);
        break;
    case JobKind::PreviewProject:
        words = gen.genRedLightProject(r.shapes, segments, 1, !r.outline);
        break;
    }
    // Tested before the error, so that a generation cut short is treated as cancelled and its
    // incomplete words or error are not reported.
    if (latest.load() != r.id) {
        out.cancelled = true;
        return out;
    }
    out.widthRatio = gen.sceneWidthRatio();
    if (!gen.error().isEmpty()) {
        out.error = gen.error();
        return out;
    }
    out.seconds = gen.getNeedtime();

    // Mark segments come from the ranges collected through the range sink, replacing the array
    // passed to genLaserDate. The preview project uses the array its generator filled.
    segments = isMarkKind(r.kind) ? DataGeneration::mergeSingleRuns(ranges) : DataGeneration::mergeSingleRuns(segments);
    QByteArray head;
    QJsonObject json;
    switch (r.kind) {
    case JobKind::MarkData:
        json.insert(QStringLiteral("ver"), 1);
        json.insert(QStringLiteral("mode"), r.param.planeType);
        json.insert(QStringLiteral("diam"), r.param.plateDiam);
        json.insert(QStringLiteral("cycle"), r.param.bPlate);
        json.insert(QStringLiteral("time"), out.seconds);
        // The length covers the words alone: 100 words give 800. They begin at "start", directly
        // behind the padded head.
        json.insert(QStringLiteral("len"), qint64(words.size()) * kWordBytes);
        json.insert(QStringLiteral("start"), Gravcore::kHeadSize);
        json.insert(QStringLiteral("data"), segments);
        if (!packHead(json, head, out.error))
            return out;
        break;
    case JobKind::PreviewProject:
        json.insert(QStringLiteral("mode"), r.param.planeType);
        json.insert(QStringLiteral("diam"), r.param.plateDiam);
        json.insert(QStringLiteral("cycle"), r.param.bPlate);
        json.insert(QStringLiteral("data"), segments);
        if (!packHead(json, head, out.error))
            return out;
        break;
    // MarkProject and PreviewData have no head, so their words start at byte 0 of the buffer.
    default:
        break;
    }
    out.buffer = packWords(words, head.size(), head);
    return out;
}

void GravcorePrivate::progress(int id, JobKind kind, int percent)
{
    // Reports are queued, so some from a replaced job can arrive after a newer request was made;
    // they must not move the new job's progress.
    if (id != latestRequest.load())
        return;
    if (isMarkKind(kind))
        emit q->genMDataProgress(percent);
    else
        emit q->genPDataProgress(percent);
}

void GravcorePrivate::finished(const Outcome &outcome)
{
    // Cleared before anything else, so that library writes held back by writeLibraryValues can be
    // applied before the waiting job starts.
    running = false;
    flushLibraryValues();

    // The id is compared again because a newer request may have come in while this outcome waited
    // in the event queue.
    if (!outcome.cancelled && outcome.id == latestRequest.load()) {
        // Preview and rotary speeds follow the field scale of the last mark job.
        if (isMarkKind(outcome.kind))
            CommonApi::scene_width_rotia = outcome.widthRatio;
        lastError = outcome.error;
        const bool failed = !outcome.error.isEmpty();
        if (failed)
            qWarning() << kSource << "generation failed:" << outcome.error;
        if (isMarkKind(outcome.kind)) {
            // The result and time are stored before any signal, so a slot can fetch them at once.
            // A failed job stores its empty buffer, so the previous job's data does not remain
            // behind as if it were current.
            q->markResult = outcome.buffer;
            markSeconds = outcome.seconds;
            if (failed) {
                emit q->genMDataFailed(outcome.error);
            } else {
                emit q->genMDataProgress(100);
                emit q->genMDataFinish();
            }
        } else {
            q->previewResult = outcome.buffer;
            if (failed) {
                emit q->genPDataFailed(outcome.error);
            } else {
                emit q->genPDataProgress(100);
                emit q->genPDataFinish();
            }
        }
    }
    if (hasPending) {
        hasPending = false;
        // Reached after a cancelled outcome too, otherwise the waiting job would never start. If a
        // still newer request has been made meanwhile, this one ends at the first check in run.
        start(std::exchange(pending, Request()));
    }
}
