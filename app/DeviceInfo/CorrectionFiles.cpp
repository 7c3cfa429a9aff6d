/*
 * Saves and restores two text formats: the states of named controls below a widget, and a
 * parameter map as JSON. controlStatesText walks the widget tree and exportControlStates hands its
 * bytes to writeWhole; on the way back parseControlStates makes a map by object name, which
 * applyControlStates puts into the controls. globalJson and parseGlobal convert parameters to and
 * from bytes and leave file access to the caller. A bad line is skipped in the first format,
 * whereas one bad member refuses the whole of the second.
 */
#include "DeviceInfo/CorrectionFiles.h"

#include "DecimalInput.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QValidator>

#define CF_LOG QMessageLogger("DeviceInfo.cpp/CorrectionFiles.cpp", __LINE__, Q_FUNC_INFO)

namespace CorrectionFiles {

namespace {

// Searches all depths below root, but not root itself. Unnamed controls are dropped, since the
// object name is the key under which a state is written and found again.
template<typename T>
QList<T *> controlsUnder(QWidget *root)
{
    QList<T *> out;
    for (T *w : root->findChildren<T *>(QString(), Qt::FindChildrenRecursively)) {
        if (!w->objectName().isEmpty())
            out << w;
    }
    return out;
}

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text) {
        // This category covers tab, carriage return and line feed as well as DEL and U+0080 to
        // U+009F.
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

QByteArray controlStatesText(QWidget *root)
{
    QByteArray out("# Control States Export\n");
    for (QLineEdit *e : controlsUnder<QLineEdit>(root)) {
        // A spin box's inner editor has no name of its own: skipped above. Numbers are written with
        // a point, whatever the language they were typed in.
        const QString number = DecimalInput::plain(e->text());
        // When plain() returns an empty string, the text is written as typed.
        out += "EDIT:" + e->objectName().toUtf8() + '=' + (number.isEmpty() ? e->text() : number).toUtf8() + '\n';
    }
    for (QCheckBox *c : controlsUnder<QCheckBox>(root))
        out += "CHECK:" + c->objectName().toUtf8() + '=' + (c->isChecked() ? "1" : "0") + '\n';
    for (QRadioButton *r : controlsUnder<QRadioButton>(root))
        out += "RADIO:" + r->objectName().toUtf8() + '=' + (r->isChecked() ? "1" : "0") + '\n';
    return out;
}

bool exportControlStates(const QString &path, QWidget *root)
{
    return writeWhole(path, controlStatesText(root));
}

QMap<QString, ControlState> parseControlStates(const QByteArray &text)
{
    QMap<QString, ControlState> out;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line needs exactly one '=', and one ':' to its left. EDIT:width=1.5 yields the name
        // width and the text 1.5; EDIT:width= also has two sides and yields an empty text.
        const QStringList sides = line.split(QLatin1Char('='));
        if (sides.size() != 2)
            continue;
        const QStringList left = sides.at(0).split(QLatin1Char(':'));
        if (left.size() != 2)
            continue;
        ControlState state;
        const QString &type = left.at(0);
        if (type == QLatin1String("EDIT")) {
            state.text = sides.at(1);
        } else if (type == QLatin1String("CHECK")) {
            state.isCheckBox = true;
            state.checked = sides.at(1) == QLatin1String("1");
        } else if (type == QLatin1String("RADIO")) {
            state.isRadio = true;
            state.checked = sides.at(1) == QLatin1String("1");
        } else {
            continue;
        }
        out.insert(left.at(1), state);
    }
    return out;
}

QStringList applyControlStates(const QMap<QString, ControlState> &states, QWidget *root)
{
    QStringList refused;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (it->isCheckBox) {
            // The lookup is by type and name, so a state whose control is not under root is passed
            // over and does not count as refused.
            if (auto *box = root->findChild<QCheckBox *>(it.key()))
                box->setChecked(it->checked);
            continue;
        }
        // Radio states are parsed but not applied.
        if (it->isRadio)
            continue;
        auto *edit = root->findChild<QLineEdit *>(it.key());
        if (!edit)
            continue;
        // validate() takes its text by reference and may change it, so it works on a copy; the
        // field receives the original.
        QString text = it->text;
        int pos = 0;
        if (hasControlCharacter(text)
            || (edit->validator() && edit->validator()->validate(text, pos) != QValidator::Acceptable)) {
            CF_LOG.warning() << "value refused by the field:" << it.key();
            refused << it.key();
            continue;
        }
        edit->setText(it->text);
        // setText() does not emit editingFinished, so handlers bound to that signal would miss the
        // new value without this.
        emit edit->editingFinished();
    }
    return refused;
}

QString globalValueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits are enough to read the same double back: 0.1 becomes
        // 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        return value.toString();
    default:
        return QString();
    }
}

QByteArray globalJson(const QMap<QString, QVariant> &params)
{
    QJsonObject obj;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        // These types must match those in globalValueText: one listed here but not there would be
        // written as an empty text. Numbers become JSON strings, which spares 64-bit integers a
        // rounding to double, so 9007199254740993 stays exact.
        switch (it->typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::QString:
            obj.insert(it.key(), globalValueText(*it));
            break;
        default:
            obj.insert(it.key(), QJsonValue::fromVariant(*it));
        }
    }
    return QJsonDocument(obj).toJson(QJsonDocument::Indented);
}

GlobalImport parseGlobal(const QByteArray &json)
{
    static const QRegularExpression keyPattern(QStringLiteral("^\\$[A-Za-z0-9]+$"));
    GlobalImport out;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        out.error = QCoreApplication::translate("CorrectionFiles", "配置文件格式错误!");
        return out;
    }
    const QJsonObject obj = doc.object();
    // Counts members before null ones are skipped, so 80 members with 5 nulls pass and give 75
    // params.
    if (obj.size() < MinGlobalMembers) {
        out.error = QCoreApplication::translate("CorrectionFiles", "配置文件有错误!");
        return out;
    }
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
        const QString key = it.key();
        if (!keyPattern.match(key).hasMatch()) {
            // Resetting drops the members accepted so far, so a refused file returns nothing but
            // its error.
            out = GlobalImport();
            out.error = QCoreApplication::translate("CorrectionFiles", "配置文件有错误!") + QLatin1Char(' ') + key.left(40);
            return out;
        }
        QString value;
        if (it->isNull()) {
            continue;
        } else if (it->isString()) {
            value = it->toString();
        } else if (it->isDouble()) {
            // A JSON number is taken as a double: 5 becomes the text 5, 0.1 becomes
            // 0.10000000000000001.
            value = QString::number(it->toDouble(), 'g', 17);
        } else {
            out = GlobalImport();
            out.error = QCoreApplication::translate("CorrectionFiles", "配置文件有错误!") + QLatin1Char(' ') + key;
            return out;
        }
        // A value becomes part of a line that ends at a newline, so a line break inside it would
        // split one parameter into two lines.
        if (hasControlCharacter(value) || value.contains(QLatin1Char('\n'))) {
            out = GlobalImport();
            out.error = QCoreApplication::translate("CorrectionFiles", "配置文件有错误!") + QLatin1Char(' ') + key;
            return out;
        }
        out.params.insert(key, value);
        out.lines << key + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return out;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Stops at the first failing step. QSaveFile replaces the target in commit(), so a failure to
    // open or write leaves the earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        CF_LOG.warning() << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace CorrectionFiles
