/*
 * Paints the slider and turns drags into values through one linear mapping between the value range
 * and a handle track. The track is the widget's length less the handles shown; with two handles
 * the upper track is shifted by one handle side, so equal values sit side by side. The bound and
 * range setters store first, then repaint and emit, with m_guard set so that a slot calling back
 * into them is ignored. A mouse press picks the handle, moves feed the setters, and the release
 * reports both values.
 */
#include "GeneralWidget/RangeSlider.h"

#include "DecimalInput.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// v into [low, high]; when low exceeds high, low wins.
int clampInto(int v, int low, int high)
{
    // std::clamp is undefined when low exceeds high, this is not: clampInto(5, 10, 3) caps to 3
    // and returns 10.
    const int capped = std::min(v, high);
    return capped <= low ? low : capped;
}

int saturatedRound(double v)
{
    // Only NaN differs from itself. It is caught first because converting it to int is undefined,
    // as it is for values outside the int range.
    if (!(v == v))
        return 0;
    const double r = std::round(v);
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

int saturatedTrunc(double v)
{
    if (!(v == v))
        return 0;
    const double t = std::trunc(v);
    return int(std::clamp(t, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
} // namespace

// Leaves m_options empty: no handle is drawn or can be grabbed until setType is called.
RangeSlider::RangeSlider(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

RangeSlider::RangeSlider(Qt::Orientation orientation, QFlags<RangeSlider::Option> options, QWidget *parent,
                         bool emitOnRelease, QLineEdit *lineEdit, QLabel *label)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_options(options)
    , m_emitOnRelease(emitOnRelease)
    , m_lineEdit(lineEdit)
    , m_label(label)
{
    setMouseTracking(true);
}

QSize RangeSlider::minimumSizeHint() const
{
    return QSize(2 * m_handleSide, m_handleSide);
}

int RangeSlider::validLength() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int RangeSlider::crossExtent() const
{
    return m_orientation == Qt::Horizontal ? height() : width();
}

int RangeSlider::getHandleTrackLength() const
{
    // With a width of 212 and two handles of 12 the track is 188 long. A widget narrower than its
    // handles gets 0, which mouseMoveEvent relies on to avoid dividing by it.
    return std::max(0, validLength() - handleCount() * m_handleSide);
}

int RangeSlider::getHandleTrackStart(bool lower) const
{
    return (lower || handleCount() == 1) ? 0 : m_handleSide;
}

// An empty range has no positions to spread: every handle sits at the start of its track.
int RangeSlider::handleStart(int value, int shift) const
{
    if (m_rangeWidth == 0)
        return shift;
    // The subtraction is done in qint64 because value minus minimum can exceed int. On a track of
    // 188 with range 0 to 100, value 25 starts at 47, or at 59 with the upper shift of 12.
    const float offset = float(getHandleTrackLength()) * float(qint64(value) - m_minimum) / float(m_rangeWidth);
    return shift + saturatedTrunc(offset);
}

double RangeSlider::handleCentre(int value, int shift) const
{
    // Keeps the fraction that handleStart cuts off, so the coloured bar may end a fraction of a
    // pixel away from the drawn handle's centre.
    const double offset =
        m_rangeWidth == 0 ? 0.0 : double(getHandleTrackLength()) * double(qint64(value) - m_minimum) / m_rangeWidth;
    return offset + shift + m_handleSide / 2.0;
}

int RangeSlider::valueToPixel(int value) const
{
    if (m_rangeWidth == 0)
        return 0;
    // Gives the offset along the track only; the shift of the upper handle is not included.
    return saturatedTrunc(double(getHandleTrackLength()) * double(qint64(value) - m_minimum) / m_rangeWidth);
}

QRectF RangeSlider::squareAt(int start) const
{
    const int across = (crossExtent() - m_handleSide) / 2;
    if (m_orientation == Qt::Horizontal)
        return QRectF(start, across, m_handleSide, m_handleSide);
    return QRectF(across, start, m_handleSide, m_handleSide);
}

QRectF RangeSlider::firstHandleRect() const
{
    return squareAt(handleStart(m_lowerValue, 0));
}

QRectF RangeSlider::secondHandleRect() const
{
    return squareAt(handleStart(m_upperValue, upperTrackShift()));
}

QRectF RangeSlider::handleRect(int position) const
{
    // Takes the handle's centre, while squareAt takes its leading edge.
    return squareAt(position - m_handleSide / 2);
}

void RangeSlider::clampValuesToRange()
{
    m_lowerValue = clampInto(m_lowerValue, m_minimum, m_maximum);
    // Uses the lower value just clamped, so the order matters: 20 and 80 moved into 100 to 200
    // both become 100, and lower never exceeds upper.
    m_upperValue = clampInto(m_upperValue, m_lowerValue, m_maximum);
}

void RangeSlider::refreshBoundTexts()
{
    QString text;
    if (m_options == HandleBoth) {
        text = QStringLiteral("%1-%2").arg(m_lowerValue).arg(m_upperValue);
    } else if (m_options == HandleLower) {
        // A scale of 0.5 with a lower value of 25 shows 12.5; the stored value stays the unscaled
        // integer.
        const bool decimal = m_scale != 1.0 || m_decimal;
        text = decimal ? DecimalInput::display(m_scale * m_lowerValue, 2) : QString::number(m_lowerValue);
    } else {
        // With only the upper handle, or none, the mirrored texts are left alone.
        return;
    }
    if (m_lineEdit)
        m_lineEdit->setText(text);
    if (m_label)
        m_label->setText(text);
}

void RangeSlider::setLowerValue(int value)
{
    SetLowerValue(value);
    // Runs even if the value was refused or unchanged, so the texts return to the value actually
    // held.
    refreshBoundTexts();
}

void RangeSlider::setUpperValue(int value)
{
    SetUpperValue(value);
    refreshBoundTexts();
}

void RangeSlider::SetLowerValue(int value)
{
    if (m_guard)
        return;
    // The ceiling is the upper value, not the maximum, so the handles cannot cross.
    const int clamped = clampInto(value, m_minimum, m_upperValue);
    if (clamped == m_lowerValue)
        return;
    // Set around both signals: a slot that answers by setting a bound or the range returns at once
    // instead of recursing. The value is stored before, so slots read the new one.
    m_guard = true;
    m_lowerValue = clamped;
    update();
    emit lowerValueChanged(m_lowerValue);
    emit rangeChanged(m_lowerValue, m_upperValue);
    m_guard = false;
}

void RangeSlider::SetUpperValue(int value)
{
    if (m_guard)
        return;
    const int clamped = clampInto(value, m_lowerValue, m_maximum);
    if (clamped == m_upperValue)
        return;
    m_guard = true;
    m_upperValue = clamped;
    update();
    emit upperValueChanged(m_upperValue);
    emit rangeChanged(m_lowerValue, m_upperValue);
    m_guard = false;
}

// Called with the guard set and the bounds stored.
void RangeSlider::rangeUpdated()
{
    // Must come before the repaint and the signal, since the position mapping divides by this
    // width.
    m_rangeWidth = int(qint64(m_maximum) - m_minimum);
    clampValuesToRange();
    update();
    // The only signal of a range change, even when clamping moved a value; lowerValueChanged and
    // upperValueChanged stay silent.
    emit rangeChanged(m_lowerValue, m_upperValue);
    m_guard = false;
}

void RangeSlider::setMinimum(int value)
{
    if (m_guard)
        return;
    m_guard = true;
    // A minimum above the maximum swaps roles with it: 150 on the range 0 to 100 gives 100 to 150.
    if (value > m_maximum) {
        m_minimum = m_maximum;
        m_maximum = value;
    } else {
        m_minimum = value;
    }
    rangeUpdated();
}

void RangeSlider::setMaximum(int value)
{
    if (m_guard)
        return;
    m_guard = true;
    if (value < m_minimum) {
        m_maximum = m_minimum;
        m_minimum = value;
    } else {
        m_maximum = value;
    }
    rangeUpdated();
}

void RangeSlider::SetMinimum(int value)
{
    setMinimum(value);
}

void RangeSlider::SetMaximum(int value)
{
    setMaximum(value);
}

void RangeSlider::SetRange(int minimum, int maximum)
{
    if (m_guard)
        return;
    m_guard = true;
    // Stored as given, without the swap of setMinimum, so callers pass minimum <= maximum. Both
    // ends change under one guard and give one rangeChanged.
    m_minimum = minimum;
    m_maximum = maximum;
    rangeUpdated();
}

void RangeSlider::setType(QFlags<RangeSlider::Option> options)
{
    m_options = options;
    // Each value is clamped against the other, so the hidden one is parked at its end to let the
    // visible handle travel the whole range.
    if (m_options == HandleUpper)
        m_lowerValue = m_minimum;
    else if (m_options == HandleLower)
        m_upperValue = m_maximum;
    update();
}

void RangeSlider::setMinGap(int gap)
{
    m_minGap = std::max(gap, 0);
    // The lower value gives way first, and the upper moves only if that is not enough. In 0 to 100
    // with gap 20, 40 and 50 become 30 and 50, while 5 and 10 become 0 and 20. The qint64 sums
    // keep extreme values from overflowing.
    m_lowerValue = clampInto(m_lowerValue, m_minimum, int(std::max<qint64>(qint64(m_upperValue) - m_minGap, INT_MIN)));
    m_upperValue = int(std::max<qint64>(std::min(m_upperValue, m_maximum),
                                        std::min<qint64>(qint64(m_lowerValue) + m_minGap, INT_MAX)));
    update();
    emit rangeChanged(m_lowerValue, m_upperValue);
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int W = width();
    const int H = height();
    const int b = m_barHeight;
    const int s = m_handleSide;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0xe0, 0xe0));
    const QRect bar = m_orientation == Qt::Horizontal ? QRect(0, (H - b) / 2, W, b) : QRect((W - b) / 2, 0, b, H);
    painter.drawRoundedRect(bar, 4, 4);

    // A vertical slider shows just the grey bar and its handles.
    if (m_orientation == Qt::Horizontal) {
        painter.setBrush(QColor(0x15, 0x8c, 0xc5));
        const double top = (H - b) / 2;
        const double pl = handleCentre(m_lowerValue, 0);
        const double pu = handleCentre(m_upperValue, upperTrackShift());
        if (m_options == HandleLower) {
            painter.drawRoundedRect(QRectF(0, top, pl, b), 4, 4);
        } else if (m_options == HandleUpper) {
            // With one handle, side plus track length is the whole width, so this part reaches the
            // right edge.
            painter.drawRoundedRect(QRectF(pu, top, s + getHandleTrackLength() - pu, b), 4, 4);
        } else if (m_options == HandleBoth) {
            // The colour marks what lies outside the selected span; the span between the handles
            // stays grey.
            painter.drawRoundedRect(QRectF(0, top, pl, b), 4, 4);
            painter.drawRoundedRect(QRectF(pu, top, W - pu, b), 4, 4);
        }
    }

    // Handles repaint on every drag step: draw the ring once and reuse it while side and scale hold.
    const qreal dpr = devicePixelRatioF();
    if (m_handleImage.isNull() || m_handleImageSide != s || m_handleImage.devicePixelRatio() != dpr) {
        // One spare unit on each side holds the outer half of the 2-wide pen, which is why the
        // image is drawn 1 up and left of the handle. The pixel size is multiplied by the screen
        // scale to stay sharp.
        m_handleImage = QPixmap(QSize(s + 2, s + 2) * dpr);
        m_handleImage.setDevicePixelRatio(dpr);
        m_handleImage.fill(Qt::transparent);
        QPainter ring(&m_handleImage);
        ring.setRenderHint(QPainter::Antialiasing);
        ring.setPen(QPen(QColor(0x15, 0x8c, 0xc5), 2));
        ring.setBrush(Qt::white);
        ring.drawEllipse(QRectF(1, 1, s, s));
        m_handleImageSide = s;
    }
    if (m_options.testFlag(HandleLower))
        painter.drawPixmap(firstHandleRect().topLeft() - QPointF(1, 1), m_handleImage);
    if (m_options.testFlag(HandleUpper))
        painter.drawPixmap(secondHandleRect().topLeft() - QPointF(1, 1), m_handleImage);
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_lowerPressed = false;
    m_upperPressed = false;
    const QPoint point = event->position().toPoint();
    QRectF pressed;
    // At equal values the two squares share an edge, and a press on it takes the upper handle.
    if (m_options.testFlag(HandleUpper) && secondHandleRect().contains(point)) {
        m_upperPressed = true;
        pressed = secondHandleRect();
    } else if (m_options.testFlag(HandleLower) && firstHandleRect().contains(point)) {
        m_lowerPressed = true;
        pressed = firstHandleRect();
    }
    m_grabOffset = 0;
    if (m_lowerPressed || m_upperPressed) {
        const double along = m_orientation == Qt::Horizontal ? event->position().x() : event->position().y();
        const double start = m_orientation == Qt::Horizontal ? pressed.left() : pressed.top();
        // Distance from the handle's centre to the press, so the handle does not jump to the
        // pointer: start 47, side 12 and a press at 50 give -3.
        m_grabOffset = saturatedRound(along) - int(start) - m_handleSide / 2;
    }
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    const int L = getHandleTrackLength();
    if (!(event->buttons() & Qt::LeftButton) || L <= 0)
        return;
    const int p = saturatedRound(m_orientation == Qt::Horizontal ? event->position().x() : event->position().y());
    const auto valueAt = [&](int shift) {
        // Inverse of handleStart, with the same integer half side as in the press so that the two
        // cancel. Pointer at 50 with offset -3 gives 47, and 100 * 47 / 188 is 25 again. Results
        // beyond the ends are clamped by the setters.
        const double offset = double(p) - m_handleSide / 2 - shift - m_grabOffset;
        return saturatedTrunc(double(m_minimum) + std::trunc(double(m_rangeWidth) * offset / L));
    };
    if (m_options.testFlag(HandleLower) && m_lowerPressed)
        setLowerValue(valueAt(0));
    else if (m_options.testFlag(HandleUpper) && m_upperPressed)
        setUpperValue(valueAt(upperTrackShift()));
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    // Repeats the changed signals at the end of a drag, on top of those sent while moving.
    if (m_emitOnRelease) {
        emit lowerValueChanged(m_lowerValue);
        emit upperValueChanged(m_upperValue);
    }
    qDebug() << "滚动条释放";
    // Both values are reported on any release, even when no handle was held.
    emit lowerValueReleased(m_lowerValue);
    emit upperValueReleased(m_upperValue);
    m_lowerPressed = false;
    m_upperPressed = false;
}

void RangeSlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
