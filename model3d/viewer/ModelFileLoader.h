/*
 * Gives a viewer one form for a loaded 3D model: plain structs for materials, lights and bone
 * animation, an abstract loader that hands them out, and a concrete loader that implements it. A
 * caller runs load(), checks isLoaded() or lastError(), then reads geometry, materials and bounds
 * through the getters. Geometry and materials come out as const references, while bones and
 * animations are writable, so a caller can update them in place.
 */
#pragma once

#include "Voxtra.h"

#include <QByteArray>
#include <QImage>
#include <QMatrix4x4>
#include <QQuaternion>

struct Material
{
    QString name;
    QVector3D ambient;
    QVector3D diffuse;
    QVector3D specular;
    float shininess = 0;
    float opacity = 1;
    QString diffuseTexturePath;
    QString specularTexturePath;
    QString normalTexturePath;
    QByteArray diffuseTextureData;
    QByteArray specularTextureData;
    QByteArray normalTextureData;
    quint32 diffuseTextureId = 0;
    quint32 specularTextureId = 0;
    quint32 normalTextureId = 0;
};

// The default factors mean no falloff: in the usual formula 1 / (constant + linear * d + quadratic
// * d * d) they give 1 at any distance d. With quadratic at 0.25, a point 2 units away gets 1 / (1
// + 1), half the light.
struct Light
{
    qint32 type = 0; // 0 directional, 1 point, 2 spot
    QVector3D color;
    QVector3D position;
    QVector3D direction;
    float constant = 1;
    float linear = 0;
    float quadratic = 0;
    float cutOff = 0; // degrees
    float outerCutOff = 0;
};

struct KeyFrameVec3
{
    QVector3D value;
    float time = 0; // ticks
};

struct KeyFrameQuat
{
    QQuaternion value;
    float time = 0; // ticks
};

struct BoneAnimationTrack
{
    QString nodeName;
    QList<KeyFrameVec3> positionKeys;
    QList<KeyFrameQuat> rotationKeys;
    QList<KeyFrameVec3> scalingKeys;
};

// Key times and duration share the tick unit, so seconds are ticks divided by ticksPerSecond: 50
// ticks at 25 per second last 2 seconds. The rate starts at 0, so check it before dividing.
struct Animation
{
    QString name;
    float duration = 0; // ticks
    float ticksPerSecond = 0;
    QList<BoneAnimationTrack> tracks;
};

// Nodes link to their parent by index, not by pointer, so the links stay valid when the list is
// copied or grows. Both indices start at -1, which is no valid list position.
struct BoneInfoNode
{
    QString name;
    int parentIndex = -1;
    int boneId = -1;
    QMatrix4x4 offsetMatrix;
    QMatrix4x4 localTransform;
    QMatrix4x4 globalTransform;
};

class IModelFileLoader
{
public:
    virtual ~IModelFileLoader() = default;
    virtual bool load(const QString &path) = 0;
    virtual bool isLoaded() const = 0;
    virtual QString lastError() const = 0;
    virtual QString getFullTexturePath(const QString &path) const = 0;
    virtual const QList<Triangle> &getTriangles() const = 0;
    virtual const QList<Edge> &getEdges() const = 0;
    virtual const QList<QList<Vertex>> &getVertices() const = 0;
    virtual const QList<QList<unsigned int>> &getVerticesIndices() const = 0;
    virtual const QList<Material> &getMaterials() const = 0;
    virtual const QList<Light> &getLights() const = 0;
    virtual QVector3D getMinBounds() const = 0;
    virtual QVector3D getMaxBounds() const = 0;
    virtual bool hasTexture() const = 0;
    virtual ModelType getModelType() const = 0;
    virtual QList<BoneInfoNode> &getBonesTree() = 0;
    virtual QList<Animation> &getAnimations() = 0;
    virtual int getBoneCounter() = 0;
    virtual void setActiveAnimation(int index) = 0;
    virtual const QList<const BoneAnimationTrack *> &getActiveTrackMap() const = 0;
};

// Copying is deleted because d is a raw pointer: two loaders would otherwise share one Impl.
class ModelFileLoader : public IModelFileLoader
{
public:
    ModelFileLoader();
    ~ModelFileLoader() override;
    ModelFileLoader(const ModelFileLoader &) = delete;
    ModelFileLoader &operator=(const ModelFileLoader &) = delete;

    bool load(const QString &path) override;
    bool isLoaded() const override;
    QString lastError() const override;
    QString getFullTexturePath(const QString &path) const override;
    const QList<Triangle> &getTriangles() const override;
    const QList<Edge> &getEdges() const override;
    const QList<QList<Vertex>> &getVertices() const override;
    const QList<QList<unsigned int>> &getVerticesIndices() const override;
    const QList<Material> &getMaterials() const override;
    const QList<Light> &getLights() const override;
    QVector3D getMinBounds() const override;
    QVector3D getMaxBounds() const override;
    bool hasTexture() const override;
    ModelType getModelType() const override;
    QList<BoneInfoNode> &getBonesTree() override;
    QList<Animation> &getAnimations() override;
    int getBoneCounter() override;
    void setActiveAnimation(int index) override;
    const QList<const BoneAnimationTrack *> &getActiveTrackMap() const override;

    // Decoded images, one list per texture kind (RGBA bytes); exposed for checks of the fallback.
    const QList<QImage> &diffuseImages() const;
    // A material's decoded image of one kind, or a null image.
    QImage diffuseImageOf(int material) const;
    QImage specularImageOf(int material) const;
    QImage normalImageOf(int material) const;

    // Largest model the display can upload (108-byte vertices and 32-bit indices, signed byte counts).
    static constexpr qint64 kMaxVertices = 19884107;
    // Both limits are the last counts whose bytes fit in a signed 32-bit number, at most
    // 2147483647. 19884107 * 108 is 2147483556 and one more vertex passes the limit; 536870911 * 4
    // is 2147483644 and one more index passes it too.
    static constexpr qint64 kMaxIndices = 536870911;
    // Import flags: tangent space, joined vertices, triangulation, optimised meshes, flipped UVs.
    static constexpr unsigned kImportFlags = 0xA0000B;
    // Bone matrices the model shader holds; a mesh bound to a node beyond them is placed on the CPU.
    static constexpr int kPaletteSize = 100;

private:
    struct Impl;
    Impl *d;
};

void sampleDiffusion(QVector4D &color, const QVector2D &uv, const QImage &image);
void sampleSpecular(QVector4D &color, const QVector2D &uv, const QImage &image);
void sampleAmbient(QVector3D &color, const QVector2D &uv, const QImage &image);
// The caller picks eps to suit the size of its values: near 1000, neighbouring floats already lie
// about 0.00006 apart.
bool floatEquals(float a, float b, float eps);
