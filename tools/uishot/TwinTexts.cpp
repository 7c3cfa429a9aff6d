/*
 * Notes which source texts stand behind each translated text, then reports where one panel shows
 * the same text for different sources. Once install() has put the recorder on top of the
 * application's translators, translate() notes each request and answers null, so Qt goes on to the
 * translators beneath. inspect() looks the shown texts up in m_sources, so it can judge only texts
 * requested after install().
 */
#include "TwinTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {
// Drops mnemonic marks: "&File" becomes "File", and "Cut && Paste" becomes "Cut & Paste".
// translate() and textsOf() both go through it, or a noted text and a shown one would not match.
QString plain(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

// className() names the nearest class with Q_OBJECT, so a subclass without the macro counts under
// its base's name.
bool isCustom(const QWidget *w)
{
    return !QLatin1String(w->metaObject()->className()).startsWith(QLatin1Char('Q'));
}

// The panel a widget's text belongs to: its nearest ancestor of the program's own classes, or
// its window; and the classes up to its window, whose translation contexts its text may come from.
const QWidget *panelOf(const QWidget *w, QSet<QString> *contexts)
{
    const QWidget *panel = nullptr;
    // The walk goes on after the panel is found, to gather the contexts up to the window. It ends
    // there, so a dialog does not take in the classes of the window that owns it.
    for (const QWidget *c = w; c; c = c->isWindow() ? nullptr : c->parentWidget()) {
        contexts->insert(QLatin1String(c->metaObject()->className()));
        if (!panel && ((c != w && isCustom(c)) || c->isWindow()))
            panel = c;
    }
    return panel ? panel : w;
}

QStringList textsOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument doc;
            doc.setHtml(l->text());
            return {doc.toPlainText().trimmed()};
        }
        return {plain(l->text())};
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return {plain(b->text())};
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return {plain(g->title())};
    if (auto *bar = qobject_cast<const QTabBar *>(w)) {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i))
                tabs << plain(bar->tabText(i));
        return tabs;
    }
    return {};
}
} // namespace

TwinTexts::TwinTexts(const QList<QTranslator *> &translators, QObject *parent)
    : QTranslator(parent)
    , m_translators(translators)
{
}

TwinTexts *TwinTexts::install(QCoreApplication *app)
{
    // The list is taken once: the recorder does not ask a translator that is installed later.
    QList<QTranslator *> installed = app->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    if (installed.isEmpty())
        return nullptr;
    // Installed one after the other: the last one installed is asked first.
    std::reverse(installed.begin(), installed.end());
    auto *recorder = new TwinTexts(installed, app);
    QCoreApplication::installTranslator(recorder);
    return recorder;
}

QString TwinTexts::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    if (!sourceText || !*sourceText)
        return QString();
    QString result;
    for (const QTranslator *t : m_translators) {
        // A null result means that this translator lacks the text; an empty one is an answer and
        // ends the search.
        result = t->translate(context, sourceText, disambiguation, n);
        if (!result.isNull())
            break;
    }
    const QString source = QString::fromUtf8(sourceText);
    if (result.isNull())
        result = source;
    // The key is the text as handed out, before arg() fills its placeholders. The set keeps a
    // repeated request once.
    m_sources[plain(result)].insert({QString::fromUtf8(context), source});
    return QString(); // the translators below answer
}

QList<TextInspector::Finding> TwinTexts::inspect(QWidget *root) const
{
    struct Shown
    {
        const QWidget *widget;
        QSet<QString> contexts;
    };
    // Keyed by panel, then by text; two tabs alike on one tab bar give two entries for the same
    // widget.
    QHash<const QWidget *, QHash<QString, QList<Shown>>> panels;
    QList<const QComboBox *> combos;
    for (QWidget *w : TextInspector::shownWidgets(root)) {
        QSet<QString> contexts;
        const QWidget *panel = panelOf(w, &contexts);
        for (const QString &text : textsOf(w))
            if (!text.isEmpty())
                panels[panel][text] << Shown{w, contexts};
        if (auto *c = qobject_cast<const QComboBox *>(w); c && !c->isEditable())
            combos << c;
    }
    QList<TextInspector::Finding> found;
    // Different sources, from the contexts of the widgets that show the text.
    const auto sources = [this](const QString &text, const QSet<QString> &contexts) {
        // The context filter keeps out sources noted for classes outside this widget chain. The
        // sort makes the message independent of the set's order.
        QStringList from;
        for (const auto &[context, source] : m_sources.value(text))
            if (contexts.contains(context) && !from.contains(source))
                from << source;
        from.sort();
        return from;
    };
    const auto report = [&found](const QWidget *w, const QString &text, const QStringList &from, const QString &what) {
        TextInspector::Finding f;
        f.kind = TextInspector::Finding::Twin;
        f.where = TextInspector::placeOf(w);
        f.text = QStringLiteral("\"%1\" %2 stands for \"%3\"").arg(text, what, from.join(QStringLiteral("\", \"")));
        found << f;
    };
    for (const auto &texts : std::as_const(panels))
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            QSet<QString> contexts;
            QStringList where;
            for (const Shown &s : it.value()) {
                contexts.unite(s.contexts);
                where << TextInspector::placeOf(s.widget);
            }
            // Two labels made from one source give a single entry here and no finding; sources A
            // and B give two and are reported at the first widget.
            const QStringList from = sources(it.key(), contexts);
            if (from.size() >= 2)
                report(it.value().first().widget, it.key(), from,
                       QStringLiteral("(on %1)").arg(where.join(QStringLiteral(", "))));
        }
    for (const QComboBox *c : std::as_const(combos)) {
        QSet<QString> contexts;
        panelOf(c, &contexts);
        // textsOf() returns nothing for a combo box, so its items are compared here, within their
        // own box only.
        QHash<QString, int> count;
        for (int i = 0; i < c->count(); ++i)
            ++count[plain(c->itemText(i))];
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            if (it.value() < 2 || it.key().isEmpty())
                continue;
            const QStringList from = sources(it.key(), contexts);
            if (from.size() >= 2)
                report(c, it.key(), from, QStringLiteral("(%1 items)").arg(it.value()));
        }
    }
    return found;
}
