#include "drawview/CanvasDocument.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawview/DrawView.h"
#include "drawview/WorkFence.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "project/ProjectLoader.h"

#include <QDebug>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPromise>
#include <QScopedValueRollback>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QtConcurrent>

#include <algorithm>
#include <optional>

#include <malloc.h>
#include <new>

// What a load hands to the GUI thread: the built project and the folder its files were unpacked
// into. Whatever is not taken is deleted on the GUI thread by discard().
struct LoadedProject
{
    ProjectLoader::Result result;
    std::unique_ptr<QTemporaryDir> folder;
    qsizetype assembled = 0; // nodes built so far
    qsizetype joined = 0;    // items of result.items already in the scene, which owns them now
    bool joining = false;    // the scene was cleared for this project
    bool allJoined = false;  // every item is in the scene: the panels are told next

    void discard()
    {
        result.items.remove(0, std::min(joined, result.items.size()));
        joined = 0;
        result.discard();
        folder.reset();
    }
};

// What a save takes from the GUI thread: the document, written item by item in slices, and the
// files it names.
struct SaveSnapshot
{
    QList<QGraphicsItem *> items;
    QList<QGraphicsItem *> sceneItems; // the scene's items when the snapshot began, unsorted
    bool given = false;                // items came from a given list, not from the scene itself
    bool allInScene = false;           // every item was in the scene when the snapshot began
    QSet<QGraphicsItem *> inScene;     // otherwise: those of items that were in the scene then
    qsizetype written = 0;
    std::unique_ptr<ProjectDocument::Writer> writer;
    QStringList files; // the files the written items draw on
    QString documentName;
    // A group is written member by member over several slices (selecting everything puts every
    // shape into one group): the group being written, its members then, how many are written.
    GraphicsItemGroup *group = nullptr;
    QList<QGraphicsItem *> members;
    qsizetype membersWritten = 0;
};

namespace {

const char *kSource = "drawview.cpp/CanvasDocument.cpp";

// Shares of the progress: unpacking, reading the document, building the groups, then joining the
// scene.
constexpr int UnpackShare = 30;
constexpr int ReadEnd = 80;
constexpr int AssembleEnd = 90;
constexpr qsizetype kLargeProject = 2000; // items; the panels of a larger one are told in a slice of their own
constexpr int kNotedSkippedKinds = 10; // kinds of left-out elements the operator's note names
constexpr int kNotedWarnings = 20;     // lines of the files a load could not read that are shown and logged
// Shares of a save's progress: taking the document, then writing the container.
constexpr int SnapshotShare = 40;

// Every item of the scene, in no particular order (an ordered list would be sorted each time).
QList<QGraphicsItem *> unsortedItems(const QGraphicsScene *scene)
{
    return scene ? scene->items(Qt::SortOrder(-1)) : QList<QGraphicsItem *>();
}

void warn(QWidget *view, const QString &text)
{
    // Not modal-blocking: the outcome of a load or save arrives while other work may go on.
    auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Qt Drawing"), text, QMessageBox::Ok, view);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Container entries for the files and the document: each referenced file once under its own
// distinct name, the ".prj" under its bare name.
QList<ProjectContainer::Entry> containerEntries(const QStringList &files)
{
    QStringList referenced;
    for (const QString &path : files) {
        if (!ProjectContainer::isDocumentEntry(QFileInfo(path).fileName()))
            referenced.append(path);
    }
    const QStringList names = ProjectContainer::uniqueEntryNames(referenced);
    QList<ProjectContainer::Entry> entries;
    QSet<QString> stored;
    qsizetype next = 0;
    for (const QString &path : files) {
        ProjectContainer::Entry entry;
        entry.sourcePath = path;
        if (ProjectContainer::isDocumentEntry(QFileInfo(path).fileName())) {
            entry.name = QFileInfo(path).fileName();
        } else {
            entry.name = names.at(next++);
            // One file referenced by several shapes is stored once.
            if (stored.contains(entry.name))
                continue;
        }
        stored.insert(entry.name);
        entries.append(entry);
    }
    return entries;
}

void readProject(QPromise<std::shared_ptr<LoadedProject>> &promise, const QString &fileName,
                 ProjectLoader::Options options, const std::shared_ptr<LoadedProject> &loaded)
{
    promise.setProgressRange(0, 100);
    QString error;
    loaded->folder = ProjectContainer::createProjectFolder(&error);
    const QString document = ProjectContainer::documentName(fileName);
    const auto unpacked = [&promise](qint64 done, qint64 total) {
        if (total > 0)
            promise.setProgressValue(int(UnpackShare * done / total));
    };
    if (!loaded->folder
        || !ProjectContainer::unpack(fileName, loaded->folder->path(), document, &error, unpacked)) {
        loaded->folder.reset();
        loaded->result.error = error;
        promise.addResult(loaded);
        return;
    }
    QFile file(loaded->folder->filePath(document));
    if (!file.open(QIODevice::ReadOnly)) {
        loaded->result.error = QStringLiteral("Cannot read file %1:\n%2.").arg(file.fileName(), file.errorString());
        loaded->folder.reset();
        promise.addResult(loaded);
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    options.sourceFolder = loaded->folder->path();
    options.progress = [&promise](int percent) {
        promise.setProgressValue(UnpackShare + (ReadEnd - UnpackShare) * percent / 100);
    };
    ProjectLoader loader(options);
    try {
        loaded->result = loader.load(bytes);
    } catch (const std::bad_alloc &) {
        // What the document's shapes would take does not fit: the project is refused, not the program.
        loaded->result = ProjectLoader::Result();
        loaded->result.error = QStringLiteral("There is not enough memory to open %1.").arg(QFileInfo(fileName).fileName());
        qWarning().noquote() << kSource << "loadProject:" << fileName << "ran out of memory";
    }
    bytes.clear();
    // The text and the reading left freed memory in the pool threads' heaps; give it back to the
    // system rather than keep it for as long as the project stays open.
    malloc_trim(0);
    if (!loaded->result.ok)
        loaded->folder.reset();
    promise.addResult(loaded);
}

void loadProject(QPromise<std::shared_ptr<LoadedProject>> &promise, const QString &fileName,
                 ProjectLoader::Options options, const std::shared_ptr<std::atomic<bool>> &stop)
{
    options.stop = stop.get();
    auto loaded = std::make_shared<LoadedProject>();
    try {
        readProject(promise, fileName, std::move(options), loaded);
    } catch (const std::bad_alloc &) {
        // Memory that ran out while the container was unpacked or the result kept: an exception
        // left here would reach the GUI thread with the result and end the program there.
        loaded->result = ProjectLoader::Result();
        loaded->result.error = QStringLiteral("There is not enough memory to open %1.").arg(QFileInfo(fileName).fileName());
        loaded->folder.reset();
        qWarning().noquote() << kSource << "loadProject:" << fileName << "ran out of memory";
        if (promise.future().resultCount() == 0)
            promise.addResult(loaded);
    }
}

} // namespace

CanvasDocument::CanvasDocument(DrawView *view) : m_view(view)
{
    m_fence = new WorkFence([this] { settleSave(); }, this);
    connect(&m_saveWatcher, &QFutureWatcherBase::progressValueChanged, this, &CanvasDocument::projectProgress);
    // Slices of a load or save run from repeating timers: one fires once per pass of the event
    // loop, so input and paint get in between any two slices.
    m_joinTimer.setInterval(0);
    m_snapshotTimer.setInterval(0);
    connect(&m_joinTimer, &QTimer::timeout, this, &CanvasDocument::joinStep);
    connect(&m_snapshotTimer, &QTimer::timeout, this, &CanvasDocument::snapshotStep);
    connect(&m_saveWatcher, &QFutureWatcherBase::finished, this,
            [this] { saveDone(m_pendingFile, m_saveWatcher.future().result()); });
}

CanvasDocument::~CanvasDocument()
{
    *m_stopLoad = true;
    // A save still taking its document finishes it now, as long as the shapes are still there.
    if (scene())
        settleSave();
    SceneStructure::removeReader(this);
    m_fence->setMode(WorkFence::Mode::Off);
    m_saveWatcher.waitForFinished();
    // The built shapes now belong to this thread: delete them here, not on the pool. Those that
    // joined the scene already are the scene's.
    if (m_joining)
        m_joining->discard();
    const QList<LoadWatcher *> reads = findChildren<LoadWatcher *>(Qt::FindDirectChildrenOnly);
    for (LoadWatcher *read : reads) {
        read->waitForFinished();
        if (read->future().resultCount() > 0)
            if (const std::shared_ptr<LoadedProject> loaded = read->future().result(); loaded != m_joining)
                loaded->discard();
    }
}

QGraphicsScene *CanvasDocument::scene() const
{
    return m_view->scene();
}

QString CanvasDocument::projectFolder() const
{
    return m_projectFolder ? m_projectFolder->path() : QString();
}

void CanvasDocument::projectClosed()
{
    *m_stopLoad = true;
    // A project joining the canvas joins whole first: the canvas never holds a part of it.
    settleJoin();
    if (m_saving) {
        m_closedFolder = std::move(m_projectFolder);
        m_saveOfCurrentProject = false;
    }
    m_projectFolder.reset();
}

CanvasDocument::Work CanvasDocument::work() const
{
    if (m_loading)
        return Work::Opening;
    if (m_snapshot)
        return Work::TakingSave;
    return m_saving ? Work::WritingSave : Work::None;
}

void CanvasDocument::settleSave()
{
    // Not from inside a slice (a change made while an item is written, or the document taken
    // again, which registers it again): that slice goes on by itself.
    if (!m_snapshot || m_writingDocument)
        return;
    m_snapshotTimer.stop();
    while (m_snapshot && !snapshotSlice(QDeadlineTimer(QDeadlineTimer::Forever))) {
    }
    if (m_snapshot)
        startPacking();
}

bool CanvasDocument::refuseWhileBusy()
{
    if (!isBusy())
        return false;
    m_lastError = m_loading ? QStringLiteral("A project is being opened; try again when it has finished.")
                            : QStringLiteral("A project is being saved; try again when it has finished.");
    return true;
}

bool CanvasDocument::mergeFiles(const QList<QString> &files, const QString &fileName)
{
    return ProjectContainer::pack(containerEntries(files), fileName, &m_lastError);
}

bool CanvasDocument::saveFile(const QString &fileName)
{
    if (refuseWhileBusy())
        return false;
    m_saving = true;
    m_saveOfCurrentProject = true;
    m_pendingFile = fileName;
    beginSnapshot();
    m_snapshotTimer.start();
    return true;
}

void CanvasDocument::beginSnapshot()
{
    // A refill still running finishes first: the file holds every shape as it leaves them.
    SceneStructure::beforeRead();
    auto snapshot = std::make_shared<SaveSnapshot>();
    snapshot->documentName = ProjectContainer::documentName(m_pendingFile);
    // Taken again after given items were deleted: what is left of the list, even nothing.
    snapshot->given = !m_resultItems.isEmpty() || (m_snapshot && m_snapshot->given);
    if (!snapshot->given || !m_resultItems.isEmpty())
        snapshot->items = ProjectDocument::itemsToWrite(scene(), m_resultItems);
    snapshot->sceneItems = unsortedItems(scene());
    // The scene's own items need no set: on a large scene, building it was a third of the stall.
    // Neither do given items that are all in the scene, as the object list's are.
    QGraphicsScene *own = scene();
    snapshot->allInScene = !snapshot->given
                           || std::all_of(snapshot->items.cbegin(), snapshot->items.cend(),
                                          [own](const QGraphicsItem *item) { return item->scene() == own; });
    if (!snapshot->allInScene) {
        for (QGraphicsItem *item : std::as_const(snapshot->items)) {
            if (item->scene() && item->scene() == scene())
                snapshot->inScene.insert(item);
        }
    }
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = scene() ? scene()->sceneRect() : QRectF();
    canvas.planeType = m_view->getPlaneType();
    canvas.plate = m_view->getBPlate();
    canvas.plateDiam = m_view->getBPlateDiam();
    snapshot->writer = std::make_unique<ProjectDocument::Writer>(canvas);
    m_savedIndex = m_view->undoStack() ? m_view->undoStack()->index() : -1;
    m_savedEdits = m_view->editCount();
    m_snapshot = snapshot;
    // Until the document is whole, a change to the canvas waits for it to be taken.
    SceneStructure::addReader(this, [this] { settleSave(); });
    m_fence->setMode(WorkFence::Mode::Settle);
}

// Writes items until the deadline; true once the document is whole. Input and item changes wait
// for the rest of the document (settleSave), so the items are read as the save found them; the
// work that waited is handled as work done while the container is written: the project then stays
// modified. Only an item deleted meanwhile without notice (it may be gone) makes the snapshot
// start again from the scene as it is now.
bool CanvasDocument::snapshotSlice(const QDeadlineTimer &deadline)
{
    std::optional<QScopedValueRollback<bool>> writing(std::in_place, m_writingDocument, true);
    const std::shared_ptr<SaveSnapshot> snapshot = m_snapshot;
    const QList<QGraphicsItem *> now = unsortedItems(scene());
    if (now != snapshot->sceneItems) {
        const QSet<QGraphicsItem *> present(now.cbegin(), now.cend());
        QSet<QGraphicsItem *> gone;
        bool unwrittenGone = false;
        for (qsizetype i = 0; i < snapshot->items.size(); ++i) {
            QGraphicsItem *item = snapshot->items.at(i);
            if ((snapshot->allInScene || snapshot->inScene.contains(item)) && !present.contains(item)) {
                gone.insert(item);
                unwrittenGone = unwrittenGone || i >= snapshot->written;
            }
        }
        // The given list names them too, written or not: no later snapshot may read them.
        if (!gone.isEmpty())
            m_resultItems.removeIf([&gone](QGraphicsItem *item) { return gone.contains(item); });
        if (unwrittenGone) {
            beginSnapshot();
            return false;
        }
        snapshot->sceneItems = now;
    }
    // The group being written is still there (checked above, as the item at written): its
    // members must be those it had when its element was opened.
    if (snapshot->group && snapshot->group->stackedChildren() != snapshot->members) {
        beginSnapshot();
        return false;
    }
    const qsizetype count = snapshot->items.size();
    while (snapshot->written < count) {
        QGraphicsItem *item = snapshot->items.at(snapshot->written);
        if (!snapshot->group) {
            auto *group = item->type() == GraphicsItemGroup::Type ? dynamic_cast<GraphicsItemGroup *>(item) : nullptr;
            if (!group) {
                ++snapshot->written;
                ProjectDocument::collectFiles(item, snapshot->files);
                snapshot->writer->add(item);
                if (deadline.hasExpired())
                    break;
                continue;
            }
            snapshot->group = group;
            snapshot->members = group->stackedChildren();
            snapshot->membersWritten = 0;
            snapshot->writer->beginGroup(group);
        }
        bool expired = false;
        while (snapshot->membersWritten < snapshot->members.size()) {
            QGraphicsItem *member = snapshot->members.at(snapshot->membersWritten++);
            ProjectDocument::collectFiles(member, snapshot->files);
            snapshot->writer->addMember(member);
            if ((expired = deadline.hasExpired()))
                break;
        }
        if (snapshot->membersWritten < snapshot->members.size())
            break;
        snapshot->writer->endGroup();
        snapshot->group = nullptr;
        snapshot->members.clear();
        ++snapshot->written;
        if (expired || deadline.hasExpired())
            break;
    }
    if (snapshot->written < count) {
        // Those told may change the canvas: the rest of the document is then taken first.
        writing.reset();
        emit projectProgress(int(SnapshotShare * snapshot->written / count));
        return false;
    }
    return true;
}

void CanvasDocument::snapshotStep()
{
    if (m_snapshot && !snapshotSlice(QDeadlineTimer(CanvasDocument::sliceMs)))
        return;
    m_snapshotTimer.stop();
    if (m_snapshot)
        startPacking();
}

void CanvasDocument::startPacking()
{
    const std::shared_ptr<SaveSnapshot> snapshot = std::exchange(m_snapshot, {});
    m_snapshotTimer.stop();
    SceneStructure::removeReader(this);
    m_fence->setMode(WorkFence::Mode::Off);
    // Files of the same name from different folders are stored under distinct names, and their
    // shapes are pointed at those names, so that each gets its own file back. Renamed files are
    // named under the shared folder, as they always were: a load only looks at the bare name.
    const QString folder = ProjectContainer::workingFolder();
    // A file the opened project named but did not hold was never unpacked: its shapes are saved as
    // they were read, naming it, and the operator is told once which files the project lacks.
    QStringList files;
    QStringList missing;
    const QString unpacked = m_projectFolder ? QDir(m_projectFolder->path()).absolutePath() + QLatin1Char('/') : QString();
    for (const QString &file : std::as_const(snapshot->files)) {
        if (!unpacked.isEmpty() && QFileInfo(file).absoluteFilePath().startsWith(unpacked) && !QFileInfo::exists(file)) {
            if (!missing.contains(QFileInfo(file).fileName()))
                missing.append(QFileInfo(file).fileName());
        } else {
            files.append(file);
        }
    }
    m_saveNote.clear();
    QStringList untold;
    for (const QString &name : std::as_const(missing))
        if (!std::exchange(m_toldMissing[name], true))
            untold.append(name);
    if (!untold.isEmpty()) {
        m_saveNote = DrawView::tr("The project was saved without these files, which it did not hold when it was opened; "
                        "their objects are kept as they were read:\n%1")
                         .arg(untold.join(QLatin1Char('\n')));
        qWarning().noquote() << kSource << "CanvasDocument::saveFile:" << m_pendingFile << "saved without"
                             << untold.join(QLatin1String(", "));
    }
    const QStringList names = ProjectContainer::uniqueEntryNames(files);
    QHash<QString, QString> renamed;
    QList<ProjectContainer::Entry> entries;
    QSet<QString> stored;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (names.at(i) != QFileInfo(files.at(i)).fileName())
            renamed.insert(files.at(i), folder + names.at(i));
        // One file referenced by several shapes is stored once. Referenced files are never the
        // document, whatever their suffix: uniqueEntryNames saw to it.
        if (!stored.contains(names.at(i)))
            entries.append({names.at(i), files.at(i), {}, false});
        stored.insert(names.at(i));
    }
    ProjectContainer::Entry document;
    document.name = snapshot->documentName;
    QString writeError;
    std::vector<qsizetype> itemEnds;
    ProjectDocument::LaterPacks packs;
    document.data = snapshot->writer->finish(&writeError, &itemEnds, &packs);
    document.fromData = true;
    entries.append(document);
    m_saveWatcher.setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(),
        [](QPromise<QString> &promise, QList<ProjectContainer::Entry> entries, const QHash<QString, QString> &renamed,
           const QString &path, const QString &writeError, std::vector<qsizetype> itemEnds,
           const ProjectDocument::LaterPacks &packs) {
            promise.setProgressRange(0, 100);
            // The long contours of large 3D models were left to this thread, packed from copies
            // of their points as they were when the document was taken.
            ProjectContainer::Entry &document = entries.last();
            ProjectDocument::fillPacks(document.data, packs, &itemEnds);
            // The earlier file is replaced only by a document that was written whole and reads
            // back: renaming paths reads it whole, otherwise it is read here.
            QString error = writeError;
            if (error.isEmpty() && !renamed.isEmpty())
                document.data = ProjectDocument::renamePaths(document.data, renamed, &error);
            else if (error.isEmpty())
                ProjectDocument::readsBack(document.data, itemEnds, &error);
            if (!error.isEmpty()) {
                promise.addResult(error);
                return;
            }
            const bool ok = ProjectContainer::pack(entries, path, &error, [&promise](qint64 done, qint64 total) {
                if (total > 0)
                    promise.setProgressValue(SnapshotShare + int((99 - SnapshotShare) * done / total));
            });
            promise.addResult(ok ? QString() : (error.isEmpty() ? QStringLiteral("The project was not saved.") : error));
        },
        std::move(entries), renamed, m_pendingFile, writeError, std::move(itemEnds), std::move(packs)));
}

void CanvasDocument::saveDone(const QString &fileName, const QString &error)
{
    m_saving = false;
    m_closedFolder.reset();
    const bool closing = std::exchange(m_closeAfterSave, false);
    if (!error.isEmpty()) {
        // A failed pack leaves the earlier container as it was, and it stays the current file.
        m_lastError = error;
        qWarning().noquote() << kSource << "CanvasDocument::saveFile:" << fileName << error;
        if (closing && m_warnOnFailure)
            warn(m_view, error);
        emit saveFinished(false, error);
        return;
    }
    if (!m_saveOfCurrentProject) {
        emit saveFinished(true, m_saveNote);
        return;
    }
    m_view->setCurrentFile(fileName);
    // Commands pushed while the container was written are not in it.
    if (QUndoStack *stack = m_view->undoStack()) {
        if (stack->index() == m_savedIndex)
            stack->setClean();
        else
            stack->resetClean();
    }
    // Edits outside the history made while it was written are not in it either.
    m_view->markSaved(m_savedEdits);
    emit projectProgress(100);
    emit saveFinished(true, m_saveNote);
    // Embedded in a window, the view is not closed: its owner asked and goes on from saveFinished.
    if (closing && m_view->isWindow())
        m_view->close();
}

bool CanvasDocument::loadFile(const QString &fileName)
{
    if (refuseWhileBusy())
        return false;
    if (!qobject_cast<DrawScene *>(scene())) {
        m_lastError = QStringLiteral("The view has no drawing scene.");
        return false;
    }
    ProjectLoader::Options options;
    options.maxGroupDepth = ProjectLoader::configuredMaxGroupDepth();
    options.target = m_view->thread();
    m_stopLoad = std::make_shared<std::atomic<bool>>(false);
    m_loadCancelled = false;
    m_loading = true;
    m_fence->setMode(WorkFence::Mode::Hold);
    m_pendingFile = fileName;
    m_lastWarnings.clear();
    m_lastSkippedNote.clear();
    auto *watcher = new LoadWatcher(this);
    m_loadWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, watcher](int percent) {
        if (watcher == m_loadWatcher)
            emit projectProgress(percent);
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { loadDone(watcher); });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), loadProject, fileName, options, m_stopLoad));
    return true;
}

bool CanvasDocument::cancelLoad()
{
    // Once the old items have gone, the new project is joined whole.
    if (!m_loading || (m_joining && m_joining->joining))
        return false;
    m_loadCancelled = true;
    *m_stopLoad = true;
    // A reading on the pool stops at its next element and what it built goes once it ends; the
    // open ends now, in a turn of its own. A project reading has handed over ends in joinStep.
    if (m_loadWatcher) {
        m_loadWatcher = nullptr;
        QMetaObject::invokeMethod(this, [this] { loadFailed(QStringLiteral("The load was stopped.")); }, Qt::QueuedConnection);
    }
    return true;
}

void CanvasDocument::loadDone(LoadWatcher *watcher)
{
    watcher->deleteLater();
    const std::shared_ptr<LoadedProject> loaded = watcher->future().result();
    if (watcher != m_loadWatcher) {
        // The reading of a cancelled open: its shapes are this thread's now.
        loaded->discard();
        return;
    }
    m_loadWatcher = nullptr;
    m_joining = loaded;
    joinStep();
}

void CanvasDocument::loadFailed(const QString &error)
{
    m_joinTimer.stop();
    m_view->viewport()->setUpdatesEnabled(true);
    m_loading = false;
    m_fence->setMode(WorkFence::Mode::Off);
    m_lastError = error;
    qWarning().noquote() << kSource << "CanvasDocument::loadFile:" << m_pendingFile << error;
    if (!m_stopLoad->load() && m_warnOnFailure)
        warn(m_view, error);
    emit loadFinished(false, error);
}

void CanvasDocument::joinStep()
{
    joinSlice(QDeadlineTimer(CanvasDocument::sliceMs));
}

void CanvasDocument::settleJoin()
{
    // Not from inside a slice, which goes on by itself.
    if (m_inJoin || !m_joining || !m_joining->joining)
        return;
    m_joinTimer.stop();
    // The canvas was cleared meanwhile (the scene deleted what had joined): the rest goes too.
    const std::shared_ptr<LoadedProject> loaded = m_joining;
    if (!loaded->allJoined && loaded->joined > 0 && !unsortedItems(scene()).contains(loaded->result.items.first())) {
        m_joining.reset();
        loaded->discard();
        loadFailed(QStringLiteral("The load was stopped."));
        return;
    }
    while (m_joining)
        joinSlice(QDeadlineTimer(QDeadlineTimer::Forever));
}

// Large projects join in slices between which the event loop runs: first the groups are built
// outside the scene (a refused one leaves the canvas as it was), then the old items go and the new
// ones are added. Once the old items have gone, a stop leaves the new ones to join whole: the
// project's closing runs the rest of the join first (settleJoin).
void CanvasDocument::joinSlice(const QDeadlineTimer &deadline)
{
    const std::shared_ptr<LoadedProject> loaded = m_joining;
    if (!loaded) {
        m_joinTimer.stop();
        return;
    }
    // Those told of the progress may close the project: settleJoin then runs the rest of the join.
    std::optional<QScopedValueRollback<bool>> inJoin(std::in_place, m_inJoin, true);
    const QString fileName = m_pendingFile;
    ProjectLoader::Result &result = loaded->result;
    auto *drawScene = qobject_cast<DrawScene *>(scene());
    if ((m_stopLoad->load() && !loaded->joining) || !drawScene) {
        result.ok = false;
        result.error = QStringLiteral("The load was stopped.");
    }
    const qsizetype nodeCount = result.nodes.size();
    if (result.ok && !result.nodes.isEmpty()
        && !ProjectLoader::assembleStep(result, drawScene, &loaded->assembled, deadline))
        result.ok = false;
    if (!result.ok) {
        m_joining.reset();
        const QString error = result.error;
        loaded->discard();
        loadFailed(error);
        return;
    }
    if (!result.nodes.isEmpty()) {
        emit projectProgress(ReadEnd + int((AssembleEnd - ReadEnd) * loaded->assembled / std::max<qsizetype>(1, nodeCount)));
        if (!m_joinTimer.isActive())
            m_joinTimer.start();
        return;
    }
    if (!loaded->joining) {
        loaded->joining = true;
        clearForLoad();
        // Painted once when all have joined: a repaint between slices draws every shape joined so
        // far, which on a large project costs far more than the slices themselves.
        m_view->viewport()->setUpdatesEnabled(false);
        // The earlier project's files go only now that no shape points at them.
        m_projectFolder = std::move(loaded->folder);
        m_toldMissing.clear();
    }
    const QList<QGraphicsItem *> &items = result.items;
    const bool large = items.size() >= kLargeProject;
    const qsizetype joinedBefore = loaded->joined;
    // Nothing is painted until all have joined: Qt then needs no box of each joined item, which
    // it would otherwise work out and note for a repaint between the slices.
    if (loaded->joined < items.size())
        GraphicsItem::changedMany(drawScene, items.size());
    while (loaded->joined < items.size()) {
        drawScene->addItem(items.at(loaded->joined++));
        if (deadline.hasExpired())
            break;
    }
    if (loaded->joined < items.size()) {
        inJoin.reset();
        emit projectProgress(AssembleEnd + int((99 - AssembleEnd) * loaded->joined / items.size()));
        if (m_joining && !m_joinTimer.isActive())
            m_joinTimer.start();
        return;
    }
    if (!loaded->allJoined) {
        // A large project's order is noted in a turn of its own: it reads every item once more.
        if (large && loaded->joined != joinedBefore) {
            if (!m_joinTimer.isActive())
                m_joinTimer.start();
            return;
        }
        loaded->allJoined = true;
        SceneStructure::joinedInOrder(drawScene, result.items);
        result.items.clear();
        loaded->joined = 0;
        if (large) {
            // The panels hear of a large project in a turn of its own: listing its shapes takes
            // about as long as the last joins.
            if (!m_joinTimer.isActive())
                m_joinTimer.start();
            return;
        }
    }
    m_joinTimer.stop();
    m_joining.reset();
    m_loading = false;
    m_fence->setMode(WorkFence::Mode::Off);
    m_view->viewport()->setUpdatesEnabled(true);
    drawScene->update();
    m_view->Original();
    drawScene->setSceneRect(result.sceneRect);
    m_view->setPlaneType(result.planeType);
    m_view->setBPlate(result.plate);
    m_view->setBPlateDiam(result.plateDiam);
    m_view->setCurrentFile(fileName);
    m_view->markSaved(m_view->editCount());
    m_lastWarnings = result.warnings;
    // The note names the first kinds; the others are told in one line.
    QStringList skipped, logged;
    qint64 otherElements = 0;
    for (const ProjectLoader::Skipped &s : std::as_const(result.skipped)) {
        if (skipped.size() >= kNotedSkippedKinds || s.element.isEmpty()) {
            otherElements += s.count;
            continue;
        }
        const QString line = s.inGroup ? DrawView::tr("组内的“%1”元素：%2 个") : DrawView::tr("“%1”元素：%2 个");
        skipped.append(line.arg(s.element).arg(s.count));
        logged.append(QStringLiteral("%1 x %2%3").arg(s.element).arg(s.count).arg(s.inGroup ? QStringLiteral(" in groups") : QString()));
    }
    if (otherElements > 0) {
        skipped.append(DrawView::tr("其他元素：%1 个").arg(otherElements));
        logged.append(QStringLiteral("%1 more of other kinds").arg(otherElements));
    }
    // What was left out and what the budget kept without its content: one note, told once.
    QStringList note;
    if (!skipped.isEmpty()) {
        note.append(DrawView::tr("工程已打开，以下无法载入的内容已跳过：\n%1").arg(skipped.join(QLatin1Char('\n'))));
        qWarning().noquote() << kSource << "CanvasDocument::loadFile:" << fileName << "left out" << logged.join(QLatin1String("; "));
    }
    if (!result.budgetNote.isEmpty()) {
        note.append(result.budgetNote);
        qWarning().noquote() << kSource << "CanvasDocument::loadFile:" << fileName << "kept without content:" << result.budgetLog;
    }
    if (!m_lastWarnings.isEmpty()) {
        // Told and logged at most kNotedWarnings lines long; the list keeps every one.
        QStringList shown = m_lastWarnings.mid(0, kNotedWarnings);
        if (m_lastWarnings.size() > kNotedWarnings)
            shown.append(QStringLiteral("(%1 more)").arg(m_lastWarnings.size() - kNotedWarnings));
        qWarning().noquote() << kSource << "CanvasDocument::loadFile:" << fileName << shown.join(QLatin1String("; "));
        note.append(DrawView::tr("The project was opened, but some of its files could not be read:\n%1")
                        .arg(shown.join(QLatin1Char('\n'))));
    }
    m_lastSkippedNote = note.join(QLatin1String("\n\n"));
    if (!note.isEmpty() && m_warnOnFailure)
        warn(m_view, m_lastSkippedNote);
    emit projectProgress(100);
    emit loadFinished(true, QString());
}

void CanvasDocument::clearForLoad()
{
    // A shape being drawn lives in the scene; the tool lets go of it first.
    DrawTool::endDraw();
    emit canvasClearing();
    // Undo commands may own items that are out of the scene; they go before the scene is cleared.
    if (QUndoStack *stack = m_view->undoStack())
        stack->clear();
    m_resultItems.clear();
    scene()->clear();
}

void CanvasDocument::replaceItems(const QList<QGraphicsItem *> &items)
{
    clearForLoad();
    QGraphicsScene *s = scene();
    for (QGraphicsItem *item : items)
        s->addItem(item);
    s->update();
    m_view->Original();
}

void CanvasDocument::loadCanvas(QXmlStreamReader *xml)
{
    auto *drawScene = qobject_cast<DrawScene *>(scene());
    if (!drawScene || refuseWhileBusy())
        return;
    ProjectLoader loader;
    ProjectLoader::Result result;
    result.nodes = loader.loadCanvas(xml);
    result.error = loader.error();
    result.warnings = loader.warnings();
    ProjectLoader::collectWarnings(result.nodes, &result.warnings);
    if (!result.error.isEmpty() || !ProjectLoader::assemble(result, drawScene)) {
        m_lastError = result.error;
        return;
    }
    m_lastWarnings = result.warnings;
    replaceItems(std::exchange(result.items, {}));
}

GraphicsItemGroup *CanvasDocument::loadGroupFromXML(QXmlStreamReader *xml)
{
    auto *drawScene = qobject_cast<DrawScene *>(scene());
    if (!drawScene)
        return nullptr;
    ProjectLoader loader;
    ProjectLoader::Node node;
    if (!loader.loadGroupFromXML(xml, &node)) {
        m_lastError = loader.error();
        QList<ProjectLoader::Node> nodes{std::move(node)};
        ProjectLoader::deleteNodes(nodes);
        return nullptr;
    }
    QString error;
    QGraphicsItem *group = ProjectLoader::assembleNode(node, drawScene, &error);
    m_lastError = error;
    return static_cast<GraphicsItemGroup *>(group);
}
