#pragma once

#include <QString>

#include <functional>

// The vision library's one way of telling the operator something: a modal MessageDialog on the GUI
// thread, whichever thread asks (the asking thread waits until it is closed). Without a widget
// application the text only goes to the log.
namespace VisionPrompt {

using Handler = std::function<void(const QString &text)>;

void show(const QString &text);
// Replaces the dialog (tests record the texts); an empty handler restores it.
void setHandler(Handler handler);

} // namespace VisionPrompt
