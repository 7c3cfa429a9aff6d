// boardsim: a simulated marking controller board for use by hand and from tests.
// Prints one line "boardsim <model> discovery=<port> data=<port> telnet=<port>" (or the two
// pseudo-terminal names with --serial) once it listens, then obeys lines on standard input:
// "irq 1|2|4", "state <word>", "error <code>", "pos <x> <y> <z>", "lens 0|1", "quit".
#include "BoardSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("boardsim");

    QCommandLineParser parser;
    parser.setApplicationDescription("Simulated marking controller board");
    parser.addHelpOption();
    const QList<QCommandLineOption> options = {
        {"model", "Board model: KQ-L, KQ-LM, KQ-D or KQ-Dx.", "model", "KQ-D"},
        {"model-name", "\"Model\" text of the identity replies (default: the model code).", "text"},
        {"address", "Address to listen on.", "address", "127.0.0.1"},
        {"discovery-port", "UDP discovery port (0: any).", "port", "8952"},
        {"data-port", "TCP data port (0: any).", "port", "8989"},
        {"telnet-port", "TCP command port (0: any).", "port", "23"},
        {"serial", "Serve the two streams on pseudo-terminals instead of the network."},
        {"checksum-errors", "Answer ChecksumError this often for the fault chunk (-1: always).", "n", "0"},
        {"fault-chunk", "Chunk index the chunk faults apply to.", "index", "0"},
        {"drop-acks", "Swallow this many acknowledgements from the fault chunk on (-1: all).", "n", "0"},
        {"close-after", "Close the data connection when the frame after this many arrives.", "frames", "-1"},
        {"delay", "Delay every reply by this many milliseconds.", "ms", "0"},
        {"job-ms", "Duration of a mark job.", "ms", "200"},
        {"motor-ms", "Time of a conveyor step (\"$RS=3,...\") before \"IRQ:1\" (-1: by distance).", "ms", "-1"},
        {"start-on-sm", "A received mark job waits for \"$SM\" before it runs."},
        {"handshake", "Login handshake key as 60 hexadecimal digits (default: the application's).", "hex"},
        {"no-login-required", "Accept parameter assignments before a login line."},
        {"status-bracket-end", "End the status reply with \">\\r\\nok\\r\\n\" instead of \"\\nok\\r\\n\"."},
        {"out-dir", "Write each completed transfer to this folder.", "dir"},
        {"log-commands", "Print each command line received (the login token and Wi-Fi password hidden)."},
        {"param", "Add or replace a dump entry (repeatable).", "KEY=VALUE"},
        {"params", "Add or replace dump entries from a file of KEY=VALUE lines.", "file"},
        {"refuse", "Answer assignments of this key with an error and store nothing (repeatable).", "key"},
        {"silent", "Leave assignments of this key unanswered and store nothing (repeatable).", "key"},
    };
    parser.addOptions(options);
    parser.process(app);

    BoardSimConfig config;
    config.model = parser.value("model");
    config.modelName = parser.value("model-name");
    config.address = QHostAddress(parser.value("address"));
    config.discoveryPort = quint16(parser.value("discovery-port").toUInt());
    config.answerBroadcasts = true;  // found by the program's search on the same machine
    config.dataPort = quint16(parser.value("data-port").toUInt());
    config.telnetPort = quint16(parser.value("telnet-port").toUInt());
    config.checksumErrors = parser.value("checksum-errors").toInt();
    config.faultChunk = parser.value("fault-chunk").toInt();
    config.dropAcks = parser.value("drop-acks").toInt();
    config.closeAfterFrames = parser.value("close-after").toInt();
    config.replyDelayMs = parser.value("delay").toInt();
    config.jobDurationMs = parser.value("job-ms").toInt();
    config.motorMs = parser.value("motor-ms").toInt();
    config.startOnSm = parser.isSet("start-on-sm");
    config.handshakeKey = QByteArray::fromHex(parser.value("handshake").toLatin1());
    if (parser.isSet("handshake") && config.handshakeKey.size() != 30) {
        std::fprintf(stderr, "boardsim: the handshake key takes 60 hexadecimal digits\n");
        return 2;
    }
    config.requireLogin = !parser.isSet("no-login-required");
    config.statusBracketEnd = parser.isSet("status-bracket-end");
    QStringList paramLines = parser.values("param");
    if (parser.isSet("params")) {
        QFile file(parser.value("params"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "boardsim: cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                paramLines << QString::fromUtf8(line.trimmed());
        }
    }
    for (const QString &entry : std::as_const(paramLines)) {
        const qsizetype eq = entry.indexOf('=');
        if (eq < 1 || !entry.startsWith('$')) {
            std::fprintf(stderr, "boardsim: a parameter is given as $KEY=VALUE, not %s\n", qPrintable(entry));
            return 2;
        }
        config.params.insert(entry.left(eq), entry.mid(eq + 1));
    }
    for (const QString &key : parser.values("refuse"))
        config.refuseKeys.insert(key.startsWith('$') ? key : '$' + key);
    for (const QString &key : parser.values("silent"))
        config.silentKeys.insert(key.startsWith('$') ? key : '$' + key);
    const QString outDir = parser.value("out-dir");
    if (!outDir.isEmpty() && !QDir().mkpath(outDir)) {
        std::fprintf(stderr, "boardsim: cannot create %s\n", qPrintable(outDir));
        return 2;
    }
    if (!QStringList{"KQ-L", "KQ-LM", "KQ-D", "KQ-Dx"}.contains(config.model)) {
        std::fprintf(stderr, "boardsim: unknown model %s\n", qPrintable(config.model));
        return 2;
    }

    BoardSimulator board(config);
    QTextStream out(stdout);
    if (parser.isSet("serial")) {
        if (!board.startSerial()) {
            std::fprintf(stderr, "boardsim: cannot open pseudo-terminals\n");
            return 1;
        }
        out << "boardsim " << config.model << " command=" << board.commandPtyName()
            << " data=" << board.dataPtyName() << Qt::endl;
    } else {
        if (!board.start()) {
            std::fprintf(stderr,
                         "boardsim: cannot listen on %s (discovery %u, data %u, command %u; ports below 1024 "
                         "need root or CAP_NET_BIND_SERVICE)\n",
                         qPrintable(config.address.toString()), unsigned(config.discoveryPort),
                         unsigned(config.dataPort), unsigned(config.telnetPort));
            return 1;
        }
        out << "boardsim " << config.model << " discovery=" << board.discoveryPort() << " data=" << board.dataPort()
            << " telnet=" << board.telnetPort() << Qt::endl;
    }

    int transferCount = 0;
    QObject::connect(&board, &BoardSimulator::transferReceived, [&](uint32_t type, const QByteArray &data) {
        QString written;
        if (!outDir.isEmpty()) {
            const QString name = QStringLiteral("%1/transfer-%2-type%3.bin")
                                     .arg(outDir)
                                     .arg(++transferCount, 4, 10, QLatin1Char('0'))
                                     .arg(type);
            QFile file(name);
            if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
                written = name;
            else
                std::fprintf(stderr, "boardsim: cannot write %s\n", qPrintable(name));
        }
        out << "transfer type=" << type << " bytes=" << data.size();
        if (!written.isEmpty())
            out << " file=" << written;
        out << Qt::endl;
    });
    if (parser.isSet("log-commands")) {
        QObject::connect(&board, &BoardSimulator::commandReceived, [&out](const QByteArray &line) {
            // The login token and the Wi-Fi password are credentials: only their presence is shown.
            QByteArray shown = line;
            if (line.startsWith("$LI="))
                shown = "$LI=…";
            else if (line.startsWith("$WC=") && line.indexOf(':') > 0)
                shown = line.left(line.indexOf(':') + 1) + "…";
            out << "command " << shown << Qt::endl;
        });
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            input.setEnabled(false);  // stdin closed: keep serving until killed
            return;
        }
        pending.append(buf, n);
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromUtf8(pending.left(nl)).simplified().split(' ', Qt::SkipEmptyParts);
            pending.remove(0, nl + 1);
            if (words.isEmpty())
                continue;
            if (words[0] == "quit")
                app.quit();
            else if (words[0] == "irq" && words.size() == 2)
                board.sendInterrupt(words[1].toInt());
            else if (words[0] == "state" && words.size() == 2)
                board.setState(words[1]);
            else if (words[0] == "error" && words.size() == 2)
                board.setErrorCode(words[1]);
            else if (words[0] == "lens" && words.size() == 2 && (words[1] == "0" || words[1] == "1"))
                board.switchLens(words[1].toInt());
            else if (words[0] == "pos" && words.size() == 4)
                board.setPosition(words[1].toDouble(), words[2].toDouble(), words[3].toDouble());
            else
                out << "unknown command" << Qt::endl;
        }
    });
    return app.exec();
}
