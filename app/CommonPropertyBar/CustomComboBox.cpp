/*
 * Shows a colour swatch with a text and opens a popup list of coloured rows, much like a combo
 * box. Each row carries its index, colour and text in a map; a click hands that map back, the
 * frame takes over colour and text, and selectionChanged reports the index. Once a table is set,
 * the swatch also works as an editor for the background of column 0 in the table's current row.
 * The popup is placed by hand below the frame, so opening, resizing and scaling each have to
 * position it.
 */
#include "CommonPropertyBar/CustomComboBox.h"

#include "ItemClickWidget.h"

#include <QColorDialog>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

bool CustomComboBox::s_baseRecorded = false;

namespace {
// Alpha is dropped, and an invalid colour comes out as black because its parts read 0.
QString swatchStyle(const QColor &c)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}
} // namespace

CustomComboBox::CustomComboBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomComboBox"));
    resize(486, 41);
    setWindowTitle(tr("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(9, 0, 6, 0);
    m_colorBtn = new QPushButton(this);
    m_colorBtn->setObjectName(QStringLiteral("ColorBtn"));
    m_colorBtn->setFixedSize(23, 23);
    m_colorBtn->setStyleSheet(QStringLiteral(
        "QPushButton#ColorBtn{\n    border: 0px;\n\tborder-radius: 0px;\n    background-color: #000000;\n}"));
    m_label = new QLabel(tr("Content"), this);
    m_label->setObjectName(QStringLiteral("content_label"));
    m_label->setStyleSheet(QStringLiteral("QLabel { border: 0px solid gray; padding-left: 6px; }"));
    m_dropBtn = new QPushButton(this);
    m_dropBtn->setObjectName(QStringLiteral("dropBtn"));
    m_dropBtn->setFixedSize(21, 21);
    m_dropBtn->setIcon(QIcon(QStringLiteral(":/image/downArrow.png")));
    m_dropBtn->setIconSize(QSize(24, 24));
    m_dropBtn->setStyleSheet(QStringLiteral("QPushButton{\n    border: 0px solid gray;\n    border-radius: 3px 3px 3px 3px;\n"
                                            "    background-color: #ffffff;\n    color: #ffffff;\n}"));
    grid->addWidget(m_colorBtn, 0, 0);
    grid->addWidget(m_label, 0, 1);
    // The expanding spacer takes the spare width and so keeps the drop button at the right edge.
    grid->addItem(new QSpacerItem(320, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(m_dropBtn, 0, 4);

    // A window of its own, yet a child of this widget: it is deleted with it, and findChildren in
    // applyScale reaches the rows inside.
    m_popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    m_popup->setAttribute(Qt::WA_TranslucentBackground, true);
    // Lets eventFilter see the presses that close the list.
    m_popup->installEventFilter(this);
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(m_popup);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea { border: 1px solid rgb(230, 230, 230); border-radius: 4px; background-color: white; }"
        "QScrollBar:vertical {   border: none; background: rgb(245, 245, 245); width: 12px; margin: 0px; padding: 0px;}"
        "QScrollBar::handle:vertical {   background: rgb(180, 180, 180); min-height: 30px; border-radius: 6px; margin: 2px;}"
        "QScrollBar::handle:vertical:hover {   background: #158cc5;}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; width: 0px; }"));
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    m_content = new QWidget;
    m_rowLayout = new QVBoxLayout(m_content);
    m_rowLayout->setSpacing(2);
    m_rowLayout->setContentsMargins(4, 4, 4, 4);
    // The stretch must stay the last entry: it pushes the rows to the top, and addItem inserts
    // just before it.
    m_rowLayout->addStretch();
    m_scrollArea->setWidget(m_content);
    popupLayout->addWidget(m_scrollArea);

    connect(m_dropBtn, &QPushButton::clicked, this, &CustomComboBox::on_dropBtn_clicked);
    connect(m_colorBtn, &QPushButton::clicked, this, &CustomComboBox::on_ColorBtn_clicked);
}

void CustomComboBox::addItem(const QString &text, int index, const QColor &color)
{
    auto *row = new ItemClickWidget(m_content);
    row->setObjectName(QStringLiteral("MyMenuItemWidget"));
    // A plain QWidget subclass does not paint a style sheet background, such as the hover colour,
    // without this attribute.
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setFixedHeight(45);
    row->setStyleSheet(QStringLiteral(
        "QWidget {border-radius: 3px;padding-left: 4px;padding-top: 10px;padding-bottom: 10px;}"
        "QWidget:hover {   background-color: #158cc5;}QPushButton{   border: 0px;   border-radius: 0px;}"
        "QLabel {background-color: transparent;border: 0px;margin-left:10px;}"));
    // onRowClicked reads these same three keys, so a renamed key has to change in both places.
    row->setData({{QStringLiteral("index"), index}, {QStringLiteral("color"), color}, {QStringLiteral("content"), text}});
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(5, 2, 5, 2);
    auto *swatch = new QPushButton(row);
    swatch->setFixedSize(21, 21);
    swatch->setStyleSheet(swatchStyle(color));
    auto *label = new QLabel(text, row);
    layout->addWidget(swatch);
    layout->addWidget(label);
    row->setLabel(label);
    // The last position is the stretch: with two rows the layout counts 3 entries and the new row
    // goes in at 2.
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, row);
    m_rows.append(row);
    connect(row, &ItemClickWidget::itemClicked, this, &CustomComboBox::onRowClicked);
}

// The index is the number the caller gave to addItem, not the position of the row. It is stored
// before the signal goes out, so a receiver that reads it back gets the new value.
void CustomComboBox::onRowClicked(const QMap<QString, QVariant> &data)
{
    m_popup->hide();
    const int index = data.value(QStringLiteral("index")).toInt();
    const QString content = data.value(QStringLiteral("content")).toString();
    const QColor color = data.value(QStringLiteral("color")).value<QColor>();
    m_colorBtn->setStyleSheet(swatchStyle(color));
    m_label->setText(content);
    m_selectedIndex = index;
    emit selectionChanged(index);
}

// Changes only what is shown: the selected index stays as it was and no signal is sent. An invalid
// colour is replaced by black.
void CustomComboBox::setDefaultItem(const QString &text, const QColor &color)
{
    m_label->setText(QStringLiteral("%1").arg(text));
    m_colorBtn->setStyleSheet(swatchStyle(color.isValid() ? color : QColor(0, 0, 0)));
}

void CustomComboBox::clearAllContent()
{
    // takeAt removes the stretch along with the rows, which is why it is added again after the
    // loop.
    while (QLayoutItem *item = m_rowLayout->takeAt(0)) {
        // Deleted later and not at once, because a receiver of selectionChanged may call this
        // while the clicked row is still handling its click.
        if (QWidget *w = item->widget())
            w->deleteLater();
        // Frees only the layout's entry; the widget it held is handled separately above.
        delete item;
    }
    m_rowLayout->addStretch();
    m_rows.clear();
    m_selectedIndex = -1;
    m_label->clear();
    m_colorBtn->setStyleSheet(QString());
}

// Stores the table and empties the list, returning nothing. Unlike clearAllContent it keeps the
// shown text, the swatch colour and the selected index.
void CustomComboBox::getTable(QTableWidget *table)
{
    m_table = table;
    while (QLayoutItem *item = m_rowLayout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_rowLayout->addStretch();
    m_rows.clear();
}

// Copies the cell's background to the swatch. Without a table, a current row or an item in column
// 0, the swatch keeps its colour. A cell with no background of its own gives black, the colour of
// a default brush.
void CustomComboBox::setColorBtn()
{
    if (!m_table || m_table->currentRow() < 0)
        return;
    QTableWidgetItem *cell = m_table->item(m_table->currentRow(), 0);
    if (!cell)
        return;
    m_colorBtn->setStyleSheet(swatchStyle(cell->background().color()));
}

void CustomComboBox::setColorBtnEnabled(bool on)
{
    m_colorBtn->setEnabled(on);
}

void CustomComboBox::setLabelContent(const QString &text)
{
    m_label->setText(text);
}

void CustomComboBox::setDropBtnIconSize(const QSize &size)
{
    m_dropBtn->setIconSize(size);
}

void CustomComboBox::setColorBtnSize(const QSize &size)
{
    m_colorBtn->setFixedSize(size);
}

void CustomComboBox::togglePopup()
{
    // The press that closed the list may also arrive at this widget as a click. Using up the flag
    // here makes that one toggle do nothing; otherwise the list would open again at once.
    if (m_closedByPress) {
        m_closedByPress = false;
        return;
    }
    if (m_popup->isVisible())
        m_popup->hide();
    else if (!m_rows.isEmpty())
        showPopup();
}

void CustomComboBox::on_dropBtn_clicked()
{
    togglePopup();
}

// Lets the whole frame act as the drop button. Presses on the label arrive here too, since a plain
// QLabel passes them to its parent, while the two push buttons handle their own.
void CustomComboBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    togglePopup();
    event->accept();
}

void CustomComboBox::showPopup()
{
    // bottomLeft() lies at height - 1, so for a frame 41 high the list starts 40 below its top and
    // covers the last pixel row of the frame.
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->setFixedWidth(width());
    m_scrollArea->setMaximumHeight(300);
    m_popup->show();
}

bool CustomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // An open popup also receives presses made outside it, with positions beyond its own
        // rectangle. Those are consumed here, while presses on rows go on as usual.
        if (!m_popup->rect().contains(mouse->position().toPoint())) {
            m_closedByPress = true;
            m_popup->hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CustomComboBox::on_ColorBtn_clicked()
{
    if (!m_table || m_table->currentRow() < 0)
        return;
    QTableWidgetItem *cell = m_table->item(m_table->currentRow(), 0);
    if (!cell)
        return;
    const QColor chosen = QColorDialog::getColor(cell->background().color(), nullptr, QString());
    // A cancelled dialog returns an invalid colour; cell and swatch then stay unchanged.
    if (!chosen.isValid())
        return;
    // Writing to the cell also makes the table emit its itemChanged signal.
    cell->setBackground(QBrush(chosen));
    m_colorBtn->setStyleSheet(swatchStyle(chosen));
}

void CustomComboBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The outline of a rectangle reaches one pixel past its width and height, so without the -1
    // the right and bottom lines would fall outside the widget.
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 2, 2);
}

void CustomComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout covers the popup window, so an open list has to be moved and widened by hand when
    // the frame changes size.
    if (m_popup->isVisible()) {
        m_popup->move(mapToGlobal(rect().bottomLeft()));
        m_popup->setFixedWidth(width());
    }
}

void CustomComboBox::applyScale(double s)
{
    const QList<QWidget *> children = findChildren<QWidget *>();
    if (!s_baseRecorded) {
        s_baseRecorded = true;
        for (QWidget *c : children) {
            c->setProperty("baseMinHeight", c->minimumHeight());
            c->setProperty("baseMinWidth", c->minimumWidth());
            const QFont font = c->font();
            if (!c->property("baseFontSize").isValid() && font.pointSizeF() > 0) {
                c->setProperty("baseFontSize", font.pointSizeF());
                qDebug() << "font:" << font << "font.pointSizeF():" << font.pointSizeF();
            } else if (c->property("baseFontSize").toDouble() > 0) {
                QFont f = c->font();
                f.setPointSizeF(c->property("baseFontSize").toDouble() * s);
                c->setFont(f);
            }
        }
    }
    // Computed from the stored base and not from the current font, so repeated calls do not add
    // up: base 9 gives 13.5 at 1.5 and 18 at 2. A widget without a base reads as 0 and is left
    // alone.
    for (QWidget *c : children) {
        const double base = c->property("baseFontSize").toDouble();
        if (c->font().pointSizeF() > 0 && base > 0) {
            QFont f = c->font();
            f.setPointSizeF(base * s);
            c->setFont(f);
        }
    }
    // The sizes here are design numbers times s, cut to whole pixels. At s = 1.5 the swatch is 31,
    // the icon 27, a row 67 and the frame 52 high.
    m_colorBtn->setFixedSize(int(21 * s), int(21 * s));
    m_dropBtn->setIconSize(QSize(int(18 * s), int(18 * s)));
    // Four pixels more than the icon, so that it does not touch the button's edges.
    m_dropBtn->setFixedSize(int(18 * s + 4), int(18 * s + 4));
    for (ItemClickWidget *row : std::as_const(m_rows)) {
        row->setFixedHeight(int(45 * s));
        for (QPushButton *b : row->findChildren<QPushButton *>())
            b->setFixedSize(int(21 * s), int(21 * s));
    }
    m_scrollArea->setMaximumHeight(int(300 * s));
    setMinimumHeight(int(35 * s));
    // The same value as the minimum, which fixes the height while the width stays free for the
    // layout.
    setMaximumHeight(int(35 * s));
    if (m_popup->isVisible()) {
        m_popup->move(mapToGlobal(rect().bottomLeft()));
        m_popup->setFixedWidth(width());
    }
    updateGeometry();
    // Applies the new sizes now instead of at the next pass of the event loop.
    if (layout())
        layout()->activate();
}
