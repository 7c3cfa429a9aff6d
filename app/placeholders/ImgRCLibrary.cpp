/*
 * Builds the library panel and holds the list of excluded widgets.
 */
#include "placeholders/ImgRCLibrary.h"

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

ImgRCLibrary::ImgRCLibrary(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImgRCLibrary"));
    placeholderLabel(this);
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
}

void ImgRCLibrary::setExcludeWidgets(const QList<QWidget *> &widgets)
{
    // Replaces the earlier list instead of adding to it; the panel does not own these widgets.
    m_excluded = widgets;
}
