#include "DeviceInfo/RollerAxis.h"

#include "CommonApi.h"
#include "Globals.h"
#include "Gravcore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

DeviceParamPageOptions rollerOptions()
{
    DeviceParamPageOptions o;
    o.title = RollerAxis::tr("滚轴");
    o.logSource = QStringLiteral("DeviceInfo/RollerAxis.cpp");
    o.rawKeys = {QStringLiteral("$M302"), QStringLiteral("$M314"), QStringLiteral("$M316")};
    o.maxSpeedEdit = QStringLiteral("maxSpeed_M309");
    o.markMode = 1;
    return o;
}

struct Field
{
    QString label;
    const char *name;  // empty for the combo box and check box rows
    QString unit;
    bool hidden;
};

} // namespace

RollerAxis::RollerAxis(QWidget *parent)
    : DeviceParamPage(rollerOptions(), parent)
{
    buildForm();
    setupPage();
    {
        const QSignalBlocker block(m_direction);
        qlonglong word = 0;
        readWord(QStringLiteral("$M301"), word);
        m_direction->setChecked(word & 1);
    }
    // Pulses per revolution are set on "KQ-L" boards only ("KQ-LM" included, any "KQ-D" not).
    const QString model = CommonApi::GlobalDevInfo.devModel.isEmpty() ? CommonApi::GlobalDevInfo.model
                                                                       : CommonApi::GlobalDevInfo.devModel;
    const bool pulses = model.contains(QLatin1String("KQ-L")) && !model.contains(QLatin1String("KQ-D"));
    for (QWidget *w : std::as_const(m_pulsesRow))
        w->setVisible(pulses);
    qlonglong word = 0;
    readWord(QStringLiteral("$M301"), word);
    {
        // Opening shows the board's orientation; it sends nothing.
        const QSignalBlocker block(m_towards);
        m_towards->setCurrentIndex((word & 2) ? 1 : 0);
    }
}

RollerAxis::~RollerAxis() = default;

void RollerAxis::buildForm()
{
    setObjectName(QStringLiteral("RollerAxis"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#RollerAxis{background-color:#ffffff;font-size:13px;}"
        "QLineEdit{min-width:160px;min-height:30px;border:1px solid #c8c8c8;border-radius:3px;padding:0 4px;}"
        "QLineEdit:disabled{background-color:#f0f0f0;color:#9a9a9a;}"
        "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:4px;min-width:100px;"
        "min-height:34px;}QPushButton:pressed{background-color:#106c96;}"
        "QPushButton:disabled{background-color:#5a5a5a;}"
        "QGroupBox{border:1px solid #d8d8d8;border-radius:4px;margin-top:6px;}") + QLatin1String(CheckBoxStyle));

    // One grid per column, so a hidden row closes up within its own column.
    QGridLayout *columns[2] = {new QGridLayout, new QGridLayout};
    for (QGridLayout *grid : columns) {
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(12);
        grid->setColumnMinimumWidth(2, 41);
    }
    auto addRow = [&](int row, int column, const QString &label, QWidget *control, const QString &unit, bool hidden) {
        auto *name = new QLabel(label, this);
        auto *unitLabel = new QLabel(unit, this);
        unitLabel->setMinimumWidth(41);
        if (control->objectName() == QLatin1String("pulses_M302"))
            m_pulsesRow = {name, control, unitLabel};
        columns[column]->addWidget(name, row, 0);
        columns[column]->addWidget(control, row, 1);
        columns[column]->addWidget(unitLabel, row, 2);
        if (hidden) {
            name->hide();
            control->hide();
            unitLabel->hide();
        }
    };
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };

    m_direction = new QCheckBox(tr("反转"), this);
    m_direction->setObjectName(QStringLiteral("direction_M301"));
    m_towards = new QComboBox(this);
    m_towards->setObjectName(QStringLiteral("cboxTowards"));
    m_towards->addItems({tr("横着放"), tr("竖着放")});

    const Field left[] = {{tr("每转脉冲数"), "pulses_M302", QString(), false},
                          {tr("导程"), "leads_M303", QStringLiteral("mm"), false},
                          {tr("减速比"), "reductionRatio_M304", QString(), false},
                          {tr("电机启动速度"), "startSpeed_M307", QStringLiteral("mm/s"), false},
                          {tr("振镜加速度"), "galvoAcceleration_M313", QStringLiteral("mm/s²"), true},
                          {tr("最小坐标"), "minCoordinate_M305", QStringLiteral("mm"), true},
                          {tr("运行电流"), "RunCurrent_M314", QStringLiteral("%"), false}};
    const Field right[] = {{tr("电机默认速度"), "defaultSpeed_M308", QStringLiteral("mm/s"), false},
                           {tr("电机最大速度"), "maxSpeed_M309", QStringLiteral("mm/s"), false},
                           {tr("电机加速度"), "acceleration_M310", QStringLiteral("mm/s²"), false},
                           {tr("振镜默认速度"), "galvoDefaultSpeed_M311", QStringLiteral("mm/s"), true},
                           {tr("振镜最大速度"), "galvoMaxSpeed_M312", QStringLiteral("mm/s"), true},
                           {tr("最大坐标"), "maxCoordinate_M306", QStringLiteral("mm"), true},
                           {tr("电机运行延时"), "RollerDelay_M316", QStringLiteral("us"), false}};
    addRow(0, 0, tr("运行方向"), m_direction, QString(), false);
    addRow(0, 1, tr("电机摆向"), m_towards, QString(), false);
    int row = 1;
    for (const Field &f : left)
        addRow(row++, 0, f.label, edit(f.name), f.unit, f.hidden);
    row = 1;
    for (const Field &f : right)
        addRow(row++, 1, f.label, edit(f.name), f.unit, f.hidden);
    for (QGridLayout *grid : columns)
        grid->setRowStretch(grid->rowCount(), 1);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(20);
    rows->addLayout(columns[0]);
    rows->addLayout(columns[1]);

    auto *test = new QGroupBox(this);
    test->setObjectName(QStringLiteral("groupTest"));
    auto *testRow = new QHBoxLayout(test);
    auto *testBox = new QCheckBox(tr("测试"), test);
    testBox->setObjectName(QStringLiteral("test_checkBox"));
    auto *distance = new QLineEdit(QStringLiteral("10"), test);
    distance->setObjectName(QStringLiteral("moveDistanceLD"));
    distance->setStyleSheet(QStringLiteral("QLineEdit{min-width:60px;}"));
    distance->setMaximumWidth(80);
    auto *start = new QPushButton(tr("运行"), test);
    start->setObjectName(QStringLiteral("startBtn"));
    auto *stop = new QPushButton(tr("停止"), test);
    stop->setObjectName(QStringLiteral("stopBtn"));
    testRow->addWidget(testBox);
    testRow->addSpacing(12);
    testRow->addWidget(new QLabel(tr("移动"), test));
    testRow->addWidget(distance);
    testRow->addStretch(1);
    testRow->addWidget(start);
    testRow->addWidget(stop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(24);
    layout->addLayout(rows);
    layout->addWidget(test);
    layout->addStretch(1);
    // The rows hidden for every model leave the form shorter than its designed 594 pixels.
    resize(qMax(666, sizeHint().width()), sizeHint().height());
}

void RollerAxis::on_direction_M301_clicked(bool checked)
{
    if (!setBit(QStringLiteral("$M301"), 0, checked)) {
        const QSignalBlocker block(m_direction);
        m_direction->setChecked(!checked);
    }
}

void RollerAxis::on_cboxTowards_currentIndexChanged(int index)
{
    if (!setBit(QStringLiteral("$M301"), 1, index == 1)) {
        const QSignalBlocker block(m_towards);
        m_towards->setCurrentIndex(index == 1 ? 0 : 1);
        return;
    }
    if (mode != QCoreApplication::translate("MarkSettingsWidget", "滚轴标刻") || !m_core)
        return;
    qlonglong word = 0;
    readWord(QStringLiteral("$M301"), word);
    const int direction = (word & 2) ? 1 : 2;
    qDebug().noquote() << m_options.logSource << "M301:" << ((word >> 1) & 1) << "g_direction:" << direction;
    m_core->setRotateSceneSize(Roller_diameter * 3.141592653589793, direction);
}
