#pragma once

#include <QStackedWidget>

// A stack of pages that asks only for the room of the page it shows: in a scroll area a short page
// does not scroll as far as the tallest one.
class ShownPageStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit ShownPageStack(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
