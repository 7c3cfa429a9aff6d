#include "DeviceInfo/LaserSources.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/PowerMapping.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

DeviceParamPageOptions laserOptions()
{
    DeviceParamPageOptions o;
    o.title = LaserSources::tr("激光器");
    o.logSource = QStringLiteral("DeviceInfo/LaserSources.cpp");
    o.allRaw = true;
    o.sendPrefix = QStringLiteral("editingFinished信号触发，send cmd : ");
    o.applicationModal = false;
    o.modeOnClose = false;
    return o;
}

} // namespace

LaserSources::LaserSources(QWidget *parent)
    : DeviceParamPage(laserOptions(), parent)
{
    if (m_net)
        m_net->sendTelnet("$$H\n");
    buildForm();
    setupPage();
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &LaserSources::lineEditChanged);
    fillBitControls();
    SingleBlue();
    isShowMOPAParamMap();
    adjustToCurrentTab();
}

LaserSources::~LaserSources() = default;

QString LaserSources::limitedSpeed(const QString &key, const QString &text)
{
    if (key != QLatin1String("$L100") && key != QLatin1String("$L200") && key != QLatin1String("$L300"))
        return text;
    bool ok = false;
    const double value = DecimalInput::toDouble(text, &ok);
    return ok && (value < 0.0 || value > 10000.0) ? DecimalInput::display(10000.0, 1) : text;
}

void LaserSources::lineEditChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const QString limited = limitedSpeed(keyOf(edit), text);
    if (limited != text) {
        const QSignalBlocker block(edit);
        edit->setText(limited);
    }
}

QCheckBox *LaserSources::bitBox(QWidget *parent, const char *name, const QString &text, const QString &key, int bit)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    const BitControl control{box, key, bit, 0};
    m_bitControls << control;
    connect(box, &QCheckBox::clicked, this, [this, control](bool checked) { onBitControlClicked(control, checked); });
    return box;
}

QGroupBox *LaserSources::kindGroup(QWidget *parent, const QList<QPair<const char *, QString>> &kinds,
                                   const QString &key, int firstBit, int mask)
{
    auto *group = new QGroupBox(tr("光源"), parent);
    auto *row = new QHBoxLayout(group);
    for (int i = 0; i < kinds.size(); ++i) {
        auto *radio = new QRadioButton(kinds.at(i).second, group);
        radio->setObjectName(QLatin1String(kinds.at(i).first));
        const bool isNull = i == kinds.size() - 1;
        const BitControl control{radio, key, isNull ? -1 : firstBit + i, mask};
        m_bitControls << control;
        connect(radio, &QRadioButton::clicked, this, [this, control](bool checked) {
            onBitControlClicked(control, checked);
        });
        row->addWidget(radio);
    }
    row->addStretch(1);
    return group;
}

void LaserSources::addValueRows(QGroupBox *group, QGridLayout *grid, int source)
{
    const int base = (source + 1) * 100;
    const QList<QPair<int, QString>> rows{{0, source == 2 ? tr("指引速度(mm/s)") : tr("喷码速度(mm/s)")},
                                          {1, tr("跳转速度(mm/s)")},
                                          {2, tr("功率(%)")},
                                          {3, tr("频率(kHz)")},
                                          {4, tr("脉宽(ns)")},
                                          {5, tr("跳转延时(μs)")},
                                          {6, tr("打点延时(μs)")},
                                          {8, tr("拐点延时(μs)")},
                                          {9, tr("开光延时(μs)")},
                                          {10, tr("关光延时(μs)")}};
    for (const auto &row : rows) {
        auto *label = new QLabel(row.second, group);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("line_L%1").arg(base + row.first));
        label->setObjectName(edit->objectName() + QStringLiteral("Label"));
        const int r = grid->rowCount();
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
    }
}

QWidget *LaserSources::sourceTab(int source)
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->setSpacing(10);
    if (source == 0) {
        layout->addWidget(kindGroup(tab,
                                    {{"source0Fiber", QStringLiteral("Fiber")},
                                     {"source0MOPA", QStringLiteral("MOPA")},
                                     {"source0UV", QStringLiteral("UV")},
                                     {"source0Null", QStringLiteral("Null")}},
                                    QStringLiteral("$LATY"), 0, 0x7));
    } else if (source == 1) {
        layout->addWidget(kindGroup(tab,
                                    {{"source1Blue", QStringLiteral("Blue")},
                                     {"source1CO2", QStringLiteral("CO₂")},
                                     {"source1Type5", tr("光源5")},
                                     {"source1UV", QStringLiteral("UV")},
                                     {"source1Null", QStringLiteral("Null")}},
                                    QStringLiteral("$LATY"), 8, 0xF00));
    } else {
        layout->addWidget(kindGroup(tab,
                                    {{"source2Red", QStringLiteral("Red")},
                                     {"source2Blue", QStringLiteral("Blue")},
                                     {"source2UV", QStringLiteral("UV")},
                                     {"source2Null", QStringLiteral("Null")}},
                                    QStringLiteral("$FRTY"), 0, 0x7));
    }

    auto *params = new QGroupBox(tr("激光参数默认"), tab);
    auto *grid = new QGridLayout(params);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    addValueRows(params, grid, source);
    auto *powerMap = new QPushButton(tr("功率映射"), params);
    if (source == 0) {
        powerMap->setObjectName(QStringLiteral("rPowerMapBtn"));
        grid->addWidget(powerMap, grid->rowCount(), 1, Qt::AlignRight);
    } else if (source == 1) {
        grid->addWidget(bitBox(params, "cbCO2Pre", tr("预电离"), QStringLiteral("$BLP0"), 0), grid->rowCount(), 0);
        for (const auto &[name, label] : {std::pair{"line_BLP1", tr("预电离频率")}, std::pair{"line_BLP2", tr("预电离功率")}}) {
            auto *edit = new QLineEdit(params);
            edit->setObjectName(QLatin1String(name));
            const int r = grid->rowCount();
            grid->addWidget(new QLabel(label, params), r, 0);
            grid->addWidget(edit, r, 1);
        }
        powerMap->setObjectName(QStringLiteral("bPowerMapBtn"));
        grid->addWidget(powerMap, grid->rowCount(), 1, Qt::AlignRight);
    } else {
        delete powerMap;
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(tr("红光控制输出"), params), r, 0);
        grid->addWidget(bitBox(params, "cbRedRL1", tr("指引红光(RL1)常出光"), QStringLiteral("$FIP0"), 0), r + 1, 0, 1, 2);
        grid->addWidget(bitBox(params, "cbRedRL2", tr("对焦红光(RL2)常出光"), QStringLiteral("$FIP0"), 1), r + 2, 0, 1, 2);
    }
    layout->addWidget(params);

    if (source < 2) {
        auto *uv = new QGroupBox(tr("UV参数"), tab);
        auto *uvRow = new QHBoxLayout(uv);
        const int shift = source == 0 ? 0 : 8;
        uvRow->addWidget(bitBox(uv, source == 0 ? "cbUVPWM" : "cbUV8PWM", tr("PWM反相"), QStringLiteral("$UVP0"), shift));
        uvRow->addWidget(
            bitBox(uv, source == 0 ? "cbUVGATE" : "cbUV9GATE", tr("GATE反相"), QStringLiteral("$UVP0"), shift + 1));
        uvRow->addStretch(1);
        layout->addWidget(uv);
    }
    if (source == 0) {
        auto *row = new QHBoxLayout;
        auto *mopa = new QGroupBox(tr("MOPA参数"), tab);
        auto *mopaGrid = new QGridLayout(mopa);
        for (const auto &[name, label] :
             {std::pair{"line_FLP0", tr("Mo延时时间(ms)")}, std::pair{"line_FLP1", tr("功率锁存延时时间(μs)")}}) {
            auto *edit = new QLineEdit(mopa);
            edit->setObjectName(QLatin1String(name));
            const int r = mopaGrid->rowCount();
            auto *caption = new QLabel(label, mopa);
            caption->setWordWrap(true);
            mopaGrid->addWidget(caption, r, 0);
            mopaGrid->addWidget(edit, r, 1);
        }
        auto *table = new QPushButton(tr("脉宽频率参数表"), mopa);
        table->setObjectName(QStringLiteral("PluseFrequencyBtn"));
        QSizePolicy policy = table->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        table->setSizePolicy(policy);
        mopaGrid->addWidget(table, mopaGrid->rowCount(), 0, 1, 2, Qt::AlignRight);
        auto *state = new QGroupBox(tr("激光器状态输入"), tab);
        auto *stateColumn = new QVBoxLayout(state);
        stateColumn->addWidget(bitBox(state, "cbLaserStateEnable", tr("使能"), QStringLiteral("$LSI00"), 0));
        stateColumn->addWidget(bitBox(state, "cbLaserStateS1", tr("S1反相"), QStringLiteral("$LSI00"), 1));
        stateColumn->addWidget(bitBox(state, "cbLaserStateS2", tr("S2反相"), QStringLiteral("$LSI00"), 2));
        row->addWidget(mopa, 2);
        row->addWidget(state, 1);
        layout->addLayout(row);
    }
    layout->addStretch(1);
    return tab;
}

void LaserSources::buildForm()
{
    setObjectName(QStringLiteral("LaserSources"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#LaserSources{background-color:#ffffff;font-size:13px;}"
        "QTabBar::tab{width:160px;height:30px;}QTabBar::tab:selected{color:#ffffff;background-color:#148cc4;}"
        "QLineEdit{min-height:26px;border:1px solid #c8c8c8;border-radius:3px;padding:0 4px;}"
        "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:4px;min-height:30px;"
        "padding:0 12px;}QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}"
        "QPushButton:disabled{background-color:rgb(145,145,145);}"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->addTab(sourceTab(0), tr("激光光源0"));
    m_tabs->addTab(sourceTab(1), tr("激光光源1"));
    m_tabs->addTab(sourceTab(2), tr("指引光"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    setMinimumWidth(620);
    resize(620, 969);
}

void LaserSources::fillBitControls()
{
    // Kinds first, then "Null" where no kind bit is set; the highest set bit wins in a group.
    QHash<QAbstractButton *, bool> nullNeeded;
    for (const BitControl &c : std::as_const(m_bitControls)) {
        qlonglong word = 0;
        readWord(c.key, word);
        const QSignalBlocker block(c.button);
        if (c.groupMask == 0) {
            c.button->setChecked(word & (qlonglong(1) << c.bit));
        } else if (c.bit >= 0) {
            if (word & (qlonglong(1) << c.bit))
                c.button->setChecked(true);
        } else if (!(word & c.groupMask)) {
            c.button->setChecked(true);
        }
    }
}

void LaserSources::onBitControlClicked(const BitControl &control, bool checked)
{
    if (control.groupMask == 0) {
        if (!setBit(control.key, control.bit, checked)) {
            const QSignalBlocker block(control.button);
            control.button->setChecked(!checked);
        }
        return;
    }
    if (!checked)
        return;
    const qlonglong bit = control.bit < 0 ? 0 : qlonglong(1) << control.bit;
    if (!writeBits(control.key, control.groupMask, bit)) {
        fillBitControls();  // the kind the board still has
        return;
    }
    sendLine("?\n");
    isShowMOPAParamMap();
    emit sendUpdateSourceLight();
}

void LaserSources::SingleBlue()
{
    for (const char *name : {"line_L100", "line_L102", "line_L103", "line_L104", "line_L200", "line_L202"}) {
        findChild<QLineEdit *>(QLatin1String(name))->hide();
        findChild<QLabel *>(QLatin1String(name) + QStringLiteral("Label"))->hide();
    }
    findChild<QRadioButton *>(QStringLiteral("source1Type5"))->hide();
}

void LaserSources::isShowMOPAParamMap()
{
    qlonglong word = 0;
    readWord(QStringLiteral("$LATY"), word);
    findChild<QPushButton *>(QStringLiteral("PluseFrequencyBtn"))->setVisible(word & 2);
}

void LaserSources::adjustToCurrentTab()
{
    QWidget *page = m_tabs->currentWidget();
    if (!page)
        return;
    page->layout()->activate();
    resize(qMax(620, page->sizeHint().width()), page->sizeHint().height() + m_tabs->tabBar()->sizeHint().height());
}

void LaserSources::on_PluseFrequencyBtn_clicked()
{
    auto *table = static_cast<QWidget *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    if (!table)
        return;
    QMetaObject::invokeMethod(table, "InitTableViewData");
    table->show();
}

void LaserSources::on_rPowerMapBtn_clicked()
{
    if (auto *tables = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping"))))
        tables->showDialog(PowerMapping::RedLight);
}

void LaserSources::on_bPowerMapBtn_clicked()
{
    if (auto *tables = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping"))))
        tables->showDialog(PowerMapping::BlueLight);
}

void LaserSources::closeEvent(QCloseEvent *event)
{
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("LaserSource_tabIndex"), m_tabs->currentIndex());
        settings->sync();
    }
    DeviceParamPage::closeEvent(event);
}
