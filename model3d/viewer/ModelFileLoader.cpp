/*
 * Loads a model file through Assimp and turns it into flat lists for a display: vertices with
 * their indices, triangles, materials with decoded textures, lights, a node tree and animation
 * tracks. The load method drives the work: it checks the raw file, lets the importer read it,
 * checks faces, depth, polygon cost and size, and only then fills Impl. Later steps lean on
 * earlier ones: vertex colours are sampled from decoded images, meshes are placed by node
 * transforms looked up by name, and the node tree picks up bone ids the meshes handed out. Many
 * getters return references into Impl, which the next load empties first.
 */
#include "ModelFileLoader.h"
#include "PictureFileCheck.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Caps texture files as well as the raw pixels of an embedded texture. At 4 bytes a pixel, 4096 x
// 4096 is exactly 67108864 bytes and passes; 4097 x 4096 does not.
constexpr qint64 kMaxTextureFileBytes = 64ll * 1024 * 1024;
const char *const kSource = "model3d.cpp/ModelFileLoader.cpp";

// The import library's PLY reader can spin on some malformed headers (an element without
// properties, counts no file could hold). A PLY file is read only when its header is well formed
// and its counts fit in the bytes that follow it.
bool plyHeaderIsSound(QFile &file, QString &why)
{
    // Compared with the position before each line is read, so a file without end_header is given
    // up early instead of being read to its end.
    constexpr qint64 kMaxHeader = 64 * 1024;
    // Byte sizes of the scalar types. A type name missing here makes its property line fail as not
    // understood.
    static const QHash<QByteArray, int> kSizes{{"char", 1},   {"uchar", 1},  {"int8", 1},    {"uint8", 1},
                                               {"short", 2},  {"ushort", 2}, {"int16", 2},   {"uint16", 2},
                                               {"int", 4},    {"uint", 4},   {"int32", 4},   {"uint32", 4},
                                               {"float", 4},  {"float32", 4}, {"double", 8}, {"float64", 8}};
    bool binary = false, sawFormat = false;
    struct Element
    {
        qint64 count = 0;
        qint64 minBytes = 0; // at least this many bytes per instance
        int properties = 0;
    };
    QList<Element> elements;
    int lineNumber = 0;
    while (true) {
        if (file.pos() > kMaxHeader || file.atEnd()) {
            why = QStringLiteral("PLY header without end_header in its first 64 KiB");
            return false;
        }
        // simplified() drops the line end and folds runs of blanks, and split() gives at least one
        // word even for a blank line, so first() is valid.
        const QList<QByteArray> words = file.readLine(kMaxHeader).simplified().split(' ');
        const QByteArray &key = words.first();
        ++lineNumber;
        if (lineNumber == 1) {
            if (key.toLower() != "ply" || words.size() != 1) {
                why = QStringLiteral("not a PLY header");
                return false;
            }
            continue;
        }
        if (key == "end_header")
            break;
        if (key == "comment" || key == "obj_info" || key.isEmpty())
            continue;
        // A second format line fails this test, matches nothing below and is refused as not
        // understood.
        if (key == "format" && words.size() == 3 && !sawFormat) {
            sawFormat = true;
            binary = words.at(1) != "ascii";
            if (binary && words.at(1) != "binary_little_endian" && words.at(1) != "binary_big_endian") {
                why = QStringLiteral("PLY format not known");
                return false;
            }
            continue;
        }
        if (key == "element" && words.size() == 3) {
            bool ok = false;
            const qint64 count = words.at(2).toLongLong(&ok);
            if (!ok || count < 0 || count > INT_MAX) {
                why = QStringLiteral("PLY element count out of range: %1").arg(QString::fromLatin1(words.at(2)));
                return false;
            }
            elements.append({count, 0, 0});
            continue;
        }
        // A property belongs to the latest element line; one that comes before the first element
        // is refused below.
        if (key == "property" && !elements.isEmpty()) {
            Element &e = elements.last();
            if (words.size() == 3 && kSizes.contains(words.at(1))) {
                // In a text file a value takes at least a digit and a separator, hence 2; in a
                // binary file the type fixes the size. Float x, y and z thus need 12 bytes per
                // instance in binary and 6 in text.
                e.minBytes += binary ? kSizes.value(words.at(1)) : 2;
                ++e.properties;
                continue;
            }
            if (words.size() == 5 && words.at(1) == "list" && kSizes.contains(words.at(2))
                && kSizes.contains(words.at(3))) {
                // A list may be empty, so just its count is certain to be present. A list counted
                // by a uchar adds 1 byte in a binary file, whatever its item type.
                e.minBytes += binary ? kSizes.value(words.at(2)) : 2;
                ++e.properties;
                continue;
            }
        }
        why = QStringLiteral("PLY header line %1 not understood").arg(lineNumber);
        return false;
    }
    if (!sawFormat) {
        why = QStringLiteral("PLY header without a known format line");
        return false;
    }
    const qint64 body = file.size() - file.pos();
    qint64 needed = 0;
    for (const Element &e : elements) {
        // An element declared with zero instances may lack properties, since there is nothing to
        // read for it.
        if (e.count > 0 && e.properties == 0) {
            why = QStringLiteral("PLY element without properties");
            return false;
        }
        // Cannot overflow: count is at most INT_MAX, minBytes is bounded by the header's length,
        // and the return below keeps the running sum near the file size before the next element is
        // added.
        needed += e.count * e.minBytes;
        // The extra byte is for the last text value, which may lack its separator. Three vertices
        // of three values need 18 by this count, while "0 0 0" on three lines without a final
        // newline is 17 bytes and still passes.
        if (needed > body + 1) {
            why = QStringLiteral("PLY counts need more bytes than the file holds");
            return false;
        }
    }
    return true;
}

// Sets each mesh's primitive-type flags from its faces; false for a face without indices or with
// an index past the mesh's vertices.
bool setPrimitiveTypesFromFaces(aiScene *scene)
{
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        aiMesh *mesh = scene->mMeshes[m];
        if (!mesh || (mesh->mNumFaces && !mesh->mFaces))
            return false;
        // The flags of differently sized faces add up: a mesh of triangles with one two-corner
        // face gets TRIANGLE and LINE together. A mesh without faces gets 0, which isPointCloud
        // accepts through its face count.
        unsigned types = 0;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const unsigned n = mesh->mFaces[f].mNumIndices;
            if (n == 0 || !mesh->mFaces[f].mIndices)
                return false;
            for (unsigned i = 0; i < n; ++i)
                if (mesh->mFaces[f].mIndices[i] >= mesh->mNumVertices)
                    return false;
            types |= n == 1 ? aiPrimitiveType_POINT : n == 2 ? aiPrimitiveType_LINE : n == 3 ? aiPrimitiveType_TRIANGLE
                                                                                            : aiPrimitiveType_POLYGON;
        }
        mesh->mPrimitiveTypes = types;
    }
    return true;
}

// Node chains the import library, its post-processing and the walks below recurse along; deeper
// ones would overflow a thread's stack.
constexpr int kMaxNodeDepth = 1000;
// Triangulating a polygon of n corners costs about n * n; past this sum over a model's polygons
// (a few seconds) the model is refused instead.
constexpr double kMaxPolygonWork = double(1 << 28);

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The JSON text of a file as the import library's glTF readers see it: the JSON part of a binary
// glTF file, or the whole file, each up to its first NUL (the library parses a NUL-terminated copy
// in place). False with why for a binary glTF file whose JSON part cannot be found.
bool gltfJson(QFile &file, QByteArray *json, QString &why)
{
    const QByteArray head = file.peek(20);
    if (head.startsWith("glTF")) {
        // A file with fewer than 20 bytes leaves version at 0, so neither layout below matches,
        // and the comparisons at byte 16 are skipped because the version test comes first.
        quint32 version = 0, length = 0;
        if (head.size() == 20) {
            std::memcpy(&version, head.constData() + 4, 4);
            std::memcpy(&length, head.constData() + 12, 4);
        }
        // Version 2: a chunk of type "JSON" first; version 1: the scene's length and format 0 (JSON).
        const bool v2 = version == 2 && std::memcmp(head.constData() + 16, "JSON", 4) == 0;
        // Both versions keep the JSON length at byte 12 and start the JSON at byte 20, so a single
        // read below serves both. That read is cut to what the file really holds.
        const bool v1 = version == 1 && std::memcmp(head.constData() + 16, "\0\0\0\0", 4) == 0;
        if (!v1 && !v2) {
            why = QStringLiteral("binary glTF without a JSON part");
            return false;
        }
        if (!file.seek(20)) {
            why = QStringLiteral("binary glTF without a JSON part");
            return false;
        }
        *json = file.read(qMin<qint64>(length, file.size() - 20));
    } else {
        *json = file.readAll();
    }
    if (const qsizetype nul = json->indexOf('\0'); nul >= 0)
        json->truncate(nul);
    return true;
}

// Offset of the first key that repeats an earlier key of its object, or -1. The parsers differ
// there: Qt's keeps the last, the import library finds the first. json is well formed.
qsizetype repeatedKey(const QByteArray &json)
{
    std::vector<QSet<QString>> objects; // keys of the open objects
    std::vector<bool> inObject;         // per open container: an object, not an array
    bool keyNext = false;
    const char *d = json.constData();
    const qsizetype n = json.size();
    // A single pass that tracks the open containers and whether the next string is a key. In
    // {"a":{"a":1},"a":2} the inner "a" goes into its own set, which is dropped at the closing
    // brace; the last "a" meets the outer set, which already holds it, and its offset 13 is
    // returned.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = d[i];
        if (c == '{' || c == '[') {
            inObject.push_back(c == '{');
            if (c == '{')
                objects.emplace_back();
            keyNext = c == '{';
        } else if (c == '}' || c == ']') {
            if (inObject.back())
                objects.pop_back();
            inObject.pop_back();
            keyNext = false;
        } else if (c == ',') {
            // After a comma an object goes on with a key, an array with a value.
            keyNext = !inObject.empty() && inObject.back();
        } else if (c == '"') {
            qsizetype end = i + 1;
            bool escaped = false;
            while (end < n && d[end] != '"') {
                // The character after a backslash is skipped with it, so an escaped quote does not
                // end the string.
                if (d[end] == '\\') {
                    escaped = true;
                    ++end;
                }
                ++end;
            }
            if (keyNext) {
                const QByteArray raw = json.mid(i, end + 1 - i);
                // Escapes are decoded as the parsers decode them.
                const QString key = escaped ? QJsonDocument::fromJson("[" + raw + "]").array().at(0).toString()
                                            : QString::fromUtf8(raw.mid(1, raw.size() - 2));
                if (objects.back().contains(key))
                    return i;
                objects.back().insert(key);
                // Until the next comma or opening brace, strings are values and may repeat freely.
                keyNext = false;
            }
            // Goes on behind the closing quote, so brackets and commas inside a string are not
            // taken for structure.
            i = end;
        }
    }
    return -1;
}

// The import library reads a glTF node's children recursively as it meets them, and its JSON
// parser recurses once per nesting level. Any file that this parser would read as JSON is parsed
// here first, as the library will read it: one that Qt's parser cannot read, or that holds a
// repeated key, is refused; otherwise the node graph (an array in glTF 2, an object keyed by id in
// glTF 1) is checked without recursion for chains deeper than kMaxNodeDepth and for cycles.
bool gltfNodesAreSound(QFile &file, QString &why)
{
    QByteArray json;
    if (!gltfJson(file, &json, why))
        return false;
    qsizetype first = 0;
    while (first < json.size() && isJsonSpace(json.at(first)))
        ++first;
    if (first == json.size() || (json.at(first) != '{' && json.at(first) != '['))
        return true; // not JSON to the library's parser either: it stops at the first byte
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        why = QStringLiteral("JSON not readable at byte %1: %2").arg(error.offset).arg(error.errorString());
        return false;
    }
    // Has to follow the parse: repeatedKey relies on balanced brackets and closed strings, and
    // takes the back of its stacks without checking that they hold something.
    if (const qsizetype at = repeatedKey(json); at >= 0) {
        why = QStringLiteral("JSON object with a repeated key at byte %1").arg(at);
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue nodesValue = root.value(QLatin1String("nodes"));
    // Node bodies in order, and a child's index from its reference.
    QList<QJsonObject> nodes;
    QHash<QString, qsizetype> byId;
    if (nodesValue.isArray()) {
        for (const QJsonValue &v : nodesValue.toArray())
            nodes.append(v.toObject());
    } else if (nodesValue.isObject()) {
        const QJsonObject dictionary = nodesValue.toObject();
        // Node ids become positions in nodes, so the walk below can treat both glTF versions alike
        // as numbers from 0 to n - 1.
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
            byId.insert(it.key(), nodes.size());
            nodes.append(it.value().toObject());
        }
    }
    const qsizetype n = nodes.size();
    std::vector<std::vector<qsizetype>> children;
    children.resize(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        for (const QJsonValue &c : nodes.at(i).value(QLatin1String("children")).toArray()) {
            // A string child is an id from the dictionary, a number is a position in the array.
            // Unknown ids and values that are not integers become -1 and are dropped with the
            // out-of-range ones, so children holds valid positions only.
            const qsizetype k = c.isString() ? byId.value(c.toString(), -1) : c.toInteger(-1);
            if (k >= 0 && k < n)
                children[std::size_t(i)].push_back(k);
        }
    }
    // Height of every node below it, by an explicit stack; 0 = not seen, -1 = on the path.
    std::vector<int> height(std::size_t(n), 0);
    // Starts from every node not yet seen, since a cycle or a long chain may lie apart from the
    // first node's descendants. A finished node keeps its height, so it is not walked again when
    // another parent leads to it.
    for (qsizetype start = 0; start < n; ++start) {
        if (height[std::size_t(start)] != 0)
            continue;
        // The open chain from start down to the current node, each entry with the number of its
        // next child to visit. It stands in for the call stack.
        std::vector<std::pair<qsizetype, std::size_t>> path{{start, 0}};
        height[std::size_t(start)] = -1;
        while (!path.empty()) {
            // These are references into path, so next++ is remembered there. The emplace_back
            // below may move the vector's storage and leave them dangling, which is why the loop
            // continues without touching them again.
            auto &[node, next] = path.back();
            const auto &kids = children[std::size_t(node)];
            if (next < kids.size()) {
                const qsizetype child = kids[next++];
                // A child marked -1 is still open on this path, so following the link would come
                // back to it without end.
                if (height[std::size_t(child)] == -1) {
                    why = QStringLiteral("glTF node %1 is its own descendant").arg(child);
                    return false;
                }
                if (height[std::size_t(child)] == 0) {
                    // The path already holds kMaxNodeDepth nodes, so one more would exceed the
                    // limit. Stopping here also bounds the size of path.
                    if (int(path.size()) >= kMaxNodeDepth) {
                        why = QStringLiteral("glTF nodes nested more than %1 deep").arg(kMaxNodeDepth);
                        return false;
                    }
                    height[std::size_t(child)] = -1;
                    path.emplace_back(child, 0);
                }
                continue;
            }
            // The children are finished by now and their heights are known. A leaf gets 1, and a
            // parent one more than its tallest child.
            int h = 1;
            for (const qsizetype child : kids)
                h = std::max(h, height[std::size_t(child)] + 1);
            // The path length alone misses chains joined from finished parts. If node 0 was walked
            // first and has height 1000, its parent node 1 later finds it done, so path holds a
            // single entry, yet the chain is 1001 long and is caught here.
            if (h > kMaxNodeDepth) {
                why = QStringLiteral("glTF nodes nested more than %1 deep").arg(kMaxNodeDepth);
                return false;
            }
            height[std::size_t(node)] = h;
            path.pop_back();
        }
    }
    return true;
}

// Whether the scene's node tree is at most kMaxNodeDepth deep, walked without recursion.
bool nodeTreeIsShallow(const aiNode *root)
{
    // Needed besides the glTF check because it sees the tree of whichever format was read. The
    // recursive walks in Impl, such as scanNodes and buildBonesTree, have no depth limit of their
    // own and count on it. The root has depth 1; a null node or child array is passed over.
    std::vector<std::pair<const aiNode *, int>> open{{root, 1}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (!node)
            continue;
        if (depth > kMaxNodeDepth)
            return false;
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            open.emplace_back(node->mChildren ? node->mChildren[i] : nullptr, depth + 1);
    }
    return true;
}

// What triangulating the scene's polygons would cost, in kMaxPolygonWork's units.
double polygonWork(const aiScene *scene)
{
    double work = 0;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh *mesh = scene->mMeshes[m];
        for (unsigned f = 0; mesh && f < mesh->mNumFaces; ++f) {
            // Held as a double so that the square and the sum cannot wrap around for huge corner
            // counts.
            const double n = mesh->mFaces[f].mNumIndices;
            // Triangles and quads are left out of the sum. With the limit at 268435456, a single
            // polygon of 16384 corners just passes, and so do 26843 polygons of 100 corners at
            // 10000 each.
            if (n > 4)
                work += n * n;
        }
    }
    return work;
}

// Both sides list their elements row by row here, so no transposing is needed; the translation
// sits in a4, b4 and c4.
QMatrix4x4 toQt(const aiMatrix4x4 &m)
{
    return QMatrix4x4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1, m.d2, m.d3,
                      m.d4);
}

QVector3D toQt(const aiVector3D &v)
{
    return QVector3D(v.x, v.y, v.z);
}

QVector3D rgb(const aiColor3D &c)
{
    return QVector3D(c.r, c.g, c.b);
}

bool isFiniteVector(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// Nearest texel at uv as four values from 0 to 1, with the picture repeating outside the unit
// square. The image must not be null, or the clamp ranges would be empty; the three samplers below
// test this before they call. Pictures from decodeBytes and readTextureFile are already RGBA8888,
// so the conversion, which would be costly per vertex, is skipped for them.
void texel(const QImage &image, const QVector2D &uv, float rgba[4])
{
    const QImage img = image.format() == QImage::Format_RGBA8888 ? image
                                                                   : image.convertToFormat(QImage::Format_RGBA8888);
    const int w = img.width(), h = img.height();
    // Keeps the fractional part: 1.25 becomes 0.25 and -0.25 becomes 0.75, which is column 3 in a
    // picture 4 wide.
    const float u = uv.x() - std::floor(uv.x());
    const float v = uv.y() - std::floor(uv.y());
    // For a tiny negative coordinate the fraction rounds up to 1.0, which would be one column past
    // the edge, so it is clamped. NaN and infinity have no valid conversion to int and take column
    // 0.
    const int col = std::isfinite(u) ? std::clamp(int(float(w) * u), 0, w - 1) : 0;
    const int row = std::isfinite(v) ? std::clamp(int(float(h) * v), 0, h - 1) : 0;
    const uchar *p = img.constScanLine(row) + col * 4;
    for (int i = 0; i < 4; ++i)
        rgba[i] = float(p[i]) / 255.0f;
}

// Reads an image only within Qt's allocation limit; a null image when it cannot.
QImage decodeBytes(const QByteArray &bytes, const char *format = nullptr)
{
    // Checked before the bytes reach a decoder; a picture with a reported problem ends up the same
    // as one that cannot be decoded, as a null image.
    if (!PictureFileCheck::problem(bytes).isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImage image = reader.read();
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888);
}

} // namespace

// Replaces color with the texel at full opacity, dropping the picture's own alpha. Without a
// picture the result is opaque white.
void sampleDiffusion(QVector4D &color, const QVector2D &uv, const QImage &image)
{
    if (image.isNull()) {
        color = QVector4D(1, 1, 1, 1);
        return;
    }
    float c[4];
    texel(image, uv, c);
    color = QVector4D(c[0], c[1], c[2], 1);
}

void sampleSpecular(QVector4D &color, const QVector2D &uv, const QImage &image)
{
    if (image.isNull())
        return;
    float c[4];
    texel(image, uv, c);
    color = QVector4D(std::clamp(color.x() + c[0] * c[3], 0.0f, 1.0f), std::clamp(color.y() + c[1] * c[3], 0.0f, 1.0f),
                      std::clamp(color.z() + c[2] * c[3], 0.0f, 1.0f), 1);
}

// Overwrites color with the texel and ignores its alpha; without a picture color stays as it is.
void sampleAmbient(QVector3D &color, const QVector2D &uv, const QImage &image)
{
    if (image.isNull())
        return;
    float c[4];
    texel(image, uv, c);
    color = QVector3D(c[0], c[1], c[2]);
}

// True when a and b differ by at most eps; squaring both sides spares taking the absolute value.
// Infinities are handled first because subtracting two equal ones gives NaN, which would compare
// as unequal. NaN equals nothing, itself included.
bool floatEquals(float a, float b, float eps)
{
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    if (std::isnan(a) || std::isnan(b))
        return false;
    return (a - b) * (a - b) <= eps * eps;
}

// What one load produces, together with the importer that owns the scene it is read from.
struct ModelFileLoader::Impl
{
    bool loaded = false;
    ModelType modelType = MeshModel;
    QString lastError;
    QString modelDirectory;
    Assimp::Importer importer;
    // Owned by importer and valid until it frees the scene or reads another file, so load sets
    // this to null after FreeScene.
    const aiScene *scene = nullptr;
    // One list per use of a mesh by a node, with the list of the same position in verticesIndices
    // belonging to it. The indices count through all the lists as if they were joined, not from
    // the start of their own.
    QList<QList<Vertex>> vertices;
    QList<QList<unsigned int>> verticesIndices;
    QList<Edge> edges;
    QList<Triangle> triangles;
    QList<Material> materials;
    QList<Light> lights;
    // The nodes in depth-first order, a parent ahead of its children.
    QList<BoneInfoNode> bonesTree;
    // Bones by name, filled by registerBone while the meshes are processed and read by
    // buildBonesTree afterwards.
    QHash<QString, BoneInfoNode> boneInfoMap;
    // The id the next new bone will get, and so also the number of bones registered.
    int boneCounter = 0;
    QList<Animation> animations;
    // Parallel to bonesTree, null where a node has no track. The pointers lead into the track list
    // of an entry in animations, so they hold only as long as that list is neither changed nor
    // reallocated.
    QList<const BoneAnimationTrack *> activeTrackMap;
    // Global transform by node name. Looking up an unknown name with value() gives the identity.
    QHash<QString, QMatrix4x4> nodeTransforms;
    // Starts inside out, so the first finite point passed to grow sets both corners. It stays that
    // way for a model without a finite vertex.
    QVector3D minBounds{FLT_MAX, FLT_MAX, FLT_MAX};
    QVector3D maxBounds{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    QList<QImage> diffuseImages, specularImages, normalImages;
    // Parallel to materials: the position of a material's picture in the matching image list, or
    // -1 for none. If only the third of three materials has a picture, the list reads -1, -1, 0.
    QList<qint32> diffuseImageIndex, specularImageIndex, normalImageIndex;
    qint64 vertexTotal = 0;

    // Drops the results of the previous load, so a load that fails early leaves empty lists
    // instead of the old model.
    void clear()
    {
        loaded = false;
        modelType = MeshModel;
        lastError.clear();
        vertices.clear();
        verticesIndices.clear();
        edges.clear();
        triangles.clear();
        materials.clear();
        lights.clear();
        diffuseImages.clear();
        specularImages.clear();
        normalImages.clear();
        diffuseImageIndex.clear();
        specularImageIndex.clear();
        normalImageIndex.clear();
        bonesTree.clear();
        boneInfoMap.clear();
        animations.clear();
        activeTrackMap.clear();
        nodeTransforms.clear();
        boneCounter = 0;
        vertexTotal = 0;
        minBounds = QVector3D(FLT_MAX, FLT_MAX, FLT_MAX);
        maxBounds = QVector3D(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    }

    // A relative name is taken from the model's folder. The result may still contain parent steps
    // or links, which readTextureFile resolves before it compares folders.
    QString fullTexturePath(const QString &path) const
    {
        if (path.isEmpty())
            return QString();
        if (QFileInfo(path).isAbsolute())
            return path;
        return modelDirectory + QLatin1Char('/') + path;
    }

    // A texture file named by a model is read only from inside the model's folder tree.
    QImage readTextureFile(const QString &path) const
    {
        const QString full = fullTexturePath(path);
        const QFileInfo info(full);
        // Resolves links and parent steps, so the comparison below sees where the file really
        // lies. It is empty for a file that does not exist, which therefore takes the same branch
        // as one outside the folder.
        const QString canonical = info.canonicalFilePath();
        const QString root = QFileInfo(modelDirectory).canonicalFilePath();
        // The added slash keeps a sibling folder out: with root /models/car, the path
        // /models/carpet/a.png begins with the root's name but not with /models/car/.
        if (canonical.isEmpty() || root.isEmpty() || !canonical.startsWith(root + QLatin1Char('/'))) {
            qWarning() << kSource << "readTextureFile: texture outside the model's folder skipped:" << path;
            return QImage();
        }
        if (!QFileInfo(canonical).isFile() || QFileInfo(canonical).size() > kMaxTextureFileBytes) {
            qWarning() << kSource << "readTextureFile: texture is not a readable file within 64 MiB:" << path;
            return QImage();
        }
        // Refuses by content before the decoder opens the file.
        if (const QString problem = PictureFileCheck::problem(canonical); !problem.isEmpty()) {
            qWarning() << kSource << "readTextureFile: texture refused:" << path << problem;
            return QImage();
        }
        QImageReader reader(canonical);
        QImage image = reader.read();
        if (image.isNull()) {
            qWarning() << kSource << "readTextureFile: texture not decoded:" << path << reader.errorString();
            return QImage();
        }
        return image.convertToFormat(QImage::Format_RGBA8888);
    }

    QByteArray embeddedBytes(int n) const
    {
        if (n < 0 || unsigned(n) >= scene->mNumTextures)
            return QByteArray();
        const aiTexture *t = scene->mTextures[n];
        // Height 0 marks a picture kept in its compressed file form, and mWidth is then its size
        // in bytes rather than a width in pixels.
        if (t->mHeight == 0)
            return QByteArray(reinterpret_cast<const char *>(t->pcData), int(t->mWidth));
        const qint64 size = qint64(t->mWidth) * t->mHeight * 4;
        if (size > kMaxTextureFileBytes)
            return QByteArray();
        return QByteArray(reinterpret_cast<const char *>(t->pcData), int(size));
    }

    // Reads the material's first texture of this kind into path and, if the texture is embedded,
    // its bytes into data. Both stay untouched when there is none or its number is not valid, so a
    // later call for another kind can fill the same fields.
    void processTextures(const aiMaterial *mat, aiTextureType kind, QString &path, QByteArray &data)
    {
        if (mat->GetTextureCount(kind) == 0)
            return;
        aiString str;
        if (mat->GetTexture(kind, 0, &str) != AI_SUCCESS)
            return;
        const QString text = QString::fromUtf8(str.C_Str());
        // A name such as *3 means the scene's embedded texture 3; other names are file paths and
        // are read later by readTextureFile.
        if (!text.startsWith(QLatin1Char('*'))) {
            path = text;
            return;
        }
        bool ok = false;
        const int n = text.mid(1).toInt(&ok);
        if (!ok || n < 0 || unsigned(n) >= scene->mNumTextures)
            return;
        const aiTexture *t = scene->mTextures[n];
        if (t->mHeight == 0) {
            data = QByteArray(reinterpret_cast<const char *>(t->pcData), int(t->mWidth));
        } else {
            const qint64 count = qint64(t->mWidth) * t->mHeight;
            if (count * 4 > kMaxTextureFileBytes)
                return;
            data.resize(count * 4);
            const uchar *src = reinterpret_cast<const uchar *>(t->pcData);
            uchar *dst = reinterpret_cast<uchar *>(data.data());
            for (qint64 i = 0; i < count; ++i) {
                dst[i * 4 + 0] = src[i * 4 + 1];
                dst[i * 4 + 1] = src[i * 4 + 2];
                dst[i * 4 + 2] = src[i * 4 + 3];
                dst[i * 4 + 3] = src[i * 4 + 0];
            }
        }
        // Gives an embedded texture a path that is not empty, so tests on the path alone also see
        // it.
        path = QStringLiteral("*embedded_%1").arg(n);
    }

    // Gathers colours and texture sources from whichever keys the file format supplied. A failed
    // Get leaves its variable alone, so the starting values double as defaults, and the
    // adjustments below run in order, as some use results of earlier ones.
    Material processMaterial(const aiMaterial *mat)
    {
        Material m;
        aiString name;
        if (mat->Get(AI_MATKEY_NAME, name) == AI_SUCCESS)
            m.name = QString::fromUtf8(name.C_Str());
        aiColor4D diffuse(0.8f, 0.8f, 0.8f, 1.0f);
        float shininess = 0, opacity = 1, transmission = 0, roughness = 0.5f, metallic = 0;
        aiColor3D c;
        m.ambient = mat->Get(AI_MATKEY_COLOR_AMBIENT, c) == AI_SUCCESS ? rgb(c) : QVector3D(0.2f, 0.2f, 0.2f);
        const bool hasSpecular = mat->Get(AI_MATKEY_COLOR_SPECULAR, c) == AI_SUCCESS;
        m.specular = hasSpecular ? rgb(c) : QVector3D(0, 0, 0);
        mat->Get(AI_MATKEY_SHININESS, shininess);
        mat->Get(AI_MATKEY_OPACITY, opacity);
        // Formats with physically based materials may give a base colour in place of a diffuse
        // one; light grey is used when both are missing.
        if (mat->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) != AI_SUCCESS
            && mat->Get(AI_MATKEY_BASE_COLOR, diffuse) != AI_SUCCESS)
            diffuse = aiColor4D(0.8f, 0.8f, 0.8f, 1.0f);
        mat->Get(AI_MATKEY_TRANSMISSION_FACTOR, transmission);
        // Without a roughness key it is derived from the shininess: 25 gives 1 - sqrt(0.25) = 0.5
        // and 64 gives 0.2. With neither key it stays at 0.5.
        if (mat->Get(AI_MATKEY_ROUGHNESS_FACTOR, roughness) != AI_SUCCESS && shininess > 0)
            roughness = 1.0f - std::sqrt(shininess / 100.0f);
        mat->Get(AI_MATKEY_METALLIC_FACTOR, metallic);
        // Transmission outranks the opacity key and the diffuse alpha: 0.9 gives an opacity of
        // 0.1. Otherwise an alpha below 0.99 can lower the opacity but not raise it.
        if (transmission > 0)
            opacity = 1 - transmission;
        else if (diffuse.a < 0.99f)
            opacity = std::min(opacity, diffuse.a);
        QVector3D diffuseRgb(diffuse.r, diffuse.g, diffuse.b);
        // A see-through surface with nearly no colour gets a dark bluish one. (0.05, 0.05, 0.05)
        // has length 0.087 and is replaced, while (0.06, 0.06, 0.06) with 0.104 is kept.
        if (opacity < 0.95f && diffuseRgb.length() < 0.1f)
            diffuseRgb = QVector3D(0.1f, 0.1f, 0.15f);
        // A missing or tiny shininess is rebuilt from the roughness, so 0.5 gives 64. Surfaces of
        // roughness 0.8 and above keep the value they have.
        if (shininess <= 1 && roughness < 0.8f)
            shininess = std::max((1 - roughness) * 128.0f, 10.0f);
        const bool dimSpecular = std::fabs(m.specular.x()) < 0.01f && std::fabs(m.specular.y()) < 0.01f
                                 && std::fabs(m.specular.z()) < 0.01f;
        // Transmissive and metallic materials get a white highlight if the file gives no specular
        // colour or one that is practically black.
        if ((transmission > 0 || metallic > 0.5f) && (!hasSpecular || dimSpecular))
            m.specular = QVector3D(1, 1, 1);
        m.diffuse = diffuseRgb;
        m.shininess = shininess;
        m.opacity = opacity;
        processTextures(mat, aiTextureType_DIFFUSE, m.diffuseTexturePath, m.diffuseTextureData);
        // The base colour picture is a fallback, read when the diffuse kind yielded neither a path
        // nor data.
        if (m.diffuseTexturePath.isEmpty() && m.diffuseTextureData.isEmpty())
            processTextures(mat, aiTextureType_BASE_COLOR, m.diffuseTexturePath, m.diffuseTextureData);
        processTextures(mat, aiTextureType_SPECULAR, m.specularTexturePath, m.specularTextureData);
        processTextures(mat, aiTextureType_NORMALS, m.normalTexturePath, m.normalTextureData);
        // Shares its fields with the normal map read just before, which stays in place when the
        // material has no height texture.
        processTextures(mat, aiTextureType_HEIGHT, m.normalTexturePath, m.normalTextureData);
        return m;
    }

    // Decodes the pictures named by materials and records which material uses which. It has to run
    // after the materials are read and before the meshes, because vertex colours are sampled from
    // these pictures.
    void fillImageWithTexture()
    {
        const int n = materials.size();
        diffuseImageIndex = QList<qint32>(n, -1);
        specularImageIndex = QList<qint32>(n, -1);
        normalImageIndex = QList<qint32>(n, -1);
        static const char *const kFormats[] = {"JPG", "JPEG", "PNG", "BMP", "TGA", "TIFF"};
        for (int i = 0; i < n; ++i) {
            const Material &m = materials.at(i);
            QImage diffuse;
            if (!m.diffuseTextureData.isEmpty()) {
                diffuse = decodeBytes(m.diffuseTextureData);
                // The first attempt lets the reader find the format from the content; these name
                // it outright for data that was not recognised, and stop at the first that
                // decodes.
                for (const char *format : kFormats) {
                    if (!diffuse.isNull())
                        break;
                    diffuse = decodeBytes(m.diffuseTextureData, format);
                }
            } else if (m.diffuseTexturePath.startsWith(QLatin1String("*embedded"))) {
                bool ok = false;
                const int number = m.diffuseTexturePath.mid(10).toInt(&ok);
                if (ok)
                    diffuse = decodeBytes(embeddedBytes(number));
            } else if (!m.diffuseTexturePath.isEmpty()) {
                diffuse = readTextureFile(m.diffuseTexturePath);
            }
            if (!diffuse.isNull()) {
                diffuseImages.append(diffuse);
                diffuseImageIndex[i] = diffuseImages.size() - 1;
            }
            // Specular and normal pictures share these steps. Embedded data comes first, then a
            // file; a path starting with * without data gives no picture.
            auto other = [&](const QByteArray &data, const QString &path, QList<QImage> &images,
                             QList<qint32> &index) {
                QImage image = !data.isEmpty() ? decodeBytes(data)
                               : path.isEmpty() || path.startsWith(QLatin1Char('*')) ? QImage()
                                                                                      : readTextureFile(path);
                if (!image.isNull()) {
                    images.append(image);
                    index[i] = images.size() - 1;
                }
            };
            other(m.specularTextureData, m.specularTexturePath, specularImages, specularImageIndex);
            other(m.normalTextureData, m.normalTexturePath, normalImages, normalImageIndex);
        }
        // With no diffuse picture at all, a single white pixel stands in for every material, so
        // diffuseImages is not empty and sampling yields opaque white.
        if (diffuseImages.isEmpty()) {
            QImage white(1, 1, QImage::Format_RGBA8888);
            white.fill(Qt::white);
            diffuseImages.append(white);
            diffuseImageIndex.fill(0);
        }
    }

    // Multiplies the transforms down the tree, parent on the left, and stores each result under
    // the node's name. processMesh and skinWithBones look them up, so this has to run before the
    // meshes are processed.
    void scanNodes(const aiNode *node, const QMatrix4x4 &parent)
    {
        const QMatrix4x4 global = parent * toQt(node->mTransformation);
        nodeTransforms.insert(QString::fromUtf8(node->mName.C_Str()), global);
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            scanNodes(node->mChildren[i], global);
    }

    // True for a mesh with point faces or no faces, and for one whose faces have at most two
    // corners, so a mesh made of lines counts too.
    static bool isPointCloud(const aiMesh *mesh)
    {
        if ((mesh->mPrimitiveTypes & aiPrimitiveType_POINT) || mesh->mNumFaces == 0)
            return true;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            if (mesh->mFaces[f].mNumIndices > 2)
                return false;
        return true;
    }

    int materialIndexOf(const aiMesh *mesh) const
    {
        // An index too large for int turns negative in the cast and falls back to material 0, like
        // one past the scene's materials.
        const int l = int(mesh->mMaterialIndex);
        return l < 0 || unsigned(l) >= scene->mNumMaterials ? 0 : l;
    }

    // The picture of material l, or null if it has none or l is out of range. The pointer leads
    // into the list and must not outlive a change to it.
    const QImage *imageFor(const QList<QImage> &images, const QList<qint32> &index, int l) const
    {
        if (l < 0 || l >= index.size())
            return nullptr;
        const int i = index.at(l);
        return i >= 0 && i < images.size() ? &images.at(i) : nullptr;
    }

    // Alpha is 0 here, unlike the 1 of colours sampled from a picture. A negative l is not
    // expected: materialIndexOf does not return one.
    QVector4D fallbackColor(int l) const
    {
        const QVector3D c = l < materials.size() ? materials.at(l).diffuse : QVector3D(0.8f, 0.8f, 0.8f);
        return QVector4D(c, 0);
    }

    // Non-finite points are left out, since a single infinite coordinate would stretch the box
    // without limit.
    void grow(const QVector3D &p)
    {
        if (!isFiniteVector(p))
            return;
        minBounds = QVector3D(std::min(minBounds.x(), p.x()), std::min(minBounds.y(), p.y()),
                              std::min(minBounds.z(), p.z()));
        maxBounds = QVector3D(std::max(maxBounds.x(), p.x()), std::max(maxBounds.y(), p.y()),
                              std::max(maxBounds.z(), p.z()));
    }

    // Stores the vertices and numbers them one after the other, so each is drawn once and the
    // faces play no part. A missing normal becomes +Z.
    void processPointCloudMesh(const aiMesh *mesh)
    {
        const int l = materialIndexOf(mesh);
        const QImage *diffuse = imageFor(diffuseImages, diffuseImageIndex, l);
        const bool specular = imageFor(specularImages, specularImageIndex, l) != nullptr;
        const unsigned base = unsigned(vertexTotal);
        QList<Vertex> list(mesh->mNumVertices);
        QList<unsigned int> indices(mesh->mNumVertices);
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            Vertex &v = list[i];
            v.position = toQt(mesh->mVertices[i]);
            v.normal = mesh->HasNormals() ? toQt(mesh->mNormals[i]).normalized() : QVector3D(0, 0, 1);
            if (mesh->HasVertexColors(0)) {
                const aiColor4D &c = mesh->mColors[0][i];
                v.color = QVector4D(c.r, c.g, c.b, c.a);
            } else if (diffuse && specular && mesh->HasTextureCoords(0)) {
                v.texCoords = QVector2D(mesh->mTextureCoords[0][i].x, mesh->mTextureCoords[0][i].y);
                sampleDiffusion(v.color, v.texCoords, *diffuse);
            } else {
                v.color = fallbackColor(l);
            }
            v.materialIndex = l;
            grow(v.position);
            indices[i] = base + i;
        }
        vertexTotal += mesh->mNumVertices;
        vertices.append(list);
        verticesIndices.append(indices);
    }

    // Turns one use of a mesh by a node into a vertex list, its indices and its triangles.
    // Positions stay in the mesh's own space; the node's transform reaches them through a bone, or
    // directly in bindToNode when the palette is full.
    void processMesh(const aiMesh *mesh, const aiNode *node)
    {
        // A single such mesh marks the whole model as a point cloud until the next clear.
        if (isPointCloud(mesh)) {
            modelType = PointCloudModel;
            processPointCloudMesh(mesh);
            return;
        }
        const int l = materialIndexOf(mesh);
        // Vertices stored before this mesh. With 100 already there, the mesh's face 0 1 2 is
        // written as 100 101 102, so the lists can be joined into one buffer without renumbering.
        const unsigned base = unsigned(vertexTotal);
        const QImage *diffuse = imageFor(diffuseImages, diffuseImageIndex, l);
        const QImage *specular = imageFor(specularImages, specularImageIndex, l);
        const QMatrix4x4 global = nodeTransforms.value(QString::fromUtf8(node->mName.C_Str()));
        const bool tangents = mesh->HasTangentsAndBitangents();
        QList<Vertex> list(mesh->mNumVertices);
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            Vertex &v = list[i];
            v.position = toQt(mesh->mVertices[i]);
            v.normal = mesh->HasNormals() ? toQt(mesh->mNormals[i]).normalized() : QVector3D();
            if (mesh->HasTextureCoords(0))
                v.texCoords = QVector2D(mesh->mTextureCoords[0][i].x, mesh->mTextureCoords[0][i].y);
            for (int k = 0; k < 4; ++k) {
                v.boneIds[k] = -1;
                v.boneWeights[k] = 0;
            }
            // The first source present wins: the mesh's own colours, then the diffuse picture, the
            // specular picture and last the material's plain colour.
            if (mesh->HasVertexColors(0)) {
                const aiColor4D &c = mesh->mColors[0][i];
                v.color = QVector4D(c.r, c.g, c.b, c.a);
            } else if (diffuse) {
                sampleDiffusion(v.color, v.texCoords, *diffuse);
            } else if (specular) {
                sampleSpecular(v.color, v.texCoords, *specular);
            } else {
                v.color = fallbackColor(l);
            }
            if (tangents) {
                v.tangent = toQt(mesh->mTangents[i]).normalized();
                v.bitangent = toQt(mesh->mBitangents[i]).normalized();
            } else {
                v.tangent = QVector3D(1, 0, 0);
                v.bitangent = QVector3D(0, 1, 0);
            }
            v.materialIndex = l;
            // The bounds are measured where the node puts the vertex, while the stored position is
            // left as read.
            grow(global.map(v.position));
        }
        // Either call edits list in place, so it has to come before the list is appended to
        // vertices.
        if (mesh->HasBones())
            skinWithBones(mesh, list);
        else
            bindToNode(QString::fromUtf8(node->mName.C_Str()), global, tangents, list);
        vertexTotal += mesh->mNumVertices;
        QList<unsigned int> indices;
        indices.reserve(qsizetype(mesh->mNumFaces) * 3);
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace &face = mesh->mFaces[f];
            // A face naming a vertex the mesh lacks would send the display reading past its buffer.
            bool inside = true;
            for (unsigned k = 0; k < face.mNumIndices; ++k)
                inside &= face.mIndices[k] < mesh->mNumVertices;
            if (!inside)
                continue;
            for (unsigned k = 0; k < face.mNumIndices; ++k)
                indices.append(face.mIndices[k] + base);
            // Point and line faces carry no surface.
            if (face.mNumIndices < 3)
                continue;
            const unsigned a = face.mIndices[0], b = face.mIndices[1], c = face.mIndices[2];
            if (a >= mesh->mNumVertices || b >= mesh->mNumVertices || c >= mesh->mNumVertices)
                continue;
            // The surface triangle keeps the corners in the mesh's own space, whatever bindToNode
            // did to list. For corners on one line the cross product is zero, and so is the
            // normal.
            Triangle t;
            t.p0 = toQt(mesh->mVertices[a]);
            t.p1 = toQt(mesh->mVertices[b]);
            t.p2 = toQt(mesh->mVertices[c]);
            t.c0 = list.at(a).color;
            t.c1 = list.at(b).color;
            t.c2 = list.at(c).color;
            t.normal = QVector3D::crossProduct(t.p1 - t.p0, t.p2 - t.p0).normalized();
            triangles.append(t);
        }
        vertices.append(list);
        verticesIndices.append(indices);
    }

    // Returns the id of a bone name and creates it on first sight. A known name keeps its first id
    // and matrices, so meshes sharing a skeleton also share its ids. Ids run from 0 without gaps
    // and serve as palette slots.
    int registerBone(const QString &name, const QMatrix4x4 &offset, const QMatrix4x4 &global)
    {
        const auto it = boneInfoMap.constFind(name);
        if (it != boneInfoMap.constEnd())
            return it->boneId;
        BoneInfoNode bone;
        bone.name = name;
        bone.boneId = boneCounter++;
        bone.offsetMatrix = offset;
        bone.globalTransform = global;
        boneInfoMap.insert(name, bone);
        return bone.boneId;
    }

    // Collects the weights per vertex, as the file stores them per bone, and gives each vertex its
    // four strongest. Weights of 0.5, 0.3, 0.1, 0.05 and 0.05 keep the first four with sum 0.95,
    // which become about 0.526, 0.316, 0.105 and 0.053.
    void skinWithBones(const aiMesh *mesh, QList<Vertex> &list)
    {
        struct WeightPair
        {
            qint32 boneId;
            float weight;
        };
        QList<QList<WeightPair>> weights(list.size());
        for (unsigned b = 0; b < mesh->mNumBones; ++b) {
            const aiBone *bone = mesh->mBones[b];
            const QString name = QString::fromUtf8(bone->mName.C_Str());
            const int id = registerBone(name, toQt(bone->mOffsetMatrix), nodeTransforms.value(name));
            for (unsigned w = 0; w < bone->mNumWeights; ++w) {
                const aiVertexWeight &vw = bone->mWeights[w];
                // A weight for a vertex the mesh does not have has nowhere to go.
                if (vw.mVertexId < unsigned(list.size()))
                    weights[vw.mVertexId].append({id, vw.mWeight});
            }
        }
        if (boneCounter > kPaletteSize)
            qWarning() << kSource << "processMesh: more bones than the display's palette of" << kPaletteSize;
        for (int i = 0; i < list.size(); ++i) {
            Vertex &v = list[i];
            v.hasBone = 1.0f;
            QList<WeightPair> &pairs = weights[i];
            // Strongest first; the stable sort keeps equal weights in bone order, so the choice of
            // the fourth does not vary between runs.
            std::stable_sort(pairs.begin(), pairs.end(),
                             [](const WeightPair &a, const WeightPair &b) { return a.weight > b.weight; });
            const int n = std::min<int>(pairs.size(), 4);
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                v.boneIds[k] = k < n ? pairs.at(k).boneId : -1;
                v.boneWeights[k] = k < n ? pairs.at(k).weight : 0.0f;
                sum += v.boneWeights[k];
            }
            // Dividing by the sum makes up for dropped influences. A sum of practically zero is
            // left alone to avoid a division by zero.
            if (sum > 0.0001f)
                for (int k = 0; k < n; ++k)
                    v.boneWeights[k] /= sum;
        }
        // Tangents stay as read (zero when the mesh has none).
        if (!mesh->HasTangentsAndBitangents())
            for (Vertex &v : list)
                v.tangent = v.bitangent = QVector3D();
    }

    // A mesh without bones is placed by its node, through a pseudo-bone of the node's name.
    void bindToNode(const QString &name, const QMatrix4x4 &global, bool tangents, QList<Vertex> &list)
    {
        // With an identity offset the palette entry, global transform times offset, is just the
        // node's global transform. buildBonesTree finds the same name later and gives the node
        // this id.
        const int id = registerBone(name, QMatrix4x4(), QMatrix4x4());
        if (id >= kPaletteSize) {
            // The shader's palette has no slot for it: draw it at its node's placement unskinned.
            const QMatrix3x3 normalMatrix = global.normalMatrix();
            for (Vertex &v : list) {
                v.position = global.map(v.position);
                // constData() is stored column by column, so entries 0, 3 and 6 form the first
                // row. The normal matrix, not the plain rotation and scale, keeps normals
                // perpendicular under uneven scaling.
                const float *m = normalMatrix.constData();
                const QVector3D n = v.normal;
                v.normal = QVector3D(m[0] * n.x() + m[3] * n.y() + m[6] * n.z(),
                                     m[1] * n.x() + m[4] * n.y() + m[7] * n.z(),
                                     m[2] * n.x() + m[5] * n.y() + m[8] * n.z())
                               .normalized();
                // Marks the vertex as already placed; the position has the transform in it and
                // must not receive it a second time.
                v.hasBone = 0.0f;
            }
            return;
        }
        for (Vertex &v : list) {
            v.boneIds[0] = id;
            v.boneIds[1] = v.boneIds[2] = v.boneIds[3] = -1;
            v.boneWeights[0] = 1.0f;
            v.boneWeights[1] = v.boneWeights[2] = v.boneWeights[3] = 0.0f;
            v.hasBone = 1.0f;
            if (!tangents) {
                v.tangent = QVector3D(1, 0, 0);
                v.bitangent = QVector3D(0, 1, 0);
            }
        }
    }

    // Appends the node before its children, so parentIndex always points to an earlier entry. A
    // root with children A and B, where A has a child C, gives root -1, A 0, C 1, B 0. A node
    // whose name was not registered as a bone keeps the defaults of BoneInfoNode.
    void buildBonesTree(const aiNode *node, int parentIndex)
    {
        BoneInfoNode entry;
        entry.name = QString::fromUtf8(node->mName.C_Str());
        entry.parentIndex = parentIndex;
        entry.localTransform = toQt(node->mTransformation);
        const auto it = boneInfoMap.constFind(entry.name);
        if (it != boneInfoMap.constEnd()) {
            entry.boneId = it->boneId;
            entry.offsetMatrix = it->offsetMatrix;
            entry.globalTransform = it->globalTransform;
        }
        bonesTree.append(entry);
        const int index = bonesTree.size() - 1;
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            buildBonesTree(node->mChildren[i], index);
    }

    // Copies the channels into tracks of their own lists, with key times left in ticks. Tracks
    // refer to nodes by name, and updateAnimationCache matches the two.
    void processBonesAnim()
    {
        for (unsigned a = 0; a < scene->mNumAnimations; ++a) {
            const aiAnimation *src = scene->mAnimations[a];
            Animation animation;
            animation.duration = float(src->mDuration);
            animation.ticksPerSecond = float(src->mTicksPerSecond);
            for (unsigned c = 0; c < src->mNumChannels; ++c) {
                const aiNodeAnim *channel = src->mChannels[c];
                BoneAnimationTrack track;
                track.nodeName = QString::fromUtf8(channel->mNodeName.C_Str());
                for (unsigned k = 0; k < channel->mNumPositionKeys; ++k)
                    track.positionKeys.append(
                        {toQt(channel->mPositionKeys[k].mValue), float(channel->mPositionKeys[k].mTime)});
                for (unsigned k = 0; k < channel->mNumRotationKeys; ++k) {
                    const aiQuaternion &q = channel->mRotationKeys[k].mValue;
                    // Both quaternion types take the scalar part first, so w leads here.
                    track.rotationKeys.append({QQuaternion(q.w, q.x, q.y, q.z), float(channel->mRotationKeys[k].mTime)});
                }
                for (unsigned k = 0; k < channel->mNumScalingKeys; ++k)
                    track.scalingKeys.append(
                        {toQt(channel->mScalingKeys[k].mValue), float(channel->mScalingKeys[k].mTime)});
                animation.tracks.append(track);
            }
            animations.append(animation);
        }
    }

    // Matches each tree node with the animation's first track of its name, once, so posing a frame
    // needs no name search. It needs a finished bonesTree, and animation has to be the stored
    // object, not a temporary copy, because pointers into its tracks are kept.
    void updateAnimationCache(const Animation &animation)
    {
        activeTrackMap = QList<const BoneAnimationTrack *>(bonesTree.size(), nullptr);
        for (int i = 0; i < bonesTree.size(); ++i) {
            for (const BoneAnimationTrack &track : animation.tracks) {
                if (track.nodeName == bonesTree.at(i).name) {
                    activeTrackMap[i] = &track;
                    break;
                }
            }
        }
    }

    // Walks the tree depth first. A mesh used by two nodes is processed twice and gets its own
    // vertices for each placement.
    void processNode(const aiNode *node)
    {
        for (unsigned i = 0; i < node->mNumMeshes; ++i) {
            if (node->mMeshes[i] < scene->mNumMeshes)
                processMesh(scene->mMeshes[node->mMeshes[i]], node);
        }
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            processNode(node->mChildren[i]);
    }

    void processLights()
    {
        for (unsigned i = 0; i < scene->mNumLights; ++i) {
            const aiLight *src = scene->mLights[i];
            Light light;
            switch (src->mType) {
            case aiLightSource_DIRECTIONAL: light.type = 0; break;
            case aiLightSource_POINT: light.type = 1; break;
            case aiLightSource_SPOT: light.type = 2; break;
            // Other kinds, such as ambient and area lights, are left out; this continues the loop
            // over the lights, not the switch.
            default: continue;
            }
            light.color = rgb(src->mColorDiffuse);
            light.position = toQt(src->mPosition);
            light.direction = toQt(src->mDirection);
            light.constant = src->mAttenuationConstant;
            light.linear = src->mAttenuationLinear;
            light.quadratic = src->mAttenuationQuadratic;
            // Radians to degrees: 0.5236 becomes about 30.
            light.cutOff = float(double(src->mAngleInnerCone * 180.0f) / M_PI);
            light.outerCutOff = float(double(src->mAngleOuterCone * 180.0f) / M_PI);
            lights.append(light);
        }
    }

    // Counts what the display would have to upload before anything is allocated for it.
    bool withinUploadLimit(const aiNode *node, qint64 &vertexCount, qint64 &indexCount) const
    {
        for (unsigned i = 0; i < node->mNumMeshes; ++i) {
            if (node->mMeshes[i] >= scene->mNumMeshes)
                continue;
            const aiMesh *mesh = scene->mMeshes[node->mMeshes[i]];
            // Counted per use, as processNode will store it: a mesh of 1000 vertices used by 50
            // nodes counts 50000.
            vertexCount += mesh->mNumVertices;
            for (unsigned f = 0; f < mesh->mNumFaces; ++f)
                indexCount += mesh->mFaces[f].mNumIndices;
            // Tested after each mesh, so the walk ends soon for a huge model and the totals cannot
            // run far past the limits.
            if (vertexCount > kMaxVertices || indexCount > kMaxIndices)
                return false;
        }
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            if (!withinUploadLimit(node->mChildren[i], vertexCount, indexCount))
                return false;
        return true;
    }
};

ModelFileLoader::ModelFileLoader() : d(new Impl) {}

ModelFileLoader::~ModelFileLoader()
{
    delete d;
}

// Returns false with lastError set if a check or the importer refuses the file. The lists are
// filled only after the last of these checks, so after a failure they are empty and isLoaded is
// false, even if a model was loaded before.
bool ModelFileLoader::load(const QString &path)
{
    d->clear();
    d->modelDirectory = QFileInfo(path).absolutePath();
    {
        // The block closes this handle before the importer opens the file by its path. A file that
        // cannot be opened skips both checks, and the importer's own error is reported instead.
        QFile file(path);
        // The import library takes "ply" in any case as its signature.
        if (file.open(QIODevice::ReadOnly)
            && (file.peek(3).toLower() == "ply" || path.endsWith(QLatin1String(".ply"), Qt::CaseInsensitive))) {
            QString why;
            if (!plyHeaderIsSound(file, why)) {
                d->lastError = QCoreApplication::translate("ModelFileLoader", "Assimp加载失败: %1").arg(why);
                qWarning() << kSource << "load:" << path << why;
                return false;
            }
        }
        // The PLY check has moved the position, while the JSON check reads from the current one.
        // It runs whatever the file's extension is.
        file.seek(0);
        QString why;
        if (file.isOpen() && !gltfNodesAreSound(file, why)) {
            d->lastError = QCoreApplication::translate("ModelFileLoader", "Assimp加载失败: %1").arg(why);
            qWarning() << kSource << "load:" << path << why;
            return false;
        }
    }
    // Read, check the faces, then post-process: the library's post-processing asserts, aborting the
    // program, on faces without indices or primitive-type flags that disagree with the faces. (Its
    // own validation step is not used: it refuses point clouds, meshes without faces.)
    d->scene = d->importer.ReadFile(path.toUtf8().constData(), 0);
    if (d->scene && !(d->scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
        // The importer hands out its scene as const; the cast lets the flags be corrected in place
        // before post-processing relies on them.
        if (!setPrimitiveTypesFromFaces(const_cast<aiScene *>(d->scene))) {
            d->lastError = QStringLiteral("Assimp加载失败: a face without vertices or naming a missing vertex");
            qWarning() << kSource << "load:" << path << "face without vertices";
            d->importer.FreeScene();
            d->scene = nullptr;
            return false;
        }
        QString why;
        if (!nodeTreeIsShallow(d->scene->mRootNode))
            why = QStringLiteral("nodes nested more than %1 deep").arg(kMaxNodeDepth);
        else if (polygonWork(d->scene) > kMaxPolygonWork)
            why = QStringLiteral("polygons with too many corners to triangulate");
        if (!why.isEmpty()) {
            d->lastError = QCoreApplication::translate("ModelFileLoader", "Assimp加载失败: %1").arg(why);
            qWarning() << kSource << "load:" << path << why;
            d->importer.FreeScene();
            d->scene = nullptr;
            return false;
        }
        // Gives null if a step fails, which the next test catches along with a failed read.
        d->scene = d->importer.ApplyPostProcessing(kImportFlags);
    }
    if (!d->scene || (d->scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !d->scene->mRootNode) {
        d->lastError = QCoreApplication::translate("ModelFileLoader", "Assimp加载失败: %1").arg(QString::fromUtf8(d->importer.GetErrorString()));
        d->scene = nullptr;
        return false;
    }
    // Counted on the post-processed scene, because that is what processNode walks and its vertex
    // and face counts may differ from those of the file.
    qint64 vertexCount = 0, indexCount = 0;
    if (!d->withinUploadLimit(d->scene->mRootNode, vertexCount, indexCount)) {
        d->lastError = QCoreApplication::translate("ModelFileLoader", "Assimp加载失败: model too large (more than %1 vertices or %2 indices)")
                           .arg(kMaxVertices)
                           .arg(kMaxIndices);
        d->importer.FreeScene();
        d->scene = nullptr;
        return false;
    }
    // From here on nothing fails, but the order matters: materials, then their pictures, node
    // transforms, meshes, and the tree that picks up the bone ids the meshes registered.
    d->materials.reserve(d->scene->mNumMaterials);
    for (unsigned i = 0; i < d->scene->mNumMaterials; ++i)
        d->materials.append(d->processMaterial(d->scene->mMaterials[i]));
    d->fillImageWithTexture();
    d->scanNodes(d->scene->mRootNode, QMatrix4x4());
    d->processNode(d->scene->mRootNode);
    d->buildBonesTree(d->scene->mRootNode, -1);
    d->processBonesAnim();
    // The first animation is the active one. Its tracks are matched last because that needs both
    // the finished tree and the finished list of animations.
    if (!d->animations.isEmpty())
        d->updateAnimationCache(d->animations.first());
    d->processLights();
    d->loaded = true;
    return true;
}

bool ModelFileLoader::isLoaded() const { return d->loaded; }
QString ModelFileLoader::lastError() const { return d->lastError; }
QString ModelFileLoader::getFullTexturePath(const QString &path) const { return d->fullTexturePath(path); }
const QList<Triangle> &ModelFileLoader::getTriangles() const { return d->triangles; }
const QList<Edge> &ModelFileLoader::getEdges() const { return d->edges; }
const QList<QList<Vertex>> &ModelFileLoader::getVertices() const { return d->vertices; }
const QList<QList<unsigned int>> &ModelFileLoader::getVerticesIndices() const { return d->verticesIndices; }
const QList<Material> &ModelFileLoader::getMaterials() const { return d->materials; }
const QList<Light> &ModelFileLoader::getLights() const { return d->lights; }
// For a model without a finite vertex this is still FLT_MAX and lies above getMaxBounds, so a size
// computed from the two would be negative.
QVector3D ModelFileLoader::getMinBounds() const { return d->minBounds; }
QVector3D ModelFileLoader::getMaxBounds() const { return d->maxBounds; }
ModelType ModelFileLoader::getModelType() const { return d->modelType; }
// Not const, so the tree can be posed in place, as updateSceneAnimation does with the nodes it is
// given. Adding, removing or reordering entries would break parentIndex and the parallel track
// map.
QList<BoneInfoNode> &ModelFileLoader::getBonesTree() { return d->bonesTree; }
QList<Animation> &ModelFileLoader::getAnimations() { return d->animations; }
int ModelFileLoader::getBoneCounter() { return d->boneCounter; }
void ModelFileLoader::setActiveAnimation(int) {}
const QList<const BoneAnimationTrack *> &ModelFileLoader::getActiveTrackMap() const { return d->activeTrackMap; }
const QList<QImage> &ModelFileLoader::diffuseImages() const { return d->diffuseImages; }

bool ModelFileLoader::hasTexture() const
{
    if (!d->loaded)
        return false;
    if (d->materials.size() != 1)
        return true;
    const Material &m = d->materials.first();
    if (m.diffuseTexturePath.isEmpty() && m.specularTexturePath.isEmpty() && m.normalTexturePath.isEmpty())
        return false;
    return !m.diffuseTextureData.isEmpty() || !m.specularTextureData.isEmpty() || !m.normalTextureData.isEmpty();
}

// A null image if the material has no diffuse picture or the number is out of range. In a model
// without a single diffuse picture, valid numbers give the white pixel from fillImageWithTexture.
QImage ModelFileLoader::diffuseImageOf(int material) const
{
    const QImage *image = d->imageFor(d->diffuseImages, d->diffuseImageIndex, material);
    return image ? *image : QImage();
}

QImage ModelFileLoader::specularImageOf(int material) const
{
    const QImage *image = d->imageFor(d->specularImages, d->specularImageIndex, material);
    return image ? *image : QImage();
}

QImage ModelFileLoader::normalImageOf(int material) const
{
    const QImage *image = d->imageFor(d->normalImages, d->normalImageIndex, material);
    return image ? *image : QImage();
}
