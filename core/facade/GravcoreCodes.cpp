/*
 * Reads, writes and places barcodes and QR codes for the facade, and draws a Code 128 picture that
 * needs no scene. The item calls resolve the item to its shape with GravcorePrivate::shapeOf and
 * test the type by dynamic_cast, so an item of another kind gives a default value or is left
 * unchanged. The two add calls load a tool with one parameter record and then let placeWithTool do
 * the placing.
 */
#include "Gravcore.h"

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawtool/BarCodeTool.h"
#include "drawtool/QRcodeTool.h"
#include "editing/DrawSceneModule.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"
#include "zint/BarCode.h"
#include "zint/QZint.h"

#include <QDebug>
#include <QPainter>

#include <zint.h>

namespace {
const char *kSource = "facade.cpp/GravcoreCodes.cpp";

// The caption a code placed by the facade starts with: SHX in the first configured fonts, off.
s_textAdditional facadeCaption()
{
    s_textAdditional caption;
    caption.type = 0;
    caption.size = 300;
    caption.width_ratio = 1.0;
    // QList::value(0) gives an empty path when the list is empty, where at(0) would be out of
    // range.
    caption.fontpath = CommonApi::GlobalSHX1Path.value(0);
    caption.fontzhpath = CommonApi::GlobalSHX2Path.value(0);
    return caption;
}

// The caption draws with the regular SHX font; a big font is optional.
void logEmptyFontLists(const char *call)
{
    if (CommonApi::GlobalSHX1Path.isEmpty())
        qWarning().noquote() << kSource << call << "fonts empty: the code is added without caption fonts";
}
} // namespace

s_barCodeParam Gravcore::getBCParam(QGraphicsItem *item) const
{
    if (auto *code = dynamic_cast<GraphicsBarcode *>(GravcorePrivate::shapeOf(item)))
        return *code->pBarParam();
    return s_barCodeParam();
}

void Gravcore::setBCParam(QGraphicsItem *item, const s_barCodeParam &param)
{
    d->edited(item);
    if (auto *code = dynamic_cast<GraphicsBarcode *>(GravcorePrivate::shapeOf(item)))
        code->setPBarParam(&param);
}

// Unlike setBCParam, the change goes through the editing module's editShape when there is one.
// Without it the record is written directly.
void Gravcore::editBCParam(QGraphicsItem *item, const s_barCodeParam &param)
{
    auto *code = dynamic_cast<GraphicsBarcode *>(GravcorePrivate::shapeOf(item));
    if (!code)
        return;
    // setPBarParam takes a pointer to a non-const record here, hence the local copy. The lambda
    // captures it by reference, so the change has to run before this method returns.
    s_barCodeParam record = param;
    const auto change = [&] { code->setPBarParam(&record); };
    if (d->editing)
        d->editing->editShape(item, change);
    else
        change();
}

QString Gravcore::getCodeError(QGraphicsItem *item) const
{
    GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item);
    if (auto *bar = dynamic_cast<GraphicsBarcode *>(shape))
        return bar->sourceError();
    if (auto *qr = dynamic_cast<GraphicsQRcode *>(shape))
        return qr->sourceError();
    return {};
}

qrCodeParam Gravcore::getQRParam(QGraphicsItem *item) const
{
    if (auto *code = dynamic_cast<GraphicsQRcode *>(GravcorePrivate::shapeOf(item)))
        return *code->pCodeParam();
    return qrCodeParam();
}

void Gravcore::setQRParam(QGraphicsItem *item, const qrCodeParam &param)
{
    d->edited(item);
    if (auto *code = dynamic_cast<GraphicsQRcode *>(GravcorePrivate::shapeOf(item)))
        code->setPCodeParam(&param);
}

// 0 means the item is not a QR code.
int Gravcore::getQRDrawnVersion(QGraphicsItem *item) const
{
    if (auto *code = dynamic_cast<GraphicsQRcode *>(GravcorePrivate::shapeOf(item)))
        return code->drawnVersion();
    return 0;
}

void Gravcore::addBCToScene(const QString &text)
{
    auto *tool = static_cast<BarCodeTool *>(DrawTool::findTool(DrawShape::barcode));
    if (!tool)
        return;
    logEmptyFontLists("addBCToScene");
    s_barCodeParam param;
    param.text = text;
    param.bartype = int(BarCode::CODE128);
    param.textParam = facadeCaption();
    // The tool takes a list, here with a single record. It has to be set before placeWithTool,
    // which places with whatever the tool holds.
    tool->setParams({param});
    placeWithTool(int(DrawShape::barcode));
}

void Gravcore::addQRToScene(const QString &text)
{
    auto *tool = static_cast<QRcodeTool *>(DrawTool::findTool(DrawShape::qrcode));
    if (!tool)
        return;
    logEmptyFontLists("addQRToScene");
    qrCodeParam param;
    param.text = text;
    param.textParam = facadeCaption();
    tool->setParams({param});
    placeWithTool(int(DrawShape::qrcode));
}

QImage Gravcore::getBarcodeImage(const QString &text, const QSize &size) const
{
    // QSize::isEmpty is true as soon as one side is 0 or less, so 200 x 0 returns a null image
    // before a painter is opened on it.
    if (size.isEmpty())
        return QImage();
    Zint::QZint zint;
    zint.setSymbol(BARCODE_CODE128);
    zint.setSecurityLevel(0);
    // Text zint cannot carry as Latin-1 is refused rather than drawn as its UTF-8 bytes.
    zint.setInputMode(UNICODE_MODE);
    zint.setText(text);
    // Bars only: the window shows the text in a label of its own.
    zint.setHideText(true);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterPath bars, digits;
    QString caption;
    // The target is the whole image and the aspect ratio is ignored, so bars follow the requested
    // shape, such as 400 x 100. The paths and caption passed along are not used afterwards.
    zint.render(painter, bars, digits, caption, QRectF(QPointF(0, 0), QSizeF(size)), Zint::QZint::IgnoreAspectRatio);
    painter.end();
    // Errors are read only after rendering. Callers then get a null image instead of the white one
    // already filled above.
    if (zint.hasErrors()) {
        qWarning().noquote() << kSource << "getBarcodeImage:" << zint.lastError();
        return QImage();
    }
    return image;
}
