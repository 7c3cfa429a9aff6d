#include "LogHandler.h"

#include <QApplication>
#include <QMainWindow>
#include <QSurfaceFormat>

int main(int argc, char *argv[])
{
    QSurfaceFormat format;
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PellixMark"));
    window.showMaximized();

    LogHandler::Get().installMessageHandler();
    return app.exec();
}
