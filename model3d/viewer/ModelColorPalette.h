#pragma once

#include <QColorDialog>
#include <QVector3D>

// Colour picker of the pure-colour mode: each select reports a colour and the palette stays open.
class ModelColorPalette : public QColorDialog
{
    Q_OBJECT
public:
    explicit ModelColorPalette(QWidget *parent = nullptr);
    ~ModelColorPalette() override;

    void openColorDialog();
    void accept() override;

signals:
    void colorConfirmed(const QVector3D &selected_color);

private:
    void initUI();
};
