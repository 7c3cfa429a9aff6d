/*
 * Runs the 3D inner-engraving window: it loads a model into a Domain view, lets the operator turn,
 * move and scale it, and passes the form's values to an Engrave3DJob for preview and marking.
 * Slicing is a round trip: the mark button asks the job, the Domain slices, and its contours come
 * back through a signal to the job. The size and scale boxes mirror the view, so the code that
 * fills in sizes blocks their signals. m_modelLoaded gates preview, marking and the floating bar.
 * Later init steps of the constructor use objects made by earlier ones.
 */
#include "stl3D/stl3DModelWidget.h"

#include "CommonApi.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefOrderPanel.h"
#include "stl3D/ReliefServicePage.h"
#include "stl3D/stl3DModelWidgetForm.h"
#include "Voxtra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QTextEdit>
#include <QLabel>
#include <algorithm>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>

#include <cmath>

// A macro rather than a function, so that __LINE__ and Q_FUNC_INFO are those of the place that
// logs.
#define S3D_LOG QMessageLogger("stl3D.cpp/stl3DModelWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {

// Group and key under which showModel stores the folder of the last model and the open dialog
// finds it again.
const QString kModelSystemGroup = QStringLiteral("System");
const QString kEngraving3D = QStringLiteral("Engraving3D");

// The UI font family of the pages' message boxes and lists.
const char *const kModelUiFont = "Noto Sans CJK SC";

// One laser source: code is matched against the list from Gravcore, text is translated when the
// combo box is filled, and light becomes the item's data, which controls() reads back.
struct SourceEntry
{
    int code;
    const char *text;
    int light;
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools; its context has to stay the
// class name, or tr() will not find the translations. A code without a row here, such as 6, adds
// nothing to the combo box.
constexpr SourceEntry kSources[] = {
    {1, QT_TRANSLATE_NOOP("stl3DModelWidget", "光纤"), 1},
    {2, QT_TRANSLATE_NOOP("stl3DModelWidget", "MOPA"), 1},
    {4, QT_TRANSLATE_NOOP("stl3DModelWidget", "UV(紫外)"), 1},
    {0, QT_TRANSLATE_NOOP("stl3DModelWidget", "蓝光"), 0},
    {3, QT_TRANSLATE_NOOP("stl3DModelWidget", "CO2(二氧化碳)"), 0},
    {5, QT_TRANSLATE_NOOP("stl3DModelWidget", "光源5"), 0},
    {7, QT_TRANSLATE_NOOP("stl3DModelWidget", "UV1(紫外)"), 0},
};

} // namespace

// The order of the steps matters. The job must exist before initGenDataWidget connects to it, the
// view before the bar that is given it, and the bar before initWidget, which hides it.
// connectControls comes after the steps that set starting values, so those values do not run the
// handlers that act on the view.
stl3DModelWidget::stl3DModelWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_stl3DModelWidget)
{
    m_appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    m_idPasswordPath = m_appDataPath + QStringLiteral("/MarkConfig/IDPassword.ini");
    ui->setupUi(this);
    // Each of these services may be null: the calls this page makes through them are behind a null
    // test.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("3D内雕"));
    ui->scrollArea->setAutoFillBackground(false);

    m_job = new Engrave3DJob(m_gravcore, m_comNetwork, this);
    initLaserSource();
    hideFunction();
    init3DView();
    initQuick3DOperationBar();
    initWidget();
    initSliderAndEditor();
    initGenDataWidget();
    initdenseSpinBoxRanges();
    connectControls();
    // The page filters its own events, which is how eventFilter gets to see its moves and double
    // clicks.
    installEventFilter(this);

    // The panel is at most 500 wide: in the longer languages its captions wrap to stay inside it
    // instead of pushing the buttons at the right out of view.
    // Section headers (a caption beside a line) stay on one line.
    for (QLabel *caption : ui->scrollAreaWidgetContents->findChildren<QLabel *>())
        if (!caption->text().isEmpty() && !caption->property("sectionHeader").toBool())
            caption->setWordWrap(true);
    // Measured after the captions were set to wrap, because wrapping changes the size hint. With a
    // maximum of 500, a hint of 430 gives a minimum width of 450, while a hint of 490 would give
    // 510 and is held at 500.
    ui->scrollAreaWidgetContents->adjustSize();
    ui->scrollArea->setMinimumWidth(
        std::min(ui->scrollAreaWidgetContents->sizeHint().width() + 20, ui->scrollArea->maximumWidth()));

    // The dialog comes from the service registry and is not created here. When it is null, neither
    // connection is made and the two Popup methods return at once.
    m_markTipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    if (m_markTipDialog) {
        connect(m_markTipDialog, &MarkTipDialog::confirmBtnClicked, this, [this] { m_job->finish(); });
        // Repeats a mark from the dialog, with the values the controls hold now. A non-zero answer
        // from markAgain means the model has to be sliced again, so the progress dialog opens and
        // the view starts; the new contours reach the job through onSlicingResult. On zero there
        // is nothing more to do here.
        connect(m_markTipDialog, &MarkTipDialog::markSignal, this, [this] {
            if (!stl3DMode || !m_modelLoaded)
                return;
            if (m_job->markAgain(controls()) != 0) {
                m_genDataDialog->showDialog(tr("正在提取轮廓"), true);
                m_domain->engrave(Engrave3DJob::engraveRequest(controls()));
            }
        });
    }

    // Has to run before the two lines below: until then ui->m_logoutBtn and the other service
    // pointers do not lead to the widgets of the panels.
    initServicePage();
    ui->m_logoutBtn->hide();
    updateControlsShow(false);
    S3D_LOG.debug() << "3D库对象构造函数创建成功";
}

// Only the holder of the widget pointers is deleted by hand; the widgets themselves go with this
// page through QObject parentage.
stl3DModelWidget::~stl3DModelWidget()
{
    delete ui;
}

// Styles every combo box the page has at this moment, then fills the source list in two passes:
// entries with light 1 first, the others after them, each pass keeping the order of the reported
// codes. The codes 0 and 1, in that order, therefore list 光纤 before 蓝光.
void stl3DModelWidget::initLaserSource()
{
    for (QComboBox *combo : findChildren<QComboBox *>())
        styleComboBox(combo);
    const QList<int> codes = m_gravcore ? m_gravcore->getLaserSources() : QList<int>();
    QComboBox *combo = ui->comboBox_LayserSource;
    // Keeps clearing and refilling from emitting index changes while the list is half built.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const bool first : {true, false})
        for (const int code : codes)
            for (const SourceEntry &e : kSources)
                if (e.code == code && (e.light == 1) == first)
                    combo->addItem(tr(e.text), e.light);
    // Also reached when there is no Gravcore service, since the code list is then empty.
    if (codes.isEmpty()) {
        S3D_LOG.debug() << "当前光源为空";
        combo->addItem(tr("光纤"));
        combo->addItem(tr("蓝光"));
    }
}

// Gives a combo box its own list view, so that the drop-down can be styled and long entries scroll
// sideways instead of being cut with an ellipsis.
void stl3DModelWidget::styleComboBox(QComboBox *combo)
{
    auto *view = new QListView(combo);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    combo->setMaxVisibleItems(6);
    // setView moves the view from the combo box into the popup container. The parentWidget() call
    // below relies on this: made earlier, it would return the combo box itself, which would then
    // get the popup's window flags.
    combo->setView(view);
    view->setStyleSheet(QStringLiteral(
        "QListView {   border: 1px solid rgb(230, 230, 230);   border-radius: 4px;   background: rgb(255, 255, 255);   "
        "outline: none;   padding-top: 6px;   padding-left: 6px;   padding-bottom: 6px;}QListView::item {    "
        "font-family: %1;    font-size: 14px;    min-width: 64px;    min-height: 32px;    border-radius: 3px;    "
        "background: rgb(255, 255, 255);    color: rgb(0, 0, 0);    padding-left: 16px;}QListView::item:selected {   "
        "background: #158cc5;   color: #ffffff;   border-bottom:2px solid #ffffff;}")
                             .arg(QLatin1String(kModelUiFont)));
    // The container is a top-level window with a frame and background of its own; without these
    // settings it would show behind the rounded corners of the list.
    if (QWidget *container = view->parentWidget()) {
        container->setWindowFlags(container->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        container->setAttribute(Qt::WA_TranslucentBackground);
        container->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
    }
}

// Gives two decimals for steps of 1 and more, and one more for each power of ten below that, up to
// 7. A step of 0.5 gives 3 and a step of 0.05 gives 4. The limits are float literals, so that a
// float step of 0.1f compares equal to its limit.
int stl3DModelWidget::calculateDecimals(float step)
{
    if (step >= 1)
        return 2;
    if (step >= 0.1f)
        return 3;
    if (step >= 0.01f)
        return 4;
    if (step >= 0.001f)
        return 5;
    if (step >= 0.0001f)
        return 6;
    return 7;
}

// Shows a notice and blocks until it is closed, unless m_messageSink is set: then the text goes
// there and no box is opened. The job's refusals and the messages of the service panels pass
// through here too.
void stl3DModelWidget::showMessageBox(const QString &text)
{
    if (m_messageSink) {
        m_messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::Ok, this,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setMinimumSize(500, 100);
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    ok->setText(tr("确定"));
    ok->setMinimumSize(40, 25);
    ok->setFont(QFont(QLatin1String(kModelUiFont), 10));
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: "
                                     "4px;}QPushButton:hover{background-color: #02b5ec;}"));
    box.exec();
}

// Returns true only for an explicit Yes. No is the default button, so pressing Enter straight away
// declines, and closing the box declines as well. A set m_questionSink answers in place of the
// box.
bool stl3DModelWidget::askYesNo(const QString &text)
{
    if (m_questionSink)
        return m_questionSink(text);
    QMessageBox box(QMessageBox::Warning, tr("提示"), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void stl3DModelWidget::toggleMaximize()
{
    if (isMaximized()) {
        S3D_LOG.debug() << "正常显示";
        showNormal();
    } else {
        S3D_LOG.debug() << "最大化显示";
        showMaximized();
    }
}

// The bar and its move widget are shown and hidden by separate calls, so both are needed to keep
// them together.
void stl3DModelWidget::setQuick3DBarVisual(bool visible)
{
    m_quick3DBar->setVisible(visible);
    m_quick3DBar->setMoveWidgetVisible(visible);
}

// Follows signedInChanged of the account panel. It uses the ui pointers without null tests, so the
// panels must keep widgets under the object names that initServicePage looks up.
void stl3DModelWidget::updateControlsShow(bool loggedIn)
{
    ui->groupBox_loginGroup->setVisible(!loggedIn);
    ui->orderGroup->setVisible(loggedIn);
    ui->payDownloadGroup->setVisible(loggedIn);
    ui->m_loginBtn->setEnabled(!loggedIn);
    ui->userRegistrationBtn->setEnabled(!loggedIn);
    ui->m_logoutBtn->setEnabled(loggedIn);
}

// Hides controls without removing them. Some still count: controls() goes on reading the stride
// and dither boxes, so the values they hold while hidden reach the job and the slicing request.
void stl3DModelWidget::hideFunction()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->focusBtn, ui->label_18, ui->doubleSpinBox_spinX, ui->doubleSpinBox_spinY, ui->doubleSpinBox_spinZ,
             ui->label_3, ui->doubleSpinBox_axisDepth, ui->label_4, ui->doubleSpinBox_correctDepth, ui->label_13,
             ui->doubleSpinBox_XYSpacing, ui->label_14, ui->doubleSpinBox_XYMaxSpacing, ui->label_15,
             ui->doubleSpinBox_ZSpacing, ui->label_16, ui->spinBox_plieNumber, ui->label_17, ui->spinBox_markNumber})
        w->hide();
    ui->scrollArea->update();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_10, ui->doubleSpinBox_stride, ui->label_24,
                                                       ui->doubleSpinBox_ditherCoefficient, ui->label_44,
                                                       ui->ImgToRefileBtn})
        w->hide();
}

// Embeds the Domain, which brings a menu bar and status bar of its own, as a plain view: both bars
// are hidden, and the ignored size policy lets the layout give it whatever space there is.
void stl3DModelWidget::init3DView()
{
    m_domain = new Domain(this);
    m_domain->setWindowFlags(Qt::FramelessWindowHint);
    m_domain->menuBar()->hide();
    m_domain->statusBar()->hide();
    m_domain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->viewLayout->setContentsMargins(0, 0, 0, 0);
    ui->viewLayout->setSpacing(0);
    ui->viewLayout->addWidget(m_domain, 1);
    m_domain->show();
    // The return path of m_domain->engrave(): the finished contours arrive here and are handed to
    // the job.
    connect(m_domain, &Domain::sendAllContours, this, &stl3DModelWidget::onSlicingResult);
}

// Creates the floating bar and connects it to the view, so init3DView must have run. The bar is
// not put in a layout; placeBar positions it.
void stl3DModelWidget::initQuick3DOperationBar()
{
    m_quick3DBar = new Quick3DOperationBar(this);
    m_quick3DBar->setDomainWidget(m_domain);
    // A custom QWidget subclass paints a style sheet background only with this attribute.
    m_quick3DBar->setAttribute(Qt::WA_StyledBackground);
    m_quick3DBar->setStyleSheet(QStringLiteral("background-color: white;"));
    // A changed view can change which extent lies along which axis, so the size boxes are read
    // again at the scale in force.
    connect(m_quick3DBar, &Quick3DOperationBar::sendChangeView, this, [this] {
        fillModelSizes(float(ui->doubleSpinBox_ScaleModel->value()));
        S3D_LOG.debug() << "视角变换，更新模型尺寸";
    });
    connect(m_quick3DBar, &Quick3DOperationBar::sendmoveView, this, &stl3DModelWidget::modelmove);
    connect(m_quick3DBar, &Quick3DOperationBar::sendrotateView, this, &stl3DModelWidget::modelrotate);
}

// Puts the form back to its starting values. It runs once in the constructor, before the handlers
// are connected, and again for each model shown, when they are live: a skew box that was not at 0
// then moves the view back, and a cleared checkBox_hideCrystal makes the crystal visible again.
void stl3DModelWidget::initWidget()
{
    m_quick3DBar->hide();
    m_quick3DBar->setMoveWidgetVisible(false);
    ui->lineEdit_ZaxisHeight->setText(DecimalInput::fromPlain(QStringLiteral("1.0")));
    ui->checkBox_textureImage->hide();
    ui->lineEdit_textureImage->hide();
    // Blocked so that resetting the three angles does not send rotations to the view.
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_spinX, ui->doubleSpinBox_spinY, ui->doubleSpinBox_spinZ}) {
        const QSignalBlocker block(s);
        s->setValue(0);
    }
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_skewX, ui->doubleSpinBox_skewY, ui->doubleSpinBox_skewZ,
                              ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize, ui->doubleSpinBox_ModelZSize,
                              ui->doubleSpinBox_XYSpacing, ui->doubleSpinBox_XYMaxSpacing, ui->doubleSpinBox_ZSpacing})
        s->setValue(0);
    // setValue does not emit editingFinished, the signal the scale handler listens to, so this
    // changes the box without scaling the view.
    ui->doubleSpinBox_ScaleModel->setValue(1);
    ui->spinBox_plieNumber->setValue(0);
    ui->spinBox_markNumber->setValue(0);
    ui->doubleSpinBox_refractiveIndex->setValue(0.65);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_10, ui->doubleSpinBox_stride, ui->label_24,
                                                       ui->doubleSpinBox_ditherCoefficient, ui->label_25,
                                                       ui->doubleSpinBox_mergeCoefficient}) {
        // A hidden widget whose policy retains its size would leave a gap in the form, so that is
        // switched off before hiding.
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(false);
        w->setSizePolicy(p);
        w->hide();
    }
    ui->checkBox_textureImage->setEnabled(false);
    ui->checkBox_ReturnOldPos->setEnabled(false);
    ui->checkBox_hideCrystal->setChecked(false);
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_CrystalXSize, ui->doubleSpinBox_CrystalYSize,
                              ui->doubleSpinBox_CrystalZSize, ui->doubleSpinBox_axisDepth,
                              ui->doubleSpinBox_correctDepth})
        s->setValue(0);
    ui->frequency_Slider->setValue(30);
    ui->power_Slider->setValue(60);
    ui->dotDelay_Slider->setValue(120);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_26, ui->doubleSpinBox_stlDensity, ui->label_27,
                                                       ui->spinBox_stlLayer, ui->label_28, ui->doubleSpinBox_objDensity,
                                                       ui->label_29, ui->doubleSpinBox_objSparse})
        w->hide();
    // These hidden boxes are still read by controls(), so the defaults set here are the densities
    // used for slicing.
    ui->doubleSpinBox_stlDensity->setValue(3238.67);
    ui->spinBox_stlLayer->setValue(1);
    ui->doubleSpinBox_objDensity->setValue(4488.2);
    ui->doubleSpinBox_objSparse->setValue(738.458);
}

// Ties each slider to its edit in both directions. This does not loop: textEdited is emitted for
// typing only, not for the setText call made when the slider moves.
void stl3DModelWidget::initSliderAndEditor()
{
    const std::pair<QSlider *, QLineEdit *> pairs[] = {{ui->frequency_Slider, ui->lineEdit_frequency},
                                                      {ui->power_Slider, ui->lineEdit_power},
                                                      {ui->dotDelay_Slider, ui->lineEdit_dotDelay}};
    // Same order as the pairs above, since the loop picks the units by position.
    const char *placeholders[] = {"KHz", "%", "us"};
    int i = 0;
    for (const auto &[slider, edit] : pairs) {
        edit->setPlaceholderText(QLatin1String(placeholders[i++]));
        // The init capture copies the pointer into the lambda, which outlives the loop and its
        // structured binding.
        connect(slider, &QSlider::valueChanged, edit, [edit = edit](int v) { edit->setText(QString::number(v)); });
        connect(edit, &QLineEdit::textEdited, slider, [slider = slider](const QString &text) {
            double v = 0;
            if (!DecimalInput::parse(text, v))
                return;
            // The clamp works on the double, before the cast, so a very large number ends at the
            // slider's maximum instead of overflowing int. On a slider from 0 to 100, "45.9"
            // becomes 45 and "250" becomes 100.
            const double clamped = qBound(double(slider->minimum()), std::trunc(v), double(slider->maximum()));
            // A value that moves the slider comes back into the edit as the slider's own.
            slider->setValue(int(clamped));
        });
    }
}

// Connects the one progress dialog to its two sources: the view reports slicing as a percentage,
// the job its own texts, titles and the opening and closing. Both m_job and m_domain must have
// been created before this runs.
void stl3DModelWidget::initGenDataWidget()
{
    m_genDataDialog = new LaserProgressDialog(this);
    // Cancelling goes to the job alone; when the slicing has to end as well, the job asks for it
    // through algorithmStopRequested, connected below.
    connect(m_genDataDialog, &LaserProgressDialog::cancelRequested, m_job, &Engrave3DJob::cancel);
    if (m_domain)
        connect(m_domain, &Domain::sendAlgoProgress, m_genDataDialog,
                [this](int v) { m_genDataDialog->setProgressText(QString::number(v) + QLatin1Char('%')); });
    connect(m_job, &Engrave3DJob::progressText, m_genDataDialog, &LaserProgressDialog::setProgressText);
    connect(m_job, &Engrave3DJob::progressOpened, m_genDataDialog, [this](const QString &title, bool cancel) {
        m_genDataDialog->showDialog(title, cancel);
        m_genDataDialog->setCancelButtonVisible(cancel);
    });
    connect(m_job, &Engrave3DJob::progressTitle, m_genDataDialog, &LaserProgressDialog::setProgressTitle);
    connect(m_job, &Engrave3DJob::cancelVisible, m_genDataDialog, &LaserProgressDialog::setCancelButtonVisible);
    connect(m_job, &Engrave3DJob::progressClosed, m_genDataDialog, &LaserProgressDialog::hideDialog);
    // Reaches the operator through showMessageBox, so a set message sink receives refusals too.
    connect(m_job, &Engrave3DJob::refused, this, &stl3DModelWidget::showMessageBox);
    connect(m_job, &Engrave3DJob::shapePlaced, this, &stl3DModelWidget::canvasNote);
    // The link's state shows where the operator is looking while the job waits for it.
    connect(m_job, &Engrave3DJob::statusText, m_genDataDialog, &LaserProgressDialog::setProgressTitle);
    connect(m_job, &Engrave3DJob::markTipRequested, this, &stl3DModelWidget::PopupMarkTipWidget);
    connect(m_job, &Engrave3DJob::previewTipRequested, this, &stl3DModelWidget::PopupPreviewWidget);
    connect(m_job, &Engrave3DJob::algorithmStopRequested, this, [this] {
        if (m_domain)
            m_domain->stopExecutingAlgo();
    });
}

// Derives range and step from each default: half to one and a half times the value, in steps of
// one hundredth. For 3238.67 that is about 1619.34 to 4858.01 with a step of 32.3867, so one step
// up gives 3271.06.
void stl3DModelWidget::initdenseSpinBoxRanges()
{
    struct Dense
    {
        QDoubleSpinBox *box;
        float d;
        const char *tip;
        // Decimals used for the three numbers in the tooltip; the box itself always shows two.
        int decLo, decHi, decDefault;
    };
    const Dense boxes[] = {
        {ui->doubleSpinBox_stlDensity, 3238.67f, QT_TR_NOOP("无纹理模型稠密度\n范围: %1 ~ %2\n默认值: %3"), 4, 4, 6},
        {ui->doubleSpinBox_objDensity, 4488.21f, QT_TR_NOOP("有纹理模型稠密度\n范围: %1 ~ %2\n默认值: %3"), 6, 6, 6},
        {ui->doubleSpinBox_objSparse, 738.458f, QT_TR_NOOP("有纹理模型稀疏度\n范围: %1 ~ %2\n默认值: %3"), 5, 5, 5},
    };
    for (const Dense &b : boxes) {
        const float lo = b.d * 0.5f, hi = b.d * 1.5f, step = b.d / 100.0f;
        b.box->setDecimals(2);
        b.box->setRange(lo, hi);
        b.box->setSingleStep(step);
        b.box->setToolTip(tr(b.tip)
                              .arg(DecimalInput::display(double(lo), b.decLo))
                              .arg(DecimalInput::display(double(hi), b.decHi))
                              .arg(DecimalInput::display(double(b.d), b.decDefault)));
        // Set last, because setValue clamps to the range in force. An earlier value, such as the
        // one from initWidget, was still subject to the previous range.
        b.box->setValue(b.d);
    }
}

// Connects the model, crystal, preview, mark and Z axis controls. Scale and size listen to
// editingFinished, so a half-typed number does not resize the model; rotation, skew and crystal
// follow each change at once.
void stl3DModelWidget::connectControls()
{
    connect(ui->openReliefFileBtn, &QPushButton::clicked, this, &stl3DModelWidget::on_openReliefFileBtn_clicked);
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_spinX, ui->doubleSpinBox_spinY, ui->doubleSpinBox_spinZ})
        connect(s, &QDoubleSpinBox::valueChanged, this, &stl3DModelWidget::onRotationChanged);
    const QDoubleSpinBox *skews[] = {ui->doubleSpinBox_skewX, ui->doubleSpinBox_skewY, ui->doubleSpinBox_skewZ};
    // The lambda captures the axis by value, so one handler serves all three boxes.
    for (int axis = 0; axis < 3; ++axis)
        connect(skews[axis], &QDoubleSpinBox::textChanged, this,
                [this, axis](const QString &text) { onSkewTextChanged(axis, text); });
    connect(ui->doubleSpinBox_ScaleModel, &QDoubleSpinBox::editingFinished, this,
            &stl3DModelWidget::on_doubleSpinBox_ScaleModel_editingFinished);
    const QDoubleSpinBox *sizes[] = {ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize,
                                     ui->doubleSpinBox_ModelZSize};
    for (int axis = 0; axis < 3; ++axis)
        connect(sizes[axis], &QDoubleSpinBox::editingFinished, this, [this, axis] { onSizeEditingFinished(axis); });
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_CrystalXSize, ui->doubleSpinBox_CrystalYSize,
                              ui->doubleSpinBox_CrystalZSize})
        connect(s, &QDoubleSpinBox::valueChanged, this, &stl3DModelWidget::onCrystalChanged);
    // The box says hide while the view takes visible, hence the inverted test.
    connect(ui->checkBox_hideCrystal, &QCheckBox::stateChanged, this,
            [this](int state) { m_domain->setCrystalVisibility(state != Qt::Checked); });
    connect(ui->previewBtn, &QPushButton::clicked, this, &stl3DModelWidget::on_previewBtn_clicked);
    connect(ui->markBtn, &QPushButton::clicked, this, &stl3DModelWidget::on_markBtn_clicked);
    connect(ui->stopBtn, &QPushButton::clicked, this, &stl3DModelWidget::on_stopBtn_clicked);
    connect(ui->focusBtn, &QPushButton::clicked, this, &stl3DModelWidget::on_focusBtn_clicked);
    // Both buttons use the distance in lineEdit_ZaxisHeight and differ only in sign.
    connect(ui->upwardBtn, &QPushButton::clicked, this, [this] { moveZ(1); });
    connect(ui->downwardBtn, &QPushButton::clicked, this, [this] { moveZ(-1); });
}

// The relief service's account and order panels take the place of the form's own service controls,
// under the same object names, so the form's pointers lead to the live widgets. They remember the
// account, build the user button and the order-list dialog, and take the facade's results.
void stl3DModelWidget::initServicePage()
{
    // Deleting a group box also deletes the widgets inside it, so many ui pointers are left
    // without a target until the pick calls below aim them at the new widgets or the assignments
    // after them set them to null. Nothing may use those pointers in between.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->groupBox_loginGroup, ui->orderGroup, ui->payDownloadGroup,
                                                       ui->logGroup, ui->userInfoBtn})
        delete w;
    m_servicePage = new ReliefServicePage(nullptr, ui->page_2);
    // Placed in row 1, column 0, spanning five rows and one column.
    if (auto *grid = qobject_cast<QGridLayout *>(ui->page_2->layout()))
        grid->addWidget(m_servicePage, 1, 0, 5, 1);
    // Takes the widget type from the pointer it fills and searches the panels for a child of that
    // type and name. If either does not match, findChild returns null and the pointer becomes
    // null.
    const auto pick = [this](auto *&field, const char *name) {
        field = m_servicePage->findChild<std::remove_reference_t<decltype(*field)> *>(QLatin1String(name));
    };
    pick(ui->groupBox_loginGroup, "groupBox_loginGroup");
    pick(ui->orderGroup, "orderGroup");
    pick(ui->payDownloadGroup, "payDownloadGroup");
    pick(ui->logGroup, "logGroup");
    pick(ui->userInfoBtn, "userInfoBtn");
    pick(ui->stackedWidget_2, "stackedWidget_2");
    pick(ui->m_accountEdit, "m_accountEdit");
    pick(ui->m_pwdEdit, "m_pwdEdit");
    pick(ui->checkBox_rememberPassWord, "checkBox_rememberPassWord");
    pick(ui->ForgetPasswordBtn, "ForgetPasswordBtn");
    pick(ui->m_loginBtn, "m_loginBtn");
    pick(ui->m_logoutBtn, "m_logoutBtn");
    pick(ui->userRegistrationBtn, "userRegistrationBtn");
    pick(ui->m_regAccountEdit, "m_regAccountEdit");
    pick(ui->m_regPwdEdit, "m_regPwdEdit");
    pick(ui->m_regConfirmPwdEdit, "m_regConfirmPwdEdit");
    pick(ui->m_regNicknameEdit, "m_regNicknameEdit");
    pick(ui->m_regPhoneEdit, "m_regPhoneEdit");
    pick(ui->m_regBtn, "m_regBtn");
    pick(ui->BackToLoginBtn, "BackToLoginBtn");
    pick(ui->lineEdit_imgPath, "lineEdit_imgPath");
    pick(ui->m_orderIdEdit, "m_orderIdEdit");
    pick(ui->m_selectImgBtn, "m_selectImgBtn");
    pick(ui->m_createOrderBtn, "m_createOrderBtn");
    pick(ui->m_getOrderListBtn, "m_getOrderListBtn");
    pick(ui->m_getWechatPayCodeBtn, "m_getWechatPayCodeBtn");
    pick(ui->m_progressLabel, "m_progressLabel");
    pick(ui->m_qrCodeLabel, "m_qrCodeLabel");
    pick(ui->m_uploadProgressBar, "m_uploadProgressBar");
    pick(ui->m_logTextEdit, "m_logTextEdit");
    // The panels build their own captions and sign-in pages.
    ui->page_3 = ui->page_4 = nullptr;
    ui->label_30 = ui->label_31 = ui->label_32 = ui->label_33 = ui->label_34 = ui->label_35 = ui->label_36 = nullptr;
    ui->label_42 = nullptr;

    // Both panels report through showMessageBox, so one m_messageSink catches their messages
    // together with those of the page.
    const auto message = [this](const QString &text) { showMessageBox(text); };
    m_servicePage->accountPanel()->setMessageSink(message);
    m_servicePage->orderPanel()->messageSink = message;
    connect(m_servicePage->accountPanel(), &ReliefAccountPanel::signedInChanged, this,
            &stl3DModelWidget::updateControlsShow);
    connect(ui->ImgToRefileBtn, &QPushButton::clicked, this, [this] { ui->stackedWidget->setCurrentIndex(1); });
    connect(ui->Engraving3DBtn, &QPushButton::clicked, this, [this] { ui->stackedWidget->setCurrentIndex(0); });
}

// ---- model -----------------------------------------------------------------------------------------------

void stl3DModelWidget::on_openReliefFileBtn_clicked()
{
    // Starts in the folder of the last model if it still exists. The empty test is needed on its
    // own, because QDir with an empty path means the current directory, which would pass the
    // exists() test.
    QString folder = m_configSettings ? m_configSettings->Get(kModelSystemGroup, kEngraving3D).toString() : QString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = m_appDataPath;
    const QString path = QFileDialog::getOpenFileName(this, tr("打开3D文件"), folder,
                                                      tr("3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)"));
    // A cancelled dialog gives an empty path, which openModelFile ignores.
    openModelFile(path);
}

void stl3DModelWidget::openModelFile(const QString &path)
{
    // The view reads the file on the pool; the page follows once it is shown. A file the view
    // cannot read leaves the page as it was (the view has told the operator), and a page closed
    // meanwhile is not called back.
    if (path.isEmpty() || !m_domain->open3DFile(path))
        return;
    // The connection ends after its first signal, whether the file could be read or not, so
    // handlers do not pile up over several openings and an old one does not react to a later file.
    connect(
        m_domain, &Domain::modelOpened, this,
        [this](const QString &opened, bool ok) {
            if (ok)
                showModel(opened);
        },
        Qt::SingleShotConnection);
}

void stl3DModelWidget::showModel(const QString &path)
{
    // Runs once the view has the model. The page is reset first and filled with the model's sizes
    // afterwards; the other way round initWidget would set those sizes back to 0.
    ui->lineEdit_ReliefFile->setText(path);
    if (m_configSettings) {
        // Keeps the folder only, as the starting point of the next open dialog, and writes it out
        // at once with sync.
        m_configSettings->Set(kModelSystemGroup, kEngraving3D, QFileInfo(path).absolutePath());
        m_configSettings->sync();
    }
    initWidget();
    // From here on preview, mark and the repositioning of the bar are enabled. The flag is not
    // cleared when the window closes, so showEvent can bring the bar back.
    m_modelLoaded = true;
    m_quick3DBar->restartButtonStyle();
    m_quick3DBar->resetDirection();
    m_quick3DBar->setMoveWidgetVisible(false);
    m_quick3DBar->resetMoveState();
    // Positioned before it is shown, so the bar does not appear at its old place first.
    placeBar();
    m_quick3DBar->show();
    m_quick3DBar->raise();
    m_quick3DBar->setTopViewButtonChecked();

    // The unscaled size, which fits the scale of 1.0 set below. The crystal starts with the same
    // three extents as the model, 40 by 30 by 20 for a model of that size.
    const QVector3D size = m_domain->getModelSize(1.0f);
    // Without the block, each of the three crystal boxes would send its own setCrystalSize with a
    // mix of new and old extents. The single call at the end sends all three together.
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize, ui->doubleSpinBox_ModelZSize,
                              ui->doubleSpinBox_ScaleModel, ui->doubleSpinBox_CrystalXSize,
                              ui->doubleSpinBox_CrystalYSize, ui->doubleSpinBox_CrystalZSize})
        s->blockSignals(true);
    ui->doubleSpinBox_ModelXSize->setValue(size.x());
    ui->doubleSpinBox_ModelYSize->setValue(size.y());
    ui->doubleSpinBox_ModelZSize->setValue(size.z());
    ui->doubleSpinBox_ScaleModel->setValue(1.0);
    ui->doubleSpinBox_CrystalXSize->setValue(size.x());
    ui->doubleSpinBox_CrystalYSize->setValue(size.y());
    ui->doubleSpinBox_CrystalZSize->setValue(size.z());
    for (QDoubleSpinBox *s : {ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize, ui->doubleSpinBox_ModelZSize,
                              ui->doubleSpinBox_ScaleModel, ui->doubleSpinBox_CrystalXSize,
                              ui->doubleSpinBox_CrystalYSize, ui->doubleSpinBox_CrystalZSize})
        s->blockSignals(false);
    m_domain->setCrystalSize(size.x(), size.y(), size.z());
}

void stl3DModelWidget::placeBar()
{
    // Centres the bar over the view, 40 pixels below its top edge. For a view at x 10 that is 1000
    // wide and a bar 400 wide, the bar goes to 10 + (1000 - 400) / 2 = 310.
    const QRect view = m_domain->geometry();
    m_quick3DBar->move(view.x() + (view.width() - m_quick3DBar->width()) / 2, view.y() + 40);
}

void stl3DModelWidget::onRotationChanged()
{
    // Sends all three angles whichever box changed, since the view takes the rotation as a whole.
    m_domain->rotateXYZ(float(ui->doubleSpinBox_spinX->value()), float(ui->doubleSpinBox_spinY->value()),
                        float(ui->doubleSpinBox_spinZ->value()));
}

void stl3DModelWidget::onSkewTextChanged(int axis, const QString &text)
{
    // Text that is not a number leaves the model where it is. Otherwise the edited axis takes the
    // parsed text, the other two come from their boxes, and the view gets all three.
    double v = 0;
    if (!DecimalInput::parse(text, v))
        return;
    float xyz[3] = {float(ui->doubleSpinBox_skewX->value()), float(ui->doubleSpinBox_skewY->value()),
                    float(ui->doubleSpinBox_skewZ->value())};
    xyz[axis] = float(v);
    m_domain->translateXYZ(xyz[0], xyz[1], xyz[2]);
    // The position just sent holds the box values alone, without any shift made with the bar, so
    // the bar's move state starts over.
    m_quick3DBar->resetMoveState();
}

// Shows the model's extents at the given scale. Callers pass the value of the scale box, so the
// sizes and the scale shown stay consistent.
void stl3DModelWidget::fillModelSizes(float scale)
{
    const QVector3D size = m_domain->getModelSize(scale);
    QDoubleSpinBox *boxes[] = {ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize,
                               ui->doubleSpinBox_ModelZSize};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(boxes[i]);
        boxes[i]->setValue(size[i]);
    }
}

void stl3DModelWidget::on_doubleSpinBox_ScaleModel_editingFinished()
{
    // Scales the view first and then refreshes the size boxes. onSizeEditingFinished calls this
    // too, so a scale takes effect the same way from either input.
    const float s = float(ui->doubleSpinBox_ScaleModel->value());
    m_domain->uniformScale(s);
    fillModelSizes(s);
}

// Turns a size typed for one axis into a uniform scale, so the other two axes change in
// proportion. A model 40 wide at scale 1 that is given a width of 60 gets scale 1.5, and an
// unscaled height of 20 becomes 30.
void stl3DModelWidget::onSizeEditingFinished(int axis)
{
    QDoubleSpinBox *boxes[] = {ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize,
                               ui->doubleSpinBox_ModelZSize};
    const QVector3D unscaled = m_domain->getModelSize(1.0f);
    // No model (or a flat one along this axis): there is no scale that gives the entered size.
    if (!(unscaled[axis] > 0)) {
        fillModelSizes(float(ui->doubleSpinBox_ScaleModel->value()));
        return;
    }
    const double v = boxes[axis]->value();
    {
        const QSignalBlocker b0(boxes[0]), b1(boxes[1]), b2(boxes[2]);
        // The scale box rounds to its own decimals and the sizes are recomputed from the rounded
        // scale, so the typed size may come back slightly changed. With two decimals, 40 for a
        // model 30 wide gives 1.33 and the box shows 39.9.
        ui->doubleSpinBox_ScaleModel->setValue(v / unscaled[axis]);
        on_doubleSpinBox_ScaleModel_editingFinished();
    }
    boxes[axis]->clearFocus();
}

void stl3DModelWidget::onCrystalChanged()
{
    m_domain->setCrystalSize(float(ui->doubleSpinBox_CrystalXSize->value()),
                             float(ui->doubleSpinBox_CrystalYSize->value()),
                             float(ui->doubleSpinBox_CrystalZSize->value()));
}

// Adds the bar's offset to the skew boxes without changing them, so a new offset replaces the
// previous one instead of adding to it: with skew X at 10, an offset of 5 gives 15 however often
// it is sent.
void stl3DModelWidget::modelmove(double x, double y, double z)
{
    m_domain->translateXYZ(float(ui->doubleSpinBox_skewX->value() + x), float(ui->doubleSpinBox_skewY->value() + y),
                           float(ui->doubleSpinBox_skewZ->value() + z));
}

// Only the sign of angle counts, and 0 turns in the positive direction; the size of the turn is up
// to the view. Direction 1 is X, 2 is Y and any other value is Z.
void stl3DModelWidget::modelrotate(int direction, int angle)
{
    const bool negative = angle < 0;
    if (direction == 1)
        negative ? m_domain->negativeXRotation() : m_domain->positiveXRotation();
    else if (direction == 2)
        negative ? m_domain->negativeYRotation() : m_domain->positiveYRotation();
    else
        negative ? m_domain->negativeZRotation() : m_domain->positiveZRotation();
}

// Takes a snapshot of the form, hidden boxes included. Frequency, power and dot delay are passed
// as the text of their edits, not as slider positions.
Engrave3DJob::Controls stl3DModelWidget::controls() const
{
    Engrave3DJob::Controls c;
    c.stride = ui->doubleSpinBox_stride->value();
    c.scale = ui->doubleSpinBox_ScaleModel->value();
    c.dither = ui->doubleSpinBox_ditherCoefficient->value();
    c.merge = ui->doubleSpinBox_mergeCoefficient->value();
    c.untexturedDensity = ui->doubleSpinBox_stlDensity->value();
    c.thickeningLayers = ui->spinBox_stlLayer->value();
    c.texturedDensity = ui->doubleSpinBox_objDensity->value();
    c.texturedSparseness = ui->doubleSpinBox_objSparse->value();
    // The light value stored with the source entry, not the position in the list; without a
    // current item it is 0.
    c.light = ui->comboBox_LayserSource->currentData().toInt();
    c.frequency = ui->lineEdit_frequency->text();
    c.power = ui->lineEdit_power->text();
    c.dotDelay = ui->lineEdit_dotDelay->text();
    c.refractive = ui->doubleSpinBox_refractiveIndex->value();
    c.skewX = ui->doubleSpinBox_skewX->value();
    c.skewY = ui->doubleSpinBox_skewY->value();
    c.skewZ = ui->doubleSpinBox_skewZ->value();
    return c;
}

Engrave3DJob::PreviewFrame stl3DModelWidget::previewFrame() const
{
    // The offset is the skew box plus the shift made with the bar: 2.5 and 10 give 12.5. value(i)
    // returns 0 for a missing element, so a list that is too short adds no shift.
    const QList<int> moved = m_quick3DBar->ReturnMovePos();
    const QVector3D offset(float(ui->doubleSpinBox_skewX->value() + moved.value(0)),
                           float(ui->doubleSpinBox_skewY->value() + moved.value(1)),
                           float(ui->doubleSpinBox_skewZ->value() + moved.value(2)));
    return Engrave3DJob::previewFrame(m_domain->getModelSize(1.0f), offset, m_quick3DBar->ReturnDirection(),
                                      ui->doubleSpinBox_ScaleModel->value());
}

// ---- preview and mark --------------------------------------------------------------------------------------

void stl3DModelWidget::on_previewBtn_clicked()
{
    if (!m_modelLoaded)
        return;
    const QList<int> moved = m_quick3DBar->ReturnMovePos();
    const QVector3D offset(float(ui->doubleSpinBox_skewX->value() + moved.value(0)),
                           float(ui->doubleSpinBox_skewY->value() + moved.value(1)),
                           float(ui->doubleSpinBox_skewZ->value() + moved.value(2)));
    // The size goes in unscaled, because the scale is already part of controls(); a scaled size
    // here would count it twice.
    m_job->requestPreview(controls(), m_domain->getModelSize(1.0f), offset, m_quick3DBar->ReturnDirection());
}

void stl3DModelWidget::on_markBtn_clicked()
{
    if (!m_modelLoaded)
        return;
    // Read once, so the crystal question, the job and the slicing request all work with the same
    // values.
    const Engrave3DJob::Controls c = controls();
    // A model past its crystal is marked partly outside it: asked before anything is sent.
    const QVector3D model = m_domain->getModelSize(float(c.scale));
    const QVector3D crystal(float(ui->doubleSpinBox_CrystalXSize->value()), float(ui->doubleSpinBox_CrystalYSize->value()),
                            float(ui->doubleSpinBox_CrystalZSize->value()));
    if (Engrave3DJob::exceedsCrystal(model, crystal) && !askYesNo(Engrave3DJob::crystalQuestion(model, crystal)))
        return;
    // On 0 the view is not asked to slice. For any other answer slicing starts here, and its
    // result goes to the same job through onSlicingResult.
    if (m_job->requestMark(c) == 0)
        return;
    m_domain->engrave(Engrave3DJob::engraveRequest(c));
    m_genDataDialog->setCancelButtonVisible(true);
}

void stl3DModelWidget::onSlicingResult(const QList<QList<QList<QPointF>>> &all_contours, float stride,
                                       const QList<float> &spaces)
{
    // The job does all further work on the contours; the page only connects the view with it.
    m_job->takeSlicingResult(all_contours, stride, spaces);
}

void stl3DModelWidget::on_stopBtn_clicked()
{
    m_job->stop();
}

void stl3DModelWidget::on_focusBtn_clicked()
{
    // Does nothing without a network service.
    if (m_comNetwork)
        m_comNetwork->sendTelnet("$FA\n");
}

void stl3DModelWidget::moveZ(double sign)
{
    // Needs the network service and a readable distance, otherwise nothing is sent. With "1.0" in
    // the edit, the upward button sends 1 and the downward button -1.
    double v = 0;
    if (!m_comNetwork || !DecimalInput::parse(ui->lineEdit_ZaxisHeight->text(), v))
        return;
    DeviceValueRefusal::send(this, m_comNetwork, "$FS2=" + DeviceParamCommand::number(sign * v).toUtf8() + "\r\n");
}

void stl3DModelWidget::PopupMarkTipWidget(double seconds)
{
    if (!m_markTipDialog)
        return;
    // Emitted before the dialog opens, so listeners have reset by the time marking is shown.
    emit SendResetTimeSignal();
    m_markTipDialog->showMarking(tr("正在标刻..."), seconds,
                                 Engrave3DJob::connectedFamily() != Engrave3DJob::Family::Static);
}

void stl3DModelWidget::PopupPreviewWidget()
{
    if (!m_markTipDialog)
        return;
    m_markTipDialog->showPreview(tr("预览中"));
}

// ---- window ------------------------------------------------------------------------------------------------

bool stl3DModelWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the bar with the window when it moves and toggles the maximized state on a left double
    // click in the top 50 pixels. The event is not consumed: it goes on to the base class in
    // either case.
    if (watched == this) {
        if (event->type() == QEvent::Move && m_modelLoaded && m_quick3DBar && m_domain) {
            // The same placement as in placeBar, so a change to one has to be made in the other.
            // The move widget follows separately.
            const QRect view = m_domain->geometry();
            m_quick3DBar->move(view.x() + (view.width() - m_quick3DBar->width()) / 2, view.y() + 40);
            m_quick3DBar->updateMoveWidgetPos();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            const auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton && qRound(me->position().y()) <= 50)
                toggleMaximize();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void stl3DModelWidget::showEvent(QShowEvent *event)
{
    // Showing the window again after it was closed brings back the bar and its move widget if a
    // model is loaded; without a model both stay hidden.
    QWidget::showEvent(event);
    if (m_modelLoaded) {
        m_quick3DBar->show();
        m_quick3DBar->setMoveWidgetVisible(true);
        m_quick3DBar->raise();
    } else {
        m_quick3DBar->hide();
        m_quick3DBar->setMoveWidgetVisible(false);
    }
}

void stl3DModelWidget::closeEvent(QCloseEvent *event)
{
    // Hides the bar and the move widget but keeps the model and its flag, so showEvent can restore
    // them.
    m_quick3DBar->hide();
    m_quick3DBar->setMoveWidgetVisible(false);
    QWidget::closeEvent(event);
}

void stl3DModelWidget::resizeEvent(QResizeEvent *event)
{
    S3D_LOG.debug() << "Window resized from" << event->oldSize() << "to" << event->size();
    // The bar is placed through a queued call, so the view's geometry is read after this event has
    // been handled rather than in the middle of it.
    QWidget::resizeEvent(event);
    // Keep the bar centred over the view as the splitter of layouts moves it.
    if (m_modelLoaded && m_quick3DBar && m_domain)
        QMetaObject::invokeMethod(this, [this] { placeBar(); }, Qt::QueuedConnection);
}
