// Qt's own share of the main road's heaviest steps, with no shape code at all: plain rectangle
// items in an unindexed scene whose changes are listened to (as the canvas listens), each with
// memory beside it as a loaded project's shapes have. Prints, in ms, gathering them all into one
// group (Qt's reparenting), the first listing of its children (Qt's sort), one position change
// per member (a nudge), and Qt's processing of the changed items afterwards.
//   qtfloor [COUNT...] (default 20000 100000; QT_QPA_PLATFORM=offscreen is set)
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr size_t kSpacing = 13 * 1024; // bytes a loaded square lies from the next

double msSince(QElapsedTimer &t)
{
    const double ms = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    return ms;
}

void run(int count)
{
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QObject::connect(&scene, &QGraphicsScene::changed, &scene, [](const QList<QRectF> &) {});
    std::vector<QGraphicsRectItem *> items;
    std::vector<std::unique_ptr<char[]>> beside;
    items.reserve(size_t(count));
    beside.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto *item = new QGraphicsRectItem(0, 0, 5, 5);
        item->setPos((i % 300) * 10, (i / 300) * 10);
        scene.addItem(item);
        items.push_back(item);
        beside.emplace_back(new char[kSpacing]);
        beside.back()[0] = beside.back()[kSpacing - 1] = 1;
    }
    QCoreApplication::processEvents();

    QElapsedTimer t;
    t.start();
    auto *group = new QGraphicsItemGroup;
    scene.addItem(group);
    for (QGraphicsRectItem *item : items)
        item->setParentItem(group);
    const double reparent = msSince(t);
    const qsizetype children = group->childItems().size();
    const double sort = msSince(t);
    for (QGraphicsRectItem *item : items)
        item->setPos(item->pos() + QPointF(1, 0));
    const double move = msSince(t);
    QCoreApplication::processEvents();
    const double process = msSince(t);
    std::printf("qt-floor n=%d reparent=%.0f sort=%.0f nudge=%.0f process=%.0f (children %lld)\n", count, reparent,
                sort, move, process, static_cast<long long>(children));
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::max(1, atoi(argv[i])));
    if (counts.empty())
        counts = {20000, 100000};
    for (int count : counts)
        run(count);
    return 0;
}
