#pragma once

#include "GravcoreExport.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEvent;

// Fences the operator's input while canvas work runs in slices with the event loop turning
// between them. Held: input is dropped and the cursor shows the program busy (a project opens and
// the canvas is about to be replaced). Settled: the first input runs the work to its end before it
// goes on (a save taking its document, which must be the canvas as it stood when the save began);
// a key's release, whose press came before the work, lets it go on. Queued: input waits, in the
// order it came, until the fence is off, and then reaches its receivers as if it came then (an
// edit of many shapes, whose slices go on meanwhile); the cursor shows the program busy while any
// waits. Keys then go to the window that has the focus, or to a modal window that opened
// meanwhile (a file dialog the queued click opened takes the name typed after it).
class GRAVCORE_EXPORT WorkFence : public QObject
{
public:
    enum class Mode { Off, Hold, Settle, Queue };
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
    // Whether input is waiting in a fence, or on its way to its receivers after one went off.
    static bool inputWaits();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kept
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    // Sends the kept input on, each in a turn of its own (one may open a modal window, whose loop
    // then takes the rest).
    void release();

    std::function<void()> m_settle;
    QPointer<QWidget> m_through;
    Mode m_mode = Mode::Off;
    std::vector<Kept> m_kept;
};
