/*
 * Stacks the account and order panels in one column with the account panel's log box below them,
 * and wires them together: order results from the account side go to the order panel, whose log
 * lines return to the account panel's log.
 */
#include "stl3D/ReliefServicePage.h"

#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefOrderPanel.h"

#include <QGroupBox>
#include <QVBoxLayout>

ReliefServicePage::ReliefServicePage(EmbosaWrapper *facade, QWidget *parent)
    : QWidget(parent), m_account(new ReliefAccountPanel(facade, nullptr, this)), m_orders(new ReliefOrderPanel(facade, this))
{
    setObjectName(QStringLiteral("ReliefServicePage"));
    // One column, as narrow as the inner-engraving window's side bar: sign-in, orders, then the log.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *side : {static_cast<QWidget *>(m_account), static_cast<QWidget *>(m_orders)}) {
        side->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(side);
    }
    // The box leaves the account panel's layout before it joins this one, where stretch 1 gives it
    // the spare height.
    if (auto *log = m_account->findChild<QGroupBox *>(QStringLiteral("logGroup"))) {
        m_account->layout()->removeWidget(log);
        layout->addWidget(log, 1);
    }
    m_orders->logSink = [this](const QString &text, bool isError) { m_account->appendLog(text, isError); };
    connect(m_account, &ReliefAccountPanel::orderResult, m_orders, &ReliefOrderPanel::onOrderResult);
    connect(m_account, &ReliefAccountPanel::signedInChanged, m_orders, &QWidget::setVisible);
    // The connection above acts only on later signals, so the starting state is read here.
    m_orders->setVisible(m_account->isSignedIn());
}
