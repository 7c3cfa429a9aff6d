/*
 * Runs the merge dialog and keeps its list in step with the chosen same-name policy. setData
 * stores both inputs, and processMerge recomputes m_merged from them, so a policy switch starts
 * from the untouched inputs and not from the previous result. refreshListView rebuilds the rows
 * from m_merged, and Save writes that same list, so the file holds the entries on screen.
 */
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"

#include "ShownNumberDelegate.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStandardPaths>

MergeDepotWidget::MergeDepotWidget(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MergeDepotWidget"));
    setWindowTitle(tr("合并库"));
    resize(510, 608);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("结果:"), this), 0, 0, 1, 3);
    listView = new QListView(this);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setItemDelegate(new ShownNumberDelegate(listView));
    // Save writes m_merged, not the model, so text edited in a row would be lost.
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new QStandardItemModel(this);
    listView->setModel(m_model);
    grid->addWidget(listView, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr("如果是相同的名称："), this), 2, 0, 1, 3);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *radios = new QGridLayout(group);
    const auto radio = [group](const char *name, const QString &text) {
        auto *r = new QRadioButton(text, group);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    radioButton_UseNew = radio("radioButton_UseNew", tr("将我的设置替换为新设置"));
    radioButton_UseCurrent = radio("radioButton_UseCurrent", tr("保留原位置"));
    radioButton_RenameNew = radio("radioButton_RenameNew", tr("重命名新位置"));
    radioButton_RenameCurrent = radio("radioButton_RenameCurrent", tr("重命名原位置"));
    // Checked before the toggled signals are connected, so no merge runs during construction.
    radioButton_UseNew->setChecked(true);
    radios->addWidget(radioButton_UseNew, 0, 0);
    radios->addWidget(radioButton_UseCurrent, 0, 1);
    radios->addWidget(radioButton_RenameNew, 1, 0);
    radios->addWidget(radioButton_RenameCurrent, 1, 1);
    grid->addWidget(group, 3, 0, 1, 3);
    saveBtn = new QPushButton(tr("Save"), this);
    saveBtn->setObjectName(QStringLiteral("saveBtn"));
    cancelBtn = new QPushButton(tr("Cancle"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    for (QPushButton *b : {saveBtn, cancelBtn}) {
        b->setMinimumHeight(25);
        b->setMaximumWidth(91);
        // Push buttons in a dialog are auto-default otherwise, and Enter could then trigger Save
        // or cancel.
        b->setAutoDefault(false);
    }
    grid->addWidget(saveBtn, 4, 1);
    grid->addWidget(cancelBtn, 4, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);

    // One switch emits toggled twice, for the button going off and for the one coming on; the last
    // merge runs with the new choice in place.
    for (QRadioButton *r : {radioButton_UseNew, radioButton_UseCurrent, radioButton_RenameNew, radioButton_RenameCurrent})
        connect(r, &QRadioButton::toggled, this, &MergeDepotWidget::onRadioButtonToggled);
    // Wires on_saveBtn_clicked and on_cancelBtn_clicked by object name, so it must follow the
    // creation of the buttons, and renaming an object without its slot breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

void MergeDepotWidget::setData(const QList<MergeItem> &current, const QList<MergeItem> &other)
{
    m_current = current;
    m_other = other;
    processMerge();
}

MaterialLibrary::Policy MergeDepotWidget::policy() const
{
    if (radioButton_UseNew->isChecked())
        return MaterialLibrary::Policy::UseNew;
    if (radioButton_UseCurrent->isChecked())
        return MaterialLibrary::Policy::UseCurrent;
    if (radioButton_RenameNew->isChecked())
        return MaterialLibrary::Policy::RenameNew;
    // The radio buttons share a parent and exclude each other, and one is checked from the start,
    // so only radioButton_RenameCurrent is left here.
    return MaterialLibrary::Policy::RenameCurrent;
}

void MergeDepotWidget::processMerge()
{
    m_merged = MaterialLibrary::merge(m_current, m_other, policy());
    refreshListView();
}

void MergeDepotWidget::onRadioButtonToggled()
{
    processMerge();
}

void MergeDepotWidget::refreshListView()
{
    // Deletes the old row items, which the model owns; appendRow hands it the new ones.
    m_model->clear();
    for (const MergeItem &item : m_merged) {
        auto *row = new QStandardItem(item.displayName);
        // Any status other than 1 or 2 keeps the view's own background.
        if (item.status == 1)
            row->setBackground(QColor(200, 255, 200));
        else if (item.status == 2)
            row->setBackground(QColor(255, 200, 200));
        m_model->appendRow(row);
    }
}

void MergeDepotWidget::on_saveBtn_clicked()
{
    const QString title = tr("保存合并后的库");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString chosen = fileChooser ? fileChooser(title, folder)
                                       : QFileDialog::getSaveFileName(this, title, folder,
                                                                      tr("Material Library (*.cot)"));
    const QString path = MaterialLibrary::ensureCotSuffix(chosen);
    // Without a path nothing is written and the dialog stays open.
    if (path.isEmpty())
        return;
    if (!MaterialLibrary::writeMerged(path, m_merged)) {
        // The dialog stays open so the user can pick another place.
        if (messageSink)
            messageSink(tr("保存文件失败！"));
        else
            QMessageBox::warning(this, tr("错误"), tr("保存文件失败！"));
        return;
    }
    // Stored before accept(), so that whoever reacts to the accepted dialog can already read the
    // path.
    m_savedFilePath = path;
    accept();
}

void MergeDepotWidget::on_cancelBtn_clicked()
{
    reject();
}
