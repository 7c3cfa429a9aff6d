/*
 * Brings the 3D viewer, the relief and inner-engraving pages and the relief-service panels into a
 * known state and takes their pictures. pages() ties each page name to one of five functions,
 * which reads run.name again to choose its variant, puts the picture in run.shot and returns true,
 * or ends through run.fail(). Models and source pictures are made on the spot under run.profile
 * before a window opens them. The viewer and the service panels are locals that end with their
 * function, whereas the relief and inner-engraving pages come from ServiceManage and stay shown,
 * with the size and modality set here, after the function returns.
 */
#include "ModelPages.h"

#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "ModelOpenWait.h"
#include "PageRun.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "stl3D/Relief3D.h"
#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefOrderPanel.h"
#include "stl3D/stl3DModelWidget.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextStream>
#include <QVector3D>

#include <array>

namespace {
// A binary STL file of boxes, each given by its lower and upper corners {x0, y0, z0, x1, y1, z1}.
void writeBinaryStl(const QString &path, std::initializer_list<std::array<float, 6>> boxes)
{
    QByteArray body;
    quint32 count = 0;
    for (const auto &b : boxes) {
        // Corners 0 to 3 go round the bottom at z0 and 4 to 7 lie above them in the same order at
        // z1; the triangle table below depends on this numbering.
        const float v[8][3] = {{b[0], b[1], b[2]}, {b[3], b[1], b[2]}, {b[3], b[4], b[2]}, {b[0], b[4], b[2]},
                               {b[0], b[1], b[5]}, {b[3], b[1], b[5]}, {b[3], b[4], b[5]}, {b[0], b[4], b[5]}};
        // Two triangles a side, wound counter-clockwise as seen from outside, so that the cross
        // product below points out of the box. For the box 0,0,0 to 10,30,10 the first triangle
        // {0, 2, 1} has the edges (10, 30, 0) and (10, 0, 0); their product (0, 0, -300) becomes
        // (0, 0, -1), the underside.
        const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
        for (const auto &t : f) {
            const QVector3D n = QVector3D::crossProduct(
                QVector3D(v[t[1]][0] - v[t[0]][0], v[t[1]][1] - v[t[0]][1], v[t[1]][2] - v[t[0]][2]),
                QVector3D(v[t[2]][0] - v[t[0]][0], v[t[2]][1] - v[t[0]][1], v[t[2]][2] - v[t[0]][2]))
                                    .normalized();
            // Copied into a plain array so that the three floats lie together as the 12 bytes the
            // record wants.
            const float normal[3] = {n.x(), n.y(), n.z()};
            body.append(reinterpret_cast<const char *>(normal), 12);
            for (int k : t)
                body.append(reinterpret_cast<const char *>(v[k]), 12);
            // The attribute field closes the record at 12 + 36 + 2 = 50 bytes; without it every
            // later triangle would be read from the wrong offset.
            body.append(2, '\0');
            ++count;
        }
    }
    QFile file(path);
    // An 80-byte header and the 4-byte count come before the records: two boxes make 24 triangles
    // and 84 + 24 * 50 = 1284 bytes. The header is blank because a leading "solid" marks the text
    // form of STL.
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(80, ' ') + QByteArray(reinterpret_cast<const char *>(&count), 4) + body);
}

// The 3D viewer's tool windows: the window's slot that shows each and the tool's object name.
const QHash<QString, QPair<const char *, const char *>> kViewerTools{
    {QStringLiteral("modelrts"), {"on_actionModelScaling_triggered", "ModelRTSTranformationDialog"}},
    {QStringLiteral("slicingsettings"), {"on_actionContoursExtraction_triggered", "SlicingSettingsDialog"}},
    {QStringLiteral("snapshotsettings"), {"on_actionSaveAs_triggered", "SnapShotSettingDialog"}},
    {QStringLiteral("colorpalette"), {"on_actionPureColorSetting_triggered", "QColorDialog"}},
    {QStringLiteral("previewselector"), {"on_actionPreview_triggered", "PreviewDirectionSelector"}}};
// modelrts, slicingsettings, snapshotsettings, colorpalette, previewselector, domain
bool viewer(PageRun &run)
{
    // The 3D viewer with an L-shaped prism written here, status bar shown as in stand-alone use.
    const QString model = run.profile.filePath(QStringLiteral("fixture.stl"));
    // The boxes meet at x = 10, for y from 0 to 10, and form an L of 30 by 30, 10 high.
    writeBinaryStl(model, {{0, 0, 0, 10, 30, 10}, {10, 0, 0, 30, 10, 10}});
    Domain viewer;
    viewer.resize(run.size.isValid() ? run.size : QSize(800, 600));
    modelReadFinished(viewer, [&] { return viewer.open3DFile(model); });
    viewer.updateCurrentFileLabel(model);
    viewer.statusBar()->show();
    viewer.rotateXYZ(20, 30, 0);
    viewer.setCrystalSize(40, 40, 20);
    viewer.show();
    PageRun::settle(800);
    if (run.name == QLatin1String("domain")) {
        run.shot = run.grab(&viewer);
    } else {
        // Any name but domain must be a key of kViewerTools, as the other five names given to this
        // function in pages() are.
        const auto tool = kViewerTools.value(run.name);
        // The slot is looked up by its text at run time, so renaming it in the viewer still
        // compiles and only shows here as a missing window. It runs directly in this thread: the
        // search below starts once it has returned, and the tool must still be open then.
        QMetaObject::invokeMethod(&viewer, tool.first);
        PageRun::settle(300);
        QWidget *shown = nullptr;
        // A tool is found by its object name or by its class, which lets Qt's own QColorDialog be
        // named in the table too. Hidden windows are passed over, and of several matches the last
        // one is taken.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->objectName() == QLatin1String(tool.second) || w->inherits(tool.second)))
                shown = w;
        if (!shown) {
            return run.fail(QStringLiteral("the viewer showed no %s").replace("%s", QLatin1String(tool.second)));
        }
        run.shot = run.take(shown);
    }
    return true;
}

// relief3d, relief3d-image
bool relief3d(PageRun &run)
{
    // The relief page as the drawing toolbar opens it: a notched block in the 3D view, or a picture.
    auto *page = static_cast<Relief3D *>(ServiceManage::Get(QStringLiteral("Relief3D")));
    // Set before show(), since a change of modality has no effect on a window that is already
    // visible.
    page->setWindowModality(Qt::NonModal);
    page->resize(run.size.isValid() ? run.size : page->screen()->availableGeometry().size()); // shown maximised
    page->show();
    page->updateSource();
    PageRun::settle(300);
    if (run.name == QLatin1String("relief3d")) {
        const QString model = run.profile.filePath(QStringLiteral("relief.stl"));
        QFile file(model);
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream out(&file);
        out << "solid block\n";
        // Two boxes side by side, the second lower: a notched block.
        const float boxes[2][6] = {{0, 0, 0, 20, 12, 6}, {20, 0, 0, 30, 12, 3}};
        for (const auto &b : boxes) {
            const float x[2] = {b[0], b[3]}, y[2] = {b[1], b[4]}, z[2] = {b[2], b[5]};
            // The bits of the corner number choose the coordinates: bit 0 for x, bit 1 for y, bit
            // 2 for z. Corner 5 (binary 101) of the first box is x1, y0, z1, that is (20, 0, 6).
            // This is not the numbering of writeBinaryStl, so the two triangle tables cannot be
            // exchanged.
            auto v = [&](int i) { return QVector3D(x[i & 1], y[(i >> 1) & 1], z[(i >> 2) & 1]); };
            const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                      {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
            for (const auto &f : faces) {
                // The normals are left at zero; which way a facet faces is told by the order of
                // its vertices alone.
                out << "facet normal 0 0 0\nouter loop\n";
                for (int k : f)
                    out << "vertex " << v(k).x() << ' ' << v(k).y() << ' ' << v(k).z() << '\n';
                out << "endloop\nendfacet\n";
            }
        }
        out << "endsolid block\n";
        // Closing the file also makes the text stream write out what it still buffers, so it has
        // to happen before the page reads the model.
        file.close();
        modelReadFinished(*page->domain(), [&] {
            page->openSourceFile(model);
            return true;
        });
    } else {
        const QString picture = run.profile.filePath(QStringLiteral("relief.png"));
        QImage image(600, 400, QImage::Format_RGB32);
        QLinearGradient ramp(0, 0, 600, 400);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is saved. The ramp runs from black at the top left to white at the bottom
        // right, with middle grey at (300, 200).
        QPainter(&image).fillRect(image.rect(), ramp);
        image.save(picture);
        page->openSourceFile(picture);
    }
    PageRun::settle(1200);
    run.shot = run.grab(page);
    return true;
}

// inner3d, inner3d-service
bool inner3d(PageRun &run)
{
    // The inner-engraving page as the drawing toolbar opens it, with a stepped block loaded; or
    // on its relief-service page, signed out (no service configured).
    const QString model = run.profile.filePath(QStringLiteral("inner3d.stl"));
    // The upper box covers x from 0 to 15 of the lower one's 30, which gives a step halfway along,
    // from 20 down to 10 high.
    writeBinaryStl(model, {{0, 0, 0, 30, 20, 10}, {0, 0, 10, 15, 20, 20}});
    auto *page = static_cast<stl3DModelWidget *>(ServiceManage::Get(QStringLiteral("Stl3dModel")));
    page->setWindowModality(Qt::NonModal);
    page->resize(run.size.isValid() ? run.size : QSize(1600, 900));
    page->show();
    page->initLaserSource();
    modelReadFinished(*page->domain(), [&] {
        page->openModelFile(model);
        return true;
    });
    // Both variants load the model first; the service page is then reached through the page's own
    // button.
    if (run.name == QLatin1String("inner3d-service"))
        if (auto *toService = page->findChild<QPushButton *>(QStringLiteral("ImgToRefileBtn")))
            toService->click();
    PageRun::settle(1200);
    run.shot = run.grab(page);
    return true;
}

// reliefaccount, reliefregister
bool reliefAccount(PageRun &run)
{
    // The service page's account side, signed out, with a few calls in its log; no service configured.
    EmbosaWrapper facade{EmbosaSettings()};
    // The panel keeps to the facade declared before it, which is therefore destroyed after it; the
    // credential store is handed over to the panel.
    ReliefAccountPanel panel(&facade, std::make_unique<MemoryCredentialStore>());
    panel.resize(420, 560);
    // The fields are reached by object name and used at once, so a name changed in the panel's
    // form must be changed here as well.
    panel.findChild<QLineEdit *>(QStringLiteral("m_accountEdit"))->setText(QStringLiteral("wang.li"));
    panel.findChild<QLineEdit *>(QStringLiteral("m_pwdEdit"))->setText(QStringLiteral("secret"));
    // Signed in as an operator does it: the log gets the request and, with no service set up, its refusal.
    auto *log = panel.findChild<QTextEdit *>(QStringLiteral("m_logTextEdit"));
    panel.findChild<QPushButton *>(QStringLiteral("m_loginBtn"))->click();
    // An empty text document already counts one block, so the wait asks for two: a log with a
    // single line does not end it.
    if (!PageRun::waitFor([log] { return log->document()->blockCount() >= 2; }))
        return run.fail(QStringLiteral("the sign-in was never refused"));
    if (run.name == QLatin1String("reliefregister"))
        panel.findChild<QPushButton *>(QStringLiteral("userRegistrationBtn"))->click();
    run.shot = run.take(&panel);
    return true;
}

// relieforders, relieforderlist, reliefdetail
bool reliefOrders(PageRun &run)
{
    // The order side with a payment code, the order list with a page of orders, and an order's detail.
    EmbosaWrapper facade{EmbosaSettings()};
    ReliefOrderPanel panel(&facade);
    panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_imgPath"))->setText(QStringLiteral("/home/user/Pictures/vase.png"));
    panel.findChild<QLineEdit *>(QStringLiteral("m_orderIdEdit"))->setText(QStringLiteral("1024"));
    // Set before any result is handed in, so that what the panel sends to its log sink from here
    // on is dropped.
    panel.logSink = [](const QString &, bool) {};
    ApiResult code;
    code.success = true;
    // Results are handed straight to onOrderResult() with no service call. The apiName tells them
    // apart, and the data differs with it: a generated code here, an optional list of orders
    // further down.
    code.apiName = QStringLiteral("getWechatPayCodeUrl");
    code.data = EmbosaWrapper::generateQRCode(QStringLiteral("weixin://wxpay/bizpayurl?pr=1024"), 180);
    panel.onOrderResult(code);
    QImage picture(320, 240, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(QColor(90, 140, 200));
    QByteArray pictureBytes;
    QBuffer pictureBuffer(&pictureBytes);
    pictureBuffer.open(QIODevice::WriteOnly);
    // A buffer has no file suffix to tell the format from, so PNG is named.
    picture.save(&pictureBuffer, "PNG");
    QList<OrderInfo> orders;
    // Numbers run down from 1024 to 1019, and payments are 0.01, then 9.9, 19.8 and so on to 49.5.
    // The index fills both places in the start time, so i = 3 gives day 13 at 10:23:00; it must
    // stay a single digit for that text to remain a valid time.
    for (int i = 0; i < 6; ++i) {
        OrderInfo order;
        order.id = QString::number(1024 - i);
        order.code = QStringLiteral("RO%1").arg(1024 - i);
        order.payment = i == 0 ? 0.01 : 9.9 * i;
        order.clientName = QStringLiteral("wang.li");
        order.startTime = QStringLiteral("2026-12-1%1 10:2%1:00").arg(i);
        order.statusName = QStringLiteral("待支付");
        order.payWayName = QStringLiteral("微信支付");
        order.uploadedImages = {ImageFileInfo{QStringLiteral("u%1").arg(i), QStringLiteral("vase.png"), {}, pictureBytes}};
        order.generatedImages = {{ImageFileInfo{QStringLiteral("g%1").arg(i), QStringLiteral("relief_vase.png"), {}, pictureBytes}}};
        orders << order;
    }
    if (run.name == QLatin1String("relieforders")) {
        // The height is asked for after the payment code was handed in, so the hint can allow for
        // it.
        panel.resize(440, panel.sizeHint().height());
        run.shot = run.take(&panel);
    } else if (run.name == QLatin1String("relieforderlist")) {
        ApiResult list;
        list.success = true;
        list.apiName = QStringLiteral("getOrder");
        list.data = std::optional<QList<OrderInfo>>(orders);
        // Twenty to a page leaves room for all six orders. It is set before the list arrives, so
        // whatever the change sets off comes first.
        panel.orderListDialog()->findChild<QSpinBox *>(QStringLiteral("m_pageSizeSpinBox"))->setValue(20);
        panel.onOrderResult(list);
        run.shot = run.take(panel.orderListDialog());
    } else {
        QDialog *detail = nullptr;
        // This runner only keeps the pointer instead of running the dialog, so the call below
        // returns without waiting for an operator. The picture relies on the dialog still existing
        // after that.
        panel.dialogRunner = [&detail](QDialog *dialog) { detail = dialog; };
        panel.showOrderDetailDialog(orders.first());
        run.shot = run.take(detail);
    }
    return true;
}
} // namespace

QList<PageEntry> ModelPages::pages()
{
    // The names are repeated as text inside the functions: a new viewer name also needs an entry
    // in kViewerTools, and a new name given to reliefOrders would fall through to the order
    // detail.
    return {
        {QStringLiteral("domain"), viewer},
        {QStringLiteral("modelrts"), viewer},
        {QStringLiteral("slicingsettings"), viewer},
        {QStringLiteral("snapshotsettings"), viewer},
        {QStringLiteral("colorpalette"), viewer},
        {QStringLiteral("previewselector"), viewer},
        {QStringLiteral("inner3d"), inner3d},
        {QStringLiteral("reliefaccount"), reliefAccount},
        {QStringLiteral("reliefregister"), reliefAccount},
        {QStringLiteral("relieforders"), reliefOrders},
        {QStringLiteral("relieforderlist"), reliefOrders},
        {QStringLiteral("reliefdetail"), reliefOrders},
        {QStringLiteral("relief3d"), relief3d},
        {QStringLiteral("relief3d-image"), relief3d},
        {QStringLiteral("inner3d-service"), inner3d},
    };
}
