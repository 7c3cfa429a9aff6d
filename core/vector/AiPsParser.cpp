/*
 * Turns Illustrator or PostScript data into painted outlines in three stages: unpacking to plain
 * text, splitting that into tokens, and running the path operators against an operand stack. parse
 * resets the error and chains the stages; decompressPs picks the unpacking route and sets the
 * output budget that the decoders then draw down together, so one file has one limit. parsePsText
 * records segments in a single flat store and notes each painted range as an outline. The painter
 * paths are built only after the last token, which lets large drawings be split over threads. Most
 * failures end in an empty list, with m_errorString set only for some of them.
 */
#include "vector/AiPsParser.h"

#include "services/PoolWork.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

// The alternatives are tried in this order: comment, string, array, dictionary, hex string,
// innermost procedure, single bracket, word. scan reproduces the same matches by hand, so a change
// to the pattern needs the same change there, and one to the word characters also in WordEnds.
const QRegularExpression AiPsParser::kTokenRe(QStringLiteral(
    "%[^\\n]*|\\([^()\\\\]*(?:\\\\.[^()\\\\]*)*\\)|\\[[^\\]]*\\]|<<[^>]*>>|<[^>]*>|\\{[^{}]*\\}|[\\[\\]{}]|[^\\s()\\[\\]{}<>%]+"));

namespace {

const char *kSource = "vector.cpp/AiPsParser.cpp";

// Maps an operator name to the count of numbers the interpreter takes off the stack for it. A name
// missing here is unknown to the interpreter even if codeOf lists it, because OperatorTable is
// filled from these keys alone.
QHash<QString, int> buildOpCounts()
{
    QHash<QString, int> ops;
    const char *zero[] = {"h", "S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "n", "W", "W*", "q", "Q", "BT", "ET",
                          "T*", "EMC", "closepath", "stroke", "fill", "eofill", "newpath", "gsave", "grestore",
                          "currentmatrix", "clip", "eoclip", "strokepath", "pathbbox", "currentpoint", "flattenpath",
                          "currentgstate", "showpage", "dup", "pop", "exch", "clear", "count", "mark", "cleartomark",
                          "counttomark", "exit", "stop", "end", "currentdict", "save", "true", "false", "null", "quit",
                          "version", "currentpacking"};
    const char *one[] = {"w", "J", "j", "M", "ri", "i", "gs", "g", "G", "sc", "SC", "scn", "SCN", "cs", "CS", "sh",
                         "Tj", "TJ", "Tc", "Tw", "Tz", "TL", "Tr", "Ts", "Do", "MP", "BMC", "rotate", "setflat",
                         "setlinewidth", "setlinecap", "setlinejoin", "setmiterlimit", "setgray", "setcolorspace",
                         "setcolor", "setshade", "shfill", "findfont", "scalefont", "setfont", "selectfont", "show",
                         "stringwidth", "setgstate", "setpagedevice", "copy", "index", "array", "aload", "astore",
                         "neg", "abs", "round", "floor", "ceiling", "truncate", "sqrt", "sin", "cos", "ln", "log",
                         "cvi", "cvr", "cvn", "cvs", "not", "loop", "stopped", "exec", "length", "where", "dict",
                         "begin", "restore", "bind", "load", "run", "packedarray", "setpacking"};
    const char *two[] = {"m", "l", "L", "d", "Tf", "Td", "TD", "DP", "BDC", "moveto", "lineto", "scale", "translate",
                         "setdash", "setpattern", "charpath", "makefont", "roll", "add", "sub", "mul", "div", "idiv",
                         "mod", "atan", "exp", "eq", "ne", "gt", "ge", "lt", "le", "and", "or", "xor", "if", "forall",
                         "repeat", "def", "get", "known", "store"};
    const char *three[] = {"rg", "RG", "setrgbcolor", "sethsbcolor", "ifelse", "put", "getinterval"};
    const char *four[] = {"v", "V", "y", "Y", "re", "k", "K", "setcmykcolor", "for", "putinterval"};
    // Six is the ceiling: parsePsText collects operands in arrays of six doubles, so a larger
    // count here would write past their end.
    const char *six[] = {"c", "C", "cm", "concat", "setmatrix", "curveto"};
    auto add = [&ops](const char *const *names, size_t count, int n) {
        for (size_t i = 0; i < count; ++i)
            ops.insert(QString::fromLatin1(names[i]), n);
    };
    add(zero, std::size(zero), 0);
    add(one, std::size(one), 1);
    add(two, std::size(two), 2);
    add(three, std::size(three), 3);
    add(four, std::size(four), 4);
    add(six, std::size(six), 6);
    return ops;
}

const QHash<QString, int> &opCounts()
{
    // Built on the first call and shared from then on; C++ makes the initialization of a local
    // static happen once even when threads race for it.
    static const QHash<QString, int> ops = buildOpCounts();
    return ops;
}

// Position of the first "%AI<digits><suffix>" in data, and the position after it in *end; -1 when none.
qsizetype findAiMarker(QByteArrayView data, const char *suffix, qsizetype *end)
{
    const qsizetype suffixLen = qsizetype(std::strlen(suffix));
    qsizetype from = 0;
    while (true) {
        const qsizetype at = data.indexOf("%AI", from);
        if (at < 0)
            return -1;
        qsizetype i = at + 3;
        const qsizetype digits = i;
        while (i < data.size() && data[i] >= '0' && data[i] <= '9')
            ++i;
        // At least one digit is required. With the suffix "_CompressedData", the text
        // "%AI12_CompressedData" has its digits at 3 and 4 and gives *end = 5 + 15 = 20, the first
        // byte of the payload. *end is left untouched when nothing matches.
        if (i > digits && data.sliced(i).startsWith(QByteArrayView(suffix, suffixLen))) {
            *end = i + suffixLen;
            return at;
        }
        from = at + 1;
    }
}

// One stream found in the file: the bytes after the keyword, still encoded, and the text of its
// dictionary from "<<" up to but without ">>". The dictionary is empty when none was found close
// enough before the stream.
struct StreamBlock
{
    QByteArray data;
    QByteArray dict;
};

// The byte count of "/Length n"; 0 when absent, out of range, or an indirect reference ("n g R"),
// which is no byte count.
int streamLength(QByteArrayView dict)
{
    const qsizetype at = dict.indexOf("/Length");
    if (at < 0)
        return 0;
    qsizetype i = at + 7;
    const qsizetype afterKey = i;
    while (i < dict.size() && (dict[i] == ' ' || dict[i] == '\t' || dict[i] == '\r' || dict[i] == '\n' || dict[i] == '\f'))
        ++i;
    // White space must follow the key directly, so a longer key such as "/Length1" ends here with
    // 0. The caller then looks for "endstream" instead of counting bytes.
    if (i == afterKey)
        return 0;
    const qsizetype start = i;
    while (i < dict.size() && dict[i] >= '0' && dict[i] <= '9')
        ++i;
    if (i == start)
        return 0;
    // A number too large for int leaves ok false and is reported as 0 at the end, like a missing
    // length.
    bool ok = false;
    const int length = dict.sliced(start, i - start).toByteArray().toInt(&ok);
    // An indirect reference: a generation number and "R" follow.
    qsizetype j = i;
    while (j < dict.size() && (dict[j] == ' ' || dict[j] == '\t' || dict[j] == '\r' || dict[j] == '\n'))
        ++j;
    const qsizetype gen = j;
    while (j < dict.size() && dict[j] >= '0' && dict[j] <= '9')
        ++j;
    // In "/Length 12 0 R" the first number is an object number: digits follow the 12, then "R",
    // and the result is 0. In "/Length 120 /Filter" no digits follow, so the 120 stands.
    if (j > gen && j > i) {
        while (j < dict.size() && (dict[j] == ' ' || dict[j] == '\t' || dict[j] == '\r' || dict[j] == '\n'))
            ++j;
        if (j < dict.size() && dict[j] == 'R')
            return 0;
    }
    return ok ? length : 0;
}

} // namespace

// ---- unpacking ------------------------------------------------------------------------------

QByteArray AiPsParser::inflateBounded(QByteArrayView data, qint64 *budget, bool *capped)
{
    *capped = false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return {};
    QByteArray out;
    constexpr qsizetype kChunk = 256 * 1024;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    zs.avail_in = uInt(qMin<qsizetype>(data.size(), std::numeric_limits<uInt>::max()));
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        // Checked before each chunk, so a stream that has used up the budget without having
        // reported its end counts as capped. With 300 KiB left, the first round may write 256 KiB,
        // the second 44 KiB, and a third is refused.
        if (*budget <= 0) {
            *capped = true;
            // Partial output is thrown away, but what was produced stays deducted from the budget,
            // so later decoders get only the remainder.
            out.clear();
            break;
        }
        const qsizetype room = qMin<qsizetype>(kChunk, *budget);
        const qsizetype before = out.size();
        out.resize(before + room);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        zs.avail_out = uInt(room);
        ret = inflate(&zs, Z_NO_FLUSH);
        // zlib counts avail_out down as it writes, so the difference is what this round produced.
        // The buffer is cut back to it before the next round appends.
        const qsizetype produced = room - qsizetype(zs.avail_out);
        out.resize(before + produced);
        *budget -= produced;
        // Bytes after the end of the zlib stream are ignored. decompressPs depends on this, since
        // it appends all later blocks to the input.
        if (ret == Z_STREAM_END)
            break;
        // Z_BUF_ERROR only says that no progress was possible, so it is let through to the check
        // below; other codes mean broken data, and nothing of it is kept.
        if (ret != Z_OK && ret != Z_BUF_ERROR) {
            out.clear();
            break;
        }
        // No progress: the input ended before the stream did.
        if (produced == 0 && (zs.avail_in == 0 || ret == Z_BUF_ERROR)) {
            out.clear();
            break;
        }
    }
    inflateEnd(&zs);
    return out;
}

void AiPsParser::noteCapped()
{
    m_errorString = QStringLiteral("decompressed data exceeds %1 MiB").arg(m_outputLimit / (1024 * 1024));
    qWarning().noquote() << kSource << "AiPsParser:" << m_errorString;
}

QByteArray AiPsParser::decompressZlibStream(const QByteArray &data)
{
    // Line breaks and spaces may stand between the marker and the payload. Skipping them cannot
    // eat into the payload, because the low four bits of a zlib stream's first byte are 8, which
    // is true of none of these three characters.
    qsizetype i = 0;
    while (i < data.size() && (data[i] == '\n' || data[i] == '\r' || data[i] == ' '))
        ++i;
    if (i >= data.size())
        return {};
    bool capped = false;
    // Only hitting the budget leaves an error message. Corrupt or truncated data comes back as an
    // empty array without one, and the caller takes that as the sign to go on with another route.
    QByteArray out = inflateBounded(QByteArrayView(data).sliced(i), &m_budget, &capped);
    if (capped)
        noteCapped();
    return out;
}

QByteArray AiPsParser::decompressZstd(QByteArrayView input)
{
    ZSTD_DStream *stream = ZSTD_createDStream();
    if (!stream) {
        m_errorString = QStringLiteral("Failed to create zstd decompressor");
        return {};
    }
    ZSTD_initDStream(stream);
    QByteArray out;
    ZSTD_inBuffer in{input.data(), size_t(input.size()), 0};
    constexpr size_t kWindow = 1048576;
    bool ok = true;
    while (true) {
        if (m_budget <= 0) {
            noteCapped();
            ok = false;
            break;
        }
        const size_t room = size_t(qMin<qint64>(kWindow, m_budget));
        const qsizetype before = out.size();
        out.resize(before + qsizetype(room));
        ZSTD_outBuffer o{out.data() + before, room, 0};
        // The call moves in.pos and o.pos on by what it read and wrote. A full window may mean
        // more output is still held inside the decoder, so the loop goes round again even when the
        // input is used up.
        const size_t ret = ZSTD_decompressStream(stream, &o, &in);
        out.resize(before + qsizetype(o.pos));
        m_budget -= qint64(o.pos);
        if (ZSTD_isError(ret)) {
            m_errorString = QStringLiteral("zstd decompress error: %1").arg(QString::fromLatin1(ZSTD_getErrorName(ret)));
            ok = false;
            break;
        }
        // Zero means that a frame is fully decoded and flushed; whatever follows that frame in the
        // input is not read.
        if (ret == 0)
            break;
        // All input consumed and the window not filled: nothing more will come.
        if (in.pos >= in.size && o.pos < o.size)
            break;
    }
    ZSTD_freeDStream(stream);
    if (!ok)
        return {};
    return out;
}

// Returns the text to interpret, trying the routes in a fixed order: a zstd payload, a zlib
// payload, the streams' own filters, and last the text as it stands. Data without a "%!PS-Adobe"
// header gives an empty array; bytes before the header are dropped.
QByteArray AiPsParser::decompressPs(const QByteArray &data)
{
    const qsizetype header = data.indexOf("%!PS-Adobe");
    if (header < 0)
        return {};
    // The budget is refilled once for each call and not for each stream, so many small streams
    // together cannot exceed the limit that a single large one has.
    m_budget = m_outputLimit;
    // Shared, not copied, when the file starts with its header.
    const QByteArray ps = header == 0 ? data : data.sliced(header);

    QList<StreamBlock> blocks;
    qsizetype pos = 0;
    while (pos < ps.size()) {
        const qsizetype at = ps.indexOf(">>stream", pos);
        if (at < 0)
            break;
        StreamBlock block;
        const qsizetype dictStart = ps.lastIndexOf("<<", at);
        // The nearest "<<" counts as this stream's dictionary only within 512 bytes. Beyond that
        // the block keeps an empty dictionary, which means no known length and no filter.
        if (dictStart >= 0 && at - dictStart <= 512)
            block.dict = ps.sliced(dictStart, at - dictStart);
        const int length = block.dict.isEmpty() ? 0 : streamLength(block.dict);
        // Eight is the length of ">>stream"; the line break after the keyword is not part of the
        // data.
        qsizetype dataStart = at + 8;
        while (dataStart < ps.size() && (ps[dataStart] == '\r' || ps[dataStart] == '\n'))
            ++dataStart;
        qsizetype dataEnd;
        if (length >= 1) {
            // A stated length may reach past the end of the file, so it is clamped to keep the
            // slice below in range.
            dataEnd = qMin<qsizetype>(ps.size(), dataStart + length);
        } else {
            // Without a usable length the data runs to the next "endstream". If there is none,
            // this block is dropped and the search ends, but the blocks already collected are
            // still used.
            dataEnd = ps.indexOf("endstream", dataStart);
            if (dataEnd < 0)
                break;
        }
        block.data = ps.sliced(dataStart, dataEnd - dataStart);
        blocks.append(block);
        // Nine is the length of "endstream". With a stated length a line break may come before the
        // keyword, so pos can land inside it; that does no harm, as the next search is for
        // ">>stream".
        pos = dataEnd + 9;
    }
    if (blocks.isEmpty())
        return ps;

    // The payload may be spread over several streams while only the first holds the marker, so the
    // input is the rest of that block followed by the raw data of every later one.
    auto privateInput = [&blocks](qsizetype index, qsizetype offset) {
        QByteArray input = blocks.at(index).data.sliced(offset);
        for (qsizetype k = index + 1; k < blocks.size(); ++k)
            input.append(blocks.at(k).data);
        return input;
    };
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        qsizetype end = 0;
        // This result is final even when it is empty: a failed zstd payload does not fall back to
        // the routes below.
        if (findAiMarker(blocks.at(k).data, "_ZStandard_Data", &end) >= 0)
            return decompressZstd(privateInput(k, end));
    }
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        qsizetype end = 0;
        if (findAiMarker(blocks.at(k).data, "_CompressedData", &end) >= 0) {
            const QByteArray out = decompressZlibStream(privateInput(k, end));
            if (!out.isEmpty())
                return out;
            // Only the first block with the marker is tried. After a failure the filter route gets
            // its turn, with whatever the attempt left of the budget.
            break;
        }
    }
    bool anyFilter = false;
    for (const StreamBlock &block : std::as_const(blocks))
        anyFilter = anyFilter || block.dict.contains("/Filter");
    if (anyFilter) {
        QByteArray joined;
        // Blocks are joined in file order, because operators in one may depend on a path begun in
        // another. Unfiltered blocks go in unchanged, and those that decode to nothing are left
        // out.
        for (const StreamBlock &block : std::as_const(blocks)) {
            if (!block.dict.contains("/Filter")) {
                joined.append(block.data);
                continue;
            }
            const QByteArray decoded = decodeStreamFilters(block.data, block.dict);
            if (!decoded.isEmpty())
                joined.append(decoded);
        }
        if (!joined.isEmpty())
            return joined;
    }
    return ps;
}

// Undoes the filters named in the dictionary, in the order they are listed. A missing "/Filter" or
// a filter name not handled below passes the data on unchanged.
QByteArray AiPsParser::decodeStreamFilters(const QByteArray &data, const QByteArray &dict)
{
    const qsizetype at = dict.indexOf("/Filter");
    if (at < 0)
        return data;
    qsizetype i = at + 7;
    while (i < dict.size() && (dict[i] == '\t' || dict[i] == '\n' || dict[i] == '\r' || dict[i] == ' '))
        ++i;
    QList<QByteArray> names;
    auto isWhite = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    // An array lists several filters: "[/ASCII85Decode /FlateDecode]" gives two names, so the text
    // encoding is undone first and its result is inflated. An array without "]" is read to the end
    // of the dictionary.
    if (i < dict.size() && dict[i] == '[') {
        qsizetype end = dict.indexOf(']', i);
        if (end < 0)
            end = dict.size();
        qsizetype j = i + 1;
        while (j < end) {
            if (dict[j] != '/') {
                ++j;
                continue;
            }
            qsizetype k = j + 1;
            while (k < end && !isWhite(dict[k]) && dict[k] != '/' && dict[k] != ']')
                ++k;
            names.append(dict.sliced(j, k - j));
            j = k;
        }
    } else if (i < dict.size()) {
        // The scan starts after the slash because a slash also ends a name: "/FlateDecode/Length
        // 5" gives "/FlateDecode".
        qsizetype k = i + 1;
        while (k < dict.size() && !isWhite(dict[k]) && dict[k] != '>' && dict[k] != '/')
            ++k;
        names.append(dict.sliced(i, k - i));
    }
    QByteArray result = data;
    for (const QByteArray &name : std::as_const(names)) {
        // Every decoder that can grow its input draws on the file's output budget.
        bool capped = false;
        if (name == "/FlateDecode" || name == "/Fl") {
            // This one charges the budget and reports the cap by itself, so capped stays false
            // here and nothing is deducted twice.
            result = decompressZlibStream(result);
        } else if (name == "/ASCII85Decode" || name == "/A85") {
            result = decodeAscii85(result, m_budget, &capped);
            m_budget -= result.size();
        } else if (name == "/ASCIIHexDecode" || name == "/AHx") {
            // Two digits make one byte, so the output is at most half the input and is not charged
            // to the budget.
            result = decodeAsciiHex(result);
        } else if (name == "/RunLengthDecode" || name == "/RL") {
            result = decodeRunLength(result, m_budget, &capped);
            m_budget -= result.size();
        }
        if (capped)
            noteCapped();
        // An empty result ends the chain, since the remaining filters would have nothing to work
        // on.
        if (result.isEmpty())
            return result;
    }
    return result;
}

// Reads groups of five base-85 digits as four bytes each, most significant first. White space,
// control characters and bytes from 0x80 up are skipped, while other characters outside the
// alphabet make the whole result empty. A negative limit turns the size checks off.
QByteArray AiPsParser::decodeAscii85(const QByteArray &data, qint64 limit, bool *capped)
{
    if (capped)
        *capped = false;
    QByteArray out;
    out.reserve(data.size() * 4 / 5 + 4);
    quint32 group = 0;
    int count = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(data[i]);
        if (c < '!' || c >= 0x80)
            continue;
        // "~>" ends the data; a "~" followed by anything else rejects it.
        if (c == '~') {
            if (i + 1 < n && data[i + 1] == '>')
                break;
            return {};
        }
        // "z" is shorthand for four zero bytes and may stand only between groups, hence the check
        // that no digits are pending.
        if (c == 'z') {
            if (count != 0)
                return {};
            if (limit >= 0 && out.size() + 4 > limit) {
                if (capped)
                    *capped = true;
                return {};
            }
            out.append(4, '\0');
            continue;
        }
        if (c > 'u')
            return {};
        // The group "9jqo^" has the digits 24, 73, 80, 78 and 61, which add up to 1298230816, or
        // 0x4D616E20: the four bytes "Man ".
        group = group * 85 + quint32(c - '!');
        if (++count == 5) {
            if (limit >= 0 && out.size() + 4 > limit) {
                if (capped)
                    *capped = true;
                return {};
            }
            out.append(char(group >> 24)).append(char(group >> 16)).append(char(group >> 8)).append(char(group));
            group = 0;
            count = 0;
        }
    }
    // A last group of n digits holds n - 1 bytes, so a single leftover digit gives none. Missing
    // digits are filled with the highest one, 84, because the encoder rounded down: the digits 24
    // and 63 become 1292118999, whose top byte is 77, "M"; filling with zeros would give 76.
    if (count >= 2) {
        for (int k = count; k < 5; ++k)
            group = group * 85 + 84;
        for (int k = 0; k < count - 1; ++k)
            out.append(char(group >> (24 - 8 * k)));
    }
    return out;
}

QByteArray AiPsParser::decodeAsciiHex(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size() / 2);
    // Holds the first digit of a pair, or -1 while none is pending. Characters that are not hex
    // digits are skipped without disturbing the pair, so line breaks may fall between its two
    // digits.
    int high = -1;
    for (const char ch : data) {
        if (ch == '>')
            break;
        int v;
        if (ch >= '0' && ch <= '9')
            v = ch - '0';
        else if (ch >= 'A' && ch <= 'F')
            v = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f')
            v = ch - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = v;
        } else {
            out.append(char(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

QByteArray AiPsParser::decodeRunLength(const QByteArray &data, qint64 limit, bool *capped)
{
    if (capped)
        *capped = false;
    QByteArray out;
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n) {
        const int length = uchar(data[i]);
        if (length == 128)
            break;
        // A control byte of 0 to 127 copies the next length + 1 bytes, and one of 129 to 255
        // repeats the next byte 257 - length times: 2 copies three bytes, 254 writes three copies.
        // The limit is checked on this count before anything is written.
        const qsizetype produced = length < 128 ? length + 1 : 257 - length;
        if (limit >= 0 && out.size() + produced > limit) {
            if (capped)
                *capped = true;
            return {};
        }
        if (length < 128) {
            // A run cut off by the end of the data is dropped as a whole, while the output before
            // it is kept.
            if (i + 1 + length + 1 > n)
                break;
            out.append(data.constData() + i + 1, length + 1);
            i += length + 2;
        } else {
            if (i + 1 >= n)
                break;
            out.append(257 - length, data[i + 1]);
            i += 2;
        }
    }
    return out;
}

// ---- interpreting ---------------------------------------------------------------------------

QList<ParsedPath> AiPsParser::parse(const QByteArray &data)
{
    // Cleared first so that errorString speaks of this run only. An empty text below can also mean
    // there was no header, in which case no message is set.
    m_errorString.clear();
    const QByteArray text = decompressPs(data);
    if (text.isEmpty())
        return {};
    return parsePsText(text);
}

namespace {

// Coordinates a painter path takes: finite and far below the overflow of its arithmetic.
bool usable(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e100 && std::fabs(y) < 1e100;
}

// One recorded path step in the file's own coordinates, with y still pointing up. x and y are the
// end point, the control points matter only for 'C', and 'H' uses no coordinates. parsePsText
// fills the fields by position, end point first, so their order must not change.
struct PathSeg
{
    char type; // 'M', 'L', 'C', 'H'
    double x = 0, y = 0;
    double c1x = 0, c1y = 0;
    double c2x = 0, c2y = 0;
};

// A slot on the interpreter's stack. Only numbers carry a value; strings, arrays, procedures and
// dictionaries are kept as Other so that they take up their place. Mark is what a "[" leaves when
// no "]" follows it.
struct Operand
{
    enum Kind : quint8 { Number, Mark, Other };
    Kind kind = Other;
    double value = 0;
};

// Painted path from the recorded segments, y negated; a fill closes every subpath, an open
// stroke leaves them as recorded.
bool buildPath(const PathSeg *segs, size_t count, bool closeAll, ParsedPath *out)
{
    // The elements the path will hold, so that it allocates once.
    qsizetype elements = 1;
    for (size_t k = 0; k < count; ++k)
        elements += segs[k].type == 'C' ? 3 : 1;
    QPainterPath path;
    path.reserve(elements);
    double lx = 0, ly = 0;
    bool started = false;
    bool hasSegments = false;
    for (size_t k = 0; k < count; ++k) {
        const PathSeg &s = segs[k];
        // A segment with a point out of range is left out; the path goes on from the last good point.
        if (s.type != 'H' && !(usable(s.x, s.y) && (s.type != 'C' || (usable(s.c1x, s.c1y) && usable(s.c2x, s.c2y)))))
            continue;
        switch (s.type) {
        case 'M':
            // A move ends the previous subpath, so a filled one is closed here. hasSegments keeps
            // a move that follows directly on another move from closing an empty subpath.
            if (closeAll && hasSegments)
                path.closeSubpath();
            path.moveTo(s.x, -s.y);
            lx = s.x;
            ly = s.y;
            started = true;
            hasSegments = false;
            break;
        case 'L':
            // lx and ly stay at the last point kept when a tiny step is skipped, so such steps add
            // up instead of getting lost: of two moves by 0.00006 in x, the first is dropped and
            // the second, now 0.00012 away, is drawn.
            if (std::fabs(s.x - lx) < 0.0001 && std::fabs(s.y - ly) < 0.0001)
                break;
            if (started) {
                path.lineTo(s.x, -s.y);
                hasSegments = true;
            } else {
                // With no move before it, a line has no start, so its end point opens the subpath
                // instead.
                path.moveTo(s.x, -s.y);
                started = true;
            }
            lx = s.x;
            ly = s.y;
            break;
        case 'C': {
            const double dx = s.x - lx, dy = s.y - ly;
            if (std::sqrt(dx * dx + dy * dy) < 0.0001)
                break;
            // The points of the curve at t = 1/4 and 3/4, from the Bernstein weights 27, 27, 9 and
            // 1 over 64. If both lie within 0.01 of the points at the same fractions of the chord,
            // a line replaces the curve. With controls at the thirds of the chord and both d to
            // one side, the distance is 36/64 d: 0.017 gives about 0.0096 and a line, 0.02 gives
            // 0.01125 and stays a curve.
            const double q1x = 27.0 / 64 * lx + 27.0 / 64 * s.c1x + 9.0 / 64 * s.c2x + 1.0 / 64 * s.x;
            const double q1y = 27.0 / 64 * ly + 27.0 / 64 * s.c1y + 9.0 / 64 * s.c2y + 1.0 / 64 * s.y;
            const double q3x = 1.0 / 64 * lx + 9.0 / 64 * s.c1x + 27.0 / 64 * s.c2x + 27.0 / 64 * s.x;
            const double q3y = 1.0 / 64 * ly + 9.0 / 64 * s.c1y + 27.0 / 64 * s.c2y + 27.0 / 64 * s.y;
            const double h1x = lx + 0.25 * dx, h1y = ly + 0.25 * dy;
            const double h3x = lx + 0.75 * dx, h3y = ly + 0.75 * dy;
            const bool straight = std::hypot(q1x - h1x, q1y - h1y) < 0.01 && std::hypot(q3x - h3x, q3y - h3y) < 0.01;
            if (straight) {
                if (started) {
                    path.lineTo(s.x, -s.y);
                    hasSegments = true;
                } else {
                    path.moveTo(s.x, -s.y);
                    started = true;
                }
            } else {
                if (!started) {
                    path.moveTo(s.c1x, -s.c1y);
                    started = true;
                }
                path.cubicTo(s.c1x, -s.c1y, s.c2x, -s.c2y, s.x, -s.y);
                hasSegments = true;
            }
            lx = s.x;
            ly = s.y;
            break;
        }
        case 'H':
            path.closeSubpath();
            break;
        default:
            break;
        }
    }
    // The last subpath has no later move to close it, so that happens here.
    if (closeAll)
        path.closeSubpath();
    const QRectF r = path.boundingRect();
    // Written as a negation so that a NaN size is refused too. One side of 0.01 is enough, which
    // keeps a purely horizontal or vertical line.
    if (!(r.width() >= 0.01 || r.height() >= 0.01))
        return false;
    out->path = std::move(path);
    return true;
}

// One painted outline: its segments in the shared store and how it was painted.
struct Outline
{
    // A half-open range of indexes rather than pointers, as the store may move in memory while
    // later segments are appended.
    size_t begin, end;
    bool closeAll, filled;
};

// The painter paths of the outlines, in order, leaving out those buildPath refuses. Large
// drawings are built in chunks on this thread and the free pool threads: a path is independent
// of every other.
QList<ParsedPath> buildPaths(const PathSeg *store, const std::vector<Outline> &outlines)
{
    // Each outline has its own slot in both vectors, so the chunks can write without a lock. kept
    // holds char because vector<bool> packs neighbouring flags into shared bytes, where writes
    // from two threads would collide.
    std::vector<ParsedPath> built(outlines.size());
    std::vector<char> kept(outlines.size());
    const auto buildRange = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const Outline &o = outlines[i];
            built[i].filled = o.filled;
            kept[i] = buildPath(store + o.begin, o.end - o.begin, o.closeAll, &built[i]);
        }
    };
    // Both vectors are read right after this call, so every chunk must be done by the time it
    // returns.
    PoolWork::forChunks(qsizetype(outlines.size()), 2048,
                        [&](qsizetype from, qsizetype to) { buildRange(size_t(from), size_t(to)); });
    QList<ParsedPath> result;
    result.reserve(qsizetype(std::count(kept.begin(), kept.end(), char(1))));
    // Collecting on one thread by index restores the painting order, whatever order the chunks
    // ended in.
    for (size_t i = 0; i < built.size(); ++i)
        if (kept[i])
            result.append(std::move(built[i]));
    return result;
}

} // namespace

namespace {

bool isPsWhite(char c)
{
    // \s of the token pattern
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One flag for each byte value, so the end of a word is found with a single lookup per character.
// "/" is not among the ends, which makes "/A/B" one word.
struct WordEnds
{
    bool ends[256] = {};
    WordEnds()
    {
        for (const char c : {' ', '\t', '\n', '\r', '\f', '\v', '(', ')', '[', ']', '{', '}', '<', '>', '%'})
            ends[uchar(c)] = true;
    }
};
const WordEnds kWordEnds;

bool endsWord(char c)
{
    // The cast matters where char is signed: a byte from 0x80 up would otherwise give a negative
    // index.
    return kWordEnds.ends[uchar(c)];
}

// Calls onToken(text) for each match of kTokenRe over d, in order, in one pass over the bytes; what no
// alternative matches (white space, a lone ")" or ">", an unclosed "(" or "<") is skipped.
template<typename OnToken>
void scan(QByteArrayView d, OnToken &&onToken)
{
    const char *p = d.data();
    const qsizetype n = d.size();
    qsizetype i = 0;
    auto find = [p, n](qsizetype from, char c) -> qsizetype {
        const void *hit = from < n ? std::memchr(p + from, c, size_t(n - from)) : nullptr;
        return hit ? static_cast<const char *>(hit) - p : -1;
    };
    while (i < n) {
        const char c = p[i];
        if (c == '%') {
            qsizetype e = find(i, '\n');
            if (e < 0)
                e = n;
            onToken(d.sliced(i, e - i));
            i = e;
        } else if (c == '(') {
            // No nesting: an unescaped "(" before the ")" fails the match, as does a line break
            // after a backslash.
            qsizetype j = i + 1;
            bool matched = false;
            while (j < n) {
                const char x = p[j];
                if (x == '\\') {
                    if (j + 1 >= n || p[j + 1] == '\n')
                        break;
                    j += 2;
                } else if (x == '(') {
                    break;
                } else if (x == ')') {
                    matched = true;
                    break;
                } else {
                    ++j;
                }
            }
            if (matched) {
                onToken(d.sliced(i, j + 1 - i));
                i = j + 1;
            } else {
                // Only the bracket is skipped and scanning goes on behind it. "(x(y)z)" therefore
                // gives the tokens "x", "(y)" and "z", and the last ")" is passed over.
                ++i;
            }
        } else if (c == '[') {
            // An array is one token up to the first "]", whatever is inside. Only when no "]"
            // follows at all is the "[" passed on by itself.
            const qsizetype e = find(i + 1, ']');
            const qsizetype len = e < 0 ? 1 : e + 1 - i;
            onToken(d.sliced(i, len));
            i += len;
        } else if (c == '<') {
            // The first ">" decides: if it is doubled and the token began with "<<", this is a
            // dictionary and both are taken; otherwise the token ends at that one ">".
            const qsizetype e = find(i + 1, '>');
            if (e < 0) {
                ++i;
            } else if (i + 1 < n && p[i + 1] == '<' && e + 1 < n && p[e + 1] == '>' && e >= i + 2) {
                onToken(d.sliced(i, e + 2 - i));
                i = e + 2;
            } else {
                onToken(d.sliced(i, e + 1 - i));
                i = e + 1;
            }
        } else if (c == '{') {
            qsizetype j = i + 1;
            while (j < n && p[j] != '{' && p[j] != '}')
                ++j;
            // Only a procedure without braces inside is one token. "{a {b} c}" comes out as "{",
            // "a", "{b}", "c" and "}", so words of an outer procedure reach the interpreter one by
            // one while the innermost body stays closed.
            const qsizetype len = j < n && p[j] == '}' ? j + 1 - i : 1;
            onToken(d.sliced(i, len));
            i += len;
        } else if (c == ']' || c == '}') {
            onToken(d.sliced(i, 1));
            ++i;
        } else if (isPsWhite(c) || c == ')' || c == '>') {
            ++i;
        } else {
            qsizetype j = i + 1;
            while (j < n && !endsWord(p[j]))
                ++j;
            onToken(d.sliced(i, j - i));
            i = j;
        }
    }
}

// A number as QString::toDouble reads one: an optional sign, then the whole token.
bool psNumber(QByteArrayView token, double *value)
{
    const char *b = token.data();
    const char *e = b + token.size();
    // from_chars accepts no leading "+", so it is removed here. "+-5" has to be refused at this
    // point, or the rest would be read as -5.
    if (b < e && *b == '+') {
        ++b;
        if (b < e && *b == '-')
            return false;
    }
    if (b == e)
        return false;
    // An operator name, the other half of a drawing's tokens: no number starts with its letter
    // (only "inf", "infinity" and "nan" start with a letter).
    {
        const char c = *b == '-' && b + 1 < e ? b[1] : *b;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'i' || c == 'I' || c == 'n' || c == 'N'))
            return false;
    }
    // Short plain decimals, most of a drawing: the digits as an exact integer over an exact power
    // of ten is one correctly rounded division.
    {
        const char *q = b;
        const bool negative = *q == '-';
        if (negative)
            ++q;
        // This may wrap around on a very long token, which has no effect because the digit count
        // below refuses anything beyond 15 digits.
        quint64 mantissa = 0;
        int digits = 0, fraction = 0;
        bool point = false, plain = q < e;
        for (; q < e && plain; ++q) {
            if (*q >= '0' && *q <= '9') {
                mantissa = mantissa * 10 + quint64(*q - '0');
                ++digits;
                fraction += point;
            } else if (*q == '.' && !point) {
                point = true;
            } else {
                plain = false;
            }
        }
        // Fifteen digits stay below 2^53 and powers of ten up to 1e22 are exact as doubles, so the
        // one division rounds correctly. "-12.50" gives mantissa 1250 and fraction 2: 1250 / 100 =
        // 12.5, then the sign. "5." and ".5" pass; a lone "." has no digits and does not.
        if (plain && digits > 0 && digits <= 15 && fraction <= 22) {
            static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double v = fraction > 0 ? double(mantissa) / kPowers[fraction] : double(mantissa);
            *value = negative ? -v : v;
            return true;
        }
    }
    // Takes what is left, such as exponents and long numbers. The whole token has to be used up,
    // so "12ab" is no number.
    const auto r = std::from_chars(b, e, *value);
    return r.ec == std::errc() && r.ptr == e;
}

// What an operator does to the recorded path. Names with the same effect share a code, and OpOther
// stands for operators that merely take their operands.
enum OpCode : quint8 {
    OpOther, OpMove, OpLine, OpCurve, OpCurveV, OpCurveY, OpClose, OpRect, OpNewPath,
    OpFill, OpCloseFill, OpFillStroke, OpStroke, OpCloseStroke
};

struct OpEntry
{
    // A negative count marks an empty slot in OperatorTable, so real operators need zero or more.
    int count;
    OpCode code;
};

OpCode codeOf(const QString &name)
{
    static const QHash<QString, OpCode> codes = {
        {QStringLiteral("m"), OpMove}, {QStringLiteral("moveto"), OpMove},
        {QStringLiteral("l"), OpLine}, {QStringLiteral("L"), OpLine}, {QStringLiteral("lineto"), OpLine},
        {QStringLiteral("c"), OpCurve}, {QStringLiteral("C"), OpCurve}, {QStringLiteral("curveto"), OpCurve},
        {QStringLiteral("v"), OpCurveV}, {QStringLiteral("V"), OpCurveV},
        {QStringLiteral("y"), OpCurveY}, {QStringLiteral("Y"), OpCurveY},
        {QStringLiteral("h"), OpClose}, {QStringLiteral("closepath"), OpClose},
        {QStringLiteral("re"), OpRect},
        {QStringLiteral("n"), OpNewPath}, {QStringLiteral("newpath"), OpNewPath},
        {QStringLiteral("f"), OpFill}, {QStringLiteral("F"), OpFill}, {QStringLiteral("f*"), OpFill},
        {QStringLiteral("fill"), OpFill}, {QStringLiteral("eofill"), OpFill},
        {QStringLiteral("b"), OpCloseFill}, {QStringLiteral("b*"), OpCloseFill},
        {QStringLiteral("B"), OpFillStroke}, {QStringLiteral("B*"), OpFillStroke},
        {QStringLiteral("S"), OpStroke}, {QStringLiteral("stroke"), OpStroke},
        {QStringLiteral("s"), OpCloseStroke},
    };
    return codes.value(name, OpOther);
}

// The operator table by name, looked up without building a string per token: open addressing
// over a power-of-two table with a hash of a few bytes, as most tokens are short.
class OperatorTable
{
public:
    OperatorTable()
    {
        const QHash<QString, int> &ops = opCounts();
        m_names.reserve(ops.size());
        for (auto it = ops.cbegin(); it != ops.cend(); ++it) {
            m_names.append(it.key().toLatin1());
            size_t slot = hash(m_names.last());
            // Names with the same hash move on to the next free slot, and find walks the same way,
            // so its first empty slot proves that a name is absent.
            while (m_slots[slot].entry.count >= 0)
                slot = (slot + 1) & (kSlots - 1);
            m_slots[slot] = Slot{m_names.last(), OpEntry{it.value(), codeOf(it.key())}};
        }
    }

    const OpEntry *find(QByteArrayView name) const
    {
        // The loop has no other end than a match or an empty slot, so the table must never be
        // full. The name must not be empty either, as hash reads its first and last byte; scan
        // passes on tokens of at least one byte.
        for (size_t slot = hash(name);; slot = (slot + 1) & (kSlots - 1)) {
            const Slot &s = m_slots[slot];
            if (s.entry.count < 0)
                return nullptr;
            if (s.name == name)
                return &s.entry;
        }
    }

private:
    static constexpr size_t kSlots = 1024; // over four times the operators: short probes

    static size_t hash(QByteArrayView name)
    {
        const size_t n = size_t(name.size());
        const uchar first = uchar(name.front()), last = uchar(name.back());
        const uchar second = n > 1 ? uchar(name[1]) : 0;
        // For "m", one byte of value 109, the sum is 131 + 3379 + 0 + 1853 + 3488 = 8851, and the
        // mask keeps slot 659. The mask works as a remainder only while kSlots is a power of two.
        return (n * 131 + first * 31 + second * 7 + last * 17 + (first << 5)) & (kSlots - 1);
    }

    struct Slot
    {
        QByteArrayView name;
        OpEntry entry{-1, OpOther};
    };
    QList<QByteArray> m_names; // owns the bytes the slots' names view
    Slot m_slots[kSlots];
};

const OperatorTable &operatorTable()
{
    static const OperatorTable table;
    return table;
}

// A growable array of plain records whose append stays small enough to be inlined into the
// interpreter's loop; reserved room is not touched until used.
template<typename T>
class Pile
{
    // grow moves the items with realloc, and no constructors or destructors run, which is valid
    // only for types that may be copied as bytes.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Pile() = default;
    Pile(const Pile &) = delete;
    Pile &operator=(const Pile &) = delete;
    ~Pile() { std::free(m_items); }

    Q_ALWAYS_INLINE void push(const T &item)
    {
        // Doubling keeps the cost of appending constant on average; from an empty pile this asks
        // for 0, which grow raises to 64. The item must not be a reference into this pile, since
        // growing may release the memory it points to.
        if (m_size == m_capacity)
            grow(m_capacity * 2);
        m_items[m_size++] = item;
    }
    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }
    // back and pop do not check for an empty pile, so callers test empty() first.
    const T &back() const { return m_items[m_size - 1]; }
    void pop() { --m_size; }
    void resize(size_t size) { m_size = size; } // shrinking only
    void clear() { m_size = 0; }
    const T *data() const { return m_items; }
    void reserve(size_t size)
    {
        if (size > m_capacity)
            grow(size);
    }

private:
    Q_NEVER_INLINE void grow(size_t capacity)
    {
        capacity = std::max<size_t>(capacity, 64);
        // A failed realloc leaves the old block in place, still held by m_items, so the destructor
        // frees it after the exception.
        void *items = std::realloc(m_items, capacity * sizeof(T));
        if (!items)
            throw std::bad_alloc();
        m_items = static_cast<T *>(items);
        m_capacity = capacity;
    }

    T *m_items = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

} // namespace

QList<QByteArray> AiPsParser::scanTokens(QByteArrayView text)
{
    QList<QByteArray> out;
    // Each token is copied, so the list stays valid after the scanned text is gone.
    scan(text, [&out](QByteArrayView token) { out.append(token.toByteArray()); });
    return out;
}

QString AiPsParser::tooManyPathsError()
{
    return QCoreApplication::translate("AiPsParser", "路径过多: 超过 %1 条路径或 %2 个点").arg(kMaxPaths).arg(kMaxPathPoints);
}

QList<ParsedPath> AiPsParser::parsePsText(const QByteArray &text)
{
    QByteArrayView part(text);
    const qsizetype setup = text.indexOf("%%EndSetup");
    // Reading starts at the end of the setup section, which keeps the definitions before it from
    // being run as drawing. It stops at the page trailer, else at "%%EOF", else at the end of the
    // text. Without "%%EndSetup" the whole text is read.
    if (setup >= 0) {
        qsizetype end = text.indexOf("%%PageTrailer", setup);
        if (end < 0)
            end = text.indexOf("%%EOF", setup);
        if (end < 0)
            end = text.size();
        part = part.sliced(setup, end - setup);
    }
    const auto &ops = operatorTable();

    Pile<Operand> stack;
    // Every painted outline's segments in one store, the path being recorded at its end (from
    // pathStart on); the painter paths are built once the text is read.
    Pile<PathSeg> store;
    // A first guess of one segment for every 24 bytes of text, to save regrowing; the pile still
    // grows if a drawing is denser.
    store.reserve(size_t(part.size() / 24));
    std::vector<Outline> outlines;
    size_t pathStart = 0;
    double cx = 0, cy = 0;
    bool hasPoint = false;
    double nums[6];

    // Ends the pending path. closeFirst records a closing segment for its last subpath, closeAll
    // has buildPath close each subpath, and filled goes into the result. Painting with nothing
    // recorded adds no outline.
    auto paint = [&](bool closeFirst, bool closeAll, bool filled) {
        if (store.size() > pathStart) {
            if (closeFirst)
                store.push(PathSeg{'H'});
            outlines.push_back(Outline{pathStart, store.size(), closeAll, filled});
            pathStart = store.size();
        }
        hasPoint = false;
    };

    bool tooMany = false;
    scan(part, [&](QByteArrayView tok) {
        // scan cannot be stopped from here, so once the limit is passed the remaining tokens are
        // simply let through unread.
        if (tooMany)
            return;
        // Tested before each token, so the store can pass the limit by the few segments of a
        // single operator, at most the five of a rectangle.
        if (store.size() > size_t(kMaxPathPoints) || outlines.size() > size_t(kMaxPaths)) {
            tooMany = true;
            return;
        }
        const char first = tok.front();
        if (first == '%')
            return;
        if (first == '(' || first == '[') {
            stack.push(Operand{tok.size() == 1 && first == '[' ? Operand::Mark : Operand::Other, 0});
            return;
        }
        if (first == ']') {
            // Pops down to the nearest mark and that mark too, or everything if there is none, and
            // leaves one operand for the array. A nested "[1 [2] 3]" gets here, as it is scanned
            // as "[1 [2]", "3" and "]".
            while (!stack.empty()) {
                const Operand::Kind kind = stack.back().kind;
                stack.pop();
                if (kind == Operand::Mark)
                    break;
            }
            stack.push(Operand{Operand::Other, 0});
            return;
        }
        if (first == '{' || first == '}') {
            stack.push(Operand{Operand::Other, 0});
            return;
        }
        if (first == '<') {
            stack.push(Operand{Operand::Other, 0});
            if (tok.startsWith("<<"))
                stack.push(Operand{Operand::Other, 0}); // "<<" and ">>"
            return;
        }
        double value = 0;
        if (psNumber(tok, &value)) {
            // 1e400 or "nan": no coordinate, yet no operator either.
            stack.push(std::isfinite(value) ? Operand{Operand::Number, value} : Operand{Operand::Other, 0});
            return;
        }
        const OpEntry *op = ops.find(tok);
        if (!op) {
            // Operands before an unknown word are dropped so that they cannot slip into the next
            // operator. Names such as "/F1" take this way too.
            stack.clear();
            return;
        }
        const int n = op->count;
        int found = 0;
        double collected[6];
        // Operands that are not numbers are thrown away on the way down, and those below the last
        // number needed stay on the stack for later operators.
        while (found < n && !stack.empty()) {
            const Operand o = stack.back();
            stack.pop();
            if (o.kind == Operand::Number)
                collected[found++] = o.value;
        }
        // Missing operands are zeros in front; collected holds them top first.
        for (int k = 0; k < n; ++k)
            nums[k] = k < n - found ? 0.0 : collected[n - 1 - k];

        switch (op->code) {
        case OpMove:
            store.push(PathSeg{'M', nums[0], nums[1]});
            cx = nums[0];
            cy = nums[1];
            hasPoint = true;
            break;
        case OpLine:
            store.push(PathSeg{'L', nums[0], nums[1]});
            cx = nums[0];
            cy = nums[1];
            break;
        case OpCurve:
            // The operands come as both control points and then the end point, while PathSeg wants
            // the end point first.
            store.push(PathSeg{'C', nums[4], nums[5], nums[0], nums[1], nums[2], nums[3]});
            cx = nums[4];
            cy = nums[5];
            break;
        case OpCurveV:
            // This curve uses the current point as its first control point. While hasPoint is
            // false there is none, so the segment is left out, though its end is still noted.
            if (hasPoint)
                store.push(PathSeg{'C', nums[2], nums[3], cx, cy, nums[0], nums[1]});
            cx = nums[2];
            cy = nums[3];
            break;
        case OpCurveY:
            // The end point serves as the second control point as well.
            store.push(PathSeg{'C', nums[2], nums[3], nums[0], nums[1], nums[2], nums[3]});
            cx = nums[2];
            cy = nums[3];
            break;
        case OpClose:
            store.push(PathSeg{'H'});
            break;
        case OpRect: {
            // "10 20 30 40 re" records a move to (10, 20), lines to (40, 20), (40, 60) and (10,
            // 60), and a close. A negative width or height only reverses the direction.
            const double x = nums[0], y = nums[1], w = nums[2], h = nums[3];
            store.push(PathSeg{'M', x, y});
            store.push(PathSeg{'L', x + w, y});
            store.push(PathSeg{'L', x + w, y + h});
            store.push(PathSeg{'L', x, y + h});
            store.push(PathSeg{'H'});
            cx = x;
            cy = y;
            hasPoint = true;
            break;
        }
        case OpNewPath:
            // Drops the pending segments alone; painted outlines lie before pathStart and stay. An
            // outline used only for clipping, as in "W n", disappears this way.
            store.resize(pathStart);
            hasPoint = false;
            break;
        case OpFill:
            paint(false, true, true);
            break;
        case OpCloseFill:
            paint(true, true, true);
            break;
        case OpFillStroke:
            // closeAll stays off because the outline is stroked as well, and closing it would add
            // an edge that was not drawn.
            paint(false, false, true);
            break;
        case OpStroke:
            paint(false, false, false);
            break;
        case OpCloseStroke:
            paint(true, false, false);
            break;
        // Operators such as "w" or "rg" end here; having their operands taken off the stack is all
        // that happens to them.
        default:
            break;
        }
    });
    // Past the limit the whole drawing is given up, with the message set, rather than returned in
    // part.
    if (tooMany) {
        m_errorString = tooManyPathsError();
        qWarning().noquote() << "vector.cpp/AiPsParser.cpp parsePsText:" << m_errorString;
        return {};
    }
    // Only now has the store stopped growing, so the plain pointer stays valid while other threads
    // read through it.
    return buildPaths(store.data(), outlines);
}
