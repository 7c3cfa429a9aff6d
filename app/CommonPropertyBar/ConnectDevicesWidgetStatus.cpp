// Status poll, job clock, state line, stored values and the panel's appearance.
#include "CommonPropertyBar/ConnectDevicesWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QComboBox>
#include <QPushButton>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

// A macro and not a function, so that __LINE__ and Q_FUNC_INFO are taken at the place of the log
// call, while the file name is a fixed text.
#define CDW_LOG QMessageLogger("CommonPropertyBar.cpp/ConnectDevicesWidgetStatus.cpp", __LINE__, Q_FUNC_INFO)

namespace {
// Shared by the whole process. applyScale records base sizes unless both this and the widget's own
// "baseRecorded" property are set, so a further instance still records its own children.
bool s_baseSizesRecorded = false;
bool s_arrowSizeRecorded = false;

// Halves go away from zero, whatever the sign: 2.5 gives 3 and -2.5 gives -3.
int roundAway(double x)
{
    return int(std::lround(x));
}
}

// Must run before the timing slots, because they use m_clockTimer without a null test. Only the
// poll timer starts here; the clock is started by onResetTimingTime or by a resume in
// onPauseTiming. The timers are children of this widget and go with it.
void ConnectDevicesWidget::initializeTimer()
{
    m_pollTimer = new QTimer(this);
    // One poll a minute. A QTimer first fires after a full interval, so no status is requested
    // during the first 60 seconds.
    m_pollTimer->setInterval(60000);
    connect(m_pollTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onPollTimeout);
    m_pollTimer->start();

    m_clockTimer = new QTimer(this);
    // Ten display refreshes a second. The time shown comes from m_elapsed and not from counting
    // ticks, so late or dropped ticks add no error.
    m_clockTimer->setInterval(100);
    connect(m_clockTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onClockTimeout);
    ServiceManage::Register(m_clockTimer, QStringLiteral("QTimer"));

    m_closeTipTimer = new QTimer(this);
    m_closeTipTimer->setSingleShot(true);
    m_closeTipTimer->setInterval(1000);
    connect(m_closeTipTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onCloseTipTimeout);

    // The lookup happens once, here: the dialog has to be registered by now, or its pause and stop
    // signals stay unconnected. static_cast checks nothing at run time, so the object under this
    // name must really be a MarkTipDialog.
    m_tipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    if (m_tipDialog) {
        connect(m_tipDialog, &MarkTipDialog::pauseTiming, this, &ConnectDevicesWidget::onPauseTiming);
        connect(m_tipDialog, &MarkTipDialog::confirmBtnClicked, this, &ConnectDevicesWidget::onStopClicked);
    }
}

void ConnectDevicesWidget::onPollTimeout()
{
    if (!m_comNetwork || !m_comNetwork->isConnectedTelnet())
        return;
    // A tick skipped here is not made up for; the timer goes on and the next chance comes a minute
    // later.
    if (stl3DMode || stlRelief) {
        CDW_LOG.debug() << "当前是内雕和浮雕模式，禁止定时器定时触发获取当前状态";
        return;
    }
    m_comNetwork->sendTelnet(QByteArrayLiteral("?\n"));
    CDW_LOG.debug() << "定时器触发" << QDateTime::currentDateTime().toString(Qt::ISODate);
}

// Total job time in seconds: the finished stretches in m_elapsedSeconds plus the one now running.
// With 12.5 stored and 3000 ms on the running timer it gives 15.5. During a pause m_elapsed is
// invalid, so only the stored part counts.
double ConnectDevicesWidget::elapsedSeconds() const
{
    return m_elapsedSeconds + (m_elapsed.isValid() ? m_elapsed.elapsed() / 1000.0 : 0.0);
}

void ConnectDevicesWidget::onClockTimeout()
{
    if (m_timing && m_tipDialog)
        m_tipDialog->setTimingTime(elapsedSeconds());
}

// Does more than zero the clock: a new measurement starts at once. The stored sum and the running
// stretch are both dropped first, since elapsedSeconds adds the two.
void ConnectDevicesWidget::onResetTimingTime()
{
    m_elapsedSeconds = 0.0;
    m_elapsed.invalidate();
    m_timing = false;
    m_clockTimer->stop();
    if (m_tipDialog)
        m_tipDialog->setTimingTime(0.0);
    m_elapsed.start();
    m_timing = true;
    m_clockTimer->start();
}

void ConnectDevicesWidget::onPauseTiming(bool isPause)
{
    if (isPause) {
        // The validity test makes a repeated pause harmless: the first one has stored the stretch
        // and invalidated the timer, so a second adds nothing.
        if (m_elapsed.isValid())
            m_elapsedSeconds += m_elapsed.elapsed() / 1000.0;
        m_elapsed.invalidate();
        m_timing = false;
        m_clockTimer->stop();
        CDW_LOG.debug() << "------暂停中------";
        CDW_LOG.debug() << "打印保存累计的时间：" << m_elapsedSeconds;
        return;
    }
    // Begins a new stretch at zero; the time up to the pause is already in m_elapsedSeconds.
    m_elapsed.start();
    m_timing = true;
    if (m_clockTimer->isActive()) {
        CDW_LOG.debug() << "-----connect不重复打开定时器-----";
    } else {
        CDW_LOG.debug() << "-----重新打开计时计时器-----";
        m_clockTimer->start();
    }
    CDW_LOG.debug() << "------重新恢复------";
}

// Ends timing but keeps the total, which stays in m_elapsedSeconds until onResetTimingTime. A stop
// during a pause changes nothing in the sum, as no stretch is running then.
void ConnectDevicesWidget::onStopClicked()
{
    if (m_clockTimer->isActive()) {
        m_clockTimer->stop();
        CDW_LOG.debug() << "收到停止按钮信号，停止计时器";
    }
    if (m_elapsed.isValid()) {
        m_elapsedSeconds += m_elapsed.elapsed() / 1000.0;
        m_elapsed.invalidate();
    }
    m_timing = false;
}

void ConnectDevicesWidget::onCloseTipTimeout()
{
    MarkTipDialog *dialog = tipDialog();
    if (!dialog)
        return;
    const QString status = CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString();
    // Frame keeps the dialog open only while the link is up. Without a connection the stored
    // status can no longer change through it, so the dialog is closed even if the last word was
    // Frame.
    if (status == QLatin1String("Frame") && m_comNetwork && m_comNetwork->isConnectedTelnet())
        return;
    CDW_LOG.debug() << "打标完成，1秒后自动关闭标刻提示窗口";
    dialog->HardCloseDialog();
}

// Turns the status word into the text of the state line. The Run branch compares with the text
// still on the label, so the refusal is cleared on the change to Run and not again with each
// repeated report.
void ConnectDevicesWidget::updateStatus()
{
    const QString status = m_statusMap.value(QStringLiteral("status")).toString();
    QString text;
    if (status == QLatin1String("Ready")) {
        text = tr("状态：就绪");
    } else if (status == QLatin1String("Idle")) {
        text = tr("状态：空闲");
    } else if (status == QLatin1String("Frame")) {
        text = tr("状态：走边框");
    } else if (status == QLatin1String("Run")) {
        text = tr("状态：加工中");
        // A job has begun on the board: a refusal from before it no longer applies.
        if (m_statusLabel->text() != text)
            clearRefusal();
    } else if (status == QLatin1String("Hold")) {
        text = tr("状态：暂停");
    } else if (status == QLatin1String("Alarm")) {
        // The status word comes from m_statusMap but the code from the global status map. An
        // errorCode of "7" shows as E7 in brackets; without a code the plain alarm text is used.
        const QString code = CommonApi::GlobaDevStatus.value(QStringLiteral("errorCode")).toString();
        text = code.isEmpty() ? tr("状态：报警") : tr("状态：报警（E%1）").arg(code);
    } else if (status == QLatin1String("Finish")) {
        text = tr("状态：加工完成");
    } else {
        // An unknown or empty status leaves the last text standing.
        return;
    }
    m_statusLabel->setText(text);
}

void ConnectDevicesWidget::SaveSceneSize()
{
    // A missing "fm" reads as 0 and so selects $FM01.
    const int fm = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    const QString key = fm != 0 ? QStringLiteral("$FM11") : QStringLiteral("$FM01");
    const double value = CommonApi::GlobaDevParam.value(key).toDouble();
    // Garbage or out-of-range text in the dump must not become a field size.
    const int size = (qIsFinite(value) && std::abs(value) < 1e6) ? int(value) : 0;
    // Zero stands for no usable size and becomes 150. "110.7" is cut to 110, while "abc", "0.4"
    // and "inf" all end at 150.
    const int newSize = size == 0 ? 150 : size;
    // Repeated dumps with the same size cause no write to the settings.
    if (newSize == m_sceneSize)
        return;
    m_sceneSize = newSize;
    if (m_config) {
        m_config->Set(QStringLiteral("System"), QStringLiteral("SceneSize"), m_sceneSize);
        m_config->sync();
    }
}

void ConnectDevicesWidget::SaveGlobaDevParam(QMap<QString, QVariant> params)
{
    if (!m_config)
        return;
    m_config->Set(QStringLiteral("System"), QStringLiteral("GlobalParam"), params);
    m_config->sync();
}

void ConnectDevicesWidget::updateMarkSourceLight()
{
    // Without a Gravcore object the receivers still get a list, with 1 and 0 as its values.
    const QList<int> sources = m_gravcore ? m_gravcore->getLaserSources() : QList<int>{1, 0};
    CDW_LOG.debug() << "更新光源设置";
    emit sendSource(sources);
}

void ConnectDevicesWidget::updateMarkSettingWidget()
{
    emit sendUpdateMarkSettingWidget();
}

void ConnectDevicesWidget::updateDrawToolBar()
{
    emit sendUpdateDrawToolBar();
}

void ConnectDevicesWidget::updateFocusMode()
{
    emit sendeFocusMode();
    emit sendupdatethcikness();
}

// ---- appearance -----------------------------------------------------------------------------------------

ConnectDevicesWidget::StyleValues ConnectDevicesWidget::styleValues(double s)
{
    // At s = 1 this gives border 1, font 13, radius 3, padding 6, a 25 wide drop-down and a combo
    // height of 2 + 24 = 26. At s = 2 the border is 2, the font 26 and the height 4 + 48 = 52.
    StyleValues v;
    v.border = roundAway(s) < 2 ? 1 : roundAway(s);
    // The font never goes below 13, while radius and paddings do shrink: s = 0.67 gives 9, which
    // is raised to 13, but a radius of 2.
    v.font = roundAway(13 * s) < 14 ? 13 : roundAway(13 * s);
    v.radius = roundAway(3 * s);
    v.padding = roundAway(6 * s);
    v.groupFont = v.font + 9;
    v.comboPadding = roundAway(10 * s);
    v.dropDown = roundAway(25 * s);
    v.arrowWidth = roundAway(18 * s);
    v.arrowHeight = roundAway(20 * s);
    v.comboHeight = 2 * v.border + roundAway(24 * s);
    return v;
}

void ConnectDevicesWidget::updateAdaptiveStyle()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The tighter direction decides, so the panel fits both ways. An available area of 2560 x 1400
    // gives 1.333 and 1.296, and 1.296 is used. This factor is independent of the one passed to
    // applyScale.
    const double s = std::min(area.width() / 1920.0, area.height() / 1080.0);
    const StyleValues v = styleValues(s);
    // Each arg() call fills the lowest marker left, at all its places, so the calls below must
    // stay in the order %1 to %9. Note the units: %2 is in pixels, %8 in points.
    const QString sheet = QStringLiteral(
        "QWidget#ConnectDevicesWidget{border:%1px;}"
        "QGroupBox{background-color:white;border:none;font-size:%2px;}"
        "QComboBox{border:%1px solid gray;border-radius:%3px;padding-left:%4px;}"
        "QComboBox::drop-down{width:%5px;background-color:white;}"
        "QComboBox::down-arrow{image:url(:/image/downArrow.png);width:%6px;height:%7px;}"
        "QLabel#label{font-size:%8pt;border:none;color:#158cc5;}"
        "QPushButton#pushButton{background-color:white;color:black;border:%1px solid #158cc5;border-radius:%3px;"
        "padding-left:%9px;padding-right:%9px;}"
        "QPushButton#pushButton:hover{border:none;border-radius:%3px;background-color:#158cc5;color:white;}"
        "QPushButton#pushButton:pressed{border:none;border-radius:%3px;background-color:#106c96;color:white;}"
        "QPushButton#ConnectBtn{border:none;border-radius:%3px;background-color:#158cc5;color:white;"
        "padding-left:%9px;padding-right:%9px;}"
        "QPushButton#ConnectBtn:hover{border:none;border-radius:%3px;background-color:#02b5ec;color:white;}"
        "QPushButton#ConnectBtn:pressed{border:none;border-radius:%3px;background-color:#106c96;color:white;}")
                              .arg(v.border)
                              .arg(v.groupFont)
                              .arg(v.radius)
                              .arg(v.comboPadding)
                              .arg(v.dropDown)
                              .arg(v.arrowWidth)
                              .arg(v.arrowHeight)
                              .arg(v.font)
                              .arg(v.padding);
    // Has to come before the widths are measured below, since the sheet decides fonts and
    // paddings.
    setStyleSheet(sheet);

    if (!s_arrowSizeRecorded) {
        setProperty("baseArrowSize", QSize(18, 20));
        s_arrowSizeRecorded = true;
    }
    const QSize arrow = property("baseArrowSize").toSize();
    if (arrow.width() >= 1 && arrow.height() >= 1) {
        m_methodCombo->setIconSize(QSize(v.arrowWidth, v.arrowHeight));
        m_methodCombo->setFixedHeight(v.comboHeight);
    }
    fitDeviceCombo(v);
    // The buttons are as wide as their captions in the language: the row's room is the fill bar's.
    for (QPushButton *b : {m_searchBtn, m_connectBtn}) {
        // Applies the new sheet to the button now; otherwise the metrics could still be those of
        // the old font.
        b->ensurePolished();
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 2 * v.padding + 4);
    }
}

void ConnectDevicesWidget::fitDeviceCombo(const StyleValues &v)
{
    // The device combo keeps its design width unless a whole model_MAC text would not fit in it
    // with the paddings of the style in force.
    m_devicesCombo->ensurePolished();
    const QFontMetrics metrics(m_devicesCombo->font());
    // The sample text stands for a full entry. If it measures 90 at scale 1, the need is 90 + 10 +
    // 25 + 8 = 133, which wins over the base of 121.
    const int needed = metrics.horizontalAdvance(QStringLiteral("KQ-LM_DDEEFF")) + v.comboPadding + v.dropDown + 8;
    // The form's 121, scaled up on large screens and kept on small ones (see applyScale). Not the
    // recorded base: that may hold a width this fitting gave before the fonts were scaled.
    const int base = int(121 * std::max(1.0, m_scale));
    const int width = std::max(base, needed);
    // Equal minimum and maximum pin the width, so the layout can neither stretch nor squeeze the
    // combo.
    m_devicesCombo->setMinimumWidth(width);
    m_devicesCombo->setMaximumWidth(width);
}

// Sizes are always computed from the recorded base, so calls do not add up: a minimum height of 24
// becomes 36 at 1.5 and then 48 at 2, not 72.
void ConnectDevicesWidget::applyScale(double factor)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    if (!s_baseSizesRecorded || !property("baseRecorded").toBool()) {
        for (QWidget *w : widgets) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            w->setProperty("baseMaxWidth", w->maximumWidth());
            w->setProperty("baseMaxHeight", w->maximumHeight());
            // A font set in pixels reports a point size of -1, gets no base and is therefore not
            // scaled.
            if (!w->property("baseFontSize").isValid() && w->font().pointSizeF() > 0)
                w->setProperty("baseFontSize", w->font().pointSizeF());
            else if (w->property("baseFontSize").isValid())
                CDW_LOG.debug() << "baseSize基础大小:" << w->property("baseFontSize").toDouble();
        }
        setProperty("baseRecorded", true);
        s_baseSizesRecorded = true;
    }
    m_scale = factor;
    for (QWidget *w : widgets) {
        const double baseFont = w->property("baseFontSize").toDouble();
        if (w->font().pointSizeF() > 0 && baseFont > 0) {
            QFont font = w->font();
            font.setPointSizeF(baseFont * factor);
            w->setFont(font);
        }
        const QVariant minH = w->property("baseMinHeight");
        if (minH.isValid() && minH.toInt() > 0)
            w->setMinimumHeight(int(minH.toInt() * factor));
        // When shrinking, this combo has its font and minimum height scaled above but skips the
        // width limits; fitDeviceCombo sets its width at the end.
        if (factor < 1 && w->objectName() == QLatin1String("DevicesComboBox"))
            continue;
        const QVariant minW = w->property("baseMinWidth");
        if (minW.isValid() && minW.toInt() > 0)
            w->setMinimumWidth(int(minW.toInt() * factor));
        const QVariant maxW = w->property("baseMaxWidth");
        // Qt's default maximum, 16777215, means no limit. The bound of 9999 leaves such widgets
        // unlimited instead of scaling that number.
        if (maxW.isValid() && maxW.toInt() >= 1 && maxW.toInt() <= 9999)
            w->setMaximumWidth(int(maxW.toInt() * factor));
        const QVariant maxH = w->property("baseMaxHeight");
        if (maxH.isValid() && maxH.toInt() >= 1 && maxH.toInt() <= 9999)
            w->setMaximumHeight(int(maxH.toInt() * factor));
    }
    // Last on purpose: fitDeviceCombo, called from there, needs the new m_scale and the scaled
    // fonts.
    updateAdaptiveStyle();
}
