#include "DeviceInfo/CalMirrorRotia.h"

#include "DecimalInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CalMirrorRotia::CalMirrorRotia(const QString &theory, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CalMirrorRotia"));
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    resize(397, 202);
    setStyleSheet(QStringLiteral("QWidget#widget_center { background: white; border-radius: 10px; }"
                                 "QPushButton#pushButton_reject { background: #e5484d; color: white; font-size: 15pt; }"
                                 "QPushButton#pushButton_accept { background: #30a46c; color: white; font-size: 15pt; }"));
    auto *outer = new QVBoxLayout(this);
    auto *center = new QWidget(this);
    center->setObjectName(QStringLiteral("widget_center"));
    center->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(center);
    layout->setContentsMargins(20, 20, 20, 20);
    auto *validator = DecimalInput::validator(true, 2, this);
    auto row = [&](const char *labelName, const QString &text, const char *editName) {
        auto *line = new QHBoxLayout;
        auto *label = new QLabel(text, center);
        label->setObjectName(QString::fromLatin1(labelName));
        auto *edit = new QLineEdit(center);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setMaximumWidth(100);
        edit->setMinimumHeight(30);
        edit->setValidator(validator);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        line->addWidget(label);
        line->addStretch();
        line->addWidget(edit);
        layout->addLayout(line);
        return edit;
    };
    m_theory = row("label", tr("理论值"), "line_theory");
    m_actual = row("label_2", tr("实际值"), "line_actual");
    auto *buttons = new QHBoxLayout;
    auto *reject = new QPushButton(tr("取消"), center);
    reject->setObjectName(QStringLiteral("pushButton_reject"));
    auto *accept = new QPushButton(tr("确定"), center);
    accept->setObjectName(QStringLiteral("pushButton_accept"));
    for (QPushButton *b : {reject, accept}) {
        b->setMinimumHeight(40);
        b->setFocusPolicy(Qt::NoFocus);
    }
    buttons->addWidget(reject);
    buttons->addStretch();
    buttons->addWidget(accept);
    layout->addLayout(buttons);
    outer->addWidget(center);

    {
        const QSignalBlocker blocker(m_theory);
        m_theory->setText(theory);
    }
    connect(m_theory, &QLineEdit::textChanged, this, &CalMirrorRotia::on_line_theory_textChanged);
    connect(m_actual, &QLineEdit::textChanged, this, &CalMirrorRotia::on_line_actual_textChanged);
    connect(accept, &QPushButton::clicked, this, &CalMirrorRotia::on_pushButton_accept_clicked);
    connect(reject, &QPushButton::clicked, this, &CalMirrorRotia::on_pushButton_reject_clicked);
}

void CalMirrorRotia::SetWindowsTitle(const QString &title) { setWindowTitle(title); }

bool CalMirrorRotia::readValues(double &theory, double &actual) const
{
    theory = DecimalInput::toDouble(m_theory->text());
    actual = DecimalInput::toDouble(m_actual->text());
    return theory > 0.0 && actual > 0.0;
}

void CalMirrorRotia::on_line_theory_textChanged(const QString &)
{
    double theory = 0, actual = 0;
    if (readValues(theory, actual))
        m_ratio = theory / actual;
}

void CalMirrorRotia::on_line_actual_textChanged(const QString &text) { on_line_theory_textChanged(text); }

void CalMirrorRotia::on_pushButton_accept_clicked()
{
    double theory = 0, actual = 0;
    if (readValues(theory, actual))
        emit signalClose();
}

void CalMirrorRotia::on_pushButton_reject_clicked() { close(); }

QString CalMirrorRotia::scaledText(const QString &fieldText, double ratio)
{
    const QString fixed = QString::number(ratio * DecimalInput::toDouble(fieldText), 'f', 6);
    return QString::number(fixed.toDouble(), 'g', 6);
}
