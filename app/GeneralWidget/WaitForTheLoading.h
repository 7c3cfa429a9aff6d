#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// Modal, frameless overlay with an animated loading image; deletes itself when closed.
class WaitForTheLoading : public QWidget
{
    Q_OBJECT
public:
    explicit WaitForTheLoading(QWidget *parent = nullptr);

    virtual void show();

private:
    QLabel *m_label = nullptr;
    QMovie *m_movie = nullptr;
};
