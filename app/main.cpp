#include "AppStyle.h"
#include "LaserApplication.h"
#include "LogHandler.h"
#include "SingleInstance.h"
#include "StelvinWidget.h"
#include "Translations.h"

#include <QMessageBox>
#include <QStandardPaths>
#include <QSurfaceFormat>

int main(int argc, char *argv[])
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);

    LaserApplication app(argc, argv);
    applyTranslation(&app);

    // A second start brings the running program's window forward instead of opening its own.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    if (!instance.claim()) {
        if (!instance.handOver()) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Brivane"), SingleInstance::runningText(),
                            QMessageBox::Ok);
            box.exec();
        }
        return 0;
    }

    // Styled before the window is built: restyling a built window polishes every widget again.
    applyApplicationStyle(&app);
    StelvinWidget window;
    app.setWidget(&window);
    showFillingScreen(&window);
    QObject::connect(&instance, &SingleInstance::showRequested, &window, [&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });

    // Installed only now: what the window's construction logged went to Qt's default output.
    LogHandler::Get().installMessageHandler();
    return app.exec();
}
