/*
 * Carries calibration values between a board's parameter map and two local files, in both
 * directions. Towards the board, the load functions turn a file into key/value pairs and
 * commandLines makes text lines of them. Towards the files, extractParameters picks values from
 * the map by key and the write functions store them, once isCorrected has found the lens's marker
 * set. Both directions meet in correctKeys and cameraKeys: a value is identified by its position
 * in those lists, so key order, load order and the indexes used for writing must change together.
 */
#include "DeviceInfo/CorrectParamExchange.h"
#include "OpenCvStorageGuard.h"

#include "ConfigSettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <opencv2/core.hpp>

#include <cmath>

// A macro, so that __LINE__ and Q_FUNC_INFO come from the place that logs; the file name is fixed
// text.
#define CPE_LOG QMessageLogger("DeviceInfo.cpp/CorrectParamExchange.cpp", __LINE__, Q_FUNC_INFO)

namespace CorrectParamExchange {

namespace {

const QString Group = QStringLiteral("VisionCorrection");
// A camera file is a few hundred bytes; anything far larger is not one.
constexpr qint64 MaxCameraFileBytes = 1 << 20;

// The number is padded to three digits and moved up by 100 for a lens other than 0: key(0, 2) is
// VC002, key(1, 2) is VC102.
QString key(int lens, int number)
{
    return QStringLiteral("VC%1").arg(number + (lens == 0 ? 0 : 100), 3, 10, QLatin1Char('0'));
}

// A stored text handed back as one text even when the settings layer split it at commas.
QString settingsText(const ConfigSettings &settings, const QString &name)
{
    // QSettings reads an unquoted INI value with commas as a string list, and toString() of a list
    // with several entries is empty. Joining restores the text: 10,20,300,400 arrives as four
    // entries and leaves as one.
    const QVariant v = settings.Get(Group, name);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

} // namespace

QString markerKey(int lens) { return key(lens, 1); }

QStringList correctKeys(int lens)
{
    // Position gives meaning: 0 is RedMesure_Scale, 1 to 9 the matrix row by row (VC003 to VC011),
    // 10 to 13 the ROI (VC012 to VC015), 14 and 15 the two Redcorrect scales (VC031, VC032).
    // loadCorrectParameters and writeCorrectSettings both count on this.
    QStringList keys;
    for (int i = 2; i <= 15; ++i)
        keys << key(lens, i);
    keys << key(lens, 31) << key(lens, 32);
    return keys;
}

QStringList cameraKeys(int lens)
{
    // Positions 0 to 8 hold the camera matrix row by row (VC017 to VC025), 9 to 13 the distortion
    // coefficients (VC026 to VC030).
    QStringList keys;
    for (int i = 17; i <= 30; ++i)
        keys << key(lens, i);
    return keys;
}

QString commandNumber(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (value == 0.0)
        value = 0.0;  // no "-0.000…"
    return QString::number(value, 'f', 17);
}

// Matrix and ROI values are therefore rounded in the settings file: 0.123456789 is stored as
// 0.123457, and a later load returns the rounded value.
QString textNumber(double value) { return QString::number(value, 'g', 6); }

// Builds a,b,c;d,e,f;g,h,i, the form loadCorrectParameters splits again. value() gives 0 for an
// index past the end, so a short list yields zeros instead of an out-of-range access.
QString matrixText(const QList<double> &nine)
{
    QStringList rows;
    for (int r = 0; r < 3; ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row << textNumber(nine.value(r * 3 + c));
        rows << row.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char(';'));
}

QString roiText(const QList<double> &four)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(textNumber(four.value(0)), textNumber(four.value(1)), textNumber(four.value(2)),
             textNumber(four.value(3)));
}

ParamList loadCorrectParameters(const QString &settingsPath, int lens)
{
    CPE_LOG.debug() << "加载矫正参数SETTING_Match_PATH：" << settingsPath;
    ConfigSettings settings(settingsPath);
    // Filled strictly in the order of correctKeys. Both branches of the two size checks below
    // append the same number of entries (nine, then four), so the list ends at 1 + 9 + 4 + 2 = 16
    // and values.at(i) stays in range in the pairing loop.
    QList<double> values;
    values << settings.Get(Group, QStringLiteral("RedMesure_Scale")).toDouble();

    // Flattens the rows into one list. A missing setting still gives one piece, since split() on
    // an empty text returns one empty entry, and so takes the all-zero branch.
    const QStringList pieces = [&] {
        QStringList out;
        for (const QString &row : settingsText(settings, QStringLiteral("rotationMatrix")).split(QLatin1Char(';')))
            out << row.split(QLatin1Char(','));
        return out;
    }();
    if (pieces.size() == 9) {
        for (const QString &piece : pieces) {
            bool ok = false;
            const double v = piece.toDouble(&ok);
            if (!ok)
                CPE_LOG.warning() << "透视矩阵参数转换失败：" << piece.left(40);
            values << (ok ? v : 0.0);
        }
    } else {
        for (int i = 0; i < 9; ++i)
            values << 0.0;
        CPE_LOG.warning() << "字符串格式不符合预期（应为 3×3，元素数9，实际：" << pieces.size() << "）";
    }

    const QStringList roi = settingsText(settings, QStringLiteral("m_roiRect")).split(QLatin1Char(','));
    if (roi.size() == 4) {
        bool anyFailed = false;
        for (const QString &piece : roi) {
            bool ok = false;
            const double v = piece.toDouble(&ok);
            anyFailed |= !ok;
            values << (ok ? v : 0.0);
        }
        if (anyFailed)
            CPE_LOG.warning() << "ROI 参数转换失败，使用默认值 0";
    } else {
        for (int i = 0; i < 4; ++i)
            values << 0.0;
        CPE_LOG.warning() << "字符串格式不符合预期（应为 x,y,width,height），实际元素数：" << roi.size();
    }
    values << settings.Get(Group, QStringLiteral("Redcorrect_scale")).toDouble()
           << settings.Get(Group, QStringLiteral("Redcorrect_scaleY")).toDouble();

    ParamList out;
    const QStringList keys = correctKeys(lens);
    for (int i = 0; i < keys.size(); ++i)
        out << qMakePair(keys.at(i), values.at(i));
    // The marker goes last, so lines made from this list set it after the values it stands for.
    out << qMakePair(markerKey(lens), 1.0);
    return out;
}

ParamList parseCameraParameters(const QByteArray &yaml, int lens)
{
    ParamList out;
    // Checked before OpenCV sees the bytes; the limit equals the one loadCameraParameters applies
    // to the file size.
    if (!OpenCvStorageGuard::plainText(yaml, 1 << 20)) {
        CPE_LOG.warning() << "Camera parameter file refused: not plain text of at most 1 MiB";
        return out;
    }
    try {
        // With MEMORY the first argument is the YAML text itself, not a file name.
        cv::FileStorage fs(std::string(yaml.constData(), size_t(yaml.size())),
                           cv::FileStorage::READ | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML);
        if (!fs.isOpened()) {
            CPE_LOG.warning() << "Failed to open camera parameter file";
            return out;
        }
        // Matrices of a few numbers: read so that an announced size cannot reserve more.
        cv::Mat camera = OpenCvStorageGuard::readMatrix(fs["camera_matrix"], 9);
        cv::Mat dist = OpenCvStorageGuard::readMatrix(fs["dist_coeffs"], 16);
        if (camera.empty() || dist.empty()) {
            CPE_LOG.warning() << "Empty camera parameters in file";
            return out;
        }
        if (camera.rows != 3 || camera.cols != 3 || camera.channels() != 1) {
            CPE_LOG.warning() << "Invalid camera_matrix size. Expected 3x3, got" << camera.rows << "x" << camera.cols;
            return out;
        }
        if (dist.total() != 5 || dist.channels() != 1) {
            CPE_LOG.warning() << "Invalid dist_coeffs size. Expected 5 elements, got" << int(dist.total() * dist.channels());
            return out;
        }
        // Any stored element type is taken as double.
        camera.convertTo(camera, CV_64F);
        // One channel, one row: a 5x1 column becomes 1x5, so at<double>(0, i) reaches all five
        // values. at<double> also needs the CV_64F type, as it would misread the memory of a
        // matrix of another type.
        dist.reshape(1, 1).convertTo(dist, CV_64F);
        const QStringList keys = cameraKeys(lens);
        QList<double> values;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                values << camera.at<double>(r, c);
        }
        for (int i = 0; i < 5; ++i)
            values << dist.at<double>(0, i);
        for (int i = 0; i < keys.size(); ++i)
            out << qMakePair(keys.at(i), values.at(i));
    } catch (const std::exception &e) {
        // OpenCV's parser also lets standard exceptions out (a length error on damaged YAML).
        CPE_LOG.warning() << "OpenCV exception:" << QString::fromStdString(e.what()).left(200);
        // Pairs collected before the exception are dropped, so callers see either 14 pairs or
        // none.
        out.clear();
    }
    return out;
}

ParamList loadCameraParameters(const QString &cameraPath, int lens)
{
    if (cameraPath.isEmpty()) {
        CPE_LOG.warning() << "Invalid file path: empty string";
        return {};
    }
    QFile file(cameraPath);
    if (!file.open(QIODevice::ReadOnly)) {
        CPE_LOG.warning() << "Failed to open camera parameter file:" << cameraPath;
        return {};
    }
    // Tested before readAll(), so an oversized file is not brought into memory.
    if (file.size() > MaxCameraFileBytes) {
        CPE_LOG.warning() << "camera parameter file too large:" << file.size();
        return {};
    }
    return parseCameraParameters(file.readAll(), lens);
}

// A pair (VC002, 0.5) becomes $VC002=0.50000000000000000 and a newline; trimmed() affects the log
// text only.
QStringList commandLines(const ParamList &params)
{
    QStringList out;
    for (const auto &p : params) {
        const QString line = QLatin1Char('$') + p.first + QLatin1Char('=') + commandNumber(p.second) + QLatin1Char('\n');
        CPE_LOG.debug() << "send cmd : " << line.trimmed();
        out << line;
    }
    return out;
}

// Appends one number per key even on failure, because the write functions address the result by
// fixed positions. Leaving out a missing key would shift the values behind it.
QList<double> extractParameters(const QMap<QString, QVariant> &deviceParams, const QStringList &keys)
{
    QList<double> out;
    for (const QString &k : keys) {
        const QString full = QLatin1Char('$') + k;
        const auto it = deviceParams.constFind(full);
        if (it == deviceParams.cend()) {
            CPE_LOG.warning() << "参数缺失：" << full;
            out << 0.0;
            continue;
        }
        bool ok = false;
        const double v = it->toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            CPE_LOG.warning() << "参数转换失败：" << full << "，值：" << it->toString().left(40);
            out << 0.0;
            continue;
        }
        out << v;
    }
    return out;
}

// An absent marker becomes an invalid QVariant, then an empty text, then 0, so the lens counts as
// not corrected. Text that is no number ends the same way.
bool isCorrected(const QMap<QString, QVariant> &deviceParams, int lens)
{
    return deviceParams.value(QLatin1Char('$') + markerKey(lens)).toString().trimmed().toDouble() != 0.0;
}

bool writeCorrectSettings(const QString &settingsPath, int lens, const QMap<QString, QVariant> &deviceParams)
{
    CPE_LOG.debug() << "加载矫正参数路径SETTING_Match_PATH：" << settingsPath;
    // Comes first, so that an uncorrected lens leaves neither a new directory nor changed
    // settings.
    if (!isCorrected(deviceParams, lens)) {
        CPE_LOG.debug() << (lens == 0 ? "从板卡读取相机矫正、旋转参数写入到对应文件中,板卡场镜0参数未矫正，不能使用"
                                      : "板卡场镜1参数未矫正，不能使用");
        return false;
    }
    const QList<double> v = extractParameters(deviceParams, correctKeys(lens));
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    ConfigSettings settings(settingsPath);
    // mid(1, 9) takes positions 1 to 9 and mid(10, 4) positions 10 to 13; the scales sit at 0, 14
    // and 15, as in correctKeys.
    const QString matrix = matrixText(v.mid(1, 9));
    const QString roi = roiText(v.mid(10, 4));
    settings.Set(Group, QStringLiteral("RedMesure_Scale"), v.at(0));
    settings.Set(Group, QStringLiteral("rotationMatrix"), matrix);
    settings.Set(Group, QStringLiteral("m_roiRect"), roi);
    settings.Set(Group, QStringLiteral("Redcorrect_scale"), v.at(14));
    settings.Set(Group, QStringLiteral("Redcorrect_scaleY"), v.at(15));
    // QSettings buffers changes; syncing first lets status() below report a failed write.
    settings.sync();
    CPE_LOG.debug() << "RedMesure_Scale" << v.at(0) << "rotationMatrix" << matrix << "m_roiRect" << roi
                    << "Redcorrect_scale" << v.at(14) << "Redcorrect_scaleY" << v.at(15);
    if (settings.status() != QSettings::NoError) {
        CPE_LOG.warning() << "cannot write" << settingsPath;
        return false;
    }
    return true;
}

bool writeCameraFile(const QString &cameraPath, int lens, const QMap<QString, QVariant> &deviceParams)
{
    CPE_LOG.debug() << "相机畸变参数路径camera_info_path：" << cameraPath << "fm:" << lens;
    if (!isCorrected(deviceParams, lens)) {
        CPE_LOG.debug() << (lens == 0 ? "从板卡读取相机畸变参数,板卡场镜0参数未矫正，不能使用"
                                      : "板卡场镜1参数未矫正，不能使用");
        return false;
    }
    const QList<double> v = extractParameters(deviceParams, cameraKeys(lens));
    cv::Mat camera(3, 3, CV_64F), dist(1, 5, CV_64F);
    // Row by row: position 5 goes to row 1, column 2, the order parseCameraParameters reads.
    for (int i = 0; i < 9; ++i)
        camera.at<double>(i / 3, i % 3) = v.at(i);
    for (int i = 0; i < 5; ++i)
        dist.at<double>(0, i) = v.at(9 + i);
    std::string text;
    try {
        // In memory mode nothing goes to disk and the name serves for its extension. The text is
        // complete once releaseAndGetString() has closed the storage.
        cv::FileStorage fs(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML);
        // parseCameraParameters looks the matrices up by these two names.
        fs << "camera_matrix" << camera << "dist_coeffs" << dist;
        text = fs.releaseAndGetString();
    } catch (const cv::Exception &e) {
        CPE_LOG.warning() << "OpenCV exception:" << QString::fromStdString(e.what()).left(200);
        return false;
    }
    QDir().mkpath(QFileInfo(cameraPath).absolutePath());
    QSaveFile file(cameraPath);
    if (!file.open(QIODevice::WriteOnly)) {
        CPE_LOG.warning() << "无法打开相机畸变矫正文件进行写入：" << cameraPath;
        return false;
    }
    // QSaveFile remembers a write error and makes commit() fail, so testing commit() covers this
    // call too. Until it succeeds, the previous file stays in place.
    file.write(text.data(), qint64(text.size()));
    if (!file.commit()) {
        CPE_LOG.warning() << "无法打开相机畸变矫正文件进行写入：" << cameraPath;
        return false;
    }
    return true;
}

} // namespace CorrectParamExchange
