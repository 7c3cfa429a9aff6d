/*
 * Builds a panel for ordering relief images and turns service replies into widgets. The button
 * slots check their input and pass requests to the facade; onOrderResult takes the replies and
 * picks the branch by API name. Creating an order leads straight on to the payment code request,
 * with the order id field carrying the id between the two. The list dialog pages through orders
 * using m_currentPage and m_hasNextPage, and a click on a row requests that order's images, whose
 * reply opens a detail dialog. Settings files must exist before the dialogs are built, because the
 * list dialog reads its page size from one of them.
 */
#include "stl3D/ReliefOrderPanel.h"
#include "PictureFileCheck.h"

#include "ApiConsts.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "EmbosaWrapper.h"
#include "MessageboxDialog.h"
#include "ServiceManage.h"
#include "Translations.h"
#include "WholeSpinBox.h"

#include <algorithm>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// Serves both as the display format of the two time editors and as the text format of the range
// sent with a list request, so a change here alters the request as well as the screen.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// Section and key under which the page size is kept in m_accountFile; reading in
// initOrderListDialog and writing in its valueChanged handler must use the same pair.
const QString kOrderList = QStringLiteral("OrderList");
const QString kPageSize = QStringLiteral("PageSize");

// The name matters beyond styling: connectSlotsByName matches it against the on_<name>_clicked
// slots, so it has to be set before that call. The parent owns the returned button.
QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Service images are decoded within Qt's allocation limit; a refused one leaves the preview blank.
QPixmap preview(const QByteArray &bytes, const QSize &size)
{
    // The problem check runs on the raw bytes first, so refused data never reaches the decoder.
    // Empty or undecodable bytes end in a null pixmap.
    QImage image;
    if (!PictureFileCheck::problem(bytes).isEmpty() || !image.loadFromData(bytes))
        return {};
    // The aspect ratio is kept, so one side may stay shorter than asked: a 1600x800 picture for a
    // 320x240 label becomes 320x160.
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Reads the std::any in a result as T and copies it out. T must be exactly the stored type, since
// std::any does no conversions; QString does not match a stored const char pointer, for example.
template<typename T>
std::optional<T> payload(const ApiResult &result)
{
    // The pointer form of any_cast gives null on an empty or differently typed value, where the
    // reference form would throw.
    if (const T *value = std::any_cast<T>(&result.data))
        return *value;
    return std::nullopt;
}

} // namespace

// A null facade selects the shared instance, so the slots can use m_facade without testing it.
ReliefOrderPanel::ReliefOrderPanel(EmbosaWrapper *facade, QWidget *parent)
    : QWidget(parent), m_facade(facade ? facade : EmbosaWrapper::instance())
{
    // Has to come before initOrderListDialog, which reads the stored page size through this
    // pointer.
    m_accountFile = std::make_unique<ConfigSettings>(markConfigPath(QStringLiteral("IDPassword.ini")));
    // This and the three function members below hold the modal interactions, so replacing one
    // changes how the panel asks or tells without touching the slots. The lambda captures this and
    // must not be called after the panel is gone.
    messageSink = [this](const QString &text) {
        MessageboxDialog box(this, MSG_CONFIRM, MSG_TIP_INFO);
        box.setTips(text);
        box.exec();
    };
    openFileChooser = [](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    };
    saveFileChooser = [](QWidget *parent, const QString &caption, const QString &path, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, path, filter);
    };
    // The default blocks until the dialog closes. A replacement may return earlier, so code that
    // starts a dialog through it must not rely on local variables staying alive for the dialog's
    // handlers.
    dialogRunner = [](QDialog *dialog) { dialog->exec(); };
    buildForm();
    initOrderListDialog();
}

// Defined here, where ConfigSettings is a complete type, as unique_ptr needs that to delete its
// object.
ReliefOrderPanel::~ReliefOrderPanel() = default;

// Returns the settings to use for this call; the caller must not delete them. The lookup is
// repeated each time, so a service registered later takes over from the panel's own file.
ConfigSettings *ReliefOrderPanel::systemSettings()
{
    // The cast is unchecked: whatever is registered under this name has to be a ConfigSettings. A
    // null result stays null and falls through to the panel's own object.
    if (auto *shared = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings"))))
        return shared;
    // Created on first need and then reused, so repeated calls without the shared service work on
    // one object.
    if (!m_ownSystemSettings)
        m_ownSystemSettings = std::make_unique<ConfigSettings>(systemSettingsPath());
    return m_ownSystemSettings.get();
}

// Creates the order group and the payment group. Widgets get this panel or a group as parent,
// which takes care of their deletion.
void ReliefOrderPanel::buildForm()
{
    setObjectName(QStringLiteral("ReliefOrderPanel"));
    auto *layout = new QVBoxLayout(this);

    orderGroup = new QGroupBox(tr("订单操作"), this);
    orderGroup->setObjectName(QStringLiteral("orderGroup"));
    auto *orderLayout = new QGridLayout(orderGroup);
    lineEdit_imgPath = new QLineEdit(orderGroup);
    lineEdit_imgPath->setObjectName(QStringLiteral("lineEdit_imgPath"));
    lineEdit_imgPath->setReadOnly(true);
    // A path longer than the field shows its end, the file's name; the tool tip holds all of it.
    connect(lineEdit_imgPath, &QLineEdit::textChanged, lineEdit_imgPath, [edit = lineEdit_imgPath](const QString &path) {
        edit->setToolTip(path);
        edit->setCursorPosition(int(path.size()));
    });
    m_selectImgBtn = button("m_selectImgBtn", tr("选择图片"), orderGroup);
    m_createOrderBtn = button("m_createOrderBtn", tr("创建订单"), orderGroup);
    m_getOrderListBtn = button("m_getOrderListBtn", tr("获取订单列表"), orderGroup);
    m_progressLabel = new QLabel(tr("上传进度："), orderGroup);
    m_progressLabel->setObjectName(QStringLiteral("m_progressLabel"));
    m_uploadProgressBar = new QProgressBar(orderGroup);
    m_uploadProgressBar->setObjectName(QStringLiteral("m_uploadProgressBar"));
    m_uploadProgressBar->setValue(0);
    orderLayout->addWidget(lineEdit_imgPath, 0, 0, 1, 2);
    orderLayout->addWidget(m_selectImgBtn, 0, 2);
    orderLayout->addWidget(m_createOrderBtn, 1, 0);
    orderLayout->addWidget(m_getOrderListBtn, 1, 1, 1, 2);
    orderLayout->addWidget(m_progressLabel, 2, 0);
    orderLayout->addWidget(m_uploadProgressBar, 2, 1, 1, 2);
    layout->addWidget(orderGroup);

    payDownloadGroup = new QGroupBox(tr("支付二维码+文件下载"), this);
    payDownloadGroup->setObjectName(QStringLiteral("payDownloadGroup"));
    auto *payLayout = new QGridLayout(payDownloadGroup);
    // Left editable so that a payment code can be requested for an existing order; a successful
    // creation overwrites whatever was typed.
    m_orderIdEdit = new QLineEdit(payDownloadGroup);
    m_orderIdEdit->setObjectName(QStringLiteral("m_orderIdEdit"));
    m_orderIdEdit->setPlaceholderText(tr("创建订单后自动填充，或手动输入已有订单ID"));
    m_getWechatPayCodeBtn = button("m_getWechatPayCodeBtn", tr("获取微信支付二维码"), payDownloadGroup);
    m_qrCodeLabel = new QLabel(tr("二维码区域"), payDownloadGroup);
    m_qrCodeLabel->setObjectName(QStringLiteral("m_qrCodeLabel"));
    m_qrCodeLabel->setMinimumSize(180, 180);
    m_qrCodeLabel->setAlignment(Qt::AlignCenter);
    m_qrCodeLabel->setFrameShape(QFrame::StyledPanel);
    payLayout->addWidget(new QLabel(tr("当前订单ID："), payDownloadGroup), 0, 0);
    payLayout->addWidget(m_orderIdEdit, 0, 1);
    payLayout->addWidget(m_getWechatPayCodeBtn, 1, 0, 1, 2);
    payLayout->addWidget(m_qrCodeLabel, 2, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(payDownloadGroup);
    layout->addStretch();

    // Connects on_m_selectImgBtn_clicked and its siblings by object name. It runs after the
    // buttons exist, because children added later are not searched; renaming a button without its
    // slot silently loses the connection.
    QMetaObject::connectSlotsByName(this);
}

// Builds the list dialog once, hidden; it is reused for each listing, so its page, size and rows
// persist between openings. Its controls are connected explicitly at the end, since
// connectSlotsByName has already run.
void ReliefOrderPanel::initOrderListDialog()
{
    m_orderListDialog = new QDialog(this);
    m_orderListDialog->setObjectName(QStringLiteral("orderListDialog"));
    m_orderListDialog->setWindowTitle(tr("订单列表"));
    m_orderListDialog->setFixedSize(1000, 700);
    m_orderListDialog->setModal(true);

    auto *grid = new QGridLayout;
    m_pageSpinBox = new WholeSpinBox(m_orderListDialog);
    m_pageSpinBox->setRange(1, 10000);
    m_pageSpinBox->setValue(1);
    m_pageSizeSpinBox = new WholeSpinBox(m_orderListDialog);
    m_pageSizeSpinBox->setObjectName(QStringLiteral("m_pageSizeSpinBox"));
    m_pageSizeSpinBox->setRange(1, 100);
    m_startTimeEdit = new QDateTimeEdit(m_orderListDialog);
    m_endTimeEdit = new QDateTimeEdit(m_orderListDialog);
    for (QDateTimeEdit *edit : {m_startTimeEdit, m_endTimeEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(kTimeFormat);
        edit->setMinimumHeight(25);
    }
    // Starting range of the last 30 days; on_m_getOrderListBtn_clicked sets it anew at each
    // opening, so that the end does not stay at the time the panel was built.
    m_startTimeEdit->setDateTime(QDateTime::currentDateTime().addDays(-30));
    m_endTimeEdit->setDateTime(QDateTime::currentDateTime());
    auto *query = button("queryBtn", tr("查询"), m_orderListDialog);
    // The design width, wider where the translated caption needs it.
    query->setFixedWidth(std::max(80, query->fontMetrics().horizontalAdvance(query->text()) + 16));
    for (QWidget *w : std::initializer_list<QWidget *>{m_pageSpinBox, m_pageSizeSpinBox, query})
        w->setMinimumHeight(25);
    grid->addWidget(new QLabel(tr("页码:"), m_orderListDialog), 0, 0);
    grid->addWidget(m_pageSpinBox, 0, 1);
    grid->addWidget(new QLabel(tr("每页条数:"), m_orderListDialog), 0, 2);
    grid->addWidget(m_pageSizeSpinBox, 0, 3);
    grid->addWidget(new QLabel(tr("开始时间:"), m_orderListDialog), 1, 0);
    grid->addWidget(m_startTimeEdit, 1, 1);
    grid->addWidget(new QLabel(tr("结束时间:"), m_orderListDialog), 1, 2);
    grid->addWidget(m_endTimeEdit, 1, 3);
    grid->addWidget(query, 1, 4, Qt::AlignRight);

    // Must stay ahead of the valueChanged connection below: otherwise loading the value would save
    // it again and send a query during construction. The range bounds what was stored, so a
    // missing or non-numeric entry, read as 0, becomes 1, and 250 becomes 100.
    m_pageSizeSpinBox->setValue(m_accountFile->Get(kOrderList, kPageSize).toInt());

    // The five columns follow the order of the cells assembled in fillOrderListToTable; headers
    // and cells have to be changed together.
    m_orderTable = new QTableWidget(0, 5, m_orderListDialog);
    m_orderTable->setObjectName(QStringLiteral("m_orderTable"));
    m_orderTable->setHorizontalHeaderLabels({tr("订单ID"), tr("订单编号"), tr("支付金额（元）"), tr("用户ID"), tr("更新时间")});
    m_orderTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_orderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_orderTable->setAlternatingRowColors(true);
    m_orderTable->setStyleSheet(QStringLiteral("QTableWidget {    alternate-background-color: #f6f6f6;    background-color: white;}"
                                               "QTableWidget::item { padding: 5px; }"));
    m_orderTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_orderTable->horizontalHeader()->setStretchLastSection(true);

    auto *pager = new QFrame(m_orderListDialog);
    pager->setFixedHeight(50);
    auto *pagerLayout = new QHBoxLayout(pager);
    pagerLayout->setSpacing(8);
    const QString pagerStyle = QStringLiteral("QPushButton { background-color: white; border: 0px solid #dcdcdc; border-radius: 4px; padding: 5px; }"
                                              "QPushButton:hover { background-color: #f5f5f5; }QPushButton:pressed { background-color: #e0e0e0; }");
    m_prevPageBtn = button("m_prevPageBtn", QString(), pager);
    m_nextPageBtn = button("m_nextPageBtn", QString(), pager);
    m_prevPageBtn->setIcon(QIcon(QStringLiteral(":/image/PreviousPage.png")));
    m_nextPageBtn->setIcon(QIcon(QStringLiteral(":/image/NextPage.png")));
    // Readable even where the icons are not compiled in.
    m_prevPageBtn->setText(QStringLiteral("<"));
    m_nextPageBtn->setText(QStringLiteral(">"));
    for (QPushButton *b : {m_prevPageBtn, m_nextPageBtn}) {
        b->setIconSize(QSize(24, 24));
        b->setMinimumHeight(25);
        b->setStyleSheet(pagerStyle);
    }
    m_pageInfoLabel = new QLabel(tr("第 %1 页 / %2 条").arg(1).arg(0), pager);
    m_pageInfoLabel->setObjectName(QStringLiteral("m_pageInfoLabel"));
    pagerLayout->addStretch();
    pagerLayout->addWidget(m_prevPageBtn);
    pagerLayout->addWidget(m_pageInfoLabel);
    pagerLayout->addWidget(m_nextPageBtn);
    pagerLayout->addStretch();

    auto *dialogLayout = new QVBoxLayout(m_orderListDialog);
    dialogLayout->addLayout(grid);
    auto *tableLayout = new QVBoxLayout;
    tableLayout->setSpacing(0);
    tableLayout->addWidget(m_orderTable);
    tableLayout->addWidget(pager);
    dialogLayout->addLayout(tableLayout);

    connect(query, &QPushButton::clicked, this, &ReliefOrderPanel::onDialogQueryOrderList);
    connect(m_orderTable, &QTableWidget::cellClicked, this, &ReliefOrderPanel::onOrderListRowClicked);
    // The page is lowered before the query, which reads m_currentPage: from page 3 the box shows 2
    // and page 2 is requested. Page 1 is the floor.
    connect(m_prevPageBtn, &QPushButton::clicked, this, [this] {
        if (m_currentPage <= 1)
            return;
        m_pageSpinBox->setValue(--m_currentPage);
        onDialogQueryOrderList();
    });
    // Relies on m_hasNextPage, which the last filled list determined, so paging stops after a page
    // that was not full.
    connect(m_nextPageBtn, &QPushButton::clicked, this, [this] {
        if (!m_hasNextPage)
            return;
        m_pageSpinBox->setValue(++m_currentPage);
        onDialogQueryOrderList();
    });
    // Connected after the stored size was loaded, so it reacts to later changes. Each new value is
    // saved and queried at once.
    connect(m_pageSizeSpinBox, &QSpinBox::valueChanged, this, [this](int size) {
        m_accountFile->Set(kOrderList, kPageSize, size);
        m_accountFile->sync();
        // A page number means something else under another size: page 3 starts at order 41 with 20
        // per page but at order 101 with 50. Going back to the first page avoids landing somewhere
        // unrelated or past the end.
        m_currentPage = 1;
        m_pageSpinBox->setValue(1);
        onDialogQueryOrderList();
    });
}

// Judges a file by its leading bytes and ignores its extension: a text file renamed to .png is
// refused, while a JPEG named .png passes. The rest of the picture is not decoded. A file that
// cannot be opened counts as no image.
bool ReliefOrderPanel::checkImageFileHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Eight bytes cover the longest signature compared, that of PNG. A shorter file yields fewer
    // bytes and simply fails the comparisons it is too short for.
    const QByteArray head = file.read(8);
    return head.startsWith(QByteArray::fromHex("89504E470D0A1A0A")) || head.startsWith(QByteArray::fromHex("FFD8FF"))
           || head.startsWith("GIF8") || head.startsWith("BM");
}

// Reduces a name sent by the service to its last path component, so that it cannot move the
// proposed file out of the chosen folder.
QString ReliefOrderPanel::safeSaveName(const QString &serviceFileName)
{
    QString name = serviceFileName;
    // Backslashes are unified first so that one split handles both separators: "..\\a/b.png" and
    // "c:\\a\\b.png" both give "b.png".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    // A name ending in a separator leaves an empty component, and "." or ".." would denote a
    // folder; these get a fixed file name instead.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("image.png");
    return name;
}

void ReliefOrderPanel::on_m_selectImgBtn_clicked()
{
    ConfigSettings *system = systemSettings();
    // The remembered folder may have been removed or never set; the application's local data
    // folder then serves as the starting point.
    QString dir = system->Get(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString();
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString path = openFileChooser(this, tr("选择图片"), dir,
                                         tr("图片文件 (%1)").arg(QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp")));
    if (path.isEmpty())
        return;
    // Checked before anything is stored, so a refused file, like a cancelled chooser, leaves the
    // previous selection and the remembered folder as they were.
    if (!checkImageFileHeader(path)) {
        message(tr("选择的文件不是真实图片，请重新选择!"));
        return;
    }
    system->Set(QStringLiteral("System"), QStringLiteral("ImgDirectory"), QFileInfo(path).absolutePath());
    system->sync();
    // Replaces the list rather than appending: an order made here carries at most the one picture
    // chosen last.
    m_selectedImages = {path};
    lineEdit_imgPath->setText(path);
    log(tr("已选择图片：%1").arg(path));
}

// Shows the progress widgets again, because the success branch of onOrderResult hides them after
// each created order.
void ReliefOrderPanel::on_m_createOrderBtn_clicked()
{
    m_uploadProgressBar->setValue(0);
    m_uploadProgressBar->show();
    m_progressLabel->show();
    log(tr("发起请求：创建订单，支付金额：%1").arg(m_payment));
    m_facade->createOrder(m_payment, m_selectedImages);
}

// Runs on a click and also directly from onOrderResult after a creation. In both cases the id
// comes from the edit field, trimmed, so a field of blanks is refused like an empty one.
void ReliefOrderPanel::on_m_getWechatPayCodeBtn_clicked()
{
    const QString id = m_orderIdEdit->text().trimmed();
    if (id.isEmpty()) {
        message(tr("订单ID不能为空!"));
        return;
    }
    log(tr("发起请求：获取微信支付二维码，订单ID：%1").arg(id));
    m_facade->getWechatPayQRCode(id);
}

void ReliefOrderPanel::on_m_getOrderListBtn_clicked()
{
    m_startTimeEdit->setDateTime(QDateTime::currentDateTime().addDays(-30));
    m_endTimeEdit->setDateTime(QDateTime::currentDateTime());
    m_orderListDialog->show();
    onDialogQueryOrderList();
}

// Sends the request and returns; the table changes when the reply reaches fillOrderListToTable
// through onOrderResult.
void ReliefOrderPanel::onDialogQueryOrderList()
{
    const int size = m_pageSizeSpinBox->value();
    const QString start = m_startTimeEdit->dateTime().toString(kTimeFormat);
    const QString end = m_endTimeEdit->dateTime().toString(kTimeFormat);
    log(tr("弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4").arg(m_currentPage).arg(size).arg(start, end));
    m_facade->getOrderList(m_currentPage, size, start, end);
}

// Shows one page of orders. m_orderList is replaced together with the rows, which keeps row n of
// the table equal to entry n of the list; onOrderListRowClicked depends on that.
void ReliefOrderPanel::fillOrderListToTable(const QList<OrderInfo> &orders)
{
    m_orderTable->setRowCount(0);
    m_orderList = orders;
    // No total is used, so a full page is taken as the sign of a further one: with 20 per page, 20
    // orders enable the next button and 7 disable it.
    m_hasNextPage = orders.size() == m_pageSizeSpinBox->value();
    m_nextPageBtn->setEnabled(m_hasNextPage);
    m_prevPageBtn->setEnabled(m_currentPage >= 2);
    m_pageInfoLabel->setText(tr("第 %1 页 / %2 条").arg(m_currentPage).arg(orders.size()));
    m_orderTable->setRowCount(int(orders.size()));
    for (int row = 0; row < orders.size(); ++row) {
        const OrderInfo &order = orders.at(row);
        const QStringList cells{order.id, order.code, DecimalInput::display(order.payment, 2), order.clientName,
                                order.startTime};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_orderTable->setItem(row, column, item);
        }
    }
}

// The bounds test covers a row without an entry in m_orderList. The click only starts the
// download; the detail dialog opens once the batch download reply arrives.
void ReliefOrderPanel::onOrderListRowClicked(int row, int)
{
    if (row >= 0 && row < m_orderList.size())
        m_facade->downloadOrderImages(m_orderList.at(row).id);
}

// Handles successful replies; failed ones leave the panel unchanged here. Each branch must ask
// payload for exactly the type its API stores.
void ReliefOrderPanel::onOrderResult(const ApiResult &result)
{
    if (!result.success)
        return;
    const QString &name = result.apiName;
    if (name == ApiConsts::API_GET_ORDER) {
        // The payload is itself an optional, so payload returns a nested one. value_or flattens
        // it: a wrong type and an empty answer both end as nullopt.
        const auto list = payload<std::optional<QList<OrderInfo>>>(result).value_or(std::nullopt);
        if (!list) {
            log(tr("=== 订单列表为空 ==="));
            return;
        }
        log(tr("=== 订单列表获取成功，共%1条订单 ===").arg(list->size()));
        fillOrderListToTable(*list);
        if (!m_orderListDialog->isVisible())
            m_orderListDialog->show();
    } else if (name == ApiConsts::API_CREATE_ORDER) {
        const QString id = payload<QString>(result).value_or(QString());
        // The id goes into the field before on_m_getWechatPayCodeBtn_clicked is called below, as
        // that slot reads it from there. If the reply held no QString, the field is emptied and
        // the slot reports the missing id instead of sending a request.
        m_orderIdEdit->setText(id);
        log(tr("=== 订单创建成功，订单ID：%1 ===").arg(id));
        m_uploadProgressBar->hide();
        m_progressLabel->hide();
        m_selectedImages.clear();
        message(tr("订单创建完成!"));
        on_m_getWechatPayCodeBtn_clicked();
    } else if (name == ApiConsts::API_GET_WECHAT_PAY_CODE) {
        const QPixmap code = payload<QPixmap>(result).value_or(QPixmap());
        // Without a picture the label keeps what it showed before.
        if (code.isNull())
            return;
        m_qrCodeLabel->setPixmap(code);
        log(tr("=== 微信支付二维码生成成功 ==="));
    } else if (name == ApiConsts::API_BATCH_DOWNLOAD) {
        showOrderDetailDialog(payload<OrderInfo>(result).value_or(OrderInfo()));
    } else if (name == ApiConsts::API_GET_ORDER_DETAIL) {
        if (const auto order = payload<std::optional<OrderInfo>>(result).value_or(std::nullopt)) {
            showOrderDetailDialog(*order);
            log(tr("=== 订单详情获取成功 ==="));
        }
    }
}

// Builds a fresh dialog for one order. The handlers capture the order by value, so they do not
// depend on the caller's reference once this method has returned.
void ReliefOrderPanel::showOrderDetailDialog(const OrderInfo &order)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("orderDetailDialog"));
    // The dialog deletes itself when closed, so nothing may touch it after dialogRunner at the
    // end.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("订单详情"));
    dialog->setFixedSize(820, 680);
    auto *layout = new QVBoxLayout(dialog);

    // Counts files across the groups, not the groups: two groups of 2 and 3 files give 5.
    int generatedCount = 0;
    for (const auto &group : order.generatedImages)
        generatedCount += int(group.size());
    auto *table = new QTableWidget(7, 2, dialog);
    table->setObjectName(QStringLiteral("detailTable"));
    table->setHorizontalHeaderLabels({tr("字段"), tr("内容")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList fields{tr("订单ID"), tr("订单编号"), tr("支付用户"), tr("支付状态"), tr("支付方式"),
                             tr("已上传%1张图片").arg(order.uploadedImages.size()), tr("已生成%1张图片").arg(generatedCount)};
    // The service sends its order state and payment method as Chinese display text; the known
    // words are shown in the operator's language, any other text as sent.
    static const char *const kServiceWords[] = {QT_TR_NOOP("待支付"), QT_TR_NOOP("已支付"), QT_TR_NOOP("微信支付")};
    Q_UNUSED(kServiceWords);
    const QStringList values{order.id, order.code, order.clientName, tr(order.statusName.toUtf8().constData()),
                             tr(order.payWayName.toUtf8().constData()),
                             order.uploadedImages.isEmpty() ? tr("无") : order.uploadedImages.first().fileName};
    // There are seven fields but six values; the last row's second cell stays without an item
    // because the combo box is placed there.
    for (int row = 0; row < fields.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(fields.at(row)));
        if (row < values.size())
            table->setItem(row, 1, new QTableWidgetItem(values.at(row)));
    }
    auto *combo = new QComboBox(table);
    combo->setObjectName(QStringLiteral("generatedCombo"));
    table->setCellWidget(6, 1, combo);
    table->resizeColumnToContents(0);
    // As tall as its seven rows; the room left goes around the previews.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + 7 * table->verticalHeader()->defaultSectionSize()
                          + 2 * table->frameWidth());
    layout->addWidget(table);
    layout->addStretch();

    auto *previews = new QHBoxLayout;
    auto *uploaded = new QLabel(dialog);
    auto *generated = new QLabel(dialog);
    uploaded->setObjectName(QStringLiteral("uploadedPreview"));
    generated->setObjectName(QStringLiteral("generatedPreview"));
    for (QLabel *label : {uploaded, generated}) {
        label->setFixedSize(320, 240);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("border:1px solid gray;"));
        previews->addWidget(label);
    }
    layout->addLayout(previews);
    layout->addStretch();
    auto *saveRow = new QHBoxLayout;
    auto *save = button("saveGeneratedBtn", tr("下载当前选中图片"), dialog);
    // At least the design width, wider where the translated text needs it.
    save->setFixedSize(std::max(150, save->sizeHint().width()), 30);
    saveRow->addStretch();
    saveRow->addWidget(save);
    saveRow->addStretch();
    layout->addLayout(saveRow);

    // Entry index -> (group, file) of the generated images.
    auto positions = std::make_shared<QMap<int, QPair<int, int>>>();
    // The entry's index is combo->count() taken before addItem, so the map and the list must grow
    // together. With groups of 2 and 1 files, entry 2 maps to (1, 0) and is labelled group 2, file
    // 1, as labels count from 1.
    for (int g = 0; g < order.generatedImages.size(); ++g) {
        for (int f = 0; f < order.generatedImages.at(g).size(); ++f) {
            positions->insert(combo->count(), {g, f});
            combo->addItem(tr("组%1 → 文件%2 : %3").arg(g + 1).arg(f + 1).arg(order.generatedImages.at(g).at(f).fileName));
        }
    }
    if (order.uploadedImages.isEmpty())
        uploaded->setText(tr("无上传图片"));
    else
        uploaded->setPixmap(preview(order.uploadedImages.first().fileData, uploaded->size()));
    // Also called with -1, the index of an empty combo box; that key is not in the map, so the
    // text replaces a picture.
    auto showGenerated = [order, positions, generated](int index) {
        if (!positions->contains(index)) {
            generated->setText(tr("无生成图片"));
            return;
        }
        const auto [g, f] = positions->value(index);
        generated->setPixmap(preview(order.generatedImages.at(g).at(f).fileData, generated->size()));
    };
    connect(combo, &QComboBox::currentIndexChanged, dialog, showGenerated);
    // The first entry became current while the box was filled, before the signal was connected, so
    // its preview has to be shown by hand.
    showGenerated(combo->currentIndex());

    connect(save, &QPushButton::clicked, dialog, [this, dialog, combo, positions, order] {
        const int index = combo->currentIndex();
        // Guards the lookup below: QMap::value on an absent key would give (0, 0) and index into
        // groups that may not exist.
        if (index < 0 || !positions->contains(index)) {
            message(tr("没有可下载的生成图片！"));
            return;
        }
        const auto [g, f] = positions->value(index);
        const ImageFileInfo &file = order.generatedImages.at(g).at(f);
        const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QLatin1Char('/')
                                 + safeSaveName(file.fileName);
        const QString path = saveFileChooser(dialog, tr("保存图片"), proposed, tr("图片 (*.png *.jpg *.bmp)"));
        if (path.isEmpty())
            return;
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed or
        // short write leaves an existing file at that path intact. The bytes go out as received;
        // choosing another extension does not convert the picture.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.fileData) != file.fileData.size() || !out.commit()) {
            message(tr("保存图片失败！"));
            return;
        }
        message(tr("图片已保存至: %1").arg(path));
        log(tr("下载生成图片成功: %1").arg(path));
    });
    dialogRunner(dialog);
}
