#pragma once

// The program's own style, palette, font and style sheet for the life of the object; the test's
// own come back when it goes. Widths and colours of captions depend on them.
#include "AppStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

class ProgramStyle
{
public:
    ProgramStyle()
        : m_style(QApplication::style()->name())
        , m_sheet(qApp->styleSheet())
        , m_palette(QApplication::palette())
        , m_font(QApplication::font())
    {
        applyApplicationStyle(qApp);
    }
    ~ProgramStyle()
    {
        qApp->setStyleSheet(m_sheet);
        QApplication::setStyle(m_style);
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
    }
    ProgramStyle(const ProgramStyle &) = delete;
    ProgramStyle &operator=(const ProgramStyle &) = delete;

private:
    QString m_style;
    QString m_sheet;
    QPalette m_palette;
    QFont m_font;
};
