/*
 * Runs the batch fill tool as a separate process on files made once in initTestCase: a picture
 * with four parts, an empty one, a template with and without object records, and a saved project.
 * The success test decodes the words of the job file into strokes and compares their ends with
 * places it works out itself from m_parts. The refusal test checks the exit code, the error text
 * and that no job file appears. The slots share only the paths held in members, so nothing runs
 * usefully before initTestCase has passed.
 */
#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUndoStack>
#include <QtEndian>

#include <cmath>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "DeviceWordDecoder.h"
#include "Gravcore.h"
#include "MatchSceneFixture.h"
#include "TestEnvironment.h"

namespace {

// Outcome of one tool call. An exitCode of -1 marks a crash, so it can't be confused with the
// refusal codes 1 and 2.
struct Run
{
    int exitCode = -1;
    QJsonObject line;
    QByteArray err;
};

Run batchfill(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(BATCHFILL_EXE), arguments);
    process.waitForFinished(180000);
    Run run;
    // QProcess gives a meaningful exit code only after a normal exit; a crash is mapped to -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The result is the last line of the output, so earlier lines do no harm. Trimming first keeps
    // the final newline from making an empty last element. Text that isn't a JSON object gives an
    // empty object, whose numbers then read as 0.
    run.line = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed().split('\n').last()).object();
    run.err = process.readAllStandardError();
    return run;
}

QString pathOf(const QString &name)
{
    return TestEnvironment::root() + QLatin1Char('/') + name;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as failure too. The file is closed when f goes out of scope, so its
    // content is complete for a process started after the return.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A template file as the vision window writes one, the template cut from the frame itself.
QByteArray templateText(const cv::Mat &frame, const cv::Rect &roi)
{
    std::vector<uchar> png;
    cv::imencode(".png", frame, png);
    const QByteArray bytes(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()));
    // The whole frame is embedded and the ROI alone says which part of it is the template. Size
    // counts the PNG bytes before Base64 encoding. Base64 keeps the binary data on one line of
    // this line-based text.
    return QStringLiteral("[Parameters]\nMatchMethod=0\nMatchNumber=20\nMatchScore=80\n[ROI]\nType=0\nX=%1\nY=%2\n"
                          "Width=%3\nHeight=%4\n")
               .arg(roi.x)
               .arg(roi.y)
               .arg(roi.width)
               .arg(roi.height)
               .toUtf8()
           + "[SourceImage]\nFormat=PNG\nSize=" + QByteArray::number(bytes.size()) + "\nData=" + bytes.toBase64() + "\n";
}

} // namespace

// The plane batch fill from files: what the board would mark, read back from the job's words.
class TestBatchfill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void copiesAreMarkedWhereThePartsAre();
    void refusalsExitWithoutAJob_data();
    void refusalsExitWithoutAJob();

private:
    static constexpr double kScale = 5.0; // frame pixels per mm
    // Side of the square field in mm. With kScale a pixel p becomes p / 5 - 55 mm, measured from
    // the field's middle.
    static constexpr int kField = 110;
    static constexpr double kSide = 4.0; // the job: one square, mm
    static constexpr double kDx = 8.0, kDy = -5.0, kAngle = 15.0; // its record
    // Where the square is drawn in the project. It is more than 25 mm from every expected copy, so
    // a mark left here is claimed by no part and fails the last check.
    const QPointF m_original{40.0, -40.0};

    QString m_project, m_frame, m_template, m_templateNoRecords, m_emptyFrame;
    // Part centres in frame pixels and angles in degrees. The first must stay unturned:
    // initTestCase cuts the template there and repeats its centre (130, 120) as numbers, in the
    // ROI and in the object record.
    std::vector<matchscene::Placement> m_parts{{{130.0, 120.0}, 0.0},
                                               {{330.0, 150.0}, 30.0},
                                               {{220.0, 360.0}, -50.0},
                                               {{430.0, 380.0}, 135.0}};
};

void TestBatchfill::initTestCase()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(60, 44));
    cv::Mat frame;
    cv::cvtColor(matchscene::scene(cv::Size(540, 480), templ, m_parts, 2.0), frame, cv::COLOR_GRAY2BGR);
    m_frame = pathOf(QStringLiteral("belt.png"));
    QVERIFY(cv::imwrite(m_frame.toStdString(), frame));
    m_emptyFrame = pathOf(QStringLiteral("empty.png"));
    // A readable picture of the same size in one flat grey, so the refusal comes from finding no
    // part and not from a bad file.
    QVERIFY(cv::imwrite(m_emptyFrame.toStdString(), cv::Mat(480, 540, CV_8UC3, cv::Scalar::all(60))));

    // Corner of the ROI: the first part's centre less half the 60 x 44 template, so (100, 98).
    const QByteArray text = templateText(frame, cv::Rect(130 - 30, 120 - 22, 60, 44));
    m_templateNoRecords = pathOf(QStringLiteral("bare.lmt"));
    QVERIFY(writeBytes(m_templateNoRecords, text));
    // The object lies (8, -5) mm from the template, turned by 15 degrees, when the template is saved.
    const double a = -29.0, b = -31.0;
    // The record's centre is the first part's centre in field mm: 130 / 5 - 55 = -29 and 120 / 5 -
    // 55 = -31. The offset is written twice, as Dx and Dy and as length and direction. Alpha is in
    // radians, from atan2, while Angle is in degrees.
    const QByteArray section = QStringLiteral("[ObjectParams]\nCount=1\nObject_0_CenterX=%1\nObject_0_CenterY=%2\n"
                                              "Object_0_L=%3\nObject_0_Alpha=%4\nObject_0_Angle=%5\nObject_0_Dx=%6\n"
                                              "Object_0_Dy=%7\n\n")
                                   .arg(a)
                                   .arg(b)
                                   .arg(std::hypot(kDx, kDy))
                                   .arg(std::atan2(kDy, kDx))
                                   .arg(kAngle)
                                   .arg(kDx)
                                   .arg(kDy)
                                   .toUtf8();
    m_template = pathOf(QStringLiteral("records.lmt"));
    // Both template files share the same text, so only the missing section can explain a different
    // outcome.
    QVERIFY(writeBytes(m_template, text + section));

    // The project: one square far from every part.
    Gravcore core;
    core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    core.setSceneSize(kField);
    QPainterPath square;
    square.addRect(0, 0, 100, 100);
    QGraphicsItem *item = core.addScenePathItem(square, true);
    QVERIFY(item);
    core.setItemWH(item, kSide, kSide);
    core.setItemXY(item, m_original.x(), m_original.y(), true, true, 0.0);
    const s_itemPropety p = core.getItemPropety(item);
    QVERIFY(std::abs(p.width - kSide) < 1e-6 && std::abs(p.x - m_original.x()) < 1e-6);
    m_project = pathOf(QStringLiteral("job.pty"));
    QSignalSpy saved(&core, &Gravcore::projectSaved);
    // A true return isn't the outcome yet; that arrives later as the first argument of
    // projectSaved.
    QVERIFY(core.saveProject(m_project, {}));
    QVERIFY(saved.wait(60000));
    QVERIFY(saved.first().first().toBool());
}

void TestBatchfill::copiesAreMarkedWhereThePartsAre()
{
    const QString job = pathOf(QStringLiteral("job.bin"));
    const Run run = batchfill({"--project", m_project, "--template", m_template, "--frame", m_frame, "--scale",
                               QString::number(kScale), "--field", QString::number(kField), "--out", job});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.line.value("hits").toInt(), int(m_parts.size()));
    QCOMPARE(run.line.value("copies").toInt(), int(m_parts.size()));
    QVERIFY(run.line.value("placeMs").toDouble() >= 0 && run.line.value("genMs").toDouble() > 0);

    QFile file(job);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray buffer = file.readAll();
    QVERIFY(buffer.size() > Gravcore::kHeadSize);
    QList<quint64> words;
    // The words start right after the header, eight bytes each with the lowest byte first. The
    // loop condition keeps the read inside the buffer.
    for (qsizetype at = Gravcore::kHeadSize; at + 8 <= buffer.size(); at += 8)
        words << qFromLittleEndian<quint64>(buffer.constData() + at);
    DeviceWordDecoder::Geometry g;
    g.fieldSize = kField;
    // Field millimetres (origin in the field's middle) of a decoded point.
    auto field = [&](const QPointF &device) {
        // Decoded points count from the outer corner, margin included, so the margin and half the
        // field are taken off.
        return DeviceWordDecoder::toMillimetres(device, g) - QPointF(g.marginMm + kField / 2.0, g.marginMm + kField / 2.0);
    };
    QList<QPointF> ends;
    // Strokes without length leave no line and would only add stray points.
    for (const auto &s : DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words)))
        if (s.from != s.to)
            ends << field(s.from) << field(s.to);
    QVERIFY(!ends.isEmpty());

    // Where the placement rule puts each copy: the part's centre in field mm, the object's offset
    // turned by the part's angle (counter-clockwise in the picture, clockwise on the canvas).
    QList<bool> claimed(ends.size(), false);
    for (const matchscene::Placement &part : m_parts) {
        const double mx = part.center.x / kScale - kField / 2, my = part.center.y / kScale - kField / 2;
        const double theta = -part.angle * M_PI / 180.0;
        // The offset (8, -5) is turned by theta and added to the part's centre. For the part at
        // (330, 150), turned by 30 degrees, the centre is (11, -25), theta is -30 degrees and the
        // copy belongs at about (15.4, -33.3).
        const QPointF centre(mx + kDx * std::cos(theta) - kDy * std::sin(theta),
                             my + kDx * std::sin(theta) + kDy * std::cos(theta));
        // Reversed limits: if no stroke end is near, right stays below left, the box stays null
        // and isValid fails.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (int i = 0; i < ends.size(); ++i) {
            // The half diagonal is about 2.83 mm, so 4 mm leaves room for matching error. Expected
            // centres are over 20 mm apart, so no end can count for two parts.
            if (QLineF(ends[i], centre).length() > kSide) // a copy's corners lie within side/√2
                continue;
            claimed[i] = true;
            left = std::min(left, ends[i].x());
            right = std::max(right, ends[i].x());
            top = std::min(top, ends[i].y());
            bottom = std::max(bottom, ends[i].y());
        }
        const QRectF box = right >= left ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
        const QString where = QStringLiteral("part at (%1, %2): expected (%3, %4), marked %5, %6 %7 x %8")
                                  .arg(part.center.x)
                                  .arg(part.center.y)
                                  .arg(centre.x())
                                  .arg(centre.y())
                                  .arg(box.center().x())
                                  .arg(box.center().y())
                                  .arg(box.width())
                                  .arg(box.height());
        QVERIFY2(box.isValid(), qPrintable(where));
        // One frame pixel is 0.2 mm; the matcher finds the centre to about a pixel.
        QVERIFY2(QLineF(box.center(), centre).length() < 0.35, qPrintable(where));
        // The copy is turned by the part's angle plus its own: the outline's extent shows it.
        const double phi = theta + kAngle * M_PI / 180.0;
        // Extent of a turned square along either axis. For the first part phi is 15 degrees and
        // the extent about 4.90 mm; an unturned copy would measure 4.00 and miss the 0.3 mm
        // tolerance.
        const double extent = kSide * (std::abs(std::cos(phi)) + std::abs(std::sin(phi)));
        QVERIFY2(std::abs(box.width() - extent) < 0.3 && std::abs(box.height() - extent) < 0.3, qPrintable(where));
    }
    // Nothing else is marked, the drawn original least of all.
    for (int i = 0; i < ends.size(); ++i)
        QVERIFY2(claimed[i], qPrintable(QStringLiteral("mark at (%1, %2) belongs to no part; original at (%3, %4)")
                                            .arg(ends[i].x())
                                            .arg(ends[i].y())
                                            .arg(m_original.x())
                                            .arg(m_original.y())));
}

void TestBatchfill::refusalsExitWithoutAJob_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("exitCode");
    // A value of -1 means the JSON line isn't checked for this row.
    QTest::addColumn<int>("hits");
    QTest::newRow("no part in the frame") << "records" << "empty" << 1 << 0;
    // Without object records the copies would land at the drawn place: the batch is refused.
    QTest::newRow("template without object records") << "bare" << "belt" << 1 << 4;
    QTest::newRow("frame not a picture") << "records" << "template" << 2 << -1;
}

void TestBatchfill::refusalsExitWithoutAJob()
{
    QFETCH(QString, templ);
    QFETCH(QString, frame);
    QFETCH(int, exitCode);
    QFETCH(int, hits);
    const QString job = pathOf(QStringLiteral("refused.bin"));
    // A file left by an earlier row would make the check for a missing job fail wrongly.
    QFile::remove(job);
    // The name "template" falls through to the template file, which is text and can't be read as a
    // picture.
    const QString framePath = frame == "empty" ? m_emptyFrame : frame == "belt" ? m_frame : m_template;
    const Run run = batchfill({"--project", m_project, "--template", templ == "bare" ? m_templateNoRecords : m_template,
                               "--frame", framePath, "--scale", QString::number(kScale), "--out", job});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!run.err.isEmpty());
    QVERIFY(!QFile::exists(job));
    // The record-less template still reports its four hits but zero copies, which shows that the
    // refusal comes after matching.
    if (hits >= 0) {
        QCOMPARE(run.line.value("hits").toInt(), hits);
        QCOMPARE(run.line.value("copies").toInt(), 0);
    }
}

VARNEX_TEST_MAIN(TestBatchfill)
#include "tst_batchfill.moc"
