#pragma once

#include "services/LoadBudget.h"

#include <QByteArray>
#include <QHash>
#include <QDeadlineTimer>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <atomic>
#include <functional>
#include <optional>

class DrawScene;
class GraphicsItemGroup;
class LongTagTable;
class QGraphicsItem;
class QThread;
class QXmlStreamReader;

// Reading side of the ".prj" document, in two steps. load() parses on any thread and builds the
// shapes as unparented objects that no scene or other thread knows; groups, stacking and
// properties are only recorded. assemble() then runs on the thread of the scene the items join:
// it creates the groups and sets what load() recorded. An element of no known kind, or a kind that
// cannot be a group member inside a group, is left out with its content and counted; anything else
// that cannot be built refuses the whole load, naming the element.
class ProjectLoader
{
public:
    struct Options
    {
        int maxGroupDepth = 64;  // groups inside groups, the outermost counting as one
        QString sourceFolder;    // where the project's files were unpacked; empty: paths stay
        QThread *target = nullptr; // thread the shapes are handed to; null: the loading thread
        const std::atomic<bool> *stop = nullptr; // set from elsewhere to give up between elements
        std::function<void(int)> progress; // percent of the document read
        // Large documents are read in stretches of whole top-level elements on the global pool;
        // false reads every document in one pass on the calling thread.
        bool parallel = true;
        // What the whole document may lay out and decode (see LoadBudget).
        LoadBudget::Limits budget = LoadBudget::defaults();
    };

    // One top-level item or group member: a shape, or a group of members.
    struct Node
    {
        QGraphicsItem *shape = nullptr; // null for a group
        QXmlStreamAttributes placement; // the group element's attributes
        qint64 line = 0;
        double z = 0;
        std::optional<double> round;    // corner ratio of a rounded rectangle
        QString warning;                // what loaded only in part (a drawing file not readable)
        QList<Node> members;
    };

    // Elements of one kind left out, counted.
    struct Skipped
    {
        QString element;
        bool inGroup = false; // a kind that is left out only as a group member
        int count = 0;
        bool operator==(const Skipped &o) const = default;
    };
    // Kinds told apart by name; the elements of further kinds are counted under an empty name.
    static constexpr int kMaxSkippedKinds = 1000;
    // Elements left out that are logged one by one; the rest are only counted.
    static constexpr int kMaxLoggedSkips = 20;

    // Owns the shapes it holds until they are taken; move-only.
    struct Result
    {
        Result() = default;
        Result(Result &&other) noexcept;
        Result &operator=(Result &&other) noexcept;
        Result(const Result &) = delete;
        Result &operator=(const Result &) = delete;
        ~Result();
        // Deletes what was not taken; must run on the thread that owns the shapes.
        void discard();

        bool ok = false;
        QString error;              // why nothing was loaded
        QStringList warnings;       // what loaded without its content (a packed file missing or unreadable)
        QList<Skipped> skipped;     // what was left out
        QString budgetNote;         // what the budget kept without content, for the operator (LoadBudget::note)
        QString budgetLog;          // the same for the log
        LoadBudget::Limits budgetTaken{}; // what the items kept of each kind of the budget
        QRectF sceneRect;
        int planeType = 0;
        int plate = 0;
        double plateDiam = 0;
        QList<Node> nodes;            // from load(), until assemble()
        QList<QGraphicsItem *> items; // from assemble(), bottom first, until taken
    };

    ProjectLoader() = default;
    explicit ProjectLoader(Options options);

    // Group depth from the "load/maxGroupDepth" setting of "project.ini", 64 when unset; clamped
    // to 1..1000 since the reader descends once per level.
    static int configuredMaxGroupDepth();

    // Parses a whole document: an XML error, an entity declaration, a root other than "canvas",
    // an unknown element or one that does not load, a group nested too deep or a canvas value that
    // is not a finite number refuses it with the reason and deletes what was built.
    Result load(const QByteArray &document);
    // Creates the recorded groups with the scene's createGroup and sets the recorded values;
    // result.items then holds the top-level items. On the scene's thread; false (and the result
    // emptied) when a group's placement is refused.
    static bool assemble(Result &result, DrawScene *scene);
    // The same in steps: builds the nodes from *next on into result.items until the deadline
    // passes (at least one each call) and advances *next; done when *next reaches the node count.
    // False (and the result emptied) when a group's placement is refused.
    static bool assembleStep(Result &result, DrawScene *scene, qsizetype *next, const QDeadlineTimer &deadline);

    // The items of the "canvas" element on which the reader stands.
    QList<Node> loadCanvas(QXmlStreamReader *xml);
    // The group element on which the reader stands; false when it was refused or has no member.
    bool loadGroupFromXML(QXmlStreamReader *xml, Node *group);
    // Why the last loadCanvas or loadGroupFromXML gave up, or empty.
    QString error() const { return m_error; }
    // Codes that could not be regenerated, one line each, in document order.
    QStringList warnings() const { return m_warnings; }
    // Elements the last loadCanvas or loadGroupFromXML left out.
    QList<Skipped> skipped() const { return m_skipped; }
    // Adds the shapes of nodes (members included) that loaded without their file, in document order.
    static void collectWarnings(const QList<Node> &nodes, QStringList *warnings);
    // Builds one recorded group and its members; null when the placement is refused (the members
    // are then deleted too).
    static QGraphicsItem *assembleNode(Node &node, DrawScene *scene, QString *error);
    static void deleteNodes(QList<Node> &nodes);

private:
    struct Stretch;
    // Byte ranges of the canvas body, each of whole top-level elements; empty when the document
    // is small or holds anything the one-pass reader should judge (internal DTD subset, another
    // encoding, namespaces, damage).
    static QList<Stretch> stretches(const QByteArray &document, int wanted);
    // Reads the canvas body in stretches on the pool; false with m_error as the one-pass read
    // would give it.
    bool loadStretches(const QByteArray &document, const QList<Stretch> &parts,
                       const LongTagTable *longTags, QList<Node> *nodes);
    // The canvas body in one pass from a reader standing on the canvas element, and the rest.
    QList<Node> loadOnePass(QXmlStreamReader *xml);
    bool loadElement(QXmlStreamReader *xml, int depth, Node *node);
    // Leaves out the element on which the reader stands, with its content; false.
    bool skip(QXmlStreamReader *xml, const QString &name, bool inGroup);
    bool stopped();
    void handOver(const QList<Node> &nodes);
    // Counts more in m_skipped, kinds in the order they first came, in constant time.
    void countSkipped(const Skipped &more);

    Options m_options;
    QString m_error;
    QStringList m_warnings;
    QList<Skipped> m_skipped;
    QHash<QString, qsizetype> m_skippedAt[2]; // index in m_skipped by name, at top level and in groups
    std::atomic<int> m_ownSkipsLogged{0};
    std::atomic<int> *m_skipsLogged = &m_ownSkipsLogged; // shared by the readers of one document
    qint64 m_documentSize = 0;
    qint64 m_lineBase = 0; // lines of the document before the text being read
    int m_lastPercent = -1;
};
