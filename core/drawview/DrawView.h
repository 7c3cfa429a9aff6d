#pragma once

#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class GraphicsItemGroup;
class QTemporaryDir;
class QUndoStack;
struct LoadedProject;
struct SaveSnapshot;
class QXmlStreamReader;
class QtCornerBox;
class QtRuleBar;
class SlicedItemPainter;
class WorkFence;

// The canvas view: rulers that follow zoom and scrolling, wheel zoom about the cursor, fitting of
// the work area, and the bookkeeping of the current project file and its job values.
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawView(QGraphicsScene *scene);
    // Waits for a running save, stops a running load.
    ~DrawView() override;

    void zoomIn();
    void zoomOut();
    // Scales by factor about a scene point, which keeps its place in the viewport.
    void zoomAt(const QPointF &scenePoint, double factor);
    void updateRuler();
    // Scale that shows the work area at its fitted size on this screen.
    static double fitFactor();

    // An untitled project: a running load is stopped and the project's working folder goes.
    void newFile();
    void setCurrentFile(const QString &fileName);
    // Start a save (see saveFile); false when none was started.
    bool save();
    bool saveAs();
    // Asks about unsaved changes: true when there are none or the user discards them; false when
    // the user cancels or chose to save, which then runs and reports through saveFinished.
    bool maybeSave();
    QString getCurFile() const { return m_curFile; }
    void setCurFile(const QString &fileName) { m_curFile = fileName; }
    bool getIsUntitled() const { return m_isUntitled; }
    void setIsUntitled(bool on) { m_isUntitled = on; }
    // With an undo stack: whether the stack is away from its clean state. Without: the flag.
    bool isModified() const;
    void setModified(bool on);
    QString userFriendlyCurrentFile() const;
    static QString strippedName(const QString &fullFileName);

    int getPlaneType() const { return m_planeType; }
    void setPlaneType(int type) { m_planeType = type; }
    int getBPlate() const { return m_bPlate; }
    void setBPlate(int plate) { m_bPlate = plate; }
    double getBPlateDiam() const { return m_bPlateDiam; }
    void setBPlateDiam(double diam) { m_bPlateDiam = diam; }

    QImage getImage() const { return QImage(); }
    void setImage(const QImage &image) { Q_UNUSED(image); }
    void saveImage(const QString &path) { Q_UNUSED(path); }

    // Project files (DrawViewProject.cpp). Saves and loads run on the global pool; the GUI thread
    // never waits for them. One runs at a time: a call while one runs is refused.
    // Starts saving the scene (or the result items) to a ".pty" container; true when started,
    // and saveFinished follows. The document is taken from the items on this thread in slices
    // between which the event loop runs (a small one before the call returns); the paths in it
    // are renamed and the container is written on the pool.
    bool saveFile(const QString &fileName);
    // Starts opening a ".pty" container; true when started, and loadFinished follows. The scene
    // and history change only once the whole project was read and its groups built; its shapes
    // then join the scene in slices with the event loop running between them (projectProgress
    // goes on), and the current file and modified state change when all have joined.
    bool loadFile(const QString &fileName);
    bool isBusy() const { return m_loading || m_saving; }
    // The project work under way. While a project opens (read on the pool, then joined in slices)
    // the canvas is about to be replaced: the operator's input is held, and jobs and imports must
    // be refused. While a save takes its document (in slices), the first input or change of a
    // canvas item has the rest taken at once (settleSave), so that the file is the canvas as it
    // stood when the save began. While the taken document is written on the pool, nothing waits.
    enum class ProjectWork { None, Opening, TakingSave, WritingSave };
    ProjectWork projectWork() const;
    // Takes the rest of a running save's document now; nothing when none is being taken.
    void settleSave();
    // Whether a failed load (or a save asked for by closing) shows its own message; off where the
    // caller reports the finished signals' reasons itself.
    void setWarnOnFailure(bool on) { m_warnOnFailure = on; }
    // Packs the files into a container, the ".prj" among them as the document; blocks.
    bool mergeFiles(const QList<QString> &files, const QString &fileName);
    // Replace the scene's items by those of a "canvas" element, or read one "group" element, on
    // the calling thread.
    void loadCanvas(QXmlStreamReader *xml);
    GraphicsItemGroup *loadGroupFromXML(QXmlStreamReader *xml);
    void setResultItems(const QList<QGraphicsItem *> &items);
    QList<QGraphicsItem *> getResultItems() const;
    // The modified state follows the stack's clean state; saving marks it clean, loading clears it.
    void setUndoStack(QUndoStack *stack);
    // Why the last project save or load failed, or why one could not start.
    QString lastError() const;
    // What the last successful load could not restore (packed files missing or unreadable), one
    // line each; shown once after the load.
    QStringList lastWarnings() const { return m_lastWarnings; }
    // For the operator: the kinds and counts of elements the last successful load left out, what
    // its budget kept without content and the first of its warnings, in one text; empty when none was.
    QString lastSkippedNote() const { return m_lastSkippedNote; }
    // Folder the open project's files were unpacked into; empty when none was opened.
    QString projectFolder() const;

    // Paints the items of large scenes in slices.
    SlicedItemPainter *itemPainter() const { return m_itemPainter; }

    QtRuleBar *horizontalRuler() const { return m_hruler; }
    QtRuleBar *verticalRuler() const { return m_vruler; }

public slots:
    void adjustZoom();
    void Original();

signals:
    void positionChanged(double x, double y);
    // Percent done of the running save or load.
    void projectProgress(int percent);
    void loadFinished(bool ok, const QString &reason);
    void saveFinished(bool ok, const QString &reason);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void scaleAbout(const QPointF &scenePoint, const QPoint &viewPoint, double factor);
    void centreOnScene();
    // The view keeps to the work area's centre through the window's first layouts, until the
    // operator zooms or scrolls it.
    bool m_keepCentred = true;
    bool m_centring = false; // the view's own scrolling, which does not end the above

    QtRuleBar *m_hruler = nullptr;
    QtRuleBar *m_vruler = nullptr;
    QtCornerBox *m_box = nullptr;
    SlicedItemPainter *m_itemPainter = nullptr;
    QString m_curFile;
    // What the unsaved-changes question calls a project that has no file yet.
    QString m_untitledName;
    bool m_isUntitled = true;
    bool m_modified = false;
    int m_planeType = 0;
    int m_bPlate = 0;
    double m_bPlateDiam = 10.0;

    void replaceItems(const QList<QGraphicsItem *> &items);
    void loadDone();
    void joinStep();
    void clearForLoad();
    void saveDone(const QString &fileName, const QString &error);
    void beginSnapshot();
    void snapshotStep();
    bool snapshotSlice(const QDeadlineTimer &deadline);
    void startPacking();
    bool refuseWhileBusy();
    WorkFence *m_fence = nullptr; // holds or settles the operator's input while slices run
    bool m_writingDocument = false; // a slice of the save's document is being written
    QList<QGraphicsItem *> m_resultItems;
    QPointer<QUndoStack> m_undoStack;
    QString m_lastError;
    QStringList m_lastWarnings;
    QString m_lastSkippedNote;
    bool m_loading = false;
    bool m_saving = false;
    bool m_closeAfterSave = false;
    bool m_warnOnFailure = true;
    int m_savedIndex = -1; // the stack's index when the running save took its document
    QString m_pendingFile; // of the running save or load
    std::atomic<bool> m_stopLoad{false};
    std::unique_ptr<QTemporaryDir> m_projectFolder;
    // A running save may still be packing files of a project that was closed meanwhile: its
    // folder goes when the save ends, and the save no longer names the current project.
    std::unique_ptr<QTemporaryDir> m_closedFolder;
    bool m_saveOfCurrentProject = false;
    QFutureWatcher<std::shared_ptr<LoadedProject>> m_loadWatcher;
    std::shared_ptr<LoadedProject> m_joining; // read project whose items are joining the scene
    QFutureWatcher<QString> m_saveWatcher;
    std::shared_ptr<SaveSnapshot> m_snapshot; // document of the running save, while it is taken
    QTimer m_joinTimer;     // runs joinStep while a loaded project joins the scene
    QTimer m_snapshotTimer; // runs snapshotStep while a save takes its document

    static int sequenceNumber;
};
