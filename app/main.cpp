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
        if (instance.refusal() == SingleInstance::Refusal::Running && instance.handOver())
            return 0;
        QMessageBox box(instance.refusal() == SingleInstance::Refusal::Running ? QMessageBox::Information
                                                                                : QMessageBox::Critical,
                        QStringLiteral("Brivane"), instance.refusalText(), QMessageBox::Ok);
        box.exec();
        return instance.refusal() == SingleInstance::Refusal::Running ? 0 : 1;
    }

    // Styled before the window is built: restyling a built window polishes every widget again.
    applyApplicationStyle(&app);
    StelvinWidget window;
    app.setWidget(&window);
    showFillingScreen(&window);
    QObject::connect(&instance, &SingleInstance::showRequested, &window,
                     [&instance, &window] { instance.bringForward(&window); });

    // Installed only now: what the window's construction logged went to Qt's default output.
    LogHandler::Get().installMessageHandler();
    return app.exec();
}
