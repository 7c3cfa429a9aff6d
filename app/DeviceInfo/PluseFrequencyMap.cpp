/*
 * Keeps the pulse-width table as a list of rows and derives two things from it: the model shown on
 * screen and a map sorted by width that answers lookups. Rows come from the packed "$MP" entries
 * of CommonApi::GlobaDevParam, from setRows or from edits in the window. Edits go to the settings
 * file at once, while the board gets them through m_queue, as a single row from modifyRow or as
 * the full table from writeMapParams. m_isModified marks changes still waiting for a full write
 * and is cleared when the queue reports its end. Code that changes m_dataList has to refresh both
 * the model and the map, since neither follows the list by itself.
 */
#include "DeviceInfo/PluseFrequencyMap.h"

#include "CenterNoFocusDelegate.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/PluseFreqSetDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <algorithm>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

// Logs under a fixed file label instead of the build path; line and function are those of the
// place where the macro is used.
#define PFM_LOG QMessageLogger("DeviceInfo.cpp/PluseFrequencyMap.cpp", __LINE__, Q_FUNC_INFO)

namespace {

const QString General = QStringLiteral("General");

// Pads to two digits, so 7 gives "$MP07". The width is a minimum: 100 would give three digits, and
// readMapParams stops at 99.
QString rowKey(int n) { return QStringLiteral("$MP%1").arg(n, 2, 10, QLatin1Char('0')); }

// Looked up anew on each call, and null when nothing is registered under the name, so callers test
// the result before use.
ComNetwork *link() { return static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork"))); }

} // namespace

// The delegated constructor has finished before this body runs, so m_settings exists when it is
// registered. An instance made with an explicit path does not register itself.
PluseFrequencyMap::PluseFrequencyMap(QWidget *parent)
    : PluseFrequencyMap(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/MarkConfig/FreqMap.ini"),
                        parent)
{
    // The application's instance keeps its registry slot behind the application's settings, so
    // lookups of "ConfigSettings" keep finding those.
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

// m_settings is a child of this widget and is destroyed after this body, so the pointer is still
// valid for the call.
PluseFrequencyMap::~PluseFrequencyMap()
{
    // The settings go with the page; the registry must not hand them out after it.
    ServiceManage::Delete(QStringLiteral("ConfigSettings"), m_settings);
}

PluseFrequencyMap::PluseFrequencyMap(const QString &settingsPath, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PluseFrequencyMap"));
    setWindowTitle(tr("脉宽频率参数表"));
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    resize(600, 600);
    // Owned here and reached only through this page.
    m_settings = new ConfigSettings(settingsPath, this);
    m_queue = new ConfirmedCommandQueue(this);
    // The edits count as written when the queue ends, not when it starts. A failure leaves the
    // flag set, so a later OK or close tries again.
    connect(m_queue, &ConfirmedCommandQueue::finished, this, [this] { m_isModified = false; });
    connect(m_queue, &ConfirmedCommandQueue::failed, this, [](const QString &key, const QString &reason) {
        PFM_LOG.warning() << "pulse table not confirmed at" << key << reason;
    });
    buildForm();
    // Stores 23, the size of the default table. readMapParams replaces it with the board's count
    // when there is a connection.
    m_settings->Set(General, QStringLiteral("DataCount"), int(defaultRows().size()));
    m_settings->sync();
    InitTableView();
    InitTableViewData();
    // The slot takes no index and reads the selection instead; whole-row selection makes the
    // double-clicked row the selected one.
    connect(m_view, &QTableView::doubleClicked, this, &PluseFrequencyMap::on_ModifyBtn_clicked);
}

void PluseFrequencyMap::buildForm()
{
    setStyleSheet(QStringLiteral("QWidget#PluseFrequencyMap { background: white; }"
                                 "QPushButton { background-color: #158cc5; color: white; border-radius: 4px; }"));
    auto *layout = new QHBoxLayout(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_view, 1);
    auto *buttons = new QVBoxLayout;
    auto add = [&](const char *name, const QString &text, void (PluseFrequencyMap::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // The design width, wider where the translated caption needs it.
        b->setMinimumSize(std::max(75, b->fontMetrics().horizontalAdvance(text) + 16), 31);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    buttons->addWidget(add("btn_add", tr("添加"), &PluseFrequencyMap::on_btn_add_clicked));
    buttons->addWidget(add("ModifyBtn", tr("修改"), &PluseFrequencyMap::on_ModifyBtn_clicked));
    buttons->addWidget(add("deleteBtn", tr("删除"), &PluseFrequencyMap::on_deleteBtn_clicked));
    buttons->addWidget(add("ResetBtn", tr("重置"), &PluseFrequencyMap::on_ResetBtn_clicked));
    buttons->addStretch();
    buttons->addWidget(add("btn_ok", tr("确定"), &PluseFrequencyMap::on_btn_ok_clicked));
    layout->addLayout(buttons);
    findChild<QPushButton *>(QStringLiteral("ResetBtn"))->hide();
}

void PluseFrequencyMap::InitTableView()
{
    // The 30 starting rows hold no items, so item() returns null for them until populateTable puts
    // real rows in their place.
    m_model = new QStandardItemModel(MaxRows, 4, this);
    m_model->setHorizontalHeaderLabels({tr("序号"), tr("脉宽(ns)"), tr("降功率频率/kHz"), tr("最大频率/kHz")});
    m_view->setModel(m_model);
    // The two middle columns as wide as their headers, the last takes the rest.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call above sets the mode of all columns, so the exceptions for columns 3 and 0 have to
    // come after it.
    m_view->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_view->setColumnWidth(0, 70);
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->verticalHeader()->hide();
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setItemDelegate(new CenterNoFocusDelegate(m_view));
    m_view->setAlternatingRowColors(true);
    m_view->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: #f0f0f0; background: #ffffff;"
                                         " gridline-color: #e0e0e0; } QTableView::item { padding: 5px; }"));
    m_view->setCurrentIndex(m_model->index(0, 0));
    // The stretched columns share the width: the table is made wide enough for every header text.
    QHeaderView *header = m_view->horizontalHeader();
    // The style has to be applied before the header texts are measured, or the size hints would
    // come from the wrong font and padding.
    header->ensurePolished();
    int width = m_view->columnWidth(0);
    for (int c = 1; c < m_model->columnCount(); ++c)
        width += header->sectionSizeHint(c);
    // Both frame edges and the vertical scroll bar are added, so the headers still fit when the
    // bar appears.
    m_view->setMinimumWidth(width + 2 * m_view->frameWidth() + m_view->verticalScrollBar()->sizeHint().width());
}

void PluseFrequencyMap::InitTableViewData()
{
    // Without a connection the rows already in m_dataList stay, and just the width map is rebuilt
    // from them.
    if (ComNetwork *net = link(); net && net->isConnected()) {
        readMapParams();
        populateTable();
    }
    updatePulseWidthMap();
    selectRow(0);
}

// Bits 0-9 hold the width, bits 10-21 the reduced-power frequency in kHz and bits 22-31 the
// maximum in steps of 10 kHz. For example 3355955210 is 10 + (500 << 10) + (800 << 22) and decodes
// to 10 ns, 500 kHz and 8000 kHz.
PulseFreqData PluseFrequencyMap::decodeRow(quint32 packed, int index)
{
    PulseFreqData row;
    row.index = index;
    row.pulseWidth = int(packed & 0x3ffu);
    row.currentFreq = QString::number((packed >> 10) & 0xfffu);
    row.maxFreq = QString::number((packed >> 22) * 10u);
    return row;
}

// Reverses decodeRow, except that the last digit of the maximum is lost: 8005 is packed as 800 and
// reads back as 8000. The masks cut high bits instead of clamping, so a frequency of 4096 would
// become 0; the row dialog refuses such values beforehand.
quint32 PluseFrequencyMap::encodeRow(const PulseFreqData &row)
{
    // Empty, non-numeric and negative texts pack as 0, so the default first row with its text in
    // place of a frequency becomes plain 1.
    const auto number = [](const QString &text) {
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok && v > 0 ? quint32(v) : 0u;
    };
    // Each field is bounded to its bits, so a wide value never spills into its neighbour.
    return (quint32(qMax(0, row.pulseWidth)) & 0x3ffu) | ((number(row.currentFreq) & 0xfffu) << 10)
        | (((number(row.maxFreq) / 10u) & 0x3ffu) << 22);
}

QStringList PluseFrequencyMap::commandLines(const QList<PulseFreqData> &rows)
{
    // Keys are numbered by list position, not by row.index, so they run without gaps even when
    // readMapParams skipped an absent row.
    QStringList lines{QStringLiteral("$MP00=%1\n").arg(rows.size())};
    for (int p = 0; p < rows.size(); ++p)
        lines << rowKey(p + 1) + QLatin1Char('=') + QString::number(encodeRow(rows.at(p))) + QLatin1Char('\n');
    return lines;
}

QList<PulseFreqData> PluseFrequencyMap::defaultRows()
{
    static const int table[][3] = {{2, 1800, 8000}, {5, 800, 8000}, {10, 500, 8000}, {15, 350, 5500},
                                   {20, 330, 4000}, {30, 220, 2500}, {40, 180, 2500}, {50, 150, 2000},
                                   {60, 130, 2000}, {80, 110, 1500}, {100, 95, 1500}, {120, 90, 1500},
                                   {150, 80, 1000}, {180, 75, 1000}, {200, 69, 1000}, {220, 67, 1000},
                                   {250, 64, 800},  {300, 62, 700},  {350, 59, 600},  {400, 56, 500},
                                   {450, 53, 500},  {500, 50, 500}};
    // The first row has width 1 and a caption instead of a frequency. The rows after it take their
    // number from the list's size, from 2 up to 23, and ascend by width as addRow expects.
    QList<PulseFreqData> rows{{1, 1, tr("连续模式"), QString()}};
    for (const auto &r : table)
        rows << PulseFreqData{int(rows.size()) + 1, r[0], QString::number(r[1]), QString::number(r[2])};
    return rows;
}

void PluseFrequencyMap::readMapParams()
{
    // Reads through find(): the index operator would insert the keys it misses.
    const auto &params = CommonApi::GlobaDevParam;
    const auto countAt = params.find(QStringLiteral("$MP00"));
    // A missing "$MP00" leaves the count at 0, which empties the table.
    int count = 0;
    if (countAt != params.end()) {
        bool ok = false;
        count = countAt->toString().trimmed().toInt(&ok);
        if (!ok || count < 0) {
            PFM_LOG.warning() << "$MP00 not a row count:" << countAt->toString().left(20);
            count = 0;
        } else if (count > MaxDeviceRows) {
            PFM_LOG.warning() << "$MP00" << count << "read as" << MaxDeviceRows;
            count = MaxDeviceRows;
        }
    }
    // This is the count the board claims. It can exceed the rows found below, and saveToIni later
    // replaces it with the real number.
    m_settings->Set(General, QStringLiteral("DataCount"), count);
    QList<PulseFreqData> rows;
    for (int n = 1; n <= count; ++n) {
        const auto at = params.find(rowKey(n));
        if (at == params.end())
            continue;
        bool ok = false;
        // Read as unsigned because a maximum of 5120 kHz or more sets the top bit, beyond the
        // range of a signed int.
        const quint32 packed = at->toString().trimmed().toUInt(&ok);
        if (!ok)
            PFM_LOG.warning() << rowKey(n) << "not a packed row:" << at->toString().left(20);
        // A row with unreadable text is kept with zero values under its number, whereas an absent
        // key gives no row. With "$MP02" missing, the numbers run 1, 3.
        rows << decodeRow(ok ? packed : 0u, n);
    }
    m_dataList = rows;
    populateTable();
}

// Unlike InitTableViewData this does not ask for a connection and takes whatever the parameter map
// holds. No signal is emitted, so a caller that has listeners to inform must do so itself.
void PluseFrequencyMap::readAllSourceMap()
{
    readMapParams();
    populateTable();
    updatePulseWidthMap();
}

// The rows are taken with the numbers they carry, and neither the file nor the modified flag is
// touched.
void PluseFrequencyMap::setRows(const QList<PulseFreqData> &rows)
{
    m_dataList = rows;
    populateTable();
    updatePulseWidthMap();
    emit sendupdatePluse();
}

void PluseFrequencyMap::populateTable()
{
    // Removing the rows also drops the selection, so addRow selects its row after this call, not
    // before.
    m_model->removeRows(0, m_model->rowCount());
    for (const PulseFreqData &row : std::as_const(m_dataList)) {
        auto *number = new QStandardItem(QString::number(row.index));
        number->setEditable(false);
        m_model->appendRow({number, new QStandardItem(QString::number(row.pulseWidth)),
                            new QStandardItem(row.currentFreq), new QStandardItem(row.maxFreq)});
    }
}

// QMap keeps its keys sorted, which findClosestPulseWidth and getPulseWidthRange depend on.
// Inserting an equal width replaces the earlier row.
void PluseFrequencyMap::updatePulseWidthMap()
{
    m_pulseWidthMap.clear();
    for (const PulseFreqData &row : std::as_const(m_dataList))
        m_pulseWidthMap.insert(row.pulseWidth, row);
    for (const PulseFreqData &row : std::as_const(m_pulseWidthMap))
        PFM_LOG.debug() << "脉宽" << row.pulseWidth << "降功率频率" << row.currentFreq << "最大频率" << row.maxFreq;
}

// The number is used for the row's key in modifyRow and for its "Pulse_n" group in the file, so it
// has to be unique after rows are inserted or removed.
void PluseFrequencyMap::renumber()
{
    for (int i = 0; i < m_dataList.size(); ++i)
        m_dataList[i].index = i + 1;
}

void PluseFrequencyMap::selectRow(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        m_view->selectRow(row);
}

int PluseFrequencyMap::findClosestPulseWidth(int pulseWidth) const
{
    if (m_pulseWidthMap.isEmpty()) {
        PFM_LOG.debug() << "映射表为空，返回脉宽值0";
        return 0;
    }
    // lowerBound gives the first width not below the request. With neighbours 30 and 40, a request
    // of 33 gives 30 and 35 gives 40; requests beyond either end give the end itself.
    const auto above = m_pulseWidthMap.lowerBound(pulseWidth);
    if (above == m_pulseWidthMap.cend())
        return std::prev(above).key();
    if (above == m_pulseWidthMap.cbegin() || above.key() == pulseWidth)
        return above.key();
    // Not at the beginning here, so a smaller neighbour exists. The distances are taken in 64 bits
    // because an int difference could overflow.
    const int below = std::prev(above).key();
    // A tie goes to the larger width.
    return qint64(pulseWidth) - below < qint64(above.key()) - pulseWidth ? below : above.key();
}

// Matches exact widths; callers with an arbitrary width can pass it through findClosestPulseWidth
// first. On failure both output strings keep their old contents.
bool PluseFrequencyMap::getFrequencyByPulseWidth(int pulseWidth, QString &frequency, QString &second) const
{
    const auto at = m_pulseWidthMap.constFind(pulseWidth);
    if (at == m_pulseWidthMap.cend()) {
        PFM_LOG.debug() << "查询失败";
        return false;
    }
    frequency = at->currentFreq;
    second = at->maxFreq;
    return true;
}

void PluseFrequencyMap::getPulseWidthRange(int &min, int &max) const
{
    // An empty map has no first or last key to read, so a fixed range of 1 to 10000 is returned.
    if (m_pulseWidthMap.isEmpty()) {
        min = 1;
        max = 10000;
        return;
    }
    min = m_pulseWidthMap.firstKey();
    max = m_pulseWidthMap.lastKey();
}

// Old groups go first because a shorter table would otherwise leave the groups of its former last
// rows behind.
void PluseFrequencyMap::saveToIni()
{
    // Remove the row groups that exist, whatever "DataCount" claims.
    for (const QString &group : m_settings->getKeysInGroup(QString())) {
        // Takes the part before the first slash, so "Pulse_3/MaxFreq" gives "Pulse_3".
        const QString name = group.section(QLatin1Char('/'), 0, 0);
        if (name.startsWith(QStringLiteral("Pulse_")))
            m_settings->removeGroup(name);
    }
    m_settings->Set(General, QStringLiteral("DataCount"), int(m_dataList.size()));
    for (const PulseFreqData &row : std::as_const(m_dataList)) {
        const QString group = QStringLiteral("Pulse_%1").arg(row.index);
        m_settings->Set(group, QStringLiteral("PulseWidth"), row.pulseWidth);
        m_settings->Set(group, QStringLiteral("CurrentFreq"), row.currentFreq);
        // The file keeps the maximum in tens of kHz, unlike the list: 8000 is stored as 800 and
        // 1255 as 125.5. An empty text is stored as 0.
        m_settings->Set(group, QStringLiteral("MaxFreq"), QString::number(row.maxFreq.toInt() / 10.0, 'g', 6).toDouble());
    }
    m_settings->sync();
}

void PluseFrequencyMap::writeMapParams()
{
    // Without a telnet link nothing is sent and m_isModified stays set, so the rows wait for a
    // later attempt.
    ComNetwork *net = link();
    if (!net || !net->isConnectedTelnet())
        return;
    m_queue->start(commandLines(m_dataList));
}

// A width already in the table has its frequencies replaced in place. A new one goes before the
// first wider row, so 25 lands between 20 and 30, or at the end when no row is wider.
void PluseFrequencyMap::addRow(const PulseFreqData &row)
{
    int select = -1;
    for (int i = 0; i < m_dataList.size(); ++i) {
        if (m_dataList.at(i).pulseWidth == row.pulseWidth) {
            m_dataList[i].currentFreq = row.currentFreq;
            m_dataList[i].maxFreq = row.maxFreq;
            select = i;
            break;
        }
    }
    if (select < 0) {
        select = int(m_dataList.size());
        for (int i = 0; i < m_dataList.size(); ++i) {
            if (m_dataList.at(i).pulseWidth > row.pulseWidth) {
                select = i;
                break;
            }
        }
        m_dataList.insert(select, row);
        renumber();
    }
    populateTable();
    // An insertion moves the keys of the rows behind it, so the change is left for a full write
    // instead of a single-row command.
    m_isModified = true;
    saveToIni();
    updatePulseWidthMap();
    emit sendupdatePluse();
    selectRow(select);
}

// position counts from 0, unlike in deleteRow. The row keeps its place and number, so a single
// command for its key is enough when the telnet link is up.
void PluseFrequencyMap::modifyRow(int position, const PulseFreqData &row)
{
    if (position < 0 || position >= m_dataList.size())
        return;
    PulseFreqData &entry = m_dataList[position];
    entry.pulseWidth = row.pulseWidth;
    entry.currentFreq = row.currentFreq;
    entry.maxFreq = row.maxFreq;
    if (ComNetwork *net = link(); net && net->isConnectedTelnet())
        m_queue->start({rowKey(entry.index) + QLatin1Char('=') + QString::number(encodeRow(entry)) + QLatin1Char('\n')});
    else
        m_isModified = true;  // goes with the next full write
    populateTable();
    updatePulseWidthMap();
    saveToIni();
    emit sendupdatePluse();
}

// The width map and the signal are left to on_deleteBtn_clicked. The board learns of the shorter
// table with the next full write, whose first line carries the new count.
void PluseFrequencyMap::deleteRow(int position)
{
    if (position < 1 || position > m_dataList.size()) {
        PFM_LOG.debug() << "row count" << m_dataList.size() << "position" << position;
        return;
    }
    m_dataList.removeAt(position - 1);
    m_isModified = true;
    renumber();
    populateTable();
    saveToIni();
}

void PluseFrequencyMap::on_btn_add_clicked()
{
    if (m_model->rowCount() >= MaxRows) {
        PluseFreqSetDialog::popupTipDialog(this, tr("最多只有30组参数"));
        return;
    }
    PluseFreqSetDialog dialog(false, this);
    if (dialog.exec() == QDialog::Accepted)
        addRow(dialog.getInputData());
    m_view->setFocus();
}

void PluseFrequencyMap::on_ModifyBtn_clicked()
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        PluseFreqSetDialog::popupTipDialog(this, tr("请先选中要修改的行"));
        return;
    }
    const int r = selected.first().row();
    // The empty starting rows can be selected but have no items to edit.
    if (!m_model->item(r, 0) || !m_model->item(r, 1))
        return;
    PulseFreqData current;
    current.index = m_model->item(r, 0)->text().toInt();
    current.pulseWidth = m_model->item(r, 1)->text().toInt();
    current.currentFreq = m_model->item(r, 2) ? m_model->item(r, 2)->text() : QString();
    current.maxFreq = m_model->item(r, 3) ? m_model->item(r, 3)->text() : QString();
    PluseFreqSetDialog dialog(true, this);
    dialog.setEditData(current);
    if (dialog.exec() == QDialog::Accepted)
        modifyRow(r, dialog.getInputData());
    m_view->setFocus();
}

void PluseFrequencyMap::on_deleteBtn_clicked()
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        deleteRow(selected.first().row() + 1);
    updatePulseWidthMap();
    emit sendupdatePluse();
}

void PluseFrequencyMap::on_ResetBtn_clicked()
{
    m_dataList = defaultRows();
    populateTable();
    // Nothing is sent here; the flag makes OK or closing the window write the defaults to the
    // board.
    m_isModified = true;
    updatePulseWidthMap();
    saveToIni();
}

// close() leads to closeEvent, which saves the file and would write again; its isSending test
// keeps a transfer in progress from being restarted.
void PluseFrequencyMap::on_btn_ok_clicked()
{
    if (m_isModified)
        writeMapParams();
    close();
}

void PluseFrequencyMap::closeEvent(QCloseEvent *event)
{
    saveToIni();
    // The flag clears when the board confirmed the rows (the queue's end), not before.
    if (m_isModified && !m_queue->isSending())
        writeMapParams();
    QWidget::closeEvent(event);
}

void PluseFrequencyMap::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus on the table lets the arrow keys move between rows as soon as the window appears.
    m_view->setFocus();
}
