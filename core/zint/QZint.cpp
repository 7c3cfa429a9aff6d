/*
 * Encodes a text with zint and turns the resulting symbol into bar rectangles, outline paths, a
 * painted picture or a saved file. An encode builds a fresh zint symbol from the settings and
 * leaves it in m_zintSymbol, where the row and module accessors read it. The three render entry
 * points share one routine, and a null painter or bar path switches that output off. Geometry is
 * in modules with y growing downwards from the top left of the symbol; only the painter's
 * transform knows the target rectangle. An encode also writes the border and whitespace zint
 * settled on back into the settings.
 */
#include "zint/QZint.h"

#include "shxcode/CRegBigFontShxParser.h"
#include "shxcode/WidthGlyphCallback.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QtEndian>
#include <QtAlgorithms>

#include <zint.h>

#include <cstring>
#include <memory>

namespace {
const char *kSource = "zint.cpp/QZint.cpp";
// Applied by width() and height() to MaxiCode only: 30 columns without a box give int(30 *
// 10.526...) = 315.
constexpr double kMaxiScale = 10.526319416288235;

// These symbologies get their digits as outlines from addEanCaption(); the others get one centred
// text line that is only painted.
bool isEanLike(int symbology)
{
    return symbology == BARCODE_EANX || symbology == BARCODE_EANX_CC || symbology == BARCODE_ISBNX;
}

// Symbologies whose modules are squares: bar-width compensation would split their modules.
bool isMatrixLike(int symbology)
{
    return symbology == BARCODE_PDF417 || symbology == BARCODE_DATAMATRIX || symbology == BARCODE_AZTEC;
}
} // namespace

namespace Zint {

QZint::QZint() = default;

QZint::~QZint()
{
    releaseSymbol();
}

void QZint::releaseSymbol()
{
    // The pointer is cleared after the delete, so a repeated call does nothing and the accessors
    // answer 0 or null until the next encode.
    if (m_zintSymbol)
        ZBarcode_Delete(m_zintSymbol);
    m_zintSymbol = nullptr;
}

// Fills a newly created symbol and has to run before ZBarcode_Encode. Scale, colours and the
// output file are not set here: save_to_file() adds them itself.
bool QZint::prepare(zint_symbol *symbol) const
{
    symbol->symbology = m_symbol;
    // The default height is zint's own: 50 for a one-row code, a compliant height per row of a
    // stacked one (zint 2.11 leaves such rows at 0 when the whole symbol is squeezed into 50).
    symbol->height = m_height == 50 ? 0.0f : float(m_height);
    // zint 2.11 refuses a quiet zone beyond 100 modules; it only shapes the painted picture.
    symbol->whitespace_width = qBound(0, m_whitespace, 100);
    symbol->border_width = m_borderWidth;
    // BorderType uses zint's own bit values (2 for bind, 4 for box), so a cast is all the
    // translation needed.
    symbol->output_options = int(m_borderType);
    symbol->input_mode = m_inputMode;
    // setMode() and setSecurityLevel() write the same member, so the later call wins; -1 leaves
    // the choice to zint.
    symbol->option_1 = m_securityLevel;
    symbol->option_2 = m_width;
    // zint 2.11 reads option 3 of PDF417 as its row count, not as a code-word limit: zint chooses.
    symbol->option_3 = m_symbol == BARCODE_PDF417 ? 0 : m_option3;
    symbol->show_hrt = m_hideText ? 0 : 1;
    // At most 99 characters become at most 99 Latin-1 bytes, so the terminator lands at index 99
    // at the latest.
    const QByteArray primary = m_primaryMessage.left(99).toLatin1();
    std::memcpy(symbol->primary, primary.constData(), size_t(primary.size()));
    symbol->primary[primary.size()] = '\0';
    return true;
}

bool QZint::encode()
{
    // The old symbol goes first, so every failure below leaves no symbol behind and pointers from
    // rowModules() end here.
    releaseSymbol();
    m_lastError.clear();
    // zint would quietly encode an unknown number as Code 128: a stored number it does not know
    // must not mark something else.
    if (!ZBarcode_ValidID(m_symbol)) {
        m_lastError = QStringLiteral("Symbology %1 is not supported").arg(m_symbol);
        qWarning().noquote() << kSource << "encode:" << m_lastError;
        return false;
    }
    m_zintSymbol = ZBarcode_Create();
    if (!m_zintSymbol) {
        m_lastError = QStringLiteral("Out of memory");
        return false;
    }
    prepare(m_zintSymbol);
    const QByteArray data = m_text.toUtf8();
    const int result = ZBarcode_Encode(m_zintSymbol, reinterpret_cast<const unsigned char *>(data.constData()),
                                       int(data.size()));
    // Results below ZINT_ERROR are warnings: the symbol is kept and lastError() stays empty.
    if (result >= ZINT_ERROR) {
        // The text is copied out before releaseSymbol() frees the symbol that holds it.
        m_lastError = QString::fromUtf8(m_zintSymbol->errtxt);
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("zint error %1").arg(result);
        releaseSymbol();
        return false;
    }
    if (m_zintSymbol->symbology == BARCODE_MAXICODE)
        m_zintSymbol->height = 33;
    // zint can change the border while encoding. Both bits at once match no BorderType value, and
    // then the member keeps its old one.
    const int border = m_zintSymbol->output_options & (BARCODE_BIND | BARCODE_BOX);
    if (border == 0 || border == BARCODE_BIND || border == BARCODE_BOX)
        m_borderType = BorderType(border);
    m_borderWidth = m_zintSymbol->border_width;
    // The clamped value comes back: a setting of 150 reads 100 after the first encode.
    m_whitespace = m_zintSymbol->whitespace_width;
    // Rows zint left without a height share what the symbol height leaves over.
    float rest = m_zintSymbol->height;
    int unset = 0;
    float sum = 0;
    for (int r = 0; r < m_zintSymbol->rows; ++r) {
        rest -= m_zintSymbol->row_height[r];
        sum += m_zintSymbol->row_height[r];
        if (m_zintSymbol->row_height[r] == 0)
            ++unset;
    }
    // The share is cut to whole modules: three unset rows under a height of 50 get 16 each. With
    // rows of 10 and 0 the second gets 40.
    if (unset > 0) {
        for (int r = 0; r < m_zintSymbol->rows; ++r) {
            if (m_zintSymbol->row_height[r] == 0)
                m_zintSymbol->row_height[r] = float(int(rest / unset));
        }
    } else {
        // With all rows set, the height becomes their sum, so the caption and the guard extensions
        // start right below the last row.
        m_zintSymbol->height = sum;
    }
    return true;
}

int QZint::rows() const
{
    return m_zintSymbol ? m_zintSymbol->rows : 0;
}

int QZint::columns() const
{
    return m_zintSymbol ? m_zintSymbol->width : 0;
}

int QZint::module_set(int row, int column) const
{
    // The limits of 200 rows and 144 bytes a row are those of zint's encoded_data array, checked
    // besides the symbol's own size.
    if (!m_zintSymbol || row < 0 || column < 0 || row >= m_zintSymbol->rows || row >= 200
        || column >= m_zintSymbol->width || (column >> 3) >= 144)
        return 0;
    // The lowest bit is the leftmost module: column 10 is bit 2 of byte 1.
    return (m_zintSymbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

double QZint::rowHeight(int row) const
{
    return m_zintSymbol && row >= 0 && row < qMin(m_zintSymbol->rows, 200) ? double(m_zintSymbol->row_height[row]) : 0;
}

const unsigned char *QZint::rowModules(int row) const
{
    return m_zintSymbol && row >= 0 && row < qMin(m_zintSymbol->rows, 200) ? m_zintSymbol->encoded_data[row] : nullptr;
}

// Encodes anew on each call, so it replaces the symbol and its pointers; 0 means the encode
// failed. Whitespace and the text line are not counted. Both border kinds add bars above and
// below: height 50 with a border of 2 gives 54.
int QZint::height()
{
    if (!encode())
        return 0;
    double h = m_zintSymbol->height;
    if (m_borderType != NO_BORDER)
        h += 2 * m_borderWidth;
    if (m_zintSymbol->symbology == BARCODE_MAXICODE)
        h *= kMaxiScale;
    return int(h);
}

int QZint::width()
{
    if (!encode())
        return 0;
    double w = m_zintSymbol->width;
    // Only a box has sides; a bind border runs above and below the symbol and leaves the width
    // alone.
    if (m_borderType == BOX)
        w += 2 * m_borderWidth;
    if (m_zintSymbol->symbology == BARCODE_MAXICODE)
        w *= kMaxiScale;
    return int(w);
}

// Lengthens the guard bars below the symbol and sets the digit groups between them. co is the
// first dark column of the last row, b the compensation taken off each side of a bar. barPath may
// be null; m_barRects is filled either way.
void QZint::addEanCaption(QPainterPath *barPath, QPainterPath &textPath, const QString &caption, int co, double b,
                          double symbolHeight)
{
    const int n = int(caption.size());
    // The longer lengths are 13 or 8 digits plus an add-on of 2 or 5 digits and its separator: 13
    // + 1 + 2 = 16. Add-on digits are not drawn here.
    const bool ean13 = n == 13 || n == 16 || n == 19;
    const bool ean8 = n == 8 || n == 11 || n == 14;
    if (!ean13 && !ean8)
        return;
    // Dark columns of the start, centre and end guards, in a symbol 95 modules wide for EAN-13 and
    // 67 for EAN-8.
    const QList<int> guards = ean13 ? QList<int>{0, 2, 46, 48, 92, 94}
                                    : QList<int>{co, co + 2, co + 32, co + 34, co + 64, co + 66};
    for (int x : guards) {
        // Narrowed like the bar above it, so the edges line up: b = 0.2 leaves a width of 0.6.
        const QRectF guard(x + b, symbolHeight, 1 - 2 * b, 5);
        if (barPath)
            barPath->addRect(guard);
        m_barRects << guard;
    }
    // The groups are placed by the TrueType metrics whatever the kind, so that an SHX caption
    // keeps the same digit groups.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    const QFontMetricsF metrics(font);
    const double baseline = symbolHeight + metrics.height();
    std::unique_ptr<CRegBigFontShxParser> shx;
    if (m_textParam.type != 1) {
        shx = std::make_unique<CRegBigFontShxParser>();
        const QByteArray file = QFile::encodeName(m_textParam.fontpath);
        shx->Init(file.constData(), file.constData());
        // Without the font the shape's caption reports it; the guard extensions stay.
        if (shx->m_RegFontShx.m_Type == UNKNOWN)
            return;
        // The same 8 modules as the TrueType pixel size, since the groups are placed by that
        // font's widths.
        shx->m_RegFontShx.m_TextHeight = 8.0;
        shx->m_BigFontShx.m_TextHeight = 8.0;
        shx->setLayout(HORIZONTAL);
        shx->setHKerning(m_textParam.col_margin);
    }
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    const auto add = [&](const QString &group, double left) {
        if (!shx) {
            textPath.addText(QPointF(left, baseline), font, group);
            return;
        }
        // SHX strokes are y-up from the baseline: the shape turns the caption over.
        WidthGlyphCallback strokes;
        // The digits have the same bytes in GBK and Latin-1, so a missing codec does not change
        // them.
        const QByteArray bytes = gbk ? gbk->fromUnicode(group) : group.toLatin1();
        shx->DrawText(&strokes, bytes.constData(), left, baseline, 0);
        textPath.addPath(strokes.getPath());
    };
    if (ean13) {
        const QString first = caption.left(1), left = caption.mid(1, 6), right = caption.mid(7, 6);
        // The first digit stands left of the symbol, centred in columns -7 to 0: an advance of 5
        // starts it at -6.
        add(first, (7 - metrics.horizontalAdvance(first)) / 2 - 7);
        // Columns 3 to 46 lie between the start and centre guards. Six digits have five gaps,
        // hence five margins; an advance of 30 without margin starts at 9.5.
        add(left, ((43 - metrics.horizontalAdvance(left)) - 5 * m_textParam.col_margin) / 2 + 3);
        add(right, (43 - metrics.horizontalAdvance(right)) / 2 + 49);
    } else {
        const QString left = caption.left(4), right = caption.mid(4, 4);
        // Each half of an EAN-8 is 29 modules wide, beginning at co + 3 and co + 35, just after a
        // guard.
        add(left, co + 3 + (29 - metrics.horizontalAdvance(left)) / 2);
        add(right, co + 35 + (29 - metrics.horizontalAdvance(right)) / 2);
    }
}

void QZint::render(QPainter &painter, QPainterPath &barPath, QPainterPath &textPath, QString &caption,
                   const QRectF &rect, AspectRatioMode mode)
{
    renderInto(&painter, &barPath, textPath, caption, rect, mode);
}

bool QZint::renderPaths(QPainterPath &barPath, QPainterPath &textPath, QString &caption)
{
    // The empty rectangle only feeds the scale and offsets, which are not used without a painter.
    return renderInto(nullptr, &barPath, textPath, caption, QRectF(), KeepAspectRatio);
}

bool QZint::renderBars(QPainterPath &textPath, QString &caption)
{
    // Without a bar path the rectangles still reach m_barRects, which saves building the path.
    return renderInto(nullptr, nullptr, textPath, caption, QRectF(), KeepAspectRatio);
}

bool QZint::renderInto(QPainter *painter, QPainterPath *barPath, QPainterPath &textPath, QString &caption,
                       const QRectF &rect, AspectRatioMode mode)
{
    // Cleared before the encode, so a failed render leaves no rectangles of an earlier one.
    m_barRects.clear();
    if (!encode()) {
        if (painter) {
            QFont large(QStringLiteral("DejaVu Sans"));
            large.setPixelSize(8);
            painter->setFont(large);
            painter->drawText(rect, Qt::AlignCenter, m_lastError);
        }
        return false;
    }
    zint_symbol *s = m_zintSymbol;
    const int W = qMin(s->width, 144 * 8); // encoded_data holds 144 bytes a row
    const int R = qMin(s->rows, 200);
    const double H = s->height;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
    caption = text;

    // Painted size, in modules, of what is shown: symbol, border, whitespace and text line.
    double gw = W, gh = H;
    if (m_borderType == BOX)
        gw += 2 * m_borderWidth;
    if (m_borderType != NO_BORDER)
        gh += 2 * m_borderWidth;
    if (!text.isEmpty() && !m_hideText)
        gh += 9;
    // The offset widens the scaled area once, the whitespace on both sides.
    gw += qAbs(m_textParam.x_offset) + 2 * s->whitespace_width;
    double sx = 1, sy = 1, tx = rect.left(), ty = rect.top();
    if (mode == IgnoreAspectRatio) {
        sx = rect.width() / gw;
        sy = rect.height() / gh;
    } else if (mode == KeepAspectRatio) {
        const double sh = rect.height() / gh, sw = rect.width() / gw;
        // The smaller factor fits both ways, and the spare room is halved: 100 x 100 modules in a
        // 200 x 100 rectangle get scale 1 and move 50 to the right.
        sx = sy = qMin(sh, sw);
        tx += (rect.width() - gw * sx) / 2;
        ty += (rect.height() - gh * sy) / 2;
    } else if (mode == CenterBarCode) {
        // One module stays one unit here; a symbol larger than the rectangle gets a negative shift
        // and is clipped.
        tx += (rect.width() - gw) / 2;
        ty += (rect.height() - gh) / 2;
    }

    // Last column of the main symbol; runs beyond it in the last row are add-on bars.
    int co = 0;
    while (co < W && !module_set(R - 1, co))
        ++co;
    int M = W;
    const int sym = s->symbology;
    const int n = int(text.size());
    // The main symbols are 95, 67 and 51 modules wide for EAN-13, EAN-8 and UPC-E, so a run
    // starting beyond M belongs to the add-on. For other symbologies M stays W, which no run can
    // exceed.
    if ((sym == BARCODE_EANX && R == 1) || sym == BARCODE_EANX_CC || sym == BARCODE_ISBNX)
        M = (n == 13 || n == 16 || n == 19) ? co + 96 : co + 68;
    else if (sym == BARCODE_UPCA_CC || (sym == BARCODE_UPCA && R == 1))
        M = co + 96;
    else if (sym == BARCODE_UPCE_CC || (sym == BARCODE_UPCE && R == 1))
        M = co + 51;
    // Taken off both sides of each run: 0.2 turns one module into 0.6, or into 1.4 when reversed.
    const double b = isMatrixLike(sym) ? 0 : (m_reverse ? -m_bothWidth : m_bothWidth);

    QPainterPath bars;
    QPainterPath painted;
    // The bar to mark carries the compensation, while the painted picture shows the full modules.
    const auto addBar = [&](const QRectF &bar, const QRectF &shown) {
        if (barPath)
            bars.addRect(bar);
        m_barRects << bar;
        if (painter)
            painted.addRect(shown);
    };
    if (sym != BARCODE_MAXICODE) {
        double y = 0;
        // A row's modules, 8 a byte, with room for whole 64-bit reads past the last one.
        unsigned char row[144 + 8];
        const int rowBytes = (W + 7) / 8;
        // The first column from 'from' on whose module is dark (or light), W if none.
        const auto nextColumn = [&](int from, bool dark) {
            while (from < W) {
                quint64 word;
                // from is at most 1151, so the read starts at byte 143 at the latest and ends
                // inside the 152-byte buffer.
                std::memcpy(&word, row + (from >> 3), 8);
                word = qFromLittleEndian(word) >> (from & 7);
                const int valid = 64 - (from & 7);
                // The shift brings in zeros at the top, which the inversion would turn into false
                // light modules; the mask drops them. Shifting by 64 is undefined, hence the
                // separate case. From column 10 the shift is 2 and 62 bits count.
                if (!dark)
                    word = ~word & (valid == 64 ? ~quint64(0) : (quint64(1) << valid) - 1);
                // The search for a light module can hit the zero padding behind the row, so the
                // result is capped at W.
                if (word)
                    return qMin(W, from + int(qCountTrailingZeroBits(word)));
                from += valid;
            }
            return W;
        };
        for (int r = 0; r < R; ++r) {
            const double rh = s->row_height[r];
            std::memcpy(row, s->encoded_data[r], size_t(rowBytes));
            std::memset(row + rowBytes, 0, sizeof(row) - size_t(rowBytes));
            // Adjacent dark modules become one rectangle: columns 4 to 6 give i = 4 and len = 3.
            for (int i = nextColumn(0, true); i < W; i = nextColumn(i, true)) {
                const int len = nextColumn(i, false) - i;
                // Add-on bars start 8 modules lower and end at y + rh + 5, level with the
                // lengthened guards.
                if (r == R - 1 && i > M)
                    addBar(QRectF(i + b, y + 8, len - 2 * b, rh - 3), QRectF(i, y + 8, len, rh - 3));
                else
                    addBar(QRectF(i + b, y, len - 2 * b, rh), QRectF(i, y, len, rh));
                i += len;
            }
            // A separator two modules high is centred on the boundary above each row but the
            // first.
            if (r > 0 && (sym == BARCODE_CODE16K || sym == BARCODE_CODE49)) {
                if (barPath)
                    bars.addRect(QRectF(0, y - 1, W, 2));
                m_barRects << QRectF(0, y - 1, W, 2);
            }
            y += rh;
        }
    }
    QPainterPath texts;
    // Hiding the text also leaves out the guard extensions, which come from the same call.
    if (!m_hideText && isEanLike(sym))
        addEanCaption(barPath ? &bars : nullptr, texts, text, co, b, H);

    if (painter) {
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(6);
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        // Filled before the transform, because rect is in the caller's coordinates.
        painter->fillRect(rect, m_bgColor);
        painter->translate(tx, ty);
        painter->scale(sx, sy);
        // This shift comes after the scale and is therefore in modules; it moves the origin past
        // whitespace and border to the first module.
        painter->translate(s->whitespace_width + (m_borderType == BOX ? m_borderWidth : 0),
                           m_borderType != NO_BORDER ? m_borderWidth : 0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_fgColor);
        painter->drawPath(painted);
        painter->drawPath(texts);
        if (!m_hideText && !text.isEmpty() && !isEanLike(sym)) {
            // The bars were drawn without a pen, but drawText needs one.
            painter->setPen(m_fgColor);
            painter->setFont(small);
            painter->drawText(QRectF(0, H, W, 9), Qt::AlignCenter, text);
        }
        painter->restore();
    }

    // Both paths are appended to, not replaced, so a caller wanting one symbol passes empty paths.
    if (barPath)
        barPath->addPath(bars);
    textPath.addPath(texts);
    return true;
}

// Runs an encode of its own, without the row-height sharing of encode(), and leaves that symbol
// for the accessors to read.
bool QZint::save_to_file(const QString &fileName)
{
    releaseSymbol();
    m_lastError.clear();
    m_zintSymbol = ZBarcode_Create();
    if (!m_zintSymbol)
        return false;
    prepare(m_zintSymbol);
    m_zintSymbol->scale = m_scale;
    const QByteArray name = fileName.left(255).toLatin1();
    std::memcpy(m_zintSymbol->outfile, name.constData(), size_t(name.size()));
    m_zintSymbol->outfile[name.size()] = '\0';
    // name() gives #rrggbb; the last six characters are the form zint expects.
    const QByteArray fg = m_fgColor.name().right(6).toLatin1(), bg = m_bgColor.name().right(6).toLatin1();
    // Seven bytes take in the terminating zero that QByteArray keeps behind its data.
    std::memcpy(m_zintSymbol->fgcolour, fg.constData(), 7);
    std::memcpy(m_zintSymbol->bgcolour, bg.constData(), 7);
    const QByteArray data = m_text.toUtf8();
    int result = ZBarcode_Encode(m_zintSymbol, reinterpret_cast<const unsigned char *>(data.constData()),
                                 int(data.size()));
    if (result < ZINT_ERROR)
        result = ZBarcode_Print(m_zintSymbol, 0);
    if (result >= ZINT_ERROR)
        m_lastError = QString::fromUtf8(m_zintSymbol->errtxt);
    // Only 0 counts as success, which is stricter than encode(), where warnings pass.
    return result == 0;
}

} // namespace Zint
