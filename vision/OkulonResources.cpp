/*
 * Runs the Qt resource registration once, through a function-local static initialiser.
 */
#include "OkulonResources.h"

#include <QDir>

void initOkulonResources()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(okulon);
        return true;
    }();
    Q_UNUSED(once);
}
