#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class Gravcore;
class QGraphicsItem;

// Left drawing toolbar: shape tools and file import.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class DrawToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit DrawToolBar(QWidget *parent = nullptr);

    static bool isSupportedSuffix(const QString &suffix);
    void printLine();
    void printfoldLine();
    void printbezierCurve();
    void printrectangleAct();
    void printCircle();
    void printroundRectang();
    void printPentagon();
    void printText();
    void printBitmap();
    void printBarCode();
    void printTdCode();
    bool addFileToScene(const QString &path);

signals:
    void addObjSignal(int kind, const QString &name, int layer, QGraphicsItem *item);
    void addTemporaray();
    void open3DMarkWidget();
    void showResLibrary();
    void hideResLibrary();

public slots:
    void DetermineIsHave3DMark();
    void DetermineIsHaveColours();
    void DetermineIsHaveDelay();
    void updateSourceLight(QList<int> sources);
    void receivestride(float stride);

private:
    Gravcore *m_gravcore = nullptr;
};
