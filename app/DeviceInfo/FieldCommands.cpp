#include "DeviceInfo/FieldCommands.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"

#include <QDebug>

#define FC_LOG QMessageLogger("DeviceInfo.cpp/FieldCommands.cpp", __LINE__, Q_FUNC_INFO)

namespace FieldCommands {

QStringList fieldLines(const QString &objectName, const QString &text)
{
    const QStringList parts = objectName.split(QLatin1Char('_'));
    if (parts.size() != 2)
        return {};
    const QString &key = parts.at(1);
    const auto line = [&text](const QString &k) { return QLatin1Char('$') + k + QLatin1Char('=') + text + QLatin1Char('\n'); };
    QStringList lines;
    if (key == QLatin1String("FM01"))
        lines << line(QStringLiteral("FM02"));
    else if (key == QLatin1String("FM11"))
        lines << line(QStringLiteral("FM12"));
    lines << line(key);
    return lines;
}

QString swapLine(const QVariant &currentCF00, bool swapOn)
{
    const int current = int(currentCF00.toString().toDouble());
    const int next = (current & ~1) | (swapOn ? 1 : 0);
    FC_LOG.debug() << "XY交换: " << (swapOn ? "启用" : "禁用") << "当前CF00值: " << current << "新CF00值: " << next
                   << QStringLiteral(" (%1)").arg(next, 0, 2);
    return QStringLiteral("$CF00=%1\n").arg(next);
}

QString reverseLine(bool xReversed, bool yReversed)
{
    return QStringLiteral("$3=%1\n").arg((xReversed ? 1 : 0) + (yReversed ? 2 : 0));
}

QByteArray stopByte() { return QByteArray(1, '\x18'); }

void recordConfirmed(const QString &key, const QString &value)
{
    for (const char *range : {"FM01", "FM11", "FM02", "FM12"}) {
        if (key.contains(QLatin1String(range))) {
            CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), value);
            return;
        }
    }
}

bool switchLens(ComNetwork *link, int lens)
{
    if (!link || !link->isConnectedTelnet())
        return false;
    const int t = lens == 0 ? 0 : 1;
    CommonApi::GlobaDevStatus.insert(QStringLiteral("fm"), t);
    // The key the dump handler reads the lens from.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$HW05"), t);
    link->sendTelnet(QStringLiteral("$FM=%1\n").arg(t).toUtf8());
    link->sendTelnet(QByteArrayLiteral("?\n"));
    FC_LOG.debug() << "切换之后当前的场镜索引：" << t;
    return true;
}

} // namespace FieldCommands
