/*
 * Keeps a text's parameters, resolves its font paths, evaluates its variable rules and paints the
 * finished layout. The parameter setters and rule updates call SceneStructure::beforeChange before
 * they alter anything; some then lay out through genItemByParam, others leave that to the caller.
 * Painting uses only stored results: m_listPolygon for outlines, and m_points_text with
 * m_pointsMapText for the hatch of each character.
 */
#include "drawTextObj/GraphicsTextItem.h"

#include "drawobj/SceneStructure.h"
#include "services/CommonApi.h"
#include "shxcode/WidthGlyphCallback.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
const char *kSource = "drawTextObj.cpp/GraphicsTextItem.cpp";

// A layer outside the colour list paints in the first colour rather than vanishing in black.
QColor paintColour(const QString &layer)
{
    const QList<QColor> &colours = CommonApi::GlobalItemColor;
    bool ok = false;
    // Layer names are numbers counted from 1, so "3" picks the entry at index 2.
    const int n = layer.toInt(&ok);
    if (ok && n >= 1 && n <= colours.size())
        return colours.at(n - 1);
    return colours.isEmpty() ? QColor(Qt::black) : colours.first();
}
}

// The parameters are taken by value and moved into m_textParam, and m_pTextParam points at that
// own copy. Without a font path nothing is laid out, which leaves an empty item to be filled by a
// load or a setter. The paths are used as given here, without being resolved into the font
// folders.
GraphicsTextItem::GraphicsTextItem(s_textParam param, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(-200, -200, 400, 400)), m_glyphCallback(std::make_unique<WidthGlyphCallback>())
{
    m_pTextParam = &m_textParam;
    m_kind = 9;
    if (!param.fontpath.isEmpty()) {
        m_textParam = std::move(param);
        genItemByParam();
        updatehandles();
    }
}

// Defined here because the header only declares WidthGlyphCallback, and unique_ptr needs the
// complete type to delete it.
GraphicsTextItem::~GraphicsTextItem() = default;

QString GraphicsTextItem::fontsFolder()
{
    if (!CommonApi::GlobalFontsRootPath.isEmpty())
        return CommonApi::GlobalFontsRootPath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

// Only the file name survives: "/old/place/a.shx" becomes "shxfont/a.shx" below the fonts folder.
// Every suffix without "ttf" goes to shxfont, dot-matrix fonts included. With fromProject false an
// empty path yields the bare folder, which layoutShx treats as no font.
QString GraphicsTextItem::resolvedFontPath(const QString &path, bool fromProject)
{
    const QString name = QFileInfo(path).fileName();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString root = fontsFolder();
    if (suffix.contains(QLatin1String("ttf")))
        return root + QStringLiteral("/ttffont/") + name;
    // A stored empty path stays empty: there is no font to find.
    if (fromProject && path.isEmpty())
        return path;
    return root + QStringLiteral("/shxfont/") + name;
}

QString GraphicsTextItem::resolvedBigFontPath(const QString &path)
{
    return fontsFolder() + QStringLiteral("/shxzhfont/") + QFileInfo(path).fileName();
}

void GraphicsTextItem::report(const QString &text)
{
    // Logged only when the message differs from the last one, so repeated layouts with the same
    // problem do not fill the log. An empty text clears the state behind sourceError.
    if (!text.isEmpty() && text != m_statusText)
        qWarning().noquote() << kSource << "genItemByParam:" << text;
    m_statusText = text;
}

void GraphicsTextItem::setPTextParam(const s_textParam *param)
{
    if (!param)
        return;
    SceneStructure::beforeChange();
    // The caller may pass the pointer from getPTextParam, which is this very object; then there is
    // nothing to copy.
    if (param != &m_textParam)
        m_textParam = *param;
    m_pTextParam = &m_textParam;
    // The size must be taken over before the layout, because genItemByParam writes m_width and
    // m_height back into the parameters and would replace the new values with the old ones.
    m_width = m_textParam.width;
    m_height = m_textParam.height;
    m_textParam.fontpath = resolvedFontPath(m_textParam.fontpath, false);
    m_textParam.fontzhpath = resolvedBigFontPath(m_textParam.fontzhpath);
    genItemByParam();
}

void GraphicsTextItem::setFilePTextParam()
{
    SceneStructure::beforeChange();
    m_pTextParam = &m_textParam;
    m_width = m_textParam.width;
    m_height = m_textParam.height;
    m_textParam.fontpath = resolvedFontPath(m_textParam.fontpath, true);
    m_textParam.fontzhpath = resolvedBigFontPath(m_textParam.fontzhpath);
    genItemByParam();
}

// Stores the size and its ratio to the reference but does not lay out; the caller does that. With
// w_org 200, a width of 300 gives a ratio of 1.5.
void GraphicsTextItem::setRotiaWidth(double width)
{
    SceneStructure::beforeChange();
    // NaN on either side counts as a change; a reference of 0 keeps the ratio.
    if (!(width == m_width) && m_textParam.w_org != 0)
        m_textParam.width_ratio = width / m_textParam.w_org;
    m_width = width;
}

void GraphicsTextItem::setRotiaHeight(double height)
{
    SceneStructure::beforeChange();
    if (!(height == m_height) && m_textParam.h_org != 0)
        m_textParam.height_ratio = height / m_textParam.h_org;
    m_height = height;
}

void GraphicsTextItem::setRotiaWH(double width, double height)
{
    setRotiaWidth(width);
    setRotiaHeight(height);
}

void GraphicsTextItem::updateArrayList()
{
    genItemByParam();
}

void GraphicsTextItem::relabelHatchRuns(const QString &from, const QString &to)
{
    // The base class relabels its own runs; the maps per character are separate data that paint
    // reads for the hatch colours, so they must follow.
    GraphicsBaseShape::relabelHatchRuns(from, to);
    for (QMap<int, QString> &glyph : m_pointsMapText)
        relabelRuns(glyph, from, to);
}

QGraphicsItem *GraphicsTextItem::duplicate() const
{
    auto *copy = new GraphicsTextItem(m_textParam, nullptr);
    copy->m_param = m_param;
    copy->m_fill = m_fill;
    copy->m_fillParams = m_fillParams;
    copy->m_listPolygon = m_listPolygon;
    copy->m_listPoints = m_listPoints;
    copy->m_pointsMap = m_pointsMap;
    copy->m_listFillPolygon = m_listFillPolygon;
    copy->m_path = m_path;
    copy->m_displayPath = m_displayPath;
    copy->m_sourcePath = m_sourcePath;
    // Size, frame transform and array must be in place before the final genItemByParam, which
    // writes the size into the copy's parameters and maps the new frame through the transform.
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_sourceWidth = m_sourceWidth;
    copy->m_sourceHeight = m_sourceHeight;
    copy->setBaseFrame(m_baseFrame);
    copy->m_curFrame = m_curFrame;
    copy->m_frameTransform = m_frameTransform;
    copyTransformAndArrayTo(copy);
    copy->m_indexlayer = m_indexlayer;
    copy->setProperty("useLayer", property("useLayer").toBool());
    copy->m_pointsMapText = m_pointsMapText;
    copy->m_listPolygon_text = m_listPolygon_text;
    copy->m_points_text = m_points_text;
    copy->setPos(pos());
    copy->genItemByParam();
    return copy;
}

void GraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->save();
    const QColor layer = paintColour(m_indexlayer);
    QPen pen(QBrush(layer), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (m_fill.enableOutline) {
        for (const QPolygonF &poly : std::as_const(m_listPolygon))
            painter->drawPolyline(poly);
    }
    if (m_fill.enableFill && !m_points_text.isEmpty()) {
        bool custom = false;
        // The layer lookup for each line is needed only if one of the first three fill entries
        // uses custom settings; otherwise every hatch line has the item's colour.
        for (int i = 0; i < qMin<qsizetype>(3, m_fillParams.size()); ++i)
            custom = custom || m_fillParams.at(i).useCustom;
        const qsizetype colours = CommonApi::GlobalItemColor.size();
        for (qsizetype c = 0; c < m_points_text.size(); ++c) {
            const QList<QPointF> &points = m_points_text.at(c);
            // value() returns an empty map when a character has none, and its lines then keep the
            // item's colour.
            const QMap<int, QString> map = m_pointsMapText.value(c);
            const QList<int> keys = map.keys();
            const QList<QString> values = map.values();
            // Points come in pairs, each pair one hatch line; a last point without a partner is
            // not drawn.
            for (qsizetype j = 0; j + 1 < points.size(); j += 2) {
                QColor colour = layer;
                if (custom && !keys.isEmpty()) {
                    const QString name = getCustomLayer(keys, values, int(j), m_indexlayer, m_fillParams);
                    bool ok = false;
                    const int m = name.toInt(&ok);
                    if (name != m_indexlayer && ok && m >= 1 && m <= colours)
                        colour = CommonApi::GlobalItemColor.at(m - 1);
                }
                pen.setColor(colour);
                painter->setPen(pen);
                painter->drawLine(points.at(j), points.at(j + 1));
            }
        }
    }
    painter->restore();

    const QPen preview(QBrush(QColor(255, 0, 255)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (m_isResizing) {
        painter->save();
        painter->setPen(preview);
        painter->drawPath(m_displayPath);
        painter->restore();
    }
    if (m_bRotating) {
        painter->save();
        painter->setPen(preview);
        painter->drawPath(m_rotatePreviewPath);
        painter->restore();
    }
    if (option && (option->state & QStyle::State_Selected))
        graphicsItem_highlightSelected(this, painter, option);
}

QString GraphicsTextItem::genTextStringByRule(s_textParam *param)
{
    TextRuleEngine::Context context;
    // Passed as a pointer, so the evaluation works on the item's own queue and not on a copy.
    context.scanQueue = &m_scanStrList;
    context.serialAlwaysAdvance = m_bserialAdd;
    const QString text = TextRuleEngine::evaluate(param->rules, context);
    // The item's flag changes only if this evaluation set the signal; otherwise the earlier value
    // stays.
    if (context.cutSignalSet)
        m_bSerialCutSingal = context.cutSignal;
    if (context.fileFinishedSet)
        m_bTXTReadFinish = context.fileFinished;
    param->text = text;
    return text;
}

void GraphicsTextItem::updateText()
{
    if (!bVarText)
        return;
    SceneStructure::beforeChange();
    // Copied first, because genTextStringByRule overwrites the text in the parameters. The new
    // text is stored even when the layout is skipped, either because it is unchanged or because
    // automatic layout is off.
    const QString old = m_pTextParam->text;
    const QString text = genTextStringByRule(m_pTextParam);
    if (text != old && m_bAutoRegen)
        genItemByParam();
}

// Joins the rules' present texts without evaluating or laying out, so the drawn outline stays as
// it was until the next genItemByParam.
void GraphicsTextItem::updateByTextRule()
{
    if (!bVarText)
        return;
    SceneStructure::beforeChange();
    m_pTextParam->text = TextRuleEngine::join(m_pTextParam->rules);
}

void GraphicsTextItem::updateTimeOnly()
{
    if (!bVarText)
        return;
    SceneStructure::beforeChange();
    m_pTextParam->text = TextRuleEngine::updateDates(m_pTextParam->rules);
    genItemByParam();
}

// Does not depend on bVarText, unlike updateTimeOnly, and lays out even if the text comes out the
// same.
void GraphicsTextItem::updateCustomIN()
{
    SceneStructure::beforeChange();
    m_pTextParam->text = TextRuleEngine::updateCustomIN(m_pTextParam->rules);
    qDebug().noquote() << "custom in " + m_pTextParam->text;
    genItemByParam();
}

// Touches only the rules; text and outline keep their state until the rules are evaluated and laid
// out again.
void GraphicsTextItem::serialCurtimeClear(int mode)
{
    SceneStructure::beforeChange();
    TextRuleEngine::serialCurtimeClear(m_pTextParam->rules, mode);
}
