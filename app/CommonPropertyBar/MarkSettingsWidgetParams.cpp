// The mark panel's parameter rows, power pair, light-source channel and focus row: every finished
// edit goes straight into the selected shapes through the facade.
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/MarkPanelValues.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/PowerRangeText.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "GeneralWidget/RangeSlider.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "DeviceInfo/PluseFrequencyMap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <cmath>

// Sliders and line edits drive each other through signals: a slider move rewrites its edit's text,
// a finished edit moves the slider back, and the edit's handler takes a fresh selectionEntry and
// writes the value to the shapes through m_lib. The other way round, showObjMarkParam and
// refreshUIForItem load a shape's record into the controls with signals blocked, so showing a
// shape does not edit it. The laser source list decides which channel buttons and which frequency
// and pulse rows can be used. InitDoublePowerSlider has to run before InitWorkParam, which uses
// the power widgets it creates. The focus row sends text commands to the device instead of editing
// shapes.
#define MSW_LOG QMessageLogger("CommonPropertyBar.cpp/MarkSettingsWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
constexpr int kGroupKind = 18;
constexpr int kImageKind = 12;

// A missing key reads as 0, so a flag test on it comes out as "not set". Bits above the low byte
// are dropped: 259 (0x103) gives 3.
int devParamLowByte(const char *key)
{
    const auto at = CommonApi::GlobaDevParam.constFind(QLatin1String(key));
    return at == CommonApi::GlobaDevParam.cend() ? 0 : at->toInt() & 0xFF;
}

double devParamNumber(const char *key)
{
    using namespace markpanel;
    const auto at = CommonApi::GlobaDevParam.constFind(QLatin1String(key));
    return at == CommonApi::GlobaDevParam.cend() ? 0.0 : numberOf(at->toString());
}

// Caption of a light-source code on its channel button; empty for a code no button shows.
QString sourceCaption(int code)
{
    switch (code) {
    case 0: return MarkSettingsWidget::tr("蓝光");
    case 1: return MarkSettingsWidget::tr("光纤");
    case 2: return MarkSettingsWidget::tr("MOPA");
    case 3: return MarkSettingsWidget::tr("CO₂(二氧化碳)");
    case 4: return MarkSettingsWidget::tr("UV(紫外)");
    case 5: return MarkSettingsWidget::tr("光源5");
    case 7: return MarkSettingsWidget::tr("UV1(紫外)");
    default: return {};
    }
}

// Together with isBlueCode this splits the codes into two channels. Code 6 is in neither, just as
// sourceCaption has no text for it, so updateSource passes over it.
bool isRedCode(int code)
{
    return code == 1 || code == 2 || code == 4;
}

bool isBlueCode(int code)
{
    return code == 0 || code == 3 || code == 5 || code == 7;
}

int motorStepsOf(double speed)
{
    return MarkSettingsWidget::motorSteps(speed);
}
} // namespace

// ---- selection ----

MarkSettingsWidget::SelectionEntry MarkSettingsWidget::selectionEntry() const
{
    // An entry with a null item means "nothing selected" and is also the answer without m_lib, so
    // a caller that has checked entry.item may use m_lib freely.
    SelectionEntry entry;
    if (!m_lib)
        return entry;
    const auto selected = m_lib->selectedItems();
    if (selected.isEmpty())
        return entry;
    // With several items selected the first key of the map stands for the selection. The record is
    // a snapshot: a write made after this call does not show up in entry.prop.
    entry.item = selected.firstKey();
    entry.prop = selected.first();
    return entry;
}

// Runs the edit on a parameter record, in place. For a group the facade gets the edit itself; for
// a single shape the snapshot in entry is copied, edited and written back whole, so an entry taken
// before another write would put that write's old values back.
template<typename Edit>
void MarkSettingsWidget::applyToSelection(const SelectionEntry &entry, Edit edit)
{
    if (!entry.item)
        return;
    if (entry.isGroup()) {
        m_lib->editGroupBaseParams(entry.item, edit);
        return;
    }
    MARK_PARAM p = entry.prop.markParam;
    edit(p);
    m_lib->setBaseParam(entry.item, p);
}

// The cast is unchecked, so the service registered under this name must be a PluseFrequencyMap.
// The result can be null, and callers test it before use.
PluseFrequencyMap *MarkSettingsWidget::pulseTable() const
{
    return static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
}

// Code 2 is the source that sourceCaption labels MOPA. The pulse width table and the frequency
// limits apply when it is present.
bool MarkSettingsWidget::mopaOffered() const
{
    return m_lib && m_lib->getLaserSources().contains(2);
}

// ---- construction steps ----

void MarkSettingsWidget::setRBtnExclusive()
{
    // Both groups are children of this widget and are destroyed with it. Being exclusive, they let
    // other methods check one button and rely on the other being unchecked.
    auto *channels = new QButtonGroup(this);
    channels->addButton(ui->redLightBtn);
    channels->addButton(ui->blueLightBtn);
    channels->setExclusive(true);
    ui->redLightBtn->setChecked(true);
    auto *process = new QButtonGroup(this);
    process->addButton(ui->NoWorkRBtn);
    process->addButton(ui->YesWorkRBtn);
    process->setExclusive(true);
    ui->YesWorkRBtn->setChecked(true);
    // clicked comes from the user, not from setChecked, so showing a shape's print flag on these
    // buttons never writes the flag back.
    connect(ui->YesWorkRBtn, &QRadioButton::clicked, this, [this] { onProcessFlag(true); });
    connect(ui->NoWorkRBtn, &QRadioButton::clicked, this, [this] { onProcessFlag(false); });
}

// Builds the two-way links. A speed slider moved to 1200 sets the text "1200", textChanged emits
// editingFinished, and that applies the speed and sets the slider to 1200 again. The circle ends
// there because setValue with the current value emits nothing.
void MarkSettingsWidget::InitSlider()
{
    using namespace markpanel;
    ui->SpeedSlider->setRange(1, 10000);
    ui->frequencySlider->setRange(1, 2000);
    ui->pluseSlider->setRange(1, 10000);
    ui->MarkNumberSlider->setRange(1, 1000000);
    ui->MotorSpeedSlider->setRange(1, 2000);

    const QList<QPair<QSlider *, QLineEdit *>> plain{
        {ui->SpeedSlider, ui->SpeedEdit}, {ui->frequencySlider, ui->frequencyLineEdit}, {ui->MarkNumberSlider, ui->MarkNumberLineEdit}};
    // The init-capture copies the pointer into the lambda, since C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto &[slider, edit] : plain)
        connect(slider, &QSlider::valueChanged, edit, [edit = edit](int v) { edit->setText(QString::number(v)); });
    // This slider counts in hundredths: position 150 stands for a speed of 1.5, and the range 1 to
    // 2000 covers 0.01 to 20.
    connect(ui->MotorSpeedSlider, &QSlider::valueChanged, this,
            [this](int v) { ui->MotorSpeedLineEdit->setText(DecimalInput::display(v / 100.0, 2)); });
    // The pulse slider has its own handler because its position may have to snap to a width from
    // the table before it is shown.
    connect(ui->pluseSlider, &QSlider::valueChanged, this, &MarkSettingsWidget::onPulseSliderMoved);

    // Speed and mark count are applied on every keystroke.
    for (QLineEdit *edit : {ui->SpeedEdit, ui->MarkNumberLineEdit})
        connect(edit, &QLineEdit::textChanged, edit, [edit] { emit edit->editingFinished(); });
    // Frequency needs a handler of its own instead of the plain re-emit above, because the limit
    // for the current pulse width must be applied before the value reaches a shape.
    connect(ui->frequencyLineEdit, &QLineEdit::textChanged, this, &MarkSettingsWidget::onFrequencyTextChanged);

    const QList<QPair<QSlider *, QLineEdit *>> follow{{ui->SpeedSlider, ui->SpeedEdit},
                                                      {ui->frequencySlider, ui->frequencyLineEdit},
                                                      {ui->MarkNumberSlider, ui->MarkNumberLineEdit},
                                                      {ui->pluseSlider, ui->pluseLineEdit}};
    for (const auto &[slider, edit] : follow)
        connect(edit, &QLineEdit::editingFinished, slider,
                [slider = slider, edit = edit] { slider->setValue(intPart(numberOf(edit->text()))); });
    // Text that does not parse leaves the slider where it is. The slider is blocked because its
    // valueChanged would replace what the user typed with the two-decimal form of the nearest
    // step.
    connect(ui->MotorSpeedLineEdit, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const double x = DecimalInput::toDouble(ui->MotorSpeedLineEdit->text(), &ok);
        if (!ok)
            return;
        const QSignalBlocker block(ui->MotorSpeedSlider);
        ui->MotorSpeedSlider->setValue(motorStepsOf(x));
    });
    const QList<QPair<QSlider *, QLineEdit *>> released{{ui->SpeedSlider, ui->SpeedEdit},
                                                        {ui->frequencySlider, ui->frequencyLineEdit},
                                                        {ui->MarkNumberSlider, ui->MarkNumberLineEdit},
                                                        {ui->pluseSlider, ui->pluseLineEdit},
                                                        {ui->MotorSpeedSlider, ui->MotorSpeedLineEdit}};
    // Releasing a slider finishes its edit even if the last move changed nothing. For the motor
    // speed this is what ends a drag, as its text changes do not emit editingFinished here.
    for (const auto &[slider, edit] : released)
        connect(slider, &QSlider::sliderReleased, edit, [edit = edit] { emit edit->editingFinished(); });
}

// Creates the power slider with one handle; updatePowerSlider and showPowerPair switch it to two
// handles for images that use a lower-upper pair.
void MarkSettingsWidget::InitDoublePowerSlider()
{
    m_powerEdit = new QLineEdit(this);
    m_powerEdit->setObjectName(QStringLiteral("powerEdit"));
    m_powerEdit->setFixedSize(71, 28);
    m_powerEdit->setStyleSheet(
        QStringLiteral("QLineEdit {border: 1px solid gray;border-radius: 3px 3px 3px3px;padding-left: 10;}"));
    // The edit is created first because the slider's constructor takes it as an argument.
    m_powerRange = new RangeSlider(Qt::Horizontal, RangeSlider::HandleLower, this, false, m_powerEdit, nullptr);
    m_powerRange->setObjectName(QStringLiteral("powerSlider"));
    m_powerRange->SetRange(0, 100);
    m_powerRange->setScSliderBarHeight(6);
    m_powerRange->setScHandleSideLength(12);
    // A second pointer to the same widget, not another slider.
    m_powerSlider = m_powerRange;
    ui->PowerLayout->addWidget(m_powerRange);
    ui->PowerLayout->addWidget(m_powerEdit);

    connect(m_powerEdit, &QLineEdit::textChanged, this, &MarkSettingsWidget::onPowerTextChanged);
    connect(m_powerEdit, &QLineEdit::editingFinished, this, &MarkSettingsWidget::onPowerEditingFinished);
    connect(m_powerRange, &RangeSlider::lowerValueChanged, this, &MarkSettingsWidget::onPowerLowerChanged);
    connect(m_powerRange, &RangeSlider::upperValueChanged, this, &MarkSettingsWidget::onPowerUpperChanged);
    connect(m_powerRange, &RangeSlider::lowerValueReleased, this, &MarkSettingsWidget::onPowerLowerReleased);
}

void MarkSettingsWidget::InitWorkParam()
{
    using namespace markpanel;
    // In this mode the mark count is the shared MarkTimes, not a value of the shape, so the panel
    // starts from it instead of from 1.
    const int n = isKqL() ? MarkTimes : 1;
    {
        // With the edits blocked, filling in the defaults does not run the handlers that would
        // write them into a selected shape.
        const QSignalBlocker b1(ui->pluseLineEdit), b2(ui->frequencyLineEdit), b3(ui->SpeedEdit),
            b4(ui->MarkNumberLineEdit), b5(m_powerEdit);
        ui->frequencyLineEdit->setText(shown(30));
        m_powerEdit->setText(shown(60));
        ui->SpeedEdit->setText(shown(1000));
        ui->MarkNumberLineEdit->setText(shown(n));
        ui->pluseLineEdit->setText(shown(200));
    }
    ui->frequencySlider->setValue(intPart(numberOf(ui->frequencyLineEdit->text())));
    {
        // Blocked so that setting the default pair 60 and 100 does not call the lower and upper
        // handlers, which rewrite the edit and the shape.
        const QSignalBlocker block(m_powerRange);
        m_powerRange->SetLowerValue(60);
        m_powerRange->SetUpperValue(100);
    }
    ui->SpeedSlider->setValue(intPart(numberOf(ui->SpeedEdit->text())));
    // This slider is not blocked. If its value changes, onPulseSliderMoved runs and, with a MOPA
    // source, may replace 200 by the closest width in the table.
    ui->pluseSlider->setValue(intPart(numberOf(ui->pluseLineEdit->text())));
    if (isKqD())
        ui->MarkNumberSlider->setValue(intPart(numberOf(ui->MarkNumberLineEdit->text())));
    if (isKqL())
        MSW_LOG.debug() << "单个对象设置打标总次数：" << MarkTimes;
}

// ---- parameter rows ----

void MarkSettingsWidget::on_SpeedEdit_editingFinished()
{
    using namespace markpanel;
    // InitSlider emits editingFinished on each text change, so this runs for every keystroke and
    // also sees half-typed numbers: typing 1200 applies 1, 12, 120 and then 1200.
    const double v = numberOf(ui->SpeedEdit->text());
    const SelectionEntry entry = selectionEntry();
    if (entry.item)
        MSW_LOG.debug() << "喷码速度值改变" << v << "对象类型" << entry.prop.objType;
    applyToSelection(entry, [v](MARK_PARAM &p) { p.speed = v; });
}

void MarkSettingsWidget::on_frequencyLineEdit_editingFinished()
{
    using namespace markpanel;
    const double v = numberOf(ui->frequencyLineEdit->text());
    const SelectionEntry entry = selectionEntry();
    const bool group = entry.isGroup();
    applyToSelection(entry, [v, group](MARK_PARAM &p) {
        if (group)
            MSW_LOG.debug() << "设置频率值：" << v;
        p.freq = v;
    });
}

// Caps the typed frequency at the table's maximum for the current pulse width, then applies it by
// emitting editingFinished. With a maximum of 400, typing 500 sets the text to 400; that second
// call finds nothing to cut, moves the slider and applies 400. With light 0, or without a MOPA
// source, there is no cap.
void MarkSettingsWidget::onFrequencyTextChanged(const QString &text)
{
    using namespace markpanel;
    bool ok = false;
    double v = DecimalInput::toDouble(text, &ok);
    if (ok) {
        const double typed = v;
        const SelectionEntry entry = selectionEntry();
        // With nothing selected the red channel is assumed, so the limits still apply to what is
        // typed.
        const int light = entry.item ? entry.prop.markParam.light : 1;
        if (mopaOffered() && light != 0) {
            // The width comes from the slider, not from the shape, so the pulse row must already
            // show the width that the limit is meant for.
            const int p = ui->pluseSlider->value();
            if (p == 0)
                return;
            if (p == 1) {
                // The continuous-mode row: capped, shown, applied only when the user finishes.
                v = qMin(v, 2000.0);
                if (v != typed)
                    ui->frequencyLineEdit->setText(shown(v));
                // The slider is left unblocked here, and the early return skips the
                // editingFinished at the end of this method.
                ui->frequencySlider->setValue(intPart(v));
                return;
            }
            QString minimum;
            QString maximum;
            // Only the upper limit is enforced on typed text. Enforcing the minimum would get in
            // the way of typing, since the first digit of 300 is already below a minimum of 20. A
            // width the table does not know leaves the value uncut.
            if (PluseFrequencyMap *table = pulseTable(); table && table->getFrequencyByPulseWidth(p, minimum, maximum))
                v = qMin(v, double(intPart(numberOf(maximum))));
        }
        // Only a cut value is written back: the text being typed ("30,") stays as typed.
        if (v != typed) {
            // The rewrite re-enters this handler with the new text, which applies it.
            ui->frequencyLineEdit->setText(shown(v));
            return;
        }
    } else {
        // The slider's range starts at 1, so the 0 used for unreadable or empty text puts it at
        // its lowest position.
        v = 0;
    }
    {
        // Unblocked, the slider would write its whole number into the edit and turn a pasted
        // "45,5" into "45". The editingFinished below then finds the slider already in place, so
        // the link from InitSlider has nothing left to change.
        const QSignalBlocker block(ui->frequencySlider);
        ui->frequencySlider->setValue(intPart(v));
    }
    emit ui->frequencyLineEdit->editingFinished();
}

// Snaps a moved slider to the table. With a MOPA source and the red channel, position 23 with a
// closest width of 20 shows "20"; the finished edit then moves the slider to 20, which calls this
// method again, and it settles there. In the other cases the position is used as it is.
void MarkSettingsWidget::onPulseSliderMoved(int d)
{
    using namespace markpanel;
    PluseFrequencyMap *table = pulseTable();
    const int c = table ? table->findClosestPulseWidth(d) : 0;
    const SelectionEntry entry = selectionEntry();
    const int light = entry.item ? entry.prop.markParam.light : 1;
    if (mopaOffered() && light != 0) {
        ui->pluseLineEdit->setText(QString::number(c != 0 ? c : d));
        // No width was found, so the position is shown but not applied. Leaving here also
        // guarantees that table is not null below, because c can be non-zero only when the table
        // exists.
        if (c == 0)
            return;
        QString minimum;
        QString maximum;
        if (table->getFrequencyByPulseWidth(d, minimum, maximum)) {
            const int m = intPart(numberOf(minimum));
            if (m != 0) {
                MSW_LOG.debug() << "改变脉宽设置最小频率值minFreq：" << m;
                // Changing this text runs onFrequencyTextChanged, so the new width's lowest
                // frequency is checked against the limit and applied like a typed one.
                ui->frequencyLineEdit->setText(QString::number(m));
            }
        }
        emit ui->pluseLineEdit->editingFinished();
        return;
    }
    ui->pluseLineEdit->setText(QString::number(d));
    emit ui->pluseLineEdit->editingFinished();
}

// Applies the width to each shape according to its own channel. With 23 typed and 20 the closest
// table width, a red shape in a MOPA setup gets 20 and a blue one keeps 23.
void MarkSettingsWidget::on_pluseLineEdit_editingFinished()
{
    using namespace markpanel;
    const double v = numberOf(ui->pluseLineEdit->text());
    PluseFrequencyMap *table = pulseTable();
    const int c = table ? table->findClosestPulseWidth(intPart(v)) : 0;
    const bool mopa = mopaOffered();
    const auto widthFor = [&](int light) { return mopa && light != 0 ? (c != 0 ? double(c) : v) : v; };
    const SelectionEntry entry = selectionEntry();
    if (!entry.item) {
        initPluseSliderAndLineEdit();
        return;
    }
    if (entry.isGroup()) {
        // Each leaf is read and written on its own because a group can mix channels, and the width
        // depends on the light value of the leaf.
        for (QGraphicsItem *leaf : m_lib->getGroupSingleItems(entry.item)) {
            MARK_PARAM p = m_lib->getBaseParam(leaf);
            p.pluse = widthFor(p.light);
            m_lib->setBaseParam(leaf, p);
        }
        return;
    }
    MARK_PARAM p = entry.prop.markParam;
    p.pluse = widthFor(p.light);
    m_lib->setBaseParam(entry.item, p);
    // The slider ranges depend on the stored width, so they are refreshed after the write; before
    // it, selectionEntry would still return the old width.
    initPluseSliderAndLineEdit();
}

// Chooses the ranges of the frequency and pulse sliders. The plain ranges hold without a MOPA
// source, for the blue channel and for width 1; otherwise the table sets both. With nothing
// selected, or without table rows, a MOPA setup keeps the ranges it has.
void MarkSettingsWidget::initPluseSliderAndLineEdit()
{
    using namespace markpanel;
    if (!mopaOffered()) {
        ui->frequencySlider->setRange(1, 2000);
        ui->pluseSlider->setRange(1, 10000);
        return;
    }
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // A group's record carries its first shape's values.
    const MARK_PARAM &p = entry.prop.markParam;
    if (p.light == 0 || p.pluse == 1) {
        ui->frequencySlider->setRange(1, 2000);
        ui->pluseSlider->setRange(1, 10000);
        return;
    }
    PluseFrequencyMap *table = pulseTable();
    if (!table || table->rows().isEmpty())
        return;
    QString minimum;
    QString maximum;
    const int top = table->getFrequencyByPulseWidth(intPart(p.pluse), minimum, maximum) ? intPart(numberOf(maximum)) : 0;
    // A table maximum of 400 gives 1 to 400; a width without an entry gives top 0, and qMax keeps
    // the range valid as 1 to 1. If the slider stands above the new maximum, Qt clamps it and
    // emits valueChanged, which carries the lowered frequency into the edit.
    ui->frequencySlider->setRange(1, qMax(1, top));
    updatePluseRange();
}

void MarkSettingsWidget::updatePluseRange()
{
    // These values stay in force when there is no table, so the slider then has its full range of
    // 1 to 10000.
    int min = 1;
    int max = 10000;
    if (PluseFrequencyMap *table = pulseTable())
        table->getPulseWidthRange(min, max);
    ui->pluseSlider->setRange(min, max);
}

void MarkSettingsWidget::on_MarkNumberLineEdit_editingFinished()
{
    using namespace markpanel;
    int n = 0;
    DecimalInput::parseWhole(ui->MarkNumberLineEdit->text(), n);
    MSW_LOG.debug() << "打标次数改变MarkCount" << n;
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // Here the count belongs to the whole job: it goes to the shared MarkTimes and no shape is
    // written. showRecord and InitWorkParam read it from the same place.
    if (isKqL()) {
        MarkTimes = n;
        return;
    }
    if (!entry.isGroup())
        MSW_LOG.debug() << "设置打标次数：" << entry.prop.markParam.repeat;
    // Only the repeat count changes; every other value of each shape stays its own.
    applyToSelection(entry, [n](MARK_PARAM &p) { p.repeat = n; });
}

void MarkSettingsWidget::onProcessFlag(bool on)
{
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    if (entry.isGroup()) {
        // The flag is set on each shape inside the group, not on the group item.
        for (QGraphicsItem *leaf : m_lib->getGroupSingleItems(entry.item))
            m_lib->setPrint(leaf, on);
        return;
    }
    m_lib->setPrint(entry.item, on);
}

// ---- power pair ----

bool MarkSettingsWidget::doubleHandling(const SelectionEntry &entry) const
{
    if (m_powerRange->getType() != RangeSlider::HandleBoth || !entry.item)
        return false;
    if (entry.prop.objType != kImageKind)
        return false;
    return m_lib->getImgParam(entry.item).imgMode == 0;
}

// The entry serves only to tell that something is selected. Writing from its snapshot could bring
// back an older powerMax, as the whole record is written.
void MarkSettingsWidget::applyLowerPower(const SelectionEntry &entry, int lower)
{
    if (!entry.item)
        return;
    // Read again: the edit's rewrite before this may already have written the shape.
    applyToSelection(selectionEntry(), [lower](MARK_PARAM &p) { p.powerMin = lower; });
}

void MarkSettingsWidget::onPowerTextChanged(const QString &text)
{
    using namespace markpanel;
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    if (!doubleHandling(entry)) {
        bool ok = false;
        // An empty text or one with a decimal mark fails here and changes nothing yet;
        // onPowerEditingFinished deals with it once the user is done.
        const int v = text.toInt(&ok, 10);
        if (!ok) {
            MSW_LOG.debug() << "转换整型失败";
            return;
        }
        // Has to be read before SetLowerValue, after which the two would be equal and the value
        // would be applied twice.
        const bool same = m_powerRange->GetLowerValue() == v;
        m_powerRange->SetLowerValue(v);
        // An image in the single form has a fixed upper value of 100; other shapes keep their
        // stored powerMax.
        m_powerRange->SetUpperValue(entry.prop.objType == kImageKind ? 100 : intPart(entry.prop.markParam.powerMax));
        // The slider signals only a change; a value it already holds must still reach the shapes.
        if (same)
            applyLowerPower(entry, v);
        return;
    }
    MSW_LOG.debug() << "当前是灰度模式，处理Lower-Upper格式";
    // Everything is parsed before the slider moves, because the slider's signals rewrite the edit
    // and would change both the text and the cursor position.
    const PowerRangeEntry parsed = parsePowerRange(text, m_powerRange->GetLowerValue(), m_powerRange->GetUpperValue(),
                                                   m_powerEdit->cursorPosition());
    m_powerRange->SetLowerValue(parsed.lower);
    m_powerRange->SetUpperValue(parsed.upper);
    {
        // Blocked because setting the text would otherwise call this method again for its own
        // correction.
        const QSignalBlocker block(m_powerEdit);
        m_powerEdit->setText(parsed.text);
    }
    // setText puts the cursor at the end, so it is moved back afterwards; otherwise typing in the
    // lower half of the pair would jump to the upper half.
    m_powerEdit->setCursorPosition(parsed.cursor);
    MSW_LOG.debug() << "新光标位置：" << parsed.cursor << "新文本：" << parsed.text;
}

void MarkSettingsWidget::onPowerEditingFinished()
{
    // The text is copied first, since the slider calls below can rewrite the edit through their
    // signals.
    const QString text = m_powerEdit->text();
    MSW_LOG.debug() << "功率编辑栏释放，输入值:" << text << "dashIndex:" << text.indexOf(QLatin1Char('-'))
                    << "功率编辑栏释放";
    int lower = 0;
    int upper = 100;
    if (parseFinishedPower(text, lower, upper))
        MSW_LOG.debug() << "LowerValue最小功率" << lower << "UpperValue最大功率" << upper;
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // With 45 typed and the slider already at 45, SetLowerValue signals nothing, so
    // applyLowerPower has to be called directly for the shape to get the value.
    const bool same = m_powerRange->GetLowerValue() == lower;
    m_powerRange->SetLowerValue(lower);
    m_powerRange->SetUpperValue(upper);
    if (same)
        applyLowerPower(entry, lower);
    // A typed decimal ("45,5") is shown as the whole percent it was taken as.
    if (!text.contains(QLatin1Char('-')) && m_powerEdit->text() != QString::number(lower)) {
        // Blocked because the new text would otherwise run onPowerTextChanged and apply the same
        // value again.
        const QSignalBlocker block(m_powerEdit);
        m_powerEdit->setText(QString::number(lower));
    }
}

void MarkSettingsWidget::onPowerLowerChanged(int lower)
{
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    if (doubleHandling(entry))
        m_powerEdit->setText(QString::number(lower) + QLatin1Char('-') + QString::number(m_powerRange->GetUpperValue()));
    else
        m_powerEdit->setText(QString::number(lower));
    // Comes after the text is set. That text change can already have written the shape, which is
    // why applyLowerPower reads the selection again.
    applyLowerPower(entry, lower);
}

void MarkSettingsWidget::onPowerUpperChanged(int upper)
{
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // In the single form the upper value is set by the code, not by the user. The text is put back
    // to the lower value and nothing is written, so the 100 shown for an image does not reach its
    // powerMax.
    if (!doubleHandling(entry)) {
        m_powerEdit->setText(QString::number(m_powerRange->GetLowerValue()));
        return;
    }
    m_powerEdit->setText(QString::number(m_powerRange->GetLowerValue()) + QLatin1Char('-') + QString::number(upper));
    MARK_PARAM p = entry.prop.markParam;
    p.powerMax = upper;
    m_lib->setBaseParam(entry.item, p);
}

void MarkSettingsWidget::onPowerLowerReleased(int lower)
{
    // Applies the value at the end of a drag even when the last move changed nothing.
    applyLowerPower(selectionEntry(), lower);
}

// Chooses the power form for the selection. A grey image gets two handles, except when it is
// laminated and "on" is true. All else gets one handle, with the upper value at 100, or at
// powerMax for a non-image when "on" is true.
void MarkSettingsWidget::updatePowerSlider(bool on)
{
    using namespace markpanel;
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // Both values are taken before any control is touched, because the unblocked calls below can
    // write to the shape.
    const int min = intPart(entry.prop.markParam.powerMin);
    const int max = intPart(entry.prop.markParam.powerMax);
    const bool consult = entry.prop.objType == kImageKind || entry.isGroup();
    const s_imageParam img = consult ? m_lib->getImgParam(entry.item) : s_imageParam{};
    // A group's objType is not the image kind, so a group never counts as grey, even though its
    // image parameters are fetched.
    const bool grey = entry.prop.objType == kImageKind && img.imgMode == 0;
    const auto doubleForm = [&] {
        // The type is set before the text because doubleHandling looks at it: the text handler
        // must already expect a pair when "20-80" arrives.
        m_powerRange->setType(RangeSlider::HandleBoth);
        m_powerEdit->setText(QString::number(min) + QLatin1Char('-') + QString::number(max));
        m_powerRange->SetLowerValue(min);
        m_powerRange->SetUpperValue(max);
    };
    const auto singleForm = [&] {
        // Set first for the same reason: the text handler must take the plain number as a single
        // value.
        m_powerRange->setType(RangeSlider::HandleLower);
        m_powerEdit->setText(QString::number(min));
        m_powerRange->SetLowerValue(min);
    };
    if (on && grey) {
        MSW_LOG.debug() << "imgParam.mode" << img.imgMode;
        if (img.bLamination)
            singleForm();
        else
            doubleForm();
        return;
    }
    if (on) {
        MSW_LOG.debug() << "imgParam.mode" << img.imgMode;
        singleForm();
        if (entry.prop.objType == kImageKind) {
            // Blocked so that the fixed 100 does not run onPowerUpperChanged.
            const QSignalBlocker block(m_powerRange);
            m_powerRange->SetUpperValue(100);
        } else {
            m_powerRange->SetUpperValue(max);
        }
        return;
    }
    if (grey) {
        doubleForm();
        return;
    }
    singleForm();
    const QSignalBlocker block(m_powerRange);
    m_powerRange->SetUpperValue(100);
}

// Shows the pair for a record, the power rule of a selection change: the form follows the image
// mode, and nothing is written back.
void MarkSettingsWidget::showPowerPair(const SelectionEntry &entry, QGraphicsItem *imageItem, const s_itemPropety &record,
                                       bool logMode)
{
    using namespace markpanel;
    Q_UNUSED(entry);
    const int lower = intPart(record.markParam.powerMin);
    const int upper = intPart(record.markParam.powerMax);
    const bool image = record.objType == kImageKind;
    // A null item gets a default record instead of a call to the facade; callers pass null for a
    // group.
    const s_imageParam img = image && imageItem ? m_lib->getImgParam(imageItem) : s_imageParam{};
    if (!image || img.imgMode != 0) {
        m_powerRange->setType(RangeSlider::HandleLower);
        m_powerEdit->setText(QString::number(lower));
        m_powerRange->SetLowerValue(lower);
        m_powerRange->SetUpperValue(image ? 100 : upper);
        return;
    }
    if (logMode)
        MSW_LOG.debug() << "imgParam.mode" << img.imgMode;
    // A laminated image has one handle, and the slider's upper value is left as it was.
    if (img.bLamination) {
        m_powerRange->setType(RangeSlider::HandleLower);
        m_powerEdit->setText(QString::number(lower));
        m_powerRange->SetLowerValue(lower);
        return;
    }
    m_powerRange->setType(RangeSlider::HandleBoth);
    m_powerEdit->setText(QString::number(lower) + QLatin1Char('-') + QString::number(upper));
    // Neither value may be clamped by the other's old value.
    m_powerRange->SetLowerValue(m_powerRange->GetMinimun());
    // Going from 50-60 to 70-90, the lower value first drops to the minimum, the upper rises to 90
    // and then the lower goes to 70. Setting 70 first could have stopped at 60.
    m_powerRange->SetUpperValue(upper);
    m_powerRange->SetLowerValue(lower);
}

// ---- showing the selection ----

// Makes the layer of an index current in the layer box ("默认" for none, or one the box lacks);
// returns its name. The caller blocks the box's signals.
QString MarkSettingsWidget::showLayerName(const QString &index)
{
    const QString name = layerNameOf(index);
    const int at = name.isEmpty() ? -1 : ui->comboBox_2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->comboBox_2->setCurrentIndex(at >= 0 ? at : 0);
    // The name is returned even when the box has no such entry, so a caller cannot tell from it
    // whether the box found the layer.
    return name;
}

// Fills the rows from a record without changing the shape. Each slider clamps to its range while
// the edit shows the real value: a frequency of 3000 with a range up to 2000 reads 3000 beside a
// slider at its end.
void MarkSettingsWidget::showRecord(const s_itemPropety &record)
{
    using namespace markpanel;
    const MARK_PARAM &p = record.markParam;
    const QList<QWidget *> controls{ui->frequencyLineEdit, ui->SpeedEdit,        ui->MotorSpeedLineEdit,
                                    ui->MarkNumberLineEdit, ui->pluseLineEdit,   ui->frequencySlider,
                                    ui->SpeedSlider,        ui->MotorSpeedSlider, ui->MarkNumberSlider,
                                    ui->pluseSlider,        m_powerRange,        m_powerEdit};
    // A QSignalBlocker cannot be copied, so the list holds shared pointers. The blocks last until
    // the list is destroyed at the end of the method and then restore each control's earlier
    // state.
    QList<std::shared_ptr<QSignalBlocker>> blocks;
    for (QWidget *w : controls)
        blocks << std::make_shared<QSignalBlocker>(w);
    ui->frequencyLineEdit->setText(shown(p.freq));
    ui->SpeedEdit->setText(shown(p.speed));
    ui->MotorSpeedLineEdit->setText(DecimalInput::display(p.mspeed, 2));
    ui->MarkNumberLineEdit->setText(isKqL() ? QString::number(MarkTimes) : shown(p.repeat));
    ui->pluseLineEdit->setText(shown(p.pluse));
    ui->frequencySlider->setValue(intPart(p.freq));
    ui->SpeedSlider->setValue(intPart(p.speed));
    ui->pluseSlider->setValue(intPart(p.pluse));
    ui->MotorSpeedSlider->setValue(motorStepsOf(p.mspeed));
    if (isKqL()) {
        MSW_LOG.debug() << "对象被选中，标刻总次数：" << MarkTimes;
        ui->MarkNumberSlider->setValue(MarkTimes);
    } else {
        ui->MarkNumberSlider->setValue(intPart(p.repeat));
    }
}

// Shows the current selection. A group is represented by the first selected object of the object
// list, or by its own record if the list has none.
void MarkSettingsWidget::showObjMarkParam()
{
    using namespace markpanel;
    const SelectionEntry entry = selectionEntry();
    if (entry.item) {
        s_itemPropety record = entry.prop;
        QGraphicsItem *shown = entry.item;
        if (entry.isGroup()) {
            auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
            if (QGraphicsItem *first = list ? list->getFirstSelectedObj() : nullptr) {
                shown = first;
                record = m_lib->getItemPropety(first);
            }
        }
        {
            const QSignalBlocker block(ui->checkBox_isUseLayers);
            ui->checkBox_isUseLayers->setChecked(record.useLayer);
        }
        updateMarkControler();
        {
            const QSignalBlocker block(ui->comboBox_2);
            const QString name = showLayerName(record.layer);
            // A shape taking its values from its layer shows that layer's current values.
            if (!entry.isGroup() && !name.isEmpty() && record.useLayer)
                ReadConfigFile(name);
        }
        {
            const QSignalBlocker r(ui->redLightBtn), b(ui->blueLightBtn);
            int light = record.markParam.light;
            // A group without the keep flag takes its channel from the object list rather than
            // from its first shape. If the list service is missing, the record's light is used.
            if (entry.isGroup() && !entry.prop.keep) {
                auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
                light = list ? list->getLightSource() : light;
                MSW_LOG.debug() << (light != 0 ? "标刻界面红光被设置" : "标刻界面蓝光被设置");
            } else if (entry.isGroup()) {
                MSW_LOG.debug() << "标刻界面群组对象更新";
            }
            (light != 0 ? ui->redLightBtn : ui->blueLightBtn)->setChecked(true);
        }
        {
            const QSignalBlocker y(ui->YesWorkRBtn), n(ui->NoWorkRBtn);
            (record.bPrint ? ui->YesWorkRBtn : ui->NoWorkRBtn)->setChecked(true);
        }
        showRecord(record);
        {
            const QSignalBlocker s(m_powerRange), e(m_powerEdit);
            // A group's own image parameters are the facade's defaults: never grey scale.
            showPowerPair(entry, entry.isGroup() ? nullptr : entry.item, entry.isGroup() ? s_itemPropety{} : record, true);
            // For a group, showPowerPair was given an empty record, so its values are replaced
            // here by the first shape's power, with one handle.
            if (entry.isGroup()) {
                m_powerRange->setType(RangeSlider::HandleLower);
                m_powerEdit->setText(QString::number(intPart(record.markParam.powerMin)));
                m_powerRange->SetLowerValue(intPart(record.markParam.powerMin));
                m_powerRange->SetUpperValue(record.objType == kImageKind ? 100 : intPart(record.markParam.powerMax));
            }
        }
        Q_UNUSED(shown);
    }
    // Done even with nothing selected, because the captions and visible rows follow the laser
    // sources. SingleBlueLight looks at which button is checked, so it comes after the channel has
    // been set above.
    if (m_lib)
        updateSource(m_lib->getLaserSources());
    SingleBlueLight();
}

// Shows a given item, selected or not; a group is again replaced by the first selected object of
// the list. Unlike showObjMarkParam, it does not load the layer's values and takes the channel
// from the record alone.
void MarkSettingsWidget::refreshUIForItem(QGraphicsItem *item)
{
    if (!item || !m_lib)
        return;
    QGraphicsItem *shown = item;
    s_itemPropety record = m_lib->getItemPropety(item);
    if (record.objType == kGroupKind) {
        if (auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")))) {
            if (QGraphicsItem *first = list->getFirstSelectedObj())
                shown = first;
            record = m_lib->getItemPropety(shown);
        }
    }
    {
        const QSignalBlocker block(ui->checkBox_isUseLayers);
        ui->checkBox_isUseLayers->setChecked(record.useLayer);
    }
    updateMarkControler();
    {
        const QSignalBlocker block(ui->comboBox_2);
        showLayerName(record.layer);
    }
    {
        const QSignalBlocker r(ui->redLightBtn), b(ui->blueLightBtn);
        (record.markParam.light != 0 ? ui->redLightBtn : ui->blueLightBtn)->setChecked(true);
    }
    {
        const QSignalBlocker y(ui->YesWorkRBtn), n(ui->NoWorkRBtn);
        (record.bPrint ? ui->YesWorkRBtn : ui->NoWorkRBtn)->setChecked(true);
    }
    showRecord(record);
    {
        const QSignalBlocker s(m_powerRange), e(m_powerEdit);
        // The representing shape is passed along with its record, so a grey image standing for a
        // group is shown here with its lower-upper pair.
        showPowerPair({}, shown, record, false);
    }
    updateSource(m_lib->getLaserSources());
    SingleBlueLight();
}

// ---- light sources and channel ----

void MarkSettingsWidget::updateSource(QList<int> sources)
{
    bool red = false;
    bool blue = false;
    for (int code : sources) {
        if (isBlueCode(code)) {
            ui->blueLightBtn->setText(sourceCaption(code));
            ui->blueLightBtn->setProperty("sourceCode", code);
            blue = true;
        } else if (isRedCode(code)) {
            ui->redLightBtn->setText(sourceCaption(code));
            ui->redLightBtn->setProperty("sourceCode", code);
            red = true;
        }
    }
    m_hasRedLight = red;
    m_hasBlueLight = blue;
    ui->redLightBtn->setEnabled(red);
    ui->blueLightBtn->setEnabled(blue);
}

void MarkSettingsWidget::updateLaserSource()
{
    if (!m_lib)
        return;
    const QList<int> sources = m_lib->getLaserSources();
    updateWidget();
    updateSource(sources);
    SingleBlueLight();
}

void MarkSettingsWidget::updateSourceLight(QList<int> sources)
{
    SingleBlueLight();
    initPluseSliderAndLineEdit();
    updateSource(sources);
    // Has to follow updateSource, which enables the buttons by source alone. Without a selection
    // there is nothing to move to another channel.
    if (!selectionEntry().item) {
        ui->redLightBtn->setEnabled(false);
        ui->blueLightBtn->setEnabled(false);
    }
}

// For a null item refreshUIForItem returns at once and the button checked here stays. For a real
// item the light value in its record has the last word.
void MarkSettingsWidget::updateSourceDisplay(int source, QGraphicsItem *item)
{
    (source != 0 ? ui->redLightBtn : ui->blueLightBtn)->setChecked(true);
    refreshUIForItem(item);
}

// Shows or hides the frequency and pulse rows. With both channels present the checked button
// decides, so it must be set before this is called; the pulse row also needs source code 2. A lone
// blue source hides both rows.
void MarkSettingsWidget::SingleBlueLight()
{
    if (!m_lib)
        return;
    const QList<int> sources = m_lib->getLaserSources();
    const bool red = std::any_of(sources.begin(), sources.end(), isRedCode);
    const bool blue = std::any_of(sources.begin(), sources.end(), isBlueCode);
    const bool mopa = sources.contains(2);
    const QList<QWidget *> freq{ui->label_7, ui->frequencySlider, ui->frequencyLineEdit};
    const QList<QWidget *> pulse{ui->label_11, ui->pluseSlider, ui->pluseLineEdit};
    const auto show = [](const QList<QWidget *> &list, bool on) {
        for (QWidget *w : list)
            w->setVisible(on);
    };
    if (red && blue) {
        ui->redLightBtn->show();
        ui->blueLightBtn->show();
        show(freq, true);
        show(pulse, mopa);
        // Overrides the two calls above: a shape on the blue channel uses neither frequency nor
        // pulse width.
        if (ui->blueLightBtn->isChecked()) {
            show(freq, false);
            show(pulse, false);
        }
    } else if (blue) {
        MSW_LOG.debug() << "单蓝光隐藏控件，现在是单蓝光";
        ui->blueLightBtn->show();
        show(freq, false);
        show(pulse, false);
    } else {
        // Also reached when the list is empty or holds no known code; the panel is then laid out
        // as for a single red source.
        MSW_LOG.debug() << "单蓝光隐藏控件，现在是单红光";
        ui->redLightBtn->show();
        ui->blueLightBtn->hide();
        show(freq, true);
        show(pulse, mopa);
    }
}

void MarkSettingsWidget::moveSelectionToChannel(int light)
{
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // Layer 258 belongs to the red channel and 259 to the blue one. Only shapes already on one of
    // these two are moved: a red shape on 258 switched to blue goes to 259, while a shape on
    // another layer stays there.
    const int layer = light != 0 ? 258 : 259;
    const auto onChannelLayer = [](const QString &index) { return index == QLatin1String("258") || index == QLatin1String("259"); };
    if (entry.isGroup()) {
        for (QGraphicsItem *leaf : m_lib->getGroupSingleItems(entry.item)) {
            MARK_PARAM p = m_lib->getBaseParam(leaf);
            p.light = light;
            m_lib->setBaseParam(leaf, p);
            if (onChannelLayer(m_lib->getItemPropety(leaf).layer))
                m_lib->setIndexLayer(leaf, layer);
        }
    } else {
        MARK_PARAM p = entry.prop.markParam;
        p.light = light;
        m_lib->setBaseParam(entry.item, p);
    }
    // The group item or single shape is checked itself, with a fresh record, since the loop above
    // moved only the leaves.
    if (onChannelLayer(m_lib->getItemPropety(entry.item).layer))
        m_lib->setIndexLayer(entry.item, layer);
    emit sendSourceLight(light);
    if (m_network && m_network->isConnectedTelnet()) {
        // The device counts the other way round: light 1 (red) sends $DL=0 and light 0 (blue)
        // sends $DL=1.
        const QByteArray command = "$DL=" + QByteArray::number(1 - light) + "\n";
        send(command);
        MSW_LOG.debug() << "更新屏幕上的光源显示send cmd : " << command;
    }
    MSW_LOG.debug() << (light != 0 ? "修改成红光" : "修改成蓝光");
}

void MarkSettingsWidget::on_redLightBtn_clicked()
{
    moveSelectionToChannel(1);
    if (!m_lib)
        return;
    const QList<int> sources = m_lib->getLaserSources();
    MSW_LOG.debug() << "LightSource" << sources;
    // Brings back the rows that a click on the blue button has hidden; the exclusive group has
    // already unchecked blue by now.
    SingleBlueLight();
    updateSource(sources);
}

void MarkSettingsWidget::on_blueLightBtn_clicked()
{
    moveSelectionToChannel(0);
    // The casts give the list one element type, which a braced list of different widget classes
    // cannot deduce.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->frequencySlider),
                       static_cast<QWidget *>(ui->frequencyLineEdit), static_cast<QWidget *>(ui->label_11),
                       static_cast<QWidget *>(ui->pluseSlider), static_cast<QWidget *>(ui->pluseLineEdit)})
        w->hide();
    // Makes both layouts recompute their sizes, so the space of the hidden rows is given up.
    ui->horizontalLayout_4->invalidate();
    ui->horizontalLayout_14->invalidate();
}

// ---- focus row ----

void MarkSettingsWidget::updateThicknessMode()
{
    using namespace markpanel;
    const int fun1 = devParamLowByte("$FUN1");
    const int m220 = devParamLowByte("$M220");
    ui->thicklessLineEdit->setPlaceholderText(QStringLiteral("       mm"));
    const QList<QWidget *> row{ui->thickNessLabel, ui->InitThickBtn, ui->AutoFocusBtn,
                               ui->thicklessLineEdit, ui->upBtn, ui->downBtn};
    if (!(fun1 & 0x1)) {
        for (QWidget *w : row)
            w->hide();
        return;
    }
    // Everything is shown first and each form then hides what it does not use, so buttons hidden
    // by the other form come back after a change of mode.
    for (QWidget *w : row)
        w->show();
    ui->autoFocusLabel->hide();
    const QSignalBlocker block(ui->thicklessLineEdit);
    if ((fun1 & 0x2) && !(m220 & 0x1)) {
        ui->InitThickBtn->hide();
        ui->thickNessLabel->setText(tr("高度："));
        autoFocusEnabled = true;
        // The height is kept in this widget, while the thickness below comes from the device
        // parameter $M206.
        ui->thicklessLineEdit->setText(DecimalInput::display(m_heightValue, 2));
        return;
    }
    ui->AutoFocusBtn->hide();
    ui->upBtn->hide();
    ui->downBtn->hide();
    if (isKqL())
        ui->InitThickBtn->hide();
    ui->thickNessLabel->setText(tr("厚度："));
    autoFocusEnabled = false;
    ui->thicklessLineEdit->setText(DecimalInput::display(devParamNumber("$M206"), 2));
}

void MarkSettingsWidget::updateAutoFocus()
{
    updateThicknessMode();
}

void MarkSettingsWidget::on_InitThickBtn_clicked()
{
    send("$FR\r\n");
}

void MarkSettingsWidget::on_AutoFocusBtn_clicked()
{
    send("$FA\n");
}

// Sends the field's current text as a relative move: positive here, negative in
// on_downBtn_clicked. Unreadable, infinite or NaN input sends nothing.
void MarkSettingsWidget::on_upBtn_clicked()
{
    using namespace markpanel;
    bool ok = false;
    const double v = DecimalInput::toDouble(ui->thicklessLineEdit->text(), &ok);
    if (ok && std::isfinite(v))
        send("$FS2=" + DeviceParamCommand::number(v).toUtf8() + "\r\n");
}

void MarkSettingsWidget::on_downBtn_clicked()
{
    using namespace markpanel;
    bool ok = false;
    const double v = DecimalInput::toDouble(ui->thicklessLineEdit->text(), &ok);
    if (ok && std::isfinite(v))
        send("$FS2=" + DeviceParamCommand::number(-v).toUtf8() + "\r\n");
}

void MarkSettingsWidget::sendThickness(double value)
{
    using namespace markpanel;
    {
        // Blocked so that rewriting the field is not taken for new input. The command below is
        // built from the value itself, not from this rounded text.
        const QSignalBlocker block(ui->thicklessLineEdit);
        ui->thicklessLineEdit->setText(DecimalInput::display(value, 2));
    }
    send("$FS=" + DeviceParamCommand::number(value).toUtf8() + "\r\n");
}

void MarkSettingsWidget::on_thicklessLineEdit_editingFinished()
{
    bool ok = false;
    const double v = DecimalInput::toDouble(ui->thicklessLineEdit->text(), &ok);
    if (!ok || !std::isfinite(v)) {
        MSW_LOG.debug() << "获取厚度值失败";
        return;
    }
    MSW_LOG.debug() << "autoFocusEnabled自动对焦使能标志" << (autoFocusEnabled ? "true" : "false");
    if (m_network && m_network->isConnected()) {
        // In the height form a finished edit is only remembered. The up and down buttons do the
        // sending, and updateThicknessMode shows the value again later.
        if (autoFocusEnabled) {
            m_heightValue = v;
            return;
        }
        sendThickness(v);
        MSW_LOG.debug() << "设置的厚度" << ui->thicklessLineEdit->text() << "当前厚度" << devParamNumber("$M206");
        return;
    }
    if (m_network)
        m_network->reconnect();
    // One pending entry: a newer one replaces it and counts its own ticks.
    if (!m_thickRetry) {
        // Created once and reused, so the timeout is connected a single time however many entries
        // are made.
        m_thickRetry = new QTimer(this);
        m_thickRetry->setInterval(1000);
        connect(m_thickRetry, &QTimer::timeout, this, &MarkSettingsWidget::onThicknessRetryTick);
    }
    m_thickRetryValue = v;
    m_thickRetryTicks = 0;
    // Starting a running timer restarts its interval, so a newer entry gets its full waiting time.
    m_thickRetry->start();
}

// Runs once a second while an entry waits for the connection. The connection is tested before the
// tick is counted, so a link that is up by the fourth tick is still used.
void MarkSettingsWidget::onThicknessRetryTick()
{
    const double v = m_thickRetryValue;
    if (m_network && m_network->isConnectedTelnet()) {
        m_thickRetry->stop();
        m_thickRetryTicks = 0;
        // The mode is read now, not when the value was typed, so a change of mode during the wait
        // decides what happens to the value.
        if (autoFocusEnabled) {
            m_heightValue = v;
            return;
        }
        sendThickness(v);
        // As the board writes it, with the point: the field shows the language's form.
        CommonApi::GlobaDevParam[QStringLiteral("$M206")] = DeviceParamCommand::number(v);
        if (m_lib)
            m_lib->setGlobaDevParam(CommonApi::GlobaDevParam);
        MSW_LOG.debug() << "当前位置：" << devParamNumber("$M206");
        return;
    }
    // The first three ticks just wait; the fourth gives up, about four seconds after the entry.
    if (++m_thickRetryTicks < 4)
        return;
    // The timer must stop before the message box opens: the box runs its own event loop, in which
    // further ticks would still arrive.
    m_thickRetry->stop();
    m_thickRetryTicks = 0;
    // Never applied: the edit returns to what the board last reported.
    updateThicknessMode();
    QMessageBox::warning(this, tr("提示"), tr("激光器未连接，请检查后重试!"), QMessageBox::Ok);
}
