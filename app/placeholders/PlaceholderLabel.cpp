#include "placeholders/PlaceholderLabel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void placeholderLabel(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *label = new QLabel(panel->objectName(), panel);
    label->setObjectName(QStringLiteral("placeholderName"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(150,150,150);"));
    layout->addWidget(label);
}
