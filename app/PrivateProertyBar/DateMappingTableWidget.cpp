/*
 * Keeps seven tables that map date and time numbers to custom names, lets the user edit them in a
 * list, and formats a date with those names. The constructor fills the settings file with defaults
 * on first use, then loads all tables from it. A type button shows one table and records its name,
 * and that recorded name decides where the next edit is saved. Edits go to memory and file at
 * once, while the core library receives the tables separately. Formatting reads the tables in
 * memory, so it sees edits before the core does.
 */
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "ui_DateMappingTableWidget.h"

#include "ConfigSettings.h"
#include "GeneralSettingWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace {
const char *const kSource = "PrivateProertyBar/DateMappingTableWidget.cpp";
const QString kGroup = QStringLiteral("DateTimeMap");

// Keys carry no leading zeros even when the values do, which is what keyOf produces for lookups:
// numbered(1, 12, true) maps "3" to "03" and "12" to "12".
QMap<QString, QVariant> numbered(int first, int last, bool twoDigits)
{
    QMap<QString, QVariant> map;
    for (int n = first; n <= last; ++n)
        map.insert(QString::number(n), twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n));
    return map;
}

// The table's key for a part: its number without leading zeros, or the text as written.
QString keyOf(const QString &part)
{
    bool ok = false;
    const int n = part.toInt(&ok);
    return ok ? QString::number(n) : part;
}

// A part missing from the table is returned as it was written, not as its key: "05" finds the
// entry "5", but without that entry "05" itself comes back.
QString named(const QMap<QString, QVariant> &table, const QString &part)
{
    const auto it = table.constFind(keyOf(part));
    return it == table.constEnd() ? part : it->toString();
}
} // namespace

DateMappingTableWidget::DateMappingTableWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DateMappingTableWidget)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    setWindowTitle(tr("自定义对应映射表"));

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                           + QStringLiteral("/MarkConfig");
    // The folder has to exist before the settings object is made on a file inside it.
    QDir().mkpath(folder);
    m_configPath = folder + QStringLiteral("/") + QStringLiteral("DataConfig") + QStringLiteral(".ini");
    // Created without a parent, so the destructor has to delete it.
    m_valueEditor = new GeneralSettingWidget(tr("修改对应值"), tr("名称"));
    m_settings = new ConfigSettings(m_configPath);

    // The year table stands for the whole group: if its key is missing, all seven tables are
    // written with defaults, replacing any others present. If it is there, nothing is touched and
    // the user's names survive a restart.
    if (!m_settings->hasKey(kGroup, QStringLiteral("yyyy"))) {
        QMap<QString, QVariant> week;
        // The translated day names are stored in the file, so they stay in the language active at
        // that first run.
        const QStringList days{tr("周一"), tr("周二"), tr("周三"), tr("周四"), tr("周五"), tr("周六"), tr("周日")};
        for (int d = 1; d <= 7; ++d)
            week.insert(QString::number(d), days.at(d - 1));
        m_settings->Set(kGroup, QStringLiteral("yyyy"), numbered(2000, 2070, false));
        m_settings->Set(kGroup, QStringLiteral("MM"), numbered(1, 12, true));
        m_settings->Set(kGroup, QStringLiteral("dd"), numbered(1, 31, true));
        m_settings->Set(kGroup, QStringLiteral("ddd"), week);
        m_settings->Set(kGroup, QStringLiteral("hh"), numbered(0, 23, true));
        m_settings->Set(kGroup, QStringLiteral("min"), numbered(0, 59, true));
        m_settings->Set(kGroup, QStringLiteral("ss"), numbered(0, 59, true));
        m_settings->sync();
    }
    m_yearMap = m_settings->Get(kGroup, QStringLiteral("yyyy")).toMap();
    m_monthMap = m_settings->Get(kGroup, QStringLiteral("MM")).toMap();
    m_dayMap = m_settings->Get(kGroup, QStringLiteral("dd")).toMap();
    m_weekMap = m_settings->Get(kGroup, QStringLiteral("ddd")).toMap();
    m_hourMap = m_settings->Get(kGroup, QStringLiteral("hh")).toMap();
    m_minuteMap = m_settings->Get(kGroup, QStringLiteral("min")).toMap();
    m_secondMap = m_settings->Get(kGroup, QStringLiteral("ss")).toMap();

    // Runs the year button's slot as if it had been clicked, so the list starts filled. It must
    // come after the maps are loaded, or the list would start empty.
    emit ui->CustYearRBtn->clicked(true);
    ui->CustWeakRBtn->hide();
    connect(m_valueEditor, &GeneralSettingWidget::sendContent, this, &DateMappingTableWidget::onChangedItemValue);
}

DateMappingTableWidget::~DateMappingTableWidget()
{
    delete m_valueEditor;
    delete m_settings;
    delete ui;
}

// Fills the list with "key=value" lines. Map keys are strings and sort as text, "1", "10", "11",
// "2", so numeric asks for a sort by number instead; four-digit years and one-digit weekdays are
// in order either way. The recorded name must match the table shown, because saveConfigFile finds
// its target by it.
void DateMappingTableWidget::showTable(const QMap<QString, QVariant> &table, bool numeric, const QString &name)
{
    ui->listWidget->clear();
    if (numeric) {
        QList<int> keys;
        for (auto it = table.constBegin(); it != table.constEnd(); ++it)
            keys.append(it.key().toInt());
        std::sort(keys.begin(), keys.end());
        for (int key : keys) {
            const QString text = QString::number(key);
            ui->listWidget->addItem(text + QStringLiteral("=") + table.value(text).toString());
        }
    } else {
        for (auto it = table.constBegin(); it != table.constEnd(); ++it)
            ui->listWidget->addItem(it.key() + QStringLiteral("=") + it.value().toString());
    }
    m_curMapName = name;
}

void DateMappingTableWidget::on_CustYearRBtn_clicked()
{
    showTable(m_yearMap, false, QStringLiteral("yyyy"));
}

void DateMappingTableWidget::on_CustMoonRBtn_clicked()
{
    showTable(m_monthMap, true, QStringLiteral("MM"));
}

void DateMappingTableWidget::on_CustDayRBtn_clicked()
{
    showTable(m_dayMap, true, QStringLiteral("dd"));
}

void DateMappingTableWidget::on_CustHourRBtn_clicked()
{
    showTable(m_hourMap, true, QStringLiteral("hh"));
}

void DateMappingTableWidget::on_CustMinRBtn_clicked()
{
    showTable(m_minuteMap, true, QStringLiteral("min"));
}

void DateMappingTableWidget::on_CustSecondRBtn_clicked()
{
    showTable(m_secondMap, true, QStringLiteral("ss"));
}

void DateMappingTableWidget::on_CustWeakRBtn_clicked()
{
    for (auto it = m_weekMap.constBegin(); it != m_weekMap.constEnd(); ++it)
        qDebug() << kSource << "Key:" << it.key() << "Value:" << it.value().toString();
    showTable(m_weekMap, false, QStringLiteral("ddd"));
}

void DateMappingTableWidget::on_ModifyBtn_clicked()
{
    QListWidgetItem *line = ui->listWidget->currentItem();
    if (!line)
        return;
    const QString text = line->text();
    // Only the first "=" separates, so a value may contain one itself: "1=a=b" has the key "1" and
    // the value "a=b".
    const int eq = text.indexOf(QLatin1Char('='));
    m_valueEditor->SetLineEditContent(eq < 0 ? text : text.mid(eq + 1));
    m_valueEditor->show();
    m_valueEditor->raise();
    m_valueEditor->activateWindow();
}

// Receives the text confirmed in the value editor and applies it to the line that is current at
// that moment; without a current line it is dropped.
void DateMappingTableWidget::onChangedItemValue(const QString &content)
{
    QListWidgetItem *line = ui->listWidget->currentItem();
    if (!line)
        return;
    const QString text = line->text();
    const int eq = text.indexOf(QLatin1Char('='));
    const QString key = eq < 0 ? text : text.left(eq);
    line->setText(key + QStringLiteral("=") + content);
    saveConfigFile(key, content);
}

// Gives the member map itself, so changes through the pointer take effect directly, or null for an
// unknown name. Minutes are called "min" here and in the file, but "mm" in the formats of
// getCustomTime.
QMap<QString, QVariant> *DateMappingTableWidget::table(const QString &name)
{
    if (name == QLatin1String("yyyy"))
        return &m_yearMap;
    if (name == QLatin1String("MM"))
        return &m_monthMap;
    if (name == QLatin1String("dd"))
        return &m_dayMap;
    if (name == QLatin1String("hh"))
        return &m_hourMap;
    if (name == QLatin1String("min"))
        return &m_minuteMap;
    if (name == QLatin1String("ss"))
        return &m_secondMap;
    if (name == QLatin1String("ddd"))
        return &m_weekMap;
    return nullptr;
}

void DateMappingTableWidget::saveConfigFile(const QString &key, const QString &name)
{
    QMap<QString, QVariant> *map = table(m_curMapName);
    if (!map)
        return;
    // Only existing keys are changed, so an edit cannot add an entry. The whole table is then
    // written back, as the file holds each one as a single value.
    if (map->contains(key))
        map->insert(key, name);
    m_settings->Set(kGroup, m_curMapName, *map);
    m_settings->sync();
}

// updateTime is emitted even when there is no core library to receive the tables.
void DateMappingTableWidget::SetDateMap()
{
    if (m_lib)
        m_lib->setDateTimeMaps(m_yearMap, m_monthMap, m_dayMap, m_weekMap, m_hourMap, m_minuteMap, m_secondMap);
    emit updateTime();
}

void DateMappingTableWidget::on_OKBtn_clicked()
{
    SetDateMap();
    close();
}

// Undoes nothing: confirmed edits are already in the tables and the file. Only the hand-over to
// the core is left out.
void DateMappingTableWidget::on_CancelBtn_clicked()
{
    close();
}

// Accepts a full date and time with "-" or "/" in the date. Any other text is taken apart piece by
// piece, and what it lacks keeps the defaults of 1970-01-01 00:00:00. With the default tables,
// "2024-03-05 09:07:00" and the format "yyyy.MM.dd" give "2024.03.05": month 3 is looked up as "3"
// and named "03".
QString DateMappingTableWidget::getCustomTime(const QString &dateTime, const QString &format) const
{
    QString year = QStringLiteral("1970"), month = QStringLiteral("01"), day = QStringLiteral("01");
    QString hour = QStringLiteral("00"), minute = QStringLiteral("00"), second = QStringLiteral("00");
    QDateTime parsed = QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!parsed.isValid())
        parsed = QDateTime::fromString(dateTime, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    if (parsed.isValid()) {
        year = QString::number(parsed.date().year());
        month = QString::number(parsed.date().month());
        day = QString::number(parsed.date().day());
        hour = QString::number(parsed.time().hour());
        minute = QString::number(parsed.time().minute());
        second = QString::number(parsed.time().second());
    } else {
        // Pieces are recognised by their separators. "2024-3" sets year and month and leaves day
        // "01"; "12:30" sets hour and minute and leaves the date at its default. Pieces with none
        // of the separators are ignored.
        for (const QString &piece : dateTime.split(QLatin1Char(' '))) {
            if (piece.contains(QLatin1Char('-')) || piece.contains(QLatin1Char('/'))) {
                const QStringList parts = piece.split(piece.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('/'));
                year = parts.value(0, year);
                month = parts.size() > 1 ? parts.at(1) : month;
                day = parts.size() > 2 ? parts.at(2) : day;
            } else if (piece.contains(QLatin1Char(':'))) {
                const QStringList parts = piece.split(QLatin1Char(':'));
                hour = parts.value(0, hour);
                minute = parts.size() > 1 ? parts.at(1) : minute;
                second = parts.size() > 2 ? parts.at(2) : second;
            }
        }
    }
    const QList<QPair<QString, QString>> tokens{
        {QStringLiteral("yyyy"), named(m_yearMap, year)},  {QStringLiteral("MM"), named(m_monthMap, month)},
        {QStringLiteral("dd"), named(m_dayMap, day)},      {QStringLiteral("hh"), named(m_hourMap, hour)},
        {QStringLiteral("mm"), named(m_minuteMap, minute)}, {QStringLiteral("ss"), named(m_secondMap, second)}};
    // One pass over the format, so a name that itself holds a token is never rewritten.
    QString result;
    for (int i = 0; i < format.size();) {
        bool replaced = false;
        // The tokens begin with different characters, case included, so at most one can match at a
        // position and their order does not matter.
        for (const auto &[token, name] : tokens) {
            if (QStringView(format).mid(i).startsWith(token)) {
                result += name;
                i += token.size();
                replaced = true;
                break;
            }
        }
        // A character that starts no token is copied as it is.
        if (!replaced)
            result += format.at(i++);
    }
    return result;
}
