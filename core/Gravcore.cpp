#include "Gravcore.h"

#include "drawview/DrawView.h"
#include "drawview/SlicedWork.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"

// The facade's calls are defined by area in facade/Gravcore<Area>.cpp.

namespace {
// Default layer colours: distinct hues for the ordinary layers, then red and blue for the
// red-light (258) and blue-light (259) layers.
QList<QColor> defaultLayerColors()
{
    QList<QColor> colors;
    colors.reserve(259);
    colors.append(Qt::black);
    for (int i = 1; i < 257; ++i)
        colors.append(QColor::fromHsv((i * 137) % 360, 230, 200));
    colors.append(Qt::red);
    colors.append(Qt::blue);
    return colors;
}
} // namespace

Gravcore::Gravcore(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<GravcorePrivate>(this))
{
    CommonApi::GlobalItemColor = defaultLayerColors();
    CommonApi::GlobalFontsRootPath.clear();
}

Gravcore::~Gravcore()
{
    // A running generation posts to this object; stop it and wait before the members go.
    d->dropCopy();
    if (d->refillWork)
        d->refillWork->stop();
    d->refilling.reset();
    d->latestRequest.fetch_add(1);
    d->hasPending = false;
    d->task.waitForFinished();
    if (d->view && !d->view->parentWidget())
        delete d->view.data();
}
