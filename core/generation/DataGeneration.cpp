#include "generation/DataGeneration.h"

#include "generation/DeviceWords.h"
#include "services/CommonApi.h"

#include <algorithm>
#include <numeric>

int BLUE_LIGHT = 0;

double DataGeneration::m_NRotio1 = 0;
double DataGeneration::m_NRotio2 = 0;
double DataGeneration::m_Nfirst_x_diff = 0;
double DataGeneration::m_Nfirst_y_diff = 0;
double DataGeneration::m_Item_x_diff = 0;
double DataGeneration::m_Item_y_diff = 0;

DataGeneration::DataGeneration() = default;

double DataGeneration::PowerMapping(int source, int value)
{
    const QMap<int, double> map = source != 0 ? CommonApi::GlobalSource1PM : CommonApi::GlobalSource2PM;
    if (map.isEmpty())
        return value;
    if (value <= map.firstKey())
        return map.first();
    if (value >= map.lastKey())
        return map.last();
    const auto upper = map.upperBound(value);
    const auto lower = std::prev(upper);
    const double k1 = lower.key(), k2 = upper.key();
    return lower.value() + (upper.value() - lower.value()) * (value - k1) / (k2 - k1);
}

double DataGeneration::encodePower(double freq, int light, int percent, double stored)
{
    int shifted = 0;
    const int code = DeviceWords::prescalerCode(DeviceWords::periodCount(freq), shifted);
    const double mapped = PowerMapping(light != 0, percent);
    const int laty = CommonApi::GlobaDevParam.value(QStringLiteral("$LATY")).toInt();
    auto duty = [&] { return double(code | qMax(0, int(mapped * shifted / 100.0))); };
    if (light == 0)
        return duty();
    if (laty & 0x3)
        return mapped * 255.0 / 100.0;
    if (laty & 0x4)
        return duty();
    return stored;
}

void DataGeneration::loadCorrectionPair(int light)
{
    static const char *const keys[2][3][4] = {
        {{"$CF09", "$CF10", "$OF02", "$OF03"}, {"$CF07", "$CF08", "$OF00", "$OF01"},
         {"$CF11", "$CF12", "$OF04", "$OF05"}},
        {{"$CF29", "$CF30", "$OF22", "$OF23"}, {"$CF27", "$CF28", "$OF20", "$OF21"},
         {"$CF31", "$CF32", "$OF24", "$OF25"}},
    };
    const int bank = CommonApi::GlobaDevParam.value(QStringLiteral("$HW05")).toInt() == 1 ? 1 : 0;
    const int source = light == 0 ? 0 : (light == 1 ? 1 : 2);
    const auto &k = keys[bank][source];
    auto read = [](const char *key) { return CommonApi::GlobaDevParam.value(QLatin1String(key)).toDouble(); };
    m_NRotio1 = read(k[0]);
    m_NRotio2 = read(k[1]);
    m_Nfirst_x_diff = read(k[2]);
    m_Nfirst_y_diff = read(k[3]);
}

void DataGeneration::loadPointerCorrection()
{
    loadCorrectionPair(3);
}

// The ordering once was a pairwise exchange sort; a stable sort over the reversed list gives the
// very same order (equal keys end last-first) in n log n.
QList<int> DataGeneration::markOrder(const QList<double> &keys, int ltor)
{
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (ltor != 1 && ltor != 2)
        return order;
    std::reverse(order.begin(), order.end());
    if (ltor == 1)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] > keys[b]; });
    return order;
}

QList<int> DataGeneration::previewOrder(const QList<double> &keys, int ltor)
{
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (ltor == 1)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else if (ltor == 2)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] > keys[b]; });
    return order;
}

QList<double> DataGeneration::orderKeys(const QList<QList<QPolygonF>> &elements, int ltor)
{
    QList<double> keys;
    keys.reserve(elements.size());
    for (const QList<QPolygonF> &element : elements) {
        double key = ltor == 2 ? -9900000.0 : 9900000.0;
        for (const QPolygonF &poly : element) {
            for (const QPointF &p : poly)
                key = ltor == 2 ? qMax(key, p.x()) : qMin(key, p.x());
        }
        keys.append(key);
    }
    return keys;
}
