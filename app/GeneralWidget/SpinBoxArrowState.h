#pragma once

#include <QAbstractSpinBox>
#include <QStyle>
#include <QVariant>

// Sets the dynamic properties "upIcon" and "downIcon" of a spin box to "normal" or "disabled" by
// whether the value can still move that way, so that style sheets show grey arrows at the bounds.
// The style is re-applied only when a property changed: re-polishing on every step is costly.
template<typename Box>
void updateSpinBoxArrowState(Box *box)
{
    if (!box)
        return;
    const QString up = box->value() < box->maximum() ? QStringLiteral("normal") : QStringLiteral("disabled");
    const QString down = box->value() > box->minimum() ? QStringLiteral("normal") : QStringLiteral("disabled");
    bool changed = false;
    if (box->property("upIcon").toString() != up) {
        box->setProperty("upIcon", up);
        changed = true;
    }
    if (box->property("downIcon").toString() != down) {
        box->setProperty("downIcon", down);
        changed = true;
    }
    if (changed) {
        box->style()->unpolish(box);
        box->style()->polish(box);
        box->update();
    }
}
