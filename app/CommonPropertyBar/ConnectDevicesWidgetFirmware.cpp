// Firmware update: choose a ".zz" image for the board family and send it as one framed transfer.
#include "CommonPropertyBar/ConnectDevicesWidget.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <limits>

#define CDW_LOG QMessageLogger("CommonPropertyBar.cpp/ConnectDevicesWidgetFirmware.cpp", __LINE__, Q_FUNC_INFO)

namespace {
const char *const DialogStyle =
    "QFileDialog{background-color:#f5f5f5;}"
    "QListView,QTreeView{background-color:white;alternate-background-color:#f0f0f0;"
    "selection-background-color:#158cc5;selection-color:black;border:1px solid #d0d0d0;outline:0px;}"
    "QListView::item:hover,QTreeView::item:hover{background-color:#e5f1fb;}"
    "QPushButton{background-color:#158cc5;color:white;border-radius:3px;padding:6px 16px;}"
    "QPushButton:hover{background-color:#02b5ec;}"
    "QPushButton:pressed{background-color:#106c96;}"
    "QPushButton:disabled{background-color:rgb(145, 145, 145);}"
    "QLineEdit,QComboBox{border:1px solid #d0d0d0;padding:4px;border-radius:3px;}";

QString boardFamily()
{
    const QString model = CommonApi::GlobalDevInfo.devModel;
    if (model.contains(QLatin1String("KQ-L")))
        return QStringLiteral("KQ-LM");
    if (model.contains(QLatin1String("KQ-D")))
        return QStringLiteral("KQ-Dx");
    return QString();
}
}

QString ConnectDevicesWidget::firmwareFolder() const
{
    if (!m_firmwareFolder.isEmpty())
        return m_firmwareFolder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/firmware");
}

void ConnectDevicesWidget::onUpdateFirmWare()
{
    const QString filter = QStringLiteral("Binary Files (*.zz)");
    const QString folder = firmwareFolder();
    const QString family = boardFamily();
    QString proposal;
    if (!family.isEmpty()) {
        QDir dir(folder);
        if (!dir.exists()) {
            CDW_LOG.debug() << "固件目录不存在:" << folder;
        } else {
            const QStringList names = dir.entryList({family + QStringLiteral("*.zz")}, QDir::Files, QDir::Name);
            if (names.isEmpty())
                CDW_LOG.debug() << "在" + folder + "未找到匹配" + family + "*.zz" + "的固件";
            else
                proposal = dir.filePath(names.first());
        }
    }

    QString path;
    if (!proposal.isEmpty()) {
        QFileDialog dialog(this, tr("升级固件"), folder, filter);
        dialog.setObjectName(QStringLiteral("firmwareDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.selectFile(proposal);
        dialog.setStyleSheet(QLatin1String(DialogStyle));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        path = dialog.selectedFiles().constFirst();
    } else {
        path = QFileDialog::getOpenFileName(this, tr("升级固件"), folder, filter);
        if (path.isEmpty())
            return;
    }
    sendFirmwareFile(path);
}

bool ConnectDevicesWidget::sendFirmwareFile(const QString &path)
{
    const QFileInfo info(path);
    const QString family = boardFamily();
    if (!family.isEmpty() && !info.fileName().startsWith(family, Qt::CaseInsensitive)) {
        const auto answer = QMessageBox::question(
            this, tr("提示"), tr("所选固件与当前设备型号（%1）不匹配，确定要升级吗？").arg(family),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // The frame's total is 32 bits: a larger image could never be announced.
    if (info.exists() && quint64(info.size()) > std::numeric_limits<uint32_t>::max()) {
        CDW_LOG.warning() << "firmware image too large:" << info.size() << "bytes";
        QMessageBox::warning(this, tr("提示"), tr("固件文件过大"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CDW_LOG.warning() << "firmware image cannot be read:" << path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!CheckConnected())
        return false;
    if (bytes.isEmpty()) {
        CDW_LOG.warning() << "firmware image is empty:" << path;
        return false;
    }
    if (transferBusy())
        return false;
    if (m_comNetwork->writeLaserBytes(FilePacketType::Firmware, bytes)) {
        CDW_LOG.debug() << "固件发送成功，大小:" << bytes.size() << "字节";
        return true;
    }
    emit m_comNetwork->tcpError();
    return false;
}
