/*
 * Walks the visible widgets of a window, measures whether each text fits the room its style gives
 * it, and looks for untranslated characters and badly placed windows. The measuring sits in a
 * collector that appends findings to a list owned by inspect(), which picks the measurement by
 * widget class and leaves combo boxes to the end because their lists must be opened. A second path
 * reads the texts themselves, with or without what was typed into edits. The leftover check
 * compares runs of ideographs with the words gathered beforehand from translation files or a
 * compiled catalog, so these must be read before inspect() runs in the mode that uses them.
 */
#include "TextInspector.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace {
// The styles' own option set-up is protected; a member pointer named through a subclass reaches it.
struct PushAccess : QPushButton { using QPushButton::initStyleOption; };
// The using-declaration leaves the member's type that of the base class, so
// &CheckAccess::initStyleOption applies to a plain QCheckBox without casting the object.
struct CheckAccess : QCheckBox { using QCheckBox::initStyleOption; };
struct RadioAccess : QRadioButton { using QRadioButton::initStyleOption; };
struct GroupAccess : QGroupBox { using QGroupBox::initStyleOption; };
struct TabAccess : QTabBar { using QTabBar::initStyleOption; };
struct HeaderAccess : QHeaderView { using QHeaderView::sectionSizeFromContents; };
struct EditAccess : QLineEdit { using QLineEdit::initStyleOption; };
struct ComboAccess : QComboBox { using QComboBox::initStyleOption; };
struct ViewAccess : QAbstractItemView { using QAbstractItemView::isIndexHidden; };
struct StyledAccess : QStyledItemDelegate { using QStyledItemDelegate::initStyleOption; };

// Names a widget for a report: "QLabel#title" when it has an object name, "QLabel in panel" when
// only its parent has one, else the bare class name.
QString where(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    else if (const QWidget *p = w->parentWidget(); p && !p->objectName().isEmpty())
        name += QStringLiteral(" in ") + p->objectName();
    return name;
}

// The part of w's rectangle left visible by its ancestors and the screen, in w's coordinates. The
// viewport of a scroll area does not cut: what it holds can be scrolled into view.
QRect visibleRect(const QWidget *w)
{
    // offset is w's position within the ancestor being looked at, so moving that ancestor's
    // rectangle by -offset puts it in w's coordinates. A widget 100 wide at x = 30 in a parent 80
    // wide meets the range -30 to 49 and keeps 50 pixels.
    QRect r = w->rect();
    QPoint offset;
    const QWidget *child = w;
    while (!child->isWindow()) {
        const QWidget *p = child->parentWidget();
        if (!p)
            break;
        // Tested before the parent's rectangle is applied, so the viewport itself does not cut.
        // Returning here also leaves out the outer ancestors and the screen: what is scrolled out
        // of view may lie outside them too.
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return r;
        offset += child->pos();
        r = r.intersected(p->rect().translated(-offset));
        child = p;
    }
    if (const QScreen *screen = w->screen())
        r = r.intersected(QRect(w->mapFromGlobal(screen->geometry().topLeft()), screen->geometry().size()));
    return r;
}

// Follows the rule a label uses for AutoText, so that a report shows the words and not the markup.
QString plainOf(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return text;
}

QString withoutMnemonic(QString text)
{
    // The first step drops an ampersand with no other after it, which turns "&Save && Close" into
    // "Save & Close" at once. The second shortens pairs left over from longer runs: "&&&&" becomes
    // "&&&" and then "&&".
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Declared ahead because the collector's tool bar check reads the texts of widgets it finds
// hidden.
QStringList shownTexts(QWidget *w, bool withEdits);

// Holds one measurement for each kind of widget. Each works out the size a text needs and the room
// the style leaves it; most hand both to fits(), while headers, tool bars and open lists compare
// or report by themselves. The list belongs to the caller and must outlive the collector.
class Collector
{
public:
    explicit Collector(QList<TextInspector::Finding> *out) : m_out(out) {}

    // The text's rectangle, aligned in its room, must lie inside what is visible of the room.
    void fits(const QWidget *w, const QString &text, const QSize &need, const QRect &room, Qt::Alignment align)
    {
        // A text larger than its room hangs over on the side the alignment leaves free. With a
        // need of 120 in a room from 0 to 99, aligned left, the text ends at 119, past 99 plus the
        // slack of 1, and is reported as needing 120 and having 100.
        const QRect textRect = QStyle::alignedRect(w->layoutDirection(), align, need, room);
        const QRect shown = visibleRect(w).intersected(room);
        const int slackX = 1;
        // Half a line of height is let pass, since a font's line height includes space above and
        // below that many glyphs leave empty.
        const int slackY = w->fontMetrics().height() / 2;
        const bool wide = textRect.left() < shown.left() - slackX || textRect.right() > shown.right() + slackX;
        const bool tall = textRect.top() < shown.top() - slackY || textRect.bottom() > shown.bottom() + slackY;
        if (!wide && !tall)
            return;
        TextInspector::Finding f;
        f.where = where(w);
        f.text = text;
        // One finding is written even when both directions are cut, and the width then gives the
        // numbers.
        f.need = wide ? need.width() : need.height();
        f.room = std::max(0, wide ? shown.width() : shown.height());
        m_out->append(f);
    }

    void label(QLabel *l)
    {
        const QString text = l->text();
        // A label showing a picture or a movie has no text to measure.
        if (text.trimmed().isEmpty() || !l->pixmap().isNull() || l->movie())
            return;
        QRect room = l->contentsRect();
        const int m = l->margin();
        room.adjust(m, m, -m, -m);
        QSize need;
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            // A text document brings its own margin by default, which would make the text seem
            // larger than the label draws it.
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (l->wordWrap())
                doc.setTextWidth(room.width());
            need = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        } else {
            // Without word wrap the width is set so large that no line reaches it, and the need is
            // the natural width. With word wrap the lines break at the room's width, so a long
            // text shows up as too much height. The floor of 1 keeps the rectangle valid in a
            // label squeezed to nothing.
            const int width = l->wordWrap() ? std::max(1, room.width()) : 1 << 20;
            // A label treats "&" as a mnemonic mark only when it has a buddy; without one the
            // character is drawn and must be counted in the width.
            const int flags = Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0)
                | (l->buddy() ? Qt::TextShowMnemonic : 0);
            need = l->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), flags, text).size();
        }
        fits(l, plainOf(text, l->textFormat()), need, room, l->alignment());
    }

    void button(QAbstractButton *b)
    {
        const QString text = withoutMnemonic(b->text());
        if (text.trimmed().isEmpty())
            return;
        // Measured from the raw text, because the mnemonic flag already leaves the "&" out of the
        // width; the cleaned text serves the report.
        QSize need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
        if (!b->icon().isNull())
            need.rwidth() += b->iconSize().width() + 4;
        QStyleOptionButton opt;
        if (auto *push = qobject_cast<QPushButton *>(b)) {
            (push->*&PushAccess::initStyleOption)(&opt);
            if (push->menu())
                need.rwidth() += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
            fits(b, text, need, b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b), Qt::AlignCenter);
        } else if (auto *check = qobject_cast<QCheckBox *>(b)) {
            (check->*&CheckAccess::initStyleOption)(&opt);
            fits(b, text, need, b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b),
                 Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto *radio = qobject_cast<QRadioButton *>(b)) {
            (radio->*&RadioAccess::initStyleOption)(&opt);
            fits(b, text, need, b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b),
                 Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto *tool = qobject_cast<QToolButton *>(b)) {
            // An icon-only button does not draw its text, so there is nothing that could be cut.
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return;
            // The style's size for this text and icon holds about ten pixels of its own frame that
            // the label never uses: the text is cut (elided) once the hint exceeds the size by more.
            const QSize hint = tool->sizeHint();
            // With a button 80 wide, a hint of 88 gives a need of 78 and passes, while a hint of
            // 95 gives 85, which stands out by more than the slack when centred. The height is
            // capped at the button's own, so that a report about height can come only from a cut
            // by something around the button.
            fits(b, text, QSize(hint.width() - 10, std::min(need.height(), b->height())), b->rect(), Qt::AlignCenter);
        }
    }

    void group(QGroupBox *g)
    {
        if (g->title().trimmed().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        (g->*&GroupAccess::initStyleOption)(&opt);
        QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (g->isCheckable())
            label = label.united(g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g));
        // The title may run from its own left edge to the right edge of the box, on its own row.
        // The left edge is held at or before the right one, so the room keeps at least one pixel
        // of width when the title starts outside the box.
        QRect room = g->rect();
        room.setLeft(std::min(label.left(), room.right()));
        room.setTop(label.top());
        room.setHeight(label.height());
        fits(g, withoutMnemonic(g->title()), label.size(), room, Qt::AlignLeft | Qt::AlignTop);
    }

    void tabs(QTabBar *bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).trimmed().isEmpty())
                continue;
            QStyleOptionTab opt;
            (bar->*&TabAccess::initStyleOption)(&opt, i);
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            QSize need = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i));
            // Text on a tab bar at the west or east side runs along the tab's height, so a text of
            // 70 by 16 needs 16 by 70.
            const bool vertical = opt.shape == QTabBar::RoundedWest || opt.shape == QTabBar::RoundedEast
                || opt.shape == QTabBar::TriangularWest || opt.shape == QTabBar::TriangularEast;
            if (vertical)
                need.transpose();
            fits(bar, withoutMnemonic(bar->tabText(i)), need, room, Qt::AlignCenter);
        }
    }

    void header(QHeaderView *h)
    {
        QAbstractItemModel *model = h->model();
        if (!model)
            return;
        for (int i = 0; i < h->count(); ++i) {
            const QString text = model->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            // Sections that are hidden or have no size are left out along with blank titles:
            // nothing of them is on screen to be cut.
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0 || text.trimmed().isEmpty())
                continue;
            const QSize hint = (h->*&HeaderAccess::sectionSizeFromContents)(i);
            const bool across = h->orientation() == Qt::Horizontal;
            const int need = across ? hint.width() : hint.width();
            const int room = across ? h->sectionSize(i) : h->width();
            if (need <= room + 1)
                continue;
            TextInspector::Finding f;
            f.where = where(h) + QStringLiteral(" section %1").arg(i);
            f.text = text;
            f.need = need;
            f.room = room;
            m_out->append(f);
        }
    }

    // A tool bar too short for its actions moves the last ones behind its extension button, out of
    // sight: each such widget counts as cut.
    void toolBar(QToolBar *bar)
    {
        // Qt gives the extension button this internal object name. The search stays with direct
        // children, so the button of a tool bar nested deeper is not taken for this one's.
        auto *extension = bar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
        if (!extension || !extension->isVisible())
            return;
        for (QAction *action : bar->actions()) {
            QWidget *w = bar->widgetForAction(action);
            // An action that is visible while its widget is not has been moved behind the
            // extension button. An action hidden by the program itself is no finding.
            if (!action->isVisible() || !w || w->isVisible())
                continue;
            // The widget is hidden, so its texts are read directly, children included, without the
            // visibility filter that shownWidgets() applies.
            QStringList shown = shownTexts(w, false);
            for (QWidget *child : w->findChildren<QWidget *>())
                shown += shownTexts(child, false);
            TextInspector::Finding f;
            f.where = where(w) + QStringLiteral(" in tool bar ") + where(bar);
            f.text = shown.join(QLatin1Char(' '));
            f.need = w->sizeHint().width();
            f.room = 0;
            m_out->append(f);
        }
    }

    // What the edit shows (its text, or its placeholder while empty): cut at either end, a number
    // reads as another number and a name as another name.
    void edit(QLineEdit *e)
    {
        QString text = e->displayText();
        // The display text is what is painted, so a password field is measured by its mask
        // characters and not by its content.
        if (text.isEmpty())
            text = e->placeholderText();
        if (text.trimmed().isEmpty())
            return;
        // A read-only path longer than its field shows its end, and all of it in the tool tip.
        if (e->isReadOnly() && e->toolTip() == text && e->cursorPosition() == text.size())
            return;
        QStyleOptionFrame opt;
        (e->*&EditAccess::initStyleOption)(&opt);
        QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins margins = e->textMargins();
        room = room.marginsRemoved(margins).adjusted(2, 0, -2, 0); // the edit's own side margins
        // The height is held to the room's, which leaves the width to decide: a field a little
        // lower than the font's line is not reported for that alone.
        const QSize need(e->fontMetrics().horizontalAdvance(text), std::min(e->fontMetrics().height(), room.height()));
        fits(e, text, need, room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The current item must fit the box's field (an editable box's field is its line edit, checked
    // as one), and every listed item the open list: the list is opened to measure it as shown.
    void combo(QComboBox *c)
    {
        QStyleOptionComboBox opt;
        (c->*&ComboAccess::initStyleOption)(&opt);
        // The style option is asked for the current text and icon because it holds what the box
        // will paint. An editable box is passed over here, since its line edit is a child widget
        // and goes through edit().
        if (!c->isEditable() && !opt.currentText.trimmed().isEmpty()) {
            QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
            if (!opt.currentIcon.isNull())
                room.setLeft(room.left() + opt.iconSize.width() + 4);
            room.adjust(1, 0, -1, 0); // the label's own inset
            const QSize need(c->fontMetrics().horizontalAdvance(opt.currentText),
                             std::min(c->fontMetrics().height(), room.height()));
            fits(c, opt.currentText, need, room, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (c->count() == 0)
            return;
        // The popup has to be open before anything is measured, as the view gets its final size
        // and its rows their places then. The loop below leaves rows out with continue and has no
        // return, so hidePopup() is reached in each case.
        c->showPopup();
        QAbstractItemView *view = c->view();
        QWidget *viewport = view->viewport();
        const QRect shown = visibleRect(viewport);
        auto *styled = qobject_cast<QStyledItemDelegate *>(view->itemDelegate());
        // At most 200 rows are measured, which bounds the time spent on a very long list.
        for (int row = 0; row < std::min(c->count(), 200); ++row) {
            const QModelIndex index = c->model()->index(row, c->modelColumn(), c->rootModelIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || (view->*&ViewAccess::isIndexHidden)(index))
                continue;
            // The rectangle the delegate draws the text in, and the text's width in its font.
            QStyleOptionViewItem opt;
            opt.initFrom(view);
            opt.rect = view->visualRect(index);
            QRect textRect;
            int need = 0;
            // A styled delegate can fill in the option itself, including font, icon and check
            // mark, and the style then names the text's rectangle. For another delegate the
            // margins, the icon's width and the font are worked out by hand from the model's
            // roles.
            if (styled) {
                (styled->*&StyledAccess::initStyleOption)(&opt, index);
                textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
                need = QFontMetrics(opt.font).horizontalAdvance(text);
            } else {
                const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
                textRect = opt.rect.adjusted(margin, 0, -margin, 0);
                if (!index.data(Qt::DecorationRole).isNull())
                    textRect.setLeft(textRect.left() + c->iconSize().width() + 2 * margin);
                QFont font = view->font();
                // The item's font may set just some attributes, such as bold; resolve() takes the
                // others from the view's font.
                if (const QVariant f = index.data(Qt::FontRole); f.canConvert<QFont>())
                    font = qvariant_cast<QFont>(f).resolve(font);
                need = QFontMetrics(font).horizontalAdvance(text);
            }
            // The overlap of the text's rectangle with the visible part of the list. QRect's right
            // edge is the last pixel inside, hence the 1 added: a text from 10 to 109 in a list
            // showing 0 to 99 has 99 - 10 + 1 = 90 pixels. Without any overlap the value can be
            // negative, which the finding reports as 0.
            const int room = std::min(textRect.right(), shown.right()) - std::max(textRect.left(), shown.left()) + 1;
            if (need <= room + 1)
                continue;
            TextInspector::Finding f;
            f.where = where(c) + QStringLiteral(" list");
            f.text = text;
            f.need = need;
            f.room = std::max(0, room);
            m_out->append(f);
        }
        c->hidePopup();
    }

private:
    QList<TextInspector::Finding> *m_out;
};

QList<QWidget *> shownWidgets(QWidget *root)
{
    // Starts with root itself, as findChildren() returns descendants only; root must not be null.
    // The search also reaches dialogs parented below root, and the window comparison in the loop
    // leaves their widgets out, since they belong to another window.
    QList<QWidget *> all{root};
    all += root->findChildren<QWidget *>();
    QList<QWidget *> shown;
    // A widget held at no size (maximum 0) is hidden by design, not cut.
    for (QWidget *w : std::as_const(all))
        if (w->isVisible() && w->maximumWidth() > 0 && w->maximumHeight() > 0
            && (w == root || w->window() == root->window() || w->window() == root))
            shown << w;
    return shown;
}

// The texts one widget shows, without user data typed into edits.
QStringList shownTexts(QWidget *w, bool withEdits)
{
    // The first class that matches decides how the widget is read. A window's title is added
    // beforehand, so a dialog gives its title whatever its class.
    QStringList texts;
    if (w->isWindow() && !w->windowTitle().isEmpty())
        texts << w->windowTitle();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        texts << plainOf(l->text(), l->textFormat());
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        texts << withoutMnemonic(b->text());
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        texts << withoutMnemonic(g->title());
    } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i))
                texts << withoutMnemonic(bar->tabText(i));
    } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
        // A header view is itself an item view: this branch has to stand before the one for item
        // views, which would read the model's cells instead of the section titles.
        if (h->model())
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    texts << h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // The list of a box that only offers choices is the program's text too (an editable
        // box's list holds what was typed; a font box's the system's font names).
        if (!c->isEditable() && !qobject_cast<QFontComboBox *>(c))
            for (int i = 0; i < std::min(c->count(), 200); ++i)
                texts << c->itemText(i);
        else if (!c->isEditable())
            texts << c->currentText();
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // Text in a password field is left out even when edits are wanted, because its characters
        // are not on screen.
        if (withEdits && e->echoMode() == QLineEdit::Normal)
            texts << e->text();
        texts << e->placeholderText();
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        // What an operator types is theirs; what the program writes (logs, notes) is its own text.
        if (withEdits || t->isReadOnly())
            texts << t->toPlainText().split(QLatin1Char('\n'));
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
        if (withEdits || t->isReadOnly())
            texts << t->toPlainText().split(QLatin1Char('\n'));
    } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
        if (QAbstractItemModel *model = v->model()) {
            // Reads the rows directly under the view's root index, up to 200 by 30 cells; children
            // of tree rows are not visited.
            const int rows = std::min(model->rowCount(v->rootIndex()), 200);
            const int columns = std::min(model->columnCount(v->rootIndex()), 30);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    // As the view paints it: through its delegate's own rendering of the value.
                    const QModelIndex index = model->index(r, c, v->rootIndex());
                    const QVariant value = index.data(Qt::DisplayRole);
                    auto *delegate = qobject_cast<QStyledItemDelegate *>(v->itemDelegateForIndex(index));
                    QString shown = delegate && value.isValid() ? delegate->displayText(value, v->locale()) : value.toString();
                    // The styled delegate turns line breaks into Unicode line separators for
                    // painting. They are turned back so that callers, which escape "\\n", get one
                    // form of line break.
                    texts << shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
                }
        }
    }
    // Buttons with just an icon and empty cells give blank strings, which are dropped here for all
    // branches at once.
    texts.removeIf([](const QString &t) { return t.trimmed().isEmpty(); });
    return texts;
}
} // namespace

QString TextInspector::Finding::describe() const
{
    // Line breaks are escaped so that a finding stays on one line. PageRun also compares these
    // descriptions to tell findings apart: two with the same wording count as one.
    QString quoted = text;
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    if (kind == Cjk)
        return QStringLiteral("cjk %1: \"%2\"").arg(where, quoted);
    if (kind == Misplaced)
        return QStringLiteral("misplaced %1: %2").arg(where, quoted);
    if (kind == Decimal)
        return QStringLiteral("decimal %1: typed and read back %2").arg(where, quoted);
    if (kind == Covered)
        return QStringLiteral("covered %1: %2").arg(where, quoted);
    if (kind == OutOfMode)
        return QStringLiteral("out of mode %1: %2").arg(where, quoted);
    if (kind == Twin)
        return QStringLiteral("twin texts %1: %2").arg(where, quoted);
    if (kind == Point)
        return QStringLiteral("point %1: a number written with \".\" in \"%2\"").arg(where, quoted);
    return QStringLiteral("clipped %1: \"%2\" needs %3 px, has %4 px").arg(where, quoted).arg(need).arg(room);
}

// Lets the other inspectors name a widget in the same form as the findings made here.
QString TextInspector::placeOf(const QWidget *w)
{
    return where(w);
}

bool TextInspector::hasCjk(const QString &text)
{
    // Looks at single UTF-16 units: ideographs, CJK punctuation, full-width and half-width forms,
    // and compatibility ideographs. Hiragana and ordinary katakana lie outside these ranges and
    // are the concern of hasKana().
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3400 && u <= 0x9fff) || (u >= 0x3000 && u <= 0x303f) || (u >= 0xff00 && u <= 0xffef)
            || (u >= 0xf900 && u <= 0xfaff))
            return true;
    }
    return false;
}

QStringList TextInspector::shownTextsOf(QWidget *w)
{
    // Includes what stands in the edits, so that ShownNumbers also sees a number shown in an input
    // field.
    return shownTexts(w, true);
}

QStringList TextInspector::texts(QWidget *root)
{
    QStringList lines;
    // One line for each text, with the widget's place in front. Equal texts in widgets with the
    // same place give equal lines, which PageRun::inspect() keeps once.
    for (QWidget *w : shownWidgets(root))
        for (QString text : shownTexts(w, true))
            lines << QStringLiteral("%1: %2").arg(where(w), text.replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    return lines;
}

bool TextInspector::hasKana(const QString &text)
{
    for (const QChar c : text) {
        // Hiragana and katakana, the small katakana extensions and the half-width katakana.
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30ff) || (u >= 0x31f0 && u <= 0x31ff) || (u >= 0xff66 && u <= 0xff9f))
            return true;
    }
    return false;
}

namespace {
const QRegularExpression &ideographs()
{
    // Built once and shared. It matches whole runs, and a run is the unit in which words are
    // stored and looked up.
    static const QRegularExpression runs(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}]+"));
    return runs;
}
} // namespace

void TextInspector::Leftovers::addWords(const QString &translation)
{
    // A translation such as "保存 PDF 文件" adds "保存" and "文件". One written "保存文件" adds that single
    // run, and "保存" alone is then not known from it.
    for (auto it = ideographs().globalMatch(translation); it.hasNext();)
        words.insert(it.next().captured());
}

bool TextInspector::Leftovers::readTranslations(const QStringList &tsFiles)
{
    bool any = false;
    for (const QString &path : tsFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        // Carries the state of a translation element over to the numerusform elements inside it,
        // which have no type attribute of their own.
        bool live = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                live = type != QLatin1String("unfinished") && type != QLatin1String("vanished")
                    && type != QLatin1String("obsolete");
                // The text of a plural entry sits in its numerusform children. Reading the element
                // here would consume them, so the loop goes on and meets them one by one; those of
                // an entry that is not live are passed over below.
                if (xml.attributes().hasAttribute(QLatin1String("numerus")) || !live)
                    continue;
            } else if (xml.name() != QLatin1String("numerusform") || !live) {
                continue;
            }
            addWords(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        // One file read to its end without an error is enough for success. A file that cannot be
        // opened is skipped, and words found before an XML error stay in the set.
        any = any || !xml.hasError();
    }
    return any;
}

// A compiled catalog: a 16-byte magic number, then blocks (tag byte, 32-bit big-endian length); the
// messages block holds records of tagged fields, the translations in UTF-16 big-endian.
bool TextInspector::Leftovers::readCatalog(const QString &qmFile)
{
    QFile file(qmFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    static const uchar magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    if (data.size() < 16 || memcmp(data.constData(), magic, 16) != 0)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype size = data.size();
    // Checks no bounds: each caller must first make sure that four bytes are left, as the loop
    // condition does for a block's head and the test on m + 4 for a field.
    const auto read32 = [bytes](qsizetype at) {
        return quint32(bytes[at]) << 24 | quint32(bytes[at + 1]) << 16 | quint32(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    enum { Messages = 0x69, End = 1, Translation = 3, Obsolete1 = 5, SourceText = 6, Context = 7, Comment = 8 };
    for (qsizetype at = 16; at + 5 <= size;) {
        const uchar tag = bytes[at];
        const qsizetype length = read32(at + 1);
        // A length that runs past the file is cut to its end. The position moves on to the next
        // block before the tag is looked at, so blocks of other kinds are stepped over whole.
        const qsizetype begin = at + 5, end = std::min(size, begin + length);
        at = end;
        if (tag != Messages)
            continue;
        // Walks the tagged fields of all messages in one go. A translation field of length 4 with
        // the bytes 4f dd 5b 58 gives the two characters "保存" and moves m by 1 + 4 + 4 = 9.
        for (qsizetype m = begin; m < end;) {
            const uchar field = bytes[m++];
            if (field == End)
                continue;
            // This field has a fixed size of four bytes and no length in front, unlike the text
            // fields below.
            if (field == Obsolete1) {
                m += 4;
                continue;
            }
            if ((field != Translation && field != SourceText && field != Context && field != Comment) || m + 4 > end)
                return false; // a layout this reader does not know
            const quint32 n = read32(m);
            m += 4;
            // This length marks a null string, after which no bytes follow; taken as a real length
            // it would fail the bounds test.
            if (n == 0xffffffffu)
                continue;
            // The whole field must lie within the block before it is read. On a failure here,
            // words already taken from earlier messages remain in the set.
            if (m + qsizetype(n) > end)
                return false;
            if (field == Translation) {
                QString text(int(n / 2), Qt::Uninitialized);
                for (quint32 i = 0; i + 1 < n; i += 2)
                    text[int(i / 2)] = QChar(char16_t(bytes[m + i] << 8 | bytes[m + i + 1]));
                addWords(text);
            }
            m += n;
        }
    }
    return true;
}

bool TextInspector::Leftovers::isLeftover(const QString &text) const
{
    // Ideographs and kana make a language; CJK brackets or full-width signs alone are glyphs.
    const bool ideographic = text.contains(ideographs());
    if (mode == None || !(ideographic || hasKana(text)))
        return false;
    if (mode == AnyCjk)
        return true;
    // In the mode that goes by known words, a text with kana is taken as Japanese and passes,
    // whatever ideographs stand beside it.
    if (hasKana(text))
        return false;
    // One unknown run is enough. With "保存" as the only known word, "保存 PDF" passes and "保存 打开" is
    // a leftover.
    for (auto it = ideographs().globalMatch(text); it.hasNext();)
        if (!words.contains(it.next().captured()))
            return true;
    return false;
}

QList<TextInspector::Finding> TextInspector::inspect(QWidget *root, const Leftovers &leftovers)
{
    QList<Finding> found;
    Collector collect(&found);
    const QList<QWidget *> shown = shownWidgets(root);
    QList<QComboBox *> combos;
    for (QWidget *w : shown) {
        // Polishing applies the style sheet and font, on which the measurements below depend.
        w->ensurePolished();
        if (auto *l = qobject_cast<QLabel *>(w))
            collect.label(l);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            collect.button(b);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            collect.group(g);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            collect.tabs(bar);
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            collect.header(h);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            collect.edit(e);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            combos << c;
        // Stands apart from the chain above because a tool bar is checked for its actions and not
        // for a text of its own.
        if (auto *bar = qobject_cast<QToolBar *>(w))
            collect.toolBar(bar);
    }
    // Opened one at a time once the rest is read: an open list covers what lies under it.
    for (QComboBox *c : std::as_const(combos))
        collect.combo(c);
    // A dialog opens centred on the window it belongs to (as far as the screen lets it).
    if (root->isWindow() && root->parentWidget() && root->windowType() != Qt::Popup && root->windowType() != Qt::ToolTip) {
        // Centred on the nearest window up the chain that is on screen.
        const QWidget *owner = root->parentWidget()->window();
        // A hidden owner has no position the user could relate the dialog to, so the search climbs
        // until a visible window or the top of the chain.
        while (owner->parentWidget() && !owner->isVisible())
            owner = owner->parentWidget()->window();
        const QRect parent = owner->frameGeometry();
        const QRect self = root->frameGeometry();
        QRect wanted(QPoint(), self.size());
        wanted.moveCenter(parent.center());
        if (const QScreen *screen = root->screen()) {
            const QRect area = screen->availableGeometry();
            // Moves the centred place back into the usable area. In an area from 0 to 1919, a
            // dialog 800 wide wanted at 1300 goes to 1919 - 800 + 1 = 1120. Taking the area's own
            // edge as the lower limit last makes a dialog larger than the area start at its left
            // or top edge.
            wanted.moveLeft(std::max(area.left(), std::min(wanted.left(), area.right() - wanted.width() + 1)));
            wanted.moveTop(std::max(area.top(), std::min(wanted.top(), area.bottom() - wanted.height() + 1)));
        }
        const QPoint off = self.topLeft() - wanted.topLeft();
        // Up to 40 pixels either way are accepted, so small differences in frame size or placement
        // by the window system raise no finding.
        if (std::abs(off.x()) > 40 || std::abs(off.y()) > 40) {
            Finding f;
            f.kind = Finding::Misplaced;
            f.where = where(root);
            f.text = QStringLiteral("at (%1, %2), centred would be (%3, %4)")
                         .arg(self.left()).arg(self.top()).arg(wanted.left()).arg(wanted.top());
            found << f;
        }
    }
    // Any window that fits its screen stands wholly on it, its frame counted.
    if (root->isWindow() && root->windowType() != Qt::Popup && root->windowType() != Qt::ToolTip) {
        const QRect self = root->frameGeometry();
        if (const QScreen *screen = root->screen()) {
            const QRect area = screen->availableGeometry();
            // A window larger than the area cannot stand wholly on it and is left out here.
            if (self.width() <= area.width() && self.height() <= area.height() && !area.contains(self)) {
                Finding f;
                f.kind = Finding::Misplaced;
                f.where = where(root);
                f.text = QStringLiteral("%1x%2 at (%3, %4) runs past the screen's edge (%5x%6)")
                             .arg(self.width()).arg(self.height()).arg(self.left()).arg(self.top())
                             .arg(area.width()).arg(area.height());
                found << f;
            }
        }
    }
    // Reads the texts without what was typed into edits, since an operator may enter any script.
    // The widget list dates from before the combo boxes were opened.
    if (leftovers.mode != Leftovers::None)
        for (QWidget *w : shown)
            for (const QString &text : shownTexts(w, false))
                if (leftovers.isLeftover(text)) {
                    Finding f;
                    f.kind = Finding::Cjk;
                    f.where = where(w);
                    f.text = text;
                    found << f;
                }
    return found;
}

QList<QWidget *> TextInspector::shownWidgets(QWidget *root)
{
    // The leading "::" is needed: inside this member the bare name means the member itself, which
    // would call itself without end.
    return ::shownWidgets(root);
}
