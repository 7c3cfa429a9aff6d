/*
 * Shows an application-modal form of outline settings and keeps a matching preview outline of the
 * first selected object in the scene. The option and text handlers store their value in a member
 * and call rebuildPreview(), which asks the Gravcore service for a new preview item and drops the
 * old one. The preview item belongs to the form, so OK, Cancel, closing and destruction all go
 * through removePreview(). OK also emits the stored values, but only if a preview existed. Slots
 * are connected by object name, so the names given in buildForm() are part of the wiring.
 */
#include "TopCommonWindows/OutlineParamWidget.h"

#include "DecimalInput.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// The preview's layer follows the selected object's light value: nonzero uses this one, zero the
// next.
constexpr int kRedLightLayer = 258;
constexpr int kBlueLightLayer = 259;

// The # selectors match object names, so a name changed in buildForm() loses its styling here.
const char kStyle[] =
    "QWidget#OutlineParamWidget{background-color: white;}"
    "QRadioButton::indicator{width:14px;height:14px;border-radius:7px;border:1px solid #c6c6c6;}"
    "QRadioButton::indicator:checked{background-color:#158cc5;border:1px solid #158cc5;}"
    "QLineEdit{border:1px solid #c6c6c6;border-radius:4px;}"
    "QLineEdit:focus{border:1px solid #158cc5;}"
    "QPushButton#OKBtn{background-color:#158cc5;color:white;border:none;border-radius:4px;}"
    "QPushButton#OKBtn:hover{background-color:#02b5ec;}"
    "QPushButton#OKBtn:pressed{background-color:#106c96;}"
    "QPushButton#CancelBtn{background-color:white;color:#158cc5;border:1px solid #158cc5;border-radius:4px;}"
    "QPushButton#CancelBtn:hover{background-color:#158cc5;color:white;}"
    "QPushButton#CancelBtn:pressed{background-color:#106c96;color:white;}";

double outlineNumberOrZero(const QString &text)
{
    return DecimalInput::toDouble(text);
}

} // namespace

OutlineParamWidget::OutlineParamWidget(QWidget *parent)
    : QWidget(parent)
{
    // The controls must exist before the calls below touch them. m_lib is still null at this
    // point, so a rebuildPreview() would return at once.
    buildForm();
    setWindowModality(Qt::ApplicationModal);
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    // Looked up in the QWidget translation context, unlike the tr() texts in buildForm(), which
    // use this class's own context.
    setWindowTitle(QWidget::tr("轮廓"));
    setRBtnExclusive();
    // A widget with a parent is embedded in it by default; the Dialog flag makes this a window of
    // its own.
    setWindowFlags(Qt::Dialog);
    initWidget();
    initLineEdit();
    // With these two buttons hidden, a user can pick only direction codes 1 and 3.
    m_inRB->hide();
    m_innerDoubleRB->hide();
}

// Covers deletion without a close event. If a preview is left, m_lib must still be alive here.
OutlineParamWidget::~OutlineParamWidget()
{
    removePreview();
}

void OutlineParamWidget::buildForm()
{
    setObjectName(QStringLiteral("OutlineParamWidget"));
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    resize(455, 209);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    auto radio = [this](const char *name, const QString &text) {
        auto *b = new QRadioButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto *corners = new QHBoxLayout;
    corners->setObjectName(QStringLiteral("horizontalLayout_3"));
    corners->setContentsMargins(40, 0, 0, 0);
    m_squareRB = radio("AngleSquareRB", tr("方角"));
    m_roundRB = radio("RoundedAngleRB", tr("圆角"));
    m_rightRB = radio("RightAngleRB", tr("直角"));
    for (QRadioButton *b : {m_squareRB, m_roundRB, m_rightRB})
        corners->addWidget(b);
    grid->addLayout(corners, 0, 0);

    auto *directions = new QHBoxLayout;
    directions->setObjectName(QStringLiteral("horizontalLayout_2"));
    directions->setContentsMargins(40, 0, 0, 0);
    m_inRB = radio("TurnInRB", tr("向内"));
    m_outRB = radio("TurnOutRB", tr("向外"));
    m_outerDoubleRB = radio("ExternalDoubleRB_2", tr("外双"));
    m_innerDoubleRB = radio("InnerDoubleRB", tr("内双"));
    for (QRadioButton *b : {m_inRB, m_outRB, m_outerDoubleRB, m_innerDoubleRB})
        directions->addWidget(b);
    grid->addLayout(directions, 1, 0);

    auto *fields = new QGridLayout;
    fields->setObjectName(QStringLiteral("gridLayout"));
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_distanceEdit = new QLineEdit(this);
    m_distanceEdit->setObjectName(QStringLiteral("IOBorderLineEdit"));
    m_spacingEdit = new QLineEdit(this);
    m_spacingEdit->setObjectName(QStringLiteral("OffsetLineEdit"));
    for (QLineEdit *e : {m_distanceEdit, m_spacingEdit})
        e->setFixedHeight(31);
    fields->addWidget(label("label_2", tr("边框偏移大小")), 0, 0);
    fields->addWidget(m_distanceEdit, 0, 1);
    fields->addWidget(label("label_3", QStringLiteral("mm")), 0, 2);
    fields->addWidget(label("label", tr("内外框距离")), 1, 0);
    fields->addWidget(m_spacingEdit, 1, 1);
    fields->addWidget(label("label_4", QStringLiteral("mm")), 1, 2);
    fields->setColumnStretch(0, 4);
    fields->setColumnStretch(1, 12);
    fields->setColumnStretch(2, 1);
    grid->addLayout(fields, 2, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton *b : {ok, cancel}) {
        b->setMinimumSize(111, 41);
        b->setMaximumHeight(41);
    }
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0);
    setStyleSheet(QLatin1String(kStyle));
    // Connects on_OKBtn_clicked() to the clicked signal of the child named OKBtn, and so on. It
    // therefore has to run after the children are created and named.
    QMetaObject::connectSlotsByName(this);
}

// Radio buttons under one parent exclude each other by default, so without two groups choosing a
// corner style would uncheck the direction.
void OutlineParamWidget::setRBtnExclusive()
{
    auto *cornerGroup = new QButtonGroup(this);
    for (QRadioButton *b : {m_squareRB, m_roundRB, m_rightRB})
        cornerGroup->addButton(b);
    auto *directionGroup = new QButtonGroup(this);
    for (QRadioButton *b : {m_inRB, m_outRB, m_outerDoubleRB, m_innerDoubleRB})
        directionGroup->addButton(b);
    m_squareRB->setChecked(true);
}

void OutlineParamWidget::initLineEdit()
{
    auto *validator = DecimalInput::validator(false, 2, this);
    m_distanceEdit->setValidator(validator);
    m_spacingEdit->setValidator(validator);
}

void OutlineParamWidget::initWidget()
{
    m_offset = 1.0;
    m_cornerType = 0;
    m_direction = 0;
    m_spacing = 0.0;
    m_previewItem = nullptr;
    m_squareRB->setChecked(true);
    m_outRB->setChecked(true);
    // setChecked() emits no clicked signal, so the handler is called by hand. It moves m_direction
    // from 0 to 1, disables the spacing field and builds a preview if something is selected.
    on_TurnOutRB_clicked();
    {
        // Unblocked, setText() on the distance field could emit textChanged and rebuild the
        // preview once more. The spacing field is wired to textEdited, which setText() does not
        // emit, so m_spacing is set directly above.
        const QSignalBlocker a(m_distanceEdit);
        const QSignalBlocker b(m_spacingEdit);
        m_distanceEdit->setText(QStringLiteral("1"));
        m_spacingEdit->setText(QStringLiteral("0"));
    }
    m_spacingEdit->setEnabled(false);
    if (m_lib && !m_lib->selectedItems().isEmpty()) {
        qDebug() << "TopCommonWindows/OutlineParamWidget" << "offset:" << m_offset;
        rebuildPreview();
    }
}

// Only the first key of the selection map gets a preview, even when several objects are selected.
// With an empty selection the current preview stays as it is.
void OutlineParamWidget::rebuildPreview()
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    QGraphicsItem *old = m_previewItem;
    m_previewItem = m_lib->setItemOffset(selection.firstKey(), old, m_offset, m_cornerType, m_direction,
                                         m_spacing);
    // The facade only takes the old preview out of the scene, and keeps it there when it makes no
    // new one: either way it is ours to remove and delete.
    if (old && old != m_previewItem) {
        m_lib->removeSceneItem(old);
        delete old;
    }
    if (m_previewItem)
        setOutLineColor();
}

// May be called repeatedly: the pointer is cleared after the delete, so OK followed by
// closeEvent() and the destructor deletes the item once.
void OutlineParamWidget::removePreview()
{
    if (!m_previewItem)
        return;
    if (m_lib)
        m_lib->removeSceneItem(m_previewItem);
    delete m_previewItem;
    m_previewItem = nullptr;
}

void OutlineParamWidget::setOutLineColor()
{
    if (!m_lib || !m_previewItem)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    // Taken from the first selected object, the one the preview was built from. A light of 0 gives
    // layer 259 and light 0; a light of 3 gives layer 258 and light 1.
    const int light = selection.first().markParam.light;
    MARK_PARAM m = m_lib->getBaseParam(m_previewItem);
    m_lib->setIndexLayer(m_previewItem, light != 0 ? kRedLightLayer : kBlueLightLayer);
    m.light = light != 0 ? 1 : 0;
    m_lib->setBaseParam(m_previewItem, m);
}

// The corner and direction codes go unchanged to setItemOffset() and, as doubles, to
// sendOutLineParam(), so both receivers must read them the same way.
void OutlineParamWidget::on_AngleSquareRB_clicked()
{
    m_cornerType = 0;
    rebuildPreview();
}

void OutlineParamWidget::on_RoundedAngleRB_clicked()
{
    m_cornerType = 1;
    rebuildPreview();
}

void OutlineParamWidget::on_RightAngleRB_clicked()
{
    m_cornerType = 2;
    rebuildPreview();
}

void OutlineParamWidget::on_TurnInRB_clicked()
{
    m_direction = 0;
    rebuildPreview();
}

// Disabling the field does not reset m_spacing: a value typed for the outer double line is still
// passed on afterwards.
void OutlineParamWidget::on_TurnOutRB_clicked()
{
    m_direction = 1;
    m_spacingEdit->setEnabled(false);
    rebuildPreview();
}

void OutlineParamWidget::on_InnerDoubleRB_clicked()
{
    m_direction = 2;
    rebuildPreview();
}

void OutlineParamWidget::on_ExternalDoubleRB_2_clicked()
{
    m_direction = 3;
    m_spacingEdit->setEnabled(true);
    rebuildPreview();
}

// Runs on every change of the text, so the preview follows each keystroke.
void OutlineParamWidget::on_IOBorderLineEdit_textChanged(const QString &text)
{
    m_offset = outlineNumberOrZero(text);
    rebuildPreview();
}

void OutlineParamWidget::on_OffsetLineEdit_textEdited(const QString &text)
{
    m_spacing = outlineNumberOrZero(text);
    rebuildPreview();
}

// Without a preview, for example when nothing was selected, the form closes and emits nothing.
void OutlineParamWidget::on_OKBtn_clicked()
{
    m_paramList.clear();
    if (m_previewItem) {
        qDebug() << "TopCommonWindows/OutlineParamWidget" << "删除对象";
        // The preview leaves the scene before the signal goes out, so a directly connected
        // receiver does not find it beside the real outline. Untouched defaults send 1, 0, 1, 0.
        removePreview();
        m_paramList << m_offset << double(m_cornerType) << double(m_direction) << m_spacing;
        qDebug() << "TopCommonWindows/OutlineParamWidget" << "偏移" << m_offset << "偏移类型" << m_cornerType
                 << "方向" << m_direction << "外边框距离" << m_spacing;
        emit sendOutLineParam(m_paramList);
    } else {
        qDebug() << "TopCommonWindows/OutlineParamWidget" << "对象为空";
    }
    close();
}

void OutlineParamWidget::on_CancelBtn_clicked()
{
    removePreview();
    close();
}

// Also reached through the title bar's close button, which runs neither button handler.
void OutlineParamWidget::closeEvent(QCloseEvent *event)
{
    removePreview();
    QWidget::closeEvent(event);
}
