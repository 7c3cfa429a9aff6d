/*
 * Checks how the vision library, called through its C functions, finds and uses the outside
 * matcher library that lies in its own folder. installCopy puts a copy of the vision library in a
 * temporary folder, with or without a neighbour, and returns its function pointers. Creating a
 * matcher is the step that prints load errors, so standardErrorOf is wrapped around that call
 * where the text matters. The handle then goes to OwnedMatcher, whose deletion runs code in the
 * loaded copy; the copies are not unloaded, so that code stays mapped.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "MatchSceneFixture.h"
#include "MatchTypes.h"
#include "Matcher.h"
#include "TestEnvironment.h"

namespace {

// The C interface has no release: the test deletes a handle through its class's virtual
// destructor, which lives in the loaded copy. Only the copy holds the class's type information,
// which the sanitizer's type check of the deletion would look up in the test program.
struct ReleaseMatcher
{
    __attribute__((no_sanitize("vptr"))) void operator()(Matcher *handle) const { delete handle; }
};
using OwnedMatcher = std::unique_ptr<Matcher, ReleaseMatcher>;

// The exact types of the library's functions: a call through any other type is undefined.
using MatcherFn = Matcher *(*)(int, float, float, float, float);
using SetTemplateFn = int (*)(Matcher *, unsigned char *, int, int, int);
using MatchFn = int (*)(Matcher *, unsigned char *, int, int, int, template_matching::MatchResult *, int);

// The C interface of one copy of the vision library, loaded from its own folder.
struct Interface
{
    // Null means not available: all three when copying or loading failed, a single one when dlsym
    // does not know the name.
    MatcherFn matcher = nullptr;
    SetTemplateFn setTemplate = nullptr;
    MatchFn match = nullptr;
};

// Standard error of a call, through a temporary file.
template<typename Call>
QString standardErrorOf(Call call)
{
    // The swap is made on descriptor 2 and not on a stream object, so output of the loaded library
    // is caught as well as the test's own.
    QTemporaryFile capture;
    capture.open();
    // Text still buffered from before the call must leave now, or it would land in the capture.
    fflush(stderr);
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    call();
    // Flushed while descriptor 2 still points to the file; later the text would go to the real
    // standard error.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Descriptor 2 shared its file offset with the capture, so the offset stands behind the
    // written text and has to go back to the start.
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}

// A folder with a copy of the vision library and, optionally, a file named like the outside library.
Interface installCopy(const QTemporaryDir &dir, const QString &outsideSource, QFile::Permissions outsidePermissions)
{
    const QString okulon = dir.filePath("libOkulon.so");
    if (!QFile::copy(OKULON_FILE, okulon))
        return {};
    if (!outsideSource.isEmpty()) {
        const QString outside = dir.filePath("libtemplatematching.so");
        QFile::copy(outsideSource, outside);
        QFile::setPermissions(outside, outsidePermissions);
        // QFile cannot grant write access to others; chmod can.
        if (outsidePermissions & QFile::WriteOther)
            chmod(outside.toLocal8Bit().constData(), 0777);
    }
    // The copy has a path of its own, so dlopen maps it anew instead of returning one loaded
    // earlier. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded later.
    void *library = dlopen(okulon.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    Interface api;
    api.matcher = reinterpret_cast<MatcherFn>(dlsym(library, "matcher"));
    api.setTemplate = reinterpret_cast<SetTemplateFn>(dlsym(library, "setTemplate"));
    api.match = reinterpret_cast<MatchFn>(dlsym(library, "match"));
    return api;
}

// Mode 0755: others may read and run the file, and only the owner may write it.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

class TestOutsideMatcher : public QObject
{
    Q_OBJECT

private slots:
    void libraryBesideTheVisionLibraryMatches();
    void unusableLibraryIsReported_data();
    void unusableLibraryIsReported();
    void libraryOnlyOnTheSearchPathIsNotLoaded();
    void badBuffersAreRefused_data();
    void badBuffersAreRefused();
};

void TestOutsideMatcher::libraryBesideTheVisionLibraryMatches()
{
    QTemporaryDir dir;
    const Interface api = installCopy(dir, OUTSIDE_MATCHER_FILE, kOwnerOnly);
    QVERIFY(api.matcher && api.setTemplate && api.match);

    Matcher *handle = nullptr;
    const QString errors = standardErrorOf([&] { handle = api.matcher(20, 0.85f, 0.2f, 180.0f, 256.0f); });
    const OwnedMatcher owned(handle);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY(handle);

    cv::Mat templ = matchscene::texturedTemplate(cv::Size(60, 50));
    std::vector<matchscene::Placement> placements;
    // Centres at x = 70, 190, 310, 430 and 550, angles from -60 to 60 degrees. The template's
    // diagonal is about 78 pixels, so parts 120 apart do not touch.
    for (int i = 0; i < 5; ++i)
        placements.push_back({cv::Point2d(70.0 + 120 * i, 110.0), 30.0 * i - 60});
    cv::Mat frame = matchscene::scene(cv::Size(680, 220), templ, placements);
    QCOMPARE(api.setTemplate(handle, templ.data, templ.cols, templ.rows, 1), 0);

    // Five found: as many as the caller's array holds are copied, in the matcher's order.
    std::vector<template_matching::MatchResult> three(3), ten(10);
    // The count returned is that of the records copied: an array of three gives 3 although five
    // parts are there.
    QCOMPARE(api.match(handle, frame.data, frame.cols, frame.rows, 1, three.data(), 3), 3);
    QCOMPARE(api.match(handle, frame.data, frame.cols, frame.rows, 1, ten.data(), 10), 5);
    QCOMPARE(std::memcmp(three.data(), ten.data(), 3 * sizeof(template_matching::MatchResult)), 0);
    for (const matchscene::Placement &p : placements)
        QVERIFY(std::any_of(ten.begin(), ten.begin() + 5,
                            [&](const template_matching::MatchResult &r) { return cv::norm(r.center - p.center) < 1.5; }));
    // No room at all is a valid request: a null array with capacity 0 gives 0, not an error code.
    QCOMPARE(api.match(handle, frame.data, frame.cols, frame.rows, 1, nullptr, 0), 0);
}

// The last row uses a working library, so its write permission alone is what gets it refused.
void TestOutsideMatcher::unusableLibraryIsReported_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("worldWritable");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("missing") << QString() << false
                             << QStringList {"No such file or directory", "Error : failed to load libtemplatematching.so!"};
    QTest::newRow("no factory") << QString(NO_FACTORY_FILE) << false << QStringList {"Error : failed to load getDetector!"};
    QTest::newRow("writable by others") << QString(OUTSIDE_MATCHER_FILE) << true
                                        << QStringList {"writable by group or others",
                                                        "Error : failed to load libtemplatematching.so!"};
}

void TestOutsideMatcher::unusableLibraryIsReported()
{
    QFETCH(QString, source);
    QFETCH(bool, worldWritable);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    const Interface api = installCopy(dir, source, worldWritable ? kOwnerOnly | QFile::WriteOther : kOwnerOnly);
    QVERIFY(api.matcher);
    Matcher *handle = nullptr;
    const QString errors = standardErrorOf([&] { handle = api.matcher(20, 0.85f, 0.2f, 180.0f, 256.0f); });
    const OwnedMatcher owned(handle);
    for (const QString &line : lines)
        QVERIFY2(errors.contains(line), qPrintable(errors));
    // As many line ends as expected lines: nothing else may be printed.
    QCOMPARE(errors.count('\n'), lines.size());
    QVERIFY(handle);

    unsigned char pixels[64] = {};
    template_matching::MatchResult results[2];
    // The handle exists even with no matcher behind it; the failure shows again in the later
    // calls, as -4 from setTemplate and -3 from match.
    QCOMPARE(api.setTemplate(handle, pixels, 8, 8, 1), -4);
    QCOMPARE(api.match(handle, pixels, 8, 8, 1, results, 2), -3);
}

void TestOutsideMatcher::libraryOnlyOnTheSearchPathIsNotLoaded()
{
    // The loader would find it by name...
    QVERIFY2(qEnvironmentVariable("LD_LIBRARY_PATH").contains(LDPATH_DIR), "run through ctest");
    void *byName = dlopen("libtemplatematching.so", RTLD_LAZY | RTLD_LOCAL);
    // Shows that a working library is within the loader's reach, so the -4 below is not for want
    // of one to find.
    QVERIFY(byName);
    QVERIFY(dlsym(byName, "GetMatcher"));
    // ...but the wrapper looks only beside its own library.
    QTemporaryDir dir;
    const Interface api = installCopy(dir, QString(), kOwnerOnly);
    Matcher *handle = nullptr;
    standardErrorOf([&] { handle = api.matcher(20, 0.85f, 0.2f, 180.0f, 256.0f); });
    const OwnedMatcher owned(handle);
    unsigned char pixels[64] = {};
    QCOMPARE(api.setTemplate(handle, pixels, 8, 8, 1), -4);
}

void TestOutsideMatcher::badBuffersAreRefused_data()
{
    QTest::addColumn<bool>("nullHandle");
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("line");

    QTest::newRow("three channels") << false << false << 8 << 8 << 3 << "Error : not support channels: 3";
    QTest::newRow("null handle") << true << false << 8 << 8 << 1 << "Error : ";
    QTest::newRow("null buffer") << false << true << 8 << 8 << 1 << "Error : ";
    QTest::newRow("zero width") << false << false << 0 << 8 << 1 << "Error : ";
    QTest::newRow("negative height") << false << false << 8 << -1 << 1 << "Error : ";
}

void TestOutsideMatcher::badBuffersAreRefused()
{
    QFETCH(bool, nullHandle);
    QFETCH(bool, nullData);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, channels);
    QFETCH(QString, line);

    QTemporaryDir dir;
    const Interface api = installCopy(dir, OUTSIDE_MATCHER_FILE, kOwnerOnly);
    Matcher *handle = api.matcher(20, 0.85f, 0.2f, 180.0f, 256.0f);
    const OwnedMatcher owned(handle);
    // 192 bytes hold 8 x 8 pixels of three channels, so the three-channel row describes a buffer
    // that really exists.
    unsigned char pixels[3 * 64] = {};
    template_matching::MatchResult results[2];
    // The real handle stays with its owner, so the null-handle row still releases it.
    Matcher *h = nullHandle ? nullptr : handle;
    unsigned char *data = nullData ? nullptr : pixels;
    int rc = 0;
    QString errors = standardErrorOf([&] { rc = api.setTemplate(h, data, width, height, channels); });
    QCOMPARE(rc, -1);
    QVERIFY2(errors.startsWith(line) && errors.endsWith('\n'), qPrintable(errors));
    // No template is learned, as setTemplate has just refused; match still answers -1, so its
    // argument check comes before any complaint about a missing template.
    errors = standardErrorOf([&] { rc = api.match(h, data, width, height, channels, results, 2); });
    QCOMPARE(rc, -1);
    QVERIFY2(errors.startsWith(line), qPrintable(errors));
}

VARNEX_TEST_MAIN(TestOutsideMatcher)
#include "tst_outsidematcher.moc"
