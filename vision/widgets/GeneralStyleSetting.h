/*
 * Exports shared Qt style sheets as extern objects, so including code refers to one definition
 * instead of its own copy.
 */
#pragma once

#include <QString>

#include "OkulonExport.h"

// The library's common look, applied with QWidget::setStyleSheet.
OKULON_EXPORT extern const QString g_generalActionButtonStyle;
OKULON_EXPORT extern const QString g_generalCancelButtonStyle;
OKULON_EXPORT extern const QString g_generalWidgetBackground;
OKULON_EXPORT extern const QString g_generalSliderStyle;
OKULON_EXPORT extern const QString g_generalLineEditStyle;
