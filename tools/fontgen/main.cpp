// fontgen: writes the program's fonts from Debian's font files.
//   fontgen shx INPUT.jhf OUTPUT.shx         a single-line font
//   fontgen vietnam INPUT.jhf OUTPUT.shx     its letters in the single-byte Vietnamese layout
//   fontgen hzk16 unifont.hex OUTPUT         16-dot GB2312 dot-matrix font
//   fontgen asc16_8 unifont.hex OUTPUT       16 x 8 single-byte dot-matrix font
//   fontgen gbbig unifont.hex OUTPUT.shx     GB2312 SHX big font of the same glyphs, line by line
#include "DotFont.h"
#include "StrokeFont.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString &text)
{
    std::fprintf(stderr, "fontgen: %s\n", qPrintable(text));
    return 1;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: fontgen shx|vietnam|hzk16|asc16_8|gbbig INPUT OUTPUT"));
    const QString &mode = args.at(1), &input = args.at(2), &output = args.at(3);
    QString error;
    QByteArray bytes;
    if (mode == QLatin1String("shx") || mode == QLatin1String("vietnam")) {
        StrokeFont font;
        if (!font.readHershey(input, &error))
            return fail(input + QStringLiteral(": ") + error);
        if (mode == QLatin1String("vietnam"))
            font = font.vietnamese();
        bytes = font.shapesFile(QFileInfo(output).completeBaseName().toLatin1());
    } else if (mode == QLatin1String("hzk16") || mode == QLatin1String("asc16_8") || mode == QLatin1String("gbbig")) {
        DotFont font;
        if (!font.readHex(input, &error))
            return fail(input + QStringLiteral(": ") + error);
        if (mode == QLatin1String("gbbig"))
            bytes = font.gb2312Strokes().bigFontFile(QFileInfo(output).completeBaseName().toLatin1(), 0xA1, 0xF7);
        else
            bytes = mode == QLatin1String("hzk16") ? font.hzk16() : font.asc16x8();
    } else {
        return fail(QStringLiteral("unknown kind ") + mode);
    }
    if (!write(output, bytes))
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
