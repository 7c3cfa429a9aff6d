#include "DeviceInfo/DeviceParamPage.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

const char *const DeviceParamPage::CheckBoxStyle =
    "QCheckBox::indicator{width:16px;height:16px;border:1px solid #c8c8c8;border-radius:2px;"
    "background-color:#ffffff;image:none;}"
    "QCheckBox::indicator:checked{border-color:#158cc5;background-color:#158cc5;image:url(:/image/Click.png);}";

DeviceParamPage::DeviceParamPage(const DeviceParamPageOptions &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
{
    m_net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
}

DeviceParamPage::~DeviceParamPage()
{
    // The application's focus signal, and the end of editing of a field that loses the focus as
    // the children go, must not reach a page whose derived part is already gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        disconnect(edit, nullptr, this, nullptr);
}

QString DeviceParamPage::keyForName(const QString &objectName)
{
    const QStringList parts = objectName.split(QLatin1Char('_'));
    if (parts.size() != 2 || parts.at(1).isEmpty())
        return QString();
    return QLatin1Char('$') + parts.at(1);
}

int DeviceParamPage::markModeNumber(const QString &modeText)
{
    // `mode` holds the key of the mark panel's current mode.
    for (int m = 0; m < MarkModes::Count; ++m) {
        if (modeText == QString::fromUtf8(MarkModes::key(m)))
            return m;
    }
    return 0;
}

QString DeviceParamPage::displayValue(const QString &stored, bool raw)
{
    if (raw)
        return DecimalInput::fromPlain(stored);
    bool ok = false;
    const double value = stored.toDouble(&ok);
    return ok ? DecimalInput::display(value, 4) : stored;
}

bool DeviceParamPage::readWord(const QString &key, qlonglong &value)
{
    const QString text = CommonApi::GlobaDevParam.value(key).toString().trimmed();
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = text.toLongLong(&ok);
    if (ok)
        return true;
    // Dumps may carry a word as "9.000".
    const double number = text.toDouble(&ok);
    if (!ok || number != double(qlonglong(number)))
        return false;
    value = qlonglong(number);
    return true;
}

QString DeviceParamPage::keyOf(const QLineEdit *edit) const
{
    if (!edit || m_options.unboundEdits.contains(edit->objectName()))
        return QString();
    return keyForName(edit->objectName());
}

QString DeviceParamPage::logHead(const char *function) const
{
    return m_options.logSource + QLatin1Char('/') + QLatin1String(function);
}

void DeviceParamPage::setupPage()
{
    // Handlers named after their objects react to the set-up steps below already.
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(m_options.title);
    if (m_options.applicationModal) {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        setWindowModality(Qt::ApplicationModal);
    } else {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    }

    m_testBox = findChild<QCheckBox *>(QStringLiteral("test_checkBox"));
    m_moveDistance = findChild<QLineEdit *>(QStringLiteral("moveDistanceLD"));
    m_startBtn = findChild<QPushButton *>(QStringLiteral("startBtn"));
    m_stopBtn = findChild<QPushButton *>(QStringLiteral("stopBtn"));
    for (QWidget *control : {static_cast<QWidget *>(m_moveDistance), static_cast<QWidget *>(m_startBtn),
                             static_cast<QWidget *>(m_stopBtn)}) {
        if (control)
            control->setEnabled(false);
    }
    if (m_testBox)
        connect(m_testBox, &QCheckBox::stateChanged, this, &DeviceParamPage::onTestToggled);
    if (m_startBtn)
        connect(m_startBtn, &QPushButton::clicked, this, &DeviceParamPage::onStartTestRun);
    if (m_stopBtn)
        connect(m_stopBtn, &QPushButton::clicked, this, &DeviceParamPage::onStopTestRun);

    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        m_ownEdits.append(edit);
        connect(edit, &QLineEdit::editingFinished, this, &DeviceParamPage::lineEditClicked);
    }
    refillFields();
    connect(qApp, &QApplication::focusChanged, this, &DeviceParamPage::onFocusChanged);

    if (m_net && m_core) {
        const QByteArray login = m_core->grblLogin(CommonApi::GlobalDevInfo.id);
        if (!login.isEmpty())
            m_net->sendTelnet(login);
    }
    initLineEdit();
}

void DeviceParamPage::refillFields()
{
    // A page reads a copy: showing values never adds keys to the shared map.
    const QMap<QString, QVariant> params = CommonApi::GlobaDevParam;
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        const QString key = keyOf(edit);
        if (key.isEmpty())
            continue;
        const QSignalBlocker block(edit);
        edit->setText(displayFor(key, params.value(key).toString()));
        m_settled.insert(edit, edit->text());
    }
}

QString DeviceParamPage::displayFor(const QString &key, const QString &stored) const
{
    return displayValue(stored, m_options.allRaw || m_options.rawKeys.contains(key));
}

void DeviceParamPage::initLineEdit()
{
    m_validator = DecimalInput::validator(true, 6, this);
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->setValidator(m_validator);
    }
}

bool DeviceParamPage::linkUp() const
{
    return m_net && m_net->isConnectedTelnet();
}

bool DeviceParamPage::sendLine(const QByteArray &line, const QString &prefix)
{
    if (line.isEmpty())
        return false;
    qDebug().noquote() << m_options.logSource << (prefix.isEmpty() ? m_options.sendPrefix : prefix)
                       << DeviceParamCommand::forLog(line);
    if (m_net)
        m_net->sendTelnet(line);
    return true;
}

void DeviceParamPage::storeValue(const QString &key, const QString &value)
{
    CommonApi::GlobaDevParam.insert(key, value);
    if (m_core)
        m_core->setGlobaDevParam(CommonApi::GlobaDevParam);
}

void DeviceParamPage::tellOffline()
{
    qWarning().noquote() << logHead("tellOffline") << "command link down, change not sent";
    if (m_offlineNotices++ > 0)
        return;
    auto *box = new QMessageBox(QMessageBox::Information, tr("提示"), tr("设备未连接，设置未发送"), QMessageBox::NoButton,
                                this);
    box->addButton(tr("确定"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void DeviceParamPage::lineEditClicked()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const QString key = keyOf(edit);
    if (key.isEmpty())
        return;
    const QString text = edit->text();
    // Return and the loss of focus both end an edit: the text the board already has goes once.
    if (m_settled.contains(edit) && m_settled.value(edit) == text)
        return;
    qDebug().noquote() << logHead("lineEditClicked") << key << text;
    const QString value = DecimalInput::plain(text);
    // The field shows what the board holds again; the operator is told why.
    const auto showStored = [&] {
        const QSignalBlocker block(edit);
        edit->setText(displayFor(key, CommonApi::GlobaDevParam.value(key).toString()));
        m_settled.insert(edit, edit->text());
    };
    if (const QString why = value.isEmpty() ? QString() : DeviceParamCommand::refusal(key, value); !why.isEmpty()) {
        qWarning().noquote() << logHead("lineEditClicked") << "value refused:" << why;
        showStored();
        DeviceValueRefusal::show(this, why);
        return;
    }
    if (!linkUp())
        return;
    const QByteArray line = DeviceParamCommand::build(key, value);
    if (line.isEmpty()) {
        // Never send an empty or non-numeric value.
        qWarning().noquote() << logHead("lineEditClicked") << "value refused for" << key;
        showStored();
        return;
    }
    sendLine(line);
    m_settled.insert(edit, text);
    storeValue(key, value);
    if (!m_options.maxSpeedEdit.isEmpty() && edit->objectName() == m_options.maxSpeedEdit)
        emit SendMotorMaxSpeedValue();
}

void DeviceParamPage::onFocusChanged(QWidget *old, QWidget *)
{
    // Only this page's own fields: other windows' line edits get no extra notification.
    auto *edit = qobject_cast<QLineEdit *>(old);
    if (edit && m_ownEdits.contains(edit))
        emit edit->editingFinished();
}

bool DeviceParamPage::setBit(const QString &key, int bit, bool on)
{
    const qlonglong mask = qlonglong(1) << bit;
    return writeBits(key, mask, on ? mask : 0);
}

bool DeviceParamPage::writeBits(const QString &key, qlonglong clearMask, qlonglong setMask)
{
    if (!linkUp()) {
        tellOffline();
        return false;
    }
    qlonglong word = 0;
    if (!readWord(key, word)) {
        qWarning().noquote() << logHead("writeBits") << key << "does not hold an integer, left alone";
        return false;
    }
    word = (word & ~clearMask) | setMask;
    const QString value = QString::number(word);
    sendLine(DeviceParamCommand::build(key, value), QStringLiteral("send cmd : "));
    storeValue(key, value);
    return true;
}

void DeviceParamPage::onTestToggled(int state)
{
    const bool on = state == Qt::Checked;
    if (m_moveDistance)
        m_moveDistance->setEnabled(on);
    if (m_stopBtn)
        m_stopBtn->setEnabled(on);
    if (m_startBtn)
        m_startBtn->setEnabled(on && linkUp());
    if (on && m_options.markMode >= 0) {
        if (linkUp())
            sendLine(DeviceParamCommand::build(QStringLiteral("$DM"), QString::number(m_options.markMode)));
        else
            tellOffline();
    }
}

void DeviceParamPage::onStartTestRun()
{
    if (!linkUp()) {
        tellOffline();
        return;
    }
    const double distance = m_moveDistance ? DecimalInput::toDouble(m_moveDistance->text()) : 0.0;
    const QString args = QStringLiteral("%1,%2,%3")
                             .arg(m_options.markMode)
                             .arg(testRunArgument())
                             .arg(QString::number(distance, 'g', 6));
    sendLine(DeviceParamCommand::build(QStringLiteral("$RS"), args));
}

void DeviceParamPage::onStopTestRun()
{
    if (!linkUp()) {
        // A stop that cannot go out is told every time, whatever was told before.
        qWarning().noquote() << logHead("onStopTestRun") << "command link down, stop not sent";
        auto *box = new QMessageBox(QMessageBox::Warning, tr("提示"), tr("设备未连接，无法停止"), QMessageBox::NoButton,
                                    this);
        box->addButton(tr("确定"), QMessageBox::AcceptRole);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    qDebug().noquote() << logHead("onStopTestRun") << "send cmd : 0x18";
    m_net->sendTelnet(QByteArray(1, '\x18'));
}

void DeviceParamPage::closeEvent(QCloseEvent *event)
{
    if (m_options.modeOnClose && linkUp()) {
        const QByteArray line =
            DeviceParamCommand::build(QStringLiteral("$DM"), QString::number(markModeNumber(mode)));
        sendLine(line, QStringLiteral("关闭页面，重新发送DM指令"));
    }
    QWidget::closeEvent(event);
}
