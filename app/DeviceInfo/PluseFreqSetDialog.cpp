/*
 * Collects one row of pulse width and two frequencies and hands it back as a PulseFreqData value.
 * The caller picks add or modify mode in the constructor, fills the fields with setEditData when
 * modifying, runs exec() and reads getInputData after acceptance. OK runs check(), which returns
 * the first refusal as text, and the dialog is accepted only when that text is empty. Checking and
 * reading back share the same whole-number parsing, so a rounded decimal is judged by the value
 * that is returned.
 */
#include "DeviceInfo/PluseFreqSetDialog.h"

#include "DecimalInput.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// A field's whole number, a typed decimal rounded ("200,5" is 201); 0 when it is none.
int numberOrZero(const QString &text)
{
    int v = 0;
    DecimalInput::parseWhole(text, v);
    return v;
}

// The whole number as the table keeps it; the text itself when it is no number.
QString wholeText(const QString &text)
{
    int v = 0;
    return DecimalInput::parseWhole(text, v) ? QString::number(v) : text;
}

} // namespace

PluseFreqSetDialog::PluseFreqSetDialog(bool isModify, QWidget *parent)
    : QDialog(parent)
    , m_isModify(isModify)
{
    setObjectName(QStringLiteral("PluseFreqSetDialog"));
    resize(491, 142);
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    auto makeLabel = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto makeEdit = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMinimumHeight(35);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    m_labelTitle = makeLabel(QStringLiteral("label"), tr("序号"));
    m_labelNumber = makeLabel(QStringLiteral("label_number"), QStringLiteral("1"));
    m_labelNumber->setMinimumHeight(35);
    m_pulse = makeEdit(QStringLiteral("lineEdit_pluse"));
    m_curFreq = makeEdit(QStringLiteral("lineEdit_curFreq"));
    m_maxFreq = makeEdit(QStringLiteral("lineEdit_maxFreq"));
    grid->addWidget(m_labelTitle, 0, 0);
    grid->addWidget(m_labelNumber, 1, 0);
    grid->addWidget(makeLabel(QStringLiteral("label_2"), tr("脉宽(ns)")), 0, 1);
    grid->addWidget(m_pulse, 1, 1);
    grid->addWidget(makeLabel(QStringLiteral("label_3"), tr("降功率频率/kHz")), 0, 2);
    grid->addWidget(m_curFreq, 1, 2);
    grid->addWidget(makeLabel(QStringLiteral("label_4"), tr("最大频率/kHz")), 0, 3);
    grid->addWidget(m_maxFreq, 1, 3);
    outer->addLayout(grid);
    auto *row = new QHBoxLayout;
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("btn_ok"));
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    ok->setMinimumSize(121, 41);
    cancel->setMinimumSize(121, 41);
    row->addWidget(ok);
    row->addStretch();
    row->addWidget(cancel);
    outer->addLayout(row);
    // The slot names fit Qt's connect-by-name pattern, but connectSlotsByName is not called here.
    // Adding that call would run a slot twice per click.
    connect(ok, &QPushButton::clicked, this, &PluseFreqSetDialog::on_btn_ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &PluseFreqSetDialog::on_btn_cancel_clicked);

    setWindowTitle(isModify ? tr("修改参数") : tr("添加参数"));
    // Hidden widgets take no room in the grid, so the number column disappears in add mode.
    m_labelTitle->setVisible(isModify);
    m_labelNumber->setVisible(isModify);
    setRegularLineEdit();
}

void PluseFreqSetDialog::setRegularLineEdit()
{
    // The upper bound is just that of an int. The narrower board limits are left to check(), which
    // can name the exceeded limit in a message.
    QValidator *validator = DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), this);
    for (QLineEdit *e : {m_pulse, m_curFreq, m_maxFreq}) {
        e->setValidator(validator);
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // The hints take no part in check(): a width of 600 passes there, because its limit is 1023.
    m_pulse->setPlaceholderText(QStringLiteral("[1,500]"));
    m_curFreq->setPlaceholderText(QStringLiteral("[50,1800]"));
    m_maxFreq->setPlaceholderText(QStringLiteral("[500,8000]"));
}

void PluseFreqSetDialog::setEditData(const PulseFreqData &data)
{
    // In add mode the call does nothing, so the fields stay empty and show their hints.
    if (!m_isModify)
        return;
    m_labelNumber->setText(QString::number(data.index));
    m_pulse->setText(QString::number(data.pulseWidth));
    // setText bypasses the validator, so a row with an empty frequency is shown as it is. check()
    // then asks for a value before OK succeeds.
    m_curFreq->setText(data.currentFreq);
    m_maxFreq->setText(data.maxFreq);
}

PulseFreqData PluseFreqSetDialog::getInputData() const
{
    PulseFreqData d;
    // -1 stands for a row that has no number yet; the table numbers it after insertion.
    d.index = m_isModify ? numberOrZero(m_labelNumber->text()) : -1;
    d.pulseWidth = numberOrZero(m_pulse->text());
    d.currentFreq = wholeText(m_curFreq->text());
    d.maxFreq = wholeText(m_maxFreq->text());
    return d;
}

// Emptiness is tested before parsing because numberOrZero turns an empty field into 0. Of the
// three values only the width is refused at 0, and equal frequencies such as 500 and 500 pass.
QString PluseFreqSetDialog::check() const
{
    if (m_pulse->text().isEmpty())
        return tr("请输入脉宽值");
    const int pulse = numberOrZero(m_pulse->text());
    if (pulse == 0)
        return tr("脉宽不能为0");
    if (m_curFreq->text().isEmpty())
        return tr("请输入降功率频率");
    if (m_maxFreq->text().isEmpty())
        return tr("请输入最大频率");
    const int current = numberOrZero(m_curFreq->text());
    const int maximum = numberOrZero(m_maxFreq->text());
    if (maximum < current)
        return tr("降功率频率不能大于最大频率");
    // The board packs 10, 12 and 10 bits (the maximum in 10 kHz steps); a wider value would
    // spill into the next field.
    if (pulse > MaxPulseWidth)
        return tr("脉宽不能大于%1").arg(MaxPulseWidth);
    if (current > MaxCurrentFreq)
        return tr("降功率频率不能大于%1").arg(MaxCurrentFreq);
    // 10239 / 10 is 1023, the largest ten-bit value; 10240 would need an eleventh bit.
    if (maximum > MaxMaxFreq)
        return tr("最大频率不能大于%1").arg(MaxMaxFreq);
    return QString();
}

void PluseFreqSetDialog::on_btn_ok_clicked()
{
    const QString refusal = check();
    if (!refusal.isEmpty()) {
        popupTipDialog(this, refusal);
        return;
    }
    accept();
}

void PluseFreqSetDialog::on_btn_cancel_clicked() { reject(); }

void PluseFreqSetDialog::popupTipDialog(QWidget *parent, const QString &text)
{
    // Created without standard buttons so that the added one carries the translated caption.
    // exec() blocks until the box is closed.
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setMinimumSize(40, 25);
    ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                     "QPushButton:hover{background-color: #02b5ec;}"));
    box.setMinimumSize(300, 100);
    box.exec();
}
