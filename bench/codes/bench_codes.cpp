// Regeneration of code shapes as between two marks of variable content, against the encoder alone
// (libqrencode or zint) measured in the same run: QR V40-H, Data Matrix 144 x 144, PDF417 of 1 KB,
// each without hatch and with a 0.1 mm hatch.
//   bench_codes [runs per case, default 5] [qr|dm|pdf: that case alone] [plain: no hatched run]
#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "records/fillParam.h"
#include "services/CommonApi.h"
#include "zint/BarCode.h"

#include <QApplication>
#include <QElapsedTimer>

#include <qrencode.h>
#include <zint.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Returns the fastest of the runs after one untimed call. Other processes can only add time, so
// the minimum comes closest to the cost of the work itself. The start value of 1e300 is beaten by
// any real time.
double bestOf(int runs, const std::function<void()> &work)
{
    work();
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Makes a text that looks mixed but is the same in each run, so that times can be compared between
// runs. With the ten digits the indices start 0, 7, 4, 2, 9. The alphabet must not be empty, since
// its size is the divisor.
QString text(int n, const QString &alphabet)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += alphabet.at((i * 7 + i / 3) % alphabet.size());
    return s;
}

// Creates a symbol, encodes and frees it again, without drawing anything: this is the encoder's
// share alone. Note that option1 comes last in the parameter list; its default of -1 leaves the
// choice to zint.
void zintEncode(int symbology, const QByteArray &data, int option2 = 0, int option3 = 0, int option1 = -1)
{
    zint_symbol *s = ZBarcode_Create();
    s->symbology = symbology;
    s->option_1 = option1;
    s->option_2 = option2;
    s->option_3 = option3;
    ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    ZBarcode_Delete(s);
}

// A template because the QR and the barcode shapes are both given to it; a shape type needs just
// getFillParams and setFillParams.
template<typename Shape>
void setHatch(Shape &shape, bool on)
{
    // Works on a copy of the list, so the changes take effect through setFillParams at the end.
    QList<fillParam> fills = shape.getFillParams();
    for (int i = 0; i < fills.size(); ++i) {
        // Only the first fill is ever switched on, so a shape with several fills is not hatched
        // more than once.
        fills[i].enableFill = on && i == 0;
        fills[i].enableOutline = false;
        fills[i].type = 1;
        // The spacing is given as 0.1 mm and converted to drawing units.
        fills[i].dist = float(CommonApi::metricToDraw(0.1));
        fills[i].angle = 0;
    }
    shape.setFillParams(fills);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // A name other than the three known ones matches no case, and just the table's heading is
    // printed.
    const QString only = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    const auto want = [&](const char *name) { return only.isEmpty() || only == QLatin1String(name); };
    // For profiling the regeneration without hatch alone.
    const bool plainOnly = argc > 3 && QLatin1String(argv[3]) == QLatin1String("plain");
    std::printf("%-24s %10s %12s %8s %12s %s\n", "case", "encoder ms", "no hatch ms", "ratio", "hatched ms",
                "goal: ratio <= 5, hatched < 30 ms");

    if (want("qr")) {
    // Version 40 at level H holds 1273 bytes, so 1270 one-byte characters fill the largest symbol
    // almost completely. A text longer than that would not fit.
    const QString qrText = text(1270, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    const QByteArray qrBytes = qrText.toUtf8();
    qrCodeParam qp;
    qp.text = qrText;
    qp.version = 40;
    // The value 3 is the number of QR_ECLEVEL_H in libqrencode, the level the reference call uses.
    qp.level = 3;
    GraphicsQRcode qr(qp);
    const double qrEncoder = bestOf(runs, [&] {
        QRcode *c = QRcode_encodeString(qrBytes.constData(), 40, QR_ECLEVEL_H, QR_MODE_8, 1);
        QRcode_free(c);
    });
    setHatch(qr, false);
    const double qrPlain = bestOf(runs, [&] { qr.genItemByParam(); });
    setHatch(qr, true);
    // With "plain" the hatched run is left out and its column shows 0.
    const double qrHatched = plainOnly ? 0 : bestOf(runs, [&] { qr.genItemByParam(); });
    std::printf("%-24s %10.2f %12.2f %8.2f %12.2f\n", "QR V40-H", qrEncoder, qrPlain, qrPlain / qrEncoder, qrHatched);
    }

    if (want("dm")) {
    // Data Matrix packs two digits into a codeword, so 3100 digits need 1550 of the 1558 that a
    // 144 × 144 symbol holds. The next smaller square has 1304, so the largest one is forced.
    const QString dmText = text(3100, QStringLiteral("0123456789"));
    qrCodeParam dp;
    dp.text = dmText;
    dp.type = 1;
    dp.version = 1;
    GraphicsQRcode dm(dp);
    // DM_SQUARE goes in as option3 and rules out the rectangular symbols.
    const double dmEncoder = bestOf(runs, [&] { zintEncode(BARCODE_DATAMATRIX, dmText.toUtf8(), 0, DM_SQUARE); });
    setHatch(dm, false);
    const double dmPlain = bestOf(runs, [&] { dm.genItemByParam(); });
    setHatch(dm, true);
    const double dmHatched = plainOnly ? 0 : bestOf(runs, [&] { dm.genItemByParam(); });
    // The shape's error text is printed along with the times, because a failed encoding would give
    // a time that means nothing.
    std::printf("%-24s %10.2f %12.2f %8.2f %12.2f  (%s)\n", "Data Matrix 144 x 144", dmEncoder, dmPlain,
                dmPlain / dmEncoder, dmHatched, dm.sourceError().isEmpty() ? "encoded" : qPrintable(dm.sourceError()));
    }

    if (want("pdf")) {
    const QString pdfText = text(1024, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz.,"));
    s_barCodeParam bp;
    bp.text = pdfText;
    bp.bartype = BarCode::PDF417;
    GraphicsBarcode pdf(bp);
    // In the order of the parameters this is option2 = 10, the number of columns, option3 = 0 and
    // option1 = 0, the lowest error correction level.
    const double pdfEncoder = bestOf(runs, [&] { zintEncode(BARCODE_PDF417, pdfText.toUtf8(), 10, 0, 0); });
    setHatch(pdf, false);
    const double pdfPlain = bestOf(runs, [&] { pdf.genItemByParam(); });
    setHatch(pdf, true);
    const double pdfHatched = plainOnly ? 0 : bestOf(runs, [&] { pdf.genItemByParam(); });
    std::printf("%-24s %10.2f %12.2f %8.2f %12.2f\n", "PDF417 1 KB", pdfEncoder, pdfPlain, pdfPlain / pdfEncoder,
                pdfHatched);
    }
    return 0;
}
