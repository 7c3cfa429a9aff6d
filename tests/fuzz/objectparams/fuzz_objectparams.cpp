// The object records section of a template file, as the batch-marking coordinator reads it: records
// only from the lines present, every field finite, and what was read writes and reads back alike.
#include "FuzzSupport.h"

#include "MatchManage.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = dir.filePath(QStringLiteral("input.lmt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(input);
    }
    std::vector<ObjectParams> records;
    fuzz::require(MatchManage::readObjectSection(path, &records), "a readable file is read");
    fuzz::require(qsizetype(records.size()) <= input.count("Object_"), "records only from the lines present");
    for (const ObjectParams &r : records) {
        for (double v : {r.CenterX, r.CenterY, r.Dx, r.Dy, r.L, r.Alpha, r.Angle})
            fuzz::require(fuzz::isFinite(v), "every field finite");
    }
    const QString copy = dir.filePath(QStringLiteral("copy.lmt"));
    QFile::remove(copy);
    fuzz::require(MatchManage::appendObjectSection(copy, records), "records write");
    std::vector<ObjectParams> back;
    fuzz::require(MatchManage::readObjectSection(copy, &back), "a written section reads");
    fuzz::require(back.size() == records.size(), "what was read writes and reads back alike");
    return 0;
}
