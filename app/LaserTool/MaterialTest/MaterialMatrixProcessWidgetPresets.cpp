/*
 * Fills the preset list and moves settings between the window, the .ini files of the preset folder
 * and exchange files. The list's index handler is the one place where a preset takes effect: it
 * applies a built-in range or finds and loads the file behind the shown name, so saving and
 * importing both end by running it. Two marked separator rows divide the list, and what follows
 * the user separator gets rebuilt, which is why initDefaultPresets has to run before
 * loadPresetFiles. Several steps block the combo boxes' signals, so that handlers do not see a
 * half-changed state.
 */
#include "ConfigSettings.h"
#include "GeneralSettingWidget.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidgetForm.h"
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"
#include "ServiceManage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardItemModel>

#include <algorithm>

namespace {
// Vertical range of one built-in preset; the horizontal range is the same for all of them. The cut
// flag selects line mode, and without it the cells are filled.
struct BuiltinRange
{
    const char *name;
    double vMin, vMax;
    bool cut;
};

// A name has to equal its entry in MaterialPresetFiles::builtinNames() character for character,
// the subscript in CO₂ included. A built-in name without a row here still gets the common grid
// values, but no vertical range and no line or fill mode.
const BuiltinRange kBuiltins[] = {
    {"CO₂ - Cut test", 300, 3000, true},
    {"CO₂ - Engrave test", 3000, 30000, false},
    {"Diode - Cut test", 120, 1200, true},
    {"Diode - Engrave test", 1200, 12000, false},
};

// The separators are told by this role, not by their translated texts.
constexpr int kSeparatorRole = Qt::UserRole + 7;
// Ordinary rows hold no data under kSeparatorRole, so a valid value there is enough to recognise a
// separator of either kind.
enum Separator { BuiltinSeparator = 1, UserSeparator = 2 };

// Gives the row of the separator, or -1 if the list does not have it yet.
int separatorAt(const QComboBox *combo, Separator which)
{
    return combo->findData(int(which), kSeparatorRole);
}

// Appends the row and then marks it, so the new row is the last one, at count() - 1.
void addSeparator(QComboBox *combo, const QString &text, Separator which)
{
    combo->addItem(text);
    combo->setItemData(combo->count() - 1, int(which), kSeparatorRole);
    // A QComboBox uses a QStandardItemModel unless another model is set. With a different model
    // the row would keep its marker but stay selectable.
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        if (QStandardItem *item = model->item(combo->count() - 1))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

// Compares the whole text with regard to case, so a built-in name with anything appended counts as
// a user preset.
bool isBuiltin(const QString &text)
{
    return MaterialPresetFiles::builtinNames().contains(text);
}
} // namespace

// A failure is only logged, and the window goes on working without the folder.
void MaterialMatrixProcessWidget::ensureMaterialPresetFolderExists()
{
    if (!MaterialPresetFiles::ensurePresetFolder())
        qWarning() << "LaserTool/MaterialTest/MaterialMatrixProcessWidgetPresets.cpp ensureMaterialPresetFolderExists:"
                   << "cannot create" << MaterialPresetFiles::presetFolder();
}

// Clearing drops the user presets as well, so loadPresetFiles has to follow to bring them back.
void MaterialMatrixProcessWidget::initDefaultPresets()
{
    QComboBox *combo = ui->comboBox_preinstall;
    combo->clear();
    combo->addItem(QString());
    addSeparator(combo, tr("-----内置预设-----"), BuiltinSeparator);
    for (const QString &name : MaterialPresetFiles::builtinNames())
        combo->addItem(name);
    addSeparator(combo, tr("-----用户预设-----"), UserSeparator);
    combo->setCurrentIndex(0);
}

// Replaces the rows after the user separator with the files now in the folder, so it can be called
// again without producing duplicates.
void MaterialMatrixProcessWidget::loadPresetFiles()
{
    QComboBox *combo = ui->comboBox_preinstall;
    const int separator = separatorAt(combo, UserSeparator);
    if (separator < 0) {
        qWarning() << "未找到用户预设分隔项，无法加载预设";
        return;
    }
    // Removing from the end leaves the earlier rows in place. With four built-in names the user
    // separator is at index 6, and the loop stops at 7 entries.
    while (combo->count() > separator + 1)
        combo->removeItem(combo->count() - 1);
    // The list keeps only the display name; findPresetFile later leads from that name back to the
    // file.
    for (const QString &path : MaterialPresetFiles::presetFiles(MaterialPresetFiles::presetFolder(), true))
        combo->addItem(MaterialPresetFiles::displayName(path));
}

// Sets the grid, the two axis parameters with their ranges, and the cutting mode. The centres, the
// headline and the text switch stay as they are.
void MaterialMatrixProcessWidget::applyBuiltinPreset(const QString &name)
{
    // Ten steps suit the built-in ranges: 300 to 3000 over ten rows advances by 2700 / 9 = 300,
    // and 10 to 100 over ten columns by 10.
    ui->spinBox_vNum->setValue(10);
    ui->spinBox_hNum->setValue(10);
    ui->doubleSpinBox_vHeight->setValue(5.0);
    ui->doubleSpinBox_hWidth->setValue(5.0);
    const BuiltinRange *preset = nullptr;
    for (const BuiltinRange &b : kBuiltins)
        if (name == QString::fromUtf8(b.name))
            preset = &b;
    {
        // With both signals blocked, the first index change cannot trigger a reaction while the
        // second list still shows its old choice. The boxes are therefore updated by hand below.
        // The blockers end with this scope.
        const QSignalBlocker bv(ui->comboBox_vParameter);
        const QSignalBlocker bh(ui->comboBox_hParameter);
        ui->comboBox_vParameter->setCurrentIndex(0);
        ui->comboBox_hParameter->setCurrentIndex(1);
        updateParameterSpinBoxes(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue, ui->doubleSpinBox_vMaxValue,
                                 false);
        updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue,
                                 false);
        if (preset) {
            // Written after updateParameterSpinBoxes, because a QDoubleSpinBox clamps a value to
            // the range it has at that moment.
            ui->doubleSpinBox_vMinValue->setValue(preset->vMin);
            ui->doubleSpinBox_vMaxValue->setValue(preset->vMax);
        }
        ui->doubleSpinBox_hMinValue->setValue(10);
        ui->doubleSpinBox_hMaxValue->setValue(100);
    }
    ui->checkBox_EnableEdge->setChecked(false);
    if (preset && preset->cut)
        m_cuttingSettings->setLineMode(1, 0.0);
    else if (preset)
        m_cuttingSettings->setFillMode(0, 0.04, 0.0, 0, 1);
}

// Applies the entry that has become current. Other methods also call it directly when the preset
// must be reloaded although the index has not changed.
void MaterialMatrixProcessWidget::on_comboBox_preinstall_currentIndexChanged(int index)
{
    // The index is -1 while the list has no current entry, for instance after clear().
    if (index < 0)
        return;
    const QString text = ui->comboBox_preinstall->currentText();
    if (text.startsWith(QStringLiteral("-----")))
        return;
    qDebug() << "currentText:" << text;
    if (isBuiltin(text)) {
        applyBuiltinPreset(text);
        return;
    }
    if (text.isEmpty()) {
        // The empty entry resets only the vertical range; grid size, horizontal range and cutting
        // settings keep their values.
        ui->doubleSpinBox_vMinValue->setValue(600);
        ui->doubleSpinBox_vMaxValue->setValue(3000);
        ensureParametersDistinct();
        return;
    }
    const QString path = MaterialPresetFiles::findPresetFile(MaterialPresetFiles::presetFolder(), text);
    if (path.isEmpty()) {
        qWarning() << "预设文件不存在，移除项：" << path;
        // The file has gone since the list was filled. Removing the current row makes QComboBox
        // choose a neighbour, and this handler then runs again for that one.
        ui->comboBox_preinstall->removeItem(index);
        return;
    }
    applyPresetFile(path);
}

// Loads the cutting settings first and the window's own keys second. Parameter indexes from the
// file are checked before use, since they may not fit the lists.
void MaterialMatrixProcessWidget::applyPresetFile(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    m_cuttingSettings->loadFromSettings(settings);
    judgeSourceShowPulse();
    const MaterialPresetFiles::PresetValues p = MaterialPresetFiles::readWindowKeys(settings);
    // Returns a usable index. In a list of six, 9 becomes 1; a list with one entry gives 0 and an
    // empty one gives -1.
    auto corrected = [](int index, QComboBox *combo, const char *what, bool &fixed) {
        if (index >= 0 && index < combo->count())
            return index;
        qWarning() << what << index << "无效，自动修正";
        fixed = true;
        return combo->count() >= 2 ? 1 : combo->count() - 1;
    };
    bool vFixed = false, hFixed = false;
    const int v = corrected(p.vertical.parameterIndex, ui->comboBox_vParameter, "垂直参数索引", vFixed);
    int h = corrected(p.horizontal.parameterIndex, ui->comboBox_hParameter, "水平参数索引", hFixed);
    {
        const QSignalBlocker bv(ui->comboBox_vParameter);
        const QSignalBlocker bh(ui->comboBox_hParameter);
        ui->comboBox_vParameter->setCurrentIndex(v);
        // Both axes must not vary the same parameter, so the horizontal one gives way: 1 and 1
        // becomes 1 and 0, while 0 and 0 becomes 0 and 1.
        if (v == h && ui->comboBox_hParameter->count() >= 2)
            h = v == 0 ? 1 : 0;
        ui->comboBox_hParameter->setCurrentIndex(h);
        updateParameterSpinBoxes(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue, ui->doubleSpinBox_vMaxValue,
                                 false);
        updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue,
                                 false);
        // The values from the file come after the boxes have been updated for the new parameters,
        // otherwise they could be overwritten or clamped to the old range.
        ui->spinBox_vNum->setValue(p.vertical.num);
        ui->spinBox_hNum->setValue(p.horizontal.num);
        ui->doubleSpinBox_vMinValue->setValue(p.vertical.minValue);
        ui->doubleSpinBox_vMaxValue->setValue(p.vertical.maxValue);
        ui->doubleSpinBox_vHeight->setValue(p.vertical.size);
        ui->doubleSpinBox_vYCenter->setValue(p.vertical.centre);
        ui->doubleSpinBox_hMinValue->setValue(p.horizontal.minValue);
        ui->doubleSpinBox_hMaxValue->setValue(p.horizontal.maxValue);
        ui->doubleSpinBox_hWidth->setValue(p.horizontal.size);
        ui->doubleSpinBox_hXCenter->setValue(p.horizontal.centre);
        ui->checkBox_EnableText->setChecked(p.enableText);
        ui->checkBox_EnableEdge->setChecked(p.enableEdge);
    }
    // The index change was made with signals blocked, so after a correction the handler has to be
    // called explicitly.
    if (vFixed)
        onComboVParameterChanged(v);
    if (hFixed)
        onComboHParameterChanged(ui->comboBox_hParameter->currentIndex());
    ensureParametersDistinct();
}

// Writes the current settings to a file and then selects the preset. Returns false only when
// writing fails; a name that yields no file base is skipped without a message and returns true.
bool MaterialMatrixProcessWidget::savePresetAs(const QString &name)
{
    const QString base = MaterialPresetFiles::fileBase(name, true);
    if (base.isEmpty())
        return true;
    MaterialPresetFiles::ensurePresetFolder();
    // The file name comes from fileBase, while the name as typed is stored inside the file as
    // displayName.
    const QString path = MaterialPresetFiles::presetFolder() + QLatin1Char('/') + base + QStringLiteral(".ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        // An existing file of the same name is emptied first, so no old keys survive beside the
        // new ones.
        settings.clear();
        MaterialPresetFiles::PresetValues v;
        v.displayName = name;
        v.vertical = {ui->spinBox_vNum->value(), ui->comboBox_vParameter->currentIndex(),
                      ui->doubleSpinBox_vMinValue->value(), ui->doubleSpinBox_vMaxValue->value(),
                      ui->doubleSpinBox_vHeight->value(), ui->doubleSpinBox_vYCenter->value()};
        v.horizontal = {ui->spinBox_hNum->value(), ui->comboBox_hParameter->currentIndex(),
                        ui->doubleSpinBox_hMinValue->value(), ui->doubleSpinBox_hMaxValue->value(),
                        ui->doubleSpinBox_hWidth->value(), ui->doubleSpinBox_hXCenter->value()};
        v.enableText = ui->checkBox_EnableText->isChecked();
        v.enableEdge = ui->checkBox_EnableEdge->isChecked();
        MaterialPresetFiles::writeWindowKeys(settings, v);
        m_cuttingSettings->saveToSettings(settings);
        // QSettings may delay writing, so status() tells about the file only after sync(). The
        // enclosing scope also closes this object before the handler below reads the file back.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            qWarning() << "LaserTool/MaterialTest/MaterialMatrixProcessWidgetPresets.cpp savePresetAs: cannot write"
                       << path;
            QMessageBox::warning(this, tr("错误"), tr("预设保存失败：%1").arg(path));
            return false;
        }
    }
    QComboBox *combo = ui->comboBox_preinstall;
    // Case matters here, so "Steel" and "steel" are two entries. Saving under an existing name
    // reuses its row, and a new name goes to the end, unsorted.
    int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(name);
        index = combo->count() - 1;
    }
    // setCurrentIndex emits nothing if the index stays the same, so that case calls the handler
    // itself. Either way the new file gets loaded.
    if (combo->currentIndex() == index)
        on_comboBox_preinstall_currentIndexChanged(index);
    else
        combo->setCurrentIndex(index);
    return true;
}

// Opens the dialog without waiting for it; saving happens when sendContent arrives. The result of
// savePresetAs can be ignored, as it reports a failed write itself.
void MaterialMatrixProcessWidget::on_SavePreinstallBtn_clicked()
{
    auto *dialog = new GeneralSettingWidget(tr("预设名称"), tr("预设名称"), this);
    dialog->setObjectName(QStringLiteral("presetNameDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QString prefill = ui->comboBox_preinstall->currentText();
    // The suffix turns the suggestion into a user name, which the list handler will look up as a
    // file.
    if (isBuiltin(prefill))
        prefill += tr("(副本)");
    dialog->SetLineEditContent(prefill);
    connect(dialog, &GeneralSettingWidget::sendContent, this, [this](const QString &name) { savePresetAs(name); });
    dialog->show();
}

void MaterialMatrixProcessWidget::on_DeletePresetBtn_clicked()
{
    QComboBox *combo = ui->comboBox_preinstall;
    const int index = combo->currentIndex();
    const QString text = combo->currentText();
    // Only user presets have a file to delete, so the empty entry, separators and built-in names
    // end here.
    if (index < 0 || text.isEmpty() || combo->itemData(index, kSeparatorRole).isValid() || isBuiltin(text))
        return;
    QMessageBox box(QMessageBox::Question, tr("删除材料测试预设"), tr("您确定要删除预设 %1 吗？").arg(text),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("deletePresetBox"));
    QPushButton *yes = box.addButton(tr("是"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("否"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setMinimumSize(600, 250);
    box.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10));
    yes->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                      "QPushButton:hover{background-color: #02b5ec;}"));
    no->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: #f0f0f0;color: #333333;border: 1px solid #d0d0d0;border-radius: 4px;}"
        "QPushButton:hover{background-color: #e0e0e0;}"));
    yes->setMinimumSize(40, 25);
    no->setMinimumSize(40, 25);
    box.exec();
    // Closing the box by any other means than the yes button also keeps the preset.
    if (box.clickedButton() != yes)
        return;
    const QString path = MaterialPresetFiles::findPresetFile(MaterialPresetFiles::presetFolder(), text);
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qWarning() << "删除文件失败：" << path;
    // Neither the removal nor the jump to the empty entry may run the handler, so the controls
    // keep showing the deleted preset's values.
    const QSignalBlocker block(combo);
    combo->removeItem(index);
    combo->setCurrentIndex(0);
}

// Prefers the folder remembered from the last import and falls back to the data folder if none is
// stored or it no longer exists.
QString MaterialMatrixProcessWidget::exchangeStartFolder() const
{
    QString folder;
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings"))))
        folder = settings->Get(QStringLiteral("System"), QStringLiteral("MaterialTesting")).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = MaterialPresetFiles::dataFolder();
    return folder;
}

void MaterialMatrixProcessWidget::on_ExportPresetBtn_clicked()
{
    auto *dialog = new ExportMaterialTestingWidget(this);
    dialog->setStartFolder(exchangeStartFolder());
    dialog->show();
}

void MaterialMatrixProcessWidget::on_ImportPresetBtn_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("选择导入文件"), exchangeStartFolder(),
                                                      tr("OTMT 文件 (*.otmt)"));
    if (path.isEmpty())
        return;
    // The file is read completely before the dialog opens, so an unreadable one ends with a
    // message and no list to choose from.
    const MaterialPresetFiles::ExchangeRead read = MaterialPresetFiles::readExchangeFile(path);
    if (!read.error.isEmpty()) {
        QMessageBox::warning(this, tr("错误"), read.error, QMessageBox::Ok);
        return;
    }
    auto *dialog = new ExportMaterialTestingWidget(this);
    dialog->setImportMode();
    dialog->setImportPresets(read.presets);
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is captured by value because the signal arrives after this method has returned.
    connect(dialog, &ExportMaterialTestingWidget::importFinished, this,
            [this, folder](const QList<QString> &names) { mergeImportedPresets(names, folder); });
    dialog->show();
}

// Takes the imported names into the user part of the list and remembers the folder for the next
// exchange. Only names arrive here; their settings come from the files when an entry is selected.
void MaterialMatrixProcessWidget::mergeImportedPresets(const QStringList &names, const QString &exchangeFolder)
{
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("MaterialTesting"), exchangeFolder);
        settings->sync();
    }
    QComboBox *combo = ui->comboBox_preinstall;
    int separator = separatorAt(combo, UserSeparator);
    if (separator < 0) {
        addSeparator(combo, tr("-----用户预设-----"), UserSeparator);
        separator = combo->count() - 1;
    }
    QStringList user;
    for (int i = separator + 1; i < combo->count(); ++i)
        user << combo->itemText(i);
    // Existing B and D with imported C and B give B, D, C, B, then B, D, C without the duplicate,
    // and B, C, D once sorted.
    user << names;
    user.removeDuplicates();
    // A case-sensitive comparison goes by character code, so "Zinc" comes before "acrylic".
    std::sort(user.begin(), user.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    {
        const QSignalBlocker block(combo);
        // Text and index are saved before the rows go, because removing the current row changes
        // both.
        const QString current = combo->currentText();
        const int currentIndex = combo->currentIndex();
        while (combo->count() > separator + 1)
            combo->removeItem(combo->count() - 1);
        combo->addItems(user);
        // A user preset can have moved through sorting: with the separator at 6 and the name third
        // in the list, it is now at 6 + 1 + 2 = 9. Entries up to the separator never move.
        if (currentIndex > separator)
            combo->setCurrentIndex(separator + 1 + user.indexOf(current));
    }
    // Signals were blocked, and the import may concern the very preset that is selected, so it is
    // applied again even if the index is unchanged.
    on_comboBox_preinstall_currentIndexChanged(combo->currentIndex());
}

// The type is also the number of the settings set: 0 for the cells, 1 for the text, 2 for the
// edge. The state is saved before the dialog runs, so that a result of 0, which QDialog gives on
// rejection, can undo the edits.
void MaterialMatrixProcessWidget::editCuttingSet(int type)
{
    m_cuttingSettings->setWindowType(type);
    m_cuttingSettings->saveState();
    if (m_cuttingSettings->exec() == 0)
        m_cuttingSettings->restoreState();
}

void MaterialMatrixProcessWidget::on_EditMaterialSettingBtn_clicked()
{
    editCuttingSet(0);
}

void MaterialMatrixProcessWidget::on_EditorialTextSettingBtn_clicked()
{
    editCuttingSet(1);
}

void MaterialMatrixProcessWidget::on_EditingEdgeSettingBtn_clicked()
{
    editCuttingSet(2);
}
