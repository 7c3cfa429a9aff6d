/*
 * Saves the canvas into a container and reads it back, with the caller waiting either way. Saving
 * writes the scene as a document into the working folder, then packs it with the files its shapes
 * refer to. Loading unpacks into that folder, builds the items on a pool thread while a local
 * event loop keeps the window painting, and swaps them into the scene only after the build
 * succeeded. m_loading spans that wait, because code run by the loop may ask for another load.
 */
#include "drawview/DrawView.h"

#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "project/ProjectLoader.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QtConcurrent>

namespace {

// Keeps the view open while a load waits for its worker: the wait runs an event loop, and a
// close there would delete the view under the load.
class CloseBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true keeps the event from the view, so closeEvent and its question never run;
        // ignoring it tells the sender that the close was refused.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Waits for the task while the GUI keeps painting; user input stays queued until the load ends.
template<typename T>
void waitFor(QWidget *view, const QFuture<T> &future)
{
    CloseBlocker blocker;
    view->installEventFilter(&blocker);
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    // Connected before setFuture, so the finished signal cannot be missed.
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // A task ending between this test and exec still ends the loop: the watcher gets its notice as
    // an event posted to this thread, which waits until the loop runs.
    if (!future.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    view->removeEventFilter(&blocker);
}

void warn(QWidget *view, const QString &text)
{
    // Not modal-blocking: a load is often started from code that must not stall on a dialog.
    auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Qt Drawing"), text, QMessageBox::Ok, view);
    // open() returns at once and no pointer is kept here, so the box has to delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

// Keeps bare pointers and takes no ownership; saveFile passes them to itemsToWrite along with the
// scene.
void DrawView::setResultItems(const QList<QGraphicsItem *> &items)
{
    m_resultItems = items;
}

QList<QGraphicsItem *> DrawView::getResultItems() const
{
    return m_resultItems;
}

QString DrawView::lastError() const
{
    return m_lastError;
}

// A null stack detaches the view and leaves m_modified at its last value.
void DrawView::setUndoStack(QUndoStack *stack)
{
    if (m_undoStack)
        disconnect(m_undoStack, nullptr, this, nullptr);
    m_undoStack = stack;
    if (!stack)
        return;
    // With this as context, the disconnect above finds the lambda when the stack is exchanged.
    connect(stack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        m_modified = !clean;
        setWindowModified(!clean);
    });
    // The signal tells only of later changes, so the present state is copied here.
    m_modified = !stack->isClean();
    setWindowModified(m_modified);
}

bool DrawView::mergeFiles(const QList<QString> &files, const QString &fileName)
{
    QStringList referenced;
    for (const QString &path : files) {
        if (!ProjectContainer::isDocumentEntry(QFileInfo(path).fileName()))
            referenced.append(path);
    }
    // Names come back in the order of the referenced files, without the document. For a.png, the
    // document, b.png, the loop below gives names 0 and 1 to the pictures, and the document keeps
    // its own.
    const QStringList names = ProjectContainer::uniqueEntryNames(referenced);
    QList<ProjectContainer::Entry> entries;
    QSet<QString> stored;
    qsizetype next = 0;
    for (const QString &path : files) {
        ProjectContainer::Entry entry;
        entry.sourcePath = path;
        if (ProjectContainer::isDocumentEntry(QFileInfo(path).fileName())) {
            entry.name = QFileInfo(path).fileName();
        } else {
            // The index advances before the duplicate test, so a skipped file still uses up its
            // name and the later ones stay aligned.
            entry.name = names.at(next++);
            // One file referenced by several shapes is stored once.
            if (stored.contains(entry.name))
                continue;
        }
        stored.insert(entry.name);
        entries.append(entry);
    }
    return ProjectContainer::pack(entries, fileName, &m_lastError);
}

bool DrawView::saveFile(const QString &fileName)
{
    const QString folder = ProjectContainer::workingFolder();
    // Derived from the container's name, so that loadFile arrives at the same path after
    // unpacking.
    const QString xmlPath = folder + ProjectContainer::documentName(fileName);
    qDebug() << "tempPath:" << folder;
    qDebug() << "prjPath:" << xmlPath;
    QDir().mkpath(folder);

    const QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(scene(), m_resultItems);
    QStringList files;
    for (QGraphicsItem *item : items)
        ProjectDocument::collectFiles(item, files);
    // Files of the same name from different folders are stored under distinct names, and their
    // shapes are pointed at those names, so that each gets its own file back.
    const QStringList names = ProjectContainer::uniqueEntryNames(files);
    // Holds only files stored under another name than their own. If the second of /a/p.png and
    // /b/p.png were stored as q.png, /b/p.png would map to q.png in the working folder, where
    // unpacking puts it. mergeFiles works the names out again, so the list must keep its order
    // until then.
    QHash<QString, QString> renamed;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (names.at(i) != QFileInfo(files.at(i)).fileName())
            renamed.insert(files.at(i), folder + names.at(i));
    }

    ProjectDocument::Canvas canvas;
    canvas.sceneRect = scene() ? scene()->sceneRect() : QRectF();
    canvas.planeType = getPlaneType();
    canvas.plate = getBPlate();
    canvas.plateDiam = getBPlateDiam();
    const QByteArray document = ProjectDocument::renamePaths(ProjectDocument::write(items, canvas), renamed);

    QSaveFile xmlFile(xmlPath);
    // Comparing the count catches a short write, and commit replaces an earlier document only when
    // all of it was written.
    if (!xmlFile.open(QIODevice::WriteOnly) || xmlFile.write(document) != document.size() || !xmlFile.commit()) {
        m_lastError = QStringLiteral("Cannot write file %1:\n%2.").arg(xmlPath, xmlFile.errorString());
        qDebug().noquote() << m_lastError;
        return false;
    }
    // A failed pack leaves the earlier container as it was, and it stays the current file.
    if (!mergeFiles(files + QStringList{xmlPath}, fileName))
        return false;
    setCurrentFile(fileName);
    // On a stack that was not clean, this emits cleanChanged, which resets m_modified through
    // setUndoStack's connection.
    if (m_undoStack)
        m_undoStack->setClean();
    return true;
}

bool DrawView::extractFiles(const QString &fileName)
{
    return ProjectContainer::unpack(fileName, ProjectContainer::workingFolder(),
                                    ProjectContainer::documentName(fileName), &m_lastError);
}

bool DrawView::loadFile(const QString &fileName)
{
    if (m_loading) {
        m_lastError = QStringLiteral("A project is being loaded.");
        return false;
    }
    const QString xmlPath = ProjectContainer::workingFolder() + ProjectContainer::documentName(fileName);
    if (!extractFiles(fileName))
        return false;
    QFile file(xmlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = tr("Cannot read file %1:\n%2.").arg(xmlPath, file.errorString());
        warn(this, m_lastError);
        return false;
    }
    const QByteArray document = file.readAll();
    file.close();

    DrawScene *drawScene = qobject_cast<DrawScene *>(scene());
    if (!drawScene) {
        m_lastError = QStringLiteral("The view has no drawing scene.");
        return false;
    }
    QThread *gui = thread();
    m_loading = true;
    // The byte array is captured by value, so the worker holds its own reference to the data.
    const QFuture<ProjectLoader::Result> future = QtConcurrent::run([drawScene, gui, document] {
        ProjectLoader loader(drawScene, gui);
        return loader.load(document);
    });
    waitFor(this, future);
    m_loading = false;
    ProjectLoader::Result result = future.result();
    if (!result.ok) {
        m_lastError = result.error;
        qWarning().noquote() << "drawview.cpp/DrawViewProject.cpp DrawView::loadFile:" << fileName << result.error;
        warn(this, result.error);
        return false;
    }
    replaceItems(result.items);
    drawScene->setSceneRect(result.sceneRect);
    setPlaneType(result.planeType);
    setBPlate(result.plate);
    setBPlateDiam(result.plateDiam);
    // Set last, so a failed load leaves the earlier file current.
    setCurrentFile(fileName);
    return true;
}

void DrawView::replaceItems(const QList<QGraphicsItem *> &items)
{
    // Undo commands may own items that are out of the scene; they go before the scene is cleared.
    if (m_undoStack)
        m_undoStack->clear();
    // These may point to items that s->clear() deletes.
    m_resultItems.clear();
    QGraphicsScene *s = scene();
    s->clear();
    // addItem passes ownership of each item to the scene.
    for (QGraphicsItem *item : items)
        s->addItem(item);
    s->update();
    Original();
}

// Replaces only the items; scene rectangle, plane type and plate values stay. There is no return
// value: a failed read leaves the items alone and puts its reason in m_lastError.
void DrawView::loadCanvas(QXmlStreamReader *xml)
{
    DrawScene *drawScene = qobject_cast<DrawScene *>(scene());
    if (!drawScene || m_loading)
        return;
    QThread *gui = thread();
    m_loading = true;
    // The worker reads through the caller's own reader, which must stay alive and untouched until
    // the wait below ends.
    const QFuture<ProjectLoader::Result> future = QtConcurrent::run([drawScene, gui, xml] {
        ProjectLoader loader(drawScene, gui);
        ProjectLoader::Result result;
        result.items = loader.loadCanvas(xml);
        result.error = loader.error();
        // The loader returns just the items, so success is judged by its error text being empty.
        result.ok = result.error.isEmpty();
        loader.handOver(result.items);
        return result;
    });
    waitFor(this, future);
    m_loading = false;
    const ProjectLoader::Result result = future.result();
    if (!result.ok) {
        m_lastError = result.error;
        return;
    }
    replaceItems(result.items);
}

// Runs directly on the calling thread, without the pool or m_loading, and does not itself add the
// group to the scene.
GraphicsItemGroup *DrawView::loadGroupFromXML(QXmlStreamReader *xml)
{
    ProjectLoader loader(qobject_cast<DrawScene *>(scene()), thread());
    return loader.loadGroupFromXML(xml);
}
