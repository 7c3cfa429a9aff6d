#include "TopCommonWindows/TopPropertyBar.h"

#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/OutlineParamWidget.h"

#include <QDebug>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QAction>
#include <QToolButton>

#include <cmath>

namespace {

const char kSource[] = "TopCommonWindows/TopPropertyBar.cpp";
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
        m_actions.append(addWidget(b));
        return b;
    };
    m_fillBtn = make("FillBtn", tr("填充"), QStringLiteral(":/image/Menu/top_ico17.png"));
    m_arrayBtn = make("ArrayBtn", tr("阵列"), QStringLiteral(":/image/Menu/top_ico18.png"));
    m_outlineBtn = make("OutlineBtn", tr("轮廓"), QStringLiteral(":/image/Menu/top_ico19.png"));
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
    enabledBtn();
    if (kind == kColourImageKind || kind == kImageKind) {
        m_fillBtn->setEnabled(false);
        m_arrayBtn->setEnabled(false);
    }
    const s_arrayParam array = m_lib->getItemArrayParam(item);
    const bool arrayed = array.cols >= 2 || array.rows >= 2;
    if (kind == kTextKind) {
        const s_textParam *text = m_lib->getTextParam(item);
        m_outlineBtn->setEnabled(!(arrayed || (text && text->type == 0)));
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
    const s_itemPropety prop = m_lib->getItemPropety(item);
    const int result = dialog.exec();
    // The editor's view lives in the dialog's scroll area: take it back before the facade drops it.
    if (editor)
        editor->setParent(nullptr);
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
    MARK_PARAM m = m_lib->getBaseParam(out);
    const bool red = p.markParam.light != 0;
    m_lib->setIndexLayer(out, red ? kRedLightLayer : kBlueLightLayer);
    m.light = red ? 1 : 0;
    m_lib->setBaseParam(out, m);
    m_lib->setSelected(out, true);
    emit sendOutObj();
}

QList<int> TopPropertyBar::styleValues(int availableWidth, int availableHeight)
{
    const double f = std::min(availableWidth / 1920.0, availableHeight / 1080.0);
    const int border = std::lround(f) < 2 ? 1 : int(std::lround(f));
    return {int(std::lround(6 * f)), int(std::lround(15 * f)), int(std::lround(10 * f)), int(std::lround(3 * f)),
            border};
}

void TopPropertyBar::updateAdaptiveStyle()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QList<int> v = styleValues(area.width(), area.height());
    setStyleSheet(QStringLiteral("QToolButton{   padding-left:%1px;   padding-right:%1px;   margin-left: %2px;   "
                                 "margin-right:%3px;   border-radius: %4px;   text-align: center;}"
                                 "QToolButton:enabled { color: black; }QToolButton:disabled { color: #808080; }"
                                 "QToolButton:hover { background-color: #cceefa; }"
                                 "QToolButton:pressed { background-color: #bbe8f1; }"
                                 "QToolBar{   border-right: %5px solid rgb(240, 240, 240);}")
                      .arg(v[0])
                      .arg(v[1])
                      .arg(v[2])
                      .arg(v[3])
                      .arg(v[4]));
}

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
        if (maxW >= 1 && maxW <= 9999)
            w->setMaximumWidth(int(maxW * factor));
        if (maxH >= 1 && maxH <= 9999)
            w->setMaximumHeight(int(maxH * factor));
    }
    updateAdaptiveStyle();
    setIconSize(QSize(int(40 * factor), int(14 * factor)));
}

bool TopPropertyBar::getRBpointsDistance(QImage image, double &distance, int &direction)
{
    Q_UNUSED(image);
    distance = -1;
    direction = 0;
    qWarning() << kSource << "getRBpointsDistance: no laser-dot detector in this build";
    return false;
}

void TopPropertyBar::lightPointsOverlap()
{
    qWarning() << kSource << "lightPointsOverlap: visual focusing is not available in this build";
}

void TopPropertyBar::SecondaryAutofocus()
{
    // Only a first focusing step arms the second one; without it a thickness report changes nothing.
}
