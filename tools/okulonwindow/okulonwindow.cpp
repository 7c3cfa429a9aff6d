// Shows the vision library's window alone: one window without parent, the event loop, its result.
#include <QApplication>

#include "window/MainWindow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.setWindowModality(Qt::NonModal);
    window.show();
    return app.exec();
}
