#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>

class QObject;
class QWidget;

// Scales the recorded children of one window by the ratio of its current size to its design size.
// Widgets are held through guarded pointers: one deleted since it was recorded is skipped.
class AutoResize
{
public:
    enum ResizeFlag { INCLUDE_LABEL = 0x1, INCLUDE_BUTTON = 0x2, INCLUDE_EDITOR = 0x4, INCLUDE_COMBOBOX = 0x8 };

    AutoResize(QWidget *target, float baseWidth, float baseHeight);

    void setAutoResizeflag(int flags);
    void addOtherItem(QWidget *widget);
    void addIgnoreItem(QWidget *widget);
    void ignoreAllChiledren(QObject *object);
    void dealLayoutItems();
    void pushAllResizeItem();
    void calculateResizeRatio();
    void doAutoResize();
    void fontAutoResize(QWidget *widget, int pointSize);

    float getHorResizeRatio() const { return m_horRatio; }
    float getVerResizeRatio() const { return m_verRatio; }
    float getFontResizeRatio() const { return m_fontRatio; }

private:
    struct Item
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
    };
    void record(QWidget *widget);
    template<typename Kind>
    void recordAll();

    QPointer<QWidget> m_target;
    float m_baseWidth;
    float m_baseHeight;
    float m_horRatio = 1.0f;
    float m_verRatio = 1.0f;
    float m_fontRatio = 1.0f;
    int m_flags = 0;
    bool m_ready = false;
    // Keyed by address for order and replacement; the guarded pointer tells whether it is still alive.
    QMap<QWidget *, Item> m_resizeMap;
    QMap<QWidget *, Item> m_fontMap;
    QList<QPointer<QWidget>> m_otherItems;
    QList<QPointer<QWidget>> m_ignoreItems;
};
