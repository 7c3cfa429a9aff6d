#include "AppStyle.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

void applyApplicationStyle(QApplication *app)
{
    QFont font(QStringLiteral("Helvetica Neue"), 12, QFont::Normal);
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor &color) {
        palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
    };
    set(QPalette::Window, QColor(240, 240, 240));
    set(QPalette::WindowText, QColor(50, 50, 50));
    set(QPalette::Base, Qt::white);
    set(QPalette::AlternateBase, QColor(225, 225, 225));
    set(QPalette::Button, QColor(240, 240, 240));
    set(QPalette::ButtonText, QColor(0, 0, 0));
    set(QPalette::Text, QColor(50, 50, 50));
    set(QPalette::Highlight, QColor(0, 120, 215));
    set(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);

    QFile sheet(QStringLiteral(":/image/Application.qss"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        app->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void showFillingScreen(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}
