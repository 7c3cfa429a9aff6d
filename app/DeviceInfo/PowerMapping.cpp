#include "DeviceInfo/PowerMapping.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "Translations.h"

#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#define PM_LOG QMessageLogger("DeviceInfo.cpp/PowerMapping.cpp", __LINE__, Q_FUNC_INFO)

PowerMapping::PowerMapping(QWidget *parent)
    : PowerMapping(markConfigPath(QStringLiteral("power_map.ini")), parent)
{
}

PowerMapping::PowerMapping(const QString &configPath, QWidget *parent)
    : QDialog(parent)
    , m_powerKeys(PowerTable::powerKeys())
    , m_configPath(configPath)
{
    setObjectName(QStringLiteral("PowerMapping"));
    setWindowTitle(tr("功率映射"));
    buildForm();
    m_settings = new ConfigSettings(m_configPath, this);
    m_queue = new ConfirmedCommandQueue(this);
    connect(m_queue, &ConfirmedCommandQueue::failed, this, [](const QString &key, const QString &reason) {
        PM_LOG.warning() << "power table not confirmed at" << key << reason;
    });
    init();
}

void PowerMapping::buildForm()
{
    resize(236, 479);
    setStyleSheet(QStringLiteral("QDialog#PowerMapping { background: white; }"));
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(tr("功率(%)"), this);
    label->setObjectName(QStringLiteral("label"));
    auto *label2 = new QLabel(tr("实际比例(%)"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label, 0, 0, Qt::AlignCenter);
    grid->addWidget(label2, 0, 1, Qt::AlignCenter);
    auto *validator = DecimalInput::validator(false, DecimalInput::AnyPlaces, this, QStringLiteral("%"));
    for (int i = 0; i < m_powerKeys.size(); ++i) {
        auto *power = new QLabel(QString::number(m_powerKeys.at(i)), this);
        power->setAlignment(Qt::AlignCenter);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("lineEdit_%1").arg(i));
        edit->setMinimumSize(91, 31);
        edit->setValidator(validator);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        grid->addWidget(power, i + 1, 0);
        grid->addWidget(edit, i + 1, 1);
        m_lineEdits << edit;
    }
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancleBrn"));
    grid->addWidget(ok, m_powerKeys.size() + 1, 0);
    grid->addWidget(cancel, m_powerKeys.size() + 1, 1);
    connect(ok, &QPushButton::clicked, this, &PowerMapping::on_OKBtn_clicked);
    connect(cancel, &QPushButton::clicked, this, &PowerMapping::on_CancleBrn_clicked);
}

void PowerMapping::init()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (net && net->isConnected()) {
        readMapParams();
    } else {
        m_redMap = loadMap(RedLight);
        m_blueMap = loadMap(BlueLight);
    }
    setRBMap();
}

QMap<int, double> PowerMapping::loadMap(int lightType)
{
    const QString group = PowerTable::groupName(PowerTable::LightType(lightType));
    if (QFileInfo::exists(m_configPath) && m_settings->hasKey(group + QStringLiteral("/0"))) {
        QMap<int, double> map;
        for (int k : std::as_const(m_powerKeys))
            map.insert(k, m_settings->Get(group, QString::number(k)).toDouble());
        return map;
    }
    const QMap<int, double> map = PowerTable::identity();
    saveMap(lightType, map);
    return map;
}

void PowerMapping::saveMap(int lightType, const QMap<int, double> &map)
{
    const QString group = PowerTable::groupName(PowerTable::LightType(lightType));
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        m_settings->Set(group, QString::number(it.key()), it.value());
    m_settings->sync();
}

void PowerMapping::setRBMap()
{
    if (auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")))) {
        core->setSource1PM(m_redMap);
        core->setSource2PM(m_blueMap);
    }
}

void PowerMapping::readMapParams()
{
    const QMap<QString, QVariant> params = CommonApi::GlobaDevParam;
    PowerTable::readFromDevice(params, PowerTable::RedLight, m_redMap);
    saveMap(RedLight, m_redMap);
    PowerTable::readFromDevice(params, PowerTable::BlueLight, m_blueMap);
    saveMap(BlueLight, m_blueMap);
}

void PowerMapping::readAllSourceMap()
{
    readMapParams();
    setRBMap();
}

double PowerMapping::getMappedPower(int source, int power) const
{
    return PowerTable::linearInterpolation(source == 1 ? m_redMap : m_blueMap, power);
}

int PowerMapping::getOriginalPower(int source, double power) const
{
    return PowerTable::originalPower(source == 1 ? m_redMap : m_blueMap, power);
}

void PowerMapping::prepare(int lightType)
{
    m_lightType = lightType;
    setWindowTitle(tr("功率映射"));
    loadToDialog(lightType);
}

void PowerMapping::showDialog(int lightType)
{
    prepare(lightType);
    exec();
}

void PowerMapping::loadToDialog(int lightType)
{
    const QMap<int, double> &map = lightType != 0 ? m_blueMap : m_redMap;
    for (int i = 0; i < m_lineEdits.size(); ++i)
        m_lineEdits.at(i)->setText(DecimalInput::general(map.value(m_powerKeys.at(i), 0.0)));
}

void PowerMapping::updateTempMap()
{
    m_tempMap.clear();
    for (int i = 0; i < m_lineEdits.size(); ++i) {
        QString text = m_lineEdits.at(i)->text();
        text.remove(QLatin1Char('%'));
        m_tempMap.insert(m_powerKeys.at(i), DecimalInput::toDouble(text));
    }
}

bool PowerMapping::validateTempMap()
{
    for (int i = 0; i < m_powerKeys.size(); ++i) {
        const double v = m_tempMap.value(m_powerKeys.at(i));
        if (v < 0.0 || v > 100.0) {
            QMessageBox box(QMessageBox::Warning, tr("输入无效"), tr("比例必须在0~100之间！"), QMessageBox::NoButton, this);
            QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
            ok->setMinimumSize(80, 30);
            box.setMinimumSize(200, 100);
            box.exec();
            m_lineEdits.at(i)->setFocus();
            m_lineEdits.at(i)->selectAll();
            return false;
        }
    }
    return true;
}

void PowerMapping::on_OKBtn_clicked()
{
    updateTempMap();
    if (!validateTempMap())
        return;
    auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    if (m_lightType != 0) {
        m_blueMap = m_tempMap;
        PM_LOG.debug() << "设置蓝光映射表" << m_blueMap;
        if (core)
            core->setSource2PM(m_blueMap);
    } else {
        m_redMap = m_tempMap;
        PM_LOG.debug() << "设置红光映射表" << m_redMap;
        if (core)
            core->setSource1PM(m_redMap);
    }
    saveMap(m_lightType, m_tempMap);
    writeMapParams();
    accept();
}

void PowerMapping::on_CancleBrn_clicked() { reject(); }

void PowerMapping::writeMapParams()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net || !net->isConnectedTelnet())
        return;
    // Confirmed one at a time, so the device map only ever holds what the board took.
    const PowerTable::LightType light = m_lightType != 0 ? PowerTable::BlueLight : PowerTable::RedLight;
    m_queue->start(PowerTable::commandLines(m_lightType != 0 ? m_blueMap : m_redMap, light));
}
