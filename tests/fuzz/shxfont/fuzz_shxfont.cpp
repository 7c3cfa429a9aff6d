// SHX font file (shapes, unifont or big font), as the regular and as the big font of a text: every
// stroke point handed on is finite, and drawing stays inside the mapped file (AddressSanitizer).
#include "FuzzSupport.h"

#include "shxcode/CRegBigFontShxParser.h"
#include "shxcode/CShxFileMapping.h"
#include "shxcode/WidthGlyphCallback.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString path = QDir::temp().filePath(QStringLiteral("fuzz_shxfont.shx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(fuzz::bytes(data, size)) != qint64(size))
            fuzz::fail("the input can be written to a file");
    }
    const QByteArray name = path.toUtf8();
    {
        CRegBigFontShxParser parser;
        parser.Init(name.constData(), name.constData());
        parser.m_RegFontShx.m_TextHeight = 40;
        parser.m_BigFontShx.m_TextHeight = 40;
        parser.setHKerning(2);
        parser.setVKerning(3);
        // Codes the fixtures and real fonts use: ASCII, two-byte codes behind common lead bytes.
        static const char text[] = "AaZz09 !\x81\x40\xb0\xa1\xfe\xfe\xa1";
        qsizetype points = 0;
        for (TextLayout layout : {HORIZONTAL, VERTICAL}) {
            parser.setLayout(layout);
            WidthGlyphCallback cb;
            parser.DrawText(&cb, text, 30, 30, 0);
            parser.DrawText(&cb, QStringLiteral("A\u4e2d\u0000\uffff"), 30, 30);
            for (const QList<QPointF> &line : cb.polylines()) {
                points += line.size();
                for (const QPointF &p : line) {
#if VARNEX_FUZZ_CHECK_FINITE
                    fuzz::require(fuzz::isFinite(p), "every stroke point is finite");
#endif
                }
            }
        }
        // One bound for everything the parser draws, besides a pen position per string and glyph.
        fuzz::require(points <= qsizetype(CRegBigFontShxParser::kMaxTextWork) + 64, "a parser's strings share one stroke bound");
    }
    fuzz::require(CShxFileMapping::refCount(name.toStdString()) == 0, "the mapping is released with its parsers");
    return 0;
}
