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
#include <functional>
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
bool runTogether(double value) { return std::abs(value - 305) < 1e-9; }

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
    return DecimalInput::parse(after, value) && runTogether(value) ? QStringLiteral("\"%1\"").arg(after) : QString();
}

// A box typed over its number and left: the text it showed and the value it reads. The box is put
// back as it was.
template <class Box>
double typedIntoBox(Box *box, QLineEdit *edit, const QString &typed, QString &shown)
{
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    const auto before = box->value();
    box->selectAll(); // the number, between prefix and suffix
    typeInto(edit, typed);
    shown = edit->text();
    box->interpretText();
    const double value = double(box->value());
    box->setValue(before);
    return value;
}

// Empty when the box reads what it should (wanted), else what it showed and read.
QString checkBox(QAbstractSpinBox *box, QLineEdit *edit, const QString &typed, const std::function<bool(double)> &wanted)
{
    QString shown;
    double value = 0;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
        value = typedIntoBox(d, edit, typed, shown);
    else if (auto *s = qobject_cast<QSpinBox *>(box))
        value = typedIntoBox(s, edit, typed, shown);
    else
        return QString();
    return wanted(value) ? QString() : QStringLiteral("\"%1\", value %2").arg(shown).arg(value);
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
    // The first typing a field gets wrong is its fault.
    const auto firstFault = [&faults](const QWidget *w, const QStringList &typed,
                                      const std::function<QString(const QString &)> &check) {
        for (const QString &t : typed)
            if (const QString read = check(t); !read.isEmpty()) {
                faults.append({where(w), t, read});
                return;
            }
    };
    for (QWidget *w : std::as_const(all)) {
        if (auto *box = qobject_cast<QAbstractSpinBox *>(w)) {
            auto *edit = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
            if (!edit || box->isReadOnly())
                continue;
            if (acceptable(box, QStringLiteral("1.5"))) {
                firstFault(box, typings, [&](const QString &t) { return checkBox(box, edit, t, readsOneAndAHalf); });
                continue;
            }
            // A whole-number box that would take the digits run together.
            QString digits = QStringLiteral("305");
            if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
                digits = d->prefix() + digits + d->suffix();
            else if (auto *s = qobject_cast<QSpinBox *>(box))
                digits = s->prefix() + digits + s->suffix();
            if (!inQtsColourPicker(box) && acceptable(box, digits))
                firstFault(box, wholeTypings, [&](const QString &t) {
                    return checkBox(box, edit, t, [](double v) { return !runTogether(v); });
                });
            continue;
        }
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || edit->isReadOnly()
            || !edit->inputMask().isEmpty())
            continue;
        if (takes(edit->validator(), QStringLiteral("1.5")))
            firstFault(edit, typings, [&](const QString &t) { return checkField(edit, t); });
        // A whole number, not a name that takes digits among letters.
        else if (takes(edit->validator(), QStringLiteral("305")) && !takes(edit->validator(), QStringLiteral("a")))
            firstFault(edit, wholeTypings, [&](const QString &t) { return checkWholeField(edit, t); });
    }
    return faults;
}
