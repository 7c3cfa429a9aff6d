// bench_propbar [runs]
// Times (best and median of runs) a selection change as the property bar sees it: the facade's
// itemSelected with a composed text of 40 elements selected (text page and its variable-text list
// refilled), and with a QR code, a barcode, a bitmap, a colour image and a delay selected (their
// pages). Also one keystroke in a plain text's content box next to one regeneration of that text.
// Budget: one 16 ms frame; ratio = case / 16 ms.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set; settings go to a throw-away folder.
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "ServiceManage.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The ratio is taken from the median, not the best run: a median of 4 ms prints 0.25, and a figure
// above 1.00 means the case overruns its frame.
void row(const char *name, const Timing &t)
{
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, 16.0, t.median / 16.0);
}

// Catches the new item from the itemAdded signal emitted while add() runs. The slot writes into a
// local variable, so the link must be cut before returning. If the signal fires more than once the
// last item wins; if it does not fire the result is null, which main checks once for all the
// shapes.
QGraphicsItem *added(Gravcore &core, const std::function<void()> &add)
{
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(&core, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    add();
    QObject::disconnect(link);
    return item;
}
} // namespace

int main(int argc, char *argv[])
{
    // The environment has to be in place before QApplication is constructed, because that is when
    // Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared ahead of everything that uses the folder, so it is destroyed, and the folder
    // removed, after them.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which the lower bound turns into one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    Gravcore core;
    core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ConfigSettings settings(home.path() + QStringLiteral("/SystemSeting.ini"));
    ServiceManage::Register(&settings, QStringLiteral("ConfigSettings"));

    QGraphicsItem *text = added(core, [&] { core.addTextToScene(QStringLiteral("LOT")); });
    QGraphicsItem *code = added(core, [&] { core.addQRToScene(QStringLiteral("https://example.org")); });
    QGraphicsItem *plain = added(core, [&] { core.addTextToScene(QStringLiteral("Varnex")); });
    QGraphicsItem *barcode = added(core, [&] { core.addBCToScene(QStringLiteral("123456789012")); });
    QGraphicsItem *delay = added(core, [&] { core.addDelayToScene(2000); });
    QImage picture(1600, 1200, QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 1600, 1200);
        gradient.setColorAt(0, QColor(250, 200, 60));
        gradient.setColorAt(1, QColor(40, 120, 200));
        painter.fillRect(picture.rect(), gradient);
        painter.fillRect(400, 300, 600, 500, Qt::red);
    }
    const QString pictureFile = home.filePath(QStringLiteral("picture.png"));
    picture.save(pictureFile);
    QGraphicsItem *bitmap = added(core, [&] { core.addImgToScene(pictureFile); });
    QGraphicsItem *colour = added(core, [&] { core.addCImgToScene(pictureFile); });
    // Every item is dereferenced or passed on below, so one failed addition ends the benchmark
    // here.
    if (!text || !code || !plain || !barcode || !delay || !bitmap || !colour) {
        std::fprintf(stderr, "bench_propbar: shapes could not be added\n");
        return 1;
    }
    core.setVarText(text, true);
    // p is a local copy; the edits below reach the item only through setTextParam.
    s_textParam p = core.getTextParam(text);
    p.rules.textList.clear();
    // Even elements hold the letter A under key 0, odd ones a four-digit number under key 1: i = 0
    // gives {0: "A"}, i = 1 gives {1: "0001"}, i = 39 gives {1: "0039"}.
    for (int i = 0; i < 40; ++i) {
        QMap<int, QString> element;
        element.insert(i % 2, i % 2 ? QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')) : QStringLiteral("A"));
        p.rules.textList.append(element);
        // Serial settings are keyed by the element's position in textList, so the keys are 1, 3,
        // ... 39. The bits value matches the four digits padded above.
        if (i % 2) {
            s_serialNumber serial;
            serial.current = i;
            serial.bits = 4;
            p.rules.serialList.insert(i, serial);
        }
    }
    core.setTextParam(text, p);

    ObjPrivatePropertyBar bar;
    bar.resize(300, 1000);
    bar.show();
    // Handles the pending show and layout events now, so that they don't fall into the first timed
    // case.
    QApplication::processEvents();
    // Drops the previous selection first, so that the item ends up selected alone.
    const auto select = [&](QGraphicsItem *item) {
        core.setSelected(nullptr, false);
        item->setSelected(true);
    };

    std::printf("%-28s %9s %9s %9s %7s\n", "case", "best ms", "median", "budget", "ratio");
    select(text);
    // Emitting the signal directly repeats the refill for an unchanged selection, which keeps the
    // cost of selecting out of the figure. The indented rows below call single parts on the same
    // selected text.
    row("text page refill", measure(runs, [&] { emit core.itemSelected(); }));
    row("  of it: page fields", measure(runs, [&] { bar.showItemText(); }));
    row("  of it: content box", measure(runs, [&] { bar.updateTextEdit(); }));
    row("  of it: one element list", measure(runs, [&] { bar.textVariableList()->showListItem(); }));
    row("  of it: time items", measure(runs, [&] { core.updateTimeItems(); }));
    const std::pair<const char *, QGraphicsItem *> pages[] = {
        {"QR code page refill", code}, {"barcode page refill", barcode}, {"bitmap page refill", bitmap},
        {"colour image page refill", colour}, {"delay page refill", delay}};
    for (const auto &[name, item] : pages) {
        // Selecting happens outside the timed lambda, so only the page refill is counted.
        select(item);
        row(name, measure(runs, [&] { emit core.itemSelected(); }));
    }

    // Typing: each keystroke writes the text once; compare with one regeneration of the same text.
    select(plain);
    // Brings the bar to the plain text before its content box is looked up and typed into.
    emit core.itemSelected();
    auto *edit = bar.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    if (!edit) {
        std::fprintf(stderr, "bench_propbar: no content box\n");
        return 1;
    }
    edit->moveCursor(QTextCursor::End);
    int keys = 0;
    // No key event is sent; one letter is inserted at the cursor, which then stands after it. keys
    // lives outside the lambda, so the letters run from A to Z and start over, and the content
    // grows by one letter per call.
    row("keystroke in the content box", measure(runs, [&] {
            edit->insertPlainText(QString(QChar(u'A' + keys++ % 26)));
        }));
    // Writes the text's own parameters back unchanged. It runs after the typing, so it works on
    // the text as the keystrokes left it.
    row("  one regeneration of it", measure(runs, [&] { core.setTextParam(plain, core.getTextParam(plain)); }));
    return 0;
}
