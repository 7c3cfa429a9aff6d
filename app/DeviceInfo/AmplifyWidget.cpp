/*
 * Lays out a two-column form for one motor axis on top of MotorAxisPage, with a test-move group
 * and a conveyor choice. Ordinary fields are left to the base classes; the step distance gets its
 * own key and number format, because its key depends on the active lens. The constructor builds
 * the form before setupPage(), shows the stored word and then restores the conveyor choice from
 * ConfigSettings. The ratio dialog writes into the lead field and then ends the edit there, so a
 * calculated lead takes the same path as a typed one.
 */
#include "DeviceInfo/AmplifyWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "DeviceInfo/CalMirrorRotia.h"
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

// The object name stays the same although the key behind the field changes with the lens. keyOf()
// compares against it and the slot on_StepDistance_VC016_editingFinished() carries it in its name,
// so a rename has to cover them together.
const QString kStepField = QStringLiteral("StepDistance_VC016");

} // namespace

AmplifyWidget::AmplifyWidget(QWidget *parent)
    : MotorAxisPage(amplifyOptions(), 5, parent)
{
    buildForm();
    setupPage();
    // Opening shows the board's bits; it sends nothing.
    showWord();
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    const bool left =
        settings && settings->Get(QStringLiteral("System"), QStringLiteral("ConveyorBeltRunningDirection")).toBool();
    // Blocked, so that restoring the saved choice neither emits SendDirection nor writes the
    // setting back.
    const QSignalBlocker block(m_conveyor);
    m_conveyor->setCurrentIndex(left ? 1 : 0);
}

AmplifyWidget::~AmplifyWidget() = default;

// A missing or unreadable fm counts as 0 and gives $VC016. The status is looked up at each call,
// so the key follows a lens switch while the page is open.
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
    // Both lenses' keys get three decimals, the same format the field receives after an edit.
    // Stored text that is no number is shown as 0.
    if (key == QLatin1String("$VC016") || key == QLatin1String("$VC116"))
        return DecimalInput::display(stored.toDouble(), 3);
    return DeviceParamPage::displayFor(key, stored);
}

// leadForRatio() divides by the ratio, so passing theory ÷ actual multiplies the lead by actual ÷
// theory. Lead 10 with theory 100 and actual 98 gives the ratio 1.0204 and the new lead 9.8. A
// zero on either side leaves the lead unchanged apart from its formatting.
QString AmplifyWidget::correctedLead(double lead, double theory, double actual)
{
    if (theory == 0.0 || actual == 0.0)
        return QString::number(lead, 'g', 6);
    return leadForRatio(lead, theory / actual);
}

// Rounds twice, first to six decimals and then to six significant digits: lead 10 with ratio 3
// gives 3.333333 and then 3.33333. A ratio of 0 skips the division. From one million up, the 'g'
// format switches to exponent notation.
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
    applyStyle(150, QStringLiteral(
        "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:4px;min-height:34px;}"
        "QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}"
        "QPushButton:disabled{background-color:rgb(145,145,145);}"
        "QPushButton#startBtn,QPushButton#stopBtn{min-width:100px;}"
        "QComboBox{min-height:28px;min-width:150px;}"
        "QGroupBox{border:1px solid #adadad;border-radius:4px;margin-top:6px;}"));

    startColumns(51);
    // Stem and number matter beyond this form: ("leads", 3) is the field that
    // on_PitchCalculationBtn_clicked() looks up again as leads_M503.
    auto edit = [this](const char *stem, int number) { return fieldEdit({QString(), stem, number, QString(), false}); };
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

    makeDirectionBox();
    auto *pitch = new QPushButton(QStringLiteral("<<"), this);
    pitch->setObjectName(QStringLiteral("PitchCalculationBtn"));
    pitch->setFixedWidth(40);
    m_step = new QLineEdit(this);
    m_step->setObjectName(kStepField);
    m_conveyor = new QComboBox(this);
    m_conveyor->setObjectName(QStringLiteral("cboxTowards_2"));
    m_conveyor->addItems({tr("传输带当前向右走"), tr("传输带当前向左走")});
    m_conveyor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    makeOrientationBox({tr("不旋转"), tr("旋转90°")});

    addRow(0, -1, tr("运行方向"), m_direction, nullptr, false);
    addRow(0, -1, tr("每转脉冲数"), edit("pulses", 2), nullptr, false);
    addRow(0, -1, tr("导程"), edit("leads", 3), pitch, false);
    addRow(0, -1, tr("减速比"), edit("reductionRatio", 4), nullptr, false);
    addRow(0, -1, tr("电机启动速度"), edit("startSpeed", 7), unit(QStringLiteral("mm/s")), false);
    // The last argument is the row's hidden flag; the loop for the right column passes f.hidden in
    // the same place.
    addRow(0, -1, tr("振镜加速度"), edit("galvoAcceleration", 13), unit(QStringLiteral("mm/s²")), true);
    addRow(0, -1, tr("步进距离(mm)"), m_step,
           tip("transportTapeTipLabel_2", tr("视觉批量打标，每次识别定位打标完成后,传输带要移动的距离")), false);
    addRow(0, -1, tr("防重码"), m_conveyor,
           tip("transportTapeTipLabel",
               tr("1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向\n"
                  "2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项")),
           false);
    // Two fields share the stem RunCurrent, so the number alone keeps them apart: 15 is the idle
    // current and 14 the running current.
    const QList<Field> right = speedFields() + QList<Field>{
                                   {tr("最小坐标"), "minCoordinate", 5, QStringLiteral("mm"), true},
                                   {tr("最大坐标"), "maxCoordinate", 6, QStringLiteral("mm"), true},
                                   {tr("闲置电流"), "RunCurrent", 15, QStringLiteral("%"), false},
                                   {tr("运行电流"), "RunCurrent", 14, QStringLiteral("%"), false},
                                   {tr("电机运行延时"), "AmplifyDelay", 16, QStringLiteral("us"), false}};
    addRow(1, -1, tr("电机摆向"), m_towards, nullptr, false);
    for (const Field &f : right)
        addRow(1, -1, f.label, fieldEdit(f), unit(f.unit), f.hidden);
    QHBoxLayout *rows = finishColumns();

    auto *test = new QGroupBox(this);
    test->setObjectName(QStringLiteral("groupTest"));
    auto *testLayout = new QVBoxLayout(test);
    auto *testBox = new QCheckBox(tr("测试"), test);
    testBox->setObjectName(QStringLiteral("test_checkBox"));
    auto *testRow = new QHBoxLayout;
    // This text also goes to the ratio dialog as its starting distance;
    // on_PitchCalculationBtn_clicked() finds the field by its object name.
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
    // At least the design width, wider where the caption needs it.
    reset->setMinimumWidth(50);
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
    // Starts at least 690 wide, and wider where longer captions raise the size hint: a hint of 740
    // gives 740.
    resize(qMax(690, sizeHint().width()), sizeHint().height());
}

void AmplifyWidget::on_StepDistance_VC016_editingFinished()
{
    bool ok = false;
    const double value = DecimalInput::toDouble(m_step->text(), &ok);
    // Text that does not parse leaves the field, StepDistance and the listeners as they were.
    if (!ok)
        return;
    qDebug().noquote() << m_options.logSource << "步进距离" << value;
    // setText() does not emit editingFinished, so rewriting the text here starts no second round.
    m_step->setText(DecimalInput::display(value, 3));
    // The global and the signal carry the parsed value, not the three-decimal text shown in the
    // field.
    StepDistance = value;
    emit updateStepDistance(value);
    // The field's own handler follows and sends the value as shown, once.
}

void AmplifyWidget::on_cboxTowards_2_currentIndexChanged(int index)
{
    qDebug().noquote() << m_options.logSource << "电机运行方向" << index;
    // Index 1 is the leftward entry, the same mapping the constructor uses when it restores the
    // choice.
    emit SendDirection(index != 0);
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("ConveyorBeltRunningDirection"), index != 0);
        settings->sync();
    }
}

void AmplifyWidget::on_resetBtn_clicked()
{
    refillFields();
    showWord();
}

void AmplifyWidget::on_PitchCalculationBtn_clicked()
{
    auto *distance = findChild<QLineEdit *>(QStringLiteral("moveDistanceLD"));
    auto *dialog = new CalMirrorRotia(distance ? distance->text() : QString(), nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetWindowsTitle(tr("导程校正计算"));
    connect(dialog, &CalMirrorRotia::signalClose, this, [this, dialog] {
        auto *lead = findChild<QLineEdit *>(QStringLiteral("leads_M503"));
        // The ratio is read before close(), because WA_DeleteOnClose lets closing destroy the
        // dialog.
        const double ratio = dialog->getRatio();
        dialog->close();
        if (!lead)
            return;
        lead->setText(leadForRatio(DecimalInput::toDouble(lead->text()), ratio));
        qDebug().noquote() << m_options.logSource << "进行导程矫正计算" << lead->text();
        // setText() emits no editingFinished, so it is emitted by hand. Without it the new lead
        // would stand in the field but never reach the field's own handler.
        emit lead->editingFinished();
    });
    // The dialog has no parent: it must not outlive the page that receives its ratio.
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
    dialog->show();
}
