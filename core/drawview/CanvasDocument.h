#pragma once

#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class DrawView;
class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;
class QTemporaryDir;
class QXmlStreamReader;
class WorkFence;
struct LoadedProject;
struct SaveSnapshot;

// The project document of a canvas view, beside the view: it opens the document into the view's
// scene and saves the scene into it, reads canvas and group elements into shapes, keeps the items
// the next save writes and the folder the open project was unpacked into. Reading and writing run
// on the global pool; taking the document from the scene and joining a read one to it run in slices
// with the event loop turning between them, and this document fences what may run in those gaps:
// while a project joins, the operator's input is held, and once its items have begun to join the
// scene, the project's closing joins the rest first (or drops it, when the canvas was cleared);
// while a save takes its document, the first input or change of a canvas item
// (SceneStructure::beforeChange, which every setter of a shape's record passes) has the rest taken
// at once. One open or save runs at a time.
class CanvasDocument : public QObject
{
    Q_OBJECT
public:
    // The work under way (DrawView::ProjectWork tells it the same way).
    enum class Work { None, Opening, TakingSave, WritingSave };

    explicit CanvasDocument(DrawView *view);
    // Takes a save's document whole, stops a running load and waits for the pool work of both.
    ~CanvasDocument() override;

    bool saveFile(const QString &fileName);
    bool loadFile(const QString &fileName);
    bool cancelLoad();
    bool lastLoadCancelled() const { return m_loadCancelled; }
    bool isBusy() const { return m_loading || m_saving; }
    Work work() const;
    // Takes the rest of a running save's document now; nothing when none is being taken.
    void settleSave();
    // The view's project was closed (a new one began): a running load stops, the project's folder
    // goes, and a save still running no longer names the current project.
    void projectClosed();
    // The view closes once the save now running has succeeded.
    void closeAfterSave() { m_closeAfterSave = m_saving; }
    void setWarnOnFailure(bool on) { m_warnOnFailure = on; }
    bool mergeFiles(const QList<QString> &files, const QString &fileName);
    void loadCanvas(QXmlStreamReader *xml);
    GraphicsItemGroup *loadGroupFromXML(QXmlStreamReader *xml);
    void setResultItems(const QList<QGraphicsItem *> &items) { m_resultItems = items; }
    QList<QGraphicsItem *> resultItems() const { return m_resultItems; }
    QString lastError() const { return m_lastError; }
    QStringList lastWarnings() const { return m_lastWarnings; }
    QString lastSkippedNote() const { return m_lastSkippedNote; }
    // What the operator is told of the last save that succeeded (files it had to leave out);
    // empty when nothing. It is also the reason saveFinished gives.
    QString lastSaveNote() const { return m_saveNote; }
    QString projectFolder() const;

    // How long the GUI thread builds, adds or writes shapes before it runs its event loop again;
    // tests shorten it to a shape a turn.
    static inline int sliceMs = 15;

signals:
    void projectProgress(int percent);
    void loadFinished(bool ok, const QString &reason);
    void saveFinished(bool ok, const QString &reason);
    // Every item of the canvas is about to go (a project replacing it).
    void canvasClearing();

private:
    QGraphicsScene *scene() const;
    void replaceItems(const QList<QGraphicsItem *> &items);
    using LoadWatcher = QFutureWatcher<std::shared_ptr<LoadedProject>>;
    void loadDone(LoadWatcher *watcher);
    void loadFailed(const QString &error);
    void joinStep();
    void joinSlice(const QDeadlineTimer &deadline);
    void settleJoin();
    void clearForLoad();
    void saveDone(const QString &fileName, const QString &error);
    void beginSnapshot();
    void snapshotStep();
    bool snapshotSlice(const QDeadlineTimer &deadline);
    void startPacking();
    bool refuseWhileBusy();

    DrawView *m_view;
    WorkFence *m_fence = nullptr; // holds or settles the operator's input while slices run
    bool m_writingDocument = false; // a slice of the save's document is being written
    QList<QGraphicsItem *> m_resultItems;
    QString m_lastError;
    QStringList m_lastWarnings;
    QString m_saveNote;
    QHash<QString, bool> m_toldMissing; // files of the open project told missing by a save
    QString m_lastSkippedNote;
    bool m_loading = false;
    bool m_saving = false;
    bool m_closeAfterSave = false;
    bool m_warnOnFailure = true;
    int m_savedIndex = -1; // the stack's index when the running save took its document
    quint64 m_savedEdits = 0; // the view's edit count then
    QString m_pendingFile; // of the running save or load
    // Set to stop the running open; each open has its own, which its reading keeps.
    std::shared_ptr<std::atomic<bool>> m_stopLoad = std::make_shared<std::atomic<bool>>(false);
    bool m_loadCancelled = false; // the operator stopped the last open
    std::unique_ptr<QTemporaryDir> m_projectFolder;
    // A running save may still be packing files of a project that was closed meanwhile: its
    // folder goes when the save ends, and the save no longer names the current project.
    std::unique_ptr<QTemporaryDir> m_closedFolder;
    bool m_saveOfCurrentProject = false;
    // The running open's reading on the pool, until it has read the project; a cancelled open's
    // reading goes on to its next element with a watcher of its own, which discards what it built.
    LoadWatcher *m_loadWatcher = nullptr;
    std::shared_ptr<LoadedProject> m_joining; // read project whose items are joining the scene
    bool m_inJoin = false;                     // a slice of the join is running
    QFutureWatcher<QString> m_saveWatcher;
    std::shared_ptr<SaveSnapshot> m_snapshot; // document of the running save, while it is taken
    QTimer m_joinTimer;     // runs joinStep while a loaded project joins the scene
    QTimer m_snapshotTimer; // runs snapshotStep while a save takes its document
};
