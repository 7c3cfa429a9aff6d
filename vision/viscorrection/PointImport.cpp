/*
 * Reads operator-written text files and turns their lines into points. readText delivers the text
 * and the two parsers take it from there, without touching the file system. A bad line is logged
 * and skipped rather than ending the parse, so callers have to check how many points came back.
 */
#include "PointImport.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace PointImport {

namespace {

bool number(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

QString readText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    if (file.size() > kMaxFileBytes) {
        qWarning() << "VisualCorrection.cpp/PointImport 文件过大，跳过:" << fileName << file.size();
        return QString();
    }
    // The read is capped as well, in case the file has grown since the size check.
    QString text = QString::fromUtf8(file.read(kMaxFileBytes));
    // A null string stands for failure, so an empty but readable file must yield an empty,
    // non-null one.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

QMap<int, QPointF> parseNinePoints(const QString &text)
{
    QMap<int, QPointF> points;
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty())
        qDebug() << "跳过表头：" << lines.first();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(space, Qt::SkipEmptyParts);
        // Exactly three fields are required: "3 10.5 -20" becomes point 3 at (10.5, -20), while a
        // fourth field rejects the line.
        if (fields.size() != 3) {
            qWarning() << "行格式错误，跳过：" << line;
            continue;
        }
        bool okN = false;
        const int n = fields[0].toInt(&okN);
        double x = 0, y = 0;
        if (!okN || !number(fields[1], x) || !number(fields[2], y)) {
            qWarning() << "数值转换失败，跳过：" << line;
            continue;
        }
        if (n < 1 || n > 9) {
            qWarning() << "序号超出范围（1-9），跳过：" << line;
            continue;
        }
        points.insert(n, QPointF(x, y));
        qDebug() << "解析成功：序号" << n << "，X=" << x << "，Y=" << y;
    }
    return points;
}

QList<QPointF> parseMultiPoints(const QString &text)
{
    QList<QPointF> points;
    const QStringList lines = text.split(QLatin1Char('\n'));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.contains(QLatin1String("Pos."))
            || (line.contains(QLatin1Char('X')) && line.contains(QLatin1Char('Y'))))
            continue;
        double x = 0, y = 0;
        bool accepted = false;
        // "P1 = 12.5, -3" gives (12.5, -3). Without the comma this form fails, and the next one
        // fails too, as its second field is "=".
        if (line.contains(QLatin1Char('='))) {
            const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
            if (parts.size() >= 2) {
                const QStringList xy = parts[1].split(QLatin1Char(','), Qt::SkipEmptyParts);
                accepted = xy.size() >= 2 && number(xy[0], x) && number(xy[1], y);
            }
        }
        if (!accepted) {
            const QStringList fields = line.split(space, Qt::SkipEmptyParts);
            // The first field is not checked and extra ones are ignored: "4 10 20 0.1" gives (10,
            // 20). Both coordinates are overwritten, so nothing remains from a failed first form.
            accepted = fields.size() >= 3 && number(fields[1], x) && number(fields[2], y);
        }
        if (!accepted) {
            qWarning().noquote() << QStringLiteral("行%1解析失败，跳过: %2").arg(lineNo).arg(line);
            continue;
        }
        points.append(QPointF(x, y));
        qDebug().noquote() << QStringLiteral("行%1解析成功: (X=%2, Y=%3)").arg(lineNo).arg(x).arg(y);
    }
    return points;
}

} // namespace PointImport
