#pragma once

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QLabel;

// Diagnostic window of the laser-dot detector: intermediate images side by side.
class VisualAutoFocus : public QDialog
{
    Q_OBJECT
public:
    explicit VisualAutoFocus(QWidget *parent = nullptr);

    void addDebugImage(const QImage &image, const QString &title);
    void clearWindows();
    void showDebugImages();

private:
    QHBoxLayout *m_row = nullptr;
    QList<QLabel *> m_titles;
    QList<QLabel *> m_images;
};
