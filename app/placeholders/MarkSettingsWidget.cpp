/*
 * Builds the mark panel around a layer table that it creates, registers and owns, and gathers the
 * services it shares with other panels. The constructor does all of this once, so the order in
 * which panels and services are created matters: services must be registered before this panel,
 * and users of the layer table must come after it.
 */
#include "placeholders/MarkSettingsWidget.h"

#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/MainWindow.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "placeholders/PlaceholderLabel.h"
#include "placeholders/PluseFrequencyMap.h"

MarkSettingsWidget::MarkSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarkSettingsWidget"));
    placeholderLabel(this);
    // Parented to the panel, so Qt deletes the table with it and the registered pointer must not
    // be used after that.
    m_materialParWidget = new MaterialParWidget(this);
    // MaterialDepotWidget looks up this name in its own constructor, so this panel has to be built
    // first.
    ServiceManage::Register(m_materialParWidget, QStringLiteral("MaterialParWidget"));
    // These lookups are made once and cached. The casts are not checked at run time, so each name
    // must be registered with an object of exactly the expected type.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_mainWindow = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    m_pluseFrequencyMap = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    m_markTipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
}

void MarkSettingsWidget::genWorkData()
{
}

void MarkSettingsWidget::genPreviewData()
{
}

void MarkSettingsWidget::stopWork()
{
}

void MarkSettingsWidget::pauseWork()
{
}

void MarkSettingsWidget::EnableControl()
{
}

void MarkSettingsWidget::onOpenProject()
{
}

void MarkSettingsWidget::SendLaserDate()
{
}

void MarkSettingsWidget::SendPreviewDate()
{
}

void MarkSettingsWidget::showMarkTipDialog()
{
}

void MarkSettingsWidget::showPreviewDialog()
{
}

void MarkSettingsWidget::updateWidget()
{
}

void MarkSettingsWidget::updateThicknessMode()
{
}

void MarkSettingsWidget::updateSourceLight(QList<int> sources)
{
    Q_UNUSED(sources);
}

void MarkSettingsWidget::updateSourceDisplay(int source, QGraphicsItem *item)
{
    Q_UNUSED(source);
    Q_UNUSED(item);
}

void MarkSettingsWidget::showObjMarkParam()
{
}

void MarkSettingsWidget::onNewWidget()
{
}

void MarkSettingsWidget::updatePowerSlider(bool on)
{
    Q_UNUSED(on);
}

void MarkSettingsWidget::EnableFlashBtn()
{
}

// Has the same argument as AreaMirrorCorrect::sendConsecutiveMarkCircle, so a change of type here
// must be made there too if they are connected.
void MarkSettingsWidget::MarkCircle(QGraphicsItem *item)
{
    Q_UNUSED(item);
}

void MarkSettingsWidget::onMaterialMark(QList<QGraphicsItem *> items)
{
    Q_UNUSED(items);
}

void MarkSettingsWidget::onMaterialFrame(QList<QGraphicsItem *> items)
{
    Q_UNUSED(items);
}

void MarkSettingsWidget::updateAutoFocus()
{
}

void MarkSettingsWidget::updateMarkMode()
{
}

void MarkSettingsWidget::updateLaserSource()
{
}
