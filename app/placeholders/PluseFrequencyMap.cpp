#include "placeholders/PluseFrequencyMap.h"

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

void PluseFrequencyMap::readAllSourceMap()
{
}

bool PluseFrequencyMap::getFrequencyByPulseWidth(int pulseWidth, QString &frequency, QString &second) const
{
    Q_UNUSED(pulseWidth);
    Q_UNUSED(frequency);
    Q_UNUSED(second);
    qDebug() << "查询失败";
    return false;
}
