/*
 * Shows a folder of artwork as a thumbnail grid and puts the chosen file on the canvas. The
 * constructor picks the folder, from the settings if it still exists and otherwise beside the
 * program, and loads it into the model. A double click reads the path from the model and hands it
 * to placeFile, which chooses a Gravcore call by suffix and judges success by the items that were
 * added. One event filter serves both the hover mark in the grid and the detection of presses
 * outside the panel.
 */
#include "TopCommonWindows/ImgRCLibrary.h"
#include "PictureFileCheck.h"

#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/GCodeReader.h"
#include "TopCommonWindows/ImageLibModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr auto kSource = "TopCommonWindows.cpp/ImgRCLibrary.cpp";
}

// Holds plain pointers to widgets that are children of the panel. Deleting the Form frees only
// this holder; the widgets go with the panel.
struct ImgRCLibrary::Form {
    QPushButton *addBtn = nullptr;
    QPushButton *PosBtn = nullptr;
    QListView *listView = nullptr;

    void setupUi(QWidget *panel)
    {
        panel->setObjectName(QStringLiteral("ImgRCLibrary"));
        panel->resize(334, 637);
        QFont font = panel->font();
        font.setFamily(QStringLiteral(".AppleSystemUIFont"));
        panel->setFont(font);
        auto *grid = new QGridLayout(panel);
        // Form is no QObject, so the texts are looked up in the translation context of
        // ImgRCLibrary.
        addBtn = new QPushButton(ImgRCLibrary::tr("添加"), panel);
        addBtn->setObjectName(QStringLiteral("addBtn"));
        addBtn->setMinimumHeight(31);
        PosBtn = new QPushButton(ImgRCLibrary::tr("位置"), panel);
        PosBtn->setObjectName(QStringLiteral("PosBtn"));
        PosBtn->setMinimumHeight(31);
        listView = new QListView(panel);
        listView->setObjectName(QStringLiteral("listView"));
        grid->addWidget(addBtn, 0, 0);
        grid->addWidget(PosBtn, 0, 1);
        grid->addWidget(listView, 1, 0, 1, 2);
    }
};

// The order matters at the end: the event filters go in last, because eventFilter uses the form,
// the view and the delegate without checking them.
ImgRCLibrary::ImgRCLibrary(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#ImgRCLibrary{background-color:#ffffff;}"
        "QPushButton{background-color:#ffffff;border:1px solid #158cc5;padding:0px 8px;color:black;}"
        "QPushButton:hover{background-color:#158cc5;color:#ffffff;}"
        "QPushButton:pressed{background-color:#106c96;color:#ffffff;}"));
    m_model = new ImageLibModel(this);
    QListView *view = ui->listView;
    view->setModel(m_model);
    m_delegate = new ThumbDelegate(view);
    m_delegate->hoveredRow = -1;
    view->setItemDelegate(m_delegate);
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(ImageLibModel::kThumbSide, ImageLibModel::kThumbSide));
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setWordWrap(false);
    view->setSpacing(8);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFlow(QListView::LeftToRight);
    view->setMovement(QListView::Static);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without tracking, move events arrive only while a button is held, and the hover frame would
    // not follow the pointer.
    view->setMouseTracking(true);
    view->viewport()->setAttribute(Qt::WA_Hover);
    // Item backgrounds are cleared in every state, which leaves the selection and hover marks to
    // ThumbDelegate alone.
    view->setStyleSheet(QStringLiteral(
        "QListView{background-color:#ffffff;border:none;outline:none;padding-bottom:6px;}"
        "QListView::item,QListView::item:selected,QListView::item:active,QListView::item:!active,"
        "QListView::item:hover,QListView::item:focus{background:transparent;border:none;}"));

    // These connections are explicit although the slots carry on_ names. Calling
    // connectSlotsByName as well would run the slots of both buttons and of the list twice.
    connect(ui->addBtn, &QPushButton::clicked, this, &ImgRCLibrary::on_addBtn_clicked);
    connect(ui->PosBtn, &QPushButton::clicked, this, &ImgRCLibrary::on_PosBtn_clicked);
    connect(view, &QListView::doubleClicked, this, &ImgRCLibrary::on_listView_doubleClicked);
    connect(view, &QWidget::customContextMenuRequested, this, &ImgRCLibrary::onCustomContextMenu);

    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    const QString stored = m_configSettings
                               ? m_configSettings->Get(QStringLiteral("System"), QStringLiteral("ImageLibraryPath")).toString()
                               : QString();
    // A remembered folder that no longer exists is passed over but not erased from the settings.
    // The fallback folder is created when absent and is not stored.
    if (!stored.isEmpty() && QDir(stored).exists()) {
        m_folder = stored;
    } else {
        m_folder = QCoreApplication::applicationDirPath() + QStringLiteral("/res/image");
        if (!QDir(m_folder).exists())
            QDir().mkpath(m_folder);
    }
    m_model->loadFromDir(m_folder);

    view->viewport()->installEventFilter(this);
    qApp->installEventFilter(this);
}

ImgRCLibrary::~ImgRCLibrary()
{
    delete ui;
}

QListView *ImgRCLibrary::listView() const
{
    return ui->listView;
}

// The widgets are not owned and are dereferenced at the next mouse press, so replace the list
// before one of them is destroyed.
void ImgRCLibrary::setExcludeWidgets(const QList<QWidget *> &widgets)
{
    m_excluded = widgets;
}

// The file is appended to the list only: it is not copied into the folder, and the next
// loadFromDir drops it again unless it lies there.
void ImgRCLibrary::on_addBtn_clicked()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("选择素材文件"), m_folder,
        tr("支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)"));
    if (!file.isEmpty())
        m_model->addItem(file);
}

void ImgRCLibrary::on_PosBtn_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("选择图片库文件夹"), m_folder,
                                                          QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    m_folder = dir;
    // Without the settings service the new folder still applies, but only for the life of this
    // panel.
    if (m_configSettings) {
        m_configSettings->Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), dir);
        m_configSettings->sync();
    }
    m_model->loadFromDir(dir);
}

void ImgRCLibrary::on_listView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = index.data(Qt::UserRole).toString();
    if (path.isEmpty())
        return;
    placeFile(path);
}

// Success is measured by counting itemAdded while the import runs, since the calls' own results
// are not used for it. The dxf branch is the exception: it returns true once the import has
// started, and a later failure shows up only as a warning.
bool ImgRCLibrary::placeFile(const QString &path)
{
    auto *gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    if (!gravcore)
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    qDebug().noquote() << kSource << "on_listView_doubleClicked" << "加载文件后缀" << suffix;
    int added = 0;
    // The lambda writes to a local variable by reference, so every path that reaches a return
    // after this point has to disconnect first.
    const QMetaObject::Connection counting =
        connect(gravcore, &Gravcore::itemAdded, this, [&added](QGraphicsItem *) { ++added; });
    if (suffix == QLatin1String("cad")) {
        // Listed with the drawings, but no reader takes this format.
    } else if (suffix == QLatin1String("dxf")) {
        // Read off the GUI thread: placed once the import started, the outcome follows.
        disconnect(counting);
        if (!gravcore->addDxfToScene(path)) {
            qWarning().noquote() << kSource << "on_listView_doubleClicked" << "文件未能导入:" << path
                                 << gravcore->lastImportError();
            return false;
        }
        // A throwaway receiver: its deletion ends the connection, so it reports one import. The
        // signal carries no path, so the first importFinished after the start is taken as this
        // file's. As a child of the panel it also goes when the panel does.
        auto *once = new QObject(this);
        connect(gravcore, &Gravcore::importFinished, once, [once, path](bool ok, const QString &reason) {
            once->deleteLater();
            if (!ok)
                qWarning().noquote() << kSource << "on_listView_doubleClicked" << "文件未能导入:" << path << reason;
        });
        return true;
    } else if (suffix == QLatin1String("svg") || suffix == QLatin1String("plt") || suffix == QLatin1String("ai")) {
        gravcore->addShapeToScene(path);
    } else if (suffix == QLatin1String("nc")) {
        QGraphicsItem *item = gravcore->addScenePathItem(GCodeReader::scenePath(GCodeReader::readFile(path)), true);
        // An item that came back without a scene has no owner yet, so it is freed here.
        if (item && !item->scene())
            delete item;
    } else if (QImageReader(path).canRead() && PictureFileCheck::problem(path).isEmpty()) {
        // Reached by any suffix not named above, provided QImageReader can read the file and
        // PictureFileCheck reports no problem. Otherwise nothing is added and the check on the
        // count below reports the failure.
        gravcore->addImgToScene(path);
    }
    disconnect(counting);
    // A cad file, for example, took no action above, so the count is still 0 and the result is
    // false with a warning.
    if (added == 0) {
        qWarning().noquote() << kSource << "on_listView_doubleClicked" << "文件未能导入:" << path
                             << gravcore->lastImportError();
        return false;
    }
    return true;
}

void ImgRCLibrary::onCustomContextMenu(const QPoint &pos)
{
    QListView *view = ui->listView;
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(tr("从列表移除"));
    connect(remove, &QAction::triggered, this, &ImgRCLibrary::slotDeleteItem);
    // slotDeleteItem takes its row from the current index, so the entry under the pointer has to
    // become current before the menu runs.
    view->setCurrentIndex(index);
    // The position of customContextMenuRequested is in viewport coordinates for a scroll area,
    // hence the viewport does the mapping.
    menu.exec(view->viewport()->mapToGlobal(pos));
}

void ImgRCLibrary::slotDeleteItem()
{
    const QModelIndex current = ui->listView->currentIndex();
    if (current.isValid())
        m_model->removeItem(current.row());
}

// Installed on the application as well as on the viewport, so viewport events pass here twice. The
// second pass finds the hovered row unchanged and asks for no further repaint.
bool ImgRCLibrary::eventFilter(QObject *watched, QEvent *event)
{
    QListView *view = ui->listView;
    if (watched == view->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = view->indexAt(mouse->position().toPoint());
            const int row = index.isValid() ? index.row() : -1;
            if (row != m_delegate->hoveredRow) {
                m_delegate->hoveredRow = row;
                view->viewport()->update();
            }
        } else if (event->type() == QEvent::Leave && m_delegate->hoveredRow != -1) {
            m_delegate->hoveredRow = -1;
            view->viewport()->update();
        }
    }
    // The application filter also sees presses delivered to window objects that are not widgets;
    // those are left out. A hidden panel does not judge presses at all.
    if (event->type() == QEvent::MouseButtonPress && isVisible() && watched->isWidgetType()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press travels up the parent chain and passes this filter once per widget: judge it once.
        if (mouse->timestamp() == m_lastPress && mouse->globalPosition() == m_lastPressAt)
            return QWidget::eventFilter(watched, event);
        m_lastPress = mouse->timestamp();
        m_lastPressAt = mouse->globalPosition();
        const QPoint global = mouse->globalPosition().toPoint();
        // Geometry decides, not the widget that received the press: a point inside the panel or
        // inside a visible excluded widget counts as inside, whatever lies on top there.
        bool inside = rect().contains(mapFromGlobal(global));
        for (QWidget *w : std::as_const(m_excluded)) {
            if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(global)))
                inside = true;
        }
        if (!inside)
            emit clickedOutside();
    }
    return QWidget::eventFilter(watched, event);
}
