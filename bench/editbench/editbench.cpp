// editbench: opens a ".pty" project through the library facade, runs editing operations in order,
// dissolves temporary groups, saves every top-level item to the output project and prints one
// JSON line: the time of each operation and kind, x, y, width, height, rotate of every item.
#include "Gravcore.h"
#include "ProjectWait.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUndoStack>

namespace {

// The position in this list is the index that "select" takes, and the same order is used for the
// records and the saved items. Each entry must hold at least one key, because firstKey() needs a
// non-empty map.
QList<QGraphicsItem *> topLevel(const Gravcore &core)
{
    QList<QGraphicsItem *> items;
    for (const QMap<QGraphicsItem *, s_itemPropety> &entry : core.allGraphicsItems())
        items.append(entry.firstKey());
    return items;
}

// The first single shape of the selection, a group's first member for a group.
QGraphicsItem *firstShape(Gravcore &core)
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = core.selectedItems();
    if (selected.isEmpty())
        return nullptr;
    QGraphicsItem *item = selected.firstKey();
    // Type 18 is treated as a group. value(0) gives null when the group has no single items, so
    // callers can get null here as well as from an empty selection.
    if (selected.first().objType == 18)
        return core.getGroupSingleItems(item).value(0);
    return item;
}

// Empty parts are dropped and text that is not a number becomes 0: "1,,2" gives {1, 2} and "1,x"
// gives {1, 0}.
QList<double> numbers(const QString &text)
{
    QList<double> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(part.toDouble());
    return out;
}

// Runs one operation; false with a reason for an operation it does not know or cannot read.
bool run(Gravcore &core, QUndoStack &stack, const QString &op, QString &error)
{
    const QString name = op.section(QLatin1Char(':'), 0, 0);
    // Takes everything after the first colon, so "xy:10,20" gives the name "xy" and the argument
    // "10,20". Without a colon it is empty.
    const QString arg = op.section(QLatin1Char(':'), 1);
    const QList<double> v = numbers(arg);
    // Checks a minimum count and sets the error itself, so a branch only has to return false.
    // Surplus numbers are ignored.
    const auto need = [&](int n) {
        if (v.size() >= n)
            return true;
        error = QStringLiteral("%1 needs %2 numbers").arg(name).arg(n);
        return false;
    };
    if (name == QLatin1String("select")) {
        // Looked up afresh for every select, so an index refers to the canvas as the operations
        // before it left it.
        const QList<QGraphicsItem *> items = topLevel(core);
        QList<QGraphicsItem *> chosen;
        if (arg == QLatin1String("all")) {
            chosen = items;
        } else {
            for (double i : v) {
                // Checked as a double before the cast, which then drops the fraction: 1.7 picks
                // item 1. With no numbers at all the loop is skipped and the selection ends up
                // cleared.
                if (i < 0 || i >= items.size()) {
                    error = QStringLiteral("no item %1").arg(i);
                    return false;
                }
                chosen.append(items.at(int(i)));
            }
        }
        core.setSelected(chosen.value(0), !chosen.isEmpty());
        for (QGraphicsItem *item : std::as_const(chosen))
            item->setSelected(true);
        // Several chosen items are gathered into a temporary group, the form in which the
        // operations after it find them. The "group" operation passes true instead, for a group
        // that is kept.
        if (chosen.size() > 1)
            core.sceneItemToGroup(false);
    } else if (name == QLatin1String("delete")) {
        core.sceneItemDel();
    } else if (name == QLatin1String("group")) {
        core.sceneItemToGroup(true);
    } else if (name == QLatin1String("ungroup")) {
        core.sceneItemUnGroup();
    } else if (name == QLatin1String("combine")) {
        core.sceneItemToComile();
    } else if (name == QLatin1String("split")) {
        core.sceneItemUnCombile();
    } else if (name == QLatin1String("align")) {
        if (!need(1))
            return false;
        core.setItemAlign(int(v.at(0)));
    } else if (name == QLatin1String("mirror-h")) {
        core.setHMirror(true);
    } else if (name == QLatin1String("mirror-v")) {
        core.setVMirror(true);
    } else if (name == QLatin1String("center")) {
        core.setItemCenter();
    } else if (name == QLatin1String("xy")) {
        if (!need(2))
            return false;
        core.setItemXY(v.at(0), v.at(1), true, false);
        core.setItemXY(v.at(0), v.at(1), false, true);
    } else if (name == QLatin1String("size")) {
        if (!need(2))
            return false;
        core.setItemWH(v.at(0), v.at(1));
    } else if (name == QLatin1String("rotate")) {
        if (!need(1))
            return false;
        core.setItemRotate(v.at(0));
    } else if (name == QLatin1String("offset")) {
        if (!need(4))
            return false;
        // The null second argument means no earlier offset result is handed over, so repeated
        // offsets do not name the one before. The second and third numbers are cut to whole ones.
        core.setItemOffset(firstShape(core), nullptr, v.at(0), int(v.at(1)), int(v.at(2)), v.at(3));
    } else if (name == QLatin1String("copy")) {
        core.itemCopy();
    } else if (name == QLatin1String("paste")) {
        const QMap<QGraphicsItem *, s_itemPropety> selected = core.selectedItems();
        // Only a group that is not marked keep is passed to the paste; a kept group, a single
        // shape or an empty selection passes null.
        const bool temporary = !selected.isEmpty() && selected.first().objType == 18 && !selected.first().keep;
        core.itemPaste(temporary ? selected.firstKey() : nullptr);
    } else if (name == QLatin1String("array")) {
        if (!need(4))
            return false;
        // The order is columns, rows, column margin, row margin: "array:3,2,5,4" asks for 3
        // columns and 2 rows with margins 5 and 4.
        s_arrayParam p;
        p.cols = int(v.at(0));
        p.rows = int(v.at(1));
        p.colMargin = v.at(2);
        p.rowMargin = v.at(3);
        core.setItemArrayParam(firstShape(core), p);
    } else if (name == QLatin1String("undo")) {
        stack.undo();
    } else if (name == QLatin1String("redo")) {
        stack.redo();
    } else {
        error = QStringLiteral("unknown operation %1").arg(op);
        return false;
    }
    // True means the operation was known and its numbers were there, not that anything changed: an
    // undo on an empty stack also gets here.
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs editing operations on a project through the library facade."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("The .pty project to load."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The .pty project to write."));
    parser.addOption({QStringLiteral("op"), QStringLiteral("An operation; repeat for several."), QStringLiteral("op")});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the process with status 2, so both arguments exist from here on.
    if (args.size() != 2)
        parser.showHelp(2);
    QTextStream out(stdout);
    QTextStream err(stderr);

    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    QString why;
    if (!projectWorkFinished(core, core.openProject(args.at(0)), &Gravcore::projectOpened, &why)) {
        err << "cannot open " << args.at(0) << ": " << (why.isEmpty() ? core.lastProjectError() : why) << "\n";
        return 1;
    }

    QJsonArray timings;
    QElapsedTimer clock;
    for (const QString &op : parser.values(QStringLiteral("op"))) {
        QString error;
        // Restarted for each operation. Only the call is timed: this loop does not turn the event
        // loop to wait for work put off until later.
        clock.start();
        const bool ok = run(core, stack, op, error);
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!ok) {
            err << error << "\n";
            // Leaves before the save, so one bad operation means no output project and no JSON,
            // even if earlier ones succeeded.
            return 2;
        }
        timings.append(QJsonObject{{QStringLiteral("op"), op}, {QStringLiteral("ms"), ms}});
    }
    // Has to precede the listing below, or a temporary group would be recorded and saved as one
    // item in place of its members.
    core.setSelected(nullptr, false);
    core.sceneItemToGroup(false); // nothing selected: temporary groups are dissolved

    const QList<QGraphicsItem *> items = topLevel(core);
    QJsonArray records;
    for (QGraphicsItem *item : items) {
        const s_itemPropety p = core.getItemPropety(item);
        records.append(QJsonObject{{QStringLiteral("kind"), p.objType}, {QStringLiteral("x"), p.x},
                                   {QStringLiteral("y"), p.y}, {QStringLiteral("width"), p.width},
                                   {QStringLiteral("height"), p.height}, {QStringLiteral("rotate"), p.rotate}});
    }
    if (!projectWorkFinished(core, core.saveProject(args.at(1), items), &Gravcore::projectSaved, &why)) {
        err << "cannot write " << args.at(1) << ": " << (why.isEmpty() ? core.lastProjectError() : why) << "\n";
        return 1;
    }
    // QJsonObject keeps its keys sorted, so "items" is printed before "operations".
    const QJsonObject result{{QStringLiteral("operations"), timings}, {QStringLiteral("items"), records}};
    out << QJsonDocument(result).toJson(QJsonDocument::Compact) << "\n";
    delete view;
    return 0;
}
