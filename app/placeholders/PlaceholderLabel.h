#pragma once

class QWidget;

// Gives a stand-in panel one line that names it, so its place in the window is visible.
void placeholderLabel(QWidget *panel);
