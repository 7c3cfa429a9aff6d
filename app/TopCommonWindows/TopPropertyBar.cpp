/*
 * Offers fill, array, outline and focus commands for the selected canvas object and squeezes its
 * own buttons into a given width. Each selection change decides which buttons are enabled; the
 * outline window hands its values back through a signal, which adds a new outline object to the
 * canvas. Focusing runs in two halves: lightPointsOverlap measures the distance between the red
 * and blue dots and moves the height by one step, then SecondaryAutofocus measures again and works
 * out the remaining travel. The first distance, the step and a pending flag carry the run from one
 * half to the other.
 */
#include "TopCommonWindows/TopPropertyBar.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/OutlineParamWidget.h"
#include "TopCommonWindows/RedDotDetector.h"

#include <QDebug>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QAction>
#include <QToolButton>

#include <cmath>

namespace {

const char kSource[] = "TopCommonWindows/TopPropertyBar.cpp";
// These are compared with the objType the facade reports, so the numbers have to stay equal to the
// ones it uses.
constexpr int kTextKind = 9;
constexpr int kQrCodeKind = 10;
constexpr int kBarcodeKind = 11;
constexpr int kImageKind = 12;
constexpr int kGroupKind = 18;
constexpr int kColourImageKind = 20;
constexpr int kRedLightLayer = 258;
constexpr int kBlueLightLayer = 259;

// Fonts of the bar's children are set from their base size once per program run.
bool s_baseSizesRecorded = false;

} // namespace

TopPropertyBar::TopPropertyBar(QToolBar *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("TopPropertyBar"));
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_fillWidget = new FillWidget(this);
    ServiceManage::Register(m_fillWidget, QStringLiteral("FillWidget"));
    m_outlineWidget = new OutlineParamWidget(this);
    setOrientation(Qt::Horizontal);
    // Creates the buttons and fills m_actions, so it has to run before the lines below that use
    // them.
    InitBtnStyle();
    // A tool bar shows its widgets through their actions: hide the focus button's action.
    m_actions.last()->setVisible(false);
    disableBtn();

    connect(m_fillBtn, &QToolButton::clicked, this, &TopPropertyBar::showFillWidget);
    connect(m_arrayBtn, &QToolButton::clicked, this, &TopPropertyBar::showArrayWidget);
    connect(m_outlineBtn, &QToolButton::clicked, this, &TopPropertyBar::showOutlineWidget);
    connect(m_focusBtn, &QToolButton::clicked, this, &TopPropertyBar::lightPointsOverlap);
    connect(m_outlineWidget, &OutlineParamWidget::sendOutLineParam, this, &TopPropertyBar::setOutLine);
    if (m_lib)
        connect(m_lib, &Gravcore::itemSelected, this, &TopPropertyBar::onSelectionChanged);
    ScreenScaleManager::instance()->registerWidget(this);
}

TopPropertyBar::~TopPropertyBar()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
    // Another bar may have registered its own fill window under this name in the meantime; the
    // entry is removed only while it is still this bar's.
    if (ServiceManage::Get(QStringLiteral("FillWidget")) == m_fillWidget)
        ServiceManage::Delete(QStringLiteral("FillWidget"));
}

void TopPropertyBar::InitBtnStyle()
{
    auto make = [this](const char *name, const QString &text, const QString &icon) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        if (!icon.isEmpty())
            b->setIcon(QIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // m_actions follows the order of the make calls. The constructor hides the last entry as
        // the focus button, so a button added after it would be hidden in its place.
        m_actions.append(addWidget(b));
        return b;
    };
    m_fillBtn = make("FillBtn", tr("填充"), QStringLiteral(":/image/Menu/top_ico17.png"));
    m_arrayBtn = make("ArrayBtn", tr("阵列"), QStringLiteral(":/image/Menu/top_ico18.png"));
    m_outlineBtn = make("OutlineBtn", tr("轮廓"), QStringLiteral(":/image/Menu/top_ico19.png"));
    // Without an icon this button keeps its caption even when updateAdaptiveStyle reduces the
    // others to pictures.
    m_focusBtn = make("FocusBtn", tr("视觉对焦"), QString());
    updateAdaptiveStyle();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TopPropertyBar::showEvent(QShowEvent *event)
{
    QToolBar::showEvent(event);
}

void TopPropertyBar::setButtonsEnabled(bool on)
{
    for (QToolButton *b : {m_fillBtn, m_arrayBtn, m_outlineBtn, m_focusBtn})
        b->setEnabled(on);
}

void TopPropertyBar::disableBtn()
{
    setButtonsEnabled(false);
}

void TopPropertyBar::enabledBtn()
{
    setButtonsEnabled(true);
}

// Connected only when m_lib is set, hence no null check. With several objects selected, only the
// first map entry decides; the map is ordered by its key, the item pointer, not by the order of
// clicking.
void TopPropertyBar::onSelectionChanged()
{
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty()) {
        disableBtn();
        return;
    }
    QGraphicsItem *item = selection.firstKey();
    const int kind = selection.first().objType;
    if (kind == kGroupKind) {
        disableBtn();
        return;
    }
    // Everything is enabled first and the exceptions are switched off afterwards, so no state is
    // left over from the previous selection.
    enabledBtn();
    if (kind == kColourImageKind || kind == kImageKind) {
        m_fillBtn->setEnabled(false);
        m_arrayBtn->setEnabled(false);
    }
    const s_arrayParam array = m_lib->getItemArrayParam(item);
    // A single cell, 1 x 1, is no array; 1 column by 3 rows is.
    const bool arrayed = array.cols >= 2 || array.rows >= 2;
    if (kind == kTextKind) {
        // Text can be outlined only if it is not arrayed and its type is not 0. The codes in the
        // next branch never can, and other kinds, images included, only while not arrayed.
        m_outlineBtn->setEnabled(!(arrayed || m_lib->getTextParam(item).type == 0));
    } else if (kind == kQrCodeKind || kind == kBarcodeKind || arrayed) {
        m_outlineBtn->setEnabled(false);
    }
}

void TopPropertyBar::showFillWidget()
{
    m_fillWidget->updateComboBox();
    m_fillWidget->RemoveFrame();
    m_fillWidget->show();
    m_fillWidget->raise();
    m_fillWidget->activateWindow();
}

void TopPropertyBar::setFill()
{
    showFillWidget();
}

void TopPropertyBar::showArrayWidget()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    QGraphicsItem *item = selection.firstKey();
    QGraphicsView *editor = m_lib->CreateItemArray(item);
    ItemArrayDialog dialog(item, editor, this);
    // Read before the dialog runs, so that the fill applied again after Accepted is the one the
    // object had before its array was edited.
    const s_itemPropety prop = m_lib->getItemPropety(item);
    const int result = dialog.exec();
    // The editor's view lives in the dialog's scroll area: take it back before the facade drops it.
    if (editor)
        editor->setParent(nullptr);
    // Pairs with CreateItemArray and runs on Cancel too; only the fill below depends on the
    // result.
    m_lib->DeleteItemArray(item);
    if (result == QDialog::Accepted)
        m_lib->setFillParam(item, prop.fill, true, 1);
}

void TopPropertyBar::setArray()
{
    showArrayWidget();
}

void TopPropertyBar::showOutlineWidget()
{
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    m_outlineWidget->initWidget();
    m_outlineWidget->show();
    m_outlineWidget->raise();
    m_outlineWidget->activateWindow();
}

void TopPropertyBar::setOutLine(QList<double> o_list)
{
    // Needs four values, of which the second and third are cut to whole numbers. The selection is
    // read anew because the outline window was opened with show(), which returns at once, so it
    // may have changed since.
    if (o_list.size() < 4 || !m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    QGraphicsItem *item = selection.firstKey();
    const s_itemPropety p = selection.first();
    QGraphicsItem *out = m_lib->setItemOffset(item, nullptr, o_list[0], int(o_list[1]), int(o_list[2]), o_list[3]);
    if (!out)
        return;
    // The new object's parameters are read whole, only light is changed, and they are written back
    // after the layer is set. Light is reduced to 0 or 1: a source with light 3 gives an outline
    // on layer 258 with light 1, a source with 0 gives layer 259 with light 0.
    MARK_PARAM m = m_lib->getBaseParam(out);
    const bool red = p.markParam.light != 0;
    m_lib->setIndexLayer(out, red ? kRedLightLayer : kBlueLightLayer);
    m.light = red ? 1 : 0;
    m_lib->setBaseParam(out, m);
    m_lib->setSelected(out, true);
    emit sendOutObj();
}

// Returns padding, left margin, right margin, corner radius and border width, scaled by the
// tighter of the two ratios to 1920 x 1080. For 1920 x 1040 the factor is about 0.963 and the
// result 6, 14, 10, 3, 1; for 3840 x 2160 it is 12, 30, 20, 6, 2. The border never drops below 1
// pixel.
QList<int> TopPropertyBar::styleValues(int availableWidth, int availableHeight)
{
    const double f = std::min(availableWidth / 1920.0, availableHeight / 1080.0);
    const int border = std::lround(f) < 2 ? 1 : int(std::lround(f));
    return {int(std::lround(6 * f)), int(std::lround(15 * f)), int(std::lround(10 * f)), int(std::lround(3 * f)),
            border};
}

// Starts from the full look each time and then gives up room in stages until the bar fits
// m_fitWidth: padding and margins first, then font size, then captions. Without that reset, a bar
// narrowed once would stay small after the window grew again. With m_fitWidth at 0 or below no
// stage applies.
void TopPropertyBar::updateAdaptiveStyle()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QList<int> v = styleValues(area.width(), area.height());
    const auto sheet = [&v](int padding, int left, int right) {
        return QStringLiteral("QToolButton{   padding-left:%1px;   padding-right:%1px;   margin-left: %2px;   "
                              "margin-right:%3px;   border-radius: %4px;   text-align: center;}"
                              "QToolButton:enabled { color: black; }QToolButton:disabled { color: #808080; }"
                              "QToolButton:hover { background-color: #cceefa; }"
                              "QToolButton:pressed { background-color: #bbe8f1; }"
                              "QToolBar{   border-right: %5px solid rgb(240, 240, 240);}")
            .arg(padding)
            .arg(left)
            .arg(right)
            .arg(v[3])
            .arg(v[4]);
    };
    QList<QToolButton *> buttons = findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    // Qt's own overflow button is a direct child as well; it must not be given a caption font or
    // counted as one of the bar's commands.
    buttons.removeIf([](const QToolButton *b) { return b->objectName() == QLatin1String("qt_toolbar_ext_button"); });
    for (QToolButton *b : buttons) {
        // A font set from outside since the last fitting is the full one.
        const QVariant fitted = b->property("fittedFont");
        if (!fitted.isValid() || b->font() != fitted.value<QFont>())
            b->setProperty("fullFont", b->font());
        b->setFont(b->property("fullFont").value<QFont>());
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    // The pictures above the captions; a tool bar draws its buttons' pictures at its own size.
    if (!m_textIconSize.isValid())
        m_textIconSize = iconSize();
    setIconSize(m_textIconSize);
    setStyleSheet(sheet(v[0], v[1], v[2]));
    if (layout())
        layout()->setSpacing(-1);
    // The layout caches its size hint, so it is invalidated before each measurement; otherwise the
    // width from before the last style or font change would come back.
    const auto needed = [this] {
        if (layout())
            layout()->invalidate();
        return sizeHint().width();
    };
    if (m_fitWidth > 0 && needed() > m_fitWidth) {
        setStyleSheet(sheet(1, 1, 1));
        if (layout())
            layout()->setSpacing(0);
    }
    // The first button's size sets the pace for all of them: from 10 points the loop tries 9.5, 9,
    // 8.5 and 8, stopping as soon as the bar fits. A font set in pixels reports -1 here, so the
    // loop does not run and its size is left alone.
    const double start = buttons.isEmpty() ? 0 : buttons.first()->font().pointSizeF();
    constexpr double floor = 8.0;
    for (double points = start - 0.5; m_fitWidth > 0 && points >= floor && needed() > m_fitWidth; points -= 0.5)
        for (QToolButton *b : buttons) {
            QFont f = b->font();
            f.setPointSizeF(points);
            b->setFont(f);
        }
    // Still too wide at the smallest font: the buttons with a picture show it alone, their names as
    // tool tips, rather than fall behind the bar's overflow, which cannot open inside the window's
    // own tool bar.
    const bool picturesOnly = m_fitWidth > 0 && needed() > m_fitWidth;
    // Alone, a picture takes the height its caption left: a square twice as tall.
    if (picturesOnly)
        setIconSize(QSize(2 * m_textIconSize.height(), 2 * m_textIconSize.height()));
    for (QToolButton *b : buttons) {
        b->setToolTip(b->text());
        if (picturesOnly && !b->icon().isNull())
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Lets the next run tell its own shrunken font from one set from outside, which would then
        // become the new full font.
        b->setProperty("fittedFont", b->font());
    }
}

void TopPropertyBar::fitWidth(int width)
{
    // Each fitting resets the style sheet and fonts and measures several times, so an unchanged
    // width is not worth a new pass.
    if (width == m_fitWidth)
        return;
    m_fitWidth = width;
    updateAdaptiveStyle();
}

// Sizes are worked out from base values kept as properties on each widget, so factors do not pile
// up: a minimum height of 30 becomes 45 at 1.5 and returns to 30 at 1.0. A widget first met on a
// later call is recorded then.
void TopPropertyBar::applyScale(double factor)
{
    m_scale = factor;
    const bool first = !s_baseSizesRecorded;
    s_baseSizesRecorded = true;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (first || !w->property("baseMinHeight").isValid()) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            w->setProperty("baseMaxWidth", w->maximumWidth());
            w->setProperty("baseMaxHeight", w->maximumHeight());
            const QVariant base = w->property("baseFontSize");
            if (base.isValid()) {
                qDebug() << kSource << "baseSize基础大小:" << base.toDouble();
                QFont font = w->font();
                font.setPointSizeF(base.toDouble() * factor);
                w->setFont(font);
            } else if (w->font().pointSizeF() > 0) {
                w->setProperty("baseFontSize", w->font().pointSizeF());
            }
        }
        const int minH = w->property("baseMinHeight").toInt();
        const int minW = w->property("baseMinWidth").toInt();
        const int maxW = w->property("baseMaxWidth").toInt();
        const int maxH = w->property("baseMaxHeight").toInt();
        if (minH > 0)
            w->setMinimumHeight(int(minH * factor));
        if (minW > 0)
            w->setMinimumWidth(int(minW * factor));
        // Qt's default maximum is 16777215 and means no limit. The upper bound keeps it from being
        // scaled into a real number, which could also overflow.
        if (maxW >= 1 && maxW <= 9999)
            w->setMaximumWidth(int(maxW * factor));
        if (maxH >= 1 && maxH <= 9999)
            w->setMaximumHeight(int(maxH * factor));
    }
    // At factor 1.5 this gives 60 x 21. It is set before the fitting, which reads it, and the
    // fitting comes last because the scaled limits and fonts change the width the bar needs.
    m_textIconSize = QSize(int(40 * factor), int(14 * factor));
    updateAdaptiveStyle();
}

namespace {

// The vision window's frame calls, reached by name: the window is a service of another library.
QImage cameraFrame(const char *call, bool openFirst)
{
    auto *vision = static_cast<QObject *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    if (!vision)
        return {};
    // A direct connection runs the call before invokeMethod returns, so the camera has been asked
    // to open before the frame is requested. A failure here is only logged and the frame is still
    // tried.
    if (openFirst && !QMetaObject::invokeMethod(vision, "OpenCamera", Qt::DirectConnection))
        qWarning() << kSource << "the vision window cannot open the camera";
    // Stays null if the call below cannot be made, just as when there is no vision window; callers
    // test isNull().
    QImage frame;
    if (!QMetaObject::invokeMethod(vision, call, Qt::DirectConnection, Q_RETURN_ARG(QImage, frame)))
        qWarning() << kSource << "the vision window gives no frame through" << call;
    return frame;
}

double currentHeight()
{
    // A missing or unreadable entry reads as 0. A step downwards from there gives a negative
    // target, which sendHeight refuses.
    return CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toDouble();
}

// Sends the focus height; never a height that is negative or not a number.
bool sendHeight(ComNetwork *net, double height)
{
    if (!std::isfinite(height) || height < 0) {
        qDebug() << kSource << "当前厚度值不能小于0" << height;
        return false;
    }
    // QString::number writes the C locale: a point, never a comma.
    const QString value = QString::number(height, 'g', QLocale::FloatingPointShortest);
    // A height of 12.5 goes out as "$FS=12.5" with a line end. Returning true means the command
    // was handed over, not that the height has been reached.
    net->sendTelnet(QStringLiteral("$FS=%1\r\n").arg(value).toUtf8());
    return true;
}

} // namespace

// Measures the dots and shows the result in a modal dialog, so it returns only after the user has
// closed it. On failure it returns false after a warning box and leaves direction as the caller
// had it; distance then holds whatever the detector put there.
bool TopPropertyBar::getRBpointsDistance(QImage image, double &distance, int &direction)
{
    // One detector serves a whole focusing run, so its buffers are made once per run.
    if (!m_dotDetector)
        m_dotDetector = std::make_unique<RedDotDetector>();
    RedDotDetector &detector = *m_dotDetector;
    detector.m_debug = false;
    QImage result;
    if (!detector.detectRedBlueLaserDots(image, result, distance)) {
        qDebug() << kSource << "Failed to detect both laser dots";
        QMessageBox::warning(nullptr, tr("检测失败"), tr("未能检测到红蓝光点"), QMessageBox::Ok);
        return false;
    }
    qDebug() << kSource << "Red-Blue laser dots distance:" << distance << "pixels";
    bool scaled = false;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Only the picture on show is scaled; the distance was measured on the full image and
        // stays in its pixels.
        const QSize fitted = fittedResultSize(result.size(), screen->geometry().size());
        if (fitted != result.size()) {
            result = result.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaled = true;
        }
    }
    QDialog dialog;
    dialog.setWindowTitle(tr("红蓝光点检测结果"));
    auto *layout = new QVBoxLayout(&dialog);
    if (scaled) {
        auto *note = new QLabel(tr("注：图像已缩放以适应屏幕显示"), &dialog);
        note->setAlignment(Qt::AlignCenter);
        note->setStyleSheet(QStringLiteral("color: gray; font-size: 10px;"));
        layout->addWidget(note);
    }
    auto *picture = new QLabel(&dialog);
    picture->setPixmap(QPixmap::fromImage(result));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto *text = new QLabel(tr("红蓝点间距: %1 像素").arg(DecimalInput::display(distance, 2)), &dialog);
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setPointSize(12);
    text->setFont(font);
    layout->addWidget(text);
    dialog.setMinimumSize(400, 300);
    dialog.resize(result.width() + 100, result.height() + 150);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        dialog.move(screen->geometry().center() - dialog.rect().center());

    const QString word = detector.getRedBlueRelativePosition();
    qDebug() << kSource << "方向：" << word;
    direction = directionOf(word);
    dialog.exec();
    return true;
}

// Turns the detector's word into the sign of the height step: above or left lowers the height,
// below or right raises it. The text must match exactly; anything else gives 0, on which both
// focusing halves send nothing.
int TopPropertyBar::directionOf(const QString &word)
{
    if (word == u"上方" || word == u"左方")
        return -1;
    if (word == u"下方" || word == u"右方")
        return 1;
    return 0;
}

// Limits the picture to 70 % of the screen in each direction, keeping its proportions and never
// enlarging it. On a 1920 x 1080 screen the limits are 1344 and 756, so a 2000 x 1500 image gets
// the factor 0.504 and becomes about 1008 x 756.
QSize TopPropertyBar::fittedResultSize(const QSize &image, const QSize &screen)
{
    const double maxW = 0.7 * screen.width();
    const double maxH = 0.7 * screen.height();
    if (image.width() <= maxW && image.height() <= maxH)
        return image;
    const double f = std::min(maxW / image.width(), maxH / image.height());
    return {int(image.width() * f), int(image.height() * f)};
}

void TopPropertyBar::lightPointsOverlap()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net || !net->isConnectedTelnet()) {
        qDebug() << kSource << "网络未连接";
        return;
    }
    const QImage frame = cameraFrame("ReturnOneFullImg", true);
    if (frame.isNull()) {
        qDebug() << kSource << "图像是空的";
        return;
    }
    m_firstDistance = -1.0;
    m_direction = 0;
    const bool ok = getRBpointsDistance(frame, m_firstDistance, m_direction);
    // Read after the measurement because the result dialog may have stayed open for a while.
    const double h = currentHeight();
    qDebug() << kSource << "电机原始位置高度：" << h << ", 红蓝光点之间的位置：" << m_firstDistance << ", 方向："
             << m_direction;
    // Coincident dots need no focusing; a failed measurement gives no direction to step in.
    if (ok && m_direction != 0) {
        // With a height of 20 and a step of 2, direction -1 targets 18 and direction 1 targets 22.
        // The second half is armed only if the height was really sent.
        m_targetHeight = m_direction < 0 ? h - m_focusStep : h + m_focusStep;
        qDebug() << kSource << "发送指令，目标高度：" << m_targetHeight;
        if (sendHeight(net, m_targetHeight))
            m_focusPending = true;
    }
    // The detector's buffers are kept only while the second step is still to come.
    if (!m_focusPending)
        m_dotDetector.reset();
}

// Does nothing unless the first half has sent a height. The pending flag is cleared before
// anything can fail, so a failed second measurement ends the run instead of being repeated.
void TopPropertyBar::SecondaryAutofocus()
{
    if (!m_focusPending)
        return;
    qDebug() << kSource << "-------现在进行二次自动对焦-------";
    m_focusPending = false;
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    const QImage frame = cameraFrame("ReturnOneImg", false);
    if (frame.isNull()) {
        qDebug() << kSource << "图像是空的";
        return;
    }
    double d = -1.0;
    const bool ok = getRBpointsDistance(frame, d, m_direction);
    m_dotDetector.reset(); // the run's last measurement
    qDebug() << kSource << "移动的距离move_pixel：" << d;
    // d starts at -1, and negative values serve as result codes here; the exact comparison works
    // because they are whole numbers, not measurements.
    if (d == -1) {
        qDebug() << kSource << "没有识别到两个点";
        return;
    }
    if (d == -2) {
        qDebug() << kSource << "只识别到一个点";
        return;
    }
    const double moved = std::abs(d - m_firstDistance);
    const double h = currentHeight();
    // No movement between the two measurements would mean a division by zero below; written as
    // !(moved > 0), the test also catches a distance that is not a number. Dots less than 3 pixels
    // apart are left as they are.
    if (!ok || m_direction == 0 || !(moved > 0) || d < 3 || !net) {
        qDebug() << kSource << "no focus height to send: distance" << d << "first" << m_firstDistance
                 << "direction" << m_direction;
        return;
    }
    // The ratio is height per pixel, taken from the step already made. With a step of 2 and
    // distances of 100 and then 60, the dots moved 40 pixels, the ratio is 0.05 and the remaining
    // 60 pixels need 3 more; from height 12 in direction 1 the target is 15. The direction comes
    // from the second measurement, so a first step that went past the meeting point is turned
    // back.
    const double ratio = m_focusStep / moved;
    const double c = d * ratio;
    const double target = m_direction < 0 ? h - c : h + c;
    qDebug() << kSource << "当前比例：" << ratio << "计算出来重合位置:" << target << "当前电机高度：" << h;
    sendHeight(net, target);
}
