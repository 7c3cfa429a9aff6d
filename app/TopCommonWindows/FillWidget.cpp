/*
 * Lets the user edit the hatch settings of the first selected item and writes them back through
 * Gravcore. buildForm creates the controls and connects the slots by object name; the change slots
 * then keep the flags, type and mode in members. firstEntry is the common gate: without the
 * service, a selection or a fill entry, nothing is loaded or stored by the dialog. updateComboBox
 * has to fill the mode list before updateFillParam can select a mode in it. saveFillParam works
 * apart from the controls and exports what the library holds, not the texts on screen, to an INI
 * file.
 */
#include "TopCommonWindows/FillWidget.h"
#include "DecimalInput.h"
#include "GeneralWidget/ComboWidth.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "ServiceManage.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace {

// Lengths in millimetres times this give the stored values: a spacing of 0.1 becomes 5 scene
// units.
constexpr double kSceneUnitsPerMm = 50.0;
constexpr int kRedLightLayer = 258;
constexpr int kBlueLightLayer = 259;
constexpr int kQrCodeKind = 10;
constexpr int kImageKind = 12;

// The # selectors match object names set in buildForm, so renaming a control there also drops its
// styling.
const char kStyle[] =
    "QWidget#FillWidget{background-color:white;}"
    "QGroupBox#groupBox{border:1px solid #158cc5;border-radius:4px;}"
    "QLineEdit,QComboBox{border:1px solid #c6c6c6;border-radius:4px;padding-left:4px;}"
    "QLineEdit:focus,QComboBox:focus{border:1px solid #158cc5;}"
    "QComboBox::drop-down{border:none;width:20px;}"
    "QComboBox::down-arrow{image:url(:/image/downArrow.png);}"
    "QCheckBox::indicator{width:14px;height:14px;border:1px solid #c6c6c6;border-radius:3px;}"
    "QCheckBox::indicator:checked{border:1px solid #158cc5;image:url(:/image/Click.png);}"
    "QPushButton#OKBtn{background-color:#158cc5;color:white;border:none;border-radius:4px;}"
    "QPushButton#OKBtn:hover{background-color:#02b5ec;}"
    "QPushButton#OKBtn:pressed{background-color:#106c96;}"
    "QPushButton#CancleBtn{background-color:white;color:#158cc5;border:1px solid #158cc5;border-radius:4px;}"
    "QPushButton#CancleBtn:hover{background-color:#158cc5;color:white;}";

double numberOrZero(const QString &text)
{
    return DecimalInput::toDouble(text);
}

// The position in this list is the stored mode index, so the order matters. The one-way and
// two-way modes must stay in front, because updateComboBox shortens the list to its first two
// entries for some bitmaps.
QStringList fillModes()
{
    return {FillWidget::tr("单向填充"), FillWidget::tr("双向填充"), FillWidget::tr("弓形填充"),
            FillWidget::tr("优化双向填充"), FillWidget::tr("优化弓形填充")};
}

// Hatch angle forced by a rotary or feeding mark mode: 90 when the mode's device parameter has
// bit value 2, else 0. No value for the flat modes.
std::optional<double> modeAngle()
{
    const struct
    {
        MarkModes::Mode mode;
        const char *key;
    } modes[] = {{MarkModes::Roller, "$M301"}, {MarkModes::Gripper, "$M401"}, {MarkModes::Wide, "$M501"}};
    // The first mode in force decides. A parameter of 3 contains the bit and gives 90; one of 5
    // does not and gives 0.
    for (const auto &m : modes) {
        if (MarkModes::is(m.mode)) {
            const int bits = CommonApi::GlobaDevParam.value(QLatin1String(m.key)).toInt();
            return (bits & 2) ? 90.0 : 0.0;
        }
    }
    return std::nullopt;
}

} // namespace

FillWidget::FillWidget(QWidget *parent)
    : QWidget(parent)
{
    // The edits must exist before InitLineEdit can give them a validator.
    buildForm();
    setWindowModality(Qt::ApplicationModal);
    // Changing the flags of a visible widget hides it, so this is done before the dialog is first
    // shown.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    InitLineEdit();
    setWindowTitle(tr("填充"));
    // The cast is unchecked: whatever is registered under this name must be a Gravcore. A null
    // result is tolerated, since firstEntry and saveFillParam test for it.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    if (m_lib) {
        // A new selection reloads the fields, while clearing the selection leaves the last values
        // in place. Passing this as the context ends the connection together with the dialog.
        connect(m_lib, &Gravcore::itemSelected, this, [this] {
            if (!m_lib->selectedItems().isEmpty())
                updateFillParam();
        });
    }
}

void FillWidget::buildForm()
{
    setObjectName(QStringLiteral("FillWidget"));
    // A QWidget subclass gets its style sheet background painted only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    resize(385, 332);
    auto *outer = new QGridLayout(this);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumSize(361, 251);
    auto *grid = new QGridLayout(group);

    m_fillBox = new QCheckBox(tr("使能填充"), group);
    m_fillBox->setObjectName(QStringLiteral("EnableFillCheckBox"));
    // Set before the slots are connected, so no handler runs; m_enableFill starts as true to
    // match.
    m_fillBox->setChecked(true);
    m_outlineBox = new QCheckBox(tr("外框"), group);
    m_outlineBox->setObjectName(QStringLiteral("OutLineCheckBox"));
    grid->addWidget(m_fillBox, 0, 0);
    grid->addWidget(m_outlineBox, 0, 2);

    m_typeCombo = new QComboBox(group);
    m_typeCombo->setObjectName(QStringLiteral("FillTyoeComboBox"));
    m_typeCombo->addItem(tr("线填充"));
    m_spaceEdit = new QLineEdit(DecimalInput::fromPlain(QStringLiteral("0.1")), group);
    m_spaceEdit->setObjectName(QStringLiteral("FillSpaceLineEdit"));
    m_angleEdit = new QLineEdit(QStringLiteral("0"), group);
    m_angleEdit->setObjectName(QStringLiteral("AngleLineEdit"));
    m_indentEdit = new QLineEdit(QStringLiteral("10"), group);
    m_indentEdit->setObjectName(QStringLiteral("IndentationLineEdit"));
    // The list stays empty until updateComboBox runs, because its contents depend on the selected
    // item.
    m_modeCombo = new QComboBox(group);
    m_modeCombo->setObjectName(QStringLiteral("FillModeComboBox"));
    const QList<QPair<QString, QWidget *>> rows{{tr("类型"), m_typeCombo},
                                                {tr("间距"), m_spaceEdit},
                                                {tr("角度"), m_angleEdit},
                                                {tr("缩进"), m_indentEdit},
                                                {tr("填充方式"), m_modeCombo}};
    // Row 0 holds the check boxes. Captions go in column 0 and controls in column 2; column 1 is
    // just a gap of 20 pixels.
    int row = 1;
    for (const auto &r : rows) {
        grid->addWidget(new QLabel(r.first, group), row, 0);
        r.second->setFixedHeight(31);
        grid->addWidget(r.second, row, 2);
        ++row;
    }
    grid->setColumnMinimumWidth(1, 20);
    grid->setColumnStretch(2, 1);
    outer->addWidget(group, 0, 0, 1, 3);

    auto *ok = new QPushButton(tr("确认"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancleBtn"));
    ok->setMinimumSize(111, 41);
    cancel->setMinimumSize(111, 41);
    outer->addWidget(ok, 1, 0);
    outer->setColumnStretch(1, 1);
    outer->addWidget(cancel, 1, 2);
    setStyleSheet(QLatin1String(kStyle));
    // Pairs slots with children by object name, so it must follow the creation of the controls.
    // The names have to keep the exact spelling used in the slots, FillTyoeComboBox and CancleBtn
    // included, or the control loses its handler.
    QMetaObject::connectSlotsByName(this);
    // Wider where the translated captions need it (the style sheets set the fonts first).
    for (QWidget *w : findChildren<QWidget *>())
        w->ensurePolished();
    ComboWidth::fitItems(m_typeCombo);
    // This can only enlarge the dialog: a size hint below 385 x 332 changes nothing.
    resize(size().expandedTo(sizeHint()));
}

// One validator serves all three edits. setValidator takes no ownership, so the validator has to
// live as long as they do.
void FillWidget::InitLineEdit()
{
    auto *validator = DecimalInput::validator(false, 3, this);
    for (QLineEdit *e : {m_spaceEdit, m_angleEdit, m_indentEdit})
        e->setValidator(validator);
}

void FillWidget::InitTitleBar()
{
    setWindowTitle(tr("填充"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Draws nothing itself; the white background comes from the style sheet through the attribute set
// in buildForm.
void FillWidget::paintEvent(QPaintEvent *)
{
}

// The item and its properties are the first pair of the selection, the entry is the first element
// of getFillParam. Outputs passed as null are skipped, and on false none has been written. True
// also means that m_lib is set, which the callers rely on when they use it without a test.
bool FillWidget::firstEntry(QGraphicsItem **item, s_itemPropety *prop, fillParam *entry) const
{
    if (!m_lib)
        return false;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return false;
    const QList<fillParam> fills = m_lib->getFillParam();
    if (fills.isEmpty())
        return false;
    if (item)
        *item = selection.firstKey();
    if (prop)
        *prop = selection.first();
    if (entry)
        *entry = fills.first();
    return true;
}

// Only an entry with outline on and fill off is shown as outline; one with both flags or neither
// is shown as fill.
void FillWidget::updateFillParam()
{
    fillParam e;
    if (!firstEntry(nullptr, nullptr, &e))
        return;
    // Checking one box unchecks the other through the pairing handlers.
    if (e.enableOutline && !e.enableFill)
        m_outlineBox->setChecked(true);
    else
        m_fillBox->setChecked(true);
    m_spaceEdit->setText(DecimalInput::display(e.dist / kSceneUnitsPerMm, 3));
    // A rotary or feeding mode replaces the stored angle in the field, and OK then stores what the
    // field shows.
    m_angleEdit->setText(DecimalInput::general(modeAngle().value_or(e.angle)));
    m_indentEdit->setText(DecimalInput::display(e.indent / kSceneUnitsPerMm, 2));
    // An index past the end of the list, or a list still empty, leaves no mode selected.
    m_modeCombo->setCurrentIndex(e.index < m_modeCombo->count() ? e.index : -1);
}

void FillWidget::updateComboBox()
{
    s_itemPropety prop;
    fillParam e;
    if (!firstEntry(nullptr, &prop, &e))
        return;
    QStringList modes = fillModes();
    // A bitmap in grey or the first dithering mode is hatched one way or two ways only. Its image
    // mode is the one the bitmap page last chose for it.
    if (prop.objType == kImageKind) {
        const int imageMode = m_lib->getImgParam(m_lib->selectedItems().firstKey()).imgMode;
        if (imageMode == 0 || imageMode == 1)
            modes = modes.mid(0, 2);
    }
    // Clearing a filled list and refilling it fires the index slot, so m_index drops to -1 and
    // returns to 0 before the stored index is selected. An index the list lacks, such as 3 when
    // two modes are left, falls back to 0.
    m_modeCombo->clear();
    m_modeCombo->addItems(modes);
    m_modeCombo->setCurrentIndex(e.index >= 0 && e.index < modes.size() ? e.index : 0);
    // Each mode reads whole whichever is chosen: the dialog grows to the longest one.
    ComboWidth::fitItems(m_modeCombo);
    resize(size().expandedTo(sizeHint()));
    qDebug() << "TopCommonWindows/FillWidget" << "当前选中对象是否使能外框：" << e.enableOutline;
}

// For a bitmap in the Wide mode the outline is switched off in the stored entry at once, without
// waiting for OK, and its box is hidden. Other items get the box back; without an entry the
// visibility is left alone.
void FillWidget::RemoveFrame()
{
    QGraphicsItem *item = nullptr;
    s_itemPropety prop;
    fillParam e;
    if (!firstEntry(&item, &prop, &e))
        return;
    if (prop.objType == kImageKind && MarkModes::is(MarkModes::Wide)) {
        fillParam p = e;
        p.enableOutline = false;
        p.type = m_type;
        m_lib->setFillParam(item, p, true, 1);
        m_outlineBox->hide();
    } else {
        m_outlineBox->show();
    }
}

// Spacing, angle and indent are parsed afresh from the edits, because setText in updateFillParam
// does not fire the textEdited slots. The flags, type and mode come from the members.
void FillWidget::on_OKBtn_clicked()
{
    const double spacing = numberOrZero(m_spaceEdit->text());
    // Tested before anything is written; the dialog stays open and the spacing field gets the
    // focus.
    if (spacing <= 0) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("填充线间距不能为 0 或负数！"), QMessageBox::NoButton,
                        this);
        QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.setMinimumSize(500, 100);
        ok->setMinimumSize(40, 25);
        ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                         "QPushButton:hover{background-color: #02b5ec;}"));
        box.exec();
        m_spaceEdit->setFocus();
        return;
    }
    QGraphicsItem *item = nullptr;
    s_itemPropety prop;
    fillParam p;
    // p starts as a copy of the stored entry. With no entry to write to, OK just closes the
    // dialog.
    if (!firstEntry(&item, &prop, &p)) {
        close();
        return;
    }
    if (prop.objType == kQrCodeKind) {
        const int layer = m_lib->getItemPropety(item).layer.toInt();
        // Layer 258 or 259 turns the use of layer parameters off for the item, while a layer such
        // as 3 turns it on. The layer number is set in both cases.
        const bool lightLayer = layer == kRedLightLayer || layer == kBlueLightLayer;
        qDebug() << "TopCommonWindows/FillWidget" << (lightLayer ? "设置对象不使用图层参数" : "设置对象使用图层参数");
        m_lib->setUseLayer(item, !lightLayer);
        m_lib->setIndexLayer(item, layer);
    }
    // Fields the dialog does not show (custom values, fill layer) stay as the entry had them.
    p.enableFill = m_enableFill;
    p.enableOutline = m_enableOutline;
    p.type = m_type;
    p.dist = float(spacing * kSceneUnitsPerMm);
    p.angle = numberOrZero(m_angleEdit->text());
    p.indent = numberOrZero(m_indentEdit->text()) * kSceneUnitsPerMm;
    p.index = m_index;
    m_lib->setFillParam(item, p, true, 1);
    close();
}

void FillWidget::on_CancleBtn_clicked()
{
    close();
}

void FillWidget::keyPressEvent(QKeyEvent *event)
{
    // The dialog is a plain QWidget and lacks the Escape handling of QDialog. Escape with a
    // modifier goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        on_CancleBtn_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The two boxes exclude each other. Unchecking this one checks the outline box, whose handler sets
// the same flags and calls setChecked here with the state already held; that emits no signal, so
// the exchange stops.
void FillWidget::on_EnableFillCheckBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_enableFill = on;
    m_enableOutline = !on;
    m_outlineBox->setChecked(!on);
}

// Mirror image of the fill handler: whichever box is clicked, exactly one ends up checked.
void FillWidget::on_OutLineCheckBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_enableOutline = on;
    m_enableFill = !on;
    m_fillBox->setChecked(!on);
}

void FillWidget::on_FillTyoeComboBox_currentIndexChanged(int index)
{
    m_type = index;
}

// Runs not only on a user's choice but also while updateComboBox rebuilds the list.
void FillWidget::on_FillModeComboBox_currentIndexChanged(int index)
{
    m_index = index;
}

void FillWidget::on_FillSpaceLineEdit_textEdited(const QString &text)
{
    m_dist = float(numberOrZero(text) * kSceneUnitsPerMm);
}

void FillWidget::on_AngleLineEdit_textEdited(const QString &text)
{
    m_angle = numberOrZero(text);
}

// Unlike textEdited, textChanged also fires on setText, so an angle loaded by updateFillParam
// arrives here as well.
void FillWidget::on_AngleLineEdit_textChanged(const QString &text)
{
    m_angle = numberOrZero(text);
}

void FillWidget::on_IndentationLineEdit_textEdited(const QString &text)
{
    m_indent = numberOrZero(text) * kSceneUnitsPerMm;
}

void FillWidget::saveFillParam()
{
    QGraphicsItem *item = nullptr;
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    item = m_lib->selectedItems().firstKey();
    // Each item's entry lives under its first colour number; without one it has no group of its own,
    // and writing it under another number would overwrite that entry.
    const QList<int> numbers = m_lib->getCIMGParam(item);
    if (numbers.isEmpty()) {
        qWarning() << "TopCommonWindows/FillWidget" << "saveFillParam: the item has no colour number, nothing saved";
        return;
    }
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig");
    QDir().mkpath(folder);
    const QList<fillParam> fills = m_lib->getFillParam();
    const MARK_PARAM m = m_lib->getBaseParam(item);
    QSettings ini(folder + QStringLiteral("/OutLineParam.ini"), QSettings::IniFormat);
    // Colour number 7 gives the section [Index_7]. Slashes in the keys below become backslashes in
    // the file, as in MARK\SPEED.
    ini.beginGroup(QStringLiteral("Index_%1").arg(numbers.first()));
    // This is the item's address, so it identifies the item only while that object exists.
    ini.setValue(QStringLiteral("ItemID"), quint64(quintptr(item)));
    ini.setValue(QStringLiteral("MARK/SPEED"), double(m.speed));
    ini.setValue(QStringLiteral("MARK/POWER_MIN"), double(m.powerMin));
    ini.setValue(QStringLiteral("MARK/POWER_MAX"), double(m.powerMax));
    ini.setValue(QStringLiteral("MARK/REPEAT"), double(m.repeat));
    ini.setValue(QStringLiteral("MARK/DDELAY"), double(m.ddelay));
    ini.setValue(QStringLiteral("MARK/DPI"), double(m.dpi));
    ini.setValue(QStringLiteral("MARK/POWER"), double(m.power));
    ini.setValue(QStringLiteral("MARK/RED_LIGHT"), int(m.light));
    ini.setValue(QStringLiteral("MARK/FREQ"), double(m.freq));
    ini.setValue(QStringLiteral("MARK/PLUSE"), double(m.pluse));
    // The count is that of the whole list, while the block below writes its first entry. For an
    // empty list the count is 0 and no Param_0 key is written.
    ini.setValue(QStringLiteral("Fill/Count"), qint64(fills.size()));
    if (!fills.isEmpty()) {
        const fillParam &e = fills.first();
        const QString k = QStringLiteral("Fill/Param_0/");
        ini.setValue(k + QStringLiteral("enableFill"), e.enableFill);
        ini.setValue(k + QStringLiteral("enableOutline"), e.enableOutline);
        ini.setValue(k + QStringLiteral("type"), int(e.type));
        ini.setValue(k + QStringLiteral("dist"), e.dist);
        ini.setValue(k + QStringLiteral("angle"), e.angle);
        ini.setValue(k + QStringLiteral("indent"), e.indent);
        ini.setValue(k + QStringLiteral("index"), int(e.index));
    }
    ini.endGroup();
    // Writes to disk now, so that a failure to write shows in the status tested next.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        qWarning() << "TopCommonWindows/FillWidget" << "saveFillParam: cannot write" << ini.fileName();
        return;
    }
    qDebug() << "TopCommonWindows/FillWidget" << "参数已保存到INI文件，索引号：" << numbers;
}
