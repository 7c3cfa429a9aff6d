#include "DeviceInfo/AmplifyWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

DeviceParamPageOptions amplifyOptions()
{
    DeviceParamPageOptions o;
    o.title = AmplifyWidget::tr("扩幅");
    o.logSource = QStringLiteral("DeviceInfo/AmplifyWidget.cpp");
    o.rawKeys = {QStringLiteral("$M502"), QStringLiteral("$M514"), QStringLiteral("$M515"), QStringLiteral("$M516")};
    o.sendPrefix = QStringLiteral("扩幅send cmd : ");
    o.maxSpeedEdit = QStringLiteral("maxSpeed_M509");
    o.markMode = 3;
    return o;
}

const QString kStepField = QStringLiteral("StepDistance_VC016");

struct Field
{
    QString label;
    const char *name;
    QString unit;
    bool hidden;
};

} // namespace

AmplifyWidget::AmplifyWidget(QWidget *parent)
    : DeviceParamPage(amplifyOptions(), parent)
{
    buildForm();
    setupPage();
    qlonglong word = 0;
    readWord(QStringLiteral("$M501"), word);
    {
        // Opening shows the board's bits; it sends nothing.
        const QSignalBlocker blockDirection(m_direction);
        const QSignalBlocker blockTowards(m_towards);
        m_direction->setChecked(word & 1);
        m_towards->setCurrentIndex((word & 2) ? 1 : 0);
    }
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    const bool left =
        settings && settings->Get(QStringLiteral("System"), QStringLiteral("ConveyorBeltRunningDirection")).toBool();
    const QSignalBlocker block(m_conveyor);
    m_conveyor->setCurrentIndex(left ? 1 : 0);
}

AmplifyWidget::~AmplifyWidget() = default;

QString AmplifyWidget::stepKey() const
{
    return CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt() != 0 ? QStringLiteral("$VC116")
                                                                              : QStringLiteral("$VC016");
}

QString AmplifyWidget::keyOf(const QLineEdit *edit) const
{
    if (edit && edit->objectName() == kStepField)
        return stepKey();
    return DeviceParamPage::keyOf(edit);
}

QString AmplifyWidget::displayFor(const QString &key, const QString &stored) const
{
    if (key == QLatin1String("$VC016") || key == QLatin1String("$VC116"))
        return QString::number(stored.toDouble(), 'f', 3);
    return DeviceParamPage::displayFor(key, stored);
}

QString AmplifyWidget::correctedLead(double lead, double theory, double actual)
{
    if (theory == 0.0 || actual == 0.0)
        return QString::number(lead, 'g', 6);
    return leadForRatio(lead, theory / actual);
}

QString AmplifyWidget::leadForRatio(double lead, double ratio)
{
    if (ratio == 0.0)
        return QString::number(lead, 'g', 6);
    const double quotient = QString::number(lead / ratio, 'f', 6).toDouble();
    return QString::number(quotient, 'g', 6);
}

void AmplifyWidget::buildForm()
{
    setObjectName(QStringLiteral("AmplifyWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#AmplifyWidget{background-color:#ffffff;font-size:13px;}"
        "QLineEdit{min-width:150px;min-height:30px;border:1px solid #c8c8c8;border-radius:3px;padding:0 4px;}"
        "QLineEdit:disabled{background-color:#f0f0f0;color:#9a9a9a;}"
        "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:4px;min-height:34px;}"
        "QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}"
        "QPushButton:disabled{background-color:rgb(145,145,145);}"
        "QPushButton#startBtn,QPushButton#stopBtn{min-width:100px;}"
        "QComboBox{min-height:28px;min-width:150px;}"
        "QGroupBox{border:1px solid #adadad;border-radius:4px;margin-top:6px;}") + QLatin1String(CheckBoxStyle));

    QGridLayout *columns[2] = {new QGridLayout, new QGridLayout};
    for (QGridLayout *grid : columns) {
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(12);
        grid->setColumnMinimumWidth(2, 51);
    }
    auto addRow = [&](int column, const QString &label, QWidget *control, QWidget *after, bool hidden) {
        const int row = columns[column]->rowCount();
        auto *name = new QLabel(label, this);
        columns[column]->addWidget(name, row, 0);
        columns[column]->addWidget(control, row, 1);
        if (after)
            columns[column]->addWidget(after, row, 2);
        if (hidden) {
            name->hide();
            control->hide();
            if (after)
                after->hide();
        }
    };
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto unit = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setFixedWidth(51);
        return l;
    };
    auto tip = [this](const char *name, const QString &text) {
        auto *l = new QLabel(QStringLiteral("?"), this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(18, 18);
        l->setStyleSheet(QStringLiteral("QLabel{color:#ffffff;background-color:#158cc5;border-radius:9px;}"));
        l->setToolTip(text);
        return l;
    };

    m_direction = new QCheckBox(tr("反转"), this);
    m_direction->setObjectName(QStringLiteral("direction_M501"));
    auto *pitch = new QPushButton(QStringLiteral("<<"), this);
    pitch->setObjectName(QStringLiteral("PitchCalculationBtn"));
    pitch->setFixedWidth(40);
    m_step = edit("StepDistance_VC016");
    m_conveyor = new QComboBox(this);
    m_conveyor->setObjectName(QStringLiteral("cboxTowards_2"));
    m_conveyor->addItems({tr("传输带当前向右走"), tr("传输带当前向左走")});
    m_conveyor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_towards = new QComboBox(this);
    m_towards->setObjectName(QStringLiteral("cboxTowards"));
    m_towards->addItems({tr("不旋转"), tr("旋转90°")});

    addRow(0, tr("运行方向"), m_direction, nullptr, false);
    addRow(0, tr("每转脉冲数"), edit("pulses_M502"), nullptr, false);
    addRow(0, tr("导程"), edit("leads_M503"), pitch, false);
    addRow(0, tr("减速比"), edit("reductionRatio_M504"), nullptr, false);
    addRow(0, tr("电机启动速度"), edit("startSpeed_M507"), unit(QStringLiteral("mm/s")), false);
    addRow(0, tr("振镜加速度"), edit("galvoAcceleration_M513"), unit(QStringLiteral("mm/s²")), true);
    addRow(0, tr("步进距离(mm)"), m_step,
           tip("transportTapeTipLabel_2", tr("视觉批量打标，每次识别定位打标完成后,传输带要移动的距离")), false);
    addRow(0, tr("防重码"), m_conveyor,
           tip("transportTapeTipLabel",
               tr("1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向\n"
                  "2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项")),
           false);
    const Field right[] = {{tr("电机默认速度"), "defaultSpeed_M508", QStringLiteral("mm/s"), false},
                           {tr("电机最大速度"), "maxSpeed_M509", QStringLiteral("mm/s"), false},
                           {tr("电机加速度"), "acceleration_M510", QStringLiteral("mm/s²"), false},
                           {tr("振镜默认速度"), "galvoDefaultSpeed_M511", QStringLiteral("mm/s"), true},
                           {tr("振镜最大速度"), "galvoMaxSpeed_M512", QStringLiteral("mm/s"), true},
                           {tr("最小坐标"), "minCoordinate_M505", QStringLiteral("mm"), true},
                           {tr("最大坐标"), "maxCoordinate_M506", QStringLiteral("mm"), true},
                           {tr("闲置电流"), "RunCurrent_M515", QStringLiteral("%"), false},
                           {tr("运行电流"), "RunCurrent_M514", QStringLiteral("%"), false},
                           {tr("电机运行延时"), "AmplifyDelay_M516", QStringLiteral("us"), false}};
    addRow(1, tr("电机摆向"), m_towards, nullptr, false);
    for (const Field &f : right)
        addRow(1, f.label, edit(f.name), unit(f.unit), f.hidden);
    for (QGridLayout *grid : columns)
        grid->setRowStretch(grid->rowCount(), 1);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(20);
    rows->addLayout(columns[0]);
    rows->addLayout(columns[1]);

    auto *test = new QGroupBox(this);
    test->setObjectName(QStringLiteral("groupTest"));
    auto *testLayout = new QVBoxLayout(test);
    auto *testBox = new QCheckBox(tr("测试"), test);
    testBox->setObjectName(QStringLiteral("test_checkBox"));
    auto *testRow = new QHBoxLayout;
    auto *distance = new QLineEdit(QStringLiteral("10"), test);
    distance->setObjectName(QStringLiteral("moveDistanceLD"));
    distance->setMaximumWidth(160);
    auto *start = new QPushButton(tr("运行"), test);
    start->setObjectName(QStringLiteral("startBtn"));
    start->setMinimumWidth(100);
    auto *stop = new QPushButton(tr("停止"), test);
    stop->setObjectName(QStringLiteral("stopBtn"));
    stop->setMinimumWidth(100);
    testRow->addWidget(new QLabel(tr("移动"), test));
    testRow->addWidget(distance);
    testRow->addWidget(new QLabel(QStringLiteral("mm"), test));
    testRow->addStretch(1);
    testRow->addWidget(start);
    testRow->addWidget(stop);
    testLayout->addWidget(testBox);
    testLayout->addLayout(testRow);

    auto *reset = new QPushButton(tr("重置"), this);
    reset->setObjectName(QStringLiteral("resetBtn"));
    reset->setFixedWidth(50);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(reset);
    bottom->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(20);
    layout->addLayout(rows);
    layout->addWidget(test);
    layout->addStretch(1);
    layout->addLayout(bottom);
    resize(qMax(690, sizeHint().width()), sizeHint().height());
}

void AmplifyWidget::on_direction_M501_clicked(bool checked)
{
    if (!setBit(QStringLiteral("$M501"), 0, checked)) {
        const QSignalBlocker block(m_direction);
        m_direction->setChecked(!checked);
    }
}

void AmplifyWidget::on_cboxTowards_currentIndexChanged(int index)
{
    if (!setBit(QStringLiteral("$M501"), 1, index != 0)) {
        const QSignalBlocker block(m_towards);
        m_towards->setCurrentIndex(index != 0 ? 0 : 1);
    }
}

void AmplifyWidget::on_StepDistance_VC016_editingFinished()
{
    bool ok = false;
    const double value = m_step->text().toDouble(&ok);
    if (!ok)
        return;
    qDebug().noquote() << m_options.logSource << "步进距离" << value;
    m_step->setText(QString::number(value, 'f', 3));
    StepDistance = value;
    emit updateStepDistance(value);
    // The board gets the plain value first; the field's own handler follows with its text.
    if (!linkUp())
        return;
    const QString text = QString::number(value, 'g', 6);
    if (sendLine(DeviceParamCommand::build(stepKey(), text)))
        storeValue(stepKey(), text);
}

void AmplifyWidget::on_cboxTowards_2_currentIndexChanged(int index)
{
    qDebug().noquote() << m_options.logSource << "电机运行方向" << index;
    emit SendDirection(index != 0);
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("ConveyorBeltRunningDirection"), index != 0);
        settings->sync();
    }
}

void AmplifyWidget::on_resetBtn_clicked()
{
    refillFields();
    qlonglong word = 0;
    readWord(QStringLiteral("$M501"), word);
    const QSignalBlocker blockDirection(m_direction);
    const QSignalBlocker blockTowards(m_towards);
    m_direction->setChecked(word & 1);
    m_towards->setCurrentIndex((word & 2) ? 1 : 0);
}

void AmplifyWidget::on_PitchCalculationBtn_clicked()
{
    auto *distance = findChild<QLineEdit *>(QStringLiteral("moveDistanceLD"));
    auto *dialog = new CalMirrorRotia(distance ? distance->text() : QString(), nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetWindowsTitle(tr("导程校正计算"));
    connect(dialog, &CalMirrorRotia::signalClose, this, [this, dialog] {
        auto *lead = findChild<QLineEdit *>(QStringLiteral("leads_M503"));
        const double ratio = dialog->getRatio();
        dialog->close();
        if (!lead)
            return;
        lead->setText(leadForRatio(lead->text().toDouble(), ratio));
        qDebug().noquote() << m_options.logSource << "进行导程矫正计算" << lead->text();
        emit lead->editingFinished();
    });
    // The dialog has no parent: it must not outlive the page that receives its ratio.
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
    dialog->show();
}
