#pragma once

#include "drawview/DrawView.h"

#include <QSignalSpy>
#include <QString>

// Starts a save or an open of a view's project and waits for its outcome; the reason of a failure
// is in the view's lastError. Link the core library in the test that includes this.
inline bool saved(DrawView &view, const QString &path)
{
    QSignalSpy done(&view, &DrawView::saveFinished);
    return view.saveFile(path) && done.wait(60000) && done.first().first().toBool();
}

inline bool loaded(DrawView &view, const QString &path)
{
    QSignalSpy done(&view, &DrawView::loadFinished);
    return view.loadFile(path) && done.wait(60000) && done.first().first().toBool();
}
