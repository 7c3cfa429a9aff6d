#include "Gravcore.h"

#include "drawview/DrawView.h"
#include "facade/GravcorePrivate.h"

QStringList Gravcore::lastProjectWarnings() const
{
    return d->view ? d->view->lastWarnings() : QStringList();
}
