#include "DeviceInfo/MotorAxisPage.h"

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

MotorAxisPage::MotorAxisPage(const DeviceParamPageOptions &options, int axis, QWidget *parent)
    : DeviceParamPage(options, parent)
    , m_axis(axis)
{
}

MotorAxisPage::~MotorAxisPage() = default;

QString MotorAxisPage::axisText(const char *source) const
{
    const QString own = tr(source);
    if (own != QString::fromUtf8(source))
        return own;
    // Until the translations carry this context, the texts are found under the page's own class.
    return QCoreApplication::translate(metaObject()->className(), source);
}

QString MotorAxisPage::wordKey() const
{
    return QStringLiteral("$M%1").arg(m_axis * 100 + 1);
}

QString MotorAxisPage::fieldName(const char *stem, int number) const
{
    return QStringLiteral("%1_M%2%3").arg(QLatin1String(stem)).arg(m_axis).arg(number, 2, 10, QLatin1Char('0'));
}

QLineEdit *MotorAxisPage::fieldEdit(const Field &field)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(fieldName(field.stem, field.number));
    return e;
}

QList<MotorAxisPage::Field> MotorAxisPage::speedFields() const
{
    return {{axisText(QT_TR_NOOP("电机默认速度")), "defaultSpeed", 8, QStringLiteral("mm/s"), false},
            {axisText(QT_TR_NOOP("电机最大速度")), "maxSpeed", 9, QStringLiteral("mm/s"), false},
            {axisText(QT_TR_NOOP("电机加速度")), "acceleration", 10, QStringLiteral("mm/s²"), false},
            {axisText(QT_TR_NOOP("振镜默认速度")), "galvoDefaultSpeed", 11, QStringLiteral("mm/s"), true},
            {axisText(QT_TR_NOOP("振镜最大速度")), "galvoMaxSpeed", 12, QStringLiteral("mm/s"), true}};
}

void MotorAxisPage::applyStyle(int editWidth, const QString &rules)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#%1{background-color:#ffffff;font-size:13px;}"
                                 "QLineEdit{min-width:%2px;min-height:30px;border:1px solid #c8c8c8;"
                                 "border-radius:3px;padding:0 4px;}"
                                 "QLineEdit:disabled{background-color:#f0f0f0;color:#9a9a9a;}")
                      .arg(objectName())
                      .arg(editWidth) +
                  rules + QLatin1String(CheckBoxStyle));
}

void MotorAxisPage::startColumns(int unitWidth)
{
    for (QGridLayout *&grid : m_columns) {
        grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(12);
        grid->setColumnMinimumWidth(2, unitWidth);
    }
}

QList<QWidget *> MotorAxisPage::addRow(int column, int row, const QString &label, QWidget *control, QWidget *after,
                                       bool hidden)
{
    QGridLayout *grid = m_columns[column];
    if (row < 0)
        row = grid->rowCount();
    auto *name = new QLabel(label, this);
    grid->addWidget(name, row, 0);
    grid->addWidget(control, row, 1);
    QList<QWidget *> widgets{name, control};
    if (after) {
        grid->addWidget(after, row, 2);
        widgets.append(after);
    }
    if (hidden) {
        for (QWidget *w : std::as_const(widgets))
            w->hide();
    }
    return widgets;
}

QHBoxLayout *MotorAxisPage::finishColumns()
{
    for (QGridLayout *grid : m_columns)
        grid->setRowStretch(grid->rowCount(), 1);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(20);
    rows->addLayout(m_columns[0]);
    rows->addLayout(m_columns[1]);
    return rows;
}

void MotorAxisPage::makeDirectionBox()
{
    m_direction = new QCheckBox(axisText(QT_TR_NOOP("反转")), this);
    m_direction->setObjectName(QStringLiteral("direction_M%1").arg(m_axis * 100 + 1));
    connect(m_direction, &QCheckBox::clicked, this, &MotorAxisPage::onDirectionClicked);
}

void MotorAxisPage::makeOrientationBox(const QStringList &orientations)
{
    m_towards = new QComboBox(this);
    m_towards->setObjectName(QStringLiteral("cboxTowards"));
    m_towards->addItems(orientations);
    // Connected once filled: filling selects the first choice.
    connect(m_towards, &QComboBox::currentIndexChanged, this, &MotorAxisPage::onTowardsChanged);
}

void MotorAxisPage::showWord()
{
    qlonglong word = 0;
    readWord(wordKey(), word);
    const QSignalBlocker blockDirection(m_direction);
    const QSignalBlocker blockTowards(m_towards);
    m_direction->setChecked(word & 1);
    m_towards->setCurrentIndex((word & 2) ? 1 : 0);
}

void MotorAxisPage::onDirectionClicked(bool checked)
{
    if (!setBit(wordKey(), 0, checked)) {
        const QSignalBlocker block(m_direction);
        m_direction->setChecked(!checked);
    }
}

void MotorAxisPage::onTowardsChanged(int index)
{
    if (!setBit(wordKey(), 1, index != 0)) {
        const QSignalBlocker block(m_towards);
        m_towards->setCurrentIndex(index != 0 ? 0 : 1);
        return;
    }
    // A rotary axis in its own marking mode turns the canvas with the workpiece.
    // `mode` holds the key of the current marking mode, as markMode names it.
    if (!m_rotary || mode != QString::fromUtf8(m_rotary->markMode) || !m_core)
        return;
    qlonglong word = 0;
    readWord(wordKey(), word);
    const int direction = (word & 2) ? 1 : 2;
    qDebug().noquote() << m_options.logSource << wordKey().mid(1) + QLatin1Char(':') << ((word >> 1) & 1)
                       << "g_direction:" << direction;
    m_core->setRotateSceneSize(*m_rotary->perimeterOf * 3.141592653589793, direction);
}

void MotorAxisPage::buildRotaryForm(const RotaryForm &form)
{
    m_rotary = form;
    applyStyle(160, QStringLiteral("QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:4px;"
                                   "min-width:100px;min-height:34px;}QPushButton:pressed{background-color:#106c96;}"
                                   "QPushButton:disabled{background-color:#5a5a5a;}"
                                   "QGroupBox{border:1px solid #d8d8d8;border-radius:4px;margin-top:6px;}"));
    startColumns(form.unitWidth);
    auto unit = [this, &form](const QString &text) {
        auto *l = new QLabel(text, this);
        if (form.fixedUnitWidth)
            l->setFixedWidth(form.unitWidth);
        else
            l->setMinimumWidth(form.unitWidth);
        return l;
    };

    makeDirectionBox();
    makeOrientationBox({axisText(QT_TR_NOOP("横着放")), axisText(QT_TR_NOOP("竖着放"))});
    const Field left[] = {{axisText(QT_TR_NOOP("每转脉冲数")), "pulses", 2, QString(), false},
                          {axisText(QT_TR_NOOP("导程")), "leads", 3, QStringLiteral("mm"), !form.leadsShown},
                          {axisText(QT_TR_NOOP("减速比")), "reductionRatio", 4, QString(), false},
                          {axisText(QT_TR_NOOP("电机启动速度")), "startSpeed", 7, QStringLiteral("mm/s"), false},
                          {axisText(QT_TR_NOOP("振镜加速度")), "galvoAcceleration", 13, QStringLiteral("mm/s²"), true},
                          {axisText(QT_TR_NOOP("最小坐标")), "minCoordinate", 5, QStringLiteral("mm"), true},
                          {axisText(QT_TR_NOOP("运行电流")), "RunCurrent", 14, QStringLiteral("%"), false}};
    const QList<Field> right = speedFields() + QList<Field>{
                                   {axisText(QT_TR_NOOP("最大坐标")), "maxCoordinate", 6, QStringLiteral("mm"), true},
                                   {axisText(QT_TR_NOOP("电机运行延时")), form.delayStem, 16, QStringLiteral("us"), false}};
    addRow(0, 0, axisText(QT_TR_NOOP("运行方向")), m_direction, unit(QString()), false);
    addRow(1, 0, axisText(QT_TR_NOOP("电机摆向")), m_towards, unit(QString()), false);
    int row = 1;
    for (const Field &f : left) {
        const QList<QWidget *> widgets = addRow(0, row++, f.label, fieldEdit(f), unit(f.unit), f.hidden);
        if (f.number == 2)
            m_pulsesRow = widgets;
    }
    row = 1;
    for (const Field &f : right)
        addRow(1, row++, f.label, fieldEdit(f), unit(f.unit), f.hidden);
    QHBoxLayout *rows = finishColumns();

    auto *test = new QGroupBox(this);
    test->setObjectName(QStringLiteral("groupTest"));
    auto *testRow = new QHBoxLayout(test);
    auto *testBox = new QCheckBox(axisText(QT_TR_NOOP("测试")), test);
    testBox->setObjectName(QStringLiteral("test_checkBox"));
    if (form.diameterEdit) {
        m_diameter = new QLineEdit(test);
        m_diameter->setObjectName(QStringLiteral("lineEdit_diameter"));
        m_diameter->setStyleSheet(QStringLiteral("QLineEdit{min-width:60px;}"));
        m_diameter->setMaximumWidth(80);
    }
    auto *distance = new QLineEdit(QStringLiteral("10"), test);
    distance->setObjectName(QStringLiteral("moveDistanceLD"));
    distance->setStyleSheet(QStringLiteral("QLineEdit{min-width:60px;}"));
    distance->setMaximumWidth(80);
    auto *start = new QPushButton(axisText(QT_TR_NOOP("运行")), test);
    start->setObjectName(QStringLiteral("startBtn"));
    auto *stop = new QPushButton(axisText(QT_TR_NOOP("停止")), test);
    stop->setObjectName(QStringLiteral("stopBtn"));
    testRow->addWidget(testBox);
    testRow->addSpacing(12);
    if (m_diameter) {
        testRow->addWidget(new QLabel(axisText(QT_TR_NOOP("直径")), test));
        testRow->addWidget(m_diameter);
    }
    testRow->addWidget(new QLabel(axisText(QT_TR_NOOP("移动")), test));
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
}
