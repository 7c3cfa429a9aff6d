// Illustrator private data and stream filters after a PostScript header: the unpacked text never
// passes the output limit (beyond the input itself).
#include "FuzzSupport.h"

#include "vector/AiPsParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    constexpr qint64 limit = AiPsParser::kDefaultOutputLimit; // the program's own
    const QByteArray file = "%!PS-Adobe-3.0\n" + fuzz::bytes(data, size);
    AiPsParser parser;
    parser.setOutputLimit(limit);
    const QByteArray text = parser.decompressPs(file);
    fuzz::require(text.size() <= limit + file.size(), "unpacked text within the output limit");
    return 0;
}
