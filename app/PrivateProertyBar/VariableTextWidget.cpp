#include "PrivateProertyBar/VariableTextWidget.h"
#include "ui_VariableTextWidget.h"

#include "ConfigSettings.h"
#include "Gravcore.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "ServiceManage.h"
#include "TopCommonWindows/ItemArrayDialog.h"

#include <QDebug>
#include <QListWidgetItem>

namespace {
const char *const kSource = "PrivateProertyBar/VariableTextWidget.cpp";

constexpr int KindRole = Qt::UserRole;
constexpr int ValueRole = Qt::UserRole + 1;
constexpr int IndexRole = Qt::UserRole + 2;

// Row prefixes: as inserted from the dialog, and as rebuilt from a shape.
const char *const kInsertPrefixes[] = {
    QT_TRANSLATE_NOOP("VariableTextWidget", "固定文本:"),   QT_TRANSLATE_NOOP("VariableTextWidget", "序列号:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "日期:"),       QT_TRANSLATE_NOOP("VariableTextWidget", "文件读取:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "随机码:"),     "SYS:",
    QT_TRANSLATE_NOOP("VariableTextWidget", "时间:"),       QT_TRANSLATE_NOOP("VariableTextWidget", "控制台:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "扫码:"),       QT_TRANSLATE_NOOP("VariableTextWidget", "网络Tcp:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "自定义文件:"), QT_TRANSLATE_NOOP("VariableTextWidget", "网址:"),
};
const char *const kRebuiltPrefixes[] = {
    QT_TRANSLATE_NOOP("VariableTextWidget", "固定文本:"), QT_TRANSLATE_NOOP("VariableTextWidget", "序列号:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "日期:"),     QT_TRANSLATE_NOOP("VariableTextWidget", "文件读取:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "随机码:"),   QT_TRANSLATE_NOOP("VariableTextWidget", "系统变量:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "跳变:"),     QT_TRANSLATE_NOOP("VariableTextWidget", "网络变量:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "扫描码:"),   QT_TRANSLATE_NOOP("VariableTextWidget", "TCP变量:"),
    QT_TRANSLATE_NOOP("VariableTextWidget", "自定义输入:"), QT_TRANSLATE_NOOP("VariableTextWidget", "HTTP变量:"),
};

// An element holds one pair; one without any counts as an unknown kind with no text.
int kindOf(const QMap<int, QString> &element)
{
    return element.isEmpty() ? -1 : element.firstKey();
}
QString nameOf(const QMap<int, QString> &element)
{
    return element.isEmpty() ? QString() : element.first();
}

// Exchanges the records at a and b; a position without one first gets a default record.
template <typename Map>
void swapRecords(Map &map, int a, int b)
{
    if (!map.contains(a) && !map.contains(b))
        return;
    const auto va = map.value(a);
    const auto vb = map.value(b);
    map.insert(a, vb);
    map.insert(b, va);
}
} // namespace

VariableTextWidget::VariableTextWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VariableTextWidget)
{
    elementsDialog = new TextElementsWidget(this);
    ui->setupUi(this);
    lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    ui->AdvancedBtn->setEnabled(false);
    if (lib)
        connect(lib, &Gravcore::itemSelected, this, &VariableTextWidget::onItemSelected);
    fitButtonColumn();
    connect(elementsDialog, &TextElementsWidget::sendItemName, this, &VariableTextWidget::InsertElement);
    connect(elementsDialog, &TextElementsWidget::sendChangedItemName, this, &VariableTextWidget::onChangedItemName);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this, &VariableTextWidget::onDoubleClickedItem);
}

void VariableTextWidget::fitButtonColumn()
{
    // One width for the button column: 70, or the widest text's where a translation or the scaled
    // font runs longer (a fixed 70 once cut "Move down" to "ove dow").
    const QList<QPushButton *> column{ui->AddBtn, ui->DeleteBtn, ui->MoveForwardBtn, ui->BackBtn, ui->LineWrappingBtn,
                                      ui->ModificationBtn};
    int width = 70;
    for (QPushButton *b : column) {
        b->setMinimumWidth(0);
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        width = std::max(width, b->sizeHint().width());
    }
    for (QPushButton *b : column)
        b->setFixedWidth(width);
}

void VariableTextWidget::showEvent(QShowEvent *event)
{
    fitButtonColumn(); // fonts are scaled after construction
    QWidget::showEvent(event);
}

VariableTextWidget::~VariableTextWidget()
{
    delete ui;
}

// ---- Shape access ------------------------------------------------------------------------

bool VariableTextWidget::hasSelection() const
{
    return lib && !lib->selectedItems().isEmpty();
}

VariableTextWidget::Target VariableTextWidget::target() const
{
    Target t;
    if (!lib)
        return t;
    const auto selection = lib->selectedItems();
    if (selection.isEmpty())
        return t;
    t.item = selection.firstKey();
    t.kind = selection.first().objType;
    if (t.kind == 9)
        t.record = lib->getTextParam(t.item);
    else if (t.kind == 10)
        t.record = lib->getQRParam(t.item);
    else if (t.kind == 11)
        t.record = lib->getBCParam(t.item);
    return t;
}

s_textRule *VariableTextWidget::Target::rule()
{
    if (auto *text = std::get_if<s_textParam>(&record))
        return &text->rules;
    if (auto *qr = std::get_if<qrCodeParam>(&record))
        return &qr->textRule;
    if (auto *bar = std::get_if<s_barCodeParam>(&record))
        return &bar->textRule;
    return nullptr;
}

void VariableTextWidget::commit(const Target &t) const
{
    if (auto *text = std::get_if<s_textParam>(&t.record))
        lib->setTextParam(t.item, *text);
    else if (auto *qr = std::get_if<qrCodeParam>(&t.record))
        lib->setQRParam(t.item, *qr);
    else if (auto *bar = std::get_if<s_barCodeParam>(&t.record))
        lib->setBCParam(t.item, *bar);
}

void VariableTextWidget::GetTextRules()
{
    Target t = target();
    if (!t.rule())
        return;
    elements = t.rule()->textList;
    serials = t.rule()->serialList;
    rands = t.rule()->randList;
    dates = t.rule()->dateList;
    files = t.rule()->fileread;
    customFiles = t.rule()->customfile;
    nets = t.rule()->netlist;
}

void VariableTextWidget::setTextListParam()
{
    Target t = target();
    if (!t.rule())
        return;
    t.rule()->textList = elements;
    t.rule()->serialList = serials;
    t.rule()->randList = rands;
    t.rule()->dateList = dates;
    t.rule()->fileread = files;
    t.rule()->customfile = customFiles;
    t.rule()->netlist = nets;
    commit(t);
}

// ---- Rows --------------------------------------------------------------------------------

void VariableTextWidget::onItemSelected()
{
    if (!hasSelection())
        return;
    Target t = target();
    if (!t.rule())
        return;
    if (t.kind == 10) {
        qDebug() << kSource << "文字构成规则个数：" << t.rule()->textList.size();
        qDebug() << kSource << "序列号规则个数：" << t.rule()->serialList.size();
        qDebug() << kSource << "时间规则个数：" << t.rule()->dateList.size();
    }
    showListItem();
    rowCount = ui->listWidget->count();
    if (t.kind == 10 || t.kind == 11) {
        qDebug() << kSource << "序列号：" << t.rule()->serialList.keys();
        qDebug() << kSource << "时间日期：" << t.rule()->dateList.keys();
    }
}

void VariableTextWidget::ManuaUpdateList()
{
    showListItem();
}

void VariableTextWidget::showListItem()
{
    ui->listWidget->clear();
    rowCount = 0;
    Target t = target();
    if (!t.rule())
        return;
    // The rows now stand for this shape: so does the working copy.
    GetTextRules();
    addListItem(t.rule()->textList);
}

void VariableTextWidget::addListItem(const QList<QMap<int, QString>> &list)
{
    if (list.size() == 1 && kindOf(list.first()) == FixText)
        return;
    // Rows are appended first and the last one made current once: making each row current and
    // scrolling to it laid the list out once per row (a long composition took a frame and more).
    QListWidgetItem *row = nullptr;
    for (int i = 0; i < list.size(); ++i) {
        const int kind = kindOf(list.at(i));
        const QString name = nameOf(list.at(i));
        row = new QListWidgetItem(getPrefixByType(kind) + (name == QLatin1String("\n") ? QStringLiteral("...") : name));
        row->setData(KindRole, kind);
        row->setData(ValueRole, name);
        row->setData(IndexRole, i);
        ui->listWidget->addItem(row);
    }
    rowCount = ui->listWidget->count();
    if (row) {
        ui->listWidget->setCurrentItem(row);
        ui->listWidget->scrollToItem(row);
    }
}

QString VariableTextWidget::getPrefixByType(int kind) const
{
    if (unsigned(kind) < 12)
        return tr(kRebuiltPrefixes[kind]);
    return tr("未知类型:");
}

void VariableTextWidget::renumberRows()
{
    for (int i = 0; i < ui->listWidget->count(); ++i)
        ui->listWidget->item(i)->setData(IndexRole, i);
    rowCount = ui->listWidget->count();
}

void VariableTextWidget::SetItemName()
{
    ui->listWidget->setCurrentRow(rowCount);
}

// ---- Preview -----------------------------------------------------------------------------

QString VariableTextWidget::removeLeftUntilColon(const QString &text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return text;
    const QString rest = text.mid(colon + 1);
    return rest == QLatin1String("...") ? QStringLiteral("\n") : rest;
}

void VariableTextWidget::updateFixTextEdit()
{
    if (!hasSelection())
        return;
    QString joined;
    for (int i = 0; i < ui->listWidget->count(); ++i)
        joined += removeLeftUntilColon(ui->listWidget->item(i)->text());
    emit addItemNametoTextEdit(joined);
}

// ---- Inserting ---------------------------------------------------------------------------

void VariableTextWidget::InsertElement(TextSelectMode selectMode, const QString &itemName)
{
    pendingName = itemName;
    judgeItemType(selectMode);
}

void VariableTextWidget::judgeItemType(TextSelectMode kind)
{
    const int k = int(kind);
    if (unsigned(k) < 12) {
        const QString prefix = k == Sys ? QString::fromLatin1(kInsertPrefixes[k]) : tr(kInsertPrefixes[k]);
        addItemToList(prefix + pendingName, k, pendingName);
        switch (k) {
        case FixText:
            addFixText();
            break;
        case SerialNumber:
            addSerial();
            break;
        case Date:
        case Time:
            addCurrentDate();
            break;
        case FileRead:
            addFile();
            break;
        default:
            break;
        }
    }
    rowCount = ui->listWidget->count();
}

void VariableTextWidget::addItemToList(const QString &text, const int &kind, const QVariant &value)
{
    auto *row = new QListWidgetItem(text);
    const int position = ui->listWidget->count();
    row->setData(KindRole, kind);
    row->setData(ValueRole, value);
    row->setData(IndexRole, position);
    qDebug() << kSource << "列表个数：" << position;
    ui->listWidget->addItem(row);
    rowCount = ui->listWidget->count();
    ui->listWidget->setCurrentItem(row);
    ui->listWidget->scrollToItem(row);
}

void VariableTextWidget::appendElement(int kind, const QString &value,
                                       const std::function<void(s_textRule &, int)> &store, bool logClear)
{
    if (!target().rule())
        return;
    GetTextRules();
    // The preview may come back through the page's content box and rewrite a plain text's single
    // element (setTextParam) before the element is appended.
    updateFixTextEdit();
    Target t = target();
    if (!t.rule())
        return;
    const int compare = t.rule()->textList.size() == 1 ? 1 : 0;
    if (rowCount == compare) {
        if (logClear)
            qDebug() << kSource << "清空";
        t.rule()->textList.clear();
        elements.clear();
    }
    if (store)
        store(*t.rule(), int(elements.size()));
    QMap<int, QString> pair;
    pair.insert(kind, value);
    t.rule()->textList.append(pair);
    elements.append(pair);
    commit(t);
    qDebug() << kSource << "新增函数内的列表大小" << t.rule()->textList.size();
}

void VariableTextWidget::addFixText()
{
    appendElement(FixText, pendingName, nullptr, true);
}

void VariableTextWidget::addSerial()
{
    s_serialNumber record;
    elementsDialog->getSerialParam(record);
    appendElement(
        SerialNumber, pendingName,
        [&](s_textRule &rule, int key) {
            qDebug() << kSource << "往列表插入的行号" << rule.textList.size();
            serials.insert(key, record);
            rule.serialList = serials;
        },
        true);
}

void VariableTextWidget::addCurrentDate()
{
    s_datetime record;
    elementsDialog->getDateParam(record);
    appendElement(
        Date, pendingName,
        [&](s_textRule &rule, int key) {
            dates.insert(key, record);
            rule.dateList = dates;
        },
        false);
    if (Target t = target(); t.rule())
        qDebug() << kSource << "最新日期构成大小" << t.rule()->dateList.size();
}

void VariableTextWidget::addFile()
{
    s_fileRead record;
    elementsDialog->getFileParam(record);
    appendElement(
        FileRead, pendingName,
        [&](s_textRule &rule, int key) {
            files.insert(key, record);
            rule.fileread = files;
        },
        false);
    if (Target t = target(); t.rule())
        qDebug() << kSource << "最新日期构成大小" << t.rule()->fileread.size();
}

void VariableTextWidget::addLineWrapping()
{
    appendElement(FixText, QStringLiteral("\n"), nullptr, true);
    GetTextRules();
}

void VariableTextWidget::setTextParam(const QString &text)
{
    if (!hasSelection())
        return;
    Target t = target();
    if (t.rule() && followText(text, *t.rule()))
        commit(t);
}

bool VariableTextWidget::followText(const QString &text, s_textRule &rule)
{
    if (!hasSelection())
        return false;
    GetTextRules();
    const int kind = target().kind;
    // A shape made without rules is a plain text as well: its content becomes the one element.
    if (rule.textList.isEmpty()) {
        QMap<int, QString> pair;
        pair.insert(FixText, text);
        elements = {pair};
        rule.textList = elements;
        return true;
    }
    if (rule.textList.size() != 1)
        return false;
    const QMap<int, QString> &only = rule.textList.first();
    if (kind == 10 || kind == 11) {
        qDebug() << kSource << "文本构成个数为1";
        qDebug() << kSource << "这个文本构成内容：" << nameOf(only);
    }
    if (kindOf(only) != FixText || nameOf(only) == text)
        return false;
    qDebug() << kSource << "清空";
    QMap<int, QString> pair;
    pair.insert(FixText, text);
    elements.clear();
    elements.append(pair);
    rule.textList = elements;
    return true;
}

void VariableTextWidget::showText()
{
    Target t = target();
    if (!t.rule() || !t.rule()->textList.isEmpty())
        return;
    qDebug() << kSource << "当前文本构成为空";
    QMap<int, QString> blank;
    blank.insert(FixText, QStringLiteral(" "));
    t.rule()->textList.append(blank);
    commit(t);
}

// ---- Changing an element -----------------------------------------------------------------

void VariableTextWidget::on_AddBtn_clicked()
{
    elementsDialog->InitWidgetValue();
    elementsDialog->show();
    elementsDialog->raise();
    elementsDialog->activateWindow();
}

void VariableTextWidget::onDoubleClickedItem(QListWidgetItem *item)
{
    if (!hasSelection() || !item)
        return;
    const int kind = item->data(KindRole).toInt();
    const QString value = item->data(ValueRole).toString();
    const int index = item->data(IndexRole).toInt();
    elementsDialog->InitWidgetValue();
    Target t = target();
    switch (kind) {
    case FixText:
        if (value == QLatin1String("\n"))
            return;
        elementsDialog->showFixText(index, value);
        break;
    case SerialNumber:
        if (t.rule())
            elementsDialog->showSerial(index, t.rule()->serialList.value(index));
        break;
    case Date:
        if (t.rule())
            elementsDialog->showData(index, t.rule()->dateList.value(index));
        break;
    case FileRead:
        if (t.rule())
            elementsDialog->showFile(index, t.rule()->fileread.value(index));
        break;
    default:
        break;
    }
    elementsDialog->show();
    elementsDialog->raise();
    elementsDialog->activateWindow();
}

void VariableTextWidget::onChangedItemName(int Type, const QString &value, const QString &name)
{
    QListWidgetItem *row = ui->listWidget->currentItem();
    if (!row)
        return;
    row->setData(KindRole, Type);
    row->setData(ValueRole, value);
    row->setText(name);
    GetTextRules();
    updateFixTextEdit();
}

// ---- List operations ---------------------------------------------------------------------

bool VariableTextWidget::isValidRow(int row) const
{
    return row >= 0 && row < elements.size();
}

void VariableTextWidget::swapParameters(int a, int b)
{
    if (!isValidRow(a) || !isValidRow(b)) {
        qWarning() << kSource << "Invalid rows for swapping:" << a << b;
        return;
    }
    elements.swapItemsAt(a, b);
    swapRecords(serials, a, b);
    swapRecords(dates, a, b);
    swapRecords(files, a, b);
}

void VariableTextWidget::deleteParameter(int kind, int position)
{
    if (kind == SerialNumber && serials.contains(position)) {
        qDebug() << kSource << "删除序列号：" << position;
        serials.remove(position);
    } else if (kind == Date && dates.contains(position)) {
        qDebug() << kSource << "删除日期时间：" << position;
        dates.remove(position);
    } else if (kind == FileRead && files.contains(position)) {
        qDebug() << kSource << "删除文件读取：" << position;
        files.remove(position);
    }
}

void VariableTextWidget::ForwardVItem(int position, int kindHere, int kindAbove)
{
    if (!hasSelection())
        return;
    GetTextRules();
    if (position > 0 && position < elements.size()) {
        swapParameters(position, position - 1);
        if (kindHere != kindAbove) {
            deleteParameter(kindHere, position);
            deleteParameter(kindAbove, position - 1);
        }
        setTextListParam();
        GetTextRules();
    } else {
        qDebug() << kSource << "Cannot move up - invalid row or already at top";
    }
}

void VariableTextWidget::BackwardItem(int position, int kindHere, int kindBelow)
{
    if (!hasSelection())
        return;
    GetTextRules();
    if (position < 0 || position >= elements.size() - 1) {
        qDebug() << kSource << "Cannot move down - invalid row or already at bottom";
        return;
    }
    swapParameters(position, position + 1);
    if (kindHere != kindBelow) {
        deleteParameter(kindHere, position);
        deleteParameter(kindBelow, position + 1);
    }
    setTextListParam();
    GetTextRules();
}

void VariableTextWidget::updateIndicesAfterDeletion(int position)
{
    if (!hasSelection())
        return;
    qDebug() << kSource << "开始更新索引值";
    Target t = target();
    if (!t.rule())
        return;
    const int n = int(t.rule()->textList.size());
    for (int i = position + 1; i < n; ++i) {
        if (position < 0 || i >= elements.size()) {
            qDebug() << kSource << "Cannot move up - invalid row or already at top";
            return;
        }
        t = target();
        ForwardVItem(i, kindOf(t.rule()->textList.at(i)), kindOf(t.rule()->textList.at(i - 1)));
    }
    t = target();
    if (n > 0)
        deleteParameter(kindOf(t.rule()->textList.at(n - 1)), n - 1);
    if (!elements.isEmpty())
        elements.removeLast();
    setTextListParam();
    GetTextRules();
}

bool VariableTextWidget::moveItem(QMap<int, QString> &map, int oldKey, int newKey)
{
    if (!map.contains(oldKey)) {
        qDebug() << kSource << "Old key does not exist in the map.";
        return false;
    }
    if (map.contains(newKey)) {
        const QString held = map.value(newKey);
        map.insert(newKey, map.value(oldKey));
        map.insert(oldKey, held);
        qDebug() << kSource << "Swapped values at keys" << oldKey << "and" << newKey;
        return true;
    }
    map.insert(newKey, map.take(oldKey));
    qDebug() << kSource << "Moved value from key" << oldKey << "to key" << newKey;
    return true;
}

void VariableTextWidget::on_DeleteBtn_clicked()
{
    QListWidgetItem *current = ui->listWidget->currentItem();
    if (current && hasSelection()) {
        const int p = ui->listWidget->currentRow();
        GetTextRules();
        Target t = target();
        if (t.rule() && p >= 0 && p < t.rule()->textList.size()) {
            updateIndicesAfterDeletion(p);
            delete ui->listWidget->takeItem(p);
            renumberRows();
        }
        updateFixTextEdit();
    }
    showText();
}

void VariableTextWidget::on_MoveForwardBtn_clicked()
{
    const int p = ui->listWidget->currentRow();
    if (!ui->listWidget->currentItem() || p < 1 || !hasSelection())
        return;
    Target t = target();
    if (t.rule() && p < t.rule()->textList.size()) {
        const int here = kindOf(t.rule()->textList.at(p));
        const int above = kindOf(t.rule()->textList.at(p - 1));
        GetTextRules();
        ForwardVItem(p, here, above);
    }
    QListWidgetItem *moved = ui->listWidget->takeItem(p);
    ui->listWidget->item(p - 1)->setData(IndexRole, p);
    moved->setData(IndexRole, p - 1);
    ui->listWidget->insertItem(p - 1, moved);
    ui->listWidget->setCurrentItem(moved);
    updateFixTextEdit();
}

void VariableTextWidget::on_BackBtn_clicked()
{
    const int p = ui->listWidget->currentRow();
    if (!ui->listWidget->currentItem() || p >= ui->listWidget->count() - 1 || !hasSelection())
        return;
    Target t = target();
    if (t.rule() && p + 1 < t.rule()->textList.size())
        BackwardItem(p, kindOf(t.rule()->textList.at(p)), kindOf(t.rule()->textList.at(p + 1)));
    ui->listWidget->item(p + 1)->setData(IndexRole, p);
    QListWidgetItem *moved = ui->listWidget->takeItem(p);
    moved->setData(IndexRole, p + 1);
    ui->listWidget->insertItem(p + 1, moved);
    ui->listWidget->setCurrentItem(moved);
    updateFixTextEdit();
}

void VariableTextWidget::on_LineWrappingBtn_clicked()
{
    addItemToList(tr("固定文本:") + QStringLiteral("..."), FixText, QStringLiteral("\n"));
    addLineWrapping();
}

void VariableTextWidget::on_ModificationBtn_clicked()
{
    if (QListWidgetItem *current = ui->listWidget->currentItem())
        onDoubleClickedItem(current);
}

void VariableTextWidget::on_arrayBtn_clicked()
{
    if (!hasSelection())
        return;
    QGraphicsItem *item = lib->selectedItems().firstKey();
    QGraphicsView *view = lib->CreateItemArray(item);
    ItemArrayDialog dialog(item, view, this);
    const s_itemPropety property = lib->getItemPropety(item);
    if (dialog.exec() == 1)
        lib->setFillParam(item, property.fill, true, 1);
    else
        lib->DeleteItemArray(item);
}
