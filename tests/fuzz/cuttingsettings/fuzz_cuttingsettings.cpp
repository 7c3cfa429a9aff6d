// Cutting settings read from outside files: whatever a user preset or a layer file holds, every value
// the editor then hands out is finite and inside its control's range, the spacing and angle read as
// numbers, and loading writes nothing back into the file.
#include "FuzzSupport.h"

#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>

namespace {
// Values are read back through the editor's getters, so what is tested is what the rest of the
// program would receive, not the raw file text. It runs after each of the two loads.
void requireSane(const CuttingSettingsWidget &editor)
{
    for (int set = 0; set < 3; ++set) {
        const double f = editor.getFrequence(set), s = editor.getSpeed(set), p = editor.getPower(set),
                     w = editor.getPulse(set), o = editor.getIncisionOffset(set), i = editor.getInterval(set);
        fuzz::require(std::isfinite(f) && f >= 1 && f <= 5000, "frequency inside 1..5000");
        fuzz::require(std::isfinite(s) && s >= 1.2 && s <= 900000, "speed inside 1.2..900000");
        fuzz::require(std::isfinite(p) && p >= 0 && p <= 100, "power inside 0..100");
        fuzz::require(std::isfinite(w) && w >= 1 && w <= 1000, "pulse width inside 1..1000");
        fuzz::require(std::isfinite(o) && o >= -5 && o <= 5, "offset inside -5..5");
        // Spacing is only required to be finite here, with no range, unlike the values above it.
        fuzz::require(std::isfinite(i), "spacing reads as a finite number");
        fuzz::require(editor.getPassTimes(set) >= 1 && editor.getPassTimes(set) <= 500, "pass count inside 1..500");
        const int cls = editor.getSource(set);
        fuzz::require(cls == 0 || cls == 1, "a light-source class is 0 or 1");
    }
    // Fill parameters are asked for sets 0 and 1 only, while the loop above also covers set 2.
    for (int set = 0; set < 2; ++set) {
        const myFillParams fill = editor.getFillParams(set);
        fuzz::require(std::isfinite(fill.fillSpace) && std::isfinite(fill.fillAngle) && std::isfinite(fill.indentation),
                      "fill texts read as finite numbers");
        fuzz::require(fill.fillPassTimes >= 1 && fill.fillPassTimes <= 50, "fill pass count inside 1..50");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // The widget is built once and kept for the whole run, so values from the previous input are
    // still in it when the next one loads. The promises must therefore hold whatever was loaded
    // before.
    static CuttingSettingsWidget *editor = new CuttingSettingsWidget;
    const QString path = QDir::tempPath() + QStringLiteral("/fuzz-cutting.ini");
    const QByteArray input = fuzz::bytes(data, size);
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == qint64(size),
                      "the input can be written");
    }
    {
        // QSettings writes pending changes back when it is destroyed. The enclosing block ends its
        // life before the file is compared, so a value set during loading would show up there.
        QSettings settings(path, QSettings::IniFormat);
        editor->loadFromSettings(settings);
        requireSane(*editor);
        // The layer loader is given the settings with the group "Parameter" open, whereas the
        // preset loader above starts at the top level. The group stays open just for that call.
        settings.beginGroup(QStringLiteral("Parameter"));
        editor->loadParamsFromLayerFile(settings);
        settings.endGroup();
        requireSane(*editor);
    }
    QFile file(path);
    // The comparison is byte for byte, so even rewriting the same values in another layout or key
    // order counts as a change.
    fuzz::require(file.open(QIODevice::ReadOnly) && file.readAll() == input, "loading writes nothing into the file");
    return 0;
}
