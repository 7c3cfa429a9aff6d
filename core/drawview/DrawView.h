#pragma once

#include "drawview/CanvasDocument.h"

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class GraphicsItemGroup;
class QUndoStack;
class QXmlStreamReader;
class QtCornerBox;
class QtRuleBar;
class SlicedItemPainter;

// The canvas view: rulers that follow zoom and scrolling, wheel zoom about the cursor, fitting of
// the work area, and the bookkeeping of the current project file and its job values. Opening and
// saving the project file is its document's (CanvasDocument), which these calls hand it to.
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawView(QGraphicsScene *scene);
    // Takes a save's document whole and waits for it, stops a running load.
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
    // With an undo stack: whether the stack is away from its clean state. Without: the flag. Either
    // way also after an edit outside the undo history (a shape's parameters or record) that no save
    // or open has taken since.
    bool isModified() const;
    void setModified(bool on);
    void markEdited();
    quint64 editCount() const { return m_edits; }
    // The edits up to count are in the file now (a save took them, or an open or a new canvas
    // replaced them).
    void markSaved(quint64 count);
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

    // Project files, handed to the view's document. Saves and loads run on the global pool; the
    // GUI thread never waits for them. One runs at a time: a call while one runs is refused.
    // Starts saving the scene (or the result items) to a ".pty" container; true when started,
    // and saveFinished follows. The document is taken from the items on this thread in slices
    // between which the event loop runs (a small one before the call returns); the paths in it
    // are renamed and the container is written on the pool.
    bool saveFile(const QString &fileName) { return m_document->saveFile(fileName); }
    // Starts opening a ".pty" container; true when started, and loadFinished follows. The scene
    // and history change only once the whole project was read and its groups built; its shapes
    // then join the scene in slices with the event loop running between them (projectProgress
    // goes on), and the current file and modified state change when all have joined.
    bool loadFile(const QString &fileName) { return m_document->loadFile(fileName); }
    // Stops the open under way before it touches the canvas: true when it will end with
    // loadFinished(false) and the project that was open stays as it was; false when no open runs
    // or it is already replacing the canvas (it then finishes).
    bool cancelLoad() { return m_document->cancelLoad(); }
    bool lastLoadCancelled() const { return m_document->lastLoadCancelled(); }
    bool isBusy() const { return m_document->isBusy(); }
    // The project work under way. While a project opens (read on the pool, then joined in slices)
    // the canvas is about to be replaced: the operator's input is held, and jobs and imports must
    // be refused. While a save takes its document (in slices), the first input or change of a
    // canvas item has the rest taken at once (settleSave), so that the file is the canvas as it
    // stood when the save began. While the taken document is written on the pool, nothing waits.
    using ProjectWork = CanvasDocument::Work;
    ProjectWork projectWork() const { return m_document->work(); }
    // Takes the rest of a running save's document now; nothing when none is being taken.
    void settleSave() { m_document->settleSave(); }
    // Whether a failed load (or a save asked for by closing) shows its own message; off where the
    // caller reports the finished signals' reasons itself.
    void setWarnOnFailure(bool on) { m_document->setWarnOnFailure(on); }
    // Packs the files into a container, the ".prj" among them as the document; blocks.
    bool mergeFiles(const QList<QString> &files, const QString &fileName)
    {
        return m_document->mergeFiles(files, fileName);
    }
    // Replace the scene's items by those of a "canvas" element, or read one "group" element, on
    // the calling thread.
    void loadCanvas(QXmlStreamReader *xml) { m_document->loadCanvas(xml); }
    GraphicsItemGroup *loadGroupFromXML(QXmlStreamReader *xml) { return m_document->loadGroupFromXML(xml); }
    void setResultItems(const QList<QGraphicsItem *> &items) { m_document->setResultItems(items); }
    QList<QGraphicsItem *> getResultItems() const { return m_document->resultItems(); }
    // The modified state follows the stack's clean state; saving marks it clean, loading clears it.
    void setUndoStack(QUndoStack *stack);
    QUndoStack *undoStack() const;
    // Why the last project save or load failed, or why one could not start.
    QString lastError() const { return m_document->lastError(); }
    // What the last successful load could not restore (packed files missing or unreadable), one
    // line each; shown once after the load.
    QStringList lastWarnings() const { return m_document->lastWarnings(); }
    // For the operator: the kinds and counts of elements the last successful load left out, what
    // its budget kept without content and the first of its warnings, in one text; empty when none was.
    QString lastSkippedNote() const { return m_document->lastSkippedNote(); }
    QString lastSaveNote() const { return m_document->lastSaveNote(); }
    // Folder the open project's files were unpacked into; empty when none was opened.
    QString projectFolder() const { return m_document->projectFolder(); }
    // The project document the calls above hand their work to.
    CanvasDocument *document() const { return m_document.get(); }

    // Paints the items of large scenes in slices.
    SlicedItemPainter *itemPainter() const { return m_itemPainter; }

    // The rubber band being dragged over the viewport; empty when none is.
    QRect bandRect() const { return m_band; }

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
    // Every item of the canvas is about to go (a project replacing it).
    void canvasClearing();
    // A rubber band let go over the canvas: the scene area it covered, how items meet it to be
    // selected, and whether they add to the selection (Ctrl held at the press) or replace it. The
    // view selects nothing itself, neither while the band is dragged nor when it is let go.
    void bandReleased(const QPainterPath &area, Qt::ItemSelectionMode mode, bool add);
    // Ctrl+A on the canvas.
    void selectAllRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void scaleAbout(const QPointF &scenePoint, const QPoint &viewPoint, double factor);
    void centreOnScene();
    void paintBand(QPainter &painter) const;
    // The view keeps to the work area's centre through the window's first layouts, until the
    // operator zooms or scrolls it.
    bool m_keepCentred = true;
    bool m_centring = false; // the view's own scrolling, which does not end the above

    QtRuleBar *m_hruler = nullptr;
    QtRuleBar *m_vruler = nullptr;
    QtCornerBox *m_box = nullptr;
    SlicedItemPainter *m_itemPainter = nullptr;
    // A rubber band from a press on empty canvas: where it began in the viewport, its rectangle
    // once dragged past the drag distance, and whether it adds to the selection.
    bool m_banding = false;
    QPoint m_bandFrom;
    QRect m_band;
    bool m_bandAdds = false;
    QString m_curFile;
    // What the unsaved-changes question calls a project that has no file yet.
    QString m_untitledName;
    bool m_isUntitled = true;
    bool m_modified = false;
    quint64 m_edits = 0;
    quint64 m_savedEdits = 0;
    int m_planeType = 0;
    int m_bPlate = 0;
    double m_bPlateDiam = 10.0;

    QPointer<QUndoStack> m_undoStack;
    std::unique_ptr<CanvasDocument> m_document;

    static int sequenceNumber;
};
