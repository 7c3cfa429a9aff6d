#include "LayoutInspector.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {
// A widget's rectangle in its window's coordinates, cut by every ancestor (the viewports of scroll
// areas too: what is scrolled away is not shown, so it cannot be covered).
QRect shownInWindow(const QWidget *w)
{
    QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        r &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return r;
}

QRect inWindow(const QWidget *w, const QRect &local)
{
    return local.translated(w->mapTo(w->window(), QPoint(0, 0)));
}

// The part of a widget the operator reads or works (window coordinates), and what it shows;
// an empty rectangle for widgets that only hold others.
QRect contentOf(const QWidget *w, QString *text)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (!l->pixmap().isNull() || l->movie())
            return inWindow(w, w->rect());
        if (l->text().trimmed().isEmpty())
            return QRect();
        QRect room = l->contentsRect();
        room.adjust(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument doc;
            doc.setHtml(l->text());
            *text = doc.toPlainText();
            return inWindow(w, room);
        }
        *text = l->text();
        const int flags = int(l->alignment()) | Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return inWindow(w, l->fontMetrics().boundingRect(room, flags, l->text()).intersected(room));
    }
    if (auto *bar = qobject_cast<const QTabBar *>(w)) {
        QRect tabs;
        QStringList names;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i)) {
                tabs |= bar->tabRect(i);
                names << bar->tabText(i);
            }
        *text = names.join(QStringLiteral(" / "));
        return inWindow(w, tabs);
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        *text = b->text();
    else if (auto *e = qobject_cast<const QLineEdit *>(w))
        *text = e->displayText();
    else if (auto *c = qobject_cast<const QComboBox *>(w))
        *text = c->currentText();
    else if (qobject_cast<const QScrollBar *>(w)
             || !(qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QProgressBar *>(w)
                  || qobject_cast<const QAbstractSlider *>(w)))
        return QRect();
    return inWindow(w, w->rect());
}

// What a widget paints over those beneath it: its content, or its whole rectangle when it fills
// its background.
QRect paintedBy(const QWidget *w)
{
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)
        || (w->testAttribute(Qt::WA_StyledBackground) && !w->styleSheet().isEmpty())
        || qobject_cast<const QScrollBar *>(w))
        return inWindow(w, w->rect());
    QString unused;
    return contentOf(w, &unused);
}

struct Placed
{
    QWidget *widget;
    QList<const QWidget *> chain; // the widget, its parent, ... up to its window
    QRect shown;
    QRect paints; // what it paints over what lies beneath, as far as it is shown
};

bool isAncestor(const Placed &a, const Placed &of)
{
    return of.chain.contains(a.widget);
}

// True when over paints after (above) under: their chains part at a common ancestor, where the
// child on over's side comes later in the stacking order (the children's order).
bool above(const Placed &over, const Placed &under)
{
    for (int i = 1; i < over.chain.size(); ++i) {
        const int j = int(under.chain.indexOf(over.chain[i]));
        if (j < 0)
            continue;
        const QObjectList &children = over.chain[i]->children();
        return children.indexOf(over.chain[i - 1]) > children.indexOf(under.chain[j - 1]);
    }
    return false;
}

bool isCustom(const QWidget *w)
{
    return !QLatin1String(w->metaObject()->className()).startsWith(QLatin1Char('Q'));
}
} // namespace

QList<TextInspector::Finding> LayoutInspector::covered(QWidget *root)
{
    QList<Placed> placed, tabBars;
    for (QWidget *w : TextInspector::shownWidgets(root)) {
        Placed p{w, {}, shownInWindow(w), {}};
        p.paints = paintedBy(w) & p.shown;
        for (const QWidget *c = w; c; c = c->isWindow() ? nullptr : c->parentWidget())
            p.chain << c;
        if (!p.shown.isEmpty())
            placed << p;
        if (qobject_cast<QTabBar *>(w))
            tabBars << p;
    }
    QList<TextInspector::Finding> found;
    // A tab bar is how the operator reaches the other pages: one that a scroll area's view cuts
    // (scrolled away under the rows above it) counts as covered.
    for (const Placed &p : std::as_const(tabBars)) {
        auto *bar = qobject_cast<QTabBar *>(p.widget);
        QString names;
        const QRect tabs = bar ? contentOf(bar, &names) : QRect();
        if (tabs.isEmpty() || p.shown.contains(tabs))
            continue;
        TextInspector::Finding f;
        f.kind = TextInspector::Finding::Covered;
        f.where = TextInspector::placeOf(bar);
        f.text = QStringLiteral("\"%1\" shows %2 of its %3 px height").arg(names).arg((p.shown & tabs).height()).arg(tabs.height());
        found << f;
    }
    for (const Placed &under : std::as_const(placed)) {
        // A tool bar's overflow button, shown or not, is the text check's (actions behind it).
        if (under.widget->objectName() == QLatin1String("qt_toolbar_ext_button"))
            continue;
        QString text;
        const QRect content = contentOf(under.widget, &text) & under.shown;
        if (content.isEmpty())
            continue;
        QRect worst;
        const QWidget *by = nullptr;
        for (const Placed &over : std::as_const(placed)) {
            if (over.widget == under.widget || over.widget->window() != under.widget->window()
                || isAncestor(over, under) || isAncestor(under, over))
                continue;
            const QRect hit = over.paints & content;
            // A seam of a pixel or two where frames meet is no cover.
            if (hit.width() < 3 || hit.height() < 3 || !above(over, under))
                continue;
            if (hit.width() * hit.height() > worst.width() * worst.height()) {
                worst = hit;
                by = over.widget;
            }
        }
        if (!by)
            continue;
        TextInspector::Finding f;
        f.kind = TextInspector::Finding::Covered;
        f.where = TextInspector::placeOf(under.widget);
        f.text = QStringLiteral("\"%1\" under %2 (%3 x %4 px)")
                     .arg(text, TextInspector::placeOf(by))
                     .arg(worst.width())
                     .arg(worst.height());
        found << f;
    }
    return found;
}

QWidget *LayoutInspector::ownedChild(QWidget *panel, const QString &name)
{
    for (QWidget *w : panel->findChildren<QWidget *>(name)) {
        bool own = true;
        for (const QWidget *p = w->parentWidget(); p && p != panel; p = p->parentWidget())
            own = own && !isCustom(p);
        if (own)
            return w;
    }
    return nullptr;
}

const QList<LayoutInspector::ModeRule> &LayoutInspector::programRules()
{
    static const QList<ModeRule> rules{
        // The mark panel's marking modes by their codes: 0 flat, 1 roller, 2 gripper, 3 wide-format,
        // 4 batch. Flat marking hides nothing that batch marking showed.
        {QStringLiteral("MarkSettingsWidget"),
         [](QWidget *panel) {
             auto *modes = qobject_cast<QComboBox *>(ownedChild(panel, QStringLiteral("comboBox")));
             if (!modes)
                 return -1;
             const QVariant code = modes->currentData();
             return code.isValid() ? code.toInt() : modes->currentIndex();
         },
         {{{QStringLiteral("label_12"), QStringLiteral("lineEdit")}, {1, 2}},
          {{QStringLiteral("label_13"), QStringLiteral("MotorSpeedSlider"), QStringLiteral("MotorSpeedLineEdit")}, {1, 2, 3}},
          {{QStringLiteral("EditModelBtn"), QStringLiteral("BulkPaddingLabel"), QStringLiteral("openCameraBtn"),
            QStringLiteral("closeCameraBtn"), QStringLiteral("CaputrueBtn")},
           {0, 4}},
          {{QStringLiteral("BulkPaddingBtn")}, {0}}}},
        // The connection panel's methods: 0 USB, 1 network; only the network is searched.
        {QStringLiteral("ConnectDevicesWidget"),
         [](QWidget *panel) {
             auto *method = qobject_cast<QComboBox *>(ownedChild(panel, QStringLiteral("ConnectionMethodCB")));
             return method ? method->currentIndex() : -1;
         },
         {{{QStringLiteral("pushButton")}, {1}}}},
    };
    return rules;
}

QList<TextInspector::Finding> LayoutInspector::outOfMode(QWidget *root, const QList<ModeRule> &rules)
{
    QList<TextInspector::Finding> found;
    const QList<QWidget *> shown = TextInspector::shownWidgets(root);
    for (const ModeRule &rule : rules)
        for (QWidget *panel : shown) {
            if (!panel->inherits(rule.panelClass.toLatin1().constData()))
                continue;
            const int mode = rule.mode(panel);
            for (const auto &[names, modes] : rule.shownIn)
                for (const QString &name : names) {
                    QWidget *control = ownedChild(panel, name);
                    if (!control || !shown.contains(control) || modes.contains(mode))
                        continue;
                    QString text;
                    contentOf(control, &text);
                    QStringList belongs;
                    for (int m : modes)
                        belongs << QString::number(m);
                    TextInspector::Finding f;
                    f.kind = TextInspector::Finding::OutOfMode;
                    f.where = TextInspector::placeOf(control);
                    f.text = QStringLiteral("\"%1\" shown in mode %2 of %3, belongs to %4")
                                 .arg(text)
                                 .arg(mode)
                                 .arg(rule.panelClass, belongs.join(QLatin1Char(' ')));
                    found << f;
                }
        }
    return found;
}

QList<TextInspector::Finding> LayoutInspector::picturesAlone(QWidget *root)
{
    QList<TextInspector::Finding> found;
    for (QWidget *w : TextInspector::shownWidgets(root)) {
        auto *b = qobject_cast<QToolButton *>(w);
        if (!b || b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->icon().isNull() || b->text().trimmed().isEmpty())
            continue;
        TextInspector::Finding f;
        f.kind = TextInspector::Finding::Covered; // the caption is covered by the picture
        f.where = TextInspector::placeOf(b);
        f.text = QStringLiteral("caption \"%1\" hidden, its picture shown alone").arg(b->text());
        found << f;
    }
    return found;
}

QList<TextInspector::Finding> LayoutInspector::inspect(QWidget *root)
{
    return covered(root) + outOfMode(root, programRules()) + picturesAlone(root);
}
