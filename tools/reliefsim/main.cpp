// Relief service stand-in for use by hand: listens on 127.0.0.1 and writes a client settings file.
#include "ReliefSim.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Relief service stand-in on 127.0.0.1"));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Client settings file to write."),
                                    QStringLiteral("file"), QStringLiteral("ReliefService.ini"));
    QCommandLineOption accountOption(QStringLiteral("account"), QStringLiteral("Account to create (name:password)."),
                                     QStringLiteral("account"));
    parser.addOptions({portOption, configOption, accountOption});
    parser.process(app);

    ReliefSim sim;
    for (const QString &entry : parser.values(accountOption)) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon > 0)
            sim.addAccount(entry.left(colon), entry.mid(colon + 1));
    }
    if (!sim.listen(quint16(parser.value(portOption).toUInt()))) {
        qCritical() << "reliefsim: cannot listen";
        return 1;
    }
    if (!sim.writeClientConfig(parser.value(configOption))) {
        qCritical() << "reliefsim: cannot write" << parser.value(configOption);
        return 1;
    }
    qInfo().noquote() << "reliefsim: listening on 127.0.0.1:" + QString::number(sim.port())
                             + ", client settings in" << parser.value(configOption)
                      << "(use EMBOSA_CONFIG)";
    return app.exec();
}
