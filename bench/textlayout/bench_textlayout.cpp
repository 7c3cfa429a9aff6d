// Text layout against Qt's own outline of the same string, measured in the same run:
//   TrueType (Latin, CJK) glyph by glyph without hatch, SHX strokes (a written font of 96 glyphs),
//   and one regeneration of each of 200 variable TrueType texts with a 0.1 mm hatch.
//   bench_textlayout [runs per case, default 5]
#include "FontFixtures.h"

#include "drawTextObj/GraphicsTextItem.h"
#include "records/s_textParam.h"
#include "services/CommonApi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QPainterPath>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double bestOf(int runs, const std::function<void()> &work)
{
    work(); // warm-up: font files, glyph caches
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

QString repeat(const QString &alphabet, int n)
{
    QString s;
    while (s.size() < n)
        s += alphabet;
    s.truncate(n);
    return s;
}

// Each printable ASCII code as a small letter-like figure: a box with a diagonal.
QString writeShxFont(const QString &folder)
{
    QList<FontFixtures::ShxGlyph> glyphs;
    for (int c = 32; c < 128; ++c) {
        QByteArray b = FontFixtures::boxGlyph(4);
        b.insert(b.size() - 4, QByteArray("\x01\x08\xfc\xfc\x02\x08\x04\x04", 8));
        glyphs.append({quint16(c), b});
    }
    const QString path = folder + "/bench.shx";
    FontFixtures::writeFile(path, FontFixtures::shapesFile(glyphs, 4));
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString ttf = QCoreApplication::applicationDirPath() + "/fonts/ttffont/DejaVuSans.ttf";
    const QString cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    const QString shx = writeShxFont(dir.path());

    // Lines of 50 characters, 20 lines: a long label rather than one line of a thousand.
    const auto lines = [](const QString &text) {
        QString out;
        for (int i = 0; i < text.size(); i += 50)
            out += (i ? "\n" : "") + text.mid(i, 50);
        return out;
    };
    const QString latin = lines(repeat("The quick brown fox jumps over the lazy dog 0123456789", 1000));
    const QString han = lines(repeat(QStringLiteral("激光打标机文字排版测试汉字序列号日期批次"), 1000));

    std::printf("%-28s %12s %12s %8s %s\n", "case (1000 characters)", "layout ms", "Qt addText", "ratio", "goal");
    struct Case
    {
        const char *name;
        int type;
        QString font;
        QString text;
        double goal;
    };
    // One line as long as a text may be: pen positions once took time growing with its square.
    const QString longLine = repeat("The quick brown fox jumps over the lazy dog 0123456789", int(GraphicsTextItem::kMaxTextLength));
    const Case cases[] = {{"TrueType Latin, no hatch", 1, ttf, latin, 2.0},
                          {"TrueType CJK, no hatch", 1, cjk, han, 2.0},
                          {"TrueType, 10000 in a line", 1, ttf, longLine, 2.0},
                          {"SHX strokes", 0, shx, latin, 1.0}};
    for (const Case &c : cases) {
        if (!QFileInfo::exists(c.font)) {
            std::printf("%-28s skipped: %s missing\n", c.name, qPrintable(c.font));
            continue;
        }
        s_textParam p;
        p.type = c.type;
        p.size = 80;
        p.text = c.text;
        p.fontpath = c.font;
        GraphicsTextItem item{s_textParam()};
        QList<fillParam> fills(3, fillParam::newShapeDefault());
        item.setFillParams(fills);
        *item.editPTextParam() = p;
        const double ms = bestOf(runs, [&] { item.genItemByParam(); });
        QFont font(CommonApi::loadFontFamilyFromFiles(c.type == 1 ? c.font : ttf));
        font.setPointSize(80);
        const double qt = bestOf(runs, [&] {
            QPainterPath path;
            path.addText(0, 0, font, c.text);
            (void)path.toSubpathPolygons();
        });
        std::printf("%-28s %12.2f %12.2f %8.2f <= %.0fx\n", c.name, ms, qt, ms / qt, c.goal);
    }

    // 200 variable texts with a 0.1 mm hatch, each regenerated once as after a mark.
    QList<GraphicsTextItem *> texts;
    for (int i = 0; i < 200; ++i) {
        s_textParam p;
        p.type = 1;
        p.size = 60;
        p.fontpath = ttf;
        p.rules.textList = {{{FixText, "SN"}}, {{SerialNumber, QString()}}};
        s_serialNumber s;
        s.start = 0;
        s.end = 999999;
        s.step = 1;
        s.bits = 6;
        s.current = i * 1000;
        p.rules.serialList.insert(1, s);
        auto *item = new GraphicsTextItem(s_textParam());
        fillParam f = fillParam::newShapeDefault();
        f.enableFill = true;
        f.dist = 5; // 0.1 mm
        item->setFillParams({f, fillParam::newShapeDefault(), fillParam::newShapeDefault()});
        item->setVarText(true);
        item->setPTextParam(&p);
        item->updateText();
        texts.append(item);
    }
    QList<double> each;
    QElapsedTimer all;
    all.start();
    for (GraphicsTextItem *item : std::as_const(texts)) {
        QElapsedTimer t;
        t.start();
        item->updateText();
        each.append(t.nsecsElapsed() / 1e6);
    }
    const double total = all.nsecsElapsed() / 1e6;
    std::sort(each.begin(), each.end());
    std::printf("\n200 variable texts, 0.1 mm hatch: one regeneration median %.2f ms, worst %.2f ms (goal < 10 ms); all %.1f ms\n",
                each.at(each.size() / 2), each.last(), total);
    qDeleteAll(texts);
    return 0;
}
