/*
 * Drives the dialog through its spin boxes and setters, and checks what it emits by recording its
 * signals with QSignalSpy. Every test builds its own dialog, so running values start fresh and no
 * order between tests matters. Recorded arguments are turned into float triples and compared as
 * whole sequences, which pins the number and order of emissions as well as their values. Rotation
 * and translation are expected as differences from the last value, scale as ratios to it, while
 * the model info request carries the absolute scales.
 */
#include "TestEnvironment.h"

#include "viewer/ModelRTSTranformationDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Triple = QList<float>;

QList<Triple> triples(const QSignalSpy &spy)
{
    QList<Triple> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toFloat(), args.at(1).toFloat(), args.at(2).toFloat()});
    return out;
}

// The lengths must match, so a missing or extra emission fails even when the other values agree.
// The tolerance is absolute and absorbs float rounding in values such as 0.235.
bool near(const QList<Triple> &got, const QList<Triple> &expected)
{
    if (got.size() != expected.size())
        return false;
    for (int i = 0; i < got.size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (std::fabs(got.at(i).at(k) - expected.at(i).at(k)) > 1e-5f)
                return false;
    return true;
}

} // namespace

class TestModelRTSTranformationDialog : public QObject
{
    Q_OBJECT
    QDoubleSpinBox *spin(ModelRTSTranformationDialog &d, const char *name)
    {
        // Lookup is by object name and gives null when nothing matches. The callers use the result
        // unchecked, so renaming a field in the dialog crashes these tests rather than failing
        // them.
        return d.findChild<QDoubleSpinBox *>(QString::fromLatin1(name));
    }

private slots:
    void sizeIsRequestedOnceTheEventLoopRuns()
    {
        ModelRTSTranformationDialog dialog;
        QSignalSpy request(&dialog, &ModelRTSTranformationDialog::requestModelInfo);
        QCOMPARE(request.size(), 0);
        // The request arrives only once events are processed, which is why a spy attached after
        // construction still catches it.
        QTRY_COMPARE(request.size(), 1);
        QVERIFY(near(triples(request), {{1, 1, 1}}));
    }

    void arrowAndTypedRotationsSendDifferences()
    {
        ModelRTSTranformationDialog dialog;
        dialog.show();
        QSignalSpy rotate(&dialog, &ModelRTSTranformationDialog::rotateChanged);
        QDoubleSpinBox *x = spin(dialog, "x_rotate_dsb");
        x->stepUp();
        QVERIFY(near(triples(rotate), {{1, 0, 0}}));
        rotate.clear();

        // Typing is taken only on Enter: digits alone send nothing.
        x->setFocus();
        // Selecting the old text makes the typed digits replace it instead of being inserted
        // beside it.
        x->selectAll();
        QTest::keyClicks(x, "30");
        QCOMPARE(rotate.size(), 0);
        QTest::keyClick(x, Qt::Key_Return);
        // The field already stood at 1, so entering 30 sends 30 - 1 = 29. A zero triple follows,
        // which adds no rotation.
        QVERIFY(near(triples(rotate), {{29, 0, 0}, {0, 0, 0}}));
        rotate.clear();
        x->selectAll();
        QTest::keyClicks(x, "0");
        QTest::keyClick(x, Qt::Key_Return);
        QVERIFY(near(triples(rotate), {{-30, 0, 0}, {0, 0, 0}}));
    }

    void setTranslationSendsOneStepPerAxisAndRounds()
    {
        ModelRTSTranformationDialog dialog;
        QSignalSpy translate(&dialog, &ModelRTSTranformationDialog::translateChanged);
        dialog.setTranslation(1, 2, 3);
        QVERIFY(near(triples(translate), {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}, {0, 0, 0}}));
        translate.clear();
        dialog.setTranslation(1.23456f, 2, 3);
        QCOMPARE(spin(dialog, "x_translate_dsb")->value(), 1.235);
        // 1.23456 is rounded to 1.235 first, so the step from 1 is 0.235. The unchanged y and z
        // send no step of their own.
        QVERIFY(near(triples(translate), {{0.235f, 0, 0}, {0, 0, 0}}));
    }

    void setRotationClampsToTheFieldRange()
    {
        ModelRTSTranformationDialog dialog;
        QSignalSpy rotate(&dialog, &ModelRTSTranformationDialog::rotateChanged);
        dialog.setRotation(400, -5, 10);
        QCOMPARE(spin(dialog, "x_rotate_dsb")->value(), 360.0);
        QCOMPARE(spin(dialog, "y_rotate_dsb")->value(), 0.0);
        QCOMPARE(spin(dialog, "z_rotate_dsb")->value(), 10.0);
        // Only the totals are checked here, leaving the number of steps open.
        float sum[3] = {0, 0, 0};
        for (const Triple &t : triples(rotate))
            for (int k = 0; k < 3; ++k)
                sum[k] += t.at(k);
        QCOMPARE(sum[0], 360.0f);
        QCOMPARE(sum[1], 0.0f);
        QCOMPARE(sum[2], 10.0f);
    }

    void scalesGoOutAsRatiosAndZeroBecomesAThousandth()
    {
        ModelRTSTranformationDialog dialog;
        QSignalSpy scale(&dialog, &ModelRTSTranformationDialog::scaleChanged);
        QSignalSpy request(&dialog, &ModelRTSTranformationDialog::requestModelInfo);
        QDoubleSpinBox *x = spin(dialog, "x_scale_dsb");
        x->setValue(2);
        QVERIFY(near(triples(scale), {{2, 1, 1}}));
        QVERIFY(near(triples(request), {{2, 1, 1}}));
        x->setValue(3);
        // Going from 2 to 3 sends 3 / 2 = 1.5.
        QVERIFY(near(triples(scale), {{2, 1, 1}, {1.5f, 1, 1}}));
        scale.clear();
        request.clear();
        x->setValue(2);
        scale.clear();
        request.clear();

        x->setValue(0);
        QCOMPARE(x->value(), 0.001);
        // 0.001 / 2 gives 0.0005. The second triple is neutral because the field already holds
        // 0.001 by then.
        QVERIFY(near(triples(scale), {{0.0005f, 1, 1}, {1, 1, 1}}));
        QVERIFY(near(triples(request), {{0.001f, 1, 1}, {0.001f, 1, 1}}));
        float product = 1;
        for (const Triple &t : triples(scale))
            product *= t.at(0);
        // Multiplying the ratios gives the net change a receiver would accumulate, with no zero
        // factor to wipe out its scale.
        QCOMPARE(product, 0.0005f);
    }

    void sizeReadOutShowsThreeDecimals()
    {
        ModelRTSTranformationDialog dialog;
        auto *x = dialog.findChild<QLineEdit *>("x_size_le");
        QCOMPARE(x->text(), QStringLiteral("0"));
        // Placeholder text proves that setSize overwrites whatever the field held.
        x->setText("typed");
        dialog.setSize(12.3456f, 0, 7);
        QCOMPARE(x->text(), QStringLiteral("12.346"));
        QCOMPARE(dialog.findChild<QLineEdit *>("y_size_le")->text(), QStringLiteral("0.000"));
        QCOMPARE(dialog.findChild<QLineEdit *>("z_size_le")->text(), QStringLiteral("7.000"));
    }
};

VARNEX_TEST_MAIN(TestModelRTSTranformationDialog)
#include "tst_modelrtstranformationdialog.moc"
