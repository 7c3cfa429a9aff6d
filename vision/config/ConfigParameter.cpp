/*
 * Prepares the folders and three configuration files on construction, then opens one of them as
 * the shared settings object and registers it by name. The list of files found or created decides
 * what an export holds: Save packs the listed files in list order, and Load accepts an export only
 * when count, paths and order match the list of the running program. The files must therefore be
 * prepared before the settings are opened or an export is made or read.
 */
#include "ConfigParameter.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <limits>

#include "ConfigSettings.h"
#include "ServiceManage.h"

namespace {

QString baseFolder()
{
    // The location contains the organisation and application names, so these must be set before a
    // ConfigParameter is constructed.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Makes a missing folder; an existing one is left alone without a line.
void makeFolder(const QString &path, const char *success, const char *failure)
{
    if (QDir(path).exists())
        return;
    if (QDir().mkpath(path))
        qDebug() << success;
    else
        qDebug() << failure;
}

// An existing file is never opened; a missing one is created empty.
bool makeFile(const QString &path, const char *success, const char *failure)
{
    // Opening with WriteOnly truncates, so this check is what keeps a stored calibration from
    // being wiped at the next start.
    if (QFile::exists(path))
        return true;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.close();
        qDebug() << success;
        return true;
    }
    qDebug() << failure;
    return false;
}

// Bytes of a QString as QDataStream writes it: UTF-16, big-endian.
QByteArray utf16BigEndian(const QString &text)
{
    // Lets Load compare a stored path byte by byte without decoding it. 'A' (U+0041) becomes 00 41
    // and '中' (U+4E2D) becomes 4E 2D.
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xff));
    }
    return bytes;
}

QString fromUtf16BigEndian(const QByteArray &bytes)
{
    QString text;
    // The uchar casts stop bytes from 0x80 upwards being sign-extended where char is signed. An
    // odd last byte is dropped.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(static_cast<char16_t>((static_cast<uchar>(bytes[i]) << 8) | static_cast<uchar>(bytes[i + 1]))));
    return text;
}

} // namespace

ConfigParameter::ConfigParameter(QObject *parent)
    : QObject(parent)
{
    if (!CreateCorrectionDirFile())
        qDebug() << "写入文件权限不足";
    InitConfiger();
}

ConfigParameter::~ConfigParameter()
{
    ServiceManage::Delete("ConfigSettings", m_settings);
}

bool ConfigParameter::CreateCorrectionDirFile()
{
    // Clearing first keeps a repeated call from listing the files twice, which would change the
    // count written to an export.
    m_fileList.clear();
    const QString base = baseFolder();
    makeFolder(base + "/correct", "矫正参数文件目录创建成功", "矫正参数文件目录创建失败");
    makeFolder(base + "/USB_camera_info", "创建相机畸变参数目录成功", "创建相机畸变参数目录失败");
    const QString cameraFile = base + "/USB_camera_info" + "/camera_params.yml";
    // The order of these appends is the order of entries in an export. Changing it, or a path,
    // makes Load refuse exports written before.
    if (makeFile(cameraFile, "创建标定畸变文件成功", "创建标定畸变文件失败"))
        m_fileList.append(cameraFile);
    makeFolder(base + "/MarkConfig", "创建相机矫正参数目录成功", "创建相机矫正参数目录失败");
    const QString visionFile = base + "/MarkConfig" + "/VisionSeting.ini";
    if (makeFile(visionFile, "创建相机矫正参数文件成功", "创建相机矫正参数文件失败"))
        m_fileList.append(visionFile);
    const QString fieldFile = base + "/MarkConfig" + "/fieldFile.ini";
    if (makeFile(fieldFile, "创建场镜矫正参数文件成功", "创建场镜矫正参数文件失败"))
        m_fileList.append(fieldFile);
    if (m_fileList.size() != 3)
        qDebug() << "文件不足3个";
    return m_fileList.size() == 3;
}

void ConfigParameter::InitConfiger()
{
    m_settings = new ConfigSettings(baseFolder() + "/MarkConfig" + "/" + "VisionSeting" + ".ini", this);
    ServiceManage::Register(m_settings, "ConfigSettings");
}

bool ConfigParameter::Save(int, const QString &path)
{
    // Every listed file is read before the export is written: a count it does not honour would make
    // the export unreadable.
    QList<QByteArray> contents;
    for (const QString &listed : std::as_const(m_fileList)) {
        QFile file(listed);
        // The size field in the export is a signed 32-bit number, so a larger file cannot be
        // described and stops the export.
        if (!file.open(QIODevice::ReadOnly) || file.size() > std::numeric_limits<qint32>::max()) {
            qWarning() << "导出矫正文件失败";
            return false;
        }
        contents.append(file.readAll());
    }
    // Data goes to a temporary file until commit, so an early return leaves an export already at
    // this path as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning() << "导出矫正文件失败";
        return false;
    }
    QDataStream stream(&out);
    // Layout: the file count, then for each file its path as a QString, its size as qint32 and its
    // raw bytes.
    stream << static_cast<qint32>(m_fileList.size());
    for (qsizetype i = 0; i < m_fileList.size(); ++i) {
        stream << m_fileList[i];
        qDebug() << "保存文件路径：" << m_fileList[i];
        stream << static_cast<qint32>(contents[i].size());
        stream.writeRawData(contents[i].constData(), static_cast<int>(contents[i].size()));
    }
    // One check is enough for all writes, because the stream keeps its first error.
    if (stream.status() != QDataStream::Ok || !out.commit()) {
        qWarning() << "导出矫正文件失败";
        return false;
    }
    return true;
}

bool ConfigParameter::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 total = file.size();
    QDataStream stream(&file);

    // First pass: the whole export is checked, nothing is allocated from a size field.
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count != m_fileList.size()) {
        qDebug() << "文件数量不匹配";
        return false;
    }
    QList<qint64> offsets;
    QList<qint32> sizes;
    for (const QString &listed : std::as_const(m_fileList)) {
        const QByteArray expected = utf16BigEndian(listed);
        quint32 pathBytes = 0;
        // This is the length prefix of a serialized QString, counted in bytes: 20 for ten UTF-16
        // units. The value 0xffffffff marks a null string.
        stream >> pathBytes;
        QByteArray stored;
        // Read only when the bytes are there: the length field itself is not trusted.
        if (stream.status() == QDataStream::Ok && pathBytes != 0xffffffffu && pathBytes <= total - file.pos())
            stored = file.read(pathBytes);
        // A path too long for the file leaves stored empty and fails here too. The paths are
        // absolute, so an export made under another data folder is refused.
        if (stored != expected) {
            qWarning() << "  预期路径：" << listed;
            qWarning() << "  保存路径：" << fromUtf16BigEndian(stored);
            qWarning() << "文件路径不匹配";
            return false;
        }
        qint32 size = -1;
        stream >> size;
        // With 1000 bytes in total and the position at 900, a size of 100 passes and 101 is
        // refused.
        if (stream.status() != QDataStream::Ok || size < 0 || size > total - file.pos()) {
            qWarning() << "文件大小不一致";
            return false;
        }
        offsets.append(file.pos());
        sizes.append(size);
        // Skips the contents, so that the next read starts at the following entry's path.
        if (!file.seek(file.pos() + size)) {
            qWarning() << "文件大小不一致";
            return false;
        }
    }

    // Second pass: each file replaced whole through a temporary file and a rename.
    for (qsizetype i = 0; i < m_fileList.size(); ++i) {
        file.seek(offsets[i]);
        const QByteArray data = file.read(sizes[i]);
        if (data.size() != sizes[i]) {
            qWarning() << "文件大小不一致";
            return false;
        }
        QSaveFile target(m_fileList[i]);
        if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size() || !target.commit()) {
            qWarning() << "文件打开失败";
            return false;
        }
    }
    return true;
}
