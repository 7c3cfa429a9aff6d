/*
 * Makes a plain widget act as a menu row that carries a data map and an optional label. A press
 * emits the map, and the hover events recolour the label.
 */
#pragma once

#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

// A menu row: any press reports its data; hovering turns its label white.
class ItemClickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ItemClickWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    void setData(const QMap<QString, QVariant> &data) { m_data = data; }
    QMap<QString, QVariant> data() const { return m_data; }
    // The row only stores the pointer; the label may stay null, and hovering then changes no
    // colour.
    void setLabel(QLabel *label) { m_label = label; }
    QLabel *label() const { return m_label; }

signals:
    void itemClicked(const QMap<QString, QVariant> &data);

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        emit itemClicked(m_data);
        // An accepted press does not propagate to the parent widget.
        event->accept();
    }
    void enterEvent(QEnterEvent *event) override
    {
        if (m_label)
            m_label->setStyleSheet(QStringLiteral("color: #ffffff;"));
        QWidget::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        if (m_label)
            m_label->setStyleSheet(QStringLiteral("color: #000000;"));
        QWidget::leaveEvent(event);
    }

private:
    QMap<QString, QVariant> m_data;
    QLabel *m_label = nullptr;
};
