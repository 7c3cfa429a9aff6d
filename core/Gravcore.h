#pragma once

#include "GravcoreExport.h"
#include "records/MARK_PARAM.h"
#include "records/fillParam.h"
#include "records/s_arrayParam.h"
#include "records/s_genDataParam.h"
#include "records/s_image3DParam.h"
#include "records/s_imageParam.h"
#include "records/s_itemPropety.h"
#include "records/qrCodeParam.h"
#include "records/s_barCodeParam.h"
#include "records/s_textParam.h"

#include <QByteArray>
#include <QColor>
#include <QGraphicsItem> // signals carry QGraphicsItem*: its metatype must be declared here
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QGraphicsView;
class QUndoStack;
struct GravcorePrivate;

// The core library as the application sees it: the canvas and its shapes, the shapes' records,
// the device parameters, projects, and job generation on Qt's global thread pool. Every call
// runs on the GUI thread; generation results come back through queued signals.
class GRAVCORE_EXPORT Gravcore : public QObject
{
    Q_OBJECT
public:
    enum DragMode { DragRubber = 0, DragScroll = 1 };
    Q_ENUM(DragMode)

    explicit Gravcore(QObject *parent = nullptr);
    ~Gravcore() override;

    // ---- Canvas and view: facade/GravcoreView.cpp ----
    QGraphicsView *CreateGraphicsView();
    void setUndoStack(QUndoStack *stack);
    void sceneZoom(bool zoomIn);
    void sceneOriginal();
    void setGrid(bool on);
    void setCrosshair(bool on);
    void setViewDragMode(Gravcore::DragMode mode);
    void setSceneBackground(const QImage &image, double opacity);
    // The picture under the work area as the scene holds it (opacity applied); null when none.
    QImage sceneBackground() const;
    // Size of the work area the background is stretched over, in scene units.
    QSizeF workAreaSize() const;
    // A camera picture as the background: laid at the top-left of a transparent picture of the
    // work area's proportions, unscaled, at that opacity (one copy). Stretched over the work area,
    // it keeps one scale across and down.
    void setSceneCameraBackground(const QImage &frame, double opacity);
    static QImage onWorkAreaProportions(const QImage &frame, const QSizeF &area, double opacity);
    void setRotateSceneSize(double size, int orientation);
    void setSceneSize(int fieldSize);

    // ---- Selection and item records: facade/GravcoreItems.cpp ----
    QMap<QGraphicsItem *, s_itemPropety> selectedItems() const;
    // The temporary groups that gather a multiple selection now (they are what is selected).
    QList<QGraphicsItem *> temporaryGroups() const;
    s_itemPropety getItemPropety(QGraphicsItem *item) const;
    // The objType of getItemPropety(item) without building the rest of the record.
    int itemKind(QGraphicsItem *item) const;
    // The name given to a shape or group in the object list; it stays with the object through
    // undo and redo and is saved with it. Empty for other items.
    static QString itemName(const QGraphicsItem *item);
    // A name longer than 1,024 UTF-16 units is cut at a character boundary: true when it was.
    bool setItemName(QGraphicsItem *item, const QString &name);
    QList<QMap<QGraphicsItem *, s_itemPropety>> allGraphicsItems() const;
    // The items of allGraphicsItems, bottom first, without building their records.
    QList<QGraphicsItem *> topLevelObjects() const;
    // Whether getGraphicsItems() lists anything; neither lists nor orders the scene to find out.
    bool hasGraphicsItems() const;
    QList<QGraphicsItem *> getGraphicsItems() const;
    QList<QGraphicsItem *> getGroupItems(QGraphicsItem *item) const;
    QList<QGraphicsItem *> getGroupSingleItems(QGraphicsItem *item) const;
    // itemKind of each of getGroupSingleItems(item), in one pass.
    QList<int> getGroupSingleKinds(QGraphicsItem *item) const;
    // getBaseParam, edit, setBaseParam for each of the items that is a shape (groups are left alone).
    // With many items edit runs on pool threads too: it must read only what it holds.
    void editBaseParams(const QList<QGraphicsItem *> &items, const std::function<void(MARK_PARAM &)> &edit);
    // getBaseParam, edit, setBaseParam for each leaf of getGroupSingleItems(item), in one pass.
    void editGroupBaseParams(QGraphicsItem *item, const std::function<void(MARK_PARAM &)> &edit);
    void setSelected(QGraphicsItem *item, bool selected);
    // Adds the objects to the selection without reporting it; with `group` the selection is then
    // gathered as sceneItemToGroup(false) gathers it (reported once). Objects that end inside
    // the group never make their size handles.
    void selectObjects(const QList<QGraphicsItem *> &items, bool group);
    void removeSceneItem(QGraphicsItem *item);
    // Work of owner that reads the canvas's items over several turns of the event loop: finish
    // runs it to its end before any item is moved, regrouped, edited or taken away. GUI thread.
    static void addSceneReader(const void *owner, std::function<void()> finish);
    static void removeSceneReader(const void *owner);
    // Calls then once the edits under way over turns (a large delete, paste, undo or redo) have
    // ended, or at once when none is, while context lives: what shows their outcome waits so
    // instead of reading the items, which would finish them in one go. GUI thread.
    static void afterEdits(const QObject *context, std::function<void()> then);
    // Whether canvas work runs over turns, or input that came meanwhile is still on its way to
    // its receivers (it waits for the work's end).
    static bool workUnderWay();

    MARK_PARAM getBaseParam(QGraphicsItem *item) const;
    void setBaseParam(QGraphicsItem *item, MARK_PARAM param);
    void setBaseParam(MARK_PARAM param);
    QList<fillParam> getFillParam() const;
    void setFillParam(QGraphicsItem *item, fillParam param, bool refresh, int layer);
    // setFillParam(item, param, true, layer) for every item, their geometry made again together.
    void setFillParam(const QList<QGraphicsItem *> &items, const fillParam &param, int layer);
    // A named layer given to many items at once: each shape follows its layer (useLayer), its marking
    // values pass through editParam, and its fill entry layer becomes param; then their geometry is
    // made again together. editParam may run off the GUI thread: it must read only what it holds.
    void setLayerOf(const QList<QGraphicsItem *> &items, const std::function<void(MARK_PARAM &)> &editParam,
                    const fillParam &param, int layer);
    void setIndexLayer(QGraphicsItem *item, int layer);
    void setIndexLayer(int layer);
    void setUseLayer(QGraphicsItem *item, bool on);
    void setPrint(QGraphicsItem *item, bool on);
    void setItemWHLock(QGraphicsItem *item, bool on);
    double getRectRoundRatio(QGraphicsItem *item) const;
    void setRectRoundRatio(QGraphicsItem *item, double ratio);
    quint32 getDelay(QGraphicsItem *item) const;
    void setDelay(QGraphicsItem *item, unsigned int milliseconds);
    void genItemByParam(QGraphicsItem *item);
    void updateAllItems();
    void updateTimeItems();

    // ---- Adding shapes: facade/GravcoreShapes.cpp ----
    // Every added shape is reported by itemAdded.
    // The path as a new shape at the work-area centre, or null for an empty path. With select and a
    // canvas the shape joins the scene, which owns it; otherwise it is in no scene and the caller
    // owns it and must delete it.
    QGraphicsItem *addScenePathItem(const QPainterPath &path, bool select);
    // The same with the shape's centre at a scene point.
    QGraphicsItem *addScenePathItemAt(const QPainterPath &path, const QPointF &centre, bool select);
    void addLineToScene();
    void addPolygonToScene(bool interactive, int corners);
    void addPLineToScene(bool snap);
    void addBezierToScene(bool snap);
    void addRectRoundToScene();
    void addEllipseToScene();
    void addDelayToScene(unsigned int time);
    void addShapeToScene(const QString &path);

    // ---- CAD drawings: facade/GravcoreDxf.cpp ----
    // A CAD drawing (DXF) as one shape at the work-area centre. The file is read on the global pool
    // (importProgress reports it) and the shape placed from the event loop, then importFinished
    // follows; a drawing that cannot be read adds nothing and lastImportError says why. False when
    // nothing started (not such a file, no such file, another drawing being imported).
    bool addDxfToScene(const QString &path);

    // ---- Vector files and the import state: facade/GravcoreVector.cpp ----
    // Imports an SVG or Illustrator (PostScript, EPS, PDF) file without holding up the GUI thread:
    // the file is read on the global pool (importProgress reports it), then the shape is built
    // here, placed at the work-area centre and selected, and importFinished follows. False when
    // nothing started (no canvas, another import running, not such a file; lastImportError says why).
    bool importVectorFile(const QString &path);
    bool isImportBusy() const;
    // Why the last import added no shape; empty after a successful one.
    QString lastImportError() const;

    // ---- Text: facade/GravcoreText.cpp ----
    // Text shapes. getTextParam gives a copy of a text shape's record, or a default record for any
    // other item: a record changes only through a setter, which first lets work that is taking the
    // canvas over several turns (a save, a job's copy) finish. The setters lay the text out again;
    // other items are left alone.
    s_textParam getTextParam(QGraphicsItem *item) const;
    void setTextParam(QGraphicsItem *item, const s_textParam &param);
    void setTextNomal(QGraphicsItem *item);
    void setTextRowMargin(QGraphicsItem *item, double value);
    void setTextColMargin(QGraphicsItem *item, double value);
    void setTextMulAlign(QGraphicsItem *item, int alignment);
    void setVarText(QGraphicsItem *item, bool on);
    void addTextToScene(const QString &text);

    // ---- Bitmaps, colour images and reliefs: facade/GravcoreImages.cpp ----
    // Bitmap shapes. getImgParam gives a default record for an item that is no bitmap; the setter
    // leaves such items alone.
    s_imageParam getImgParam(QGraphicsItem *item) const;
    void setImgParam(QGraphicsItem *item, const s_imageParam &param);
    // The bitmap's working picture (transparency and border applied); null for other items.
    QImage getItemImage(QGraphicsItem *item) const;
    // The preview steps on a picture; mode 1 gives 32-bit RGB dithered (Atkinson) at 128.
    static QImage imageChange(const QImage &image, const s_imageParam &param);
    // Outlines of the bitmap's file at a grey threshold; empty for other items.
    QPainterPath imageToPolygons(QGraphicsItem *item, int threshold) const;
    // Those outlines as a new vector shape lying over the bitmap as it is shown (its size, place and
    // turn), the only selection; null when the bitmap yields none.
    QGraphicsItem *addImageOutline(QGraphicsItem *item, int threshold);
    // A bitmap from the file, selected, at the work-area centre (placed by the bitmap tool); null
    // without a canvas. addImgToScene places an empty shape for an unreadable file.
    QGraphicsItem *addImgToScene(const QString &path);
    // A bitmap from the file at the work-area centre, not added to the scene: the caller owns it.
    // Null when no file exists at the path.
    QGraphicsItem *add3DRelief(const QString &path);
    // The picture add3DRelief reads from a file, decoded on any thread; add3DRelief then takes it
    // instead of decoding the file again.
    static QImage readReliefPicture(const QString &path);
    QGraphicsItem *add3DRelief(const QString &path, const QImage &picture);
    // Crops the bitmap among the two items by the other's outline; the cutter leaves the scene.
    // One undoable step; false, with nothing changed, when there is no bitmap or the crop fails.
    bool imageCrop(QGraphicsItem *first, QGraphicsItem *second);
    // Colour-image shapes. addCImgToScene places one, selected, at the work-area centre; an
    // unreadable file adds nothing (null, "Failed to load image!"). The contour and picture calls
    // are safe from a worker thread; every other item gets an empty result and setters leave it.
    using ContourGroups = std::vector<std::vector<std::vector<QPointF>>>;
    QGraphicsItem *addCImgToScene(const QString &path);
    // The colour regions, extracted anew when reextract is set, in pixels of the transformed picture.
    ContourGroups getCIMGContours(QGraphicsItem *item, bool reextract);
    QImage getCQImage(QGraphicsItem *item);
    QList<int> getCIMGParam(QGraphicsItem *item) const;
    void setCIMGParam(QGraphicsItem *item, const QList<int> &numbers);
    // The colour distance the stored numbers were assigned with; 4 for other items.
    double getCIMGBlend(QGraphicsItem *item) const;
    void setCIMGBlend(QGraphicsItem *item, double blend);
    // A relief shape from layers of contours in millimetres (y up), centred on the origin, at the
    // work-area centre, selected and added when there is a canvas; null for no layers.
    QGraphicsItem *add3DToScene(const QList<QList<QList<QPointF>>> &groups, int steps, float stride,
                                const QList<double> &layerSteps);
    // The per-point part of add3DToScene (layers in scene units, every dot, their bounds), which may
    // run on any thread; addPrepared3DToScene then builds the shape without touching the points.
    struct Prepared3DLayers
    {
        QList<QList<QList<QPointF>>> groups;
        QPolygonF dots;
        QRectF bounds;
    };
    static Prepared3DLayers prepare3DLayers(const QList<QList<QList<QPointF>>> &groups);
    QGraphicsItem *addPrepared3DToScene(const Prepared3DLayers &layers, int steps, float stride,
                                const QList<double> &layerSteps);
    // Defaults for an item that is no relief shape; the setter replaces the record whole.
    s_image3DParam get3DModelParam(QGraphicsItem *item) const;
    void set3DModelParam(QGraphicsItem *item, const s_image3DParam &param);

    // ---- Barcodes and 2-D codes: facade/GravcoreCodes.cpp ----
    // Barcodes and 2-D codes. The getters give a copy of the code shape's record, or a default
    // record for any other item; the record changes only through a setter, which regenerates.
    s_barCodeParam getBCParam(QGraphicsItem *item) const;
    void setBCParam(QGraphicsItem *item, const s_barCodeParam &param);
    // setBCParam as one undoable step.
    void editBCParam(QGraphicsItem *item, const s_barCodeParam &param);
    // Why the code cannot be drawn (barcode or 2-D code); empty when it is drawn.
    QString getCodeError(QGraphicsItem *item) const;
    qrCodeParam getQRParam(QGraphicsItem *item) const;
    void setQRParam(QGraphicsItem *item, const qrCodeParam &param);
    // The QR version the code is drawn with: the record's, or the larger one its content needs;
    // 0 for other kinds and for a code that cannot be drawn.
    int getQRDrawnVersion(QGraphicsItem *item) const;
    void addBCToScene(const QString &text);
    void addQRToScene(const QString &text);
    // A Code 128 picture of text at size; a null image when text cannot be encoded.
    QImage getBarcodeImage(const QString &text, const QSize &size) const;

    // ---- Projects: facade/GravcoreProject.cpp ----
    // Projects. Opening and saving run off the GUI thread, one at a time, and report through
    // projectProgress and projectOpened / projectSaved. openProject and saveProject return true
    // when the work started (its finished signal follows) and false when it could not start
    // (another open or save runs, or there is no canvas; lastProjectError says why). A refused
    // project leaves the canvas, the history, the current file and the modified state as they were.
    void newProject();
    bool openProject(const QString &path);
    // Stops the running open before it replaces the canvas: true when projectOpened(false)
    // follows and the project that was open stays as it was (canvas, history, current file,
    // modified state); false when no open runs or its shapes are already joining the canvas.
    bool cancelOpenProject();
    // While a project opens the operator's input is held, but a window whose property
    // "takesInputWhileHeld" is true takes it (the open's progress window, with its Cancel).
    // The last open ended because cancelOpenProject stopped it.
    bool lastOpenCancelled() const;
    bool saveProject(const QString &path, const QList<QGraphicsItem *> &items);
    QString lastProjectError() const;
    // What the last opened project could not restore (a packed vector file or drawing missing or
    // unreadable), one line each; those shapes are kept with their file named. Empty when nothing was.
    QStringList lastProjectWarnings() const;
    // For the operator: what the last opened project left out (elements of unknown kinds, kinds
    // that cannot be group members), what it kept without content once the open's budget was
    // spent (texts not laid out, pictures not decoded, shapes without their outline) and the files
    // it could not read (the first lines of lastProjectWarnings), in one text; empty when nothing was.
    QString lastProjectSkippedNote() const;
    // An open or save is running.
    bool isProjectBusy() const;
    QString getProjectFile() const;
    // Whether the canvas holds work no save has taken: an undo step, or an edit outside the
    // history (a shape's parameters, fill, layer, name or record).
    bool isProjectModified() const;
    s_genDataParam getDataParam() const;
    void setDataParam(s_genDataParam param);

    // ---- Device parameters and library-wide values: facade/GravcoreDevice.cpp ----
    void setGlobaDevParam(const QMap<QString, QVariant> &params);
    QList<int> getLaserSources() const;
    void setSource1PM(QMap<int, double> table);
    void setSource2PM(QMap<int, double> table);
    void setLayerColor(QList<QColor> colors);
    void setDateTimeMaps(QMap<QString, QVariant> year, QMap<QString, QVariant> month,
                         QMap<QString, QVariant> day, QMap<QString, QVariant> weekday,
                         QMap<QString, QVariant> hour, QMap<QString, QVariant> minute,
                         QMap<QString, QVariant> second);
    void setFontsRootPath(const QString &path);
    void setSHXSmallFonts(QList<QString> paths);
    void setSHXBigFonts(QList<QString> paths);
    void setTTFFonts(QList<QString> paths);

    // ---- GRBL boards: facade/GravcoreGrbl.cpp ----
    QByteArray grblLogin(const QString &identity) const;
    // G-code test patterns for the field of "$130".
    QByteArray genGRBLRect(int light, int side, int power, int speed, int frequency, int pulse) const;
    QByteArray genGRBLCircle9(int light, int radius, int power, int speed, int frequency, int pulse) const;
    QByteArray genGRBLCircle81(int light, int radius, int power, int speed, int frequency, int pulse) const;
    QByteArray genGRBLText(int light, int size, int power, int speed, int frequency, int pulse) const;
    QByteArray genGRBLDot(int light, int size, int power, int speed, unsigned int time, int frequency,
                          int pulse) const;

    // ---- Job generation: facade/GravcoreGeneration.cpp ----
    // Job generation. Each call returns at once; the newest request wins.
    void genMarkData(s_genDataParam param, QList<QGraphicsItem *> items, bool onlyGiven);
    void genMarkProject(s_genDataParam param, QList<QGraphicsItem *> items, bool onlyGiven);
    void genPreviewData(s_genDataParam param, QList<QGraphicsItem *> items, bool outline);
    void genPreviewProject(s_genDataParam param, QList<QGraphicsItem *> items, bool outline);
    double getMarkEVTime() const;
    // Why the last finished generation produced no buffer; empty after a success.
    QString lastGenerationError() const;
    // Why a finished job may not be sent that many times over by the device link; empty when it may.
    static QString passRefusal(qint64 passes);

    // ---- Editing: facade/GravcoreEditing.cpp ----
    // Editing: every change of the canvas below is one undoable step on the stack given to
    // setUndoStack. Lengths are millimetres, positions measured from the centre of the work area.
    void sceneItemDel();
    void sceneItemToGroup(bool keep);
    void sceneItemUnGroup();
    void selectedUnGroup();
    void sceneItemToComile();
    void sceneItemUnCombile();
    void setItemAlign(int code);
    void setHMirror(bool on);
    void setVMirror(bool on);
    void setItemCenter();
    void setItemXY(double x, double y, bool xChanged, bool yChanged);
    void setItemWH(double width, double height);
    void setItemRotate(double angle);
    // Ends the typing session of a position bar field: its next edit is an undo step of its own.
    void finishFieldEdit();
    void itemCopy();
    void itemPaste(QGraphicsItem *group);
    void setItemXY(QGraphicsItem *item, double x, double y, bool xChanged, bool yChanged, double angle);
    void setItemWH(QGraphicsItem *item, double width, double height);
    // A duplicate that the caller owns.
    QGraphicsItem *itemCopy(QGraphicsItem *item);
    QGraphicsItem *setItemOffset(QGraphicsItem *item, QGraphicsItem *previous, double distance, int corner,
                                 int direction, double spacing);
    void setFillParams(QGraphicsItem *item, QList<fillParam> params);
    s_arrayParam getItemArrayParam(QGraphicsItem *item) const;
    void setItemArrayParam(QGraphicsItem *item, s_arrayParam param);
    QGraphicsView *CreateItemArray(QGraphicsItem *item);
    void DeleteItemArray(QGraphicsItem *item);
    QList<QList<QGraphicsItem *>> getArrayItems(QGraphicsItem *item);
    void setItemArrayCols(QGraphicsItem *item, int n);
    void setItemArrayRows(QGraphicsItem *item, int n);
    void setItemArrayColMagin(QGraphicsItem *item, double spacing);
    void setItemArrayRowMagin(QGraphicsItem *item, double spacing);
    void setItemArrayCMOffset(QGraphicsItem *item, double offset);
    void setItemArrayRMOffset(QGraphicsItem *item, double offset);

    // Results of the last finished mark and preview generation: a packed buffer ending in
    // little-endian 64-bit device words.
    QByteArray markResult;
    QByteArray previewResult;
    QByteArray &m_markData = markResult;

    // Size of the head of a mark job and of a preview project.
    static constexpr int kHeadSize = 10240;

signals:
    void itemSelected();
    // Every item of the canvas is about to go: a new project, or an open replacing the canvas
    // (before projectOpened). What holds items of the canvas lets go of them here.
    void canvasClearing();
    // Ctrl+A on the canvas: everything is to be selected as the object list's Ctrl+A selects it.
    void selectAllRequested();
    void itemAdded(QGraphicsItem *item);
    // A mark or preview job was asked for (before it is checked or made).
    void jobRequested();
    void genMDataProgress(int percent);
    // Finish follows only a generation that produced its buffer; a refused job (a shape that cannot
    // be marked as drawn, a job too large for its head) reports Failed with a reason to show.
    void genMDataFinish();
    void genMDataFailed(const QString &reason);
    void genPDataProgress(int percent);
    void genPDataFinish();
    void genPDataFailed(const QString &reason);
    void projectProgress(int percent);
    void projectOpened(bool ok, const QString &reason);
    // A save that succeeded gives as reason what the operator is to be told of it (files an
    // opened project did not hold, left out again), or nothing.
    void projectSaved(bool ok, const QString &reason);
    // Progress of importVectorFile and addDxfToScene, 0 to 100.
    void importProgress(int percent);
    // After importVectorFile and a started addDxfToScene; the reason: lastImportError's, or the warning.
    void importFinished(bool ok, const QString &reason);
    // (column, row) of each copy selected in an array editor's preview, after every mouse release.
    void arrayItemSelectd(QList<std::pair<int, int>> cells);

private:
    friend struct GravcorePrivate;
    void onSceneItemAdded(QGraphicsItem *item);
    void placeWithTool(int kind);

    std::unique_ptr<GravcorePrivate> d;
};
