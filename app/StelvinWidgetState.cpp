// Window state: splitters, current and recent projects, drops, side panels, panning and the edit
// actions that follow the selection.
#include "StelvinWidget.h"

#include "ConfigSettings.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/NqProcessBar.h"
#include "Globals.h"
#include "Gravcore.h"
#include "StelvinWidgetForm.h"
#include "Translations.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Serves both as the cap on the stored list and as the number of menu slots.
// updateRecentFileActions reads m_recentFileActions with at() for every index from 0 to 5, so that
// list must hold at least this many actions.
constexpr int kRecentCount = 6;
const QString kProject = QStringLiteral("Project");
const QString kRecentKey = QStringLiteral("recentFileList");

// Remote URLs, folders and paths that do not exist are refused. The suffix is lowered before the
// check, so "PHOTO.PNG" is tested as "png".
bool supportedLocalFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo info(url.toLocalFile());
    return info.isFile() && DrawToolBar::isSupportedSuffix(info.suffix().toLower());
}
} // namespace

QString StelvinWidget::splitterStatePath()
{
    return markConfigPath(QStringLiteral("SplitterState.ini"));
}

void StelvinWidget::loadSplitterState()
{
    QSettings state(splitterStatePath(), QSettings::IniFormat);
    // A state the splitter refuses leaves the layout as it is.
    const QByteArray right = state.value(QStringLiteral("RightSplitter/State")).toByteArray();
    // An absent file or key reads back as an empty array, so on a first run the default layout
    // stays and showEvent sizes the panels later.
    if (m_rightSplitter && !right.isEmpty())
        m_rightSplitter->restoreState(right);
    const QByteArray center = state.value(QStringLiteral("CenterSplitter/State")).toByteArray();
    if (m_centerSplitter && !center.isEmpty())
        m_centerSplitter->restoreState(center);
}

void StelvinWidget::saveSplitterState()
{
    QSettings state(splitterStatePath(), QSettings::IniFormat);
    if (m_rightSplitter)
        state.setValue(QStringLiteral("RightSplitter/State"), m_rightSplitter->saveState());
    if (m_centerSplitter)
        state.setValue(QStringLiteral("CenterSplitter/State"), m_centerSplitter->saveState());
    state.sync();
}

void StelvinWidget::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The flag is static, so the delayed set-up below runs once per process and not again when the
    // window is hidden and shown.
    static bool firstShowDone = false;
    if (firstShowDone)
        return;
    firstShowDone = true;
    // The wait lets the first layout pass finish, so the splitter sizes and view height read below
    // are real ones. With this as context object, the timer is dropped if the window goes first.
    QTimer::singleShot(200, this, [this] {
        for (QWidget *w : {static_cast<QWidget *>(this), centralWidget(), static_cast<QWidget *>(m_view),
                           m_view->viewport()}) {
            // Qt ignores setAcceptDrops when the value does not change, so switching off first
            // makes the second call take effect on widgets that already accept drops.
            w->setAcceptDrops(false);
            w->setAcceptDrops(true);
        }
        QSettings state(splitterStatePath(), QSettings::IniFormat);
        // An empty centre state means that no layout has been stored yet. closeEvent reads the
        // same key for the same purpose.
        if (state.value(QStringLiteral("CenterSplitter/State")).toByteArray().isEmpty()) {
            // A first layout: the panels get the width their content needs (longer in some
            // languages than the usual fifth), as long as the canvas keeps a useful part.
            auto *scroll = m_rightCommonBar ? m_rightCommonBar->findChild<QScrollArea *>() : nullptr;
            if (scroll && scroll->widget() && m_centerSplitter) {
                // The width that shows the content without a horizontal scroll bar: content, both
                // frame edges and the vertical bar. With 300 + 2 * 1 + 17 = 319 and sizes {1200,
                // 300}, the total is 1500, 300 is too narrow and 319 is under half, so the
                // splitter gets {1181, 319}.
                const int need = scroll->widget()->minimumSizeHint().width() + 2 * scroll->frameWidth()
                                 + scroll->verticalScrollBar()->sizeHint().width();
                const QList<int> sizes = m_centerSplitter->sizes();
                const int total = sizes.value(0) + sizes.value(1);
                if (sizes.size() == 2 && sizes.at(1) < need && need < total / 2)
                    m_centerSplitter->setSizes({total - need, need});
            }
            // Stored at once, even if the sizes were left alone: the key now exists, so the next
            // start restores this layout and closeEvent will update it.
            saveSplitterState();
        }
        updateResLibraryGeometry();
    });
}

// True means the caller may go on now: no library, nothing modified, or Discard. False covers both
// a cancelled question and a chosen Save, even one that goes well, so whatever must follow a save
// has to be passed in afterSave and not written after the call.
bool StelvinWidget::maybeSaveCanvas(const std::function<void()> &afterSave)
{
    // Asked in the operator's words, as New asks; Save runs on and the caller stops here.
    if (!m_lib || !m_lib->isProjectModified())
        return true;
    const QMessageBox::StandardButton answer = ShortcutToolbar::askToSaveProject(this, m_lib->getProjectFile());
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    const QString file = m_lib->getProjectFile();
    // A project without a file has to go through the toolbar, which asks for a place. One with a
    // file is saved directly, and a refusal is reported here before anything is connected.
    if (file.isEmpty()) {
        if (m_shortcutToolbar)
            m_shortcutToolbar->savePro(); // asks where, as Save does
    } else if (!m_lib->saveProject(file, m_lib->getGraphicsItems())) {
        QMessageBox::warning(this, tr("提示"), m_lib->lastProjectError(), QMessageBox::Ok);
        return false;
    }
    // The follow-up is hooked up just while a save is running. With none running, for instance
    // because no place was chosen, the interrupted action is dropped and the operator has to ask
    // for it again.
    if (afterSave && m_lib->isProjectBusy()) {
        // Save was chosen: it runs on, and what was interrupted goes on once the work is saved.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(m_lib, &Gravcore::projectSaved, this, [this, connection, afterSave](bool ok, const QString &reason) {
            // Makes the handler one-shot; otherwise each later save would run afterSave again and,
            // say, close the window. The handle sits in a shared pointer because connect returns
            // it after the lambda has already been built.
            disconnect(*connection);
            if (ok)
                afterSave();
            else
                QMessageBox::warning(this, tr("提示"), reason, QMessageBox::Ok);
        });
    }
    return false;
}

// Runs twice when Save is chosen: the first event is ignored, and after a good save the callback
// calls close(), which comes back here with an unmodified project and passes on to the materials
// check.
void StelvinWidget::closeEvent(QCloseEvent *event)
{
    if (!maybeSaveCanvas([this] { close(); })) {
        event->ignore();
        return;
    }
    // Materials made with no library open live only in the materials tab.
    if (m_materialDepotWidget && !m_materialDepotWidget->maybeSave()) {
        event->ignore();
        return;
    }
    QSettings state(splitterStatePath(), QSettings::IniFormat);
    // Closing a first run before showEvent's delayed set-up has stored a state writes nothing, so
    // the unfitted sizes are not mistaken for a chosen layout on the next start.
    if (m_centerSplitter && !state.value(QStringLiteral("CenterSplitter/State")).toByteArray().isEmpty()) {
        saveSplitterState();
        qDebug() << "保存分割器状态";
    }
    QMainWindow::closeEvent(event);
}

void StelvinWidget::setCurrentFile(const QString &fileName)
{
    m_currentFile = fileName;
    setWindowFilePath(fileName);
    QStringList files = m_settings->Get(kProject, kRecentKey).toStringList();
    // Removing before prepending moves a known project to the top instead of listing it twice:
    // with a, b, c stored, opening c gives c, a, b. The comparison is on the exact path text.
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > kRecentCount)
        files.removeLast();
    m_settings->Set(kProject, kRecentKey, files);
    m_settings->sync();
    // Has to follow Set, since the menu is rebuilt from the stored list and not from the local
    // one.
    updateRecentFileActions();
}

void StelvinWidget::onSaveProject(QString fileName)
{
    setCurrentFile(fileName);
}

void StelvinWidget::updateRecentFileActions()
{
    const QStringList files = m_settings->Get(kProject, kRecentKey).toStringList();
    // Slots beyond the stored entries are hidden, not removed, so the same actions can be filled
    // again when the list grows.
    const int shown = std::min<int>(files.size(), kRecentCount);
    for (int i = 0; i < kRecentCount; ++i) {
        QAction *a = m_recentFileActions.at(i);
        if (i < shown) {
            // The ampersand makes the digit the entry's keyboard mnemonic. The text may be
            // shortened and is for display; the full path travels in the action's data, which is
            // what onRecentProjectTriggered opens.
            a->setText(tr("&%1 %2").arg(i + 1).arg(shortenPath(files.at(i))));
            a->setData(files.at(i));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
    if (m_recentFileSeparator)
        m_recentFileSeparator->setVisible(!files.isEmpty());
}

// Keeps the result within 60 characters where the file name allows it. For a 16-character name,
// room is 56 - 16 = 40: up to 16 characters of the folder's start, "...", up to 24 of its end, a
// slash and the name, at most 60 in all.
QString StelvinWidget::shortenPath(const QString &path) const
{
    if (path.size() <= 60)
        return path;
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    const QString dir = info.path();
    const int room = 56 - int(fileName.size());
    // A name of 56 characters or more leaves nothing for the folder. It is shown whole after the
    // dots, so this result can be longer than 60.
    if (room <= 0)
        return QStringLiteral("...") + fileName;
    const QString head = dir.left(int(0.4 * room));
    QString tail = dir.right(int(0.6 * room));
    // Cuts the tail at its last slash so that it begins with a whole folder name: "cts/old/jobs"
    // becomes "/jobs". Without a slash the cut piece is kept as it is.
    const int slash = int(tail.lastIndexOf(QLatin1Char('/')));
    if (slash >= 0)
        tail = tail.mid(slash);
    return QStringLiteral("%1...%2%3").arg(head, tail, QStringLiteral("/") + fileName);
}

QString StelvinWidget::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

void StelvinWidget::onRecentProjectTriggered()
{
    // The path comes from the action that sent the signal, so a direct call, which has no sender,
    // does nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    qDebug() << "path工程路径:" << path;
    // Opened just to see that the file can be read, before the operator is asked about saving the
    // present work. A project that was moved or deleted ends here with the canvas untouched.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("提示"), tr("无法读取工程"), QMessageBox::Ok);
        return;
    }
    file.close();
    if (path.isEmpty())
        return;
    // The same closure serves both ways on: it runs at once when maybeSaveCanvas returns true, or
    // is called by it after the save. The path is captured by value because this function may have
    // returned by then.
    const auto open = [this, path] {
        openProjectThen(path, [this] {
            emit openRecentPrjSiganl();
            m_markSettingsWidget->onOpenProject();
        });
    };
    if (maybeSaveCanvas(open))
        open();
}

// The load runs off the GUI thread; `opened` runs once it has replaced the canvas, and a refused
// project is reported the same way whether it failed at once or while loading.
void StelvinWidget::openProjectThen(const QString &path, const std::function<void()> &opened)
{
    // Connected before openProject is called, so an answer cannot arrive with nobody listening. As
    // in maybeSaveCanvas, the shared handle lets the handler disconnect itself on its first call.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_lib, &Gravcore::projectOpened, this, [this, connection, opened](bool ok, const QString &reason) {
        disconnect(*connection);
        if (!ok) {
            qWarning() << "StelvinWidget.cpp/StelvinWidgetState.cpp openProjectThen:" << reason;
            QMessageBox box(QMessageBox::Warning, tr("提示"), tr("无法读取工程"), QMessageBox::Ok, this);
            box.setInformativeText(reason);
            box.exec();
            return;
        }
        opened();
    });
    // A refusal at once must remove the handler too. Left connected, it would answer the next
    // project's projectOpened and run this call's follow-up for the wrong file.
    if (!m_lib->openProject(path)) {
        disconnect(*connection);
        QMessageBox::warning(this, tr("提示"), tr("无法读取工程"), QMessageBox::Ok);
    }
}

// Follows the same path as onRecentProjectTriggered, with its own follow-up. setCurrentFile is
// called there and not earlier, so a project that fails to load does not reach the recent list
// through this call.
void StelvinWidget::DoubleClickedPrj(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("提示"), tr("无法读取工程"), QMessageBox::Ok);
        return;
    }
    file.close();
    const auto open = [this, path] {
        openProjectThen(path, [this, path] {
            setCurrentFile(path);
            m_objListWidget->onOpenProject();
            m_markSettingsWidget->onOpenProject();
        });
    };
    if (maybeSaveCanvas(open))
        open();
}

bool StelvinWidget::handleDragEnter(QDragEnterEvent *event)
{
    qDebug() << ">>>>>>>>>> dragEnterEvent: 进入主窗口拖拽事件！<<<<<<<<<<";
    const QMimeData *data = event->mimeData();
    qDebug() << "dragEnterEvent: hasUrls = " << (data->hasUrls() ? "true" : "false");
    if (data->hasUrls()) {
        // One supported file is enough to accept the whole drag; handleDrop leaves out the others.
        // The result also serves eventFilter, where true keeps the event from the view.
        for (const QUrl &url : data->urls()) {
            if (supportedLocalFile(url)) {
                qDebug() << "检测到图片文件:" << url.toLocalFile();
                event->acceptProposedAction();
                return true;
            }
        }
    }
    event->ignore();
    return false;
}

bool StelvinWidget::handleDrop(QDropEvent *event)
{
    qDebug() << "文件被放下";
    const QMimeData *data = event->mimeData();
    if (!data->hasUrls())
        return false;
    // Files are imported one by one, and a failure is logged without stopping the rest. The drop
    // counts as accepted even then; a false result is kept for data without URLs, which
    // eventFilter then lets through to the view.
    for (const QUrl &url : data->urls()) {
        if (supportedLocalFile(url) && !processImageFile(url.toLocalFile()))
            qWarning() << "StelvinWidget.cpp/StelvinWidgetState.cpp handleDrop:" << "文件未能导入:" << url.toLocalFile();
    }
    event->acceptProposedAction();
    return true;
}

void StelvinWidget::dragEnterEvent(QDragEnterEvent *event)
{
    handleDragEnter(event);
}

void StelvinWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Called again and again while the pointer moves, so it looks only for URLs and leaves the
    // check of the files to the enter and drop steps.
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void StelvinWidget::dropEvent(QDropEvent *event)
{
    handleDrop(event);
}

bool StelvinWidget::processImageFile(const QString &path)
{
    qDebug() << "处理文件:" << path;
    // Without a toolbar the result is false, which handleDrop logs as a file that was not
    // imported.
    if (!m_drawToolBar)
        return false;
    return m_drawToolBar->addFileToScene(path);
}

// The page follows the first entry of the map, which is ordered by item pointer and not by the
// order of selection. The page is asked for before m_privateBarShown is tested, so a bar that is
// already up gets the new object's type as well.
void StelvinWidget::ShowPrivateProBar()
{
    const QMap<QGraphicsItem *, s_itemPropety> selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    const bool hasPage = m_objPrivatePropertyBar->getObjTypeToShow(selection.first().objType);
    if (!hasPage)
        return;
    // Once the bar has its width for the page (it fits itself from the event loop).
    QMetaObject::invokeMethod(this, &StelvinWidget::keepSelectionClearOfPrivateBar, Qt::QueuedConnection);
    if (m_privateBarShown)
        return;
    m_objPrivatePropertyBar->show();
    m_dragHandle->show();
    m_dragHandle->raise();
    // The handle resizes an open bar, so it is hidden again while autoPopupPrivateWidget is off
    // and updatePrivateBarSize keeps the bar collapsed.
    m_dragHandle->setVisible(autoPopupPrivateWidget);
    // Hung 7 px from the right edge and 5 px above the top. In a view 1200 wide, a bar of 300
    // lands at x = 893 and a handle of 5 at 888. placePrivateBar and paintEvent use the same
    // offsets and must change along with these.
    m_objPrivatePropertyBar->move(m_view->width() - m_objPrivatePropertyBar->width() - 7, -5);
    m_dragHandle->move(m_objPrivatePropertyBar->x() - m_dragHandle->width(), -5);
    m_privateBarShown = true;
}

void StelvinWidget::keepSelectionClearOfPrivateBar()
{
    // This can run from the event loop after ShowPrivateProBar, and by then the bar may be hidden
    // or the selection gone, so everything is tested afresh.
    if (!m_privateBarShown || !m_objPrivatePropertyBar->isVisible() || !m_lib)
        return;
    const QMap<QGraphicsItem *, s_itemPropety> selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    QWidget *viewport = m_view->viewport();
    const QRect item = m_view->mapFromScene(selection.firstKey()->sceneBoundingRect()).boundingRect();
    // The item's rectangle is in viewport coordinates but the bar's position is in the view's, so
    // the bar is mapped over before the two are compared.
    QRect bar(viewport->mapFrom(m_view, m_objPrivatePropertyBar->pos()), m_objPrivatePropertyBar->size());
    if (m_dragHandle->isVisible())
        bar.setLeft(bar.left() - m_dragHandle->width());
    // The object's right edge a little left of the bar (clear of its shadow), or its left edge at
    // the canvas's when it is wider than the room the bar leaves.
    constexpr int margin = 20;
    if (!item.intersects(bar.adjusted(-margin, 0, 0, 0)))
        return;
    const int room = bar.left() - margin;
    // With the bar at 900, room is 880. An item from 700 to 950 fits, so the view scrolls by 950 -
    // 880 = 70 and its right edge ends at 880. An item 1000 wide starting at 100 does not, so it
    // scrolls by 100 - 20 = 80 and its left edge ends at 20. The scroll bar clamps the value to
    // its range.
    const int shift = item.width() > room - margin ? item.left() - margin : item.right() - room;
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + shift);
}

void StelvinWidget::HidePrivateProBar()
{
    hidePrivateBarIfShown();
}

void StelvinWidget::onHidePrivateProperty()
{
    // After a large delete, the selection is read once the delete is whole.
    Gravcore::afterEdits(this, [this] {
        // Tested inside the callback, so if something is selected by the time the edits are done,
        // the bar and the buttons stay as they are.
        if (!m_lib->selectedItems().isEmpty())
            return;
        // A new project or a delete takes the selection with it without a selection change.
        UpdateSelectionStatus(false);
        hidePrivateBarIfShown();
        m_topPropertyBar->disableBtn();
        m_objectPropertyWidget->EnableControl();
        m_shortcutToolbar->InitCombineBtn();
        m_markSettingsWidget->EnableControl();
    });
}

void StelvinWidget::updatePrivateBarSize()
{
    const int kept = m_objPrivatePropertyBar->getObjPrivateBarWidth();
    // Left alone during a drag: this runs on each paint, and the kept width is not updated until
    // the mouse is released, so applying it would pull the bar back under the pointer.
    if (kept > 0 && !m_privateBarDragging)
        m_objPrivatePropertyBar->setFixedWidth(kept);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The smaller ratio is used so that both sizes fit. An area of 2560 x 1400 gives 1.333 and
    // 1.296, so the bar is at least 347 wide and its height limit is 1352. With the canvas bottom
    // at 800, the height becomes 805, which from y = -5 ends at 800.
    const double s = std::min(area.width() / 1920.0, area.height() / 1080.0);
    // No taller than the canvas it hangs in (5 px above its top), ending above the canvas's own
    // scroll bar, which would cover its last row: its pages scroll instead.
    // Collapsed, it is its button row alone and the canvas under the pages is the operator's again.
    const int canvasBottom = m_view->viewport()->geometry().bottom() + 1;
    const int height = autoPopupPrivateWidget ? std::min(int(1043 * s), canvasBottom + 5)
                                              : m_objPrivatePropertyBar->collapsedHeight();
    const QSize minimum(int(268 * s), height);
    // Sizes are set just when they differ, because paintEvent calls this and setting them each
    // time could cause another layout and paint. Minimum and maximum height are equal, which fixes
    // the height while the width stays adjustable.
    if (m_objPrivatePropertyBar->minimumSize() != minimum)
        m_objPrivatePropertyBar->setMinimumSize(minimum);
    if (m_objPrivatePropertyBar->maximumHeight() != height)
        m_objPrivatePropertyBar->setMaximumHeight(height);
    if (m_dragHandle->height() != height)
        m_dragHandle->setFixedHeight(height);
}

void StelvinWidget::fitTopPropertyBar()
{
    // The fill bar shares its row with the object's position bar and the connection panel, which
    // keep their widths: it takes what they leave, its buttons whole instead of behind an overflow.
    if (!m_topPropertyBar || !m_connectDevicesWidget)
        return;
    // What the tool bar itself adds around the fill bar. With a window of 1600, a position bar of
    // 500, a connection panel of 200 and a frame of 12, the fill bar is given 888.
    const int frame = ui->topToolBar_2->sizeHint().width() - m_topPropertyBar->sizeHint().width();
    m_topPropertyBar->fitWidth(width() - ui->topToolBar->sizeHint().width()
                               - m_connectDevicesWidget->minimumSizeHint().width() - frame);
}

// A bar that is not shown is parked 30 px beyond the view's right edge, so it covers no canvas
// wherever the view's edge moves.
void StelvinWidget::placePrivateBar()
{
    const int w = m_objPrivatePropertyBar->width();
    if (m_privateBarShown) {
        m_objPrivatePropertyBar->move(m_view->width() - w - 7, -5);
        m_dragHandle->move(m_view->width() - w - m_dragHandle->width() - 7, -5);
    } else {
        m_objPrivatePropertyBar->move(m_view->width() + 30, 3);
        m_dragHandle->move(m_view->width() + 30, 3);
    }
}

void StelvinWidget::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitTopPropertyBar();
    // Resize events can arrive before the bar is built. fitTopPropertyBar and
    // updateResLibraryGeometry test their own widgets.
    if (m_objPrivatePropertyBar)
        placePrivateBar();
    updateResLibraryGeometry();
    UpdateZoomWidgetPosition();
}

void StelvinWidget::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    updatePrivateBarSize();
    fitTopPropertyBar();
    // Only moves that change something: a paint must not start another layout pass.
    if (m_privateBarShown) {
        // updatePrivateBarSize may just have changed the width, which moves the bar's right edge
        // and not its left, so x is worked out again from the view's width.
        const int w = m_objPrivatePropertyBar->width();
        const QPoint bar(m_view->width() - w - 7, -5);
        if (m_objPrivatePropertyBar->pos() != bar) {
            m_objPrivatePropertyBar->move(bar);
            m_dragHandle->move(bar.x() - m_dragHandle->width(), -5);
        }
    }
    if (m_libraryShown) {
        // The handle's place is the library's right edge, and the library stays against the left
        // edge of the canvas.
        const QPoint handle(m_imgRCLibrary->width(), m_imgRCLibrary->y());
        if (m_imgRCLibrary->x() != 0)
            m_imgRCLibrary->move(0, m_imgRCLibrary->y());
        if (m_libraryHandle->pos() != handle)
            m_libraryHandle->move(handle);
    }
}

// Both widgets are children of the view, so they lie over the canvas and are deleted with it. The
// event filter is what makes the handle work: eventFilter turns its mouse events into a new
// library width.
void StelvinWidget::InitImgRCLibrary()
{
    m_imgRCLibrary = new ImgRCLibrary(m_view);
    m_imgRCLibrary->setAutoFillBackground(true);
    m_libraryHandle = new QWidget(m_view);
    m_libraryHandle->setObjectName(QStringLiteral("m_libraryHandle"));
    m_libraryHandle->setFixedWidth(5);
    // The view may have no height yet; updateResLibraryGeometry sets the real one later.
    m_libraryHandle->setFixedHeight(std::max(1, m_view->height()));
    m_libraryHandle->setCursor(Qt::SizeHorCursor);
    m_libraryHandle->setAttribute(Qt::WA_StyledBackground);
    m_libraryHandle->setStyleSheet(QStringLiteral("background: rgb(240,240,240);"));
    m_libraryHandle->installEventFilter(this);
    m_imgRCLibrary->hide();
    m_libraryHandle->hide();
    m_libraryShown = false;
    m_imgRCLibrary->move(width() + 100, -10);
    m_libraryHandle->move(0, 0);
}

void StelvinWidget::showResLibraryWidget()
{
    if (!m_imgRCLibrary)
        return;
    // Heights are brought up to date first, since the view may have been resized while the library
    // was hidden. Raising library and handle puts them above the view's other children; the zoom
    // widget gives way until hideResLibraryWidget brings it back.
    updateResLibraryGeometry();
    m_imgRCLibrary->move(0, -5);
    m_libraryHandle->move(m_imgRCLibrary->width(), -5);
    qDebug() << "移动素材库窗口";
    m_imgRCLibrary->show();
    m_imgRCLibrary->raise();
    m_libraryHandle->show();
    m_libraryHandle->raise();
    m_libraryShown = true;
    if (m_zoomWidget)
        m_zoomWidget->hide();
}

void StelvinWidget::hideResLibraryWidget()
{
    if (!m_imgRCLibrary)
        return;
    m_imgRCLibrary->hide();
    m_libraryHandle->hide();
    m_libraryShown = false;
    if (m_zoomWidget) {
        m_zoomWidget->show();
        m_zoomWidget->raise();
    }
}

void StelvinWidget::updateResLibraryGeometry()
{
    if (!m_imgRCLibrary || !m_view || m_view->height() <= 0)
        return;
    m_imgRCLibrary->setFixedHeight(m_view->height());
    m_libraryHandle->setFixedHeight(m_view->height());
    if (m_libraryShown) {
        m_imgRCLibrary->move(0, -5);
        m_libraryHandle->move(m_imgRCLibrary->width(), -5);
    }
}

// Decides from its arguments alone and touches no action; EnableController applies the result. An
// empty optional means "leave as it is", which differs from false. firstMemberKind matters just
// for kind 18 without keep, and -1 stands for no known member.
StelvinWidget::EditActionStates StelvinWidget::editActionStates(bool selected, int kind, bool keep,
                                                              int firstMemberKind)
{
    const auto all = [](bool group, bool ungroup, bool combine, bool split, bool array, bool fill) {
        return EditActionStates{group, ungroup, combine, split, array, fill};
    };
    if (!selected)
        return all(false, false, false, false, false, false);
    switch (kind) {
    case 12:
        return all(false, false, false, false, false, true);
    case 14:
        return all(false, false, false, true, true, true);
    case 18:
        // keep is tested first, so a kept group offers nothing but ungrouping, whatever its
        // members are.
        if (keep)
            return all(false, true, false, false, false, false);
        if (firstMemberKind == 12)
            return all(true, false, false, false, false, false);
        // A multi-selection: ungroup and split keep whatever state they had.
        return EditActionStates{true, std::nullopt, true, std::nullopt, false, false};
    default:
        return all(false, false, false, false, true, true);
    }
}

void StelvinWidget::EnableController()
{
    const QMap<QGraphicsItem *, s_itemPropety> selection = m_lib->selectedItems();
    EditActionStates states;
    if (selection.isEmpty()) {
        states = editActionStates(false, 0, false, -1);
    } else {
        // A reference into the local map, which therefore has to outlive it. Just the first entry
        // counts, and its members are looked up in the one case where editActionStates needs them.
        const s_itemPropety &record = selection.first();
        int firstMemberKind = -1;
        if (record.objType == 18 && !record.keep) {
            const QList<QGraphicsItem *> members = m_lib->getGroupItems(selection.firstKey());
            if (!members.isEmpty())
                firstMemberKind = m_lib->getItemPropety(members.first()).objType;
        }
        states = editActionStates(true, record.objType, record.keep, firstMemberKind);
    }
    const auto apply = [](QAction *action, const std::optional<bool> &on) {
        if (on)
            action->setEnabled(*on);
    };
    apply(ui->GroupAction, states.group);
    apply(ui->SeparateGAction, states.ungroup);
    apply(ui->ComposObjAction, states.combine);
    apply(ui->SeparateAction, states.split);
    apply(ui->Arrayaction, states.array);
    apply(ui->FillAction, states.fill);
}

// The box deletes itself when closed, so no pointer is kept. adjustSize comes before the centring
// because the width and height of a widget not yet shown need not match its content.
void StelvinWidget::onShowNqProcess()
{
    auto *busy = new NqProcessBar(this);
    busy->setAttribute(Qt::WA_DeleteOnClose);
    busy->adjustSize();
    // screenAt returns null when the window's centre lies off every screen, and the primary screen
    // is used then. On a 1920 x 1080 screen, a box of 400 x 100 goes to (760, 490) from the
    // screen's corner.
    QScreen *screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        busy->move(area.topLeft() + QPoint((area.width() - busy->width()) / 2, (area.height() - busy->height()) / 2));
    }
    busy->show();
}

void StelvinWidget::CreateMarkeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                           + QStringLiteral("/MarkConfig");
    if (QDir(folder).exists())
        return;
    // mkpath also creates missing parent folders. A failure is logged and not passed to the
    // caller.
    if (QDir().mkpath(folder))
        qDebug() << "该文件目录已经被创建";
    else
        qDebug() << "创建标刻参数库文件夹失败";
}

// Handles the two drag handles, then the property bar, then the canvas. Returning true ends the
// event here; false, or falling through to the base class, lets the watched widget have it too.
bool StelvinWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The handles see every event of theirs (show, paint...); only mouse events are read as such.
    const bool mouseEvent =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (mouseEvent && watched == m_dragHandle && m_objPrivatePropertyBar) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            m_privateBarDragging = true;
            // Taken in global coordinates because the handle moves during the drag, which would
            // shift positions measured inside it.
            m_privateDragStartX = qRound(mouse->globalPosition().x());
            m_privateDragStartWidth = m_objPrivatePropertyBar->width();
            return true;
        }
        if (type == QEvent::MouseMove && m_privateBarDragging) {
            // The bar hangs on the right, so moving left widens it: started at 300 with the
            // pointer at 1000, a pointer at 950 gives 350. The upper limit is applied last, so in
            // a view narrower than 200 half the view wins over the minimum of 100.
            int w = m_privateDragStartWidth + m_privateDragStartX - qRound(mouse->globalPosition().x());
            w = std::max(w, 100);
            w = std::min(w, m_view->width() / 2);
            m_objPrivatePropertyBar->setFixedWidth(w);
            const int y = m_objPrivatePropertyBar->y();
            m_objPrivatePropertyBar->move(m_view->width() - w - 7, y);
            m_dragHandle->move(m_view->width() - w - m_dragHandle->width() - 7, y);
            return true;
        }
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            m_privateBarDragging = false;
            // Hands over the final width as the flag is cleared, since from here on
            // updatePrivateBarSize applies the kept width again.
            m_objPrivatePropertyBar->updateObjPrivateBarWidth(m_objPrivatePropertyBar->width());
            qDebug() << "privateProBar宽度:" << m_objPrivatePropertyBar->width();
            return true;
        }
    }
    if (mouseEvent && watched == m_libraryHandle && m_imgRCLibrary) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            m_libraryDragging = true;
            m_libraryDragStartX = qRound(mouse->globalPosition().x());
            m_libraryDragStartWidth = m_imgRCLibrary->width();
            return true;
        }
        if (type == QEvent::MouseMove && m_libraryDragging) {
            int w = qRound(mouse->globalPosition().x()) + m_libraryDragStartWidth - m_libraryDragStartX;
            w = std::min(w, m_view->width() / 2);
            // The minimum is applied last here, the other way round from the property bar, so the
            // library keeps 200 px even where half the view is less.
            w = std::max(w, 200);
            m_imgRCLibrary->setFixedWidth(w);
            m_imgRCLibrary->move(0, m_imgRCLibrary->y());
            m_libraryHandle->move(w, m_imgRCLibrary->y());
            return true;
        }
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            m_libraryDragging = false;
            qDebug() << "素材库窗口宽度:" << m_imgRCLibrary->width();
            return true;
        }
    }
    if (watched == m_objPrivatePropertyBar && m_dragHandle
        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        m_dragHandle->move(m_objPrivatePropertyBar->x() - m_dragHandle->width(), m_objPrivatePropertyBar->y());
        // The canvas is not scrolled while the bar is being dragged, nor on Show, for which
        // ShowPrivateProBar has queued its own call. Returning false lets the bar handle its own
        // event.
        if (type != QEvent::Show && !m_privateBarDragging)
            keepSelectionClearOfPrivateBar();
        return false;
    }
    const bool onCanvas = m_view && (watched == m_view || watched == m_view->viewport());
    if (onCanvas) {
        switch (type) {
        case QEvent::DragEnter:
            return handleDragEnter(static_cast<QDragEnterEvent *>(event));
        case QEvent::DragMove: {
            auto *move = static_cast<QDragMoveEvent *>(event);
            if (move->mimeData()->hasUrls()) {
                move->setDropAction(Qt::CopyAction);
                move->accept();
                return true;
            }
            move->ignore();
            return false;
        }
        case QEvent::DragLeave:
            return false;
        case QEvent::Drop:
            return handleDrop(static_cast<QDropEvent *>(event));
        default:
            break;
        }
    }
    // Moving a splitter resizes the view without resizing the window, so resizeEvent alone would
    // miss it. Nothing is returned here, and the view still gets its event.
    if (watched == m_view && type == QEvent::Resize) {
        if (m_privateBarShown)
            placePrivateBar();
        UpdateZoomWidgetPosition();
    }
    if (onCanvas && mouseEvent) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::MiddleButton) {
            m_panning = true;
            m_lastPanPoint = mouse->position().toPoint();
            m_view->viewport()->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        if (type == QEvent::MouseMove && m_panning) {
            const QPoint now = mouse->position().toPoint();
            // The scroll values move against the pointer so that the scene follows it: from 100 to
            // 110 takes a value of 200 to 190. Storing the new point makes each move count from
            // the previous one.
            m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + m_lastPanPoint.x() - now.x());
            m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + m_lastPanPoint.y() - now.y());
            m_lastPanPoint = now;
            return true;
        }
        if (type == QEvent::MouseButtonRelease && m_panning) {
            m_panning = false;
            m_view->viewport()->unsetCursor();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
