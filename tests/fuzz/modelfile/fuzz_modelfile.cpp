// 3D model files through the model loader (the import library picks the reader by content):
// a refusal says why and leaves nothing loaded; a loaded model's index lists name only its own
// vertices, and its skinning slots only registered bones.
#include "FuzzSupport.h"

#include "viewer/ModelFileLoader.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    static ModelFileLoader loader;
    const QString path = dir.filePath(QStringLiteral("input.model"));
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                          && file.write(fuzz::bytes(data, size)) == qint64(size),
                      "the input can be written");
    }
    if (!loader.load(path)) {
        fuzz::require(loader.lastError().startsWith(QStringLiteral("Assimp加载失败")), "a refusal says why");
        fuzz::require(loader.getVertices().isEmpty() && loader.getTriangles().isEmpty() && !loader.isLoaded(),
                      "a refused file leaves nothing loaded");
        return 0;
    }
    qint64 total = 0;
    for (const auto &mesh : loader.getVertices())
        total += mesh.size();
    for (const auto &indices : loader.getVerticesIndices())
        for (const unsigned int i : indices)
            fuzz::require(qint64(i) < total, "an index names a loaded vertex");
    for (const auto &mesh : loader.getVertices())
        for (const Vertex &v : mesh)
            for (int k = 0; k < 4; ++k)
                fuzz::require(v.boneIds[k] >= -1 && v.boneIds[k] < std::max(1, loader.getBoneCounter()),
                              "a skinning slot names a registered bone");
    fuzz::require(loader.getActiveTrackMap().isEmpty()
                      || loader.getActiveTrackMap().size() == loader.getBonesTree().size(),
                  "the track map runs along the node tree");
    return 0;
}
