/*
 * Builds the vision window and keeps the last reported field size and physical length.
 */
#include "placeholders/MainWindow.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}

void MainWindow::SetFieldMirrorSize(int size)
{
    // Stored without a range check and returned unchanged by fieldMirrorSize(); it reads 0 until
    // the first call.
    m_fieldMirrorSize = size;
}

void MainWindow::SetPhysicalLength(double length)
{
    m_physicalLength = length;
}

void MainWindow::applyViewOffset(double dx, double dy, double scale)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    Q_UNUSED(scale);
}

void MainWindow::updateCameraExposure(int value)
{
    Q_UNUSED(value);
}

void MainWindow::updateCameraParams()
{
}
