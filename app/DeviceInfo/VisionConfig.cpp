/*
 * Drives the dialog for choosing a camera, its image size, exposure and fill light, together with
 * a preview window. Camera requests go to MainWindow, preferences to ConfigSettings, and light
 * values go out as text commands and into the shared GlobaDevParam map. Cameras are identified by
 * unique id, and a one-second timer compares the ids to notice plugging and unplugging. The
 * controls feed each other, so signals are blocked where a loaded or mirrored value must not act
 * like a user's choice.
 */
#include "DeviceInfo/VisionConfig.h"
#include "DecimalInput.h"
#include "GeneralWidget/ComboWidth.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "MacCamera.h"
#include "ServiceManage.h"
#include "window/MainWindow.h"

namespace {

const char kLog[] = "DeviceInfo/VisionConfig.cpp";
const Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Callers test the result for null. The static_cast has no runtime check, so the object registered
// under this name must be a MainWindow.
MainWindow *visionWindow()
{
    return static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
}

ConfigSettings *settings()
{
    return static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
}

// Sorting by unique id keeps the rows in the same order however the system enumerates the devices.
QList<CameraDeviceInfo> sortedCameras()
{
    QList<CameraDeviceInfo> cams = enumAllCameras();
    std::stable_sort(cams.begin(), cams.end(),
                     [](const CameraDeviceInfo &a, const CameraDeviceInfo &b) { return a.uniqueId < b.uniqueId; });
    return cams;
}

// An absent or non-numeric key reads as 0, so flags taken from here default to off and sizes to
// unset.
double param(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toString().toDouble();
}

void sendCommand(const QByteArray &command)
{
    if (auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork"))))
        net->sendTelnet(command);
    qDebug() << kLog << "send cmd :" << command;
}

void publishParams()
{
    // Change the map before calling this, as the map is handed to Gravcore in its state at this
    // moment.
    if (auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
        core->setGlobaDevParam(CommonApi::GlobaDevParam);
}

} // namespace

// ---------------------------------------------------------------------------------------------

ImagePreviewWindow::ImagePreviewWindow(QWidget *parent)
    : QWidget(parent, kDialogFlags)
{
    setWindowTitle(tr("图像预览"));
    setMinimumSize(500, 400);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("background-color: black;"));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->setMinimumSize(320, 240);
    m_openButton = new QPushButton(tr("打开相机"), this);
    m_openButton->setMinimumHeight(31);
    m_openButton->setStyleSheet(QStringLiteral(
        "QPushButton{background:#158cc5;color:white;border:none;border-radius:4px;}"
        "QPushButton:hover{background:#02b5ec;}QPushButton:pressed{background:#106c96;}"
        "QPushButton:disabled{background:#c8c8c8;}"));
    m_refreshButton = new QPushButton(tr("刷新"), this);
    m_refreshButton->setMinimumHeight(31);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_openButton);
    layout->addWidget(m_refreshButton);
    // The buttons only raise signals; this window never touches the camera itself. VisionConfig's
    // constructor links openCamera to MainWindow and refreshRequested to onPreviewRefresh.
    connect(m_openButton, &QPushButton::clicked, this, &ImagePreviewWindow::openCamera);
    connect(m_refreshButton, &QPushButton::clicked, this, &ImagePreviewWindow::refreshRequested);
}

void ImagePreviewWindow::setImage(const QImage &image)
{
    setImage(QPixmap::fromImage(image));
}

void ImagePreviewWindow::setImage(const QPixmap &pixmap)
{
    // The picture is fitted to the label's size at the time of the call, keeping its proportions:
    // a 5000 by 5000 image in a 480 by 300 label is drawn at 300 by 300.
    m_label->setPixmap(pixmap.scaled(m_label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImagePreviewWindow::updateCameraStatus(bool connected)
{
    // Opening is offered only while no camera is connected.
    m_openButton->setEnabled(!connected);
}

// ---------------------------------------------------------------------------------------------

void Ui_VisionConfig::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("VisionConfig"));
    page->resize(515, 274);
    page->setStyleSheet(QStringLiteral(
        "QWidget#VisionConfig{background:#ffffff;}"
        "QComboBox{border:1px solid #c8c8c8;border-radius:3px;padding-left:6px;}"
        "QCheckBox::indicator{width:12px;height:12px;}"));
    auto *grid = new QGridLayout(page);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(6);
    auto label = [page](const QString &text) { return new QLabel(text, page); };

    comboBox = new QComboBox(page);
    // The object names here are part of the wiring: connectSlotsByName matches them against slots
    // called on_name_signal, so renaming a widget without its slot drops the connection.
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumSize(300, 31);
    grid->addWidget(label(QObject::tr("摄像头")), 0, 0);
    grid->addWidget(comboBox, 0, 1, 1, 2);

    comboBox_ImageResolution = new QComboBox(page);
    comboBox_ImageResolution->setObjectName(QStringLiteral("comboBox_ImageResolution"));
    comboBox_ImageResolution->setMinimumHeight(31);
    grid->addWidget(label(QObject::tr("图像分辨率")), 1, 0);
    grid->addWidget(comboBox_ImageResolution, 1, 1, 1, 2);

    CameraExposureSilder = new QSlider(Qt::Horizontal, page);
    CameraExposureSilder->setObjectName(QStringLiteral("CameraExposureSilder"));
    // The limits -13 and -1 are repeated in the constructor's step handler and in
    // on_lineEdit_Exposure_textChanged; change them together.
    CameraExposureSilder->setRange(-13, -1);
    CameraExposureSilder->setPageStep(1);
    CameraExposureSilder->setSingleStep(1);
    CameraExposureSilder->setValue(-4);
    lineEdit_Exposure = new QLineEdit(page);
    lineEdit_Exposure->setObjectName(QStringLiteral("lineEdit_Exposure"));
    lineEdit_Exposure->setMinimumHeight(28);
    ImgPreViewBtn = new QPushButton(QObject::tr("预览"), page);
    ImgPreViewBtn->setObjectName(QStringLiteral("ImgPreViewBtn"));
    ImgPreViewBtn->setMinimumHeight(28);
    grid->addWidget(label(QObject::tr("相机曝光")), 2, 0);
    grid->addWidget(CameraExposureSilder, 2, 1);
    grid->addWidget(lineEdit_Exposure, 2, 2);
    grid->addWidget(ImgPreViewBtn, 2, 3);

    horizontalSlider = new QSlider(Qt::Horizontal, page);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    horizontalSlider->setRange(0, 255);
    cblighting = new QCheckBox(page);
    cblighting->setObjectName(QStringLiteral("cblighting"));
    grid->addWidget(label(QObject::tr("补光灯")), 3, 0);
    grid->addWidget(horizontalSlider, 3, 1);
    grid->addWidget(label(QObject::tr("使能")), 3, 2, Qt::AlignRight);
    grid->addWidget(cblighting, 3, 3);

    labelTestLight = label(QObject::tr("测试灯光"));
    labelTestLightOn = label(QObject::tr("开启"));
    cblightopen = new QCheckBox(page);
    cblightopen->setObjectName(QStringLiteral("cblightopen"));
    grid->addWidget(labelTestLight, 4, 0);
    grid->addWidget(labelTestLightOn, 4, 2, Qt::AlignRight);
    grid->addWidget(cblightopen, 4, 3);

    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 20);
    grid->setColumnStretch(2, 5);
    grid->setColumnStretch(3, 1);
    // The test-light row is hidden: the four shown rows share the page's height.
    for (int row = 0; row < 4; ++row)
        grid->setRowStretch(row, 1);
}

VisionConfig::VisionConfig(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_VisionConfig)
    , m_visionWindow(visionWindow())
{
    ui->setupUi(this);
    setWindowFlags(kDialogFlags);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("视觉配置"));

    // These stay blocked until the end of the constructor. Otherwise loading the stored level into
    // the slider would fire valueChanged and send the same level back to the device.
    ui->cblighting->blockSignals(true);
    ui->cblightopen->blockSignals(true);
    ui->horizontalSlider->blockSignals(true);

    m_previewWindow = new ImagePreviewWindow(this);
    m_previewWindow->setWindowFlags(kDialogFlags);
    m_previewWindow->hide();
    ui->labelTestLight->hide();
    ui->labelTestLightOn->hide();
    ui->cblightopen->hide();

    // While the handle is held the level is not sent, so a drag from 10 to 200 produces one
    // command with 200 on release. Changes made without holding the handle, such as by key, go out
    // at once through valueChanged.
    connect(ui->horizontalSlider, &QSlider::sliderPressed, this, [this] { m_lightSliderPressed = true; });
    connect(ui->horizontalSlider, &QSlider::sliderReleased, this, [this] {
        m_lightSliderPressed = false;
        sendLightLevel(ui->horizontalSlider->value());
    });
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_lightSliderPressed)
            sendLightLevel(value);
    });

    if (MainWindow *vision = visionWindow()) {
        connect(vision, &MainWindow::SendCameraConnectedStatus, m_previewWindow, &ImagePreviewWindow::updateCameraStatus);
        connect(m_previewWindow, &ImagePreviewWindow::openCamera, vision, &MainWindow::OpenCamera);
    }
    connect(m_previewWindow, &ImagePreviewWindow::refreshRequested, this, &VisionConfig::onPreviewRefresh);

    ConfigSettings *config = settings();
    const QString saved = config ? config->Get(QStringLiteral("System"), QStringLiteral("CameraUniqueID")).toString() : QString();
    for (const CameraDeviceInfo &cam : enumAllCameras()) {
        qDebug() << kLog << "相机:" << cam.name << cam.uniqueId;
        m_knownCameraIds << cam.uniqueId;
    }
    // Sorted so that pollCameras can compare whole lists without a mere change of enumeration
    // order looking like a hotplug.
    std::sort(m_knownCameraIds.begin(), m_knownCameraIds.end());
    qDebug() << kLog << m_knownCameraIds;

    // Needs the object names given in setupUi. From here on the combo boxes are live, which is why
    // the code below blocks them while it fills and selects.
    QMetaObject::connectSlotsByName(this);
    // QLineEdit has no signal called finished, so this slot cannot be matched by name and is
    // connected by hand.
    connect(ui->lineEdit_Exposure, &QLineEdit::editingFinished, this, &VisionConfig::on_lineEdit_Exposure_finished);

    refreshCameraList();
    // Selecting the saved camera unblocked would run on_comboBox_currentIndexChanged, which stores
    // the id and opens the camera just because the dialog was shown. Without a match the row
    // picked by refreshCameraList stays.
    ui->comboBox->blockSignals(true);
    for (int i = 0; i < ui->comboBox->count(); ++i) {
        if (ui->comboBox->itemData(i, Qt::UserRole + 1).toString() == saved && !saved.isEmpty()) {
            ui->comboBox->setCurrentIndex(i);
            break;
        }
    }
    ui->comboBox->blockSignals(false);

    m_hotplugTimer = new QTimer(this);
    m_hotplugTimer->setInterval(1000);
    connect(m_hotplugTimer, &QTimer::timeout, this, &VisionConfig::pollCameras);
    m_hotplugTimer->start();

    ui->comboBox_ImageResolution->blockSignals(true);
    ui->comboBox_ImageResolution->clear();
    ui->comboBox_ImageResolution->addItems({QStringLiteral("5000×5000"), QStringLiteral("8000×6000")});
    const QSize size = boardImageSize();
    // The list knows two sizes, and whatever is not 8000 by 6000 shows as the first row.
    // MainWindow still gets the size as read: 6000 by 4000 is passed on as such.
    ui->comboBox_ImageResolution->setCurrentIndex(size == QSize(8000, 6000) ? 1 : 0);
    if (MainWindow *vision = visionWindow())
        vision->updateCameraImageSize(size.width(), size.height());
    ui->comboBox_ImageResolution->blockSignals(false);

    // Bit 0 alone carries the check state, so a word of 5 shows as checked and 4 as unchecked.
    ui->cblighting->setChecked(int(param("$LT00")) & 1);
    ui->cblightopen->setChecked(int(param("$VL")) & 1);
    ui->horizontalSlider->setValue(int(param("$LT01")));

    // Decimals may be typed; only a whole number takes effect.
    ui->lineEdit_Exposure->setValidator(DecimalInput::validator(true, 1, ui->lineEdit_Exposure));
    ui->lineEdit_Exposure->setAttribute(Qt::WA_InputMethodEnabled, false);

    m_lastExposure = config ? config->Get(QStringLiteral("System"), QStringLiteral("CameraExposure")).toInt() : 0;
    ui->CameraExposureSilder->blockSignals(true);
    ui->CameraExposureSilder->setValue(m_lastExposure);
    ui->CameraExposureSilder->blockSignals(false);
    // Mirrors the number while the slider moves, without storing it. The box is blocked because
    // its textChanged handler would otherwise treat the number as typed and drive the slider in
    // turn.
    connect(ui->CameraExposureSilder, &QSlider::valueChanged, this, [this](int value) {
        const QSignalBlocker block(ui->lineEdit_Exposure);
        ui->lineEdit_Exposure->setText(QString::number(value));
    });
    // Qt emits actionTriggered before value() changes, so for a page step the new value is worked
    // out here: from -4 a step up gives -3. The clamp holds the ends, so a step up from -1 stays
    // at -1.
    connect(ui->CameraExposureSilder, &QSlider::actionTriggered, this, [this](int action) {
        int value = ui->CameraExposureSilder->value();
        if (action == QAbstractSlider::SliderPageStepAdd)
            value += ui->CameraExposureSilder->singleStep();
        else if (action == QAbstractSlider::SliderPageStepSub)
            value -= ui->CameraExposureSilder->singleStep();
        handleExposureChange(std::clamp(value, -13, -1));
    });
    {
        const QSignalBlocker block(ui->lineEdit_Exposure);
        ui->lineEdit_Exposure->setText(QString::number(m_lastExposure));
    }

    ui->cblighting->blockSignals(false);
    ui->cblightopen->blockSignals(false);
    ui->horizontalSlider->blockSignals(false);
}

VisionConfig::~VisionConfig()
{
    // The camera is released together with the dialog. Deleting ui frees just the struct of
    // pointers; the widgets are children of this page and are destroyed by Qt's parent ownership.
    m_hotplugTimer->stop();
    if (m_visionWindow)
        m_visionWindow->CloseCamera();
    delete ui;
}

QSize VisionConfig::boardImageSize()
{
    // The fm status selects which parameter set is consulted, and a missing status counts as 0.
    // With fm 1 and $CF00 at 4, bit 2 is set and the size comes from $VC133 and $VC134. With $CF00
    // at 2 and $VC101 at 0 neither condition holds and the default applies.
    const int fm = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    const int bits = int(param("$CF00"));
    qDebug() << kLog << "XY_val" << bits;
    int width = 0, height = 0;
    if (fm == 0) {
        // The flag is parsed from text into a double, hence the comparison with a tolerance
        // instead of ==.
        if (std::abs(param("$VC001") - 1.0) < 1e-6 || (bits & 2)) {
            width = int(param("$VC033"));
            height = int(param("$VC034"));
        }
    } else if (std::abs(param("$VC101") - 1.0) < 1e-6 || (fm == 1 && (bits & 4))) {
        width = int(param("$VC133"));
        height = int(param("$VC134"));
    }
    // One unusable dimension replaces both, so 8000 by 0 becomes 5000 by 5000 and not a mix of the
    // two.
    if (width <= 0 || height <= 0)
        width = height = 5000;
    qDebug() << kLog << "imgWidth:" << width << "imgHeight:" << height;
    return QSize(width, height);
}

void VisionConfig::storeSetting(const QString &key, const QVariant &value)
{
    if (ConfigSettings *config = settings()) {
        config->Set(QStringLiteral("System"), key, value);
        // Synced after each write, so a setting does not wait for the dialog to close.
        config->sync();
    }
}

void VisionConfig::refreshCameraList()
{
    // The selected id has to be read before clear() discards it. It decides the outcome: a camera
    // still present stays selected with no camera action, while one that has gone leads to a
    // switch to the first row. On the constructor's first call the box is empty, so nothing counts
    // as previous.
    QString previous;
    const bool hadPrevious = ui->comboBox->currentIndex() >= 0;
    if (hadPrevious)
        previous = ui->comboBox->currentData(Qt::UserRole + 1).toString();
    ui->comboBox->blockSignals(true);
    ui->comboBox->clear();
    const QList<CameraDeviceInfo> cams = sortedCameras();
    MainWindow *vision = visionWindow();
    if (cams.isEmpty()) {
        // The placeholder carries no item data, so its id reads as empty, yet it becomes the
        // current row. The next refresh therefore sees a previous selection with an empty id.
        ui->comboBox->addItem(tr("无可用相机设备"));
        ComboWidth::fitItems(ui->comboBox);
        ui->comboBox->setEnabled(false);
        ui->comboBox->blockSignals(false);
        m_previewWindow->updateCameraStatus(false);
        if (vision)
            vision->CloseCamera();
        return;
    }
    ui->comboBox->setEnabled(true);
    int select = 0;
    for (int i = 0; i < cams.size(); ++i) {
        ui->comboBox->addItem(cams[i].name);
        // UserRole holds the capture index and UserRole + 1 the unique id. The selection slot and
        // the constructor read the same roles.
        ui->comboBox->setItemData(i, cams[i].cvIndex, Qt::UserRole);
        ui->comboBox->setItemData(i, cams[i].uniqueId, Qt::UserRole + 1);
        if (hadPrevious && cams[i].uniqueId == previous)
            select = i;
    }
    ui->comboBox->setCurrentIndex(select);
    ComboWidth::fitItems(ui->comboBox);
    // The rebuild ran with signals blocked, so the selection slot has not seen the new row. A
    // forced switch is therefore stored and reopened explicitly below.
    ui->comboBox->blockSignals(false);
    const QString selected = ui->comboBox->currentData(Qt::UserRole + 1).toString();
    // A placeholder item has no id: a camera plugged into an empty list is only shown.
    if (hadPrevious && !previous.isEmpty() && !selected.isEmpty() && selected != previous) {
        if (vision)
            vision->CloseCamera();
        qDebug() << kLog << "[热插拔检测] 当前相机已断开，已调用 CloseCamera() 释放资源";
        storeSetting(QStringLiteral("CameraUniqueID"), selected);
        QPointer<VisionConfig> self(this);
        // Reopening is put off by 300 ms after CloseCamera. With this as the context object, Qt
        // drops the timer if the dialog is destroyed in the meantime.
        QTimer::singleShot(300, this, [self] {
            if (MainWindow *w = visionWindow())
                w->OpenCamera();
        });
        qDebug() << kLog << "[热插拔检测] 自动切换到备用相机:" << selected;
    }
}

void VisionConfig::pollCameras()
{
    QStringList ids;
    for (const CameraDeviceInfo &cam : enumAllCameras())
        ids << cam.uniqueId;
    // Brings the ids into the same order as m_knownCameraIds, which the comparison relies on.
    std::sort(ids.begin(), ids.end());
    if (ids == m_knownCameraIds)
        return;
    // Recorded before the delayed refresh, so the next one-second tick sees equal lists and does
    // not schedule a second one. The refresh enumerates again after its 800 ms and so shows the
    // devices present by then, not those found here.
    m_knownCameraIds = ids;
    qDebug() << kLog << "[热插拔检测] 设备列表变化，准备刷新下拉框";
    QTimer::singleShot(800, this, &VisionConfig::refreshCameraList);
}

void VisionConfig::on_comboBox_currentIndexChanged(int index)
{
    // Qt reports -1 when a combo box loses its selection.
    if (index < 0 || index >= ui->comboBox->count())
        return;
    const int cvIndex = ui->comboBox->itemData(index, Qt::UserRole).toInt();
    const QString id = ui->comboBox->itemData(index, Qt::UserRole + 1).toString();
    qDebug() << kLog << "选择相机" << cvIndex << id;
    MainWindow *vision = visionWindow();
    // The target is set before the delayed OpenCamera, so the window already knows which device is
    // meant. An empty id, as on the placeholder row, is passed on too but neither stored nor
    // opened.
    if (vision)
        vision->setTargetUniqueId(id);
    if (!id.isEmpty()) {
        storeSetting(QStringLiteral("CameraUniqueID"), id);
        QTimer::singleShot(300, this, [] {
            if (MainWindow *w = visionWindow())
                w->OpenCamera();
        });
    }
}

void VisionConfig::on_comboBox_ImageResolution_currentIndexChanged(int index)
{
    // Depends on the order in which the constructor adds the two entries: row 1 is 8000 by 6000,
    // other indexes fall back to 5000 by 5000.
    const QSize size = index == 1 ? QSize(8000, 6000) : QSize(5000, 5000);
    qDebug() << kLog << "切换图像分辨率：" << size;
    if (MainWindow *vision = visionWindow())
        vision->updateCameraImageSize(size.width(), size.height());
}

void VisionConfig::on_CameraExposureSilder_sliderReleased()
{
    // Commits the final position of a drag; the moves before it reach the box through
    // valueChanged.
    handleExposureChange(ui->CameraExposureSilder->value());
}

void VisionConfig::on_lineEdit_Exposure_textChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    // Unfinished input such as "-" or "-3." does not parse and is left alone so that typing can go
    // on.
    int value = text.toInt(&ok);
    if (!ok)
        return;
    // Typing "-20" is turned into -13 and "5" into -1. The corrected text is written with signals
    // blocked, since this handler would otherwise run again inside itself.
    if (value < -13 || value >= 0) {
        value = value < -13 ? -13 : -1;
        const QSignalBlocker block(ui->lineEdit_Exposure);
        ui->lineEdit_Exposure->setText(QString::number(value));
    }
    m_lastExposure = value;
    // A number equal to the slider's position changes nothing, so it is neither stored nor emitted
    // again. Otherwise the slider moves first and the value is then committed from it.
    if (value != ui->CameraExposureSilder->value()) {
        ui->CameraExposureSilder->setValue(value);
        handleExposureChange(ui->CameraExposureSilder->value());
    }
}

void VisionConfig::on_lineEdit_Exposure_finished()
{
    const QString text = ui->lineEdit_Exposure->text().trimmed();
    // An abandoned entry goes back to m_lastExposure. The box is not blocked here, so setText
    // passes through the textChanged handler like typed input.
    if (text.isEmpty() || text == QLatin1String("-")) {
        ui->lineEdit_Exposure->setText(QString::number(m_lastExposure));
        ui->CameraExposureSilder->setValue(m_lastExposure);
    }
    qDebug() << kLog << "编辑框设置曝光";
}

void VisionConfig::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (focusWidget() != ui->lineEdit_Exposure)
        return;
    const QString text = ui->lineEdit_Exposure->text().trimmed();
    if (text.isEmpty() || text == QLatin1String("-")) {
        // Unlike on_lineEdit_Exposure_finished, both controls are blocked, so this restores the
        // display without storing or emitting an exposure.
        const QSignalBlocker a(ui->lineEdit_Exposure);
        const QSignalBlocker b(ui->CameraExposureSilder);
        ui->lineEdit_Exposure->setText(QString::number(m_lastExposure));
        ui->CameraExposureSilder->setValue(m_lastExposure);
    }
}

void VisionConfig::handleExposureChange(int value)
{
    // Committing an exposure means saving it, announcing it and showing it. The box is written
    // last with its signals blocked, because textChanged could lead back into this method.
    storeSetting(QStringLiteral("CameraExposure"), value);
    emit sendCameraExposureValue(value);
    const QSignalBlocker block(ui->lineEdit_Exposure);
    ui->lineEdit_Exposure->setText(QString::number(value));
}

void VisionConfig::on_ImgPreViewBtn_clicked()
{
    if (m_previewWindow->isVisible()) {
        m_previewWindow->hide();
        return;
    }
    const QRect frame = frameGeometry();
    // The preview opens 5 pixels to the right of the dialog and is pushed back if it would leave
    // the primary screen. With x at 1505, a width of 500 and a right limit of 1919, 2005 is too
    // far and x becomes 1419.
    int x = frame.right() + 5;
    int y = frame.top();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        if (x + m_previewWindow->width() > avail.right())
            x = avail.right() - m_previewWindow->width();
        if (y + m_previewWindow->height() > avail.bottom())
            y = avail.bottom() - m_previewWindow->height();
    }
    m_previewWindow->move(x, y);
    m_previewWindow->show();
    m_previewWindow->raise();
    // The camera is opened from the callback because the permission answer may arrive after this
    // method has returned. The window is looked up when the callback runs.
    ensureMacCameraPermission(this, [] {
        if (MainWindow *vision = visionWindow())
            vision->OpenCamera();
    });
}

void VisionConfig::onPreviewRefresh()
{
    // The slider's exposure is saved before the picture is requested.
    storeSetting(QStringLiteral("CameraExposure"), ui->CameraExposureSilder->value());
    qDebug() << kLog << "刷新图像";
    MainWindow *vision = visionWindow();
    if (!vision) {
        qWarning() << kLog << "MainWindow 指针为空!";
        return;
    }
    const QImage image = vision->ReturnOneImg();
    // A null image leaves the previous picture in the preview.
    if (image.isNull()) {
        qWarning() << kLog << "获取到的图像无效!";
        return;
    }
    m_previewWindow->setImage(image);
}

void VisionConfig::on_cblighting_clicked(bool checked)
{
    // Replaces bit 0 and keeps the others: 6 becomes 7 when checked, and 7 becomes 6 when
    // unchecked.
    const int word = (int(param("$LT00")) & ~1) | (checked ? 1 : 0);
    sendCommand("$LT00=" + QByteArray::number(word) + "\n");
    // Kept in step with what was sent, because the next click builds its word from this map. The
    // value is stored as text, the form param() parses.
    CommonApi::GlobaDevParam[QStringLiteral("$LT00")] = QString::number(word);
    publishParams();
}

void VisionConfig::sendLightLevel(int level)
{
    sendCommand("$LT01=" + QByteArray::number(level) + "\n");
    CommonApi::GlobaDevParam[QStringLiteral("$LT01")] = QString::number(level);
    publishParams();
}

void VisionConfig::on_cblightopen_clicked(bool checked)
{
    // Here the whole word is written as 0 or 1, where $LT00 keeps its other bits.
    sendCommand(QByteArray("$VL=") + (checked ? "1" : "0") + "\n");
    CommonApi::GlobaDevParam[QStringLiteral("$VL")] = checked ? QStringLiteral("1") : QStringLiteral("0");
    publishParams();
}

// ---------------------------------------------------------------------------------------------

void VisionConfig::getPreferredCameraId()
{
    // Returns nothing: the result is the pair CameraUniqueID and CameraIndex in the settings. With
    // no camera present the settings stay as they are, so a saved choice survives until the device
    // is back.
    const QList<CameraDeviceInfo> cams = enumAllCameras();
    if (cams.isEmpty()) {
        qDebug() << kLog << "[getPreferredCameraId] 无任何可用相机设备";
        return;
    }
    ConfigSettings *config = settings();
    if (!config)
        return;
    const QString saved = config->Get(QStringLiteral("System"), QStringLiteral("CameraUniqueID")).toString();
    int chosen = -1;
    for (int i = 0; i < cams.size(); ++i) {
        if (cams[i].uniqueId == saved) {
            chosen = i;
            break;
        }
    }
    // Falls back to the first camera in enumeration order, which can differ from the first row of
    // the dialog, as that list is sorted by id.
    if (chosen < 0) {
        chosen = 0;
        if (!saved.isEmpty())
            qDebug() << kLog << "[getPreferredCameraId] 未找到已保存的相机，自动切换到第一个可用相机";
    }
    // Both keys are written even when the saved camera was found, since its capture index may
    // differ from the one stored earlier.
    config->Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), cams[chosen].uniqueId);
    config->Set(QStringLiteral("System"), QStringLiteral("CameraIndex"), cams[chosen].cvIndex);
    config->sync();
    qDebug() << kLog << "[getPreferredCameraId]" << cams[chosen].uniqueId << cams[chosen].cvIndex;
}

void VisionConfig::ensureMacCameraPermission(QWidget *parent, std::function<void()> action)
{
    // Code 1 runs the action before returning. Codes 2 and 3 explain the refusal and do not run
    // it, and other codes ask the system, with the answer coming through a callback. Callers must
    // not assume that the action has run when this returns.
    switch (checkMacCameraPermission()) {
    case 1:
        if (action)
            action();
        return;
    case 3:
        QMessageBox::warning(parent, QObject::tr("权限受限"), QObject::tr("当前设备受限制，无法访问摄像头。请联系管理员。"));
        return;
    case 2: {
        QMessageBox box(QMessageBox::Warning, QObject::tr("需要摄像头权限"),
                        QObject::tr("您之前拒绝了摄像头访问权限。\n\n请前往「系统设置」>「隐私与安全性」>「摄像头」中开启 %1 的权限，然后重新打开相机。")
                            .arg(QStringLiteral("PellixMark")),
                        QMessageBox::NoButton, parent);
        QPushButton *go = box.addButton(QObject::tr("前往设置"), QMessageBox::ActionRole);
        box.addButton(QObject::tr("取消"), QMessageBox::RejectRole);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
        // Closing the box in another way than by the settings button ends here without further
        // effect.
        if (box.clickedButton() == go)
            openMacPrivacySettings();
        return;
    }
    default: {
        QPointer<QWidget> guard(parent);
        // The callback may come on another thread, so the result is queued to the parent's thread,
        // where widgets may be used. The guard is tested before queueing and again on arrival, as
        // the parent can be destroyed in between. A null parent therefore means that the action
        // does not run.
        requestMacCameraPermission([guard, action](bool granted) {
            if (!guard)
                return;
            QMetaObject::invokeMethod(
                guard.data(),
                [guard, action, granted] {
                    if (!guard)
                        return;
                    if (granted) {
                        if (action)
                            action();
                    } else {
                        QMessageBox::information(guard.data(), QObject::tr("提示"),
                                                 QObject::tr("未获得摄像头权限，您可以在系统设置中随时开启。"));
                    }
                },
                Qt::QueuedConnection);
        });
        return;
    }
    }
}

QString VisionConfig::extractCameraShortId(const QString &id)
{
    const QStringList parts = id.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    // An id with fewer than three non-empty parts between '#' signs is cut to its last 8
    // characters: "0x14200000046d0825" gives "046d0825".
    if (parts.size() < 3)
        return id.size() <= 8 ? id : id.right(8);
    // Otherwise the second '&' piece of the third part is taken, so "a#b#c&d&e" gives "d"; a third
    // part without '&' is returned whole.
    const QStringList pieces = parts[2].split(QLatin1Char('&'));
    return pieces.size() < 2 ? parts[2] : pieces[1];
}
