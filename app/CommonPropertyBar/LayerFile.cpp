#include "CommonPropertyBar/LayerFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QAtomicInt>
#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {
const QString kGroup = QStringLiteral("Parameter");
const QString kSuffix = QStringLiteral(".ini");
const QString kSerial = QStringLiteral("SerialNumber");

bool regularFile(const QFileInfo &info)
{
    return info.exists() && info.isFile() && !info.isSymLink();
}
} // namespace

QString LayerFile::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/LayerConfig");
}

bool LayerFile::ensureFolder()
{
    return QDir().mkpath(folder());
}

bool LayerFile::isValidName(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || n.size() > kMaxNameLength || n.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : n) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return false;
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

QString LayerFile::filePath(const QString &name)
{
    if (!isValidName(name))
        return QString();
    return folder() + QLatin1Char('/') + name.trimmed() + kSuffix;
}

QString LayerFile::nameOfFile(const QString &fileName)
{
    if (!fileName.endsWith(kSuffix))
        return QString();
    const QString name = fileName.left(fileName.size() - kSuffix.size());
    // The name must map back to exactly this file.
    if (!isValidName(name) || name != name.trimmed())
        return QString();
    return name;
}

bool LayerFile::targetInsideFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString dir = QFileInfo(folder()).canonicalFilePath();
    if (dir.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != dir)
        return false;
    // An existing target must be a plain file: a link could point anywhere.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    return true;
}

QList<LayerFile> LayerFile::layers(const QStringList &keys)
{
    QList<LayerFile> result;
    const QString base = folder();
    const QDir dir(base);
    if (!dir.exists())
        return result;
    // Entries of the folder itself: only links need keeping out, no path can lead elsewhere.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : files) {
        const QString name = nameOfFile(info.fileName());
        if (name.isEmpty() || !regularFile(info))
            continue;
        if (std::optional<LayerFile> layer = read(name, base + QLatin1Char('/') + info.fileName(), keys))
            result.append(std::move(*layer));
    }
    return result;
}

QStringList LayerFile::names()
{
    QStringList result;
    for (const LayerFile &layer : layers())
        result.append(layer.name());
    return result;
}

QString LayerFile::nameOfRow(int row)
{
    if (row < 0 || row > kMaxSerialNumber)
        return QString();
    for (const LayerFile &layer : layers())
        if (layer.serialNumber() == row)
            return layer.name();
    return QString();
}

std::optional<LayerFile> LayerFile::open(const QString &name)
{
    const QString path = filePath(name);
    if (path.isEmpty()) {
        qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::open 图层名称无效:" << name.left(kMaxNameLength + 1);
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!regularFile(info) || !targetInsideFolder(path))
        return std::nullopt;
    return read(name.trimmed(), path);
}

std::optional<LayerFile> LayerFile::read(const QString &name, const QString &path, const QStringList &keys)
{
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::open 图层文件无法读取:" << path;
        return std::nullopt;
    }
    LayerFile layer;
    layer.m_name = name;
    layer.m_path = path;
    settings.beginGroup(kGroup);
    if (keys.isEmpty()) {
        const QStringList all = settings.childKeys();
        for (const QString &key : all)
            layer.m_values.insert(key, settings.value(key));
    } else {
        for (const QString &key : keys + QStringList{kSerial}) {
            const QVariant value = settings.value(key);
            if (value.isValid())
                layer.m_values.insert(key, value);
        }
    }
    settings.endGroup();
    const std::optional<double> serial = toNumber(layer.m_values.value(kSerial));
    if (!serial || *serial < 0 || *serial > kMaxSerialNumber || *serial != std::floor(*serial)) {
        qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::open 不是图层文件(SerialNumber 缺失或越界):" << path;
        return std::nullopt;
    }
    layer.m_serial = int(*serial);
    return layer;
}

std::optional<double> LayerFile::toNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    double d = 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        d = value.toString().trimmed().toDouble(&ok);
    else if (value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    else
        d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

double LayerFile::real(const QString &key, double fallback, double min, double max) const
{
    if (!m_values.contains(key))
        return fallback;
    const std::optional<double> d = toNumber(m_values.value(key));
    if (!d || *d < min || *d > max) {
        qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::real 图层值无效，使用默认值:" << m_name << key
                 << m_values.value(key).toString().left(40) << "->" << fallback;
        return fallback;
    }
    return *d;
}

int LayerFile::integer(const QString &key, int fallback, int min, int max) const
{
    if (!m_values.contains(key))
        return fallback;
    const std::optional<double> d = toNumber(m_values.value(key));
    // Halves round away from zero, so a pass count of 2.5 gives 3.
    const double r = d ? std::round(*d) : 0.0;
    if (!d || r < min || r > max) {
        qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::integer 图层值无效，使用默认值:" << m_name << key
                 << m_values.value(key).toString().left(40) << "->" << fallback;
        return fallback;
    }
    return int(r);
}

bool LayerFile::boolean(const QString &key, bool fallback) const
{
    if (!m_values.contains(key))
        return fallback;
    const QVariant v = m_values.value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::boolean 图层值无效，使用默认值:" << m_name << key
             << t.left(40) << "->" << fallback;
    return fallback;
}

QString LayerFile::text(const QString &key, const QString &fallback) const
{
    if (!m_values.contains(key))
        return fallback;
    return m_values.value(key).toString();
}

double LayerFile::fillSpace(double fallback) const
{
    const double space = real(QStringLiteral("FillSpace"), fallback);
    if (space <= 0) {
        qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::fillSpace 填充间距无效，使用默认值:" << m_name << fallback;
        return fallback;
    }
    if (space < kMinFillSpace) {
        qDebug() << "CommonPropertyBar/LayerFile.cpp LayerFile::fillSpace 填充间距过小，提高到" << kMinFillSpace << m_name;
        return kMinFillSpace;
    }
    return space;
}

namespace {
// Where the settings writer renders a file whose flush to disk is not wanted: a memory file system
// when there is one, so its sync costs nothing.
QString scratchFolder()
{
    static const QString folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        QString base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
        base += QStringLiteral("/varnex-layers-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(base);
        return base;
    }();
    return folder;
}

bool renderSettings(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    QSettings settings(path, QSettings::IniFormat);
    for (const auto &kv : values)
        settings.setValue(kv.first, kv.second);
    settings.sync();
    return settings.status() == QSettings::NoError && QFileInfo::exists(path);
}
} // namespace

bool LayerFile::writeWhole(const QString &path, const QList<QPair<QString, QVariant>> &values, bool synced)
{
    // Never written through QSettings on the layer's own path: the settings layer keeps the changes
    // of a failed sync in its process-wide cache and writes them with the next change of that file.
    // A fresh part file per write, renamed over the layer, leaves the file whole or as it was.
    static QAtomicInt counter;
    const QString unique = QStringLiteral(".part-%1-%2.ini")
                               .arg(QCoreApplication::applicationPid())
                               .arg(counter.fetchAndAddRelaxed(1));
    const QString part = folder() + QLatin1Char('/') + unique;
    bool written = false;
    if (synced) {
        written = renderSettings(part, values);
    } else {
        const QString scratch = scratchFolder() + QLatin1Char('/') + unique;
        QByteArray bytes;
        if (renderSettings(scratch, values)) {
            QFile rendered(scratch);
            if (rendered.open(QIODevice::ReadOnly))
                bytes = rendered.readAll();
        }
        QFile::remove(scratch);
        // Unbuffered: a short write shows in the count.
        QFile out(part);
        written = !bytes.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                  && out.write(bytes) == bytes.size();
        out.close();
        written = written && out.error() == QFileDevice::NoError;
    }
    if (!written) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::writeWhole 写入失败:" << path;
        QFile::remove(part);
        return false;
    }
    // rename(2) swaps the new content in at once: no moment without the file.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::writeWhole 替换失败:" << path;
        QFile::remove(part);
        return false;
    }
    return true;
}

bool LayerFile::write(const QString &name, const QList<QPair<QString, QVariant>> &values)
{
    const QString path = filePath(name);
    if (path.isEmpty() || !ensureFolder() || !targetInsideFolder(path)) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::write 拒绝写入:" << name.left(kMaxNameLength + 1);
        return false;
    }
    QList<QPair<QString, QVariant>> all;
    if (QFileInfo::exists(path)) {
        const QSettings old(path, QSettings::IniFormat);
        if (old.status() != QSettings::NoError) {
            qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::write 原文件无法读取:" << path;
            return false;
        }
        const QStringList keys = old.allKeys();
        for (const QString &key : keys)
            all.append({key, old.value(key)});
    }
    for (const auto &kv : values)
        all.append({kGroup + QLatin1Char('/') + kv.first, kv.second});
    return writeWhole(path, all, true);
}

bool LayerFile::replace(const QString &name, const QList<QPair<QString, QVariant>> &values, bool synced)
{
    const QString path = filePath(name);
    if (path.isEmpty() || !ensureFolder() || !targetInsideFolder(path)) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::replace 拒绝写入:" << name.left(kMaxNameLength + 1);
        return false;
    }
    return writeWhole(path, values, synced);
}

bool LayerFile::remove(const QString &name)
{
    const QString path = filePath(name);
    if (path.isEmpty() || !targetInsideFolder(path) || !regularFile(QFileInfo(path))) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::remove 拒绝删除:" << name.left(kMaxNameLength + 1);
        return false;
    }
    return QFile::remove(path);
}

bool LayerFile::rename(const QString &oldName, const QString &newName)
{
    const QString from = filePath(oldName);
    const QString to = filePath(newName);
    if (from.isEmpty() || to.isEmpty() || !targetInsideFolder(from) || !targetInsideFolder(to)
        || !regularFile(QFileInfo(from)) || QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        qWarning() << "CommonPropertyBar/LayerFile.cpp LayerFile::rename 拒绝重命名:" << oldName.left(kMaxNameLength + 1)
                   << newName.left(kMaxNameLength + 1);
        return false;
    }
    return QFile::rename(from, to);
}
