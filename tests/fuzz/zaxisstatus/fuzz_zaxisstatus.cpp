// Status text from the board as the Z axis page reads its height: the height is empty or the third
// number of a WPos field that stands in the text, never a piece of another field.
#include "FuzzSupport.h"

#include "DeviceInfo/ZAxisWidget.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const QString height = ZAxisWidget::statusHeight(text);
    if (height.isEmpty())
        return 0;
    static const QRegularExpression end(QStringLiteral(">\\r?\\n"));
    fuzz::require(text.contains(end), "a height only from a closed status line");
    fuzz::require(!height.contains(QLatin1Char('|')) && !height.contains(QLatin1Char('>'))
                      && !height.contains(QLatin1Char(',')),
                  "the height is one value of one field");
    fuzz::require(text.contains(QLatin1String("WPos:")), "a height only from a WPos field");
    fuzz::require(text.contains(QLatin1Char(',') + height), "the height stands after a comma in the text");
    return 0;
}
