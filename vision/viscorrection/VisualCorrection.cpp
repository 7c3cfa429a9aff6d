/*
 * Corrects the distortion of a galvo marking field by comparing ideal grid points with measured
 * ones, fitting coefficients and emitting them by signal. Measured points come from typed fields,
 * clicks on a still, an imported file or circle detection, and are expressed relative to the
 * centre mark. A 3x3 first pass fills b_x1 and b_y1; repeat passes fit on top of these and then
 * replace them, so the first pass has to come first. Widgets are found by object name and slots
 * are connected by name, which makes the names set in buildForm part of the contract. Slow image
 * work mostly runs on a pool task while a local event loop waits.
 */
#include "VisualCorrection.h"
#include "DecimalInput.h"
#include "FileSuffix.h"

#include "OkulonResources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <QEventLoop>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <limits>

#include "CameraDevices.h"

#include "CircleDetector.h"
#include "ConfigSettings.h"
#include "CorrectionMath.h"
#include "MirrorParamWidget.h"
#include "PointImport.h"
#include "ServiceManage.h"
#include "VisCorAdvanceParamWidget.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "widgets/VisionPrompt.h"

namespace {

// Runs heavy work on a pool task while the window, its controls disabled, waits in a local event
// loop: frames keep arriving and the window keeps painting.
template <typename Work>
auto runWaiting(QWidget *window, Work work) -> decltype(work())
{
    using Result = decltype(work());
    // The result type is taken from the callable, so the same helper returns a cv::Mat, a QImage
    // or a list. The work object is moved into the task; whatever it captured by pointer has to
    // stay alive until this function returns.
    QFutureWatcher<Result> watcher;
    QEventLoop loop;
    // Connected before setFuture, so a task that ends at once cannot finish before the loop is
    // listening.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    const bool enabled = window->isEnabled();
    // The local loop still delivers input. Without disabling the window, a click could start a
    // second action in the middle of the caller. The earlier state is kept in enabled, so a window
    // that was already disabled stays that way afterwards.
    window->setEnabled(false);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    if (!watcher.isFinished())
        loop.exec();
    // Restored before result() is called, because Qt passes an exception thrown in the task on at
    // that call, and the window would otherwise stay disabled.
    window->setEnabled(enabled);
    return watcher.result();
}

VisualCorrection::FileDialog &fileDialog()
{
    // One chooser shared by every instance of the window, created on first use. It starts empty,
    // which makes the functions below fall back to the platform's file dialog.
    static VisualCorrection::FileDialog dialog;
    return dialog;
}

// The file the operator picks to open (the chooser a test set, if any), or an empty name.
QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    // The first argument tells the replacement chooser which kind of dialog is wanted: false for
    // opening here, true for saving in saveBxByWithDialog.
    return fileDialog() ? fileDialog()(false, title, folder, filter)
                        : QFileDialog::getOpenFileName(parent, title, folder, filter);
}

// The text of the points file the operator picks, or a null string when none is picked or it cannot be read.
QString chosenPointsText(QWidget *parent, const QString &title, const QString &filter)
{
    // QString() is null, and the import slots test for that with isNull(). A string that is merely
    // empty would pass their test and go on to the parser.
    const QString name = chooseFileToOpen(parent, title, QString(), filter);
    return name.isEmpty() ? QString() : PointImport::readText(name);
}

// The 8-pixel button padding is repeated as a number in buildForm, where minimum widths are
// computed from the text width. Changing it here without changing it there would cut off button
// texts. The image paths refer to compiled-in resources.
const char *const kStyle =
    "QWidget{background-color:white;font-size:13px;}"
    "QPushButton{background-color:#158cc5;color:white;border-radius:3px;padding:0 8px;}"
    "QPushButton:hover{background-color:#02b5ec;}"
    "QPushButton:pressed{background-color:#106c96;}"
    "QPushButton:disabled{background-color:rgb(145,145,145);}"
    "QLineEdit,QComboBox{border:1px solid rgb(190,190,190);border-radius:3px;padding-left:10px;}"
    "QComboBox::down-arrow{image:url(:/image/downArrow.png);}"
    "QCheckBox::indicator:checked{image:url(:/image/Click.png);}";

// Puts the video thread into measuring (raw frames) or normal mode, reloads its correction and keeps it
// running.
void runVideoInMode(VideoThread *thread, bool measuring)
{
    // The mode is set before the reload, and both come before start(), so a thread that is started
    // here begins with its settings in place. A thread that already runs takes them over without a
    // restart.
    thread->setCalibrationMode(measuring);
    if (measuring)
        thread->setCorrectedOutput(false);
    thread->ReceiveCalibraion();
    thread->setCorrectedOutput(true);
    if (!thread->isRunning())
        thread->start();
}

// The registered video thread, or null with a log line naming the caller.
VideoThread *registeredVideoThread(const char *caller)
{
    // static_cast checks nothing at run time, so the object registered under this name has to be a
    // VideoThread. The caller's name goes into the log because several methods share this lookup.
    auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    if (!thread)
        qWarning().noquote() << "VisualCorrection.cpp/" + QLatin1String(caller) + " 未注册VideoThread";
    return thread;
}

} // namespace

// Acts on the whole class, not on one window. Passing an empty function brings the platform dialog
// back.
void VisualCorrection::setFileDialog(FileDialog dialog)
{
    fileDialog() = std::move(dialog);
}

VisualCorrection::VisualCorrection(QWidget *parent)
    : QWidget(parent)
{
    // Has to run first: the findChild calls further down dereference their result without a null
    // test and rely on the names given in the form.
    buildForm();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("视觉矫正"));

    m_videoThread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    if (m_videoThread) {
        connect(m_videoThread, &VideoThread::frameReady, this, &VisualCorrection::updateFrame);
        // Assigning a cv::Mat shares the pixels and raises a reference count; nothing is copied.
        // Methods that hand the frame to a processing call therefore clone it first.
        connect(m_videoThread, &VideoThread::frameSingle, this,
                [this](const cv::Mat &frame) { m_currentImage = frame; });
    } else {
        qWarning() << "VisualCorrection.cpp/VisualCorrection 未注册VideoThread";
    }
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get("ConfigSettings"));
    m_ninePointsCorrection = static_cast<NinePointsCorrection *>(ServiceManage::Get("NinePointsCorrection"));

    // The detector and the parameter dialog are children of this window, so Qt deletes them with
    // it and the destructor has nothing to do.
    m_circleDetector = new CircleDetector(this);
    m_advanceParamWidget = new VisCorAdvanceParamWidget(this);
    m_advanceParamWidget->setWindowFlags(Qt::Dialog);
    m_advanceParamWidget->setWindowModality(Qt::ApplicationModal);
    m_advanceParamWidget->hide();
    // The dialog's OK goes straight to the detector. This window does not see the four sizes and
    // keeps no copy of them.
    connect(m_advanceParamWidget, &VisCorAdvanceParamWidget::sendParam, m_circleDetector,
            &CircleDetector::onAdvancedParamReceived);

    m_displayLabel = findChild<QLabel *>("label_25");
    findChild<QLineEdit *>("lineEdit_FieldOfView")->setText("100");
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->SetFieldMirrorSize(150);

    // Validators after the initial text, so that setting it signals nothing to the engine.
    auto *numbers = DecimalInput::validator(true, DecimalInput::AnyPlaces, this);
    // Covers the 18 coordinate fields of the first entry page. The fields with the suffix "_2" do
    // not match these names, so text typed there is checked only when readPointFields parses it.
    for (int i = 1; i <= 9; ++i)
        for (const QString &name : {QString("lineEdit_X%1").arg(i), QString("lineEdit_Y%1").arg(i)})
            if (QLineEdit *edit = findChild<QLineEdit *>(name))
                edit->setValidator(numbers);
    findChild<QLineEdit *>("lineEdit_FieldOfView")
        ->setValidator(DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), this));

    // Connects slots named on_<object>_<signal> to the children with those object names. It comes
    // last so that the children exist and the texts and selections set above do not run a slot.
    // Renaming a widget in buildForm silently detaches its slot, apart from a Qt warning in the
    // log.
    QMetaObject::connectSlotsByName(this);
}

VisualCorrection::~VisualCorrection() = default;

void VisualCorrection::buildForm()
{
    // The form is built by hand, and its object names serve three users: findChild throughout this
    // class, the connection by name in the constructor, and readPointFields with writePointFields,
    // which compose field names from a row number and a suffix.
    setObjectName("VisualCorrection");
    // The design size, or the screen's work area where that is smaller (1366 x 768).
    QSize size(1202, 884);
    if (const QScreen *shown = screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);
    setStyleSheet(kStyle);
    // Returns a plain QWidget pointer, so callers that need the real type cast it back. The
    // static_cast is sound there because the object was created in the same expression.
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(name);
        return w;
    };
    // The text arrives as a literal marked with QT_TR_NOOP, which lets the translation tools find
    // it, and is translated here at run time. A literal passed without the mark would stay
    // untranslated.
    auto button = [&](const char *name, const char *text) {
        auto *b = new QPushButton(tr(text), this);
        b->setObjectName(name);
        b->setMinimumHeight(31);
        return b;
    };
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };

    auto *top = new QGridLayout(this);
    top->setObjectName("gridLayout_10");

    auto *stacked = static_cast<QStackedWidget *>(named(new QStackedWidget(this), "stackedWidget"));
    stacked->setMinimumSize(600, 600);
    auto *page = named(new QWidget, "page");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *live = label("label_25", QString());
    live->setAlignment(Qt::AlignCenter);
    live->setStyleSheet("background-color:rgb(40,40,40);");
    pageLayout->addWidget(live);
    auto *page2 = named(new QWidget, "page_2");
    auto *page2Layout = new QVBoxLayout(page2);
    m_imageView = new ImageViewer(page2);
    m_imageView->setObjectName("imageView");
    m_imageView->setMinimumWidth(600);
    m_imageView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    page2Layout->addWidget(m_imageView);
    auto *undoRow = new QHBoxLayout;
    undoRow->addStretch();
    undoRow->addWidget(button("RevokeBtn", QT_TR_NOOP("撤销")));
    undoRow->addWidget(button("restoreBtn", QT_TR_NOOP("恢复")));
    page2Layout->addLayout(undoRow);
    // The order fixes the page indexes: 0 is the live picture and 1 the still with its undo
    // buttons. setCorrectMode and setNormalMode select pages by these numbers.
    stacked->addWidget(page);
    stacked->addWidget(page2);
    top->addWidget(stacked, 0, 0);

    auto *column = new QGridLayout;
    column->setObjectName("gridLayout_7");
    top->addLayout(column, 0, 1);

    auto *fieldGrid = new QGridLayout;
    fieldGrid->setObjectName("gridLayout");
    fieldGrid->addWidget(label("label", tr("校正范围：")), 0, 0);
    fieldGrid->addWidget(named(new QLineEdit(this), "lineEdit_FieldOfView"), 0, 1);
    fieldGrid->addWidget(label("label_12", tr("点数：")), 1, 0);
    auto *count = static_cast<QComboBox *>(named(new QComboBox(this), "comboBox_pointCount"));
    // The position in this list is what counts, not the text: the index is turned into the grid
    // size in on_comboBox_pointCount_currentIndexChanged. refillPointCounts repeats the same four
    // entries, so both lists have to change together.
    count->addItems({"3x3", "5x5", "7x7", "9x9"});
    fieldGrid->addWidget(count, 1, 1);
    fieldGrid->addWidget(button("CheckCorrectResultBtn", QT_TR_NOOP("自动对焦")), 6, 0);
    fieldGrid->addWidget(button("SetParametersMirrorBtn", QT_TR_NOOP("设置振镜参数")), 6, 1);
    fieldGrid->addWidget(button("RefreshImgBtn", QT_TR_NOOP("刷新图像")), 8, 0);
    fieldGrid->addWidget(button("WorkAreaCorBtn", QT_TR_NOOP("工作区校正")), 8, 1);
    fieldGrid->addWidget(button("RepeatCorrectBtn", QT_TR_NOOP("多点矫正")), 10, 0);
    fieldGrid->addWidget(button("MarkNineTestRectangleBtn", QT_TR_NOOP("标刻校正后的矩形")), 10, 1);
    findChild<QPushButton *>("CheckCorrectResultBtn")->setMinimumWidth(101);
    column->addLayout(fieldGrid, 0, 0);

    auto *method = static_cast<QGroupBox *>(named(new QGroupBox(tr("校正方式"), this), "groupBox"));
    auto *methodGrid = new QGridLayout(method);
    auto radio = [&](const char *name, const char *text) {
        auto *r = new QRadioButton(tr(text), method);
        r->setObjectName(name);
        return r;
    };
    methodGrid->addWidget(radio("ManuallyClickRBtn", QT_TR_NOOP("手动点击")), 0, 0);
    methodGrid->addWidget(radio("manualMeasureRBtn", QT_TR_NOOP("手动测量")), 0, 1);
    methodGrid->addWidget(radio("visDetectRBtn", QT_TR_NOOP("视觉识别")), 0, 2);
    methodGrid->addWidget(radio("radioButton_rotate", QT_TR_NOOP("图像旋转")), 0, 3);
    auto *reset = button("ResetBtn", QT_TR_NOOP("重置"));
    // At least 45, and the text with the style sheet's 8-pixel padding on each side.
    reset->setMinimumWidth(std::max(45, reset->fontMetrics().horizontalAdvance(reset->text()) + 2 * 8 + 2));
    methodGrid->addWidget(reset, 0, 4);
    column->addWidget(method, 1, 0);

    auto *detect = static_cast<QGroupBox *>(named(new QGroupBox(tr("自动识别"), this), "groupBox_3"));
    auto *detectGrid = new QGridLayout(detect);
    detectGrid->addWidget(label("label_26", tr("圆标记尺寸")), 0, 0);
    // The text is set before slots are connected, so this "4" does not itself reach
    // m_circleRadius; later edits do.
    auto *radius = named(new QLineEdit("4", this), "lineEdit_circleRadius");
    radius->setMaximumWidth(61);
    detectGrid->addWidget(radius, 0, 1);
    detectGrid->addWidget(label("label_27", "mm"), 0, 2);
    auto *advance = button("advanceBtn", QT_TR_NOOP("高级"));
    const auto whole = [](QPushButton *b, int least) {
        // At least the design width, and the text with the style sheet's 8-pixel padding on each side.
        b->setMinimumWidth(std::max(least, b->fontMetrics().horizontalAdvance(b->text()) + 2 * 8 + 2));
    };
    whole(advance, 45);
    detectGrid->addWidget(advance, 0, 3);
    detectGrid->setColumnStretch(4, 1);
    auto *circles = button("GenerateCirclesArrayBtn", QT_TR_NOOP("标刻测试图案（圆形）"));
    whole(circles, 151);
    detectGrid->addWidget(circles, 0, 5);
    column->addWidget(detect, 2, 0);

    auto *frame = static_cast<QFrame *>(named(new QFrame(this), "frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameGrid = new QGridLayout(frame);
    frameGrid->addWidget(button("VisionMesureBtn", QT_TR_NOOP("视觉测量")), 0, 0);
    auto *afterCircles = button("CorAfterCirclesBtn", QT_TR_NOOP("标刻校正后的圆"));
    afterCircles->setMinimumWidth(151);
    frameGrid->addWidget(afterCircles, 0, 1);
    column->addWidget(frame, 3, 0);

    auto *entry = static_cast<QGroupBox *>(named(new QGroupBox(this), "groupBox_2"));
    auto *entryLayout = new QVBoxLayout(entry);
    auto *stacked2 = static_cast<QStackedWidget *>(named(new QStackedWidget(entry), "stackedWidget_2"));
    entryLayout->addWidget(stacked2);
    // These names do not run in numeric order (label_7 stands before label_6), so the first page
    // takes them from this table. The second page counts up from 14 instead, giving label_14 to
    // label_22 just below its headings label_23 and label_24.
    static const char *const rowLabels[9] = {"label_4", "label_5", "label_7", "label_6", "label_9",
                                             "label_8", "label_11", "label_10", "label_13"};
    // Builds one entry page: two headings, nine rows of X and Y fields, and a side column with a
    // picture and buttons. A negative firstRowLabel selects the name table above; otherwise the
    // row labels are numbered on from it.
    auto entryPage = [&](const char *pageName, const char *hx, const char *tx, const char *hy,
                         const char *ty, const QString &suffix, int firstRowLabel, const char *help,
                         const QList<QPair<const char *, const char *>> &buttons) {
        auto *p = named(new QWidget, pageName);
        auto *grid = new QGridLayout(p);
        auto *lx = label(hx, tx);
        auto *ly = label(hy, ty);
        lx->setAlignment(Qt::AlignCenter);
        ly->setAlignment(Qt::AlignCenter);
        lx->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        ly->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(lx, 0, 1);
        grid->addWidget(ly, 0, 2);
        for (int i = 1; i <= 9; ++i) {
            const QString rowName = firstRowLabel < 0 ? QString(rowLabels[i - 1])
                                                      : QString("label_%1").arg(firstRowLabel + i - 1);
            grid->setRowStretch(i, 1);
            auto *row = new QLabel(QString::number(i), p);
            row->setObjectName(rowName);
            grid->addWidget(row, i, 0);
            for (int c = 0; c < 2; ++c) {
                auto *edit = new QLineEdit(p);
                // Row 3 becomes lineEdit_X3 and lineEdit_Y3 on the first page, and lineEdit_X3_2
                // and lineEdit_Y3_2 on the second. The helpers that read and write rows build the
                // same names and skip a field they cannot find, so a mismatch would show up as
                // missing points, not as a crash.
                edit->setObjectName(QString("lineEdit_%1%2%3").arg(c ? "Y" : "X").arg(i).arg(suffix));
                edit->setMinimumHeight(25);
                edit->setMaximumHeight(40);
                edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
                grid->addWidget(edit, i, 1 + c);
            }
        }
        // The side column sets the page's height: compact enough for a 1366 x 768 screen.
        auto *side = new QVBoxLayout;
        side->setSpacing(2);
        auto *helpLabel = label(help, QString());
        helpLabel->setMinimumSize(150, 110);
        helpLabel->setAlignment(Qt::AlignCenter);
        side->addWidget(helpLabel);
        for (const auto &b : buttons)
            side->addWidget(button(b.first, b.second));
        side->addStretch();
        // Spans ten rows: the heading row and the nine point rows.
        grid->addLayout(side, 0, 3, 10, 1);
        stacked2->addWidget(p);
    };
    // Added first, so page_3 has index 0 and page_4 index 1 in stackedWidget_2. The two xTest
    // buttons switch between them by index.
    entryPage("page_3", "label_2", "X", "label_3", "Y", QString(), -1, "label_Help",
              {{"MarkTestRectBtn", QT_TR_NOOP("标刻测试矩形")}, {"pushButton_Check", QT_TR_NOOP("查看")}, {"pushButton_Add", QT_TR_NOOP("添加")},
               {"saveImgBtn", QT_TR_NOOP("保存一张图像")}, {"xTestBtn", QT_TR_NOOP("切换到手动设置")}, {"pushButton_rotate", QT_TR_NOOP("旋转图像")}});
    entryPage("page_4", "label_23", "b_X", "label_24", "b_Y", "_2", 14, "label_Help_2",
              {{"pushButton_Add_2", QT_TR_NOOP("设置参数")}, {"xTestBtn_2", QT_TR_NOOP("切换回正常模式")}, {"showParamBtn", QT_TR_NOOP("显示当前设置的参数")}});
    column->addWidget(entry, 6, 0);

    auto *bottom = new QGridLayout;
    bottom->setObjectName("gridLayout_2");
    bottom->addWidget(button("ImportNinePointsBtn", QT_TR_NOOP("导入九点数据")), 3, 0);
    bottom->addWidget(button("ImportMulPointsBtn", QT_TR_NOOP("导入多点数据")), 3, 1);
    bottom->addWidget(button("pushButton_OpenParams", QT_TR_NOOP("打开指定参数文件")), 4, 0);
    bottom->addWidget(button("pushButton_SaveParams", QT_TR_NOOP("保存参数到文件")), 4, 1);
    bottom->addWidget(button("CancleBtn", QT_TR_NOOP("返回")), 6, 0);
    bottom->addWidget(button("FinishBtn", QT_TR_NOOP("完成")), 6, 1);
    column->addLayout(bottom, 7, 0);
    column->setRowStretch(6, 1);

    stacked->setCurrentIndex(0);
    stacked2->setCurrentIndex(0);

    // Called ahead of the pixmap below, which is read from a resource path; a resource that is not
    // registered would give a null pixmap and empty help labels.
    initOkulonResources();
    const QPixmap help(":/image/icon_sources/NinePoints.png");
    for (const char *name : {"label_Help", "label_Help_2"})
        findChild<QLabel *>(name)->setPixmap(help.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    findChild<QRadioButton *>("ManuallyClickRBtn")->setChecked(true);
    findChild<QPushButton *>("pushButton_Check")->setText(tr("添加"));
    // This is the starting look of the manual-click method, matching the radio button checked
    // above. The method slots show or hide parts of the same set later.
    for (const char *name : {"groupBox_3", "frame", "pushButton_Add", "pushButton_rotate", "radioButton_rotate",
                             "pushButton_OpenParams", "pushButton_SaveParams", "xTestBtn", "saveImgBtn"})
        findChild<QWidget *>(name)->hide();
    // Nothing can be redone yet. The undo button keeps its default state until the viewer first
    // reports a change, which is why its slot asks canUndo() itself.
    findChild<QPushButton *>("restoreBtn")->setEnabled(false);
    m_imageView->setMode(PickNine);
    connect(m_imageView, &ImageViewer::updateUndoRedoStatus, this, [this] {
        findChild<QPushButton *>("RevokeBtn")->setEnabled(m_imageView->canUndo());
        findChild<QPushButton *>("restoreBtn")->setEnabled(m_imageView->canRedo());
    });
}

// Expects a literal marked with QT_TR_NOOP, since tr() looks the text up at run time. Messages
// with a number or path in them are put together by the callers and go to VisionPrompt directly.
void VisualCorrection::prompt(const char *text)
{
    VisionPrompt::show(tr(text));
}

// Reads the field size afresh from the edit on each call. On failure it has already told the
// operator and leaves size untouched, so callers just return without a message of their own.
bool VisualCorrection::fieldSize(int &size)
{
    int value = 0;
    const bool ok = DecimalInput::parseWhole(findChild<QLineEdit *>("lineEdit_FieldOfView")->text(), value);
    // 0 passes the validator but would make the galvo factor infinite.
    if (!ok || value <= 0) {
        prompt(QT_TR_NOOP("场镜大小格式有误"));
        return false;
    }
    size = value;
    return true;
}

void VisualCorrection::setNormalMode()
{
    if (!m_videoThread)
        qWarning() << "VisualCorrection.cpp/setNormalMode 未注册VideoThread";
    else
        runVideoInMode(m_videoThread, false);
    // Shows the still page, even when no video thread is registered.
    findChild<QStackedWidget *>("stackedWidget")->setCurrentIndex(1);
}

void VisualCorrection::setCorrectMode()
{
    // The correction engine is restarted before the video thread is switched to measuring, so
    // frames taken from then on belong to a fresh run.
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->RestartCorrection();
    if (!m_videoThread)
        qWarning() << "VisualCorrection.cpp/setCorrectMode 未注册VideoThread";
    else
        runVideoInMode(m_videoThread, true);
    findChild<QStackedWidget *>("stackedWidget")->setCurrentIndex(0);
}

void VisualCorrection::setFieldSize()
{
    // Changing the text already runs the textChanged slot, which passes the size on. Qt emits
    // nothing when the text stays the same, so the direct call below is what guarantees that the
    // engine gets SceneSize.
    findChild<QLineEdit *>("lineEdit_FieldOfView")->setText(QString::number(SceneSize));
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->SetFieldMirrorSize(double(SceneSize));
}

// Switches between the full window and one without the camera-related controls. The rotate choice
// stays hidden in both cases.
void VisualCorrection::PureMirrorCorrection(bool pure)
{
    for (const char *name : {"RefreshImgBtn", "WorkAreaCorBtn", "visDetectRBtn", "ManuallyClickRBtn", "RevokeBtn",
                             "restoreBtn"})
        findChild<QWidget *>(name)->setVisible(!pure);
    findChild<QWidget *>("radioButton_rotate")->hide();
    if (pure) {
        // setChecked() does not emit clicked(), so the slot has to be called by hand to switch the
        // method itself and not just the radio button.
        findChild<QRadioButton *>("manualMeasureRBtn")->setChecked(true);
        on_manualMeasureRBtn_clicked();
    }
    adjustSize();
    // From here on the flag decides how the window reports its end: Back emits m_close instead of
    // m_back, and closing the window emits m_close as well.
    m_pureMirrorMode = pure;
}

void VisualCorrection::SetHandCorrectScale(double x, double y)
{
    // Both scales are taken or neither. A zero, negative, infinite or NaN value leaves the earlier
    // pair in force, because the X scale goes into the galvo factor of the later fits.
    if (!std::isfinite(x) || !std::isfinite(y) || x <= 0 || y <= 0) {
        qWarning() << "VisualCorrection.cpp/SetHandCorrectScale 缩放系数无效，保留原值:" << x << y;
        return;
    }
    m_handScaleX = x;
    m_handScaleY = y;
}

void VisualCorrection::on_comboBox_pointCount_currentIndexChanged(int index)
{
    // A combo box reports -1 when it is cleared, as refillPointCounts does. The grid size and the
    // pick mode keep their values until entries are back.
    if (index < 0)
        return;
    // Index 0, 1, 2 and 3 give 3, 5, 7 and 9 marks per side. Other code relies on m_gridSize being
    // odd, because an even grid has no centre mark.
    m_gridSize = index >= 3 ? 9 : 2 * index + 3;
    static const ViewMode modes[4] = {PickNine, Pick25, Pick49, Pick81};
    m_imageView->setMode(modes[std::min(index, 3)]);
}

void VisualCorrection::refillPointCounts()
{
    auto *count = findChild<QComboBox *>("comboBox_pointCount");
    // Clearing sends index -1 to the slot above, and adding entries to the empty box selects index
    // 0. The slot then sets the viewer to PickNine, so callers that need another mode have to set
    // it after this method.
    count->clear();
    count->addItems({"3x3", "5x5", "7x7", "9x9"});
    m_gridSize = 3;
}

// Shows the controls shared by clicking and manual measuring and hides those for detection and
// rotation. The Add button is the one difference between the two methods.
void VisualCorrection::showMethodControls(bool manualMeasure)
{
    for (const char *name : {"MarkTestRectBtn", "pushButton_Check", "MarkNineTestRectangleBtn", "RepeatCorrectBtn",
                             "ImportNinePointsBtn", "ImportMulPointsBtn"})
        findChild<QWidget *>(name)->show();
    findChild<QWidget *>("pushButton_Add")->setVisible(manualMeasure);
    for (const char *name : {"pushButton_rotate", "groupBox_3", "frame"})
        findChild<QWidget *>(name)->hide();
}

void VisualCorrection::on_ManuallyClickRBtn_clicked()
{
    qDebug() << "手动点击当前模式：" << m_measureMode;
    // m_measureMode is 0 for clicking, 1 for typed or imported points, 2 for detection and 3 for
    // rotation. Choosing the active method again returns here, so the chosen grid size and the
    // view are not reset.
    if (m_measureMode == 0)
        return;
    findChild<QPushButton *>("pushButton_Check")->setText(tr("添加"));
    m_imageView->setMode(PickNine);
    showMethodControls(false);
    refillPointCounts();
    m_measureMode = 0;
    adjustSize();
    m_imageView->fitToWindow();
}

void VisualCorrection::on_manualMeasureRBtn_clicked()
{
    if (m_measureMode == 1)
        return;
    findChild<QPushButton *>("pushButton_Check")->setText(tr("查看"));
    showMethodControls(true);
    refillPointCounts();
    m_measureMode = 1;
    adjustSize();
    m_imageView->fitToWindow();
    // Set last on purpose: refillPointCounts has just put the viewer into PickNine through the
    // combo box slot, and clicks would otherwise still place marks.
    m_imageView->setMode(ViewOnly);
}

void VisualCorrection::on_visDetectRBtn_clicked()
{
    // Detection finds the marks itself, so the viewer takes no clicks and the buttons for typed,
    // imported and clicked points go away. The grid size is kept, unlike in the two manual
    // methods.
    m_imageView->setMode(ViewOnly);
    m_measureMode = 2;
    for (const char *name : {"MarkTestRectBtn", "pushButton_Check", "pushButton_Add", "pushButton_rotate",
                             "MarkNineTestRectangleBtn", "RepeatCorrectBtn", "ImportNinePointsBtn",
                             "ImportMulPointsBtn"})
        findChild<QWidget *>(name)->hide();
    findChild<QWidget *>("groupBox_3")->show();
    findChild<QWidget *>("frame")->show();
    m_imageView->fitToWindow();
}

void VisualCorrection::on_lineEdit_FieldOfView_textChanged(const QString &text)
{
    // Runs at every change of the text, so unparsable input such as an empty field is ignored
    // without a prompt. The check that informs the operator is in fieldSize and runs when an
    // action needs the size.
    int size = 0;
    const bool ok = DecimalInput::parseWhole(text, size);
    if (ok && m_ninePointsCorrection)
        m_ninePointsCorrection->SetFieldMirrorSize(size);
}

void VisualCorrection::on_CheckCorrectResultBtn_clicked()
{
    // Whatever the object name suggests, the button is labelled as autofocus, and the slot just
    // passes the request on.
    emit sendFocus();
}

void VisualCorrection::on_advanceBtn_clicked()
{
    m_advanceParamWidget->show();
}

void VisualCorrection::on_ResetBtn_clicked()
{
    emit calCorrectionParam(true);
    emit sendClearParams();
    // With the coefficients empty, repeat corrections are refused until a new 3x3 pass has filled
    // b_x1 and b_y1.
    b_x1.clear();
    b_y1.clear();
    b_x2.clear();
    b_y2.clear();
}

void VisualCorrection::on_CancleBtn_clicked()
{
    if (m_pureMirrorMode)
        emit m_close();
    else
        emit m_back();
}

void VisualCorrection::on_FinishBtn_clicked()
{
    emit m_close();
}

void VisualCorrection::closeEvent(QCloseEvent *event)
{
    // Covers the title bar's close button, which in galvo-only mode has to report m_close just
    // like the Back button. In the normal mode closing emits nothing.
    if (m_pureMirrorMode)
        emit m_close();
    event->accept();
}

// F is the field size. The factor derived from it and the X scale takes coordinates from field
// units to galvo units, so F must not be zero. The points are taken by value and moved on, which
// leaves the caller's vectors as they were.
bool VisualCorrection::CorrectionExecution(int F, std::vector<cv::Point2f> theoreticalPoints,
                                           std::vector<cv::Point2f> actualPoints, std::vector<double> &b_x,
                                           std::vector<double> &b_y)
{
    return CorrectionMath::CorrectionExecution(CorrectionMath::galvoFactor(F, m_handScaleX),
                                               std::move(theoreticalPoints), std::move(actualPoints), b_x, b_y);
}

// Fits the error that remains after the coefficients in b_x1 and b_y1, so these have to exist. The
// outputs and the stored second-pass data change only on success; a false return leaves earlier
// results in place.
bool VisualCorrection::s_CorrectionExecution_WithResidualModel(std::vector<cv::Point2f> theoreticalPoints,
                                                               std::vector<cv::Point2f> actualPoints,
                                                               std::vector<double> &b_x, std::vector<double> &b_y)
{
    int size = 0;
    if (!fieldSize(size))
        return false;
    if (b_x1.empty() || b_y1.empty()) {
        prompt(QT_TR_NOOP("还未进行初次校正"));
        return false;
    }
    CorrectionMath::ResidualResult result;
    if (!CorrectionMath::residualCorrection(CorrectionMath::galvoFactor(size, m_handScaleX), theoreticalPoints,
                                            actualPoints, b_x1, b_y1, result))
        return false;
    b_x = result.b_x;
    b_y = result.b_y;
    m_secondCommands = result.commands;
    // Stores the points as they were passed in, which may be after the mirror direction was
    // applied. on_RepeatCorrectBtn_clicked overwrites them with the measured ones for larger
    // grids.
    second_actualPoints = actualPoints;
    return true;
}

// An empty result means that the field size was refused and the operator has been told.
std::vector<cv::Point2f> VisualCorrection::getTheoreticalPoints()
{
    int size = 0;
    if (!fieldSize(size))
        return {};
    return CorrectionMath::theoreticalPoints(size);
}

// The argument selects the grid: callers pass 1 for 5x5, 2 for 7x7 and 3 for 9x9, which is (n - 3)
// / 2.
std::vector<cv::Point2f> VisualCorrection::getTheoreticalMovePoints(int a)
{
    int size = 0;
    if (!fieldSize(size))
        return {};
    return CorrectionMath::theoreticalMovePoints(size, a);
}

std::pair<int, int> VisualCorrection::getOriginalSigns(int index)
{
    return CorrectionMath::originalSigns(index);
}

// Turns field coordinates into the galvo's axes: first the sign or factor per axis, then the swap.
// With direction (-1, 1) and swapped axes, (10, 20) becomes (-10, 20) and then (20, -10). Ideal
// and measured points both have to pass through here, otherwise the fit would take the change of
// axes for distortion.
void VisualCorrection::applyMirrorDirection(std::vector<cv::Point2f> &points)
{
    // The galvo parameter dialog belongs to the vision window; without it the field is taken as is.
    auto *mirror = qobject_cast<MirrorParamWidget *>(static_cast<QObject *>(ServiceManage::Get("MirrorParamWidget")));
    // With no dialog registered these values stand, and the points come out unchanged.
    float dx = 1.0f, dy = 1.0f;
    bool swap = false;
    if (!mirror) {
        qWarning() << "VisualCorrection.cpp/applyMirrorDirection 未注册MirrorParamWidget，使用(+1, +1)";
    } else {
        const QPoint direction = mirror->GetMirrorRotationDirection();
        dx = float(direction.x());
        dy = float(direction.y());
        swap = mirror->isXYChange();
    }
    qDebug().noquote() << QStringLiteral("应用振镜方向系数: (X: %1, Y: %2)").arg(dx).arg(dy);
    for (cv::Point2f &p : points) {
        const float x = p.x * dx, y = p.y * dy;
        p = swap ? cv::Point2f(y, x) : cv::Point2f(x, y);
    }
}

// First pass for typed or clicked points. The argument is a copy because the mirror direction is
// applied to it in place. Camera detection bypasses this method and calls applyFirstPass directly,
// without the direction step.
void VisualCorrection::firstPassFit(std::vector<cv::Point2f> measured)
{
    int size = 0;
    if (!fieldSize(size))
        return;
    std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(size);
    qDebug() << "实际点(actualPoints)坐标:";
    for (size_t i = 0; i < measured.size(); ++i)
        qDebug().noquote() << QStringLiteral("  点%1: (%2, %3)").arg(i).arg(measured[i].x, 0, 'f', 6).arg(measured[i].y, 0, 'f', 6);
    applyMirrorDirection(ideal);
    applyMirrorDirection(measured);
    if (applyFirstPass(size, ideal, measured))
        prompt(QT_TR_NOOP("九点校验成功"));
}

// One repeat pass, shared by the 3x3 repeat and the camera measurement of larger grids. It gives
// no message on success, so each caller can use its own wording.
bool VisualCorrection::applyResidualPass(const std::vector<cv::Point2f> &ideal, const std::vector<cv::Point2f> &actual)
{
    logPoints("实际点(actualPoints)坐标:", actual);
    logPoints("理论点(theoreticalPoints)坐标:", ideal);
    std::vector<double> bx, by;
    if (!s_CorrectionExecution_WithResidualModel(ideal, actual, bx, by))
        return false;
    // Stored before sending, because sendBx2By2Params reads the members, not the local vectors.
    b_x2 = bx;
    b_y2 = by;
    sendBx2By2Params();
    emit calCorrectionParam(true);
    // The result becomes the base of the next repeat, so passes build on one another. This must
    // follow the fit, which still needed the old base.
    b_x1 = b_x2;
    b_y1 = b_y2;
    return true;
}

bool VisualCorrection::applyFirstPass(int size, const std::vector<cv::Point2f> &ideal,
                                      const std::vector<cv::Point2f> &measured)
{
    // The same factor that CorrectionExecution uses, so the model fitted below and the
    // coefficients are in the same units.
    const double k = CorrectionMath::galvoFactor(size, m_handScaleX);
    std::vector<double> bx, by;
    // A failed fit changes nothing: earlier coefficients stay and nothing is sent.
    if (!CorrectionExecution(size, ideal, measured, bx, by)) {
        prompt(QT_TR_NOOP("九点校验失败"));
        return false;
    }
    std::vector<cv::Point2f> idealK, measuredK;
    // Both lists are read with the same index, so measured has to hold a point for each ideal one,
    // in the same order. Callers make sure of nine points before they get here.
    for (size_t i = 0; i < ideal.size(); ++i) {
        idealK.emplace_back(float(ideal[i].x * k), float(ideal[i].y * k));
        measuredK.emplace_back(float(measured[i].x * k), float(measured[i].y * k));
    }
    first_actualPoints = measured;
    m_distortionParams = CorrectionMath::fitPositiveModel(idealK, measuredK, 2);
    // The members are filled before sendBx1By1Params, which reads them. From now on repeat passes
    // have a base to work from.
    b_x1 = bx;
    b_y1 = by;
    sendBx1By1Params();
    emit calCorrectionParam(true);
    return true;
}

// Appends up to nine rows from the fields with the given suffix. A bad row ends the reading and is
// reported through bad, counted from 1; the rows before it stay in the vectors, so callers discard
// these on false. A row whose widgets are missing is skipped, so true does not prove that nine
// values came back.
template <typename Number>
bool VisualCorrection::readPointFields(const QString &suffix, std::vector<Number> &xs, std::vector<Number> &ys,
                                       int &bad) const
{
    for (int k = 1; k <= 9; ++k) {
        QLineEdit *ex = findChild<QLineEdit *>(QString("lineEdit_X%1%2").arg(k).arg(suffix));
        QLineEdit *ey = findChild<QLineEdit *>(QString("lineEdit_Y%1%2").arg(k).arg(suffix));
        if (!ex || !ey)
            continue;
        bool okX = false, okY = false;
        Number x, y;
        // Converted before the finite test below, so that with float as Number a value too large
        // for float is refused too, although it was a valid double.
        x = Number(DecimalInput::toDouble(ex->text(), &okX));
        y = Number(DecimalInput::toDouble(ey->text(), &okY));
        if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)) {
            bad = k;
            return false;
        }
        xs.push_back(x);
        ys.push_back(y);
    }
    return true;
}

// Fills rows from the first on and stops at nine or at the end of the shorter list; remaining
// fields keep their old text. The suffix chooses the entry page.
void VisualCorrection::writePointFields(const QString &suffix, const std::vector<double> &xs,
                                        const std::vector<double> &ys, int precision)
{
    for (int k = 1; k <= 9 && size_t(k) <= xs.size() && size_t(k) <= ys.size(); ++k) {
        QLineEdit *ex = findChild<QLineEdit *>(QString("lineEdit_X%1%2").arg(k).arg(suffix));
        QLineEdit *ey = findChild<QLineEdit *>(QString("lineEdit_Y%1%2").arg(k).arg(suffix));
        if (ex)
            ex->setText(DecimalInput::display(xs[k - 1], precision));
        if (ey)
            ey->setText(DecimalInput::display(ys[k - 1], precision));
    }
}

// Returns the nine typed points shifted so that the fifth is the origin, or an empty list after a
// message. With a centre of (50, 50), a typed (10, 12) becomes (-40, -38), so the operator may
// measure from whatever origin is handy.
std::vector<cv::Point2f> VisualCorrection::typedNinePoints()
{
    std::vector<float> xs, ys;
    int bad = 0;
    if (!readPointFields(QString(), xs, ys, bad)) {
        VisionPrompt::show(tr("点%1坐标格式错误，请输入有效数字").arg(bad));
        return {};
    }
    std::vector<cv::Point2f> points;
    for (size_t i = 0; i < xs.size(); ++i) {
        points.emplace_back(xs[i], ys[i]);
        qDebug().noquote() << QStringLiteral("从lineEdit获取点%1: (X=%2, Y=%3)").arg(i + 1).arg(xs[i], 0, 'f', 4).arg(ys[i], 0, 'f', 4);
    }
    if (points.size() != 9) {
        prompt(QT_TR_NOOP("手动测量不足九个点"));
        return {};
    }
    // Has to be a copy. The loop sets points[4] itself to zero, and a reference would leave the
    // points after it unshifted.
    const cv::Point2f centre = points[4];
    for (cv::Point2f &p : points)
        p = cv::Point2f(float(double(p.x) - centre.x), float(double(p.y) - centre.y));
    return points;
}

void VisualCorrection::on_pushButton_Add_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    // Typed points are always nine, so a larger selected grid would not match them.
    if (m_gridSize != 3) {
        prompt(QT_TR_NOOP("点数请先选择为3x3"));
        return;
    }
    const std::vector<cv::Point2f> points = typedNinePoints();
    if (!points.empty())
        firstPassFit(points);
}

void VisualCorrection::on_pushButton_Add_2_clicked()
{
    // Sends coefficients typed on the second page without storing them. The fields are taken as
    // already being in the order that the controller gets: on_showParamBtn_clicked fills them with
    // the exchanged Y order, so no exchange follows here.
    std::vector<double> bx, by;
    int bad = 0;
    if (!readPointFields(QStringLiteral("_2"), bx, by, bad)) {
        qWarning().noquote() << QStringLiteral("点%1坐标格式错误").arg(bad);
        return;
    }
    emit sendParams(bx, by);
}

void VisualCorrection::sendBx1By1Params()
{
    sendCoefficients(b_x1, b_y1, {QT_TR_NOOP("还未进行初次校正"), "sendBx1By1Params", "b_y1", "b_y"});
}

void VisualCorrection::sendBx2By2Params()
{
    sendCoefficients(b_x2, b_y2, {QT_TR_NOOP("还未进行二次校正"), "sendBx2By2Params", "b_y2", "b_y2"});
}

// Common way out for both passes. Empty sets give the pass's own message, while sets with NaN or
// infinity are logged and held back, so such values do not reach the receiver.
void VisualCorrection::sendCoefficients(const std::vector<double> &bx, const std::vector<double> &by,
                                        const CoefficientPass &pass)
{
    if (bx.empty() || by.empty()) {
        prompt(pass.missing);
        return;
    }
    if (!CorrectionMath::allFinite(bx) || !CorrectionMath::allFinite(by)) {
        qWarning().noquote() << QStringLiteral("VisualCorrection.cpp/%1 参数含无效数值，不发送")
                                    .arg(QLatin1String(pass.function));
        return;
    }
    for (size_t i = 0; i < by.size(); ++i)
        qDebug().noquote() << QStringLiteral("交换前%1：%2: %3").arg(QLatin1String(pass.before)).arg(i).arg(by[i]);
    // Only the Y coefficients are reordered, and only in this copy. The members keep the order of
    // the fit, which the next repeat pass needs as its base.
    const std::vector<double> y = CorrectionMath::exchangeYOrder(by);
    for (size_t i = 0; i < y.size(); ++i)
        qDebug().noquote() << QStringLiteral("交换后%1：%2: %3").arg(QLatin1String(pass.after)).arg(i).arg(y[i]);
    emit sendDirectionCoefficient(bx, y);
}

void VisualCorrection::on_showParamBtn_clicked()
{
    if (b_x2.empty() || b_y2.empty()) {
        prompt(QT_TR_NOOP("还未进行多次校正"));
        return;
    }
    // Shows the Y values in the order in which they are sent, not as stored, so that sending them
    // from this page repeats the same set.
    writePointFields(QStringLiteral("_2"), b_x2, CorrectionMath::exchangeYOrder(b_y2), 17);
}

// Snapshot for the parameter file. state() and setState() have to list the same fields; one that
// is missing in either would be lost on saving or loading.
CorrectionParamState VisualCorrection::state() const
{
    CorrectionParamState s;
    s.b_x1 = b_x1;
    s.b_y1 = b_y1;
    s.b_x2 = b_x2;
    s.b_y2 = b_y2;
    s.first_actualPoints = first_actualPoints;
    s.second_actualPoints = second_actualPoints;
    s.m_distortionParams = m_distortionParams;
    return s;
}

void VisualCorrection::setState(const CorrectionParamState &s)
{
    b_x1 = s.b_x1;
    b_y1 = s.b_y1;
    b_x2 = s.b_x2;
    b_y2 = s.b_y2;
    first_actualPoints = s.first_actualPoints;
    second_actualPoints = s.second_actualPoints;
    m_distortionParams = s.m_distortionParams;
}

bool VisualCorrection::saveBxByToFile(const QString &fileName)
{
    return CorrectionParamFile::saveBxByToFile(fileName, state());
}

bool VisualCorrection::loadBxByFromFile(const QString &fileName)
{
    // The loader works on a copy that starts from the current values, so a file that fails halfway
    // leaves the members as they were.
    CorrectionParamState s = state();
    if (!CorrectionParamFile::loadBxByFromFile(fileName, s))
        return false;
    setState(s);
    return true;
}

QString VisualCorrection::paramFolder() const
{
    // Lies under the process's working directory, so it depends on where the program was started.
    // mkpath creates it on first use and accepts a folder that already exists.
    const QString folder = QDir::currentPath() + "/correction_params";
    QDir().mkpath(folder);
    return folder;
}

void VisualCorrection::saveBxByWithDialog()
{
    // A first pass is the least worth saving; the repeat coefficients may still be empty.
    if (b_x1.empty() || b_y1.empty()) {
        prompt(QT_TR_NOOP("还未进行初次校正"));
        return;
    }
    const QString proposed = paramFolder() + "/correction_"
                             + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + ".txt";
    const QString title = tr("保存校正参数"), filter = tr("文本文件 (*.txt)");
    // The suffix is added after the choice, so a name typed without one still ends in txt. The
    // cancel test below looks at the result and therefore needs an empty name to stay empty.
    const QString name = FileSuffix::ensure(fileDialog() ? fileDialog()(true, title, proposed, filter)
                                                         : QFileDialog::getSaveFileName(this, title, proposed, filter),
                                            QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    if (saveBxByToFile(name))
        VisionPrompt::show(tr("参数保存成功！\n文件: ") + name);
    else
        prompt(QT_TR_NOOP("参数保存失败！"));
}

// Whatever the name suggests, it only loads. Sending is left to on_pushButton_OpenParams_clicked,
// which decides by the sets that are present afterwards. False covers both a cancelled choice and
// a failed load; only the latter gives a message.
bool VisualCorrection::loadBxByWithDialogAndSend()
{
    const QString title = tr("选择校正参数文件"), filter = tr("文本文件 (*.txt)");
    const QString folder = paramFolder();
    const QString name = chooseFileToOpen(this, title, folder, filter);
    if (name.isEmpty())
        return false;
    if (!loadBxByFromFile(name)) {
        prompt(QT_TR_NOOP("参数加载失败！"));
        return false;
    }
    return true;
}

void VisualCorrection::on_pushButton_SaveParams_clicked()
{
    saveBxByWithDialog();
}

void VisualCorrection::on_pushButton_OpenParams_clicked()
{
    // Only a file that loaded now with both repeat sets is sent; the prompt says which it was.
    if (!loadBxByWithDialogAndSend())
        return;
    if (!b_x2.empty() && !b_y2.empty()) {
        sendBx2By2Params();
        emit calCorrectionParam(true);
        prompt(QT_TR_NOOP("参数加载并发送成功！"));
    } else {
        qDebug() << "多次校正参数无效";
        prompt(QT_TR_NOOP("参数已加载，没有可发送的多次校正参数"));
    }
}

void VisualCorrection::on_MarkTestRectBtn_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    // For larger grids this button does nothing; their pattern comes from
    // on_MarkNineTestRectangleBtn_clicked.
    if (m_gridSize == 3)
        emit TestRectangle(size, true);
}

void VisualCorrection::on_MarkNineTestRectangleBtn_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    // A 3x3 grid is marked as a plain rectangle. The larger ones pass their index, (5 - 3) / 2 = 1
    // for 5x5, then 2 and 3, the same numbering that theoreticalMovePoints takes.
    if (m_gridSize == 3)
        emit TestRectangle(size, true);
    else if (m_gridSize == 5 || m_gridSize == 7 || m_gridSize == 9)
        emit TestGrid(size, (m_gridSize - 3) / 2);
}

void VisualCorrection::on_GenerateCirclesArrayBtn_clicked()
{
    // A bad field size must not clear the controller's correction first.
    int size = 0;
    if (!fieldSize(size))
        return;
    // The receiver is told to drop its parameters before the pattern goes out, so that the circles
    // show the uncorrected field that a first pass has to measure.
    emit sendClearParams();
    std::vector<cv::Point2f> points = m_gridSize == 3 ? CorrectionMath::theoreticalPoints(size)
                                                      : CorrectionMath::theoreticalMovePoints(
                                                            size, m_gridSize == 5 ? 1 : m_gridSize == 7 ? 2 : 3);
    for (cv::Point2f &p : points) {
        // Draws the marks in to 10/11 of the ideal position: a point at 55 mm lands at 50 mm.
        // on_CorAfterCirclesBtn_clicked uses the same grid without this step.
        p = cv::Point2f(float(p.x * 0.9090909090909091), float(p.y * 0.9090909090909091));
        qDebug() << "理论点坐标：" << p.x << "," << p.y;
    }
    emit StandardRectangle(generateCirclesPainterPath(points, m_circleRadius, ConcentricRings, 3.0));
}

void VisualCorrection::on_lineEdit_circleRadius_textChanged(const QString &text)
{
    bool ok = false;
    const double radius = DecimalInput::toDouble(text, &ok);
    // Unreadable text counts as radius 0. The ring count then comes out as zero and the pattern
    // contains no circles.
    m_circleRadius = ok && std::isfinite(radius) ? radius : 0.0;
}

// Builds marks around the centres in path units, 50 to the millimetre. The radius is given in
// millimetres but the spacing in path units, so the two must not be mixed up. No centres give an
// empty path.
QPainterPath VisualCorrection::generateCirclesPainterPath(const std::vector<cv::Point2f> &centres, double radius,
                                                          FillPattern fill, double spacing)
{
    QPainterPath path;
    if (centres.empty()) {
        qWarning() << "理论点集为空，无法生成圆路径";
        return path;
    }
    qDebug() << "直接生成QPainterPath圆阵列 - 理论点数:" << centres.size() << ", 半径:" << radius << "mm"
             << ", 填充模式:" << int(fill);
    const double r = radius * 50.0;
    // A spacing that is not positive would make the ring and line counts unbounded.
    const bool usable = spacing > 0 && std::isfinite(spacing) && std::isfinite(r);
    // A radius of 4 mm gives r = 200; with a spacing of 3 that makes a = 66 rings, the largest
    // with radius 198, and b = 133 line steps. The fraction is cut off, so rings never go beyond
    // the mark's edge.
    const long a = usable ? long(r / spacing) : 0;
    const long b = usable ? long(2 * r / spacing) : 0;
    for (const cv::Point2f &centre : centres) {
        const QPointF c(centre.x * 50.0, centre.y * 50.0);
        qDebug() << "理论点：" << c.x() << "," << c.y();
        if (fill == Outline) {
            path.addEllipse(c, r, r);
        } else if (fill == HorizontalLines && b >= 1) {
            for (long j = 0; j <= b; ++j) {
                const double d = -r + j * spacing;
                // Rounding can push the difference slightly below zero at the rim; without the
                // lower bound the root would be NaN.
                const double h = std::sqrt(std::max(r * r - d * d, 0.0));
                if (h > 0) {
                    path.moveTo(c.x() - h, c.y() + d);
                    path.lineTo(c.x() + h, c.y() + d);
                }
            }
        } else if (fill == ConcentricRings && a >= 1) {
            for (long j = 1; j <= a; ++j)
                path.addEllipse(c, j * spacing, j * spacing);
        }
    }
    const QRectF box = path.boundingRect();
    qDebug() << "生成的QPainterPath包含子路径数:" << path.elementCount();
    qDebug() << "路径边界框:" << "  左=" << box.left() << "mm" << "  上=" << box.top() << "mm"
             << "  宽=" << box.width() << "mm" << "  高=" << box.height() << "mm";
    return path;
}

void VisualCorrection::on_ImportNinePointsBtn_clicked()
{
    const QString title = tr("选择九点坐标文件"), filter = tr("文本文件 (*.txt)");
    const QString text = chosenPointsText(this, title, filter);
    if (text.isNull())
        return;
    const QMap<int, QPointF> points = PointImport::parseNinePoints(text);
    // Besides the count, the code below relies on the keys being 1 to 9, since QMap::value returns
    // (0, 0) for a key that is not there.
    if (points.size() != 9) {
        VisionPrompt::show(tr("导入失败！文件中有效点数为 %1，需要正好9个点。").arg(points.size()));
        return;
    }
    std::vector<double> xs, ys;
    for (int i = 1; i <= 9; ++i) {
        xs.push_back(points.value(i).x());
        ys.push_back(points.value(i).y());
    }
    // The import just fills the fields. Fitting starts when the operator presses a button, so the
    // values can be checked or changed first.
    writePointFields(QString(), xs, ys, 10);
    prompt(QT_TR_NOOP("导入九点数据文件成功"));
    qDebug() << "TXT解析并赋值完成，共处理" << points.size() << "个有效坐标";
}

void VisualCorrection::on_ImportMulPointsBtn_clicked()
{
    const QString title = tr("选择多点坐标文件"), filter = tr("文本文件 (*.txt);;所有文件 (*.*)");
    const QString text = chosenPointsText(this, title, filter);
    if (text.isNull())
        return;
    // The list replaces the previous import even when its length is unusual; the message is only a
    // hint. on_RepeatCorrectBtn_clicked compares the length with the selected grid before it uses
    // the points.
    m_importedPoints = PointImport::parseMultiPoints(text);
    const qsizetype n = m_importedPoints.size();
    if (n == 25 || n == 49 || n == 81)
        prompt(QT_TR_NOOP("导入多点数据文件成功"));
    else
        VisionPrompt::show(tr("导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确").arg(n));
}

void VisualCorrection::on_RepeatCorrectBtn_clicked()
{
    // Refines an existing correction from the selected source. A 3x3 grid goes through the nine
    // text fields, whether clicked or typed. Larger grids take clicked or imported points
    // directly. Both ways end in a residual fit on b_x1 and b_y1, so an earlier pass is required.
    if (b_x1.empty() || b_y1.empty()) {
        prompt(QT_TR_NOOP("还未进行九点校正"));
        return;
    }
    int size = 0;
    if (!fieldSize(size))
        return;
    if (m_gridSize == 3) {
        if (findChild<QRadioButton *>("ManuallyClickRBtn")->isChecked()) {
            const QList<QPointF> picked = m_imageView->getSelectedPoints();
            if (picked.size() != 9) {
                prompt(QT_TR_NOOP("手动点击不足九个点"));
                return;
            }
            if (!cameraScalesUsable())
                return;
            // Sorting brings the clicks into grid order, so the operator may click in any order.
            // Without the engine the clicks are used as they come and have to follow the grid
            // order already.
            QList<QPointF> sorted = m_ninePointsCorrection ? m_ninePointsCorrection->sort3x3GridCircles(picked)
                                                           : picked;
            qDebug() << "矫正比例Redcorrect_scaleX:" << Redcorrect_scale;
            qDebug() << "矫正比例Redcorrect_scaleY:" << Redcorrect_scaleY;
            QList<QPointF> converted;
            // Index 4 is the centre of nine sorted points; the other marks are measured from it.
            for (const cv::Point2f &p : pixelsToMillimetres(sorted, 4)) {
                converted << QPointF(p.x, p.y);
                qDebug() << "九个点坐标" << converted.last();
            }
            addPointsToList(converted);
        }
        // Clicked points come back through the fields too, so both sources are parsed and centred
        // in one place. The fit therefore uses the values as displayed.
        std::vector<cv::Point2f> measured = typedNinePoints();
        if (measured.empty())
            return;
        std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(size);
        // The ideal and the measured points get the same change of axes.
        applyMirrorDirection(ideal);
        applyMirrorDirection(measured);
        if (applyResidualPass(ideal, measured))
            prompt(QT_TR_NOOP("二次九点校验成功"));
        return;
    }
    const int n = m_gridSize;
    // Stays empty for the detection and rotation methods, which then end at the count check below.
    QList<QPointF> source;
    if (m_measureMode == 0)
        source = m_imageView->getSelectedPoints();
    else if (m_measureMode == 1)
        source = m_importedPoints;
    if (source.size() != n * n) {
        VisionPrompt::show(tr("标记点不足%1个点").arg(n * n));
        return;
    }
    std::vector<cv::Point2f> points;
    // Index of the middle mark in a row-by-row list: 12 for 5x5, 24 for 7x7 and 40 for 9x9.
    const int centre = (n * n - 1) / 2;
    if (m_measureMode == 0) {
        // Picked points need usable camera scales, like every other clicked path.
        if (!cameraScalesUsable())
            return;
        // Sorts source in place. It has to come before the conversion, since the centre index
        // means the middle mark only in grid order.
        if (m_ninePointsCorrection)
            m_ninePointsCorrection->sortNxNGrid(source, n);
        points = pixelsToMillimetres(source, centre);
    } else {
        // Imported points are shifted to the centre but neither scaled nor sorted, so the file has
        // to list them in grid order and in the units of the ideal points.
        const QPointF c = source[centre];
        for (const QPointF &p : source)
            points.emplace_back(float(p.x() - c.x()), float(p.y() - c.y()));
    }
    const std::vector<cv::Point2f> measured = points; // kept as measured, before the galvo switches
    std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalMovePoints(size, (n - 3) / 2);
    applyMirrorDirection(ideal);
    applyMirrorDirection(points);
    logPoints("实际点(actualPoints)坐标:", points);
    logPoints("理论点(theoreticalPoints)坐标:", ideal);
    std::vector<double> bx, by;
    if (!s_CorrectionExecution_WithResidualModel(ideal, points, bx, by))
        return;
    // The fit has just stored the points with the galvo direction applied; this puts the plain
    // measured ones in their place.
    second_actualPoints = measured;
    b_x2 = bx;
    b_y2 = by;
    sendBx2By2Params();
    prompt(QT_TR_NOOP("多点校验成功"));
    // Done after sending, so that the next repeat starts from this result.
    b_x1 = b_x2;
    b_y1 = b_y2;
}

// ---- Measured points ----

void VisualCorrection::logPoints(const char *title, const std::vector<cv::Point2f> &points)
{
    qDebug().noquote() << QString::fromUtf8(title);
    for (size_t i = 0; i < points.size(); ++i)
        qDebug().noquote() << QStringLiteral("  点%1: (%2, %3)").arg(i).arg(points[i].x, 0, 'f', 6).arg(points[i].y, 0, 'f', 6);
}

// Guards every conversion between pixels and millimetres and shows the message itself. The
// comparisons are written as a negated "greater than" because NaN fails any comparison and is thus
// refused. Negative scales pass; the conversions use their absolute value.
bool VisualCorrection::cameraScalesUsable()
{
    // A zero scale would collapse every mark onto the centre and send garbage coefficients.
    if (!(std::abs(Redcorrect_scale) > 1e-12) || !(std::abs(Redcorrect_scaleY) > 1e-12)
        || !std::isfinite(Redcorrect_scale) || !std::isfinite(Redcorrect_scaleY)) {
        prompt(QT_TR_NOOP("幅面矫正参数无效，请先进行幅面矫正！"));
        return false;
    }
    return true;
}

// The scales are millimetres per pixel. With 0.05, a mark at x = 1400 and a centre at x = 1000 lie
// 20 mm apart. The signs of the scales are dropped, so the result keeps the image's axis
// directions. A centre index outside the list gives an empty result.
std::vector<cv::Point2f> VisualCorrection::pixelsToMillimetres(const QList<QPointF> &points, int centre)
{
    std::vector<cv::Point2f> out;
    if (centre < 0 || centre >= points.size())
        return out;
    const QPointF c = points[centre];
    const double sx = std::abs(Redcorrect_scale), sy = std::abs(Redcorrect_scaleY);
    for (const QPointF &p : points)
        out.emplace_back(float((p.x() - c.x()) * sx), float((p.y() - c.y()) * sy));
    return out;
}

// Reads the fields as they stand, without moving the centre to zero as typedNinePoints does, and
// logs a bad row instead of showing a message. An empty list is the sign of a bad row.
std::vector<cv::Point2f> VisualCorrection::getActualPointsWithRecordedSigns()
{
    std::vector<float> xs, ys;
    int bad = 0;
    if (!readPointFields(QString(), xs, ys, bad)) {
        qWarning().noquote() << QStringLiteral("点%1坐标格式错误").arg(bad);
        return {};
    }
    std::vector<cv::Point2f> points;
    for (size_t i = 0; i < xs.size(); ++i) {
        points.emplace_back(xs[i], ys[i]);
        qDebug().noquote() << QStringLiteral("点%1: 读取坐标 (%2, %3)").arg(i).arg(xs[i], 0, 'f', 4).arg(ys[i], 0, 'f', 4);
    }
    return points;
}

std::vector<cv::Point2f> VisualCorrection::getActualPointsFromLineEdit()
{
    std::vector<cv::Point2f> points = getActualPointsWithRecordedSigns();
    for (size_t i = 0; i < points.size(); ++i) {
        // The typed sign is ignored: the magnitude is kept and the sign comes from the mark's
        // place in the grid, so rulers read without signs work as well.
        const std::pair<int, int> sign = CorrectionMath::originalSigns(int(i));
        points[i] = cv::Point2f(sign.first * std::abs(points[i].x), sign.second * std::abs(points[i].y));
    }
    return points;
}

// Converts the clicks for a grid of 5x5 or more. They are not sorted here, so the middle click,
// the 13th of 25, is taken as the centre.
std::vector<cv::Point2f> VisualCorrection::getActualPointsWithRecordedImg()
{
    const int n = m_gridSize;
    const QList<QPointF> picked = m_imageView->getSelectedPoints();
    if (n < 5 || picked.size() != n * n) {
        prompt(n == 9 ? QT_TR_NOOP("手动点击不足81个点") : n == 7 ? QT_TR_NOOP("手动点击不足49个点") : QT_TR_NOOP("手动点击不足25个点"));
        return {};
    }
    if (!cameraScalesUsable())
        return {};
    return pixelsToMillimetres(picked, (n * n - 1) / 2);
}

// Overwrites the coordinate fields from the first row on; it does not append to them.
void VisualCorrection::addPointsToList(const QList<QPointF> &points)
{
    std::vector<double> xs, ys;
    for (const QPointF &p : points) {
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    writePointFields(QString(), xs, ys, 6);
}

void VisualCorrection::on_pushButton_Check_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    // The button has two meanings. With clicking and a 3x3 grid it runs a first pass on the
    // clicks; with manual measuring it shows the numbered help picture. With clicking and a larger
    // grid nothing happens here.
    if (findChild<QRadioButton *>("ManuallyClickRBtn")->isChecked() && m_gridSize == 3) {
        const QList<QPointF> picked = m_imageView->getSelectedPoints();
        if (picked.size() != 9) {
            prompt(QT_TR_NOOP("手动点击不足九个点"));
            return;
        }
        if (!cameraScalesUsable())
            return;
        qDebug() << "矫正比例Redcorrect_scaleX:" << Redcorrect_scale;
        qDebug() << "矫正比例Redcorrect_scaleY:" << Redcorrect_scaleY;
        const QList<QPointF> sorted = m_ninePointsCorrection ? m_ninePointsCorrection->sort3x3GridCircles(picked)
                                                             : picked;
        QList<QPointF> converted;
        for (const cv::Point2f &p : pixelsToMillimetres(sorted, 4)) {
            converted << QPointF(p.x, p.y);
            qDebug() << "九个点坐标" << converted.last();
        }
        addPointsToList(converted);
        // Read back from the fields just written, so the fit works on the numbers that the
        // operator sees. The points are already centred, because the conversion measured them from
        // the middle mark.
        const std::vector<cv::Point2f> measured = getActualPointsWithRecordedSigns();
        if (measured.size() == 9)
            firstPassFit(measured);
    }
    if (findChild<QRadioButton *>("manualMeasureRBtn")->isChecked()) {
        initOkulonResources();
        const QImage help(":/image/icon_sources/NinePoints.png");
        if (!help.isNull()) {
            findChild<QStackedWidget *>("stackedWidget")->setCurrentIndex(1);
            m_imageView->setImage(help);
            m_imageView->fitToWindow();
        }
        // Returns at once when manual measuring is already active, so the view mode is set again
        // in the next line, whichever way this call went.
        on_manualMeasureRBtn_clicked();
        m_imageView->setMode(ViewOnly);
    }
}

// ---- Camera stills ----

void VisualCorrection::OpenCameraBtn()
{
    auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    if (!thread || enumAllCameras().isEmpty()) {
        prompt(QT_TR_NOOP("未识别到相机设备"));
        qWarning() << "未识别到相机设备";
        return;
    }
    // A running thread without a frame is still opening the camera, which calls for patience and
    // not for a second start. Once a frame is there, nothing needs doing.
    if (thread->isRunning()) {
        if (m_currentImage.empty())
            prompt(QT_TR_NOOP("正在打开相机，请稍等"));
        return;
    }
    thread->start();
}

void VisualCorrection::updateFrame(const cv::Mat &frame)
{
    if (frame.empty())
        return;
    dealFrame(frame);
}

void VisualCorrection::dealFrame(cv::Mat frame)
{
    // The full frame is kept for measuring and saving; only the copy made below is scaled for the
    // label. It is kept even if the label cannot show it.
    m_currentImage = frame;
    if (!m_displayLabel || frame.cols <= 0 || frame.rows <= 0)
        return;
    // The smaller ratio fits the whole frame and keeps its proportions: 4000 x 3200 in a label of
    // 1200 x 800 gives min(0.3, 0.25) = 0.25 and a picture of 1000 x 800.
    const double s = std::min(double(m_displayLabel->width()) / frame.cols, double(m_displayLabel->height()) / frame.rows);
    const int w = int(frame.cols * s), h = int(frame.rows * s);
    // A very small or flat label can round a side down to zero, which cv::resize refuses with an
    // exception.
    if (w <= 0 || h <= 0)
        return;
    cv::Mat scaled;
    cv::resize(frame, scaled, cv::Size(w, h), 0, 0, cv::INTER_LINEAR);
    cv::Mat rgb;
    // OpenCV keeps colour as blue, green, red, while the QImage format below expects red first.
    // Grey and four-channel frames need their own conversion code; using the wrong one throws.
    if (scaled.channels() == 1)
        cv::cvtColor(scaled, rgb, cv::COLOR_GRAY2RGB);
    else if (scaled.channels() == 4)
        cv::cvtColor(scaled, rgb, cv::COLOR_BGRA2RGB);
    else
        cv::cvtColor(scaled, rgb, cv::COLOR_BGR2RGB);
    // Wraps the memory of rgb without copying and passes its row step, because QImage would
    // otherwise assume rows padded to four bytes. rgb has to live until the pixmap is made.
    const QImage image(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888);
    m_displayLabel->setPixmap(QPixmap::fromImage(image)); // fromImage copies the pixels
    m_displayLabel->setAlignment(Qt::AlignCenter);
}

cv::Mat VisualCorrection::measuringImage()
{
    if (m_currentImage.empty())
        return {};
    // The registry is read here, on the GUI thread; the task only gets the pointer and the frame.
    auto *thread = registeredVideoThread("measuringImage");
    if (!thread)
        return {};
    // A frame's pixels are never written after it arrived (frames are replaced, not filled), so the
    // task takes its copy itself: copying 25 MP on the GUI thread would stall it.
    const cv::Mat frame = m_currentImage;
    return runWaiting(this, [thread, frame] { return thread->calibraionImageFull(frame.clone()); });
}

// Like measuringImage, but also does the QImage conversion and the viewer's levels on the task, so
// that the caller only has to hand the finished list over. The list is empty without a frame or a
// video thread.
std::vector<QImage> VisualCorrection::viewerStill()
{
    if (m_currentImage.empty())
        return {};
    auto *thread = registeredVideoThread("viewerStill");
    if (!thread)
        return {};
    const cv::Mat frame = m_currentImage;
    return runWaiting(this, [thread, frame] {
        return ImageViewer::levelsOf(NinePointsCorrection::cvMatToQImage(thread->calibraionImageFull(frame.clone())));
    });
}

// The same corrected still as one QImage, for rotation. A null image means that there is no frame
// or no video thread.
QImage VisualCorrection::ReturnOneImg()
{
    if (m_currentImage.empty())
        return QImage();
    qDebug() << "m_currentImage大小" << m_currentImage.rows << m_currentImage.cols;
    auto *thread = registeredVideoThread("ReturnOneImg");
    if (!thread)
        return QImage();
    const cv::Mat frame = m_currentImage;
    return runWaiting(this, [thread, frame] {
        return NinePointsCorrection::cvMatToQImage(thread->calibraionImageFull(frame.clone()));
    });
}

void VisualCorrection::on_RefreshImgBtn_clicked()
{
    OpenCameraBtn();
    // Uses whatever frame is current 800 ms later, so one that arrives after the camera was
    // started above is included. With this window as the context object, Qt drops the call if the
    // window is destroyed first.
    QTimer::singleShot(800, this, [this] {
        // Conversion and the viewer's copies of a 25 MP still are made off the GUI thread.
        if (!m_currentImage.empty())
            qDebug() << "m_currentImage大小" << m_currentImage.rows << m_currentImage.cols;
        std::vector<QImage> still = viewerStill();
        qDebug() << "img大小:" << (still.empty() ? QSize() : still.front().size());
        m_imageView->show();
        m_imageView->setLevels(std::move(still));
        m_imageView->fitToWindow();
    });
}

// Finds the centres of the circular marks in pixels. An empty list stands for an invalid field
// size, an empty image, unusable scales or no find, and the number of centres is not checked here;
// on_VisionMesureBtn_clicked compares it with the grid.
QList<QPointF> VisualCorrection::onDetectCircles(cv::Mat mat)
{
    int size = 0;
    if (!fieldSize(size))
        return {};
    if (mat.empty())
        return {};
    // The expected radius in pixels needs a usable camera scale (a zero one gives infinity).
    if (!cameraScalesUsable())
        return {};
    // Radius in millimetres divided by millimetres per pixel. 4 mm at 0.04 gives 100 pixels, so
    // radii from 50 to 140 and areas from about 20100 to 80400 pixels are accepted below.
    const double r = m_circleRadius / std::abs(Redcorrect_scale);
    const double pi = 3.14159265358979323846;
    m_circleDetector->m_fieldSize = size;
    // Clamped while still a double, since converting a value beyond the range of int is undefined.
    // The upper bounds stay below the largest int. The limits are set before the task starts, as
    // the detector reads them there.
    m_circleDetector->m_minRadius = int(std::clamp(0.5 * r, 0.0, 1e9));
    m_circleDetector->m_maxRadius = int(std::clamp(1.4 * r, 0.0, 1e9));
    m_circleDetector->m_minArea = int(std::clamp(pi * (0.8 * r) * (0.8 * r), 0.0, 2e9));
    m_circleDetector->m_maxArea = int(std::clamp(pi * (1.6 * r) * (1.6 * r), 0.0, 2e9));
    m_circleDetector->m_minCircularity = 0.5f;
    CircleDetector *detector = m_circleDetector;
    const int grid = m_gridSize;
    // The copy is taken on the task: nobody writes the image while the window waits for it.
    const std::vector<CircleInfo> circles = runWaiting(this, [detector, mat, grid] {
        return detector->detectCircles(mat.clone(), grid);
    });
    QList<QPointF> centres;
    for (const CircleInfo &circle : circles)
        centres << QPointF(circle.center.x, circle.center.y);
    return centres;
}

// ---- Vision measurement ----

void VisualCorrection::on_VisionMesureBtn_clicked()
{
    // Measures the marks with the camera and fits them. The cheap conditions are tested first, so
    // the operator learns of a missing scale or first pass before the slow detection runs.
    int size = 0;
    if (!fieldSize(size))
        return;
    if (m_currentImage.empty())
        return;
    const int n = m_gridSize;
    if (n != 3 && n != 5 && n != 7 && n != 9)
        return;
    // Larger grids refine an earlier result and need it as their base; 3x3 creates that base.
    if (n != 3 && (b_x1.empty() || b_y1.empty())) {
        prompt(QT_TR_NOOP("还未进行初次校正"));
        return;
    }
    if (!cameraScalesUsable())
        return;
    if (SceneSize <= 0) { // no field lens handed in: the camera scales belong to no field
        prompt(QT_TR_NOOP("幅面矫正参数无效，请先进行幅面矫正！"));
        return;
    }
    qDebug() << "m_currentImage大小" << m_currentImage.rows << m_currentImage.cols;
    const cv::Mat image = measuringImage();
    qDebug() << "矫正比例Redcorrect_scaleX:" << Redcorrect_scale;
    qDebug() << "矫正比例Redcorrect_scaleY:" << Redcorrect_scaleY;
    QList<QPointF> found = onDetectCircles(image);
    // The count has to match exactly, because a missing or extra circle would shift the pairing of
    // found and ideal points. A missing still gives no circles and ends here too.
    if (found.size() != n * n) {
        if (n == 3)
            prompt(QT_TR_NOOP("识别不足九个点"));
        else
            prompt(n == 9 ? QT_TR_NOOP("识别不足81个圆") : n == 7 ? QT_TR_NOOP("识别不足49个圆") : QT_TR_NOOP("识别不足25个圆"));
        return;
    }
    // No galvo direction handling here: the camera sees the field as marked.
    if (n == 3) {
        // The detector's order is not relied on: points are paired with the ideal ones by index,
        // so they are put into grid order first. Without the engine they are used as found.
        if (m_ninePointsCorrection)
            found = m_ninePointsCorrection->sort3x3GridCircles(found);
        const std::vector<cv::Point2f> actual = pixelsToMillimetres(found, 4);
        const std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(size);
        logPoints("实际点(actualPoints)坐标:", actual);
        logPoints("理论点(theoreticalPoints)坐标:", ideal);
        // The 3x3 measurement starts a new correction: it replaces b_x1 and b_y1, and later
        // repeats build on it.
        if (applyFirstPass(size, ideal, actual))
            prompt(QT_TR_NOOP("9点视觉测量成功"));
        return;
    }
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->sortNxNGrid(found, n);
    // (n * n - 1) / 2 is the middle mark after sorting, for instance 12 of 0 to 24. The conversion
    // uses it as the origin.
    const std::vector<cv::Point2f> actual = pixelsToMillimetres(found, (n * n - 1) / 2);
    const std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalMovePoints(size, (n - 3) / 2);
    if (!applyResidualPass(ideal, actual))
        return;
    prompt(n == 9 ? QT_TR_NOOP("81点视觉测量成功") : n == 7 ? QT_TR_NOOP("49点视觉测量成功") : QT_TR_NOOP("25点视觉测量成功"));
}

void VisualCorrection::on_CorAfterCirclesBtn_clicked()
{
    // Marks the circles again at the ideal positions to check the result. Unlike the test pattern
    // it does not ask the receiver to clear its parameters, so the correction stays in effect.
    const std::vector<cv::Point2f> points = m_gridSize == 3 ? getTheoreticalPoints()
                                                            : getTheoreticalMovePoints(m_gridSize == 5 ? 1 : m_gridSize == 7 ? 2 : 3);
    emit StandardRectangle(generateCirclesPainterPath(points, m_circleRadius, ConcentricRings, 3.0));
}

// ---- Image rotation ----

void VisualCorrection::on_radioButton_rotate_clicked()
{
    if (m_measureMode == 3)
        return;
    // Two clicks define the line that is to become level or upright. Mode 3 also keeps a second
    // press of the radio button from discarding them.
    m_imageView->setMode(PickTwo);
    findChild<QWidget *>("pushButton_rotate")->show();
    findChild<QWidget *>("pushButton_Check")->hide();
    findChild<QWidget *>("pushButton_Add")->hide();
    m_measureMode = 3;
}

// Returns the turn in degrees that brings the line from p1 to p2 level or upright. For (0, 0) to
// (100, 100) the line stands at 45 degrees, so the result is -45 for level and 45 for upright. The
// order of the points matters: swapping them turns the picture by a further half turn.
double VisualCorrection::calculateRotationAngle(const QPointF &p1, const QPointF &p2, bool horizontal)
{
    const double d = std::atan2(p2.y() - p1.y(), p2.x() - p1.x()) * 180.0 / 3.14159265358979323846;
    double a = horizontal ? -d : 90.0 - d;
    // Brings the result into -180 to 180. An upright turn for a line at -135 degrees starts as 225
    // and ends as -135.
    while (a > 180.0)
        a -= 360.0;
    while (a < -180.0)
        a += 360.0;
    return a;
}

QImage VisualCorrection::rotateImage(const QImage &image, double angle)
{
    // A zero angle skips the smooth resampling, which would cost time and gain nothing.
    if (image.isNull() || angle == 0.0)
        return image.copy();
    const QRect r = image.rect();
    const int cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2;
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angle);
    t.translate(-cx, -cy);
    // QImage::transformed makes the result large enough for the turned corners, so the picture
    // grows and nothing is cut off.
    return image.transformed(t, Qt::SmoothTransformation);
}

void VisualCorrection::on_pushButton_rotate_clicked()
{
    // No delayed refresh here: it would replace the rotated still when the operator answers quickly.
    const QList<QPointF> picked = m_imageView->getSelectedPoints();
    if (picked.size() != 2) {
        prompt(QT_TR_NOOP("请先选择两个点"));
        return;
    }
    // Taken from the current frame, not from the picture in the viewer, so repeated rotations do
    // not add up. The two clicks only supply the angle.
    const QImage image = ReturnOneImg();
    if (image.isNull()) {
        prompt(QT_TR_NOOP("没有可旋转的图像"));
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName("rotateDialog");
    dialog.setModal(true);
    dialog.resize(300, 120);
    dialog.setWindowTitle(tr("选择旋转方式"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("请选择旋转方式："), &dialog));
    double angle = 0.0;
    const struct
    {
        const char *name;
        const char *text;
        int choice;
    } choices[] = {{"horizontalBtn", QT_TR_NOOP("使两点连线水平"), 0}, {"verticalBtn", QT_TR_NOOP("使两点连线垂直"), 1}, {"cancelBtn", QT_TR_NOOP("取消"), 2}};
    for (const auto &c : choices) {
        auto *b = new QPushButton(tr(c.text), &dialog);
        b->setObjectName(c.name);
        b->setMinimumHeight(31);
        layout->addWidget(b);
        // The captured references to angle, picked and the dialog are valid because exec() below
        // keeps this function running while the buttons can be pressed. The angle is set before
        // accept(), since the code after exec() uses it.
        connect(b, &QPushButton::clicked, &dialog, [&, choice = c.choice] {
            if (choice == 2) {
                dialog.reject();
                return;
            }
            angle = calculateRotationAngle(picked[0], picked[1], choice == 0);
            dialog.accept();
        });
    }
    // Covers the cancel button and closing the dialog alike; the viewer keeps its picture.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Turning a 25 MP still smoothly takes far longer than a GUI turn may.
    m_imageView->setLevels(runWaiting(this, [image, angle] { return ImageViewer::levelsOf(rotateImage(image, angle)); }));
    m_imageView->fitToWindow();
    qDebug() << "图像旋转完成，角度:" << angle << "度";
}

// ---- Work-area capture ----

void VisualCorrection::on_WorkAreaCorBtn_clicked()
{
    CaptureWorkArea(m_imageView->getSelectedPoints());
}

// Takes the square work area around the middle of nine clicked marks, stores it and updates the
// measuring scale. The centre comes from the marks and the size from SceneSize, so the outer
// clicks serve only to find the middle.
void VisualCorrection::CaptureWorkArea(QList<QPointF> points)
{
    if (points.size() != 9) {
        prompt(QT_TR_NOOP("手动点击不足九个点"));
        return;
    }
    if (!cameraScalesUsable())
        return;
    if (SceneSize <= 0) {
        prompt(QT_TR_NOOP("幅面矫正参数无效，请先进行幅面矫正！"));
        return;
    }
    const cv::Mat image = measuringImage();
    // Side of the field in pixels and its half. A field of 100 mm at 0.05 mm per pixel gives s =
    // 2000 and h = 1000; around a centre at (2500, 2000) the square runs from (1500, 1000) to
    // (3500, 3000).
    const double s = SceneSize / std::abs(Redcorrect_scale), h = s / 2.0;
    const QList<QPointF> sorted = m_ninePointsCorrection ? m_ninePointsCorrection->sort3x3GridCircles(points) : points;
    if (sorted.size() != 9)
        return;
    const cv::Point2f c(float(sorted[4].x()), float(sorted[4].y()));
    const std::vector<cv::Point2f> corners = {{float(c.x - h), float(c.y - h)},
                                              {float(c.x + h), float(c.y - h)},
                                              {float(c.x + h), float(c.y + h)},
                                              {float(c.x - h), float(c.y + h)}};
    const cv::Rect r = cv::boundingRect(corners);
    if (r.width <= 0 || r.height <= 0 || image.empty())
        return;
    // The square may reach beyond the picture, and taking a region outside a cv::Mat throws, so it
    // is cut to the image first.
    const cv::Rect clipped = r & cv::Rect(0, 0, image.cols, image.rows);
    if (clipped.empty()) {
        qWarning() << "ROI超出图像范围";
        return;
    }
    const cv::Mat crop = image(clipped).clone();
    qDebug() << "截取图像宽度:" << crop.cols;
    qDebug() << "截取图像高度:" << crop.rows;
    qDebug() << "场镜大小：" << SceneSize;
    // Pixels per millimetre, the inverse direction of Redcorrect_scale: 2000 columns over 100 mm
    // give 20. It has to be set before saveRoiResult, which stores it.
    RedMesure_Scale = double(crop.cols) / SceneSize;
    // The rectangle is saved as computed, before clipping.
    saveRoiResult(cv::Rect_<double>(r.x, r.y, r.width, r.height));
    if (m_videoThread) {
        // The reload comes after saving, so that the thread can pick up the values just written.
        m_videoThread->ReceiveCalibraion();
        m_videoThread->setCorrectedOutput(true);
        if (!m_videoThread->isRunning())
            m_videoThread->start();
    }
    qDebug() << "计算换算比例scale" << RedMesure_Scale;
    if (RedMesure_Scale != 0)
        prompt(QT_TR_NOOP("工作区域校正成功"));
    else
        prompt(QT_TR_NOOP("工作区域校正失败，请重新矫正"));
}

void VisualCorrection::saveRoiResult(cv::Rect_<double> roi)
{
    // The four numbers are stored as one text in the order x, y, width, height; whoever reads the
    // entry has to split it in that order.
    const QString text = QStringLiteral("%1,%2,%3,%4").arg(roi.x, 0, 'g', -1).arg(roi.y, 0, 'g', -1)
                             .arg(roi.width, 0, 'g', -1).arg(roi.height, 0, 'g', -1);
    qDebug() << "保存的矫正比例" << RedMesure_Scale;
    qDebug() << "ROI序列化：" << text;
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get("ConfigSettings"));
    if (!settings) {
        qWarning() << "VisualCorrection.cpp/saveRoiResult 未注册ConfigSettings，不保存";
    } else {
        const QString group = "VisionCorrection";
        settings->Set(group, "m_roiRect", text);
        settings->Set(group, "Redcorrect_scale", Redcorrect_scale);
        settings->Set(group, "Redcorrect_scaleY", Redcorrect_scaleY);
        settings->Set(group, "Bluecorrect_scale", Bluecorrect_scale);
        settings->Set(group, "RedMesure_Scale", RedMesure_Scale);
        settings->Set(group, "BlueMesure_Scale", BlueMesure_Scale);
        settings->Set(group, "ImageWidth", ImageWidth);
        settings->Set(group, "ImageHeight", ImageHeight);
        // Synchronised before sendROI goes out, so a listener that reads the settings in response
        // finds the new values. The signal is emitted even if there were no settings to write to.
        settings->sync();
    }
    emit sendROI();
}

// ---- Image saving ----

void VisualCorrection::on_saveImgBtn_clicked()
{
    if (m_currentImage.empty()) {
        prompt(QT_TR_NOOP("当前没有图像可保存"));
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/temp";
    if (!QDir().mkpath(folder)) {
        VisionPrompt::show(tr("无法创建文件夹: ") + folder);
        return;
    }
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    const QString original = folder + "/Original_" + stamp + ".png";
    const QString corrected = folder + "/Corrected_" + stamp + ".png";
    // Collects the failures of both pictures, so that one failing does not stop the other and the
    // operator gets a single message. Empty at the end means that both were written.
    QString errors;
    bool written = false;
    // imwrite can report trouble by exception as well as by returning false. Both end up as
    // written == false, and the corrected picture is still attempted.
    try {
        written = cv::imwrite(original.toLocal8Bit().toStdString(), m_currentImage);
    } catch (const cv::Exception &e) {
        qWarning() << "VisualCorrection.cpp/on_saveImgBtn_clicked" << e.what();
    }
    if (written)
        qDebug() << "原图保存成功:" << original;
    else
        errors += tr("原图保存失败; ");
    auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    if (!thread) {
        errors += tr("无法获取视频处理线程; ");
    } else {
        // Works on a clone, so the stored frame keeps its original pixels whatever the processing
        // does to its input.
        const cv::Mat fixed = thread->calibraionImageFull(m_currentImage.clone());
        if (fixed.empty())
            errors += tr("校正后图像为空; ");
        else if (NinePointsCorrection::cvMatToQImage(fixed).save(corrected))
            qDebug() << "校正图保存成功:" << corrected;
        else
            errors += tr("校正图保存失败; ");
    }
    if (errors.isEmpty())
        VisionPrompt::show(tr("图像保存成功！\n路径: %1").arg(folder));
    else
        VisionPrompt::show(tr("保存过程出错: ") + errors);
}

// ---- Small slots ----

void VisualCorrection::on_SetParametersMirrorBtn_clicked()
{
    qDebug() << "振镜参数";
    // qobject_cast checks the real type, so a wrong object under this name gives null and a log
    // line.
    auto *mirror = qobject_cast<MirrorParamWidget *>(static_cast<QObject *>(ServiceManage::Get("MirrorParamWidget")));
    if (!mirror) {
        qWarning() << "VisualCorrection.cpp/on_SetParametersMirrorBtn_clicked 未注册MirrorParamWidget";
        return;
    }
    mirror->setDisplayImg();
    mirror->show();
}

void VisualCorrection::on_xTestBtn_clicked()
{
    findChild<QStackedWidget *>("stackedWidget_2")->setCurrentIndex(1);
}

void VisualCorrection::on_xTestBtn_2_clicked()
{
    findChild<QStackedWidget *>("stackedWidget_2")->setCurrentIndex(0);
}

void VisualCorrection::on_RevokeBtn_clicked()
{
    // Tested here as well as through the button's state, because the button starts out enabled
    // before the viewer has reported anything.
    if (m_imageView->canUndo())
        m_imageView->undo();
}

void VisualCorrection::on_restoreBtn_clicked()
{
    if (m_imageView->canRedo())
        m_imageView->redo();
}

// ---- Test patterns ----

std::vector<cv::Point2f> VisualCorrection::generateGridPoints(int count, double half)
{
    std::vector<cv::Point2f> points;
    if (count <= 0)
        return points;
    // A single point goes to the centre; the step formula would divide by zero.
    if (count == 1)
        return {cv::Point2f(0.0f, 0.0f)};
    const double step = 2.0 * half / (count - 1);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            points.emplace_back(float(i * step - half), float(j * step - half));
    return points;
}

// Outline of a centred square with n extra points on each side, 4 * (n + 1) in total. Side 100
// with n = 1 gives eight points: (-50, -50), (0, -50), (50, -50), (50, 0), (50, 50), (0, 50),
// (-50, 50) and (-50, 0). The first point is not repeated, so whoever draws the outline has to
// close it.
std::vector<cv::Point2f> VisualCorrection::generateSquarePoints(double side, int n)
{
    // The negated form also rejects NaN. Both checks throw, so callers test their values
    // beforehand, as the simulation methods do with F.
    if (!(side > 0))
        throw std::invalid_argument("正方形边长必须大于0");
    if (n < 0)
        throw std::invalid_argument("插入点数不能为负数");
    const double h = side / 2.0, step = side / (n + 1);
    std::vector<cv::Point2f> points;
    points.reserve(size_t(4) * (n + 1));
    for (int i = 0; i <= n + 1; ++i)
        points.emplace_back(float(i * step - h), float(-h));
    // Starts at 1 because the corner was already added by the previous side. The last side also
    // stops one short of the starting corner.
    for (int i = 1; i <= n + 1; ++i)
        points.emplace_back(float(h), float(i * step - h));
    for (int i = 1; i <= n + 1; ++i)
        points.emplace_back(float(h - i * step), float(h));
    for (int i = 1; i <= n; ++i)
        points.emplace_back(float(-h), float(h - i * step));
    return points;
}

std::vector<cv::Point2f> VisualCorrection::generateTestRectPoints(double side, int n)
{
    qDebug() << "生成矩形点集";
    return generateSquarePoints(side, n);
}

namespace {

// The inner lines of a g×g grid over the field, each from -0.8·size to 0.8·size with n+2 points.
std::vector<cv::Point2f> gridLines(int g, double size, int n, bool horizontal)
{
    std::vector<cv::Point2f> points;
    if ((g != 3 && g != 5 && g != 7 && g != 9) || n < 0)
        return points; // n = -1 would divide by zero
    const double length = 1.6 * size;
    // Grid 5 over a field of 100 gives k = 1 to 3 and offsets of -25, 0 and 25; the border lines
    // are not included. The middle line is set to exactly 0 to keep rounding out of it. The lines
    // follow one another without a separator, so the reader has to know that each has n + 2
    // points.
    for (int k = 1; k <= g - 2; ++k) {
        const double o = 2 * k == g - 1 ? 0.0 : k * size / (g - 1) - size / 2.0;
        for (int i = 0; i <= n + 1; ++i) {
            const double t = -0.8 * size + i * length / (n + 1);
            points.push_back(horizontal ? cv::Point2f(float(t), float(o)) : cv::Point2f(float(o), float(t)));
        }
    }
    return points;
}

} // namespace

std::vector<cv::Point2f> VisualCorrection::generateHorizontalLinePoints(double size, int n) const
{
    qDebug() << "生成水平线点集";
    return gridLines(m_gridSize, size, n, true);
}

std::vector<cv::Point2f> VisualCorrection::generateVerticalLinePoints(double size, int n) const
{
    qDebug() << "生成垂直线点集";
    return gridLines(m_gridSize, size, n, false);
}

void VisualCorrection::SimulateRectsData(std::vector<double> bx, std::vector<double> by, float F,
                                         std::vector<std::vector<cv::Point2f>> &out)
{
    if (!(F > 0) || !std::isfinite(F))
        return;
    // Produces squares in steps of 10 mm up to the field size, at most 1000. A field of 100 gives
    // ten, and one below 10 gives none.
    for (int k = 1; k <= 1000 && F >= 10.0f * k; ++k) {
        // The side is in galvo units, with 65535 for the whole field: for F = 100 the first square
        // measures 6553.5 and the tenth 65535.
        std::vector<cv::Point2f> square = generateSquarePoints(k * 655350.0 / F, 40);
        for (cv::Point2f &p : square) {
            const cv::Point2f d = CorrectionMath::getDistortionPointFromT(p, bx, by, 2);
            // Back from galvo units to millimetres, then to 50 path units per millimetre.
            p = cv::Point2f(d.x * F / 65535.0f * 50.0f, d.y * F / 65535.0f * 50.0f);
        }
        out.push_back(std::move(square));
    }
}

void VisualCorrection::SimulateRectsAngleData(std::vector<double> bx, std::vector<double> by, float F,
                                              std::vector<std::vector<cv::Point2f>> &out) const
{
    if (!(F > 0) || !std::isfinite(F))
        return;
    out.push_back(CorrectionMath::applyCorrectionAndTransform(generateTestRectPoints(F, 70), bx, by, F));
    for (const bool horizontal : {true, false}) {
        const std::vector<cv::Point2f> mapped = CorrectionMath::applyCorrectionAndTransform(
            horizontal ? generateHorizontalLinePoints(F, 70) : generateVerticalLinePoints(F, 70), bx, by, F);
        // Cuts the flat list back into single lines: 70 inserted points and two ends make 72.
        // Changing the 70 above means changing the 72 here too, otherwise points of different
        // lines would be joined.
        for (size_t i = 0; i + 72 <= mapped.size(); i += 72)
            out.emplace_back(mapped.begin() + long(i), mapped.begin() + long(i + 72));
    }
}

QPainterPath VisualCorrection::s_convertToQPainterPath(const std::vector<std::vector<cv::Point2f>> &lines)
{
    QPainterPath path;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        path.moveTo(lines[i][0].x, lines[i][0].y);
        for (size_t j = 1; j < lines[i].size(); ++j)
            path.lineTo(lines[i][j].x, lines[i][j].y);
        // The first line is taken to be an outline and gets its closing edge; the others stay
        // open.
        if (i == 0)
            path.closeSubpath();
    }
    return path;
}

// Draws a grid of rows x cols points with the present coefficients applied. The points have to
// come row by row and in galvo units, where 65535 is the full field.
void VisualCorrection::sendTestCorRect(std::vector<cv::Point2f> points, int rows, int cols)
{
    int size = 0;
    if (!fieldSize(size))
        return;
    if (rows < 1 || cols < 1 || points.empty()) {
        qWarning() << "警告: 网格参数无效";
        return;
    }
    // Multiplied as 64-bit values, so that large arguments cannot overflow int and match by
    // accident. The indexing below depends on this equality.
    if (qint64(points.size()) != qint64(rows) * cols) {
        qWarning() << "警告: 点集数量与网格尺寸不匹配";
        return;
    }
    std::vector<QPointF> mapped;
    for (const cv::Point2f &p : points) {
        const cv::Point2f d = CorrectionMath::getDistortionPointFromT(p, b_x1, b_y1, 2);
        // Scales galvo units to the field size and then to 50 path units per millimetre: 65535 at
        // a field of 100 becomes 5000.
        mapped.emplace_back(float(d.x * double(size) / 65535.0) * 50.0, float(d.y * double(size) / 65535.0) * 50.0);
    }
    QPainterPath path;
    // First the lines along the rows, then those along the columns over the same points. Point (r,
    // c) sits at r * cols + c, for example 5 for row 1 and column 2 of a 3x3 grid.
    for (int r = 0; r < rows; ++r) {
        path.moveTo(mapped[size_t(r) * cols]);
        for (int c = 1; c < cols; ++c)
            path.lineTo(mapped[size_t(r) * cols + c]);
    }
    for (int c = 0; c < cols; ++c) {
        path.moveTo(mapped[size_t(c)]);
        for (int r = 1; r < rows; ++r)
            path.lineTo(mapped[size_t(r) * cols + c]);
    }
    emit StandardRectangle(path);
}
