#include "services/LoadBudget.h"

#include "image/ImageDecodeLimit.h"

#include <QStringList>

namespace {

thread_local LoadBudget *t_current = nullptr;
thread_local qint64 t_asks = 0;

} // namespace

LoadBudget::Limits LoadBudget::defaults()
{
    return {kDefaultPoints, kDefaultStrokes, ImageDecodeLimit::bytes() / ImageDecodeLimit::kWorkingBytesPerPixel,
            kDefaultOutlines};
}

LoadBudget::LoadBudget(const Limits &limits)
    : m_limits(limits)
{
    for (int k = 0; k < KindCount; ++k)
        m_unit[k] = m_limits[k] > 0 ? qMax<qint64>(1, kWhole / m_limits[k]) : kWhole + 1;
    reset();
}

void LoadBudget::reset()
{
    m_left.store(kWhole, std::memory_order_relaxed);
    for (int k = 0; k < KindCount; ++k) {
        m_leftOut[k].store(0, std::memory_order_relaxed);
        m_taken[k].store(0, std::memory_order_relaxed);
    }
    // What was read under the spent budget may have been cut by it.
    const std::lock_guard<std::mutex> lock(m_readsMutex);
    m_reads.clear();
}

qint64 LoadBudget::units(Kind kind, qint64 amount) const
{
    const __int128 u = __int128(qMax<qint64>(0, amount)) * m_unit[kind];
    return u > kWhole ? kWhole + 1 : qint64(u);
}

qint64 LoadBudget::left(Kind kind) const
{
    return m_left.load(std::memory_order_relaxed) / m_unit[kind];
}

bool LoadBudget::take(Kind kind, qint64 amount, bool count)
{
    ++t_asks;
    const qint64 cost = units(kind, amount);
    qint64 left = m_left.load(std::memory_order_relaxed);
    while (left >= cost) {
        if (m_left.compare_exchange_weak(left, left - cost, std::memory_order_relaxed)) {
            m_taken[kind].fetch_add(qMax<qint64>(0, amount), std::memory_order_relaxed);
            return true;
        }
    }
    if (count)
        leftOut(kind);
    return false;
}

qint64 LoadBudget::reserve(Kind kind, qint64 most)
{
    ++t_asks;
    most = qMax<qint64>(0, most);
    qint64 left = m_left.load(std::memory_order_relaxed);
    for (;;) {
        const qint64 taken = qMin(left / m_unit[kind], most);
        if (m_left.compare_exchange_weak(left, left - units(kind, taken), std::memory_order_relaxed)) {
            m_taken[kind].fetch_add(taken, std::memory_order_relaxed);
            return taken;
        }
    }
}

void LoadBudget::giveBack(Kind kind, qint64 amount)
{
    if (amount > 0) {
        m_left.fetch_add(units(kind, amount), std::memory_order_relaxed);
        m_taken[kind].fetch_sub(amount, std::memory_order_relaxed);
    }
}

LoadBudget::Limits LoadBudget::takenAll() const
{
    Limits all;
    for (int k = 0; k < KindCount; ++k)
        all[k] = taken(Kind(k));
    return all;
}

std::shared_ptr<const void> LoadBudget::onceErased(const QString &key,
                                                   const std::function<std::shared_ptr<const void>()> &read)
{
    std::promise<std::shared_ptr<const void>> promise;
    std::shared_future<std::shared_ptr<const void>> future;
    bool mine = false;
    {
        const std::lock_guard<std::mutex> lock(m_readsMutex);
        const auto it = m_reads.constFind(key);
        if (it == m_reads.constEnd()) {
            future = promise.get_future().share();
            m_reads.insert(key, future);
            mine = true;
        } else {
            future = it.value();
        }
    }
    if (mine) {
        try {
            promise.set_value(read());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
    return future.get();
}

void LoadBudget::leftOut(Kind kind)
{
    m_leftOut[kind].fetch_add(1, std::memory_order_relaxed);
}

bool LoadBudget::spent() const
{
    for (int k = 0; k < KindCount; ++k) {
        if (leftOutCount(Kind(k)) > 0)
            return true;
    }
    return false;
}

QString LoadBudget::note() const
{
    QStringList lines;
    if (const int n = leftOutCount(Points))
        lines.append(tr("%1 个文字未绘出：文字轮廓点数合计超过 %2").arg(n).arg(limit(Points)));
    if (const int n = leftOutCount(Strokes))
        lines.append(tr("%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2").arg(n).arg(limit(Strokes)));
    if (const int n = leftOutCount(Pixels))
        lines.append(tr("%1 张图片未载入：图片像素合计超过 %2").arg(n).arg(limit(Pixels)));
    if (const int n = leftOutCount(Outlines))
        lines.append(tr("%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2").arg(n).arg(limit(Outlines)));
    if (lines.isEmpty())
        return QString();
    return tr("以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：\n%1").arg(lines.join(QLatin1Char('\n')));
}

QString LoadBudget::logLine() const
{
    static const char *const names[KindCount] = {"texts past the point budget", "SHX texts past the stroke budget",
                                                 "pictures past the pixel budget",
                                                 "shapes past the outline budget"};
    QStringList parts;
    for (int k = 0; k < KindCount; ++k) {
        if (const int n = leftOutCount(Kind(k)))
            parts.append(QStringLiteral("%1 %2 of %3").arg(n).arg(QLatin1String(names[k])).arg(limit(Kind(k))));
    }
    return parts.join(QLatin1String("; "));
}

LoadBudget *LoadBudget::current()
{
    return t_current;
}

qint64 LoadBudget::asksOnThisThread()
{
    return t_asks;
}

LoadBudget::Scope::Scope(LoadBudget *budget)
    : m_previous(t_current)
{
    t_current = budget;
}

LoadBudget::Scope::~Scope()
{
    t_current = m_previous;
}
