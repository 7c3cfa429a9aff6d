#pragma once

#include "records/s_textAdditional.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;
struct zint_symbol;

namespace Zint {

// One zint symbol: its settings, the encode and three renderings of the result (painted, the
// bar rectangles in module units for marking, and the EAN caption digits as outlines).
class QZint
{
public:
    enum BorderType { NO_BORDER = 0, BIND = 2, BOX = 4 };
    enum AspectRatioMode { IgnoreAspectRatio = 0, KeepAspectRatio = 1, CenterBarCode = 2 };

    QZint();
    ~QZint();
    QZint(const QZint &) = delete;
    QZint &operator=(const QZint &) = delete;

    int symbol() const { return m_symbol; }
    void setSymbol(int symbol) { m_symbol = symbol; }
    void setInputMode(int mode) { m_inputMode = mode; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QString primaryMessage() const { return m_primaryMessage; }
    void setPrimaryMessage(const QString &message) { m_primaryMessage = message; }
    void setHeight(int height) { m_height = height; }
    void setWidth(int width) { m_width = width; }
    void setOption3(int option) { m_option3 = option; }
    float scale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }
    QColor fgColor() const { return m_fgColor; }
    void setFgColor(const QColor &colour) { m_fgColor = colour; }
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &colour) { m_bgColor = colour; }
    BorderType borderType() const { return m_borderType; }
    void setBorderType(BorderType type) { m_borderType = type; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width) { m_borderWidth = (width < 1 || width > 16) ? 1 : width; }
    void setWhitespace(int whitespace) { m_whitespace = whitespace; }
    void setTextParam(s_textAdditional param) { m_textParam = std::move(param); }
    int pdf417CodeWords() const { return m_pdf417CodeWords; }
    void setPdf417CodeWords(int words) { m_pdf417CodeWords = words; }
    int securityLevel() const { return m_securityLevel; }
    void setSecurityLevel(int level) { m_securityLevel = level; }
    int mode() const { return m_securityLevel; }
    void setMode(int mode) { m_securityLevel = mode; }
    void setHideText(bool hide) { m_hideText = hide; }
    void setReverse(bool reverse) { m_reverse = reverse; }
    void setBothwidth(double width) { m_bothWidth = width; }

    // Encodes the text anew. False, with lastError(), when zint refuses it (result >= ZINT_ERROR)
    // or does not know the symbology; warnings encode.
    bool encode();
    int height();
    int width();
    // Encodes, paints into rect and fills the bar path (module units), the caption text path and
    // the human-readable text. On failure only the error is painted; the outputs stay as they were.
    void render(QPainter &painter, QPainterPath &barPath, QPainterPath &textPath, QString &caption,
                const QRectF &rect, AspectRatioMode mode = KeepAspectRatio);
    // The same outputs without painting: what a shape marks. False on an encode failure.
    bool renderPaths(QPainterPath &barPath, QPainterPath &textPath, QString &caption);
    // Only the bar rectangles (barRects()) and the caption: what regeneration needs.
    bool renderBars(QPainterPath &textPath, QString &caption);
    // The rectangles of the bar path of the last render, in the order they were added.
    const QList<QRectF> &barRects() const { return m_barRects; }
    // Module of the last encode; 0 outside the symbol.
    int module_set(int row, int column) const;
    int rows() const;
    int columns() const;
    // Height of a row of the last encode, in modules; 0 outside the symbol.
    double rowHeight(int row) const;
    // The modules of a row of the last encode, 8 a byte (bit column & 7); null outside the symbol.
    const unsigned char *rowModules(int row) const;

    const QString &lastError() const { return m_lastError; }
    bool hasErrors() const { return !m_lastError.isEmpty(); }
    QString error_message() const { return m_lastError; }
    bool save_to_file(const QString &fileName);

private:
    bool prepare(zint_symbol *symbol) const;
    void releaseSymbol();
    bool renderInto(QPainter *painter, QPainterPath *barPath, QPainterPath &textPath, QString &caption,
                    const QRectF &rect, AspectRatioMode mode);
    void addEanCaption(QPainterPath *barPath, QPainterPath &textPath, const QString &caption, int co,
                       double b, double symbolHeight);

    int m_symbol = 20;
    QString m_text;
    QString m_primaryMessage;
    int m_height = 50;
    BorderType m_borderType = NO_BORDER;
    int m_borderWidth = 1;
    int m_width = 0;
    int m_securityLevel = -1;
    int m_pdf417CodeWords = 928;
    int m_inputMode = 0;
    QColor m_fgColor = Qt::black;
    QColor m_bgColor = Qt::white;
    QString m_lastError;
    int m_whitespace = 0;
    zint_symbol *m_zintSymbol = nullptr;
    float m_scale = 1.0f;
    int m_option3 = 0;
    bool m_hideText = false;
    bool m_reverse = false;
    double m_bothWidth = 0.2;
    s_textAdditional m_textParam;
    QList<QRectF> m_barRects;
};

} // namespace Zint
