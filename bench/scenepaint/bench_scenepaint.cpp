// Renders a canvas of 2,000 hatched shapes offscreen, 50 frames of panning and zooming, and
// prints frames per second. Run: bench_scenepaint [frames] (QT_QPA_PLATFORM=offscreen is set).
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "services/CommonApi.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <cstdio>

namespace {
// Outline, hatch angle and layer all follow from the index, so each run draws the same scene.
// Shape 13 is an ellipse (13 % 3 = 1) hatched at 15 degrees (195 % 180) on layer 2. The caller
// owns the result until it is added to a scene.
GraphicsPLTShape *hatchedShape(int i)
{
    QPainterPath p;
    switch (i % 3) {
    case 0: p.addRect(QRectF(0, 0, 80, 60)); break;
    case 1: p.addEllipse(QRectF(0, 0, 70, 70)); break;
    default: p.addRoundedRect(QRectF(0, 0, 90, 50), 20, 20, Qt::RelativeSize); break;
    }
    auto *s = new GraphicsPLTShape(QString(), true, p);
    // A copy: the edits below reach the shape only through setFillParams, and genItemByParam
    // follows once fill and layer are both set.
    QList<fillParam> fills = s->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = 2.0f; // 0.04 mm: about 30 lines a shape
    fills[0].angle = (i * 15) % 180;
    s->setFillParams(fills);
    s->setIndexlayer(QString::number(1 + i % 4));
    s->genItemByParam();
    return s;
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and qMax lifts that to one frame, so the division
    // at the end has a real count.
    const int frames = argc > 1 ? qMax(1, atoi(argv[1])) : 50;
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::darkGreen, Qt::blue};

    DrawScene scene;
    scene.setSceneRect(0, 0, CommonApi::max_scene_area_width, CommonApi::max_scene_area_width);
    // Without an index the scene keeps no BSP tree, and item lookups go through the item list.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    const QRectF area = scene.workAreaRect();
    QElapsedTimer build;
    build.start();
    long long hatchLines = 0;
    for (int i = 0; i < 2000; ++i) {
        GraphicsPLTShape *s = hatchedShape(i);
        // Hatch points come in pairs, two for each line.
        hatchLines += s->fillPoints().size() / 2;
        // A grid of 50 columns and 40 rows: shape 123 is in column 23, row 2. The steps of 98 and
        // 120 exceed the largest outline, 90 wide and 70 high, so neighbours do not overlap.
        s->setPos(area.left() + 60 + (i % 50) * 98, area.top() + 60 + (i / 50) * 120);
        scene.addItem(s);
    }
    const qint64 buildMs = build.elapsed();

    DrawView view(&scene);
    // The view lives on the stack, so closing it must not delete it.
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.setRenderHint(QPainter::Antialiasing);
    view.setCacheMode(QGraphicsView::CacheBackground);
    view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view.setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view.resize(1280, 800);
    view.show();
    // Showing and resizing take effect through events, so they run before Original() sets the
    // view.
    QCoreApplication::processEvents();
    view.Original();

    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    // Ten frames make a cycle: three zooms by 1.25, two by 0.8, then five scroll steps that add up
    // to 3 x 40 - 2 x 25 = 70. The zoom factors multiply to 1.25 a cycle, so the picture grows
    // from cycle to cycle as far as zoomAt allows.
    for (int f = 0; f < frames; ++f) {
        // Alternate zooming about the centre of the work area with panning across it.
        if (f % 10 < 5)
            view.zoomAt(area.center(), f % 10 < 3 ? 1.25 : 0.8);
        else
            view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + ((f % 2) ? 40 : -25));
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("scenepaint: 2000 hatched shapes, %lld hatch lines, built in %lld ms\n", hatchLines, buildMs);
    std::printf("scenepaint: %d frames of 1280x800 in %.3f s = %.1f frames per second\n", frames, seconds,
                frames / seconds);
    return 0;
}
