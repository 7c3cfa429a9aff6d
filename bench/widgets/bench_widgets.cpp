// bench_widgets [runs]
// Times (best and median of runs) 1,000 synthetic handle drags on the range slider next to the same
// drags on a QSlider, and building and showing the About window with a board connected on loopback
// next to a plain QWidget with the same rows. Prints one table; the ratio column is case/reference.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/RangeSlider.h"
#include "ServiceManage.h"
#include "TopCommonWindows/HelpWidget.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(w, &e);
}

// Press on the handle, eight moves along the bar with a repaint each, release.
void drags(QWidget *w, std::function<QPoint()> handleCentre)
{
    for (int i = 0; i < 1000; ++i) {
        const QPoint start = handleCentre();
        send(w, QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 8; ++step) {
            const int x = (i % 2 ? w->width() - 6 * step * 3 : 6 * step * 3);
            send(w, QEvent::MouseMove, QPoint(x, start.y()), Qt::LeftButton);
            w->repaint();
        }
        send(w, QEvent::MouseButtonRelease, QPoint(0, start.y()), Qt::NoButton);
    }
}

QWidget *plainAboutForm(const QString &styleSheet)
{
    auto *window = new QWidget;
    window->setStyleSheet(styleSheet);
    window->resize(555, 600);
    auto *column = new QVBoxLayout(window);
    const dev_info &info = CommonApi::GlobalDevInfo;
    const QStringList values{QStringLiteral("1.1.0"), info.devModel, info.id, info.sn, info.ip.toString(), info.mac,
                             info.hwVer, info.kernel, info.swVer, info.firmware};
    for (const QString &value : values) {
        auto *frame = new QFrame(window);
        frame->setProperty("rowFrame", true);
        auto *row = new QHBoxLayout(frame);
        row->addWidget(new QLabel(QStringLiteral("caption"), frame));
        row->addWidget(new QLabel(value, frame), 1);
        column->addWidget(frame);
    }
    column->addWidget(new QPushButton(QStringLiteral("OK"), window));
    return window;
}

void row(const char *name, Timing t, Timing ref)
{
    std::printf("%-34s %10.2f %10.2f %10.2f %10.2f %7.2f\n", name, t.best, t.median, ref.best, ref.median,
                t.median / ref.median);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    std::printf("%-34s %10s %10s %10s %10s %7s\n", "case (ms)", "best", "median", "ref best", "ref med", "ratio");

    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleLower);
    slider.resize(240, 20);
    slider.show();
    QSlider reference(Qt::Horizontal);
    reference.setRange(0, 100);
    reference.resize(240, 20);
    reference.show();
    QApplication::processEvents();
    const Timing sliderTime =
        measure(runs, [&] { drags(&slider, [&] { return slider.firstHandleRect().center().toPoint(); }); });
    const auto referenceHandle = [&] {
        QStyleOptionSlider option;
        option.initFrom(&reference);
        option.orientation = Qt::Horizontal;
        option.minimum = reference.minimum();
        option.maximum = reference.maximum();
        option.sliderPosition = option.sliderValue = reference.value();
        return reference.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &reference).center();
    };
    const Timing qsliderTime = measure(runs, [&] { drags(&reference, referenceHandle); });
    row("1000 drags: RangeSlider / QSlider", sliderTime, qsliderTime);
    // Both must really drag: a press beside the handle would make the reference page-step instead.
    int sliderMoves = 0, referenceMoves = 0;
    QObject::connect(&slider, &RangeSlider::lowerValueChanged, [&] { ++sliderMoves; });
    QObject::connect(&reference, &QSlider::valueChanged, [&] { ++referenceMoves; });
    drags(&slider, [&] { return slider.firstHandleRect().center().toPoint(); });
    drags(&reference, referenceHandle);
    std::printf("value changes in one pass: RangeSlider %d, QSlider %d\n", sliderMoves, referenceMoves);

    BoardSimConfig config;
    config.address = QHostAddress(QHostAddress::LocalHost);
    config.discoveryPort = config.dataPort = config.telnetPort = 0;
    BoardSimulator board(config);
    ComNetwork net;
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    if (!board.start()) {
        std::fprintf(stderr, "bench_widgets: the simulated board did not start\n");
        return 1;
    }
    net.setTelnetPort(board.telnetPort());
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QElapsedTimer wait;
    wait.start();
    while (!net.isConnectedTelnet() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!net.isConnectedTelnet()) {
        std::fprintf(stderr, "bench_widgets: no command channel to the simulated board\n");
        return 1;
    }
    CommonApi::GlobalDevInfo.devModel = config.model;
    CommonApi::GlobalDevInfo.id = config.id;
    CommonApi::GlobalDevInfo.sn = config.sn;
    CommonApi::GlobalDevInfo.mac = config.mac;
    CommonApi::GlobalDevInfo.ip = QHostAddress(QHostAddress::LocalHost);

    const auto showAndDrop = [](QWidget *w) {
        w->show();
        QApplication::processEvents();
        w->repaint();
        delete w;
    };
    const Timing about = measure(runs * 4, [&] {
        for (int i = 0; i < 20; ++i)
            showAndDrop(new HelpWidget);
    });
    const Timing plain = measure(runs * 4, [&] {
        for (int i = 0; i < 20; ++i)
            showAndDrop(plainAboutForm(QString()));
    });
    const QString sheet = HelpWidget().styleSheet();
    const Timing styled = measure(runs * 4, [&] {
        for (int i = 0; i < 20; ++i)
            showAndDrop(plainAboutForm(sheet));
    });
    row("20 About windows / plain form", about, plain);
    row("20 About windows / styled form", about, styled);
    return 0;
}
