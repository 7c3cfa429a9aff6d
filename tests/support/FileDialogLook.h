#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

// Looks at the file dialog that opens next: the folder it shows and the name its file name field
// offers; then cancels it.
class FileDialogLook : public QObject
{
public:
    FileDialogLook()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            folder = dialog->directory().absolutePath();
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                offered = name->text();
            dialog->reject();
        });
        m_timer.start();
    }
    QString folder;
    QString offered = QStringLiteral("(not asked)");

private:
    QTimer m_timer;
};
