/*
 * Shows and edits the board's lens correction parameters. Fields are filled from the map
 * CommonApi::GlobaDevParam; an edit passes through lineEditClicked(), which checks it and puts its
 * lines into a ConfirmedCommandQueue, and the value is recorded in onQueueConfirmed() once the
 * board has confirmed it. Check boxes, global imports and vision corrections use the same queue.
 * The status entry fm tells which lens is active, and bits of $FUN0, $CF00 and $3 decide what is
 * shown and ticked. Work that follows a global import waits in m_afterWrite until the queue has
 * finished.
 */
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "FileSuffix.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/AreaMirrorCorrectForm.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/CorrectParamExchange.h"
#include "DeviceInfo/CorrectionFiles.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "DeviceInfo/DeviceParamPage.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "DeviceInfo/FieldCommands.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "DeviceInfo/PowerMapping.h"
#include "DeviceInfo/TestPatterns.h"
#include "Gravcore.h"
#include "MacBookmark.h"
#include "ServiceManage.h"
#include "Translations.h"
#include "WindowPlacement.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>

// A macro rather than a function, so that __LINE__ and Q_FUNC_INFO belong to the place that logs.
#define AMC_LOG QMessageLogger("DeviceInfo.cpp/AreaMirrorCorrect.cpp", __LINE__, Q_FUNC_INFO)

namespace {

// Values are read as text and pass through double, so "3.000" gives 3 and a fraction is cut off:
// "2.9" gives 2. A missing key or text that is no number gives 0, which for a flag word means that
// no bit is set.
int mapInt(const QString &key) { return int(CommonApi::GlobaDevParam.value(key).toString().toDouble()); }
double mapDouble(const QString &key) { return CommonApi::GlobaDevParam.value(key).toString().toDouble(); }

QString settingsPath() { return markConfigPath(QStringLiteral("VisionSeting.ini")); }

QString cameraPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/USB_camera_info/camera_params.yml");
}

// The callers below test the result for null before they use it.
Gravcore *core() { return static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))); }

// Without the service the list is empty, just as for a board that reports no source.
// IsSingleBlue() then hides tab 0, and getCurrentSourceType() returns -1.
QList<int> laserSources()
{
    Gravcore *c = core();
    return c ? c->getLaserSources() : QList<int>{};
}

const char *const kStyle =
    "AreaMirrorCorrect { background: white; }"
    "QGroupBox { background: #f5f6f8; border: none; border-radius: 10px; }"
    "QLabel[heading=\"true\"] { font-size: 18px; font-weight: bold; }"
    "QLabel[subheading=\"true\"] { font-weight: bold; }"
    "QTabBar::tab { background: #e4e6ea; padding: 5px 12px; }"
    "QTabBar::tab:selected { background: white; color: #158cc5; font-weight: bold; }"
    "QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #9a9a9a; background: white; }"
    "QCheckBox::indicator:checked { image: url(:/image/Click.png); }"
    "QLineEdit { border: 1px solid #c8c8c8; border-radius: 5px; padding: 2px 4px; background: white; }"
    "QLineEdit:disabled { background: #eeeeee; }";

} // namespace

AreaMirrorCorrect::AreaMirrorCorrect(int lens, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_AreaMirrorCorrect)
{
    setObjectName(QStringLiteral("AreaMirrorCorrect"));
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_visionWindow = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));

    m_queue = new ConfirmedCommandQueue(this);
    connect(m_queue, &ConfirmedCommandQueue::failed, this, &AreaMirrorCorrect::onQueueFailed);
    connect(m_queue, &ConfirmedCommandQueue::confirmed, this, &AreaMirrorCorrect::onQueueConfirmed);
    // The action is taken out before it runs. It therefore runs once at most, and a follow-up that
    // it might set itself is not wiped afterwards.
    connect(m_queue, &ConfirmedCommandQueue::finished, this, [this] {
        if (auto after = std::exchange(m_afterWrite, nullptr))
            after();
    });

    // Device fields: shown from the map, sent when edited.
    static const QStringList unbound{QStringLiteral("line_pluse"), QStringLiteral("line_frequence"),
                                     QStringLiteral("line_power"), QStringLiteral("line_speed"),
                                     QStringLiteral("line_size"), QStringLiteral("lineEdit_ExposureTime")};
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // These six are the inputs of the test patterns, read by figureInputs(). They have no
        // parameter key in their names, so they are neither filled from the map here nor sent when
        // edited.
        if (unbound.contains(edit->objectName()))
            continue;
        showStored(edit);
        connect(edit, &QLineEdit::editingFinished, this, &AreaMirrorCorrect::lineEditClicked);
    }
    connect(qApp, &QApplication::focusChanged, this, &AreaMirrorCorrect::onFocusChanged);

    // Login first, in the queue: its "ok" must not confirm a parameter sent after it.
    if (linkUp()) {
        if (Gravcore *c = core()) {
            const QByteArray login = c->grblLogin(CommonApi::GlobalDevInfo.id);
            // The count of 1 covers the login line, in the way writeCameraParams() counts the
            // lines it puts in front of its parameters.
            m_queue->enqueue({QString::fromUtf8(login)}, 1);
        }
    }

    showMapFlags();
    initLineEdit();
    // Stays hidden unless judgeIsHaveVision() finds a board without the camera bit and a link that
    // is up.
    m_ui->MirrorCorrectionBtn->hide();

    const QList<int> sources = laserSources();
    // Sources of one family share a tab, and the last one in the list names it: codes 1 and then 2
    // leave tab 0 with the caption MOPA. A code without a case leaves the form's own caption in
    // place.
    for (int code : sources) {
        int tab = -1;
        QString caption;
        switch (code) {
        case 0: tab = 1; caption = tr("蓝光"); break;
        case 1: tab = 0; caption = tr("光纤"); break;
        case 2: tab = 0; caption = QStringLiteral("MOPA"); break;
        case 3: tab = 1; caption = QStringLiteral("CO₂"); break;
        case 4: tab = 0; caption = QStringLiteral("UV"); break;
        case 7: tab = 1; caption = QStringLiteral("UV1"); break;
        default: break;
        }
        if (tab >= 0) {
            m_ui->tabWidget->setTabText(tab, caption);
            m_ui->tabWidget_3->setTabText(tab, caption);
        }
    }

    {
        const QSignalBlocker b0(m_ui->rdScanMirror0);
        const QSignalBlocker b1(m_ui->rdScanMirror1);
        if (lens == 0 || lens == 1) {
            m_ui->stackedWidget->setCurrentIndex(lens);
            (lens == 0 ? m_ui->rdScanMirror0 : m_ui->rdScanMirror1)->setChecked(true);
        } else {
            // A lens number other than 0 or 1 selects nothing and locks the parameter stack.
            m_ui->stackedWidget->setEnabled(false);
        }
    }

    IsSingleBlue();
    judgeIsVisCorMirror();
    IsDoubleMirror();
    // Bit 0x40 is the two-lens flag that IsDoubleMirror() tests as well. The two lenses are named
    // by purpose only when code 4 is the board's single source.
    if (mapInt(QStringLiteral("$FUN0")) & 0x40) {
        AMC_LOG.debug() << "列表大小：" << sources.size();
        if (sources.size() == 1 && sources.first() == 4) {
            m_ui->rdScanMirror0->setText(tr("平面场镜"));
            m_ui->rdScanMirror1->setText(tr("内雕场镜"));
        }
    }
    judgeIsHaveVision();
    setStyleSheet(QString::fromLatin1(kStyle));
    m_ui->scrollArea->setFrameShape(QFrame::NoFrame);
    updatePulseFreqVisibility();
    if (auto *pulse = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")))) {
        QString current, maximum;
        // Asks the table for the frequency that belongs to a pulse width of 200. The form's own
        // text stays when the table has no answer or an empty one.
        if (pulse->getFrequencyByPulseWidth(200, current, maximum) && !current.isEmpty())
            m_ui->line_frequence->setText(current);
    }

    // Comes after the set-up above, so the on_... slots wired here do not react to the tabs, boxes
    // and texts being prepared.
    QMetaObject::connectSlotsByName(this);
    if (m_visionWindow) {
        connect(m_visionWindow, &MainWindow::SendWriteCPSignal, this, &AreaMirrorCorrect::onReceiveWirteCP);
        connect(m_visionWindow, &MainWindow::SendMirrorXY, this, [this](bool on) {
            // setChecked() does not emit clicked, so the handler is called by hand to send the
            // change to the board.
            m_ui->cb_CF00->setChecked(on);
            on_cb_CF00_clicked(on);
        });
        connect(m_visionWindow, &MainWindow::SendMirrorX, this, [this](bool on) {
            // The box has to be set before the call, because the handler ignores its argument and
            // reads both reverse boxes.
            m_ui->cb_XReverse->setChecked(on);
            on_cb_XReverse_clicked(on);
        });
        connect(m_visionWindow, &MainWindow::SendMirrorY, this, [this](bool on) {
            m_ui->cb_YReverse->setChecked(on);
            on_cb_YReverse_clicked(on);
        });
    }
}

AreaMirrorCorrect::~AreaMirrorCorrect()
{
    // The queue hands the facade what was confirmed; pending lines are dropped with the page.
    m_queue->cancel();
    // A field that loses the focus as the children go must not reach the page's handlers.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        disconnect(edit, nullptr, this, nullptr);
    // Comes last, after the handlers that use m_ui have been cut off from the fields and from the
    // application's focus signal.
    delete m_ui;
}

void AreaMirrorCorrect::setVisible(bool visible)
{
    // Sized before the system places the window, so it is centred with its final size.
    if (visible && !isVisible()) {
        ensurePolished();
        fitTestColumn();
    }
    QWidget::setVisible(visible);
    // What only settles once shown (a style the parent hands down) is caught up after it.
    if (visible)
        QMetaObject::invokeMethod(this, [this] { fitTestColumn(); }, Qt::QueuedConnection);
}

void AreaMirrorCorrect::fitTestColumn()
{
    // The form sized the test column before any style sheet reached it and before the board's
    // buttons were chosen; once shown, its captions have their real width.
    QScrollArea *scroll = m_ui->scrollArea;
    QWidget *inner = scroll ? scroll->widget() : nullptr;
    if (!inner)
        return;
    inner->ensurePolished();
    const int need = inner->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    // A repeated call with the same need stops here. setVisible() relies on that when it calls
    // again after the show.
    if (scroll->minimumWidth() >= need)
        return;
    // Wider about the same centre, so a page placed over the main window stays centred on it. The
    // sizes are worked out here: a shown window reports its new size only once the system has it.
    const QRect before = geometry();
    // Growth counts from the larger of the minimum and the present width, so room the column
    // already has is not added again. A need of 420 with a minimum of 380 and a width of 400
    // widens the window by 20, from 900 to 920 for example.
    const int grown = std::max(0, need - std::max(scroll->minimumWidth(), scroll->width()));
    scroll->setMinimumWidth(need);
    const QSize size(before.width() + grown, before.height());
    // Before the first show only the size: a position set now would pin the window where it
    // stands instead of centred on its owner.
    if (!isVisible()) {
        resize(size);
        return;
    }
    const QScreen *shownOn = screen();
    setGeometry(WindowPlacement::centredOn(before, size, shownOn ? shownOn->availableGeometry() : QRect()));
}

ComNetwork *AreaMirrorCorrect::link() const
{
    return static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
}

bool AreaMirrorCorrect::linkUp() const
{
    ComNetwork *net = link();
    return net && net->isConnectedTelnet();
}

// Goes by the board's status, not by the radio buttons. A missing or unreadable fm counts as lens
// 0, and any value other than 0 counts as lens 1.
int AreaMirrorCorrect::activeLens() const
{
    return CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt() == 0 ? 0 : 1;
}

// Works in three passes, each overriding the one before. First every field accepts signed numbers
// with six decimals, then the fields inside the lens tabs lose the sign unless they are offsets,
// and last four fields are cut to three decimals. Changing the order would change which validator
// a field ends up with.
void AreaMirrorCorrect::initLineEdit()
{
    auto *signedSix = DecimalInput::validator(true, 6, this);
    auto *unsignedSix = DecimalInput::validator(false, 6, this);
    auto *unsignedThree = DecimalInput::validator(false, 3, this);
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->setValidator(signedSix);
    }
    // Matches line_OF00 to line_OF05 and line_OF20 to line_OF25, which keep their sign. line_OF06
    // and line_OF26 fall outside the pattern and get three unsigned decimals below.
    static const QRegularExpression offset(QStringLiteral("^line_OF[02][0-5]$"));
    for (QTabWidget *tabs : {m_ui->tabWidget, m_ui->tabWidget_3}) {
        for (QLineEdit *edit : tabs->findChildren<QLineEdit *>()) {
            if (!offset.match(edit->objectName()).hasMatch())
                edit->setValidator(unsignedSix);
        }
    }
    for (const char *name : {"line_OF06", "line_OF26", "line_FM01", "line_FM11"}) {
        if (auto *edit = findChild<QLineEdit *>(QString::fromLatin1(name)))
            edit->setValidator(unsignedThree);
    }
}

// Hides one family tab at most, in both lens pages. Tab 0 goes when none of the codes 1, 2 and 4
// is present, otherwise tab 1 goes when none of 0, 3, 5 and 7 is. Sources 1 and 4 hide tab 1;
// sources 0 and 1 hide nothing. An empty list hides tab 0, because that test comes first.
void AreaMirrorCorrect::IsSingleBlue()
{
    const QList<int> sources = laserSources();
    AMC_LOG.debug() << "判断当前光源,矫正窗口" << sources;
    const auto holdsAny = [&sources](std::initializer_list<int> codes) {
        for (int c : codes) {
            if (sources.contains(c))
                return true;
        }
        return false;
    };
    int hide = -1;
    if (!holdsAny({1, 2, 4}))
        hide = 0;
    else if (!holdsAny({0, 3, 5, 7}))
        hide = 1;
    if (hide >= 0) {
        m_ui->tabWidget->setTabVisible(hide, false);
        m_ui->tabWidget_3->setTabVisible(hide, false);
    }
}

// $CF00 packs several flags: value 1 is the XY swap read in showMapFlags(), 2 is visual correction
// for the first lens and 4 for the second. With $CF00 at 5, the second lens (fm 1) shows the
// correction as on and the first lens (fm 0) as off.
void AreaMirrorCorrect::judgeIsVisCorMirror()
{
    const int flags = mapInt(QStringLiteral("$CF00"));
    AMC_LOG.debug() << "XY_val" << flags;
    const int fm = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    const bool on = (fm == 0 && (flags & 2)) || (fm == 1 && (flags & 4));
    m_ui->label_VisualCorTip->setText(on ? tr("使能") : tr("未使能"));
    {
        // Without the blocker the change would run on_checkBox_VisualCorrection_stateChanged(),
        // which sends the flag back to the board or warns about a missing link.
        const QSignalBlocker block(m_ui->checkBox_VisualCorrection);
        m_ui->checkBox_VisualCorrection->setChecked(on);
    }
    // The blocked signal would also have refreshed the manual fields, so that is done here.
    updateManualCorrectionCtrlEnable();
}

// A board with one lens loses both lens buttons and the gaps around them. Nothing on the page
// brings them back, so the result holds for as long as the page exists.
void AreaMirrorCorrect::IsDoubleMirror()
{
    const bool two = mapInt(QStringLiteral("$FUN0")) & 0x40;
    AMC_LOG.debug() << "重新打开窗口,判断是否有双场镜" << two;
    if (two)
        return;
    for (QRadioButton *b : {m_ui->rdScanMirror0, m_ui->rdScanMirror1}) {
        b->hide();
        QSizePolicy policy = b->sizePolicy();
        // A policy that keeps the size of hidden widgets would leave an empty gap where the
        // buttons stood.
        policy.setRetainSizeWhenHidden(false);
        b->setSizePolicy(policy);
    }
    for (QSpacerItem *spacer : m_ui->lensSpacers)
        spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Bit 0x08 of $FUN0 marks a camera, so 72 (0x48) means two lenses and a camera. With the bit the
// vision group is shown; without it, and with the link up, MirrorCorrectionBtn appears instead.
// The button is only ever shown here, so it has to start hidden.
void AreaMirrorCorrect::judgeIsHaveVision()
{
    const bool camera = mapInt(QStringLiteral("$FUN0")) & 0x08;
    if (!camera && linkUp())
        m_ui->MirrorCorrectionBtn->show();
    m_ui->label_17->setVisible(camera);
    m_ui->groupBox_3->setVisible(camera);
}

// Returns the first source in the board's list that belongs to the family of the selected tab.
// With sources 3 and 1, tab 0 gives 1 and tab 1 gives 3. Tab 2 is the guide light and has no
// source code; it gives -1, as does a tab without a matching source.
int AreaMirrorCorrect::getCurrentSourceType()
{
    QTabWidget *tabs = m_ui->stackedWidget->currentIndex() != 0 ? m_ui->tabWidget_3 : m_ui->tabWidget;
    const int tab = tabs->currentIndex();
    if (tab == 2)
        return -1;
    if (tab != 0 && tab != 1)
        return -1;
    const QList<int> family = tab == 0 ? QList<int>{1, 2, 4} : QList<int>{0, 3, 7};
    for (int code : laserSources()) {
        if (family.contains(code))
            return code;
    }
    return -1;
}

// Code 2 shows both the pulse width and the frequency, codes 1 and 4 the frequency alone, and
// anything else, -1 included, neither. A hidden field keeps its text, and figureInputs() still
// reads it.
void AreaMirrorCorrect::updatePulseFreqVisibility()
{
    const int t = getCurrentSourceType();
    const bool pulse = t == 2;
    const bool frequency = t == 1 || t == 2 || t == 4;
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_22), static_cast<QWidget *>(m_ui->line_pluse),
                       static_cast<QWidget *>(m_ui->label_34)})
        w->setVisible(pulse);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_33), static_cast<QWidget *>(m_ui->line_frequence),
                       static_cast<QWidget *>(m_ui->label_35)})
        w->setVisible(frequency);
}

void AreaMirrorCorrect::updateManualCorrectionCtrlEnable()
{
    const bool manual = !m_ui->checkBox_VisualCorrection->isChecked();
    // The names run from line_CF01 to line_CF06 for the first lens and from line_CF21 to line_CF26
    // for the second. Both sets are switched together, whichever lens is active.
    for (int lensBase : {0, 20}) {
        for (int i = 1; i <= 6; ++i) {
            const QString name = QStringLiteral("line_CF%1").arg(lensBase + i, 2, 10, QLatin1Char('0'));
            if (auto *edit = findChild<QLineEdit *>(name))
                edit->setEnabled(manual);
        }
    }
}

// Ticks the three boxes from the map. It fills the page at the start and also undoes a click that
// could not be sent or was not confirmed. $3 packs both directions, 1 for X and 2 for Y, so a
// value of 3 ticks both boxes.
void AreaMirrorCorrect::showMapFlags()
{
    const int swap = mapInt(QStringLiteral("$CF00"));
    const int reverse = mapInt(QStringLiteral("$3"));
    const QSignalBlocker b0(m_ui->cb_CF00);
    const QSignalBlocker b1(m_ui->cb_XReverse);
    const QSignalBlocker b2(m_ui->cb_YReverse);
    m_ui->cb_CF00->setChecked(swap & 1);
    m_ui->cb_XReverse->setChecked(reverse & 1);
    m_ui->cb_YReverse->setChecked(reverse & 2);
}

// Brings the page in line with the lens the status reports, without asking the operator. The
// button is set by code and not clicked, so switchLens() with its question does not run. The local
// files and the vision window follow, in that order, since the files are written by
// readAllCorrectParams().
void AreaMirrorCorrect::updateCorrectShow()
{
    const int lens = activeLens();
    QRadioButton *button = lens == 0 ? m_ui->rdScanMirror0 : m_ui->rdScanMirror1;
    const QSignalBlocker block(button);
    button->setChecked(true);
    m_ui->stackedWidget->setCurrentIndex(lens);
    readAllCorrectParams();
    if (m_visionWindow)
        m_visionWindow->updateCameraParams();
}

// Runs on each focus change in the application. QLineEdit stays silent when it loses the focus
// with text its validator does not accept; the signal sent here takes such text to
// lineEditClicked() too, where it can be refused with a reason.
void AreaMirrorCorrect::onFocusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(now);
    // Only this page's fields: another window's line edit must not fire its own handlers twice.
    auto *edit = qobject_cast<QLineEdit *>(old);
    if (!edit || !isAncestorOf(edit))
        return;
    // The field's value goes again on every focus loss; lineEditClicked drops a repeat still queued.
    emit edit->editingFinished();
}

// ---- Parameter exchange ----------------------------------------------------------------------

void AreaMirrorCorrect::readAllCorrectParams()
{
    AMC_LOG.debug() << "板卡相机矫正参数覆盖本地文件";
    on_ReadCameraParamBtn_clicked();
}

// Copies the correction values of the active lens from the map into the two local files. Nothing
// is requested from the board here, so the files are as fresh as the map. readAllCorrectParams()
// calls this slot directly.
void AreaMirrorCorrect::on_ReadCameraParamBtn_clicked()
{
    const int lens = activeLens();
    CorrectParamExchange::writeCorrectSettings(settingsPath(), lens, CommonApi::GlobaDevParam);
    CorrectParamExchange::writeCameraFile(cameraPath(), lens, CommonApi::GlobaDevParam);
}

// The opposite direction of on_ReadCameraParamBtn_clicked(): the two local files are loaded for
// the active lens and turned into command lines. The lines in "before" go out first, and their
// count is handed to the queue along with them.
void AreaMirrorCorrect::writeCameraParams(const QStringList &before)
{
    const int lens = activeLens();
    AMC_LOG.debug() << (lens == 0 ? "当前是场镜1" : "当前是场镜2");
    QStringList lines = CorrectParamExchange::commandLines(CorrectParamExchange::loadCorrectParameters(settingsPath(), lens));
    lines += CorrectParamExchange::commandLines(CorrectParamExchange::loadCameraParameters(cameraPath(), lens));
    m_queue->enqueue(before + lines, int(before.size()));
}

void AreaMirrorCorrect::on_WriteCameraParamBtn_clicked() { writeCameraParams(); }

void AreaMirrorCorrect::onReceiveWirteCP()
{
    if (!linkUp()) {
        QMessageBox::critical(this, tr("错误"), tr("设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!"));
        return;
    }
    AMC_LOG.debug() << "接收矫正完成信号，将蓝光移回中间";
    // Undoes the $VO=1 that on_NinePointsBtn_clicked() or on_MirrorCorrectionBtn_clicked() sent
    // when the correction began.
    writeCameraParams(QStringList{QStringLiteral("$VO=0\n")});
}

void AreaMirrorCorrect::onQueueConfirmed(const QString &key, const QString &value)
{
    FieldCommands::recordConfirmed(key, value);
    // m_visualOffValue holds the exact $CF00 value sent when visual correction was switched off.
    // Other writes of $CF00, such as an XY swap, confirm without a reset as long as their value
    // differs.
    if (key == QLatin1String("$CF00") && value == m_visualOffValue) {
        // Cleared before the signal, so one switch-off leads to one reset.
        m_visualOffValue.clear();
        emit resetCorXYCoefficient();
    }
}

void AreaMirrorCorrect::onQueueFailed(const QString &key, const QString &reason)
{
    // The follow-up belongs to a write that went through; kept, it would announce a successful
    // import after a failure or run behind some later write.
    m_afterWrite = nullptr;
    m_visualOffValue.clear();
    // What the board holds is unsure now: each field's next edit end sends its text once more.
    for (auto it = m_settled.begin(); it != m_settled.end(); ++it)
        it.value().clear();
    // The boxes follow the map again: a refused value is not in it.
    showMapFlags();
    // Restores the visual correction box and its label, which were changed when the write was
    // queued.
    judgeIsVisCorMirror();
    AMC_LOG.warning() << "not confirmed:" << key << reason;
    // Hidden pages (built for a dump or a dialog) have nobody to tell.
    if (!isVisible())
        return;
    // An empty key means the failure is not tied to one parameter, so the reason stands alone.
    QMessageBox::critical(this, tr("错误"),
                          key.isEmpty() ? reason : tr("参数%1未被设备确认：%2").arg(key, reason));
}

// ---- Field commands ------------------------------------------------------------------------

void AreaMirrorCorrect::on_line_pluse_editingFinished() {}

// The part of the object name after the underscore is the key: line_CF07 shows $CF07. A name that
// does not split into exactly two parts is left alone, and a key missing from the map shows as 0.
void AreaMirrorCorrect::showStored(QLineEdit *edit)
{
    static const QStringList threeDecimals{QStringLiteral("OF06"), QStringLiteral("OF26"), QStringLiteral("FM01"),
                                           QStringLiteral("FM11")};
    const QStringList parts = edit->objectName().split(QLatin1Char('_'));
    if (parts.size() != 2)
        return;
    const double value = mapDouble(QLatin1Char('$') + parts.at(1));
    // The keys with three decimals are the same four that initLineEdit() limits to three, so the
    // text shown fits the field's validator.
    edit->setText(DecimalInput::display(value, threeDecimals.contains(parts.at(1)) ? 3 : 6));
    // Showing a stored value also settles it, so leaving the field without a change sends nothing.
    m_settled.insert(edit, edit->text());
}

// The common end of every edit in a bound field, which is found through sender(); a direct call
// would find no field and do nothing. The text is compared with the settled one, turned into
// command lines, checked twice, for the field's own key and for the finished lines, and then
// queued.
void AreaMirrorCorrect::lineEditClicked()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->text();
    // Return and the loss of focus both end an edit: the text the board already has goes once.
    if (m_settled.contains(edit) && m_settled.value(edit) == text)
        return;
    const QString value = DecimalInput::plain(text);
    // An empty value builds no lines, so an emptied field writes nothing to the board.
    const QStringList lines = value.isEmpty() ? QStringList() : FieldCommands::fieldLines(edit->objectName(), value);
    // Named by the field's own key first; the lines may set a second one with it.
    QString why = value.isEmpty() ? QString() : DeviceParamCommand::refusal(DeviceParamPage::keyForName(edit->objectName()), value);
    if (why.isEmpty())
        why = DeviceParamCommand::linesRefusal(lines.join(QString()).toUtf8());
    if (!why.isEmpty()) {
        // The field shows what the board holds again; the operator is told why.
        AMC_LOG.warning() << "value refused:" << why;
        showStored(edit);
        DeviceValueRefusal::show(this, why);
        return;
    }
    // Leaves before the text is settled. What was typed without a link stays in the field, and the
    // next end of an edit with the link up sends it.
    if (lines.isEmpty() || !linkUp())
        return;
    AMC_LOG.debug() << "send cmd : " << lines;
    // Settled before the confirmation arrives, so that losing the focus right after Return does
    // not queue the same text again. onQueueFailed() empties the entry if the write fails.
    m_settled.insert(edit, text);
    m_queue->enqueue(lines);
}

void AreaMirrorCorrect::on_cb_CF00_clicked(bool checked)
{
    if (!linkUp()) {
        // The click has already changed the box, so it is set back to what the map holds.
        showMapFlags();
        return;
    }
    // The stored word goes in with the new state, because $CF00 also holds the visual correction
    // bits of both lenses.
    m_queue->enqueue({FieldCommands::swapLine(CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")), checked)});
}

void AreaMirrorCorrect::on_cb_XReverse_clicked(bool checked)
{
    Q_UNUSED(checked);
    if (!linkUp()) {
        showMapFlags();
        return;
    }
    // One parameter, $3, holds both directions, so a click on either box sends the state of both.
    m_queue->enqueue({FieldCommands::reverseLine(m_ui->cb_XReverse->isChecked(), m_ui->cb_YReverse->isChecked())});
}

void AreaMirrorCorrect::on_cb_YReverse_clicked(bool checked) { on_cb_XReverse_clicked(checked); }

void AreaMirrorCorrect::on_btnStop_clicked()
{
    ComNetwork *net = link();
    if (!net || !net->isConnectedTelnet()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        return;
    }
    // Goes straight to the link and not through the queue, so a stop does not wait behind pending
    // writes.
    net->sendTelnet(FieldCommands::stopByte());
}

void AreaMirrorCorrect::on_rdScanMirror0_clicked(bool checked) { switchLens(0, checked); }

void AreaMirrorCorrect::on_rdScanMirror1_clicked(bool checked) { switchLens(1, checked); }

void AreaMirrorCorrect::switchLens(int button, bool checked)
{
    QRadioButton *other = button == 0 ? m_ui->rdScanMirror1 : m_ui->rdScanMirror0;
    // The click has already moved the selection. If the operator declines or the link is down, the
    // other button is selected again, and the blocker keeps that from being reported as a new
    // choice.
    const auto revert = [other] {
        const QSignalBlocker block(other);
        other->setChecked(true);
    };
    const auto answer = QMessageBox::question(this, tr("场镜切换"), tr("确定要切换到 %1 吗？").arg(button + 1),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        revert();
        return;
    }
    if (!linkUp()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        revert();
        return;
    }
    // A write for the other lens must not take the status reply for its confirmation.
    m_queue->cancel();
    // With checked true the target is the button's own lens, so button 1 gives 1; with false it is
    // the other lens.
    const int target = button == 0 ? (checked ? 0 : 1) : (checked ? 1 : 0);
    // The steps below find the lens through activeLens(), so the switch has to come before them.
    FieldCommands::switchLens(link(), target);
    m_ui->stackedWidget->setCurrentIndex(button);
    QMessageBox::information(this, tr("场镜切换"),
                             button == 0 ? tr("设置成功，切换到场镜1参数") : tr("设置成功，切换到场镜2参数"));
    readAllCorrectParams();
    if (m_visionWindow) {
        m_visionWindow->updateCameraParams();
        const bool second = activeLens() != 0;
        QLineEdit *size = findChild<QLineEdit *>(second ? QStringLiteral("line_FM11") : QStringLiteral("line_FM01"));
        AMC_LOG.debug() << (second ? "场镜2：" : "场镜1：")
                        << CommonApi::GlobaDevParam.value(second ? QStringLiteral("$FM11") : QStringLiteral("$FM01"));
        // The field size is passed on as a whole number with the fraction cut off: 175.5 becomes
        // 175. A missing field gives 0.
        m_visionWindow->SetFieldMirrorSize(int(size ? DecimalInput::toDouble(size->text()) : 0));
        m_visionWindow->SetMotorStep(mapDouble(second ? QStringLiteral("$VC116") : QStringLiteral("$VC016")));
    }
    // Each lens has its own visual correction bit in $CF00, so the box is worked out again. The
    // visible tab widget has changed as well, which can alter the inputs offered for the test
    // patterns.
    judgeIsVisCorMirror();
    updatePulseFreqVisibility();
}

// ---- Test patterns -------------------------------------------------------------------------

void AreaMirrorCorrect::on_tabWidget_currentChanged(int index) { tabChanged(index); }

void AreaMirrorCorrect::on_tabWidget_3_currentChanged(int index) { tabChanged(index); }

// Tab 2 is the guide light: its power and speed are the board's own $L300 and $L302, shown but
// locked. The other tabs start again from 50 and 1000 at each change, so numbers typed there do
// not survive a move to another tab.
void AreaMirrorCorrect::tabChanged(int index)
{
    const bool guide = index == 2;
    if (guide) {
        const QMap<QString, QVariant> params = CommonApi::GlobaDevParam;
        m_ui->line_power->setText(params.value(QStringLiteral("$L300")).toString());
        m_ui->line_speed->setText(params.value(QStringLiteral("$L302")).toString());
    } else {
        m_ui->line_power->setText(QStringLiteral("50"));
        m_ui->line_speed->setText(QStringLiteral("1000"));
    }
    m_ui->line_power->setEnabled(!guide);
    m_ui->line_speed->setEnabled(!guide);
    updatePulseFreqVisibility();
}

// Collects the texts as they stand, those of hidden fields included, and the tab from the lens
// page now in front. For the figures sent to the board, sendFigure() has them checked by
// TestPatterns::refusal() before a program is built.
TestPatterns::Inputs AreaMirrorCorrect::figureInputs() const
{
    TestPatterns::Inputs in;
    in.power = m_ui->line_power->text();
    in.speed = m_ui->line_speed->text();
    in.size = m_ui->line_size->text();
    in.frequency = m_ui->line_frequence->text();
    in.pulse = m_ui->line_pluse->text();
    in.time = m_ui->lineEdit_ExposureTime->text();
    in.tab = (m_ui->stackedWidget->currentIndex() == 0 ? m_ui->tabWidget : m_ui->tabWidget_3)->currentIndex();
    return in;
}

void AreaMirrorCorrect::sendFigure(int figure)
{
    ComNetwork *net = link();
    if (!net || !net->isConnectedTelnet()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        return;
    }
    Gravcore *c = core();
    if (!c)
        return;
    // The inputs are checked before the program is built, so a refused value sends nothing at all.
    if (const QString why = TestPatterns::refusal(TestPatterns::Figure(figure), figureInputs()); !why.isEmpty()) {
        DeviceValueRefusal::show(this, why);
        return;
    }
    auto *tables = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping")));
    const QByteArray program = TestPatterns::program(TestPatterns::Figure(figure), figureInputs(), *c, tables);
    if (m_queue->isSending()) {
        // Behind the running write, so the program's replies are not taken for its confirmations.
        QStringList lines;
        // split() removes the line ends, so each line gets its own back. The empty piece after the
        // last line end is skipped: "A\nB\n" becomes two lines.
        for (const QByteArray &line : program.split('\n')) {
            if (!line.isEmpty())
                lines << QString::fromUtf8(line) + QLatin1Char('\n');
        }
        // The count covers the whole program, since none of its lines is a parameter write.
        m_queue->enqueue(lines, int(lines.size()));
        return;
    }
    QString error;
    if (!TestPatterns::send(net, program, &error))
        QMessageBox::information(this, tr("提示"), error);
}

void AreaMirrorCorrect::on_btnSend0Rect_clicked() { sendFigure(TestPatterns::Rectangle); }

void AreaMirrorCorrect::on_btnSend0Text_clicked() { sendFigure(TestPatterns::Text); }

void AreaMirrorCorrect::on_btnSend0Dot_clicked() { sendFigure(TestPatterns::Dot); }

// Unlike the other figures, the circle is not sent to the board from here and needs no link. It is
// built as a QGraphicsItem and handed on as a raw pointer through sendConsecutiveMarkCircle; a
// null shape emits nothing.
void AreaMirrorCorrect::on_CircleBtn_clicked()
{
    Gravcore *c = core();
    if (!c)
        return;
    auto *tables = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping")));
    if (QGraphicsItem *shape = TestPatterns::circle(figureInputs(), *c, tables))
        emit sendConsecutiveMarkCircle(shape);
}

// ---- Correction files ----------------------------------------------------------------------

void AreaMirrorCorrect::on_useFileCheckBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_ui->useFileBtn1->setEnabled(on);
    m_ui->useFileBtn2->setEnabled(on);
    m_ui->filePathLD->setEnabled(on);
}

// Works in two passes: the first tests every line edit's text against that field's validator and
// collects the misfits, the second applies the set. Names that match no field, and fields without
// a validator, pass the first one. Nothing on the page has changed when false is returned.
bool AreaMirrorCorrect::importCorrectionFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(this, tr("错误"), tr("无法打开场镜文件进行读取!"));
        return false;
    }
    const QMap<QString, CorrectionFiles::ControlState> states = CorrectionFiles::parseControlStates(file.readAll());
    // A correction set is applied whole or not at all: a partial one would leave the field half corrected.
    QStringList refused;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (it->isCheckBox || it->isRadio)
            continue;
        auto *edit = findChild<QLineEdit *>(it.key());
        // validate() takes its text by non-const reference, so it gets a copy and the parsed state
        // stays as read.
        QString text = it->text;
        int pos = 0;
        // Intermediate is refused along with Invalid: text that is acceptable halfway through
        // typing is no finished value for a file.
        if (edit && edit->validator() && edit->validator()->validate(text, pos) != QValidator::Acceptable)
            refused << it.key() + QLatin1Char('=') + it->text.left(40);
    }
    if (!refused.isEmpty()) {
        AMC_LOG.warning() << "correction file refused, values:" << refused.size();
        QMessageBox::warning(this, tr("提示"), tr("以下数值不合要求，未导入：\n%1").arg(refused.join(QLatin1Char('\n'))));
        return false;
    }
    CorrectionFiles::applyControlStates(states, this);
    return true;
}

bool AreaMirrorCorrect::exportCorrectionFile(const QString &path)
{
    return CorrectionFiles::exportControlStates(path, this);
}

void AreaMirrorCorrect::on_useFileBtn1_clicked()
{
    if (!linkUp()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, tr("导入设置"), QString(), tr("配置文件 (*.ini)"));
    if (path.isEmpty()) {
        m_ui->filePathLD->clear();
        return;
    }
    const bool ok = importCorrectionFile(path);
    if (!ok)
        QMessageBox::information(this, tr("提示"), tr("场镜矫正参数设置导入失败!"));
    // The lens the page shows is the one the board works with, selected behind the file's values
    // so the status reply cannot be taken for one of their confirmations.
    const int lens = m_ui->rdScanMirror0->isChecked() ? 0 : 1;
    // Imported values may still be on their way here, so the lens command is queued behind them.
    // With an idle queue it goes out directly.
    if (m_queue->isSending()) {
        // This branch does without FieldCommands::switchLens(), so the status and the map are set
        // by hand; activeLens() then gives the new lens at once.
        CommonApi::GlobaDevStatus.insert(QStringLiteral("fm"), lens);
        CommonApi::GlobaDevParam.insert(QStringLiteral("$HW05"), lens);
        // Both lines are counted, the lens command and the status query.
        m_queue->enqueue({QStringLiteral("$FM=%1\n").arg(lens), QStringLiteral("?\n")}, 2);
    } else {
        FieldCommands::switchLens(link(), lens);
    }
    m_ui->stackedWidget->setCurrentIndex(lens);
    if (ok)
        QMessageBox::information(this, tr("成功"), tr("校正文件已成功导入!"));
    m_ui->filePathLD->setText(path);
}

void AreaMirrorCorrect::on_useFileBtn2_clicked()
{
    if (!linkUp()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        return;
    }
    const QString path = FileSuffix::ensure(
        QFileDialog::getSaveFileName(this, tr("导出设置"),
                                     QCoreApplication::applicationDirPath() + QLatin1Char('/') + tr("校正文件"),
                                     tr("配置文件 (*.ini)")),
        QStringLiteral("ini"));
    if (path.isEmpty())
        return;
    if (exportCorrectionFile(path))
        QMessageBox::information(this, tr("提示"), tr("标定文件导出成功"));
    else
        QMessageBox::critical(this, tr("错误"), tr("无法打开场镜文件进行写入!"));
}

// The content comes from the parameter map and not from the page's fields, so an edit that the
// board has not confirmed yet is missing from the file.
bool AreaMirrorCorrect::exportGlobalFile(const QString &path)
{
    QString error;
    if (!CorrectionFiles::writeWhole(path, CorrectionFiles::globalJson(CommonApi::GlobaDevParam), &error)) {
        QMessageBox::critical(this, tr("错误"), tr("无法写入文件：\n%1\n\n原因：%2").arg(path, error));
        return false;
    }
    return true;
}

// Asks for a folder only when no bookmarked one can be resolved. An empty result, from a missing
// link or a cancelled choice, ends the caller's action. Both callers pair any other result with
// MacBookmark::stopAccessing().
QString AreaMirrorCorrect::globalFileFolder()
{
    if (!linkUp()) {
        QMessageBox::critical(this, tr("错误"), tr("请先连接设备!"));
        return QString();
    }
    const QString folder = MacBookmark::resolveBookmarkedFolder();
    return folder.isEmpty() ? MacBookmark::chooseFolderAndBookmark() : folder;
}

void AreaMirrorCorrect::on_exportGlobalBtn_clicked()
{
    const QString folder = globalFileFolder();
    if (folder.isEmpty())
        return;
    const QString path = FileSuffix::ensure(QFileDialog::getSaveFileName(this, tr("另存为"),
                                                                         folder + QStringLiteral("/global.cfg"),
                                                                         tr("配置文件 (*.cfg)")),
                                            QStringLiteral("cfg"));
    if (!path.isEmpty() && exportGlobalFile(path))
        QMessageBox::information(this, tr("成功"), tr("全局参数已导出到：\n%1").arg(path));
    // Reached after a cancelled file dialog too, so the access obtained in globalFileFolder() is
    // given back either way.
    MacBookmark::stopAccessing(folder);
}

// True means that the lines were queued, not that the board has them. Success is reported later by
// m_afterWrite, and a failed confirmation by onQueueFailed(). A file that cannot be read or
// parsed, a missing link and a "No" all return false before anything is queued.
bool AreaMirrorCorrect::importGlobalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(this, tr("错误"), tr("无法打开文件：\n%1\n\n原因：%2").arg(path, file.errorString()));
        return false;
    }
    const CorrectionFiles::GlobalImport import = CorrectionFiles::parseGlobal(file.readAll());
    file.close();
    if (!import.error.isEmpty()) {
        QMessageBox::critical(this, tr("错误"), import.error);
        return false;
    }
    // Tested again although globalFileFolder() has done so, because the link can drop while the
    // file dialog is open.
    if (!linkUp()) {
        QMessageBox::critical(this, tr("错误"), tr("请先连接设备!"));
        return false;
    }
    const auto answer = QMessageBox::question(
        this, tr("导入设置"), tr("将向设备写入%1个参数，设备中其余参数保持不变。是否继续？").arg(import.lines.size()),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    // Logs the name without its value: a line "$CF07=1.02" leaves "$CF07" in the log.
    for (const QString &line : import.lines)
        AMC_LOG.debug() << "cmd:" << line.trimmed().section(QLatin1Char('='), 0, 0);
    // Set before enqueue(), so the follow-up is in place however soon the queue finishes. It waits
    // for the confirmed values because readAllCorrectParams() writes the local files from the map.
    m_afterWrite = [this] {
        readAllCorrectParams();
        if (m_visionWindow)
            m_visionWindow->updateCameraParams();
        if (isVisible())
            QMessageBox::information(this, tr("成功"), tr("全局参数已导入!"));
    };
    return m_queue->enqueue(import.lines);
}

void AreaMirrorCorrect::on_importGlobalBtn_clicked()
{
    const QString folder = globalFileFolder();
    if (folder.isEmpty())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("导入设置"), folder, tr("配置文件 (*.cfg)"));
    MacBookmark::stopAccessing(folder);
    if (!path.isEmpty())
        importGlobalFile(path);
}

// ---- Scale ratios --------------------------------------------------------------------------

void AreaMirrorCorrect::openRatio(const char *field, const char *title)
{
    // The dialog is not modal, so the field may be gone by the time the ratio arrives. QPointer
    // turns null in that case, and the handler tests it.
    QPointer<QLineEdit> edit = findChild<QLineEdit *>(QString::fromLatin1(field));
    if (!edit)
        return;
    auto *dialog = new CalMirrorRotia(m_ui->line_size->text(), nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The callers mark the title with QT_TR_NOOP, which only registers the text; the translation
    // itself is looked up here.
    dialog->SetWindowsTitle(tr(title));
    dialog->show();
    connect(dialog, &CalMirrorRotia::signalClose, this, [dialog, edit] {
        const double ratio = dialog->getRatio();
        dialog->close();
        if (!edit)
            return;
        edit->setText(CalMirrorRotia::scaledText(edit->text(), ratio));
        // Emitted by hand because setText() does not do it. The scaled value then passes
        // lineEditClicked() with its checks like a typed one, and the field is its sender().
        emit edit->editingFinished();
    });
    // The dialog has no parent: it must not outlive the page that receives its ratio.
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
}

// Buttons 0 to 2 belong to the first lens ($CF07 to $CF12) and 3 to 5 to the second ($CF27 to
// $CF32). Within a lens the pairs run red, blue, guide light, with X before Y. Button X4 is
// therefore the second lens's blue light in the horizontal direction, line_CF29.
void AreaMirrorCorrect::on_btnRotiaX0_clicked() { openRatio("line_CF07", QT_TR_NOOP("红光横向方向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaY0_clicked() { openRatio("line_CF08", QT_TR_NOOP("红光纵向方向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaX1_clicked() { openRatio("line_CF09", QT_TR_NOOP("蓝光横向方向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaY1_clicked() { openRatio("line_CF10", QT_TR_NOOP("蓝光纵向方向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaX2_clicked() { openRatio("line_CF11", QT_TR_NOOP("指引光横向方向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaY2_clicked() { openRatio("line_CF12", QT_TR_NOOP("指引光纵向方向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaX3_clicked() { openRatio("line_CF27", QT_TR_NOOP("红光横向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaY3_clicked() { openRatio("line_CF28", QT_TR_NOOP("红光纵向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaX4_clicked() { openRatio("line_CF29", QT_TR_NOOP("蓝光横向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaY4_clicked() { openRatio("line_CF30", QT_TR_NOOP("蓝光纵向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaX5_clicked() { openRatio("line_CF31", QT_TR_NOOP("指引光光横向校正比例")); }
void AreaMirrorCorrect::on_btnRotiaY5_clicked() { openRatio("line_CF32", QT_TR_NOOP("指引光纵向校正比例")); }

// ---- Vision-assisted correction ------------------------------------------------------------

void AreaMirrorCorrect::on_NinePointsBtn_clicked()
{
    if (!m_visionWindow)
        return;
    const bool second = activeLens() != 0;
    // The correction window opens with or without a link; only the light command, the lens size
    // and the XY scale depend on it.
    if (linkUp()) {
        AMC_LOG.debug() << "准备进行相机矫正，将蓝光移动到左上角send cmd : " << "$VO=1";
        // Queued like the other writes, so it keeps its place behind those still pending.
        // onReceiveWirteCP() sends the matching $VO=0 when the correction is done.
        m_queue->enqueue({QStringLiteral("$VO=1\n")}, 1);
        QLineEdit *size = findChild<QLineEdit *>(second ? QStringLiteral("line_FM11") : QStringLiteral("line_FM01"));
        m_visionWindow->SetFieldMirrorSize(int(DecimalInput::toDouble(size->text())));
        // The scale comes from the first pair of the active lens, the one the buttons X0 and Y0 or
        // X3 and Y3 adjust. It is read from the map, so an unconfirmed edit is not in it.
        const double x = mapDouble(second ? QStringLiteral("$CF27") : QStringLiteral("$CF07"));
        const double y = mapDouble(second ? QStringLiteral("$CF28") : QStringLiteral("$CF08"));
        AMC_LOG.debug() << "scaleX：" << x << "scaleY：" << y;
        m_visionWindow->setXYScale(x, y);
    }
    m_visionWindow->SetLightStatus(mapInt(QStringLiteral("$LT00")) & 1, mapInt(QStringLiteral("$VL")) & 1);
    m_visionWindow->OpenCorrectionWidget();
    const int reverse = mapInt(QStringLiteral("$3"));
    // The three flags are the ones showMapFlags() ticks: with $3 at 2, X is passed as off and Y as
    // on.
    m_visionWindow->setMirrorParams(mapInt(QStringLiteral("$CF00")) & 1, reverse & 1, reverse & 2);
    AMC_LOG.debug() << "保存后XY交换：" << mapInt(QStringLiteral("$CF00"));
}

// The way in for boards without a camera, where judgeIsHaveVision() shows this button. It follows
// on_NinePointsBtn_clicked() but passes neither an XY scale nor the light status.
void AreaMirrorCorrect::on_MirrorCorrectionBtn_clicked()
{
    if (!m_visionWindow)
        return;
    if (linkUp()) {
        m_queue->enqueue({QStringLiteral("$VO=1\n")}, 1);
        QLineEdit *size = findChild<QLineEdit *>(activeLens() != 0 ? QStringLiteral("line_FM11") : QStringLiteral("line_FM01"));
        m_visionWindow->SetFieldMirrorSize(int(DecimalInput::toDouble(size->text())));
    }
    m_visionWindow->OpenMirrorCorrectionWidget();
    const int reverse = mapInt(QStringLiteral("$3"));
    m_visionWindow->setMirrorParams(mapInt(QStringLiteral("$CF00")) & 1, reverse & 1, reverse & 2);
    AMC_LOG.debug() << "保存后XY交换：" << mapInt(QStringLiteral("$CF00"));
}

// stateChanged also fires when code changes the box, so anything that merely displays the state
// has to block the signal, as judgeIsVisCorMirror() does.
void AreaMirrorCorrect::on_checkBox_VisualCorrection_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    if (!linkUp()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        judgeIsVisCorMirror();  // the box and its label return to the map's state
        return;
    }
    const int lens = activeLens();
    AMC_LOG.debug() << (lens == 0 ? "当前是场镜1" : "当前是场镜2");
    const int v = mapInt(QStringLiteral("$CF00"));
    AMC_LOG.debug() << "保存前XY交换：" << v;
    const int bit = lens == 0 ? 2 : 4;
    // Changes this lens's bit and keeps the rest of the word. From 3, switching the second lens on
    // gives 3 | 4 = 7, and switching the first lens off gives 3 & ~2 = 1, which leaves the XY swap
    // as it was.
    const int next = on ? (v | bit) : (v & ~bit);
    const QString value = QString::number(next);
    // The coefficients are reset only when the board has confirmed the switch-off; the value waits
    // here for onQueueConfirmed() to compare.
    if (!on)
        m_visualOffValue = value;
    // Shown ahead of the confirmation. If the write fails, onQueueFailed() returns the box, the
    // label and the manual fields to the map's state.
    m_ui->label_VisualCorTip->setText(on ? tr("使能") : tr("未使能"));
    m_queue->enqueue({QStringLiteral("$CF00=%1\n").arg(value)});
    updateManualCorrectionCtrlEnable();
}
