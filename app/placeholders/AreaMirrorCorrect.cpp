#include "placeholders/AreaMirrorCorrect.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

AreaMirrorCorrect::AreaMirrorCorrect(int lens, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(lens);
    setObjectName(QStringLiteral("AreaMirrorCorrect"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}

void AreaMirrorCorrect::readAllCorrectParams()
{
}

void AreaMirrorCorrect::updateCorrectShow()
{
}

void AreaMirrorCorrect::judgeIsVisCorMirror()
{
}
