#include "CommonPropertyBar/LayerConfigExchange.h"

#include "CommonPropertyBar/LayerFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace {

// A layer file is small: one read, one write into a new file of the fresh backup folder. (QFile::copy
// goes through a temporary file per copy, several times slower for a folder of 256.)
bool copyLayerFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    const bool written = target.write(bytes) == bytes.size();
    target.close();
    return written && target.error() == QFileDevice::NoError;
}
const QString kIni = QStringLiteral(".ini");
// A layer folder never holds more; a document naming more files is no layer configuration.
constexpr int kMaxMembers = 4096;

// The plain ".ini" files of the layer folder, by name; links are not followed out of the folder.
QFileInfoList iniFiles()
{
    QFileInfoList result;
    const QDir dir(LayerFile::folder());
    if (!dir.exists())
        return result;
    const QFileInfoList all = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : all)
        if (info.fileName().endsWith(kIni) && info.isFile() && !info.isSymLink())
            result.append(info);
    return result;
}

// A JSON value as the settings writer stores it; nothing for objects, nulls and arrays holding either.
std::optional<QVariant> settingsValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return QVariant(value.toString());
    case QJsonValue::Double:
        return QVariant(value.toDouble());
    case QJsonValue::Bool:
        return QVariant(value.toBool());
    case QJsonValue::Array: {
        QStringList list;
        for (const QJsonValue &item : value.toArray()) {
            const std::optional<QVariant> v = settingsValue(item);
            if (!v || v->typeId() == QMetaType::QStringList)
                return std::nullopt;
            list << v->toString();
        }
        return QVariant(list);
    }
    default:
        return std::nullopt;
    }
}
} // namespace

QString LayerConfigExchange::exportPath(const QString &chosen)
{
    if (chosen.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".json");
}

LayerConfigExchange::ExportResult LayerConfigExchange::exportTo(const QString &path)
{
    ExportResult result;
    const QFileInfoList files = iniFiles();
    if (files.isEmpty()) {
        result.status = ExportResult::NothingToExport;
        return result;
    }
    QJsonObject root;
    for (const QFileInfo &info : files) {
        QSettings settings(info.absoluteFilePath(), QSettings::IniFormat);
        QJsonObject entry;
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys)
            entry.insert(key, QJsonValue::fromVariant(settings.value(key)));
        root.insert(info.fileName(), entry);
    }
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    QSaveFile out(path);
    // Unbuffered: a short write (full disk, size limit) shows in write()'s count; a buffered one can
    // be lost between flush and commit.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size() || !out.commit()) {
        qWarning() << "CommonPropertyBar/LayerConfigExchange.cpp exportTo 导出文件写入失败:" << path << out.errorString();
        result.status = ExportResult::CannotCreate;
        return result;
    }
    result.count = int(files.size());
    qDebug() << "CommonPropertyBar/LayerConfigExchange.cpp exportTo 导出图层配置:" << result.count << path;
    return result;
}

QString LayerConfigExchange::backupFolderFor(const QDateTime &now)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                         + QStringLiteral("/LayerConfig_Backup_") + now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString candidate = base;
    for (int i = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++i)
        candidate = QStringLiteral("%1_%2").arg(base).arg(i);
    return candidate;
}

LayerConfigExchange::ImportResult LayerConfigExchange::importFrom(const QString &path, const QDateTime &now)
{
    ImportResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ImportResult::CannotOpen;
        return result;
    }
    // Read one byte past the limit rather than trusting size(): pipes and devices report none.
    const QByteArray bytes = file.read(kMaxDocumentSize + 1);
    file.close();
    QJsonParseError error;
    const QJsonDocument document = bytes.size() > kMaxDocumentSize ? QJsonDocument()
                                                                  : QJsonDocument::fromJson(bytes, &error);
    if (bytes.size() > kMaxDocumentSize || error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "CommonPropertyBar/LayerConfigExchange.cpp importFrom 文件格式错误:" << path << bytes.size();
        result.status = ImportResult::BadFormat;
        return result;
    }
    const QJsonObject root = document.object();
    if (root.isEmpty()) {
        result.status = ImportResult::Empty;
        return result;
    }

    // Members in name order; "X.INI" lands as "X.ini", so of "X.INI" and "X.ini" the later one wins.
    QMap<QString, QList<QPair<QString, QVariant>>> entries;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QString member = it.key();
        if (!member.endsWith(kIni, Qt::CaseInsensitive) || !it.value().isObject())
            continue;
        const QString name = LayerFile::nameOfFile(member.chopped(kIni.size()) + kIni);
        if (name.isEmpty()) {
            qDebug() << "CommonPropertyBar/LayerConfigExchange.cpp importFrom 跳过非法成员:" << member.left(120);
            continue;
        }
        const QJsonObject object = it.value().toObject();
        QList<QPair<QString, QVariant>> values;
        for (auto key = object.begin(); key != object.end(); ++key) {
            const std::optional<QVariant> value = settingsValue(key.value());
            // The settings layer drops keys that are only slashes and blanks: an entry of those alone is empty.
            if (QString(key.key()).remove(QLatin1Char('/')).trimmed().isEmpty() || !value)
                continue;
            values.append({key.key(), *value});
        }
        if (!values.isEmpty())
            entries.insert(name, values);
    }
    if (entries.size() > kMaxMembers) {
        qWarning() << "CommonPropertyBar/LayerConfigExchange.cpp importFrom 成员过多:" << entries.size();
        result.status = ImportResult::BadFormat;
        return result;
    }

    if (!LayerFile::ensureFolder()) {
        result.status = ImportResult::WriteFailed;
        result.failedFile = LayerFile::folder();
        return result;
    }
    const QFileInfoList existing = iniFiles();
    if (!existing.isEmpty()) {
        const QString backup = backupFolderFor(now);
        if (!QDir().mkdir(backup)) {
            result.status = ImportResult::BackupFailed;
            result.failedFile = backup;
            return result;
        }
        for (const QFileInfo &info : existing) {
            if (!copyLayerFile(info.absoluteFilePath(), backup + QLatin1Char('/') + info.fileName())) {
                qWarning() << "CommonPropertyBar/LayerConfigExchange.cpp importFrom 备份失败:" << info.absoluteFilePath();
                QDir(backup).removeRecursively();
                result.status = ImportResult::BackupFailed;
                result.failedFile = info.absoluteFilePath();
                return result;
            }
        }
        result.backupFolder = backup;
        qDebug() << "CommonPropertyBar/LayerConfigExchange.cpp importFrom 已备份图层配置到:" << backup;
    }

    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const bool existed = QFileInfo::exists(LayerFile::filePath(it.key()));
        if (!LayerFile::replace(it.key(), it.value(), false)) {
            result.status = ImportResult::WriteFailed;
            result.failedFile = LayerFile::filePath(it.key());
            return result;
        }
        ++result.imported;
        if (existed)
            ++result.overwritten;
    }
    return result;
}
