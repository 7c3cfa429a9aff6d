#include "GeneralWidget/ListPopupStyle.h"

#include "GeneralWidget/SpinBoxArrowState.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QSpinBox>

QListView *applyListPopupStyle(QComboBox *combo, const QString &listStyle)
{
    auto *view = new QListView(combo);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setStyleSheet(listStyle);
    combo->setView(view);
    if (QWidget *container = view->parentWidget()) {
        container->setWindowFlags(container->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        container->setAttribute(Qt::WA_TranslucentBackground);
        container->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
    }
    return view;
}

namespace {

template<typename Box>
void trackArrowsOf(QWidget *root, const QString &namePattern)
{
    int unnamed = 0;
    for (Box *box : root->findChildren<Box *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(namePattern.arg(unnamed++));
        updateSpinBoxArrowState(box);
        QObject::connect(box, &Box::valueChanged, box, [box] { updateSpinBoxArrowState(box); });
    }
}

} // namespace

void trackSpinBoxArrows(QWidget *root)
{
    trackArrowsOf<QSpinBox>(root, QStringLiteral("spinBox_%1"));
    trackArrowsOf<QDoubleSpinBox>(root, QStringLiteral("doubleSpinBox_%1"));
}
