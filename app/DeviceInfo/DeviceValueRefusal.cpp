#include "DeviceInfo/DeviceValueRefusal.h"

#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceParamCommand.h"

#include <QMessageBox>
#include <QPushButton>

QString DeviceValueRefusal::text(const QString &fault)
{
    return tr("%1，未发送到设备").arg(fault);
}

void DeviceValueRefusal::show(QWidget *page, const QString &fault)
{
    auto *box = page->findChild<QMessageBox *>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, tr("输入无效"), QString(), QMessageBox::NoButton, page);
        box->setObjectName(QLatin1String(kObjectName));
        box->addButton(tr("确定"), QMessageBox::AcceptRole)->setMinimumSize(80, 30);
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->setText(text(fault));
    box->open();
    box->raise();
}

bool DeviceValueRefusal::send(QWidget *page, ComNetwork *link, const QByteArray &command)
{
    if (const QString why = DeviceParamCommand::linesRefusal(command); !why.isEmpty()) {
        show(page, why);
        return false;
    }
    if (!link)
        return false;
    link->sendTelnet(command);
    return true;
}
