/*
 * Runs the toolbar of a 3D view: six buttons that turn the view to a face, and a floating popup
 * that moves or rotates along an axis. A click on a view button first reaches applyView(), which
 * turns the domain and stores the face in m_directionValue (1 to 6); the button group then
 * recolours the buttons, sets the axis pair m_direction (1 to 3) and emits sendChangeView. The
 * popup reports through sendmoveView and sendrotateView and changes nothing in the domain itself.
 * m_moveMode records that the popup is wanted, even while it is hidden for a time.
 */
#include "stl3D/Quick3DOperationBar.h"

#include "DecimalInput.h"
#include "Voxtra.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

#include <cmath>

// Has to be a macro: __LINE__ and Q_FUNC_INFO must expand where the message is written, while the
// file name stays the fixed text given here.
#define BAR_LOG QMessageLogger("stl3D.cpp/Quick3DOperationBar.cpp", __LINE__, Q_FUNC_INFO)

namespace {

const char *const kInitialStyle =
    "QWidget#Quick3DOperationBar{   background-color: #ffffff;};QPushButton{   border-radius: 3px 3px 3px 3px;   "
    "text-align: center;   white-space: normal;}QPushButton:hover{padding-top: 8px;padding-bottom: "
    "8px;background-color: #cceefa}QPushButton:pressed{background-color: #bbe8f1}";
// The selector names the move button's object name, so renaming that button would leave it without
// this style.
const char *const kMoveBtnNormal =
    "QPushButton#View3DMoveBtn{   border-radius: 3px 3px 3px 3px;   background-color: "
    "white;}QPushButton#View3DMoveBtn:hover{   background-color: #cceefa;}QPushButton#View3DMoveBtn:pressed{   "
    "background-color: #bbe8f1;}";
// The ids moveBtn and rotateBtn are the object names given in initMoveWidget() and tested in
// isPopupAction(); change all three together.
const char *const kPopupStyle =
    "QGroupBox{background-color: white; border: 1px solid gray; border-radius: 3px; margin-top: 18px;}"
    "QGroupBox::title{subcontrol-origin: margin; subcontrol-position: top left; font-weight: bold; font-size: 16px;}"
    "QRadioButton::indicator{width: 14px; height: 14px;}"
    "QRadioButton::indicator:checked{border-radius: 7px; background-color: white; border: 4px solid #158cc5;}"
    "QLineEdit{border: 1px solid gray; padding-left: 10px;}"
    "QComboBox::drop-down{width: 25px;}QComboBox::down-arrow{image: url(:/image/downArrow.png);}"
    "QComboBox QAbstractItemView::item:selected{background: #158cc5; color: white;}"
    "QPushButton#moveBtn, QPushButton#rotateBtn{color: white; background-color: #158cc5; border: 0px;}"
    "QPushButton#moveBtn:hover, QPushButton#rotateBtn:hover{background-color: #02b5ec;}"
    "QPushButton#moveBtn:pressed, QPushButton#rotateBtn:pressed{background-color: #106c96;}";

// True for the popup's two action buttons. The popup is a child of the bar, so findChildren()
// returns them as well, and a toolbar style set on them would override the look they get from
// kPopupStyle.
bool isPopupAction(const QObject *o)
{
    return o->objectName() == QLatin1String("rotateBtn") || o->objectName() == QLatin1String("moveBtn");
}

// A cube drawn from the side the view looks at, with that face filled: the view buttons' icons.
QIcon viewIcon(int value)
{
    QPixmap pm(32, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF front({{6, 10}, {20, 10}, {20, 24}, {6, 24}});
    const QPolygonF top({{6, 10}, {12, 4}, {26, 4}, {20, 10}});
    const QPolygonF side({{20, 10}, {26, 4}, {26, 18}, {20, 24}});
    const QColor fill(0x15, 0x8c, 0xc5);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    // Opposite views fill the same polygon: 1 and 2 the front, 5 and 6 the top, 3 and 4 the side.
    // The dashed line below tells the two apart, so 3 and 4 both fill the side but only 3 gets the
    // dashes.
    p.setBrush(value == 1 || value == 2 ? fill : Qt::white);
    p.drawPolygon(front);
    p.setBrush(value == 5 || value == 6 ? fill : Qt::white);
    p.drawPolygon(top);
    p.setBrush(value == 3 || value == 4 ? fill : Qt::white);
    p.drawPolygon(side);
    // Back, left and bottom: the hidden face, shown dashed.
    if (value == 1 || value == 3 || value == 6) {
        p.setPen(QPen(QColor(250, 250, 250), 1.2, Qt::DashLine));
        p.drawLine(QPointF(8, 12), QPointF(18, 22));
    }
    return QIcon(pm);
}

QIcon moveIcon()
{
    QPixmap pm(32, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(16, 3), QPointF(16, 25));
    p.drawLine(QPointF(5, 14), QPointF(27, 14));
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({{16, 1}, {12, 6}, {20, 6}}));
    p.drawPolygon(QPolygonF({{16, 27}, {12, 22}, {20, 22}}));
    p.drawPolygon(QPolygonF({{3, 14}, {8, 10}, {8, 18}}));
    p.drawPolygon(QPolygonF({{29, 14}, {24, 10}, {24, 18}}));
    return QIcon(pm);
}

} // namespace

// Creates the 13 buttons in one grid row and keeps each twice, in its named member and in the
// buttons list. The texts come last because retranslateUi() uses the named members.
void Ui_Quick3DOperationBar::setupUi(QWidget *bar)
{
    if (bar->objectName().isEmpty())
        bar->setObjectName(QStringLiteral("Quick3DOperationBar"));
    bar->resize(422, 38);
    bar->setStyleSheet(QStringLiteral("QWidget#Quick3DOperationBar{\n\tbackground-color: rgb(255, 255, 255);\n}\n"));
    gridLayout = new QGridLayout(bar);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Both arrays must keep the same order and length as the loop below: entry i gives the member,
    // the object name, the grid column and the position in the buttons list. initButtonGroup()
    // picks its buttons by that position, so a new entry in the middle shifts its range.
    QPushButton **slots_[] = {&SaveBtn,       &SaveAsBtn,     &Render3DBtn,    &FrameItemBtn,  &PointCloudBtn,
                              &View3DBackBtn, &View3DFontBtn, &View3DLeftBtn,  &View3DRightBtn, &View3DTopBtn,
                              &View3DBottomBtn, &View3DGridBtn, &View3DMoveBtn};
    const char *names[] = {"SaveBtn",       "SaveAsBtn",     "Render3DBtn",    "FrameItemBtn",  "PointCloudBtn",
                           "View3DBackBtn", "View3DFontBtn", "View3DLeftBtn",  "View3DRightBtn", "View3DTopBtn",
                           "View3DBottomBtn", "View3DGridBtn", "View3DMoveBtn"};
    for (int i = 0; i < 13; ++i) {
        auto *b = new QPushButton(bar);
        b->setObjectName(QLatin1String(names[i]));
        b->setMinimumSize(31, 31);
        b->setMaximumWidth(28);
        gridLayout->addWidget(b, 0, i);
        *slots_[i] = b;
        buttons.append(b);
    }
    retranslateUi(bar);
}

// The view and move buttons get tooltips only, since setButtonStyle() gives them icons. The
// Chinese texts are also the lookup keys for the translations: a changed text no longer finds its
// translated entry.
void Ui_Quick3DOperationBar::retranslateUi(QWidget *bar)
{
    bar->setWindowTitle(QStringLiteral("Form"));
    SaveBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "保存当前项目"));
    SaveAsBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "将当前项目另存为新文件"));
    Render3DBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到正常渲染模式"));
    Render3DBtn->setText(QCoreApplication::translate("Quick3DOperationBar", "正常"));
    FrameItemBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "仅显示模型外框"));
    FrameItemBtn->setText(QCoreApplication::translate("Quick3DOperationBar", "外框"));
    PointCloudBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到点云显示模式"));
    PointCloudBtn->setText(QCoreApplication::translate("Quick3DOperationBar", "点云"));
    View3DBackBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到后视图"));
    View3DFontBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到前视图"));
    View3DLeftBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到左视图"));
    View3DRightBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到右视图"));
    View3DTopBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到上视图"));
    View3DBottomBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "切换到底视图"));
    View3DGridBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "显示/隐藏网格"));
    View3DMoveBtn->setToolTip(QCoreApplication::translate("Quick3DOperationBar", "进入移动模式"));
}

Quick3DOperationBar::Quick3DOperationBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Quick3DOperationBar)
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    // Comes before setButtonStyle(), which also sets the icon size of the popup's buttons and
    // finds them only once they exist.
    initMoveWidget();
    // Hidden buttons keep their place in the buttons list, so the positions used by
    // initButtonGroup() still hold.
    for (QPushButton *b : {ui->SaveBtn, ui->SaveAsBtn, ui->Render3DBtn, ui->FrameItemBtn, ui->PointCloudBtn,
                           ui->View3DGridBtn})
        b->hide();
    // The starting state is the top view: face 5, which belongs to axis pair 3. No button is
    // highlighted for it yet.
    m_direction = 3;
    m_directionValue = 5;
    setButtonStyle();
    initButtonGroup();
    // setupUi() does not connect slots by name, so the slot needs this explicit connection despite
    // its on_..._clicked name.
    connect(ui->View3DMoveBtn, &QPushButton::clicked, this, &Quick3DOperationBar::on_View3DMoveBtn_clicked);
    for (int v = 1; v <= 6; ++v)
        connect(viewButton(v), &QPushButton::clicked, this, [this, v] { applyView(v); });
}

Quick3DOperationBar::~Quick3DOperationBar()
{
    // Frees only the structure that holds the pointers; the buttons are child widgets of the bar
    // and go with it.
    delete ui;
}

QString Quick3DOperationBar::getNormalButtonStyle()
{
    return QStringLiteral("QWidget#Quick3DOperationBar{background-color: rgb(255, 255, 255);}QPushButton{   "
                          "border-radius: 3px 3px 3px 3px;   background-color: white;}QPushButton:hover{   "
                          "background-color: #cceefa;}QPushButton:pressed{   background-color: #bbe8f1;}");
}

// Hover and pressed use the same colour as the resting state, so a selected button does not react
// to the mouse.
QString Quick3DOperationBar::getSelectedButtonStyle()
{
    return QStringLiteral("QWidget#Quick3DOperationBar{background-color: rgb(255, 255, 255);}QPushButton{   "
                          "border-radius: 3px 3px 3px 3px;   background-color: #a1ffd8;}QPushButton:hover{   "
                          "background-color: #a1ffd8;}QPushButton:pressed{   background-color: #a1ffd8;}");
}

void Quick3DOperationBar::initMoveWidget()
{
    // The tool window flag makes the popup a window of its own, placed in screen coordinates,
    // while the parent still owns it.
    m_moveWidget = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint);
    m_moveWidget->setObjectName(QStringLiteral("moveWidget"));
    m_moveWidget->resize(300, 200);
    m_moveWidget->setStyleSheet(QLatin1String(kPopupStyle));
    auto *grid = new QGridLayout(m_moveWidget);

    // Builds one titled box with an axis row above and the editor with its action button below. It
    // fills the caller's axes array and returns the box and the button, which the caller connects.
    auto buildGroup = [this](const QString &title, QRadioButton **axes, const QString &caption, QWidget *editor,
                             const QString &buttonName, const QString &buttonText) {
        auto *group = new QGroupBox(title, m_moveWidget);
        auto *v = new QGridLayout(group);
        auto *row = new QHBoxLayout;
        const char *axisNames[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            // Radio buttons with the same parent exclude each other, so each box has its own axis
            // choice: moving along X and rotating about Z can be set side by side.
            axes[i] = new QRadioButton(QLatin1String(axisNames[i]), group);
            row->addWidget(axes[i]);
        }
        axes[0]->setChecked(true);
        v->addLayout(row, 0, 0);
        auto *lower = new QHBoxLayout;
        lower->addWidget(new QLabel(caption, group), 2);
        // The editor is created without a parent; from here the box owns it.
        editor->setParent(group);
        editor->setMinimumHeight(31);
        lower->addWidget(editor, 7);
        lower->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
        auto *button = new QPushButton(buttonText, group);
        button->setObjectName(buttonName);
        button->setMinimumSize(61, 31);
        button->setIconSize(QSize(32, 28));
        lower->addWidget(button);
        v->addLayout(lower, 1, 0);
        return std::make_pair(group, button);
    };
    m_moveStep = new QLineEdit(QStringLiteral("10"));
    m_moveStep->setObjectName(QStringLiteral("moveStepLineEdit"));
    const auto move = buildGroup(tr("移动"), m_moveAxis, tr("步距"), m_moveStep, QStringLiteral("moveBtn"), tr("移动"));
    m_moveGroup = move.first;
    m_angle = new QComboBox;
    // onRotateClicked() reads these texts back as whole numbers, so an entry with a unit sign
    // would turn into 0.
    m_angle->addItems({QStringLiteral("90"), QStringLiteral("-90")});
    const auto rotate =
        buildGroup(tr("旋转"), m_rotateAxis, tr("角度"), m_angle, QStringLiteral("rotateBtn"), tr("旋转"));
    m_rotateGroup = rotate.first;
    grid->addWidget(m_moveGroup, 0, 0);
    grid->addWidget(m_rotateGroup, 1, 0);
    connect(move.second, &QPushButton::clicked, this, &Quick3DOperationBar::onMoveClicked);
    connect(rotate.second, &QPushButton::clicked, this, &Quick3DOperationBar::onRotateClicked);
    m_moveWidget->hide();
}

void Quick3DOperationBar::setButtonStyle()
{
    for (int v = 1; v <= 6; ++v)
        viewButton(v)->setIcon(viewIcon(v));
    ui->View3DMoveBtn->setIcon(moveIcon());
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setIconSize(QSize(32, 28));
        if (!isPopupAction(b))
            b->setStyleSheet(QLatin1String(kInitialStyle));
    }
}

void Quick3DOperationBar::initButtonGroup()
{
    // Positions 2 to 12 run from Render3DBtn to View3DMoveBtn; the two save buttons stay outside
    // and never take part in the highlighting. The move button is added last, and
    // onButtonGroupClicked() relies on that.
    for (int i = 2; i <= 12; ++i)
        m_buttonGroup->addButton(ui->buttons.at(i));
    connect(m_buttonGroup, &QButtonGroup::buttonClicked, this, &Quick3DOperationBar::onButtonGroupClicked);
}

QPushButton *Quick3DOperationBar::viewButton(int value) const
{
    switch (value) {
    case 1: return ui->View3DBackBtn;
    case 2: return ui->View3DFontBtn;
    case 3: return ui->View3DLeftBtn;
    case 4: return ui->View3DRightBtn;
    case 5: return ui->View3DTopBtn;
    case 6: return ui->View3DBottomBtn;
    default: return nullptr;
    }
}

// Turns the domain to the face and stores it. Without a domain the value is still stored, but no
// view turns. The highlight and m_direction are left to the callers.
void Quick3DOperationBar::applyView(int value)
{
    if (m_domain) {
        switch (value) {
        case 1: m_domain->setBack(); break;
        case 2: m_domain->setFront(); break;
        case 3: m_domain->setLeft(); break;
        case 4: m_domain->setRight(); break;
        case 5: m_domain->setTop(); break;
        case 6: m_domain->setBottom(); break;
        default: return;
        }
    }
    m_directionValue = value;
}

// Runs after the clicked button's own clicked handlers, so applyView() has already stored the new
// face when sendChangeView goes out.
void Quick3DOperationBar::onButtonGroupClicked(QAbstractButton *button)
{
    const QString normal = getNormalButtonStyle();
    for (QAbstractButton *b : m_buttonGroup->buttons()) {
        if (isPopupAction(b)) {
            BAR_LOG.debug() << "跳过" << b->objectName();
            continue;
        }
        if (b != button) {
            b->setStyleSheet(normal);
            continue;
        }
        // The move button is not a view: its own slot has already set its style and the popup, so
        // this leaves without touching m_direction or emitting sendChangeView. As it is last in
        // the group, the other buttons have been set back to normal by now.
        if (b == ui->View3DMoveBtn)
            return;
        // Choosing another button ends move mode; clearing the flag keeps changeEvent() from
        // bringing the popup back.
        if (m_moveWidget->isVisible()) {
            ui->View3DMoveBtn->setStyleSheet(QLatin1String(kMoveBtnNormal));
            m_moveWidget->hide();
            m_moveMode = false;
        }
        b->setStyleSheet(getSelectedButtonStyle());
    }
    // Render, frame, point cloud and grid buttons match no branch and keep the current axis pair.
    if (button == ui->View3DFontBtn || button == ui->View3DBackBtn)
        m_direction = 1;
    else if (button == ui->View3DLeftBtn || button == ui->View3DRightBtn)
        m_direction = 2;
    else if (button == ui->View3DTopBtn || button == ui->View3DBottomBtn)
        m_direction = 3;
    BAR_LOG.debug() << "视角方向" << m_direction;
    emit sendChangeView();
}

// Adds the step to the offset of the checked axis and sends all three totals, not the single step:
// two moves of 10 along X send 10, then 20. Text that is no number changes nothing and sends
// nothing. The totals run on until resetMoveState().
void Quick3DOperationBar::onMoveClicked()
{
    bool ok = false;
    const double step = DecimalInput::toDouble(m_moveStep->text(), &ok);
    if (!ok)
        return;
    // Offsets are whole numbers and the sum is cut toward zero: 10 plus 2.7 gives 12, and -3 plus
    // 0.5 gives -2.
    auto add = [step](int &offset) { offset = int(std::trunc(double(offset) + step)); };
    if (m_moveAxis[0]->isChecked())
        add(m_moveX);
    else if (m_moveAxis[1]->isChecked())
        add(m_moveY);
    else if (m_moveAxis[2]->isChecked())
        add(m_moveZ);
    emit sendmoveView(m_moveX, m_moveY, m_moveZ);
}

void Quick3DOperationBar::onRotateClicked()
{
    const int angle = m_angle->currentText().toInt();
    int axis = 0;
    for (int i = 0; i < 3; ++i)
        if (m_rotateAxis[i]->isChecked())
            axis = i + 1;
    if (axis == 0)
        return;
    // Unlike the move offsets, the angle is the single turn just asked for, with the axis as 1, 2
    // or 3 for X, Y or Z; no running total is kept here.
    emit sendrotateView(axis, angle);
}

// Does from code what a click on a view button does. A value outside 1 to 6 clears the highlight
// and leaves the direction as it was, but sendChangeView is still emitted.
void Quick3DOperationBar::setViewDirection(int value)
{
    const QString normal = getNormalButtonStyle();
    for (QAbstractButton *b : m_buttonGroup->buttons())
        if (!isPopupAction(b))
            b->setStyleSheet(normal);
    if (value >= 1 && value <= 6) {
        applyView(value);
        viewButton(value)->setStyleSheet(getSelectedButtonStyle());
        // Integer division maps faces to axis pairs: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give
        // 3, the same pairs as in onButtonGroupClicked().
        m_direction = (value + 1) / 2;
    }
    emit sendChangeView();
}

// Changes the highlight and the axis pair only: the domain is not turned, m_directionValue stays
// and no signal goes out.
void Quick3DOperationBar::setTopViewButtonChecked()
{
    const QString normal = getNormalButtonStyle();
    for (int v = 1; v <= 6; ++v)
        viewButton(v)->setStyleSheet(v == 5 ? getSelectedButtonStyle() : normal);
    m_direction = 3;
}

void Quick3DOperationBar::restartButtonStyle()
{
    const QString normal = getNormalButtonStyle();
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (isPopupAction(b)) {
            BAR_LOG.debug() << "跳过" << b->objectName();
            continue;
        }
        b->setStyleSheet(normal);
    }
}

// Resets values only. Button colours and a visible popup stay as they are; restartButtonStyle()
// and setMoveWidgetVisible() deal with those.
void Quick3DOperationBar::resetDirection()
{
    m_direction = 3;
    m_directionValue = 5;
    m_moveMode = false;
}

void Quick3DOperationBar::resetMoveState()
{
    m_moveX = m_moveY = m_moveZ = 0;
}

// Shows the popup only when move mode is on. Hiding it leaves m_moveMode set, so a later call with
// true brings it back; with the mode off, true hides it as well.
void Quick3DOperationBar::setMoveWidgetVisible(bool visible)
{
    if (!m_moveMode || !visible) {
        m_moveWidget->hide();
        return;
    }
    m_moveWidget->show();
    updateMoveWidgetPos();
}

void Quick3DOperationBar::updateMoveWidgetPos()
{
    const QPoint p = mapToGlobal(QPoint(0, 0));
    // At the set-up width of 422 the popup starts at the bar's left edge, since 422 / 2 - 211 is
    // 0. A bar 622 wide at screen position (100, 50) puts it at x = 100 + 311 - 211 = 200 and y =
    // 90.
    m_moveWidget->move(p.x() + width() / 2 - 211, p.y() + 40);
}

void Quick3DOperationBar::on_View3DMoveBtn_clicked()
{
    // Visibility decides here, not m_moveMode: if the popup was hidden while the mode stayed on,
    // the next click shows it again instead of ending the mode.
    if (!m_moveWidget->isVisible()) {
        ui->View3DMoveBtn->setStyleSheet(getSelectedButtonStyle());
        m_moveWidget->show();
        updateMoveWidgetPos();
        m_moveMode = true;
    } else {
        ui->View3DMoveBtn->setStyleSheet(QLatin1String(kMoveBtnNormal));
        m_moveWidget->hide();
        m_moveMode = false;
    }
}

void Quick3DOperationBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // While move mode is on, each change event, such as a style or language change, shows the
    // popup again and places it by the bar's current position.
    if (m_moveMode && m_moveWidget) {
        m_moveWidget->show();
        updateMoveWidgetPos();
    }
}
