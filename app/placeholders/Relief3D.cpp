#include "placeholders/Relief3D.h"

#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"
#include "placeholders/PluseFrequencyMap.h"

Relief3D::Relief3D(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Relief3D"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_markTipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    m_pluseFrequencyMap = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
}
