/*
 * Builds a vertical column of tool buttons and turns their clicks into calls on the Gravcore
 * service or into signals. Placing a shape and finishing it are separate steps: a tool only asks
 * Gravcore for an item, and the itemAdded signal then leads to onAddDrawSingleItem, which sets
 * font, speed, light and layer before addObjSignal passes the item on. Which buttons are visible
 * is decided in updateOverflow from two shared collections, the ordered m_barWidgets and the set
 * m_hiddenFeatures, so a change to that set must be followed by a call to it. The draw and relief
 * buttons open their menus through the event filter rather than through Qt's own button menu.
 */
#include "TopCommonWindows/DrawToolBar.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

const QString DrawToolBar::kDefaultOutlineFont = QStringLiteral("arial");

namespace {

constexpr auto kSource = "TopCommonWindows.cpp/DrawToolBar.cpp";
// Layers handed to setIndexLayer for a new item: blue alone gets the second one, every other
// combination of sources gets the first.
constexpr int kRedLayer = 258;
constexpr int kBlueLayer = 259;
// These kinds are compared with the objType that Gravcore reports for an item, so they must agree
// with its numbering.
constexpr int kKindText = 9;
constexpr int kKindQr = 10;
constexpr int kKindBarcode = 11;
constexpr int kKindBitmap = 12;
constexpr int kKindDelay = 15;
constexpr int kKindGroup = 18;

// A widget does not own the style it is given: the menu's style goes with the menu.
void setOwnedStyle(QWidget *widget)
{
    // The factory returns null for a style it does not know; setStyle(nullptr) then leaves the
    // widget with the application's style.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style)
        style->setParent(widget);
    widget->setStyle(style);
}

// QIcon accepts a missing path silently, so the file is checked first and its absence logged. The
// caller then gets a null icon and the button or menu entry shows only its text.
QIcon loadIcon(const QString &path)
{
    if (QFile::exists(path))
        return QIcon(path);
    qWarning().noquote() << kSource << "loadIcon" << "Icon file not found:" << path;
    return QIcon();
}

// A missing key or text that is not a number yields 0, which onAddDrawSingleItem treats as "no
// speed given".
double devParam(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toDouble();
}

const QString kMenuStyle = QStringLiteral(
    "QMenu{background-color:#ffffff;border:1px solid #e0e0e0;}"
    "QMenu::item{min-height:36px;padding:0px 16px 0px 8px;color:black;}"
    "QMenu::item:selected{background-color:#158cc5;color:white;}");
} // namespace

DrawToolBar::DrawToolBar(QWidget *parent)
    : QWidget(parent)
{
    // The service may be absent, in which case the pointer stays null and the tools test it before
    // each use.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    // The order matters: the two menu builders configure buttons made by InitWidget, and
    // InitButtonStyle comes last because it sets icons and size policies on the finished buttons.
    InitWidget();
    CreateDrawSelectionList();
    CreateReliefSelectionList();
    InitButtonStyle();

    for (QWidget *w : {static_cast<QWidget *>(m_threeDBtn), static_cast<QWidget *>(m_colourBtn),
                       static_cast<QWidget *>(m_delayBtn), static_cast<QWidget *>(m_libraryBtn)}) {
        // Hiding the widget alone would not last: updateOverflow shows each bar widget that fits
        // unless it is in this set. The four stay out of both the bar and the overflow menu until
        // setFeatureVisible or a capability check removes them.
        m_hiddenFeatures.insert(w);
        w->hide();
    }

    // Shared by the buttons below so that choosing another tool also closes the resource library;
    // only the library button itself emits the opposite signal.
    auto hide = [this] { emit hideResLibrary(); };
    connect(m_selectBtn, &QToolButton::clicked, this, [this, hide] { selectionMode(); hide(); });
    connect(m_grabBtn, &QToolButton::clicked, this, [this, hide] { dragdropMode(); hide(); });
    connect(m_textBtn, &QToolButton::clicked, this, [this, hide] { printText(); hide(); });
    // The click has no tool of its own to run here, since eventFilter opens the menu and the menu
    // entries run the tools. The same holds for the relief button.
    connect(m_drawBtn, &QToolButton::clicked, this, hide);
    connect(m_pictureBtn, &QToolButton::clicked, this, [this, hide] { printBitmap(); hide(); });
    connect(m_reliefBtn, &QToolButton::clicked, this, hide);
    connect(m_barcodeBtn, &QToolButton::clicked, this, [this, hide] { printBarCode(); hide(); });
    connect(m_qrBtn, &QToolButton::clicked, this, [this, hide] { printTdCode(); hide(); });
    connect(m_libraryBtn, &QToolButton::clicked, this, &DrawToolBar::showResLibrary);
    connect(m_delayBtn, &QToolButton::clicked, this, [this, hide] { printDelay(); hide(); });
    connect(m_threeDBtn, &QToolButton::clicked, this, [this, hide] { openThreeDWidget(); hide(); });
    connect(m_colourBtn, &QToolButton::clicked, this, [this, hide] { openColourImgWidget(); hide(); });
    if (m_gravcore)
        connect(m_gravcore, &Gravcore::itemAdded, this, [this](QGraphicsItem *item) {
            // Raised before the item is finished, so the count covers announcements for which
            // onAddDrawSingleItem returns early, such as a group that is not kept.
            ++m_itemsAdded;
            onAddDrawSingleItem(item);
        });

    // Done last, once the buttons and the line that applyScale changes exist. The destructor
    // undoes it.
    ScreenScaleManager::instance()->registerWidget(this);
}

DrawToolBar::~DrawToolBar()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

QToolButton *DrawToolBar::makeButton(const QString &text)
{
    // The bar is only the first parent: the container's layout takes over the bar buttons when
    // they are added. The recursive findChildren calls still reach them there.
    auto *button = new QToolButton(this);
    button->setText(text);
    return button;
}

void DrawToolBar::InitWidget()
{
    setObjectName(QStringLiteral("drawToolBar"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);

    m_selectBtn = makeButton(tr("选择"));
    m_grabBtn = makeButton(tr("抓取"));
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Raised);
    m_line->setFixedHeight(1);
    m_line->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240);"));
    m_textBtn = makeButton(tr("文本"));
    m_drawBtn = makeButton(tr("绘画"));
    m_pictureBtn = makeButton(tr("图片"));
    m_reliefBtn = makeButton(tr("浮雕"));
    m_barcodeBtn = makeButton(tr("条形码"));
    m_qrBtn = makeButton(tr("二维码"));
    m_libraryBtn = makeButton(tr("素材"));
    m_libraryBtn->setObjectName(QStringLiteral("ResLibraryBtn"));
    m_delayBtn = makeButton(tr("延时器"));
    m_threeDBtn = makeButton(tr("3DMark"));
    m_colourBtn = makeButton(tr("打彩"));
    // This order is used twice: for the column from top to bottom, and in updateOverflow, which
    // moves widgets into the menu from the end. Apart from m_line every element must be a
    // QToolButton, because updateOverflow casts them without a check.
    m_barWidgets = {m_selectBtn, m_grabBtn, m_line,       m_textBtn,  m_drawBtn,   m_pictureBtn, m_reliefBtn,
                    m_barcodeBtn, m_qrBtn,  m_libraryBtn, m_delayBtn, m_threeDBtn, m_colourBtn};

    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("btnContainer"));
    m_container->setStyleSheet(QStringLiteral("QWidget#btnContainer{background-color:#ffffff;}"));
    auto *barLayout = new QVBoxLayout(m_container);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    for (QWidget *w : std::as_const(m_barWidgets))
        barLayout->addWidget(w);
    // The stretch takes the spare height, so the buttons keep their hinted heights at the top
    // although their size policy lets them grow.
    barLayout->addStretch(1);

    m_overflowBtn = new QToolButton(this);
    m_overflowBtn->setFixedHeight(18);
    m_overflowBtn->setPopupMode(QToolButton::InstantPopup);
    m_overflowBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_overflowBtn->setArrowType(Qt::DownArrow);
    m_overflowMenu = new QMenu(m_overflowBtn);
    setOwnedStyle(m_overflowMenu);
    m_overflowMenu->setWindowFlag(Qt::NoDropShadowWindowHint);
    m_overflowMenu->setStyleSheet(kMenuStyle);
    m_overflowBtn->setMenu(m_overflowMenu);
    m_overflowBtn->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_container, 1);
    layout->addWidget(m_overflowBtn, 0);

    // The button rules are the bar's own: a sheet cascades into every child, the file dialogs the bar
    // opens among them.
    setStyleSheet(QStringLiteral(
        "QWidget#drawToolBar,QWidget#btnContainer{background-color:#ffffff;border-right:1px solid rgb(240,240,240);}"
        "QWidget#btnContainer QToolButton{color:black;margin:5px 2px;border-radius:2px;padding:8px 4px;"
        "background-color:#ffffff;border:none;}"
        "QWidget#btnContainer QToolButton:hover{background-color:#cceefa;}"
        "QWidget#btnContainer QToolButton:pressed{background-color:#bbe8f1;}"
        "QWidget#btnContainer QToolButton:disabled{color:#b0b0b0;}"));
    // The bar's button rules apply only inside btnContainer. This button is a direct child of the
    // bar and so needs its own sheet.
    m_overflowBtn->setStyleSheet(QStringLiteral(
        "QToolButton{background-color:#ffffff;border:none;padding:2px;margin:0px;}"
        "QToolButton::menu-indicator{image:none;}"
        "QToolButton:hover{background-color:#cceefa;}QToolButton:pressed{background-color:#bbe8f1;}"));
}

void DrawToolBar::CreateDrawSelectionList()
{
    m_drawMenu = new QMenu(this);
    setOwnedStyle(m_drawMenu);
    m_drawMenu->setWindowFlag(Qt::NoDropShadowWindowHint);
    m_drawMenu->setStyleSheet(kMenuStyle);
    const QString polygonIcon = QStringLiteral(":/image/shape/right_ico2.png");
    // One row per entry, with a member pointer as the slot, so a new shape needs only a row here
    // and its method. Pentagon and hexagon share one icon.
    const struct {
        QString text;
        QString icon;
        void (DrawToolBar::*slot)();
    } entries[] = {
        {tr("线"), QStringLiteral(":/image/shape/right_ico1.png"), &DrawToolBar::printLine},
        {tr("折线"), QStringLiteral(":/image/shape/right_ico3.png"), &DrawToolBar::printfoldLine},
        {tr("贝塞尔曲线"), QStringLiteral(":/image/shape/right_ico4.png"), &DrawToolBar::printbezierCurve},
        {tr("圆角矩形"), QStringLiteral(":/image/shape/right_ico6.png"), &DrawToolBar::printroundRectang},
        {tr("矩形"), QStringLiteral(":/image/shape/right_ico5.png"), &DrawToolBar::printrectangleAct},
        {tr("圆"), QStringLiteral(":/image/shape/right_ico7.png"), &DrawToolBar::printCircle},
        {tr("五边形"), polygonIcon, &DrawToolBar::printPentagon},
        {tr("六边形"), polygonIcon, &DrawToolBar::printHexagon},
    };
    for (const auto &e : entries) {
        QAction *action = m_drawMenu->addAction(loadIcon(e.icon), e.text);
        action->setIconVisibleInMenu(true);
        connect(action, &QAction::triggered, this, e.slot);
    }
    m_drawBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The menu is never attached with setMenu, so this mode opens nothing by itself; the event
    // filter on the next line pops the menu up beside the button.
    m_drawBtn->setPopupMode(QToolButton::InstantPopup);
    m_drawBtn->installEventFilter(this);
    // The filter keeps the press from the button, so the pressed look has to be set by hand for as
    // long as the menu is open. m_menuOpen is shared with the relief menu and tells eventFilter to
    // hold back the mouse release as well.
    connect(m_drawMenu, &QMenu::aboutToShow, this, [this] {
        m_drawBtn->setDown(true);
        m_menuOpen = true;
    });
    connect(m_drawMenu, &QMenu::aboutToHide, this, [this] {
        m_drawBtn->setDown(false);
        m_menuOpen = false;
    });
}

void DrawToolBar::CreateReliefSelectionList()
{
    m_reliefMenu = new QMenu(this);
    setOwnedStyle(m_reliefMenu);
    m_reliefMenu->setWindowFlag(Qt::NoDropShadowWindowHint);
    m_reliefMenu->setStyleSheet(kMenuStyle);
    const QIcon relief = loadIcon(QStringLiteral(":/image/shape/3D_black.png"));
    QAction *grey = m_reliefMenu->addAction(relief, tr("灰度图"));
    grey->setIconVisibleInMenu(true);
    // This entry imports a picture with the relief flag set, whereas the second one opens a
    // separate widget and places nothing itself.
    connect(grey, &QAction::triggered, this, &DrawToolBar::printImgRefile);
    QAction *threeD = m_reliefMenu->addAction(relief, tr("3D图"));
    threeD->setIconVisibleInMenu(true);
    connect(threeD, &QAction::triggered, this, &DrawToolBar::print3DRefile);
    m_reliefBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_reliefBtn->setPopupMode(QToolButton::InstantPopup);
    m_reliefBtn->installEventFilter(this);
    connect(m_reliefMenu, &QMenu::aboutToShow, this, [this] {
        m_reliefBtn->setDown(true);
        m_menuOpen = true;
    });
    connect(m_reliefMenu, &QMenu::aboutToHide, this, [this] {
        m_reliefBtn->setDown(false);
        m_menuOpen = false;
    });
}

void DrawToolBar::InitButtonStyle()
{
    const std::pair<QToolButton *, const char *> icons[] = {
        {m_selectBtn, ":/image/shape/select_arrow.png"},      {m_grabBtn, ":/image/shape/grab_move.png"},
        {m_textBtn, ":/image/shape/right_ico8.png"},  {m_drawBtn, ":/image/shape/right_ico4.png"},
        {m_pictureBtn, ":/image/shape/right_ico9.png"}, {m_reliefBtn, ":/image/shape/3D_black.png"},
        {m_barcodeBtn, ":/image/shape/right_ico10.png"}, {m_qrBtn, ":/image/shape/right_ico11.png"},
        {m_libraryBtn, ":/image/shape/right_ico13.png"}, {m_delayBtn, ":/image/shape/right_ico12.png"},
        {m_threeDBtn, ":/image/shape/3D_black.png"},         {m_colourBtn, ":/image/shape/colour_block.png"},
    };
    for (const auto &[button, path] : icons)
        button->setIcon(loadIcon(QLatin1String(path)));
    // The search is recursive and includes the overflow button. It also replaces the
    // text-beside-icon style that the menu builders gave the draw and relief buttons.
    for (QToolButton *button : findChildren<QToolButton *>()) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

// ---- tools ----------------------------------------------------------------------------------------

void DrawToolBar::selectionMode()
{
    if (m_gravcore)
        m_gravcore->setViewDragMode(Gravcore::DragRubber);
    // Must name the same buttons as dragdropMode; one missing here would stay disabled after
    // leaving hand scrolling. Select, grab and library are in neither list, so the user can always
    // switch back.
    for (QToolButton *b : {m_textBtn, m_drawBtn, m_pictureBtn, m_reliefBtn, m_barcodeBtn, m_qrBtn, m_delayBtn,
                           m_threeDBtn, m_colourBtn})
        b->setEnabled(true);
}

void DrawToolBar::dragdropMode()
{
    if (m_gravcore)
        m_gravcore->setViewDragMode(Gravcore::DragScroll);
    for (QToolButton *b : {m_textBtn, m_drawBtn, m_pictureBtn, m_reliefBtn, m_barcodeBtn, m_qrBtn, m_delayBtn,
                           m_threeDBtn, m_colourBtn})
        b->setEnabled(false);
}

void DrawToolBar::printText()
{
    // Nothing is configured here: the font, light and layer are set in onAddDrawSingleItem when
    // Gravcore announces the new item. The other shape tools work the same way.
    if (m_gravcore)
        m_gravcore->addTextToScene(QStringLiteral("HELLO"));
}

void DrawToolBar::printBarCode()
{
    if (m_gravcore)
        m_gravcore->addBCToScene(QStringLiteral("123456"));
}

void DrawToolBar::printTdCode()
{
    if (m_gravcore)
        m_gravcore->addQRToScene(QStringLiteral("HELLO"));
    qDebug().noquote() << kSource << "printTdCode" << "打印二维码";
}

void DrawToolBar::printDelay()
{
    if (m_gravcore)
        m_gravcore->addDelayToScene(2000);
}

void DrawToolBar::printLine()
{
    if (m_gravcore)
        m_gravcore->addLineToScene();
}

void DrawToolBar::printfoldLine()
{
    if (m_gravcore)
        m_gravcore->addPLineToScene(true);
}

void DrawToolBar::printbezierCurve()
{
    if (m_gravcore)
        m_gravcore->addBezierToScene(true);
}

void DrawToolBar::printrectangleAct()
{
    // The three polygon tools differ only in the corner count: 4 here, 5 for the pentagon and 6
    // for the hexagon.
    if (m_gravcore)
        m_gravcore->addPolygonToScene(false, 4);
}

void DrawToolBar::printroundRectang()
{
    if (m_gravcore)
        m_gravcore->addRectRoundToScene();
}

void DrawToolBar::printCircle()
{
    if (m_gravcore)
        m_gravcore->addEllipseToScene();
}

void DrawToolBar::printPentagon()
{
    if (m_gravcore)
        m_gravcore->addPolygonToScene(false, 5);
}

void DrawToolBar::printHexagon()
{
    if (m_gravcore)
        m_gravcore->addPolygonToScene(false, 6);
}

void DrawToolBar::printImgRefile()
{
    // Has to be set before the import, because onAddDrawSingleItem reads the flag when the bitmap
    // item arrives and switches that item to relief settings.
    m_reliefImage = true;
    printBitmap();
}

void DrawToolBar::print3DRefile()
{
    // The relief page is built elsewhere; until it registers there is nothing to open.
    QWidget *relief = static_cast<QWidget *>(ServiceManage::Get(QStringLiteral("Relief3D")));
    if (!relief) {
        qWarning().noquote() << kSource << "print3DRefile" << "Relief3D is not registered";
        return;
    }
    // The widget is known here only as a QWidget, so the method is looked up by name at run time.
    // A failed lookup is logged and the window still opens.
    if (!QMetaObject::invokeMethod(relief, "updateSource"))
        qWarning().noquote() << kSource << "print3DRefile" << "Relief3D offers no updateSource";
    relief->showMaximized();
}

void DrawToolBar::openThreeDWidget()
{
    emit open3DMarkWidget();
}

void DrawToolBar::openColourImgWidget()
{
    // The colour image is configured in the colour-marking window; without it the shape could not be
    // split into regions, so the button places nothing.
    if (!m_gravcore || !ServiceManage::Get(QStringLiteral("MarkColoursWidget"))) {
        qWarning().noquote() << kSource << "openColourImgWidget" << "colour-image marking is not available";
        return;
    }
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    QString dir = settings ? settings->Get(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString()
                           : QString();
    // A remembered folder may have been deleted or lain on a removed drive; the dialog then starts
    // in the application's local data folder.
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString file = QFileDialog::getOpenFileName(this, tr("打开图片"), dir, tr("*.jpg *.png *.bmp"));
    // An empty name means the dialog was cancelled, so nothing is placed and no warning is logged.
    if (file.isEmpty())
        return;
    addColourImageToScene(file);
}

bool DrawToolBar::addColourImageToScene(const QString &file)
{
    // Repeats the test made before the dialog, because this slot is public and can be called with
    // a file directly.
    if (!m_gravcore || !ServiceManage::Get(QStringLiteral("MarkColoursWidget"))) {
        qWarning().noquote() << kSource << "addColourImageToScene" << "colour-image marking is not available";
        return false;
    }
    if (!m_gravcore->addCImgToScene(file)) {
        qWarning().noquote() << kSource << "addColourImageToScene" << "no colour image from" << file;
        return false;
    }
    // Like the other imports, the folder is remembered only for a file that arrived.
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        // Stores the folder, not the file: for "/a/b/c.png" the value is "/a/b", where
        // openColourImgWidget starts its next dialog.
        settings->Set(QStringLiteral("System"), QStringLiteral("ImgDirectory"), QFileInfo(file).absolutePath());
        settings->sync();
    }
    return true;
}

void DrawToolBar::ReleatedAction(QAction *action)
{
    // setDefaultAction makes the text button take over the action's text, icon and enabled state,
    // and a click then triggers that action too.
    m_textBtn->setDefaultAction(action);
}

void DrawToolBar::onAddDrawSingleItem(QGraphicsItem *item)
{
    if (!m_gravcore || !item)
        return;
    // The first half handles what is special to the kind of item, the second half what all kinds
    // share. Parameters are read as a whole, changed in one or two fields and written back, so the
    // remaining fields keep their values.
    const s_itemPropety record = m_gravcore->getItemPropety(item);
    switch (record.objType) {
    case kKindText: {
        s_textParam text = m_gravcore->getTextParam(item);
        text.fontpath = kDefaultOutlineFont;
        m_gravcore->setTextParam(item, text);
        break;
    }
    case kKindQr: {
        qrCodeParam qr = m_gravcore->getQRParam(item);
        qr.textParam.fontpath = kDefaultOutlineFont;
        m_gravcore->setQRParam(item, qr);
        break;
    }
    case kKindBarcode: {
        s_barCodeParam bc = m_gravcore->getBCParam(item);
        bc.textParam.fontpath = kDefaultOutlineFont;
        m_gravcore->setBCParam(item, bc);
        break;
    }
    case kKindBitmap:
        // Only a bitmap that comes in while the relief flag is set is changed; an ordinary picture
        // keeps the parameters it arrived with.
        if (m_reliefImage) {
            s_imageParam image = m_gravcore->getImgParam(item);
            image.imgMode = 0;
            image.bLamination = true;
            m_gravcore->setImgParam(item, image);
        }
        break;
    case kKindDelay:
        // A delay cannot be dragged in the scene.
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        break;
    case kKindGroup:
        // A group not marked to be kept is only announced as temporary. Returning here skips
        // speed, light and layer, and no addObjSignal is sent for it.
        if (!record.keep) {
            emit addTemporaray();
            return;
        }
        break;
    default:
        break;
    }

    qDebug().noquote() << kSource << "onAddDrawSingleItem" << "当前选中模式：" << mode;
    // Stays 0 when none of the three modes below is active, which leads to the fallback speed.
    double motorSpeed = 0;
    if (MarkModes::is(MarkModes::Roller))
        motorSpeed = devParam("$M308");
    else if (MarkModes::is(MarkModes::Gripper))
        motorSpeed = devParam("$M408");
    else if (MarkModes::is(MarkModes::Wide))
        motorSpeed = devParam("$M508");

    // Only the new item: the item-less setter would overwrite every selected object's parameters.
    MARK_PARAM param = m_gravcore->getBaseParam(item);
    // A missing, zero or negative device value becomes 10; a device value of 25 is used as 25.
    param.mspeed = motorSpeed > 0 ? motorSpeed : 10;
    m_gravcore->setBaseParam(item, param);

    // Read again after the write, so that the light is set on the parameters as they are now
    // stored and the two-source case reports the stored light.
    param = m_gravcore->getBaseParam(item);
    const QList<int> sources = m_gravcore->getLaserSources();
    // The code groups match updateSourceLight and must be changed together with it. Code 6 belongs
    // to neither: sources 1 and 3 count as both, 6 alone as none.
    const bool red = sources.contains(1) || sources.contains(2) || sources.contains(4);
    const bool blue = sources.contains(0) || sources.contains(3) || sources.contains(5) || sources.contains(7);
    int layer = kRedLayer;
    int lineValue = 1;
    const char *line = "单红光被添加";
    if (red && blue) {
        // With both sources present the item keeps its own light, which is also the value reported
        // to the receiver.
        lineValue = param.light;
        line = "双光被添加";
    } else if (red) {
        // The stored light follows m_lightFlag as updateSourceLight last left it, while the value
        // reported in the signal is fixed at 1.
        param.light = m_lightFlag;
        lineValue = 1;
    } else if (blue) {
        param.light = 0;
        layer = kBlueLayer;
        lineValue = 0;
        line = "单蓝光被添加";
    } else {
        // Without a known source the item is treated like red: light 1, the red layer and a
        // reported value of 1.
        param.light = 1;
    }
    // Light and layer are written before addObjSignal, so its receivers find the item complete.
    m_gravcore->setBaseParam(item, param);
    m_gravcore->setIndexLayer(item, layer);
    qDebug().noquote() << kSource << "onAddDrawSingleItem" << QString::fromUtf8(line);
    emit addObjSignal(record.objType, QString(), lineValue, item);
}

// ---- layout ---------------------------------------------------------------------------------------

void DrawToolBar::applyScale(double factor)
{
    // Kept because fittedWidth derives the design width from it, also when called later from
    // showEvent.
    m_scale = factor;
    for (QToolButton *button : findChildren<QToolButton *>()) {
        QFont font = button->font();
        font.setPointSizeF(13 * factor);
        button->setFont(font);
        // The library icon is taller than the others. At a factor of 1.5 its size becomes 42 by
        // 39, while the other buttons get 42 by 27.
        const int h = button == m_libraryBtn ? int(26 * factor) : int(18 * factor);
        button->setIconSize(QSize(int(28 * factor), h));
    }
    // Truncation would give 0 for a factor below 1 and the line would vanish, hence the minimum of
    // 1.
    m_line->setFixedHeight(std::max(1, int(factor)));
    // Fonts and icons must be set by now, since the width is measured from the buttons' size
    // hints. The overflow is worked out last, because the same changes alter the button heights.
    setFixedWidth(fittedWidth());
    updateOverflow();
}

namespace {
// A tool button's size hint holds about this much frame that its label never uses.
constexpr int kUnusedFrame = 11;
} // namespace

int DrawToolBar::fittedWidth() const
{
    // The scaled design width (at least 55), or more where a button's text needs it: the style
    // elides a text wider than its button.
    const int design = int(80 * m_scale.value_or(1.0));
    // A factor of 0.5 gives 40 and is raised to 55; 1.5 gives 120. Before the first applyScale the
    // factor counts as 1, which gives 80.
    int width = design < 56 ? 55 : design;
    for (QToolButton *button : findChildren<QToolButton *>())
        if (!button->text().isEmpty() && button->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            // A hint of 100 asks for a width of 89 and so widens a bar designed for 80. Hidden
            // buttons are measured too, so the width does not depend on which ones are in the
            // overflow menu at the moment.
            width = std::max(width, button->sizeHint().width() - kUnusedFrame);
        }
    return width;
}

void DrawToolBar::updateOverflow()
{
    // The button is null until InitWidget has made it, and a bar without height has nothing to
    // distribute.
    if (!m_overflowBtn)
        return;
    const int available = height();
    if (available <= 0)
        return;
    const int menuHeight = m_overflowBtn->sizeHint().height();
    QList<QWidget *> candidates;
    QList<int> heights;
    int sum = 0;
    for (QWidget *w : std::as_const(m_barWidgets)) {
        if (m_hiddenFeatures.contains(w))
            continue;
        // A widget that gives no usable height hint is counted as 30, so that it still takes part
        // in the sum.
        const int h = w->sizeHint().height() > 0 ? w->sizeHint().height() : 30;
        candidates.append(w);
        heights.append(h);
        sum += h;
    }
    for (QWidget *w : std::as_const(m_hiddenFeatures))
        w->hide();
    // The menu owns the actions made below, so clearing it deletes those of the previous run along
    // with their connections.
    m_overflowMenu->clear();
    // The overflow button is charged at 15 less than its hinted height. With 600 available and a
    // hint of 25 the limit is 590: a sum of 590 shows everything, 591 brings up the menu.
    if (sum <= available - menuHeight + 15) {
        for (QWidget *w : std::as_const(candidates))
            w->show();
        m_overflowBtn->hide();
        return;
    }
    int fitting = 0;
    int running = 0;
    for (int h : std::as_const(heights)) {
        // Uses the same reserve as the test above, so at least one widget is left over whenever
        // this loop runs. With nine widgets of 70 and the limit of 590, eight fit (560). The loop
        // stops at the first that does not fit, even if a later, smaller one would, which keeps
        // the order unbroken.
        if (running + h + (menuHeight - 15) > available)
            break;
        running += h;
        ++fitting;
    }
    for (qsizetype i = 0; i < candidates.size(); ++i)
        candidates.at(i)->setVisible(i < fitting);
    for (qsizetype i = fitting; i < candidates.size(); ++i) {
        QWidget *w = candidates.at(i);
        // The line is the one bar widget that is not a button, so it has to be caught before the
        // cast below.
        if (w == m_line) {
            m_overflowMenu->addSeparator();
            continue;
        }
        auto *button = static_cast<QToolButton *>(w);
        QAction *action = m_overflowMenu->addAction(button->icon(), button->text());
        action->setIconVisibleInMenu(true);
        // The enabled state is copied when the menu is built.
        action->setEnabled(button->isEnabled());
        // Going through click() runs the button's own connections, including the closing of the
        // library, and does nothing if the button is disabled by then.
        connect(action, &QAction::triggered, button, &QToolButton::click);
    }
    m_overflowBtn->show();
}

void DrawToolBar::setFeatureVisible(QWidget *widget, bool visible)
{
    if (!widget)
        return;
    if (visible)
        m_hiddenFeatures.remove(widget);
    else
        m_hiddenFeatures.insert(widget);
    // The set only records the wish; this call does the showing and hiding and may move other
    // buttons into or out of the overflow menu.
    updateOverflow();
}

void DrawToolBar::setCapability(QWidget *button, int bit)
{
    if (!button)
        return;
    const int capabilities = CommonApi::GlobaDevParam.value(QStringLiteral("$FUN0")).toInt();
    // The device value is a bit mask: 6 contains both 2 and 4 and so enables the 3D and the colour
    // button, while 2 enables only the 3D one. A missing value reads as 0 and hides both.
    if (capabilities & bit)
        m_hiddenFeatures.remove(button);
    else
        m_hiddenFeatures.insert(button);
    updateOverflow();
}

void DrawToolBar::DetermineIsHave3DMark()
{
    setCapability(m_threeDBtn, 2);
}

void DrawToolBar::DetermineIsHaveColours()
{
    setCapability(m_colourBtn, 4);
}

void DrawToolBar::DetermineIsHaveDelay()
{
}

void DrawToolBar::updateSourceLight(QList<int> sources)
{
    bool red = false;
    bool blue = false;
    for (int code : std::as_const(sources)) {
        // Unknown codes are dropped first, so the else branch below can only meet 0, 3, 5 and 7.
        if (code < 0 || code > 7 || code == 6)
            continue;
        if (code == 1 || code == 2 || code == 4)
            red = true;
        else
            blue = true;
    }
    // Red wins when both are present: codes 3 and 1 give 1, codes 0 and 5 give 0. An empty list or
    // only unknown codes leave the flag as it was.
    if (red)
        m_lightFlag = 1;
    else if (blue)
        m_lightFlag = 0;
}

void DrawToolBar::receivestride(float stride)
{
    m_stride = stride;
}

bool DrawToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_drawBtn || watched == m_reliefBtn) {
        auto *button = static_cast<QToolButton *>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            // The filter sees presses on a disabled button as well; this test keeps the menus
            // closed while hand scrolling has the buttons disabled.
            if (!button->isEnabled())
                return QWidget::eventFilter(watched, event);
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                QMenu *menu = button == m_drawBtn ? m_drawMenu : m_reliefMenu;
                // Opens at the button's right edge, 5 below its top. popup() returns at once, and
                // returning true keeps the press from the button, which therefore emits no click
                // for it.
                menu->popup(button->mapToGlobal(QPoint(button->width(), 5)));
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && m_menuOpen) {
            // The button never saw the press, so the release is withheld too, leaving its pressed
            // look to the menu's show and hide handlers.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawToolBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new height changes how many buttons fit, so the split between bar and menu is worked out
    // again.
    updateOverflow();
}

void DrawToolBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Being static, the flag lets this run once per process, for the first bar shown. The timer
    // below waits for the event loop, and with this as its context it is dropped if the bar is
    // destroyed first.
    static bool firstShow = true;
    if (!firstShow)
        return;
    firstShow = false;
    // Once styled, the buttons' texts are measured again (the scale is applied once, not twice).
    QTimer::singleShot(0, this, [this] { setFixedWidth(fittedWidth()); });
}
