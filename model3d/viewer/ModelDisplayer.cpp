/*
 * Draws a loaded model and a wire box around it with OpenGL 4.1 in a Qt widget, and renders the
 * model offscreen to images. Impl copies the loader's data on construction; initializeGL makes the
 * GL objects and sets ready at its end. Later changes of colours, points or box alter only lists
 * in memory and raise dirty flags, which flushUploads serves once paintGL or beginRender has the
 * context current. Mouse, fitting and transform methods change the shared camera or the matrices
 * that setFrameUniforms reads. An offscreen render is a beginRender followed by a finishRender.
 */
#include "ModelDisplayer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLDebugLogger>
#include <QOpenGLFunctions_4_1_Core>
#include <QPointer>
#include <QTimer>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

static void initShaderResources()
{
    Q_INIT_RESOURCE(shaders);
}

namespace {

const char *const kSource = "model3d.cpp/ModelDisplayer.cpp";
// At four bytes a pixel this allows 134217728 pixels: 16384 x 8192 is exactly at the limit and
// passes, 16384 x 16384 needs 1 GiB and is refused by beginRender.
constexpr qint64 kMaxSnapshotBytes = 512ll * 1024 * 1024;

#pragma pack(push, 1)
// One vertex as it lies in model_vbo. Packing keeps padding out, so the 27 four-byte values fill
// 108 bytes: normal starts at byte 12, color at 24, boneIds at 72 and hasBone at 104. A member
// added or moved here must be matched in setModelShaderProgramDataFormation, in
// setModelVertexData2Shader and in the shader inputs.
struct GPUVertex
{
    float position[3];
    float normal[3];
    float color[4];
    float texCoords[2];
    float tangent[3];
    float bitangent[3];
    qint32 boneIds[4];
    float boneWeights[4];
    float hasBone;
};
#pragma pack(pop)
static_assert(sizeof(GPUVertex) == 108, "the vertex layout the shaders read");

struct TransparentRenderItem
{
    int mesh_index = 0;
    int material_index = 0;
    int index_count = 0;
    quint32 index_offset = 0;
    float distance = 0;
};

const QVector4D kFrameColor(0.973f, 0.486f, 0.149f, 1.0f);

} // namespace

struct ModelDisplayer::Impl : public QOpenGLFunctions_4_1_Core
{
    ModelDisplayer *owner;
    std::shared_ptr<IModelFileLoader> loader;
    std::shared_ptr<ViewCamera> camera;
    // While this is false paintGL only clears, beginRender refuses and the destructor skips the GL
    // clean-up.
    bool ready = false;

    QMatrix4x4 obb_matrix, obb_translation, obb_rotation, obb_scale;
    QVector3D obb_size;
    QMatrix4x4 model_matrix, model_translation, model_rotation, model_scale;
    QList<Light> lights;
    QOpenGLVertexArrayObject model_vao, obb_vao;
    QOpenGLBuffer model_vbo{QOpenGLBuffer::VertexBuffer}, model_ibo{QOpenGLBuffer::IndexBuffer};
    QOpenGLBuffer obb_vbo{QOpenGLBuffer::VertexBuffer}, obb_ibo{QOpenGLBuffer::IndexBuffer};
    QOpenGLShaderProgram *model_program = nullptr;
    QOpenGLShaderProgram *obb_program = nullptr;
    GLenum draw_mode = GL_TRIANGLES;
    QVector3D clear_color{0.8f, 0.8f, 0.8f};
    QVector3D model_center;
    // Source of geometry and colour, one list per mesh. The colour modes change joined copies and
    // leave these lists alone, so a mode is cancelled by uploading them again.
    QList<QList<Vertex>> mesh_vertices;
    QList<QList<unsigned int>> mesh_indices;
    QList<Vertex> obb_vertices;
    QList<unsigned int> obb_indices;
    QList<Material> materials;
    QMap<QString, GLuint> texture_cache;
    QList<QMatrix4x4> bone_matrices;
    QPoint last_mouse_pos;
    bool left_button_down = false;
    bool first_move = true;
    bool gray_value_mode = false;
    bool pure_color_mode = false;
    bool obb_visible = true;
    QOpenGLDebugLogger *debug_logger = nullptr;
    QElapsedTimer animTimer;

    // Colours waiting for upload: the loader's, or a colour mode's copy.
    QList<Vertex> pending_vertices;
    // The setters may run without a current GL context, so they only raise a flag and leave the
    // upload to flushUploads.
    bool vertices_dirty = true;
    bool obb_dirty = true;
    bool light_count_lost = false;

    Impl(ModelDisplayer *w, std::shared_ptr<IModelFileLoader> l, std::shared_ptr<ViewCamera> c)
        : owner(w), loader(std::move(l)), camera(std::move(c))
    {
        // The programs have the widget as parent, so Qt deletes them with it and Impl does not.
        // This constructor must make no GL calls, because the widget has no context yet.
        model_program = new QOpenGLShaderProgram(owner);
        obb_program = new QOpenGLShaderProgram(owner);
        draw_mode = loader && loader->getModelType() == PointCloudModel ? GL_LINES : GL_TRIANGLES;
        if (loader) {
            mesh_vertices = loader->getVertices();
            mesh_indices = loader->getVerticesIndices();
            materials = loader->getMaterials();
            lights = loader->getLights();
        }
        calAndSetModelInitPhase();
        updateOBB();
    }

    QVector3D boxMin() const { return loader ? loader->getMinBounds() : QVector3D(); }
    QVector3D boxMax() const { return loader ? loader->getMaxBounds() : QVector3D(); }
    QVector3D extent() const
    {
        // Inverted or infinite bounds, such as a minimum of FLT_MAX with a maximum of -FLT_MAX,
        // count as an empty box of zero extent.
        const QVector3D e = boxMax() - boxMin();
        return (std::isfinite(e.x()) && e.x() >= 0) ? e : QVector3D();
    }
    float largestExtent() const
    {
        const QVector3D e = extent();
        return std::max({e.x(), e.y(), e.z()});
    }
    float aspect() const
    {
        const int h = std::max(1, owner->height());
        return float(owner->width()) / float(h);
    }

    QList<Vertex> concatenated() const
    {
        QList<Vertex> all;
        qsizetype n = 0;
        for (const auto &mesh : mesh_vertices)
            n += mesh.size();
        all.reserve(n);
        for (const auto &mesh : mesh_vertices)
            all.append(mesh);
        return all;
    }
    // The lists are joined without adding a base to the indices, and drawMesh passes no base
    // vertex. So an index must already count from the first vertex of the first mesh: with meshes
    // of 8 and 4 vertices, the second uses 8 to 11.
    QList<unsigned int> concatenatedIndices() const
    {
        QList<unsigned int> all;
        for (const auto &mesh : mesh_indices)
            all.append(mesh);
        return all;
    }

    // Puts the centre of the bounds at the world origin, where initCamera aims. For bounds (0, 0,
    // 0) to (100, 50, 20) the centre is (50, 25, 10) and the translation (-50, -25, -10).
    // model_center itself stays in model coordinates, since rotateModel and scaleModel pivot on
    // it.
    void calAndSetModelInitPhase()
    {
        model_center = (boxMin() + boxMax()) / 2;
        if (!std::isfinite(model_center.x()))
            model_center = QVector3D();
        model_rotation.setToIdentity();
        model_scale.setToIdentity();
        model_translation.setToIdentity();
        model_translation.translate(-model_center);
        updateModelMatrix();
        obb_translation.setToIdentity();
        obb_translation.translate(-model_center);
        updateObbMatrix();
    }
    // A vertex meets these from right to left: scale, then rotation, then translation. Scale and
    // rotation pivot on model_center in untranslated coordinates, so they have to act before the
    // translation.
    void updateModelMatrix() { model_matrix = model_translation * model_rotation * model_scale; }
    void updateObbMatrix() { obb_matrix = obb_translation * obb_rotation * obb_scale; }

    void updateOBBWithCenterSize(const QVector3D &c, const QVector3D &s)
    {
        const QVector3D m = c - s / 2, M = c + s / 2;
        const QVector3D corners[8] = {{m.x(), m.y(), m.z()}, {M.x(), m.y(), m.z()}, {M.x(), M.y(), m.z()},
                                      {m.x(), M.y(), m.z()}, {m.x(), m.y(), M.z()}, {M.x(), m.y(), M.z()},
                                      {M.x(), M.y(), M.z()}, {m.x(), M.y(), M.z()}};
        obb_vertices.clear();
        for (const QVector3D &p : corners) {
            Vertex v;
            v.position = p;
            v.normal = QVector3D(0, 1, 0);
            v.color = kFrameColor;
            v.tangent = QVector3D(1, 0, 0);
            v.bitangent = QVector3D(0, 1, 0);
            obb_vertices.append(v);
        }
        // Twelve edges as index pairs for GL_LINES: four round the lower z face (corners 0 to 3),
        // four round the upper one (4 to 7), and four joining corner i to i + 4. The pairs depend
        // on the corner order above.
        obb_indices = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
        obb_dirty = true;
        owner->update();
    }
    // Uses a size that was set, or the model's extent when all three parts are zero. The outcome
    // is stored in obb_size, so later calls find it given and keep it until setObbSize changes it.
    void updateOBB()
    {
        const QVector3D centre = (boxMin() + boxMax()) / 2;
        const bool given = obb_size.x() != 0 || obb_size.y() != 0 || obb_size.z() != 0;
        obb_size = given ? obb_size : extent();
        updateOBBWithCenterSize(std::isfinite(centre.x()) ? centre : QVector3D(), obb_size);
    }

    // half is the half-size of the shorter side of the view; the longer side follows the aspect
    // ratio so that nothing is stretched. With half 120, a ratio of 2 gives a half-width of 240
    // and a half-height of 120, and a ratio of 0.5 gives 120 and 240.
    void setOrthoFit(float half)
    {
        const float a = aspect();
        if (a > 1)
            camera->setOrthogonal(-half * a, half * a, -half, half, -2000, 2000);
        else
            camera->setOrthogonal(-half, half, -half / a, half / a, -2000, 2000);
    }

    void initCamera()
    {
        // A largest extent of 100 puts the eye at z = 150 and makes the shorter side of the view
        // 240 units long. The longest possible diagonal, about 173, still fits when the model is
        // turned.
        const float e = largestExtent();
        camera->lookAt(QVector3D(0, 0, 1.5f * e), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
        setOrthoFit(1.2f * e);
        camera->setMouseLockedStatus(false);
    }

    // ---- GL set-up
    bool loadShaderSource(const QString &path, QString &source)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qDebug() << kSource << "Failed to open shader file:" << path;
            return false;
        }
        source = QString::fromUtf8(file.readAll());
        return true;
    }
    bool compileAndLinkShaders(QOpenGLShaderProgram *program, const QString &vs, const QString &fs)
    {
        if (!program)
            return false;
        QString vsrc, fsrc;
        if (!loadShaderSource(vs, vsrc) || !loadShaderSource(fs, fsrc))
            return false;
        if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vsrc)) {
            qDebug() << kSource << "Vertex shader compile error:" << program->log();
            return false;
        }
        if (!program->addShaderFromSourceCode(QOpenGLShader::Fragment, fsrc)) {
            qDebug() << kSource << "Fragment shader compile error:" << program->log();
            return false;
        }
        if (!program->link()) {
            qDebug() << kSource << "Shader program link error:" << program->log();
            return false;
        }
        return true;
    }

    void initializeGL()
    {
        QOpenGLContext *ctx = QOpenGLContext::currentContext();
        const QSurfaceFormat f = ctx->format();
        qDebug().noquote() << kSource << "Actual OpenGL version:" << QStringLiteral("%1.%2").arg(f.majorVersion()).arg(f.minorVersion());
        qDebug().noquote() << kSource << "Actual profile:" << (f.profile() == QSurfaceFormat::CoreProfile ? "Core" : "Other");
        // The gl functions that Impl inherits are resolved here for the current context, so this
        // has to come before the first use of them.
        if (!initializeOpenGLFunctions()) {
            qCritical() << kSource << "Failed to initialize OpenGL 4.1 Core functions";
            qCritical().noquote() << kSource << "Actual version:" << QStringLiteral("%1.%2").arg(f.majorVersion()).arg(f.minorVersion());
            return;
        }
        debug_logger = new QOpenGLDebugLogger(owner);
        if (debug_logger->initialize()) {
            QObject::connect(debug_logger, &QOpenGLDebugLogger::messageLogged, owner,
                             &ModelDisplayer::handleLoggedMessage);
            debug_logger->startLogging(QOpenGLDebugLogger::SynchronousLogging);
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        // A failed compile or link leaves ready unset, so no frame is drawn with a half-built
        // program.
        if (!compileAndLinkShaders(model_program, QStringLiteral(":/vertex_shaders/shaders_code/vs/vertex_shader_410.vs"),
                                   QStringLiteral(":/fragment_shaders/shaders_code/fs/fragment_shader_410.fs"))
            || !compileAndLinkShaders(obb_program, QStringLiteral(":/vertex_shaders/shaders_code/vs/obb_vertex_shader.vs"),
                                      QStringLiteral(":/fragment_shaders/shaders_code/fs/obb_fragment_shader.fs"))) {
            qDebug() << kSource << "Failed to compile and link shaders.";
            return;
        }
        initCamera();
        initMaterialTextures();
        setModelShaderProgramDataFormation();
        setObbShaderProgramDataFormation();
        // The buffers have just been created and are empty, so both flags are raised to make the
        // first flushUploads fill them.
        vertices_dirty = true;
        obb_dirty = true;
        setupLighting();
        ready = true;
    }

    // Records the attribute layout in the VAO, so that a draw needs only model_vao.bind().
    // glVertexAttribPointer captures the buffer bound at that moment, which is why model_vbo is
    // bound first; the data can follow later, as allocate keeps the same buffer object.
    void setModelShaderProgramDataFormation()
    {
        model_vao.create();
        model_vao.bind();
        model_vbo.create();
        model_vbo.bind();
        model_ibo.create();
        model_ibo.bind();
        const GLsizei stride = sizeof(GPUVertex);
        auto attr = [&](GLuint loc, int size, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offset));
        };
        attr(0, 3, offsetof(GPUVertex, position));
        attr(1, 3, offsetof(GPUVertex, normal));
        attr(2, 4, offsetof(GPUVertex, color));
        attr(3, 2, offsetof(GPUVertex, texCoords));
        attr(4, 3, offsetof(GPUVertex, tangent));
        attr(5, 3, offsetof(GPUVertex, bitangent));
        glEnableVertexAttribArray(6);
        glVertexAttribIPointer(6, 4, GL_INT, stride, reinterpret_cast<void *>(offsetof(GPUVertex, boneIds)));
        attr(7, 4, offsetof(GPUVertex, boneWeights));
        attr(8, 1, offsetof(GPUVertex, hasBone));
        // The VAO is released first. It remembers the index buffer binding, and releasing
        // model_ibo while the VAO is bound would erase it and leave glDrawElements without
        // indices.
        model_vao.release();
        model_vbo.release();
        model_ibo.release();
    }

    void setObbShaderProgramDataFormation()
    {
        obb_vao.create();
        obb_vao.bind();
        obb_vbo.create();
        obb_vbo.bind();
        obb_ibo.create();
        obb_ibo.bind();
        // The box is uploaded as plain Vertex structs, so stride and offsets come from Vertex with
        // its own padding and not from GPUVertex.
        const GLsizei stride = sizeof(Vertex);
        auto attr = [&](GLuint loc, int size, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offset));
        };
        attr(0, 3, offsetof(Vertex, position));
        attr(1, 3, offsetof(Vertex, normal));
        attr(2, 4, offsetof(Vertex, color));
        attr(3, 2, offsetof(Vertex, texCoords));
        attr(4, 3, offsetof(Vertex, tangent));
        attr(5, 3, offsetof(Vertex, bitangent));
        obb_vao.release();
        obb_vbo.release();
        obb_ibo.release();
    }

    void setModelVertexData2Shader(const QList<Vertex> &model_vertices, const QList<unsigned int> &model_indices)
    {
        std::vector<GPUVertex> gpu(model_vertices.size());
        for (qsizetype i = 0; i < model_vertices.size(); ++i) {
            const Vertex &v = model_vertices.at(i);
            GPUVertex &g = gpu[i];
            g = GPUVertex{{v.position.x(), v.position.y(), v.position.z()},
                          {v.normal.x(), v.normal.y(), v.normal.z()},
                          {v.color.x(), v.color.y(), v.color.z(), v.color.w()},
                          {v.texCoords.x(), v.texCoords.y()},
                          {v.tangent.x(), v.tangent.y(), v.tangent.z()},
                          {v.bitangent.x(), v.bitangent.y(), v.bitangent.z()},
                          {v.boneIds[0], v.boneIds[1], v.boneIds[2], v.boneIds[3]},
                          {v.boneWeights[0], v.boneWeights[1], v.boneWeights[2], v.boneWeights[3]},
                          v.hasBone};
        }
        while (glGetError() != GL_NO_ERROR) {
        }
        model_vbo.bind();
        model_vbo.allocate(gpu.data(), int(gpu.size() * sizeof(GPUVertex)));
        model_ibo.bind();
        model_ibo.allocate(model_indices.constData(), int(model_indices.size() * sizeof(unsigned int)));
        model_vbo.release();
        model_ibo.release();
    }

    // Must run with the context current and before the draw calls. As beginRender calls it too, a
    // change made between two frames also reaches an offscreen image. Several changes before one
    // frame cost a single upload.
    void flushUploads()
    {
        if (vertices_dirty) {
            // An empty pending list means that no colour mode has supplied vertices, so the stored
            // meshes are joined afresh.
            setModelVertexData2Shader(pending_vertices.isEmpty() ? concatenated() : pending_vertices,
                                      concatenatedIndices());
            vertices_dirty = false;
        }
        if (obb_dirty) {
            obb_vbo.bind();
            obb_vbo.allocate(obb_vertices.constData(), int(obb_vertices.size() * sizeof(Vertex)));
            obb_ibo.bind();
            obb_ibo.allocate(obb_indices.constData(), int(obb_indices.size() * sizeof(unsigned int)));
            obb_vbo.release();
            obb_ibo.release();
            obb_dirty = false;
        }
    }

    // Uniform values belong to the program and survive its release, so the lights are sent once at
    // set-up and not for each frame. setUniformValue works on the current program, hence the bind
    // and release around the loop.
    void setupLighting()
    {
        model_program->bind();
        model_program->setUniformValue("lightCount", int(lights.size()));
        for (int i = 0; i < lights.size() && i <= 9; ++i) {
            const Light &l = lights.at(i);
            const QString base = QStringLiteral("lights[%1]").arg(i);
            auto name = [&](const char *field) { return (base + QLatin1String(field)).toLatin1(); };
            model_program->setUniformValue(name(".type").constData(), l.type);
            model_program->setUniformValue(name(".color").constData(), l.color);
            model_program->setUniformValue(name(".position").constData(), l.position);
            model_program->setUniformValue(name(".direction").constData(), l.direction);
            model_program->setUniformValue(name(".constant").constData(), l.constant);
            model_program->setUniformValue(name(".linear").constData(), l.linear);
            model_program->setUniformValue(name(".quadratic").constData(), l.quadratic);
            // The angles are in degrees and go out as cosines, 60 becoming 0.5, because a cosine
            // can be compared with the dot product of two unit vectors directly. A wider angle has
            // the smaller cosine.
            model_program->setUniformValue(name(".cutOff").constData(), std::cos(l.cutOff * 0.017453292f));
            model_program->setUniformValue(name(".outerCutOff").constData(), std::cos(l.outerCutOff * 0.017453292f));
        }
        model_program->release();
    }

    // ---- textures
    GLuint createGLTexture(const QImage &image)
    {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Takes four bytes per pixel in RGBA order, the format loadTextureWithCache converts to.
        // The mipmaps made next are required by the GL_LINEAR_MIPMAP_LINEAR filter; without them
        // the texture would be incomplete.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.constBits());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindTexture(GL_TEXTURE_2D, 0);
        return id;
    }

    // The loader already checked and decoded every texture it resolved; the display reuses those
    // images rather than reading files again.
    GLuint loadTextureWithCache(const QString &path, const QImage &image)
    {
        if (texture_cache.contains(path))
            return texture_cache.value(path);
        // A null image gives 0 and is not entered in the cache. glGenTextures does not hand out 0
        // as a name, so loadMaterialFromIndex can read it as no texture.
        if (image.isNull())
            return 0;
        const GLuint id = createGLTexture(image.convertToFormat(QImage::Format_RGBA8888));
        texture_cache.insert(path, id);
        return id;
    }

    void initMaterialTextures()
    {
        auto *concrete = dynamic_cast<ModelFileLoader *>(loader.get());
        for (int i = 0; i < materials.size(); ++i) {
            Material &m = materials[i];
            if (!concrete)
                continue;
            // Materials that name the same diffuse file share one texture through its path.
            // Embedded images have no path, so the material number makes the key: material 2 gets
            // #material2. Specular and normal keys carry a prefix and the number, which keeps them
            // apart from a diffuse texture of the same file.
            const QString key = m.diffuseTexturePath.isEmpty() ? QStringLiteral("#material%1").arg(i)
                                                               : m.diffuseTexturePath;
            if (!m.diffuseTexturePath.isEmpty() || !m.diffuseTextureData.isEmpty())
                m.diffuseTextureId = loadTextureWithCache(key, concrete->diffuseImageOf(i));
            if (!m.specularTexturePath.isEmpty() || !m.specularTextureData.isEmpty())
                m.specularTextureId = loadTextureWithCache(QStringLiteral("#s") + m.specularTexturePath + QString::number(i),
                                                           concrete->specularImageOf(i));
            if (!m.normalTexturePath.isEmpty() || !m.normalTextureData.isEmpty())
                m.normalTextureId = loadTextureWithCache(QStringLiteral("#n") + m.normalTexturePath + QString::number(i),
                                                         concrete->normalImageOf(i));
        }
    }

    bool isMaterialTransparent(int index) const
    {
        // An index outside the list counts as opaque, which sends the mesh to the first pass of
        // paintGL.
        return index >= 0 && index < materials.size() && materials.at(index).opacity < 0.99f;
    }

    // An unknown material draws with neutral values; the scene's lights stay as they are.
    void loadMaterialFromIndex(int index, QOpenGLShaderProgram *program)
    {
        if (index < 0 || index >= materials.size()) {
            program->setUniformValue("material.useDiffuseTex", 0);
            program->setUniformValue("material.useSpecularTex", 0);
            program->setUniformValue("material.useNormalTex", 0);
            program->setUniformValue("material.ambient", QVector3D());
            program->setUniformValue("material.diffuse", QVector3D());
            program->setUniformValue("material.specular", QVector3D());
            program->setUniformValue("material.shininess", 0.0f);
            return;
        }
        const Material &m = materials.at(index);
        program->setUniformValue("material.ambient", m.ambient);
        program->setUniformValue("material.diffuse", m.diffuse);
        program->setUniformValue("material.specular", m.specular);
        program->setUniformValue("material.shininess", m.shininess);
        program->setUniformValue("material.alpha", m.opacity);
        const GLuint ids[3] = {m.diffuseTextureId, m.specularTextureId, m.normalTextureId};
        const char *flags[3] = {"material.useDiffuseTex", "material.useSpecularTex", "material.useNormalTex"};
        const char *samplers[3] = {"diffuseSampler", "specularSampler", "normalSampler"};
        for (int k = 0; k < 3; ++k) {
            program->setUniformValue(flags[k], ids[k] != 0 ? 1 : 0);
            if (ids[k] != 0) {
                // The units are fixed: diffuse 0, specular 1, normal 2. Without a texture the unit
                // keeps whatever an earlier mesh bound, so the flag set above has to tell the
                // shader which units count.
                glActiveTexture(GL_TEXTURE0 + k);
                glBindTexture(GL_TEXTURE_2D, ids[k]);
                program->setUniformValue(samplers[k], k);
            }
        }
    }

    // Poses the skeleton for this moment and fills the bone palette (identity where nothing is bound).
    void updateBonePalette()
    {
        const int count = loader ? loader->getBoneCounter() : 0;
        if (count <= 0) {
            bone_matrices.clear();
            return;
        }
        const QList<Animation> &animations = loader->getAnimations();
        float t = 0;
        if (!animations.isEmpty()) {
            if (!animTimer.isValid())
                animTimer.start();
            const Animation &a = animations.first();
            // Milliseconds become ticks and wrap at the duration: after 3000 ms at 25 ticks per
            // second there are 75 ticks, and a duration of 50 leaves 25. A duration of zero or
            // less gives time 0, since fmod by zero is NaN.
            const double ticks = double(animTimer.elapsed()) / 1000.0 * double(a.ticksPerSecond);
            t = a.duration > 0 && std::isfinite(ticks) ? float(std::fmod(ticks, double(a.duration))) : 0.0f;
        }
        bone_matrices = QList<QMatrix4x4>(count, QMatrix4x4());
        updateSceneAnimation(t, loader->getBonesTree(), loader->getActiveTrackMap(), bone_matrices);
    }

    void setFrameUniforms(QOpenGLShaderProgram *program)
    {
        updateBonePalette();
        if (!bone_matrices.isEmpty()) {
            // The location is -1 when the linked program has no active uniform of this name, and
            // the palette is then skipped. Bones from kPaletteSize on are not sent.
            const int location = program->uniformLocation("BoneMatrices");
            if (location >= 0)
                program->setUniformValueArray(location, bone_matrices.constData(),
                                              std::min<int>(bone_matrices.size(), ModelFileLoader::kPaletteSize));
        }
        program->setUniformValue("model", model_matrix);
        program->setUniformValue("view", camera->getViewMatrix());
        program->setUniformValue("projection", camera->getProjectionMatrix());
        // Normals need the inverse transpose of the upper 3 x 3 part; after an uneven scale the
        // model matrix itself would tilt them off the surface.
        program->setUniformValue("normModelMatrix", model_matrix.normalMatrix());
        program->setUniformValue("viewPos", camera->getEye());
        program->setUniformValue("grayValueMode", gray_value_mode);
        program->setUniformValue("pureColorMode", pure_color_mode);
    }

    void drawMesh(int count, quint32 offset)
    {
        // glDrawElements takes the offset into the bound index buffer in bytes, cast to a pointer:
        // index 36 becomes byte 144.
        glDrawElements(draw_mode, count, GL_UNSIGNED_INT, reinterpret_cast<void *>(quintptr(offset) * 4));
    }

    bool animated()
    {
        return loader && loader->getBoneCounter() > 0 && !loader->getAnimations().isEmpty();
    }

    void paintGL()
    {
        glClearColor(clear_color.x(), clear_color.y(), clear_color.z(), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!ready)
            return;
        flushUploads();
        const qreal dpr = owner->devicePixelRatioF();
        // The widget's size is in logical pixels and the framebuffer's in device pixels: 800 x 600
        // at a ratio of 1.5 needs a viewport of 1200 x 900.
        glViewport(0, 0, int(owner->width() * dpr), int(owner->height() * dpr));
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        model_vao.bind();
        model_program->bind();
        setFrameUniforms(model_program);

        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glCullFace(GL_BACK);
        // Point clouds and line sets have no faces to cull.
        if (draw_mode != GL_TRIANGLES)
            glDisable(GL_CULL_FACE);
        QList<TransparentRenderItem> transparent;
        quint32 offset = 0;
        for (int i = 0; i < mesh_vertices.size(); ++i) {
            const int count = i < mesh_indices.size() ? int(mesh_indices.at(i).size()) : 0;
            if (!mesh_vertices.at(i).isEmpty()) {
                // The first vertex speaks for the whole mesh, so a mesh is expected to have a
                // single material.
                const int material = mesh_vertices.at(i).first().materialIndex;
                if (isMaterialTransparent(material)) {
                    const QVector3D p = model_matrix.map(mesh_vertices.at(i).first().position);
                    transparent.append({i, material, count, offset, (camera->getEye() - p).length()});
                } else {
                    loadMaterialFromIndex(material, model_program);
                    drawMesh(count, offset);
                }
            }
            // Advances for empty and transparent meshes too, since their indices still hold their
            // place in the shared buffer. With counts of 36, 0 and 12 the offsets are 0, 36 and
            // 36.
            offset += quint32(count);
        }
        // Blending depends on the order, so the farthest mesh is drawn first. The stable sort
        // keeps meshes at equal distance in list order, which prevents them from swapping between
        // frames.
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const TransparentRenderItem &a, const TransparentRenderItem &b) {
                             return a.distance > b.distance;
                         });
        if (!transparent.isEmpty()) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are tested against the opaque depth but write none, or one
            // drawn early could hide another behind it that is drawn later.
            glDepthMask(GL_FALSE);
            for (GLenum face : {GL_FRONT, GL_BACK}) {
                // Culling front faces first draws the far walls of the meshes; the second round
                // culls back faces and blends the near walls over them.
                glCullFace(face);
                for (const auto &item : transparent) {
                    loadMaterialFromIndex(item.material_index, model_program);
                    drawMesh(item.index_count, item.index_offset);
                }
            }
        }
        // glClear obeys the depth mask: left off, it would keep this frame's depth values in the
        // next one.
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        model_program->release();
        model_vao.release();

        if (obb_visible) {
            obb_vao.bind();
            obb_program->bind();
            obb_program->setUniformValue("model", obb_matrix);
            obb_program->setUniformValue("view", camera->getViewMatrix());
            obb_program->setUniformValue("projection", camera->getProjectionMatrix());
            glDrawElements(GL_LINES, int(obb_indices.size()), GL_UNSIGNED_INT, nullptr);
            obb_program->release();
            obb_vao.release();
        }
        // An animated model asks for its next frame here, while a static one is repainted only on
        // request.
        if (animated())
            owner->update();
    }

    // ---- colour modes
    void setColours(QList<Vertex> colours)
    {
        // An empty list is the signal to go back to the colours in mesh_vertices. A filled one
        // must keep the order of concatenated(), because the index buffer is uploaded with it
        // unchanged.
        pending_vertices = std::move(colours);
        vertices_dirty = true;
        owner->update();
    }

    // ---- fitting
    float perspectiveNear() const { return owner->perspectivePlanes().first; }

    // Measures the model in eye space, using the model and view matrices but not the bones. The
    // orthographic case takes x and y as they are and ignores n. In perspective they are projected
    // onto the near plane, so x = 10 at depth 100 with n = 50 becomes 5. False means that no
    // vertex could be projected, and the four outputs then hold no usable range.
    bool projectedExtremes(ProjectionType type, float n, float &x0, float &x1, float &y0, float &y1) const
    {
        const QMatrix4x4 mv = camera->getViewMatrix() * model_matrix;
        x0 = y0 = FLT_MAX;
        x1 = y1 = -FLT_MAX;
        bool any = false;
        for (const auto &mesh : mesh_vertices) {
            for (const Vertex &v : mesh) {
                const QVector3D e = mv.map(v.position);
                float px = e.x(), py = e.y();
                if (type == Perspective) {
                    if (-e.z() <= 1e-6f)
                        continue; // behind the eye: no projection
                    px = e.x() * n / -e.z();
                    py = e.y() * n / -e.z();
                }
                if (!std::isfinite(px) || !std::isfinite(py))
                    continue;
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
                any = true;
            }
        }
        return any;
    }

    void setModelViewPortFilled(int width, int height, ProjectionType type)
    {
        if (mesh_vertices.isEmpty() || height <= 0 || width <= 0) {
            owner->update();
            return;
        }
        const double r = double(width) / double(height);
        if (type == Orthographic) {
            float x0, x1, y0, y1;
            if (!projectedExtremes(Orthographic, 0, x0, x1, y0, y1))
                return;
            double hw = (x1 - x0) / 2.0, hh = (y1 - y0) / 2.0;
            const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
            // The half-size that is too small grows until width over height equals r, so the model
            // is not stretched. With r = 2, both 100 by 25 and 25 by 50 become 100 by 50. Testing
            // hh first avoids a division by zero for a model that is flat in y.
            if (hh <= 0 || hw / hh > r)
                hh = hw / r;
            else
                hw = r * hh;
            if (hw <= 0 || hh <= 0)
                return;
            camera->setOrthogonal(float(cx - hw), float(cx + hw), float(cy - hh), float(cy + hh), -2000, 2000);
        } else if (type == Perspective) {
            const auto [n, f] = owner->perspectivePlanes();
            float x0, x1, y0, y1;
            if (!projectedExtremes(Perspective, n, x0, x1, y0, y1))
                return;
            // A perspective given by an angle is symmetric about the view axis, so the largest
            // distance from the axis counts, not the width of the model.
            const float ex = std::max(std::fabs(x0), std::fabs(x1));
            const float ey = std::max(std::fabs(y0), std::fabs(y1));
            if (ex < 0.000001f || ey < 0.000001f)
                return;
            // The vertical angle has to cover both directions, and r converts the horizontal need.
            // With n = 50, r = 2, ey = 50 and ex = 150, the height needs 90 degrees and the width
            // about 112.6, so 112.6 is taken. 57.29578 turns radians into degrees.
            const double fov = std::max(2 * std::atan(double(ey) / n), 2 * std::atan(double(ex) / (n * r))) * 57.29578;
            camera->setFOV(float(fov));
            camera->setPerspective(float(r), n, f);
        }
        owner->update();
    }
};

ModelDisplayer::ModelDisplayer(std::shared_ptr<IModelFileLoader> loader, std::shared_ptr<ViewCamera> camera)
{
    initShaderResources();
    // Impl gets a camera in any case and uses it without a null check; the loader may be null and
    // is tested where it is used.
    d = new Impl(this, std::move(loader), camera ? std::move(camera) : std::make_shared<ViewCamera>());
    QSurfaceFormat format;
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    // Qt creates the context from this format when the widget is first shown, so it has to be set
    // before that.
    setFormat(format);
    setMouseTracking(true);
}

ModelDisplayer::~ModelDisplayer()
{
    // Deleting GL objects needs the context current. Without a context, or when set-up did not
    // finish, only Impl is freed.
    if (d->ready && context()) {
        makeCurrent();
        for (GLuint id : std::as_const(d->texture_cache))
            d->glDeleteTextures(1, &id);
        d->model_vao.destroy();
        d->obb_vao.destroy();
        d->model_vbo.destroy();
        d->model_ibo.destroy();
        d->obb_vbo.destroy();
        d->obb_ibo.destroy();
        doneCurrent();
    }
    delete d;
}

bool ModelDisplayer::isReady() const
{
    return d->ready;
}

// Planes that enclose the bounding sphere closely, which spends the depth precision on the model.
// With distance 150 and an unscaled cube of side 100 the radius is 86.6, giving 63.4 and 236.6.
// With the eye inside the sphere, at distance 50, the difference is negative and the lower limit
// of 0.0866 applies.
std::pair<float, float> ModelDisplayer::perspectivePlanes() const
{
    const float distance = (d->camera->getEye() - d->camera->getCenter()).length();
    const QVector3D e = d->extent();
    const float scale = std::max({d->model_scale(0, 0), d->model_scale(1, 1), d->model_scale(2, 2), 1e-6f});
    const float radius = std::max(0.5f * e.length() * scale, 1e-3f);
    // The nearest point of the bounding sphere, kept a small fraction of the distance off the eye.
    const float nearPlane = std::max(distance - radius, std::max(distance, radius) * 1e-3f);
    const float farPlane = std::max(distance + radius, nearPlane * 2);
    return {nearPlane, farPlane};
}

void ModelDisplayer::initializeGL()
{
    d->initializeGL();
}

void ModelDisplayer::resizeGL(int, int) {}

void ModelDisplayer::paintGL()
{
    d->paintGL();
}

void ModelDisplayer::handleLoggedMessage(const QOpenGLDebugMessage &message)
{
    if (message.severity() == QOpenGLDebugMessage::HighSeverity)
        qWarning() << kSource << "handleLoggedMessage:" << message.message();
}

void ModelDisplayer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        d->left_button_down = true;
        d->first_move = false;
        // The press point becomes the reference for the first drag step: press at (100, 80), move
        // to (104, 83), and the delta is (4, 3).
        d->last_mouse_pos = event->position().toPoint();
    }
}

void ModelDisplayer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        d->left_button_down = false;
}

void ModelDisplayer::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so moves arrive with no button held as well; they must not turn the
    // camera.
    if (!d->left_button_down)
        return;
    const QPoint pos = event->position().toPoint();
    const QPoint delta = pos - d->last_mouse_pos;
    d->last_mouse_pos = pos;
    d->camera->surroundOriginByMouseInput(delta);
    update();
}

void ModelDisplayer::wheelEvent(QWheelEvent *event)
{
    d->camera->wheelEvent(event);
    const float a = d->aspect();
    if (d->camera->getProjectionType() == Perspective) {
        const auto [n, f] = perspectivePlanes();
        d->camera->setPerspective(a, n, f);
    } else {
        const float s = d->camera->getOrthoSize();
        // The view is centred on where translateModel has moved the model's centre, which is the
        // origin as long as nothing was moved. s is used as the half-size of the longer side: with
        // s = 200 and a = 2 the halves are 200 and 100.
        const QVector3D c = d->model_translation.map(d->model_center);
        const float hw = a > 1 ? s : s * a;
        const float hh = a > 1 ? s / a : s;
        d->camera->setOrthogonal(c.x() - hw, c.x() + hw, c.y() - hh, c.y() + hh, -2000, 2000);
    }
    update();
}

void ModelDisplayer::applyRadialGrayscaleValues(GrayScaleRange_em)
{
    d->gray_value_mode = true;
    d->pure_color_mode = false;
    QList<Vertex> all = d->concatenated();
    const QVector3D eye = d->camera->getEye();
    float lo = FLT_MAX, hi = -FLT_MAX;
    for (const Vertex &v : all) {
        // The dot product grows along the line from the origin to the eye, so vertices farther
        // towards the eye get a lighter grey. The positions are the stored ones, before the model
        // matrix. With values from 20 to 120, a vertex at 70 gets 0.5.
        const float t = QVector3D::dotProduct(v.position, eye);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    // A model flat across the view direction shows one mid grey.
    const float span = hi - lo;
    for (Vertex &v : all) {
        const float t = QVector3D::dotProduct(v.position, eye);
        const float g = span > 0 && std::isfinite(span) ? std::clamp((t - lo) / span, 0.0f, 1.0f) : 0.5f;
        v.color = QVector4D(g, g, g, 1.0f);
    }
    d->clear_color = QVector3D(0, 0, 0);
    d->setColours(std::move(all));
}

void ModelDisplayer::applyGlobalGrayscaleValues(GrayScaleRange_em)
{
    d->gray_value_mode = true;
    d->pure_color_mode = false;
    QList<Vertex> all = d->concatenated();
    float lo = FLT_MAX, hi = -FLT_MAX;
    auto luminance = [](const QVector4D &c) { return 0.299f * c.x() + 0.587f * c.y() + 0.114f * c.z(); };
    for (const Vertex &v : all) {
        lo = std::min(lo, luminance(v.color));
        hi = std::max(hi, luminance(v.color));
    }
    for (Vertex &v : all) {
        // Stretches the brightness of the whole model over 0 to 1: with values from 0.2 to 0.6,
        // 0.3 becomes 0.25. If all vertices are equally bright this is 0 / 0, and the next line
        // turns the NaN into black, since clamp would pass it on.
        float g = (luminance(v.color) - lo) / (hi - lo);
        g = std::isnan(g) ? 0.0f : std::clamp(g, 0.0f, 1.0f);
        v.color = QVector4D(g, g, g, v.color.w());
    }
    d->setColours(std::move(all));
}

void ModelDisplayer::cancelGrayscaleConvertion()
{
    d->gray_value_mode = false;
    // The radial mode turns the background black, so the starting grey is put back here.
    d->clear_color = QVector3D(0.8f, 0.8f, 0.8f);
    d->setColours({});
}

void ModelDisplayer::setPureColor(const QVector3D &pure_color)
{
    d->gray_value_mode = false;
    d->pure_color_mode = true;
    // Starts from the stored vertices and not from the last colour mode's copy, so modes do not
    // build on each other.
    QList<Vertex> all = d->concatenated();
    for (Vertex &v : all)
        v.color = QVector4D(pure_color, 1.0f);
    d->setColours(std::move(all));
}

void ModelDisplayer::cancelPureColorConvertion()
{
    d->pure_color_mode = false;
    d->setColours({});
}

void ModelDisplayer::showProcessedPointCloud(const QList<QList<Vertex>> &pointCloud)
{
    d->mesh_vertices = pointCloud;
    d->mesh_indices.clear();
    d->draw_mode = GL_LINES;
    unsigned int next = 0;
    QVector3D lo(FLT_MAX, FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    bool any = false;
    for (const auto &list : pointCloud) {
        QList<unsigned int> indices(list.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            // The numbers run on across the lists, as the shared vertex buffer needs: lists of 4
            // and 2 points get 0 to 3 and then 4 and 5.
            indices[i] = next++;
            const QVector3D &p = list.at(i).position;
            lo = QVector3D(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()), std::min(lo.z(), p.z()));
            hi = QVector3D(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()), std::max(hi.z(), p.z()));
            any = true;
        }
        d->mesh_indices.append(indices);
    }
    // With no points lo and hi are still FLT_MAX and -FLT_MAX, so the box is left as it was.
    if (any)
        d->updateOBBWithCenterSize((lo + hi) / 2, hi - lo);
    d->setColours({});
}

void ModelDisplayer::rotateModel(float rotate_x, float rotate_y, float rotate_z)
{
    QMatrix4x4 m;
    m.translate(d->model_center);
    m.rotate(rotate_z, 0, 0, 1);
    m.rotate(rotate_y, 0, 1, 0);
    m.rotate(rotate_x, 1, 0, 0);
    m.translate(-d->model_center);
    // The new turn is multiplied on the right, so it acts on a vertex before the earlier turns,
    // and its axes are those of the model and not of the screen. Within one call x is applied
    // first, then y, then z, in degrees.
    d->model_rotation = d->model_rotation * m;
    d->updateModelMatrix();
    update();
}

void ModelDisplayer::translateModel(float translate_x, float translate_y, float translate_z)
{
    // Offsets add up over calls: 5 and then 3 along x move the model by 8. Rotation and scale do
    // not affect the step, since the translation acts last.
    d->model_translation.translate(translate_x, translate_y, translate_z);
    d->updateModelMatrix();
    update();
}

void ModelDisplayer::scaleModel(float scale_x, float scale_y, float scale_z)
{
    // Only an equal factor on all three axes refits the orthographic view; an uneven scale leaves
    // the projection alone.
    if (scale_x == scale_y && scale_y == scale_z) {
        const QVector3D s = d->obb_size;
        d->setOrthoFit(1.2f * std::max({s.x(), s.y(), s.z(), d->largestExtent() * scale_x}));
    }
    QMatrix4x4 m;
    // The two translations make model_center the fixed point; without them an off-centre model
    // would drift as it grows.
    m.translate(d->model_center);
    m.scale(scale_x, scale_y, scale_z);
    m.translate(-d->model_center);
    d->model_scale = d->model_scale * m;
    d->updateModelMatrix();
    update();
}

// Reading the size changes nothing: it is the box extent times the given factors.
QVector3D ModelDisplayer::getModelSize(float a, float b, float c) const
{
    const QVector3D e = d->extent();
    return QVector3D(e.x() * a, e.y() * b, e.z() * c);
}

void ModelDisplayer::setObbVisible(bool visible)
{
    d->obb_visible = visible;
    update();
}

void ModelDisplayer::setObbSize(float size_x, float size_y, float size_z)
{
    // NaN is not below zero, so the isfinite tests are needed to turn it away. Zero is allowed:
    // three zeros make updateOBB fall back to the model's extent.
    if (size_x < 0 || size_y < 0 || size_z < 0 || !std::isfinite(size_x) || !std::isfinite(size_y)
        || !std::isfinite(size_z))
        return;
    d->obb_size = QVector3D(size_x, size_y, size_z);
    d->updateOBB();
    float f = d->model_scale(0, 0);
    if (f <= 0.001f)
        f = 1;
    const QVector3D s = d->obb_size;
    const float m = std::max({s.x(), s.y(), s.z(), d->largestExtent() * f});
    // The floor of 100 keeps the half-size at 120 or more, however small the box and the model
    // are.
    d->setOrthoFit(1.2f * std::max(m, 100.0f));
}

QVector3D ModelDisplayer::getObbSize() const
{
    return d->obb_size;
}

void ModelDisplayer::setModelViewPortMatched()
{
    const auto [n, f] = perspectivePlanes();
    float x0, x1, y0, y1;
    // A model seen edge-on has no width or height on the near plane, and no frustum can be built
    // from equal sides, so the camera stays unchanged.
    if (!d->projectedExtremes(Perspective, n, x0, x1, y0, y1) || x1 <= x0 || y1 <= y0)
        return;
    // These four sides may lie off the view axis, unlike the symmetric view that
    // setModelViewPortFilled sets by an angle.
    d->camera->setPerspective(x0, x1, y0, y1, n, f);
    update();
}

void ModelDisplayer::setModelViewPortFilled(int width, int height, ProjectionType type)
{
    d->setModelViewPortFilled(width, height, type);
}

bool ModelDisplayer::saveFramebufferToImage(const QString &path, const QString &format, int width, int height)
{
    if (path.isEmpty()) {
        qWarning() << kSource << "saveFramebufferToImage: no file name or an empty size" << width << height;
        return false;
    }
    const QImage image = renderImage("saveFramebufferToImage", width, height);
    return !image.isNull() && image.save(path, format.toLatin1().constData());
}

QImage ModelDisplayer::renderFramebufferImage(int width, int height)
{
    return renderImage("renderFramebufferImage", width, height);
}

// An offscreen render the GPU may still be drawing: its target and the fence behind its commands.
struct ModelDisplayer::PendingRender
{
    // Nothing here frees the GL names by itself, so a beginRender that returned true must be
    // followed by finishRender, which deletes them and resets the fields.
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    GLsync fence = nullptr;
};

QImage ModelDisplayer::renderImage(const char *caller, int width, int height)
{
    PendingRender pending;
    if (!beginRender(caller, width, height, pending))
        return QImage();
    // Reading the pixels waits for the drawing.
    return finishRender(pending);
}

void ModelDisplayer::renderFramebufferImageAsync(int width, int height, std::function<void(const QImage &)> done)
{
    auto pending = std::make_shared<PendingRender>();
    if (!beginRender("renderFramebufferImageAsync", width, height, *pending)) {
        // The failure is reported through the event loop, so done does not run before this
        // function has returned, just as in the successful case.
        QMetaObject::invokeMethod(this, [done] { done(QImage()); }, Qt::QueuedConnection);
        return;
    }
    // The GPU (or the software rasteriser's threads) draws while this thread goes on; a short
    // timer asks the fence, and only the read-back waits here. A frame of the window meanwhile
    // would wait behind the offscreen drawing: the window keeps its picture until the read-back.
    QPointer<QWidget> frozen = window();
    frozen->setUpdatesEnabled(false);
    auto *poll = new QTimer(this);
    poll->setInterval(2);
    // Also when the view goes before the drawing is read.
    connect(poll, &QObject::destroyed, frozen, [frozen] {
        if (frozen)
            frozen->setUpdatesEnabled(true);
    });
    connect(poll, &QTimer::timeout, this, [this, poll, pending, done, frozen] {
        makeCurrent();
        // A timeout of zero makes this a question and not a wait. Any answer but
        // GL_TIMEOUT_EXPIRED goes on to the read-back, a failed wait included, so an error does
        // not keep the timer polling.
        const GLenum state = d->glClientWaitSync(pending->fence, 0, 0);
        doneCurrent();
        if (state == GL_TIMEOUT_EXPIRED)
            return;
        // deleteLater acts only from the event loop, so the timer is stopped first; a further tick
        // would find pending already emptied.
        poll->stop();
        poll->deleteLater();
        const QImage image = finishRender(*pending);
        // Enabling updates also schedules a repaint, which is needed because the update() in
        // finishRender has no effect while the window is frozen.
        if (frozen)
            frozen->setUpdatesEnabled(true);
        done(image);
    });
    poll->start();
}

bool ModelDisplayer::beginRender(const char *caller, int width, int height, PendingRender &pending)
{
    if (width <= 0 || height <= 0) {
        qWarning() << kSource << caller << ": no file name or an empty size" << width << height;
        return false;
    }
    // The product is computed in 64 bits, since 65536 x 65536 would overflow an int before the
    // comparison.
    if (qint64(width) * height * 4 > kMaxSnapshotBytes) {
        qWarning() << kSource << caller << ": snapshot beyond 512 MiB refused" << width << height;
        return false;
    }
    if (!d->ready || !context()) {
        qWarning() << kSource << caller << ": the view has no OpenGL context yet";
        return false;
    }
    makeCurrent();
    GLint maxRenderbuffer = 0, maxViewport[2] = {0, 0};
    d->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    d->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    // glViewport clamps a size beyond its limit without an error, so the limits of the running
    // context are checked before anything is created.
    if (width > maxRenderbuffer || height > maxRenderbuffer || width > maxViewport[0] || height > maxViewport[1]) {
        qWarning() << kSource << caller << ": size beyond the context's limits refused" << width << height
                   << maxRenderbuffer;
        doneCurrent();
        return false;
    }
    d->flushUploads();
    pending.width = width;
    pending.height = height;
    d->glGenFramebuffers(1, &pending.fbo);
    d->glBindFramebuffer(GL_FRAMEBUFFER, pending.fbo);
    d->glGenTextures(1, &pending.color);
    d->glBindTexture(GL_TEXTURE_2D, pending.color);
    d->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    d->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    d->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    d->glGenRenderbuffers(1, &pending.depth);
    d->glBindRenderbuffer(GL_RENDERBUFFER, pending.depth);
    d->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    d->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, pending.depth);
    d->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pending.color, 0);
    const bool complete = d->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        d->glEnable(GL_DEPTH_TEST);
        d->glDepthMask(GL_TRUE);
        d->glDisable(GL_BLEND);
        d->glDisable(GL_CULL_FACE);
        d->glClearColor(0, 0, 0, 1);
        d->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        d->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        d->glViewport(0, 0, width, height);
        // Must come before setFrameUniforms, which reads the projection from the camera. The ratio
        // is that of the image, so the widget's shape does not stretch the picture.
        d->setModelViewPortFilled(width, height, Orthographic);
        d->model_vao.bind();
        d->model_program->bind();
        d->setFrameUniforms(d->model_program);
        quint32 offset = 0;
        // A plain pass in mesh order, without sorting, blending or culling; the wire box is left
        // out.
        for (int i = 0; i < d->mesh_vertices.size(); ++i) {
            const int count = i < d->mesh_indices.size() ? int(d->mesh_indices.at(i).size()) : 0;
            if (!d->mesh_vertices.at(i).isEmpty()) {
                d->loadMaterialFromIndex(d->mesh_vertices.at(i).first().materialIndex, d->model_program);
                d->drawMesh(count, offset);
            }
            offset += quint32(count);
        }
        d->model_program->release();
        d->model_vao.release();
        // Placed behind the last draw, the fence signals once the commands before it are done. The
        // flush is needed because the poll passes no flush flag; without it the commands could
        // stay queued and the fence might not signal.
        pending.fence = d->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        d->glFlush();
    } else {
        qWarning() << kSource << "FBO is incomplete!";
    }
    // The commands carry their own projection: the view gets its own back at once.
    d->setOrthoFit(1.2f * d->largestExtent());
    // QOpenGLWidget draws into a framebuffer of its own, so its name is asked for and not assumed
    // to be 0.
    d->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    if (!complete) {
        // After a failure the caller does not go on to finishRender, so the names are deleted
        // here.
        d->glDeleteFramebuffers(1, &pending.fbo);
        d->glDeleteTextures(1, &pending.color);
        d->glDeleteRenderbuffers(1, &pending.depth);
    }
    doneCurrent();
    // No repaint yet: the view's next frame would wait behind the offscreen drawing.
    return complete;
}

QImage ModelDisplayer::finishRender(PendingRender &pending)
{
    makeCurrent();
    QImage image(pending.width, pending.height, QImage::Format_RGBA8888);
    d->glBindFramebuffer(GL_FRAMEBUFFER, pending.fbo);
    d->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Blocks until the drawing is done, which is why renderImage needs no look at the fence. Rows
    // of four-byte pixels have no padding in the QImage either, so both layouts agree.
    d->glReadPixels(0, 0, pending.width, pending.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    d->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    if (pending.fence)
        d->glDeleteSync(pending.fence);
    d->glDeleteFramebuffers(1, &pending.fbo);
    d->glDeleteTextures(1, &pending.color);
    d->glDeleteRenderbuffers(1, &pending.depth);
    pending = PendingRender();
    doneCurrent();
    update();
    // The framebuffer's rows run bottom up.
    image.mirror();
    return image;
}

namespace {

// Linear blend of the two keys around t. The list must not be empty, which updateSceneAnimation
// ensures, and its times must rise. With keys at 0, 10 and 20, t = 14 selects k = 1 and f = 0.4:
// 60 percent of the second key and 40 percent of the third.
QVector3D interpolate(const QList<KeyFrameVec3> &keys, float t)
{
    if (keys.size() == 1)
        return keys.first().value;
    int k = 0;
    for (int i = 0; i + 1 < keys.size(); ++i) {
        if (keys.at(i + 1).time > t) {
            k = i;
            break;
        }
    }
    const float span = keys.at(k + 1).time - keys.at(k).time;
    // Two keys at practically the same time give f = 0, and so the earlier value, instead of a
    // division by zero.
    const float f = span > 0.000001f ? (t - keys.at(k).time) / span : 0.0f;
    return (1 - f) * keys.at(k).value + f * keys.at(k + 1).value;
}

// Picks the key pair as the vector form does but blends with slerp, which turns at a constant rate
// and keeps unit quaternions at unit length.
QQuaternion interpolate(const QList<KeyFrameQuat> &keys, float t)
{
    if (keys.size() == 1)
        return keys.first().value;
    int k = 0;
    for (int i = 0; i + 1 < keys.size(); ++i) {
        if (keys.at(i + 1).time > t) {
            k = i;
            break;
        }
    }
    const float span = keys.at(k + 1).time - keys.at(k).time;
    const float f = span > 0.000001f ? (t - keys.at(k).time) / span : 0.0f;
    return QQuaternion::slerp(keys.at(k).value, keys.at(k + 1).value, f);
}

} // namespace

// Walks the nodes once from front to back, writes their globalTransform and fills the palette.
// time is in the unit of the key times. tracks runs parallel to nodes, and a missing or null entry
// means that the node is not animated.
void updateSceneAnimation(float time, QList<BoneInfoNode> &nodes, const QList<const BoneAnimationTrack *> &tracks,
                          QList<QMatrix4x4> &palette)
{
    for (int i = 0; i < nodes.size(); ++i) {
        BoneInfoNode &node = nodes[i];
        const BoneAnimationTrack *track = i < tracks.size() ? tracks.at(i) : nullptr;
        QMatrix4x4 local = node.localTransform;
        // A track lacking keys of some kind leaves the node at its own transform.
        if (track && !track->positionKeys.isEmpty() && !track->rotationKeys.isEmpty()
            && !track->scalingKeys.isEmpty()) {
            // The keys replace the node's own transform and do not add to it. In this order of
            // calls a vertex meets the scale first, then the rotation, then the translation.
            local.setToIdentity();
            local.translate(interpolate(track->positionKeys, time));
            local.rotate(interpolate(track->rotationKeys, time));
            local.scale(interpolate(track->scalingKeys, time));
        }
        const int parent = node.parentIndex;
        // A parent must stand before its children, so that its globalTransform is already the one
        // for this time. A parent at (0, 10, 0) and a child moved by (5, 0, 0), both unrotated and
        // unscaled, give (5, 10, 0). A parent index of -1, or one not before i, makes the node a
        // root.
        node.globalTransform = parent >= 0 && parent < i ? nodes.at(parent).globalTransform * local : local;
        // A node whose id lies outside the palette only passes its transform on to its children.
        // offsetMatrix acts on a vertex first, bringing it into the bone's space before the pose
        // moves it.
        if (node.boneId >= 0 && node.boneId < palette.size())
            palette[node.boneId] = node.globalTransform * node.offsetMatrix;
    }
}
