#pragma once

#include <QObject>
#include <QMargins>
#include <QRect>

class QWidget;

// Opens every window that belongs to another one (dialogs, tool windows, pages shown as windows)
// centred on that window, kept on its screen. A window placed on purpose (moved before its first
// show) or a popup stays where it is. Installed once on the application.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    explicit WindowPlacement(QObject *parent = nullptr);

    // Where a window of this size stands centred on the owner, moved inside the screen's area.
    // With a frame (the title bar and borders the window will get around its size), the frame is
    // kept inside too: the rectangle returned is the framed one.
    static QRect centredOn(const QRect &owner, const QSize &size, const QRect &screen, const QMargins &frame = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void place(QWidget *window);
    static bool centre(QWidget *window);
};
