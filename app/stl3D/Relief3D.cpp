/*
 * Drives the relief page: it loads a picture or a 3D model, keeps scale, size and margins in step
 * between fields, sliders and 3D view, and has preview or mark data made and sent. Loading sets
 * m_reliefType (0 picture, 1 model) and m_sourceLoaded, which preview and mark test before they
 * start. Both hand a shape to requestGeneration; for a mark, onMarkDataFinish then sends the
 * bytes, and device replies come back through onSendFinish and onTelnet. The flag stlRelief says
 * that a relief job is running, and those three handlers do nothing without it.
 */
#include "stl3D/Relief3D.h"
#include "DecimalInput.h"
#include "FileSuffix.h"
#include "PictureFileCheck.h"

#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/Relief3DForm.h"
#include "Voxtra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImageReader>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

// Expands to a new logger at the place of use, so __LINE__ and Q_FUNC_INFO name the calling line
// and function, while the file label is fixed text. Use it as R3D_LOG.debug() << ... or with
// another level.
#define R3D_LOG QMessageLogger("stl3D.cpp/Relief3D.cpp", __LINE__, Q_FUNC_INFO)

namespace {

const QString kSystem = QStringLiteral("System");
const char *const kUiFont = "Noto Sans CJK SC";

// For places that need some number whatever was typed: text that parse refuses counts as 0, so a
// caller cannot tell "0" from an empty field. Handlers that must leave the page alone on bad input
// call DecimalInput::parse themselves.
double numberOr0(const QString &text)
{
    double v = 0;
    return DecimalInput::parse(text, v) ? v : 0;
}

// Accepts whole numbers only. " 12 " gives 12 because of the trim, but "1.5" gives 0 and not 1,
// since toInt refuses text with a decimal point.
int intOr0(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString g6(double v)
{
    return DecimalInput::general(v);
}

// The cast is not checked at run time, so the service registered under this name has to be a
// ConfigSettings. Callers test the result for null before using it.
ConfigSettings *settings()
{
    return static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
}

QString startFolder(const QString &key)
{
    ConfigSettings *s = settings();
    const QString folder = s ? s->Get(kSystem, key).toString() : QString();
    // The empty test is needed beside exists(): a QDir built from an empty string means the
    // current directory, which exists. A folder that was deleted or unplugged since it was
    // remembered also leads to the fallback.
    if (folder.isEmpty() || !QDir(folder).exists())
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return folder;
}

void remember(const QString &key, const QString &value)
{
    // Without the settings service the choice is dropped silently, and startFolder falls back to
    // the application data folder in the same case, so the file dialogs still open.
    if (ConfigSettings *s = settings()) {
        s->Set(kSystem, key, value);
        s->sync();
    }
}

// Read afresh from the global device info on each call, so the answer follows the device model
// known at that moment. Code that takes several decisions in one step keeps the result in a local.
ReliefJob::Family family()
{
    return ReliefJob::family(CommonApi::GlobalDevInfo.devModel);
}

} // namespace

// The order of the init calls matters. The view must exist before the bar, which is given its
// pointer; the bar must exist before initWidget, which hides it; and initStyle and initLineEdit
// search the child widgets, so they come after the parts that create combo boxes and fields.
// fitSidePanel is last because it measures the finished rows.
Relief3D::Relief3D(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Relief3D)
{
    ui->setupUi(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_markTipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    m_pulseMap = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    m_job = new ReliefJob(m_gravcore, this);
    connect(m_job, &ReliefJob::modelPrepared, this, &Relief3D::onModelPrepared);

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("3D浮雕"));
    ui->scrollArea->setAutoFillBackground(false);
    ui->scrollArea->setAttribute(Qt::WA_TranslucentBackground);
    ui->graphicsView->viewport()->installEventFilter(this);

    init3DView();
    initQuick3DOperationBar();
    initWidget();
    initSliderAndEditor();
    initModelSizeSliderAndEditor();
    initLaserSource();
    initGenDataWidget();
    initStyle();
    initLineEdit();
    connectControls();
    installEventFilter(this);
    fitSidePanel();

    // Either service may be missing alone, so this block switches off the two buttons that need
    // both, while the connects below test each service for itself. Loading files and editing sizes
    // go on working.
    if (!m_gravcore || !m_comNetwork) {
        R3D_LOG.warning() << "缺少核心库或设备连接服务，预览和标刻不可用";
        ui->previewBtn_2->setEnabled(false);
        ui->markBtn_2->setEnabled(false);
    }
    if (m_comNetwork) {
        connect(m_comNetwork, &ComNetwork::sendFinish, this, &Relief3D::onSendFinish);
        connect(m_comNetwork, &ComNetwork::readTelnet, this, &Relief3D::onTelnet);
    }
    if (m_gravcore) {
        connect(m_gravcore, &Gravcore::genMDataFinish, this, &Relief3D::onMarkDataFinish);
        // The job is the context object here, so the connection ends with it. Unlike the handlers
        // around it, this one clears the generating mark without testing stlRelief.
        connect(m_gravcore, &Gravcore::genPDataFinish, m_job, [this] { m_job->setGenerating(false); });
        // A refused or failed generation ends the relief job with its reason.
        const auto failed = [this](const QString &reason) {
            // The core library is a service the page looks up, not one it owns, so a failure may
            // belong to a generation started elsewhere. Both conditions must hold before this page
            // reports it.
            if (!stlRelief || !m_job->isGenerating())
                return;
            // The state is settled before warn(), because a message box runs its own event loop
            // until it is closed. Signals that arrive meanwhile must already find the job ended
            // and the progress dialog gone.
            m_job->setGenerating(false);
            m_genDataDialog->hideDialog();
            stlRelief = false;
            warn(tr("提示"), reason);
        };
        connect(m_gravcore, &Gravcore::genMDataFailed, this, failed);
        connect(m_gravcore, &Gravcore::genPDataFailed, this, failed);
    }
    if (m_markTipDialog) {
        connect(m_markTipDialog, &MarkTipDialog::confirmBtnClicked, this, [] { stlRelief = false; });
        connect(m_markTipDialog, &MarkTipDialog::markSignal, this, [this] {
            if (!stlRelief)
                return;
            // The stop handler clears stlRelief, which is why the flag is tested once above and
            // not again here. The mark handler does not need it set: onModelPrepared raises it
            // again when the new shape is ready.
            if (family() == ReliefJob::Family::Static)
                on_stopBtn_2_clicked();
            on_markBtn_2_clicked();
        });
    }
    if (m_pulseMap)
        connect(m_pulseMap, &PluseFrequencyMap::sendupdatePluse, this, &Relief3D::updatePulseRange);
}

Relief3D::~Relief3D()
{
    // Only the form object is deleted by hand. The view, the bar, the job and the progress dialog
    // were created with this page as parent and go with Qt's clean-up of children.
    delete ui;
}

// ---- construction ----------------------------------------------------------------------------------------

void Relief3D::init3DView()
{
    m_domain = new Domain(this);
    // setWindowFlags replaces the whole set instead of adding to it, so no window type is left and
    // the view can sit in the layout as a child widget.
    m_domain->setWindowFlags(Qt::FramelessWindowHint);
    m_domain->setAttribute(Qt::WA_ShowWithoutActivating);
    // With both policies Ignored the layout does not ask the view for its size hint, so the view
    // takes the space that the other widgets leave.
    m_domain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->viewLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->viewLayout_2->setSpacing(0);
    ui->viewLayout_2->addWidget(m_domain, 1);
    m_domain->menuBar()->hide();
    m_domain->statusBar()->hide();
    m_domain->show();
}

void Relief3D::initQuick3DOperationBar()
{
    // The bar is a child of the page but is not put in a layout, since it floats over the view.
    // placeBar therefore has to position it by hand.
    m_quickBar = new Quick3DOperationBar(this);
    m_quickBar->setDomainWidget(m_domain);
    // A subclass of QWidget does not paint a background given by style sheet on its own; without
    // this attribute the white set on the next line would not show.
    m_quickBar->setAttribute(Qt::WA_StyledBackground);
    m_quickBar->setStyleSheet(QStringLiteral("background-color: white;"));
    connect(m_quickBar, &Quick3DOperationBar::sendmoveView, this, &Relief3D::modelmove);
    connect(m_quickBar, &Quick3DOperationBar::sendrotateView, this, &Relief3D::modelrotate);
    connect(m_quickBar, &Quick3DOperationBar::sendChangeView, this, [this] {
        // The view is rendered first for the new direction. x and y are then shown as a first
        // value, which UpdateObjSize replaces with the sides seen from that direction, unless it
        // returns early because no source is loaded or the scale text is not a number.
        m_domain->emboss();
        const QVector3D size = m_domain->getModelSize(float(numberOr0(ui->lineEdit_ModelSize->text())));
        showSizes(size.x(), size.y());
        UpdateObjSize();
        updateCrystalSize();
        R3D_LOG.debug() << "视角变换，更新模型尺寸";
    });
}

// Puts the page back to its defaults. It runs at construction, for a new picture or model and
// before a project is applied, so callers must write their own values after it: scale goes to
// 1.00, margins to 0, and the bar is hidden.
void Relief3D::initWidget()
{
    setQuick3DBarVisual(false);
    ui->lineEdit_textureImage_2->clear();
    ui->lineEdit_ZaxisHeight_2->setText(DecimalInput::fromPlain(QStringLiteral("1.0")));
    ui->checkBox_textureImage_2->hide();
    ui->lineEdit_textureImage_2->hide();
    ui->checkBox_textureImage_2->setEnabled(false);
    initLaserSource();
    ui->comboBox_layeringCount->clear();
    // These texts are data too: collectValues reads the current one with intOr0, and applyValues
    // looks up a stored count by its decimal text. An entry that is not a plain whole number would
    // be saved as 0.
    ui->comboBox_layeringCount->addItems({QStringLiteral("256"), QStringLiteral("128"), QStringLiteral("64"),
                                          QStringLiteral("32")});
    ui->lineEdit_StepNumber->setText(QStringLiteral("0"));
    ui->lineEdit_LaMination_Times->setText(QStringLiteral("1"));
    ui->lineEdit_StepAngle->setText(QStringLiteral("0"));
    showSizes(0, 0);
    ui->lineEdit_TopBottomMargins->setText(QStringLiteral("0"));
    ui->lineEdit_LeftRightMargins->setText(QStringLiteral("0"));
    ui->frequency_Slider_2->setValue(30);
    ui->power_Slider_2->setValue(60);
    ui->speed_Slider_2->setValue(1000);
    ui->DPI_Slider_2->setValue(300);
    ui->lineEdit_ModelSize->setText(DecimalInput::fromPlain(QStringLiteral("1.00")));
    // setText does not emit editingFinished, so it is emitted by hand. Once onModelSizeEdited is
    // connected, this carries the reset scale on to the slider, the view and the shown sizes.
    emit ui->lineEdit_ModelSize->editingFinished();
    ui->comboBox_fill->clear();
    ui->comboBox_fill->addItem(tr("单向填充"));
}

void Relief3D::initSliderAndEditor()
{
    ui->lineEdit_frequency_2->setPlaceholderText(QStringLiteral("KHz"));
    ui->lineEdit_power_2->setPlaceholderText(QStringLiteral("%"));
    ui->lineEdit_speed_2->setPlaceholderText(QStringLiteral("mm/s"));
    const std::pair<QSlider *, QLineEdit *> plain[] = {{ui->frequency_Slider_2, ui->lineEdit_frequency_2},
                                                      {ui->power_Slider_2, ui->lineEdit_power_2},
                                                      {ui->speed_Slider_2, ui->lineEdit_speed_2},
                                                      {ui->DPI_Slider_2, ui->lineEdit_DPI}};
    // The init captures copy the pointers out of the structured binding, which a lambda cannot
    // capture directly before C++20.
    for (const auto &[slider, edit] : plain)
        connect(slider, &QSlider::valueChanged, edit, [edit = edit](int v) { edit->setText(QString::number(v)); });
    // Power, speed and DPI use textEdited, which fires for typing but not for setText, so a slider
    // move does not come back here through its own field. Frequency, plain[0], is left out because
    // onFrequencyText has to cap its value first.
    for (const auto &[slider, edit] : {plain[1], plain[2], plain[3]})
        connect(edit, &QLineEdit::textEdited, slider, [slider = slider](const QString &text) {
            double v = 0;
            // Casting a double beyond the int range is undefined, so the value is cut to plus or
            // minus 2e9 before the cast, and the slider then bounds it to its own range. Typing
            // 12.7 gives position 12; if the slider moves, valueChanged writes "12" into the
            // field.
            if (DecimalInput::parse(text, v))
                slider->setValue(int(std::clamp(std::trunc(v), -2e9, 2e9)));
        });
    connect(ui->pulse_Slider_2, &QSlider::valueChanged, this, &Relief3D::onPulseSlider);
    connect(ui->lineEdit_frequency_2, &QLineEdit::textChanged, this, &Relief3D::onFrequencyText);
    for (const auto &[slider, edit] : {std::pair{ui->frequency_Slider_2, ui->lineEdit_frequency_2},
                                       std::pair{ui->pulse_Slider_2, ui->lineEdit_pulse_2}}) {
        // This can start a chain: the slider moves, valueChanged writes the field, and the field's
        // handlers emit editingFinished again. It ends because setValue with the value already
        // held emits nothing.
        connect(edit, &QLineEdit::editingFinished, slider, [slider = slider, edit = edit] {
            slider->setValue(int(std::clamp(std::trunc(numberOr0(edit->text())), -2e9, 2e9)));
        });
        // While the slider is dragged the text follows through valueChanged; letting go counts as
        // finishing the edit, so handlers tied to editingFinished run even if the last value did
        // not change.
        connect(slider, &QSlider::sliderReleased, edit, [edit = edit] { emit edit->editingFinished(); });
    }
    connect(ui->lineEdit_pulse_2, &QLineEdit::editingFinished, this, &Relief3D::initPulseSliderAndLineEdit);
}

void Relief3D::initModelSizeSliderAndEditor()
{
    ui->ModelSize_Slider_2->setRange(-100, 99);
    ui->ModelSize_Slider_2->setValue(0);
    // The slider does not scale the model itself. It writes the scale as text and emits
    // editingFinished, so typing and dragging share onModelSizeEdited, which sets the slider back
    // under a blocker and thus cannot loop.
    connect(ui->ModelSize_Slider_2, &QSlider::valueChanged, this, [this](int p) {
        const double scale = ReliefJob::sliderValueToScale(p);
        const QString text = ReliefJob::scaleText(scale);
        ui->lineEdit_ModelSize->setText(text);
        emit ui->lineEdit_ModelSize->editingFinished();
        R3D_LOG.debug() << "滑动条值:" << p << "实际值:" << scale << "显示文本:" << text;
    });
    connect(ui->lineEdit_ModelSize, &QLineEdit::editingFinished, this, &Relief3D::onModelSizeEdited);
}

// Takes the scale from the field to the rest of the page: slider, 3D view, crystal and shown
// sizes. Text that does not parse returns before anything is changed.
void Relief3D::onModelSizeEdited()
{
    double v = 0;
    if (!DecimalInput::parse(ui->lineEdit_ModelSize->text(), v)) {
        R3D_LOG.debug() << "无效的输入:" << ui->lineEdit_ModelSize->text();
        return;
    }
    QString shown;
    // The replacement text is filled in when the field has to show something else than what was
    // typed; an empty one leaves the typed text alone, so an accepted value is not reformatted.
    const double scale = ReliefJob::clampModelScale(v, &shown);
    if (!shown.isEmpty())
        ui->lineEdit_ModelSize->setText(shown);
    const int position = ReliefJob::scaleToSliderValue(scale);
    R3D_LOG.debug() << "编辑完成:" << scale << "-> 滑动条值:" << position;
    {
        // The slider has 200 positions and cannot hold every scale that can be typed. Without the
        // blocker its valueChanged would overwrite the typed scale with the one belonging to the
        // nearest position.
        const QSignalBlocker block(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(position);
    }
    ui->lineEdit_ModelSize->clearFocus();
    if (m_domain)
        m_domain->uniformScale(float(scale));
    updateCrystalSize();
    UpdateObjSize();
}

// Refills the combo box and sets the pulse row to match the light sources. The blocker keeps
// SingleBlueLight from running on each clear and add; after the refill the first entry is current,
// whatever was chosen before.
void Relief3D::initLaserSource()
{
    const QList<int> codes = m_gravcore ? m_gravcore->getLaserSources() : QList<int>();
    QComboBox *combo = ui->comboBox_LayserSource;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const auto &[label, light] : ReliefJob::laserSourceEntries(codes)) {
        // An entry with a negative code carries no item data. Readers must allow for that:
        // controls() then uses 1 as the light, while collectValues stores 0, which is what toInt
        // gives for an invalid variant.
        if (light < 0)
            combo->addItem(label);
        else
            combo->addItem(label, light);
    }
    const bool mopa = codes.contains(2);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_11, ui->pulse_Slider_2, ui->lineEdit_pulse_2})
        w->setVisible(mopa);
}

void Relief3D::initGenDataWidget()
{
    m_genDataDialog = new LaserProgressDialog(this);
    connect(m_genDataDialog, &LaserProgressDialog::cancelRequested, this, &Relief3D::cancelTransfer);
    // Kept as a lambda because both connections below use it. It is copied into them and holds
    // only the page pointer, so it may outlive this function.
    auto percent = [this](int v) { m_genDataDialog->setProgressText(QString::number(v) + QLatin1Char('%')); };
    if (m_comNetwork)
        connect(m_comNetwork, &ComNetwork::updateProgress, this, percent);
    if (m_gravcore)
        connect(m_gravcore, &Gravcore::genMDataProgress, this, [percent](int v) {
            // Generation progress is shown only for a relief job, because the same signal is
            // emitted for any work the core library does; the transfer progress above has no such
            // test.
            if (stlRelief)
                percent(v);
        });
}

void Relief3D::initStyle()
{
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        auto *view = new QListView(combo);
        view->setTextElideMode(Qt::ElideNone);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        combo->setMaxVisibleItems(6);
        combo->setView(view);
        view->setStyleSheet(
            QStringLiteral("QListView {border: 1px solid rgb(230, 230, 230); border-radius: 4px; background: "
                           "rgb(255, 255, 255); outline: none; padding-top: 6px; padding-left: 6px; "
                           "padding-bottom: 6px;}QListView::item {font-family: %1; font-size: 14px; min-width: "
                           "64px; min-height: 32px; border-radius: 3px; background: rgb(255, 255, 255); color: "
                           "rgb(0, 0, 0); padding-left: 16px;}QListView::item:selected {background: #158cc5; "
                           "color: #ffffff; border-bottom: 2px solid #ffffff;}")
                .arg(QLatin1String(kUiFont)));
        // setView puts the list into the combo box's popup frame, so parentWidget() is that frame
        // only after the call. The frame is a window of its own; it must lose its border and
        // become translucent, or its square corners would show behind the rounded list.
        if (QWidget *container = view->parentWidget()) {
            container->setWindowFlags(container->windowFlags() | Qt::FramelessWindowHint
                                      | Qt::NoDropShadowWindowHint);
            container->setAttribute(Qt::WA_TranslucentBackground);
            container->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
        }
    }
}

void Relief3D::initLineEdit()
{
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        // The field with this object name keeps the validator it already has. The search covers
        // children at any depth, so it would otherwise be caught here.
        if (e->objectName() == QLatin1String("moveStepLineEdit"))
            continue;
        // With a validator set, QLineEdit emits editingFinished by itself only for acceptable
        // text. It checks neither setText nor the signals this class emits by hand, so the
        // handlers still have to parse. Each validator belongs to its field and dies with it.
        e->setValidator(DecimalInput::validator(false, 3, e));
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void Relief3D::connectControls()
{
    connect(ui->openReliefFileBtn_2, &QPushButton::clicked, this, &Relief3D::on_openReliefFileBtn_2_clicked);
    connect(ui->focusBtn_2, &QPushButton::clicked, this, &Relief3D::on_focusBtn_2_clicked);
    connect(ui->previewBtn_2, &QPushButton::clicked, this, &Relief3D::on_previewBtn_2_clicked);
    connect(ui->markBtn_2, &QPushButton::clicked, this, &Relief3D::on_markBtn_2_clicked);
    connect(ui->stopBtn_2, &QPushButton::clicked, this, &Relief3D::on_stopBtn_2_clicked);
    connect(ui->upwardBtn_2, &QPushButton::clicked, this, &Relief3D::on_upwardBtn_2_clicked);
    connect(ui->downwardBtn_2, &QPushButton::clicked, this, &Relief3D::on_downwardBtn_2_clicked);
    connect(ui->openProjBtn, &QPushButton::clicked, this, &Relief3D::on_openProjBtn_clicked);
    connect(ui->saveProjBtn, &QPushButton::clicked, this, &Relief3D::on_saveProjBtn_clicked);
    connect(ui->SaveAsProjBtn, &QPushButton::clicked, this, &Relief3D::on_SaveAsProjBtn_clicked);
    connect(ui->lineEdit_TopBottomMargins, &QLineEdit::textChanged, this, &Relief3D::updateCrystalSize);
    connect(ui->lineEdit_LeftRightMargins, &QLineEdit::textChanged, this, &Relief3D::updateCrystalSize);
    // Width and height wait for the end of the edit, because a half-typed number would rescale the
    // model: "1" on the way to "120" would shrink it first. The margins above follow each change
    // of text, as they affect only the crystal around the model.
    connect(ui->lineEdit_width, &QLineEdit::editingFinished, this, [this] { onWidthEdited(true); });
    connect(ui->lineEdit_height, &QLineEdit::editingFinished, this, [this] { onWidthEdited(false); });
    connect(ui->comboBox_LayserSource, &QComboBox::currentIndexChanged, this, &Relief3D::SingleBlueLight);
}

// ---- laser sources and pulse table -------------------------------------------------------------------------

void Relief3D::updateSource()
{
    // The source list comes first, then the ranges. updatePulseRange must be last, since
    // initPulseSliderAndLineEdit may have set the pulse slider to the general range of 1 to 10000.
    initLaserSource();
    initPulseSliderAndLineEdit();
    updatePulseRange();
}

// True when source code 2 is present and the first selected item, if there is one, does not use
// light 0. With nothing selected the presence of the source decides alone.
bool Relief3D::mopaCase() const
{
    if (!m_gravcore || !m_gravcore->getLaserSources().contains(2))
        return false;
    const auto selected = m_gravcore->selectedItems();
    return selected.isEmpty() || selected.cbegin().value().markParam.light != 0;
}

// Chooses the slider ranges from the sources and the first selected item. Without source code 2,
// or for an item with light 0 or a pulse value of exactly 1, the general ranges apply; with the
// source present but nothing selected the ranges stay as they are.
void Relief3D::initPulseSliderAndLineEdit()
{
    auto defaults = [this] {
        ui->frequency_Slider_2->setRange(1, 2000);
        ui->pulse_Slider_2->setRange(1, 10000);
    };
    if (!m_gravcore || !m_gravcore->getLaserSources().contains(2)) {
        defaults();
        return;
    }
    const auto selected = m_gravcore->selectedItems();
    if (selected.isEmpty())
        return;
    const MARK_PARAM &p = selected.cbegin().value().markParam;
    if (p.light == 0 || p.pluse == 1.0) {
        defaults();
        return;
    }
    QString minFreq, maxFreq;
    if (m_pulseMap && !m_pulseMap->rows().isEmpty()
        && m_pulseMap->getFrequencyByPulseWidth(int(p.pluse), minFreq, maxFreq)) {
        R3D_LOG.debug() << "当前对象脉宽值" << p.pluse << "对应最小频率" << minFreq << "最大频率" << maxFreq;
        ui->frequency_Slider_2->setRange(1, std::max(1, int(maxFreq.toDouble())));
    }
    updatePulseRange();
}

void Relief3D::updatePulseRange()
{
    int lo = 1, hi = 10000;
    if (m_pulseMap)
        m_pulseMap->getPulseWidthRange(lo, hi);
    // setRange pulls the current value into the new bounds. If that changes it, valueChanged fires
    // and onPulseSlider rewrites the pulse field, and perhaps the frequency as well.
    ui->pulse_Slider_2->setRange(lo, hi);
}

// Writes the slider position into the pulse field. In the table case the closest listed width
// replaces the raw position, so the field can differ from the slider; a result of 0 means that no
// width was found and the raw position is used.
void Relief3D::onPulseSlider(int d)
{
    const int c = m_pulseMap ? m_pulseMap->findClosestPulseWidth(d) : 0;
    if (!mopaCase()) {
        ui->lineEdit_pulse_2->setText(QString::number(d));
        emit ui->lineEdit_pulse_2->editingFinished();
        return;
    }
    ui->lineEdit_pulse_2->setText(QString::number(c != 0 ? c : d));
    if (!m_pulseMap || m_pulseMap->rows().isEmpty())
        return;
    QString minFreq, maxFreq;
    if (m_pulseMap->getFrequencyByPulseWidth(d, minFreq, maxFreq)) {
        const int f = int(minFreq.toDouble());
        // The lowest frequency listed for the width goes into the frequency field, and its
        // textChanged runs onFrequencyText, which moves that slider too. A value of 0, which also
        // stands for text that is not a number, leaves the frequency alone.
        if (f != 0) {
            R3D_LOG.debug() << "改变脉宽设置最小频率值minFreq：" << f;
            ui->lineEdit_frequency_2->setText(QString::number(f));
        }
    }
    emit ui->lineEdit_pulse_2->editingFinished();
}

// Runs on each change of the frequency text, typed or set by code. It caps the number by the
// present pulse slider position, so the pulse must be set before the frequency when both are
// written.
void Relief3D::onFrequencyText(const QString &text)
{
    double f = 0;
    if (DecimalInput::parse(text, f)) {
        const bool mopa = mopaCase();
        const int p = ui->pulse_Slider_2->value();
        if (mopa && p == 0)
            return;
        const double typed = f;
        f = ReliefJob::capFrequency(f, p, mopa, m_pulseMap);
        // At pulse position 1 the slider is moved without a blocker, so its valueChanged also
        // writes the whole number back into the field, and the handler ends here without emitting
        // editingFinished itself.
        if (mopa && p == 1) {
            if (f != typed)
                ui->lineEdit_frequency_2->setText(g6(f));
            ui->frequency_Slider_2->setValue(int(f));
            return;
        }
        // Only a cut value is written back: the text being typed ("30,") stays as typed.
        if (f != typed) {
            ui->lineEdit_frequency_2->setText(g6(f)); // runs this handler again with the cut value
            return;
        }
    }
    {
        // Without the blocker, typing "30.5" would set the slider to 30 and its valueChanged would
        // put "30" back into the field, making decimals impossible to type.
        const QSignalBlocker block(ui->frequency_Slider_2);
        ui->frequency_Slider_2->setValue(int(std::clamp(std::trunc(f), -2e9, 2e9)));
    }
    emit ui->lineEdit_frequency_2->editingFinished();
}

void Relief3D::SingleBlueLight()
{
    const QList<int> codes = m_gravcore ? m_gravcore->getLaserSources() : QList<int>();
    R3D_LOG.debug() << "判断当前是否是单蓝光，隐藏控件" << "光源个数" << codes.size() << "现有光源" << codes;
    // Each result has three states: 1 shows the row, 0 hides it, and a negative value leaves it as
    // it is. That is why the loops test for a negative before calling setVisible.
    const auto [frequencyRow, pulseRow] = ReliefJob::rowVisibility(codes, ui->comboBox_LayserSource->currentIndex());
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_55, ui->frequency_Slider_2, ui->lineEdit_frequency_2})
        if (frequencyRow >= 0)
            w->setVisible(frequencyRow == 1);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_11, ui->pulse_Slider_2, ui->lineEdit_pulse_2})
        if (pulseRow >= 0)
            w->setVisible(pulseRow == 1);
}

// ---- sources and sizes -------------------------------------------------------------------------------------

void Relief3D::showSizes(double width, double height)
{
    // For sizes the page has worked out itself. setText does not emit editingFinished, so
    // onWidthEdited is not run; the blockers keep the fields' textChanged quiet as well.
    const QSignalBlocker a(ui->lineEdit_width), b(ui->lineEdit_height);
    ui->lineEdit_width->setText(g6(width));
    ui->lineEdit_height->setText(g6(height));
}

void Relief3D::UpdateObjSize()
{
    if (!m_sourceLoaded)
        return;
    double s = 0;
    if (!DecimalInput::parse(ui->lineEdit_ModelSize->text(), s))
        return;
    // A picture has two sides, kept as its size at scale 1.00: 40 by 30 at scale 1.5 shows 60 by
    // 45. A model has three, and which two are shown depends on the view direction, so that case
    // asks ReliefJob::objectSize.
    if (m_reliefType == 0) {
        R3D_LOG.debug() << "设置宽高";
        showSizes(m_baseWidth * s, s * m_baseHeight);
        return;
    }
    const int direction = m_quickBar->ReturnDirection();
    const QSizeF size = ReliefJob::objectSize(m_domain->getModelSize(1.0f), direction, s);
    showSizes(size.width(), size.height());
    R3D_LOG.debug() << "对象尺寸:" << size << "方向:" << direction;
}

void Relief3D::updateCrystalSize()
{
    double tb = 0, lr = 0, s = 0;
    if (!DecimalInput::parse(ui->lineEdit_ModelSize->text(), s)) {
        R3D_LOG.debug() << "模型大小比例不对";
        return;
    }
    // A field that is empty or half typed keeps the last crystal instead of counting as 0, so the
    // box does not jump while a margin is being retyped.
    if (!DecimalInput::parse(ui->lineEdit_TopBottomMargins->text(), tb) || !DecimalInput::parse(ui->lineEdit_LeftRightMargins->text(), lr))
        return;
    if (!m_domain)
        return;
    const int axis = m_quickBar ? m_quickBar->ReturnDirection() : 3;
    R3D_LOG.debug() << (axis == 1 ? "前后方向" : axis == 2 ? "左右方向" : "上下方向");
    const QVector3D c = ReliefJob::crystalSize(m_domain->getModelSize(1.0f) * float(s), axis, tb, lr);
    m_domain->setCrystalSize(c.x(), c.y(), c.z());
}

void Relief3D::on_openReliefFileBtn_2_clicked()
{
    ConfigSettings *s = settings();
    const QString lastType = s ? s->Get(kSystem, QStringLiteral("RefLastFileType")).toString() : QString();
    const QString images = tr("图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)");
    const QString models = tr("3D模型文件 (*.stl *.obj *.glb *.ply)");
    // The dialog preselects a filter by comparing its whole text with the list entries, so the
    // same two strings must serve for both the list and this choice. A setting that is missing or
    // unknown leads to the picture filter.
    QString selected = lastType == QLatin1String("3D") ? models : images;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("打开浮雕文件"), startFolder(QStringLiteral("RefileDirectory")),
                                     QStringList{images, models, tr("所有文件 (*)")}.join(QStringLiteral(";;")),
                                     &selected);
    if (path.isEmpty()) {
        R3D_LOG.debug() << "用户取消了选择";
        return;
    }
    openSource(path);
}

void Relief3D::openSource(const QString &path)
{
    // The type is decided by the part after the last dot, in lower case, so "part.STL" is taken as
    // a model whichever filter was active in the dialog.
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList modelSuffixes{QStringLiteral("stl"), QStringLiteral("obj"), QStringLiteral("glb"),
                                           QStringLiteral("ply")};
    static const QStringList imageSuffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                           QStringLiteral("bmp"), QStringLiteral("tiff"), QStringLiteral("dxf"),
                                           QStringLiteral("cad"), QStringLiteral("svg"), QStringLiteral("plt")};
    remember(QStringLiteral("RefileDirectory"), QFileInfo(path).absolutePath());
    remember(QStringLiteral("RefLastFileType"),
             modelSuffixes.contains(suffix) ? QStringLiteral("3D") : QStringLiteral("Image"));
    if (modelSuffixes.contains(suffix)) {
        ui->lineEdit_ReliefFile_2->setText(path);
        // The rest waits in a callback because the model may be read later. It runs after
        // show3DRelief has written the fitted scale, which is what the slider is then set to; the
        // blocker stops the slider from rewriting that text.
        load3DReliefFile(path, [this] {
            m_quickBar->setTopViewButtonChecked();
            const QSignalBlocker block(ui->ModelSize_Slider_2);
            ui->ModelSize_Slider_2->setValue(ReliefJob::scaleToSliderValue(numberOr0(ui->lineEdit_ModelSize->text())));
        });
    } else if (imageSuffixes.contains(suffix)) {
        // A file that does not decode leaves the page as it was.
        const QString problem = PictureFileCheck::problem(path);
        if (!problem.isEmpty() || !QImageReader(path).canRead()) {
            warn(tr("提示"), tr("无法加载图片：%1").arg(problem.isEmpty() ? path : path + QStringLiteral(" (") + problem + ')'));
            return;
        }
        // The reset comes after the checks, so a refused picture does not cost the user the
        // present settings, and before the load, which fills in the new file's name and sizes.
        initWidget();
        ui->lineEdit_ReliefFile_2->setText(path);
        loadImageReliefFile(path);
    } else {
        R3D_LOG.debug() << "不支持的文件格式：" << suffix;
        warn(tr("提示"), tr("不支持的文件格式：%1").arg(suffix));
    }
}

// Shows the picture and records its natural size. The result says whether the core library gave a
// size above 0 on both sides; the page counts as loaded either way, and onWidthEdited guards
// against a base of 0.
bool Relief3D::loadImageReliefFile(const QString &path)
{
    ui->groupBox_2->hide();
    ui->stackedWidget->setCurrentIndex(1);
    ui->ImgModeComboBox->show();
    ui->ImgModeComboBox->setCurrentIndex(0);
    m_reliefType = 0;
    m_imagePath = path;
    displayImageInGraphicsView(ui->graphicsView, path);
    m_sourceLoaded = true;
    setQuick3DBarVisual(false);
    double w = 0, h = 0;
    if (m_gravcore) {
        // Only the size is wanted here; the shape itself is made again for each preview and mark.
        std::unique_ptr<QGraphicsItem> probe(m_gravcore->add3DRelief(path));
        // The unique_ptr owns the probe and deletes it at the end of this block. A QGraphicsItem
        // removes itself from its scene when destroyed, so the measurement leaves nothing behind.
        if (probe) {
            const s_itemPropety prop = m_gravcore->getItemPropety(probe.get());
            w = prop.width;
            h = prop.height;
        }
    }
    ui->lineEdit_width->setText(DecimalInput::display(w, 2));
    ui->lineEdit_height->setText(DecimalInput::display(h, 2));
    ui->ModelSize_Slider_2->blockSignals(true);
    ui->ModelSize_Slider_2->setValue(0);
    ui->ModelSize_Slider_2->blockSignals(false);
    ui->lineEdit_ModelSize->setText(DecimalInput::fromPlain(QStringLiteral("1.00")));
    // These are the sides at scale 1.00, matching the text and slider set just above.
    // UpdateObjSize multiplies them and onWidthEdited divides by them, so they must not be
    // overwritten with scaled sizes.
    m_baseWidth = w;
    m_baseHeight = h;
    R3D_LOG.debug() << "基础宽:" << w << "基础高:" << h;
    return w > 0 && h > 0;
}

void Relief3D::load3DReliefFile(const QString &path, const std::function<void()> &then)
{
    R3D_LOG.debug() << "加载3D浮雕文件:" << path;
    // The page goes on once the view has read the file (or told why it could not), whatever the
    // view then reports; a page closed meanwhile is not called back.
    if (!m_domain->open3DFile(path)) {
        show3DRelief(then);
        return;
    }
    // Single shot, because otherwise each later file would also run the callbacks of the earlier
    // ones. The connection is made after open3DFile has returned, so it relies on the signal
    // coming later and not from inside that call. The callback is captured by value since the
    // caller's object may be gone by then.
    connect(m_domain, &Domain::modelOpened, this, [this, then] { show3DRelief(then); }, Qt::SingleShotConnection);
}

void Relief3D::show3DRelief(const std::function<void()> &then)
{
    ui->groupBox_2->show();
    ui->stackedWidget->setCurrentIndex(0);
    // The type and loaded flags are set before initWidget, because the editingFinished it emits
    // reaches UpdateObjSize, which tests both. With the old type 0 it would show the sizes of the
    // previous picture.
    m_reliefType = 1;
    m_imagePath.clear();
    m_sourceLoaded = true;
    initWidget();
    m_quickBar->restartButtonStyle();
    m_quickBar->resetDirection();
    m_quickBar->setMoveWidgetVisible(false);
    m_quickBar->resetMoveState();
    placeBar();
    // initWidget has hidden the bar, so it is shown again here, after its state is reset and its
    // place worked out, and raised above the view it floats on.
    m_quickBar->show();
    m_quickBar->raise();
    m_quickBar->resetDirection();

    const QVector3D unit = m_domain->getModelSize(1.0f);
    const double largest = std::max({unit.x(), unit.y(), unit.z()});
    // Chooses a scale that makes the longest side 40: a model of 80 x 20 x 10 gets 40 / 80 = 0.5.
    // The limits apply to extremes, so a longest side of 0.2 asks for 200 and gets 100. A model
    // without extent gets 100 and avoids a division by 0.
    const double s = largest > 0 ? std::clamp(40.0 / largest, 0.01, 100.0) : 100.0;
    m_domain->uniformScale(float(s));
    m_domain->emboss();
    const QSizeF size = ReliefJob::objectSize(unit, m_quickBar->ReturnDirection(), s);
    {
        const QSignalBlocker a(ui->lineEdit_width), b(ui->lineEdit_height);
        ui->lineEdit_width->setText(DecimalInput::display(size.width(), 2));
        ui->lineEdit_height->setText(DecimalInput::display(size.height(), 2));
    }
    ui->lineEdit_ModelSize->setText(DecimalInput::display(s, 2));
    // Reads the scale back from the field, so the text must be written before this call; otherwise
    // the crystal would be built for the 1.00 that initWidget left there.
    updateCrystalSize();
    // Runs last so that the caller's values win: a loaded project replaces the fitted scale with
    // its stored one here.
    if (then)
        then();
}

void Relief3D::onWidthEdited(bool width)
{
    if (!m_sourceLoaded)
        return;
    QLineEdit *edited = width ? ui->lineEdit_width : ui->lineEdit_height;
    double v = 0;
    // Values up to 0.02 are ignored along with text that is not a number, which keeps a zero or
    // tiny size from collapsing the model. The typed text stays in the field.
    if (!DecimalInput::parse(edited->text(), v) || v <= 0.02)
        return;
    if (m_reliefType == 1) {
        const int axis = m_quickBar->ReturnDirection();
        const QVector3D unit = m_domain->getModelSize(1.0f);
        // Picks the model side that the edited field stands for. Width is x, except z when seen
        // along axis 2; height is y, except z along axis 1. With a unit size of 20 x 10 x 5 on
        // axis 2, a typed width of 10 gives a scale of 10 / 5 = 2.
        const double base = width ? (axis == 2 ? unit.z() : unit.x()) : (axis == 1 ? unit.z() : unit.y());
        if (base <= 0)
            return;
        const double s = v / base;
        m_domain->uniformScale(float(s));
        const QSizeF size = ReliefJob::objectSize(unit, axis, s);
        {
            const QSignalBlocker a(ui->lineEdit_width), b(ui->lineEdit_height);
            ui->lineEdit_width->setText(DecimalInput::display(size.width(), 2));
            ui->lineEdit_height->setText(DecimalInput::display(size.height(), 2));
        }
        ui->lineEdit_ModelSize->setText(DecimalInput::display(s, 2));
        const QSignalBlocker block(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(ReliefJob::scaleToSliderValue(s));
        edited->clearFocus();
        updateCrystalSize();
        return;
    }
    // A picture of no size has no ratio to keep.
    const double base = width ? m_baseWidth : m_baseHeight;
    if (base <= 0)
        return;
    v = std::round(v * 100) / 100;
    const double ratio = v / base;
    R3D_LOG.debug() << "ratio:" << ratio;
    // The ratio is kept: for a base of 40 by 30, a width of 50 gives 1.25 and a height of 37.5.
    // Both the typed value and the result are rounded to two decimals.
    const double other = std::round((width ? m_baseHeight : m_baseWidth) * ratio * 100) / 100;
    {
        // Only the other side is written; the field being edited keeps the text as the user left
        // it.
        const QSignalBlocker a(ui->lineEdit_width), b(ui->lineEdit_height);
        (width ? ui->lineEdit_height : ui->lineEdit_width)->setText(g6(other));
    }
    ui->lineEdit_ModelSize->setText(DecimalInput::display(ratio, 2));
    const QSignalBlocker block(ui->ModelSize_Slider_2);
    ui->ModelSize_Slider_2->setValue(ReliefJob::scaleToSliderValue(ratio));
}

void Relief3D::setQuick3DBarVisual(bool visible)
{
    if (!m_quickBar)
        return;
    m_quickBar->setVisible(visible);
    m_quickBar->setMoveWidgetVisible(visible);
}

void Relief3D::placeBar()
{
    const QRect view = m_domain->geometry();
    // Centred across the view and 40 pixels below its top. With a view at x 10 and 800 wide, a bar
    // of 500 goes to x 10 + 150 = 160.
    m_quickBar->move(view.x() + (view.width() - m_quickBar->width()) / 2, view.y() + 40);
    m_quickBar->updateMoveWidgetPos();
}

// The parameter names are ordered differently from those of the bar's signal, but the values pass
// by position: first, second and third arrive in translateXYZ as they were sent. Keep that order
// when renaming.
void Relief3D::modelmove(double offsetX, double offsetZ, double offsetY)
{
    m_domain->translateXYZ(float(offsetX), float(offsetZ), float(offsetY));
}

void Relief3D::modelrotate(int direction, int angle)
{
    // Only the sign of the angle is passed on, by the choice of method; 0 counts as positive.
    // Directions other than 1 and 2 turn about Z.
    const bool negative = angle < 0;
    if (direction == 1)
        negative ? m_domain->negativeXRotation() : m_domain->positiveXRotation();
    else if (direction == 2)
        negative ? m_domain->negativeYRotation() : m_domain->positiveYRotation();
    else
        negative ? m_domain->negativeZRotation() : m_domain->positiveZRotation();
}

// ---- project -----------------------------------------------------------------------------------------------

QJsonObject Relief3D::collectParameters() const
{
    return ReliefJob::parametersToJson(collectValues(), m_reliefType);
}

// Collects the page for a project file. Fields that do not hold a number are stored as 0, and the
// lamination times and step angle must be whole numbers to be kept.
ReliefJob::Parameters Relief3D::collectValues() const
{
    ReliefJob::Parameters p;
    p.laserSource = ui->comboBox_LayserSource->currentData().toInt();
    p.frequency = numberOr0(ui->lineEdit_frequency_2->text());
    p.power = numberOr0(ui->lineEdit_power_2->text());
    p.speed = numberOr0(ui->lineEdit_speed_2->text());
    p.pulse = numberOr0(ui->lineEdit_pulse_2->text());
    p.dpi = numberOr0(ui->lineEdit_DPI->text());
    p.modelScale = numberOr0(ui->lineEdit_ModelSize->text());
    p.objWidth = numberOr0(ui->lineEdit_width->text());
    p.objHeight = numberOr0(ui->lineEdit_height->text());
    p.topBottomMargin = numberOr0(ui->lineEdit_TopBottomMargins->text());
    p.leftRightMargin = numberOr0(ui->lineEdit_LeftRightMargins->text());
    p.imgMode = ui->ImgModeComboBox->currentIndex();
    p.laminationSize = intOr0(ui->comboBox_layeringCount->currentText());
    p.stepDeep = numberOr0(ui->lineEdit_StepNumber->text());
    p.laminationTimes = intOr0(ui->lineEdit_LaMination_Times->text());
    p.stepAngle = intOr0(ui->lineEdit_StepAngle->text());
    p.fillMode = ui->comboBox_fill->currentIndex();
    // View direction and moves belong to a model; for a picture they keep the defaults of the
    // structure. value(i) gives 0 instead of failing if the list is shorter than three.
    if (m_reliefType == 1 && m_quickBar) {
        p.viewDirection = m_quickBar->ReturnDirectionValue();
        const QList<int> moves = m_quickBar->ReturnMovePos();
        p.modelOffsetX = moves.value(0);
        p.modelOffsetY = moves.value(1);
        p.modelOffsetZ = moves.value(2);
    }
    return p;
}

bool Relief3D::saveProject(const QString &path)
{
    ReliefJob::Project p;
    p.reliefType = m_reliefType;
    // The project holds the path of the source and not its content, so a moved or deleted file is
    // found out only in loadProject, which then asks whether to go on.
    p.reliefFilePath = ui->lineEdit_ReliefFile_2->text();
    p.parameters = collectValues();
    QString error;
    if (!ReliefJob::writeProject(path, p, &error)) {
        warn(tr("错误"), error);
        return false;
    }
    return true;
}

bool Relief3D::loadProject(const QString &path)
{
    const ReliefJob::ProjectRead r = ReliefJob::readProject(path);
    if (!r.ok) {
        warn(tr("错误"), r.error);
        return false;
    }
    const QString source = r.project.reliefFilePath;
    const bool present = ReliefJob::sourcePresent(source);
    // The question comes before the reset further down, so answering no leaves the page as it was.
    // Answering yes loads the parameters without a source.
    if (!present
        && !ask(tr("提示"), tr("浮雕文件不存在：\n%1\n\n是否继续加载工程？（参数将保留，但无法显示模型/图片）").arg(source)))
        return false;
    initWidget();
    if (present) {
        ui->lineEdit_ReliefFile_2->setText(source);
        if (r.project.reliefType != 0) {
            // The stored values go in after the model's own sizes, as for a picture.
            const ReliefJob::Parameters stored = r.project.parameters;
            // The values are copied into the callback, because the model may be read after this
            // function has returned and its locals are gone. For the same reason true means here
            // that the load was started, not that the model is shown.
            load3DReliefFile(source, [this, stored] { applyValues(stored); });
            return true;
        }
        loadImageReliefFile(source);
    } else {
        // With the flag off, preview and mark return early and the size fields are not recomputed,
        // so no job can run on the source shown before.
        m_sourceLoaded = false;
    }
    applyValues(r.project.parameters);
    return true;
}

void Relief3D::applyParameters(const QJsonObject &o)
{
    applyValues(ReliefJob::parametersFromJson(o));
}

void Relief3D::applyValues(const ReliefJob::Parameters &p)
{
    // findData gives -1 when the connected device has no source with the stored code; the present
    // choice is then kept.
    const int source = ui->comboBox_LayserSource->findData(p.laserSource);
    if (source >= 0)
        ui->comboBox_LayserSource->setCurrentIndex(source);
    const std::pair<QSlider *, QLineEdit *> rows[] = {{ui->frequency_Slider_2, ui->lineEdit_frequency_2},
                                                     {ui->power_Slider_2, ui->lineEdit_power_2},
                                                     {ui->speed_Slider_2, ui->lineEdit_speed_2},
                                                     {ui->pulse_Slider_2, ui->lineEdit_pulse_2},
                                                     {ui->DPI_Slider_2, ui->lineEdit_DPI}};
    const double values[] = {p.frequency, p.power, p.speed, p.pulse, p.dpi};
    // Sliders go first, as a complete pass, because writing the frequency text runs
    // onFrequencyText, which caps it by the pulse slider. That slider must already hold the stored
    // pulse and not the previous one. The blockers keep the sliders from writing whole numbers
    // into the fields.
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker block(rows[i].first);
        rows[i].first->setValue(int(values[i]));
    }
    for (int i = 0; i < 5; ++i)
        rows[i].second->setText(g6(values[i]));
    for (QLineEdit *e : {ui->lineEdit_frequency_2, ui->lineEdit_pulse_2, ui->lineEdit_power_2, ui->lineEdit_speed_2,
                         ui->lineEdit_DPI})
        emit e->editingFinished();
    ui->lineEdit_ModelSize->setText(DecimalInput::display(p.modelScale, 2));
    {
        const QSignalBlocker block(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(ReliefJob::scaleToSliderValue(p.modelScale));
    }
    ui->lineEdit_TopBottomMargins->setText(g6(p.topBottomMargin));
    ui->lineEdit_LeftRightMargins->setText(g6(p.leftRightMargin));
    // Runs onModelSizeEdited, which scales the model and recomputes crystal and sizes. The margins
    // are already in place, so the crystal includes them, and the stored object sizes come
    // afterwards because this call overwrites both size fields.
    emit ui->lineEdit_ModelSize->editingFinished();
    if (p.hasObjSize)
        showSizes(p.objWidth, p.objHeight);
    if (m_reliefType == 0) {
        ui->ImgModeComboBox->setCurrentIndex(p.imgMode);
        const int layers = ui->comboBox_layeringCount->findText(QString::number(p.laminationSize));
        if (layers >= 0)
            ui->comboBox_layeringCount->setCurrentIndex(layers);
        ui->lineEdit_StepNumber->setText(g6(p.stepDeep));
        ui->lineEdit_LaMination_Times->setText(QString::number(p.laminationTimes));
        ui->lineEdit_StepAngle->setText(QString::number(p.stepAngle));
    }
    ui->comboBox_fill->setCurrentIndex(p.fillMode);
    if (m_reliefType == 1 && m_quickBar)
        m_quickBar->setViewDirection(p.viewDirection);
}

void Relief3D::on_openProjBtn_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("打开浮雕工程"), startFolder(QStringLiteral("ProjDirectory")),
                                                      tr("浮雕工程文件 (*.reliefproj)"));
    if (path.isEmpty())
        return;
    remember(QStringLiteral("ProjDirectory"), QFileInfo(path).absolutePath());
    openProject(path);
}

bool Relief3D::openProject(const QString &path)
{
    // A failed load never names the file Save would then overwrite.
    if (!loadProject(path))
        return false;
    ui->lineEdit_RefileProj->setText(path);
    return true;
}

void Relief3D::on_saveProjBtn_clicked()
{
    const QString path = ui->lineEdit_RefileProj->text().trimmed();
    // Saves in place only if the named file still exists; with no name yet, or a file removed
    // since, the user is asked for a place.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        saveProject(path);
    else
        on_SaveAsProjBtn_clicked();
}

void Relief3D::on_SaveAsProjBtn_clicked()
{
    QString path = QFileDialog::getSaveFileName(this, tr("另存为浮雕工程"),
                                                startFolder(QStringLiteral("ProjDirectory")) + tr("/未命名.reliefproj"),
                                                tr("浮雕工程文件 (*.reliefproj)"));
    // The empty test comes after the suffix step, so a cancelled dialog relies on ensure() handing
    // an empty path back as empty.
    path = FileSuffix::ensure(path, QStringLiteral("reliefproj"));
    if (path.isEmpty())
        return;
    remember(QStringLiteral("ProjDirectory"), QFileInfo(path).absolutePath());
    saveProject(path);
    ui->lineEdit_RefileProj->setText(path);
}

// ---- image view --------------------------------------------------------------------------------------------

void Relief3D::displayImageInGraphicsView(QGraphicsView *view, const QString &path, Qt::AspectRatioMode)
{
    if (path.isEmpty()) {
        R3D_LOG.warning() << "图片路径为空";
        return;
    }
    const QPixmap pixmap(path);
    if (pixmap.isNull()) {
        R3D_LOG.warning() << "无法加载图片:" << path;
        return;
    }
    // Deletes the old picture with its scene, which also detaches itself from the view. On the
    // first picture there is no scene, and deleting a null pointer does nothing. Both failure
    // returns lie above, so a bad file keeps the old picture.
    delete view->scene();
    auto *scene = new QGraphicsScene(view); // a view does not own its scene
    QGraphicsPixmapItem *item = scene->addPixmap(pixmap);
    view->setScene(scene);
    view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view->setDragMode(QGraphicsView::ScrollHandDrag);
    view->setProperty("originalPixmap", pixmap);
    view->setProperty("originalImagePath", path);
    scene->setSceneRect(item->boundingRect());
    view->resetTransform();
    const QSize vp = view->viewport()->size();
    // The smaller ratio makes the whole picture fit: 1000 x 600 in a 400 x 300 viewport gives
    // min(0.4, 0.5) = 0.4. A picture smaller than the viewport has a ratio above 1 and is first
    // shown at its own size, not enlarged.
    const double fit = std::min(double(vp.width()) / pixmap.width(), double(vp.height()) / pixmap.height());
    view->setProperty("initialScale", fit);
    const double applied = fit < 1 ? fit : 1.0;
    view->scale(applied, applied);
    view->centerOn(item);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    m_zoomFactor = applied;
    // The zoom limits are relative to the first scale: starting at 0.4, the wheel can go from 0.04
    // to 2.0.
    m_minZoom = 0.1 * applied;
    m_maxZoom = 5.0 * applied;
    R3D_LOG.debug() << "图片尺寸:" << pixmap.size() << "视口尺寸:" << vp << "缩放比例:" << applied;
}

void Relief3D::applyZoom()
{
    // setTransform replaces the view's transform instead of multiplying it, so m_zoomFactor is the
    // full scale and not a step. Code that calls scale() on the view must set m_zoomFactor to
    // match.
    ui->graphicsView->setTransform(QTransform::fromScale(m_zoomFactor, m_zoomFactor));
}

void Relief3D::handleWheelEvent(QWheelEvent *event)
{
    if (!ui->graphicsView->scene())
        return;
    // One step multiplies or divides by 1.15, so equal steps in and out return to the same scale,
    // unless a bound cut one of them.
    if (event->angleDelta().y() > 0)
        m_zoomFactor = std::min(m_zoomFactor * 1.15, m_maxZoom);
    else
        m_zoomFactor = std::max(m_zoomFactor / 1.15, m_minZoom);
    applyZoom();
    event->accept();
}

void Relief3D::onGraphicsViewWheel(QWheelEvent *event)
{
    // Works only as a slot of a view's signal: on a direct call sender() is null and nothing
    // happens.
    auto *view = qobject_cast<QGraphicsView *>(sender());
    if (!view || !view->scene())
        return;
    const double next = event->angleDelta().y() > 0 ? m_zoomFactor * 1.15 : m_zoomFactor / 1.15;
    // A step across a bound stops at the bound and leaves the view as it was.
    if (next > m_maxZoom || next < m_minZoom) {
        m_zoomFactor = next > m_maxZoom ? m_maxZoom : m_minZoom;
        return;
    }
    m_zoomFactor = next;
    view->setTransform(QTransform::fromScale(m_zoomFactor, m_zoomFactor));
    event->accept();
}

void Relief3D::resetZoom()
{
    QGraphicsView *view = ui->graphicsView;
    if (!view->scene())
        return;
    const QVariant stored = view->property("initialScale");
    const double s = stored.isValid() ? stored.toDouble() : 1.0;
    view->resetTransform();
    view->scale(s, s);
    m_zoomFactor = s;
    const QList<QGraphicsItem *> items = view->scene()->items(Qt::DescendingOrder);
    if (!items.isEmpty() && qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first()))
        view->centerOn(items.first());
    R3D_LOG.debug() << "缩放已重置到初始大小，比例:" << s;
}

// ---- events ------------------------------------------------------------------------------------------------

bool Relief3D::eventFilter(QObject *watched, QEvent *event)
{
    // Wheel events of a graphics view arrive at its viewport, which is why the filter sits there.
    // Returning true keeps the view from also scrolling with the same event.
    if (watched == ui->graphicsView->viewport() && event->type() == QEvent::Wheel) {
        handleWheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    // The page filters its own events, so this sees them before the normal handlers. Nothing is
    // swallowed here: the event goes on, and a double click still reaches mouseDoubleClickEvent.
    if (watched == this) {
        if (event->type() == QEvent::Move && m_sourceLoaded && m_quickBar && m_domain)
            placeBar();
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The top strip of the page acts like a title bar: a left double click at a rounded y
            // of 50 or less switches between maximised and normal, and 51 does not.
            if (mouse->button() == Qt::LeftButton && qRound(mouse->position().y()) <= 50)
                toggleMaximize();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Relief3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (ui->graphicsView->underMouse())
        resetZoom();
    QWidget::mouseDoubleClickEvent(event);
}

void Relief3D::showEvent(QShowEvent *event)
{
    fitSidePanel();
    // For a loaded picture the bar is not touched. Otherwise it follows m_sourceLoaded: shown for
    // a model, hidden while the page is empty.
    if (!(m_sourceLoaded && m_reliefType == 0))
        setQuick3DBarVisual(m_sourceLoaded);
    QWidget::showEvent(event);
}

void Relief3D::toggleMaximize()
{
    if (isMaximized()) {
        R3D_LOG.debug() << "正常显示";
        showNormal();
    } else {
        R3D_LOG.debug() << "最大化显示";
        showMaximized();
    }
}

void Relief3D::applyScale(double factor)
{
    static bool recorded = false;
    const QList<QWidget *> all = findChildren<QWidget *>();
    // The base sizes are recorded on the first call, before anything is scaled, so a factor counts
    // from the original: 1.25 applied twice still gives 1.25 and not 1.56. Widgets without a
    // recorded minimum read 0 and are left alone below.
    if (!recorded) {
        recorded = true;
        for (QWidget *w : all) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            // pointSizeF is -1 for a font set in pixels, so such widgets get no base and keep
            // their size. A base that was set on the widget beforehand is respected.
            if (!w->property("baseFontSize").isValid() && w->font().pointSizeF() > 0)
                w->setProperty("baseFontSize", w->font().pointSizeF());
        }
    }
    for (QWidget *w : all) {
        const double base = w->property("baseFontSize").toDouble();
        if (w->font().pointSizeF() > 0 && base > 0) {
            QFont f = w->font();
            f.setPointSizeF(base * factor);
            w->setFont(f);
        }
        const int h = w->property("baseMinHeight").toInt(), wd = w->property("baseMinWidth").toInt();
        if (h > 0)
            w->setMinimumHeight(int(h * factor));
        if (wd > 0)
            w->setMinimumWidth(int(wd * factor));
    }
    // Both uses of %1 take the first number and both of %2 the second: a factor of 1.25 gives a
    // switch of 50 by 25 pixels. A check box with the property customStyle set to true keeps its
    // own look.
    const QString sw = QStringLiteral(
                           "QCheckBox { spacing: 10px; }QCheckBox::indicator:unchecked {   image: "
                           "url(:/image/switch_off.png);   border: 0px solid gray;   border-color: rgb(240,240,240);   "
                           "width: %1px; height: %2px; border-radius: 3px;}QCheckBox::indicator:checked {   image: "
                           "url(:/image/switch_on.png);   border: 0px solid gray;   width: %1px; height: %2px;}")
                           .arg(int(40 * factor))
                           .arg(int(20 * factor));
    for (QCheckBox *c : findChildren<QCheckBox *>())
        if (!c->property("customStyle").toBool())
            c->setStyleSheet(sw);
    fitSidePanel();
}

void Relief3D::fitSidePanel()
{
    // As wide as its rows need at the scale and in the language in use, with room for the upright
    // scroll bar: texts whole and no sideways scrolling. The 3D view takes what is left.
    QWidget *rows = ui->scrollAreaWidgetContents_2;
    const int need = rows->minimumSizeHint().width() + 2 * ui->scrollArea->frameWidth()
                     + ui->scrollArea->verticalScrollBar()->sizeHint().width();
    ui->scrollArea->setMinimumWidth(need);
    // The maximum is raised if it lies below the needed width and is otherwise kept, so the
    // minimum set above cannot end up larger than the maximum.
    ui->scrollArea->setMaximumWidth(std::max(ui->scrollArea->maximumWidth(), need));
}

// ---- preview and mark --------------------------------------------------------------------------------------

ReliefJob::Controls Relief3D::controls() const
{
    ReliefJob::Controls c;
    // The default is needed because an entry without item data would otherwise read as 0, which is
    // a light code of its own.
    c.light = ui->comboBox_LayserSource->currentData().isValid() ? ui->comboBox_LayserSource->currentData().toInt() : 1;
    // Most values are handed over as typed, so the job can judge the text and return a reason
    // through its error string; only the margins are turned into numbers here, with 0 for anything
    // unreadable.
    c.frequency = ui->lineEdit_frequency_2->text();
    c.power = ui->lineEdit_power_2->text();
    c.speed = ui->lineEdit_speed_2->text();
    c.pulse = ui->lineEdit_pulse_2->text();
    c.dpi = ui->lineEdit_DPI->text();
    c.modelScale = ui->lineEdit_ModelSize->text();
    c.imgMode = ui->ImgModeComboBox->currentIndex();
    c.laminationSize = ui->comboBox_layeringCount->currentText();
    c.stepDeep = ui->lineEdit_StepNumber->text();
    c.laminationTimes = ui->lineEdit_LaMination_Times->text();
    c.stepAngle = ui->lineEdit_StepAngle->text();
    c.topBottomMargin = numberOr0(ui->lineEdit_TopBottomMargins->text());
    c.leftRightMargin = numberOr0(ui->lineEdit_LeftRightMargins->text());
    return c;
}

void Relief3D::on_previewBtn_2_clicked()
{
    if (!m_comNetwork || !m_gravcore)
        return;
    if (!m_comNetwork->isConnectedTelnet()) {
        warn(tr("提示"), tr("请先检查设备连接!"));
        return;
    }
    if (!m_sourceLoaded)
        return;
    double r = 0;
    if (!DecimalInput::parse(ui->lineEdit_ModelSize->text(), r)) {
        R3D_LOG.debug() << "模型缩放倍数不是数字";
        return;
    }
    m_previewItems.clear();
    if (m_reliefType == 1) {
        // 0 means preview and 1 mark. onSendFinish and onTelnet use it to tell which command or
        // popup belongs to a reply, so it must be set before generation starts.
        m_isMarking = 0;
        stlRelief = true;
        const QList<int> moves = m_quickBar->ReturnMovePos();
        const QRectF rect = ReliefJob::previewRect(m_domain->getModelSize(1.0f),
                                                   QVector3D(moves.value(0), moves.value(1), moves.value(2)),
                                                   m_quickBar->ReturnDirection(), r,
                                                   numberOr0(ui->lineEdit_TopBottomMargins->text()),
                                                   numberOr0(ui->lineEdit_LeftRightMargins->text()));
        QPainterPath path;
        // The frame is built at the origin with the size alone. Its position is added later with
        // moveBy, multiplied by 50: an x of 3 moves it by 150 scene units.
        path.addRect(QRectF(0, 0, rect.width(), rect.height()));
        QGraphicsItem *frame = m_gravcore->addScenePathItem(path, false);
        if (!frame)
            return;
        MARK_PARAM p = m_gravcore->getBaseParam(frame);
        p.speed = numberOr0(ui->lineEdit_speed_2->text());
        p.powerMin = numberOr0(ui->lineEdit_power_2->text());
        p.freq = numberOr0(ui->lineEdit_frequency_2->text());
        frame->moveBy(50 * rect.x(), 50 * rect.y());
        m_gravcore->setBaseParam(frame, p);
        // The previous shape is dropped once no generation can still be reading it.
        m_job->adoptShape(frame);
        m_previewItems = {frame};
    } else {
        if (m_imagePath.isEmpty()) {
            R3D_LOG.debug() << "图片路径为空";
            return;
        }
        m_isMarking = 0;
        QString error;
        QGraphicsItem *item = m_job->prepareImage(m_imagePath, controls(), &error);
        if (!item) {
            warn(tr("提示"), error);
            return;
        }
        // Raised only after the picture was prepared, so a refusal does not leave the page
        // claiming device replies for a job that never started.
        stlRelief = true;
        m_previewItems = {item};
    }
    requestGeneration(true);
}

// Starts the core library for a preview or mark and returns at once; the result comes by signal.
// Static boards get a telnet command first and the generation 300 ms later, Diy boards start
// directly, and an unknown family does nothing.
void Relief3D::requestGeneration(bool preview)
{
    s_genDataParam param;
    param.planeType = 0;
    param.plateDiam = diameter;
    param.bPlate = 1;
    const ReliefJob::Family fam = family();
    auto *devices = static_cast<ConnectDevicesWidget *>(ServiceManage::Get(QStringLiteral("ConnectDevicesWidget")));
    // The list is taken now and copied into the delayed call, so a later change to m_previewItems
    // does not alter which items this request uses. A mark uses the single shape held by the job.
    const QList<QGraphicsItem *> items = preview ? m_previewItems : QList<QGraphicsItem *>{m_job->shape()};
    if (fam == ReliefJob::Family::Static) {
        if (devices)
            devices->m_pendingRequest = preview ? 1 : 2;
        m_comNetwork->sendTelnet(preview ? QByteArrayLiteral("$SF=0,0\n") : QByteArrayLiteral("$SM=0,0\n"));
        if (!preview)
            m_genDataDialog->showDialog(tr("生成激光数据"), false);
        // Set before the 300 ms wait and not inside it, so the job already counts as generating
        // while the call is pending, and the shape is not dropped in between.
        m_job->setGenerating(true);
        QTimer::singleShot(300, this, [this, param, items, preview] {
            if (preview) {
                staticPreview = true;
                m_gravcore->genPreviewData(param, items, false);
            } else {
                m_gravcore->genMarkProject(param, items, false);
            }
        });
    } else if (fam == ReliefJob::Family::Diy) {
        m_job->setGenerating(true);
        if (preview) {
            // The pairing of calls differs between the families: here preview uses the Project
            // call and mark the Data call, while the Static branch has them the other way round.
            m_gravcore->genPreviewProject(param, items, false);
        } else {
            m_genDataDialog->showDialog(tr("生成激光数据"), false);
            m_gravcore->genMarkData(param, items, false);
        }
    }
}

void Relief3D::on_markBtn_2_clicked()
{
    if (!m_comNetwork || !m_gravcore)
        return;
    if (!m_comNetwork->isConnectedTelnet()) {
        warn(tr("提示"), tr("请先检查设备连接!"));
        return;
    }
    if (!m_sourceLoaded)
        return;
    // Checked before the flag: without a known board the device link must not stay muted.
    if (family() == ReliefJob::Family::None) {
        warn(tr("提示"), tr("未识别的设备型号，无法标刻"));
        return;
    }
    m_isMarking = 1;
    QString error;
    QGraphicsItem *item = nullptr;
    // The two sources end differently. A model is prepared in the background and this function
    // returns; its signal later calls onModelPrepared. A picture is prepared right here and falls
    // through to a direct call of the same method.
    if (m_reliefType == 1) {
        double r = 0;
        if (!DecimalInput::parse(ui->lineEdit_ModelSize->text(), r)) {
            R3D_LOG.debug() << "模型缩放倍数不是数字";
            return;
        }
        // The view's GPU draws while this thread runs its events; the border, the file and its
        // decoding run on the pool, and the mark goes on in onModelPrepared.
        if (m_job->isPreparing())
            return;
        // Adapts the view's snapshot call to the function type the job expects, so the job can ask
        // for an image of a given size without knowing the view. The page is passed as the context
        // of the callback.
        const auto render = [this](const QSize &size, std::function<void(const QImage &)> done) {
            m_domain->snapShotImageAsync(size.width(), size.height(), this, std::move(done));
        };
        const ReliefJob::SnapshotRenderLater later = render;
        if (!m_job->startModelPreparation(later, m_domain->getModelSize(1.0f), m_quickBar->ReturnDirection(),
                                          controls(), &error)) {
            stlRelief = false;
            warn(tr("提示"), error);
        }
        return;
    } else {
        if (m_imagePath.isEmpty()) {
            R3D_LOG.debug() << "图片路径为空";
            return;
        }
        item = m_job->prepareImage(m_imagePath, controls(), &error);
    }
    onModelPrepared(item, error);
}

// Common end of both preparations. A null item means failure with the reason in error; otherwise
// the shape is already held by the job, where requestGeneration picks it up.
void Relief3D::onModelPrepared(QGraphicsItem *item, const QString &error)
{
    if (!item) {
        stlRelief = false;
        warn(tr("提示"), error);
        return;
    }
    stlRelief = true;
    // No cancelling while data is generated; onMarkDataFinish and the retry bring the button back
    // once the transfer has been tried.
    m_genDataDialog->setCancelButtonVisible(false);
    requestGeneration(false);
}

void Relief3D::onMarkDataFinish()
{
    if (!stlRelief)
        return;
    m_job->setGenerating(false);
    // Kept in a member because the bytes may be sent later, from the retry timer, after this
    // handler has returned.
    m_markData = m_gravcore->markResult;
    R3D_LOG.debug() << "标刻数据生成完成:" << m_markData.size();
    const ReliefJob::Family fam = family();
    // Three cases follow: a link that cannot reconnect gets one attempt now, an open link is
    // written to directly, and a closed one is reopened and polled by startRetry. Joined passes
    // are asked for only in the first case, for a Static board with continuous marking on.
    if (!m_comNetwork->canReconnect()) {
        // Sent now or not at all: there is no link to wait for.
        const bool sent = sendMarkData(fam == ReliefJob::Family::Static && continuousMarking
                                       && m_comNetwork->sendsEveryPass());
        if (sent && fam == ReliefJob::Family::Static) {
            m_genDataDialog->hideDialog();
            emit sendMDataTip();
            return;
        }
        if (sent) {
            m_genDataDialog->setProgressTitle(tr("发送激光数据"));
        } else {
            emit m_comNetwork->sendOpenFail();
            m_genDataDialog->setProgressTitle(tr("数据发送失败"));
        }
        m_genDataDialog->setCancelButtonVisible(true);
        return;
    }
    if (m_comNetwork->isConnected()) {
        if (sendMarkData(false)) {
            m_genDataDialog->setProgressTitle(tr("发送激光数据"));
        } else {
            emit m_comNetwork->tcpError();
            m_genDataDialog->setProgressTitle(tr("数据发送失败"));
        }
        m_genDataDialog->setCancelButtonVisible(true);
        return;
    }
    ui->label->setText(tr("正在连接网络 请稍等..."));
    m_comNetwork->reconnect();
    startRetry();
}

// Picks the packet type by board family and returns false for an unknown one. With repeat set, a
// Static board gets the data joined for MarkTimes passes; an empty result means that joining
// failed, and the reason is shown before returning false.
bool Relief3D::sendMarkData(bool repeat)
{
    const ReliefJob::Family fam = family();
    if (fam == ReliefJob::Family::Diy)
        return m_comNetwork->writeLaserBytes(FilePacketType::MarkDiy, m_markData);
    if (fam != ReliefJob::Family::Static)
        return false;
    if (!repeat)
        return m_comNetwork->writeLaserBytes(FilePacketType::MarkStatic, m_markData);
    QString error;
    const QByteArray joined = ReliefJob::markDataByteConcate(m_markData, MarkTimes, &error);
    if (joined.isEmpty()) {
        warn(tr("提示"), error);
        return false;
    }
    return m_comNetwork->writeLaserBytes(FilePacketType::MarkStatic, joined);
}

void Relief3D::startRetry()
{
    auto *timer = new QTimer(this);
    timer->setInterval(1000);
    auto ticks = std::make_shared<int>(0); // each retry counts its own ticks
    connect(timer, &QTimer::timeout, this, [this, timer, ticks] {
        // Checked before the count, so a link that comes up by the fourth tick is still used.
        // Ticks 1 to 3 just wait; the fourth without a link gives up, about 4 seconds after the
        // start.
        if (m_comNetwork->isConnected()) {
            timer->deleteLater();
            if (sendMarkData(false)) {
                m_genDataDialog->setProgressTitle(tr("发送激光数据"));
            } else {
                emit m_comNetwork->tcpError();
                m_genDataDialog->setProgressTitle(tr("数据发送失败"));
            }
            m_genDataDialog->setCancelButtonVisible(true);
            return;
        }
        if (++*ticks >= 4) {
            timer->deleteLater();
            ui->label->setText(tr("网络重连，请重试"));
        }
    });
    // Remembered so that a stop can remove a waiting retry. The list is read through QPointer, so
    // timers that have already deleted themselves show up as null there.
    m_retries.append(timer);
    timer->start();
}

void Relief3D::onSendFinish(int type)
{
    if (!stlRelief)
        return;
    // Keeps a Static preview going: each finished transfer sends the command again and generates
    // the next frame. The flags are tested again after the 300 ms because a stop may have come in
    // that time, and this is where the cycle ends.
    if (type == int(FilePacketType::PreviewStatic) && staticPreview) {
        m_comNetwork->sendTelnet(QByteArrayLiteral("$SF=0,0\n"));
        QTimer::singleShot(300, this, [this] {
            if (!stlRelief || !staticPreview)
                return;
            s_genDataParam param;
            param.plateDiam = diameter;
            param.bPlate = 1;
            m_gravcore->genPreviewData(param, m_previewItems, false);
        });
    } else if (type == int(FilePacketType::PreviewDiy) && m_isMarking == 0) {
        m_comNetwork->sendTelnet(QByteArrayLiteral("$SF\n"));
    } else if (type == int(FilePacketType::MarkDiy) && m_isMarking == 1) {
        // Set before the command goes out, so the reply cannot arrive ahead of the flag. onTelnet
        // takes the next line received as the answer to it.
        m_markCommandSent = true;
        m_comNetwork->sendTelnet(QByteArrayLiteral("$SM\n"));
        m_genDataDialog->hideDialog();
        PopupMarkTipWidget();
    }
}

void Relief3D::onTelnet(const QString &line)
{
    if (!stlRelief)
        return;
    if (line.contains(QLatin1String("Frame")) && m_isMarking == 0) {
        R3D_LOG.debug() << "预览回复:" << line;
        PopupPreviewWidget();
    }
    // Whatever the line says, the first one after the mark command ends the job on this side: the
    // flag is used up and stlRelief cleared, so later replies are ignored here.
    if (m_markCommandSent) {
        m_genDataDialog->hideDialog();
        m_markCommandSent = false;
        stlRelief = false;
    }
}

void Relief3D::on_stopBtn_2_clicked()
{
    // Waiting work is ended before the device is told: a preparation that finished later would
    // start a new generation, and a retry timer left alive could send the mark data after the
    // stop.
    m_job->cancelPreparation();
    for (const QPointer<QTimer> &t : std::as_const(m_retries))
        if (t)
            t->deleteLater();
    m_retries.clear();
    if (!m_comNetwork)
        return;
    m_comNetwork->StopSendData();
    m_comNetwork->sendTelnet(QByteArray(1, char(0x18)));
    stlRelief = false;
}

void Relief3D::cancelTransfer()
{
    // The stop comes first, so nothing is still sending or waiting to send when the data is
    // dropped at the end.
    on_stopBtn_2_clicked();
    m_genDataDialog->hideDialog();
    m_markData.clear();
}

void Relief3D::PopupMarkTipWidget()
{
    if (!m_markTipDialog)
        return;
    emit SendResetTimeSignal();
    m_markTipDialog->showMarking(tr("正在标刻..."), m_gravcore ? m_gravcore->getMarkEVTime() : 0,
                                 family() != ReliefJob::Family::Static);
}

void Relief3D::PopupPreviewWidget()
{
    if (!m_markTipDialog)
        return;
    m_markTipDialog->showPreview(tr("预览中"));
}

void Relief3D::on_focusBtn_2_clicked()
{
    if (m_comNetwork)
        m_comNetwork->sendTelnet(QByteArrayLiteral("$FA\n"));
}

void Relief3D::sendZ(double sign)
{
    // A height that is not a number sends nothing at all, rather than a move of 0. The sign makes
    // the direction: with 1.5 in the field, up sends the value for 1.5 and down the one for -1.5.
    double v = 0;
    if (!m_comNetwork || !DecimalInput::parse(ui->lineEdit_ZaxisHeight_2->text(), v))
        return;
    DeviceValueRefusal::send(this, m_comNetwork, "$FS2=" + DeviceParamCommand::number(sign * v).toUtf8() + "\r\n");
}

void Relief3D::on_upwardBtn_2_clicked()
{
    sendZ(1);
}

void Relief3D::on_downwardBtn_2_clicked()
{
    sendZ(-1);
}

// ---- messages ----------------------------------------------------------------------------------------------

bool Relief3D::ask(const QString &title, const QString &text)
{
    // When a sink is set it takes the place of the message box, and its return value is the
    // answer. With the box, any result other than Yes counts as no.
    if (m_messageSink)
        return m_messageSink(title, text);
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void Relief3D::warn(const QString &title, const QString &text)
{
    // Without a sink this call blocks until the user closes the box, while other events are still
    // handled, so callers should have their flags in order before calling it.
    if (m_messageSink) {
        m_messageSink(title, text);
        return;
    }
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}
