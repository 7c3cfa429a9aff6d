/*
 * Moves a material library between three forms: the INI-format library file, a Tree of plain
 * values and the rows of a QStandardItemModel. read() builds a Tree from a file and toModel()
 * turns it into rows; on the way back fromModel() takes a Tree from the rows and write() stores
 * it. For a merge, toMergeList() flattens a tree into a list, merge() settles the names that two
 * such lists share and writeMerged() groups the result again. Both writers go through
 * writeChecked() and must keep to the key layout that read() expects. The list of library paths
 * lives apart, in a history file of its own.
 */
#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"
#include "FileSuffix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char *kSource = "GeneralWidget.cpp/MaterialLibrary.cpp";

QString statusName(QSettings::Status status)
{
    switch (status) {
    case QSettings::NoError: return QStringLiteral("NoError");
    case QSettings::AccessError: return QStringLiteral("AccessError");
    case QSettings::FormatError: return QStringLiteral("FormatError");
    }
    // A status outside the three cases is given as its number, so the log and the error text still
    // say something.
    return QString::number(int(status));
}

// Values that mean the same on every machine; anything else in a travelling file is dropped.
bool isPlainValue(const QVariant &value)
{
    // Lists, nested maps and invalid values end in the default branch, and plainParams() drops
    // them. A parameter of a new type has to be added here, or it is written to the file but gone
    // after the next read.
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

CuttingParams plainParams(const QVariant &stored, const QString &where)
{
    // A stored value that cannot be turned into a map gives an empty one, so such an entry is read
    // without parameters and the file is not refused.
    QVariantMap map = stored.toMap();
    // The usual map is all plain and is kept as read, without a copy.
    if (std::all_of(map.cbegin(), map.cend(), isPlainValue))
        return CuttingParams(map);
    for (auto it = map.begin(); it != map.end();) {
        if (isPlainValue(it.value())) {
            ++it;
            continue;
        }
        qWarning() << kSource << "read: dropped parameter" << it.key() << "of type" << it.value().metaType().name()
                   << "at" << where;
        it = map.erase(it);
    }
    return CuttingParams(map);
}

// A count as the reader takes it: not a number or below 1 gives nothing; ok false when implausible.
qint64 readCount(const QSettings &settings, const QString &key, bool *ok)
{
    // ok is only ever set to false here, so one flag can pass through many calls and keep the
    // first failure. A count of 100000 is returned as it is; 100001 clears the flag and gives 0; a
    // missing key or -3 gives 0 with the flag untouched, which reads as an empty level.
    bool isNumber = false;
    const qint64 count = settings.value(key).toLongLong(&isNumber);
    if (!isNumber || count <= 0)
        return 0;
    if (count > MaterialLibrary::kMaxPerLevel) {
        *ok = false;
        return 0;
    }
    return count;
}

// The result is false in every case, so a caller can report and leave in one statement. path names
// the library file itself, not the temporary one, and error may be null.
bool failWrite(const QString &path, const QString &status, QString *error)
{
    qDebug() << kSource << "write: 【保存失败】路径:" << path << "错误码:" << status;
    if (error)
        *error = status;
    return false;
}

// Every key of our layout is one "key=value" line; a file cut short (a full disk, a size limit) has
// fewer whole lines, which the settings writer itself does not always notice.
bool holdsKeys(const QString &path, qint64 keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A file cut in the middle of a line fails here. The loop below also relies on this: with a
    // final newline, indexOf() finds an end for every line.
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        return false;
    qint64 lines = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        const char first = bytes.at(start);
        // Section headers, blank lines (with \r\n endings too) and comments are not keys.
        // QSettings escapes line breaks inside values, so a value cannot add lines. A library of
        // one material without groups has Count, Name and Child1Count: 3 lines, matching the 1 + 2
        // keys that write() counts.
        if (end > start && first != '[' && first != '\r' && first != ';')
            ++lines;
        start = end + 1;
    }
    return lines == keys;
}

// Writes the keys that fill() sets into a file beside the target, checks that all of them reached
// the disk and only then puts it in the target's place, so a failed save never leaves a cut file.
bool writeChecked(const QString &path, const std::function<qint64(QSettings &)> &fill, QString *error)
{
    const QString temp = path + QStringLiteral(".saving");
    // QSettings would load a file left by an interrupted save and keep its old keys beside the new
    // ones, and the key count would no longer agree.
    QFile::remove(temp);
    qint64 keys = 0;
    QSettings::Status status = QSettings::NoError;
    {
        // The inner scope destroys the settings object before the file is checked and renamed, so
        // nothing writes to it afterwards.
        QSettings settings(temp, QSettings::IniFormat);
        // QSettings may write straight into this file, because the rename below is what protects
        // the target.
        settings.setAtomicSyncRequired(false);
        keys = fill(settings);
        settings.sync();
        status = settings.status();
    }
    if (status != QSettings::NoError) {
        QFile::remove(temp);
        return failWrite(path, statusName(status), error);
    }
    if (!holdsKeys(temp, keys)) {
        QFile::remove(temp);
        return failWrite(path, QStringLiteral("IncompleteWrite"), error);
    }
    // Both names are in the same folder, so this is a plain rename and not a copy between file
    // systems. Until now the target has not been touched, and each failure above removed only the
    // temporary file.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        return failWrite(path, QStringLiteral("RenameFailed"), error);
    }
    return true;
}

} // namespace

namespace {

const QIcon &lineIcon()
{
    // Created at the first call and not at program start, because icons need the GUI application
    // to exist; all items then share this one.
    static const QIcon icon(QStringLiteral(":/image/MaterialLib/polygon.png"));
    return icon;
}

const QIcon &fillIcon()
{
    static const QIcon icon(QStringLiteral(":/image/MaterialLib/Fill-polygon.png"));
    return icon;
}

} // namespace

MergeItem MergeItem::make(const QString &material, const QString &thickness, const QString &description,
                          const CuttingParams &params, int status)
{
    MergeItem item;
    item.material = material;
    item.thickness = thickness;
    item.description = description;
    item.params = params;
    item.status = status;
    item.rebuildDisplayName();
    return item;
}

void MergeItem::rebuildDisplayName()
{
    // arg() with three strings replaces the markers in one pass, so a material name that itself
    // contains "%2" stays as typed. The name does not follow later changes: code that alters one
    // of the three parts has to call this again.
    displayName = QStringLiteral("%1 > %2 > %3").arg(material, thickness, description);
}

MaterialLibrary::ReadResult MaterialLibrary::read(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.ok = true;
        return result;
    }
    // Checked before QSettings is created, since that would load the whole file into memory.
    if (info.size() > kMaxFileBytes) {
        result.error = QCoreApplication::translate("MaterialDepotWidget", "库文件过大");
        qWarning() << kSource << "read: refused, file of" << info.size() << "bytes:" << path;
        return result;
    }
    // An empty file has no "Root/Count" and would be refused further down, so it is accepted here
    // first.
    if (info.size() == 0) {
        result.ok = true;
        return result;
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        result.error = QCoreApplication::translate("MaterialDepotWidget", "库文件无法读取");
        qWarning() << kSource << "read: refused," << statusName(settings.status()) << path;
        return result;
    }
    // The INI parser accepts many kinds of text, so this key, which both writers set even for an
    // empty library, tells a library from some other file.
    if (!settings.contains(QStringLiteral("Root/Count"))) {
        result.error = QCoreApplication::translate("MaterialDepotWidget", "不是材料库文件");
        qWarning() << kSource << "read: refused, no Root/Count in" << path;
        return result;
    }

    // One flag serves all three levels: once a count is implausible the loops end, and the partial
    // tree is thrown away below.
    bool plausible = true;
    qint64 total = 0;
    const qint64 materials = readCount(settings, QStringLiteral("Root/Count"), &plausible);
    for (qint64 i = 0; plausible && i < materials; ++i) {
        const QString mKey = QStringLiteral("Root/Item%1").arg(i);
        Material material;
        material.name = settings.value(mKey + QStringLiteral("/Name")).toString();
        const qint64 groups = readCount(settings, mKey + QStringLiteral("/Child1Count"), &plausible);
        // The limit per level alone would still let the three levels multiply, so all items are
        // added up as well. One material with 20 groups of 60000 entries passes every single
        // count, but at the 17th group the total is 1 + 20 + 1020000, above kMaxItems, and the
        // file is refused.
        total += 1 + groups;
        for (qint64 j = 0; plausible && j < groups && total <= kMaxItems; ++j) {
            const QString gKey = mKey + QStringLiteral("/Child1_%1").arg(j);
            Group group;
            group.name = settings.value(gKey + QStringLiteral("/Name")).toString();
            const qint64 entries = readCount(settings, gKey + QStringLiteral("/Child2Count"), &plausible);
            total += entries;
            // Tested before memory is reserved for the entries; the check after the group loop
            // then clears the flag.
            if (total > kMaxItems)
                break;
            group.entries.reserve(entries);
            for (qint64 k = 0; k < entries; ++k) {
                const QString eKey = gKey + QStringLiteral("/Child2_%1").arg(k);
                Entry entry;
                entry.name = settings.value(eKey + QStringLiteral("/Name")).toString();
                entry.params = plainParams(settings.value(eKey + QStringLiteral("/Params")), eKey);
                group.entries.append(std::move(entry));
            }
            material.groups.append(std::move(group));
        }
        if (total > kMaxItems)
            plausible = false;
        result.tree.append(std::move(material));
    }
    if (!plausible) {
        result.tree.clear();
        result.error = QCoreApplication::translate("MaterialDepotWidget", "库文件条目数量异常");
        qWarning() << kSource << "read: refused, implausible counts in" << path;
        return result;
    }
    result.ok = true;
    return result;
}

bool MaterialLibrary::write(const QString &path, const Tree &tree, QString *error)
{
    // The lambda may hold the tree by reference because writeChecked() calls it before returning.
    return writeChecked(path, [&tree](QSettings &settings) {
        // This has to grow by one for every setValue() call, or holdsKeys() rejects a complete
        // file. One material with one group of two entries gives 1 + 2 + 2 + 4 = 9.
        qint64 keys = 1;
        settings.setValue(QStringLiteral("Root/Count"), int(tree.size()));
        for (int i = 0; i < tree.size(); ++i) {
            const Material &material = tree.at(i);
            const QString mKey = QStringLiteral("Root/Item%1").arg(i);
            settings.setValue(mKey + QStringLiteral("/Name"), material.name);
            settings.setValue(mKey + QStringLiteral("/Child1Count"), int(material.groups.size()));
            keys += 2;
            for (int j = 0; j < material.groups.size(); ++j) {
                const Group &group = material.groups.at(j);
                const QString gKey = mKey + QStringLiteral("/Child1_%1").arg(j);
                settings.setValue(gKey + QStringLiteral("/Name"), group.name);
                settings.setValue(gKey + QStringLiteral("/Child2Count"), int(group.entries.size()));
                keys += 2;
                for (int k = 0; k < group.entries.size(); ++k) {
                    const QString eKey = gKey + QStringLiteral("/Child2_%1").arg(k);
                    settings.setValue(eKey + QStringLiteral("/Name"), group.entries.at(k).name);
                    // Stored as a plain map and not as CuttingParams, so the file does not depend
                    // on a type of this program.
                    settings.setValue(eKey + QStringLiteral("/Params"), QVariantMap(group.entries.at(k).params));
                    keys += 2;
                }
            }
        }
        return keys;
    }, error);
}

MaterialLibrary::Tree MaterialLibrary::fromModel(const QStandardItemModel &model)
{
    // Only the first column and three levels are taken, in row order. The tree holds values and no
    // pointers to items, so it stays valid when the model changes later.
    Tree tree;
    QStandardItem *root = model.invisibleRootItem();
    tree.reserve(root->rowCount());
    for (int i = 0; i < root->rowCount(); ++i) {
        const QStandardItem *m = root->child(i);
        Material material{m->text(), {}};
        for (int j = 0; j < m->rowCount(); ++j) {
            const QStandardItem *g = m->child(j);
            Group group{g->text(), {}};
            group.entries.reserve(g->rowCount());
            for (int k = 0; k < g->rowCount(); ++k)
                group.entries.append(Entry{g->child(k)->text(), paramsOf(g->child(k))});
            material.groups.append(std::move(group));
        }
        tree.append(std::move(material));
    }
    return tree;
}

void MaterialLibrary::toModel(const Tree &tree, QStandardItemModel &model)
{
    // Deletes all items the model held, so item pointers taken earlier must not be used after this
    // call.
    model.clear();
    QStandardItem *root = model.invisibleRootItem();
    for (const Material &material : tree) {
        auto *m = new QStandardItem(material.name);
        for (const Group &group : material.groups) {
            auto *g = new QStandardItem(group.name);
            QList<QStandardItem *> leaves;
            leaves.reserve(group.entries.size());
            for (const Entry &entry : group.entries) {
                auto *leaf = new QStandardItem(entry.name);
                // Set while the leaf is still outside the model, so no change signal is sent for
                // each entry.
                setParams(leaf, entry.params);
                updateIcon(leaf, entry.params);
                leaves.append(leaf);
            }
            if (!leaves.isEmpty())
                g->appendRows(leaves);
            m->appendRow(g);
        }
        // A material is attached only when its groups and entries are complete, so views see one
        // inserted row for it. The model owns the items from here on.
        root->appendRow(m);
    }
}

CuttingParams MaterialLibrary::paramsOf(const QStandardItem *item)
{
    if (!item)
        return {};
    const QVariant data = item->data(kParamsRole);
    if (!data.isValid())
        return {};
    // Data set by setParams() comes back as its own type; the line after this branch takes a plain
    // map. A null item or one without data gives empty parameters.
    if (data.canConvert<CuttingParams>())
        return data.value<CuttingParams>();
    return CuttingParams(data.toMap());
}

void MaterialLibrary::setParams(QStandardItem *item, const CuttingParams &params)
{
    if (item)
        item->setData(QVariant::fromValue(params), kParamsRole);
}

void MaterialLibrary::updateIcon(QStandardItem *item, const CuttingParams &params)
{
    // Only the icon changes here; the parameters are not stored, so a change of mode needs
    // setParams() as well.
    if (item)
        item->setIcon(isFillMode(params) ? fillIcon() : lineIcon());
}

bool MaterialLibrary::isFillMode(const CuttingParams &params)
{
    // A missing "Mode", or one that is not a number, counts as not filled and gets the line icon.
    return params.contains(QStringLiteral("Mode")) && params.value(QStringLiteral("Mode")).toInt() == 1;
}

QString MaterialLibrary::thicknessText(double thickness)
{
    // 1.5 becomes "1.50 mm". 1.234 becomes "1.23 mm", so parsing the text back gives 1.23 and not
    // the value passed in.
    return QStringLiteral("%1 mm").arg(thickness, 0, 'f', 2);
}

double MaterialLibrary::parseThickness(const QString &text, bool *ok)
{
    *ok = false;
    if (!text.endsWith(QStringLiteral(" mm"), Qt::CaseInsensitive))
        return 0.0;
    return text.left(text.size() - 3).toDouble(ok);
}

QList<MergeItem> MaterialLibrary::toMergeList(const Tree &tree)
{
    // Materials and groups without entries yield no item, so they do not survive a merge.
    QList<MergeItem> list;
    for (const Material &material : tree)
        for (const Group &group : material.groups)
            for (const Entry &entry : group.entries)
                list.append(MergeItem::make(material.name, group.name, entry.name, entry.params));
    return list;
}

QList<MergeItem> MaterialLibrary::merge(const QList<MergeItem> &current, const QList<MergeItem> &other,
                                        Policy policy)
{
    QMap<QString, MergeItem> byName; // the last of equal names wins
    for (const MergeItem &item : current)
        byName.insert(item.displayName, item);

    QList<MergeItem> otherOnly;
    // In each pair, first is the current item and second the one from the other library.
    QList<QPair<MergeItem, MergeItem>> conflicts;
    QSet<QString> conflicting;
    for (const MergeItem &item : other) {
        const auto it = byName.constFind(item.displayName);
        if (it != byName.cend()) {
            conflicts.append({it.value(), item});
            conflicting.insert(item.displayName);
        } else {
            otherOnly.append(item);
        }
    }

    QList<MergeItem> merged;
    for (const MergeItem &item : current) {
        // Every current item of a conflicting name is left out here; the policy below puts back
        // what is to stay.
        if (conflicting.contains(item.displayName))
            continue;
        MergeItem copy = item;
        copy.status = 0;
        merged.append(copy);
    }
    for (MergeItem item : otherOnly) {
        item.status = 1;
        merged.append(item);
    }
    const auto with = [](MergeItem item, int status, const QString &suffix) {
        // The suffix goes on the material, so a renamed entry moves to a material of its own. With
        // RenameNew, "Steel > 1.00 mm > Cut" in both libraries gives that name with status 0 and
        // "Steel_New > 1.00 mm > Cut" with status 2.
        item.material += suffix;
        item.status = status;
        item.rebuildDisplayName();
        return item;
    };
    for (const auto &pair : conflicts) {
        switch (policy) {
        case Policy::UseNew:
            merged.append(with(pair.second, 2, {}));
            break;
        case Policy::UseCurrent:
            merged.append(with(pair.first, 2, {}));
            break;
        case Policy::RenameNew:
            merged.append(with(pair.first, 0, {}));
            merged.append(with(pair.second, 2, QStringLiteral("_New")));
            break;
        case Policy::RenameCurrent:
            merged.append(with(pair.first, 2, QStringLiteral("_Orig")));
            merged.append(with(pair.second, 0, {}));
            break;
        }
    }
    // Names are compared as text, so "Steel > 10.00 mm" comes before "Steel > 2.00 mm". Items of
    // equal name keep the order in which they were appended.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const MergeItem &a, const MergeItem &b) { return a.displayName < b.displayName; });
    return merged;
}

bool MaterialLibrary::writeMerged(const QString &path, const QList<MergeItem> &items, QString *error)
{
    // The maps sort materials and thicknesses by text, while entries within a group keep their
    // order in the list. The pointers refer to items, which must stay unchanged until the file is
    // written.
    QMap<QString, QMap<QString, QList<const MergeItem *>>> grouped;
    for (const MergeItem &item : items)
        grouped[item.material][item.thickness].append(&item);

    return writeChecked(path, [&grouped](QSettings &settings) {
        // Counted by the same rule as in write(): one for the root, then two for each material,
        // group and entry.
        qint64 keys = 1;
        settings.setValue(QStringLiteral("Root/Count"), qint64(grouped.size()));
        int i = 0;
        for (auto m = grouped.cbegin(); m != grouped.cend(); ++m, ++i) {
            const QString mKey = QStringLiteral("Root/Item%1").arg(i);
            settings.setValue(mKey + QStringLiteral("/Name"), m.key());
            settings.setValue(mKey + QStringLiteral("/Child1Count"), qint64(m.value().size()));
            keys += 2;
            int j = 0;
            for (auto g = m.value().cbegin(); g != m.value().cend(); ++g, ++j) {
                const QString gKey = mKey + QStringLiteral("/Child1_%1").arg(j);
                settings.setValue(gKey + QStringLiteral("/Name"), g.key());
                settings.setValue(gKey + QStringLiteral("/Child2Count"), qint64(g.value().size()));
                keys += 2;
                for (int k = 0; k < g.value().size(); ++k) {
                    const QString eKey = gKey + QStringLiteral("/Child2_%1").arg(k);
                    settings.setValue(eKey + QStringLiteral("/Name"), g.value().at(k)->description);
                    settings.setValue(eKey + QStringLiteral("/Params"), QVariantMap(g.value().at(k)->params));
                    keys += 2;
                }
            }
        }
        return keys;
    }, error);
}

QString MaterialLibrary::historyPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/MarkConfig");
    // Done on every call, so a reader or writer of the history finds the folder in place; an
    // existing folder is left as it is.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/MaterialLibraryHistory.ini");
}

QStringList MaterialLibrary::readLibraryList()
{
    const QString path = historyPath();
    const QFileInfo info(path);
    // An oversized history is deleted before QSettings can load it, and the list starts again from
    // nothing.
    if (info.exists() && info.size() > kMaxHistoryBytes) {
        qWarning() << kSource << "readLibraryList: history file too large, removed:" << info.size();
        QFile::remove(path);
        return {};
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        settings.clear();
        settings.sync();
        return {};
    }
    const QVariant value = settings.value(QStringLiteral("Library/Paths"));
    if (!value.isValid() || value.isNull())
        return {};
    // QSettings gives back a list of one path as a single string; toStringList() turns it into a
    // list again.
    return value.toStringList();
}

bool MaterialLibrary::writeLibraryList(const QStringList &paths)
{
    QSettings settings(historyPath(), QSettings::IniFormat);
    // Replaces the whole stored list, so callers pass every path that is to be kept.
    settings.setValue(QStringLiteral("Library/Paths"), paths);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString MaterialLibrary::acceptableLibraryName(const QString &typed)
{
    const QString name = typed.trimmed();
    // The placeholder for "no library" is refused both untranslated and in the current language.
    // "." and ".." name folders.
    if (name.isEmpty() || name == QStringLiteral("<无库>")
        || name == QCoreApplication::translate("MaterialDepotWidget", "<无库>") || name == QStringLiteral(".")
        || name == QStringLiteral(".."))
        return {};
    // A separator would lead to another folder, and control characters include tabs and line
    // breaks inside the name. "  Steel " gives "Steel", while "a/b" gives an empty string.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return {};
    }
    return name;
}

QString MaterialLibrary::ensureCotSuffix(const QString &path)
{
    return FileSuffix::ensure(path, QStringLiteral("cot"));
}
