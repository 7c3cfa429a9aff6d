/*
 * Checks ShapingEngine's Arabic shaping against ICU, and against literal strings where the two are
 * meant to differ. Logical text goes through shape(), which converts it to UTF-32, lets render_ref
 * rewrite that string in place and converts it back. For the ICU comparison the same text also
 * passes through icuShapeAndOrder and then foldIsolated, which removes the accepted differences.
 * Literal expectations are in visual order, so their first character is the leftmost one. The last
 * tests cover the UTF-8 entry point and use from several threads at once.
 */
#include "TestEnvironment.h"

#include "drawTextObj/ShapingEngine.h"

#include <QApplication>
#include <QtConcurrent>
#include <QtTest>

#include <unicode/ubidi.h>
#include <unicode/ushape.h>

namespace {

// toUcs4 joins surrogate pairs, so each element is a whole code point, not a UTF-16 unit.
std::u32string u32(const QString &s)
{
    const QList<uint> v = s.toUcs4();
    return std::u32string(v.cbegin(), v.cend());
}

QString fromU32(const std::u32string &s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

// ICU's contextual forms with lam-alef ligatures, then its visual order.
QString icuShapeAndOrder(const QString &logical)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::u16string in(reinterpret_cast<const char16_t *>(logical.utf16()), size_t(logical.size()));
    // Shaping here can shorten the text but not lengthen it, so this room rules out an overflow
    // status. The real length is n, and the resize below cuts off the padding.
    std::u16string shaped(in.size() * 2 + 4, u'\0');
    // The resize option lets lam and alef shrink to one unit: beh, lam, alef goes in as 3 units
    // and comes out as 2. Text stays in logical order here, because reordering is left to the bidi
    // step.
    const int32_t n = u_shapeArabic(in.data(), int32_t(in.size()), shaped.data(), int32_t(shaped.size()),
                                    U_SHAPE_LETTERS_SHAPE | U_SHAPE_LAMALEF_RESIZE | U_SHAPE_TEXT_DIRECTION_LOGICAL,
                                    &status);
    if (U_FAILURE(status))
        return QStringLiteral("<icu shape failed>");
    shaped.resize(size_t(n));
    UBiDi *bidi = ubidi_open();
    // The paragraph is fixed as left-to-right, so an Arabic word followed by "world" stays on the
    // left and only its own letters are reversed. The bidi object keeps a pointer to shaped, which
    // must stay unchanged until the close.
    ubidi_setPara(bidi, shaped.data(), n, UBIDI_LTR, nullptr, &status);
    std::u16string visual(size_t(n) + 4, u'\0');
    const int32_t m = ubidi_writeReordered(bidi, visual.data(), int32_t(visual.size()), UBIDI_DO_MIRRORING * 0, &status);
    ubidi_close(bidi);
    // One check covers both bidi calls, since ICU functions do nothing when handed a failed
    // status. The object is already closed, so neither return leaks it.
    if (U_FAILURE(status))
        return QStringLiteral("<icu bidi failed>");
    return QString::fromUtf16(visual.data(), m);
}

// The program leaves a letter that joins on neither side as its base letter and marks unshaped;
// ICU writes isolated presentation forms for both. Those are folded back before comparing.
QString foldIsolated(const QString &icu)
{
    // Built once, on first use, by asking ICU for the form of each letter standing alone.
    static const QHash<char16_t, char16_t> isolated = [] {
        QHash<char16_t, char16_t> map;
        for (char16_t c = 0x0620; c <= 0x06FF; ++c) {
            if (c >= 0x064B && c <= 0x065F)
                continue; // marks
            UErrorCode status = U_ZERO_ERROR;
            char16_t out[4] = {};
            const int32_t n = u_shapeArabic(&c, 1, out, 4, U_SHAPE_LETTERS_SHAPE, &status);
            // Beh alone, 0x0628, comes back as 0xFE8F, so 0xFE8F maps to 0x0628. Characters ICU
            // leaves unchanged need no entry.
            if (U_SUCCESS(status) && n == 1 && out[0] != c)
                map.insert(out[0], c);
        }
        const char16_t marks[][2] = {{0xFE70, 0x064B}, {0xFE71, 0x064B}, {0xFE72, 0x064C}, {0xFE74, 0x064D},
                                     {0xFE76, 0x064E}, {0xFE77, 0x064E}, {0xFE78, 0x064F}, {0xFE79, 0x064F},
                                     {0xFE7A, 0x0650}, {0xFE7B, 0x0650}, {0xFE7C, 0x0651}, {0xFE7D, 0x0651},
                                     {0xFE7E, 0x0652}, {0xFE7F, 0x0652}};
        for (const auto &m : marks)
            map.insert(m[0], m[1]);
        return map;
    }();
    // Characters without an entry pass through. Initial, medial and final forms and the lam-alef
    // ligatures are kept, so a wrong join still fails the comparison.
    QString out = icu;
    for (QChar &c : out)
        c = QChar(isolated.value(c.unicode(), c.unicode()));
    return out;
}

QString shape(const QString &text, bool punctuation = true)
{
    std::u32string s = u32(text);
    ShapingEngine::render_ref(s, punctuation);
    return fromU32(s);
}

} // namespace

class TestShapingEngine : public QObject
{
    Q_OBJECT
private slots:
    void wordsMatchIcu_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("single letter") << QStringLiteral("\u0628");
        QTest::newRow("beh beh beh") << QStringLiteral("\u0628\u0628\u0628");
        QTest::newRow("beh alef") << QStringLiteral("\u0628\u0627");
        // Dal joins to the letter before it but not to the one after, so the second beh stands
        // alone.
        QTest::newRow("dal between behs") << QStringLiteral("\u0628\u062F\u0628");
        QTest::newRow("lam alef") << QStringLiteral("\u0644\u0627");
        QTest::newRow("beh lam alef") << QStringLiteral("\u0628\u0644\u0627");
        QTest::newRow("salam") << QStringLiteral("\u0633\u0644\u0627\u0645");
        QTest::newRow("lam with hamza alef") << QStringLiteral("\u0644\u0623\u0646");
        // The mark does not break the join: the behs take their initial and final forms around it.
        QTest::newRow("fatha between behs") << QStringLiteral("\u0628\u064E\u0628");
        QTest::newRow("word space latin") << QStringLiteral("\u0645\u0631\u062D\u0628\u0627 world");
        QTest::newRow("latin space word") << QStringLiteral("hello \u0645\u0631\u062D\u0628\u0627");
        QTest::newRow("two words") << QStringLiteral("\u0634\u0643\u0631\u0627 \u062C\u0632\u064A\u0644\u0627");
        QTest::newRow("farsi letters") << QStringLiteral("\u067E\u0686\u06AF\u06A9\u06CC");
        QTest::newRow("hamza does not join") << QStringLiteral("\u0628\u0621\u0628");
    }
    void wordsMatchIcu()
    {
        QFETCH(QString, text);
        QCOMPARE(shape(text), foldIsolated(icuShapeAndOrder(text)));
    }

    // Where the program deliberately differs from the standard forms, pinned by value.
    void tatweelAndAlefMaksuraJoinForward()
    {
        // beh, tatweel, beh: the tatweel stays itself between a joined pair.
        QCOMPARE(shape(QStringLiteral("\u0628\u0640\u0628")), QStringLiteral("\uFE90\u0640\uFE91"));
        // alef maksura, beh: the maksura serves as its own initial form.
        QCOMPARE(shape(QStringLiteral("\u0649\u0628")), QStringLiteral("\uFE90\u0649"));
        // In last place the maksura takes the ordinary final form, and beh its initial form.
        QCOMPARE(shape(QStringLiteral("\u0628\u0649")), QStringLiteral("\uFEF0\uFE91"));
    }

    void runsAndPunctuation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("punctuation");
        QTest::addColumn<QString>("expected");
        // With the flag on, "?" is reversed along with the word and lands on its left. With it
        // off, the next row keeps "?" to the right of the word.
        QTest::newRow("question mark joins run") << QStringLiteral("\u0628\u0627?") << true << QStringLiteral("?\uFE8E\uFE91");
        QTest::newRow("question mark closes run") << QStringLiteral("\u0628\u0627?") << false << QStringLiteral("\uFE8E\uFE91?");
        QTest::newRow("trailing spaces move to the front") << QStringLiteral("\u0628\u0627  ") << true << QStringLiteral("  \uFE8E\uFE91");
        // ASCII digits keep their place after the word (a bidi algorithm would move them before it).
        QTest::newRow("ascii digits stay after the word") << QStringLiteral("\u0639\u062F\u062F123") << true
                                                          << QStringLiteral("\u062F\uFEAA\uFECB123");
        // Digits do not join, so beh stays a base letter while the whole run is reversed.
        QTest::newRow("arabic-indic digits reverse") << QStringLiteral("\u0628\u0661\u0662") << true << QStringLiteral("\u0662\u0661\u0628");
        QTest::newRow("empty") << QString() << true << QString();
    }
    void runsAndPunctuation()
    {
        QFETCH(QString, text);
        QFETCH(bool, punctuation);
        QFETCH(QString, expected);
        QCOMPARE(shape(text, punctuation), expected);
    }

    void renderGivesUtf8AndLeavesInputAlone()
    {
        const std::u32string in = u32(QStringLiteral("\u0644\u0627"));
        const std::string out = ShapingEngine::render(in, true);
        QCOMPARE(QString::fromUtf8(out.data(), qsizetype(out.size())), QStringLiteral("\uFEFB"));
        QCOMPARE(fromU32(in), QStringLiteral("\u0644\u0627"));
    }

    void concurrentFirstUseFillsTableOnce()
    {
        const QList<int> runs(8, 0);
        // Workers just return strings. The comparison stays in the test function because QCOMPARE
        // returns from its caller on failure, which a lambda returning QString cannot do.
        const QList<QString> results = QtConcurrent::blockingMapped(runs, [](int) { return shape(QStringLiteral("\u0628\u0628\u0628")); });
        for (const QString &r : results)
            QCOMPARE(r, QStringLiteral("\uFE90\uFE92\uFE91"));
        // An exact count, so adding or removing a table entry means changing this number too.
        QCOMPARE(ShapingEngine::glyphs.size(), size_t(46));
    }
};

VARNEX_TEST_MAIN(TestShapingEngine)
#include "tst_shapingengine.moc"
