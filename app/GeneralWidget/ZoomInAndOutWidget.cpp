/*
 * Builds a small bar of three round buttons and a percentage box, and passes zoom clicks on to the
 * Gravcore service. m_zoomScale tracks the factor applied through the buttons and is shown as a
 * percentage, whereas updateFromView shows the scale of the view's own transform. The widget
 * registers with ScreenScaleManager at the end of construction and unregisters on destruction.
 * applyScale works from unscaled numbers and from the base size that the first show records.
 */
#include "GeneralWidget/ZoomInAndOutWidget.h"

#include "GeneralWidget/UpwardComboBox.h"
#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <QDebug>
#include <QGraphicsView>
#include <QGridLayout>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {

// Factor of one click. Both directions use it, so one click each way cancels out apart from
// rounding.
constexpr double kStep = 1.2;

const char kFormStyle[] =
    "QWidget#widget{\n\tborder:1px solid transparent;\n\tbackground-color: rgb(220, 220, 220);\n\t"
    "border-radius: 18px;\n}\n\nQComboBox{\n\tborder:0px;\n\tbackground-color: transparent;\n\t"
    "font-size: 16px;\n\ttext-align: center;\n\tpadding: 5px;\n}\n\nQComboBox::drop-down {\n"
    "    width: 0px;\n    border: none;\n}\n\nQComboBox::down-arrow {\n    image: none;\n}\n\n"
    "QPushButton{\n\tborder:0px;\n\ticon-size: 24px 12px; \n\tbackground-color: rgb(255, 255, 255);\n\t"
    "border-radius: 14px;\n}\n\nQPushButton#ZoomInBtn{\n\timage: url(:/image/CircleMinus.png);\n}\n\n"
    "QPushButton#ZoomOutBtn{\n\timage: url(:/image/CirclePluse.png);\n}\n\n"
    "QPushButton#RestoreBtn{\n\ticon: url(:/image/BackCenter.png);\n\ticon-size: 18px 18px; \n}";

const char kComboListStyle[] =
    "QComboBox QAbstractItemView{height:20px;border:1px solid rgb(230, 230, 230);border-radius:3px;"
    "background:rgb(255, 255, 255);outline:none;}"
    "QComboBox QAbstractItemView::item{color:rgb(0, 0, 0);height:15px;width:100px;font-size:10pt;"
    "margin-right:10px;}"
    "QComboBox QAbstractItemView::item:selected{background:#158cc5;color:#ffffff;"
    "border-bottom:2px solid #ffffff;}"
    "QScrollBar:vertical{background:rgb(250, 250, 250);margin:15px 15px 0px 0px;border:none;}"
    "QScrollBar::handle:vertical{background:rgb(220, 220, 220);width:18px;min-height:18px;}"
    "QScrollBar::handle:vertical:hover{background:rgb(180, 180, 180);}"
    "QScrollBar::add-line:vertical{background:rgb(255, 255, 255);width:21px;height:15px;"
    "subcontrol-position:bottom;subcontrol-origin:margin;border:none;}"
    "QScrollBar::sub-line:vertical{background:rgb(255, 255, 255);width:21px;height:15px;"
    "subcontrol-position:top;subcontrol-origin:margin;border:none;}"
    "QScrollBar::up-arrow:vertical{width:24px;height:15px;background:white;"
    "image:url(:/image/upArrow_gray.png);}"
    "QScrollBar::up-arrow:vertical:hover{image:url(:/image/upArrow_black.png);}"
    "QScrollBar::down-arrow:vertical{width:24px;height:15px;background:white;"
    "image:url(:/image/downArrow_gray.png);}"
    "QScrollBar::down-arrow:vertical:hover{image:url(:/image/downArrow_black.png);}";

// The first show fixes the size of every instance in the run; later shows leave it.
bool s_firstShowDone = false;

QPushButton *roundButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    // The stylesheet's 14px radius is half of 28, which makes the button a circle; change the two
    // together.
    b->setFixedSize(28, 28);
    return b;
}

} // namespace

ZoomInAndOutWidget::ZoomInAndOutWidget(QGraphicsView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("ZoomInAndOutWidget"));
    resize(176, 40);
    setMinimumHeight(40);
    setMaximumHeight(40);
    setWindowTitle(QStringLiteral("Form"));

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("widget"));
    m_frame->setMinimumHeight(40);
    m_frame->setMaximumHeight(40);
    outer->addWidget(m_frame, 0, 0);

    m_grid = new QGridLayout(m_frame);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setContentsMargins(6, 6, 6, 8);
    m_zoomInBtn = roundButton(m_frame, "ZoomInBtn");
    m_combo = new UpwardComboBox(m_frame);
    m_combo->setObjectName(QStringLiteral("ZoomScale_comboBox"));
    m_combo->addItem(QStringLiteral("100%"));
    m_combo->setCurrentIndex(0);
    m_combo->setMinimumHeight(30);
    QFont comboFont = m_combo->font();
    comboFont.setWeight(QFont::Normal);
    m_combo->setFont(comboFont);
    m_combo->setStyleSheet(QLatin1String(kComboListStyle));
    m_zoomOutBtn = roundButton(m_frame, "ZoomOutBtn");
    m_restoreBtn = roundButton(m_frame, "RestoreBtn");
    m_restoreBtn->setIcon(QIcon(QStringLiteral(":/image/BackCenter.png")));
    m_grid->addWidget(m_zoomInBtn, 0, 1);
    m_grid->addWidget(m_combo, 0, 2);
    m_grid->addWidget(m_zoomOutBtn, 0, 3);
    m_grid->addWidget(m_restoreBtn, 0, 4);
    setStyleSheet(QLatin1String(kFormStyle));
    // Connects the on_<objectName>_clicked slots to the buttons by object name, so the names must
    // be set before this call, and renaming a button or its slot breaks the link without a compile
    // error.
    QMetaObject::connectSlotsByName(this);

    InitComboBoxMenuStyle();
    m_combo->hide();
    // Registered last, because applyScale uses m_grid and the child widgets, which must exist
    // before the manager can call it.
    ScreenScaleManager::instance()->registerWidget(this);
}

ZoomInAndOutWidget::~ZoomInAndOutWidget()
{
    // Done while the object is still complete, so the manager does not keep a pointer to a
    // destroyed widget.
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// Gives the combo box its own list view and makes the popup around it frameless and transparent,
// so that the list's rounded corners are not drawn on a square background.
void ZoomInAndOutWidget::InitComboBoxMenuStyle()
{
    auto *list = new QListView(m_combo);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setMinimumWidth(180);
    list->setStyleSheet(QStringLiteral(
        "QListView {   border: 1px solid rgb(230, 230, 230);   border-radius: 4px;   "
        "background: rgb(255, 255, 255);   outline: none;   padding-top: 6px;   padding-left: 6px;   "
        "padding-bottom: 6px;}QListView::item {    font-size: 14px;    min-width: 64px;    "
        "min-height: 32px;    border-radius: 3px;    background: rgb(255, 255, 255);    "
        "color: rgb(0, 0, 0);    padding-left: 16px;}QListView::item:selected {   "
        "background: #158cc5;   color: #ffffff;   border-bottom:2px solid #ffffff;}"));
    m_combo->setView(list);
    // setView moves the list into the combo box's popup container, so the parent is that container
    // only after the call; before it, the parent is m_combo.
    if (QWidget *holder = list->parentWidget()) {
        holder->setWindowFlags(holder->windowFlags() | Qt::FramelessWindowHint
                               | Qt::NoDropShadowWindowHint);
        holder->setAttribute(Qt::WA_TranslucentBackground);
        holder->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
    }
}

// Zooms out, despite its name: the button carries the minus image and sits on the left. The
// tracked factor is divided by the step, so 1.0 becomes about 0.833 and reads "83%".
void ZoomInAndOutWidget::on_ZoomInBtn_clicked()
{
    if (auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
        lib->sceneZoom(false);
    m_zoomScale /= kStep;
    qDebug() << "GeneralWidget/ZoomInAndOutWidget.cpp" << "缩小";
    updateZoomScaleDisplay();
}

// Zooms in: 1.0 becomes 1.2 after one click and 1.44 after two, shown as "144%".
void ZoomInAndOutWidget::on_ZoomOutBtn_clicked()
{
    if (auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
        lib->sceneZoom(true);
    m_zoomScale *= kStep;
    qDebug() << "GeneralWidget/ZoomInAndOutWidget.cpp" << "放大";
    updateZoomScaleDisplay();
}

void ZoomInAndOutWidget::on_RestoreBtn_clicked()
{
    if (auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
        lib->sceneOriginal();
    // Set to exactly 1.0 instead of stepping back, which also drops rounding errors gathered over
    // many clicks.
    m_zoomScale = 1.0;
    updateZoomScaleDisplay();
}

void ZoomInAndOutWidget::showPercent(double factor)
{
    // The box holds a single entry. Adding to an emptied combo box makes the new item current, so
    // the text shows without selecting an index.
    m_combo->clear();
    m_combo->addItem(QString::number(factor * 100.0, 'f', 0) + QLatin1Char('%'));
}

void ZoomInAndOutWidget::updateZoomScaleDisplay()
{
    showPercent(m_zoomScale);
}

void ZoomInAndOutWidget::updateFromView()
{
    if (!m_view)
        return;
    qDebug() << "GeneralWidget/ZoomInAndOutWidget.cpp" << "updateFromView";
    // m11 is the horizontal scale, so 1.5 reads "150%". m_zoomScale stays as it was, and the next
    // button click shows the tracked factor again.
    showPercent(m_view->transform().m11());
}

void ZoomInAndOutWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag is shared by the whole process, not kept per widget, so only the first show of the
    // run gets past this point.
    if (s_firstShowDone)
        return;
    s_firstShowDone = true;
    // Recorded before the scaling below, because applyScale multiplies this size by its factor.
    m_baseSize = size();
    // Runs once control returns to the event loop. Passing this as context drops the call if the
    // widget is destroyed first. With m_scale at 1.5, a 176 by 40 widget becomes 264 by 60.
    QTimer::singleShot(0, this, [this] {
        const QSize s(int(width() * m_scale), int(height() * m_scale));
        setFixedSize(s);
        resize(s);
        const int m = int(6 * m_scale);
        m_grid->setContentsMargins(m, m, m, m);
    });
}

void ZoomInAndOutWidget::applyScale(double factor)
{
    // Kept for the first show, which may come after this call and then sizes the widget with it.
    m_scale = factor;
    ScreenScaleManager::scaleChildren(this, factor);
    // Replaces the whole stylesheet, with pixel values computed from the design numbers and
    // truncated to whole pixels. At 1.25 the frame radius is 18 * 1.25 = 22.5, so 22, and the
    // combo font is 20. The %6 marker appears twice and both places take the same value.
    setStyleSheet(QStringLiteral(
        "QWidget#widget{   border:1px solid transparent;   background-color: rgb(220, 220, 220);   "
        "border-radius: %1px;}QComboBox{   border:0px;   background-color: transparent;   "
        "font-size: %2px;}QComboBox::drop-down {   width: 0px;   border: none;}"
        "QComboBox::down-arrow {   image: none;}QPushButton{   border:0px;   icon-size: %3px %4px;    "
        "background-color: rgb(255, 255, 255);   border-radius: %5px;}"
        "QPushButton#ZoomInBtn{image: url(:/image/CircleMinus.png);}"
        "QPushButton#ZoomOutBtn{image: url(:/image/CirclePluse.png);}"
        "QPushButton#RestoreBtn{icon: url(:/image/BackCenter.png);icon-size: %6px %6px; }")
                      .arg(int(18 * factor))
                      .arg(int(16 * factor))
                      .arg(int(24 * factor))
                      .arg(int(12 * factor))
                      .arg(int(14 * factor))
                      .arg(int(18 * factor)));
    // Negative values mean that no base size has been recorded; the stylesheet, children and
    // margins still follow the factor.
    if (m_baseSize.width() >= 0 && m_baseSize.height() >= 0) {
        const QSize s(int(m_baseSize.width() * factor), int(m_baseSize.height() * factor));
        setFixedSize(s);
        resize(s);
    }
    m_grid->setContentsMargins(int(6 * factor), int(6 * factor), int(6 * factor), int(8 * factor));
}
