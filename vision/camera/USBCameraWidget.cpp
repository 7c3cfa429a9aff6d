/*
 * Shows live camera frames in a modal panel, passes them on by signal and saves single ones as PNG
 * files. Frames come from the VideoThread that ServiceManage supplies: updateFrame keeps the
 * newest, draws a scaled preview while the panel is visible and emits sendImgSignal. latestImage
 * builds and caches a QImage of the newest frame on demand. updateCameraState sets the status
 * texts and button states, while each slider and its edit follow each other in hundredths. setupUi
 * must run before InitCamera, which styles and connects the widgets it created.
 */
#include "USBCameraWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include "CameraDevices.h"
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "DecimalInput.h"
#include "ServiceManage.h"
#include "capture/VideoThread.h"
#include "widgets/GeneralStyleSetting.h"
#include "widgets/MessageDialog.h"

namespace {

QLineEdit *valueEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedSize(66, 28);
    return edit;
}

QSlider *slider(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setMinimumWidth(141);
    // The range has to come before the value: setValue clamps to the current range, and under
    // QSlider's default 0..99 a start value of -2 would become 0.
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

} // namespace

// Creates the widgets and layouts. The object names are more than labels: connectSlotsByName at
// the end matches them against slots named on_<object>_<signal>, so renaming lineEditGain, for
// example, would silently disconnect on_lineEditGain_textChanged.
void Ui_USBCameraWidget::setupUi(QWidget *widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName("USBCameraWidget");
    auto *root = new QHBoxLayout(widget);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(10);

    auto *left = new QVBoxLayout;
    labelScreen = new QLabel(widget);
    labelScreen->setObjectName("labelScreen");
    // An explicit minimum takes precedence over QLabel's own hint, which grows with its pixmap, so
    // the panel can shrink again after a large preview.
    labelScreen->setMinimumSize(500, 439);
    labelScreen->setAlignment(Qt::AlignCenter);
    labelScreen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    labelScreen->setStyleSheet("QLabel{background-color:#202020;}");
    left->addWidget(labelScreen, 1);
    auto *status = new QHBoxLayout;
    labelCurrentStatus = new QLabel(widget);
    labelCurrentStatus->setObjectName("labelCurrentStatus");
    labelCurrentStatus->setMinimumHeight(14);
    labelHint = new QLabel(widget);
    labelHint->setObjectName("labelHint");
    labelHint->setMinimumHeight(14);
    status->addWidget(labelCurrentStatus);
    status->addWidget(labelHint, 1);
    left->addLayout(status);
    root->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    StartGrabBtn = new QPushButton(widget);
    StartGrabBtn->setObjectName("StartGrabBtn");
    StopGrabBtn = new QPushButton(widget);
    StopGrabBtn->setObjectName("StopGrabBtn");
    GrabImgBtn = new QPushButton(widget);
    GrabImgBtn->setObjectName("GrabImgBtn");
    for (QPushButton *b : {StartGrabBtn, StopGrabBtn, GrabImgBtn}) {
        b->setMinimumHeight(41);
        buttons->addWidget(b);
    }
    right->addLayout(buttons);

    groupBox = new QGroupBox(widget);
    groupBox->setObjectName("groupBox");
    groupBox->setMaximumHeight(226);
    auto *grid = new QGridLayout(groupBox);
    grid->setVerticalSpacing(20);
    grid->setHorizontalSpacing(10);
    label = new QLabel(groupBox);
    label->setObjectName("label");
    SliderExposure = slider(groupBox, "SliderExposure", -10, 6, -2);
    lineEditExposure = valueEdit(groupBox, "lineEditExposure");
    label_2 = new QLabel(groupBox);
    label_2->setObjectName("label_2");
    SliderGain = slider(groupBox, "SliderGain", 0, 20, 10);
    lineEditGain = valueEdit(groupBox, "lineEditGain");
    label_3 = new QLabel(groupBox);
    label_3->setObjectName("label_3");
    label_3->setMinimumWidth(25);
    for (QLabel *name : {label, label_2, label_3})
        name->setWordWrap(true);
    SliderFrame = slider(groupBox, "SliderFrame", 0, 60, 30);
    lineEditFrame = valueEdit(groupBox, "lineEditFrame");
    grid->addWidget(label, 0, 0);
    grid->addWidget(SliderExposure, 0, 1);
    grid->addWidget(lineEditExposure, 0, 2);
    grid->addWidget(label_2, 1, 0);
    grid->addWidget(SliderGain, 1, 1);
    grid->addWidget(lineEditGain, 1, 2);
    grid->addWidget(label_3, 2, 0);
    grid->addWidget(SliderFrame, 2, 1);
    grid->addWidget(lineEditFrame, 2, 2);
    right->addWidget(groupBox);

    auto *angle = new QHBoxLayout;
    label_4 = new QLabel(widget);
    label_4->setObjectName("label_4");
    lineEdit = new QLineEdit(widget);
    lineEdit->setObjectName("lineEdit");
    lineEdit->setMaximumWidth(70);
    angle->addWidget(label_4);
    angle->addWidget(lineEdit);
    angle->addStretch(1);
    right->addLayout(angle);
    right->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    root->addLayout(right);

    retranslateUi(widget);
    QMetaObject::connectSlotsByName(widget);
}

// Running this again resets both status labels to their bare prefixes until the next
// updateCameraState, and the button widths InitCamera measured stay those of the earlier captions.
void Ui_USBCameraWidget::retranslateUi(QWidget *widget)
{
    widget->setWindowTitle(QCoreApplication::translate("USBCameraWidget", "USB相机"));
    labelCurrentStatus->setText(QCoreApplication::translate("USBCameraWidget", "当前状态："));
    labelHint->setText(QCoreApplication::translate("USBCameraWidget", "操作提示："));
    StartGrabBtn->setText(QCoreApplication::translate("USBCameraWidget", "开启相机"));
    StopGrabBtn->setText(QCoreApplication::translate("USBCameraWidget", "停止相机"));
    GrabImgBtn->setText(QCoreApplication::translate("USBCameraWidget", "采集一帧图像"));
    groupBox->setTitle(QCoreApplication::translate("USBCameraWidget", "参数"));
    label->setText(QCoreApplication::translate("USBCameraWidget", "曝光"));
    label_2->setText(QCoreApplication::translate("USBCameraWidget", "增益"));
    label_3->setText(QCoreApplication::translate("USBCameraWidget", "帧率"));
    label_4->setText(QCoreApplication::translate("USBCameraWidget", "翻转角度"));
}

// Prints one tab-separated line per row with six decimals. The matrix must be single-channel
// CV_64F, because at<double> does not convert other element types; an empty one prints just its
// name.
void debugMat(const QString &name, const cv::Mat &matrix)
{
    qDebug().noquote() << name + QStringLiteral(":");
    for (int r = 0; r < matrix.rows; ++r) {
        QString line;
        for (int c = 0; c < matrix.cols; ++c)
            line += QString::number(matrix.at<double>(r, c), 'f', 6) + QLatin1Char('\t');
        qDebug().noquote() << line;
    }
}

USBCameraWidget::USBCameraWidget(const QString &cameraParamsPath, QWidget *parent)
    : QWidget(parent), ui(new Ui_USBCameraWidget), m_cameraParamsPath(cameraParamsPath)
{
    ui->setupUi(this);
    InitCamera(cameraParamsPath);
}

USBCameraWidget::~USBCameraWidget()
{
    // Frees only the struct of pointers; the widgets belong to the Qt parent tree and go with the
    // base class. The capture thread comes from ServiceManage and is not deleted here.
    delete ui;
}

// Meant to run once per panel, as the constructor does: the connections are not unique, so a
// second call would make each signal run its slot twice.
void USBCameraWidget::InitCamera(QString cameraParamsPath)
{
    m_cameraParamsPath = cameraParamsPath;
    resize(800, 600);
    // Sliders count hundredths of the shown value; they keep their form values as raw positions.
    ui->SliderExposure->setRange(-1000, 600);
    ui->SliderGain->setRange(0, 2000);
    ui->SliderFrame->setRange(0, 6000);
    for (QPushButton *b : {ui->StartGrabBtn, ui->StopGrabBtn, ui->GrabImgBtn}) {
        b->setStyleSheet(g_generalActionButtonStyle);
        // The sheet drops the native padding: keep every (translated) caption clear of the edges.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
    }
    for (QSlider *s : {ui->SliderExposure, ui->SliderGain, ui->SliderFrame})
        s->setStyleSheet(g_generalSliderStyle);
    for (QLineEdit *e : {ui->lineEditExposure, ui->lineEditGain, ui->lineEditFrame})
        e->setStyleSheet(g_generalLineEditStyle);
    // Modality takes effect when a window is next shown and changing the flags hides a visible
    // one, so both are set before the panel appears.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(tr("USB相机"));

    connect(ui->StartGrabBtn, &QPushButton::clicked, this, &USBCameraWidget::onStartGrabCamera);
    connect(ui->StopGrabBtn, &QPushButton::clicked, this, &USBCameraWidget::onStopGrabCamera);
    const struct
    {
        QSlider *slider;
        QLineEdit *edit;
        void (USBCameraWidget::*changed)();
    } rows[] = {{ui->SliderExposure, ui->lineEditExposure, &USBCameraWidget::onChangedExposure},
                {ui->SliderGain, ui->lineEditGain, &USBCameraWidget::onChangedGain},
                {ui->SliderFrame, ui->lineEditFrame, &USBCameraWidget::onChangedFrame}};
    // Slider and edit drive each other: a slider at 150 hands 1.5 to the edit, whose textChanged
    // slot turns the text back into 150. The loop ends there because setValue emits nothing when
    // the value is unchanged.
    for (const auto &row : rows) {
        QLineEdit *edit = row.edit;
        connect(row.slider, &QSlider::valueChanged, edit,
                [edit](int value) { edit->setText(DecimalInput::display(value / 100.0, 2)); });
        // setText does not emit editingFinished, so dragging only refreshes the text. Emitting it
        // on release runs the row's changed slot once per drag, the same way as a finished
        // keyboard entry.
        connect(row.slider, &QSlider::sliderReleased, edit, [edit] { emit edit->editingFinished(); });
        connect(edit, &QLineEdit::editingFinished, this, row.changed);
    }

    // The cast is unchecked, so whatever is registered under this name must really be a
    // VideoThread. The pointer may be null, which is why the other methods test it before use.
    m_thread = static_cast<VideoThread *>(ServiceManage::Get(QStringLiteral("VideoThread")));
    if (m_thread)
        connect(m_thread, &VideoThread::frameSingle, this, &USBCameraWidget::updateFrame);
    else
        qWarning() << "camera/USBCameraWidget.cpp InitCamera: 未注册采集线程 VideoThread";
    updateCameraState(CameraDisconnected);
}

// Sets the texts, the grabbing flag and the buttons for a state; it neither starts nor stops the
// thread. A status outside CameraReady..CameraRunning leaves texts and flag as they were and only
// reapplies the buttons.
void USBCameraWidget::updateCameraState(CameraStatus status)
{
    struct Texts
    {
        const char *status;
        const char *hint;
    };
    // Indexed directly by status, so the rows must stay in the order of the enum values.
    // QT_TR_NOOP only marks the strings for extraction; tr() translates them at each use, so the
    // table can be static.
    static const Texts kTexts[] = {{QT_TR_NOOP("相机就绪"), QT_TR_NOOP("标定完毕，请启动相机")},
                                   {QT_TR_NOOP("相机不可用"), QT_TR_NOOP("请先完成标定后启动相机")},
                                   {QT_TR_NOOP("相机挂起"), QT_TR_NOOP("ROI编辑完毕后相机重连")},
                                   {QT_TR_NOOP("相机断开"), QT_TR_NOOP("点击相机启动可使相机")},
                                   {QT_TR_NOOP("相机运行中"), QT_TR_NOOP("可以截图，可以停止")}};
    if (status >= CameraReady && status <= CameraRunning) {
        // CameraRunning counts as grabbing only if the thread really runs. Callers therefore start
        // the thread before reporting the state; otherwise Start would stay enabled and Stop
        // disabled.
        m_grabbing = status == CameraRunning ? (m_thread && m_thread->isRunning()) : false;
        ui->labelCurrentStatus->setText(tr("当前状态：") + tr(kTexts[status].status));
        ui->labelHint->setText(tr("操作提示：") + tr(kTexts[status].hint));
    }
    ui->StartGrabBtn->setEnabled(!m_grabbing);
    ui->StopGrabBtn->setEnabled(m_grabbing);
    // Grabbing saves the last stored frame, so it needs no running capture. Before the first frame
    // the image is null and saveOneImg reports that in a dialog.
    ui->GrabImgBtn->setEnabled(true);
}

void USBCameraWidget::onStartGrabCamera()
{
    if (m_thread && !m_thread->isRunning()) {
        qDebug() << "启动相机采流子线程";
        m_thread->start();
    }
    updateCameraState(CameraRunning);
}

// Changes only the displayed state: the thread goes on and updateFrame still accepts frames. A
// later start finds the thread running and skips start().
void USBCameraWidget::onStopGrabCamera()
{
    updateCameraState(CameraDisconnected);
}

void USBCameraWidget::onStartCalibration()
{
    if (m_thread && !m_thread->isRunning())
        m_thread->start();
    updateCameraState(CameraCalibrating);
}

void USBCameraWidget::onCloseCamera()
{
    close();
}

void USBCameraWidget::OpenCamera()
{
    onStartGrabCamera();
}

void USBCameraWidget::CloseCamera()
{
    updateCameraState(CameraDisconnected);
}

// Needs both a listed device and a running thread, so a thread still running after the last camera
// is unplugged counts as not opened. Devices are enumerated anew on each call.
bool USBCameraWidget::isCameraOpened()
{
    return m_thread && !enumAllCameras().isEmpty() && m_thread->isRunning();
}

bool USBCameraWidget::isCameraConnect()
{
    return true;
}

bool USBCameraWidget::connectCamera(int, bool)
{
    return true;
}

QImage USBCameraWidget::getInstantFrame()
{
    if (m_thread && !m_thread->isRunning())
        m_thread->start();
    return QImage();
}

cv::Mat USBCameraWidget::getOneImage()
{
    if (m_thread && !m_thread->isRunning())
        m_thread->start();
    return cv::Mat();
}

// The result owns its pixels, because QImageTocvMat clones them; it is empty until a frame of a
// supported type has arrived.
cv::Mat USBCameraWidget::ReadOneFrameImage()
{
    return QImageTocvMat(latestImage());
}

QImage USBCameraWidget::ReturnOneImage()
{
    return latestImage().copy();
}

// Converts at most once per stored frame. The reference points at the cache, which the next
// conversion overwrites, and the stale flag has no lock, so call this from the thread that runs
// updateFrame.
const QImage &USBCameraWidget::latestImage()
{
    if (m_imageStale) {
        m_latestImage = cvMatToQImage(m_latestMat);
        m_imageStale = false;
    }
    return m_latestImage;
}

// Assigning a cv::Mat shares its pixel buffer, so the stored frame and the one passed to
// sendImgSignal are the same memory; a receiver that draws into its frame would alter the stored
// one too.
void USBCameraWidget::updateFrame(const cv::Mat &frame)
{
    // Converting every frame would cost the GUI thread a full copy per frame; the picture is made
    // when it is asked for.
    m_latestMat = frame;
    m_imageStale = true;
    if (isVisible())
        showOnScreen();
    emit sendImgSignal(frame);
}

void USBCameraWidget::showOnScreen()
{
    // A matrix with more than two dimensions has rows and cols of -1, which would make the scale
    // below meaningless.
    if (m_latestMat.empty() || m_latestMat.dims > 2)
        return;
    const QSize area = ui->labelScreen->size();
    // The smaller ratio keeps the whole frame inside the label. For a 1920×1080 frame in a 500×439
    // label the ratios are 0.260 and 0.406, so 0.260 wins and the preview is 500×281. Frames
    // smaller than the label are shown unscaled.
    const double scale = std::min(double(area.width()) / m_latestMat.cols, double(area.height()) / m_latestMat.rows);
    if (!(scale > 0))
        return;
    try {
        cv::Mat shown;
        if (scale < 1.0)
            cv::resize(m_latestMat, shown, cv::Size(), scale, scale, cv::INTER_LINEAR); // a preview: speed first
        else
            shown = m_latestMat;
        const QImage picture = cvMatToQImage(shown);
        if (!picture.isNull())
            ui->labelScreen->setPixmap(QPixmap::fromImage(picture));
    } catch (const cv::Exception &e) {
        qWarning() << "camera/USBCameraWidget.cpp showOnScreen:" << e.what();
    }
}

// Frames that arrive while the panel is hidden are stored but not drawn, so the newest is drawn
// here instead of waiting for the next one.
void USBCameraWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showOnScreen();
}

void USBCameraWidget::ReceiveCalibraionSuccess()
{
    if (m_thread)
        m_thread->ReceiveCalibraion();
}

void USBCameraWidget::onChangedExposure() {}
void USBCameraWidget::onChangedGain() {}
void USBCameraWidget::onChangedFrame() {}

// setValue clamps to the slider's range: typing 7 for exposure gives 700, the slider moves to 600,
// and its valueChanged rewrites the edit as 6.
void USBCameraWidget::editToSlider(QSlider *slider, const QString &text)
{
    // Truncated toward zero: 0.29 is stored as 0.28999…, so the slider takes 28.
    slider->setValue(int(DecimalInput::toDouble(text) * 100));
}

void USBCameraWidget::on_lineEditExposure_textChanged(const QString &text)
{
    editToSlider(ui->SliderExposure, text);
}

void USBCameraWidget::on_lineEditGain_textChanged(const QString &text)
{
    editToSlider(ui->SliderGain, text);
}

void USBCameraWidget::on_lineEditFrame_textChanged(const QString &text)
{
    editToSlider(ui->SliderFrame, text);
}

void USBCameraWidget::on_GrabImgBtn_clicked()
{
    saveOneImg(latestImage().copy());
}

// Returns the written path, or an empty string after showing the failure in a dialog.
QString USBCameraWidget::saveOneImg(QImage image)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/images");
    QDir dir(folder);
    QString failure;
    if (image.isNull()) {
        failure = tr("当前图像为空");
    } else if (!dir.mkpath(QStringLiteral("."))) {
        failure = tr("图像目录创建失败");
    } else {
        // Continue after the frames already there, so an earlier run's pictures are kept.
        static const QRegularExpression kNumbered(QStringLiteral("^img_(\\d+)\\.png$"));
        // Starting from m_savedCount keeps numbers from being reused within a run even if files
        // are deleted. With img_002.png and img_007.png present and a count of 0, the next file is
        // img_008.png; the padding is a minimum, so 999 is followed by img_1000.png.
        int highest = m_savedCount;
        for (const QString &name : dir.entryList({QStringLiteral("img_*.png")}, QDir::Files)) {
            const QRegularExpressionMatch m = kNumbered.match(name);
            // Nine digits always fit an int, while a longer number could overflow, making toInt
            // return 0 and the file be ignored.
            if (m.hasMatch())
                highest = std::max(highest, m.captured(1).left(9).toInt());
        }
        const QString path = QStringLiteral("%1/img_%2.png").arg(folder).arg(highest + 1, 3, 10, QLatin1Char('0'));
        if (image.save(path)) {
            // The count advances only after a successful save, so a failed number is tried again.
            m_savedCount = highest + 1;
            return path;
        }
        failure = tr("图像保存失败：") + path;
    }
    qWarning() << "camera/USBCameraWidget.cpp saveOneImg:" << failure;
    // open() returns at once, so the dialog must live on the heap, and WA_DeleteOnClose frees it
    // when the user closes it.
    auto *box = new MessageDialog(this, false, failure);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return QString();
}

void USBCameraWidget::CreateCalibrateDir()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/USB_camera_info");
    if (!QDir().mkpath(path))
        qWarning() << "目录创建失败：" << path;
}

// The fill lasts until showOnScreen next draws a frame over it.
void USBCameraWidget::flushScreen(QColor color)
{
    QPixmap pixmap(ui->labelScreen->size());
    pixmap.fill(color);
    ui->labelScreen->setPixmap(pixmap);
}

void USBCameraWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

void USBCameraWidget::keyPressEvent(QKeyEvent *event)
{
    // The panel is frameless and application-modal: Escape is its way out.
    if (event->key() == Qt::Key_Escape) {
        onCloseCamera();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QImage USBCameraWidget::cvMatToQImage(const cv::Mat &mat)
{
    if (mat.empty())
        return QImage();
    switch (mat.type()) {
    case CV_8UC1:
        // A QImage built on mat.data only borrows the pixels, and copy() gives it its own. The
        // step is passed because matrix rows may be padded or belong to a larger image.
        return QImage(mat.data, mat.cols, mat.rows, qsizetype(mat.step), QImage::Format_Grayscale8).copy();
    case CV_8UC3:
        return QImage(mat.data, mat.cols, mat.rows, qsizetype(mat.step), QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(mat.data, mat.cols, mat.rows, qsizetype(mat.step), QImage::Format_ARGB32).copy();
    case CV_16UC4:
        return QImage(mat.data, mat.cols, mat.rows, qsizetype(mat.step), QImage::Format_RGBA64).rgbSwapped();
    default:
        // Other types give a null image, which showOnScreen skips and saveOneImg reports.
        return QImage();
    }
}

cv::Mat USBCameraWidget::QImageTocvMat(const QImage &image)
{
    if (image.isNull())
        return cv::Mat();
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // The cv::Mat header borrows the QImage's memory, so clone() is what lets the result
        // outlive the image. constBits avoids the deep copy that bits() makes of shared data.
        return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()))
            .clone();
    case QImage::Format_Grayscale8:
        return cv::Mat(image.height(), image.width(), CV_8UC1, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()))
            .clone();
    // The bytes keep their red, green, blue order, unlike OpenCV's usual blue-first layout.
    case QImage::Format_RGB888:
        return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()))
            .clone();
    default: {
        // Any other format is reduced to 8-bit RGB: a CV_16UC4 frame becomes RGBA64 in
        // cvMatToQImage and comes back here as CV_8UC3, without alpha. The temporary dies on
        // return, so the clone is essential.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()))
            .clone();
    }
    }
}
