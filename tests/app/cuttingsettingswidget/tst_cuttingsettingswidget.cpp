/*
 * Tests CuttingSettingsWidget, a dialog holding laser values for three sets: 0 material, 1 word, 2
 * edge. make() turns a list of source codes into the "$LATY" mask, hands it to the shared Gravcore
 * and then builds a fresh widget, so the device is known before the source lists are filled. Tests
 * drive child controls by object name and read back through the getters, or pass the values
 * through presets, variant maps or layer files. These three stores differ in format and defaults,
 * and many expected values rest on that. init() drops the widget and restores the registration
 * before the next run.
 */
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "DecimalInput.h"
#include "LayerIni.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
// One section of an INI file as read by Python's configparser (keys keep their case); empty on failure.
QJsonObject readIniSection(const QString &path, const QString &section)
{
    // A second parser shows the keys as they stand in the file; reading back through QSettings
    // would hide how it writes nested groups.
    QProcess p;
    // With -c, sys.argv[0] is "-c" itself, so the path arrives as argv[1] and the section as
    // argv[2]. interpolation=None keeps a "%" in a value literal. A section that isn't there
    // prints {}.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,json,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "print(json.dumps(dict(c[sys.argv[2]]) if c.has_section(sys.argv[2]) else {}))"),
             path, section});
    // Waits up to 30 seconds. A python3 that doesn't start also ends here, so a caller can't tell
    // that from a missing section: both give an empty object.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // configparser doesn't type its values, so each one is a JSON string: callers compare with
    // "800.5" or "true", not with a number or a bool.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// "$LATY" bits of the light-source codes, as the board reports them.
int laserMask(const QList<int> &codes)
{
    // Starting from 0 means an empty list gives mask 0, which the tests use for a device that
    // reports no source.
    int mask = 0;
    for (int code : codes) {
        // The bits don't follow the order of the codes, hence the table: {1, 0} gives 0x1 | 0x100
        // = 0x101, and {2} gives 0x2. Being static, it is built once.
        static const QMap<int, int> bits{{1, 0x1}, {0, 0x100}, {2, 0x2}, {3, 0x200}, {4, 0x4}, {5, 0x400}, {7, 0x800}};
        // A code without an entry, such as 6, yields 0 and leaves the mask as it was.
        mask |= bits.value(code);
    }
    return mask;
}

// Texts in display order, so that a whole list can be compared at once, order and length included.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The source code stored with each entry. toInt() turns an entry without data into 0, which is
// also the code for blue, so the list test compares the texts as well.
QList<int> itemCodes(const QComboBox *box)
{
    QList<int> codes;
    for (int i = 0; i < box->count(); ++i)
        codes << box->itemData(i).toInt();
    return codes;
}

// Indexed by set number, in the same order the getters use: 0 material, 1 word, 2 edge.
const char *const kSourceBoxes[3] = {"comboBox_MaterialSource", "comboBox_WordSource", "comboBox_EdgeSource"};
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the slot of the same name, which then runs once per row, with init() before each run.
class TestCuttingSettingsWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sourceListsFollowTheDevice_data();
    void sourceListsFollowTheDevice();
    void gettersOutsideTheSetsGiveFallbacks_data();
    void gettersOutsideTheSetsGiveFallbacks();
    void materialSetStartsInFillMode();
    void passCountFollowsEachSetsMode();
    void sourceClassOfEachSet_data();
    void sourceClassOfEachSet();
    void offsetLabelShowsDirection_data();
    void offsetLabelShowsDirection();
    void okSignalsOnlyOnTheMaterialPage_data();
    void okSignalsOnlyOnTheMaterialPage();
    void presetsPutTheSetsIntoTheirModes();
    void arrowsGreyAtTheBounds();
    void spacingTextThatIsNoNumberReadsAsZero_data();
    void spacingTextThatIsNoNumberReadsAsZero();

    void presetKeysAreWhatAnIniReaderFinds();
    void presetRoundTripKeepsEveryStoredField();
    void presetWithOnlyMatrixKeysLoadsDefaults();
    void badPresetValuesGiveDefaultsOrClampedValues_data();
    void badPresetValuesGiveDefaultsOrClampedValues();
    void positionsTravelInPresetsCodesInMapsAndLayerFiles();
    void snapshotUndoesCancelledEditExceptFillAngle();
    void parameterMapRoundTripAndDefaults();
    void parameterMapWithWrongTypes();
    void layerFileFormWritesItsKeys();
    void layerFileFormReadsBadValuesAsDefaults();
    void wholeNumberBoxesRoundATypedDecimal_data();
    void wholeNumberBoxesRoundATypedDecimal();
    void parameterMapKeepsThePointTheFieldsShowTheComma();

private:
    // Replaces m_w and returns it as a plain pointer that the fixture still owns. Pointers from an
    // earlier make() or child() dangle after the next call, so tests that call it twice go on
    // through m_w and fresh child() lookups.
    CuttingSettingsWidget *make(const QList<int> &codes);
    template<typename T>
    T *child(const char *name) const
    {
        // Looks the control up by its object name in the current widget. A wrong name or type ends
        // the whole run through qFatal(), so callers never have to test the result for null.
        T *w = m_w->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

    // Shared by all tests and owned by the fixture as its QObject parent. It outlives its
    // registration: a test may take it out of ServiceManage and still set device values on it.
    Gravcore *m_core = nullptr;
    // The widget under test. It stays alive after a test function returns, until init(), make() or
    // cleanupTestCase() replaces or resets it.
    std::unique_ptr<CuttingSettingsWidget> m_w;
};

void TestCuttingSettingsWidget::initTestCase()
{
    // One core serves the whole run; make() changes its device values instead of creating another.
    m_core = new Gravcore(this);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestCuttingSettingsWidget::cleanupTestCase()
{
    // The widget goes first, so that it never outlives the registration of the core it was built
    // against.
    m_w.reset();
    ServiceManage::Delete(QStringLiteral("Gravcore"));
}

void TestCuttingSettingsWidget::init()
{
    // Also removes what the previous data row left in the controls, since init() runs before every
    // row and not just once per test function.
    m_w.reset();
    // The "no facade" row takes the core out of ServiceManage. Without registering it again here,
    // the tests after it would run against the fallback source list.
    if (!ServiceManage::Get(QStringLiteral("Gravcore")))
        ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestCuttingSettingsWidget::wholeNumberBoxesRoundATypedDecimal_data()
{
    // The number selects the language for DecimalInput; the row names tell which one is meant. The
    // last row types a point in a language that writes a comma, and it has to count as a decimal
    // sign too.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("de comma") << 6 << "30,5" << 31.0;
    QTest::newRow("pt comma") << 2 << "30,5" << 31.0;
    // Guards against a box that rounds up regardless: 30.4 goes down to 30, while the 30.5 of the
    // other rows goes up to 31.
    QTest::newRow("it comma below the half") << 7 << "30,4" << 30.0;
    QTest::newRow("fr point") << 4 << "30.5" << 31.0;
}

// The frequency and pulse boxes take no places: "30,5" became 305, the comma refused and the 5 put on.
void TestCuttingSettingsWidget::wholeNumberBoxesRoundATypedDecimal()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(double, value);
    // The language is set before make(), so the boxes are built under it.
    DecimalInput::setLanguage(language);
    // The language is global state. The guard puts 0 back even when a QCOMPARE fails and returns
    // early; otherwise the tests that follow would read "0,5" by the wrong rules.
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    make({1});
    for (const char *name : {"doubleSpinBox_frequence", "doubleSpinBox_pulse"}) {
        auto *box = child<QDoubleSpinBox>(name);
        // The old value is cleared with keys as well, so that the typed text isn't appended to it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // Sends one key event per character, so the box has to accept the unfinished "30," before
        // the 5 arrives. setValue() would skip that check entirely.
        QTest::keyClicks(box, typed);
        // Commits the typed text at once; a spin box would otherwise do so when it loses focus or
        // on Enter.
        box->interpretText();
        QCOMPARE(box->value(), value);
    }
}

// The library keeps what it is handed: a field showing "0,25" in German hands on "0.25".
void TestCuttingSettingsWidget::parameterMapKeepsThePointTheFieldsShowTheComma()
{
    DecimalInput::setLanguage(6);
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    CuttingSettingsWidget *w = make({1});
    // Starts from a complete saved map, so the three inserted texts are the sole change and no
    // other key falls back to a default.
    QVariantMap stored = w->saveToVariantMap();
    stored.insert(QStringLiteral("FillSpace"), QStringLiteral("0.25"));
    stored.insert(QStringLiteral("Indentation"), QStringLiteral("0.125"));
    stored.insert(QStringLiteral("FillAngle"), QStringLiteral("22.5"));
    w->loadFromVariantMap(stored);
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("0,25"));
    QCOMPARE(child<QLineEdit>("IndentationLineEdit")->text(), QStringLiteral("0,125"));
    // Typed in the displayed form, replacing the 22.5 just loaded. FillAngle thus tests the way
    // from a field the user edited, while the other two test a value that was loaded and left
    // alone.
    child<QLineEdit>("FillAngleLineEdit")->setText(QStringLiteral("45,5"));
    const QVariantMap saved = w->saveToVariantMap();
    QCOMPARE(saved.value(QStringLiteral("FillSpace")).toString(), QStringLiteral("0.25"));
    QCOMPARE(saved.value(QStringLiteral("Indentation")).toString(), QStringLiteral("0.125"));
    QCOMPARE(saved.value(QStringLiteral("FillAngle")).toString(), QStringLiteral("45.5"));
}

CuttingSettingsWidget *TestCuttingSettingsWidget::make(const QList<int> &codes)
{
    // Must come before the constructor below: the tests expect the source lists to match this mask
    // as soon as the widget exists. It also works on an unregistered core, as it goes through the
    // member and not through ServiceManage.
    m_core->setGlobaDevParam({{QStringLiteral("$LATY"), laserMask(codes)}});
    // The new widget is built before the old one is destroyed, so for a moment both exist.
    m_w = std::make_unique<CuttingSettingsWidget>();
    return m_w.get();
}

void TestCuttingSettingsWidget::sourceListsFollowTheDevice_data()
{
    QTest::addColumn<QList<int>>("device");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("frequencyShown");
    QTest::addColumn<bool>("pulseShown");
    // The list has an order of its own, fibre, MOPA, UV, blue, CO₂, 5, UV1, whatever order the
    // codes are passed in. The pulse is hidden although MOPA is offered, because the first entry,
    // fibre, is current.
    QTest::newRow("every source") << QList<int>{1, 0, 2, 3, 4, 5, 7} << true
                                  << QStringList{"光纤", "MOPA", "UV(紫外)", "蓝光", "CO₂(二氧化碳)", "光源5", "UV1(紫外)"}
                                  << QList<int>{1, 2, 4, 0, 3, 5, 7} << true << false;
    QTest::newRow("MOPA alone") << QList<int>{2} << true << QStringList{"MOPA"} << QList<int>{2} << true << true;
    QTest::newRow("UV alone") << QList<int>{4} << true << QStringList{"UV(紫外)"} << QList<int>{4} << true << false;
    QTest::newRow("UV1 alone") << QList<int>{7} << true << QStringList{"UV1(紫外)"} << QList<int>{7} << false << false;
    // Passed as 0, 4 but listed as 4, 0: the mask keeps no order, and UV comes before blue in the
    // list.
    QTest::newRow("blue before red") << QList<int>{0, 4} << true << QStringList{"UV(紫外)", "蓝光"} << QList<int>{4, 0}
                                     << true << false;
    // Mask 0 doesn't leave the boxes empty: they offer fibre and blue instead.
    QTest::newRow("no source reported") << QList<int>{} << true << QStringList{"光纤", "蓝光"} << QList<int>{1, 0}
                                        << true << false;
    // The core is told of a MOPA device but isn't registered, so the widget can't find it and
    // shows the same fallback list as for mask 0.
    QTest::newRow("no facade") << QList<int>{2} << false << QStringList{"光纤", "蓝光"} << QList<int>{1, 0} << true
                               << false;
}

void TestCuttingSettingsWidget::sourceListsFollowTheDevice()
{
    QFETCH(QList<int>, device);
    QFETCH(bool, registered);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, codes);
    QFETCH(bool, frequencyShown);
    QFETCH(bool, pulseShown);
    // Has to happen before make(), which builds the widget. init() registers the core again for
    // the next row.
    if (!registered)
        ServiceManage::Delete(QStringLiteral("Gravcore"));
    make(device);
    for (const char *name : kSourceBoxes) {
        QCOMPARE(itemTexts(child<QComboBox>(name)), texts);
        QCOMPARE(itemCodes(child<QComboBox>(name)), codes);
        QCOMPARE(child<QComboBox>(name)->currentIndex(), 0);
    }
    // isHidden() tells whether a control was hidden itself. isVisible() would be false for all of
    // them here, because the dialog is never shown in this test.
    for (const char *name : {"label_40", "label_42", "label_44"})
        QCOMPARE(!child<QLabel>(name)->isHidden(), frequencyShown);
    for (const char *name : {"doubleSpinBox_frequence", "doubleSpinBox_wordFrequence", "doubleSpinBox_edgeFrequence"})
        QCOMPARE(!child<QDoubleSpinBox>(name)->isHidden(), frequencyShown);
    for (const char *name : {"doubleSpinBox_pulse", "doubleSpinBox_wordPulse", "doubleSpinBox_edgePulse"})
        QCOMPARE(!child<QDoubleSpinBox>(name)->isHidden(), pulseShown);
}

void TestCuttingSettingsWidget::gettersOutsideTheSetsGiveFallbacks_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<int>("set");
    // One double column serves every getter: counts and codes are converted, and a fill state of
    // false becomes 0.0. Set 3 is the first number past the edge set, -1 the one before material.
    QTest::addColumn<double>("expected");
    QTest::newRow("frequency 3") << "getFrequence" << 3 << 30.0;
    QTest::newRow("speed -1") << "getSpeed" << -1 << 1000.0;
    QTest::newRow("power 3") << "getPower" << 3 << 25.0;
    QTest::newRow("pulse 7") << "getPulse" << 7 << 200.0;
    QTest::newRow("offset 3") << "getIncisionOffset" << 3 << 0.0;
    QTest::newRow("interval 3") << "getInterval" << 3 << 0.04;
    QTest::newRow("passes 3") << "getPassTimes" << 3 << 1.0;
    QTest::newRow("used source 3") << "getUsedSource" << 3 << 1.0;
    QTest::newRow("source 3") << "getSource" << 3 << 1.0;
    QTest::newRow("source -1") << "getSource" << -1 << 1.0;
    QTest::newRow("fill state 3") << "GetFillState" << 3 << 0.0;
    QTest::newRow("fill state -1") << "GetFillState" << -1 << 0.0;
}

void TestCuttingSettingsWidget::gettersOutsideTheSetsGiveFallbacks()
{
    QFETCH(QString, getter);
    QFETCH(int, set);
    QFETCH(double, expected);
    // The controls hold values unlike every fallback, so a getter reading a control would show.
    CuttingSettingsWidget *w = make({0, 3});
    for (const char *name : {"doubleSpinBox_frequence", "doubleSpinBox_wordFrequence", "doubleSpinBox_edgeFrequence"})
        child<QDoubleSpinBox>(name)->setValue(77);
    for (const char *name : {"doubleSpinBox_EdgeSpeed", "doubleSpinBox_speed"})
        child<QDoubleSpinBox>(name)->setValue(555);
    // The edge controls matter most, as a getter that treats any number above 1 as edge would
    // return them: 66 instead of the expected 25 for the power, for instance.
    child<QDoubleSpinBox>("doubleSpinBox_EdgePower")->setValue(66);
    child<QDoubleSpinBox>("doubleSpinBox_edgePulse")->setValue(333);
    child<QDoubleSpinBox>("doubleSpinBox_EdgeIncisionOffset")->setValue(1.5);
    // Set as text because the interval lives in a line edit; 0.5 stands against the fallback of
    // 0.04.
    child<QLineEdit>("FillSpaceLineEdit_3")->setText("0.5");
    child<QSpinBox>("spinBox_EdgeLinePassTimes")->setValue(9);
    // Maps the name in the data row to the call. A name missing here gives an empty std::function,
    // and calling that throws, so a new row needs an entry in this table. With device {0, 3} the
    // boxes hold codes 0 and 3, both of class 0, so the fallback of 1 can't come from a box.
    const QMap<QString, std::function<double()>> getters{
        {"getFrequence", [&] { return w->getFrequence(set); }},
        {"getSpeed", [&] { return w->getSpeed(set); }},
        {"getPower", [&] { return w->getPower(set); }},
        {"getPulse", [&] { return w->getPulse(set); }},
        {"getIncisionOffset", [&] { return w->getIncisionOffset(set); }},
        {"getInterval", [&] { return w->getInterval(set); }},
        {"getPassTimes", [&] { return double(w->getPassTimes(set)); }},
        {"getUsedSource", [&] { return double(w->getUsedSource(set)); }},
        {"getSource", [&] { return double(w->getSource(set)); }},
        {"GetFillState", [&] { return double(w->GetFillState(set)); }}};
    QCOMPARE(getters.value(getter)(), expected);
}

void TestCuttingSettingsWidget::materialSetStartsInFillMode()
{
    CuttingSettingsWidget *w = make({1, 0});
    // Page 1 holds the fill settings and page 0 the line settings. Material opens on fill, word
    // and edge on line.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QStackedWidget>("stackedWidget_word")->currentIndex(), 0);
    QCOMPARE(child<QStackedWidget>("stackedWidget_Edge")->currentIndex(), 0);
    QVERIFY(w->GetFillState(0));
    QVERIFY(!w->GetFillState(1));
    QVERIFY(!w->GetFillState(2));
    QCOMPARE(w->getPassTimes(0), 1);
    // Edge offers the line type alone, so it can't be put into fill mode through this box.
    QCOMPARE(itemTexts(child<QComboBox>("comboBox_EdgeType")), QStringList{"线条"});
    QCOMPARE(child<QComboBox>("FillModeComboBox")->count(), 5);
    // The edge counterpart of the fill mode box stays empty, while the material one has its five
    // modes.
    QCOMPARE(child<QComboBox>("FillModeComboBox_3")->count(), 0);
    // These are the values of a new widget. Loading has others: a missing speed becomes 1.2 from a
    // preset and 3600 from a layer file.
    QCOMPARE(w->getSpeed(0), 1000.0);
    QCOMPARE(w->getPulse(2), 200.0);
    QCOMPARE(w->getInterval(2), 0.04);
    QCOMPARE(w->getFillParams(0).fillAngle, 90.0);
    QCOMPARE(child<QCheckBox>("OutLineCheckBox")->isChecked(), true);
    QCOMPARE(w->windowTitle(), QStringLiteral("切割设置编辑器"));
    QVERIFY(w->isModal());
}

void TestCuttingSettingsWidget::passCountFollowsEachSetsMode()
{
    CuttingSettingsWidget *w = make({1, 0});
    // Five different counts, so that a getter reading the wrong box gives a wrong number. Edge has
    // one box here because it knows line mode only.
    child<QSpinBox>("spinBox_linePassTimes")->setValue(7);
    child<QSpinBox>("spinBox_fillTimes")->setValue(4);
    child<QSpinBox>("spinBox_wordLinePassTimes")->setValue(8);
    child<QSpinBox>("spinBox_wordFillTimes")->setValue(5);
    child<QSpinBox>("spinBox_EdgeLinePassTimes")->setValue(6);
    // Material starts in fill mode and reports 4, not 7; word starts in line mode and reports 8,
    // not 5.
    QCOMPARE(w->getPassTimes(0), 4);
    QCOMPARE(w->getPassTimes(1), 8);
    QCOMPARE(w->getPassTimes(2), 6);
    // Swaps the two modes without touching a count. Both boxes of a set keep their values, so the
    // getters now return the other one: 7 and 5.
    child<QComboBox>("comboBox_type")->setCurrentIndex(0);
    child<QComboBox>("comboBox_wordType")->setCurrentIndex(1);
    QCOMPARE(w->getPassTimes(0), 7);
    QCOMPARE(w->getPassTimes(1), 5);
    QVERIFY(!w->GetFillState(0));
    QVERIFY(w->GetFillState(1));
}

void TestCuttingSettingsWidget::sourceClassOfEachSet_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("code");
    // The class groups the codes: 1, 2 and 4 give 1, while 0, 3, 5 and 7 give 0. Each code appears
    // once, spread over the three sets.
    QTest::addColumn<int>("sourceClass");
    QTest::newRow("CO2 material") << 0 << 3 << 0;
    QTest::newRow("UV1 word") << 1 << 7 << 0;
    QTest::newRow("UV edge") << 2 << 4 << 1;
    QTest::newRow("MOPA") << 0 << 2 << 1;
    QTest::newRow("fibre") << 1 << 1 << 1;
    QTest::newRow("blue") << 2 << 0 << 0;
    QTest::newRow("source 5") << 0 << 5 << 0;
}

void TestCuttingSettingsWidget::sourceClassOfEachSet()
{
    QFETCH(int, set);
    QFETCH(int, code);
    QFETCH(int, sourceClass);
    CuttingSettingsWidget *w = make({1, 0, 2, 3, 4, 5, 7});
    QComboBox *box = child<QComboBox>(kSourceBoxes[set]);
    // Code and position differ, so the entry is looked up by its data: with all seven sources,
    // code 3 sits at index 4.
    box->setCurrentIndex(box->findData(code));
    // getUsedSource() returns the code itself, getSource() the class derived from it; the two are
    // easily mixed up.
    QCOMPARE(w->getUsedSource(set), code);
    QCOMPARE(w->getSource(set), sourceClass);
}

void TestCuttingSettingsWidget::offsetLabelShowsDirection_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::newRow("material") << "doubleSpinBox_IncisionOffset" << "label_6";
    QTest::newRow("word") << "doubleSpinBox_wordIncisionOffset" << "label_17";
    QTest::newRow("edge") << "doubleSpinBox_EdgeIncisionOffset" << "label_28";
}

void TestCuttingSettingsWidget::offsetLabelShowsDirection()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    make({1, 0});
    auto *spin = m_w->findChild<QDoubleSpinBox *>(box);
    auto *text = m_w->findChild<QLabel *>(label);
    // The untouched label has full-width brackets. Once the offset has changed and returned to 0,
    // the text below has plain ASCII brackets. The two look alike, but QCOMPARE tells them apart.
    QCOMPARE(text->text(), QStringLiteral("（关）"));
    spin->setValue(0.025);
    QCOMPARE(text->text(), QStringLiteral("向外"));
    spin->setValue(-0.025);
    QCOMPARE(text->text(), QStringLiteral("向内"));
    spin->setValue(0);
    QCOMPARE(text->text(), QStringLiteral("(关)"));
    QCOMPARE(spin->value(), 0.0);
    // Only the set's own label follows its box.
    const QList<QLabel *> others{child<QLabel>("label_6"), child<QLabel>("label_17"), child<QLabel>("label_28")};
    // The other two labels were never updated, so they still show the full-width form.
    spin->setValue(1);
    for (QLabel *other : others)
        QCOMPARE(other->text(), other == text ? QStringLiteral("向外") : QStringLiteral("（关）"));
}

void TestCuttingSettingsWidget::okSignalsOnlyOnTheMaterialPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("emissions");
    QTest::addColumn<int>("page");
    QTest::newRow("material") << 0 << 1 << 0;
    QTest::newRow("word") << 1 << 0 << 1;
    QTest::newRow("edge") << 2 << 0 << 2;
    // The test sets type 1 first, so page 1 here means that type 3 changed nothing.
    QTest::newRow("unknown type keeps the page") << 3 << 0 << 1;
}

void TestCuttingSettingsWidget::okSignalsOnlyOnTheMaterialPage()
{
    QFETCH(int, type);
    QFETCH(int, emissions);
    QFETCH(int, page);
    CuttingSettingsWidget *w = make({1, 0});
    // Moves away from page 0 first. Otherwise the material row would pass even if setWindowType(0)
    // did nothing.
    w->setWindowType(1);
    w->setWindowType(type);
    QCOMPARE(child<QStackedWidget>("stackedWidget_2")->currentIndex(), page);
    QSignalSpy spy(w, &CuttingSettingsWidget::materialSourceUpdated);
    bool emittedBeforeClose = false;
    // exec() resets the result to 0 and accepting sets it to 1, so a result of 0 inside the slot
    // shows that the signal came before the dialog was accepted. On the other pages the slot never
    // runs and the flag stays false.
    connect(w, &CuttingSettingsWidget::materialSourceUpdated, this, [&] { emittedBeforeClose = w->result() == 0; });
    // exec() blocks in its own event loop, so the click is queued beforehand and delivered once
    // that loop runs. Clicking before exec() would come too early, and after it would never be
    // reached.
    QTimer::singleShot(0, child<QPushButton>("OKBtn"), &QPushButton::click);
    QCOMPARE(w->exec(), int(QDialog::Accepted));
    QCOMPARE(spy.count(), emissions);
    QCOMPARE(emittedBeforeClose, emissions == 1);

    // Same widget and spy, so the count carries over: Cancel must add nothing to it.
    QTimer::singleShot(0, child<QPushButton>("CancleBtn"), &QPushButton::click);
    QCOMPARE(w->exec(), int(QDialog::Rejected));
    QCOMPARE(spy.count(), emissions);
}

void TestCuttingSettingsWidget::presetsPutTheSetsIntoTheirModes()
{
    CuttingSettingsWidget *w = make({1, 0});
    // Entry 1 is blue on this device. It is chosen so that the return to fibre, code 1, can be
    // seen after the preset.
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(1);
    child<QComboBox>("comboBox_EdgeSource")->setCurrentIndex(1);
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(4321);
    // The arguments that show up below are spacing 0.04, indentation 0, fill mode 2 and 3 passes.
    // One call reaches the sets together, not just the one whose page is open.
    w->setFillMode(0, 0.04, 0, 2, 3);
    // A preset writes these fields with three decimals, so 0.04 appears as "0.040". Loading a
    // stored preset shows "0.04" instead.
    for (const char *name : {"FillSpaceLineEdit", "wordFillSpaceLineEdit"})
        QCOMPARE(child<QLineEdit>(name)->text(), QStringLiteral("0.040"));
    for (const char *name : {"IndentationLineEdit", "wordIndentationLineEdit"})
        QCOMPARE(child<QLineEdit>(name)->text(), QStringLiteral("0.000"));
    QVERIFY(w->GetFillState(0));
    QVERIFY(w->GetFillState(1));
    QCOMPARE(child<QStackedWidget>("stackedWidget_word")->currentIndex(), 1);
    QCOMPARE(w->getPassTimes(0), 3);
    // Edge has no fill mode, so its 3 passes have to arrive in the line count, the one
    // getPassTimes(2) reads.
    QCOMPARE(w->getPassTimes(2), 3);
    QCOMPARE(w->getFillParams(1).fillMode, 2);
    QCOMPARE(w->getUsedSource(0), 1);
    QCOMPARE(w->getUsedSource(2), 1);
    QCOMPARE(w->getSpeed(0), 4321.0); // presets leave the laser values alone

    // A value other than 0 gives setLineMode() something to reset. It also makes the label change
    // twice, which is why ASCII brackets are expected at the end.
    child<QDoubleSpinBox>("doubleSpinBox_IncisionOffset")->setValue(2);
    w->setLineMode(1, 0);
    for (int set = 0; set < 3; ++set) {
        QVERIFY(!w->GetFillState(set));
        QCOMPARE(w->getPassTimes(set), 1);
        QCOMPARE(w->getIncisionOffset(set), 0.0);
    }
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    // Going back to line mode also resets the stored fill values: mode 2 becomes 0 and 3 passes
    // become 1.
    QCOMPARE(w->getFillParams(0).fillMode, 0);
    QCOMPARE(w->getFillParams(0).fillPassTimes, 1);
    QCOMPARE(child<QLabel>("label_6")->text(), QStringLiteral("(关)"));
}

void TestCuttingSettingsWidget::arrowsGreyAtTheBounds()
{
    make({1, 0});
    auto *passes = child<QSpinBox>("spinBox_linePassTimes");
    // The count starts at 1, its lowest value, so the down arrow is grey from the start. The state
    // is held as a property on the box, which lets the test read it without rendering anything.
    QCOMPARE(passes->property("downIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(passes->property("upIcon").toString(), QStringLiteral("normal"));
    // 500 is the upper limit of the line passes; leaving the lower limit has to turn the down
    // arrow back to normal in the same step.
    passes->setValue(500);
    QCOMPARE(passes->property("upIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(passes->property("downIcon").toString(), QStringLiteral("normal"));
    auto *power = child<QDoubleSpinBox>("doubleSpinBox_wordPower");
    QCOMPARE(power->property("upIcon").toString(), QStringLiteral("normal"));
    power->setValue(100);
    QCOMPARE(power->property("upIcon").toString(), QStringLiteral("disabled"));
    // Jumps from one limit straight to the other, so both arrows have to be updated on a single
    // change.
    power->setValue(0);
    QCOMPARE(power->property("upIcon").toString(), QStringLiteral("normal"));
    QCOMPARE(power->property("downIcon").toString(), QStringLiteral("disabled"));
}

void TestCuttingSettingsWidget::spacingTextThatIsNoNumberReadsAsZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("overflow") << "1e400" << 0.0;
    // The language is 0 here, where the comma is no decimal sign. In German the same text would
    // read as 0.5.
    QTest::newRow("comma decimal") << "0,5" << 0.0;
    // Blanks around a number are ignored, so the rule for bad text doesn't catch it.
    QTest::newRow("number") << " 0.25 " << 0.25;
}

void TestCuttingSettingsWidget::spacingTextThatIsNoNumberReadsAsZero()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    CuttingSettingsWidget *w = make({1, 0});
    // setText() isn't checked by a validator, so text that couldn't be typed still reaches the
    // getters.
    child<QLineEdit>("FillSpaceLineEdit")->setText(text);
    child<QLineEdit>("FillAngleLineEdit")->setText(text);
    // The same line edit is read by two getters, which have to agree on bad text.
    QCOMPARE(w->getInterval(0), value);
    QCOMPARE(w->getFillParams(0).fillSpace, value);
    QCOMPARE(w->getFillParams(0).fillAngle, value);
}

void TestCuttingSettingsWidget::presetKeysAreWhatAnIniReaderFinds()
{
    CuttingSettingsWidget *w = make({1, 0});
    child<QDoubleSpinBox>("doubleSpinBox_wordSpeed")->setValue(800.5);
    child<QSpinBox>("spinBox_EdgeLinePassTimes")->setValue(12);
    child<QCheckBox>("OutLineCheckBox_word")->setChecked(false);
    child<QLineEdit>("wordFillSpaceLineEdit")->setText("abc");
    const QString path = TestEnvironment::root() + QStringLiteral("/preset.ini");
    // QSettings would keep the keys of an earlier file, and the exact key comparison below would
    // then see them.
    QFile::remove(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        // A key outside the widget's group. It must not turn up among the keys of the
        // CuttingSettings section.
        settings.setValue(QStringLiteral("General/DisplayName"), QStringLiteral("mine"));
        // The widget opens its own CuttingSettings group, so the caller passes the settings
        // without one. The layer file form works the other way round.
        w->saveToSettings(settings);
    }
    const QJsonObject keys = readIniSection(path, QStringLiteral("CuttingSettings"));
    // QSettings writes a "/" inside a group as a backslash, so Line/PassTimes stands in the file
    // as Line\PassTimes. No fill angle is listed: presets don't store it, which the loading tests
    // rely on. A new preset field has to be added here.
    const QStringList expected{
        "MaterialSource", "Frequence", "Speed", "Power", "Pulse", "Mode", "Line\\PassTimes", "Line\\IncisionOffset",
        "EnableFill", "Fill\\Type", "Fill\\Space", "Fill\\Indentation", "Fill\\FillMode", "Fill\\PassTimes", "OutLine",
        "WordSource", "wordFrequence", "wordSpeed", "wordPower", "wordPulse", "wordMode", "Line\\wordPassTimes",
        "Line\\wordIncisionOffset", "EnableFill_word", "Fill\\wordType", "Fill\\wordSpace", "Fill\\wordIndentation",
        "Fill\\wordFillMode", "Fill\\wordPassTimes", "OutLine_word", "EdgeSource", "edgeFrequence", "EdgeSpeed",
        "EdgePower", "edgePulse", "EdgeMode", "Line\\EdgePassTimes", "Line\\EdgeIncisionOffset"};
    QStringList found = keys.keys();
    QStringList sortedExpected = expected;
    found.sort();
    sortedExpected.sort();
    QCOMPARE(found, sortedExpected);
    QCOMPARE(keys.value("wordSpeed").toString(), QStringLiteral("800.5"));
    QCOMPARE(keys.value("Line\\EdgePassTimes").toString(), QStringLiteral("12"));
    QCOMPARE(keys.value("OutLine_word").toString(), QStringLiteral("false"));
    QCOMPARE(keys.value("EnableFill").toString(), QStringLiteral("true"));
    QCOMPARE(keys.value("Mode").toString(), QStringLiteral("1"));
    // The field holds "abc", but the preset stores the number read from it, hence 0. The variant
    // map would keep the text.
    QCOMPARE(keys.value("Fill\\wordSpace").toString(), QStringLiteral("0"));
}

void TestCuttingSettingsWidget::presetRoundTripKeepsEveryStoredField()
{
    CuttingSettingsWidget *w = make({1, 0, 2});
    // On this device the list is fibre, MOPA, blue, so index 2 is code 0 and index 1 is code 2.
    child<QComboBox>("comboBox_EdgeSource")->setCurrentIndex(2);
    child<QComboBox>("comboBox_WordSource")->setCurrentIndex(1);
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(800.5);
    child<QDoubleSpinBox>("doubleSpinBox_power")->setValue(25.75);
    child<QDoubleSpinBox>("doubleSpinBox_wordFrequence")->setValue(90);
    // Edge is set to blue here, not MOPA, yet its pulse still has to be stored and come back.
    child<QDoubleSpinBox>("doubleSpinBox_edgePulse")->setValue(350);
    child<QComboBox>("comboBox_wordType")->setCurrentIndex(1);
    child<QSpinBox>("spinBox_wordFillTimes")->setValue(6);
    child<QDoubleSpinBox>("doubleSpinBox_EdgeIncisionOffset")->setValue(-0.125);
    child<QLineEdit>("wordIndentationLineEdit")->setText("0.5");
    child<QComboBox>("wordFillModeComboBox")->setCurrentIndex(4);
    child<QCheckBox>("EnableFillCheckBox")->setChecked(false);
    child<QCheckBox>("OutLineCheckBox")->setChecked(false);
    const QString path = TestEnvironment::root() + QStringLiteral("/roundtrip.ini");
    QFile::remove(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        w->saveToSettings(settings);
    }
    // A new widget starts from its own defaults, so the values set above can return through the
    // file alone. The first pointer is no longer valid from here on.
    make({1, 0, 2});
    QSettings settings(path, QSettings::IniFormat);
    m_w->loadFromSettings(settings);
    QCOMPARE(m_w->getUsedSource(2), 0); // third entry: 光纤, MOPA, 蓝光
    QCOMPARE(m_w->getUsedSource(1), 2);
    QCOMPARE(m_w->getSpeed(0), 800.5);
    QCOMPARE(m_w->getPower(0), 25.75);
    QCOMPARE(m_w->getFrequence(1), 90.0);
    QCOMPARE(m_w->getPulse(2), 350.0);
    QVERIFY(m_w->GetFillState(1));
    // The word set was saved in fill mode, so the 6 fill passes are reported and not the line
    // count.
    QCOMPARE(m_w->getPassTimes(1), 6);
    QCOMPARE(m_w->getIncisionOffset(2), -0.125);
    QCOMPARE(child<QLabel>("label_28")->text(), QStringLiteral("向内"));
    QCOMPARE(child<QLineEdit>("wordIndentationLineEdit")->text(), QStringLiteral("0.5"));
    // Loaded numbers are written without trailing zeros.
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("0.04"));
    QCOMPARE(m_w->getFillParams(1).fillMode, 4);
    // The fill switch is separate from the mode: material is still in fill mode, but its switch is
    // off.
    QVERIFY(!m_w->getFillParams(0).enableFill);
    QVERIFY(!child<QCheckBox>("OutLineCheckBox")->isChecked());
    QVERIFY(child<QCheckBox>("OutLineCheckBox_word")->isChecked());
}

void TestCuttingSettingsWidget::presetWithOnlyMatrixKeysLoadsDefaults()
{
    if (!havePython())
        QSKIP("python3 writes the preset");
    const QString path = TestEnvironment::root() + QStringLiteral("/matrix-only.ini");
    QProcess p;
    // The file holds other sections but no CuttingSettings group, so the widget finds none of its
    // keys.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import sys\nopen(sys.argv[1],'w').write("
                                                  "'[General]\\nDisplayName=only matrix\\n[Vertical]\\nType=1\\n')"),
             path});
    QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
    CuttingSettingsWidget *w = make({1, 0, 2});
    // The controls are moved off the expected results first, so a load that skips missing keys
    // would leave traces and fail.
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(2);
    child<QLineEdit>("FillAngleLineEdit")->setText("45");
    child<QLineEdit>("WordFillAngleLineEdit")->setText("30");
    child<QCheckBox>("OutLineCheckBox")->setChecked(true);
    QSettings settings(path, QSettings::IniFormat);
    w->loadFromSettings(settings);
    // A missing key takes the preset's default, not the value of a new widget: speed becomes 1.2
    // instead of 1000, power 1 instead of 25, and material goes from fill to line mode.
    for (int set = 0; set < 3; ++set) {
        QCOMPARE(child<QComboBox>(kSourceBoxes[set])->currentIndex(), 0);
        QCOMPARE(w->getFrequence(set), 30.0);
        QCOMPARE(w->getSpeed(set), 1.2);
        QCOMPARE(w->getPower(set), 1.0);
        QCOMPARE(w->getPulse(set), 200.0);
        QVERIFY(!w->GetFillState(set));
        QCOMPARE(w->getPassTimes(set), 1);
        QCOMPARE(w->getIncisionOffset(set), 0.0);
    }
    for (int set = 0; set < 2; ++set) {
        const myFillParams fill = w->getFillParams(set);
        QVERIFY(fill.enableFill);
        QCOMPARE(fill.fillType, 0);
        QCOMPARE(fill.fillMode, 0);
        QCOMPARE(fill.fillPassTimes, 1);
    }
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>("wordIndentationLineEdit")->text(), QStringLiteral("0"));
    QVERIFY(!child<QCheckBox>("OutLineCheckBox")->isChecked());
    // The angles aren't part of a preset, so they keep what the user had entered, while the fields
    // around them are reset.
    QCOMPARE(child<QLineEdit>("FillAngleLineEdit")->text(), QStringLiteral("45"));
    QCOMPARE(child<QLineEdit>("WordFillAngleLineEdit")->text(), QStringLiteral("30"));
}

void TestCuttingSettingsWidget::badPresetValuesGiveDefaultsOrClampedValues_data()
{
    // Two outcomes are covered. Text that is no finite number gives the default, and a number out
    // of range is moved to the nearest limit. The last column holds the control's state as text;
    // for a combo box that is the index.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::newRow("speed text") << "Speed" << "abc" << "doubleSpinBox_speed" << "1.2";
    QTest::newRow("speed nan") << "Speed" << "nan" << "doubleSpinBox_speed" << "1.2";
    // A valid number above the limit, so it is clamped to 900000 and doesn't fall back to 1.2 like
    // the rows before it.
    QTest::newRow("speed too high") << "Speed" << "1e9" << "doubleSpinBox_speed" << "900000";
    QTest::newRow("power negative") << "wordPower" << "-5" << "doubleSpinBox_wordPower" << "0";
    QTest::newRow("pulse inf") << "edgePulse" << "inf" << "doubleSpinBox_edgePulse" << "200";
    // The C++ literal holds a single backslash. In the file it separates the groups, so QSettings
    // finds the key as Line/EdgePassTimes.
    QTest::newRow("passes too many") << "Line\\EdgePassTimes" << "100000" << "spinBox_EdgeLinePassTimes" << "500";
    QTest::newRow("fill passes text") << "Fill\\PassTimes" << "many" << "spinBox_fillTimes" << "1";
    QTest::newRow("spacing text") << "Fill\\Space" << "wide" << "FillSpaceLineEdit" << "0";
    QTest::newRow("spacing number") << "Fill\\Space" << "0.0400" << "FillSpaceLineEdit" << "0.04";
    QTest::newRow("fill switch text") << "EnableFill" << "maybe" << "EnableFillCheckBox" << "true";
    // An index past the end isn't clamped: the combo box ends up with no selection, -1.
    QTest::newRow("mode outside list") << "Mode" << "7" << "comboBox_type" << "-1";
    QTest::newRow("source outside list") << "MaterialSource" << "9" << "comboBox_MaterialSource" << "-1";
}

void TestCuttingSettingsWidget::badPresetValuesGiveDefaultsOrClampedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    if (!havePython())
        QSKIP("python3 writes the preset");
    const QString path = TestEnvironment::root() + QStringLiteral("/bad.ini");
    QProcess p;
    // Key and value go in as arguments, so they reach the file unchanged and need no quoting
    // inside the script.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\nopen(sys.argv[1],'w').write('[CuttingSettings]\\n'+sys.argv[2]+'='+sys.argv[3]+'\\n')"),
             path, key, stored});
    QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
    CuttingSettingsWidget *w = make({1, 0});
    QSettings settings(path, QSettings::IniFormat);
    w->loadFromSettings(settings);
    QObject *c = m_w->findChild<QObject *>(control);
    QVERIFY(c);
    // Stays empty if the control is of a type not handled below, and the comparison then fails. A
    // row for another kind of control needs its own branch.
    QString actual;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(c))
        actual = QString::number(d->value(), 'g', 10);
    else if (auto *s = qobject_cast<QSpinBox *>(c))
        actual = QString::number(s->value());
    else if (auto *l = qobject_cast<QLineEdit *>(c))
        actual = l->text();
    else if (auto *b = qobject_cast<QCheckBox *>(c))
        actual = b->isChecked() ? "true" : "false";
    else if (auto *box = qobject_cast<QComboBox *>(c))
        actual = QString::number(box->currentIndex());
    QCOMPARE(actual, shown);
    // An index outside a list leaves the getters on their fallbacks for an empty entry.
    if (key == QLatin1String("Mode")) {
        QVERIFY(!w->GetFillState(0));
        QCOMPARE(w->getPassTimes(0), 1);
    }
    if (key == QLatin1String("MaterialSource")) {
        // With nothing selected the result is code 0, unlike the 1 returned for a set number that
        // doesn't exist.
        QCOMPARE(w->getUsedSource(0), 0);
        QCOMPARE(w->getSource(0), 0);
    }
}

void TestCuttingSettingsWidget::positionsTravelInPresetsCodesInMapsAndLayerFiles()
{
    // Saved on a device offering fibre and blue, blue current; loaded on one offering fibre, MOPA and blue.
    CuttingSettingsWidget *w = make({1, 0});
    // Index 1 on this device is blue, code 0. With a third source, MOPA takes position 1 and blue
    // moves to 2, so position and code now lead to different sources.
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(1);
    const QString preset = TestEnvironment::root() + QStringLiteral("/positions.ini");
    const QString layer = TestEnvironment::root() + QStringLiteral("/layer.ini");
    QFile::remove(preset);
    QFile::remove(layer);
    {
        QSettings settings(preset, QSettings::IniFormat);
        w->saveToSettings(settings);
        QSettings layerSettings(layer, QSettings::IniFormat);
        // saveParamsToLayerFile() writes into the group that is open, so the caller has to open
        // Parameter, both here and when loading.
        layerSettings.beginGroup(QStringLiteral("Parameter"));
        w->saveParamsToLayerFile(layerSettings);
    }
    const QVariantMap map = w->saveToVariantMap();
    // toInt() would give 0 for a missing key too. The load below settles it, since a map without a
    // source would select code 1.
    QCOMPARE(map.value("MaterialSource").toInt(), 0);

    make({1, 0, 2});
    QSettings settings(preset, QSettings::IniFormat);
    m_w->loadFromSettings(settings);
    QCOMPARE(m_w->getUsedSource(0), 2); // position 1: MOPA

    // A fresh widget before each load, so that fibre is current again and the result can't come
    // from the load before it.
    make({1, 0, 2});
    m_w->loadFromVariantMap(map);
    QCOMPARE(m_w->getUsedSource(0), 0);

    make({1, 0, 2});
    QSettings layerSettings(layer, QSettings::IniFormat);
    layerSettings.beginGroup(QStringLiteral("Parameter"));
    m_w->loadParamsFromLayerFile(layerSettings);
    QCOMPARE(m_w->getUsedSource(0), 0);
}

void TestCuttingSettingsWidget::snapshotUndoesCancelledEditExceptFillAngle()
{
    CuttingSettingsWidget *w = make({1, 0, 2});
    // The call has to be harmless before the first saveState(), for instance when a dialog is
    // restored without ever having been opened.
    w->restoreState(); // nothing saved yet: nothing changes
    QCOMPARE(w->getSpeed(1), 1000.0);
    // Changed before the snapshot, so 1500.5 is the value to return to and not the default 1000.
    // It belongs to edge while the word page is open, which shows that the snapshot isn't limited
    // to the visible set.
    child<QDoubleSpinBox>("doubleSpinBox_EdgeSpeed")->setValue(1500.5);
    w->setWindowType(1);
    w->saveState();
    QSignalSpy spy(w, &CuttingSettingsWidget::materialSourceUpdated);

    // From here each word field is moved off its saved value, so a field missing from the snapshot
    // would show in the checks below.
    child<QComboBox>("comboBox_WordSource")->setCurrentIndex(2);
    child<QDoubleSpinBox>("doubleSpinBox_wordFrequence")->setValue(500);
    child<QDoubleSpinBox>("doubleSpinBox_wordSpeed")->setValue(7777.7);
    child<QDoubleSpinBox>("doubleSpinBox_wordPower")->setValue(55.55);
    child<QDoubleSpinBox>("doubleSpinBox_wordPulse")->setValue(12);
    child<QComboBox>("comboBox_wordType")->setCurrentIndex(1);
    child<QSpinBox>("spinBox_wordLinePassTimes")->setValue(40);
    child<QDoubleSpinBox>("doubleSpinBox_wordIncisionOffset")->setValue(1.25);
    child<QCheckBox>("EnableFillCheckBox_word")->setChecked(false);
    child<QLineEdit>("wordFillSpaceLineEdit")->setText("0.3");
    child<QLineEdit>("wordIndentationLineEdit")->setText("0.2");
    child<QComboBox>("wordFillModeComboBox")->setCurrentIndex(3);
    child<QSpinBox>("spinBox_wordFillTimes")->setValue(20);
    child<QCheckBox>("OutLineCheckBox_word")->setChecked(false);
    // The angle isn't in the snapshot. 33 is expected to survive the restore while the other word
    // fields go back.
    child<QLineEdit>("WordFillAngleLineEdit")->setText("33");
    child<QDoubleSpinBox>("doubleSpinBox_EdgeSpeed")->setValue(10);
    QTimer::singleShot(0, child<QPushButton>("CancleBtn"), &QPushButton::click);
    QCOMPARE(w->exec(), int(QDialog::Rejected));
    // The test calls this itself after exec(), as a caller would after a rejected dialog.
    w->restoreState();

    QCOMPARE(w->getUsedSource(1), 1);
    QCOMPARE(w->getFrequence(1), 30.0);
    QCOMPARE(w->getSpeed(1), 1000.0);
    QCOMPARE(w->getPower(1), 25.0);
    QCOMPARE(w->getPulse(1), 200.0);
    QVERIFY(!w->GetFillState(1));
    QCOMPARE(child<QStackedWidget>("stackedWidget_word")->currentIndex(), 0);
    QCOMPARE(w->getPassTimes(1), 1);
    QCOMPARE(w->getIncisionOffset(1), 0.0);
    // The offset went to 1.25 and back, so the label was rewritten and has the ASCII brackets.
    QCOMPARE(child<QLabel>("label_17")->text(), QStringLiteral("(关)"));
    const myFillParams fill = w->getFillParams(1);
    QVERIFY(fill.enableFill);
    QCOMPARE(child<QLineEdit>("wordFillSpaceLineEdit")->text(), QStringLiteral("0.04"));
    QCOMPARE(child<QLineEdit>("wordIndentationLineEdit")->text(), QStringLiteral("0"));
    QCOMPARE(fill.fillMode, 0);
    QCOMPARE(fill.fillPassTimes, 1);
    QVERIFY(child<QCheckBox>("OutLineCheckBox_word")->isChecked());
    QCOMPARE(fill.fillAngle, 33.0);
    QCOMPARE(w->getSpeed(2), 1500.5);
    // Neither the cancelled dialog nor the restore may tell listeners that the material source
    // changed.
    QCOMPARE(spy.count(), 0);

    // The snapshot stays: a second cancel restores it again.
    child<QDoubleSpinBox>("doubleSpinBox_wordSpeed")->setValue(5);
    w->restoreState();
    QCOMPARE(w->getSpeed(1), 1000.0);
}

void TestCuttingSettingsWidget::parameterMapRoundTripAndDefaults()
{
    CuttingSettingsWidget *w = make({1, 0, 2});
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(1);
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(2400.5);
    child<QComboBox>("comboBox_type")->setCurrentIndex(0);
    child<QSpinBox>("spinBox_linePassTimes")->setValue(3);
    child<QLineEdit>("FillSpaceLineEdit")->setText("abc");
    child<QLineEdit>("FillAngleLineEdit")->setText("45");
    const QVariantMap map = w->saveToVariantMap();
    // An exact count, so a key added to or dropped from the map fails here. The map carries the
    // material set alone; the word defaults below follow from that.
    QCOMPARE(map.size(), 16);
    // The box stands at index 1, but the map stores the code of MOPA, 2.
    QCOMPARE(map.value("MaterialSource"), QVariant(2));
    QCOMPARE(map.value("Speed").typeId(), QMetaType::Double);
    QCOMPARE(map.value("Mode"), QVariant(0));
    QCOMPARE(map.value("LinePassTimes"), QVariant(3));
    QCOMPARE(map.value("EnableFill"), QVariant(true));
    // Line edits go into the map as text, even when it is no number. Presets and layer files store
    // 0 in this case.
    QCOMPARE(map.value("FillSpace"), QVariant(QStringLiteral("abc")));
    QCOMPARE(map.value("FillAngle"), QVariant(QStringLiteral("45")));

    make({0, 3, 2});
    m_w->setWindowType(0);
    // Moved off the default, so that the return to 1000 shows the load reaching the word set
    // although the map has no key for it.
    child<QDoubleSpinBox>("doubleSpinBox_wordSpeed")->setValue(9999);
    m_w->loadFromVariantMap(map);
    QCOMPARE(m_w->getUsedSource(0), 2);
    QCOMPARE(m_w->getSpeed(0), 2400.5);
    QVERIFY(!m_w->GetFillState(0));
    QCOMPARE(m_w->getPassTimes(0), 3);
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("abc"));
    // No word keys: the word set takes the map's defaults.
    QCOMPARE(m_w->getSpeed(1), 1000.0);
    QCOMPARE(child<QComboBox>("comboBox_WordSource")->currentIndex(), 0);
    QCOMPARE(child<QLineEdit>("WordFillAngleLineEdit")->text(), QStringLiteral("0"));
    // MOPA now current: both laser fields shown.
    QVERIFY(!child<QDoubleSpinBox>("doubleSpinBox_pulse")->isHidden());

    // A map without a source takes code 1, or the first entry when the device lacks it.
    m_w->loadFromVariantMap({{"Speed", 100}});
    // The device offers 2, 0 and 3 but not 1, so the first entry, MOPA, is taken.
    QCOMPARE(m_w->getUsedSource(0), 2);
    make({1, 0});
    // Blue is selected first, so code 1 afterwards has to come from the default and not from the
    // start position.
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(1);
    m_w->loadFromVariantMap({{"Speed", 100}});
    QCOMPARE(m_w->getUsedSource(0), 1);

    // An empty map touches nothing, not even the source display.
    make({2});
    // With MOPA current, a refresh of the source display would show this box again. Hidden by
    // hand, it reveals whether the empty map caused one.
    child<QDoubleSpinBox>("doubleSpinBox_pulse")->hide();
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(5000);
    m_w->loadFromVariantMap({});
    QVERIFY(child<QDoubleSpinBox>("doubleSpinBox_pulse")->isHidden());
    QCOMPARE(m_w->getSpeed(0), 5000.0);
}

void TestCuttingSettingsWidget::parameterMapWithWrongTypes()
{
    CuttingSettingsWidget *w = make({1, 0});
    QSignalSpy spy(w, &CuttingSettingsWidget::materialSourceUpdated);
    // The keys are present but of the wrong type. That isn't the same as missing: an unusable
    // speed gives 1.2 here, while the word speed without a key becomes 1000.
    w->loadFromVariantMap({{"Speed", "fast"},
                           {"Power", QVariant::fromValue(QStringList{"a"})},
                           {"Frequence", std::nan("")},
                           {"Mode", "fill"},
                           {"LinePassTimes", 2.6},
                           {"FillSpace", 0.5},
                           {"Indentation", "deep"},
                           {"FillAngle", 1e-7},
                           {"EnableFill", "no"},
                           {"wordPulse", "300"}});
    QCOMPARE(w->getSpeed(0), 1.2);
    QCOMPARE(w->getPower(0), 0.0);
    QCOMPARE(w->getFrequence(0), 1.0);
    QCOMPARE(child<QComboBox>("comboBox_type")->currentIndex(), 0);
    // The double 2.6 is rounded to 3, not cut to 2.
    QCOMPARE(child<QSpinBox>("spinBox_linePassTimes")->value(), 3);
    // A number is turned into text for a line edit, while text such as "deep" is taken over as it
    // is. A very small number keeps its exponent form, "1e-07".
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("0.5"));
    QCOMPARE(child<QLineEdit>("IndentationLineEdit")->text(), QStringLiteral("deep"));
    QCOMPARE(child<QLineEdit>("FillAngleLineEdit")->text(), QStringLiteral("1e-07"));
    // QVariant::toBool() would read the string "no" as true, so "no" needs a reading of its own.
    QVERIFY(!w->getFillParams(0).enableFill);
    QCOMPARE(w->getPulse(1), 300.0);
    QCOMPARE(spy.count(), 0);
}

void TestCuttingSettingsWidget::layerFileFormWritesItsKeys()
{
    if (!havePython())
        QSKIP("python3 reads the layer file");
    CuttingSettingsWidget *w = make({1, 0, 2});
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(1);
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(800.5);
    child<QDoubleSpinBox>("doubleSpinBox_pulse")->setValue(13);
    // The line and fill counts differ on purpose: the file has one pass count, and in fill mode it
    // has to be the 3.
    child<QSpinBox>("spinBox_linePassTimes")->setValue(7);
    child<QSpinBox>("spinBox_fillTimes")->setValue(3);
    child<QLineEdit>("FillSpaceLineEdit")->setText("abc");
    child<QLineEdit>("FillAngleLineEdit")->setText("12.5");
    child<QCheckBox>("OutLineCheckBox")->setChecked(false);
    const QString path = TestEnvironment::root() + QStringLiteral("/layerform.ini");
    QFile::remove(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        // Two keys the widget doesn't know. They must still be there after saving, so the save may
        // not clear the group first.
        settings.setValue(QStringLiteral("Parameter/SerialNumber"), 4);
        settings.setValue(QStringLiteral("Parameter/LightDelay"), 9);
        settings.beginGroup(QStringLiteral("Parameter"));
        w->saveParamsToLayerFile(settings);
        settings.endGroup();
    }
    const QJsonObject keys = readIniSection(path, QStringLiteral("Parameter"));
    QStringList found = keys.keys();
    found.sort();
    // The layer file has its own key names, such as CodingSpeed for the speed and NumberMachining
    // for the passes. Unlike presets it also stores the fill angle.
    QStringList expected{"Source", "CodingSpeed", "PowerSpeed", "Frequence", "PulseWidth", "Type",
                         "NumberMachining", "EnableFill", "IncisionOffset", "FillType", "FillSpace", "Indentation",
                         "FillMode", "OutLine", "FillAngle", "SerialNumber", "LightDelay"};
    expected.sort();
    QCOMPARE(found, expected);
    QCOMPARE(keys.value("Source").toString(), QStringLiteral("2"));
    QCOMPARE(keys.value("CodingSpeed").toString(), QStringLiteral("800.5"));
    QCOMPARE(keys.value("PulseWidth").toString(), QStringLiteral("13"));
    QCOMPARE(keys.value("Type").toString(), QStringLiteral("1"));
    QCOMPARE(keys.value("NumberMachining").toString(), QStringLiteral("3"));
    // As in a preset, "abc" is stored as the number 0.
    QCOMPARE(keys.value("FillSpace").toString(), QStringLiteral("0"));
    QCOMPARE(keys.value("FillAngle").toString(), QStringLiteral("12.5"));
    QCOMPARE(keys.value("OutLine").toString(), QStringLiteral("false"));
    QCOMPARE(keys.value("SerialNumber").toString(), QStringLiteral("4"));

    // Read back: one pass count for both modes, spacing with three decimals.
    QVERIFY(writeLayerIni(path, {{"Source", 2}, {"Type", 1}, {"NumberMachining", 3}, {"FillSpace", 0.04},
                                 {"PulseWidth", "12.5"}, {"FillAngle", "12.5"}}));
    make({1, 0, 2});
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Parameter"));
    m_w->loadParamsFromLayerFile(settings);
    QCOMPARE(m_w->getUsedSource(0), 2);
    // The one stored count goes into both boxes, so switching the mode after loading keeps 3
    // passes.
    QCOMPARE(child<QSpinBox>("spinBox_linePassTimes")->value(), 3);
    QCOMPARE(child<QSpinBox>("spinBox_fillTimes")->value(), 3);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("0.040"));
    QCOMPARE(child<QLineEdit>("FillAngleLineEdit")->text(), QStringLiteral("12.500"));
    // The pulse box has no decimals, so 12.5 is rounded up to 13.
    QCOMPARE(m_w->getPulse(0), 13.0);
    QCOMPARE(m_w->getSpeed(0), 3600.0);
    QVERIFY(!child<QCheckBox>("OutLineCheckBox")->isChecked());
    // MOPA selected by the file: the source display follows.
    QVERIFY(!child<QDoubleSpinBox>("doubleSpinBox_pulse")->isHidden());
}

void TestCuttingSettingsWidget::layerFileFormReadsBadValuesAsDefaults()
{
    if (!havePython())
        QSKIP("python3 writes the layer file");
    const QString path = TestEnvironment::root() + QStringLiteral("/badlayer.ini");
    // Mixes text, non-finite numbers and values out of range in one file, so one bad key mustn't
    // stop the others from being read.
    QVERIFY(writeLayerIni(path, {{"Source", 6}, {"CodingSpeed", "nan"}, {"PowerSpeed", "abc"}, {"Frequence", "1e400"},
                                 {"NumberMachining", "9999"}, {"FillSpace", "-1"}, {"Indentation", "x"},
                                 {"EnableFill", "perhaps"}, {"IncisionOffset", "12"}}));
    CuttingSettingsWidget *w = make({1, 0, 2});
    // Index 2 is blue, code 0, not the entry a new widget starts with, so a source box that was
    // reset would show.
    child<QComboBox>("comboBox_MaterialSource")->setCurrentIndex(2);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Parameter"));
    w->loadParamsFromLayerFile(settings);
    QCOMPARE(w->getUsedSource(0), 0); // code 6 is not listed: the list keeps its entry
    QCOMPARE(w->getSpeed(0), 3600.0);
    QCOMPARE(w->getPower(0), 25.0);
    QCOMPARE(w->getFrequence(0), 30.0);
    // The count of 9999 goes to both boxes and each clamps it to its own limit: 500 for lines, 50
    // for fills.
    QCOMPARE(child<QSpinBox>("spinBox_linePassTimes")->value(), 500);
    QCOMPARE(child<QSpinBox>("spinBox_fillTimes")->value(), 50);
    // A negative spacing isn't clamped to 0 but replaced by the default of 0.04, while a preset
    // gives 0 for bad spacing text.
    QCOMPARE(child<QLineEdit>("FillSpaceLineEdit")->text(), QStringLiteral("0.040"));
    QCOMPARE(child<QLineEdit>("IndentationLineEdit")->text(), QStringLiteral("0.000"));
    QVERIFY(w->getFillParams(0).enableFill);
    // 12 is a valid number beyond the range, so it is clamped to 5 and not set to the default.
    QCOMPARE(w->getIncisionOffset(0), 5.0);
}

VARNEX_TEST_MAIN(TestCuttingSettingsWidget)
#include "tst_cuttingsettingswidget.moc"
