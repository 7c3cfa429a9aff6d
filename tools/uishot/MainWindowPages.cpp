#include "MainWindowPages.h"

#include "CommonApi.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "Gravcore.h"
#include "image/ImageDecodeLimit.h"
#include "PageRun.h"
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QBuffer>
#include <QGraphicsView>
#include <QImage>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {
// The main window's mark panel on a "KQ-D" board with these device values over its map.
MarkSettingsWidget *onBoard(PageRun &run, std::initializer_list<std::pair<const char *, int>> values)
{
    for (const auto &[key, value] : values)
        CommonApi::GlobaDevParam[QLatin1String(key)] = value;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    return run.window.markSettingsWidget();
}

// main
bool mainWindow(PageRun &run)
{
    run.shot = run.grab(&run.window);
    return true;
}

// mainband
bool mainWindowBanded(PageRun &run)
{
    // 400 squares selected by a rubber band dragged over them on the canvas, as the operator does.
    Gravcore *lib = run.window.gravcore();
    QPainterPath square;
    square.addRect(-75, -75, 150, 150); // 3 mm
    for (int i = 0; i < 400; ++i) {
        if (QGraphicsItem *shape = lib->addScenePathItem(square, true))
            shape->moveBy(-2000 + (i % 20) * 200, -2000 + (i / 20) * 200);
    }
    lib->setSelected(nullptr, false);
    PageRun::settle(300);
    QGraphicsView *view = run.window.view();
    QRectF drawn;
    for (QGraphicsItem *item : lib->topLevelObjects())
        drawn |= item->sceneBoundingRect();
    QWidget *port = view->viewport();
    const QPoint from = view->mapFromScene(drawn.topLeft() - QPointF(300, 300));
    const QPoint to = view->mapFromScene(drawn.bottomRight() + QPointF(300, 300));
    const auto send = [port](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, port->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    PageRun::settle(500);
    run.shot = run.grab(&run.window);
    // The gathered selection let go before the next page takes the squares away.
    lib->setSelected(nullptr, false);
    PageRun::settle(200);
    return true;
}

// topbar
bool topBar(PageRun &run)
{
    // The bars above the canvas with two shapes selected together, so the grouping set shows.
    Gravcore *lib = run.window.gravcore();
    QPainterPath a;
    a.addRect(-900, -300, 600, 600);
    QPainterPath b;
    b.addEllipse(QPointF(600, 0), 300, 300);
    QGraphicsItem *first = lib->addScenePathItem(a, true);
    QGraphicsItem *second = lib->addScenePathItem(b, true);
    lib->setSelected(nullptr, false);
    first->setSelected(true);
    second->setSelected(true);
    lib->sceneItemToGroup(false);
    PageRun::settle(300);
    auto *bar = run.window.findChild<ShortcutToolbar *>();
    QWidget *top = bar && bar->parentWidget() ? bar->parentWidget() : &run.window;
    const QRect area(0, 0, run.window.width(), top->mapTo(&run.window, QPoint(0, top->height())).y() + 140);
    run.inspect(top);
    run.shot = run.window.grab(area);
    return true;
}

// toppropertybar, fill, itemarray
bool propertyBarDialogs(PageRun &run)
{
    // One square selected: the property bar enabled, its fill dialog and a 3 x 2 array.
    Gravcore *lib = run.window.gravcore();
    QPainterPath a;
    a.addRect(-300, -300, 600, 600);
    QGraphicsItem *square = lib->addScenePathItem(a, true);
    lib->setSelected(nullptr, false);
    square->setSelected(true);
    emit lib->itemSelected();
    PageRun::settle(300);
    if (run.name == QLatin1String("toppropertybar")) {
        auto *bar = run.window.findChild<TopPropertyBar *>();
        QWidget *holder = bar && bar->parentWidget() ? bar->parentWidget() : &run.window;
        const QRect area(0, 0, run.window.width(), holder->mapTo(&run.window, QPoint(0, holder->height())).y() + 20);
        run.inspect(holder);
        run.shot = run.window.grab(area);
    } else if (run.name == QLatin1String("fill")) {
        auto *fill = static_cast<FillWidget *>(ServiceManage::Get(QStringLiteral("FillWidget")));
        fill->updateComboBox();
        fill->updateFillParam();
        run.shot = run.take(fill);
    } else {
        s_arrayParam p = lib->getItemArrayParam(square);
        p.cols = 3;
        p.rows = 2;
        p.colMargin = p.rowMargin = 16;
        lib->setItemArrayParam(square, p);
        ItemArrayDialog dialog(square, lib->CreateItemArray(square), &run.window);
        run.shot = run.take(&dialog);
    }
    return true;
}

// zoom
bool zoom(PageRun &run)
{
    ZoomInAndOutWidget *zoom = run.window.zoomWidget();
    zoom->raise();
    PageRun::settle(200);
    run.shot = run.grab(zoom);
    return true;
}

// drawtoolbar
bool drawToolBar(PageRun &run)
{
    // The left toolbar as the main window shows it, with the 3D and colour buttons of a capable board.
    auto *bar = run.window.findChild<DrawToolBar *>();
    if (!bar)
        return run.fail("the window has no drawing toolbar");
    CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), 6);
    bar->DetermineIsHave3DMark();
    bar->DetermineIsHaveColours();
    PageRun::settle(300);
    run.shot = run.grab(bar);
    return true;
}

// objlist
bool objectList(PageRun &run)
{
    // The object list tab over a small job: shapes of several kinds and lights, a group, a delay;
    // one row named, one selected.
    Gravcore *lib = run.window.gravcore();
    auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
    const auto lit = [lib](QGraphicsItem *item, int light) {
        MARK_PARAM p = lib->getBaseParam(item);
        p.light = light;
        lib->setBaseParam(item, p);
        return item;
    };
    QPainterPath square;
    square.addRect(-600, -600, 1200, 1200);
    QGraphicsItem *vector = lit(lib->addScenePathItem(square, true), 1);
    lib->addPolygonToScene(false, 6);
    for (const auto &entry : lib->allGraphicsItems())
        if (entry.first().objType == 7)
            lit(entry.firstKey(), 0);
    QPainterPath wave;
    wave.moveTo(-1500, 0);
    wave.cubicTo(-500, -1200, 500, 1200, 1500, 0);
    QGraphicsItem *a = lit(lib->addScenePathItem(wave, true), 0);
    QPainterPath ring;
    ring.addEllipse(QPointF(900, 900), 500, 500);
    QGraphicsItem *b = lit(lib->addScenePathItem(ring, true), 1);
    lib->setSelected(a, true);
    b->setSelected(true);
    lib->sceneItemToGroup(true);
    lib->addDelayToScene(200);
    lib->setSelected(nullptr, false);
    list->onOpenProject();
    CustomListWidget *rows = list->listWidget();
    rows->item(0)->setData(ObjListRows::NameRole, ObjListWidget::tr("外框"));
    rows->item(rows->count() - 2)->setData(ObjListRows::NameRole, ObjListWidget::tr("图标与文字标识"));
    run.window.showPanel(list);
    lib->setSelected(vector, true);
    PageRun::settle(300);
    run.shot = run.grab(&run.window);
    return true;
}

// layers
bool layers(PageRun &run)
{
    // The layer table with two saved layers, a fill layer selected.
    auto *layers = static_cast<MaterialParWidget *>(ServiceManage::Get(QStringLiteral("MaterialParWidget")));
    LayerFile::ensureFolder();
    LayerFile::write(QStringLiteral("Steel deep"), {{QStringLiteral("SerialNumber"), 3},
                                                    {QStringLiteral("PowerSpeed"), 85.5},
                                                    {QStringLiteral("NumberMachining"), 4},
                                                    {QStringLiteral("Type"), 1},
                                                    {QStringLiteral("Source"), 2},
                                                    {QStringLiteral("Color"), QStringLiteral("#ff00ff00")}});
    LayerFile::write(QStringLiteral("Oak"), {{QStringLiteral("SerialNumber"), 5},
                                             {QStringLiteral("PowerSpeed"), 40},
                                             {QStringLiteral("Source"), 3},
                                             {QStringLiteral("Color"), QStringLiteral("#ffffff00")}});
    layers->InitTablePenName();
    layers->updateDisplay();
    layers->showSelectedLaser(QStringLiteral("Steel deep"));
    run.shot = run.take(layers);
    return true;
}

// markpanel
bool markPanel(PageRun &run)
{
    // The mark panel tab with one shape selected on a board that offers every mode, in gripper
    // marking; beside it the same panel with nothing selected.
    MarkSettingsWidget *mark = onBoard(run, {{"$FUN0", 0x38}, {"$FUN2", 0x0E}, {"$M409", 50}});
    mark->updateWidget();
    run.window.showPanel(mark);
    PageRun::settle(200);
    const QPixmap idle = run.grab(mark);
    PageRun::selectSquare(run.window.gravcore());
    mark->form()->comboBox->setCurrentIndex(mark->form()->comboBox->findText(MarkSettingsWidget::tr("夹爪标刻")));
    PageRun::settle(300);
    const QPixmap busy = run.grab(mark);
    run.shot = QPixmap(idle.width() + busy.width() + 10, std::max(idle.height(), busy.height()));
    run.shot.fill(Qt::darkGray);
    QPainter painter(&run.shot);
    painter.drawPixmap(0, 0, idle);
    painter.drawPixmap(idle.width() + 10, 0, busy);
    painter.end();
    // A gripper diameter past its range refused at the start of a preview on a "KQ-L" board.
    if (!run.out.isEmpty()) {
        CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L");
        mark->form()->lineEdit->setText(QStringLiteral("3000000000"));
        emit mark->form()->lineEdit->textEdited(mark->form()->lineEdit->text());
        mark->SendPreviewDate();
        PageRun::settle(400);
        if (auto *box = mark->findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName)))
            run.inspect(box);
        run.save(mark->screen()->grabWindow(0), QStringLiteral("-refused"));
        CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    }
    return true;
}

// markparams
bool markParams(PageRun &run)
{
    // The mark panel's parameter rows on a fibre and MOPA board with a focus axis in height mode,
    // one shape selected.
    MarkSettingsWidget *mark = onBoard(run, {{"$LATY", 0x103}, {"$FUN1", 3}, {"$M220", 0}});
    run.window.gravcore()->setGlobaDevParam(CommonApi::GlobaDevParam);
    mark->updateWidget();
    mark->updateLaserSource();
    run.window.showPanel(mark);
    PageRun::selectSquare(run.window.gravcore());
    PageRun::settle(300);
    mark->update();
    PageRun::settle(300);
    run.shot = run.grab(mark);
    return true;
}

// varlist, textelements, textelementsserial, textelementsdate, textelementsfile, datemapping
bool variableText(PageRun &run)
{
    // The text page with a composed text (fixed text, serial, line break, date), or its element
    // dialog on one kind.
    Gravcore *lib = run.window.gravcore();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    lib->addTextToScene(QStringLiteral("LOT-"));
    QObject::disconnect(link);
    if (item) {
        lib->setVarText(item, true);
        s_textParam p = lib->getTextParam(item);
        p.rules.textList = {{{0, QStringLiteral("LOT-")}}, {{1, QStringLiteral("0042")}}, {{0, QStringLiteral("\n")}},
                             {{2, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))}}};
        s_serialNumber serial;
        serial.current = 42;
        serial.bits = 4;
        serial.end = 9999;
        serial.step = 1;
        p.rules.serialList.insert(1, serial);
        s_datetime date;
        date.value = QStringLiteral("yyyy/MM/dd");
        p.rules.dateList.insert(3, date);
        lib->setTextParam(item, p);
        lib->setSelected(nullptr, false);
        item->setSelected(true);
    }
    emit lib->itemSelected();
    PageRun::settle(300);
    ObjPrivatePropertyBar *bar = run.window.privatePropertyBar();
    bar->getObjTypeToShow(9);
    if (run.name == QLatin1String("varlist")) {
        run.shot = run.take(bar);
    } else {
        TextElementsWidget *dialog = bar->textVariableList()->elementsWidget();
        dialog->InitWidgetValue();
        const QString which = run.name.mid(12);
        if (which == QLatin1String("serial")) {
            dialog->findChild<QRadioButton *>(QStringLiteral("SerialNumberRBtn"))->click();
        } else if (which == QLatin1String("date")) {
            dialog->findChild<QRadioButton *>(QStringLiteral("DateRBtn"))->click();
        } else if (which == QLatin1String("file")) {
            const QString csv = run.profile.filePath(QStringLiteral("parts.txt"));
            QFile f(csv);
            if (f.open(QIODevice::WriteOnly))
                f.write("SN-0001\nSN-0002\nSN-0003\n");
            f.close();
            dialog->findChild<QRadioButton *>(QStringLiteral("FileRBtn"))->click();
            dialog->openElementFile(csv);
        }
        run.shot = run.take(dialog, 400);
        if (run.name == QLatin1String("datemapping")) {
            // The custom date-part names, opened from the date page's button.
            dialog->findChild<QRadioButton *>(QStringLiteral("DateRBtn"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("CustomMapBtn"))->click();
            // The button opens it only for a date already using custom names: show it as it opens.
            DateMappingTableWidget *names = dialog->dateMappingWidget();
            run.shot = run.take(names);
            names->hide();
        }
        dialog->hide();
    }
    return true;
}

// propbarcode, propbarbarcode, propbarbarcodebad, propbarcolour, propbardelay, propbarround, propbarimage, propbar
bool propertyBar(PageRun &run)
{
    // The object property bar with a text, a QR code, a barcode or a bitmap selected.
    Gravcore *lib = run.window.gravcore();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    int kind = 9;
    if (run.name == QLatin1String("propbar")) {
        lib->addTextToScene(QStringLiteral("Varnex"));
    } else if (run.name == QLatin1String("propbarcode")) {
        kind = 10;
        lib->addQRToScene(QStringLiteral("https://example.org"));
    } else if (run.name == QLatin1String("propbarbarcode")) {
        kind = 11;
        lib->addBCToScene(QStringLiteral("123456789012"));
    } else if (run.name == QLatin1String("propbarbarcodebad")) {
        // Content that the chosen symbology cannot encode: the page says why.
        kind = 11;
        lib->addBCToScene(QStringLiteral("ABC-42"));
        if (item) {
            s_barCodeParam p = lib->getBCParam(item);
            p.bartype = 13; // EAN-8/EAN-13
            p.type = 1;
            lib->setBCParam(item, p);
        }
    } else if (run.name == QLatin1String("propbardelay")) {
        kind = 15;
        lib->addDelayToScene(2000);
    } else if (run.name == QLatin1String("propbarround")) {
        // A rounded rectangle is drawn with the mouse: arm the tool and drag on the canvas.
        kind = 4;
        lib->addRectRoundToScene();
        QWidget *viewport = run.window.view()->viewport();
        const QPoint from = viewport->rect().center() - QPoint(120, 80);
        const QPoint to = viewport->rect().center() + QPoint(120, 80);
        QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
    } else if (run.name == QLatin1String("propbarcolour")) {
        kind = 20;
        QImage picture(240, 160, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.fillRect(20, 20, 90, 120, QColor(210, 40, 40));
        painter.fillRect(130, 40, 90, 90, QColor(40, 90, 200));
        painter.end();
        const QString file = run.profile.filePath(QStringLiteral("colours.png"));
        picture.save(file);
        lib->addCImgToScene(file);
    } else {
        kind = 12;
        QImage picture(240, 160, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QLinearGradient(0, 0, 240, 0));
        painter.fillRect(picture.rect(), Qt::darkCyan);
        painter.end();
        const QString file = QDir::temp().filePath(QStringLiteral("uishot-propbar.png"));
        picture.save(file);
        lib->addImgToScene(file);
    }
    QObject::disconnect(link);
    lib->setSelected(nullptr, false);
    if (item)
        item->setSelected(true);
    emit lib->itemSelected();
    PageRun::settle(300);
    ObjPrivatePropertyBar *bar = run.window.privatePropertyBar();
    bar->getObjTypeToShow(kind);
    run.shot = run.take(bar);
    run.save(run.grab(&run.window), QStringLiteral("-window")); // the bar beside the canvas
    return true;
}

// fontcanvas, textfonts, textshxfonts
bool fontPages(PageRun &run)
{
    // A single-line text, a barcode and a QR code with their captions shown, made as an
    // operator makes them: placed from the toolbar, then set on the property bar.
    Gravcore *lib = run.window.gravcore();
    ObjPrivatePropertyBar *bar = run.window.privatePropertyBar();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    const auto select = [&](QGraphicsItem *it, int kind) {
        lib->setSelected(nullptr, false);
        it->setSelected(true);
        emit lib->itemSelected();
        bar->getObjTypeToShow(kind);
        PageRun::settle(100);
    };
    lib->addTextToScene(QStringLiteral("Varnex 单线 2026"));
    QGraphicsItem *text = item;
    if (run.name != QLatin1String("textfonts")) {
        select(text, 9);
        bar->findChild<QComboBox *>(QStringLiteral("FontTypeComboBox"))->setCurrentIndex(0);
    }
    if (run.name == QLatin1String("fontcanvas")) {
        s_textParam t = lib->getTextParam(text);
        t.size = 400;
        lib->setTextParam(text, t);
        text->moveBy(0, -1500);
        lib->addBCToScene(QStringLiteral("123456789012"));
        QGraphicsItem *barcode = item;
        select(barcode, 11);
        bar->findChild<QCheckBox *>(QStringLiteral("ShowTextCB"))->setChecked(true);
        barcode->moveBy(-2500, 500);
        lib->addQRToScene(QStringLiteral("https://example.org"));
        QGraphicsItem *qr = item;
        select(qr, 10);
        bar->findChild<QCheckBox *>(QStringLiteral("ShowTextCB"))->setChecked(true);
        qr->moveBy(1500, 500);
        lib->setSelected(nullptr, false);
        emit lib->itemSelected();
        PageRun::settle(300);
        run.shot = run.grab(&run.window);
    } else {
        select(text, 9);
        bar->show();
        bar->raise();
        auto *box = bar->findChild<QComboBox *>(run.name == QLatin1String("textfonts") ? QStringLiteral("FontComboBox")
                                                                                          : QStringLiteral("Shx1ComboBox"));
        box->showPopup();
        PageRun::pause(300); // the list opens with an animation
        // The bar with the open list drawn below its box.
        const QPixmap page = run.grab(bar);
        const QPixmap list = box->view()->window()->grab();
        run.shot = QPixmap(page.width() + list.width() + 10, std::max(page.height(), list.height()));
        run.shot.fill(Qt::white);
        QPainter painter(&run.shot);
        painter.drawPixmap(0, 0, page);
        painter.drawPixmap(page.width() + 10, 0, list);
    }
    QObject::disconnect(link);
    return true;
}

// tip
bool tipDialog(PageRun &run)
{
    // The dialog as the main window made it, with both times of a running job.
    MarkTipDialog *tip = run.window.markTipDialog();
    tip->setEstimateTime(95.4);
    tip->setTimingTime(12.6);
    tip->setMarkBtnVisible(false);
    tip->setEstimatedTimeVisble(true);
    tip->setAllTimeVisble(true);
    tip->setCloseBtnVisible(true);
    run.shot = run.take(tip);
    return true;
}

// quitmaterials
bool quitMaterials(PageRun &run)
{
    // The question on quitting with a material made in the materials tab and no library open.
    auto *depot = static_cast<MaterialDepotWidget *>(ServiceManage::Get(QStringLiteral("MaterialDepotWidget")));
    if (!depot)
        return run.fail(QStringLiteral("no materials tab"));
    depot->CreateFromLayerBtn->click();
    depot->lineEdit_MaterialName->setText(QStringLiteral("Brass"));
    depot->checkBox_NoThickness->setChecked(false);
    depot->doubleSpinBox_Thickness->setValue(1.5);
    depot->lineEdit_Describe->setText(QStringLiteral("Mark"));
    depot->OKBtn->click();
    run.window.show();
    PageRun::settle(300);
    bool asked = false;
    QTimer::singleShot(300, &run.window, [&run, &asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = true;
        PageRun::settle(300);
        run.shot = run.grab(box); // no picture when only the texts are checked
        box->reject(); // the quit stops
    });
    run.window.close();
    return asked || run.fail(QStringLiteral("closing asked nothing"));
}

// quitproject
bool quitProject(PageRun &run)
{
    // The question on quitting with an unsaved new project: asked in the operator's words, as New
    // asks, naming the untitled project (it was the canvas view's "MDI" box, English in Chinese).
    Gravcore *lib = run.window.gravcore();
    lib->newProject();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    lib->addScenePathItem(square, true);
    run.window.show();
    PageRun::settle(300);
    QString title, text;
    QTimer::singleShot(300, &run.window, [&run, &title, &text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        PageRun::settle(300);
        run.shot = run.grab(box);
        box->reject(); // the quit stops
    });
    run.window.close();
    lib->newProject();
    if (text.isEmpty())
        return run.fail(QStringLiteral("closing asked nothing"));
    const QString wantedTitle = QCoreApplication::translate("ShortcutToolbar", "提示");
    const QString untitled = QCoreApplication::translate("ShortcutToolbar", "未命名工程");
    if (title != wantedTitle || !text.contains(untitled))
        return run.fail(QStringLiteral("the quit question is \"%1\" / \"%2\", not the program's own (\"%3\", naming \"%4\")")
                            .arg(title, text, wantedTitle, untitled));
    return true;
}

// A project container's numbers: 32 bits, big-endian.
QByteArray be32(qint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// projectskipped
bool projectSkipped(PageRun &run)
{
    // A project holding elements of twelve unknown kinds, a delay inside a group and three
    // pictures where the open's budget has room for two, opened as the open button does: the one
    // note on what was left out and what was kept without content.
    QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                          "<rect/><mystery/><mystery/><group><rect/><delay/></group>";
    for (int i = 0; i < 11; ++i)
        document += "<kind" + QByteArray::number(i) + "/>";
    document += QByteArray("<img><param imgPath=\"pic.png\"/></img>").repeated(3) + "</canvas>";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString path = run.profile.filePath(QStringLiteral("skipped.pty"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return run.fail(QStringLiteral("cannot write %1").arg(path));
    file.write(be32(2) + be32(7) + "pic.png" + be32(qint32(png.size())) + png + be32(11) + "skipped.prj"
               + be32(qint32(document.size())) + document);
    file.close();
    Gravcore *lib = run.window.gravcore();
    ImageDecodeLimit::setBytes(40 * 30 * ImageDecodeLimit::kWorkingBytesPerPixel * 2);
    QEventLoop loop;
    const auto link = QObject::connect(lib, &Gravcore::projectOpened, &loop, &QEventLoop::quit);
    if (lib->openProject(path))
        loop.exec();
    QObject::disconnect(link);
    ImageDecodeLimit::setBytes(0);
    const QString note = lib->lastProjectSkippedNote();
    if (note.isEmpty())
        return run.fail(QStringLiteral("the project left nothing out"));
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("ShortcutToolbar", "打开工程"), note, QMessageBox::Ok,
                    &run.window);
    // Laid out first, then placed over the window's middle as the program's modal run places it.
    box.show();
    PageRun::settle(300);
    box.move(run.window.mapToGlobal(run.window.rect().center()) - box.rect().center());
    run.shot = run.take(&box);
    return true;
}

// Runs start and shoots the message box it answers with, centred on the window; fails with
// `missing` when none comes.
bool shotOfAnswer(PageRun &run, const std::function<void()> &start, const QString &missing)
{
    bool seen = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, &run.window, [&run, &seen, &watch] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        PageRun::settle(300);
        box->move(run.window.mapToGlobal(run.window.rect().center()) - box->rect().center());
        PageRun::settle(100);
        run.shot = run.grab(box);
        seen = true;
        box->accept();
    });
    watch.start();
    start();
    PageRun::waitFor([&seen] { return seen; });
    return seen || run.fail(missing);
}

// Starts a job from the mark panel and shoots the message box it answers with.
bool shotOfStartAnswer(PageRun &run, MarkSettingsWidget *mark, const QString &missing)
{
    return shotOfAnswer(run, [mark] { mark->genWorkData(); }, missing);
}

// projectrefused
bool projectRefused(PageRun &run)
{
    // A project one of whose rectangles asks for a maximum power of 900 %, opened as the open
    // button does: the refusal with the reader's reason.
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                "<rect/><rect POWER_MAX=\"900\"/></canvas>";
    const QString path = run.profile.filePath(QStringLiteral("refused.pty"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return run.fail(QStringLiteral("cannot write %1").arg(path));
    file.write(be32(1) + be32(11) + "refused.prj" + be32(qint32(document.size())) + document);
    file.close();
    auto *bar = run.window.findChild<ShortcutToolbar *>();
    if (!bar)
        return run.fail(QStringLiteral("no shortcut bar"));
    bar->setProjectChooser([path](QWidget *, const QString &, const QString &, const QString &) { return path; });
    run.window.show();
    PageRun::settle(300);
    const bool shot = shotOfAnswer(run, [bar] { bar->openPro(); }, QStringLiteral("the open was not refused"));
    bar->setProjectChooser(nullptr);
    return shot;
}

// jobrefused
bool jobRefused(PageRun &run)
{
    // A square whose minimum power reads 900 % (as a damaged table or file once left it), started
    // from the mark panel on a static board: the refusal that names the shape and the field.
    MarkSettingsWidget *mark = onBoard(run, {{"$LATY", 1}});
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L");
    Gravcore *lib = run.window.gravcore();
    lib->setGlobaDevParam(CommonApi::GlobaDevParam);
    QGraphicsItem *shape = PageRun::selectSquare(lib);
    MARK_PARAM p = lib->getBaseParam(shape);
    p.powerMin = 900;
    lib->setBaseParam(shape, p);
    run.window.show();
    PageRun::settle(300);
    return shotOfStartAnswer(run, mark, QStringLiteral("the job was not refused"));
}

// nothingtomark
bool nothingToMark(PageRun &run)
{
    // A start on an empty canvas: the short answer's box, as wide as its title needs.
    MarkSettingsWidget *mark = onBoard(run, {{"$LATY", 1}});
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L");
    run.window.show();
    PageRun::settle(300);
    return shotOfStartAnswer(run, mark, QStringLiteral("the empty start was not answered"));
}

// markcamera
bool markCamera(PageRun &run)
{
    // The main window on a board with a camera: the mark panel's camera console with the camera
    // open and one frame of parts laid under the canvas by its refresh button.
    QImage picture(1280, 960, QImage::Format_RGB888);
    picture.fill(QColor(58, 62, 70));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const QRectF part(170 + 340 * i, 210 + 340 * j, 260, 200);
            painter.setPen(QPen(QColor(120, 120, 128), 4));
            painter.setBrush(QColor(196, 198, 204));
            painter.drawRoundedRect(part, 18, 18);
            painter.setBrush(QColor(70, 72, 80));
            painter.drawEllipse(part.center() + QPointF(70, 0), 28, 28);
        }
    painter.end();
    const QString source = run.profile.filePath(QStringLiteral("parts.png"));
    picture.save(source);
    qputenv("VARNEX_TEST_CAMERAS", "uishot|Synthetic camera|" + source.toUtf8() + "|30");
    MarkSettingsWidget *mark = onBoard(run, {{"$FUN0", 0x38}});
    mark->updateWidget();
    run.window.showPanel(mark);
    auto *vision = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    vision->updateCameraExposure(0);
    mark->form()->openCameraBtn->click();
    if (!PageRun::waitFor([mark] { return !mark->form()->openCameraBtn->isEnabled(); }))
        return run.fail("the camera never opened");
    PageRun::settle(300);
    mark->form()->CaputrueBtn->click();
    PageRun::settle(1200);
    run.shot = run.grab(&run.window);
    vision->CloseCamera();
    PageRun::settle(300);
    return true;
}

// markcolours, colourmarking
bool colourMarking(PageRun &run)
{
    // The colour-marking dialog on a colour image of flat blobs, regions matched, one selected.
    QImage picture(480, 360, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(60, 40, 140, 110, QColor(220, 60, 130));
    painter.fillRect(270, 50, 120, 120, QColor(40, 160, 60));
    painter.setBrush(QColor(30, 70, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(130, 260), 70, 55);
    painter.setBrush(QColor(250, 220, 40));
    painter.drawEllipse(QPointF(330, 265), 60, 60);
    painter.end();
    const QString source = run.profile.filePath(QStringLiteral("colours.png"));
    picture.save(source);
    Gravcore *lib = run.window.gravcore();
    QGraphicsItem *image = lib->addCImgToScene(source);
    auto *dialog = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
    QEventLoop wait;
    QObject::connect(dialog, &MarkColoursWidget::colouringFinished, &wait, &QEventLoop::quit);
    QTimer::singleShot(30000, &wait, &QEventLoop::quit);
    dialog->setOriginalItem(image);
    dialog->setBlendingDegree(4.0);
    dialog->showOriginalImage(lib->getCQImage(image));
    wait.exec();
    PageRun::settle(300);
    run.shot = run.grab(dialog);
    dialog->hide();
    return true;
}

// colourtable
bool colourTable(PageRun &run)
{
    // The colour-number table editor as the dialog's advanced button opens it, on the default table.
    auto *dialog = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
    QMetaObject::invokeMethod(dialog, "on_AdvanceBtn_clicked");
    PageRun::settle(200);
    auto *editor = dialog->findChild<MarkColoursAdvanceWidget *>();
    if (!editor) {
        return run.fail("the advanced button opened no table editor");
    }
    run.shot = run.take(editor);
    return true;
}
} // namespace

QList<PageEntry> MainWindowPages::pages()
{
    return {
        {QStringLiteral("main"), mainWindow},
        {QStringLiteral("mainband"), mainWindowBanded},
        {QStringLiteral("tip"), tipDialog},
        {QStringLiteral("projectskipped"), projectSkipped},
        {QStringLiteral("projectrefused"), projectRefused},
        {QStringLiteral("jobrefused"), jobRefused},
        {QStringLiteral("nothingtomark"), nothingToMark},
        {QStringLiteral("objlist"), objectList},
        {QStringLiteral("layers"), layers},
        {QStringLiteral("topbar"), topBar},
        {QStringLiteral("toppropertybar"), propertyBarDialogs},
        {QStringLiteral("zoom"), zoom},
        {QStringLiteral("fill"), propertyBarDialogs},
        {QStringLiteral("itemarray"), propertyBarDialogs},
        {QStringLiteral("markpanel"), markPanel},
        {QStringLiteral("drawtoolbar"), drawToolBar},
        {QStringLiteral("propbar"), propertyBar},
        {QStringLiteral("propbarcode"), propertyBar},
        {QStringLiteral("propbarbarcode"), propertyBar},
        {QStringLiteral("propbarbarcodebad"), propertyBar},
        {QStringLiteral("propbarcolour"), propertyBar},
        {QStringLiteral("propbardelay"), propertyBar},
        {QStringLiteral("propbarround"), propertyBar},
        {QStringLiteral("datemapping"), variableText},
        {QStringLiteral("propbarimage"), propertyBar},
        {QStringLiteral("markparams"), markParams},
        {QStringLiteral("markcolours"), colourMarking},
        {QStringLiteral("quitmaterials"), quitMaterials},
        {QStringLiteral("quitproject"), quitProject},
        {QStringLiteral("varlist"), variableText},
        {QStringLiteral("textelements"), variableText},
        {QStringLiteral("textelementsserial"), variableText},
        {QStringLiteral("textelementsdate"), variableText},
        {QStringLiteral("textelementsfile"), variableText},
        {QStringLiteral("colourtable"), colourTable},
        {QStringLiteral("colourmarking"), colourMarking},
        {QStringLiteral("markcamera"), markCamera},
        {QStringLiteral("fontcanvas"), fontPages},
        {QStringLiteral("textfonts"), fontPages},
        {QStringLiteral("textshxfonts"), fontPages},
    };
}
