#include "services/LoadBudget.h"

#include "image/ImageDecodeLimit.h"

#include <QStringList>

namespace {

thread_local LoadBudget *t_current = nullptr;

} // namespace

LoadBudget::Limits LoadBudget::defaults()
{
    return {kDefaultPoints, kDefaultStrokes, ImageDecodeLimit::bytes() / ImageDecodeLimit::kWorkingBytesPerPixel};
}

LoadBudget::LoadBudget(const Limits &limits)
    : m_limits(limits)
{
    reset();
}

void LoadBudget::reset()
{
    for (int k = 0; k < KindCount; ++k) {
        m_left[k].store(qMax<qint64>(0, m_limits[k]), std::memory_order_relaxed);
        m_leftOut[k].store(0, std::memory_order_relaxed);
    }
}

bool LoadBudget::take(Kind kind, qint64 amount)
{
    amount = qMax<qint64>(0, amount);
    qint64 left = m_left[kind].load(std::memory_order_relaxed);
    while (left >= amount) {
        if (m_left[kind].compare_exchange_weak(left, left - amount, std::memory_order_relaxed))
            return true;
    }
    leftOut(kind);
    return false;
}

qint64 LoadBudget::reserve(Kind kind, qint64 most)
{
    most = qMax<qint64>(0, most);
    qint64 left = m_left[kind].load(std::memory_order_relaxed);
    for (;;) {
        const qint64 taken = qMin(left, most);
        if (m_left[kind].compare_exchange_weak(left, left - taken, std::memory_order_relaxed))
            return taken;
    }
}

void LoadBudget::giveBack(Kind kind, qint64 amount)
{
    if (amount > 0)
        m_left[kind].fetch_add(amount, std::memory_order_relaxed);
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
    if (lines.isEmpty())
        return QString();
    return tr("以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：\n%1").arg(lines.join(QLatin1Char('\n')));
}

QString LoadBudget::logLine() const
{
    static const char *const names[KindCount] = {"texts past the point budget", "SHX texts past the stroke budget",
                                                 "pictures past the pixel budget"};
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

LoadBudget::Scope::Scope(LoadBudget *budget)
    : m_previous(t_current)
{
    t_current = budget;
}

LoadBudget::Scope::~Scope()
{
    t_current = m_previous;
}
