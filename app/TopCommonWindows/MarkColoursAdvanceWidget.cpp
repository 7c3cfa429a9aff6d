#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "FileSuffix.h"

#include "GeneralSettingWidget.h"
#include "TopCommonWindows/ModifyColorsParameters.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

const QString kYesStyle = QStringLiteral(
    "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;padding: 5px 10px;}"
    "QPushButton:hover{background-color: #02b5ec;}");
const QString kNoStyle = QStringLiteral(
    "QPushButton {background-color: #6c757d;color: white;border-radius: 4px;padding: 5px 10px;}"
    "QPushButton:hover{background-color: #5a6268;}");

} // namespace

MarkColoursAdvanceWidget::MarkColoursAdvanceWidget(QWidget *parent)
    : QWidget(parent)
    , m_configFilePath(ColourTable::userTablePath())
{
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("高级"));
    colorBtn->setEnabled(false);
    QDir().mkpath(QFileInfo(m_configFilePath).absolutePath());
    listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(listView, &QListView::clicked, this, &MarkColoursAdvanceWidget::onListViewItemClicked);
}

MarkColoursAdvanceWidget::~MarkColoursAdvanceWidget() = default;

void MarkColoursAdvanceWidget::buildForm()
{
    setObjectName(QStringLiteral("MarkColoursAdvanceWidget"));
    resize(600, 591);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#MarkColoursAdvanceWidget{background-color:#ffffff;}"
        "QPushButton{min-height:31px;background-color:#ffffff;color:#158cc5;border:1px solid #158cc5;"
        "border-radius:3px;padding:0 8px;}"
        "QPushButton:hover{background-color:#158cc5;color:#ffffff;}"
        "QPushButton:disabled{color:#a0a0a0;border-color:#c8c8c8;background-color:#f0f0f0;}"
        "QListView{border:1px solid #d8d8d8;}QListView::item{min-height:28px;}"
        "QListView::item:selected{background-color:#158cc5;color:#ffffff;}"));
    auto *grid = new QGridLayout(this);
    listView = new QListView(this);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new QStringListModel(this);
    listView->setModel(m_model);
    grid->addWidget(listView, 0, 0);

    auto *column = new QVBoxLayout;
    auto *swatchRow = new QHBoxLayout;
    label = new QLabel(tr("颜色色号："), this);
    label->setObjectName(QStringLiteral("label"));
    colorBtn = new QPushButton(this);
    colorBtn->setObjectName(QStringLiteral("colorBtn"));
    colorBtn->setMinimumSize(31, 31);
    colorBtn->setMaximumSize(31, 31);
    swatchRow->addWidget(label);
    swatchRow->addStretch(1);
    swatchRow->addWidget(colorBtn);
    column->addLayout(swatchRow);
    auto button = [this, column](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(31);
        column->addWidget(b);
        return b;
    };
    addBtn = button("addBtn", tr("添加"));
    ModifyColorBtn = button("ModifyColorBtn", tr("修改颜色色号"));
    ModifyColorNameBtn = button("ModifyColorNameBtn", tr("修改色号名称"));
    ModifyMarkBtn = button("ModifyMarkBtn", tr("修改标刻参数"));
    ModifyFillParam = button("ModifyFillParam", tr("修改填充参数"));
    deleteBtn = button("deleteBtn", tr("删除"));
    ImportBtn = button("ImportBtn", tr("导入配置文件"));
    ExportBtn = button("ExportBtn", tr("导出配置文件"));
    column->addStretch(1);
    okBtn = button("okBtn", tr("确定"));
    grid->addLayout(column, 0, 1);
    grid->setColumnStretch(0, 6);
    grid->setColumnStretch(1, 2);
}

int MarkColoursAdvanceWidget::keyOfRow(int row) const
{
    if (row < 0 || row >= m_colourTable.size())
        return -1;
    return std::next(m_colourTable.cbegin(), row).key();
}

void MarkColoursAdvanceWidget::showSwatch(const QColor &color)
{
    colorBtn->setStyleSheet(
        QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue()));
}

void MarkColoursAdvanceWidget::clearSwatch()
{
    colorBtn->setStyleSheet(QString());
}

void MarkColoursAdvanceWidget::showParamsList()
{
    m_colourTable = ColourTable::loadColourTable(m_configFilePath);
    translateColorName();
    updateListView();
    connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MarkColoursAdvanceWidget::updateButtonStates, Qt::UniqueConnection);
    if (m_model->rowCount() > 0) {
        listView->setCurrentIndex(m_model->index(0));
        showSwatch(m_colourTable.first().color);
    }
    updateButtonStates();
}

void MarkColoursAdvanceWidget::updateListView()
{
    QStringList names;
    for (const colourParam &entry : std::as_const(m_colourTable))
        names << entry.colorName;
    m_model->setStringList(names);
}

void MarkColoursAdvanceWidget::translateColorName()
{
    ColourTable::translateColorNames(m_colourTable);
}

void MarkColoursAdvanceWidget::onListViewItemClicked(const QModelIndex &index)
{
    if (listView->selectionModel()->selectedIndexes().size() != 1)
        return;
    const int key = keyOfRow(index.row());
    if (key >= 0)
        showSwatch(m_colourTable.value(key).color);
}

void MarkColoursAdvanceWidget::updateButtonStates()
{
    const QModelIndexList selected = listView->selectionModel()->selectedIndexes();
    const qsizetype n = selected.size();
    addBtn->setEnabled(n <= 1);
    for (QPushButton *b : {ModifyColorBtn, ModifyColorNameBtn, ModifyMarkBtn, ModifyFillParam})
        b->setEnabled(n == 1);
    deleteBtn->setEnabled(n >= 1);
    const int key = n == 1 ? keyOfRow(selected.first().row()) : -1;
    if (key >= 0)
        showSwatch(m_colourTable.value(key).color);
    else
        clearSwatch();
}

bool MarkColoursAdvanceWidget::reportWrite(bool ok)
{
    if (!ok)
        showCustomMessage(tr("无法写入配置文件：%1").arg(QDir::toNativeSeparators(m_configFilePath)));
    return ok;
}

bool MarkColoursAdvanceWidget::saveMarkParamToConfig(int key, const MARK_PARAM &param)
{
    return reportWrite(ColourTable::saveMarkParam(m_configFilePath, key, param));
}

bool MarkColoursAdvanceWidget::saveFillParamToConfig(int key, const fillParam &param)
{
    return reportWrite(ColourTable::saveFillParam(m_configFilePath, key, param));
}

bool MarkColoursAdvanceWidget::saveColorToConfig(int key, const QColor &color)
{
    return reportWrite(ColourTable::saveColor(m_configFilePath, key, color));
}

bool MarkColoursAdvanceWidget::saveColorNameToConfig(int key, const QString &name)
{
    return reportWrite(ColourTable::saveColorName(m_configFilePath, key, name));
}

bool MarkColoursAdvanceWidget::deleteFromConfig(int key)
{
    return reportWrite(ColourTable::deleteEntry(m_configFilePath, key));
}

void MarkColoursAdvanceWidget::selectKey(int key)
{
    const int row = int(std::distance(m_colourTable.cbegin(), m_colourTable.constFind(key)));
    if (row >= 0 && row < m_model->rowCount())
        listView->setCurrentIndex(m_model->index(row));
}

void MarkColoursAdvanceWidget::on_addBtn_clicked()
{
    // A new entry never reuses a key a saved project may still name.
    const int key = ColourTable::allocateKey(m_configFilePath);
    if (!reportWrite(key >= 0))
        return;
    qDebug() << "newIndex:" << key;
    colourParam entry;
    entry.markParam.ddelay = 400;
    entry.markParam.dpi = 600;
    entry.markParam.pluse = 100;
    entry.fillParam.enableFill = true;
    entry.fillParam.enableOutline = true;
    entry.fillParam.type = 0;
    entry.fillParam.dist = 0.04f;
    entry.fillParam.angle = 90;
    entry.fillParam.indent = 0.04;
    entry.fillParam.index = 0;
    entry.color = QColor(Qt::black);
    entry.colorName = tr("新颜色%1").arg(qint64(key) + 1);
    m_colourTable.insert(key, entry);
    const bool written = saveMarkParamToConfig(key, entry.markParam) && saveFillParamToConfig(key, entry.fillParam)
                         && saveColorToConfig(key, entry.color) && saveColorNameToConfig(key, entry.colorName);
    if (!written) {
        m_colourTable.remove(key);
        ColourTable::deleteEntry(m_configFilePath, key);
        return;
    }
    updateListView();
    if (m_model->rowCount() > 0) {
        listView->setCurrentIndex(m_model->index(m_model->rowCount() - 1));
        showSwatch(entry.color);
    }
    qDebug() << "添加新颜色参数，索引:" << key << "名称:" << entry.colorName;
    updateButtonStates();
}

int MarkColoursAdvanceWidget::currentKey()
{
    const QModelIndex index = listView->currentIndex();
    if (!index.isValid()) {
        showCustomMessage(tr("请先选择一个颜色项"));
        return -1;
    }
    const int key = keyOfRow(index.row());
    if (key < 0)
        showCustomMessage(tr("选中的项无效"));
    return key;
}

void MarkColoursAdvanceWidget::on_ModifyColorBtn_clicked()
{
    const int key = currentKey();
    if (key < 0)
        return;
    const QColor color = QColorDialog::getColor(m_colourTable.value(key).color, this, tr("选择颜色"));
    if (!color.isValid())
        return;
    if (!saveColorToConfig(key, color))
        return;
    m_colourTable[key].color = color;
    showSwatch(color);
}

void MarkColoursAdvanceWidget::on_ModifyColorNameBtn_clicked()
{
    const int key = currentKey();
    if (key < 0)
        return;
    auto *dialog = new GeneralSettingWidget(tr("设置颜色名称"), tr("颜色名称"), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &GeneralSettingWidget::sendContent, this, [this, key](const QString &text) {
        if (text.isEmpty() || !m_colourTable.contains(key))
            return;
        if (!saveColorNameToConfig(key, text))
            return;
        m_colourTable[key].colorName = text;
        updateListView();
        selectKey(key);
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->SetLineEditContent(m_colourTable.value(key).colorName);
}

void MarkColoursAdvanceWidget::on_ModifyMarkBtn_clicked()
{
    const int key = currentKey();
    if (key < 0)
        return;
    auto *dialog = new ModifyColorsParameters(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const colourParam entry = m_colourTable.value(key);
    dialog->DisplayRelativeParameters(0, key, entry.markParam, entry.fillParam);
    connect(dialog, &ModifyColorsParameters::modifyMarkParam, this, [this](const MARK_PARAM &param, int k) {
        if (m_colourTable.contains(k) && saveMarkParamToConfig(k, param))
            m_colourTable[k].markParam = param;
    });
    dialog->show();
}

void MarkColoursAdvanceWidget::on_ModifyFillParam_clicked()
{
    const int key = currentKey();
    if (key < 0)
        return;
    auto *dialog = new ModifyColorsParameters(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const colourParam entry = m_colourTable.value(key);
    dialog->DisplayRelativeParameters(1, key, entry.markParam, entry.fillParam);
    connect(dialog, &ModifyColorsParameters::modifyFillParam, this, [this](const fillParam &param, int k) {
        if (m_colourTable.contains(k) && saveFillParamToConfig(k, param))
            m_colourTable[k].fillParam = param;
    });
    dialog->show();
}

bool MarkColoursAdvanceWidget::confirm(const QString &title, const QString &text, const QString &yesText,
                                       bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setStyleSheet(QStringLiteral("QMessageBox {background-color: white;}"
                                     "QMessageBox QLabel {font-size: 14px;color: #333333;}"));
    QAbstractButton *yes = box.button(QMessageBox::Yes);
    QAbstractButton *no = box.button(QMessageBox::No);
    yes->setText(yesText);
    yes->setStyleSheet(kYesStyle);
    no->setText(tr("取消"));
    no->setStyleSheet(kNoStyle);
    return box.exec() == QMessageBox::Yes;
}

void MarkColoursAdvanceWidget::on_deleteBtn_clicked()
{
    const QModelIndexList selected = listView->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        showCustomMessage(tr("请先选择要删除的颜色项"));
        return;
    }
    QString question;
    if (selected.size() == 1) {
        const int key = keyOfRow(selected.first().row());
        question = key >= 0 ? tr("确定要删除颜色\"%1\"吗？此操作不可撤销。").arg(m_colourTable.value(key).colorName)
                            : tr("确定要删除当前选中的颜色吗？此操作不可撤销。");
    } else {
        question = tr("确定要删除选中的 %1 个颜色吗？此操作不可撤销。").arg(selected.size());
    }
    if (!confirm(tr("确认删除"), question, tr("确定"), false))
        return;
    QList<int> keys;
    for (const QModelIndex &index : selected) {
        const int key = keyOfRow(index.row());
        if (key >= 0)
            keys << key;
    }
    // The other entries keep their keys: regions of saved projects refer to them.
    for (int key : std::as_const(keys)) {
        if (!deleteFromConfig(key))
            break;
        m_colourTable.remove(key);
    }
    updateListView();
    listView->clearSelection();
    updateButtonStates();
    if (m_colourTable.isEmpty())
        clearSwatch();
    qDebug() << "删除颜色参数完成，共删除" << selected.size() << "项";
}

void MarkColoursAdvanceWidget::on_ImportBtn_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("导入色号配置"), QString(), tr("配置文件 (*.ini)"));
    if (!file.isEmpty())
        importFrom(file);
}

bool MarkColoursAdvanceWidget::importFrom(const QString &file)
{
    if (!confirm(tr("确认导入"), tr("导入新配置将覆盖当前所有色号设置。\n此操作不可撤销，确定继续吗？"),
                 tr("确定导入"), true))
        return false;
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        showCustomMessage(tr("选中的文件无效。"));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_configFilePath).absolutePath())) {
        showCustomMessage(tr("无法创建配置目录。"));
        return false;
    }
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        showCustomMessage(tr("无法读取源文件：%1").arg(source.errorString()));
        return false;
    }
    if (source.size() > ColourTable::kMaxImportBytes) {
        showCustomMessage(tr("导入文件过大（超过16 MiB），已拒绝导入。"));
        return false;
    }
    source.close();
    QString error;
    // Written beside the table and renamed into place: a failure leaves the old table as it was.
    if (!ColourTable::importTable(file, m_configFilePath, &error)) {
        showCustomMessage(tr("无法写入配置文件：%1").arg(error));
        return false;
    }
    showParamsList();
    showCustomMessage(tr("配置文件导入成功！界面已刷新。"));
    return true;
}

void MarkColoursAdvanceWidget::on_ExportBtn_clicked()
{
    const QString target = FileSuffix::ensure(QFileDialog::getSaveFileName(this, tr("导出色号配置"),
                                                                           QStringLiteral("ColourParamList.ini"),
                                                                           tr("配置文件 (*.ini)")),
                                              QStringLiteral("ini"));
    if (!target.isEmpty())
        exportTo(target);
}

bool MarkColoursAdvanceWidget::exportTo(const QString &target)
{
    if (!QFileInfo::exists(m_configFilePath)) {
        showCustomMessage(tr("未找到当前配置文件，无法导出。"));
        return false;
    }
    QString error;
    if (!ColourTable::exportTable(m_configFilePath, target, &error)) {
        qWarning() << "导出失败" << target << error;
        showCustomMessage(tr("导出失败，请检查目标路径是否有权限。"));
        return false;
    }
    showCustomMessage(tr("配置文件已成功导出！"));
    return true;
}

void MarkColoursAdvanceWidget::showCustomMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::Ok, this);
    box.setMinimumSize(500, 100);
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    ok->setText(tr("确定"));
    ok->setMinimumSize(40, 25);
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                     "QPushButton:hover{background-color: #02b5ec;}"));
    box.exec();
}

void MarkColoursAdvanceWidget::on_okBtn_clicked()
{
    close();
}

void MarkColoursAdvanceWidget::closeEvent(QCloseEvent *event)
{
    emit updateColorsCombobox();
    QWidget::closeEvent(event);
}
