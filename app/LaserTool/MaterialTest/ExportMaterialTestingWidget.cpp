/*
 * Runs one modal dialog in two directions over the same check list and action button. For export,
 * the rows come from the preset folder and carry their file path in Qt::UserRole; pressing the
 * button packs the checked files into one JSON array and writes it to the chosen path. For import,
 * the owner calls setImportMode and setImportPresets, the rows then hold names only, and the
 * checked names are looked up in the stored array. A completed transfer in either direction closes
 * the widget, which also deletes it, so outside pointers to it end there.
 */
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"
#include "FileSuffix.h"

#include "ConfigSettings.h"
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"
#include "ServiceManage.h"

#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonObject>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

ExportMaterialTestingWidget::ExportMaterialTestingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ExportMaterialTestingWidget"));
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // close() only schedules the deletion through the event loop, so the statements that follow
    // close() in a method still run on a live object.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(403, 432);
    setStyleSheet(QStringLiteral("QWidget#ExportMaterialTestingWidget{background:white;}"
                                 "QPushButton#ExportBtn:disabled{border:1px solid rgb(145,145,145);"
                                 "background:rgb(145,145,145);color:white;}"));
    auto *grid = new QGridLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget_presets"));
    grid->addWidget(m_list, 0, 0, 2, 2);
    auto *side = new QVBoxLayout;
    // Each object name must match the middle part of its on_..._clicked slot letter for letter,
    // because connectSlotsByName pairs them by that text alone.
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(91, 25);
        return b;
    };
    side->addWidget(button("CheckAllBtn", tr("全选")));
    side->addWidget(button("SelectNothingBtn", tr("全不选")));
    side->addWidget(button("InvertSelectionBtn", tr("反选")));
    side->addStretch(1);
    grid->addLayout(side, 0, 2);
    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    m_exportBtn = button("ExportBtn", tr("导出"));
    actions->addWidget(m_exportBtn);
    actions->addWidget(button("CancleBtn", QStringLiteral("Cancle")));
    grid->addLayout(actions, 2, 0, 1, 3);
    // Finds only children that already exist, so it has to come after the last button is created.
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(tr("导出材料测试预设"));
    loadPresetFilesToCheckableList();
    // Connected after the first fill, so the new rows do not call the slot one by one; the button
    // is therefore disabled by hand below, matching a list with nothing checked.
    connect(m_list, &QListWidget::itemChanged, this, &ExportMaterialTestingWidget::updateExportButtonState);
    m_exportBtn->setEnabled(false);
}

void ExportMaterialTestingWidget::loadPresetFilesToCheckableList()
{
    const QString folder = MaterialPresetFiles::presetFolder();
    if (!QFileInfo(folder).isDir())
        return;
    m_list->clear();
    for (const QString &path : MaterialPresetFiles::presetFiles(folder, false)) {
        // The text stops at the first dot, so "a.b.json" shows as "a". Export goes by the full
        // path in Qt::UserRole, and two rows with equal text still lead to their own files.
        auto *item = new QListWidgetItem(QFileInfo(path).baseName(), m_list);
        item->setData(Qt::UserRole, path);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void ExportMaterialTestingWidget::setImportMode()
{
    m_importMode = true;
    m_exportBtn->setText(tr("导入"));
    setWindowTitle(tr("导入材料测试预设"));
}

void ExportMaterialTestingWidget::setImportPresets(const QJsonArray &presets)
{
    m_presets = presets;
    // Holds back itemChanged while rows are added, so the button state is worked out once at the
    // end. The view still refreshes, as its model's signals are not blocked.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const QJsonValue &element : presets) {
        const QJsonValue name = element.toObject().value(QStringLiteral("name"));
        auto *item = new QListWidgetItem(name.isString() ? name.toString() : QString(), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    updateExportButtonState();
}

void ExportMaterialTestingWidget::updateExportButtonState()
{
    bool any = false;
    for (int i = 0; i < m_list->count() && !any; ++i)
        any = m_list->item(i)->checkState() == Qt::Checked;
    m_exportBtn->setEnabled(any);
}

void ExportMaterialTestingWidget::setAllChecks(int how)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (!(item->flags() & Qt::ItemIsUserCheckable))
            continue;
        // With how == 2, checked and unchecked rows swap; with 0 or 1 the old state plays no part.
        const bool checked = how == 2 ? item->checkState() != Qt::Checked : how == 1;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    updateExportButtonState();
}

void ExportMaterialTestingWidget::on_CheckAllBtn_clicked()
{
    setAllChecks(1);
}

void ExportMaterialTestingWidget::on_SelectNothingBtn_clicked()
{
    setAllChecks(0);
}

void ExportMaterialTestingWidget::on_InvertSelectionBtn_clicked()
{
    setAllChecks(2);
}

void ExportMaterialTestingWidget::on_CancleBtn_clicked()
{
    close();
}

void ExportMaterialTestingWidget::importChecked()
{
    QList<QJsonObject> collected;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // Rows keep no index into m_presets, so the entry is found again by name. A missing or
        // non-string name must become an empty string here exactly as in setImportPresets, or its
        // row would match nothing.
        for (const QJsonValue &element : std::as_const(m_presets)) {
            const QJsonValue name = element.toObject().value(QStringLiteral("name"));
            if ((name.isString() ? name.toString() : QString()) == item->text()) {
                collected << element.toObject();
                break;
            }
        }
    }
    if (collected.isEmpty())
        return;
    QStringList failed;
    const QStringList written = MaterialPresetFiles::importPresets(MaterialPresetFiles::presetFolder(), collected,
                                                                   QDateTime::currentDateTime(), &failed);
    // A partial failure does not stop the import: after the warning is dismissed, the names that
    // were written are still emitted and the dialog closes.
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("错误"), tr("以下预设无法写入：%1").arg(failed.join(QStringLiteral("、"))));
    emit importFinished(written);
    close();
}

// True does not prove that a file was written: with no checked, existing preset it returns true
// and leaves the dialog open. A failed write also leaves it open, with the selection intact.
bool ExportMaterialTestingWidget::exportTo(QString path)
{
    QJsonArray presets;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        const QString file = item->data(Qt::UserRole).toString();
        if (item->checkState() == Qt::Checked && QFileInfo::exists(file))
            presets.append(MaterialPresetFiles::presetToJson(file));
    }
    if (presets.isEmpty())
        return true;
    // "a.OTMT" stays as it is, while "a.json" becomes "a.json.otmt".
    if (!path.endsWith(QStringLiteral(".otmt"), Qt::CaseInsensitive))
        path += QStringLiteral(".otmt");
    if (!MaterialPresetFiles::writeExchangeFile(path, presets)) {
        qWarning() << "LaserTool/MaterialTest/ExportMaterialTestingWidget.cpp exportTo: cannot write" << path;
        QMessageBox::warning(this, tr("错误"), tr("无法写入文件：%1").arg(path));
        return false;
    }
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("MaterialTesting"), QFileInfo(path).absolutePath());
        settings->sync();
    }
    close();
    return true;
}

void ExportMaterialTestingWidget::on_ExportBtn_clicked()
{
    if (m_importMode) {
        importChecked();
        return;
    }
    // Applies the same two conditions as exportTo, so no file dialog appears when the checked
    // files have since vanished from disk.
    bool any = false;
    for (int i = 0; i < m_list->count() && !any; ++i)
        any = m_list->item(i)->checkState() == Qt::Checked
              && QFileInfo::exists(m_list->item(i)->data(Qt::UserRole).toString());
    if (!any)
        return;
    const QString path = FileSuffix::ensure(
        QFileDialog::getSaveFileName(this, tr("导出预设文件"), m_startFolder, tr("OTMT 文件 (*.otmt)")), QStringLiteral("otmt"));
    if (path.isEmpty())
        return;
    // The result needs no handling here, since exportTo shows its own warning on failure.
    exportTo(path);
}
