/*
 * Builds the main command bar and turns its clicks and menu entries into calls on Gravcore or into
 * signals that other parts of the program carry out. The constructor creates the buttons and menus
 * first, then wires them, because every later step uses those pointers without a check. Selection
 * changes flow back from Gravcore and decide which grouping, cropping and distribution commands
 * are enabled. Opening a project, or saving before the work is replaced, runs a local event loop
 * until Gravcore reports the outcome, so those commands read as straight code while the window
 * stays alive. applyScale resizes everything from recorded base sizes and then fits the row of
 * buttons to the screen.
 */
#include "TopCommonWindows/ShortcutToolbar.h"
#include "DocumentsFolder.h"

#include "CommonPropertyBar/CustMenu.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/ProjectProgressWindow.h"
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <QCoreApplication>
#include <QAction>
#include <algorithm>
#include <tuple>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStandardPaths>
#include <QToolButton>
#include <QUndoStack>

namespace {
// Object kinds as they appear in s_itemPropety::objType and in the lists from getGroupSingleKinds
// and itemKind. The selection handlers compare against these numbers, so they must stay equal to
// what Gravcore reports.
constexpr int kGroup = 18;
constexpr int kImage = 12;
constexpr int kColourImage = 20;
constexpr int kDelay = 15;

// Kinds that may be paired with an image for cropping. kImage itself is not among them, so in a
// group of two "one is an image and one is a crop shape" can only be met by two different members.
bool isCropShape(int kind)
{
    return kind == 3 || kind == 4 || kind == 5 || kind == 7 || kind == 8;
}

// True until the first applyScale has recorded the unscaled sizes. It is a single flag for the
// whole program, not one for each toolbar.
bool firstClassScale = true;
// The smallest point size the labels shrink to on a narrow screen.
constexpr double kLabelFloor = 8.0;

// The label on two lines, broken at the space that leaves the narrower block; one word stays whole.
QString twoLines(const QString &text, const QFontMetrics &metrics)
{
    // Starts from the width of the unbroken text, so a break is taken only when it makes the block
    // narrower. Counting each character as 1 wide, "aa bb cc" is 8; breaking at the first space
    // gives max(2, 5) = 5, and the second gives max(5, 2) = 5, which is not less, so the earlier
    // break stays and the result is "aa" over "bb cc".
    qsizetype best = -1;
    int narrowest = metrics.horizontalAdvance(text);
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int wide = std::max(metrics.horizontalAdvance(text.left(i)), metrics.horizontalAdvance(text.mid(i + 1)));
        if (wide < narrowest) {
            narrowest = wide;
            best = i;
        }
    }
    // The space at the break is replaced by the line feed, not kept beside it. Text without a
    // space never enters the loop and comes back unchanged.
    return best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}
} // namespace

ShortcutToolbar::ShortcutToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("ShortcutToolbar"));
    setOrientation(Qt::Horizontal);
    // Services are looked up by name and may be missing, which is why nearly every command tests
    // m_lib first. The static_cast checks nothing at run time, so the object registered under a
    // name must really have the type used here.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_undoStack = static_cast<QUndoStack *>(ServiceManage::Get(QStringLiteral("QUndoStack")));
    // An empty chooser installs the standard file dialog, so openPro can call m_projectChooser
    // without testing it.
    setProjectChooser(nullptr);

    // Must come before any connect or setEnabled below: the buttons and actions do not exist until
    // InitWidget has run.
    InitWidget();
    InitCombineBtn();
    if (m_lib)
        connect(m_lib, &Gravcore::itemSelected, this, &ShortcutToolbar::onSelectionChanged);

    UndoBtn->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    // These connections are made before the command table further down, and Qt calls slots in the
    // order of connection. On a click the stack has therefore already stepped when undo() or
    // redo() emits its signal.
    if (m_undoStack) {
        connect(RedoBtn, &QToolButton::clicked, m_undoStack, &QUndoStack::redo);
        connect(UndoBtn, &QToolButton::clicked, m_undoStack, &QUndoStack::undo);
        connect(m_undoStack, &QUndoStack::canUndoChanged, this, &ShortcutToolbar::onCanUndoChanged);
        connect(m_undoStack, &QUndoStack::canRedoChanged, this, &ShortcutToolbar::onCanRedoChanged);
    }

    // The buttons start as the stack stands: a fresh canvas has nothing to undo.
    onCanUndoChanged(m_undoStack && m_undoStack->canUndo());
    onCanRedoChanged(m_undoStack && m_undoStack->canRedo());
    // With nothing selected there is nothing to crop or distribute. onSelectionChanged turns these
    // on again when a fitting group is selected.
    CropImgBtn->setEnabled(false);
    VDistributeBtn->setEnabled(false);
    HDistributeBtn->setEnabled(false);
    setDistributionActions(false);

    // One click handler for each plain button. AlignBtn, MirrorBtn and the two distribution
    // buttons are absent because a click on them opens their menu; their commands are wired
    // through the actions in the next table.
    const QList<std::pair<QToolButton *, void (ShortcutToolbar::*)()>> commands = {
        {NewBtn, &ShortcutToolbar::newPro},
        {OpenBtn, &ShortcutToolbar::openPro},
        {SaveBtn, &ShortcutToolbar::savePro},
        {SaveAsBtn, &ShortcutToolbar::saveAs},
        {UndoBtn, &ShortcutToolbar::undo},
        {RedoBtn, &ShortcutToolbar::redo},
        {CopyBtn, &ShortcutToolbar::copy},
        {PasteBtn, &ShortcutToolbar::paste},
        {DeleteBtn, &ShortcutToolbar::deleteObj},
        {CenterBtn, &ShortcutToolbar::center},
        {GroupBtn, &ShortcutToolbar::Group},
        {DisGroupBtn, &ShortcutToolbar::disGroup},
        {CombineBtn, &ShortcutToolbar::combine},
        {DisCombineBtn, &ShortcutToolbar::disCombine},
        {ManualUpdateBtn, &ShortcutToolbar::manuallyUpdating},
        {CropImgBtn, &ShortcutToolbar::cropImg},
        {OriginBtn, &ShortcutToolbar::origin},
        {EnlargeBtn, &ShortcutToolbar::enlarge},
        {DownsizeBtn, &ShortcutToolbar::downsize},
    };
    for (const auto &[button, slot] : commands)
        connect(button, &QToolButton::clicked, this, slot);

    const QList<std::pair<QAction *, void (ShortcutToolbar::*)()>> actions = {
        {LeftAliAction, &ShortcutToolbar::leftAlignment},
        {HorizonAliAction, &ShortcutToolbar::horizonAlignment},
        {RightAliAction, &ShortcutToolbar::rightAlignment},
        {TopAliAction, &ShortcutToolbar::topAlignment},
        {VerticalAliAction, &ShortcutToolbar::verticalAlignment},
        {BottomAliAction, &ShortcutToolbar::bottomAlignment},
        {VIntervalAction, &ShortcutToolbar::VerticalIntervalDistribute},
        {VCenterAction, &ShortcutToolbar::VerticalCenteDistribute},
        {HIntervalAction, &ShortcutToolbar::HorizontalIntervalDistribute},
        {HCenterAction, &ShortcutToolbar::HorizontalCenterDistribute},
        {HMirrorAction, &ShortcutToolbar::HMirror},
        {VMirrorAction, &ShortcutToolbar::VMirror},
    };
    for (const auto &[action, slot] : actions)
        connect(action, &QAction::triggered, this, slot);

    // Done last, when the children that applyScale walks over all exist.
    ScreenScaleManager::instance()->registerWidget(this);
}

ShortcutToolbar::~ShortcutToolbar()
{
    // Pairs with registerWidget in the constructor, so the registration ends together with the
    // toolbar.
    ScreenScaleManager::instance()->unregisterWidget(this);
}

void ShortcutToolbar::showEvent(QShowEvent *event)
{
    QToolBar::showEvent(event);
}

// The order inside matters: buttons, then the row that adopts them, then the menus with their
// actions, then tooltips and icons, which go over buttons and actions that must already be there,
// and the style sheet at the end.
void ShortcutToolbar::InitWidget()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Each button starts as a child of the toolbar; those placed in the row are handed to the
    // content widget later. The object name is what style sheet rules can select it by.
    auto button = [this](const QString &name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        return b;
    };
    NewBtn = button(QStringLiteral("NewBtn"), tr("新建"));
    OpenBtn = button(QStringLiteral("OpenBtn"), tr("打开"));
    SaveBtn = button(QStringLiteral("SaveBtn"), tr("保存"));
    SaveAsBtn = button(QStringLiteral("SaveAsBtn"), tr("另存为"));
    UndoBtn = button(QStringLiteral("UndoBtn"), tr("撤销"));
    RedoBtn = button(QStringLiteral("RedoBtn"), tr("恢复"));
    CopyBtn = button(QStringLiteral("CopyBtn"), tr("复制"));
    PasteBtn = button(QStringLiteral("PasteBtn"), tr("粘贴"));
    DeleteBtn = button(QStringLiteral("DeleteBtn"), tr("删除"));
    CenterBtn = button(QStringLiteral("CenterBtn"), tr("居中"));
    GroupBtn = button(QStringLiteral("GroupBtn"), tr("群组"));
    DisGroupBtn = button(QStringLiteral("DisGroupBtn"), tr("解散"));
    CombineBtn = button(QStringLiteral("CombineBtn"), tr("组合"));
    DisCombineBtn = button(QStringLiteral("DisCombineBtn"), tr("分离"));
    AlignBtn = button(QStringLiteral("AlignBtn"), tr("对齐"));
    VDistributeBtn = button(QStringLiteral("VDistributeBtn"), tr("垂直分布"));
    HDistributeBtn = button(QStringLiteral("HDistributeBtn"), tr("水平分布"));
    MirrorBtn = button(QStringLiteral("MirrorBtn"), tr("镜像"));
    ManualUpdateBtn = button(QStringLiteral("ManualUpdateBtn"), tr("手动更新"));
    CropImgBtn = button(QStringLiteral("CropImgBtn"), tr("裁剪图像"));
    OriginBtn = button(QStringLiteral("OriginBtn"), tr("原始"));
    EnlargeBtn = button(QStringLiteral("EnlargeBtn"), tr("放大"));
    DownsizeBtn = button(QStringLiteral("DownsizeBtn"), tr("缩小"));

    // Hidden alignment buttons: kept for the style sheet's names, never laid out.
    const QStringList hiddenAlign = {QStringLiteral("LeftAliBtn"),       QStringLiteral("VerticalAliBtn"),
                                     QStringLiteral("RightAliBtn"),      QStringLiteral("ButtomAliBtn"),
                                     QStringLiteral("HorizontalAliBtn"), QStringLiteral("TopAliBtn")};
    // Matched by index with hiddenAlign, so both lists need the same length and order.
    const QStringList hiddenIcons = {QStringLiteral(":/image/Alligement/ico1.png"), QStringLiteral(":/image/Alligement/ico5.png"),
                                     QStringLiteral(":/image/Alligement/ico3.png"), QStringLiteral(":/image/Alligement/ico4.png"),
                                     QStringLiteral(":/image/Alligement/ico2.png"), QStringLiteral(":/image/Alligement/ico6.png")};
    for (int i = 0; i < hiddenAlign.size(); ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(hiddenAlign[i]);
        b->setIcon(QIcon(hiddenIcons[i]));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->hide();
    }
    // These three are wired and given icons like the others but stay out of the row. They must
    // still be created, because the command table and InitButtonStyle use the pointers.
    for (QToolButton *b : {OriginBtn, EnlargeBtn, DownsizeBtn})
        b->hide();

    auto *content = new QWidget(this);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Kept so that fitButtonRow can change the spacing later and find the buttons through the
    // row's parent widget.
    m_buttonRow = layout;
    auto separator = [content]() {
        auto *line = new QFrame(content);
        line->setFixedSize(1, 18);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Raised);
        line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240); border-top: 0px solid;"));
        return line;
    };
    const QList<QList<QToolButton *>> sections = {
        {NewBtn, OpenBtn, SaveBtn, SaveAsBtn},
        {UndoBtn, RedoBtn},
        {CopyBtn, PasteBtn},
        {DeleteBtn, CenterBtn},
        {GroupBtn, DisGroupBtn, CombineBtn, DisCombineBtn},
        {AlignBtn, VDistributeBtn, HDistributeBtn, MirrorBtn, ManualUpdateBtn, CropImgBtn},
    };
    // A separator goes before each section except the first, so six sections get five lines
    // between them and none at the ends.
    for (int s = 0; s < sections.size(); ++s) {
        if (s > 0)
            layout->addWidget(separator());
        for (QToolButton *b : sections[s]) {
            // fitButtonRow looks for buttons among the children of this content widget. Being
            // moved here is what includes a button in the fitting; the hidden ones stay children
            // of the toolbar and are left out.
            b->setParent(content);
            layout->addWidget(b);
        }
    }
    addWidget(content);

    // The menu has to be the parent of the action, because buildMenu finds the menu again through
    // the parent of the first action.
    auto action = [](CustMenu *menu, const QString &text) {
        auto *a = new QAction(text, menu);
        return a;
    };
    const QList<QToolButton *> menuPair = {MirrorBtn, AlignBtn};
    auto *mirror = new CustMenu(MirrorBtn, MirrorBtn, 0);
    HMirrorAction = action(mirror, tr("水平翻转"));
    VMirrorAction = action(mirror, tr("垂直翻转"));
    buildMenu(MirrorBtn, {HMirrorAction, VMirrorAction}, menuPair);
    MirrorBtn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    auto *alignMenu = new CustMenu(AlignBtn, AlignBtn, 0);
    LeftAliAction = action(alignMenu, tr("左对齐"));
    HorizonAliAction = action(alignMenu, tr("水平中心对齐"));
    RightAliAction = action(alignMenu, tr("右对齐"));
    TopAliAction = action(alignMenu, tr("上对齐"));
    VerticalAliAction = action(alignMenu, tr("垂直中心对齐"));
    BottomAliAction = action(alignMenu, tr("下对齐"));
    buildMenu(AlignBtn, {LeftAliAction, HorizonAliAction, RightAliAction, TopAliAction, VerticalAliAction, BottomAliAction},
              menuPair);

    initVerticalDistributionMenu();
    initHorizontalDistributionMenu();

    // Runs while each label is still whole and on one line, so a tooltip keeps the full text even
    // after fitButtonRow has broken the label in two. A tooltip that is already set is left alone.
    for (QToolButton *b : findChildren<QToolButton *>())
        if (b->toolTip().isEmpty())
            b->setToolTip(b->text());

    // Has to follow the menu setup, since it sets icons on the menu actions as well as on the
    // buttons.
    InitButtonStyle();
    // Asks for the icons explicitly, since an application or platform default may otherwise hide
    // icons in menus.
    for (QAction *a : findChildren<QAction *>())
        a->setIconVisibleInMenu(true);

    // The sheet is kept in m_baseSheet because fitButtonRow starts from it each time and appends
    // its tighter rules. If the resource cannot be opened, no sheet is set here and the bar goes
    // on without one.
    QFile qss(QStringLiteral(":/image/ShortcutToolBar.qss"));
    if (qss.open(QIODevice::ReadOnly)) {
        m_baseSheet = QString::fromUtf8(qss.readAll());
        setStyleSheet(m_baseSheet);
        qss.close();
    }
}

void ShortcutToolbar::initVerticalDistributionMenu()
{
    auto *menu = new CustMenu(VDistributeBtn, VDistributeBtn, 0);
    VIntervalAction = new QAction(tr("垂直间距分布"), menu);
    VCenterAction = new QAction(tr("垂直中心分布"), menu);
    buildMenu(VDistributeBtn, {VIntervalAction, VCenterAction}, {MirrorBtn, AlignBtn, VDistributeBtn, HDistributeBtn});
}

void ShortcutToolbar::initHorizontalDistributionMenu()
{
    auto *menu = new CustMenu(HDistributeBtn, HDistributeBtn, 0);
    HIntervalAction = new QAction(tr("水平间距分布"), menu);
    HCenterAction = new QAction(tr("水平中心分布"), menu);
    buildMenu(HDistributeBtn, {HIntervalAction, HCenterAction}, {MirrorBtn, AlignBtn, VDistributeBtn, HDistributeBtn});
}

CustMenu *ShortcutToolbar::buildMenu(QToolButton *owner, const QList<QAction *> &actions,
                                     const QList<QToolButton *> &targets)
{
    // The actions list must not be empty, and its first action must be a child of a CustMenu;
    // otherwise there is no menu to work on. Callers create the menu, create the actions under it
    // and only then call this.
    auto *menu = qobject_cast<CustMenu *>(actions.first()->parent());
    for (QAction *a : actions)
        menu->addAction(a);
    menu->setUpdatesEnabled(true);
    menu->setTriangleWidthHeight(15, 5);
    menu->setContentMargin(0, -12, 0, 0);
    for (QToolButton *t : targets)
        menu->addTargetButton(t);
    // InstantPopup opens the menu on a press anywhere on the button. fitButtonRow also relies on
    // this mode, as its style rule picks out menu buttons by their popupMode.
    owner->setPopupMode(QToolButton::InstantPopup);
    owner->setMenu(menu);
    // The menu closes before the toolbar's own command runs (connected later, in the constructor).
    for (QAction *a : actions)
        connect(a, &QAction::triggered, menu, &CustMenu::onActionTriggered);
    return menu;
}

// Sets the starting icons. Undo and redo get their real state afterwards from onCanUndoChanged and
// onCanRedoChanged, which the constructor calls once InitWidget is done.
void ShortcutToolbar::InitButtonStyle()
{
    const QList<std::pair<QToolButton *, const char *>> icons = {
        {NewBtn, ":/image/Menu/top_ico1.png"},
        {OpenBtn, ":/image/Menu/top_ico2.png"},
        {SaveBtn, ":/image/Menu/top_ico3.png"},
        {SaveAsBtn, ":/image/Menu/ico_20.png"},
        {UndoBtn, ":/image/Menu/top_ico5.png"},
        {RedoBtn, ":/image/Menu/top_ico6_d.png"},
        {CopyBtn, ":/image/Menu/top_ico7.png"},
        {PasteBtn, ":/image/Menu/top_ico8.png"},
        {DeleteBtn, ":/image/Menu/top_ico9.png"},
        {CenterBtn, ":/image/Menu/top_ico10.png"},
        {AlignBtn, ":/image/Menu/Align.png"},
        {VDistributeBtn, ":/image/Menu/vCenterDistribution.png"},
        {HDistributeBtn, ":/image/Menu/hCenterDistribution.png"},
        {MirrorBtn, ":/image/Menu/Mirror.png"},
        {ManualUpdateBtn, ":/image/Menu/ManuaUpdate.png"},
        {CropImgBtn, ":/image/Menu/cropImg.png"},
        {OriginBtn, ":/image/Menu/top_ico14.png"},
        {EnlargeBtn, ":/image/Menu/top_ico15.png"},
        {DownsizeBtn, ":/image/Menu/top_ico16.png"},
    };
    for (const auto &[b, path] : icons)
        b->setIcon(QIcon(QString::fromLatin1(path)));
    const QList<std::pair<QAction *, const char *>> actionIcons = {
        {LeftAliAction, ":/image/Alligement/ico1.png"},
        {HorizonAliAction, ":/image/Alligement/ico5.png"},
        {RightAliAction, ":/image/Alligement/ico3.png"},
        {TopAliAction, ":/image/Alligement/ico4.png"},
        {VerticalAliAction, ":/image/Alligement/ico2.png"},
        {BottomAliAction, ":/image/Alligement/ico6.png"},
        {VIntervalAction, ":/image/Menu/vSpacingDistribution.png"},
        {VCenterAction, ":/image/Menu/vCenterDistribution.png"},
        {HIntervalAction, ":/image/Menu/hSpacingDistribution.png"},
        {HCenterAction, ":/image/Menu/hCenterDistribution.png"},
        {HMirrorAction, ":/image/Menu/HMirror.png"},
        {VMirrorAction, ":/image/Menu/VMirror.png"},
    };
    for (const auto &[a, path] : actionIcons)
        a->setIcon(QIcon(QString::fromLatin1(path)));
    // The four grouping buttons are not in the table above because their icon depends on whether
    // they are enabled. Passing their present states back in refreshes the icons and changes
    // nothing else.
    setGroupingSet(GroupBtn->isEnabled(), DisGroupBtn->isEnabled(), CombineBtn->isEnabled(), DisCombineBtn->isEnabled());
    // The base icon size is 40 by 24, and int() drops the fraction: a scale of 1.5 gives 60 by 36,
    // and 1.33 gives 53 by 31.
    const QSize size(int(40 * m_scale), int(24 * m_scale));
    for (QToolButton *b : findChildren<QToolButton *>())
        b->setIconSize(size);
}

void ShortcutToolbar::applyScale(double factor)
{
    m_scale = factor;
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (firstClassScale) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            w->setProperty("baseMaxWidth", w->maximumWidth());
            w->setProperty("baseMaxHeight", w->maximumHeight());
            // A baseFontSize that was set on the widget beforehand counts as its base; only
            // without one is the present font size recorded.
            const QVariant base = w->property("baseFontSize");
            if (!base.isValid()) {
                if (w->font().pointSizeF() > 0)
                    w->setProperty("baseFontSize", w->font().pointSizeF());
            } else {
                qDebug() << "baseSize基础大小:" << base;
                bool ok = false;
                const double v = base.toDouble(&ok);
                if (ok && v > 0) {
                    QFont f = w->font();
                    f.setPointSizeF(v * factor);
                    w->setFont(f);
                }
            }
        }
        // pointSizeF() is -1 for a font sized in pixels, and such widgets keep their font. For the
        // others the result is a whole number of at least 10: base 9 at factor 1.5 gives int(13.5)
        // = 13, and at 0.75 gives int(6.75) = 6, raised to 10.
        if (w->font().pointSizeF() > 0) {
            QFont f = w->font();
            f.setPointSize(qMax(10, int(w->property("baseFontSize").toDouble() * factor)));
            w->setFont(f);
        }
        const auto scaled = [factor](const QVariant &v) { return int(v.toDouble() * factor); };
        const QVariant minH = w->property("baseMinHeight");
        const QVariant minW = w->property("baseMinWidth");
        const QVariant maxW = w->property("baseMaxWidth");
        const QVariant maxH = w->property("baseMaxHeight");
        // A minimum of 0 means none was set, so it is left to the layout.
        if (minH.isValid() && minH.toInt() > 0)
            w->setMinimumHeight(scaled(minH));
        if (minW.isValid() && minW.toInt() > 0)
            w->setMinimumWidth(scaled(minW));
        // Qt's default maximum is 16777215, meaning no limit. The 9999 bound keeps that value out
        // of the scaling, so unlimited widgets stay unlimited, while a real limit such as the
        // 18-pixel separator height becomes 27 at 1.5.
        if (maxW.isValid() && maxW.toInt() >= 1 && maxW.toInt() <= 9999)
            w->setMaximumWidth(scaled(maxW));
        if (maxH.isValid() && maxH.toInt() >= 1 && maxH.toInt() <= 9999)
            w->setMaximumHeight(scaled(maxH));
    }
    firstClassScale = false;
    const QSize size(int(40 * factor), int(24 * factor));
    for (QToolButton *b : findChildren<QToolButton *>())
        b->setIconSize(size);
    // Comes after the fonts and icons, because the fitting measures the row as it now stands.
    // Without a primary screen there is no width to fit to and the step is skipped.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // The tool bar holding the bar frames it: what is left of the screen inside that frame.
        const int frame = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth) + style()->pixelMetric(QStyle::PM_ToolBarItemMargin);
        // The frame is taken off on both sides. With a frame width of 1 and an item margin of 3,
        // an available width of 1366 leaves 1366 - 2 * 4 = 1358.
        const int room = screen->availableGeometry().width() - 2 * frame;
        setMaximumWidth(room);
        fitButtonRow(room);
    }
}

void ShortcutToolbar::fitButtonRow(int room)
{
    // The buttons keep their texts whole. On a screen too narrow for the bar (1366 wide in English),
    // step by step: the 5-pixel button margins and the row spacing shrink; labels of several words
    // go on two lines under their icons; the menu arrows move beside the icons; last the labels'
    // font shrinks, half a point at a time, to a floor that still reads.
    const QList<QToolButton *> buttons =
        m_buttonRow ? m_buttonRow->parentWidget()->findChildren<QToolButton *>() : QList<QToolButton *>();
    // Undoes the line breaks of the previous fitting, so each run starts from whole labels. On the
    // first run shownText is not set yet, so any label that is not empty counts as new and is
    // stored in fullText.
    for (QToolButton *b : buttons) {
        // A text set from outside since the last fitting is the new whole label.
        if (b->text() != b->property("shownText").toString())
            b->setProperty("fullText", b->text());
        b->setText(b->property("fullText").toString());
    }
    // Layouts cache their size hints. Both the inner row and the toolbar's own layout are
    // invalidated, so that the width reflects the text, font or style changed just before;
    // otherwise the steps below would compare an old width with the room.
    const auto needed = [this] {
        if (m_buttonRow)
            m_buttonRow->invalidate();
        if (layout())
            layout()->invalidate();
        return sizeHint().width();
    };
    const QString tight = QStringLiteral("QToolButton { margin: 1px; }");
    // Goes back to the roomy look first, so a bar that was tightened for a narrow screen opens up
    // again on a wider one. A spacing of -1 gives the layout back its style's default spacing.
    setStyleSheet(m_baseSheet);
    if (m_buttonRow)
        m_buttonRow->setSpacing(-1);
    // The steps add up: each one measures again and is taken only if the ones before it were not
    // enough, so the later rules repeat the tight margin.
    if (needed() > room) {
        setStyleSheet(m_baseSheet + tight);
        if (m_buttonRow)
            m_buttonRow->setSpacing(0);
    }
    if (needed() > room)
        for (QToolButton *b : buttons)
            b->setText(twoLines(b->text(), b->fontMetrics()));
    // popupMode 2 is QToolButton::InstantPopup, the mode buildMenu gives to the buttons with a
    // menu. The rule removes the padding reserved for the arrow and puts the arrow in the top
    // right corner.
    if (needed() > room)
        setStyleSheet(m_baseSheet + tight
                      + QStringLiteral("QToolButton[popupMode=\"2\"] { padding-right: 0px; }"
                                       "QToolButton::menu-indicator { subcontrol-origin: padding;"
                                       " subcontrol-position: top right; }"));
    // The width is measured again before each step, so the font stops at the first size that fits.
    // From 10 points it tries 9.5, 9, 8.5 and 8, and ends there even if the row is still too wide.
    // An empty button list starts at 0, below the floor, so the loop does not run.
    for (double points = buttons.isEmpty() ? 0 : buttons.first()->font().pointSizeF() - 0.5;
         points >= kLabelFloor && needed() > room; points -= 0.5) {
        for (QToolButton *b : buttons) {
            QFont f = b->font();
            f.setPointSizeF(points);
            b->setFont(f);
            // Broken again from the whole label, since the best place for the break can move when
            // the font changes.
            b->setText(twoLines(b->property("fullText").toString(), b->fontMetrics()));
        }
    }
    // Records what this run put on the buttons. The next run compares it with the text it finds to
    // tell its own broken label from one set by other code, for example after a change of
    // language.
    for (QToolButton *b : buttons)
        b->setProperty("shownText", b->text());
}

// ---- grouping set and selection ----

void ShortcutToolbar::setGroupingSet(bool group, bool ungroup, bool combine, bool split)
{
    // The stem is the icon path without its ending: an enabled button gets ".png" and a disabled
    // one "_d.png", so GroupBtn when off shows top_ico11_d.png. Changing these buttons only
    // through this function keeps icon and state in step.
    const QList<std::tuple<QToolButton *, bool, const char *>> set = {
        {GroupBtn, group, ":/image/Menu/top_ico11"},
        {DisGroupBtn, ungroup, ":/image/Menu/top_ico12"},
        {CombineBtn, combine, ":/image/Menu/top_ico13"},
        {DisCombineBtn, split, ":/image/Menu/top_ico4"},
    };
    for (const auto &[b, on, stem] : set) {
        b->setEnabled(on);
        b->setIcon(QIcon(QString::fromLatin1(stem) + (on ? QStringLiteral(".png") : QStringLiteral("_d.png"))));
    }
}

// Nothing can be grouped, ungrouped, combined or split: the state without a selection, and for a
// single plain object.
void ShortcutToolbar::InitCombineBtn() { setGroupingSet(false, false, false, false); }
void ShortcutToolbar::EnableCombineBtn() { setGroupingSet(true, false, true, false); }
void ShortcutToolbar::DisableCombineBtn() { setGroupingSet(true, false, true, false); }
// Leaves only DisGroupBtn on, since a kept group can be dissolved but not grouped again.
void ShortcutToolbar::OnlyGroupBtn() { setGroupingSet(false, true, false, false); }
// Leaves only DisCombineBtn on, for an object that can only be split apart.
void ShortcutToolbar::OnlyCombineBtn() { setGroupingSet(false, false, false, true); }

void ShortcutToolbar::setDistributionActions(bool on)
{
    // Switches the four menu entries only. The two buttons that open these menus are enabled
    // separately by onSelectionChanged.
    for (QAction *a : {VIntervalAction, VCenterAction, HIntervalAction, HCenterAction})
        a->setEnabled(on);
}

// Looks only at the first entry of the selection. Several selected objects show up as one
// temporary group, that is kGroup with keep false, whose members decide what is allowed; a kept
// group or a single object is handled after that branch.
void ShortcutToolbar::onSelectionChanged()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty()) {
        InitCombineBtn();
        VDistributeBtn->setEnabled(false);
        HDistributeBtn->setEnabled(false);
        CropImgBtn->setEnabled(false);
        return;
    }
    QGraphicsItem *item = selection.firstKey();
    const s_itemPropety p = selection.first();
    if (p.objType == kGroup && !p.keep) {
        qDebug() << "当前选中对象是临时群组";
        const QList<int> kinds = m_lib->getGroupSingleKinds(item);
        bool crop = false;
        // Cropping needs exactly two members, one image and one crop shape: kinds 12 and 3 allow
        // it, while 12 and 12, or 12, 3 and 3, do not.
        if (kinds.size() == 2)
            crop = std::any_of(kinds.begin(), kinds.end(), [](int k) { return k == kImage; })
                && std::any_of(kinds.begin(), kinds.end(), isCropShape);
        CropImgBtn->setEnabled(crop);
        const auto raster = std::find_if(kinds.begin(), kinds.end(), [](int k) { return k == kImage || k == kColourImage; });
        if (raster != kinds.end())
            qDebug() << "获取群组中的对象包含所有普通对象groupItem：包含图片" << "对象类型：" << *raster;
        const auto delay = std::find(kinds.begin(), kinds.end(), kDelay);
        if (delay != kinds.end())
            qDebug() << "获取群组中的对象包含所有普通对象groupItem：包含延时器" << "对象类型：" << *delay;
        // Sets all four buttons first; the calls below then take away what the members forbid and
        // pass isEnabled() for the buttons they leave as they are. With kinds 12, 15 and 3, group
        // and combine go on, the image turns combine off, and the delay kind turns group off as
        // well, so none remains.
        EnableCombineBtn();
        if (raster != kinds.end())
            setGroupingSet(GroupBtn->isEnabled(), DisGroupBtn->isEnabled(), false, false);
        // Distribution moves what lies between the two outer objects, so it needs at least three.
        const bool three = kinds.size() >= 3;
        setDistributionActions(three);
        VDistributeBtn->setEnabled(three);
        HDistributeBtn->setEnabled(three);
        // Comes last so that a delay member overrides everything decided above, including the
        // distribution buttons of a group of three or more.
        if (delay != kinds.end()) {
            setGroupingSet(false, DisGroupBtn->isEnabled(), false, DisCombineBtn->isEnabled());
            VDistributeBtn->setEnabled(false);
            HDistributeBtn->setEnabled(false);
            CropImgBtn->setEnabled(false);
        }
        return;
    }
    // From here on it is a kept group or a single object. Neither can be cropped or distributed; a
    // kept group can only be dissolved, and kinds 13 and 14 can only be split.
    if (p.objType != kGroup)
        InitCombineBtn();
    CropImgBtn->setEnabled(false);
    setDistributionActions(false);
    VDistributeBtn->setEnabled(false);
    HDistributeBtn->setEnabled(false);
    if (p.objType == kGroup)
        OnlyGroupBtn();
    if (p.objType == 13 || p.objType == 14) {
        qDebug() << "对象是plt或dxf";
        OnlyCombineBtn();
    }
}

// Works out the grouping buttons again on request, without a selection signal. It differs from
// onSelectionChanged in what it touches: the two distribution buttons keep their state, only their
// menu entries are set, and an empty selection turns the mirror entries back on.
void ShortcutToolbar::updateBtnEnabled()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty()) {
        InitCombineBtn();
        HMirrorAction->setEnabled(true);
        VMirrorAction->setEnabled(true);
        return;
    }
    QGraphicsItem *item = selection.firstKey();
    const s_itemPropety p = selection.first();
    if (p.objType == kGroup && !p.keep) {
        // Asks for the members themselves and then for the kind of each one, where
        // onSelectionChanged gets the list of kinds directly.
        const QList<QGraphicsItem *> members = m_lib->getGroupSingleItems(item);
        QList<int> kinds;
        for (QGraphicsItem *m : members)
            kinds << m_lib->itemKind(m);
        if (kinds.size() == 2)
            CropImgBtn->setEnabled(kinds.contains(kImage) && std::any_of(kinds.begin(), kinds.end(), isCropShape));
        const bool raster = (!kinds.isEmpty() && (kinds.first() == kImage || kinds.first() == kColourImage))
            || (kinds.size() == 2 && kinds.contains(kImage));
        EnableCombineBtn();
        if (raster)
            setGroupingSet(GroupBtn->isEnabled(), DisGroupBtn->isEnabled(), false, false);
        setDistributionActions(kinds.size() >= 3);
        return;
    }
    if (p.objType == kGroup) {
        OnlyGroupBtn();
        return;
    }
    InitCombineBtn();
    if (p.objType == 13 || p.objType == 14)
        OnlyCombineBtn();
}

// Runs on the stack's signal and once from the constructor. The icon is changed along with the
// enabled state because the grey picture is a separate file.
void ShortcutToolbar::onCanUndoChanged(bool can)
{
    UndoBtn->setEnabled(can);
    UndoBtn->setIcon(QIcon(can ? QStringLiteral(":/image/Menu/top_ico5.png") : QStringLiteral(":/image/Menu/top_ico5_d.png")));
}

void ShortcutToolbar::onCanRedoChanged(bool can)
{
    RedoBtn->setEnabled(can);
    RedoBtn->setIcon(QIcon(can ? QStringLiteral(":/image/Menu/top_ico6.png") : QStringLiteral(":/image/Menu/top_ico6_d.png")));
}

// ---- project commands ----

QMessageBox::StandardButton ShortcutToolbar::askToSaveProject(QWidget *parent, const QString &projectFile)
{
    // A project that has never been saved has no file name, so a placeholder stands in for it in
    // the question.
    const QString name = projectFile.isEmpty() ? tr("未命名工程") : QFileInfo(projectFile).fileName();
    QMessageBox box(QMessageBox::Question, tr("提示"), tr("工程“%1”已修改，是否保存？").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Return saves. Escape or closing the box counts as Cancel, which settleUnsavedWork takes as a
    // wish to keep the present project.
    box.setDefaultButton(QMessageBox::Save);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Returns true when the present project may be replaced: it has no changes, the operator discards
// them, or a save has succeeded. Without Gravcore there is nothing to lose. newPro and openPro
// stop on false before touching anything.
bool ShortcutToolbar::settleUnsavedWork()
{
    if (!m_lib || !m_lib->isProjectModified())
        return true;
    const int answer = askToSaveProject(this, m_lib->getProjectFile());
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // Saving runs off the GUI thread: wait for its outcome before the work is thrown away.
    bool saved = false;
    // finished is kept apart from saved because a failed save is also an end. It tells whether the
    // signal has already come, in which case entering the loop would wait for a second one.
    bool finished = false;
    QEventLoop loop;
    // Connected before savePro, so an outcome reported during that call is not missed. The lambda
    // writes to local variables by reference, so the connection must not outlive this function.
    const auto connection = connect(m_lib, &Gravcore::projectSaved, &loop, [&](bool ok, const QString &) {
        saved = ok;
        finished = true;
        loop.quit();
    });
    savePro();
    // Waits only while a save is really running. If savePro started none, for example because
    // choosing a file was called off, saved stays false and the caller stops instead of hanging.
    if (!finished && m_lib->isProjectBusy())
        loop.exec();
    disconnect(connection);
    // A successful save is not enough by itself: the project may have been changed while the loop
    // was running.
    return saved && !m_lib->isProjectModified();
}

// The signal goes out after newProject(), so listeners find the new project already in place.
void ShortcutToolbar::newPro()
{
    if (!m_lib || !settleUnsavedWork())
        return;
    m_lib->newProject();
    emit sendnewProject();
}

void ShortcutToolbar::newAction()
{
    // Goes through the button rather than calling newPro directly, so a disabled NewBtn blocks
    // this way in as well.
    NewBtn->click();
}

// Lets a caller replace the file dialog, for instance with a function that returns a fixed path.
// The chooser gets parent, caption, start folder and filter, and returns an empty string when
// nothing was chosen.
void ShortcutToolbar::setProjectChooser(ProjectChooser chooser)
{
    if (!chooser) {
        chooser = [](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
            return QFileDialog::getOpenFileName(parent, caption, folder, filter);
        };
    }
    m_projectChooser = std::move(chooser);
}

// Questions and checks come first, in an order where stopping at any of them leaves the open
// project as it is. The signals, the stored project name and LastObjList are reached only after a
// successful load.
void ShortcutToolbar::openPro()
{
    if (!m_lib || !settleUnsavedWork())
        return;
    const QString path = m_projectChooser(this, tr("打开工程"),
                                          DocumentsFolder::path(),
                                          tr("Project File (*.pty)"));
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ShortcutToolbar", "无法打开工程"), QCoreApplication::translate("ShortcutToolbar", "文件不存在。"), QMessageBox::Ok);
        box.exec();
        return;
    }
    // Opened only as a trial, so that a locked or forbidden file gives the system's reason at
    // once. It is closed again before Gravcore reads the path itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ShortcutToolbar", "无法打开工程"),
                        QCoreApplication::translate("ShortcutToolbar", "无法读取文件：\n%1\n\n原因：%2").arg(path, file.errorString()), QMessageBox::Ok);
        box.exec();
        return;
    }
    file.close();

    // The facade loads off the GUI thread; the outcome arrives by projectOpened.
    bool ok = false;
    // finished covers a load that reports back before openProject returns; the loop is then
    // skipped, as nothing would be left to end it.
    bool finished = false;
    QString reason;
    QEventLoop loop;
    const auto connection = connect(m_lib, &Gravcore::projectOpened, &loop, [&](bool success, const QString &why) {
        ok = success;
        reason = why;
        finished = true;
        loop.quit();
    });
    // False means that the load was refused and no outcome is to be waited for. True means that
    // the result comes through projectOpened.
    const bool started = m_lib->openProject(path);
    if (started && !finished) {
        showOpenProgress(m_lib);
        loop.exec();
    }
    // Cut as soon as the outcome is in, so a later projectOpened from another load cannot write to
    // these locals.
    disconnect(connection);
    // Cancelled by the operator: the project that was open stays, with nothing to tell.
    if (started && !ok && m_lib->lastOpenCancelled())
        return;
    if (!started) {
        // Refused before reading anything (an import or a save runs): the file is not at fault.
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("ShortcutToolbar", "工程打开失败"),
                        m_lib->lastProjectError(), QMessageBox::Ok);
        box.exec();
        return;
    }
    if (!ok) {
        // The reader's reason names what to mend (an element, its attribute and its range).
        const QString text = reason.isEmpty()
            ? QCoreApplication::translate("ShortcutToolbar", "工程文件格式错误或内容损坏。\n\n请确保这是一个有效的 .pty 工程文件。")
            : QCoreApplication::translate("ShortcutToolbar", "工程无法打开：\n\n%1").arg(reason);
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ShortcutToolbar", "工程打开失败"), text,
                        QMessageBox::Ok);
        box.exec();
        return;
    }
    // What the project held that could not be built was left out: the operator is told, once.
    if (const QString note = m_lib->lastProjectSkippedNote(); !note.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("打开工程"), note, QMessageBox::Ok, this);
        box.exec();
    }
    emit sendoPrjName(path);
    emit sendopenProject();
    // Remembers only the file name, not its folder. A missing settings service skips this without
    // a message, since the project is already open.
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("LastProjectName"), QFileInfo(path).fileName());
        settings->sync();
    }
    if (auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget"))))
        LastObjList = list->getListObj();
}

// Opens a path without a dialog or a local event loop and returns while the load is still running.
// It does not ask about unsaved work and does not emit the signals openPro sends. Success and
// failure both end in handleProjectOpened, posted to the event queue, so its message box never
// opens inside this call.
void ShortcutToolbar::performOpenProject(const QString &path)
{
    auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    if (!lib) {
        QMetaObject::invokeMethod(this, "handleProjectOpened", Qt::QueuedConnection, Q_ARG(bool, false));
        return;
    }
    if (!lib->openProject(path)) {
        QMetaObject::invokeMethod(this, "handleProjectOpened", Qt::QueuedConnection, Q_ARG(bool, false));
        return;
    }
    showOpenProgress(lib);
    // Makes the connection good for one outcome. The guard is the context of the lambda, so
    // deleting it drops the connection; without that, each later open would call
    // handleProjectOpened once more for every earlier one. As a child of the toolbar it also goes
    // when the toolbar does.
    auto *guard = new QObject(this);
    connect(lib, &Gravcore::projectOpened, guard, [this, guard](bool ok, const QString &) {
        guard->deleteLater();
        QMetaObject::invokeMethod(this, "handleProjectOpened", Qt::QueuedConnection, Q_ARG(bool, ok));
    });
}

void ShortcutToolbar::showOpenProgress(Gravcore *lib)
{
    // A large project takes a while to read: the operator sees how far it is and may cancel, and
    // the window takes no clicks meanwhile instead of losing them.
    ProjectProgressWindow::showForOpen(lib, window());
}

void ShortcutToolbar::handleProjectOpened(bool success)
{
    // Cancelled by the operator: the project that was open stays, with nothing to tell.
    const auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    // Tested before the failure branch because a cancelled load also arrives as success == false.
    if (!success && core && core->lastOpenCancelled())
        return;
    if (success) {
        qDebug() << "工程打开成功";
        auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
        // A load can succeed and still have left something out. The note then takes the place of
        // the plain success message, so the operator sees one box, not two.
        const QString note = lib ? lib->lastProjectSkippedNote() : QString();
        if (note.isEmpty())
            QMessageBox::information(this, tr("成功"), tr("工程已成功打开"), QMessageBox::Ok);
        else
            QMessageBox::warning(this, tr("成功"), note, QMessageBox::Ok);
    } else {
        auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
        const QString reason = lib ? lib->lastProjectError() : QString();
        QMessageBox::warning(this, tr("错误"),
                             reason.isEmpty() ? tr("无法打开工程文件") : tr("工程无法打开：\n\n%1").arg(reason));
    }
}

// Only asks for the save; whoever receives the signal carries it out, and the outcome comes back
// as Gravcore::projectSaved, which settleUnsavedWork waits for. A project with a file is saved to
// that path, and one without takes the same signal as saveAs.
void ShortcutToolbar::savePro()
{
    const QString file = m_lib ? m_lib->getProjectFile() : QString();
    if (!file.isEmpty())
        emit sendfsaveProject(file);
    else
        emit sendsaveProject();
}

void ShortcutToolbar::saveAs()
{
    // Sent without a path even when the project already has a file, which is what sets it apart
    // from savePro.
    emit sendsaveProject();
}

void ShortcutToolbar::undo()
{
    emit sendUndoSignal();
}

void ShortcutToolbar::redo()
{
    emit sendRedoSignal();
}

// ---- clipboard and editing ----

bool ShortcutToolbar::copyGroupAlive() const
{
    // A temporary group lives only while it is the selection; a dissolved one is never touched.
    if (!m_copyGroup || !m_lib)
        return false;
    // The stored pointer is only compared with the selected key. Its properties are read from the
    // selection, never through the pointer, as the group may have been dissolved since the copy.
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty() || selection.firstKey() != m_copyGroup)
        return false;
    // The same pointer is not enough: if the group has been turned into a kept one since the copy,
    // paste no longer passes it on.
    const s_itemPropety p = selection.first();
    return p.objType == kGroup && !p.keep;
}

void ShortcutToolbar::copy()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    QGraphicsItem *item = selection.firstKey();
    const s_itemPropety p = selection.first();
    m_copyKind = p.objType;
    qDebug() << "复制对象的类型" << m_copyKind << "，复制的对象：" << item;
    m_lib->itemCopy();
    if (p.objType == kGroup && !p.keep) {
        m_copyGroup = item;
        qDebug() << "当前复制的临时群组对象" << item;
    }
    // Set only after a copy has been made, so paste does nothing until then.
    m_pasteReady = true;
}

void ShortcutToolbar::paste()
{
    if (!m_pasteReady || !m_lib)
        return;
    // The group is passed on only while it is still the current temporary selection; otherwise
    // nullptr goes in its place.
    m_lib->itemPaste(copyGroupAlive() ? m_copyGroup : nullptr);
    emit pasteSignal();
}

void ShortcutToolbar::deleteObj()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    // Only names the first selected item; the removal is done by whoever receives the signal. The
    // second signal follows so that widgets are refreshed after the first has been handled.
    emit sendDeleteItem(selection.firstKey());
    emit sendDeleteUpdateWidget();
}

void ShortcutToolbar::center()
{
    if (m_lib && !m_lib->selectedItems().isEmpty())
        m_lib->setItemCenter();
}

void ShortcutToolbar::Group()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    // Read before sceneItemToGroup, because the call changes the grouping that this list is taken
    // from. The signal then reports the members as they were when the command was given.
    const QList<QGraphicsItem *> members = m_lib->getGroupItems(selection.firstKey());
    m_lib->sceneItemToGroup(true);
    emit sendGroup(members);
    OnlyGroupBtn();
}

void ShortcutToolbar::disGroup()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    // Taken before the group is dissolved, since the selection may be a different one afterwards.
    QGraphicsItem *item = selection.firstKey();
    m_lib->sceneItemUnGroup();
    emit senddipGroup(item);
    DisableCombineBtn();
}

void ShortcutToolbar::combine()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    // As in Group(), the members are collected before the scene turns them into one object.
    const QList<QGraphicsItem *> members = m_lib->getGroupItems(selection.firstKey());
    m_lib->sceneItemToComile();
    emit sendCombine(members);
    OnlyCombineBtn();
}

void ShortcutToolbar::disCombine()
{
    if (m_lib && !m_lib->selectedItems().isEmpty())
        emit sendDisCombine();
}

void ShortcutToolbar::HMirror()
{
    if (m_lib && !m_lib->selectedItems().isEmpty())
        m_lib->setHMirror(true);
}

void ShortcutToolbar::VMirror()
{
    if (m_lib && !m_lib->selectedItems().isEmpty())
        m_lib->setVMirror(true);
}

void ShortcutToolbar::origin()
{
    if (m_lib)
        m_lib->sceneOriginal();
}

void ShortcutToolbar::enlarge()
{
    if (m_lib)
        m_lib->sceneZoom(true);
}

void ShortcutToolbar::downsize()
{
    if (m_lib)
        m_lib->sceneZoom(false);
}

void ShortcutToolbar::manuallyUpdating()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    // -1 stands for no selection, which updates everything. With a selection, only kinds 9, 10 and
    // 11 go on; an image, kind 12, stops here and nothing is updated.
    const int kind = selection.isEmpty() ? -1 : selection.first().objType;
    if (!selection.isEmpty() && kind != 9 && kind != 10 && kind != 11)
        return;
    m_lib->updateAllItems();
    emit sendVariableList();
}

void ShortcutToolbar::cropImg()
{
    emit sendCropImg();
}

// ---- alignment and distribution ----

void ShortcutToolbar::align(int code)
{
    // Shared by alignment and distribution: Gravcore tells the operations apart by the code alone,
    // and an empty selection does nothing.
    if (m_lib && !m_lib->selectedItems().isEmpty())
        m_lib->setItemAlign(code);
}

// The codes are those setItemAlign expects, so they must not be renumbered here: 0 to 3 are the
// edges, 5 and 6 the centre lines, 7 and 8 equal gaps, 9 and 10 equal centre distances. Code 4 is
// not sent from this toolbar.
void ShortcutToolbar::topAlignment() { align(0); }
void ShortcutToolbar::bottomAlignment() { align(1); }
void ShortcutToolbar::leftAlignment() { align(2); }
void ShortcutToolbar::rightAlignment() { align(3); }
void ShortcutToolbar::horizonAlignment() { align(5); }
void ShortcutToolbar::verticalAlignment() { align(6); }
void ShortcutToolbar::HorizontalIntervalDistribute() { align(7); }
void ShortcutToolbar::VerticalIntervalDistribute() { align(8); }
void ShortcutToolbar::HorizontalCenterDistribute() { align(9); }
void ShortcutToolbar::VerticalCenteDistribute() { align(10); }
