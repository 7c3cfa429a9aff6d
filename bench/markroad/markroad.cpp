// markroad: builds the main window as the program does, connects its device link to one board as
// the connection panel connects to a found device, opens a project as a double-clicked file and
// runs the operator steps of its arguments, printing one line per step and per transfer.
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "Gravcore.h"
#include "LaserApplication.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHelpEvent>
#include <QGraphicsView>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <QtTest/QTest>

#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

void out(const QString &line)
{
    fprintf(stdout, "%s\n", line.toUtf8().constData());
    fflush(stdout);
}

// Runs the event loop until done() holds or the time-out passes.
bool waitFor(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, [&] { loop.exit(1); });
    poll.start(1);
    return loop.exec() == 0 || done();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;  // never the operator's settings
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qInstallMessageHandler(quietMessages);

    LaserApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs operator steps on the main window against a board."));
    parser.addHelpOption();
    parser.addOptions({
        {"host", "Board address.", "address", "127.0.0.1"},
        {"data-port", "TCP data port.", "port"},
        {"telnet-port", "TCP command port.", "port"},
        {"project", "The .pty project to open.", "file"},
        {"timeout", "Longest wait of one step, seconds.", "s", "60"},
    });
    parser.addPositionalArgument(QStringLiteral("steps"), QStringLiteral("click:NAME set:NAME=TEXT select:all|R1,R2 "
                                                                         "key:Left|Right|Up|Down layer:NAME save:FILE.pty wait:MS until:sent|TEXT paint:N grab:FILE.png"));
    parser.process(app);
    const int timeoutMs = qMax(1, parser.value("timeout").toInt()) * 1000;

    StelvinWidget window;
    app.setWidget(&window);
    qInstallMessageHandler(quietMessages);  // the window installed the program's handler
    window.resize(1600, 1000);
    window.show();
    waitFor([] { return false; }, 200);  // the window's first paint is not the open's

    QElapsedTimer clock;
    clock.start();
    qint64 lastClick = 0;
    const auto sinceClick = [&] { return clock.elapsed() - lastClick; };

    // Stalls of the GUI thread.
    qint64 maxGap = 0;
    qint64 gapSinceClick = 0;  // generation and transfer of the job the last click started
    qint64 stepGap = 0;        // the current step's, or the project open's
    qint64 lastTick = clock.elapsed();
    // MARKROAD_GAPS=MS: each stall of MS or more is printed with its CLOCK_MONOTONIC ends (in s),
    // a window for a profile recorded on that clock (perf record -k CLOCK_MONOTONIC).
    const qint64 reportGap = qEnvironmentVariableIntValue("MARKROAD_GAPS");
    const auto monotonicS = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    double lastTickS = monotonicS();
    const auto reportUntil = [&](qint64 now) {
        if (reportGap <= 0)
            return;
        const double nowS = monotonicS();
        if (now - lastTick >= reportGap)
            fprintf(stderr, "gap %lld ms %.6f %.6f\n", static_cast<long long>(now - lastTick), lastTickS, nowS);
        lastTickS = nowS;
    };
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        reportUntil(now);
        maxGap = std::max(maxGap, now - lastTick);
        gapSinceClick = std::max(gapSinceClick, now - lastTick);
        stepGap = std::max(stepGap, now - lastTick);
        lastTick = now;
    });
    ticker.start(5);

    // Message boxes are answered with their default button, once shown (a watch on the shown
    // event: polling the top-level widgets costs the GUI thread a millisecond every time).
    struct BoxAnswerer : QObject
    {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *box = event->type() == QEvent::Show ? qobject_cast<QMessageBox *>(watched) : nullptr;
            if (box)
                QTimer::singleShot(0, box, [box] {
                    if (!box->isVisible())
                        return;
                    out(QStringLiteral("message: %1").arg(box->text()));
                    if (QAbstractButton *b = box->defaultButton())
                        b->click();
                    else
                        box->done(QMessageBox::Ok);
                });
            return false;
        }
    } answerer;
    app.installEventFilter(&answerer);

    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    ConnectDevicesWidget *panel = window.connectDevicesWidget();
    Gravcore *core = window.gravcore();

    // Transfers: the first frame carries the total size and the packet type.
    int transfersEnded = 0;
    qint64 firstFrameMs = -1;
    quint32 transferBytes = 0, transferType = 0;
    QObject::connect(net->transfer(), &FileTransfer::sendData, [&](const QByteArray &frame) {
        if (frame.size() < FileTransfer::HeaderSize)
            return;
        const quint32 index = qFromLittleEndian<quint32>(frame.constData() + 12);
        if (index != 0)
            return;
        transferBytes = qFromLittleEndian<quint32>(frame.constData() + 4);
        transferType = qFromLittleEndian<quint32>(frame.constData() + 8);
        firstFrameMs = sinceClick();
    });
    QObject::connect(net, &ComNetwork::sendFinish, [&](int type) {
        ++transfersEnded;
        out(QStringLiteral("transfer type=%1 bytes=%2 first-frame-ms=%3 end-ms=%4 gui-max-gap-ms=%5")
                .arg(firstFrameMs >= 0 ? transferType : quint32(type))
                .arg(transferBytes)
                .arg(firstFrameMs)
                .arg(sinceClick())
                .arg(gapSinceClick));
        firstFrameMs = -1;
    });
    QStringList replies;
    QObject::connect(net, &ComNetwork::readTelnet, [&](const QString &text) { replies << text; });

    if (parser.isSet("data-port") && parser.isSet("telnet-port")) {
        const QHostAddress host(parser.value("host"));
        if (host.isNull()) {
            out(QStringLiteral("connect failed: not an address: %1").arg(parser.value("host")));
            return 1;
        }
        int dumps = 0;
        QObject::connect(panel, &ConnectDevicesWidget::sendUpdateMarkSettingWidget, [&] { ++dumps; });
        net->setDataPort(quint16(parser.value("data-port").toUInt()));
        net->setTelnetPort(quint16(parser.value("telnet-port").toUInt()));
        panel->methodCombo()->blockSignals(true);
        panel->methodCombo()->setCurrentIndex(1);
        panel->methodCombo()->blockSignals(false);
        net->setMode(ComNetwork::MODE_NETWORK);
        panel->connectToDevice(host);
        if (!waitFor([&] { return net->isConnected() && net->isConnectedTelnet() && dumps > 0; }, timeoutMs)) {
            out(QStringLiteral("connect failed: no parameter dump from the board"));
            return 1;
        }
        out(QStringLiteral("connect ok %1").arg(clock.elapsed()));
    }

    if (parser.isSet("project")) {
        bool done = false, opened = false;
        QObject::connect(core, &Gravcore::projectOpened, [&](bool ok, const QString &) {
            done = true;
            opened = ok;
        });
        const qint64 start = clock.elapsed();
        // The watch's gap closes when the call returns: a stall inside it counts.
        lastTick = start;
        stepGap = 0;
        window.DoubleClickedPrj(parser.value("project"));
        if (!waitFor([&] { return done; }, timeoutMs) || !opened) {
            out(QStringLiteral("project failed: %1").arg(parser.value("project")));
            return 1;
        }
        // The object list fills after the open, a large project's over several turns.
        auto *rows = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
        waitFor([rows] { return !rows || !rows->filling(); }, timeoutMs);
        waitFor([] { return false; }, 100);
        const qint64 now = clock.elapsed();
        stepGap = std::max(stepGap, now - lastTick);
        out(QStringLiteral("project ok %1 gap-ms=%2").arg(now - start).arg(stepGap));
    }

    auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
    // Stalls are counted over the steps, not over building the window and opening the project.
    maxGap = 0;
    lastTick = clock.elapsed();
    // Processor time of this thread: what a step cost it, whatever else the machine ran meanwhile.
    const auto threadCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    QGraphicsView *canvas = window.view();
    // Waits until the canvas's work under way has ended.
    const auto editsEnd = [&] {
        bool ended = false;
        Gravcore::afterEdits(&window, [&ended] { ended = true; });
        return waitFor([&ended] { return ended; }, timeoutMs);
    };
    // The canvas's selection and the object list's agree: every object the canvas has selected has
    // its row selected, and no other row is. Empty when they do.
    const auto agreement = [&]() -> QString {
        CustomListWidget *rows = list ? list->listWidget() : nullptr;
        if (!rows || !canvas || !canvas->scene())
            return QString();
        qsizetype objects = 0;
        const QList<QGraphicsItem *> gathered = core->temporaryGroups();
        for (QGraphicsItem *group : gathered)
            objects += core->getGroupItems(group).size(); // flat drawings: the members
        if (gathered.isEmpty())
            objects = core->selectedItems().size();
        const qsizetype selectedRows = rows->selectedItems().size();
        if (selectedRows != objects)
            return QStringLiteral("the canvas has %1 objects selected, the list %2 rows").arg(objects).arg(selectedRows);
        return QString();
    };
    // A point of the canvas with no shape under it, in the window: near a corner of the viewport.
    const auto emptyCorner = [&](bool far) {
        QWidget *port = canvas->viewport();
        const QPoint at = far ? QPoint(port->width() - 3, port->height() - 3) : QPoint(2, 2);
        return port->mapTo(&window, at);
    };
    // A click on the canvas as the window system hands it over (through the window, not a widget).
    const auto tap = [&] {
        // The pointer comes to the spot, then presses and lets go, each in a turn of its own.
        QTest::mouseMove(window.windowHandle(), emptyCorner(false));
        QCoreApplication::processEvents();
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, emptyCorner(false));
        QCoreApplication::processEvents(); // as between a hand's press and release
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, emptyCorner(false));
    };
    // The button of that name the operator sees (others of the name may be hidden), else the first.
    const auto shownButton = [&window](const QString &name) -> QAbstractButton * {
        const QList<QAbstractButton *> all = window.findChildren<QAbstractButton *>(name);
        for (QAbstractButton *b : all) {
            if (b->isVisible())
                return b;
        }
        return all.value(0);
    };
    // What is done while an edit runs, in the turn after the click that began it, as the operator
    // does it (through the window): a tap on the canvas, F2, or a click on the tool bar's save.
    int savesEnded = 0;
    QObject::connect(core, &Gravcore::projectSaved, [&savesEnded] { ++savesEnded; });
    int savesAwaited = 0;
    const auto during = [&](const QString &what) -> QString {
        QString why;
        QEventLoop turn;
        QTimer::singleShot(0, &turn, [&] {
            if (what == QLatin1String("tap")) {
                tap();
            } else if (what == QLatin1String("F2")) {
                QTest::keyClick(window.windowHandle(), Qt::Key_F2);
            } else if (what == QLatin1String("save")) {
                QAbstractButton *save = shownButton(QStringLiteral("SaveBtn"));
                if (!save || !save->isVisible()) {
                    why = QStringLiteral("no save button shown");
                } else {
                    const QPoint at = save->mapTo(&window, save->rect().center());
                    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                    savesAwaited = savesEnded + 1;
                }
            } else {
                why = QStringLiteral("nothing to do named %1").arg(what);
            }
            turn.quit();
        });
        turn.exec();
        return why;
    };
    for (const QString &step : parser.positionalArguments()) {
        const qint64 start = clock.elapsed();
        const double cpuStart = threadCpuMs();
        stepGap = 0;
        const int colon = step.indexOf(QLatin1Char(':'));
        const QString verb = step.left(colon);
        const QString arg = colon < 0 ? QString() : step.mid(colon + 1);
        QString why;
        if (verb == QLatin1String("click")) {
            QAbstractButton *button = shownButton(arg.section(QLatin1Char('+'), 0, 0));
            if (!button) {
                why = QStringLiteral("no button named %1").arg(arg.section(QLatin1Char('+'), 0, 0));
            } else {
                lastClick = clock.elapsed();
                gapSinceClick = 0;
                // A shown button is clicked through the window as the operator clicks it (input
                // waits while the canvas's work is under way); a hidden one is clicked directly.
                bool clicked = false;
                const auto c = QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
                if (button->isVisible() && button->isEnabled()) {
                    const QPoint at = button->mapTo(&window, button->rect().center());
                    QTest::mouseMove(window.windowHandle(), at);
                    QCoreApplication::processEvents();
                    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                } else {
                    button->click();
                }
                if (!waitFor([&clicked] { return clicked; }, timeoutMs))
                    why = QStringLiteral("the button was not clicked");
                QObject::disconnect(c);
                // click:NAME+MID: MID (tap, save:FILE, F2) while the edit the click started is under way.
                if (const QString mid = arg.section(QLatin1Char('+'), 1); !mid.isEmpty() && why.isEmpty())
                    why = during(mid);
                // A large edit goes on over turns (a delete, a paste, an undo): the step lasts until
                // it has ended, and its stalls are the step's.
                if (why.isEmpty() && !editsEnd())
                    why = QStringLiteral("the edit did not end");
                else if (why.isEmpty() && savesAwaited > 0
                         && !waitFor([&] { return savesEnded >= std::exchange(savesAwaited, savesAwaited); }, timeoutMs))
                    why = QStringLiteral("the save did not end");
                else if (why.isEmpty())
                    why = agreement();
                savesAwaited = 0;
            }
        } else if (verb == QLatin1String("set")) {
            const int eq = arg.indexOf(QLatin1Char('='));
            const QString name = arg.left(eq);
            const QString text = eq < 0 ? QString() : arg.mid(eq + 1);
            if (auto *edit = window.findChild<QLineEdit *>(name)) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
                QTest::keyClick(edit, Qt::Key_Return);
            } else if (auto *combo = window.findChild<QComboBox *>(name)) {
                const int index = combo->findText(text);
                if (index < 0)
                    why = QStringLiteral("no entry %1 in %2").arg(text, name);
                else
                    combo->setCurrentIndex(index);
            } else {
                why = QStringLiteral("no line edit or combo box named %1").arg(name);
            }
        } else if (verb == QLatin1String("select")) {
            CustomListWidget *rows = list ? list->listWidget() : nullptr;
            QList<int> picked;
            if (rows && arg == QLatin1String("all")) {
                for (int r = 0; r < rows->count(); ++r)
                    picked << r;
            } else {
                for (const QString &n : arg.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    picked << n.toInt() - 1;
            }
            if (!rows || picked.isEmpty()) {
                why = QStringLiteral("no rows to select");
            } else if (arg == QLatin1String("all")) {
                // As the operator selects everything: a click into the list, then Ctrl+A.
                rows->scrollToItem(rows->item(0));
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  rows->visualItemRect(rows->item(0)).center());
                // The event loop turns between the click and the keys, as between a hand's moves.
                QCoreApplication::processEvents();
                // The step ends once the canvas tells of the whole selection: a large one gathers
                // over several turns of the event loop, whose stalls are the step's.
                // A click that already selected every row leaves Ctrl+A nothing to tell.
                bool told = false;
                const auto c = QObject::connect(core, &Gravcore::itemSelected, [&] { told = true; });
                QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
                const auto whole = [&] { return told || rows->selectedItems().size() == rows->count(); };
                if (!waitFor(whole, timeoutMs) || !editsEnd())
                    why = QStringLiteral("the selection was not told");
                QObject::disconnect(c);
                if (why.isEmpty())
                    why = agreement();
            } else {
                bool first = true;
                for (int r : std::as_const(picked)) {
                    if (r < 0 || r >= rows->count()) {
                        why = QStringLiteral("no row %1").arg(r + 1);
                        break;
                    }
                    rows->scrollToItem(rows->item(r));
                    QTest::mouseClick(rows->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                                      rows->visualItemRect(rows->item(r)).center());
                    first = false;
                }
            }
        } else if (verb == QLatin1String("band") && arg == QLatin1String("all")) {
            // A rubber band over the whole canvas from an empty corner, in ten moves with the event
            // loop turning between them, as a hand drags it; the step lasts until the selection is
            // whole (every row selected) and the canvas's work has ended.
            CustomListWidget *rows = list ? list->listWidget() : nullptr;
            if (!canvas || !rows) {
                why = QStringLiteral("no canvas or no object list");
            } else {
                QWindow *w = window.windowHandle();
                const QPoint from = emptyCorner(false), to = emptyCorner(true);
                QTest::mouseMove(w, from);
                QCoreApplication::processEvents();
                QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
                QCoreApplication::processEvents();
                for (int i = 1; i <= 10; ++i) {
                    QTest::mouseMove(w, from + (to - from) * i / 10);
                    QCoreApplication::processEvents();
                }
                QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
                const auto whole = [&] { return rows->count() > 0 && rows->selectedItems().size() == rows->count(); };
                if (!waitFor(whole, timeoutMs) || !editsEnd())
                    why = QStringLiteral("the band did not select everything: %1 of %2 rows")
                              .arg(rows->selectedItems().size())
                              .arg(rows->count());
                else
                    why = agreement();
            }
        } else if (verb == QLatin1String("tap")) {
            if (!canvas)
                why = QStringLiteral("no canvas");
            else
                tap();
        } else if (verb == QLatin1String("press")) {
            // The pointer comes to the middle of the canvas, where the sample projects have shapes,
            // presses and lets go, each in a turn of its own: the shape under it is then selected.
            if (!canvas) {
                why = QStringLiteral("no canvas");
            } else {
                QWindow *w = window.windowHandle();
                const QPoint at = canvas->viewport()->mapTo(&window, canvas->viewport()->rect().center());
                QTest::mouseMove(w, at);
                QCoreApplication::processEvents();
                QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
                QCoreApplication::processEvents();
                QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
                if (!editsEnd() || canvas->scene()->selectedItems().size() != 1)
                    why = QStringLiteral("the press did not select one shape: %1 selected")
                              .arg(canvas->scene()->selectedItems().size());
            }
        } else if (verb == QLatin1String("hover")) {
            // The pointer crosses the canvas from an empty corner to the other, no button held, in
            // ten moves with the event loop turning between them.
            if (!canvas) {
                why = QStringLiteral("no canvas");
            } else {
                const QPoint from = emptyCorner(false), to = emptyCorner(true);
                for (int i = 0; i <= 10; ++i) {
                    QTest::mouseMove(window.windowHandle(), from + (to - from) * i / 10);
                    QCoreApplication::processEvents();
                }
            }
        } else if (verb == QLatin1String("rest")) {
            // The pointer comes to an empty corner and rests: the application then asks the canvas
            // for a tooltip (sent here, as the window of this harness need not be the active one).
            if (!canvas) {
                why = QStringLiteral("no canvas");
            } else {
                const QPoint at = emptyCorner(false);
                QTest::mouseMove(window.windowHandle(), at);
                QCoreApplication::processEvents();
                const QPoint local = canvas->viewport()->mapFrom(&window, at);
                QHelpEvent rest(QEvent::ToolTip, local, canvas->viewport()->mapToGlobal(local));
                QApplication::sendEvent(canvas->viewport(), &rest);
            }
        } else if (verb == QLatin1String("key")) {
            // Arrow keys on the canvas, as the operator nudges the selection.
            static const QHash<QString, Qt::Key> keys{{QStringLiteral("Left"), Qt::Key_Left},
                                                      {QStringLiteral("Right"), Qt::Key_Right},
                                                      {QStringLiteral("Up"), Qt::Key_Up},
                                                      {QStringLiteral("Down"), Qt::Key_Down}};
            QGraphicsView *view = window.view();
            if (!keys.contains(arg) || !view) {
                why = QStringLiteral("no canvas or no key %1").arg(arg);
            } else {
                view->setFocus();
                QTest::keyClick(view, keys.value(arg));
            }
        } else if (verb == QLatin1String("save")) {
            bool saved = false, ok = false;
            const auto c = QObject::connect(core, &Gravcore::projectSaved, [&](bool good, const QString &) {
                saved = true;
                ok = good;
            });
            if (list)
                list->saveProjectAs(arg);
            if (!list)
                why = QStringLiteral("no object list");
            else if (!waitFor([&] { return saved; }, timeoutMs) || !ok)
                why = QStringLiteral("not saved: %1").arg(core->lastProjectError());
            QObject::disconnect(c);
        } else if (verb == QLatin1String("wait")) {
            waitFor([] { return false; }, qMax(0, arg.toInt()));
        } else if (verb == QLatin1String("until")) {
            if (arg == QLatin1String("sent")) {
                const int target = transfersEnded + 1;
                if (!waitFor([&] { return transfersEnded >= target; }, timeoutMs))
                    why = QStringLiteral("no transfer ended in time");
            } else {
                replies.clear();
                const auto seen = [&] {
                    for (const QString &r : std::as_const(replies))
                        if (r.contains(arg))
                            return true;
                    return false;
                };
                if (!waitFor(seen, timeoutMs))
                    why = QStringLiteral("no reply with %1 in time").arg(arg);
            }
        } else if (verb == QLatin1String("paint")) {
            // The canvas painted N times over, each frame whole: the fastest and slowest frame.
            QGraphicsView *view = window.view();
            if (!view) {
                why = QStringLiteral("no canvas");
            } else {
                qint64 fastest = std::numeric_limits<qint64>::max(), slowest = 0;
                for (int i = 0, n = qMax(1, arg.toInt()); i < n; ++i) {
                    QElapsedTimer frame;
                    frame.start();
                    view->viewport()->repaint();
                    fastest = std::min(fastest, frame.elapsed());
                    slowest = std::max(slowest, frame.elapsed());
                }
                out(QStringLiteral("paint frame-ms=%1..%2").arg(fastest).arg(slowest));
            }
        } else if (verb == QLatin1String("layer")) {
            // A saved layer of that name, picked in the marking panel's layer list for the
            // selection as the operator picks one.
            auto *panel = static_cast<QWidget *>(ServiceManage::Get(QStringLiteral("MarkSettingsWidget")));
            auto *library = static_cast<MaterialParWidget *>(ServiceManage::Get(QStringLiteral("MaterialParWidget")));
            QComboBox *layers = panel ? panel->findChild<QComboBox *>(QStringLiteral("comboBox_2")) : nullptr;
            if (!layers || !library)
                why = QStringLiteral("no layer list");
            // A hatched layer, lines 0.2 mm apart: about as many as the benchmark's squares have.
            else if (!LayerFile::ensureFolder()
                     || !LayerFile::write(arg, {{QStringLiteral("SerialNumber"), 1}, {QStringLiteral("Type"), 1},
                                                {QStringLiteral("FillSpace"), 0.2}}))
                why = QStringLiteral("cannot write the layer %1").arg(arg);
            if (why.isEmpty()) {
                emit library->needRefreshLayerList();
                const int index = layers->findText(arg);
                if (index < 0)
                    why = QStringLiteral("no layer %1 in the list").arg(arg);
                else
                    layers->setCurrentIndex(index);
            }
        } else if (verb == QLatin1String("grab")) {
            if (!window.grab().save(arg))
                why = QStringLiteral("cannot write %1").arg(arg);
        } else {
            why = QStringLiteral("unknown step");
        }
        if (!why.isEmpty()) {
            out(QStringLiteral("%1 failed: %2").arg(step, why));
            return 1;
        }
        // A step done inside its call leaves the gap open: it belongs to the step, not the next.
        const qint64 now = clock.elapsed();
        reportUntil(now);
        stepGap = std::max(stepGap, now - lastTick);
        maxGap = std::max(maxGap, now - lastTick);
        lastTick = now;
        out(QStringLiteral("%1 ok %2 gap-ms=%3 cpu-ms=%4")
                .arg(step)
                .arg(now - start)
                .arg(stepGap)
                .arg(threadCpuMs() - cpuStart, 0, 'f', 1));
    }
    out(QStringLiteral("gui-max-gap-ms=%1").arg(maxGap));
    return 0;
}
