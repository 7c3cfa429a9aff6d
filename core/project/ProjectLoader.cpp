/*
 * Turns the XML text of a project into graphics items in two phases. load reads the text into a
 * tree of nodes that hold shapes but touch no scene; assemble, or repeated calls of assembleStep,
 * then builds the items and groups of a scene from that tree. A document with many top-level
 * elements is cut between them, read in stretches by separate loaders in parallel and joined in
 * document order; otherwise one reader goes through it. A non-empty m_error stops the reading, and
 * the nodes built so far are deleted. The Result owns its nodes and items until somebody empties
 * its lists.
 */
#include "project/ProjectLoader.h"

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawTextObj/GraphicsTextItem.h"

#include "drawLineObj/GraphicsLineItem.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"
#include "drawobj/LongTagTable.h"
#include "drawscene/DrawScene.h"
#include "dxf/GraphicsDXFShape.h"
#include "records/DrawShape.h"
#include "services/ConfigSettings.h"
#include "services/PoolWork.h"
#include "vector/GraphicsPLTShape.h"
#include "draw3DObj/Graphics3DShape.h"
#include "drawImgObj/GraphicsColorImgShape.h"
#include "drawImgObj/GraphicsImgShape.h"

#include <QDebug>
#include <QFileInfo>

#include <QThread>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <cmath>
#include <malloc.h>
#include <cstring>
#include <vector>

namespace {

// A picture shape kept empty: the operator is told why its file gave nothing (as the shape's read
// found, without reading the file again where it knows).
QString pictureWarning(int line, const QString &path, const QString &known)
{
    const QString why = known.isEmpty() ? GraphicsImgShape::pictureProblem(path) : known;
    // File name and reason go into one arg call, so that a "%3" inside a file name is not taken
    // for the placeholder of the reason.
    return QStringLiteral("Line %1: the picture %2 is missing from the project or cannot be read%3")
        .arg(line)
        .arg(QFileInfo(path).fileName(), why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why));
}

// Used when the setting is absent or is no number. The depth bounds the recursion of loadElement,
// deleteNodes, handOver and assembleNode, hence the upper limit as well.
constexpr int DefaultGroupDepth = 64;
constexpr int LargestGroupDepth = 1000;

// Kind of an element that becomes a GraphicsPLTShape. 0 means such a shape whose kind loadElement
// leaves as constructed; -1 means the name belongs to no such shape and the other element names
// are tried.
int pathKind(QStringView name)
{
    if (name == u"rect")
        return int(DrawShape::rect);
    if (name == u"roundrect")
        return int(DrawShape::rectRound);
    if (name == u"ellipse")
        return int(DrawShape::ellipse);
    if (name == u"bezier")
        return int(DrawShape::bezier);
    if (name == u"polygon")
        return int(DrawShape::polygon);
    if (name == u"polyline")
        return int(DrawShape::polyline);
    if (name == u"plt")
        return 0;
    return -1;
}

// A missing attribute and text such as "12abc" both read as 0, so integer attributes never refuse
// a document.
int toInt(QStringView text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

// Text that is no number reads as 0, as it always has; a number that is not finite is refused.
bool toReal(QStringView text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    *value = ok ? v : 0.0;
    // Text that was no number has become 0.0 by now and passes; what fails here is text that
    // parses as a number without being finite, such as "inf" or "nan".
    return std::isfinite(*value);
}

// Documents with fewer top-level elements are read in one pass: splitting would not pay.
constexpr int kFewestForStretches = 256;

// The four characters XML counts as white space; wider notions of a space would accept text that
// the XML reader refuses.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Position after the '>' that closes the tag opened at `at`, quoted values skipped; -1 when the
// tag does not close.
qsizetype tagEnd(const QByteArray &document, qsizetype at)
{
    const char *d = document.constData();
    const qsizetype n = document.size();
    char quote = 0;
    for (qsizetype i = at + 1; i < n; ++i) {
        const char c = d[i];
        // Inside a quoted value only the same quote character matters: in <a b="x>y'z"> neither
        // the first '>' nor the apostrophe ends anything.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        } else if (c == '<') {
            // A '<' outside quotes means that the tag was never closed. Giving up makes stretches
            // fall back to the one-pass reader, which reports the damage with its line.
            return -1;
        }
    }
    return -1;
}

// Position after marker, searched from `from`; -1 when absent.
qsizetype pastMarker(const QByteArray &document, qsizetype from, const char *marker)
{
    const qsizetype at = document.indexOf(marker, from);
    // The length is added only to a real hit; adding it to -1 would give a position that looks
    // valid.
    return at < 0 ? -1 : at + qsizetype(std::strlen(marker));
}

// Must run on the thread the shape lives in now, because Qt lets an object be pushed to another
// thread but not pulled from one. Items that are no QObject have no thread and need nothing.
void handOverShape(QGraphicsItem *item, QThread *target)
{
    if (auto *object = dynamic_cast<QObject *>(item)) {
        if (object->thread() != target)
            object->moveToThread(target);
    }
}

} // namespace

struct ProjectLoader::Stretch
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qint64 lineBase = 0; // line breaks before begin
};

ProjectLoader::Result::Result(Result &&other) noexcept
{
    *this = std::move(other);
}

// What this result owned is deleted first. The two lists are then exchanged for empty ones, not
// just moved, so that the destructor of other finds nothing to delete and no shape has two owners.
ProjectLoader::Result &ProjectLoader::Result::operator=(Result &&other) noexcept
{
    if (this != &other) {
        discard();
        ok = other.ok;
        error = std::move(other.error);
        warnings = std::move(other.warnings);
        skipped = std::move(other.skipped);
        budgetNote = std::move(other.budgetNote);
        budgetLog = std::move(other.budgetLog);
        budgetTaken = other.budgetTaken;
        sceneRect = other.sceneRect;
        planeType = other.planeType;
        plate = other.plate;
        plateDiam = other.plateDiam;
        nodes = std::exchange(other.nodes, {});
        items = std::exchange(other.items, {});
    }
    return *this;
}

// Deletes whatever is still listed, so code that takes over nodes or items has to empty the list
// it took them from.
ProjectLoader::Result::~Result()
{
    discard();
}

// Covers a result at any stage: before assembly the shapes hang on nodes, afterwards on items, and
// part-way some on each. Both lists end empty, so a second call does nothing.
void ProjectLoader::Result::discard()
{
    deleteNodes(nodes);
    qDeleteAll(items);
    items.clear();
}

ProjectLoader::ProjectLoader(Options options)
    : m_options(std::move(options))
{
}

// A number is brought into the range 1 to 1000: "0" gives 1 and "5000" gives 1000. Text that is no
// number gives the default of 64.
int ProjectLoader::configuredMaxGroupDepth()
{
    const ConfigSettings settings(QStringLiteral("project.ini"));
    bool ok = false;
    const int depth = settings.Get(QStringLiteral("load"), QStringLiteral("maxGroupDepth"), DefaultGroupDepth).toInt(&ok);
    return ok ? qBound(1, depth, LargestGroupDepth) : DefaultGroupDepth;
}

// Deletes the shapes of a whole tree, members included. A node whose shape assembleNode has taken
// holds null there, which delete ignores, so a partly assembled tree can be passed.
void ProjectLoader::deleteNodes(QList<Node> &nodes)
{
    for (Node &node : nodes) {
        delete node.shape;
        deleteNodes(node.members);
    }
    nodes.clear();
}

// Polled between elements. It records the stop as an error, so the callers drop their nodes on the
// same path as for a damaged document.
bool ProjectLoader::stopped()
{
    if (m_options.stop && m_options.stop->load()) {
        m_error = QStringLiteral("The load was stopped.");
        return true;
    }
    return false;
}

// Any early return leaves result.ok as constructed and the reason in result.error. The nodes are
// given to the result only at the very end, after the last check that can fail.
ProjectLoader::Result ProjectLoader::load(const QByteArray &source)
{
    Result result;
    m_warnings.clear();
    m_skipped.clear();
    m_skippedAt[0].clear();
    m_skippedAt[1].clear();
    m_documentSize = source.size();
    QByteArray document = source;
    LongTagTable longTags;
    if (!longTags.prepare(document, &result.error))
        return result;
    // Stays in force until load returns, since shapes are read under it. loadStretches hands the
    // same table to the readers of the stretches.
    const LongTagTable::Scope longTagScope(&longTags);
    // Four stretches for each thread even out the work: with 8 threads 32 are wanted, so a thread
    // that drew a light stretch takes another while a heavy one is still being read.
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const QList<Stretch> parts = m_options.parallel && threads > 1 ? stretches(document, 4 * threads)
                                                                   : QList<Stretch>();
    // Read in stretches, the document's head is all this reader needs: it would decode the whole
    // text at once otherwise.
    QXmlStreamReader xml(parts.size() > 1 ? document.first(parts.first().begin) : document);
    while (!xml.atEnd() && !xml.isStartElement()) {
        xml.readNext();
        // Entities are never expanded: a document that declares any is refused.
        if (xml.isDTD() && !xml.entityDeclarations().isEmpty()) {
            result.error = QStringLiteral("The project document declares entities.");
            return result;
        }
    }
    // Refuses damaged text, a document without an element and a root element of another name; only
    // damage has a reader's message to pass on.
    if (xml.hasError() || !xml.isStartElement() || xml.name() != u"canvas") {
        result.error = xml.hasError() ? xml.errorString() : QStringLiteral("The project document has no canvas.");
        return result;
    }
    const QXmlStreamAttributes a = xml.attributes();
    double width = 0, height = 0;
    const bool finite = toReal(a.value(QLatin1String("width")), &width)
                        && toReal(a.value(QLatin1String("height")), &height)
                        && toReal(a.value(QLatin1String("plateDiam")), &result.plateDiam);
    if (!finite) {
        result.error = QStringLiteral("The canvas element has a size or plate diameter that is not a finite number.");
        return result;
    }
    result.sceneRect = QRectF(0, 0, width, height);
    result.planeType = toInt(a.value(QLatin1String("planeType")));
    result.plate = toInt(a.value(QLatin1String("plate")));

    LoadBudget budget(m_options.budget);
    const LoadBudget::Scope budgetScope(&budget);
    QList<Node> nodes;
    // The same condition decided above how much text xml was given. Both must agree: with more
    // than one stretch xml holds only the head, and loadOnePass would find no items in it.
    if (parts.size() > 1) {
        if (loadStretches(document, parts, &longTags, &nodes)) {
            // The canvas end tag and whatever follows it.
            const qsizetype end = parts.last().end;
            // The remaining text starts with the canvas end tag, so a start tag is put in front to
            // balance it. Reading on to the end finds damage behind the last item, which no
            // stretch contains.
            QXmlStreamReader tail(QByteArrayLiteral("<canvas>") + document.sliced(end));
            while (!tail.atEnd() && !tail.hasError())
                tail.readNext();
            if (tail.hasError()) {
                const qint64 line = QByteArrayView(document.constData(), end).count('\n') + tail.lineNumber();
                m_error = QStringLiteral("Line %1: %2").arg(line).arg(tail.errorString());
            }
        }
        if (m_error.isEmpty() && budget.spent()) {
            // Which items a spent budget leaves out follows the document's order, not the order in
            // which the stretches happened to be read: the document is read again in one pass.
            deleteNodes(nodes);
            // What the stretches built went back to the pool threads' heaps: return it first, or
            // the second reading comes on top of it.
            malloc_trim(0);
            budget.reset();
            // Entity declarations need no second check here, since the first reader went through
            // the same text before the canvas. loadCanvas also clears warnings and skips, so
            // nothing is counted twice.
            QXmlStreamReader whole(document);
            while (!whole.atEnd() && !whole.isStartElement())
                whole.readNext();
            nodes = loadOnePass(&whole);
        }
    } else {
        nodes = loadOnePass(&xml);
    }
    // Catches a stop requested after the last element was read; the call sets m_error, which the
    // next test looks at.
    if (m_error.isEmpty())
        stopped();
    if (!m_error.isEmpty()) {
        deleteNodes(nodes);
        result.error = m_error;
        return result;
    }
    // Done while still on the thread that holds the shapes, which is the one that may move them.
    handOver(nodes);
    result.warnings = m_warnings;
    // Warnings kept on nodes are added after those collected directly, so the list as a whole is
    // not sorted by line.
    collectWarnings(nodes, &result.warnings);
    result.skipped = m_skipped;
    result.budgetNote = budget.note();
    result.budgetLog = budget.logLine();
    result.budgetTaken = budget.takenAll();
    result.nodes = std::move(nodes);
    result.ok = true;
    return result;
}

// Expects the reader on the canvas start tag. Returns no nodes once m_error is set, whether
// loadCanvas set it or the text behind the canvas was damaged.
QList<ProjectLoader::Node> ProjectLoader::loadOnePass(QXmlStreamReader *xml)
{
    QList<Node> nodes = loadCanvas(xml);
    // Reading to the end also catches damage after the canvas element.
    while (m_error.isEmpty() && !xml->atEnd() && !xml->hasError())
        xml->readNext();
    if (m_error.isEmpty() && xml->hasError())
        m_error = QStringLiteral("Line %1: %2").arg(xml->lineNumber()).arg(xml->errorString());
    if (!m_error.isEmpty())
        deleteNodes(nodes);
    return nodes;
}

// Finds the cuts by a scan of bytes that builds nothing. This works in UTF-8 because '<', '>' and
// quotes never occur within a longer character. An empty list is no error: it sends the document
// to the one-pass reader, which judges it.
QList<ProjectLoader::Stretch> ProjectLoader::stretches(const QByteArray &document, int wanted)
{
    const char *d = document.constData();
    const qsizetype n = document.size();
    // Steps over a UTF-8 byte order mark, which would otherwise count as unknown text before the
    // canvas.
    qsizetype i = n >= 3 && uchar(d[0]) == 0xEF && uchar(d[1]) == 0xBB && uchar(d[2]) == 0xBF ? 3 : 0;
    qsizetype body = -1;
    while (i >= 0 && i < n && body < 0) {
        if (isSpace(d[i])) {
            ++i;
            continue;
        }
        const QByteArrayView rest(d + i, n - i);
        if (rest.startsWith("<?")) {
            const qsizetype e = pastMarker(document, i + 2, "?>");
            const QByteArrayView pi(d + i, e < 0 ? 0 : e - i);
            // Stretches are read as UTF-8.
            if (e < 0 || (pi.startsWith("<?xml") && pi.contains("encoding") && !pi.contains("UTF-8")
                          && !pi.contains("utf-8")))
                return {};
            i = e;
        } else if (rest.startsWith("<!--")) {
            i = pastMarker(document, i + 4, "-->");
        } else if (rest.startsWith("<!DOCTYPE")) {
            const qsizetype e = tagEnd(document, i);
            // Declarations inside the doctype would have to reach every stretch.
            if (e < 0 || QByteArrayView(d + i, e - i).contains('['))
                return {};
            i = e;
        } else if (rest.startsWith("<canvas") && rest.size() > 7 && (isSpace(rest[7]) || rest[7] == '>')) {
            // A self-closing canvas has nothing to cut. One that declares namespaces is left
            // whole, because the plain <canvas> put around a stretch would lack the declarations.
            const qsizetype e = tagEnd(document, i);
            if (e < 0 || d[e - 2] == '/' || QByteArrayView(d + i, e - i).contains("xmlns"))
                return {};
            body = e;
        } else {
            return {};
        }
    }
    if (body < 0)
        return {};

    // Ends of the top-level elements; anything unusual is left to the one-pass reader.
    QList<qsizetype> ends;
    // Number of open elements below canvas. Names are not compared here; the XML reader of each
    // stretch finds mismatched tags.
    int depth = 0;
    qsizetype bodyEnd = -1;
    i = body;
    while (bodyEnd < 0) {
        const qsizetype lt = document.indexOf('<', i);
        if (lt < 0)
            return {};
        const QByteArrayView rest(d + lt, n - lt);
        // Comments and CDATA sections are jumped over whole, since a '<' inside them opens no
        // element. Comments come before the general "<!" test, which gives up.
        if (rest.startsWith("<!--")) {
            i = pastMarker(document, lt + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = pastMarker(document, lt + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = pastMarker(document, lt + 2, "?>");
        } else if (rest.startsWith("<!")) {
            return {};
        } else {
            i = tagEnd(document, lt);
            if (i < 0)
                return {};
            if (d[lt + 1] == '/') {
                // An end tag with nothing open is the one of canvas itself. One that brings the
                // depth back to 0 closes a top-level element, and the position after it is a
                // possible cut.
                if (depth == 0)
                    bodyEnd = lt;
                else if (--depth == 0)
                    ends.append(i);
            } else if (d[i - 2] == '/') {
                if (depth == 0)
                    ends.append(i);
            } else {
                ++depth;
            }
        }
        if (i < 0)
            return {};
    }
    if (ends.size() < kFewestForStretches || wanted < 2)
        return {};

    // Least size of a stretch in bytes; the lower bound of 1 keeps tiny elements from giving 0.
    const qsizetype share = qMax<qsizetype>(1, (bodyEnd - body) / wanted);
    QList<Stretch> parts;
    Stretch part;
    part.begin = body;
    part.lineBase = QByteArrayView(d, body).count('\n');
    for (qsizetype end : std::as_const(ends)) {
        // Cuts at the first element end that fills the share. With a share of 100, body at 0 and
        // ends at 60, 130, 200 and 260, the only cut is at 130: 200 is just 70 further, and the
        // last end is left to the final stretch.
        if (end - part.begin < share || end == ends.last())
            continue;
        part.end = end;
        parts.append(part);
        // Counts only the breaks within the stretch just closed, so the whole document is counted
        // once. The copy in parts keeps the old value, which belongs to its own begin.
        part.lineBase += QByteArrayView(d + part.begin, end - part.begin).count('\n');
        part.begin = end;
    }
    // The final stretch runs to the canvas end tag, so comments or damage behind the last element
    // are still read by somebody.
    part.end = bodyEnd;
    parts.append(part);
    return parts;
}

// Returns true with the nodes appended in document order, or false with m_error set and nodes
// emptied. Which stretch finishes first has no influence on either.
bool ProjectLoader::loadStretches(const QByteArray &document, const QList<Stretch> &parts,
                                  const LongTagTable *longTags, QList<Node> *nodes)
{
    struct Part
    {
        QList<Node> nodes;
        QString error;
        QStringList warnings;
        QList<Skipped> skipped;
    };
    QThread *reader = QThread::currentThread();
    Options options = m_options;
    // The part loaders must not call progress, as they may run on pool threads; it is told below,
    // in bytes of finished stretches.
    options.progress = nullptr;
    options.target = reader;
    std::atomic<int> *skipsLogged = m_skipsLogged;
    LoadBudget *budget = LoadBudget::current();
    const auto readPart = [&document, longTags, &options, skipsLogged, budget](const Stretch &stretch) {
        // Table and budget are entered anew for each stretch, which may run on another thread than
        // load. The budget is the one shared object, so the stretches together draw on a single
        // allowance.
        const LongTagTable::Scope scope(longTags);
        const LoadBudget::Scope budgetScope(budget);
        ProjectLoader loader(options);
        loader.m_lineBase = stretch.lineBase;
        // One shared counter, so that the limit on logged skips holds for the whole document and
        // not for each stretch.
        loader.m_skipsLogged = skipsLogged;
        QByteArray text;
        // The 17 bytes are the 8 of "<canvas>" and the 9 of "</canvas>". Neither adds a line
        // break, so line numbers within the stretch stay right.
        text.reserve(stretch.end - stretch.begin + 17);
        text.append("<canvas>").append(QByteArrayView(document).sliced(stretch.begin, stretch.end - stretch.begin));
        text.append("</canvas>");
        QXmlStreamReader xml(text);
        xml.readNextStartElement();
        Part part;
        part.nodes = loader.loadCanvas(&xml);
        part.error = loader.m_error;
        part.warnings = loader.m_warnings;
        part.skipped = loader.m_skipped;
        // The shapes go to the reading thread, which hands them on or deletes them.
        loader.handOver(part.nodes);
        return part;
    };
    // The stretches are read on this thread and the free pool threads: this may run on the pool
    // itself, so it never waits for queued pool work. Progress is told from this thread only.
    std::vector<Part> read(size_t(parts.size()));
    const qsizetype total = parts.last().end - parts.first().begin;
    std::atomic<qsizetype> doneBytes{0};
    PoolWork::forChunks(parts.size(), 1, [&](qsizetype from, qsizetype) {
        const Stretch &stretch = parts.at(from);
        read[size_t(from)] = readPart(stretch);
        // fetch_add returns the sum before the addition, so the own share is added again: 300
        // bytes done and a stretch of 100 give 400, which is 40 percent of 1000.
        const qsizetype done = doneBytes.fetch_add(stretch.end - stretch.begin) + stretch.end - stretch.begin;
        if (m_options.progress && total > 0 && QThread::currentThread() == reader) {
            const int percent = int(100 * done / total);
            if (percent != m_lastPercent) {
                m_lastPercent = percent;
                m_options.progress(percent);
            }
        }
    });
    // The stretch that finished last may have run on a pool thread, where nothing is told, so the
    // final 100 is made up for here.
    if (m_options.progress && total > 0 && m_lastPercent != 100) {
        m_lastPercent = 100;
        m_options.progress(100);
    }
    m_error.clear();
    // Goes through the slots in document order, so the error reported is that of the earliest
    // damaged stretch. Nodes of stretches from there on are deleted at once, those already
    // appended after the loop.
    for (Part &part : read) {
        if (m_error.isEmpty() && !part.error.isEmpty())
            m_error = part.error;
        if (m_error.isEmpty()) {
            for (Node &node : part.nodes)
                nodes->append(std::move(node));
            m_warnings += part.warnings;
            for (const Skipped &more : std::as_const(part.skipped))
                countSkipped(more);
        } else {
            deleteNodes(part.nodes);
        }
    }
    if (!m_error.isEmpty())
        deleteNodes(*nodes);
    return m_error.isEmpty();
}

// Reads the children of the canvas element on which the reader stands. The lists are cleared at
// the start because load may read the same document twice.
QList<ProjectLoader::Node> ProjectLoader::loadCanvas(QXmlStreamReader *xml)
{
    m_error.clear();
    m_warnings.clear();
    m_skipped.clear();
    m_skippedAt[0].clear();
    m_skippedAt[1].clear();
    QList<Node> nodes;
    while (m_error.isEmpty() && !stopped() && xml->readNextStartElement()) {
        Node node;
        if (loadElement(xml, 0, &node))
            nodes.append(std::move(node));
        if (m_options.progress && m_documentSize > 0) {
            // An estimate, as characters read are set against a size in bytes; hence the bound
            // when it is passed on. Loaders of stretches have no progress function and skip this.
            const int percent = int(100 * xml->characterOffset() / m_documentSize);
            if (percent != m_lastPercent) {
                m_lastPercent = percent;
                m_options.progress(qBound(0, percent, 100));
            }
        }
    }
    // readNextStartElement returns false both at the end of canvas and on damaged XML; only this
    // test tells them apart. It also covers damage met inside a group, which loadElement does not
    // look for.
    if (m_error.isEmpty() && xml->hasError())
        m_error = QStringLiteral("Line %1: %2").arg(m_lineBase + xml->lineNumber()).arg(xml->errorString());
    if (!m_error.isEmpty())
        deleteNodes(nodes);
    return nodes;
}

// True only for a group with at least one member. An element that gave a shape instead returns
// false, and that shape stays in the node, still owned by the caller.
bool ProjectLoader::loadGroupFromXML(QXmlStreamReader *xml, Node *group)
{
    m_error.clear();
    m_skipped.clear();
    m_skippedAt[0].clear();
    m_skippedAt[1].clear();
    return loadElement(xml, 0, group) && !group->shape;
}

// Fills node from the element on which the reader stands; false when the element gave nothing
// (an empty group) or was refused (m_error says why).
bool ProjectLoader::loadElement(QXmlStreamReader *xml, int depth, Node *node)
{
    const QString name = xml->name().toString();
    node->line = m_lineBase + xml->lineNumber();
    const bool inGroup = depth > 0;
    if (name == QLatin1String("group")) {
        // Depth counts from 0: a limit of 64 accepts groups at depths 0 to 63 and refuses one
        // inside the 64th. Without it, the nesting in the document would set the depth of the
        // recursion.
        if (depth >= m_options.maxGroupDepth) {
            m_error = QStringLiteral("Line %1: groups are nested deeper than the limit of %2 levels.")
                          .arg(node->line)
                          .arg(m_options.maxGroupDepth);
            return false;
        }
        // The attributes are only stored; assembleNode applies them once the group exists with its
        // members.
        node->placement = xml->attributes();
        // Relies on each member leaving the reader at its own end tag. A shape that stopped
        // earlier would have its remaining children read as members of this group.
        while (m_error.isEmpty() && !stopped() && xml->readNextStartElement()) {
            Node member;
            if (loadElement(xml, depth + 1, &member))
                node->members.append(std::move(member));
        }
        if (!m_error.isEmpty()) {
            deleteNodes(node->members);
            return false;
        }
        // A group without members carries nothing that could be lost.
        return !node->members.isEmpty();
    }
    if (inGroup && name == QLatin1String("delay"))
        return skip(xml, name, true);
    // Taken before loadFromXml moves the reader on; ItemName::read needs these attributes at the
    // end.
    const QXmlStreamAttributes attributes = xml->attributes();
    if (!toReal(attributes.value(QLatin1String("z")), &node->z)) {
        m_error = QStringLiteral("Line %1: the \"%2\" element's stacking value is not a finite number.")
                      .arg(node->line)
                      .arg(name);
        return false;
    }
    GraphicsItem *shape = nullptr;
    const int kind = pathKind(name);
    if (kind >= 0) {
        auto *plt = new GraphicsPLTShape(QString(), false, QPainterPath(), nullptr);
        if (kind > 0)
            plt->setKind(kind);
        plt->setSourceFolder(m_options.sourceFolder);
        // Kept inside groups too: dropping it there would lose the corner radius setting.
        if (kind == int(DrawShape::rectRound)) {
            double round = 0;
            if (!toReal(attributes.value(QLatin1String("round")), &round)) {
                delete plt;
                m_error = QStringLiteral("Line %1: the \"roundrect\" element's corner ratio is not a finite number.")
                              .arg(node->line);
                return false;
            }
            // Optional, so that a ratio of 0 is still applied and other shapes never get the
            // property. A missing attribute also reads as 0.
            node->round = round;
        }
        shape = plt;
    } else if (name == QLatin1String("line")) {
        shape = new GraphicsLineItem(nullptr);
        shape->setKind(int(DrawShape::line));
    } else if (name == QLatin1String("delay")) {
        shape = new GraphicsDelayShape(0, true, nullptr);
    } else if (name == QLatin1String("text")) {
        shape = new GraphicsTextItem(s_textParam(), nullptr);
    } else if (name == QLatin1String("dxf")) {
        auto *dxf = new GraphicsDXFShape(QString(), false, nullptr);
        dxf->setSourceFolder(m_options.sourceFolder);
        shape = dxf;
    } else if (name == QLatin1String("img")) {
        auto *img = new GraphicsImgShape(QString(), false, nullptr);
        img->setSourceFolder(m_options.sourceFolder);
        shape = img;
    } else if (name == QLatin1String("ColorImg")) {
        auto *cimg = new GraphicsColorImgShape(QString(), false, nullptr);
        cimg->setSourceFolder(m_options.sourceFolder);
        shape = cimg;
    } else if (name == QLatin1String("model3D")) {
        shape = new Graphics3DShape({}, 0, 0.0f, false, nullptr, {});
    } else if (name == QLatin1String("barcode")) {
        shape = new GraphicsBarcode(s_barCodeParam(), nullptr);
    } else if (name == QLatin1String("qrcode")) {
        shape = new GraphicsQRcode(qrCodeParam(), nullptr);
    } else {
        return skip(xml, name, false);
    }
    // A shape that cannot read its element fails the whole load. A missing or unreadable source
    // file, checked below, only gives a warning and keeps the shape.
    if (!shape->loadFromXml(xml)) {
        const QString why = shape->loadError();
        m_error = QStringLiteral("Line %1: the \"%2\" element could not be read%3")
                      .arg(node->line)
                      .arg(name, why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why);
        delete shape;
        return false;
    }
    if (auto *plt = dynamic_cast<GraphicsPLTShape *>(shape)) {
        // The shape stays, with its file named, so that saving keeps it; the outline is missing.
        const auto status = plt->sourceStatus();
        if (status == GraphicsPLTShape::SourceStatus::FileMissing || status == GraphicsPLTShape::SourceStatus::FileUnreadable)
            m_warnings.append(QStringLiteral("Line %1: %2").arg(node->line).arg(plt->sourceError()));
    }
    // A drawing that cannot be read (a DWG, a file not packed) keeps its shape and settings.
    if (auto *dxf = dynamic_cast<GraphicsDXFShape *>(shape)) {
        // Kept on the node, so it travels with the shape out of a stretch; collectWarnings gathers
        // it once all nodes are joined.
        if (dxf->sourceStatus() != GraphicsDXFShape::SourceStatus::Ok && !dxf->sourceError().isEmpty())
            node->warning = QStringLiteral("Line %1: %2: %3").arg(node->line).arg(dxf->getFilePath(), dxf->sourceError());
    }
    if (auto *cimg = dynamic_cast<GraphicsColorImgShape *>(shape)) {
        // An empty path gives no warning: a shape that names no file has none that could be
        // missing.
        if (cimg->image().isNull() && !cimg->getFilePath().isEmpty())
            m_warnings.append(pictureWarning(node->line, cimg->getFilePath(), cimg->readProblem()));
    }
    if (auto *img = dynamic_cast<GraphicsImgShape *>(shape)) {
        // Kept as an empty shape naming its file, so that saving keeps it.
        if (img->image().isNull() && !img->getFilePath().isEmpty())
            m_warnings.append(pictureWarning(node->line, img->getFilePath(), img->readProblem()));
    }
    // A code whose content cannot be encoded stays, with its content, to be corrected.
    QString codeError;
    if (const auto *bar = dynamic_cast<GraphicsBarcode *>(shape))
        codeError = bar->sourceError();
    else if (const auto *qr = dynamic_cast<GraphicsQRcode *>(shape))
        codeError = qr->sourceError();
    if (!codeError.isEmpty())
        m_warnings.append(QStringLiteral("Line %1: %2").arg(node->line).arg(codeError));
    ItemName::read(shape, attributes);
    node->shape = shape;
    return true;
}

// Returns false, meaning no node, without setting m_error, so the load goes on. The element is
// read to its end tag, children included, and the next sibling follows.
bool ProjectLoader::skip(QXmlStreamReader *xml, const QString &name, bool inGroup)
{
    // The loader's caller logs the tally; the first few are named here with their line.
    if (m_skipsLogged->fetch_add(1, std::memory_order_relaxed) < kMaxLoggedSkips)
        qWarning().noquote() << "project/ProjectLoader.cpp ProjectLoader::loadElement: line" << m_lineBase + xml->lineNumber()
                             << (inGroup ? "leaves out a group member" : "leaves out an element of no known kind") << name;
    countSkipped({name, inGroup, 1});
    xml->skipCurrentElement();
    return false;
}

// Adds up skips by element name, separately for group members that are left out. The hash maps a
// name to its index in m_skipped, which keeps the order of first appearance. Serves single skips
// and the tallies of stretches alike: 3 of one name from one stretch and 2 from another become one
// entry of 5.
void ProjectLoader::countSkipped(const Skipped &more)
{
    QHash<QString, qsizetype> &at = m_skippedAt[more.inGroup ? 1 : 0];
    auto it = at.constFind(more.element);
    if (it == at.constEnd()) {
        // Past the bound, further kinds share one entry without a name.
        const QString name = at.size() < kMaxSkippedKinds ? more.element : QString();
        it = at.constFind(name);
        if (it == at.constEnd()) {
            it = at.insert(name, m_skipped.size());
            // Starts at 0, since the count is added below for new and known entries alike.
            m_skipped.append({name, more.inGroup, 0});
        }
    }
    m_skipped[it.value()].count += more.count;
}

void ProjectLoader::collectWarnings(const QList<Node> &nodes, QStringList *warnings)
{
    for (const Node &node : nodes) {
        if (!node.warning.isEmpty())
            warnings->append(node.warning);
        collectWarnings(node.members, warnings);
    }
}

// Without a target the shapes stay on the thread that read them. Groups have no shape of their own
// yet, so only their members are visited.
void ProjectLoader::handOver(const QList<Node> &nodes)
{
    if (!m_options.target)
        return;
    for (const Node &node : nodes) {
        if (node.shape)
            handOverShape(node.shape, m_options.target);
        handOver(node.members);
    }
}

QGraphicsItem *ProjectLoader::assembleNode(Node &node, DrawScene *scene, QString *error)
{
    // The shape leaves the node here, so deleting the nodes later cannot delete an item already
    // handed out.
    if (QGraphicsItem *shape = std::exchange(node.shape, nullptr)) {
        shape->setZValue(node.z);
        if (node.round)
            dynamic_cast<QObject *>(shape)->setProperty("round", *node.round);
        return shape;
    }
    QList<QGraphicsItem *> members;
    for (Node &member : node.members) {
        // After an error no further members are built; their nodes keep their shapes for the
        // deleteNodes call below.
        QGraphicsItem *item = error->isEmpty() ? assembleNode(member, scene, error) : nullptr;
        if (item)
            members.append(item);
    }
    deleteNodes(node.members); // those after a refused member
    // Null without an error means that nothing came of the members, and the caller leaves the
    // group out. With an error, the members already built belong to no group yet and are deleted
    // here.
    if (!error->isEmpty() || members.isEmpty()) {
        qDeleteAll(members);
        return nullptr;
    }
    // The group must exist before its placement can be applied, so a placement that is refused
    // costs the finished group.
    GraphicsItemGroup *group = scene->createGroup(members, false);
    if (!group->loadPlacement(node.placement)) {
        *error = QStringLiteral("Line %1: the group's placement is not usable.").arg(node.line);
        delete group;
        return nullptr;
    }
    return group;
}

bool ProjectLoader::assemble(Result &result, DrawScene *scene)
{
    qsizetype next = 0;
    // A deadline that never expires makes a single step build everything.
    return assembleStep(result, scene, &next, QDeadlineTimer(QDeadlineTimer::Forever));
}

// Call it again with the same next, which starts at 0, until result.nodes is empty. True means
// only that nothing failed, not that all is built.
bool ProjectLoader::assembleStep(Result &result, DrawScene *scene, qsizetype *next, const QDeadlineTimer &deadline)
{
    QString error;
    while (*next < result.nodes.size() && error.isEmpty()) {
        if (QGraphicsItem *item = assembleNode(result.nodes[*next], scene, &error))
            result.items.append(item);
        ++*next;
        // Tested after an item, so even an expired deadline lets one through and repeated calls
        // always come to an end. A large group counts as one item and is not interrupted.
        if (deadline.hasExpired())
            break;
    }
    if (!error.isEmpty()) {
        // One refused group drops everything, including items built in earlier steps, so the
        // caller must not hold on to pointers from result.items.
        result.discard(); // members of a refused group, whatever came after it, and what was built
        result.ok = false;
        result.error = error;
        return false;
    }
    if (*next >= result.nodes.size())
        deleteNodes(result.nodes); // every shape was taken: only the records go
    return true;
}
