// uishot [--size WxH] [--lang N] NAME OUT.png | --list
// Builds one of the program's windows the way the program does, in a throw-away profile, and
// writes its image. Run it under Xvfb for real fonts and screen sizes.
#include "AppStyle.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "ConfigSettings.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "LaserApplication.h"
#include "StelvinWidget.h"
#include "Translations.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
const QStringList kNames{QStringLiteral("main"), QStringLiteral("tip"), QStringLiteral("connect")};

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char *argv[])
{
    // A fresh profile: the tool never reads or writes the operator's settings.
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qInstallMessageHandler(quietMessages);

    LaserApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Language index 0..7."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("list"), QStringLiteral("List the window names.")});
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("Window to take."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write."));
    parser.process(app);

    if (parser.isSet(QStringLiteral("list"))) {
        QTextStream(stdout) << kNames.join(QLatin1Char('\n')) << '\n';
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2 || !kNames.contains(args.at(0))) {
        fprintf(stderr, "usage: uishot [--size WxH] [--lang N] {%s} OUT.png\n", qPrintable(kNames.join('|')));
        return 2;
    }
    QSize size;
    if (parser.isSet(QStringLiteral("size"))) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(QStringLiteral("size")));
        if (!m.hasMatch()) {
            fprintf(stderr, "uishot: --size takes WxH\n");
            return 2;
        }
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (parser.isSet(QStringLiteral("lang"))) {
        ConfigSettings settings(systemSettingsPath());
        settings.Set(QStringLiteral("System"), QStringLiteral("currentLanguage"),
                     parser.value(QStringLiteral("lang")).toInt());
        settings.sync();
    }

    applyTranslation(&app);
    applyApplicationStyle(&app);
    StelvinWidget window;
    app.setWidget(&window);
    if (size.isValid()) {
        window.resize(size);
        window.show();
    } else {
        showFillingScreen(&window);
    }
    settle(400);

    QPixmap shot;
    if (args.at(0) == QLatin1String("main")) {
        shot = window.grab();
    } else if (args.at(0) == QLatin1String("connect")) {
        // The connection panel as it stands in the window, with a board found and connected.
        ConnectDevicesWidget *panel = window.connectDevicesWidget();
        panel->methodCombo()->setCurrentIndex(1);
        panel->deviceCombo()->addItem(ConnectDevicesWidget::deviceItemText(QStringLiteral("KQ-L"),
                                                                            QStringLiteral("02:4B:51:AB:CD:EF")));
        panel->onConnected();
        panel->stateLine()->setText(ConnectDevicesWidget::tr("状态：空闲"));
        settle(300);
        shot = panel->grab();
    } else {
        // The dialog as the main window made it, with both times of a running job.
        MarkTipDialog *tip = window.markTipDialog();
        tip->setEstimateTime(95.4);
        tip->setTimingTime(12.6);
        tip->setMarkBtnVisible(false);
        tip->setEstimatedTimeVisble(true);
        tip->setAllTimeVisble(true);
        tip->setCloseBtnVisible(true);
        tip->show();
        tip->raise();
        settle(300);
        shot = tip->grab();
    }
    if (!shot.save(args.at(1), "PNG")) {
        fprintf(stderr, "uishot: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
