#pragma once

#include "TextInspector.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class ComNetwork;
class Gravcore;
class QGraphicsItem;
class QTemporaryDir;
class TwinTexts;
class QWidget;
class StelvinWidget;

// One window being built: what it is built in, and what was seen of it.
class PageRun
{
public:
    PageRun(StelvinWidget &w, QTemporaryDir &p) : window(w), profile(p) {}
    StelvinWidget &window;
    QTemporaryDir &profile;
    QSize size;
    QString name;
    QString out; // empty when only texts are wanted
    bool board = false;
    TextInspector::Leftovers leftovers;
    const TwinTexts *twins = nullptr; // notes the translations handed out, when texts are checked
    QPixmap shot;
    QStringList texts;
    QList<TextInspector::Finding> findings;
    QString failure;

    // Shows the widget, lets it lay out and paint, reads its texts and takes its picture.
    QPixmap take(QWidget *widget, int milliseconds = 300);
    // Reads the texts and takes the picture of a widget as it stands (no picture when none is written).
    QPixmap grab(QWidget *widget);
    void inspect(QWidget *widget);
    // A further picture, written beside the main one.
    void save(const QPixmap &picture, const QString &suffix);
    bool fail(const QString &why);

    // True while a picture is written: settle() then waits its full time for the windows to paint.
    static bool picturesWanted;
    // Lets the windows lay out and paint; pictures only, never a verdict. Without a picture only the
    // layout counts: the posted events run out, the display server gets a short turn, and they run out again.
    static void settle(int milliseconds);
    // Waits this long in the event loop, for what comes from outside in its own time (a board's replies).
    static void pause(int milliseconds);
    // Runs the event loop until done() holds or the link reports an error. The guard only turns a hang
    // into a message on a stalled machine; the verdict is the event itself.
    static bool waitFor(const std::function<bool()> &done, ComNetwork *net = nullptr);
    // A 12 mm square added to the canvas and selected alone.
    static QGraphicsItem *selectSquare(Gravcore *lib);
};

// A window the tool builds: the name --list gives and the function that builds it.
struct PageEntry
{
    QString name;
    bool (*build)(PageRun &run);
};

// A dialog of this kind over the main window, taken as it opens.
template <class Dialog>
bool shownDialog(PageRun &run)
{
    Dialog dialog(&run.window);
    run.shot = run.take(&dialog);
    return true;
}
