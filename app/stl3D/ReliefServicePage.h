#pragma once

#include <QWidget>

class EmbosaWrapper;
class ReliefAccountPanel;
class ReliefOrderPanel;

// The service page of the inner-engraving window: the account side above the order side, which is
// shown only while an operator is signed in, and the call log both write into.
class ReliefServicePage : public QWidget
{
    Q_OBJECT
public:
    explicit ReliefServicePage(EmbosaWrapper *facade = nullptr, QWidget *parent = nullptr);

    ReliefAccountPanel *accountPanel() const { return m_account; }
    ReliefOrderPanel *orderPanel() const { return m_orders; }

private:
    ReliefAccountPanel *m_account;
    ReliefOrderPanel *m_orders;
};
