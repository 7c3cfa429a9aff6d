#pragma once

#include <QObject>

class QWidget;

// Keeps the mouse wheel from changing a control it only passes over. Installed on the whole
// application: a wheel over a combo box, spin box, slider or tab bar that sits in a scrolled panel
// and does not have the keyboard focus scrolls that panel instead; the control takes the wheel
// once it has been clicked (or tabbed) into. Such controls no longer take the focus from the
// wheel itself. Controls outside any scrolled panel keep the wheel.
class WheelGuard : public QObject
{
    Q_OBJECT
public:
    explicit WheelGuard(QObject *parent = nullptr);
    ~WheelGuard() override;

    // Whether the wheel over this widget goes to its panel instead of the widget itself.
    static bool passesOver(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isGuardedKind(const QObject *object);
    static void keepFocusFromWheel(QWidget *control);
};
