#include "TopCommonWindows/ColourTable.h"

#include "records/MarkLimits.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace ColourTable {
namespace {

QString markGroup(int key) { return QStringLiteral("Item_%1_MarkParam").arg(key); }
QString fillGroup(int key) { return QStringLiteral("Item_%1_FillParam").arg(key); }

// Records key as used, so that a new entry never takes a key a project may still refer to.
void noteKey(QSettings &settings, int key)
{
    const QString name = QStringLiteral("Table/NextKey");
    bool ok = false;
    const int next = settings.value(name, 0).toInt(&ok);
    if (key < std::numeric_limits<int>::max() && (!ok || next <= key))
        settings.setValue(name, key + 1);
}

bool finish(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void readRgb(const QStringList &items, int key, QColor &color)
{
    if (items.size() != 3) {
        qWarning() << "RGB列表元素数量错误（需3个）：" << items.size() << "个元素（索引" << key << "）";
        return;
    }
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = items.at(i).trimmed().toInt(&ok, 10);
        if (!ok || v[i] < 0 || v[i] > 255) {
            qWarning() << "RGB值格式错误（需为0-255整数）：" << items << "（索引" << key << "）";
            return;
        }
    }
    color = QColor(v[0], v[1], v[2]);
}

// A marking value of the file, held to 0..hi: the colour dialog then shows what a job marks with.
// A value that is not finite keeps the entry's default.
double boundedValue(const QSettings &settings, const char *name, double fallback, double hi, int key)
{
    const double v = settings.value(QLatin1String(name), fallback).toDouble();
    if (!std::isfinite(v)) {
        qWarning() << "色号参数不是有限数值，使用默认值：" << name << "（索引" << key << "）";
        return fallback;
    }
    if (v < 0 || v > hi) {
        qWarning() << "色号参数超出范围，已限制：" << name << v << "（索引" << key << "）";
        return qBound(0.0, v, hi);
    }
    return v;
}

// Copies source to target through a temporary file; the target changes only on success.
bool copyAtomically(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    if (in.size() > kMaxImportBytes) {
        if (error)
            *error = QCoreApplication::translate("MarkColoursAdvanceWidget", "文件过大（超过16 MiB）");
        return false;
    }
    const QByteArray bytes = in.read(kMaxImportBytes + 1);
    if (bytes.size() > kMaxImportBytes) {
        if (error)
            *error = QCoreApplication::translate("MarkColoursAdvanceWidget", "文件过大（超过16 MiB）");
        return false;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

QString userTablePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig")
           + QStringLiteral("/") + QStringLiteral("ColourParamList") + QStringLiteral(".ini");
}

void deployDefaultColourTable(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    const QString source = QStringLiteral(":/MarkConfig/ColourParamList.ini");
    if (!QFileInfo::exists(source)) {
        qWarning() << "内置默认配置文件未找到:" << source;
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (!copyAtomically(source, path, &error)) {
        qWarning() << "默认色号配置部署失败:" << path << error;
        return;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                    | QFileDevice::WriteUser);
    qDebug() << "已部署默认色号配置到:" << path;
}

ColourTableMap loadColourTable(const QString &path)
{
    ColourTableMap table;
    if (!QFileInfo::exists(path)) {
        qWarning() << "INI 文件不存在：" << path;
        return table;
    }
    static const QRegularExpression pattern(QStringLiteral("Item_(\\d+)_.*"));
    QSettings settings(path, QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        const QRegularExpressionMatch match = pattern.match(group);
        if (!match.hasMatch())
            continue;
        bool fits = false;
        const int key = match.captured(1).toInt(&fits, 10);
        if (!fits) {
            // Reading it as 0 would give the regions of entry 0 another entry's parameters.
            qWarning() << "色号超出范围，已跳过:" << group;
            continue;
        }
        colourParam &entry = table[key];
        if (group.contains(QLatin1String("MarkParam"))) {
            settings.beginGroup(group);
            MARK_PARAM &m = entry.markParam;
            const auto value = [&](const char *name, double &field, double hi) {
                field = boundedValue(settings, name, field, hi, key);
            };
            value("SPEED", m.speed, MarkLimits::kFileMaxSpeed);
            value("POWER_MIN", m.powerMin, MarkLimits::kMaxPower);
            value("POWER_MAX", m.powerMax, MarkLimits::kMaxPower);
            value("REPEAT", m.repeat, MarkLimits::kMaxRepeat);
            value("DDELAY", m.ddelay, MarkLimits::kMaxDelay);
            value("DPI", m.dpi, MarkLimits::kMaxDpi);
            value("POWER", m.power, MarkLimits::kMaxPower);
            m.light = int(boundedValue(settings, "RED_LIGHT", m.light, MarkLimits::kLastLightSource, key));
            value("FREQ", m.freq, MarkLimits::kFileMaxFreq);
            value("PLUSE", m.pluse, MarkLimits::kFileMaxPulse);
            entry.colorName = settings.value(QStringLiteral("COLOR_NAME"), QString()).toString();
            readRgb(settings.value(QStringLiteral("rgb")).toStringList(), key, entry.color);
            settings.endGroup();
        } else if (group.contains(QLatin1String("FillParam"))) {
            settings.beginGroup(group);
            ::fillParam &f = entry.fillParam;
            f.enableFill = settings.value(QStringLiteral("enableFill"), f.enableFill).toBool();
            f.enableOutline = settings.value(QStringLiteral("enableOutline"), f.enableOutline).toBool();
            f.type = settings.value(QStringLiteral("type"), f.type).toInt();
            f.dist = settings.value(QStringLiteral("dist"), f.dist).toFloat();
            f.angle = settings.value(QStringLiteral("angle"), f.angle).toDouble();
            f.indent = settings.value(QStringLiteral("indent"), f.indent).toDouble();
            f.index = settings.value(QStringLiteral("index"), f.index).toInt();
            settings.endGroup();
        }
    }
    return table;
}

void translateColorNames(ColourTableMap &table)
{
    static const char *const builtIn[10] = {
        QT_TRANSLATE_NOOP("MarkColoursWidget", "粉色"),     QT_TRANSLATE_NOOP("MarkColoursWidget", "黄色"),
        QT_TRANSLATE_NOOP("MarkColoursWidget", "青蓝色"),   QT_TRANSLATE_NOOP("MarkColoursWidget", "蓝色"),
        QT_TRANSLATE_NOOP("MarkColoursWidget", "绿色"),     QT_TRANSLATE_NOOP("MarkColoursWidget", "浅黄绿色"),
        QT_TRANSLATE_NOOP("MarkColoursWidget", "渐变粉"),   QT_TRANSLATE_NOOP("MarkColoursWidget", "灰色"),
        QT_TRANSLATE_NOOP("MarkColoursWidget", "粉褐色"),   QT_TRANSLATE_NOOP("MarkColoursWidget", "橙白色")};
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it.key() < 0 || it.key() > 9)
            continue;
        if (it->colorName == QString::fromUtf8(builtIn[it.key()]))
            it->colorName = QCoreApplication::translate("MarkColoursWidget", builtIn[it.key()]);
    }
}

bool saveMarkParam(const QString &path, int key, const MARK_PARAM &m)
{
    QSettings settings(path, QSettings::IniFormat);
    noteKey(settings, key);
    settings.beginGroup(markGroup(key));
    settings.setValue(QStringLiteral("SPEED"), m.speed);
    settings.setValue(QStringLiteral("POWER_MIN"), m.powerMin);
    settings.setValue(QStringLiteral("POWER_MAX"), m.powerMax);
    settings.setValue(QStringLiteral("REPEAT"), m.repeat);
    settings.setValue(QStringLiteral("DDELAY"), m.ddelay);
    settings.setValue(QStringLiteral("DPI"), m.dpi);
    settings.setValue(QStringLiteral("POWER"), m.power);
    settings.setValue(QStringLiteral("RED_LIGHT"), m.light);
    settings.setValue(QStringLiteral("FREQ"), m.freq);
    settings.setValue(QStringLiteral("PLUSE"), m.pluse);
    settings.endGroup();
    qDebug() << "标刻保存的索引" << key;
    return finish(settings);
}

bool saveFillParam(const QString &path, int key, const ::fillParam &f)
{
    QSettings settings(path, QSettings::IniFormat);
    noteKey(settings, key);
    settings.beginGroup(fillGroup(key));
    settings.setValue(QStringLiteral("enableFill"), f.enableFill);
    settings.setValue(QStringLiteral("enableOutline"), f.enableOutline);
    settings.setValue(QStringLiteral("type"), f.type);
    settings.setValue(QStringLiteral("dist"), f.dist);
    settings.setValue(QStringLiteral("angle"), f.angle);
    settings.setValue(QStringLiteral("indent"), f.indent);
    settings.setValue(QStringLiteral("index"), f.index);
    settings.endGroup();
    qDebug() << "填充保存的索引" << key;
    return finish(settings);
}

bool saveColor(const QString &path, int key, const QColor &color)
{
    QSettings settings(path, QSettings::IniFormat);
    noteKey(settings, key);
    settings.beginGroup(markGroup(key));
    settings.setValue(QStringLiteral("rgb"),
                      QStringList{QString::number(color.red()), QString::number(color.green()),
                                  QString::number(color.blue())});
    settings.endGroup();
    return finish(settings);
}

bool saveColorName(const QString &path, int key, const QString &name)
{
    QSettings settings(path, QSettings::IniFormat);
    noteKey(settings, key);
    settings.beginGroup(markGroup(key));
    settings.setValue(QStringLiteral("COLOR_NAME"), name);
    settings.endGroup();
    return finish(settings);
}

bool saveEntry(const QString &path, int key, const colourParam &entry)
{
    const bool mark = saveMarkParam(path, key, entry.markParam);
    const bool fill = saveFillParam(path, key, entry.fillParam);
    const bool color = saveColor(path, key, entry.color);
    const bool name = saveColorName(path, key, entry.colorName);
    return mark && fill && color && name;
}

bool deleteEntry(const QString &path, int key)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.remove(markGroup(key));
    settings.remove(fillGroup(key));
    qDebug() << "从配置文件中删除索引" << key << "的参数";
    return finish(settings);
}

int allocateKey(const QString &path)
{
    const ColourTableMap table = loadColourTable(path);
    QSettings settings(path, QSettings::IniFormat);
    bool ok = false;
    int next = settings.value(QStringLiteral("Table/NextKey"), 0).toInt(&ok);
    if (!ok || next < 0)
        next = 0;
    if (!table.isEmpty()) {
        if (table.lastKey() == std::numeric_limits<int>::max())
            return -1;
        next = qMax(next, table.lastKey() + 1);
    }
    settings.setValue(QStringLiteral("Table/NextKey"), next + 1);
    return finish(settings) ? next : -1;
}

bool importTable(const QString &source, const QString &target, QString *error)
{
    return copyAtomically(source, target, error);
}

bool exportTable(const QString &source, const QString &target, QString *error)
{
    return copyAtomically(source, target, error);
}

} // namespace ColourTable
