/*
 * Extracts vector outlines from bytes that hold PostScript, PDF or both. loadData tries AiPsParser
 * first and then the PDF reader, which finds the first page, collects the content streams it names
 * and feeds their text to parseContent. ContentState carries operands, the unfinished path and the
 * matrix from one piece or stream to the next, so they must be read in page order. Limits on
 * output, repeated text, points and outlines bound the work for a small but hostile or damaged
 * file.
 */
#include "vector/AiPathLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStack>

#include <zlib.h>

#include <charconv>
#include <cmath>

namespace {

const char *kSource = "vector.cpp/AiPathLoader.cpp";

struct Matrix
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    QPointF map(double x, double y) const { return QPointF(a * x + c * y + e, b * x + d * y + f); }
};

// Coordinates a painter path takes: finite and far below the overflow of its arithmetic.
bool usable(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < 1e100 && std::fabs(p.y()) < 1e100;
}

bool isWhite(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDelimiter(char c)
{
    return c == '%' || c == '(' || c == ')' || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{'
           || c == '}';
}

// Accepts a token only when the whole of it is a finite number. from_chars takes no leading plus
// sign, so that is stepped over first. "12a" fails because its end is not reached, and "inf" and
// "nan" fail the finite test, so both are read as operators instead.
bool toNumber(QByteArrayView token, double *value)
{
    const char *b = token.data();
    const char *e = b + token.size();
    if (b < e && *b == '+')
        ++b;
    if (b == e)
        return false;
    const auto r = std::from_chars(b, e, *value);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(*value);
}

// A copy of the path in which every subpath is closed: a filled area is bounded all round.
QPainterPath closedSubpaths(const QPainterPath &path)
{
    QPainterPath out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Closes the subpath that came before; at the first move there is nothing to close
            // yet.
            out.closeSubpath();
            out.moveTo(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            out.lineTo(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            // Qt stores a cubic as three elements: the first control point here, then the second
            // one and the end point as data elements. The extra step of i passes those two.
            if (i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                out.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
                i += 2;
            }
            break;
        default:
            break;
        }
    }
    out.closeSubpath();
    return out;
}

// Start of the object "n 0 obj" whose number is not the tail of a longer number; -1 when none.
qsizetype findObject(const QByteArray &data, int number, qsizetype *headerEnd)
{
    // headerEnd receives the place just past the header on a hit and is left alone when -1 is
    // returned.
    const QByteArray header = QByteArray::number(number) + " 0 obj";
    qsizetype from = 0;
    while (true) {
        const qsizetype at = data.indexOf(header, from);
        if (at < 0)
            return -1;
        if (at == 0 || !(data[at - 1] >= '0' && data[at - 1] <= '9')) {
            *headerEnd = at + header.size();
            return at;
        }
        from = at + 1;
    }
}

} // namespace

// What a page's content streams build up, kept from one stream to the next.
struct AiPathLoader::ContentState
{
    // Operands waiting for their operator, which empties the list whether it is known or not.
    QList<double> stack;
    QPainterPath path;
    // True while a path is being built. Painting and "n" reset it, and a paint operator without a
    // path does nothing.
    bool started = false;
    Matrix ctm;
    QStack<Matrix> saved;
    qint64 unsaved = 0; // "q" past the stack's bound; their "Q" restore nothing
    qsizetype points = 0; // path elements made so far, painted or not
    qsizetype paths = 0;  // outlines painted so far
    // Set together with m_errorString when points or outlines pass their cap; the page then yields
    // nothing.
    bool refused = false;
};

namespace {

// Where text may be cut so that no string, hex string or comment runs across the cut: just past
// the last white space outside all of them; 0 when there is none.
qsizetype safeCut(const QByteArray &text)
{
    const char *d = text.constData();
    const qsizetype n = text.size();
    qsizetype cut = 0;
    int depth = 0;
    bool hex = false, comment = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = d[i];
        if (comment) {
            comment = c != '\n' && c != '\r';
            if (!comment)
                cut = i + 1;
        } else if (depth > 0) {
            // An escaped parenthesis must not change the depth: in (a\)b) only the last one closes
            // the string.
            if (c == '\\')
                ++i;
            else if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
        } else if (hex) {
            hex = c != '>';
        } else if (c == '(') {
            depth = 1;
        } else if (c == '%') {
            comment = true;
        } else if (c == '<') {
            // A double "<<" opens a dictionary, not a hex string, so both characters are passed
            // together.
            if (i + 1 < n && d[i + 1] == '<')
                ++i;
            else
                hex = true;
        } else if (isWhite(c)) {
            // For "1 0 m 20" the cut is 6: "20" stays behind, because the next chunk may continue
            // it to "205".
            cut = i + 1;
        }
    }
    return cut;
}

// Inflates a zlib stream with at most *budget bytes of output (lowered by what it produced),
// handing the text to parse in pieces cut by safeCut, so that the whole text is never held.
// 1 at the stream's end, 0 for a damaged or truncated stream, -1 when the budget ran out, 2 when
// parse asked to stop (by returning false).
template<typename Parse>
int inflateInPieces(QByteArrayView data, qint64 *budget, Parse parse)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return 0;
    constexpr qsizetype kChunk = 256 * 1024;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    zs.avail_in = uInt(qMin<qsizetype>(data.size(), std::numeric_limits<uInt>::max()));
    QByteArray text; // the uncut tail of the last piece, then new output
    int outcome = 0;
    for (;;) {
        if (*budget <= 0) {
            outcome = -1;
            break;
        }
        // A round gets no more room than the budget has left, so the output cannot pass it even by
        // part of a chunk.
        const qsizetype room = qMin<qsizetype>(kChunk, *budget);
        // New output goes behind the tail kept from the last round, so a token split between two
        // chunks is whole again before parse sees it.
        const qsizetype before = text.size();
        text.resize(before + room);
        zs.next_out = reinterpret_cast<Bytef *>(text.data() + before);
        zs.avail_out = uInt(room);
        const int ret = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = room - qsizetype(zs.avail_out);
        text.resize(before + produced);
        *budget -= produced;
        if (ret == Z_STREAM_END) {
            // At the stream's end the tail goes to parse uncut, since nothing more can follow to
            // complete it.
            outcome = text.isEmpty() || parse(text) ? 1 : 2;
            break;
        }
        // Z_BUF_ERROR reports that zlib could make no progress, not that the data is damaged; the
        // next test decides whether to give up.
        if (ret != Z_OK && ret != Z_BUF_ERROR)
            break;
        if (produced == 0 && (zs.avail_in == 0 || ret == Z_BUF_ERROR))
            break; // the input ended before the stream did
        if (const qsizetype cut = safeCut(text); cut > 0) {
            if (!parse(text.first(cut))) {
                outcome = 2;
                break;
            }
            text.remove(0, cut);
        }
    }
    // The loop is left by break alone, so zlib's state is freed on each way out; a return from
    // inside it would leak that state.
    inflateEnd(&zs);
    return outcome;
}

// Outlines smaller than 0.01 in both directions mark nothing.
void pruneTiny(QList<ParsedPath> &result)
{
    result.removeIf([](const ParsedPath &p) {
        const QRectF r = p.path.boundingRect();
        return r.width() < 0.01 && r.height() < 0.01;
    });
}

} // namespace

// Reads the file whole and hands it to loadData, which judges by content and not by the file's
// suffix. The message is cleared first, so it speaks of the latest call alone.
QList<ParsedPath> AiPathLoader::load(const QString &path)
{
    m_errorString.clear();
    if (!QFileInfo::exists(path)) {
        m_errorString = QCoreApplication::translate("AiPathLoader", "文件不存在: %1").arg(path);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorString = QCoreApplication::translate("AiPathLoader", "无法打开文件: %1").arg(path);
        return {};
    }
    const QByteArray contents = file.readAll();
    file.close();
    return loadData(contents);
}

// The PostScript marker may stand anywhere in the data, while a PDF must begin with its own. Data
// with both is read as PDF only when the PostScript parser finds no outline.
QList<ParsedPath> AiPathLoader::loadData(const QByteArray &contents)
{
    m_errorString.clear();
    if (contents.contains("%!PS-Adobe")) {
        const QList<ParsedPath> paths = extractPsPaths(contents);
        if (!paths.isEmpty()) {
            m_errorString.clear();
            return paths;
        }
    }
    if (contents.startsWith("%PDF")) {
        // Drops what the PostScript attempt reported, so that the caller gets the PDF reader's
        // reason or the general one below.
        m_errorString.clear();
        const QList<ParsedPath> paths = parsePdfFromData(contents);
        if (!paths.isEmpty())
            return paths;
    }
    if (m_errorString.isEmpty())
        m_errorString = QCoreApplication::translate("AiPathLoader", "未能从文件中提取到矢量路径");
    return {};
}

QList<ParsedPath> AiPathLoader::extractPsPaths(const QByteArray &contents)
{
    AiPsParser parser;
    parser.setOutputLimit(m_outputLimit);
    const QList<ParsedPath> paths = parser.parse(contents);
    // The parser's message is taken over only when it found nothing; with outlines in hand it is
    // ignored.
    if (paths.isEmpty() && !parser.errorString().isEmpty())
        m_errorString = parser.errorString();
    return paths;
}

// Returns the first page's outlines with y pointing down. Objects are found by searching the bytes
// for their headers, not through the cross-reference table. Passing the cap on points or outlines
// gives an empty list, while running out of budget or repeating too much text keeps what was read
// up to then.
QList<ParsedPath> AiPathLoader::parsePdfFromData(const QByteArray &data)
{
    // The first page object: "/Type /Page", not the "/Pages" tree node.
    qsizetype hit = -1;
    for (qsizetype from = 0;;) {
        const qsizetype at = data.indexOf("/Type", from);
        if (at < 0)
            break;
        qsizetype i = at + 5;
        while (i < data.size() && (data[i] == '\t' || data[i] == '\n' || data[i] == '\r' || data[i] == ' '))
            ++i;
        if (QByteArrayView(data).sliced(i).startsWith("/Page") && (i + 5 >= data.size() || data[i + 5] != 's')) {
            hit = at;
            break;
        }
        from = at + 1;
    }
    if (hit < 0)
        return {};
    qsizetype begin = -1;
    // The dictionary is the first "<<" after the object's header. Searching back from /Type for
    // the nearest "<<" could land on a nested dictionary written before it, so that is only the
    // fallback.
    const qsizetype obj = data.lastIndexOf(" obj", hit);
    if (obj >= 0) {
        const qsizetype open = data.indexOf("<<", obj);
        if (open >= 0 && open < hit)
            begin = open;
    }
    if (begin < 0)
        begin = data.lastIndexOf("<<", hit);
    const qsizetype end = data.indexOf("endobj", hit);
    if (begin < 0 || end < 0)
        return {};
    const QByteArray page = data.sliced(begin, end - begin);

    // Stands when the page has no MediaBox with four readable numbers.
    double height = 842;
    const qsizetype box = page.indexOf("/MediaBox");
    if (box >= 0) {
        const qsizetype open = page.indexOf('[', box);
        const qsizetype close = page.indexOf(']', box);
        if (open >= 0 && close >= 0 && open < close) {
            QList<double> numbers;
            for (const QByteArray &part : page.sliced(open + 1, close - open - 1).trimmed().split(' ')) {
                double v = 0;
                if (toNumber(part.trimmed(), &v))
                    numbers.append(v);
            }
            // The box names two opposite corners: [0 20 600 820] has height 820 - 20 = 800.
            if (numbers.size() >= 4)
                height = numbers.at(3) - numbers.at(1);
        }
    }

    const qsizetype contents = page.indexOf("/Contents");
    if (contents < 0)
        return {};
    qsizetype i = contents + 9;
    while (i < page.size() && (page[i] == ' ' || page[i] == '\t' || page[i] == '\r' || page[i] == '\n'))
        ++i;
    // /Contents is either an array of references or a single one. Both forms are reduced to plain
    // text here, so one loop can read them.
    QByteArray refs;
    if (i < page.size() && page[i] == '[') {
        qsizetype close = page.indexOf(']', i);
        if (close < 0)
            close = page.size();
        refs = page.sliced(i + 1, close - i - 1);
    } else {
        qsizetype k = i;
        while (k < page.size() && page[k] != '/' && page[k] != '\r' && page[k] != '\n' && page[k] != '>')
            ++k;
        refs = page.sliced(i, k - i);
    }
    // References "n 0 R"; another generation names no object of this reader.
    QList<int> objects;
    const QList<QByteArray> words = refs.simplified().split(' ');
    // A match passes the whole triple, anything else one word, so a stray word does not hide the
    // references after it: "x 5 0 R 7 0 R" gives 5 and 7.
    for (qsizetype w = 0; w + 2 < words.size(); ++w) {
        bool ok = false;
        const int number = words.at(w).toInt(&ok);
        if (ok && number >= 0 && words.at(w + 1) == "0" && words.at(w + 2) == "R") {
            objects.append(number);
            w += 2;
        }
    }

    // One budget serves all streams of the page, inflated and raw alike.
    qint64 budget = m_outputLimit;
    QList<ParsedPath> result;
    ContentState state;
    // PDF's y axis points up and the painter's down. With height 842 this matrix takes y = 0 to
    // 842 and y = 842 to 0.
    state.ctm.d = -1;
    state.ctm.f = height;
    // Each object is looked for once: a list naming one object (or a missing one) many times
    // would otherwise scan the file once per mention.
    QHash<int, qsizetype> headers; // object number -> end of its header, -1 when absent
    // A stream adds the same points and outlines wherever it is named: once one reading of it is
    // known, the mentions still to come tell whether the page can stay within the caps.
    struct Yield
    {
        qsizetype points = 0;
        qsizetype paths = 0;
        qsizetype mentionsLeft = 0;
        bool known = false;
    };
    QHash<int, Yield> yields;
    // Repeats stay in objects, because a stream named twice is drawn twice; here they are only
    // counted.
    for (const int number : std::as_const(objects))
        ++yields[number].mentionsLeft;
    qsizetype pointsToCome = 0, pathsToCome = 0; // of the known streams' mentions still to come
    // Called after a stream was read. The first time, it notes what the stream added and books the
    // same for each mention still to come: 1000 points with 4 mentions left add 4000 to
    // pointsToCome. It returns false, refusing the page, as soon as the points or outlines read
    // plus those booked pass a cap.
    const auto account = [&](int number, qsizetype pointsBefore, qsizetype pathsBefore) {
        Yield &y = yields[number];
        if (!y.known) {
            y.known = true;
            y.points = state.points - pointsBefore;
            y.paths = state.paths - pathsBefore;
            pointsToCome += y.points * y.mentionsLeft;
            pathsToCome += y.paths * y.mentionsLeft;
        }
        if (state.points + pointsToCome > AiPsParser::kMaxPathPoints || state.paths + pathsToCome > AiPsParser::kMaxPaths) {
            m_errorString = AiPsParser::tooManyPathsError();
            qWarning().noquote() << kSource << "parsePdfFromData:" << m_errorString;
            return false;
        }
        return true;
    };
    // Text of streams read again: a page naming its streams thousands of times would have the
    // whole output limit parsed (seconds of work from a small file) without a path past the caps.
    qint64 repeated = 0;
    const auto repeatsTooLong = [&](bool again, qint64 spent) {
        // A first reading stops at !again and adds nothing; only the text of later readings is
        // summed up.
        if (!again || (repeated += spent) <= kMaxRepeatedText)
            return false;
        m_errorString = QStringLiteral("content streams named again exceed %1 MiB").arg(kMaxRepeatedText / (1024 * 1024));
        qWarning().noquote() << kSource << "parsePdfFromData:" << m_errorString;
        return true;
    };
    for (const int number : std::as_const(objects)) {
        Yield &mention = yields[number];
        const bool again = mention.known;
        const qint64 budgetBefore = budget;
        --mention.mentionsLeft;
        // This mention is about to be read, so its share leaves the forecast first. Otherwise its
        // points would count twice, in state and in pointsToCome.
        if (mention.known) {
            pointsToCome -= mention.points;
            pathsToCome -= mention.paths;
        }
        const qsizetype pointsBefore = state.points, pathsBefore = state.paths;
        auto known = headers.constFind(number);
        if (known == headers.constEnd()) {
            qsizetype end = -1;
            if (findObject(data, number, &end) < 0)
                end = -1;
            known = headers.insert(number, end);
        }
        const qsizetype headerEnd = *known;
        if (headerEnd < 0)
            continue;
        // The object ends at its "endobj": a page that names itself finds no stream there.
        qsizetype objEnd = data.indexOf("endobj", headerEnd);
        if (objEnd < 0)
            objEnd = data.size();
        const qsizetype stream = data.indexOf("stream", headerEnd);
        if (stream < 0 || stream >= objEnd)
            continue;
        qsizetype start = stream + 6;
        while (start < data.size() && (data[start] == '\r' || data[start] == '\n'))
            ++start;
        qsizetype stop = data.indexOf("endstream", start);
        if (stop < 0)
            continue;
        while (stop > start && (data[stop - 1] == '\r' || data[stop - 1] == '\n'))
            --stop;
        QByteArray content = data.sliced(start, stop - start);
        const QByteArrayView dict = QByteArrayView(data).sliced(headerEnd, stream - headerEnd);
        if (dict.contains("/FlateDecode") || dict.contains("/Fl")) {
            // A stream counts only when it inflates whole: its pieces are read into a trial state.
            ContentState trial = state;
            // Outlines are kept apart for the same reason: those of a stream that proves damaged
            // near its end must not be left in result.
            QList<ParsedPath> found;
            // Inflating stops at a refusal: what is left could only be thrown away.
            const int outcome = inflateInPieces(content, &budget, [&](const QByteArray &piece) {
                parseContent(piece, trial, found);
                return !trial.refused;
            });
            if (trial.refused)
                return {};
            if (repeatsTooLong(again, budgetBefore - budget))
                break;
            if (outcome < 0) {
                m_errorString = QStringLiteral("decompressed data exceeds %1 MiB").arg(m_outputLimit / (1024 * 1024));
                qWarning().noquote() << kSource << "parsePdfFromData:" << m_errorString;
                break;
            }
            // For a damaged stream (outcome 0) the trial is dropped and the next stream is read,
            // but the output it produced stays charged to the budget.
            if (outcome > 0) {
                state = std::move(trial);
                result.append(std::move(found));
                if (!account(number, pointsBefore, pathsBefore))
                    return {};
            }
            continue;
        } else {
            // Raw content counts against the same bound: a page may name one stream many times.
            budget -= content.size();
            if (budget < 0 || repeatsTooLong(again, content.size()))
                break;
        }
        // Each stream is read as it comes (tokens do not run across streams), so no page holds
        // more than one stream's text at a time.
        parseContent(content, state, result);
        if (state.refused || !account(number, pointsBefore, pathsBefore))
            return {};
    }
    // Small outlines go only now, after they have counted towards the cap.
    pruneTiny(result);
    return result;
}

// Reads one stream by itself, from a fresh state. New outlines are added to result, but pruning
// covers those already there too, and a refusal clears the whole list.
void AiPathLoader::parseContentStream(const QByteArray &content, double pageHeight, QList<ParsedPath> &result)
{
    ContentState state;
    state.ctm.d = -1;
    state.ctm.f = pageHeight;
    parseContent(content, state, result);
    pruneTiny(result);
}

// Splits the text into tokens: numbers wait on the stack, strings and names are skipped, and the
// rest are operators. Points go through ctm as they are added, so a later "cm" does not move them.
// A number or operator must not be split between two calls, since each call reads its last token
// as complete; safeCut sees to that for inflated pieces.
void AiPathLoader::parseContent(const QByteArray &content, ContentState &state, QList<ParsedPath> &result)
{
    QList<double> &stack = state.stack;
    QPainterPath &path = state.path;
    bool &started = state.started;
    Matrix &ctm = state.ctm;
    QStack<Matrix> &saved = state.saved;
    qint64 &unsaved = state.unsaved;
    qsizetype &points = state.points;

    // Begins a path unless one is under way, so a second "m" adds a subpath to the same outline
    // instead of replacing it.
    auto start = [&] {
        if (!started) {
            path = QPainterPath();
            started = true;
        }
    };
    // Turns the current path, with all its subpaths, into one outline and starts afresh.
    // closeFirst closes the last subpath only; closeAll closes each of them in a copy.
    auto paint = [&](bool closeFirst, bool closeAll, bool filled) {
        if (!started)
            return;
        if (closeFirst)
            path.closeSubpath();
        ParsedPath pp;
        pp.path = closeAll ? closedSubpaths(path) : path;
        pp.filled = filled;
        result.append(pp);
        ++state.paths;
        path = QPainterPath();
        started = false;
    };
    // Copies the last n operands in the order they were written: with 9 1 2 on the stack, n = 2
    // gives 1 and 2. When there are too few it returns false and the operator has no effect.
    auto operands = [&stack](int n, double *out) {
        if (stack.size() < n)
            return false;
        for (int k = 0; k < n; ++k)
            out[k] = stack.at(stack.size() - n + k);
        return true;
    };

    const char *d = content.constData();
    const qsizetype n = content.size();
    qsizetype i = 0;
    double v[6];
    while (i < n) {
        const char ch = d[i];
        if (isWhite(ch) || ch == '>' || ch == '[' || ch == ']' || ch == '{' || ch == '}' || ch == ')') {
            ++i;
            continue;
        }
        if (ch == '%') {
            while (i < n && d[i] != '\n' && d[i] != '\r')
                ++i;
            continue;
        }
        if (ch == '(') {
            int depth = 0;
            while (i < n) {
                if (d[i] == '\\') {
                    // A backslash takes the next character along. At the end of the text i may
                    // land one past n, which the i < n tests of the loops allow for.
                    i += 2;
                    continue;
                }
                if (d[i] == '(')
                    ++depth;
                else if (d[i] == ')' && --depth == 0) {
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (ch == '/') {
            // Names are skipped whole, or a resource called /m would run as the operator "m".
            ++i;
            while (i < n && !isWhite(d[i]) && !isDelimiter(d[i]))
                ++i;
            continue;
        }
        if (ch == '<') {
            // For a dictionary only the opening marks are passed and its contents are read as
            // ordinary tokens. A hex string is skipped to its ">", or to the end of the text when
            // it has none.
            if (i + 1 < n && d[i + 1] == '<') {
                i += 2;
                continue;
            }
            const qsizetype close = content.indexOf('>', i + 1);
            i = close < 0 ? n : close + 1;
            continue;
        }
        // The branches above took each white space and delimiter, so the token has at least one
        // character and front() below is valid.
        const qsizetype s = i;
        while (i < n && !isWhite(d[i]) && !isDelimiter(d[i]))
            ++i;
        const QByteArrayView token(d + s, i - s);
        double number = 0;
        if (toNumber(token, &number)) {
            stack.append(number);
            continue;
        }
        // The test sees the points of earlier operators only, so the total may pass the cap by one
        // operator's share before the next one is refused.
        if (points > AiPsParser::kMaxPathPoints || state.paths > AiPsParser::kMaxPaths) {
            m_errorString = AiPsParser::tooManyPathsError();
            qWarning().noquote() << kSource << "parseContentStream:" << m_errorString;
            result.clear();
            state.refused = true;
            return;
        }
        if (token.size() <= 2) {
            const char op = token.front();
            // The count goes by operator, even if its operands turn out unusable: 5 for "re", 3
            // for a curve, 1 for "m" or "l". The size test keeps "cm" from counting as "c".
            points += token == "re" ? 5 : (op == 'c' || op == 'v' || op == 'y') && token.size() == 1 ? 3
                                      : (op == 'm' || op == 'l') && token.size() == 1        ? 1
                                                                                               : 0;
        }
        if (token == "m") {
            // An unusable point drops the whole operator and leaves the path as it was; the curves
            // and "re" below do the same.
            if (operands(2, v) && usable(ctm.map(v[0], v[1]))) {
                start();
                path.moveTo(ctm.map(v[0], v[1]));
            }
        } else if (token == "l") {
            if (operands(2, v) && usable(ctm.map(v[0], v[1]))) {
                // A line without a start point only sets one. Calling lineTo on an empty path
                // would draw from the origin.
                if (started) {
                    path.lineTo(ctm.map(v[0], v[1]));
                } else {
                    start();
                    path.moveTo(ctm.map(v[0], v[1]));
                }
            }
        } else if (token == "c") {
            if (operands(6, v) && usable(ctm.map(v[0], v[1])) && usable(ctm.map(v[2], v[3])) && usable(ctm.map(v[4], v[5]))) {
                if (!started) {
                    start();
                    path.moveTo(ctm.map(v[0], v[1]));
                }
                path.cubicTo(ctm.map(v[0], v[1]), ctm.map(v[2], v[3]), ctm.map(v[4], v[5]));
            }
        } else if (token == "v") {
            if (operands(4, v) && usable(ctm.map(v[0], v[1])) && usable(ctm.map(v[2], v[3]))) {
                // In "v" the current point is the first control point. The path holds mapped
                // coordinates, so it must not go through ctm again.
                const QPointF current = path.currentPosition();
                if (!started) {
                    start();
                    path.moveTo(ctm.map(v[2], v[3]));
                }
                path.cubicTo(current, ctm.map(v[0], v[1]), ctm.map(v[2], v[3]));
            }
        } else if (token == "y") {
            // In "y" the second control point is the end point itself, which is why the last pair
            // is passed twice.
            if (operands(4, v) && usable(ctm.map(v[0], v[1])) && usable(ctm.map(v[2], v[3]))) {
                if (!started) {
                    start();
                    path.moveTo(ctm.map(v[0], v[1]));
                }
                path.cubicTo(ctm.map(v[0], v[1]), ctm.map(v[2], v[3]), ctm.map(v[2], v[3]));
            }
        } else if (token == "h") {
            if (started)
                path.closeSubpath();
        } else if (token == "re") {
            if (operands(4, v) && usable(ctm.map(v[0], v[1])) && usable(ctm.map(v[0] + v[2], v[1] + v[3]))
                && usable(ctm.map(v[0] + v[2], v[1])) && usable(ctm.map(v[0], v[1] + v[3]))) {
                // The corners are mapped one by one because ctm may rotate or skew the rectangle,
                // and then its sides no longer run along the axes.
                start();
                path.moveTo(ctm.map(v[0], v[1]));
                path.lineTo(ctm.map(v[0] + v[2], v[1]));
                path.lineTo(ctm.map(v[0] + v[2], v[1] + v[3]));
                path.lineTo(ctm.map(v[0], v[1] + v[3]));
                path.closeSubpath();
            }
        } else if (token == "cm") {
            if (operands(6, v)) {
                // The new matrix acts on a point first and the old one after it. On a page 800
                // high, "1 0 0 1 10 20 cm" gives e = 10 and f = 20 * -1 + 800 = 780, so the
                // drawing moves right and up.
                const Matrix m = ctm;
                Matrix r;
                r.a = v[0] * m.a + v[1] * m.c;
                r.b = v[0] * m.b + v[1] * m.d;
                r.c = v[2] * m.a + v[3] * m.c;
                r.d = v[2] * m.b + v[3] * m.d;
                r.e = v[4] * m.a + v[5] * m.c + m.e;
                r.f = v[4] * m.b + v[5] * m.d + m.f;
                ctm = r;
            }
        } else if (token == "q") {
            // Bounded like any viewer's graphics-state stack: an endless run of "q" is damage.
            if (saved.size() < 4096)
                saved.push(ctm);
            else
                ++unsaved;
        } else if (token == "Q") {
            // The uncounted "q" are the innermost ones, so their "Q" come first. After 4098 "q"
            // the first two "Q" only lower unsaved, and the third restores a matrix.
            if (unsaved > 0)
                --unsaved;
            else if (!saved.isEmpty())
                ctm = saved.pop();
        } else if (token == "n") {
            // Drops the path unpainted; its points stay in the count.
            path = QPainterPath();
            started = false;
        } else if (token == "f" || token == "F" || token == "f*") {
            // A fill covers an area, so each subpath is closed. The starred and plain operators
            // give the same outline.
            paint(true, true, true);
        } else if (token == "b" || token == "b*") {
            paint(true, true, true);
        } else if (token == "B" || token == "B*") {
            // The outline is also stroked here, so open subpaths stay open: closing them would add
            // a line the page does not draw.
            paint(false, false, true);
        } else if (token == "S") {
            paint(false, false, false);
        } else if (token == "s") {
            paint(true, false, false);
        }
        // Unknown operators get here too, so their operands cannot be taken for those of the next
        // one.
        stack.clear();
    }
}
