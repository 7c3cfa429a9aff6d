/*
 * Gathers the four services used for batch marking and offers slots for its start, sources and
 * step settings. It is a plain QObject without a view, although its parent is a widget.
 */
#include "placeholders/MatchManage.h"

#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "window/MainWindow.h"

MatchManage::MatchManage(QWidget *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MatchManage"));
    // Cached once, so the services must be registered before this object is created.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_mainWindow = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_markTipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
}

void MatchManage::onReceiveStartMark()
{
}

void MatchManage::onReceiveSource(QList<int> sources)
{
    Q_UNUSED(sources);
}

// Matches the argument of DeviceInformationWidget::sendStepDistance.
void MatchManage::onReceiveStepDistance(double distance)
{
    Q_UNUSED(distance);
}

void MatchManage::onReceiveDirection(bool forward)
{
    Q_UNUSED(forward);
}
