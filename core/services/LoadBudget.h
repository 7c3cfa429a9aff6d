#pragma once

#include "GravcoreExport.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <atomic>

// What one project open or one import may build in all, however its items share it: outline
// points laid out, SHX strokes drawn and picture pixels decoded. Each item takes its share before
// it does the work; an item the budget no longer covers is kept without it (a text without its
// outline, a picture without its pixels) and counted, and the operator is told once, with note().
// The readers of one open share one budget from several threads. While a Scope lives, the shapes
// built on its thread charge that budget; without one only each item's own bound holds.
class GRAVCORE_EXPORT LoadBudget
{
    Q_DECLARE_TR_FUNCTIONS(LoadBudget)

public:
    enum Kind { Points, Strokes, Pixels, KindCount };
    using Limits = std::array<qint64, KindCount>;

    // Outline points of TrueType texts and of array copies: a text holds about 200 bytes a point
    // while it is laid out, so this is some 650 MB and a second or two.
    static constexpr qint64 kDefaultPoints = qint64(3) << 20;
    // Commands and arc points of SHX texts: four texts at their own bound, about 3 s.
    static constexpr qint64 kDefaultStrokes = qint64(4) << 20;
    // Pixels: the decode limit of one picture, for all pictures together.
    static Limits defaults();

    explicit LoadBudget(const Limits &limits = defaults());
    LoadBudget(const LoadBudget &) = delete;
    LoadBudget &operator=(const LoadBudget &) = delete;

    // Back to the limits, nothing taken or left out.
    void reset();
    // Takes amount whole, or nothing when less is left (the item is then counted as left out).
    bool take(Kind kind, qint64 amount);
    // Takes what is left up to most and returns it; the caller gives back what it did not use.
    qint64 reserve(Kind kind, qint64 most);
    void giveBack(Kind kind, qint64 amount);
    // Counts one item that was cut short or left without its content for want of kind.
    void leftOut(Kind kind);

    qint64 left(Kind kind) const { return m_left[kind].load(std::memory_order_relaxed); }
    qint64 limit(Kind kind) const { return m_limits[kind]; }
    int leftOutCount(Kind kind) const { return m_leftOut[kind].load(std::memory_order_relaxed); }
    bool spent() const;
    // One text for the operator naming what was kept without its content; empty when nothing was.
    QString note() const;
    // The same in English for the log.
    QString logLine() const;

    // The budget of the open or import running on this thread, or null.
    static LoadBudget *current();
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
    Limits m_limits;
    std::array<std::atomic<qint64>, KindCount> m_left;
    std::array<std::atomic<int>, KindCount> m_leftOut;
};
