#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QStandardItem;
class QStandardItemModel;

// One library entry's cutting parameters. A map of its own name so that tree items can carry it
// inside a QVariant; converts freely to and from QVariantMap.
class CuttingParams : public QVariantMap
{
public:
    CuttingParams() = default;
    CuttingParams(const QVariantMap &map) : QVariantMap(map) {}
};
Q_DECLARE_METATYPE(CuttingParams)

// One description, flattened for merging: "material > thickness > description" is its identity.
struct MergeItem
{
    QString displayName;
    QString material;
    QString thickness;
    QString description;
    CuttingParams params;
    int status = 0; // 0 current, 1 only in the other library, 2 chosen or renamed by a policy

    static MergeItem make(const QString &material, const QString &thickness, const QString &description,
                          const CuttingParams &params, int status = 0);
    void rebuildDisplayName();
};

// The library file side shared by the library window, the merge dialog and the command-line tools:
// the three-level tree, the ".cot" reader and writer, the history file and the merge.
class MaterialLibrary
{
public:
    static constexpr int kParamsRole = Qt::UserRole + 1;
    static constexpr int kMaxPerLevel = 100000;
    static constexpr int kMaxItems = 1000000;
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxHistoryBytes = 1048576;

    struct Entry
    {
        QString name;
        CuttingParams params;
    };
    struct Group // thickness text or title
    {
        QString name;
        QList<Entry> entries;
    };
    struct Material
    {
        QString name;
        QList<Group> groups;
    };
    using Tree = QList<Material>;

    struct ReadResult
    {
        bool ok = false;
        Tree tree;
        QString error; // why the file was refused; empty when ok
    };

    enum class Policy { UseNew, UseCurrent, RenameNew, RenameCurrent };

    // Reads a library file. A missing or empty file is an empty library; a damaged one (unreadable,
    // no "Root/Count", implausible counts, too large) is refused whole so that nothing bound to it
    // can overwrite the original with a partial tree.
    static ReadResult read(const QString &path);
    // Writes the whole tree atomically; false (with the reason) when the file could not be replaced.
    static bool write(const QString &path, const Tree &tree, QString *error = nullptr);

    static Tree fromModel(const QStandardItemModel &model);
    static void toModel(const Tree &tree, QStandardItemModel &model);

    static CuttingParams paramsOf(const QStandardItem *item);
    static void setParams(QStandardItem *item, const CuttingParams &params);
    static void updateIcon(QStandardItem *item, const CuttingParams &params);
    static bool isFillMode(const CuttingParams &params);

    // Thickness text of a level-2 item ("%1 mm", two decimals) and its reverse; ok false for a title.
    static QString thicknessText(double thickness);
    static double parseThickness(const QString &text, bool *ok);

    static QList<MergeItem> toMergeList(const Tree &tree);
    // The merged result for a policy, sorted by display name.
    static QList<MergeItem> merge(const QList<MergeItem> &current, const QList<MergeItem> &other, Policy policy);
    // Groups by material and thickness in ascending order and writes the library layout.
    static bool writeMerged(const QString &path, const QList<MergeItem> &items, QString *error = nullptr);

    // "MaterialLibraryHistory.ini" in the application's MarkConfig folder (created when missing).
    static QString historyPath();
    static QStringList readLibraryList();
    static bool writeLibraryList(const QStringList &paths);

    // A library name typed in a rename, trimmed; empty when the name cannot name a file of its own.
    static QString acceptableLibraryName(const QString &typed);

    static QString ensureCotSuffix(const QString &path);
};
