/*
 * Declares a slider whose state is a range and two values inside it; handle positions are computed
 * from these on demand. SetLowerValue and SetUpperValue change a value without touching the
 * mirrored texts, while the lower-case slots also rewrite them. SetMinimum and SetMaximum simply
 * forward to their lower-case slots.
 */
#pragma once

#include <QFlags>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;

// A bar with one or two round handles that edits an integer sub-range [lower, upper] of
// [minimum, maximum]. Optionally mirrors its value into a line edit and a label its user owns.
class RangeSlider : public QWidget
{
    Q_OBJECT
public:
    // Bit flags: painting and hit tests check single bits, while handleCount and the text refresh
    // compare with the exact combination.
    enum Option { HandleNone = 0x0, HandleLower = 0x1, HandleUpper = 0x2, HandleBoth = HandleLower | HandleUpper };
    Q_DECLARE_FLAGS(Options, Option)

    explicit RangeSlider(QWidget *parent = nullptr);
    RangeSlider(Qt::Orientation orientation, QFlags<RangeSlider::Option> options, QWidget *parent = nullptr,
                bool emitOnRelease = false, QLineEdit *lineEdit = nullptr, QLabel *label = nullptr);

    QSize minimumSizeHint() const override;

    void SetLowerValue(int value);
    void SetUpperValue(int value);
    void SetMinimum(int value);
    void SetMaximum(int value);
    void SetRange(int minimum, int maximum);
    void setType(QFlags<RangeSlider::Option> options);
    QFlags<RangeSlider::Option> getType() const { return m_options; }
    void setMinGap(int gap);
    int getMinGap() const { return m_minGap; }

    int GetLowerValue() const { return m_lowerValue; }
    int GetUpperValue() const { return m_upperValue; }
    int GetMinimun() const { return m_minimum; }
    int GetMaximun() const { return m_maximum; }

    // The setters from here to setBDecimal only store: nothing is repainted and no text is
    // rewritten until something else causes it.
    void setScSliderBarHeight(int height) { m_barHeight = height; }
    int getScSliderBarHeight() const { return m_barHeight; }
    void setScHandleSideLength(int side) { m_handleSide = side; }
    int getScHandleSideLength() const { return m_handleSide; }
    void setScale(double scale) { m_scale = scale; }
    double getScale() const { return m_scale; }
    void setBDecimal(bool decimal) { m_decimal = decimal; }
    bool getBDecimal() const { return m_decimal; }

    QRectF firstHandleRect() const;
    QRectF secondHandleRect() const;
    QRectF handleRect(int position) const;
    int validLength() const;
    int getHandleTrackLength() const;
    int getHandleTrackStart(bool lower) const;
    int valueToPixel(int value) const;
    // Neither repaints nor emits; rangeUpdated does both after calling it.
    void clampValuesToRange();

public slots:
    void setLowerValue(int value);
    void setUpperValue(int value);
    void setMinimum(int value);
    void setMaximum(int value);

signals:
    void lowerValueChanged(int aLowerValue);
    void upperValueChanged(int aUpperValue);
    // Carries the lower and upper value, not the minimum and maximum of the slider.
    void rangeChanged(int aMin, int aMax);
    void lowerValueReleased(int value);
    void upperValueReleased(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // HandleNone counts as one handle, so the track length and shift are those of a single-handle
    // slider.
    int handleCount() const { return m_options == HandleBoth ? 2 : 1; }
    int upperTrackShift() const { return handleCount() == 2 ? m_handleSide : 0; }
    int crossExtent() const;
    int handleStart(int value, int shift) const;
    double handleCentre(int value, int shift) const;
    QRectF squareAt(int start) const;
    void rangeUpdated();
    void refreshBoundTexts();

    int m_minimum = 0;
    int m_maximum = 100;
    // With minimum <= maximum, the setters for single values and the range keep minimum <= lower
    // <= upper <= maximum.
    int m_lowerValue = 0;
    int m_upperValue = 100;
    bool m_lowerPressed = false;
    bool m_upperPressed = false;
    // Cached maximum minus minimum, refreshed by rangeUpdated; 0 means there is a single possible
    // value.
    int m_rangeWidth = 100;
    int m_grabOffset = 0;
    Qt::Orientation m_orientation = Qt::Horizontal;
    QFlags<RangeSlider::Option> m_options;
    int m_handleSide = 12;
    int m_barHeight = 6;
    bool m_emitOnRelease = false;
    // Neither this nor the label is owned, and both are used through plain pointers, so they must
    // outlive the slider's text updates.
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_label = nullptr;
    double m_scale = 1.0;
    bool m_decimal = false;
    // True while a guarded setter is emitting; other guarded setters then do nothing.
    bool m_guard = false;
    int m_minGap = 0;
    // Cached ring, redrawn when the handle side or the screen scale changes.
    QPixmap m_handleImage;
    int m_handleImageSide = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RangeSlider::Options)
