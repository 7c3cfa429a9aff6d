#pragma once

#include "GravcoreExport.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QEvent;

// Fences the operator's input while canvas work runs in slices with the event loop turning
// between them. Held: input is dropped and the cursor shows the program busy (a project opens and
// the canvas is about to be replaced). Settled: the first input runs the work to its end before it
// goes on (a save taking its document, which must be the canvas as it stood when the save began);
// a key's release, whose press came before the work, lets it go on.
class GRAVCORE_EXPORT WorkFence : public QObject
{
public:
    enum class Mode { Off, Hold, Settle };
    // A window whose property of this name is true takes input even while it is held.
    static constexpr char kPassedWindow[] = "takesInputWhileHeld";

    explicit WorkFence(std::function<void()> settle, QObject *parent = nullptr);
    ~WorkFence() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // While held, input to this window still goes on (a progress window and its Cancel).
    void letThrough(QWidget *window) { m_through = window; }
    // Mouse buttons, drags, keys, shortcuts, the wheel, drops, context menus, touch and tablet:
    // what can change the canvas or start work on it. Hovering is not.
    static bool isOperatorInput(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_settle;
    QPointer<QWidget> m_through;
    Mode m_mode = Mode::Off;
};
