#include "DecimalTyping.h"

#include "DecimalInput.h"
#include "TextInspector.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QValidator>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {
QString where(const QWidget *w) { return TextInspector::placeOf(w); }

bool takes(const QValidator *validator, QString text)
{
    int pos = 0;
    return validator && validator->validate(text, pos) == QValidator::Acceptable;
}

// Types the text key by key over the selection, as the keyboard does: each insertion passes the
// field's validator.
void typeInto(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text)
        edit->insert(QString(c));
}

bool readsOneAndAHalf(double value) { return std::abs(value - 1.5) < 1e-9; }

// A line edit of its own: empty when it reads 1.5 back.
QString checkField(QLineEdit *edit, const QString &typed)
{
    const QSignalBlocker block(edit);
    const QString before = edit->text();
    const bool modified = edit->isModified();
    edit->selectAll();
    typeInto(edit, typed);
    const QString after = edit->text();
    double value = 0;
    const bool fine = after == typed && DecimalInput::parse(after, value) && readsOneAndAHalf(value)
        && takes(edit->validator(), after);
    edit->setText(before);
    edit->setModified(modified);
    return fine ? QString() : QStringLiteral("\"%1\"").arg(after);
}

// A whole-number line edit typed "30,5" and left (its validator's fixup, as leaving runs it):
// empty unless it reads 305.
QString checkWholeField(QLineEdit *edit, const QString &typed)
{
    const QSignalBlocker block(edit);
    const QString before = edit->text();
    const bool modified = edit->isModified();
    edit->selectAll();
    typeInto(edit, typed);
    QString after = edit->text();
    if (!takes(edit->validator(), after) && edit->validator())
        edit->validator()->fixup(after);
    edit->setText(before);
    edit->setModified(modified);
    double value = 0;
    const bool runTogether = DecimalInput::parse(after, value) && std::abs(value - 305) < 1e-9;
    return runTogether ? QStringLiteral("\"%1\"").arg(after) : QString();
}

template <class Box>
QString checkBox(Box *box, QLineEdit *edit, const QString &typed)
{
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    const auto before = box->value();
    box->selectAll(); // the number, between prefix and suffix
    typeInto(edit, typed);
    const QString shown = edit->text();
    box->interpretText();
    const double value = double(box->value());
    box->setValue(before);
    return readsOneAndAHalf(value) ? QString() : QStringLiteral("\"%1\", value %2").arg(shown).arg(value);
}

// A whole-number box typed "30,5" and left: empty unless it reads 305.
template <class Box>
QString checkWholeBox(Box *box, QLineEdit *edit, const QString &typed)
{
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    const auto before = box->value();
    box->selectAll();
    typeInto(edit, typed);
    const QString shown = edit->text();
    box->interpretText();
    const double value = double(box->value());
    box->setValue(before);
    return std::abs(value - 305) < 1e-9 ? QStringLiteral("\"%1\", value %2").arg(shown).arg(value) : QString();
}

// Qt's own colour picker, built into a window: its boxes are Qt's to mend, not the program's.
bool inQtsColourPicker(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qstrcmp(p->metaObject()->className(), "QColorShower") == 0)
            return true;
    return false;
}

bool acceptable(QAbstractSpinBox *box, QString text)
{
    int pos = 0;
    return box->validate(text, pos) == QValidator::Acceptable;
}
} // namespace

QList<DecimalTyping::Fault> DecimalTyping::check(QWidget *root)
{
    QList<Fault> faults;
    const QChar sep = DecimalInput::separator();
    if (!root || sep == QLatin1Char('.'))
        return faults;
    const QStringList typings{QStringLiteral("1") + sep + QStringLiteral("5"), QStringLiteral("1.5")};
    const QStringList wholeTypings{QStringLiteral("30") + sep + QStringLiteral("5"), QStringLiteral("30.5")};
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : std::as_const(all)) {
        if (auto *box = qobject_cast<QAbstractSpinBox *>(w)) {
            auto *edit = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
            if (!edit || box->isReadOnly())
                continue;
            if (!acceptable(box, QStringLiteral("1.5"))) {
                // A whole-number box that would take the digits run together.
                if (inQtsColourPicker(box))
                    continue;
                QString runTogether = QStringLiteral("305");
                if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
                    runTogether = d->prefix() + runTogether + d->suffix();
                else if (auto *s = qobject_cast<QSpinBox *>(box))
                    runTogether = s->prefix() + runTogether + s->suffix();
                if (!acceptable(box, runTogether))
                    continue;
                for (const QString &typed : wholeTypings) {
                    QString read;
                    if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
                        read = checkWholeBox(d, edit, typed);
                    else if (auto *s = qobject_cast<QSpinBox *>(box))
                        read = checkWholeBox(s, edit, typed);
                    if (!read.isEmpty()) {
                        faults.append({where(box), typed, read});
                        break;
                    }
                }
                continue;
            }
            for (const QString &typed : typings) {
                QString read;
                if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
                    read = checkBox(d, edit, typed);
                else if (auto *s = qobject_cast<QSpinBox *>(box))
                    read = checkBox(s, edit, typed);
                if (!read.isEmpty()) {
                    faults.append({where(box), typed, read});
                    break;
                }
            }
            continue;
        }
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || edit->isReadOnly()
            || !edit->inputMask().isEmpty())
            continue;
        if (!takes(edit->validator(), QStringLiteral("1.5"))) {
            // A whole number, not a name that takes digits among letters.
            if (!takes(edit->validator(), QStringLiteral("305")) || takes(edit->validator(), QStringLiteral("a")))
                continue;
            for (const QString &typed : wholeTypings) {
                const QString read = checkWholeField(edit, typed);
                if (!read.isEmpty()) {
                    faults.append({where(edit), typed, read});
                    break;
                }
            }
            continue;
        }
        for (const QString &typed : typings) {
            const QString read = checkField(edit, typed);
            if (!read.isEmpty()) {
                faults.append({where(edit), typed, read});
                break;
            }
        }
    }
    return faults;
}
