#pragma once

#include <QString>

// Points HOME, the XDG folders and TMPDIR at a fresh temporary folder (removed at exit) and selects
// the offscreen platform unless one was chosen, so no test touches the user's real settings or logs.
// Must run before the Q*Application is constructed.
class TestEnvironment
{
public:
    static void prepare();
    static QString root();
    // Folder of committed fixtures: tests/<path>.
    static QString sourcePath(const QString &relative);
    // Gives Qt's global pool at least threads threads: Qt sizes it by the CPUs this process may
    // use, so on a one- or two-core machine every pool path would run on its caller alone.
    static void threadedPool(int threads = 4);
};

// QTEST_MAIN with the isolated environment. Uses QApplication so widget tests work offscreen.
#define VARNEX_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestEnvironment::prepare();                                                                \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
