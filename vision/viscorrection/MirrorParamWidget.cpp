/*
 * Builds the galvo settings dialog and passes its changes on as signals. The constructor creates
 * the boxes, the size field and the buttons, names them, and lets connectSlotsByName tie them to
 * the on_ slots, which emit the new state straight away. The OK button therefore only hides the
 * window. The check boxes are themselves the stored state: the getters read them, and
 * setMirrorParams writes them silently.
 */
#include "MirrorParamWidget.h"

#include "DecimalInput.h"
#include "OkulonResources.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <limits>

#include "widgets/VisionPrompt.h"

namespace {

const char *const kStyle =
    "QWidget{background-color:white;font-size:13px;}"
    "QPushButton{border:none;border-radius:3px;background-color:#158cc5;color:white;}"
    "QPushButton:hover{background-color:#02b5ec;}"
    "QPushButton:pressed{background-color:#106c96;}"
    "QLineEdit,QComboBox{border:1px solid rgb(190,190,190);border-radius:3px;padding-left:10px;}";

// The nine-point numbering.
QPixmap ninePoints()
{
    // A path under :/ resolves only in registered resources, so this call comes before the pixmap
    // is loaded.
    initOkulonResources();
    return QPixmap(":/image/icon_sources/NinePoints.png");
}

} // namespace

MirrorParamWidget::MirrorParamWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("MirrorParamWidget");
    resize(470, 470);
    // The limit equals the initial size, so the dialog cannot be enlarged.
    setMaximumSize(470, 470);
    setStyleSheet(kStyle);

    auto *top = new QGridLayout(this);
    top->setObjectName("gridLayout_5");
    auto *pattern = new QGroupBox(tr("标刻测试图形3*3"), this);
    pattern->setObjectName("groupBox");
    pattern->setMinimumHeight(300);
    auto *patternGrid = new QGridLayout(pattern);
    patternGrid->setObjectName("gridLayout");
    patternGrid->setContentsMargins(2, 0, 2, 6);
    m_picture = new QLabel(pattern);
    m_picture->setObjectName("label");
    m_picture->setAlignment(Qt::AlignCenter);
    patternGrid->addWidget(m_picture, 0, 0);
    top->addWidget(pattern, 0, 0);

    auto *row = new QHBoxLayout;
    row->setObjectName("horizontalLayout");
    row->setSpacing(10);
    auto *switches = new QGroupBox(tr("设置振镜参数"), this);
    switches->setObjectName("groupBox_2");
    // Puts a control at a fixed position in the group box, which becomes its parent and owner. The
    // object name matters for the check boxes, because the slot connection relies on it.
    auto place = [switches](QWidget *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(name);
        w->setParent(switches);
        w->setGeometry(x, y, width, height);
    };
    place(new QLabel(tr("XY交换")), "label_2", 20, 26, 101, 16);
    place(m_xy = new QCheckBox, "checkBox_XY", 130, 30, 16, 16);
    place(new QLabel(tr("X反向")), "label_3", 20, 60, 101, 16);
    place(m_x = new QCheckBox, "checkBox_X", 130, 60, 16, 16);
    place(new QLabel(tr("Y反向")), "label_4", 20, 100, 101, 16);
    place(m_y = new QCheckBox, "checkBox_Y", 130, 100, 16, 16);
    switches->setMinimumHeight(130);
    row->addWidget(switches, 3);

    auto *side = new QGridLayout;
    side->setObjectName("gridLayout_2");
    auto *sizeLabel = new QLabel(tr("标刻图形大小"), this);
    sizeLabel->setObjectName("label_5");
    side->addWidget(sizeLabel, 0, 0);
    m_size = new QLineEdit("100", this);
    m_size->setObjectName("lineEdit");
    m_size->setMinimumHeight(25);
    m_size->setValidator(DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), m_size));
    side->addWidget(m_size, 1, 0);
    auto *mark = new QPushButton(tr("标刻测试图形"), this);
    mark->setObjectName("MarkTestBtn");
    mark->setMinimumHeight(41);
    side->addWidget(mark, 2, 0);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName("OKBtn");
    ok->setMinimumHeight(41);
    side->addWidget(ok, 3, 0);
    row->addLayout(side, 2);
    top->addLayout(row, 1, 0);

    setWindowModality(Qt::ApplicationModal);
    // Makes this a window of its own even when a parent is given.
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("设置振镜参数"));
    // Matches slots named on_<object name>_<signal> with existing children, so it must follow the
    // creation and naming of all controls. Renaming a control without its slot silently drops the
    // connection.
    QMetaObject::connectSlotsByName(this);
}

void MirrorParamWidget::setMirrorParams(bool xy, bool x, bool y)
{
    for (auto [box, on] : {std::pair{m_xy, xy}, std::pair{m_x, x}, std::pair{m_y, y}}) {
        // Blocking the box keeps stateChanged from reaching the on_checkBox slots, which would
        // emit the values just set from outside.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
}

void MirrorParamWidget::setDisplayImg()
{
    // The picture is scaled to the label's present size, so call this once the layout has sized
    // the label; a later resize does not rescale it.
    const QSize size = m_picture->size();
    m_picture->setPixmap(ninePoints().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->setAlignment(Qt::AlignCenter);
}

bool MirrorParamWidget::isXYChange() const
{
    return m_xy->isChecked();
}

QPoint MirrorParamWidget::GetMirrorRotationDirection() const
{
    // These are factors for the two axes: with only the X box checked the result is (-1, 1). The
    // swap of X and Y is not included and has to be read from isXYChange.
    return QPoint(m_x->isChecked() ? -1 : 1, m_y->isChecked() ? -1 : 1);
}

void MirrorParamWidget::on_MarkTestBtn_clicked()
{
    int size = 0;
    // Text that does not parse ends in a prompt, and no mark request is sent.
    if (!DecimalInput::parseWhole(m_size->text(), size)) {
        VisionPrompt::show(tr("场镜大小格式有误"));
        return;
    }
    emit sendMarkTestImg(size);
}

void MirrorParamWidget::on_OKBtn_clicked()
{
    hide();
}

void MirrorParamWidget::on_checkBox_XY_stateChanged(int state)
{
    emit sendXY(state == Qt::Checked);
}

void MirrorParamWidget::on_checkBox_X_stateChanged(int state)
{
    emit sendX(state == Qt::Checked);
}

void MirrorParamWidget::on_checkBox_Y_stateChanged(int state)
{
    emit sendY(state == Qt::Checked);
}
