#pragma once

#include "Gravcore.h"

#include <QSignalSpy>
#include <QString>

// Imports a CAD drawing through the facade and waits for its outcome: false when the import did
// not start, did not finish within timeoutMs, or placed nothing (lastImportError says why).
inline bool importDrawing(Gravcore &core, const QString &path, int timeoutMs = 120000)
{
    QSignalSpy finished(&core, &Gravcore::importFinished);
    if (!core.addDxfToScene(path))
        return false;
    return finished.wait(timeoutMs) && finished.first().first().toBool();
}
