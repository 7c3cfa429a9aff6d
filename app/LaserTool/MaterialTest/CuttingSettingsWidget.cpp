/*
 * Edits laser and fill settings for three sets held in ui->sets: 0 is material, 1 is word and 2 is
 * edge. initControls fills the lists, ranges and starting values, setLineMode and setFillMode load
 * presets, and the getters read the controls directly, so the widgets themselves hold the
 * settings. The window type picks the visible page and the set whose light source decides which
 * fields show. The edge set works with lines only, which is why loops and getters treat index 2
 * apart.
 */
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "DecimalInput.h"
#include "GeneralWidget/ComboWidth.h"

#include "GeneralWidget/SpinBoxArrowState.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsFields.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidgetForm.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>

CuttingSettingsWidget::CuttingSettingsWidget(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_CuttingSettingsWidget)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("切割设置编辑器"));
    // Fetched before initControls, which asks the service for the light sources.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    initControls();
    // Comes after initControls, so the first arrow update sees the final ranges and values.
    initSpinBoxStyle();
}

CuttingSettingsWidget::~CuttingSettingsWidget()
{
    delete ui;
}

// Types 0 to 2 match the page indexes. Another value is stored but leaves the current page
// showing.
void CuttingSettingsWidget::setWindowType(int type)
{
    m_windowType = type;
    if (type >= 0 && type < 3)
        ui->stackedWidget_2->setCurrentIndex(type);
}

void CuttingSettingsWidget::initControls()
{
    using namespace CuttingSettingsFields;
    qDebug() << "LaserTool/MaterialTest/CuttingSettingsWidget.cpp initControls 初始化控件设置";
    auto &sets = ui->sets;
    const QStringList patterns{tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")};

    auto lineAndOffset = [](CuttingSetForm &s) {
        s.linePassTimes->setRange(1, 500);
        s.linePassTimes->setValue(1);
        s.incisionOffset->setRange(-5, 5);
        // Three decimals are needed for the 0.025 step; with the default two, the box would round
        // each value.
        s.incisionOffset->setDecimals(3);
        s.incisionOffset->setSingleStep(0.025);
        s.incisionOffset->setValue(0);
    };
    // Ranges are set before values because a spin box clamps setValue to its current range: a
    // speed of 1000 would be cut to the default maximum of about 100.
    auto laser = [](CuttingSetForm &s) {
        s.frequence->setDecimals(0);
        s.frequence->setRange(1, 5000);
        s.frequence->setSingleStep(40);
        s.frequence->setValue(30);
        s.speed->setDecimals(1);
        s.speed->setRange(1.2, 900000);
        s.speed->setSingleStep(300);
        s.speed->setValue(1000);
        s.power->setDecimals(2);
        s.power->setRange(0, 100);
        s.power->setSingleStep(2.5);
        s.power->setValue(25);
        s.pulse->setDecimals(0);
        s.pulse->setRange(1, 1000);
        s.pulse->setSingleStep(10);
        s.pulse->setValue(200);
    };
    // Applied to the material and word sets only; the edge set has no fill mode.
    auto fill = [](CuttingSetForm &s) {
        s.enableFill->setChecked(true);
        s.fillType->setCurrentIndex(0);
        s.fillSpace->setText(DecimalInput::fromPlain(QStringLiteral("0.04")));
        s.indentation->setText(QStringLiteral("0"));
        s.fillMode->setCurrentIndex(0);
        s.fillPassTimes->setRange(1, 50);
        s.fillPassTimes->setValue(1);
    };

    CuttingSetForm &material = sets[0];
    material.mode->addItems({tr("线条"), tr("填充")});
    lineAndOffset(material);
    material.fillMode->clear();
    material.fillMode->addItems(patterns);

    QList<int> codes;
    if (m_gravcore)
        codes = m_gravcore->getLaserSources();
    for (CuttingSetForm &s : sets)
        s.source->clear();
    if (codes.isEmpty()) {
        qDebug() << "LaserTool/MaterialTest/CuttingSettingsWidget.cpp initControls 当前光源为空";
        // Without a service or a reported source, one red and one blue code are offered, so the
        // lists are not empty.
        codes = {1, 0};
    }
    // Two passes put the red codes before the blue ones, whatever order the service reports. Codes
    // {0, 2, 6} are listed as 2, 0, and 6 is dropped. The presets select index 0, so they pick a
    // red source if there is one. The code travels as item data, which getUsedSource reads back.
    for (CuttingSetForm &s : sets) {
        for (int code : codes) {
            if (isRedSource(code))
                s.source->addItem(sourceText(code), code);
        }
        for (int code : codes) {
            if (isBlueSource(code))
                s.source->addItem(sourceText(code), code);
        }
    }

    laser(material);
    fill(material);
    // Index 1 is fill in the material and word mode lists, so material starts filled, while word
    // and edge start with lines.
    material.mode->setCurrentIndex(1);

    CuttingSetForm &word = sets[1];
    word.mode->addItems({tr("线条"), tr("填充")});
    word.fillMode->clear();
    word.fillMode->addItems(patterns);
    lineAndOffset(word);
    laser(word);
    fill(word);
    word.mode->setCurrentIndex(0);

    CuttingSetForm &edge = sets[2];
    edge.mode->addItem(tr("线条"));
    lineAndOffset(edge);
    laser(edge);
    edge.mode->setCurrentIndex(0);

    updateSourceShow();
    // Each fill type and mode reads whole whichever is chosen: the editor grows to the longest.
    for (CuttingSetForm &s : sets)
        for (QComboBox *box : {s.fillType, s.fillMode})
            if (box)
                ComboWidth::fitItems(box);
    // expandedTo only enlarges, so a dialog already bigger than its size hint keeps its size.
    resize(size().expandedTo(sizeHint()));
}

void CuttingSettingsWidget::initSpinBoxStyle()
{
    int unnamed = 0;
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        // Unnamed boxes get numbered names. The count restarts for the double boxes, whose
        // different prefix keeps the two series apart.
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("spinBox_%1").arg(unnamed++));
        updateSpinBoxBtnIcon(box);
        connect(box, &QSpinBox::valueChanged, this, [this, box] { updateSpinBoxBtnIcon(box); });
    }
    unnamed = 0;
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("doubleSpinBox_%1").arg(unnamed++));
        updateDoubleSpinBoxBtnIcon(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { updateDoubleSpinBoxBtnIcon(box); });
    }
}

void CuttingSettingsWidget::updateSpinBoxBtnIcon(QSpinBox *box)
{
    updateSpinBoxArrowState(box);
}

void CuttingSettingsWidget::updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box)
{
    updateSpinBoxArrowState(box);
}

// Shows the frequency and pulse fields that suit the chosen source. Code 2 shows both, codes 1 and
// 4 show frequency only, and the others show neither. The set matching the window type decides,
// with material as the default, and the result is applied to all three sets.
void CuttingSettingsWidget::updateSourceShow()
{
    int set = 0;
    if (m_windowType == 1) {
        set = 1;
    } else if (m_windowType == 2) {
        qDebug() << "LaserTool/MaterialTest/CuttingSettingsWidget.cpp updateSourceShow 获取边缘光源";
        set = 2;
    }
    const int code = getUsedSource(set);
    const bool frequency = code == 1 || code == 2 || code == 4;
    const bool pulse = code == 2;
    for (CuttingSetForm &s : ui->sets) {
        s.frequenceLabel->setVisible(frequency);
        s.frequence->setVisible(frequency);
        s.pulseLabel->setVisible(pulse);
        s.pulse->setVisible(pulse);
    }
}

void CuttingSettingsWidget::updateOffsetLabel(int set, double value)
{
    CuttingSetForm &s = ui->sets[set];
    // Anything closer to zero than 1e-6 counts as off, so a tiny floating-point remainder does not
    // show a direction. A value of 0.025 reads as outward and -0.025 as inward.
    if (std::abs(value) < 1e-6) {
        if (value != 0) {
            // Without the blocker, setValue would emit valueChanged from inside the handling of
            // that same signal.
            const QSignalBlocker block(s.incisionOffset);
            s.incisionOffset->setValue(0);
        }
        s.offsetDirection->setText(tr("(关)"));
    } else {
        s.offsetDirection->setText(value > 0 ? tr("向外") : tr("向内"));
    }
}

void CuttingSettingsWidget::on_OKBtn_clicked()
{
    if (m_windowType == 0) {
        qDebug() << "LaserTool/MaterialTest/CuttingSettingsWidget.cpp on_OKBtn_clicked 材料设置已确认，通知矩阵窗口更新光源参数";
        // Emitted before accept, so directly connected receivers run before the dialog closes. The
        // other window types close without this signal.
        emit materialSourceUpdated();
    }
    accept();
}

void CuttingSettingsWidget::on_CancleBtn_clicked()
{
    reject();
}

void CuttingSettingsWidget::on_comboBox_type_currentIndexChanged(int index)
{
    // The mode index doubles as the page index: 0 for lines, 1 for fill. The check drops the -1
    // that a combo box reports when it has no selection.
    if (index >= 0 && index < ui->sets[0].innerStack->count())
        ui->sets[0].innerStack->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_comboBox_wordType_currentIndexChanged(int index)
{
    if (index >= 0 && index < ui->sets[1].innerStack->count())
        ui->sets[1].innerStack->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_doubleSpinBox_IncisionOffset_valueChanged(double value)
{
    updateOffsetLabel(0, value);
}

void CuttingSettingsWidget::on_doubleSpinBox_wordIncisionOffset_valueChanged(double value)
{
    updateOffsetLabel(1, value);
}

void CuttingSettingsWidget::on_doubleSpinBox_EdgeIncisionOffset_valueChanged(double value)
{
    updateOffsetLabel(2, value);
}

void CuttingSettingsWidget::on_comboBox_MaterialSource_currentIndexChanged(int)
{
    updateSourceShow();
}

void CuttingSettingsWidget::on_comboBox_WordSource_currentIndexChanged(int)
{
    updateSourceShow();
}

void CuttingSettingsWidget::on_comboBox_EdgeSource_currentIndexChanged(int)
{
    updateSourceShow();
}

// Puts all three sets into line mode with the same passes and offset, and resets the fill fields
// to their defaults. Frequency, speed, power, pulse and fill angle keep their values.
void CuttingSettingsWidget::setLineMode(int passTimes, double incisionOffset)
{
    using namespace CuttingSettingsFields;
    for (int i = 0; i < 3; ++i) {
        CuttingSetForm &s = ui->sets[i];
        s.source->setCurrentIndex(0);
        s.mode->setCurrentIndex(0);
        s.linePassTimes->setValue(passTimes);
        s.incisionOffset->setValue(incisionOffset);
        // The edge set ends here, before the fill fields.
        if (i == 2)
            break;
        s.fillType->setCurrentIndex(0);
        s.fillSpace->setText(DecimalInput::fromPlain(threeDecimals(0.04)));
        s.indentation->setText(DecimalInput::fromPlain(threeDecimals(0)));
        s.fillMode->setCurrentIndex(0);
        // The fill counter stops at 50 and the line counter at 500, so 60 passes are kept for
        // lines but become 50 here.
        s.fillPassTimes->setValue(passTimes);
    }
}

// Puts the material and word sets into fill mode and resets their line fields to one pass and no
// offset. Spacing and indentation are rounded to three decimals, so 0.0456 is stored as 0.046.
void CuttingSettingsWidget::setFillMode(int fillType, double spacing, double indentation, int fillMode,
                                        int fillPassTimes)
{
    using namespace CuttingSettingsFields;
    for (int i = 0; i < 2; ++i) {
        CuttingSetForm &s = ui->sets[i];
        s.source->setCurrentIndex(0);
        s.linePassTimes->setValue(1);
        s.incisionOffset->setValue(0);
        s.mode->setCurrentIndex(1);
        s.fillType->setCurrentIndex(fillType);
        s.fillSpace->setText(DecimalInput::fromPlain(threeDecimals(spacing)));
        s.indentation->setText(DecimalInput::fromPlain(threeDecimals(indentation)));
        s.fillMode->setCurrentIndex(fillMode);
        s.fillPassTimes->setValue(fillPassTimes);
    }
    CuttingSetForm &edge = ui->sets[2];
    edge.source->setCurrentIndex(0);
    edge.mode->setCurrentIndex(0);
    // The edge cannot fill, so it takes the fill pass count as its number of line passes.
    edge.linePassTimes->setValue(fillPassTimes);
    edge.incisionOffset->setValue(0);
}

// Returns the raw light-source code. A set outside 0 to 2 gives 1, and a list with no selection
// gives 0.
int CuttingSettingsWidget::getUsedSource(int set) const
{
    if (set < 0 || set > 2)
        return 1;
    const QComboBox *box = ui->sets[set].source;
    if (box->currentIndex() < 0)
        return 0;
    return box->currentData().toInt();
}

// Reduces the code to its class: code 3 gives 0 and code 2 gives 1. Use getUsedSource where the
// exact source matters.
int CuttingSettingsWidget::getSource(int set) const
{
    using namespace CuttingSettingsFields;
    if (set < 0 || set > 2)
        return 1;
    return sourceClass(getUsedSource(set));
}

double CuttingSettingsWidget::getFrequence(int set) const
{
    // For an index outside the sets, this and the next three getters return the starting values
    // from initControls.
    return set >= 0 && set < 3 ? ui->sets[set].frequence->value() : 30.0;
}

double CuttingSettingsWidget::getSpeed(int set) const
{
    return set >= 0 && set < 3 ? ui->sets[set].speed->value() : 1000.0;
}

double CuttingSettingsWidget::getPower(int set) const
{
    return set >= 0 && set < 3 ? ui->sets[set].power->value() : 25.0;
}

double CuttingSettingsWidget::getPulse(int set) const
{
    return set >= 0 && set < 3 ? ui->sets[set].pulse->value() : 200.0;
}

double CuttingSettingsWidget::getIncisionOffset(int set) const
{
    return set >= 0 && set < 3 ? ui->sets[set].incisionOffset->value() : 0.0;
}

double CuttingSettingsWidget::getInterval(int set) const
{
    using namespace CuttingSettingsFields;
    // The text is parsed on each call, and text that is no finite number gives 0, not the 0.04
    // default.
    return set >= 0 && set < 3 ? numberFromText(ui->sets[set].fillSpace->text()) : 0.04;
}

int CuttingSettingsWidget::getPassTimes(int set) const
{
    if (set < 0 || set > 2)
        return 1;
    const CuttingSetForm &s = ui->sets[set];
    // The page showing in the inner stack picks the counter: fill passes on page 1, line passes
    // otherwise. Testing set < 2 first keeps the edge set away from its stack.
    if (set < 2 && s.innerStack->currentIndex() == 1)
        return s.fillPassTimes->value();
    return s.linePassTimes->value();
}

bool CuttingSettingsWidget::GetFillState(int set) const
{
    // An index left outside the list (a bad stored index) is no fill mode.
    return (set == 0 || set == 1) && ui->sets[set].mode->currentIndex() == 1;
}

myFillParams CuttingSettingsWidget::getFillParams(int set) const
{
    using namespace CuttingSettingsFields;
    // Index 0 reads the material set and any other value reads the word set, so the array index
    // stays in range.
    const CuttingSetForm &s = ui->sets[set == 0 ? 0 : 1];
    myFillParams p;
    p.enableFill = s.enableFill->isChecked();
    // The fill type and mode are passed on as list indexes, so reordering those lists changes what
    // the numbers mean to the caller; -1 stands for no selection.
    p.fillType = s.fillType->currentIndex();
    p.fillSpace = numberFromText(s.fillSpace->text());
    p.fillAngle = numberFromText(s.fillAngle->text());
    p.indentation = numberFromText(s.indentation->text());
    p.fillMode = s.fillMode->currentIndex();
    p.fillPassTimes = s.fillPassTimes->value();
    return p;
}
