#pragma once

#include <QApplication>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QStaticText>
#include <QTextDocument>

// A contour number label of the colour-marking dialog: bold text in the application's UI font.
class CustomTextItem : public QGraphicsTextItem
{
public:
    explicit CustomTextItem(const QString &text, QGraphicsItem *parent = nullptr)
        : QGraphicsTextItem(parent)
    {
        // Font first: the text is then laid out once.
        setFont(QFont(QApplication::font().family(), 12, QFont::Bold, false));
        setPlainText(text);
    }

    // A label is one short line that is never edited: drawn as static text where the document
    // layout sets it, since drawing hundreds of text documents holds the GUI thread for a long
    // time on every repaint of a large picture.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QString text = toPlainText();
        if (text != m_staticText.text() || font() != m_staticFont) {
            m_staticText.setText(text);
            m_staticText.setTextFormat(Qt::PlainText);
            m_staticFont = font();
            m_staticText.prepare(QTransform(), m_staticFont);
        }
        const double margin = document()->documentMargin();
        painter->setFont(m_staticFont);
        painter->setPen(defaultTextColor());
        painter->drawStaticText(QPointF(margin, margin), m_staticText);
    }

private:
    QStaticText m_staticText;
    QFont m_staticFont;
};
