/*
 * Translates between a mode's number, its untranslated key held in the global `mode`, and the name
 * shown, with one key table behind all three.
 */
#include "CommonPropertyBar/MarkModes.h"

#include "ServiceManage.h"

#include <QCoreApplication>

namespace {
// The position in this table is the mode number, so the order must match the Mode enum; a new mode
// needs Count raised too.
const char *const kKeys[MarkModes::Count] = {
    QT_TRANSLATE_NOOP("MarkSettingsWidget", "平面标刻"), QT_TRANSLATE_NOOP("MarkSettingsWidget", "滚轴标刻"),
    QT_TRANSLATE_NOOP("MarkSettingsWidget", "夹爪标刻"), QT_TRANSLATE_NOOP("MarkSettingsWidget", "扩幅标刻"),
    QT_TRANSLATE_NOOP("MarkSettingsWidget", "批量打标")};
} // namespace

const char *MarkModes::key(int m)
{
    return m >= 0 && m < Count ? kKeys[m] : nullptr;
}

QString MarkModes::label(int m)
{
    const char *k = key(m);
    return k ? QCoreApplication::translate("MarkSettingsWidget", k) : QString();
}

int MarkModes::current()
{
    for (int m = 0; m < Count; ++m) {
        if (mode == QString::fromUtf8(kKeys[m]))
            return m;
    }
    return -1;
}

void MarkModes::setCurrent(int m)
{
    mode = QString::fromUtf8(key(m) ? key(m) : kKeys[Flat]);
}
