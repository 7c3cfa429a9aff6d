#include "stl3D/ReliefServicePage.h"

#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefOrderPanel.h"

#include <QHBoxLayout>

ReliefServicePage::ReliefServicePage(EmbosaWrapper *facade, QWidget *parent)
    : QWidget(parent), m_account(new ReliefAccountPanel(facade, nullptr, this)), m_orders(new ReliefOrderPanel(facade, this))
{
    setObjectName(QStringLiteral("ReliefServicePage"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_orders, 1);
    layout->addWidget(m_account, 1);
    m_orders->logSink = [this](const QString &text, bool isError) { m_account->appendLog(text, isError); };
    connect(m_account, &ReliefAccountPanel::orderResult, m_orders, &ReliefOrderPanel::onOrderResult);
    connect(m_account, &ReliefAccountPanel::signedInChanged, m_orders, &QWidget::setVisible);
    m_orders->setVisible(m_account->isSignedIn());
}
