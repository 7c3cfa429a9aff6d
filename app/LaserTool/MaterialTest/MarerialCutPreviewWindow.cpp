/*
 * Previews a material test matrix as cells, axis labels, parameter lines and an outer frame, laid
 * out around the point 25000,25000 of a 50000-unit scene. Each setData call rebuilds everything:
 * buildScene creates the shapes through the Gravcore service, adjustView fits them and stores that
 * view as home, and createMirrorRangeRectangle adds the lens range last. The scene owns the items
 * it is given, while the member lists only point at them for later recolouring. The reversed look
 * lives in the global MaterialPreviewReversed, so it outlasts a window and is also saved to the
 * settings. Wheel and double-click input reaches the zoom methods through an event filter.
 */
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QCoreApplication>
#include <iterator>
#include <QCheckBox>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Labels are marked, so they use a font every installation has (the CJK UI font).
const QString kLabelFamily = QStringLiteral("Noto Sans CJK SC");

// Callers pass 32 times a cell side in mm: 10 mm gives 320 points, 1 mm is raised from 32 to 40,
// and 30 mm is cut from 960 to 800.
QFont labelFont(double size)
{
    QFont font(kLabelFamily);
    font.setPointSize(std::clamp(int(std::round(size)), 40, 800));
    return font;
}

// Keeps labels independent of the system language. The English locale also groups thousands, so
// 1500 with no decimals becomes "1,500".
QString english(double value, int decimals)
{
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}

// With both flags off, the default press handler of an item ignores the mouse, which leaves the
// drag to the view's hand scrolling.
void fix(QGraphicsItem *item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
}
} // namespace

MarerialCutPreviewWindow::MarerialCutPreviewWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarerialCutPreviewWindow"));
    resize(996, 676);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("预览"));

    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_reversal = new QCheckBox(tr("反转"), this);
    m_reversal->setObjectName(QStringLiteral("checkBox_reversal"));
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(m_reversal);
    row->addStretch(1);
    row->addWidget(m_ok);
    layout->addLayout(row);
    QMetaObject::connectSlotsByName(this);

    // May be null; the methods that use it test for that, and the preview then stays empty.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_scene = new QGraphicsScene(0, 0, 50000, 50000, this);
    m_scene->setBackgroundBrush(Qt::white);
    m_view->setScene(m_scene);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setInteractive(true);
    // Mouse and wheel events of a scroll area arrive at its viewport, so a filter on the view
    // itself would not see them first.
    m_view->viewport()->installEventFilter(this);

    // The slots are already connected, so a stored true runs on_checkBox_reversal_stateChanged
    // right here. That slot needs m_scene and m_lib, which is why this comes last.
    m_reversal->setChecked(MaterialPreviewReversed);
}

MarerialCutPreviewWindow::~MarerialCutPreviewWindow() = default;

// Values are matched by position, so their order must follow the members of MatrixLayoutData; two
// swapped doubles would still compile. The axis parameters are not passed, and buildScene can
// derive them from the captions.
void MarerialCutPreviewWindow::setData(int rows, int columns, double cellWidth, double cellHeight, double xCentre,
                                       double yCentre, double gap, double offset0, double offset1, double offset2,
                                       const QString &vCaption, double vMin, double vMax, const QString &hCaption,
                                       double hMin, double hMax, int passes, double speed, double power,
                                       double frequency, double pulse, QString title, bool textOn, bool edgeOn,
                                       bool materialFill, bool textFill)
{
    setData(MatrixLayoutData{rows, columns, cellWidth, cellHeight, xCentre, yCentre, gap, offset0, offset1, offset2,
                             vCaption, vMin, vMax, hCaption, hMin, hMax, passes, speed, power, frequency, pulse,
                             std::move(title), textOn, edgeOn, materialFill, textFill});
}

void MarerialCutPreviewWindow::setData(const MatrixLayoutData &data)
{
    // The order matters: adjustView measures whatever is in the scene, so the lens range square is
    // added afterwards to keep it out of the fit.
    buildScene(data);
    adjustView();
    createMirrorRangeRectangle();
}

int MarerialCutPreviewWindow::decimalsForParameter(int parameter)
{
    switch (parameter) {
    case Speed:
    case Passes:
    case Frequency:
    case PulseWidth:
        return 0;
    case Interval:
        return 3;
    default:
        return 1;
    }
}

int MarerialCutPreviewWindow::parameterOfCaption(const QString &caption)
{
    // For callers that give captions only: the names as the material test's page shows them.
    static const char *const names[] = {"速度", "功率", "间隔", "通过次数", "频率", "Q脉冲宽度"};
    // The index found is compared with the parameter constants, so the order of names has to stay
    // in step with them. The search runs backwards: if a caption contained several names, the
    // later one would win. Without a match, -1 equals no parameter.
    for (int i = int(std::size(names)) - 1; i >= 0; --i) {
        if (caption.contains(QCoreApplication::translate("MaterialMatrixProcessWidget", names[i])))
            return i;
    }
    return -1;
}

void MarerialCutPreviewWindow::clearShapes()
{
    // Deletes the items, so all stored pointers to them must be dropped in the same step;
    // applyReversal would otherwise touch freed memory.
    m_scene->clear();
    m_cellItems.clear();
    m_textItems.clear();
    m_edgeItem = nullptr;
    m_lensRangeItem = nullptr;
    m_crossItem = nullptr;
}

// Turns the text into an outline path, rotated to read upwards if asked. The result is recorded in
// m_textItems but is not placed: the caller sets its position, and buildScene puts it into the
// scene at the end. Null means that no item was made, and callers skip it.
QGraphicsItem *MarerialCutPreviewWindow::addText(const QString &text, const QFont &font, bool turned)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    if (turned)
        path = QTransform().rotate(-90).map(path);
    QGraphicsItem *item = m_lib ? m_lib->addScenePathItem(path, false) : nullptr;
    if (!item)
        return nullptr;
    fix(item);
    if (m_textFillOn)
        setGraphicsItemFill(m_textFill, item);
    m_textItems.append(item);
    return item;
}

void MarerialCutPreviewWindow::buildScene(const MatrixLayoutData &d)
{
    const double S = m_unitsPerMm;
    const int rows = std::max(1, d.rows);
    const int columns = std::max(1, d.columns);
    const double Cw = S * d.cellWidth, Ch = S * d.cellHeight, G = S * d.gap;
    // Gaps lie only between cells: 5 columns of 10 mm with a 2 mm gap make 5 * 10 + 4 * 2 = 58 mm,
    // so left is 29 mm, times S, before 25000.
    const double Wt = S * (columns * d.cellWidth + (columns - 1) * d.gap);
    const double Ht = S * (rows * d.cellHeight + (rows - 1) * d.gap);
    const double left = 25000 - Wt / 2, top = 25000 - Ht / 2, bottom = top + Ht;
    // Both ends of the range are included: 5 rows from 10 to 50 step by 10. A single row has no
    // step and shows vMin, which also avoids a division by zero.
    const double vStep = rows > 1 ? (d.vMax - d.vMin) / (rows - 1) : 0;
    const double hStep = columns > 1 ? (d.hMax - d.hMin) / (columns - 1) : 0;
    const int vParameter = d.vParameter >= 0 ? d.vParameter : parameterOfCaption(d.vCaption);
    const int hParameter = d.hParameter >= 0 ? d.hParameter : parameterOfCaption(d.hCaption);
    const bool vInterval = vParameter == Interval;
    const bool hInterval = hParameter == Interval;
    const QFont Fw = labelFont(32 * d.cellWidth);
    const QFont Fh = labelFont(32 * d.cellHeight);
    const QFont Fmin = Fw.pointSize() <= Fh.pointSize() ? Fw : Fh;
    // addText reads this member, so it must be set before the first label is made.
    m_textFillOn = d.textFill;

    // Comes before the library test, so a window without the library shows nothing instead of the
    // previous matrix.
    clearShapes();
    qDebug() << "====== 间隔信息 ======";
    qDebug() << "垂直行填充:" << vInterval << "水平列填充:" << hInterval;
    if (!m_lib)
        return;

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int k = r * columns + c;
            QPainterPath path;
            if (d.offset0 > 0)
                path.addRoundedRect(QRectF(0, 0, Cw, Ch), S * d.offset0, S * d.offset0);
            else
                path.addRect(QRectF(0, 0, Cw, Ch));
            QGraphicsItem *cell = m_lib->addScenePathItem(path, false);
            // A cell that could not be created is left out, so an index into m_cellItems need not
            // equal k.
            if (!cell)
                continue;
            // Positions are centres, hence the added halves. Row 0 goes to the bottom: with 5
            // rows, r = 0 lies four steps below the top row, so values grow upwards as on a chart.
            cell->setPos(left + c * (Cw + G) + Cw / 2, top + (rows - 1 - r) * (Ch + G) + Ch / 2);
            fix(cell);
            if (d.materialFill) {
                // Works on a copy, so the spacing of one cell does not leak into the shared
                // m_materialFill.
                myFillParams fill = m_materialFill;
                if (vInterval || hInterval) {
                    // k / columns gives the row back and k % columns the column: with 5 columns, k
                    // = 7 is row 1, column 2. From vMin 0.02 and a step of 0.01 that cell gets
                    // 0.03. If both axes are intervals, the vertical one decides.
                    fill.fillSpace = vInterval ? d.vMin + (k / columns) * vStep : d.hMin + (k % columns) * hStep;
                    qDebug() << "新间距：" << fill.fillSpace;
                }
                setGraphicsItemFill(fill, cell);
            }
            m_cellItems.append(cell);
        }
    }

    // A mark of 50 by 50 units around its own origin. It is in neither item list, so the frame,
    // the final shift and the reversal leave it out.
    QPainterPath cross;
    cross.moveTo(-25, 0);
    cross.lineTo(25, 0);
    cross.moveTo(0, -25);
    cross.lineTo(0, 25);
    if ((m_crossItem = m_lib->addScenePathItem(cross, false))) {
        m_lib->setIndexLayer(m_crossItem, 258);
        m_scene->addItem(m_crossItem);
    }

    if (d.textOn) {
        const int hDecimals = decimalsForParameter(hParameter);
        const int vDecimals = decimalsForParameter(vParameter);
        // B becomes the bottom edge of the horizontal caption. Each label can push it further
        // down, so the caption clears the longest one; a 10 mm wide cell keeps 50 * 10 = 500 units
        // below that label, a 20 mm one 40 * 20 = 800.
        double B = bottom + 5 * d.cellWidth;
        const double kw = d.cellWidth > 15 ? 40 : 50;
        for (int c = 0; c < columns; ++c) {
            QGraphicsItem *label = addText(english(d.hMin + c * hStep, hDecimals), Fw, true);
            if (!label)
                continue;
            const QRectF b = label->boundingRect();
            // Lines up the right edge of the turned label with the right edge of its column.
            label->setPos(left + c * (Cw + G) + Cw - b.width() / 2, bottom + 25 + 0.2 * Ch + b.height() / 2);
            B = std::max(B, label->sceneBoundingRect().bottom() + kw * d.cellWidth);
        }
        if (QGraphicsItem *title = addText(d.hCaption, Fw, false))
            title->setPos(25000, B - title->boundingRect().height() / 2);

        // The counterpart of B for the vertical caption's left edge. It starts inside the grid,
        // but every label lies left of the grid and pulls it outwards.
        double L = left + 5 * d.cellWidth;
        double kh = 50;
        // Cell height is tested first, then width: 30 mm wide by 10 mm high gives 30 * 10 = 300
        // units of distance, 20 by 10 gives 400, and 10 by 10 gives 500.
        if (d.cellHeight > 15)
            kh = 40;
        else if (d.cellWidth >= 25)
            kh = 30;
        else if (d.cellWidth > 15)
            kh = 40;
        for (int k = 0; k < rows; ++k) {
            // Here k counts from the top, the reverse of r in the cell loop, so the value is
            // mirrored: with 5 rows from 10 to 50, k = 0 prints 50 beside the top row.
            QGraphicsItem *label = addText(english(d.vMin + (rows - 1 - k) * vStep, vDecimals), Fh, false);
            if (!label)
                continue;
            const QRectF b = label->boundingRect();
            label->setPos(left - 0.2 * Cw - b.width() / 2, top + k * (Ch + G) + Ch - b.height() / 2);
            L = std::min(L, label->sceneBoundingRect().left() - kh * d.cellHeight);
        }
        if (QGraphicsItem *title = addText(d.vCaption, Fh, true))
            title->setPos(L + title->boundingRect().width() / 2, 25000);

        double Y = top - 75 * std::min(d.cellWidth, d.cellHeight);
        // A parameter that varies along an axis has no single value to print. If neither caption
        // is recognised, both are -1 and no line is dropped on this account.
        auto onNeither = [&](int parameter) { return vParameter != parameter && hParameter != parameter; };
        // Scene y grows downwards, so lowering Y stacks each line above the one before. Y moves
        // only when an item was made, so a failed line leaves no hole.
        auto line = [&](const QString &text) {
            if (QGraphicsItem *item = addText(text, Fmin, false)) {
                item->setPos(25000, Y);
                Y -= 5 * d.cellHeight + item->boundingRect().height();
            }
        };
        if (onNeither(Passes) && d.passes > 0)
            line(QStringLiteral("Passes: %1").arg(d.passes));
        if (onNeither(Power))
            line(QStringLiteral("Power: %1%").arg(DecimalInput::display(d.power, 1)));
        if (onNeither(Speed))
            line(tr("Speed: %1 毫米/秒").arg(english(d.speed, 0)));
        if (onNeither(Frequency))
            line(tr("Frequency: %1 kHz").arg(english(d.frequency, 0)));
        if (onNeither(PulseWidth))
            line(tr("Pulse: %1 ns").arg(english(d.pulse, 0)));
        // Y already marks the next free place, so the title stands a further step above the
        // parameter lines.
        if (!d.title.isEmpty()) {
            if (QGraphicsItem *item = addText(d.title, Fmin, false))
                item->setPos(25000, Y - 5 * d.cellHeight - item->boundingRect().height());
        }
    }

    if (d.edgeOn) {
        // Has to follow the labels and precede the shift: the frame surrounds the cells and texts
        // where they stand now, with 200 units to spare on each side.
        QRectF R;
        for (QGraphicsItem *item : std::as_const(m_cellItems))
            R |= item->sceneBoundingRect();
        for (QGraphicsItem *item : std::as_const(m_textItems))
            R |= item->sceneBoundingRect();
        R.adjust(-200, -200, 200, 200);
        QPainterPath path;
        if (d.offset2 > 0)
            path.addRoundedRect(R, S * d.offset2, S * d.offset2);
        else
            path.addRect(R);
        if ((m_edgeItem = m_lib->addScenePathItem(path, false))) {
            m_edgeItem->setPos(R.center());
            fix(m_edgeItem);
            m_edgeItem->setZValue(MaterialPreviewReversed ? 10 : -1);
        }
    }

    // Shapes move before they enter the scene: a move inside it costs an index update each.
    const QPointF shift(S * d.xCentre, S * d.yCentre);
    // Cells, texts and frame must all move by the same amount to stay aligned. A centre of 0,0
    // leaves the matrix in the middle of the scene.
    for (QGraphicsItem *item : std::as_const(m_cellItems)) {
        item->moveBy(shift.x(), shift.y());
        m_scene->addItem(item);
    }
    for (QGraphicsItem *item : std::as_const(m_textItems)) {
        item->moveBy(shift.x(), shift.y());
        m_scene->addItem(item);
    }
    if (m_edgeItem) {
        m_edgeItem->moveBy(shift.x(), shift.y());
        m_scene->addItem(m_edgeItem);
    }
}

void MarerialCutPreviewWindow::setGraphicsItemFill(myFillParams params, QGraphicsItem *item)
{
    if (!m_lib || !item)
        return;
    // Starts from the item's present fill, so settings not assigned below keep their values.
    fillParam fill = m_lib->getItemPropety(item).fill;
    fill.enableFill = params.enableFill;
    fill.enableOutline = true;
    fill.type = params.fillType;
    // Spacing and indentation arrive in mm and are stored in scene units; the angle needs no
    // conversion.
    fill.dist = float(params.fillSpace * m_unitsPerMm);
    fill.angle = params.fillAngle;
    fill.indent = params.indentation * m_unitsPerMm;
    fill.index = params.fillMode;
    m_lib->setFillParam(item, fill, true, 1);
}

void MarerialCutPreviewWindow::adjustView()
{
    const QRectF R = m_scene->itemsBoundingRect();
    m_homeCentre = R.center();
    m_view->resetTransform();
    m_view->fitInView(R.adjusted(-250, -250, 250, 250), Qt::KeepAspectRatio);
    // Taken after the fit, since resetZoom returns to exactly this scale.
    m_homeTransform = m_view->transform();
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setInteractive(true);
    if (MaterialPreviewReversed)
        applyReversal();
}

void MarerialCutPreviewWindow::createMirrorRangeRectangle()
{
    if (!m_lib)
        return;
    const int fm = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    const QString key = fm != 0 ? QStringLiteral("$FM11") : QStringLiteral("$FM01");
    qDebug() << (fm != 0 ? "场镜2振镜范围：" : "场镜1振镜范围：") << key;
    // Text that is no number, or a missing entry, gives 0 and so a side of 7500. Fractions are
    // dropped: both "110" and "110.7" give 50 * 110 = 5500 units.
    const int n = int(CommonApi::GlobaDevParam.value(key).toString().trimmed().toDouble());
    const double side = n != 0 ? 50.0 * n : 7500.0;
    QPainterPath path;
    path.addRect(0, 0, side, side);
    if ((m_lensRangeItem = m_lib->addScenePathItem(path, false))) {
        m_scene->addItem(m_lensRangeItem);
        fix(m_lensRangeItem);
        m_lib->setIndexLayer(m_lensRangeItem, 261);
    }
}

// Reads the global flag, so callers must set that first. The background changes even without the
// library; the shapes follow by switching between layers 260 and 261.
void MarerialCutPreviewWindow::applyReversal()
{
    m_scene->setBackgroundBrush(MaterialPreviewReversed ? Qt::black : Qt::white);
    const int layer = MaterialPreviewReversed ? 260 : 261;
    if (!m_lib)
        return;
    for (QGraphicsItem *item : std::as_const(m_cellItems))
        m_lib->setIndexLayer(item, layer);
    for (QGraphicsItem *item : std::as_const(m_textItems))
        m_lib->setIndexLayer(item, layer);
    if (m_edgeItem)
        m_lib->setIndexLayer(m_edgeItem, layer);
    if (m_lensRangeItem)
        m_lib->setIndexLayer(m_lensRangeItem, layer);
}

void MarerialCutPreviewWindow::on_OKBtn_clicked()
{
    close();
}

void MarerialCutPreviewWindow::on_checkBox_reversal_stateChanged(int state)
{
    MaterialPreviewReversed = state == Qt::Checked;
    applyReversal();
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("MaterialPreviewReversed"), MaterialPreviewReversed);
        settings->sync();
    }
}

bool MarerialCutPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport()) {
        // Handled events return true, so the view does not scroll on a wheel turn that already
        // zoomed.
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            resetZoom();
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            // Only the direction counts: a delta of 120 and one of 240 both zoom in by a single
            // step.
            if (wheel->angleDelta().y() < 1)
                zoomOut(wheel);
            else
                zoomIn(wheel);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MarerialCutPreviewWindow::resetZoom()
{
    m_view->resetTransform();
    m_view->setTransform(m_homeTransform);
    // The transform holds the scale but not the scroll position, so the centre has to be restored
    // separately.
    m_view->centerOn(m_homeCentre);
}

void MarerialCutPreviewWindow::zoomAbout(QWheelEvent *event, double factor)
{
    const QPoint p = event->position().toPoint();
    // Must be read before scaling. If the point under the cursor moves from x = 100 to x = 120 by
    // the scaling, scrolling by 20 brings it back under the cursor, as far as the scroll range
    // allows.
    const QPointF s = m_view->mapToScene(p);
    m_view->scale(factor, factor);
    const QPoint q = m_view->mapFromScene(s);
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + q.x() - p.x());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + q.y() - p.y());
}

void MarerialCutPreviewWindow::zoomIn(QWheelEvent *event)
{
    zoomAbout(event, 1.2);
}

void MarerialCutPreviewWindow::zoomOut(QWheelEvent *event)
{
    // The reciprocal of the zoomIn factor, so one step in and one step out restore the scale.
    zoomAbout(event, 1 / 1.2);
}
