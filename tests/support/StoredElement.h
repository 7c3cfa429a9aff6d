#pragma once

#include "project/ProjectLoader.h"

#include <QByteArray>
#include <QString>

// A project document holding the one shape element, loaded as the project loader loads a saved
// project whose files were unpacked into folder: the shape is the first node's, or the result says
// why there is none.
inline ProjectLoader::Result loadStoredElement(const QByteArray &element, const QString &folder)
{
    const QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">\n" + element
                           + "\n</canvas>\n";
    ProjectLoader::Options options;
    options.sourceFolder = folder;
    ProjectLoader loader(options);
    return loader.load(doc);
}
