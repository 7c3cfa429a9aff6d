#include "CorrectionParamFile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>

#include "CorrectionMath.h"

namespace CorrectionParamFile {

namespace {

// A real file holds a few hundred lines; anything far larger is not one of ours.
constexpr qint64 kMaxFileBytes = 1 << 20;

QString num15(double v)
{
    return QString::number(v, 'g', 15);
}

bool finiteNumber(const QString &text, double &value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

void writeList(QTextStream &out, const char *header, const std::vector<double> &values)
{
    out << header << '\n';
    for (double v : values)
        out << num15(v) << '\n';
}

void writePoints(QTextStream &out, const char *header, const std::vector<cv::Point2f> &points)
{
    out << '\n' << header << '\n';
    out << QStringLiteral("# 格式: 每行一个点，x坐标和y坐标用空格分隔") << '\n';
    out << QStringLiteral("# 点数: ") << points.size() << '\n';
    for (const cv::Point2f &p : points)
        out << num15(double(p.x)) << ' ' << num15(double(p.y)) << '\n';
}

void logList(const QString &head, const std::vector<double> &values)
{
    qDebug().noquote() << head.arg(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        qDebug().noquote() << QStringLiteral("  [%1] = %2").arg(i).arg(num15(values[i]));
}

} // namespace

// The file format scrambles with this key. It only keeps the text from being edited by accident
// and protects nothing, so it is one constant of the format, not a setting.
QByteArray obfuscationKey()
{
    return QByteArrayLiteral("VxGc7k");
}

QByteArray xorEncryptDecrypt(const QByteArray &data, const QByteArray &key)
{
    QByteArray result = data;
    if (key.isEmpty() || data.isEmpty())
        return result;
    const qsizetype n = key.size();
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = char(result[i] ^ key[i % n]);
    return result;
}

QString buildText(const CorrectionParamState &state, const QDateTime &written)
{
    QString text;
    QTextStream out(&text);
    out << QStringLiteral("# 振镜校正参数文件") << '\n';
    out << QStringLiteral("# 生成时间: ") << written.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << '\n';
    out << QStringLiteral("# 格式: 每行一个参数") << '\n';
    out << QStringLiteral("# 参数对应关系:") << '\n';
    out << QStringLiteral("# 0: 常数项") << '\n';
    out << QStringLiteral("# 1: x项") << '\n';
    out << QStringLiteral("# 2: y项") << '\n';
    out << QStringLiteral("# 3: xy项") << '\n';
    out << QStringLiteral("# 4: x^2项") << '\n';
    out << QStringLiteral("# 5: y^2项") << '\n';
    out << QStringLiteral("# 6: x^2*y项") << '\n';
    out << QStringLiteral("# 7: x*y^2项") << '\n';
    out << QStringLiteral("# 8: x^2*y^2项") << '\n';
    out << QStringLiteral("# 注: b_y参数在保存时已交换1-2,6-7位置，读取时会自动还原") << '\n';
    out << '\n';
    writeList(out, "[b_x1]", state.b_x1);
    out << '\n';
    writeList(out, "[b_y1]", CorrectionMath::exchangeYOrder(state.b_y1));
    if (!state.b_x2.empty()) {
        out << '\n';
        writeList(out, "[b_x2]", state.b_x2);
    }
    if (!state.b_y2.empty()) {
        out << '\n';
        writeList(out, "[b_y2]", CorrectionMath::exchangeYOrder(state.b_y2));
    }
    const auto &fixed = state.m_distortionParams.fixedCoeffs;
    out << '\n' << "[first_params_x]" << '\n';
    for (int i = 0; i < 9; ++i)
        out << num15(fixed[i]) << '\n';
    out << '\n' << "[first_params_y]" << '\n';
    for (int i = 9; i < 18; ++i)
        out << num15(fixed[i]) << '\n';
    if (!state.first_actualPoints.empty())
        writePoints(out, "[first_actualPoints]", state.first_actualPoints);
    if (!state.second_actualPoints.empty())
        writePoints(out, "[second_actualPoints]", state.second_actualPoints);
    out.flush();
    return text;
}

bool saveBxByToFile(const QString &fileName, const CorrectionParamState &state)
{
    const QByteArray bytes =
        xorEncryptDecrypt(buildText(state, QDateTime::currentDateTime()).toUtf8(), obfuscationKey());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "无法打开文件用于写入:" << fileName;
        return false;
    }
    qDebug() << "加密后的参数已保存到文件:" << fileName;
    qDebug().nospace() << "保存参数数量: b_x1=" << state.b_x1.size() << ", b_y1=" << state.b_y1.size()
                       << ", b_x2=" << state.b_x2.size() << ", b_y2=" << state.b_y2.size();
    return true;
}

bool parseText(const QString &text, CorrectionParamState &state)
{
    enum Section { None, Bx1, By1, Bx2, By2, ModelX, ModelY, FirstPts, SecondPts };
    static const QStringList headers = {QString(), "[b_x1]", "[b_y1]", "[b_x2]", "[b_y2]",
                                        "[first_params_x]", "[first_params_y]",
                                        "[first_actualPoints]", "[second_actualPoints]"};
    CorrectionParamState next = state;
    next.b_x1.clear();
    next.b_y1.clear();
    next.b_x2.clear();
    next.b_y2.clear();
    next.first_actualPoints.clear();
    next.second_actualPoints.clear();
    std::vector<double> modelX, modelY;
    std::vector<double> *lists[] = {nullptr, &next.b_x1, &next.b_y1, &next.b_x2, &next.b_y2,
                                    &modelX, &modelY};
    Section section = None;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNo = index + 1;
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int h = headers.indexOf(line, 1);
        if (h > 0) {
            section = Section(h);
            continue;
        }
        if (section == None)
            continue;
        if (section <= ModelY) {
            double v = 0;
            if (finiteNumber(line, v))
                lists[section]->push_back(v);
            else
                qWarning().noquote() << QStringLiteral("警告: 第%1行无法解析为数字:").arg(lineNo) << line;
            continue;
        }
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() < 2) {
            qWarning().noquote() << QStringLiteral("警告: 第%1行点格式不正确:").arg(lineNo) << line;
            continue;
        }
        double x = 0, y = 0;
        if (!finiteNumber(parts[0], x)) {
            qWarning().noquote() << QStringLiteral("警告: 第%1行x坐标解析失败:").arg(lineNo) << parts[0];
            continue;
        }
        if (!finiteNumber(parts[1], y)) {
            qWarning().noquote() << QStringLiteral("警告: 第%1行y坐标解析失败:").arg(lineNo) << parts[1];
            continue;
        }
        const cv::Point2f p{float(x), float(y)};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            qWarning().noquote() << QStringLiteral("警告: 第%1行点格式不正确:").arg(lineNo) << line;
            continue;
        }
        (section == FirstPts ? next.first_actualPoints : next.second_actualPoints).push_back(p);
    }
    if (next.b_x1.size() != 9 || next.b_y1.size() != 9) {
        qWarning() << "错误: 主要参数数量不正确";
        qWarning().nospace() << "b_x1数量:" << next.b_x1.size() << ", 期望:9";
        qWarning().nospace() << "b_y1数量:" << next.b_y1.size() << ", 期望:9";
        return false;
    }
    if (!next.b_x2.empty() && next.b_x2.size() != 9) {
        qWarning().nospace() << "警告: b_x2参数数量不正确:" << next.b_x2.size() << ", 期望:9或0";
        next.b_x2.clear();
    }
    if (!next.b_y2.empty() && next.b_y2.size() != 9) {
        qWarning().nospace() << "警告: b_y2参数数量不正确:" << next.b_y2.size() << ", 期望:9或0";
        next.b_y2.clear();
    }
    next.b_y1 = CorrectionMath::exchangeYOrder(next.b_y1);
    next.b_y2 = CorrectionMath::exchangeYOrder(next.b_y2);
    if (modelX.size() == 9 && modelY.size() == 9) {
        for (int i = 0; i < 9; ++i) {
            next.m_distortionParams.fixedCoeffs[i] = modelX[i];
            next.m_distortionParams.fixedCoeffs[9 + i] = modelY[i];
        }
        qDebug() << "first_params系数已加载";
    } else {
        qWarning() << "警告: first_params系数未找到或数量不正确";
        next.m_distortionParams = DistortionParams();
    }
    state = std::move(next);
    return true;
}

bool loadBxByFromFile(const QString &fileName, CorrectionParamState &state)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "无法打开文件:" << fileName;
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        qWarning() << "VisualCorrection::loadBxByFromFile 文件过大:" << fileName << file.size();
        return false;
    }
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    file.close();
    if (bytes.size() > kMaxFileBytes) {
        qWarning() << "VisualCorrection::loadBxByFromFile 文件过大:" << fileName;
        return false;
    }
    const QString text = QString::fromUtf8(xorEncryptDecrypt(bytes, obfuscationKey()));
    if (!parseText(text, state))
        return false;
    qDebug() << "从加密文件加载参数成功:" << fileName;
    logList(QStringLiteral("b_x1 (共%1个参数):"), state.b_x1);
    logList(QStringLiteral("b_y1 (交换还原后, 共%1个参数):"), state.b_y1);
    if (!state.b_x2.empty())
        logList(QStringLiteral("b_x2 (共%1个参数):"), state.b_x2);
    if (!state.b_y2.empty())
        logList(QStringLiteral("b_y2 (交换还原后, 共%1个参数):"), state.b_y2);
    return true;
}

} // namespace CorrectionParamFile
