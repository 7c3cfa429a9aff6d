#include "DeviceInfo/ZAxisWidget.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

DeviceParamPageOptions zOptions()
{
    DeviceParamPageOptions o;
    o.title = ZAxisWidget::tr("Z轴");
    o.logSource = QStringLiteral("DeviceInfo/ZAxisWidget.cpp");
    o.rawKeys = {QStringLiteral("$M207"), QStringLiteral("$M225")};
    o.modeOnClose = false;
    return o;
}

struct Field
{
    QString label;
    const char *name;
    QString unit;
    bool hidden;
};

} // namespace

ZAxisWidget::ZAxisWidget(QWidget *parent)
    : DeviceParamPage(zOptions(), parent)
{
    buildForm();
    setupPage();
    fillSwitches();
    if (m_net) {
        connect(m_net, &ComNetwork::readTelnet, this, &ZAxisWidget::onStatusText);
        if (linkUp())
            sendLine("?\n");
    }
}

ZAxisWidget::~ZAxisWidget() = default;

QString ZAxisWidget::statusHeight(const QString &text)
{
    // Status replies end in ">" and a line end; some firmware writes a bare line feed.
    static const QRegularExpression end(QStringLiteral(">\\r?\\n"));
    static const QRegularExpression wpos(QStringLiteral("WPos:([^|>]+)"));
    if (!text.contains(end))
        return QString();
    QString height;
    for (const QString &piece : text.split(end)) {
        const qsizetype open = piece.indexOf(QLatin1Char('<'));
        if (open < 0 || piece.indexOf(QLatin1Char('|'), open) < 0)
            continue;
        const QRegularExpressionMatch m = wpos.match(piece);
        if (!m.hasMatch())
            continue;
        const QStringList parts = m.captured(1).split(QLatin1Char(','));
        if (parts.size() >= 3)
            height = parts.at(2);
    }
    return height;
}

void ZAxisWidget::onStatusText(const QString &text)
{
    const QString height = statusHeight(text);
    if (height.isEmpty())
        return;
    auto *position = findChild<QLineEdit *>(QStringLiteral("coordinate_M206"));
    const QSignalBlocker block(position);
    position->setText(DecimalInput::fromPlain(height));
    qDebug().noquote() << m_options.logSource << "thirdValue z轴界面获取高度" << height;
}

void ZAxisWidget::buildForm()
{
    setObjectName(QStringLiteral("ZAxisWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#ZAxisWidget{background-color:#ffffff;font-size:13px;}"
        "QFrame#frameParams,QFrame#frameHoming{border:1px solid #d8d8d8;border-radius:4px;}"
        "QLabel{border:none;}"
        "QLineEdit{min-height:30px;min-width:120px;border:1px solid #c8c8c8;border-radius:3px;padding-left:10px;}"
        "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:3px;min-height:30px;"
        "padding:0 10px;}QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}") + QLatin1String(CheckBoxStyle));
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto box = [this](const char *name, const QString &text) {
        auto *b = new QCheckBox(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto addRows = [this, edit](QGridLayout *grid, const QList<Field> &fields) {
        for (const Field &f : fields) {
            const int r = grid->rowCount();
            auto *label = new QLabel(f.label, this);
            QLineEdit *field = edit(f.name);
            auto *unit = new QLabel(f.unit, this);
            // At least 44 wide, and never narrower than the unit's own text.
            grid->setColumnMinimumWidth(2, 44);
            grid->addWidget(label, r, 0);
            grid->addWidget(field, r, 1);
            grid->addWidget(unit, r, 2);
            if (qstrcmp(f.name, "coordinate_M206") == 0) {
                auto *refresh = new QPushButton(tr("刷新"), this);
                refresh->setObjectName(QStringLiteral("refreshBtn"));
                grid->addWidget(refresh, r, 3);
            }
            if (f.hidden) {
                label->hide();
                field->hide();
                unit->hide();
            }
        }
    };

    auto *params = new QFrame(this);
    params->setObjectName(QStringLiteral("frameParams"));
    auto *pgrid = new QGridLayout(params);
    pgrid->setVerticalSpacing(8);
    auto *switches = new QHBoxLayout;
    switches->setSpacing(24);
    switches->addWidget(box("direction_M208", tr("反转")));
    switches->addWidget(box("StandbyEnable_M208", tr("待机使能")));
    switches->addStretch(1);
    pgrid->addWidget(new QLabel(tr("运行方向"), params), 0, 0);
    pgrid->addLayout(switches, 0, 1, 1, 3);
    addRows(pgrid, {{tr("导程"), "leads_M201", QStringLiteral("mm"), false},
                    {tr("最小坐标"), "minCoordinate_M210", QStringLiteral("mm"), true},
                    {tr("最大坐标"), "maxCoordinate_M211", QStringLiteral("mm"), true},
                    {tr("启动速度"), "startSpeed_M212", QStringLiteral("mm/s"), true},
                    {tr("加速度"), "acceleration_M213", QStringLiteral("mm/s²"), false},
                    {tr("减速比"), "reductionRatio_M209", QString(), false},
                    {tr("自动调节位置速度"), "autoSpeed_M204", QStringLiteral("mm/s"), false},
                    {tr("手动调节位置速度"), "manualSpeed_M205", QStringLiteral("mm/s"), false},
                    {tr("位置"), "coordinate_M206", QStringLiteral("mm"), false},
                    {tr("位置偏移"), "positionOffset_M227", QStringLiteral("mm"), false},
                    {tr("每转脉冲数"), "pulses_M207", QString(), false},
                    {tr("运行电流"), "RunCurrent_M225", QStringLiteral("%"), false}});
    pgrid->setRowStretch(pgrid->rowCount(), 1);

    auto *homing = new QFrame(this);
    homing->setObjectName(QStringLiteral("frameHoming"));
    auto *hgrid = new QGridLayout(homing);
    hgrid->setVerticalSpacing(8);
    hgrid->addWidget(box("return0_M220", tr("回零使能")), 0, 0, 1, 3);
    hgrid->addWidget(box("returnZMeasure", tr("激光测距")), 1, 0, 1, 3);
    QCheckBox *reversed = box("return1_M220", tr("回零反转"));
    reversed->setEnabled(false);
    reversed->setMaximumSize(0, 0);
    hgrid->addWidget(reversed, 2, 0, 1, 3);
    addRows(hgrid, {{tr("回零速度"), "return0Speed_M203", QStringLiteral("mm/s"), false},
                    {tr("回零启动速度"), "return0StartSpeed_M222", QStringLiteral("mm/s"), true},
                    {tr("回零加速度"), "return0Acceleration_M223", QStringLiteral("mm/s²"), false},
                    {tr("回零超时"), "return0Timeout_M224", QStringLiteral("s"), false},
                    {tr("次原点（零点偏移）"), "origin_M202", QStringLiteral("mm"), false}});

    auto *right = new QVBoxLayout;
    right->addWidget(homing);
    right->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(params, 3);
    layout->addLayout(right, 2);
    resize(qMax(700, sizeHint().width()), sizeHint().height());
}

void ZAxisWidget::fillSwitches()
{
    qlonglong fun1 = 0;
    qlonglong m220 = 0;
    qlonglong m208 = 0;
    readWord(QStringLiteral("$FUN1"), fun1);
    readWord(QStringLiteral("$M220"), m220);
    readWord(QStringLiteral("$M208"), m208);
    const QList<QPair<const char *, bool>> states{{"returnZMeasure", (fun1 & 2) && !(m220 & 1)},
                                                  {"return0_M220", bool(m220 & 1)},
                                                  {"return1_M220", bool(m220 & 2)},
                                                  {"direction_M208", bool(m208 & 1)},
                                                  {"StandbyEnable_M208", bool(m208 & 2)}};
    for (const auto &[name, on] : states) {
        auto *box = findChild<QCheckBox *>(QLatin1String(name));
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void ZAxisWidget::switchHomingOrMeasuring(bool homing, bool homingClicked)
{
    // Homing and laser measuring exclude each other: both words change together or not at all.
    if (!linkUp()) {
        tellOffline();
        fillSwitches();
        return;
    }
    qlonglong word = 0;
    if (!readWord(QStringLiteral("$M220"), word) || !readWord(QStringLiteral("$FUN1"), word)) {
        fillSwitches();
        return;
    }
    // The clicked switch's own word goes first.
    if (homingClicked) {
        setBit(QStringLiteral("$M220"), 0, homing);
        setBit(QStringLiteral("$FUN1"), 1, !homing);
    } else {
        setBit(QStringLiteral("$FUN1"), 1, !homing);
        setBit(QStringLiteral("$M220"), 0, homing);
    }
    fillSwitches();
    emit sendAutoFocusSignal();
}

void ZAxisWidget::on_return0_M220_clicked(bool checked)
{
    switchHomingOrMeasuring(checked, true);
}

void ZAxisWidget::on_returnZMeasure_clicked(bool checked)
{
    switchHomingOrMeasuring(!checked, false);
}

void ZAxisWidget::on_return1_M220_clicked(bool checked)
{
    if (!setBit(QStringLiteral("$M220"), 1, checked))
        fillSwitches();
}

void ZAxisWidget::on_direction_M208_clicked(bool checked)
{
    if (!setBit(QStringLiteral("$M208"), 0, checked))
        fillSwitches();
}

void ZAxisWidget::on_StandbyEnable_M208_clicked(bool checked)
{
    if (!setBit(QStringLiteral("$M208"), 1, checked))
        fillSwitches();
}

void ZAxisWidget::on_refreshBtn_clicked()
{
    if (linkUp())
        sendLine("?\n");
}
