#pragma once

class QApplication;
class QWidget;

// Font, "Fusion" style, palette and style sheet of the whole application.
void applyApplicationStyle(QApplication *app);

// Maximises a top-level window; without a window manager a maximise request does nothing, so the
// window gets the primary screen's available area first and fills the screen either way.
void showFillingScreen(QWidget *window);
