// The mark panel's layer box: choosing a layer for the selection, reading a layer file into the
// parameter rows, the use-layers box, the upkeep of the list, and the material test's requests.
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/MarkPanelValues.h"

#include "CommonApi.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/FillWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

// Applies a layer, meaning a named file of marking values, to whatever is selected. Choosing an
// entry in comboBox_2 reads that file into the panel's edits and sliders, and a group's members
// are then written from those edits, so the panel must be filled before the shapes. Entry 0 is the
// default layer and is told apart by its position, not its text. Code that only tidies the list or
// sets the use-layers box blocks their signals, since the slots would write to the selection. The
// material test hands its items to m_lib and sets m_awaitingGeneration before each request.
#define MSW_LOG QMessageLogger("CommonPropertyBar.cpp/MarkSettingsWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
// objType of a group, tested on a group's members to find those that hold shapes of their own.
constexpr int kLayersGroupKind = 18;

// Values of a layer whose keys are missing: the panel's defaults.
constexpr double kDefaultFrequency = 30;
constexpr double kDefaultPower = 60;
constexpr double kDefaultSpeed = 1000;
constexpr double kDefaultPulse = 200;
constexpr int kDefaultCount = 1;

} // namespace

// Turns the layer index stored on a shape into a layer name. 258 and 259 are the two default-layer
// indexes handed out by on_comboBox_2_currentTextChanged, so they give an empty name, as does a
// panel without the material widget. Text that is not a whole number is looked up as index 0.
QString MarkSettingsWidget::layerNameOf(const QString &index) const
{
    if (index == QLatin1String("258") || index == QLatin1String("259") || !m_materialParWidget)
        return {};
    bool ok = false;
    const int i = index.toInt(&ok);
    return m_materialParWidget->getLaserName(ok ? i : 0);
}

// Builds the fill settings that go with a layer. The defaults are set first and the file then
// replaces some of them, so the default layer, a file that cannot be opened and a layer whose Type
// is not 1 give the same record: no fill, outline on. speed, power, freq, pulse and fillLayer keep
// their defaults in each case.
fillParam MarkSettingsWidget::layerFillRecord(const QString &name, bool named) const
{
    fillParam f;
    f.enableFill = false;
    f.enableOutline = true;
    f.type = 0;
    f.dist = 2.0f;
    f.angle = 90;
    f.indent = 0;
    f.index = 0;
    f.enbaleindentOutline = false;
    f.useCustom = false;
    f.speed = 1000;
    f.power = 30;
    f.freq = 40;
    f.pulse = 200;
    f.fillLayer = QStringLiteral("1");
    if (!named)
        return f;
    const std::optional<LayerFile> layer = LayerFile::open(name);
    if (!layer || layer->integer(QStringLiteral("Type"), 0) != 1)
        return f;
    f.enableFill = layer->boolean(QStringLiteral("EnableFill"), true);
    f.enableOutline = layer->boolean(QStringLiteral("OutLine"), true);
    f.type = layer->integer(QStringLiteral("FillType"), 0, 0, 100);
    // The spacing is scaled by 50, so the fallback 0.04 gives 0.04 * 50 = 2, the same as the
    // default dist above. The indentation below uses the same factor.
    f.dist = float(layer->fillSpace(0.04) * 50);
    f.angle = layer->real(QStringLiteral("FillAngle"), 0, -360, 360);
    f.indent = layer->real(QStringLiteral("Indentation"), 0, -1000, 1000) * 50;
    f.index = layer->integer(QStringLiteral("FillMode"), 0, 0, 100);
    return f;
}

// Loads a layer into the panel's controls. Callers that write shapes read the edits back
// afterwards through replaceFromControls. The sliders are set from the text just shown, not from
// the raw file value, so edit and slider stand for the same number.
void MarkSettingsWidget::ReadConfigFile(QString name)
{
    using namespace markpanel;
    // Missing keys, and a file deleted outside the program, read as the panel's defaults: a bad
    // layer never marks at speed, power or frequency 0.
    const std::optional<LayerFile> layer = LayerFile::open(name);
    if (!layer)
        MSW_LOG.debug() << "图层文件不存在或无效，使用默认参数:" << name.left(LayerFile::kMaxNameLength + 1);
    // With no layer open the fallback comes back as it is, so the code below runs the same way for
    // a missing file.
    const auto real = [&](const char *key, double fallback, double min, double max) {
        return layer ? layer->real(QLatin1String(key), fallback, min, max) : fallback;
    };
    const double pulse = real("PulseWidth", kDefaultPulse, 1e-9, 1e9);
    const double frequency = real("Frequence", kDefaultFrequency, 1e-9, 1e9);
    const double power = real("PowerSpeed", kDefaultPower, 0, 100);
    const double speed = real("CodingSpeed", kDefaultSpeed, 1e-9, 1e9);
    const int count = layer ? layer->integer(QStringLiteral("NumberMachining"), kDefaultCount, 1, 1000000) : kDefaultCount;
    // -1 lies outside the accepted range 0 to 7, so it can mean that no source is given without
    // clashing with source 0.
    const int source = layer ? layer->integer(QStringLiteral("Source"), -1, 0, 7) : -1;
    MSW_LOG.debug() << "frequency" << frequency << "power" << power << "speed" << speed << "MarkNumber" << count;
    MSW_LOG.debug() << "读取光源参数Source" << source;

    ui->pluseLineEdit->setText(shown(pulse));
    ui->pluseSlider->setValue(intPart(numberOf(ui->pluseLineEdit->text())));
    ui->frequencyLineEdit->setText(shown(frequency));
    ui->frequencySlider->setValue(intPart(numberOf(ui->frequencyLineEdit->text())));
    // The pair holds whole percent.
    m_powerEdit->setText(QString::number(intPart(power)));
    ui->SpeedEdit->setText(shown(speed));
    ui->SpeedSlider->setValue(intPart(numberOf(ui->SpeedEdit->text())));

    const auto showCount = [this](int n) {
        ui->MarkNumberLineEdit->setText(QString::number(n));
        ui->MarkNumberSlider->setValue(n);
    };
    // The count shown depends on the board and the link. Without a telnet connection it is the
    // layer's count, or MarkTimes when isKqL() holds. With one, isKqD() still shows the layer's
    // count and isKqL() still shows MarkTimes, while for other boards the panel's count stays as
    // it was. With a layer count of 5 and MarkTimes 3, isKqL() shows 3 and isKqD() shows 5,
    // connected or not.
    if (!(m_network && m_network->isConnectedTelnet())) {
        int n = count;
        if (isKqL()) {
            MSW_LOG.debug() << "当前是静态板卡，设置总次数" << MarkTimes;
            n = MarkTimes;
        }
        showCount(n);
    }
    if (isKqD())
        showCount(count);
    if (isKqL()) {
        showCount(MarkTimes);
        MSW_LOG.debug() << "单个对象设置打标总次数：" << MarkTimes;
    }

    if (source < 0) {
        MSW_LOG.debug() << "图层没有光源，通道不变";
        return;
    }
    // Each button knows the source it stands for.
    QRadioButton *button = nullptr;
    const auto standsFor = [source](const QRadioButton *b) {
        // An unset property converts to 0 and would match source 0, so validity is tested first.
        const QVariant code = b->property("sourceCode");
        return code.isValid() && code.toInt() == source;
    };
    if (standsFor(ui->blueLightBtn))
        button = ui->blueLightBtn;
    else if (standsFor(ui->redLightBtn))
        button = ui->redLightBtn;
    if (!button)
        return;
    // setChecked does not emit clicked, so the signal is sent by hand to run what a real click
    // would run.
    button->setChecked(true);
    emit button->clicked(true);
}

// Overwrites the fields of p that the panel controls and leaves the others as the caller filled
// them. repeat changes only for the two board kinds tested here; otherwise p keeps its own count.
void MarkSettingsWidget::replaceFromControls(MARK_PARAM &p, const char *countLog) const
{
    using namespace markpanel;
    p.freq = numberOf(ui->frequencyLineEdit->text());
    p.powerMin = numberOf(m_powerEdit->text());
    p.speed = numberOf(ui->SpeedEdit->text());
    if (isKqD()) {
        int repeat = 0;
        DecimalInput::parseWhole(ui->MarkNumberLineEdit->text(), repeat);
        p.repeat = repeat;
    } else if (isKqL()) {
        MSW_LOG.debug() << countLog << MarkTimes;
        p.repeat = MarkTimes;
    }
    p.pluse = numberOf(ui->pluseLineEdit->text());
}

// Copies the fields that replaceFromControls sets, so a field added there must be added here too,
// or groups with a named layer will miss it. withRepeat must be false when replaceFromControls
// left repeat alone; otherwise each member's count would be overwritten by a value that did not
// come from the panel.
void MarkSettingsWidget::copyControlledValues(MARK_PARAM &to, const MARK_PARAM &from, bool withRepeat)
{
    to.freq = from.freq;
    to.powerMin = from.powerMin;
    to.speed = from.speed;
    if (withRepeat)
        to.repeat = from.repeat;
    to.pluse = from.pluse;
}

// Takes one of four roads: a single item or a group, each with the default or a named layer. The
// default layer goes through InitWorkParam, a named one through its file. With nothing selected
// the method ends before it changes anything.
void MarkSettingsWidget::on_comboBox_2_currentTextChanged(const QString &text)
{
    using namespace markpanel;
    // Entry 0 is the default layer, whatever a layer file is named.
    const bool named = ui->comboBox_2->currentIndex() > 0;
    const fillParam record = layerFillRecord(text, named);
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    // Blocked because stateChanged would run on_checkBox_isUseLayers_stateChanged, which sets
    // useLayer on each selected shape and reads the layer files over the panel again.
    const auto setBox = [this](bool checked) {
        const QSignalBlocker block(ui->checkBox_isUseLayers);
        ui->checkBox_isUseLayers->setChecked(checked);
    };
    // The default layer has two indexes, picked by the shape's own light: 258 when it is non-zero,
    // 259 when it is 0. Group members are asked one by one, so one group can hold both.
    const auto channelLayer = [](const MARK_PARAM &p) { return p.light != 0 ? 258 : 259; };

    if (!entry.isGroup()) {
        if (!named) {
            InitWorkParam();
            m_lib->setIndexLayer(entry.item, channelLayer(entry.prop.markParam));
            MSW_LOG.debug() << "设置的索引：" << ui->comboBox_2->currentIndex() + 1;
            // Setting text from code does not emit editingFinished, so it is sent by hand and the
            // slots of these edits run as if the user had finished typing in each.
            for (QLineEdit *edit : {ui->pluseLineEdit, ui->frequencyLineEdit, m_powerEdit, ui->SpeedEdit, ui->MarkNumberLineEdit})
                emit edit->editingFinished();
            MSW_LOG.debug() << "默认图层MarkTimes:" << MarkTimes;
        } else {
            ReadConfigFile(text);
            emit sendFileName(text);
            // The index passed on is the material widget's index plus 2: a getLaserIndex of 3
            // gives 5, and without the widget the result is 2.
            const int index = (m_materialParWidget ? m_materialParWidget->getLaserIndex(text) : 0) + 2;
            m_lib->setIndexLayer(entry.item, index);
            MSW_LOG.debug() << "设置的图层索引号：" << index;
        }
        m_lib->setFillParam(entry.item, record, true, 1);
        updateFillWidgetShow();
        m_lib->setUseLayer(entry.item, named);
        setBox(named);
        updateMarkControler();
        return;
    }

    const QList<QGraphicsItem *> members = m_lib->getGroupItems(entry.item);
    // A named layer sets the panel alike for every member: its file and the panel's values are read
    // once, and the members take them in one pass, with their fill.
    if (named) {
        const int index = m_materialParWidget ? m_materialParWidget->getLaserIndex(text) : 0;
        MSW_LOG.debug() << "设置的图层索引号：" << index;
        ReadConfigFile(text);
        m_lib->setIndexLayer(index + 2);
        setBox(true);
        updateMarkControler();
        // The edits must already hold the layer's values here, so ReadConfigFile has to come
        // first. The lambda below takes panel by value and does not read the widgets again for
        // each member.
        MARK_PARAM panel;
        replaceFromControls(panel, "单个对象设置打标总次数：");
        const bool withRepeat = isKqD() || isKqL();
        m_lib->setLayerOf(
            members, [panel, withRepeat](MARK_PARAM &p) { copyControlledValues(p, panel, withRepeat); }, record, 1);
        updateFillWidgetShow();
        return;
    }
    // The members' fill is made again at the end, all together.
    QList<QGraphicsItem *> filled = members;
    for (QGraphicsItem *member : members) {
        const s_itemPropety memberProp = m_lib->getItemPropety(member);
        InitWorkParam();
        // A kept group inside the group is opened: its leaves get their index, parameters and
        // useLayer one by one, and the nested group itself takes the panel's values further down.
        // Any other member gets a single index from its own light.
        if (memberProp.objType == kLayersGroupKind && memberProp.keep) {
            for (QGraphicsItem *leaf : m_lib->getGroupSingleItems(member)) {
                // The whole record is read and only the panel's fields are replaced, so the leaf
                // keeps its remaining values.
                MARK_PARAM p = m_lib->getBaseParam(leaf);
                m_lib->setIndexLayer(leaf, channelLayer(p));
                replaceFromControls(p, "群组对象设置图层标刻总次数：");
                m_lib->setBaseParam(leaf, p);
                filled.append(leaf);
                m_lib->setUseLayer(leaf, false);
            }
            setBox(false);
            updateMarkControler();
            updateFillWidgetShow();
        } else {
            m_lib->setIndexLayer(member, channelLayer(memberProp.markParam));
        }
        m_lib->setUseLayer(member, false);
        setBox(false);
        updateMarkControler();
        MARK_PARAM p = m_lib->getBaseParam(member);
        replaceFromControls(p, "单个对象设置打标总次数：");
        m_lib->setBaseParam(member, p);
    }
    m_lib->setFillParam(filled, record, 1);
    // The fill shown is the selection's: once, when every member has its layer.
    updateFillWidgetShow();
}

// Switches layer use for each selected shape; a partially checked box counts as off. When switched
// on, each shape with a named layer loads its file into the panel in turn, so for a group the
// panel ends with the values of the last such shape. Shapes on the default layer have an empty
// name and leave the panel alone.
void MarkSettingsWidget::on_checkBox_isUseLayers_stateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    ui->checkBox_isUseLayers->setText(checked ? tr("使用") : tr("不使用"));
    const SelectionEntry entry = selectionEntry();
    if (entry.item) {
        const QList<QGraphicsItem *> shapes =
            entry.isGroup() ? m_lib->getGroupSingleItems(entry.item) : QList<QGraphicsItem *>{entry.item};
        for (QGraphicsItem *shape : shapes) {
            m_lib->setUseLayer(shape, checked);
            if (!checked)
                continue;
            const QString name = layerNameOf(m_lib->getItemPropety(shape).layer);
            if (!name.isEmpty())
                ReadConfigFile(name);
        }
    }
    updateMarkControler();
}

// Rebuilds the list and points it at the selection's layer without applying it: the blocker lives
// until the method returns, so neither clear() nor the final setCurrentText reaches the layer
// slot. Without a layer folder the old list stays. With nothing selected the box rests on entry 0.
void MarkSettingsWidget::refreshLayerComboBox()
{
    if (!QDir(LayerFile::folder()).exists())
        return;
    const QSignalBlocker block(ui->comboBox_2);
    ui->comboBox_2->clear();
    ui->comboBox_2->addItem(tr("默认"));
    for (const QString &name : LayerFile::names())
        ui->comboBox_2->addItem(name);
    const SelectionEntry entry = selectionEntry();
    if (!entry.item)
        return;
    const QString name = layerNameOf(entry.prop.layer);
    if (name.isEmpty()) {
        ui->comboBox_2->setCurrentIndex(0);
        return;
    }
    if (entry.isGroup()) {
        // One box stands for the whole group, so after the loop it shows the state of the last
        // leaf.
        for (QGraphicsItem *leaf : m_lib->getGroupSingleItems(entry.item)) {
            {
                const QSignalBlocker boxBlock(ui->checkBox_isUseLayers);
                ui->checkBox_isUseLayers->setChecked(m_lib->getItemPropety(leaf).useLayer);
            }
            updateMarkControler();
        }
    }
    ui->comboBox_2->setCurrentText(name);
}

// Selects a layer, adding it when it is not listed. Qt emits currentTextChanged only when the text
// changes, so for a layer that is already current the slot is called directly; otherwise its file
// would not be read again.
void MarkSettingsWidget::updateLayerList(QString fileName)
{
    {
        // The first item added to an empty box becomes current and emits the change, which would
        // apply the layer too early.
        const QSignalBlocker block(ui->comboBox_2);
        if (ui->comboBox_2->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            ui->comboBox_2->addItem(fileName);
    }
    if (ui->comboBox_2->currentText() == fileName) {
        on_comboBox_2_currentTextChanged(fileName);
        return;
    }
    ui->comboBox_2->setCurrentText(fileName);
}

void MarkSettingsWidget::updateLayerName(QString oldName, QString newName)
{
    // Renaming the current entry changes the box's text, and unblocked that would apply the layer
    // to the selection again. An old name that is not listed is ignored.
    const QSignalBlocker block(ui->comboBox_2);
    const int at = ui->comboBox_2->findText(oldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        ui->comboBox_2->setItemText(at, newName);
}

void MarkSettingsWidget::updateLayerCurrentItem(QString fileName)
{
    Q_UNUSED(fileName);
}

void MarkSettingsWidget::on_AdvancedBtn_clicked()
{
    if (m_materialParWidget) {
        m_materialParWidget->InitTablePenName();
        m_materialParWidget->updateDisplay();
        m_materialParWidget->show();
    }
    // Entry 0 is the default layer: an empty name.
    emit updateMarkParWidget(ui->comboBox_2->currentIndex() > 0 ? ui->comboBox_2->currentText() : QString());
}

void MarkSettingsWidget::updateFillWidgetShow()
{
    // The service is looked up by name and the cast is unchecked, so what is registered under this
    // name must really be a FillWidget.
    if (auto *fill = static_cast<FillWidget *>(ServiceManage::Get(QStringLiteral("FillWidget"))))
        fill->updateFillParam();
}

// ---- material test ----

void MarkSettingsWidget::onMaterialMark(QList<QGraphicsItem *> items)
{
    using namespace markpanel;
    if (!m_lib)
        return;
    m_dataType = 2;
    const s_genDataParam request = requestRecord();
    // Without autoSend the mark data is generated at once. With it, only boards for which isKqD()
    // holds go on, and they start with the preview.
    if (!autoSend) {
        m_awaitingGeneration = true;
        m_lib->genMarkData(request, items, false);
        return;
    }
    if (!isKqD())
        return;
    // The preview project goes first; the job road generates the mark data from the kept request.
    m_genParam = request;
    m_genItems.clear();
    // The QPointer turns null when the object is deleted, so a later step can tell whether the raw
    // pointer beside it is still usable. An item that is not a QObject cannot be watched and is
    // left out of the kept list, though the preview still gets it.
    for (QGraphicsItem *item : items)
        if (QObject *object = dynamic_cast<QObject *>(item))
            m_genItems.append({QPointer<QObject>(object), item});
    m_awaitingGeneration = true;
    m_lib->genPreviewProject(request, items, redOutline);
}

void MarkSettingsWidget::onMaterialFrame(QList<QGraphicsItem *> items)
{
    if (!m_lib)
        return;
    // Framing needs just the preview project, whatever autoSend says, and unlike onMaterialMark it
    // keeps no request for a later step.
    m_dataType = 1;
    m_awaitingGeneration = true;
    m_lib->genPreviewProject(requestRecord(), items, redOutline);
}
