#include "Gravcore.h"

#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawview/DrawView.h"
#include "facade/GravcorePrivate.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "project/ProjectLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QThreadPool>
#include <QtConcurrent>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";

void clearScene(DrawScene *scene)
{
    DrawTool::endDraw();
    if (!scene)
        return;
    scene->clearSelection();
    scene->clear();
}
} // namespace

void Gravcore::newProject()
{
    if (d->undoStack)
        d->undoStack->clear();
    if (d->view) {
        d->view->newFile();
        d->view->setCurFile(QString());
    }
    clearScene(d->scene);
    if (d->scene)
        d->scene->update();
}

QString Gravcore::getProjectFile() const
{
    if (!d->view || d->view->getIsUntitled())
        return QString();
    return d->view->getCurFile();
}

bool Gravcore::openProject(const QString &path)
{
    clearScene(d->scene);
    if (d->undoStack)
        d->undoStack->clear();
    if (!d->view || !d->scene)
        return false;
    d->view->newFile();
    d->view->setCurFile(QString());

    const QString folder = ProjectContainer::workingFolder();
    const QString docName = ProjectContainer::documentName(path);
    QString error;
    bool ok = QDir().mkpath(folder) && ProjectContainer::unpack(path, folder, docName, &error);
    if (!ok) {
        qWarning() << kSource << "openProject: cannot unpack" << path << error;
    } else {
        QFile doc(folder + docName);
        if (!doc.open(QIODevice::ReadOnly)) {
            QMessageBox::warning(d->view, QStringLiteral("Qt Drawing"),
                                 QStringLiteral("Cannot read file %1:\n%2.").arg(doc.fileName(), doc.errorString()));
            ok = false;
        } else {
            const QByteArray xml = doc.readAll();
            // The shapes are built on the pool while this thread waits; they are handed back to it.
            ProjectLoader loader(d->scene, QThread::currentThread());
            const ProjectLoader::Result result =
                QtConcurrent::run(QThreadPool::globalInstance(), [&loader, &xml] { return loader.load(xml); }).result();
            ok = result.ok;
            if (!ok) {
                qWarning() << kSource << "openProject:" << path << result.error;
            } else {
                for (QGraphicsItem *item : result.items)
                    d->scene->addItem(item);
                if (!result.sceneRect.isEmpty())
                    d->scene->setSceneRect(result.sceneRect);
                d->view->setPlaneType(result.planeType);
                d->view->setBPlate(result.plate);
                d->view->setBPlateDiam(result.plateDiam);
                d->view->setCurrentFile(path);
            }
        }
    }
    d->view->Original();
    d->scene->clearSelection();
    d->scene->update();
    emit itemSelected();
    return ok;
}

bool Gravcore::saveProject(const QString &path, const QList<QGraphicsItem *> &items)
{
    if (!d->view || !d->scene)
        return false;
    const QList<QGraphicsItem *> toWrite = ProjectDocument::itemsToWrite(d->scene, items);
    QStringList files;
    for (QGraphicsItem *item : toWrite)
        ProjectDocument::collectFiles(item, files);
    files.removeDuplicates();
    const QStringList names = ProjectContainer::uniqueEntryNames(files);

    // Files that share a bare name are stored under a new one; the document refers to them by it.
    const QString folder = ProjectContainer::workingFolder();
    QHash<QString, QString> renamed;
    QList<ProjectContainer::Entry> entries;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (names.at(i) != QFileInfo(files.at(i)).fileName())
            renamed.insert(files.at(i), folder + names.at(i));
        ProjectContainer::Entry e;
        e.name = names.at(i);
        e.sourcePath = files.at(i);
        entries.append(e);
    }
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = d->scene->sceneRect();
    canvas.planeType = d->view->getPlaneType();
    canvas.plate = d->view->getBPlate();
    canvas.plateDiam = d->view->getBPlateDiam();
    ProjectContainer::Entry doc;
    doc.name = ProjectContainer::documentName(path);
    doc.data = ProjectDocument::renamePaths(ProjectDocument::write(toWrite, canvas), renamed);
    doc.fromData = true;
    entries.append(doc);

    QString error;
    if (!ProjectContainer::pack(entries, path, &error)) {
        qWarning() << kSource << "saveProject: cannot write" << path << error;
        return false;
    }
    d->view->setCurrentFile(path);
    return true;
}
