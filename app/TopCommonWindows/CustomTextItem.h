#pragma once

#include <QApplication>
#include <QGraphicsTextItem>

// A contour number label of the colour-marking dialog: bold text in the application's UI font.
class CustomTextItem : public QGraphicsTextItem
{
public:
    explicit CustomTextItem(const QString &text, QGraphicsItem *parent = nullptr)
        : QGraphicsTextItem(text, parent)
    {
        QFont font(QApplication::font().family(), 12, QFont::Bold, false);
        setFont(font);
    }
};
