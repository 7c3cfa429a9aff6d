/*
 * Runs the main window of a 3D model viewer: it loads a model in the background, shows it, and
 * starts and stops the contour and relief computations on it. A successful load replaces the
 * loader, then rebuilds the view, camera, dialogs and algorithm objects, and finally connects
 * them, in that order. Until the first load succeeds those objects are null, so the public calls
 * check open() and do nothing or return an empty value. Results and progress come back as signals,
 * which go both to the view or status widgets and out to listeners of the window.
 */
#include "Domain.h"

#include "ModelColorPalette.h"
#include "ModelDisplayer.h"
#include "ModelFileLoader.h"
#include "ModelRTSTranformationDialog.h"
#include "PreviewDirectionSelector.h"
#include "SlicingSettingsDialog.h"
#include "SnapShotSettingDialog.h"
#include "Ui_Domain.h"
#include "ViewCamera.h"
#include "Voxtra.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThreadPool>
#include <QtConcurrent>

#include <climits>
#include <cmath>
#include <exception>

namespace {

const char *const kSource = "model3d.cpp/Domain.cpp";
// Shared by all windows of the process. A new view takes its box visibility from here, so the
// choice survives loading another model.
bool g_obb_visibility = true;

} // namespace

// Holds what belongs to the current model. The view is a raw pointer because it lives in Qt's
// widget tree as the central widget, while loader and camera are shared with the objects built on
// them.
struct Domain::Private
{
    std::shared_ptr<IModelFileLoader> loader = std::make_shared<ModelFileLoader>();
    std::shared_ptr<ModelAlgoManager> manager;
    std::shared_ptr<ReliefReconstructPipeline> pipeline;
    std::shared_ptr<ViewCamera> camera;
    ModelDisplayer *view = nullptr;
    // The four dialogs are children of the view; the selector is a window of its own.
    SnapShotSettingDialog *snapshotDialog = nullptr;
    ModelColorPalette *palette = nullptr;
    std::shared_ptr<PreviewDirectionSelector> selector;
    ModelRTSTranformationDialog *transformDialog = nullptr;
    SlicingSettingsDialog *slicingDialog = nullptr;
    QLabel *fileLabel = nullptr;
    QLabel *algoLabel = nullptr;
    QProgressBar *progress = nullptr;
    QPushButton *stopButton = nullptr;
    // True from the start of a read until its finished handler runs; it also tells the destructor
    // that the override cursor is still set.
    bool loading = false;

    // Covers the objects most calls need. The snapshot, palette and slicing dialogs and the
    // pipeline are not part of the test, so code using those checks them separately where it
    // matters.
    bool open() const { return view && camera && manager && selector && transformDialog; }

    // Must run while the view still exists: deleting the view first would delete its child dialogs
    // too and leave these pointers dangling. A child deleted here removes itself from its parent,
    // so it is not deleted twice.
    void releaseTools()
    {
        delete snapshotDialog;
        snapshotDialog = nullptr;
        delete palette;
        palette = nullptr;
        selector.reset();
        delete transformDialog;
        transformDialog = nullptr;
        delete slicingDialog;
        slicingDialog = nullptr;
    }
};

Domain::Domain(QWidget *parent) : QMainWindow(parent), d(std::make_unique<Private>()), ui(new Ui_Domain)
{
    // Registering the list types by name lets Qt carry them as arguments in queued signal
    // deliveries.
    qRegisterMetaType<QList<QList<QList<QPointF>>>>("QList<QList<QList<QPointF>>>");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<QList<QList<Vertex>>>("QList<QList<Vertex>>");
    ui->setupUi(this);
    initUI();
    delete ui->menubar;
    ui->menubar = nullptr;
    statusBar()->hide();
}

Domain::~Domain()
{
    // The override cursor belongs to the whole application. The watcher dies with this window, so
    // its finished handler can no longer restore the cursor.
    if (d->loading)
        QApplication::restoreOverrideCursor();
    // Views go before the objects they use; a manager's destructor waits for its own runs.
    if (d->view)
        d->view->disconnect(this);
    d->releaseTools();
    delete d->view;
    d->view = nullptr;
    // Each reset drops only this window's share; an object still held elsewhere lives on until its
    // last holder lets go.
    d->camera.reset();
    d->manager.reset();
    d->pipeline.reset();
    delete ui;
}

void Domain::initUI()
{
    d->fileLabel = new QLabel(tr("当前文件："), this);
    d->fileLabel->setMinimumWidth(150);
    d->fileLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    d->algoLabel = new QLabel(this);
    d->algoLabel->setMinimumWidth(75);
    d->progress = new QProgressBar(this);
    d->progress->setFixedWidth(200);
    d->progress->setMinimumHeight(20);
    d->progress->setRange(0, 100);
    d->progress->setValue(0);
    d->stopButton = new QPushButton(QStringLiteral("停止"), this);
    // The status widgets stay hidden until there is a file name or some progress to show.
    for (QWidget *w : {static_cast<QWidget *>(d->fileLabel), static_cast<QWidget *>(d->algoLabel),
                       static_cast<QWidget *>(d->progress), static_cast<QWidget *>(d->stopButton)})
        w->hide();
    // Stretch 1 gives the file name the spare width, while the other widgets keep their own size.
    statusBar()->addWidget(d->fileLabel, 1);
    statusBar()->addWidget(d->algoLabel, 0);
    statusBar()->addWidget(d->progress, 0);
    statusBar()->addWidget(d->stopButton, 0);
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    connect(d->stopButton, &QPushButton::clicked, this, [this] {
        stopExecutingAlgo();
        qDebug() << kSource << "Stop signal sent";
    });
    // These actions need a model, so they start disabled; refreshUI holds the matching list and
    // has to be kept in step with this one.
    for (QAction *a : {ui->actionPreview, ui->actionSaveAs, ui->actionViewPortMatched, ui->actionViewPortFilled,
                       ui->actionContoursExtraction, ui->actionModelScaling})
        a->setEnabled(false);
    ui->grayScaleSettingMenu->setEnabled(false);
    ui->colorSettingMenu->setEnabled(false);
}

// Called after a model picked through the open action has loaded. The actions then stay enabled,
// because a later failed load keeps the model already shown.
void Domain::refreshUI()
{
    for (QAction *a : {ui->actionPreview, ui->actionSaveAs, ui->actionViewPortMatched, ui->actionViewPortFilled,
                       ui->actionContoursExtraction, ui->actionModelScaling})
        a->setEnabled(true);
    ui->grayScaleSettingMenu->setEnabled(true);
    ui->colorSettingMenu->setEnabled(true);
}

// Clears what the previous model's runs left in the status widgets. The file label is not touched,
// as it describes the model and not a run.
void Domain::resetProgressBar()
{
    d->algoLabel->clear();
    d->progress->setValue(0);
    d->algoLabel->hide();
    d->progress->hide();
    d->stopButton->hide();
}

void Domain::updateCurrentFileLabel(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Names over 30 characters keep the first 15 and the last 12, which with the dots makes 30
    // again and leaves the extension visible. The tooltip has the full path and the title the full
    // name.
    const QString shown = name.size() > 30 ? name.left(15) + QStringLiteral("...") + name.right(12) : name;
    d->fileLabel->setText(tr("当前文件: %1").arg(shown));
    d->fileLabel->setToolTip(path);
    d->fileLabel->show();
    statusBar()->repaint();
    setWindowTitle(QStringLiteral("%1 - 3D Viewer").arg(name));
}

// Replaces everything tied to the previous model. d->loader must already hold the new model,
// because the view is constructed with it, and initConnections has to follow, because the new
// objects start without connections.
void Domain::initModelWidget()
{
    resetProgressBar();
    d->releaseTools();
    QWidget *old = d->view;
    // With the pointer cleared, open() reports false while the objects are being exchanged.
    d->view = nullptr;
    d->camera.reset();
    // The old manager and pipeline end with their last run; their results no longer reach the page.
    if (d->manager)
        d->manager->disconnect(this);
    if (d->pipeline)
        d->pipeline->disconnect(this);
    d->manager = std::make_shared<ModelAlgoManager>();
    d->pipeline = std::make_shared<ReliefReconstructPipeline>();
    d->camera = std::make_shared<ViewCamera>();
    d->view = new ModelDisplayer(d->loader, d->camera);
    // A new view knows nothing of the user's earlier choice, so the shared flag is applied to it.
    d->view->setObbVisible(g_obb_visibility);
    d->snapshotDialog = new SnapShotSettingDialog(d->view);
    d->slicingDialog = new SlicingSettingsDialog(d->view);
    d->palette = new ModelColorPalette(d->view);
    d->transformDialog = new ModelRTSTranformationDialog(d->view);
    d->selector = std::make_shared<PreviewDirectionSelector>(d->camera);
    setCentralWidget(d->view); // deletes the previous central widget
    // Qt defers the deletion of a replaced central widget to the event loop, so old still points
    // to a live object here. Asking twice for deferred deletion still deletes it once.
    if (old && old != centralWidget())
        old->deleteLater();
    d->view->show();
    qDebug() << kSource << "ModelDisplayer created and set as central widget.";
}

// Runs once per loaded model, on objects that were just created, so no signal is connected twice.
// Calling it again for the same model would double each reaction.
void Domain::initConnections()
{
    if (!d->open())
        return;
    ModelDisplayer *view = d->view;
    ModelRTSTranformationDialog *transform = d->transformDialog;
    SnapShotSettingDialog *snapshot = d->snapshotDialog;
    connect(d->palette, &ModelColorPalette::colorConfirmed, view, &ModelDisplayer::setPureColor);
    // The raw pointers in the lambda stay valid while it can run: the dialog is the sender, and it
    // is deleted before or together with the view.
    connect(snapshot, &QDialog::accepted, this, [view, snapshot] {
        if (snapshot->getFileName().isEmpty()) {
            qWarning() << kSource << "snapshot refused: no file name";
            return;
        }
        // The format doubles as the suffix: name "part" with format "png" gives "part.png", placed
        // in the pictures folder. An absolute path is kept as entered.
        QString name = snapshot->getFileName() + QLatin1Char('.') + QString::fromLatin1(snapshot->getFileFormat());
        // A bare name from the dialog belongs in the user's pictures, not wherever the program was started.
        if (QFileInfo(name).isRelative())
            name = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(name);
        const qint64 w = snapshot->getResWidth(), h = snapshot->getResHeight();
        // The sizes are held in 64 bits and tested before the casts below, which would otherwise
        // cut large values to a wrong int.
        if (w > INT_MAX || h > INT_MAX) {
            qWarning() << kSource << "snapshot size out of range:" << w << h;
            return;
        }
        view->saveFramebufferToImage(name, QString::fromLatin1(snapshot->getFileFormat()), int(w), int(h));
    });
    // The selector was built with the same camera as the view, so a repaint is enough to show the
    // new direction.
    connect(d->selector.get(), &PreviewDirectionSelector::updateCameraView, view, [view] { view->update(); });
    connect(transform, &ModelRTSTranformationDialog::rotateChanged, view, &ModelDisplayer::rotateModel);
    connect(transform, &ModelRTSTranformationDialog::translateChanged, view, &ModelDisplayer::translateModel);
    connect(transform, &ModelRTSTranformationDialog::scaleChanged, view, &ModelDisplayer::scaleModel);
    // The dialog sends three factors and gets the resulting model size written back into it.
    connect(transform, &ModelRTSTranformationDialog::requestModelInfo, this,
            [view, transform](float x, float y, float z) {
                const QVector3D size = view->getModelSize(x, y, z);
                transform->setSize(size.x(), size.y(), size.z());
            });
    connect(d->slicingDialog, &SlicingSettingsDialog::slicingSettingsConfirmed, this,
            [this](const SlicingSetting &setting) {
                // The slicing direction always comes from the camera, so the normal, stride and dither stay unused.
                engraveParams params;
                params.uniformScaleCoefficient = setting.uniformScaleCoefficient;
                params.mergeCoefficient = setting.mergeCoefficient;
                params.untexturedDensity = setting.untexturedDensity;
                params.untexturedThickeningLayers = setting.untexturedThickeningLayers;
                params.texturedDensity = setting.texturedDensity;
                params.texturedSparseness = setting.texturedSparseness;
                params.densityThreshold = setting.densityThreshold;
                engrave(params);
            });
    connect(d->manager.get(), &ModelAlgoManager::sendProcessedContours, d->view,
            &ModelDisplayer::showProcessedPointCloud);
    connect(d->manager.get(), &ModelAlgoManager::sendAllContours, this, &Domain::sendAllContours);
    // Progress is connected twice: once for the status widgets with the algorithm's name, and once
    // for outside listeners, who get the number alone.
    connect(d->manager.get(), &ModelAlgoManager::sendAlgoProgress, this, &Domain::on_universalProgressBarValueChanged);
    connect(d->manager.get(), &ModelAlgoManager::sendAlgoProgress, this,
            [this](const QString &, int value) { emit sendAlgoProgress(value); });
    connect(d->pipeline.get(), &ReliefReconstructPipeline::sendProcessedContours, d->view,
            &ModelDisplayer::showProcessedPointCloud);
    // Relief data leaves through the same signal as the contours, so a listener needs one
    // connection for both kinds of run.
    connect(d->pipeline.get(), &ReliefReconstructPipeline::sendReliefData, this, &Domain::sendAllContours);
    connect(d->pipeline.get(), &ReliefReconstructPipeline::sendAlgoProgress, this,
            &Domain::on_universalProgressBarValueChanged);
    connect(d->pipeline.get(), &ReliefReconstructPipeline::sendAlgoProgress, this,
            [this](const QString &, int value) { emit sendAlgoProgress(value); });
}

// True means only that reading has begun; the outcome arrives later through modelOpened. False
// means that a read is already running in this window, and no signal follows for the refused path.
bool Domain::loadModel(const QString &path)
{
    qDebug() << kSource << "Trying to open file:" << path;
    if (d->loading) {
        qWarning() << kSource << "loadModel: another model is being read, not opening" << path;
        return false;
    }
    // The file is read into a loader of its own on the pool, so the page keeps painting and the
    // model shown stays whole until the new one is ready; the window takes no input meanwhile.
    // The read holds nothing of the window: a window closed meanwhile is never called back.
    auto fresh = std::make_shared<ModelFileLoader>();
    // The returned text is the failure message, and the finished handler treats a result without
    // text as success. A load that fails therefore has to leave a message in lastError.
    const auto read = [fresh, path]() -> QString {
        // Exceptions become messages on the pool thread. The handler for bad_alloc must come
        // first, since std::exception is its base class and would catch it too.
        try {
            return fresh->load(path) ? QString() : fresh->lastError();
        } catch (const std::bad_alloc &) {
            return tr("读取模型文件时发生错误: %1").arg(QStringLiteral("out of memory"));
        } catch (const std::exception &e) {
            return tr("读取模型文件时发生错误: %1").arg(QString::fromLocal8Bit(e.what()));
        }
    };
    // Set before the read starts, so a second call is turned away at once. The flag, the disabled
    // window and the cursor are undone together in the handler below.
    d->loading = true;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // As a child of the window the watcher is destroyed with it, and that is what keeps the
    // handler from running on a closed window.
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, fresh, path] {
        const QString failure = watcher->result();
        watcher->deleteLater();
        // Cursor and input come back before the message box, whose own event loop would otherwise
        // run under the busy cursor.
        QApplication::restoreOverrideCursor();
        d->loading = false;
        setEnabled(true);
        // On failure the old loader and view are untouched, so the previous model stays on screen
        // and usable.
        if (!failure.isEmpty()) {
            qWarning().noquote() << kSource << "loadModel:" << path << failure;
            QMessageBox::warning(this, tr("错误"), failure);
            emit modelOpened(path, false);
            return;
        }
        // The order matters: the view is built from d->loader, the connections need the view, and
        // listeners of modelOpened expect a window that is ready.
        d->loader = fresh;
        initModelWidget();
        initConnections();
        qDebug() << kSource << "Model loaded successfully.";
        emit modelOpened(path, true);
    });
    // The handler is connected before the future is set, so even a very quick read cannot finish
    // unnoticed.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), read));
    return true;
}

// The result is reported through modelOpened alone; the file label and the menu actions are
// updated only by the open action's own handler.
bool Domain::open3DFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    return loadModel(path);
}

void Domain::on_actionOpenFile_triggered()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("打开3D模型文件"), QDir::homePath(),
                                     tr("3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)"));
    if (path.isEmpty() || !loadModel(path))
        return;
    // Connecting after loadModel has returned is early enough, because the finished signal arrives
    // through the event loop. The single-shot connection is used up by a failure as well, so it
    // never reacts to a later load.
    connect(
        this, &Domain::modelOpened, this,
        [this](const QString &opened, bool ok) {
            if (!ok)
                return;
            updateCurrentFileLabel(opened);
            refreshUI();
            qDebug() << kSource << "Model Size: " << d->view->getModelSize(1, 1, 1) << " Crystal Size: "
                     << d->view->getObbSize();
        },
        Qt::SingleShotConnection);
}

// Goes through the transform dialog and not directly to the view; the dialog's rotateChanged
// signal is what drives rotateModel.
void Domain::rotateXYZ(float x, float y, float z)
{
    if (d->open())
        d->transformDialog->setRotation(x, y, z);
}

void Domain::translateXYZ(float x, float y, float z)
{
    if (d->open())
        d->transformDialog->setTranslation(x, y, z);
}

// One factor on all three axes keeps the model's proportions.
void Domain::uniformScale(float s)
{
    if (d->open())
        d->transformDialog->setScaling(s, s, s);
}

// Each use defines a member function that forwards to the direction selector and does nothing
// before a model is open.
#define VOXTRA_PRESET(name, step)                                                                                      \
    void Domain::name()                                                                                                \
    {                                                                                                                  \
        if (d->open())                                                                                                 \
            d->selector->step();                                                                                       \
    }
// The axis names map to the selector's terms: X to roll, Y to pitch and Z to yaw.
VOXTRA_PRESET(setFront, showFront)
VOXTRA_PRESET(setBack, showBack)
VOXTRA_PRESET(setLeft, showLeft)
VOXTRA_PRESET(setRight, showRight)
VOXTRA_PRESET(setTop, showTop)
VOXTRA_PRESET(setBottom, showBottom)
VOXTRA_PRESET(negativeXRotation, rotateNegRoll)
VOXTRA_PRESET(positiveXRotation, rotatePosRoll)
VOXTRA_PRESET(negativeYRotation, rotateNegPitch)
VOXTRA_PRESET(positiveYRotation, rotatePosPitch)
VOXTRA_PRESET(negativeZRotation, rotateNegYaw)
VOXTRA_PRESET(positiveZRotation, rotatePosYaw)
#undef VOXTRA_PRESET

QVector3D Domain::getModelSize(float s) const
{
    // The factor is applied to the three axes alike; without a model the size is (0, 0, 0).
    return d->open() ? d->view->getModelSize(s, s, s) : QVector3D();
}

void Domain::setCrystalSize(float x, float y, float z)
{
    if (d->open())
        d->view->setObbSize(x, y, z);
}

QVector3D Domain::getCrystalSize() const
{
    return d->open() ? d->view->getObbSize() : QVector3D();
}

// Affects the current view only. The shared flag keeps its value, so the next loaded model follows
// the flag and not this call.
void Domain::setCrystalVisibility(bool visible)
{
    if (d->open())
        d->view->setObbVisible(visible);
}

// Writes PNG whatever suffix the path has. A width or height of 0 is passed on to the view,
// whereas snapShotImage answers it with a null image.
void Domain::snapShot(const QString &path, int width, int height)
{
    if (width < 0 || height < 0 || path.isEmpty() || !d->open())
        return;
    d->view->saveFramebufferToImage(path, QStringLiteral("PNG"), width, height);
}

QImage Domain::snapShotImage(int width, int height)
{
    if (width <= 0 || height <= 0 || !d->open())
        return QImage();
    return d->view->renderFramebufferImage(width, height);
}

// Hands the image to done, provided that context still exists at that moment. A null context means
// that done is never called.
void Domain::snapShotImageAsync(int width, int height, QObject *context, std::function<void(const QImage &)> done)
{
    const QPointer<QObject> guard(context);
    // The guard turns null when context is destroyed, so a late image is dropped instead of
    // reaching an object that is gone.
    auto deliver = [guard, done](const QImage &image) {
        if (guard)
            done(image);
    };
    if (width <= 0 || height <= 0 || !d->open()) {
        // The refusal is queued and not delivered directly, so done does not run before this
        // function has returned. The caller gets a null image.
        QMetaObject::invokeMethod(this, [deliver] { deliver(QImage()); }, Qt::QueuedConnection);
        return;
    }
    d->view->renderFramebufferImageAsync(width, height, deliver);
}

// Stops only what this window started; other windows' runs go on.
void Domain::stopExecutingAlgo()
{
    // Both are null before the first model is loaded, and the stop button may be used
    // independently of open().
    if (d->manager)
        d->manager->stopRuns();
    if (d->pipeline)
        d->pipeline->stopRuns();
}

// Takes the model from the loader, the direction from the camera as it stands now and the numbers
// from params. Without an open model the record keeps its default values.
extractionParams Domain::buildExtractionParams(const engraveParams &params) const
{
    extractionParams record;
    if (!d->open())
        return record;
    const QVector3D up = d->camera->getUp();
    const QVector3D view = d->camera->getEye().normalized();
    // Up is crossed with view for the right axis, and the up axis is then rebuilt below so that
    // all three are perpendicular even when the camera's up is tilted. View (0, 0, 1) with up (0,
    // 0.8, 0.6) gives right (1, 0, 0) and up (0, 1, 0).
    const QVector3D right = QVector3D::crossProduct(up, view).normalized();
    record.modelType = d->loader->getModelType();
    record.textured = d->loader->hasTexture();
    record.triangles = d->loader->getTriangles();
    record.edges = d->loader->getEdges();
    record.vertices = d->loader->getVertices();
    record.viewDirection = view;
    record.rightAxis = right;
    record.upAxis = QVector3D::crossProduct(view, right).normalized();
    record.uniformScaleCoefficient = params.uniformScaleCoefficient;
    record.mergeCoefficient = params.mergeCoefficient;
    record.untexturedDensity = params.untexturedDensity;
    record.untexturedThickeningLayers = params.untexturedThickeningLayers;
    record.texturedDensity = params.texturedDensity;
    record.texturedSparseness = params.texturedSparseness;
    // Fractions are cut and the range is limited before the cast to 16 bits: 12.7 becomes 12, -3.9
    // becomes -3 and 40000 becomes 32767. NaN and infinity become 0, since they have no usable
    // integer.
    const float threshold = std::trunc(params.densityThreshold);
    record.densityThreshold = std::isfinite(threshold) ? qint16(std::clamp(threshold, -32768.0f, 32767.0f)) : 0;
    return record;
}

// The parameters are gathered at the moment of the call, so the contours follow the camera
// direction seen then.
void Domain::engrave(const engraveParams &params)
{
    if (!d->open())
        return;
    d->manager->extractModelContours(buildExtractionParams(params));
}

void Domain::engrave(const ReliefReconstructParams &params)
{
    // The pipeline is tested on its own because open() does not look at it.
    if (!d->open() || !d->pipeline)
        return;
    const ReliefReconstructParams copy = params;
    d->pipeline->run(copy);
}

void Domain::emboss()
{
    if (d->open())
        d->view->applyRadialGrayscaleValues(GrayScale16Bit);
}

void Domain::undoEmboss()
{
    if (d->open())
        d->view->cancelGrayscaleConvertion();
}

void Domain::on_actionSaveAs_triggered()
{
    if (d->open() && d->snapshotDialog)
        d->snapshotDialog->show();
}

void Domain::on_actionRadialGrayScaleConvertion_triggered()
{
    emboss();
}

void Domain::on_actionGlobalGrayScaleConvertion_triggered()
{
    if (d->open())
        d->view->applyGlobalGrayscaleValues(GrayScale16Bit);
}

void Domain::on_actionGrayScaleConvertionCancel_triggered()
{
    undoEmboss();
}

void Domain::on_actionPureColorSetting_triggered()
{
    if (d->open() && d->palette)
        d->palette->openColorDialog();
}

void Domain::on_actionCancelPureColor_triggered()
{
    if (d->open())
        d->view->cancelPureColorConvertion();
}

void Domain::on_actionViewPortMatched_triggered()
{
    if (d->open())
        d->view->setModelViewPortMatched();
}

void Domain::on_actionViewPortFilled_triggered()
{
    // The size passed on is that of the whole window, not that of the view inside it.
    if (d->open())
        d->view->setModelViewPortFilled(width(), height(), Perspective);
}

void Domain::on_actionPreview_triggered()
{
    if (d->open())
        d->selector->show();
}

void Domain::on_actionModelScaling_triggered()
{
    if (d->open())
        d->transformDialog->show();
}

void Domain::on_actionContoursExtraction_triggered()
{
    if (!d->open() || !d->slicingDialog)
        return;
    // Gives the dialog the current view direction each time it opens. Engraving reads the camera
    // again on confirmation, so turning the model while the dialog is open changes the slicing
    // direction.
    d->slicingDialog->setPlaneNormal(d->camera->getEye().normalized());
    d->slicingDialog->show();
}

// Any progress report brings the widgets back. Reaching 100 does not hide them; resetProgressBar
// does so when the next model is set up.
void Domain::on_universalProgressBarValueChanged(const QString &algo_name, int value)
{
    d->algoLabel->setText(algo_name);
    d->progress->setValue(value);
    d->algoLabel->show();
    d->progress->show();
    d->stopButton->show();
}

// The flag flips even without a model, and the view loaded next picks it up.
void Domain::on_actionShowOBBFrame_triggered()
{
    g_obb_visibility = !g_obb_visibility;
    if (d->open())
        d->view->setObbVisible(g_obb_visibility);
    // The text names what the next click will do, so it offers hiding while the box is visible.
    ui->actionShowOBBFrame->setText(g_obb_visibility ? tr("隐藏水晶框") : tr("显示水晶框"));
}
