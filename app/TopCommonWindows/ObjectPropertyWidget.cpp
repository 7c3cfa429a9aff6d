/*
 * Shows the position, size, proportion lock and rotation of the first selected item and writes
 * edits of them back through the Gravcore facade. A selection signal or a move of the followed
 * undo stack refreshes the fields; typing goes the other way through moveAxis, resize and rotate.
 * Two flags keep these directions apart: m_isUpdating stops a refresh from being taken as an edit,
 * and m_applying stops an edit from refreshing the field being typed in. Records hold an item's
 * centre, while X and Y show one of nine anchor points of its box, so the anchor offset is added
 * for display and subtracted from typed values. applyScale resizes the controls from recorded base
 * sizes.
 */
#include "TopCommonWindows/ObjectPropertyWidget.h"

#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "Globals.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QUndoStack>

#include <cmath>

namespace {

const char kSource[] = "TopCommonWindows/ObjectPropertyWidget";
// The objType that on_LockCheckBox_stateChanged treats as a group, passing the lock on to its
// leaves.
constexpr int kGroupKind = 18;
// The widest text a number field must show whole.
const QString kWidestNumber = QStringLiteral("-8888.888");

// Shared by all instances of the widget: the first applyScale call of the process records base
// sizes whatever the properties already hold.
bool s_baseSizesRecorded = false;

// A length reduced to the two decimals the fields show, in single precision as the facade keeps it.
double twoDecimals(double v)
{
    // Goes through text to round in decimal: 12.346 becomes "12.35" and then the float nearest to
    // it, about 12.3500004. Both conversions use the C locale, so the user's decimal separator
    // plays no part.
    return double(QString::number(v, 'f', 2).toFloat());
}

// A size as its field shows it: the two decimals the field takes, so that Return on a shown size
// is an edit the validator accepts.
QString shownSize(double v)
{
    return DecimalInput::general(twoDecimals(v));
}

bool parse(const QString &text, double &value)
{
    return DecimalInput::parse(text, value);
}

} // namespace

// buildForm has to come first, since the later steps use its controls. The facade may be null, in
// which case the fields stay disabled and the edit methods return early.
ObjectPropertyWidget::ObjectPropertyWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // The cast is unchecked, so the object registered under this name must really be a Gravcore;
    // the same holds for the settings below.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    InitLineEdit();
    // Starts from the application-wide anchor, which chooseAnchor keeps in step; EnableControl
    // then checks the matching radio button.
    m_azimuth = azimuth;
    m_strideLabel->hide();
    m_stride->hide();
    if (m_lib)
        connect(m_lib, &Gravcore::itemSelected, this, &ObjectPropertyWidget::onSelection);
    // Leaving a field ends its typing session: the next edit there is an undo step of its own.
    for (QWidget *field : {static_cast<QWidget *>(m_x), static_cast<QWidget *>(m_y)})
        connect(static_cast<QLineEdit *>(field), &QLineEdit::editingFinished, this, &ObjectPropertyWidget::finishFieldEdit);
    connect(m_angle, &QDoubleSpinBox::editingFinished, this, &ObjectPropertyWidget::finishFieldEdit);
    EnableControl();
    m_angle->setDecimals(3);
    // Without keyboard tracking the spin box reports a typed value when the edit is committed, not
    // at each key. The inner line edit connected below supplies the key-by-key changes.
    m_angle->setKeyboardTracking(false);
    // textEdited fires for user input but not for setValue, so a refresh of the angle does not
    // come back through this connection.
    if (auto *inner = m_angle->findChild<QLineEdit *>())
        connect(inner, &QLineEdit::textEdited, this, &ObjectPropertyWidget::on_AngleSpinBoxTextEdited);
    else
        qWarning() << kSource << "找不到 QDoubleSpinBox 内部的 QLineEdit！";
    ScreenScaleManager::instance()->registerWidget(this);
}

// Pairs with registerWidget in the constructor, so the manager does not keep a pointer to a
// destroyed widget.
ObjectPropertyWidget::~ObjectPropertyWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// Builds the strip from left to right. The object names are part of the behaviour, because the
// slots are bound by them in the last step.
void ObjectPropertyWidget::buildForm()
{
    setObjectName(QStringLiteral("ObjectPropertyWidget"));
    // The qualifier is needed: this class has its own resize(bool), which hides the base method.
    QWidget::resize(667, 74);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Tight gaps: the strip shares one line with the fill bar and the connection panel at 1366 wide.
    row->setSpacing(2);
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setMinimumHeight(15);
        return l;
    };
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        // A starting width, which applyScale records as the base; updateAdaptiveStyle later widens
        // the field to fit its longest number.
        e->setFixedWidth(61);
        e->setMinimumHeight(20);
        return e;
    };
    // Lays out two label, field and unit triples as two rows of one grid, so that their columns
    // line up.
    auto pair = [&](QLabel *l1, QLineEdit *e1, QLabel *u1, QLabel *l2, QLineEdit *e2, QLabel *u2) {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(2);
        g->addWidget(l1, 0, 0);
        g->addWidget(e1, 0, 1);
        g->addWidget(u1, 0, 2);
        g->addWidget(l2, 1, 0);
        g->addWidget(e2, 1, 1);
        g->addWidget(u2, 1, 2);
        row->addLayout(g);
    };
    m_x = edit("XpLineEdit");
    m_y = edit("YpLineEdit");
    pair(label("label", tr("X位置")), m_x, label("label_3", QStringLiteral("mm")), label("label_2", tr("Y位置")), m_y,
         label("label_4", QStringLiteral("mm")));
    m_lock = new QCheckBox(this);
    m_lock->setObjectName(QStringLiteral("LockCheckBox"));
    m_lock->setMaximumWidth(25);
    row->addWidget(m_lock);
    m_width = edit("WidthlineEdit");
    m_height = edit("HeightLineEdit");
    pair(label("label_5", tr("宽度")), m_width, label("label_7", QStringLiteral("mm")), label("label_6", tr("高度")),
         m_height, label("label_8", QStringLiteral("mm")));
    m_anchorGrid = new QGridLayout;
    m_anchorGrid->setObjectName(QStringLiteral("gridLayout"));
    m_anchorGrid->setContentsMargins(5, 0, 5, 0);
    m_anchorGrid->setSpacing(2);
    // Anchors run row by row from the top left and are numbered from 1: i = 5 is radioButton_6, in
    // row 1 and column 2. Radio buttons with the same parent exclude one another, so no button
    // group is needed.
    for (int i = 0; i < 9; ++i) {
        auto *b = new QRadioButton(this);
        b->setObjectName(QStringLiteral("radioButton_%1").arg(i + 1));
        b->setMinimumSize(18, 14);
        m_anchorGrid->addWidget(b, i / 3, i % 3);
        m_anchors[i] = b;
    }
    // setChecked does not emit clicked, so this does not go through chooseAnchor or touch the
    // settings.
    m_anchors[4]->setChecked(true);
    row->addLayout(m_anchorGrid);
    row->addWidget(label("label_9", tr("旋转")));
    m_angle = new DecimalSpinBox(this);
    m_angle->setObjectName(QStringLiteral("AngleDoubleSpinBox"));
    // setValue clamps to this range, so a rotation beyond a full turn is shown as the nearer
    // limit.
    m_angle->setRange(-360, 360);
    m_angle->setFixedWidth(121);
    m_angle->setMinimumHeight(25);
    row->addWidget(m_angle);
    m_strideLabel = label("label_10", tr("步进深度："));
    m_stride = new QLineEdit(QStringLiteral("0"), this);
    m_stride->setObjectName(QStringLiteral("lineEdit_stride"));
    row->addWidget(m_strideLabel);
    row->addWidget(m_stride);
    row->addStretch();
    // Has to stay last: it binds on_<name>_<signal> slots to children that already exist, and
    // texts set before it do not trigger the slots.
    QMetaObject::connectSlotsByName(this);
}

// One validator, owned by this widget, serves both size fields. A line edit does not emit
// editingFinished on Return while its validator rejects the text, so such a size does not reach
// resize. X and Y get no validator.
void ObjectPropertyWidget::InitLineEdit()
{
    auto *validator = DecimalInput::validator(false, 2, this);
    m_width->setValidator(validator);
    m_height->setValidator(validator);
}

void ObjectPropertyWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

// The controls that EnableControl switches on and off together; the stride field is not among
// them.
QList<QWidget *> ObjectPropertyWidget::editors() const
{
    QList<QWidget *> list{m_x, m_y, m_lock, m_width, m_height, m_angle};
    for (QRadioButton *b : m_anchors)
        list << b;
    return list;
}

// Gives the offset from the centre of a w by h box to one of its nine anchors. For 40x20, anchor 1
// gives (-20, -10), anchor 5 gives (0, 0) and anchor 9 gives (20, 10). A number outside 1 to 9
// counts as the centre.
QPointF ObjectPropertyWidget::getOffsetByType(int anchor, double w, double h)
{
    if (anchor < 1 || anchor > 9)
        return {0, 0};
    // Subtracting 1 makes the anchor zero-based: 6 becomes 5, which is column 2 of row 1, the
    // middle of the right side.
    const int column = (anchor - 1) % 3;
    const int row = (anchor - 1) / 3;
    return {(column - 1) * w / 2, (row - 1) * h / 2};
}

QMap<int, QPointF> ObjectPropertyWidget::getOffsetMap(double w, double h)
{
    QMap<int, QPointF> map;
    for (int anchor = 1; anchor <= 9; ++anchor)
        map.insert(anchor, getOffsetByType(anchor, w, h));
    return map;
}

// Turns a centre into the anchor's position: (50, 50) with a 40x20 box and anchor 1 gives (30,
// 40). moveAxis does the reverse.
QPointF ObjectPropertyWidget::calculateNewPosition(int anchor, QPointF pos, double w, double h)
{
    return pos + getOffsetByType(anchor, w, h);
}

// Tells the facade that the current run of edits is over. resize calls it after each size change,
// and onSelection before it shows another item.
void ObjectPropertyWidget::finishFieldEdit()
{
    if (m_lib)
        m_lib->finishFieldEdit();
}

// Refreshes the fields after undo, redo and edits made elsewhere. A null stack is ignored. Each
// call adds a connection, so one stack should be passed once; this widget is the context object,
// so its destruction ends the connection.
void ObjectPropertyWidget::followUndoStack(QUndoStack *stack)
{
    if (!stack)
        return;
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        // An edit from this strip can move the undo index while it is still running. Refreshing
        // then would rewrite the text under the user's cursor.
        if (m_applying)
            return;
        // A large edit goes on over turns: the selection is read once it is whole.
        Gravcore::afterEdits(this, [this] {
            // Checked when the deferred call runs, because the selection may have changed or gone
            // since the index moved.
            if (!m_lib || m_lib->selectedItems().isEmpty())
                return;
            updateObjPointF();
            // Typed text is not the spin box's value until the edit ends: show the value whatever it is.
            if (!m_angle->hasFocus()) {
                // m_isUpdating is already false again here, so the blocker is what keeps setValue
                // from being sent back as a rotation.
                const QSignalBlocker block(m_angle);
                m_angle->setValue(m_lib->selectedItems().first().rotate);
            }
        });
    });
}

// Ends the edit run first, so typing for the new selection is not joined to that of the old one.
// The fields are filled before they are enabled; with an empty selection EnableControl clears them
// instead.
void ObjectPropertyWidget::onSelection()
{
    finishFieldEdit();
    if (m_lib && !m_lib->selectedItems().isEmpty())
        updateObjPointF();
    EnableControl();
}

void ObjectPropertyWidget::EnableControl()
{
    const bool any = m_lib && !m_lib->selectedItems().isEmpty();
    for (QWidget *w : editors())
        w->setEnabled(any);
    if (!any) {
        // X and Y react to textChanged, which clear() emits, so they need blockers. Width and
        // height react to editingFinished, which clear() does not emit.
        const QSignalBlocker bx(m_x);
        const QSignalBlocker by(m_y);
        m_x->clear();
        m_y->clear();
        m_width->clear();
        m_height->clear();
        const QSignalBlocker ba(m_angle);
        m_angle->setValue(0);
    }
    // Restores the anchor button in both states; the range test protects the array index.
    if (m_azimuth >= 1 && m_azimuth <= 9)
        m_anchors[m_azimuth - 1]->setChecked(true);
}

// Refreshes the fields from the first record of the selection map. That map is ordered by item
// pointer, so with several items selected the one shown need not be the one picked first.
void ObjectPropertyWidget::updateObjPointF()
{
    // The lock box has no signal blocker, so this flag is what makes its slot ignore setChecked
    // below. Each way out has to reset it, or later edits would be ignored.
    m_isUpdating = true;
    const auto selection = m_lib ? m_lib->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (selection.isEmpty()) {
        m_isUpdating = false;
        return;
    }
    const s_itemPropety p = selection.first();
    // Moves from the recorded centre to the chosen anchor: a 20x20 item centred at (10, 10) shows
    // 0 and 0 with anchor 1.
    QPointF shown = QPointF(p.x, p.y) + getOffsetByType(m_azimuth, p.width, p.height);
    // Rounding noise near the origin shows as 0.000, never as -0.000.
    if (std::abs(shown.x()) < 0.01)
        shown.setX(0);
    if (std::abs(shown.y()) < 0.01)
        shown.setY(0);
    // Kept unrounded as the reference against which moveAxis decides whether a typed value is a
    // change.
    m_shownPos = shown;
    {
        const QSignalBlocker bx(m_x);
        const QSignalBlocker by(m_y);
        m_x->setText(DecimalInput::display(shown.x(), 3));
        m_y->setText(DecimalInput::display(shown.y(), 3));
    }
    m_width->setText(shownSize(p.width));
    m_height->setText(shownSize(p.height));
    m_lock->setChecked(p.lock);
    // An angle being typed is left alone. The 1 is added on both sides because qFuzzyCompare works
    // relative to its arguments and is no use when one of them is 0.
    if (!m_angle->hasFocus() && !qFuzzyCompare(1 + m_angle->value(), 1 + p.rotate)) {
        const QSignalBlocker ba(m_angle);
        m_angle->setValue(p.rotate);
    }
    m_isUpdating = false;
}

// Reads the item's record afresh from the facade instead of using the copy in the selection map.
// Unlike updateObjPointF it also sets the angle while that field has the focus.
void ObjectPropertyWidget::updateObjPostion()
{
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    m_isUpdating = true;
    QGraphicsItem *item = m_lib->selectedItems().firstKey();
    const s_itemPropety p = m_lib->getItemPropety(item);
    qDebug() << kSource << "重新设置对象坐标位置";
    qDebug() << kSource << "重新设置的对象" << item;
    const QPointF pos = calculateNewPosition(m_azimuth, QPointF(p.x, p.y), p.width, p.height);
    {
        const QSignalBlocker bx(m_x);
        const QSignalBlocker by(m_y);
        m_x->setText(DecimalInput::display(pos.x(), 3));
        m_y->setText(DecimalInput::display(pos.y(), 3));
    }
    m_width->setText(shownSize(p.width));
    m_height->setText(shownSize(p.height));
    m_lock->setChecked(p.lock);
    {
        const QSignalBlocker ba(m_angle);
        m_angle->setValue(p.rotate);
    }
    m_isUpdating = false;
}

// Shows the first record of a map supplied by the caller, without asking the facade. X and Y are
// the record's own values, with no anchor offset added; an empty map leaves the fields as they
// are.
void ObjectPropertyWidget::updateObjproperties(QMap<QGraphicsItem *, s_itemPropety> map)
{
    if (map.isEmpty())
        return;
    m_isUpdating = true;
    const s_itemPropety p = map.first();
    m_width->setText(shownSize(p.width));
    m_height->setText(shownSize(p.height));
    {
        const QSignalBlocker bx(m_x);
        const QSignalBlocker by(m_y);
        m_x->setText(DecimalInput::general(p.x));
        m_y->setText(DecimalInput::general(p.y));
    }
    m_lock->setChecked(p.lock);
    if (!m_angle->hasFocus() && !qFuzzyCompare(1 + m_angle->value(), 1 + p.rotate)) {
        const QSignalBlocker ba(m_angle);
        m_angle->setValue(p.rotate);
    }
    m_isUpdating = false;
}

// Runs at each change of the X or Y text and turns the typed anchor position back into a centre.
// With a width of 40 and anchor 1 the offset is -20, so typing 30 puts the centre at 50.
void ObjectPropertyWidget::moveAxis(bool x, const QString &text)
{
    double value = 0;
    // A lone minus sign or an empty field is an unfinished entry, so the item stays put until the
    // text is a number.
    if (m_isUpdating || text.isEmpty() || text == QLatin1String("-") || !parse(text, value))
        return;
    // A text within 0.01 of the shown position counts as unchanged, so the rounding of the display
    // does not itself move the item.
    if (std::abs(value - (x ? m_shownPos.x() : m_shownPos.y())) < 0.01)
        return;
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    const s_itemPropety p = selection.first();
    const QPointF offset = getOffsetByType(m_azimuth, p.width, p.height);
    // Silences the facade's signals for all its listeners until this method returns, so its
    // itemSelected signal cannot lead back into onSelection in the middle of an edit.
    const QSignalBlocker block(m_lib);
    // Puts the old value back on leaving the scope, whichever branch is taken.
    const QScopedValueRollback applying(m_applying, true);
    if (x) {
        const double centre = value - offset.x();
        qDebug() << kSource << "--- [X Set] ---" << "User Input:" << value << " -> New Center:" << centre
                 << "preservedCenterY:" << p.y;
        // The axis that was not typed is passed with its recorded centre, so it keeps its place.
        m_lib->setItemXY(centre, p.y, true, false);
    } else {
        const double centre = value - offset.y();
        qDebug() << kSource << "--- [Y Set] ---" << "User Input:" << value << " -> New Center:" << centre;
        m_lib->setItemXY(p.x, centre, false, true);
    }
}

void ObjectPropertyWidget::on_XpLineEdit_textChanged(const QString &text)
{
    moveAxis(true, text);
}

void ObjectPropertyWidget::on_YpLineEdit_textChanged(const QString &text)
{
    moveAxis(false, text);
}

// Applies the typed width or height to the first selected item and, when its lock is set, scales
// the other side by the same ratio.
void ObjectPropertyWidget::resize(bool byWidth)
{
    if (!m_lib)
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    const s_itemPropety p = selection.first();
    QLineEdit *typed = byWidth ? m_width : m_height;
    QLineEdit *other = byWidth ? m_height : m_width;
    double value = 0;
    if (!parse(typed->text(), value))
        return;
    value = twoDecimals(value);
    // Written as a negated test so that NaN is refused as well. A typed 0.02 is also refused,
    // since its float lies just below 0.02; 0.03 is the smallest size that passes.
    if (!(value > 0.02))
        return;
    const QSignalBlocker b1(m_width);
    const QSignalBlocker b2(m_height);
    const QScopedValueRollback applying(m_applying, true);
    // Runs on both ways out below, which makes each size change an undo step of its own. Being
    // declared after applying, it is destroyed first, so finishFieldEdit still runs with
    // m_applying set.
    const auto finished = qScopeGuard([this] { finishFieldEdit(); });
    const double current = byWidth ? p.width : p.height;
    const double otherCurrent = byWidth ? p.height : p.width;
    // A current side of 0 would make the ratio a division by zero, and an infinite or NaN other
    // side would spread into the result.
    if (p.lock && current > 0 && std::isfinite(otherCurrent)) {
        // For a locked 40x20 item a typed width of 60 gives 60 / 40 * 20 = 30 as the new height.
        const double proportional = twoDecimals(value / current * otherCurrent);
        other->setText(shownSize(proportional));
        double shown = 0;
        // Reads the text back so that the size sent to the facade is the one the field shows.
        parse(other->text(), shown);
        shown = double(float(shown));
        if (byWidth)
            m_lib->setItemWH(value, shown);
        else
            m_lib->setItemWH(shown, value);
        return;
    }
    // Without the lock, or with nothing to scale from (a side of 0), only the typed side changes.
    typed->setText(shownSize(value));
    // The -1 stands for the side to be left as it is.
    if (byWidth)
        m_lib->setItemWH(value, -1);
    else
        m_lib->setItemWH(-1, value);
}

// Sizes are applied on Return or when the field loses the focus, not at each key: typing 12 would
// otherwise first scale the item to 1.
void ObjectPropertyWidget::on_WidthlineEdit_editingFinished()
{
    resize(true);
}

void ObjectPropertyWidget::on_HeightLineEdit_editingFinished()
{
    resize(false);
}

void ObjectPropertyWidget::on_LockCheckBox_stateChanged(int state)
{
    // A refresh shows the record's lock: it must not write it back, least of all to every leaf of
    // a group whose first leaf happened to be locked.
    if (m_isUpdating || !m_lib || (state != Qt::Unchecked && state != Qt::Checked))
        return;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return;
    // The partly checked state was filtered out above, so anything but checked means unlocked
    // here.
    const bool on = state == Qt::Checked;
    QGraphicsItem *item = selection.firstKey();
    // A group passes the lock to each item that getGroupSingleItems returns; otherwise it goes to
    // the first selected item alone.
    if (selection.first().objType == kGroupKind) {
        for (QGraphicsItem *leaf : m_lib->getGroupSingleItems(item))
            m_lib->setItemWHLock(leaf, on);
    } else {
        m_lib->setItemWHLock(item, on);
    }
}

// Changes which point X and Y describe without moving the item: a 40x20 item centred at (50, 50)
// changes from 50 and 50 to 30 and 40 when anchor 1 replaces anchor 5. The member and the global
// must change together, because new instances start from the global.
void ObjectPropertyWidget::chooseAnchor(int anchor)
{
    m_azimuth = anchor;
    azimuth = anchor;
    updateObjPointF();
    if (m_settings) {
        m_settings->Set(QStringLiteral("System"), QStringLiteral("azimuth"), anchor);
        // Written out at once, so the choice does not wait for a later save.
        m_settings->sync();
    }
}

// Binding by name needs one slot per button; the number in each slot matches the object name given
// in buildForm and the anchor passed on.
void ObjectPropertyWidget::on_radioButton_1_clicked() { chooseAnchor(1); }
void ObjectPropertyWidget::on_radioButton_2_clicked() { chooseAnchor(2); }
void ObjectPropertyWidget::on_radioButton_3_clicked() { chooseAnchor(3); }
void ObjectPropertyWidget::on_radioButton_4_clicked() { chooseAnchor(4); }
void ObjectPropertyWidget::on_radioButton_5_clicked() { chooseAnchor(5); }
void ObjectPropertyWidget::on_radioButton_6_clicked() { chooseAnchor(6); }
void ObjectPropertyWidget::on_radioButton_7_clicked() { chooseAnchor(7); }
void ObjectPropertyWidget::on_radioButton_8_clicked() { chooseAnchor(8); }
void ObjectPropertyWidget::on_radioButton_9_clicked() { chooseAnchor(9); }

// Shared by both angle slots. Texts that can begin a number, such as a minus sign or a point, are
// skipped until they parse, and the guards around the write work as in moveAxis.
void ObjectPropertyWidget::rotate(const QString &text)
{
    double value = 0;
    if (m_isUpdating || text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(".")
        || text == QLatin1String("-.") || !parse(text, value))
        return;
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    const QSignalBlocker block(m_lib);
    const QScopedValueRollback applying(m_applying, true);
    m_lib->setItemRotate(value);
}

// Covers the arrow buttons and committed entries, for which the spin box itself reports the new
// text.
void ObjectPropertyWidget::on_AngleDoubleSpinBox_textChanged(const QString &text)
{
    rotate(text);
}

// Covers typing, where the inner line edit reports each key before the spin box takes over the
// value.
void ObjectPropertyWidget::on_AngleSpinBoxTextEdited(const QString &text)
{
    rotate(text);
}

// Emits nothing while the text is not a number, so receivers keep the last valid stride.
void ObjectPropertyWidget::on_lineEdit_stride_textChanged(const QString &text)
{
    double value = 0;
    if (parse(text, value))
        emit changedStrideSignal(float(value));
}

// Derives sizes from the recorded base values, not from the current ones, so repeated calls do not
// compound: after 1.5, a factor of 1 brings back the base size.
void ObjectPropertyWidget::applyScale(double factor)
{
    const bool first = !s_baseSizesRecorded;
    s_baseSizesRecorded = true;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (first || !w->property("baseMinHeight").isValid()) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            w->setProperty("baseMaxWidth", w->maximumWidth());
            w->setProperty("baseMaxHeight", w->maximumHeight());
            const QVariant base = w->property("baseFontSize");
            if (!base.isValid()) {
                if (w->font().pointSizeF() > 0)
                    w->setProperty("baseFontSize", w->font().pointSizeF());
            } else if (base.toDouble() > 0) {
                qDebug() << kSource << "baseSize基础大小:" << base.toDouble();
                QFont font = w->font();
                font.setPointSizeF(base.toDouble() * factor);
                w->setFont(font);
            }
        }
        // Line edits get a floor of 15 high and 50 wide, so they stay usable at small factors: a
        // base width of 61 at 0.5 gives 30, which is raised to 50.
        const bool lineEdit = qobject_cast<QLineEdit *>(w) != nullptr;
        const int minH = w->property("baseMinHeight").toInt();
        const int minW = w->property("baseMinWidth").toInt();
        const int maxW = w->property("baseMaxWidth").toInt();
        const int maxH = w->property("baseMaxHeight").toInt();
        if (minH > 0)
            w->setMinimumHeight(lineEdit ? std::max(15, int(minH * factor)) : int(minH * factor));
        if (minW > 0)
            w->setMinimumWidth(lineEdit ? std::max(50, int(minW * factor)) : int(minW * factor));
        // A widget without a maximum reports Qt's very large default, which falls outside this
        // range and is therefore left unlimited.
        if (maxW >= 1 && maxW <= 9999)
            w->setMaximumWidth(int(maxW * factor));
        if (maxH >= 1 && maxH <= 9999)
            w->setMaximumHeight(int(maxH * factor));
    }
    // Narrower than the design's 9: the wider number fields need the room at 1366 wide.
    const int side = int(4 * factor);
    m_anchorGrid->setContentsMargins(side, 0, side, 0);
    // Has to follow the loop, because it measures against the minimum sizes just scaled. Those are
    // reset from the base values each time, so the widening done there does not build up.
    updateAdaptiveStyle();
}

// Sets the pixel sizes that depend on the primary screen and then fits the number fields to their
// font. Without a screen the current styles stay.
void ObjectPropertyWidget::updateAdaptiveStyle()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Ratios to a 1920x1080 design size, taken from the area left free by taskbars: a width of 960
    // gives 0.5.
    const double sx = area.width() / 1920.0;
    const double sy = area.height() / 1080.0;
    const auto r = [](double v) { return int(std::lround(v)); };
    m_lock->setStyleSheet(
        QStringLiteral("QCheckBox::indicator {width: %1px;  height: %2px; image: url(:/image/ico_link.png);}"
                       "QCheckBox::indicator:unchecked {image: url(:/image/ico_unlink.png);}"
                       "QCheckBox::indicator:checked {image: url(:/image/ico_link.png);}"
                       "QCheckBox:hover{border: 1px solid #def7ff;border-radius: 3px;border-color: #d2f3ff;"
                       "background-color: #def7ff;}")
            .arg(r(24 * sx) + 1)
            .arg(r(18 * sy)));
    // QString::arg replaces every occurrence of the lowest marker, so one width and one height
    // serve the indicator and both buttons.
    m_angle->setStyleSheet(
        QStringLiteral("QDoubleSpinBox::indicator{width: %1px;height:%2px;}"
                       "QDoubleSpinBox::up-button{subcontrol-position:right;image: url(:/image/ArrowAdd2.svg);"
                       "width: %1px;height:%2px;}"
                       "QDoubleSpinBox::down-button{subcontrol-position:left;image: url(:/image/ArrowDel2.svg);"
                       "width: %1px;height:%2px;}"
                       "QDoubleSpinBox{border:1px solid #C0C0C0; border-radius:%3px;padding-left:%3px;"
                       "background-color: rgb(255, 255, 255);}")
            .arg(r(28 * sx))
            .arg(r(28 * sy))
            .arg(r(6 * sx)));
    // Every number field shows a sign, four integer digits and three decimals whole, whatever the
    // scale and the font: at least the scaled width, more where the text needs it.
    for (QLineEdit *e : {m_x, m_y, m_width, m_height}) {
        // Applies the style sheet font before the text is measured; otherwise the width could be
        // worked out for another font.
        e->ensurePolished();
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins margins = e->textMargins();
        // The edit keeps two pixels a side and one above and below its text.
        const QSize text(e->fontMetrics().horizontalAdvance(kWidestNumber) + 4 + margins.left() + margins.right(),
                         std::max(e->fontMetrics().height(), 14) + 2 + margins.top() + margins.bottom());
        // Lets the style add its frame and padding around the text, so the result is the outer
        // size of the field.
        const QSize need = e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, e);
        e->setFixedWidth(std::max(need.width(), e->minimumWidth()));
        // And as tall as the font needs: the scaled height alone cut the digits' feet and the point.
        e->setMinimumHeight(std::max(need.height(), e->minimumHeight()));
    }
    m_angle->ensurePolished();
    // The size hint allows for the longest text of the range with its decimals; the scaled minimum
    // applies when it is larger.
    m_angle->setFixedWidth(std::max(m_angle->sizeHint().width(), m_angle->minimumWidth()));
    // The smaller ratio keeps the indicator square and within both directions. A free area of
    // 1366x728 gives a diameter of 9 and, by integer division, a radius of 4.
    const int d = r(14 * std::min(sx, sy));
    for (QRadioButton *b : m_anchors) {
        b->setStyleSheet(QStringLiteral("QRadioButton::indicator {    width: %1px;    height: %1px;}"
                                        "QRadioButton::indicator:checked {    background-color: #158cc5;    "
                                        "border: none;    border-radius: %2px;}")
                             .arg(d)
                             .arg(d / 2));
    }
}
