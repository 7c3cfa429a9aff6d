/*
 * Shows software and device details in a modal dialog, with a barcode of the serial number in a
 * window beside it. Form builds the widgets and keeps pointers to the labels, which InitWidget
 * fills once during construction. A double click on the serial number reaches toggleBarcode
 * through the event filter; it opens the barcode window, or closes the one m_barcodeWidget points
 * to. The image comes from the Gravcore service, and without an image no window appears.
 */
#include "TopCommonWindows/HelpWidget.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char *const kVersion = "1.1.0.202610131731";

// The facade's barcode call arrives with the code-drawing library; until then there is no image.
template<typename Lib>
QImage barcodeFrom(Lib *lib, const QString &text)
{
    // Because the type of lib is a template parameter, the requires test simply yields false for a
    // class without this call, and the branch is discarded. In an ordinary function the same
    // expression would not compile.
    if constexpr (requires { lib->getBarcodeImage(text, QSize(320, 120)); })
        return lib->getBarcodeImage(text, QSize(320, 120));
    else
        return QImage();
}
} // namespace

// Holds pointers only. The widgets belong to the window passed to setupUi, so deleting a Form
// destroys none of them.
struct HelpWidget::Form
{
    QLabel *SoftwareLabel = nullptr;
    QLabel *ModelNumLabel = nullptr;
    QLabel *ID_label = nullptr;
    QLabel *SNLabel = nullptr;
    QLabel *IpLabel = nullptr;
    QLabel *MacLabel = nullptr;
    QLabel *hardwareLabel = nullptr;
    QLabel *KernelLabel = nullptr;
    QLabel *BoradCarSWLabel = nullptr;
    QLabel *FirmwareLabel = nullptr;
    QPushButton *pushButton = nullptr;

    static QLabel *heading(QWidget *parent, const char *name, const QString &text)
    {
        auto *label = new QLabel(text, parent);
        label->setObjectName(QLatin1String(name));
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
        return label;
    }

    // One bordered row: caption on the left, value on the right.
    static QLabel *row(QWidget *section, QVBoxLayout *column, const QString &frameName, const char *captionName,
                       const QString &caption, const char *valueName)
    {
        auto *frame = new QFrame(section);
        frame->setObjectName(frameName);
        // The style sheet picks the row border by this property. It is set before the window is
        // shown, as a later change would not restyle the frame by itself.
        frame->setProperty("rowFrame", true);
        auto *line = new QHBoxLayout(frame);
        line->setContentsMargins(10, 4, 10, 4);
        auto *captionLabel = new QLabel(caption, frame);
        captionLabel->setObjectName(QLatin1String(captionName));
        // Marks the label for the pass in setupUi that gives the captions one common width.
        captionLabel->setProperty("caption", true);
        auto *value = new QLabel(frame);
        value->setObjectName(QLatin1String(valueName));
        line->addWidget(captionLabel);
        line->addWidget(value, 1);
        frame->setMinimumHeight(36);
        column->addWidget(frame);
        return value;
    }

    void setupUi(QWidget *window)
    {
        window->setObjectName(QStringLiteral("HelpWidget"));
        window->resize(555, 600);
        // The selectors rely on the names frame_1 and frame_11 and on the rowFrame property given
        // in row().
        window->setStyleSheet(QStringLiteral(
            "QWidget { background-color: #ffffff; }"
            "QPushButton { background-color: #ffffff; color: #000000; border: 1px solid #158cc5; border-radius: 3px; }"
            "QPushButton:hover { background-color: #158cc5; color: #ffffff; }"
            "QPushButton:pressed { background-color: #106c96; color: #ffffff; }"
            "QFrame#frame_1, QFrame#frame_11 { border: 1px solid #4a4a4a; }"
            "QFrame[rowFrame=\"true\"] { border: 1px solid #dcdcdc; }"
            "QFrame[rowFrame=\"true\"] QLabel { border: none; }"
            "QFrame#frame_1 > QLabel, QFrame#frame_11 > QLabel { border: none; }"));
        auto *column = new QVBoxLayout(window);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);

        auto *software = new QFrame(window);
        software->setObjectName(QStringLiteral("frame_1"));
        auto *softwareColumn = new QVBoxLayout(software);
        softwareColumn->addWidget(heading(software, "label_21", QCoreApplication::translate("HelpWidget", "软件信息")));
        SoftwareLabel = row(software, softwareColumn, QStringLiteral("frame_2"), "label_9", QCoreApplication::translate("HelpWidget", "版本"),
                            "SoftwareLabel");
        column->addWidget(software);

        auto *device = new QFrame(window);
        device->setObjectName(QStringLiteral("frame_11"));
        auto *deviceColumn = new QVBoxLayout(device);
        deviceColumn->addWidget(heading(device, "label_22", QCoreApplication::translate("HelpWidget", "设备信息")));
        // Rows are named in call order, from frame_12 for the model to frame_20 for the firmware;
        // inserting a row shifts the names after it.
        int n = 12;
        const auto next = [&n] { return QStringLiteral("frame_%1").arg(n++); };
        ModelNumLabel = row(device, deviceColumn, next(), "label_2", QCoreApplication::translate("HelpWidget", "型号"), "ModelNumLabel");
        ID_label = row(device, deviceColumn, next(), "label_10", QCoreApplication::translate("HelpWidget", "ID"), "ID_label");
        SNLabel = row(device, deviceColumn, next(), "Label", QCoreApplication::translate("HelpWidget", "SN"), "SNLabel");
        IpLabel = row(device, deviceColumn, next(), "label_4", QCoreApplication::translate("HelpWidget", "IP"), "IpLabel");
        MacLabel = row(device, deviceColumn, next(), "label_3", QCoreApplication::translate("HelpWidget", "Mac"), "MacLabel");
        hardwareLabel = row(device, deviceColumn, next(), "label_6", QCoreApplication::translate("HelpWidget", "硬件版本"), "hardwareLabel");
        KernelLabel = row(device, deviceColumn, next(), "label_7", QCoreApplication::translate("HelpWidget", "内核版本"), "KernelLabel");
        BoradCarSWLabel = row(device, deviceColumn, next(), "label_5", QCoreApplication::translate("HelpWidget", "软件版本"), "BoradCarSWLabel");
        FirmwareLabel = row(device, deviceColumn, next(), "label", QCoreApplication::translate("HelpWidget", "固件版本"), "FirmwareLabel");
        column->addWidget(device, 1);
        // One caption column wide enough for the longest caption in the current language.
        const QList<QLabel *> captions = window->findChildren<QLabel *>();
        // The first loop finds the widest caption, the second applies it, so the values line up.
        // Hints of 60 and 140 give 140; if none exceeds 110, the width is 110. Headings and values
        // lack the property and are passed over.
        int captionWidth = 110;
        for (const QLabel *caption : captions)
            if (caption->property("caption").toBool())
                captionWidth = std::max(captionWidth, caption->sizeHint().width());
        for (QLabel *caption : captions)
            if (caption->property("caption").toBool())
                caption->setFixedWidth(captionWidth);

        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        pushButton = new QPushButton(QCoreApplication::translate("HelpWidget", "确定"), window);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setMinimumSize(90, 31);
        buttons->addWidget(pushButton);
        column->addLayout(buttons);
        // A provisional title, replaced by InitWidget right after setupUi in the constructor.
        window->setWindowTitle(QStringLiteral("Form"));
        // Connects on_pushButton_clicked, which depends on the button's object name and on the
        // button existing by now.
        QMetaObject::connectSlotsByName(window);
    }
};

HelpWidget::HelpWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    // The labels must exist before InitWidget writes to them and puts an event filter on one of
    // them.
    ui->setupUi(this);
    InitWidget();
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
}

HelpWidget::~HelpWidget()
{
    // The barcode window is a child of this widget. Deleting it here removes it from the parent's
    // children, so it is not deleted a second time, and a null pointer does no harm.
    delete m_barcodeWidget;
    delete ui;
}

void HelpWidget::InitWidget()
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("关于"));
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    // A copy taken at construction: later changes to the global do not reach a dialog already
    // open.
    const dev_info info = CommonApi::GlobalDevInfo;
    ui->SoftwareLabel->setText(QLatin1String(kVersion));
    // Without a connection the device values stay empty. The serial number is then empty too, so a
    // double click on it opens nothing.
    if (net && net->isConnectedTelnet()) {
        ui->ModelNumLabel->setText(info.devModel);
        ui->ID_label->setText(info.id);
        ui->SNLabel->setText(info.sn);
        ui->IpLabel->setText(info.ip.isNull() ? QString() : info.ip.toString());
        ui->MacLabel->setText(info.mac);
        ui->hardwareLabel->setText(info.hwVer);
        ui->KernelLabel->setText(info.kernel);
        ui->BoradCarSWLabel->setText(info.swVer);
        ui->FirmwareLabel->setText(info.firmware);
    }
    // QLabel has no signal for a double click, so the event is caught by a filter. The filter
    // compares with ui->SNLabel, hence ui must be set before this.
    ui->SNLabel->installEventFilter(this);
    ui->SNLabel->setCursor(Qt::PointingHandCursor);
    ui->SNLabel->setToolTip(tr("双击显示SN条形码"));
}

QImage HelpWidget::barcodeImage(const QString &text) const
{
    // Without the service the result is a null image, which toggleBarcode treats like a text that
    // cannot be drawn.
    return m_lib ? barcodeFrom(m_lib, text) : QImage();
}

bool HelpWidget::eventFilter(QObject *watched, QEvent *event)
{
    // toggleBarcode runs only once both tests before it have passed. If it reports false, the
    // event goes on to the label as usual.
    if (watched == ui->SNLabel && event->type() == QEvent::MouseButtonDblClick && toggleBarcode())
        return true;
    return QWidget::eventFilter(watched, event);
}

// True when the double click was used (the window opened or closed).
bool HelpWidget::toggleBarcode()
{
    const QString sn = ui->SNLabel->text().trimmed();
    if (sn.isEmpty())
        return false;
    // The window deletes itself on close, so the pointer is cleared at once and the next double
    // click builds a new window.
    if (m_barcodeWidget) {
        m_barcodeWidget->close();
        m_barcodeWidget = nullptr;
        return true;
    }
    // A serial number the symbol cannot carry gives no image: then there is no window at all.
    const QImage image = barcodeImage(sn);
    if (image.isNull())
        return false;

    // Qt::Window makes it a window of its own despite the parent. As a child of the
    // application-modal dialog it is not blocked by it and still takes input.
    auto *window = new QWidget(this, Qt::Window | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("snBarcodeWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid #aaaaaa;"));
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto *picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("barcodeImage"));
    picture->setPixmap(QPixmap::fromImage(image));
    // Held at the image's own size, so the layout can neither stretch nor squeeze the label.
    picture->setFixedSize(image.size());
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture, 0, Qt::AlignCenter);
    auto *caption = new QLabel(QStringLiteral("SN: %1").arg(sn), window);
    caption->setObjectName(QStringLiteral("barcodeCaption"));
    caption->setAlignment(Qt::AlignCenter);
    QFont bold = caption->font();
    bold.setWeight(QFont::Bold);
    caption->setFont(bold);
    column->addWidget(caption);
    // Without this the window, not yet shown, would still have a default size and the placement
    // below would calculate with wrong measures.
    window->adjustSize();

    // First choice: 10 pixels to the right of the dialog, level with the serial number.
    QPoint at = mapToGlobal(QPoint(width() + 10, ui->SNLabel->mapTo(this, QPoint(0, 0)).y()));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // No room on the right means the left side. With the dialog at x = 1300 and 555 wide, a
        // 344 wide window would start at 1865 and pass the right edge of a 1920 wide screen, so it
        // goes to 1300 - 354 = 946.
        if (at.x() + window->width() > area.right())
            at.setX(mapToGlobal(QPoint(-10 - window->width(), 0)).x());
        // Too low a position is raised until 10 pixels remain below: with the bottom at 1039 and a
        // height of 180, y becomes 849.
        if (at.y() + window->height() > area.bottom())
            at.setY(area.bottom() - window->height() - 10);
    }
    window->move(at);
    window->show();
    m_barcodeWidget = window;
    return true;
}

void HelpWidget::on_pushButton_clicked()
{
    close();
}

// The barcode window is a separate window that closing the dialog would not close, so it is done
// here. The button takes this path too, since its slot calls close().
void HelpWidget::closeEvent(QCloseEvent *event)
{
    if (m_barcodeWidget) {
        m_barcodeWidget->close();
        m_barcodeWidget = nullptr;
    }
    QWidget::closeEvent(event);
}
