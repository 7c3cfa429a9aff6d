/*
 * Answers which file suffixes can be imported and caches the core object for the toolbar. The
 * suffix test is static, so it can be used without a toolbar. The import call returns false for
 * every path.
 */
#include "placeholders/DrawToolBar.h"

#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

DrawToolBar::DrawToolBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawToolBar"));
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
}

bool DrawToolBar::isSupportedSuffix(const QString &suffix)
{
    // Built on the first call and reused. Entries must be lower case, because the argument is
    // lowered before the search.
    static const QStringList suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp"),
                                      QStringLiteral("dxf"), QStringLiteral("cad"),  QStringLiteral("svg"),
                                      QStringLiteral("plt"), QStringLiteral("ai"),   QStringLiteral("nc")};
    // "PNG" becomes "png" and matches; ".png" does not, so pass the suffix without its dot.
    return suffixes.contains(suffix.toLower());
}

void DrawToolBar::printLine()
{
}

void DrawToolBar::printfoldLine()
{
}

void DrawToolBar::printbezierCurve()
{
}

void DrawToolBar::printrectangleAct()
{
}

void DrawToolBar::printCircle()
{
}

void DrawToolBar::printroundRectang()
{
}

void DrawToolBar::printPentagon()
{
}

void DrawToolBar::printText()
{
}

void DrawToolBar::printBitmap()
{
}

void DrawToolBar::printBarCode()
{
}

void DrawToolBar::printTdCode()
{
}

bool DrawToolBar::addFileToScene(const QString &path)
{
    Q_UNUSED(path);
    return false;
}

void DrawToolBar::DetermineIsHave3DMark()
{
}

void DrawToolBar::DetermineIsHaveColours()
{
}

void DrawToolBar::DetermineIsHaveDelay()
{
}

// Takes the same argument type as ConnectDevicesWidget::sendSource, so the two can be connected
// directly.
void DrawToolBar::updateSourceLight(QList<int> sources)
{
    Q_UNUSED(sources);
}

void DrawToolBar::receivestride(float stride)
{
    Q_UNUSED(stride);
}
