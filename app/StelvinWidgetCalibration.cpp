// Calibration test patterns and field-correction coefficients asked for by the vision window.
#include "StelvinWidget.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "window/MainWindow.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <cmath>

namespace {
// The enumerators index s_patternTicks, so PatternKinds has to stay last: it gives the array its
// length, and a new kind placed before it needs one more zero in the initialiser to keep the list
// complete.
enum PatternKind { NineCircles, Rectangle, EightyOneCircles, TextPattern, PatternKinds };
// Failure ticks per G-code pattern kind, shared by every pending retry of that kind.
int s_patternTicks[PatternKinds] = {0, 0, 0, 0};

// Builds one "key=value" command ending in a newline. Fixed notation with 17 decimals keeps small
// coefficients from being rounded away or written with an exponent: key $CF07 and 1.0 give
// "$CF07=1.00000000000000000".
QString coefficientLine(const QString &key, double value)
{
    return key + QLatin1Char('=') + QString::number(value, 'f', 17) + QLatin1Char('\n');
}

// A missing or non-numeric "fm" status converts to 0 and therefore selects the first lens.
bool secondLens()
{
    return CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt() != 0;
}
}

// Reads the field size of the lens in use from the cached device parameters. A missing, non-finite
// or huge value (1e6 and up) becomes 0.0, which keeps the int conversions in the draw methods
// within range.
double StelvinWidget::activeFieldSize() const
{
    const QString key = secondLens() ? QStringLiteral("$FM11") : QStringLiteral("$FM01");
    const double size = CommonApi::GlobaDevParam.value(key).toDouble();
    return qIsFinite(size) && std::abs(size) < 1e6 ? size : 0.0;
}

// Last step of the G-code patterns. With a reconnecting link the block is handed to sendTelnet
// even while the port is closed; without one, a closed port raises sendOpenFail and the block is
// dropped.
void StelvinWidget::writePatternBlock(const QByteArray &block)
{
    // A closed command port of a link that is not waited for would lose the block without a word.
    if (!m_comNetwork->canReconnect() && !m_comNetwork->isConnectedTelnet()) {
        emit m_comNetwork->sendOpenFail();
        return;
    }
    m_comNetwork->sendTelnet(block);
}

// Runs draw at once when the link is up or is not of the reconnecting sort; in the second case
// writePatternBlock reports a closed port. Otherwise it asks for one reconnect and polls once a
// second. kind must be below PatternKinds because it indexes the tick array.
void StelvinWidget::requestGCodePattern(int kind, const std::function<void()> &draw)
{
    if (!m_comNetwork->canReconnect() || m_comNetwork->isConnected()) {
        draw();
        return;
    }
    m_comNetwork->reconnect();
    auto *timer = new QTimer(this);
    timer->setInterval(1000);
    // draw is captured by copy, since the caller's std::function is gone by the time the timer
    // fires. The widget is the context object, so its destruction ends both timer and connection.
    connect(timer, &QTimer::timeout, this, [this, timer, kind, draw] {
        int &ticks = s_patternTicks[kind];
        if (m_comNetwork->isConnected()) {
            // The counter outlives this timer, so it goes back to zero on success and on giving
            // up; otherwise the next request of this kind would start with fewer tries.
            ticks = 0;
            timer->stop();
            // The timer is deleted through the event loop because this code runs inside its own
            // timeout signal.
            timer->deleteLater();
            draw();
            return;
        }
        // Ticks 1 to 3 just wait; the fourth without a connection, about four seconds after the
        // request, gives up and drops the pattern.
        if (++ticks >= 4) {
            ticks = 0;
            timer->stop();
            timer->deleteLater();
            if (m_connectDevicesWidget)
                m_connectDevicesWidget->connectionLine()->setText(ConnectDevicesWidget::tr("网络重连，请重试"));
        }
    });
    timer->start();
}

// The arguments are captured by value, as the drawing may run seconds later from the retry timer.
void StelvinWidget::onDrawNineCircles(int source, int power, int speed)
{
    requestGCodePattern(NineCircles, [this, source, power, speed] { drawNineCircles(source, power, speed); });
}

void StelvinWidget::onDrawRectangle(int source, int value)
{
    requestGCodePattern(Rectangle, [this, source, value] { drawRectangle(source, value); });
}

void StelvinWidget::onDrawEightyOneCircles()
{
    qDebug() << "打一次81个圆";
    requestGCodePattern(EightyOneCircles, [this] { drawEightyOneCircles(); });
}

void StelvinWidget::onDrawText()
{
    requestGCodePattern(TextPattern, [this] { drawTextPattern(); });
}

// Sends the nine-circle block, then tells the vision window the field size and the reference
// length it should expect. The length is the field less 20, so a field of 110 gives 90.
void StelvinWidget::drawNineCircles(int source, double power, double speed)
{
    qDebug() << "source" << source;
    // The generator's light flag is the inverse of source: 0 becomes 1, and other values become 0.
    const int light = source == 0 ? 1 : 0;
    writePatternBlock(m_lib->genGRBLCircle9(light, 10, int(power), int(speed), 40, 200));
    const int field = int(activeFieldSize());
    qDebug() << "两个圆心之间的距离" << field - 20;
    m_visionWindow->SetFieldMirrorSize(field);
    m_visionWindow->SetPhysicalLength(field - 20);
}

void StelvinWidget::drawRectangle(int source, int percent)
{
    qDebug() << "source" << source;
    const int field = int(activeFieldSize());
    // Integer arithmetic truncates the side: 33 percent of a field of 110 is 3630 / 100, thus 36.
    // The same truncated value goes to the generator and to the vision window, so the two agree.
    const int side = percent * field / 100;
    const int light = source == 0 ? 1 : 0;
    writePatternBlock(m_lib->genGRBLRect(light, side, 50, 1000, 40, 200));
    qDebug() << "两个圆心之间的距离" << side;
    m_visionWindow->SetFieldMirrorSize(field);
    m_visionWindow->SetPhysicalLength(side);
}

// Sizes the pattern from the scene size chosen in the connection widget, not from the lens
// parameter used by the other patterns. A scene of 110 gives a radius of 3.67, rounded up to 4,
// and a reference length of 22.
void StelvinWidget::drawEightyOneCircles()
{
    const int scene = m_connectDevicesWidget->GetSceneSize();
    qDebug() << "场镜大小" << scene;
    const double radius = scene / 30.0;
    qDebug() << "圆的半径大小" << radius;
    const QByteArray block = m_lib->genGRBLCircle81(0, int(std::ceil(radius)), 50, 1000, 40, 200);
    // The relative name puts the copy in the current working directory, and each run overwrites
    // it. Failing to open it is just logged; the block is still sent.
    QFile file(QStringLiteral("output.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QTextStream(&file) << QString::fromUtf8(block);
        qDebug() << "数据已保存为文本";
    } else {
        qDebug() << "无法打开文件:" << file.errorString();
    }
    writePatternBlock(block);
    const double length = scene / 10.0 * 2;
    qDebug() << "PhysicalLength" << length;
    m_visionWindow->SetPhysicalLength(length);
}

void StelvinWidget::drawTextPattern()
{
    writePatternBlock(m_lib->genGRBLText(0, 100, 50, 1000, 40, 200));
}

// ---- canvas patterns --------------------------------------------------------------------------------------

void StelvinWidget::sendCanvasPattern(const QList<QGraphicsItem *> &madeShapes, double minPower)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *shape : madeShapes)
        if (shape)
            shapes.append(shape);
    // An empty list would mean every shape of the canvas to the facade.
    if (shapes.isEmpty())
        return;
    // The parameters of the first shape serve as the base for all, so settings not overridden
    // below come out equal across the pattern.
    MARK_PARAM param = m_lib->getBaseParam(shapes.first());
    param.speed = 1000;
    param.powerMin = minPower;
    param.ddelay = 120;
    param.freq = 30;
    for (QGraphicsItem *shape : shapes)
        m_lib->setBaseParam(shape, param);

    s_genDataParam job;
    job.planeType = 0;
    job.plateDiam = diameter;
    job.bPlate = 1;
    const QString model = CommonApi::GlobalDevInfo.devModel;
    // The request copies the shapes at once; they are never on the canvas, so they go with it.
    auto freeShapes = [](const QList<QGraphicsItem *> &list) { qDeleteAll(list); };
    // This model family gets a $SM command first and the job 300 ms later. The items must live
    // until then, so the delayed call frees them and this branch returns before the common
    // cleanup.
    if (model.contains(QLatin1String("KQ-L"))) {
        m_comNetwork->sendTelnet(QStringLiteral("$SM=%1,%2\n").arg(0).arg(0).toUtf8());
        QPointer<StelvinWidget> self(this);
        QTimer::singleShot(300, this, [this, self, shapes, job, freeShapes] {
            if (!self)
                return;
            m_connectDevicesWidget->m_pendingRequest = 2;
            m_lib->genMarkProject(job, shapes, false);
            freeShapes(shapes);
        });
        return;
    }
    // A model matching neither name gets no job; its shapes are just freed below.
    if (model.contains(QLatin1String("KQ-D"))) {
        m_connectDevicesWidget->m_pendingRequest = 2;
        m_lib->genMarkData(job, shapes, false);
    }
    freeShapes(shapes);
}

// Builds a square, a cross and a "TEST" label at 50 scene units per unit of size. For size 100 the
// square side is 5000 and the cross lines are 7500 long.
void StelvinWidget::onDrawTestRectangle(int size, bool on)
{
    const double L = size * 50.0;
    QList<QGraphicsItem *> shapes;
    QPainterPath square;
    square.addRect(0, 0, L, L);
    shapes << m_lib->addScenePathItem(square, false);

    // The cross normally overshoots the square by half its side; with the flag set at size 150 it
    // is cut to the side itself, 7500 instead of 11250.
    const double cross = (on && size == 150) ? L : 1.5 * L;
    QPainterPath horizontal;
    horizontal.moveTo(-cross / 2, 0);
    horizontal.lineTo(cross / 2, 0);
    shapes << m_lib->addScenePathItem(horizontal, false);
    QPainterPath vertical;
    vertical.moveTo(0, -cross / 2);
    vertical.lineTo(0, cross / 2);
    shapes << m_lib->addScenePathItem(vertical, false);

    const int q = size / 4;
    QPainterPath text;
    text.addText(q, -q, QFont(), QStringLiteral("TEST"));
    if (QGraphicsItem *label = m_lib->addScenePathItem(text, false)) {
        label->moveBy(q * 50.0, -q * 50.0);
        // The label's size is read back from the facade and multiplied by the same factor of 50 as
        // the other shapes.
        const s_itemPropety prop = m_lib->getItemPropety(label);
        m_lib->setItemWH(label, prop.width * 50, prop.height * 50);
        shapes << label;
    }
    sendCanvasPattern(shapes, 90);
}

// Draws a square with 3, 5 or 7 lines per direction for grid types 1, 2 and 3; other types are
// ignored.
void StelvinWidget::onDrawTestGrid(int fieldSize, int gridType)
{
    if (gridType < 1 || gridType > 3)
        return;
    const double L = fieldSize * 50.0;
    const double h = L / 2;
    QList<QGraphicsItem *> shapes;
    QPainterPath square;
    square.addRect(-h, -h, L, L);
    shapes << m_lib->addScenePathItem(square, false);

    const int n = 2 * gridType + 1;
    // One more gap than lines: for field 100 and type 1, L is 5000 and the spacing 1250, which
    // puts the lines at -1250, 0 and 1250.
    const double spacing = L / (2 * gridType + 2);
    for (int direction = 0; direction < 2; ++direction) {
        for (int k = 1; k <= n; ++k) {
            QPainterPath line;
            if (direction == 0) {
                line.moveTo(-1.2 * h, 0);
                line.lineTo(1.2 * h, 0);
            } else {
                line.moveTo(0, -1.2 * h);
                line.lineTo(0, 1.2 * h);
            }
            QGraphicsItem *shape = m_lib->addScenePathItem(line, false);
            // The middle line, k equal to gridType + 1, has offset 0 and stays where it was
            // created.
            if (shape && k != gridType + 1) {
                const double offset = k * spacing - h;
                if (direction == 0)
                    shape->moveBy(0, offset);
                else
                    shape->moveBy(offset, 0);
            }
            shapes << shape;
        }
    }
    sendCanvasPattern(shapes, 90);
}

void StelvinWidget::onDrawStandardRectangle(QPainterPath path)
{
    sendCanvasPattern({m_lib->addScenePathItem(path, false)}, 60);
}

// ---- background images ------------------------------------------------------------------------------------

void StelvinWidget::onSetBackGoundImg(QImage image)
{
    if (image.isNull())
        return;
    if (!MarkModes::is(MarkModes::Flat))
        return;
    onReceiveResultImg(image);
}

// Shows the image as the camera background, or, when backgrounds are switched off, a plain white
// one, after which crosshair and grid are set again.
void StelvinWidget::onReceiveResultImg(QImage image)
{
    if (!m_closeBackgroundImg) {
        m_lib->setSceneCameraBackground(image, 1.0);
        return;
    }
    QImage white(800, 600, QImage::Format_ARGB32);
    white.fill(Qt::white);
    m_lib->setSceneBackground(white, 1.0);
    m_lib->setCrosshair(CrossLine);
    m_lib->setGrid(Grid);
}

// ---- field-correction coefficients ------------------------------------------------------------------------

void StelvinWidget::sendCoefficientLines(const QStringList &lines)
{
    for (const QString &line : lines) {
        qDebug() << "发送的指令cmd：" << line;
        m_comNetwork->sendTelnet(line.toUtf8());
        const QStringList parts = QString(line).remove(QLatin1Char('\n')).split(QLatin1Char('='));
        if (parts.size() == 2)
            CommonApi::GlobaDevParam.insert(parts.at(0), parts.at(1));
        m_lib->setGlobaDevParam(CommonApi::GlobaDevParam);
    }
}

// Writes up to nine coefficients per direction for the lens in use; extra entries are ignored.
// Index 3 of x on the second lens goes to $CF2X3.
void StelvinWidget::onSaveXYCoefficient(std::vector<double> x, std::vector<double> y)
{
    if (!m_comNetwork->isConnectedTelnet())
        return;
    const QString lens = secondLens() ? QStringLiteral("2") : QStringLiteral("1");
    QStringList lines;
    for (size_t i = 0; i < x.size() && i < 9; ++i)
        lines << coefficientLine(QStringLiteral("$CF%1X%2").arg(lens).arg(i), x[i]);
    for (size_t i = 0; i < y.size() && i < 9; ++i)
        lines << coefficientLine(QStringLiteral("$CF%1Y%2").arg(lens).arg(i), y[i]);
    sendCoefficientLines(lines);
}

// Works like onSaveXYCoefficient except for index 1, which goes to the ratio key instead of X1 or
// Y1.
void StelvinWidget::onSetParams(std::vector<double> x, std::vector<double> y)
{
    if (!m_comNetwork->isConnectedTelnet())
        return;
    const bool second = secondLens();
    const QString lens = second ? QStringLiteral("2") : QStringLiteral("1");
    // Index 1 of each direction is the lens's scale ratio for light setting 1.
    const QString ratioX = second ? QStringLiteral("$CF27") : QStringLiteral("$CF07");
    const QString ratioY = second ? QStringLiteral("$CF28") : QStringLiteral("$CF08");
    QStringList lines;
    for (size_t i = 0; i < x.size() && i < 9; ++i) {
        lines << coefficientLine(i == 1 ? ratioX : QStringLiteral("$CF%1X%2").arg(lens).arg(i), x[i]);
        qDebug() << "cmd：" << lines.last();
    }
    for (size_t i = 0; i < y.size() && i < 9; ++i) {
        lines << coefficientLine(i == 1 ? ratioY : QStringLiteral("$CF%1Y%2").arg(lens).arg(i), y[i]);
        qDebug() << "cmd：" << lines.last();
    }
    sendCoefficientLines(lines);
}

// Restores the neutral correction with 24 commands: nine per axis, where index 1 is 1.0 and the
// others 0.0, then six ratios of 1.0.
void StelvinWidget::onResetXYCoefficient()
{
    if (!m_comNetwork->isConnectedTelnet())
        return;
    const bool second = secondLens();
    const QString lens = second ? QStringLiteral("2") : QStringLiteral("1");
    QStringList lines;
    for (const char *axis : {"X", "Y"})
        for (int i = 0; i < 9; ++i)
            lines << coefficientLine(QStringLiteral("$CF%1%2%3").arg(lens, QLatin1String(axis)).arg(i), i == 1 ? 1.0 : 0.0);
    const int firstRatio = second ? 27 : 7;
    // Covers $CF07 to $CF12 for the first lens and $CF27 to $CF32 for the second; the two-digit
    // padding turns 7 into "07".
    for (int k = firstRatio; k < firstRatio + 6; ++k)
        lines << coefficientLine(QStringLiteral("$CF%1").arg(k, 2, 10, QLatin1Char('0')), 1.0);
    qDebug() << (second ? "准备重置场镜2参数" : "准备重置场镜1参数");
    sendCoefficientLines(lines);
}

// Sets or clears the correction flag of the lens in use inside $CF00, bit value 2 for the first
// lens and 4 for the second. Unlike the coefficient handlers, it tells the user when there is no
// connection.
void StelvinWidget::onUpdateVisCorSymbol(bool done)
{
    if (!m_comNetwork->isConnectedTelnet()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"), QMessageBox::Ok);
        return;
    }
    const double stored = CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toDouble();
    int bit = 2;
    if (secondLens()) {
        qDebug() << "当前是场镜2";
        bit = 4;
    } else {
        qDebug() << "当前是场镜1";
    }
    // The range check keeps the double-to-int conversion defined; anything outside counts as 0.
    const int before = qIsFinite(stored) && std::abs(stored) < 2e9 ? int(stored) : 0;
    // The other bits survive: 1 with the second lens done becomes 5, and clearing it again gives
    // 1.
    const int value = done ? (before | bit) : (before & ~bit);
    qDebug() << "保存前XY交换：" << before;
    const QString line = QStringLiteral("$CF00=%1").arg(value) + QLatin1Char('\n');
    m_comNetwork->sendTelnet(line.toUtf8());
    const QStringList parts = QString(line).remove(QLatin1Char('\n')).split(QLatin1Char('='));
    if (parts.size() == 2) {
        CommonApi::GlobaDevParam.insert(QStringLiteral("$CF00"), parts.at(1));
        qDebug() << "list_map.first()：" << parts.first() << "list_map.last():" << parts.last();
        m_lib->setGlobaDevParam(CommonApi::GlobaDevParam);
    }
    // Emitted after the cache is updated, so directly connected listeners that read $CF00 see the
    // new value.
    emit updateVisCorSymbol();
    qDebug() << "保存后XY交换：" << CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toInt();
}
