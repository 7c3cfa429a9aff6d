#include "placeholders/PluseFrequencyMap.h"

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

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
