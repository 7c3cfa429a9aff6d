/*
 * Holds one barcode's settings and passes them to a zint wrapper that encodes and draws the
 * symbol. The draw methods check that the wrapper exists, then run configure() to push the current
 * settings, so what a setter changed takes effect at the next draw. Type and frame names come from
 * the Qt metadata of the enums. The stream operators write property values without their names;
 * type and frame travel as dynamic properties, which setProperties() fills from the members and
 * setParamFromProperties() copies back.
 */
#include "zint/BarCode.h"

#include "zint/QZint.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>
#include <QtEndian>

#include <array>
#include <cstring>

BarCode::BarCode(QWidget *parent)
    : QObject(parent), m_zint(std::make_unique<Zint::QZint>())
{
}

// Defined here, where QZint is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
BarCode::~BarCode() = default;

void BarCode::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
}

void BarCode::setBarcodeType(BarcodeTypes type)
{
    m_barcodeType = type;
    m_zint->setSymbol(int(type));
}

void BarCode::setFrameType(FrameTypes type)
{
    m_frameType = type;
    m_zint->setBorderType(Zint::QZint::BorderType(type));
}

QString BarCode::lastError() const
{
    return m_zint ? m_zint->lastError() : QString();
}

// Sets every option again on each draw, so nothing depends on what an earlier draw left in the
// wrapper. It uses m_zint unchecked; callers test it first.
void BarCode::configure(double width, bool reverse)
{
    m_zint->setSymbol(int(m_barcodeType));
    m_zint->setBorderType(Zint::QZint::BorderType(m_frameType));
    // The fraction is cut off, so 2.9 is passed as 2. Aztec gets 3 whatever width the caller
    // gives.
    m_zint->setWidth(m_barcodeType == AZTEC ? 3 : int(width));
    m_zint->setSecurityLevel(0);
    m_zint->setBorderWidth(50);
    m_zint->setBgColor(QColor(0, 0, 0, 0));
    m_zint->setText(m_value);
    m_zint->setWhitespace(600);
    m_zint->setTextParam(m_textParam);
    m_zint->setHideText(!m_textParam.enableText);
    m_zint->setReverse(reverse);
    m_zint->setBothwidth(m_bothWidth);
}

bool BarCode::drawBarcode(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, double x, double y,
                          double width, double height, QString &caption, bool reverse)
{
    const QRectF rect(x, y, width, height);
    if (!m_zint) {
        if (painter)
            painter->drawText(rect, Qt::AlignCenter, tr("Zint library not found"));
        return false;
    }
    configure(width, reverse);
    // Without a painter only the paths are wanted: nothing is painted.
    if (!painter)
        return m_zint->renderPaths(barPath, textPath, caption);
    // The painter route gives no result of its own here, so success is read from the wrapper's
    // error state afterwards.
    m_zint->render(*painter, barPath, textPath, caption, rect, Zint::QZint::KeepAspectRatio);
    return !m_zint->hasErrors();
}

bool BarCode::drawBars(QPainterPath &textPath, double width, QString &caption, bool reverse)
{
    if (!m_zint)
        return false;
    configure(width, reverse);
    return m_zint->renderBars(textPath, caption);
}

bool BarCode::drawModules(int &columns, QList<double> &rowHeights, QList<bool> &dark)
{
    // Cleared before anything can fail, so a false return leaves the outputs empty and not holding
    // an earlier symbol.
    columns = 0;
    rowHeights.clear();
    dark.clear();
    if (!m_zint)
        return false;
    configure(10, false);
    if (!m_zint->encode())
        return false;
    // As the bar rendering reads them: 144 bytes a row.
    const int w = qMin(m_zint->columns(), 144 * 8), h = qMin(m_zint->rows(), 200);
    // A symbol without modules counts as success: the caller gets true with zero columns and empty
    // lists.
    if (w <= 0 || h <= 0)
        return true;
    columns = w;
    rowHeights.resize(h);
    dark.resize(qsizetype(w) * h);
    // Each byte of modules spread into eight bytes of 0 or 1, column order.
    static const std::array<quint64, 256> spread = [] {
        std::array<quint64, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            // Bit k moves to byte k. For byte 5, bits 0 and 2 are set, which gives 0x10001.
            quint64 eight = 0;
            for (int k = 0; k < 8; ++k)
                eight |= quint64((byte >> k) & 1) << (8 * k);
            // Little-endian storage puts byte k at memory offset k on any host, so the copied
            // bytes run in column order.
            table[size_t(byte)] = qToLittleEndian(eight);
        }
        return table;
    }();
    // Taken after resize(), which may move the storage. Copying eight table bytes over eight
    // entries relies on bool being one byte that holds 0 or 1.
    bool *out = dark.data();
    for (int r = 0; r < h; ++r) {
        rowHeights[r] = m_zint->rowHeight(r);
        const unsigned char *bits = m_zint->rowModules(r);
        int c = 0;
        for (; c + 8 <= w; c += 8)
            std::memcpy(out + c, &spread[bits[c >> 3]], 8);
        // Handles the columns left after the last full byte. With w = 20, two copies fill columns
        // 0 to 15 and this loop reads 16 to 19 from bits[2]; another eight-byte copy would run
        // into the next row or past the end.
        for (; c < w; ++c)
            out[c] = (bits[c >> 3] >> (c & 7)) & 1;
        out += w;
    }
    return true;
}

QList<QRectF> BarCode::barRects() const
{
    return m_zint ? m_zint->barRects() : QList<QRectF>();
}

// Names come in the order the enum declares them, not by number: ITF14 (89) stands before
// CODABLOCKF (74).
QList<QString> BarCode::getTypeNameList()
{
    QList<QString> names;
    const QMetaEnum e = QMetaEnum::fromType<BarcodeTypes>();
    for (int i = 0; i < e.keyCount(); ++i)
        names.append(QString::fromLatin1(e.key(i)));
    return names;
}

QList<QPair<int, QString>> BarCode::getTypeList()
{
    QList<QPair<int, QString>> list;
    const QMetaEnum e = QMetaEnum::fromType<BarcodeTypes>();
    const QList<QString> names = getTypeNameList();
    for (int i = 0; i < e.keyCount(); ++i)
        list.append({e.value(i), names.value(i)});
    return list;
}

// Builds the whole list on each call and searches it; a number outside the enum gives an empty
// string.
QString BarCode::getTypeName(BarcodeTypes type)
{
    for (const auto &pair : getTypeList()) {
        if (pair.first == int(type))
            return pair.second;
    }
    return QString();
}

QList<QPair<int, QString>> BarCode::getFrameTypeList()
{
    QList<QPair<int, QString>> list;
    const QMetaEnum e = QMetaEnum::fromType<FrameTypes>();
    for (int i = 0; i < e.keyCount(); ++i)
        list.append({e.value(i), QString::fromLatin1(e.key(i))});
    return list;
}

QString BarCode::getFrameTypeName(FrameTypes type)
{
    const char *key = QMetaEnum::fromType<FrameTypes>().valueToKey(int(type));
    return key ? QString::fromLatin1(key) : QString();
}

// Neither name is a declared Q_PROPERTY, so the first call creates them as dynamic properties,
// type before frame.
void BarCode::setProperties()
{
    setProperty("BarcodeTypes", int(m_barcodeType));
    setProperty("FrameTypes", int(m_frameType));
}

// A property that was not set reads as 0, so setProperties() or a stream read has to come first.
void BarCode::setParamFromProperties()
{
    setBarcodeType(BarcodeTypes(property("BarcodeTypes").toInt()));
    setFrameType(FrameTypes(property("FrameTypes").toInt()));
}

// Type and frame are written only if setProperties() has run, and with the values they had then.
// Call it before writing, since the reader expects both. Caption settings and the both-width value
// are not written.
QDataStream &operator<<(QDataStream &out, const BarCode &code)
{
    const QMetaObject *meta = code.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isStored())
            out << property.read(&code);
    }
    for (const QByteArray &name : code.dynamicPropertyNames())
        out << code.property(name.constData());
    return out;
}

QDataStream &operator>>(QDataStream &in, BarCode &code)
{
    const QMetaObject *meta = code.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored())
            continue;
        QVariant value;
        in >> value;
        // The value has been taken from the stream either way, so skipping a null one keeps the
        // following reads in step.
        if (!value.isNull())
            property.write(&code, value);
    }
    // Creates the two dynamic properties so that the loop below has names to read values for, in
    // the same order as they were written.
    code.setProperties();
    for (const QByteArray &name : code.dynamicPropertyNames()) {
        QVariant value;
        in >> value;
        code.setProperty(name.constData(), value);
    }
    // Carries the values just read into the members and the wrapper; until then they exist only as
    // properties.
    code.setParamFromProperties();
    return in;
}
