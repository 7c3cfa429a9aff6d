#include "MarkTipDialog.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "Globals.h"
#include "ServiceManage.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

bool MarkTipDialog::s_paused = false;

namespace {
const char *const kOutlineLook =
    "QPushButton#PauseBtn{background-color:white;color:black;border:1px solid #158cc5;border-radius:3px;}"
    "QPushButton#PauseBtn:hover{background-color:#158cc5;color:white;}"
    "QPushButton#PauseBtn:pressed{background-color:#106c96;color:white;}";
const char *const kFilledLook =
    "QPushButton#PauseBtn{background-color:#158cc5;color:white;border:none;border-radius:3px;}"
    "QPushButton#PauseBtn:hover{background-color:#02b5ec;}"
    "QPushButton#PauseBtn:pressed{background-color:#106c96;}";
const char *const kMarkLook =
    "QPushButton{background-color:white;color:black;border:1px solid #158cc5;border-radius:3px;}"
    "QPushButton:hover{background-color:#158cc5;color:white;}"
    "QPushButton:pressed{background-color:#106c96;color:white;}";
const char *const kStopLook =
    "QPushButton{background-color:#158cc5;color:white;border:none;border-radius:3px;}"
    "QPushButton:hover{background-color:#02b5ec;}"
    "QPushButton:pressed{background-color:#106c96;}";

QString status()
{
    return CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString();
}

bool staticBoard()
{
    return CommonApi::GlobalDevInfo.devModel.contains(QStringLiteral("KQ-L"));
}
} // namespace

MarkTipDialog::MarkTipDialog(QWidget *parent, bool pauseVisible, const QString &tip)
    : QWidget(parent)
{
    buildForm();
    setWindowTitle(tr("提示"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));

    m_markBtn->setText(tr("打标"));
    m_confirmBtn->setText(tr("停止"));
    m_closeBtn->setText(tr("暂停"));
    m_closeBtn->setObjectName(QStringLiteral("PauseBtn"));
    m_closeBtn->setStyleSheet(QLatin1String(kOutlineLook));
    m_closeBtn->setVisible(pauseVisible);
    setTipText(tip);

    m_markShortcut = new QShortcut(QKeySequence(Qt::Key_F2), this, m_markBtn, &QPushButton::click);
    m_stopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this, m_confirmBtn, &QPushButton::click);

    connect(m_closeBtn, &QPushButton::clicked, this, &MarkTipDialog::pauseDialog);
    connect(m_confirmBtn, &QPushButton::clicked, this, &MarkTipDialog::onStopClicked);
    if (m_comNetwork) {
        connect(m_comNetwork, &ComNetwork::readTelnet, this, &MarkTipDialog::onTelnet);
        // Built before the connection panel, so a status line reaches onTelnet before the panel
        // asks CloseDialog about it.
        connect(m_comNetwork, &ComNetwork::sendFinish, this, [this] { m_awaitingStatus = true; });
        connect(m_comNetwork, &ComNetwork::sendAbort, this, [this] { m_awaitingStatus = false; });
    }
    QMetaObject::connectSlotsByName(this);
}

void MarkTipDialog::buildForm()
{
    setObjectName(QStringLiteral("MarkTipDialog"));
    resize(440, 253);
    setStyleSheet(QStringLiteral("#MarkTipDialog{background-color:white;}"));
    setAttribute(Qt::WA_StyledBackground);

    auto *layout = new QVBoxLayout(this);
    m_tipLabel = new QLabel(QStringLiteral("TextLabel"), this);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->setStyleSheet(QStringLiteral("padding-top: 30px;\nfont: 14pt;"));
    layout->addWidget(m_tipLabel);

    m_timeArea = new QWidget(this);
    m_timeArea->setObjectName(QStringLiteral("widget_3"));
    // Captions right-aligned in one column so the two times line up in any language.
    auto *timeLayout = new QGridLayout(m_timeArea);
    timeLayout->setColumnStretch(0, 1);
    timeLayout->setColumnStretch(3, 1);
    m_estimatedCaption = new QLabel(tr("预估时间："), m_timeArea);
    m_estimatedCaption->setObjectName(QStringLiteral("label"));
    m_estimatedValue = new QLabel(m_timeArea);
    m_estimatedValue->setObjectName(QStringLiteral("label_Estimated_Time"));
    m_estimatedValue->setMinimumWidth(80);
    auto *timingCaption = new QLabel(tr("计时时间："), m_timeArea);
    timingCaption->setObjectName(QStringLiteral("label_2"));
    m_timingValue = new QLabel(m_timeArea);
    m_timingValue->setObjectName(QStringLiteral("label_Timing_Time"));
    m_timingValue->setMinimumWidth(80);
    m_estimatedSpacer = new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Fixed);
    timeLayout->addWidget(m_estimatedCaption, 0, 1, Qt::AlignRight);
    timeLayout->addWidget(m_estimatedValue, 0, 2);
    timeLayout->addItem(m_estimatedSpacer, 0, 3);
    timeLayout->addWidget(timingCaption, 1, 1, Qt::AlignRight);
    timeLayout->addWidget(m_timingValue, 1, 2);
    timeLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, 3);
    layout->addWidget(m_timeArea);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget_2"));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(10);
    buttonRow->addStretch();
    m_markBtn = new QPushButton(buttons);
    m_markBtn->setObjectName(QStringLiteral("markBtn"));
    m_markBtn->setStyleSheet(QLatin1String(kMarkLook));
    m_confirmBtn = new QPushButton(buttons);
    m_confirmBtn->setObjectName(QStringLiteral("confirmBtn"));
    m_confirmBtn->setStyleSheet(QLatin1String(kStopLook));
    m_closeBtn = new QPushButton(buttons);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    for (QPushButton *b : {m_markBtn, m_confirmBtn, m_closeBtn}) {
        b->setMinimumSize(71, 30);
        b->setFocusPolicy(Qt::NoFocus);
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch();
    layout->addWidget(buttons);
}

void MarkTipDialog::setTipText(const QString &text)
{
    m_tipLabel->setText(text);
}

QString MarkTipDialog::tipText() const
{
    return m_tipLabel->text();
}

QString MarkTipDialog::estimatedText() const
{
    return m_estimatedValue->text();
}

QString MarkTipDialog::timingText() const
{
    return m_timingValue->text();
}

void MarkTipDialog::setEstimateTime(double seconds)
{
    m_estimatedValue->setText(formatTime(seconds));
}

void MarkTipDialog::setTimingTime(double seconds)
{
    m_timingValue->setText(formatTime(seconds));
}

void MarkTipDialog::setMarkBtnVisible(bool visible)
{
    m_markBtn->setVisible(visible);
}

void MarkTipDialog::setCloseBtnVisible(bool visible)
{
    m_closeBtn->setVisible(visible);
}

void MarkTipDialog::setEstimatedTimeVisble(bool visible)
{
    m_estimatedCaption->setVisible(visible);
    m_estimatedValue->setVisible(visible);
    if (visible)
        m_estimatedSpacer->changeSize(20, 40, QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        m_estimatedSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (QLayout *l = m_timeArea->layout())
        l->invalidate();
}

void MarkTipDialog::setAllTimeVisble(bool visible)
{
    m_timeArea->setVisible(visible);
}

void MarkTipDialog::showMarking(const QString &tip, double estimateSeconds, bool closable)
{
    setTipText(tip);
    setEstimateTime(estimateSeconds);
    setMarkBtnVisible(false);
    setEstimatedTimeVisble(true);
    setAllTimeVisble(true);
    setCloseBtnVisible(closable);
    show();
    raise();
    activateWindow();
}

void MarkTipDialog::showPreview(const QString &tip)
{
    setTipText(tip);
    setMarkBtnVisible(true);
    setEstimatedTimeVisble(false);
    setAllTimeVisble(false);
    setCloseBtnVisible(false);
    show();
    raise();
    activateWindow();
}

QString MarkTipDialog::formatTime(double seconds)
{
    if (!(seconds > 0))
        return QString();
    if (seconds < 1)
        return QStringLiteral("%1s").arg(DecimalInput::display(seconds, 3));
    const qint64 whole = qint64(std::floor(seconds + 0.5));
    if (whole >= 3600)
        return QStringLiteral("%1h%2min%3s").arg(whole / 3600).arg(whole % 3600 / 60).arg(whole % 60);
    if (whole >= 60)
        return QStringLiteral("%1min%2s").arg(whole / 60).arg(whole % 60);
    return QStringLiteral("%1s").arg(whole);
}

void MarkTipDialog::showRunningLook()
{
    s_paused = false;
    m_closeBtn->setText(tr("暂停"));
    m_closeBtn->setStyleSheet(QLatin1String(kOutlineLook));
}

void MarkTipDialog::setRestartStyle()
{
    s_paused = true;
    m_closeBtn->setText(tr("恢复"));
    m_closeBtn->setStyleSheet(QLatin1String(kFilledLook));
    emit pauseTiming(true);
}

void MarkTipDialog::setPauseStyle()
{
    showRunningLook();
    emit pauseTiming(false);
}

void MarkTipDialog::pauseDialog()
{
    if (s_paused) {
        if (m_comNetwork)
            m_comNetwork->sendTelnet(QByteArrayLiteral("~"));
        setPauseStyle();
    } else {
        if (m_comNetwork)
            m_comNetwork->sendTelnet(QByteArrayLiteral("!"));
        setRestartStyle();
    }
}

void MarkTipDialog::onStopClicked()
{
    qDebug() << "【确认按钮（停止）点击】调用close()";
    if (staticPreview && !isHidden())
        staticPreview = false;
    if (m_comNetwork) {
        m_comNetwork->StopSendData();
        m_comNetwork->sendTelnet(QByteArray(1, '\x18'));
    }
    emit confirmBtnClicked();
    close();
}

void MarkTipDialog::on_markBtn_clicked()
{
    if (MarkModes::is(MarkModes::Batch)) {
        qDebug() << "批量打标模式，预览窗口下点打标按钮";
        StartWorkBatchMark = true;
        return;
    }
    qDebug() << "打标按钮";
    emit markSignal();
}

bool MarkTipDialog::updateLaserStatus(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral(">\\r?\\n"));
    if (!text.contains(lineEnd))
        return false;
    const QStringList pieces = text.split(lineEnd);
    bool found = false;
    for (const QString &piece : pieces) {
        const int open = piece.indexOf(QLatin1Char('<'));
        if (open < 0)
            continue;
        const int bar = piece.indexOf(QLatin1Char('|'), open + 1);
        if (bar < 0)
            continue;
        CommonApi::GlobaDevStatus[QStringLiteral("status")] = piece.mid(open + 1, bar - open - 1).trimmed();
        found = true;
    }
    return found;
}

void MarkTipDialog::onTelnet(const QString &text)
{
    if (updateLaserStatus(text))
        m_awaitingStatus = false;
    if (status() == QLatin1String("Hold")) {
        setRestartStyle();
        m_holdSeen = true;
        return;
    }
    if (isHidden())
        return;
    showRunningLook();
    if (m_holdSeen) {
        qDebug() << "选择状态是暂停状态，发送信号，重新计时。";
        emit pauseTiming(false);
        m_holdSeen = false;
    }
    m_confirmBtn->setEnabled(true);
    m_closeBtn->setEnabled(true);
}

void MarkTipDialog::stopBoardIfStatic()
{
    if (!staticBoard() || !m_comNetwork)
        return;
    m_comNetwork->StopSendData();
    m_comNetwork->sendTelnet(QByteArray(1, '\x18'));
}

bool MarkTipDialog::jobUnsettled() const
{
    return m_awaitingStatus || (m_comNetwork && m_comNetwork->transfer() && !m_comNetwork->transfer()->isIdle());
}

void MarkTipDialog::CloseDialog()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    const QString state = status();
    const bool shown = !isHidden();
    const bool linkDown = !net || !net->isConnectedTelnet();
    // A static board reports Run only once the whole job has arrived: until then, and until a status
    // line after the transfer says otherwise, "Idle" is the state from before the job.
    const bool idleBoard = state == QLatin1String("Idle") && !jobUnsettled();
    if ((idleBoard && shown) || linkDown
        || (state == QLatin1String("Finish") && shown)) {
        qDebug() << "当前窗口是未空闲状态，且窗口未关闭或者连接断开，自动关闭窗口";
        emit confirmBtnClicked();
        showRunningLook();
        if (staticPreview && shown)
            staticPreview = false;
        stopBoardIfStatic();
        if (PreviewBatchMark && shown) {
            PreviewBatchMark = false;
            if (StartWorkBatchMark) {
                StartWorkBatchMark = false;
                emit markSignal();
                return;
            }
        }
        qDebug() << "CloseDialog关闭窗口";
        close();
    }

    if (status() == QLatin1String("Alarm") && !isHidden()) {
        qDebug() << "当前窗口是未关闭状态";
        emit confirmBtnClicked();
        showRunningLook();
        staticPreview = false;
        PreviewBatchMark = false;
        stopBoardIfStatic();
        qDebug() << "激光器处于报警状态，CloseDialog关闭窗口";
        close();
    }
}

void MarkTipDialog::HardCloseDialog()
{
    close();
}
