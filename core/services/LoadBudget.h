#pragma once

#include "GravcoreExport.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

// What one project open or one import may build in all, however its items share it: outline
// points of texts laid out, SHX strokes drawn, picture pixels decoded and the points shapes hold
// (drawings, vector files, stored contours, array copies). The kinds draw on one total: a kind's
// limit is what it may take when it is alone, so that the kinds together never hold more than any
// one of them may. Each item takes its share before it does the work; an item the budget no
// longer covers is kept without it (a text without its outline, a picture without its pixels, a
// drawing without its outline) and counted, and the operator is told once, with note().
// The readers of one open share one budget from several threads. While a Scope lives, the shapes
// built on its thread charge that budget; without one only each item's own bound holds. The
// budget also keeps what its open read of each file, so that shapes naming one file read it once.
class GRAVCORE_EXPORT LoadBudget
{
    Q_DECLARE_TR_FUNCTIONS(LoadBudget)

public:
    enum Kind { Points, Strokes, Pixels, Outlines, KindCount };
    using Limits = std::array<qint64, KindCount>;

    // Outline points of TrueType texts: a text holds about 200 bytes a point while it is laid
    // out, so this is some 650 MB and a second or two.
    static constexpr qint64 kDefaultPoints = qint64(3) << 20;
    // Commands and arc points of SHX texts: four texts at their own bound, about 3 s.
    static constexpr qint64 kDefaultStrokes = qint64(4) << 20;
    // Points held by the outlines of drawings, vector files, stored contours and array copies:
    // what one drawing may give, some 60 bytes each while it is read and held (about 500 MB).
    static constexpr qint64 kDefaultOutlines = 8000000;
    // What a polyline of its own costs of Outlines beyond its points: in a shape it takes as much
    // memory as about this many points.
    static constexpr qint64 kSubpathPoints = 4;
    // Pixels: the decode limit of one picture, for all pictures together.
    static Limits defaults();

    explicit LoadBudget(const Limits &limits = defaults());
    LoadBudget(const LoadBudget &) = delete;
    LoadBudget &operator=(const LoadBudget &) = delete;

    // Back to the limits, nothing taken or left out.
    void reset();
    // Takes amount whole, or nothing when less is left (the item is then counted as left out,
    // unless count is false: the caller counts it once it gives up on it).
    bool take(Kind kind, qint64 amount, bool count = true);
    // Takes what is left up to most and returns it; the caller gives back what it did not use.
    qint64 reserve(Kind kind, qint64 most);
    void giveBack(Kind kind, qint64 amount);
    // Counts one item that was cut short or left without its content for want of kind.
    void leftOut(Kind kind);

    // What is left of the one total, counted in kind.
    qint64 left(Kind kind) const;
    qint64 limit(Kind kind) const { return m_limits[kind]; }
    // What items of kind hold of the budget now.
    qint64 taken(Kind kind) const { return m_taken[kind].load(std::memory_order_relaxed); }
    Limits takenAll() const;
    int leftOutCount(Kind kind) const { return m_leftOut[kind].load(std::memory_order_relaxed); }
    bool spent() const;
    // One text for the operator naming what was kept without its content; empty when nothing was.
    QString note() const;
    // The same in English for the log.
    QString logLine() const;

    // What read() made of key the first time this open asked for it; read runs once per key, and
    // callers on other threads asking meanwhile wait for it. An exception read throws reaches
    // every caller of that key.
    template<class T>
    std::shared_ptr<const T> once(const QString &key, const std::function<T()> &read)
    {
        return std::static_pointer_cast<const T>(
            onceErased(key, [&read]() -> std::shared_ptr<const void> { return std::make_shared<const T>(read()); }));
    }

    // The budget of the open or import running on this thread, or null.
    static LoadBudget *current();
    // How often this thread has asked any budget for a share: a builder that did not ask while an
    // item was made is charged for what the item holds.
    static qint64 asksOnThisThread();
    class GRAVCORE_EXPORT Scope
    {
    public:
        explicit Scope(LoadBudget *budget);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        LoadBudget *m_previous;
    };

private:
    // The one total, in units of which a kind's item costs m_unit[kind].
    static constexpr qint64 kWhole = qint64(1) << 62;
    qint64 units(Kind kind, qint64 amount) const;
    std::shared_ptr<const void> onceErased(const QString &key, const std::function<std::shared_ptr<const void>()> &read);

    Limits m_limits;
    std::array<qint64, KindCount> m_unit;
    std::atomic<qint64> m_left;
    std::array<std::atomic<qint64>, KindCount> m_taken;
    std::array<std::atomic<int>, KindCount> m_leftOut;
    std::mutex m_readsMutex;
    QHash<QString, std::shared_future<std::shared_ptr<const void>>> m_reads;
};
