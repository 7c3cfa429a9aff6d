/*
 * Builds a window's title bar in code and acts on whatever window() the bar sits in. The
 * constructor lays out the children, applies the logo look and sends the three window buttons to
 * one slot, which minimises, maximises, restores or closes the window. The opposite direction runs
 * through the event filter: title, size and state changes of the watched window update the label
 * and the maximise button's property and tooltip. Either look can be applied again later, since
 * both work on the same child widgets.
 */
#include "GeneralTitleWidget.h"

#include <QBitmap>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpacerItem>

// Holds plain pointers to the child widgets. The widgets belong to their Qt parents, so deleting
// this struct frees none of them.
struct GeneralTitleWidget::Form
{
    QWidget *BtnWidget = nullptr;
    QPushButton *IconBtn = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *MiniBtn = nullptr;
    QPushButton *MaxiBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    // Fills a one-row grid: icon and title in column 0, an expanding spacer in column 1 and the
    // window buttons in column 2. The spacer takes the spare width, which keeps the buttons at the
    // right edge.
    void setupUi(QWidget *bar)
    {
        bar->setObjectName(QStringLiteral("GeneralTitleWidget"));
        bar->resize(379, 35);
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        bar->setMinimumHeight(33);
        bar->setMaximumSize(5000, 5000);
        auto *grid = new QGridLayout(bar);
        grid->setContentsMargins(0, 0, 0, 0);

        auto *left = new QHBoxLayout;
        left->setObjectName(QStringLiteral("horizontalLayout_3"));
        left->setSpacing(0);
        left->setContentsMargins(3, 0, 0, 0);
        BtnWidget = new QWidget(bar);
        BtnWidget->setObjectName(QStringLiteral("BtnWidget"));
        BtnWidget->setFixedSize(28, 28);
        // The icon button lies in its holder without a layout, so nothing adjusts one to the
        // other: a wider icon needs a new holder width set by hand.
        IconBtn = new QPushButton(BtnWidget);
        IconBtn->setObjectName(QStringLiteral("IconBtn"));
        IconBtn->setFixedSize(24, 24);
        IconBtn->setIconSize(QSize(25, 25));
        IconBtn->setEnabled(false);
        left->addWidget(BtnWidget);
        titleLabel = new QLabel(QStringLiteral("Title"), bar);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setMinimumSize(85, 31);
        titleLabel->setMaximumSize(100, 31);
        titleLabel->setIndent(5);
        titleLabel->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 12));
        left->addWidget(titleLabel);
        grid->addLayout(left, 0, 0);

        grid->addItem(new QSpacerItem(136, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

        auto *right = new QHBoxLayout;
        // Buttons join the row in call order, so the calls below fix the order on screen. The
        // object name is what a style sheet can select them by.
        const auto button = [bar, right](const char *name) {
            auto *b = new QPushButton(bar);
            b->setObjectName(QLatin1String(name));
            b->setFixedSize(30, 30);
            right->addWidget(b);
            return b;
        };
        MiniBtn = button("MiniBtn");
        MaxiBtn = button("MaxiBtn");
        CloseBtn = button("CloseBtn");
        grid->addLayout(right, 0, 2);
        bar->setWindowTitle(QStringLiteral("Form"));
    }
};

GeneralTitleWidget::GeneralTitleWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    // Qt paints a style sheet background on a QWidget subclass only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    ui->titleLabel->setText(QStringLiteral("PellixMark"));
    setOWidgetStyle();
    // One slot serves the three buttons and tells them apart by sender().
    for (QPushButton *b : {ui->MiniBtn, ui->MaxiBtn, ui->CloseBtn})
        connect(b, &QPushButton::clicked, this, &GeneralTitleWidget::onClicked);
    ui->IconBtn->setEnabled(true);
}

GeneralTitleWidget::~GeneralTitleWidget()
{
    // Frees the struct; the child widgets go afterwards, when the QWidget base class deletes its
    // children.
    delete ui;
}

QLabel *GeneralTitleWidget::titleLabel() const
{
    return ui->titleLabel;
}

QPushButton *GeneralTitleWidget::maximizeButton() const
{
    return ui->MaxiBtn;
}

static void applyStyleSheet(QWidget *widget, const QString &path)
{
    // A missing sheet leaves the bar unstyled; icons and sizes below still apply.
    QFile file(path);
    // Setting a sheet replaces the former one, so switching looks does not pile up rules.
    if (file.open(QIODevice::ReadOnly))
        widget->setStyleSheet(QString::fromUtf8(file.readAll()));
}

// Applies the logo look: the title is hidden and the icon area widened. The middle button starts
// in its restore form; onClicked later changes its icon and updateMaximize its tooltip.
void GeneralTitleWidget::setOWidgetStyle()
{
    applyStyleSheet(this, QStringLiteral(":/image/OTitleWidget.qss"));
    ui->titleLabel->hide();
    ui->IconBtn->setMinimumWidth(110);
    // The logo is wider than the 28-pixel holder of the plain icon: widen the holder with it.
    ui->BtnWidget->setFixedWidth(116);
    ui->IconBtn->setIcon(QIcon(QStringLiteral(":/image/Title/LeftTopLogo.png")));
    ui->IconBtn->setIconSize(QSize(100, 100));
    ui->IconBtn->setObjectName(QStringLiteral("IconBtn"));
    ui->MiniBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_minimization.png")));
    ui->MaxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_recoveryWidget.png")));
    ui->CloseBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_close.png")));
    for (QPushButton *b : {ui->MiniBtn, ui->MaxiBtn, ui->CloseBtn})
        b->setIconSize(QSize(16, 16));
    ui->MiniBtn->setToolTip(tr("最小化"));
    ui->MaxiBtn->setToolTip(tr("向下还原"));
    ui->CloseBtn->setToolTip(tr("关闭"));
}

// Applies the plain look with a small icon clipped to rounded corners. The mask is built from the
// icon button's size at the time of the call, so a later resize does not adapt it.
void GeneralTitleWidget::setWidgetStyle()
{
    applyStyleSheet(this, QStringLiteral(":/image/TitleWidget.qss"));
    ui->IconBtn->setIcon(QIcon(QStringLiteral(":/image/Title/titleIcon.png")));
    ui->IconBtn->setIconSize(QSize(24, 24));
    QBitmap mask(ui->IconBtn->size());
    // Starts with every pixel cut away; the rounded rectangle drawn in color1 marks the part of
    // the button that stays visible.
    mask.fill(Qt::color0);
    {
        // The inner block ends the painter before setMask reads the bitmap, which must not still
        // be painted on.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::color1);
        painter.drawRoundedRect(mask.rect(), 4, 6);
    }
    ui->IconBtn->setMask(mask);
    ui->MiniBtn->setIcon(QIcon(QStringLiteral(":/image/Title/minimization.png")));
    ui->MaxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/recoveryWidget.png")));
    ui->CloseBtn->setIcon(QIcon(QStringLiteral(":/image/Title/Close.png")));
    for (QPushButton *b : {ui->MiniBtn, ui->MaxiBtn, ui->CloseBtn})
        b->setIconSize(QSize(16, 16));
    ui->MiniBtn->setToolTip(tr("最小化"));
    ui->MaxiBtn->setToolTip(tr("向下还原"));
    ui->CloseBtn->setToolTip(tr("关闭"));
}

void GeneralTitleWidget::setStyle() {}

void GeneralTitleWidget::addLabelWidget(QWidget *) {}

void GeneralTitleWidget::clearIcon(bool)
{
    ui->IconBtn->hide();
}

void GeneralTitleWidget::clearTitleLabel(bool)
{
    ui->titleLabel->hide();
}

void GeneralTitleWidget::clearMinButton(bool)
{
    ui->MiniBtn->hide();
}

void GeneralTitleWidget::clearMaxButton(bool)
{
    ui->MaxiBtn->hide();
}

void GeneralTitleWidget::clearCloseButton(bool)
{
    ui->CloseBtn->hide();
}

// Sees events of the objects the bar is installed on, before those objects handle them.
bool GeneralTitleWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            ui->titleLabel->setText(widget->windowTitle());
            // True ends delivery here, so the watched widget's own handler does not get the title
            // change. The other events handled below are passed on.
            return true;
        }
        updateMaximize();
        break;
    // Maximising and restoring can show up as either event, and handling both is harmless because
    // updateMaximize just reads the current state.
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        updateMaximize();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Sets a dynamic property that style sheet rules can select on, plus the tooltip naming what a
// click would do next. The icon is left to onClicked.
void GeneralTitleWidget::updateMaximize()
{
    // Read from the window each time: the bar keeps no state of its own.
    if (window()->isMaximized()) {
        ui->MaxiBtn->setProperty("maximizeProperty", QStringLiteral("restore"));
        ui->MaxiBtn->setToolTip(tr("向下还原"));
    } else {
        ui->MaxiBtn->setProperty("maximizeProperty", QStringLiteral("maximize"));
        ui->MaxiBtn->setToolTip(tr("最大化"));
    }
}

// Relies on sender(), so it does its work only when a button's signal invokes it; in a direct call
// no branch matches.
void GeneralTitleWidget::onClicked()
{
    QWidget *top = window();
    const QObject *button = sender();
    if (button == ui->MiniBtn) {
        top->showMinimized();
    } else if (button == ui->MaxiBtn) {
        // The state is read before it changes. The new icon shows the next action: after restoring
        // it offers to maximise, after maximising it offers to restore.
        if (top->isMaximized()) {
            top->showNormal();
            ui->MaxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_maximization.png")));
        } else {
            top->showMaximized();
            ui->MaxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_recoveryWidget.png")));
        }
    } else if (button == ui->CloseBtn) {
        top->close();
    }
}

void GeneralTitleWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    // Emitting the button's own signal makes sender() the maximise button, so a double click takes
    // the same path as a click. This also works while that button is hidden.
    emit ui->MaxiBtn->clicked(false);
}

// Presses are taken without moving the window: the bar does not drag.
void GeneralTitleWidget::mousePressEvent(QMouseEvent *) {}

// Only the style sheet's background is painted (WA_StyledBackground).
void GeneralTitleWidget::paintEvent(QPaintEvent *) {}
