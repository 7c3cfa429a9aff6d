#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Layer table of the mark panel.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MaterialParWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialParWidget(QWidget *parent = nullptr);

    // Name of layer index i (table row i - 2); empty for every other index, 258 and 259 included.
    QString getLaserName(int index) const;

};
