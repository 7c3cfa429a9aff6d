#pragma once

class Gravcore;
class LaserProgressDialog;
class QWidget;

// The window a project's open or save shows until it ends, its bar following the facade's
// projectProgress. An open's is modal and has Cancel (Escape and the close button ask the same):
// the open stops and the project that was open stays; once the new project is replacing the
// canvas it finishes, and Cancel is refused. A save's leaves the canvas to the operator. The
// window deletes itself when the work has ended.
namespace ProjectProgressWindow {
LaserProgressDialog *showForOpen(Gravcore *lib, QWidget *parent);
LaserProgressDialog *showForSave(Gravcore *lib, QWidget *parent);
} // namespace ProjectProgressWindow
