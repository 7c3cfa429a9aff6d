#include "AppStyle.h"
#include "LaserApplication.h"
#include "LogHandler.h"
#include "StelvinWidget.h"
#include "Translations.h"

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

    // Styled before the window is built: restyling a built window polishes every widget again.
    applyApplicationStyle(&app);
    StelvinWidget window;
    app.setWidget(&window);
    showFillingScreen(&window);

    // Installed only now: what the window's construction logged went to Qt's default output.
    LogHandler::Get().installMessageHandler();
    return app.exec();
}
