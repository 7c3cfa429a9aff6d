/*
 * Edits the array settings of one item, with a preview view beside the form. Counts and spacings
 * go to Gravcore as they change, while the offset of each copy is gathered in two tables indexed
 * [column][row] and written as a whole by Save. Choosing copies in the preview emits
 * arrayItemSelectd, which sets the cells that the two offset fields act on. The tables must keep
 * the shape of the two spin boxes, so loading and each accepted count change end in fitTables.
 */
#include "TopCommonWindows/ItemArrayDialog.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Device/dev_info.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "WholeSpinBox.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>

namespace {

constexpr qint64 kDefaultMaxCopies = 100000;
const char kSource[] = "TopCommonWindows/ItemArrayDialog.cpp";

const char kStyle[] =
    "QDialog{background-color:white;}"
    "QPushButton{background-color:white;border:1px solid #158cc5;border-radius:4px;min-height:28px;}"
    "QPushButton#SaveBtn{background-color:#158cc5;color:white;}"
    "QPushButton#SaveBtn:hover{background-color:#02b5ec;}"
    "QLineEdit{border:1px solid #c6c6c6;border-radius:4px;min-height:26px;}"
    "QLineEdit:focus{border:1px solid #158cc5;}"
    "QSpinBox{border:1px solid #c6c6c6;border-radius:4px;min-height:26px;}"
    "QSpinBox:focus{border:1px solid #158cc5;}"
    "QSpinBox[upIcon=\"normal\"]::up-arrow{image:url(:/image/upArrow_black.png);}"
    "QSpinBox[upIcon=\"disabled\"]::up-arrow{image:url(:/image/upArrow_gray.png);}"
    "QSpinBox[downIcon=\"normal\"]::down-arrow{image:url(:/image/downArrow_black.png);}"
    "QSpinBox[downIcon=\"disabled\"]::down-arrow{image:url(:/image/downArrow_gray.png);}";

double arrayNumberOrZero(const QString &text)
{
    return DecimalInput::toDouble(text);
}

// Existing values keep their cell and new cells start at 0. Going from 3 columns to 2 and back to
// 3 therefore leaves column 2 at zero, because its values were dropped on the way down. The outer
// list is resized first, so that added columns, still empty, get their rows in the loop.
void fitTable(QList<QList<double>> &table, int cols, int rows)
{
    table.resize(cols);
    for (QList<double> &column : table)
        column.resize(rows, 0.0);
}

} // namespace

// buildForm comes first because the later steps use its widgets, and initWidget and updateWidget
// need m_lib. The item is not owned and is handed to Gravcore on each change, so it must outlive
// the dialog.
ItemArrayDialog::ItemArrayDialog(QGraphicsItem *item, QGraphicsView *view, QWidget *parent)
    : QDialog(parent)
    , m_item(item)
{
    buildForm(view);
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    setWindowTitle(tr("阵列"));
    initSpinBoxStyle();
    initWidget();
    updateWidget();
    initLineEdit();
    // An offset applies to the copies chosen in the preview: with none chosen there is nothing
    // a typed value could go to.
    m_xEdit->setEnabled(false);
    m_yEdit->setEnabled(false);
    if (m_lib)
        connect(m_lib, &Gravcore::arrayItemSelectd, this, &ItemArrayDialog::ArrayItemClicked);
}

// Reads the limit at each call, so a changed setting takes effect with the next count change. A
// missing key is written with the default. A stored value that is no number or is below 1, such as
// 0, yields 100000 without being overwritten.
qint64 ItemArrayDialog::maxCopies()
{
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    if (!settings)
        return kDefaultMaxCopies;
    const QString group = QStringLiteral("System");
    const QString key = QStringLiteral("MaxArrayCopies");
    if (!settings->hasKey(group, key)) {
        settings->Set(group, key, kDefaultMaxCopies);
        settings->sync();
    }
    bool ok = false;
    const qint64 v = settings->Get(group, key).toLongLong(&ok);
    return ok && v >= 1 ? v : kDefaultMaxCopies;
}

// Builds the form in code. The object names are functional: the style sheet selects by them and
// connectSlotsByName finds the slots through them, so renaming a widget silently disconnects it.
void ItemArrayDialog::buildForm(QGraphicsView *view)
{
    setObjectName(QStringLiteral("ItemArrayDialog"));
    resize(1066, 694);
    auto *layout = new QHBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setMinimumWidth(700);
    scroll->setMaximumWidth(1000);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the view, which is then deleted with the dialog unless it
    // is taken out first.
    if (view)
        scroll->setWidget(view);
    layout->addWidget(scroll, 1);

    auto *panel = new QGridLayout;
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto edit = [this](const char *name, const QString &text) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_colBox = new WholeSpinBox(this);
    m_colBox->setObjectName(QStringLiteral("spinBox_ArrayCol"));
    m_rowBox = new WholeSpinBox(this);
    m_rowBox->setObjectName(QStringLiteral("spinBox_ArrayRow"));
    // Setting the minimum to 1 lifts the boxes from their initial 0. No slot is connected yet, so
    // this does not reach countsChanged.
    for (QSpinBox *b : {m_colBox, m_rowBox})
        b->setRange(1, 9999);
    m_colEdit = edit("CenterColLineEdit", QStringLiteral("8"));
    m_rowEdit = edit("CenterRowLineEdit", QStringLiteral("8"));
    m_xEdit = edit("offsetXLineEdit", QStringLiteral("0"));
    m_yEdit = edit("offsetYLineEdit", QStringLiteral("0"));
    QLineEdit *precision = edit("PrecisionOffsetLineEdit", QStringLiteral("1"));
    QLabel *precisionLabel = label("label_9", tr("操作精度(mm)"));

    int row = 0;
    panel->addWidget(label("label", tr("阵列")), row++, 0, 1, 2);
    panel->addWidget(label("label_3", tr("列数")), row, 0);
    panel->addWidget(m_colBox, row++, 1);
    panel->addWidget(label("label_4", tr("行数")), row, 0);
    panel->addWidget(m_rowBox, row++, 1);
    panel->addWidget(label("label_5", tr("中心列距(mm)")), row, 0);
    panel->addWidget(m_colEdit, row++, 1);
    panel->addWidget(label("label_6", tr("中心行距(mm)")), row, 0);
    panel->addWidget(m_rowEdit, row++, 1);
    panel->addWidget(label("label_2", tr("偏移")), row++, 0, 1, 2);
    auto *arrows = new QGridLayout;
    QPushButton *up = button("pushButton", QString());
    QPushButton *left = button("pushButton_3", QString());
    QPushButton *right = button("pushButton_2", QString());
    QPushButton *down = button("pushButton_4", QString());
    arrows->addWidget(up, 0, 1);
    arrows->addWidget(left, 1, 0);
    arrows->addWidget(right, 1, 2);
    arrows->addWidget(down, 2, 1);
    panel->addLayout(arrows, row++, 0, 1, 2);
    panel->addWidget(precisionLabel, row, 0);
    panel->addWidget(precision, row++, 1);
    panel->addWidget(label("label_10", tr("偏移X(mm)")), row, 0);
    panel->addWidget(m_xEdit, row++, 1);
    panel->addWidget(label("label_11", tr("偏移Y(mm)")), row, 0);
    panel->addWidget(m_yEdit, row++, 1);
    QPushButton *guide = button("RLGuideBtn", tr("红光指引"));
    QPushButton *stop = button("stopBtn", tr("停止"));
    panel->addWidget(guide, row, 0);
    panel->addWidget(stop, row++, 1);
    panel->setRowStretch(row++, 1);
    panel->addWidget(button("SaveBtn", tr("保存")), row, 0, 1, 2);
    layout->addLayout(panel);
    setStyleSheet(QLatin1String(kStyle));

    // These controls exist and the two buttons are wired like the others, but they are not shown.
    // The layout gives hidden widgets no space.
    for (QWidget *w : std::initializer_list<QWidget *>{precisionLabel, precision, up, left, right, down, guide, stop})
        w->hide();
    // Has to follow the creation and naming of the widgets, since it searches the children that
    // exist at this moment. It makes the connections for the on_ slots below.
    QMetaObject::connectSlotsByName(this);
}

// Runs after buildForm has connected the slots, so for each value change the count slot is called
// before the icon update and the icons reflect a count that may have been put back.
void ItemArrayDialog::initSpinBoxStyle()
{
    int unnamed = 0;
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("spinBox_%1").arg(unnamed++));
        updateSpinBoxBtnIcon(box);
        connect(box, &QSpinBox::valueChanged, this, [this, box] { updateSpinBoxBtnIcon(box); });
    }
}

// An arrow turns grey when its direction is exhausted: at 1 the down arrow is disabled, at 9999
// the up arrow.
void ItemArrayDialog::updateSpinBoxBtnIcon(QSpinBox *box)
{
    const QString up = box->value() < box->maximum() ? QStringLiteral("normal") : QStringLiteral("disabled");
    const QString down = box->value() > box->minimum() ? QStringLiteral("normal") : QStringLiteral("disabled");
    bool changed = false;
    if (box->property("upIcon").toString() != up) {
        box->setProperty("upIcon", up);
        changed = true;
    }
    if (box->property("downIcon").toString() != down) {
        box->setProperty("downIcon", down);
        changed = true;
    }
    // Property selectors in a style sheet are not evaluated again when a property changes, so the
    // style has to be reapplied. This is done only on a real change, since it is repeated for each
    // step of the value.
    if (changed) {
        box->style()->unpolish(box);
        box->style()->polish(box);
        box->update();
    }
}

// Caches the copies and their offsets as the library holds them now. The offset tables are the
// dialog's own copies, so edits to them do not reach the library until they are written.
void ItemArrayDialog::initWidget()
{
    if (!m_lib)
        return;
    allmap = m_lib->getArrayItems(m_item);
    const s_arrayParam p = m_lib->getItemArrayParam(m_item);
    xoffset_v = p.xOffset;
    yoffset_v = p.yOffset;
}

void ItemArrayDialog::updateWidget()
{
    if (!m_lib)
        return;
    const s_arrayParam p = m_lib->getItemArrayParam(m_item);
    qDebug() << kSource << "allmap大小" << m_lib->getArrayItems(m_item).size();
    {
        const QSignalBlocker a(m_colBox);
        const QSignalBlocker b(m_rowBox);
        const QSignalBlocker c(m_colEdit);
        const QSignalBlocker d(m_rowEdit);
        m_colBox->setValue(p.cols);
        m_rowBox->setValue(p.rows);
        m_colEdit->setText(DecimalInput::general(p.colMargin));
        m_rowEdit->setText(DecimalInput::general(p.rowMargin));
    }
    // Read back from the boxes, not from the parameters, because the boxes clamp: a stored count
    // of 0 is shown and remembered as 1. These two values are what a refused change returns to.
    m_cols = m_colBox->value();
    m_rows = m_rowBox->value();
    updateSpinBoxBtnIcon(m_colBox);
    updateSpinBoxBtnIcon(m_rowBox);
    if (p.cols >= 0 && p.rows >= 0) {
        xoffset_v = p.xOffset;
        yoffset_v = p.yOffset;
    }
    // Edits always address a full table, whatever the shape stored.
    fitTables();
}

void ItemArrayDialog::initLineEdit()
{
    // One validator serves the four fields. It restrains typing only; text set by the program is
    // not checked against it.
    auto *validator = DecimalInput::validator(true, 2, this);
    for (QLineEdit *e : {m_colEdit, m_rowEdit, m_xEdit, m_yEdit})
        e->setValidator(validator);
}

// Each cell is a pair in the order column, row. The chosen cells are kept for offsetEdited, and an
// empty choice locks both fields again.
void ItemArrayDialog::ArrayItemClicked(QList<std::pair<int, int>> cells)
{
    m_cells = cells;
    const QSignalBlocker a(m_xEdit);
    const QSignalBlocker b(m_yEdit);
    m_xEdit->setEnabled(!cells.isEmpty());
    m_yEdit->setEnabled(!cells.isEmpty());
    if (cells.isEmpty()) {
        m_xEdit->setText(DecimalInput::fromPlain(QStringLiteral("0.00")));
        m_yEdit->setText(DecimalInput::fromPlain(QStringLiteral("0.00")));
        return;
    }
    double x = 0;
    double y = 0;
    // The fields can show one value only, so the last cell within the tables wins. With offsets
    // 1.5 and 2 in two chosen cells, 2 is shown, and the next edit overwrites both. Cells outside
    // the tables are skipped.
    for (const auto &[column, row] : std::as_const(cells)) {
        if (column < 0 || row < 0 || column >= xoffset_v.size() || column >= yoffset_v.size()
            || row >= xoffset_v[column].size() || row >= yoffset_v[column].size())
            continue;
        x = xoffset_v[column][row];
        y = yoffset_v[column][row];
        qDebug() << kSource << QStringLiteral("行:%1, 列:%2, X偏移:%3, Y偏移:%4").arg(row).arg(column).arg(x).arg(y);
    }
    Debug_xoffset_v_Value();
    m_xEdit->setText(DecimalInput::display(x, 2));
    m_yEdit->setText(DecimalInput::display(y, 2));
}

// Serves both fields; x selects the table's counterpart in Gravcore. It hangs on textEdited, which
// user input triggers and setText does not, so showing a selection's offset does not write it
// back.
void ItemArrayDialog::offsetEdited(QLineEdit *edit, QList<QList<double>> &table, bool x, const QString &text)
{
    // A single copy has nothing to be offset against, so the typed text is replaced by zero and
    // the tables stay as they are.
    if (m_colBox->value() == 1 && m_rowBox->value() == 1) {
        const QSignalBlocker b(edit);
        edit->setText(DecimalInput::fromPlain(QStringLiteral("0.00")));
        return;
    }
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    const double v = arrayNumberOrZero(text);
    for (const auto &[column, row] : std::as_const(m_cells)) {
        // A -1 in either place ends the whole loop, leaving later cells untouched, whereas other
        // cells outside the table are merely skipped.
        if (column == -1 || row == -1)
            break;
        if (column < 0 || row < 0 || column >= table.size() || row >= table[column].size())
            continue;
        table[column][row] = v;
        if (x)
            m_lib->setItemArrayCMOffset(m_item, v);
        else
            m_lib->setItemArrayRMOffset(m_item, v);
    }
}

void ItemArrayDialog::on_offsetXLineEdit_textEdited(const QString &text)
{
    offsetEdited(m_xEdit, xoffset_v, true, text);
}

void ItemArrayDialog::on_offsetYLineEdit_textEdited(const QString &text)
{
    offsetEdited(m_yEdit, yoffset_v, false, text);
}

// Applied while typing, without waiting for Save. Save reads the field once more, so both paths
// convert the text the same way.
void ItemArrayDialog::on_CenterColLineEdit_textEdited(const QString &text)
{
    if (m_lib)
        m_lib->setItemArrayColMagin(m_item, arrayNumberOrZero(text));
}

void ItemArrayDialog::on_CenterRowLineEdit_textEdited(const QString &text)
{
    if (m_lib)
        m_lib->setItemArrayRowMagin(m_item, arrayNumberOrZero(text));
}

// The column count is the outer size and the row count the inner one, matching the [column][row]
// access elsewhere.
void ItemArrayDialog::fitTables()
{
    fitTable(xoffset_v, m_colBox->value(), m_rowBox->value());
    fitTable(yoffset_v, m_colBox->value(), m_rowBox->value());
}

// Called after a box already holds its new value; previous is the last accepted one. With the
// default limit, 9999 x 10 = 99990 copies pass and 9999 x 11 = 109989 are refused. A refusal
// leaves Gravcore, the tables and the remembered counts unchanged.
void ItemArrayDialog::countsChanged(QSpinBox *changed, int previous, bool columns)
{
    // The preview builds one item per copy: refuse a count the machine cannot hold before it does.
    const qint64 copies = qint64(m_colBox->value()) * m_rowBox->value();
    const qint64 limit = maxCopies();
    if (copies > limit) {
        qWarning() << kSource << "array refused:" << m_colBox->value() << "x" << m_rowBox->value();
        {
            // Putting the old value back would otherwise emit valueChanged and enter this method a
            // second time.
            const QSignalBlocker b(changed);
            changed->setValue(previous);
        }
        updateSpinBoxBtnIcon(changed);
        QMessageBox::information(this, tr("提示"), tr("阵列数量不能超过 %1 个！").arg(limit));
        return;
    }
    if (m_lib) {
        if (columns)
            m_lib->setItemArrayCols(m_item, changed->value());
        else
            m_lib->setItemArrayRows(m_item, changed->value());
        // The cached map still has the old shape, and GetArrayItem takes its bounds from it, so it
        // is fetched again after each change.
        allmap = m_lib->getArrayItems(m_item);
    }
    // Stored only after acceptance, so that the next refusal has a permitted count to return to.
    m_cols = m_colBox->value();
    m_rows = m_rowBox->value();
    fitTables();
}

// The argument is ignored because countsChanged needs both boxes for the product and reads them
// itself.
void ItemArrayDialog::on_spinBox_ArrayCol_valueChanged(int)
{
    countsChanged(m_colBox, m_cols, true);
}

void ItemArrayDialog::on_spinBox_ArrayRow_valueChanged(int)
{
    countsChanged(m_rowBox, m_rows, false);
}

// Starts from stored parameters so that fields this form does not edit keep their values. With
// nothing selected no parameters are written, yet the dialog still closes with result 1.
void ItemArrayDialog::on_SaveBtn_clicked()
{
    if (m_lib && !m_lib->selectedItems().isEmpty()) {
        s_arrayParam p = m_lib->getItemArrayParam(m_lib->selectedItems().firstKey());
        p.cols = m_colBox->value();
        p.rows = m_rowBox->value();
        p.colMargin = arrayNumberOrZero(m_colEdit->text());
        p.rowMargin = arrayNumberOrZero(m_rowEdit->text());
        p.xOffset = xoffset_v;
        p.yOffset = yoffset_v;
        m_lib->setItemArrayParam(m_item, p);
    }
    done(1);
    // Sent after the dialog has finished, so listeners run when the new parameters are already
    // stored.
    if (m_lib)
        emit m_lib->itemSelected();
}

// Closing the window gives result 0, where Save gives 1. Nothing is rolled back here: counts and
// spacings were already passed on while editing.
void ItemArrayDialog::closeEvent(QCloseEvent *event)
{
    done(0);
    event->accept();
}

// The arguments come as row, column while the map is indexed [column][row]. The column has to be
// checked first, because the row limit is read from that column. Returns null when the cell lies
// outside; the item returned is not the caller's to delete.
QGraphicsItem *ItemArrayDialog::GetArrayItem(int row, int column)
{
    if (column < 0 || column >= allmap.size()) {
        qDebug() << kSource << "错误：列索引" << column << "超出范围（总列数:" << allmap.size() << ")";
        return nullptr;
    }
    if (row < 0 || row >= allmap[column].size()) {
        qDebug() << kSource << "错误：行索引" << row << "超出范围（当前列总行数:" << allmap[column].size() << ")";
        return nullptr;
    }
    return allmap[column][row];
}

// Collects the items of the chosen cells and passes them on with a copy of the current data
// parameters, in which only the plane type and the two plate fields are replaced.
void ItemArrayDialog::on_RLGuideBtn_clicked()
{
    if (!m_lib)
        return;
    // A negative mode is passed on as 0, so the plane type is never below zero.
    const int plane = qMax(0, MarkModes::current());
    s_genDataParam param = m_lib->getDataParam();
    param.planeType = plane;
    param.plateDiam = diameter;
    param.bPlate = cycle;
    DebugItemsSize();
    QList<QGraphicsItem *> items;
    for (const auto &[column, row] : std::as_const(m_cells)) {
        QGraphicsItem *item = GetArrayItem(row, column);
        items.append(item);
        qDebug() << kSource << "列：" << column << "行：" << row << "对象：" << item;
    }
    qDebug() << kSource << "列表大小" << items.size();
    const QString model = CommonApi::GlobalDevInfo.model;
    // The model name decides which call receives the data, and the first match wins. A name that
    // matches neither starts nothing and gives no message.
    if (model.contains(QLatin1String("KQ-L")))
        m_lib->genPreviewData(param, items, redOutline);
    else if (model.contains(QLatin1String("KQ-D")))
        m_lib->genPreviewProject(param, items, redOutline);
}

// Goes through the network service directly and not through Gravcore, so it does not depend on
// m_lib. Without that service the click has no effect.
void ItemArrayDialog::on_stopBtn_clicked()
{
    if (m_net)
        m_net->sendTelnet(QByteArray(1, char(0x18)));
}

// Walks the columns with their own lengths, so a map whose columns differ in length is logged
// correctly too.
void ItemArrayDialog::DebugItemsSize()
{
    qDebug() << kSource << "总列数:" << allmap.size();
    for (int c = 0; c < allmap.size(); ++c) {
        qDebug() << kSource << "第" << c << "列的行数:" << allmap[c].size();
        for (int r = 0; r < allmap[c].size(); ++r)
            qDebug() << kSource << "- 第" << r << "个元素:" << allmap[c][r];
    }
}

void ItemArrayDialog::Debug_xoffset_v_Value()
{
    qDebug() << kSource << "遍历 xoffset_v 中的值:";
    for (int c = 0; c < xoffset_v.size(); ++c) {
        for (int r = 0; r < xoffset_v[c].size(); ++r)
            qDebug() << kSource << QStringLiteral("列:%1, 行:%2, X偏移:%3").arg(c).arg(r).arg(xoffset_v[c][r]);
    }
}
