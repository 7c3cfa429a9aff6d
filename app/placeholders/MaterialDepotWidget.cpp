/*
 * Builds the material library and caches the core object and the shared layer table.
 */
#include "placeholders/MaterialDepotWidget.h"

#include "Gravcore.h"
#include "ServiceManage.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "placeholders/PlaceholderLabel.h"

MaterialDepotWidget::MaterialDepotWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialDepotWidget"));
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    // MarkSettingsWidget registers this table in its constructor, so that panel must exist first.
    m_materialParWidget = static_cast<MaterialParWidget *>(ServiceManage::Get(QStringLiteral("MaterialParWidget")));
}
