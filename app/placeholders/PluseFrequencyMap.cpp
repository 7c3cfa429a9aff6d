#include "placeholders/PluseFrequencyMap.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

#include <QDebug>

PluseFrequencyMap::PluseFrequencyMap(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PluseFrequencyMap"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
    m_settings = new ConfigSettings(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                    + QStringLiteral("/MarkConfig/FreqMap.ini"));
    // Registered behind the system settings, so lookups by this key never find it.
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

PulseFreqData PluseFrequencyMap::decodeRow(quint32 packed, int index)
{
    PulseFreqData row;
    row.index = index;
    row.pulseWidth = int(packed & 0x3ffu);
    row.currentFreq = QString::number((packed >> 10) & 0xfffu);
    row.maxFreq = QString::number((packed >> 22) * 10u);
    return row;
}

quint32 PluseFrequencyMap::encodeRow(const PulseFreqData &row)
{
    const auto number = [](const QString &text) {
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok ? quint32(v) : 0u;
    };
    return quint32(row.pulseWidth) | (number(row.currentFreq) << 10) | ((number(row.maxFreq) / 10u) << 22);
}

void PluseFrequencyMap::readAllSourceMap()
{
    // Reads through find(): the index operator would insert the keys it misses.
    const auto &params = CommonApi::GlobaDevParam;
    const auto countAt = params.find(QStringLiteral("$MP00"));
    const int count = countAt == params.end() ? 0 : countAt->toInt();
    QList<PulseFreqData> rows;
    for (int n = 1; n <= count; ++n) {
        const auto at = params.find(QStringLiteral("$MP%1").arg(n, 2, 10, QLatin1Char('0')));
        if (at == params.end())
            continue;
        rows << decodeRow(at->toString().toUInt(), n);
    }
    m_dataList = rows;
    updatePulseWidthMap();
}

void PluseFrequencyMap::setRows(const QList<PulseFreqData> &rows)
{
    m_dataList = rows;
    updatePulseWidthMap();
    emit sendupdatePluse();
}

void PluseFrequencyMap::updatePulseWidthMap()
{
    m_pulseWidthMap.clear();
    for (const PulseFreqData &row : m_dataList)
        m_pulseWidthMap.insert(row.pulseWidth, row);
    for (const PulseFreqData &row : std::as_const(m_pulseWidthMap))
        qDebug() << "脉宽" << row.pulseWidth << "降功率频率" << row.currentFreq << "最大频率" << row.maxFreq;
}

int PluseFrequencyMap::findClosestPulseWidth(int pulseWidth) const
{
    if (m_pulseWidthMap.isEmpty()) {
        qDebug() << "映射表为空，返回脉宽值0";
        return 0;
    }
    const auto above = m_pulseWidthMap.lowerBound(pulseWidth);
    if (above == m_pulseWidthMap.cend())
        return std::prev(above).key();
    if (above == m_pulseWidthMap.cbegin() || above.key() == pulseWidth)
        return above.key();
    const int below = std::prev(above).key();
    // A tie goes to the larger width.
    return qint64(pulseWidth) - below < qint64(above.key()) - pulseWidth ? below : above.key();
}

bool PluseFrequencyMap::getFrequencyByPulseWidth(int pulseWidth, QString &frequency, QString &second) const
{
    const auto at = m_pulseWidthMap.constFind(pulseWidth);
    if (at == m_pulseWidthMap.cend()) {
        qDebug() << "查询失败";
        return false;
    }
    frequency = at->currentFreq;
    second = at->maxFreq;
    return true;
}

void PluseFrequencyMap::getPulseWidthRange(int &min, int &max) const
{
    if (m_pulseWidthMap.isEmpty()) {
        min = 1;
        max = 10000;
        return;
    }
    min = m_pulseWidthMap.firstKey();
    max = m_pulseWidthMap.lastKey();
}
