#include "drawview/DrawView.h"
#include "FileSuffix.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>

bool DrawView::save()
{
    return m_isUntitled ? saveAs() : saveFile(m_curFile);
}

bool DrawView::saveAs()
{
    const QString fileName = FileSuffix::ensure(QFileDialog::getSaveFileName(this, tr("Save As"), m_curFile),
                                                QStringLiteral("pty"));
    if (fileName.isEmpty())
        return false;
    return saveFile(fileName);
}

bool DrawView::maybeSave()
{
    if (!isModified())
        return true;
    // A new project keeps no file name (the facade clears it), so it goes by its untitled name.
    QString name = userFriendlyCurrentFile();
    if (m_isUntitled && name.isEmpty())
        name = m_untitledName;
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, tr("MDI"), tr("'%1' has been modified.\nDo you want to save your changes?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        save();
        return false;
    }
    return answer == QMessageBox::Discard;
}

void DrawView::closeEvent(QCloseEvent *event)
{
    // A running save or load finishes first; a save chosen here closes the view once it succeeded.
    if (isBusy()) {
        event->ignore();
        return;
    }
    if (maybeSave()) {
        event->accept();
        return;
    }
    m_document->closeAfterSave();
    event->ignore();
}
