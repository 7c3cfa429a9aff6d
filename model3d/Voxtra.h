/*
 * Declares the records and entry points through which meshes and relief images become ordered
 * point layers. Input is bundled in extractionParams or ReliefReconstructParams and handed to a
 * QObject, which reports progress and results through signals instead of return values. The free
 * functions beneath are the single steps; some return new lists, others rewrite the list they are
 * given, and the signature tells which. Slicing and ordering results are nested lists of Vertex,
 * turned into the same nesting of 2D points for the receiver. All runs share one process-wide stop
 * flag, and each run object also tracks its own runs.
 */
#pragma once

// The 3D library as other deliverables see it: the mesh records, the slicing, sampling, layering
// and ordering algorithms, the extraction and relief runs on worker threads, and the cancel flag.

#include "VoxtraExport.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <atomic>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <mutex>
#include <queue>
#include <utility>
#include <vector>

namespace cv {
// Named only, so that users of the header need no OpenCV headers; code that calls a function
// taking or returning a cv::Mat must include them itself.
class Mat;
}

// ---------------------------------------------------------------------------------------------
// Mesh records

VOXTRA_EXPORT bool IsEqual(float a, float b, int maxUlps);

// One point with all its attributes, copied by value through layers and contours. Lists of it are
// heavy, so pass them by reference where no copy is needed.
struct VOXTRA_EXPORT Vertex
{
    QVector3D position;
    QVector3D normal;
    // Starts at 0, 0, 0, 0, which is transparent black; a vertex that is meant to show needs a
    // colour set.
    QVector4D color;
    QVector2D texCoords;
    QVector3D tangent;
    QVector3D bitangent;
    qint32 boneIds[4] = {0, 0, 0, 0};
    float boneWeights[4] = {0, 0, 0, 0};
    qint32 materialIndex = 0;
    float hasBone = 0;
    // Copies of a vertex share these two ends, so a change through one copy shows in the others.
    // Two vertices that hold each other this way would never be freed.
    std::shared_ptr<Vertex> sideEnd;
    std::shared_ptr<Vertex> sideStart;

    bool operator==(const Vertex &other) const;
    // Sorting and ordered containers need a strict weak ordering from this operator; a change to
    // it must keep that.
    bool operator<(const Vertex &other) const;
};

// Holds full copies of its end points, so moving a mesh vertex later does not move the edges made
// from it.
struct VOXTRA_EXPORT Edge
{
    Vertex first;
    Vertex second;
    QVector3D planeNormal;

    bool operator==(const Edge &other) const;
    bool operator<(const Edge &other) const;
    // Has to agree with operator==: two edges that compare equal must give the same hash, or a
    // hash container would keep both.
    quint32 hash() const;
};

// Found by QHash and QSet through argument-dependent lookup, which is what lets an Edge serve as a
// key.
VOXTRA_EXPORT size_t qHash(const Edge &edge, size_t seed = 0);

// The QVector4D members start at 1, 1, 1, 1, unlike the colour of a Vertex. The normal starts at
// zero and is a stored value: changing the positions does not update it.
struct VOXTRA_EXPORT Triangle
{
    QVector3D p0, p1, p2;
    QVector4D c0{1, 1, 1, 1}, c1{1, 1, 1, 1}, c2{1, 1, 1, 1};
    QVector3D normal;
};

using Layers = QList<QList<QList<Vertex>>>;
using Stacks = QList<QList<QList<QPointF>>>;

// Works on the caller's list itself; keep a copy if the full list is still needed.
VOXTRA_EXPORT void removeDuplicates(QList<QVector3D> &points, float tolerance);
VOXTRA_EXPORT void g0(const Triangle &triangle, const QVector3D &n, float d, Edge &edge);
VOXTRA_EXPORT QList<Triangle> h0(const QList<Triangle> &triangles, const QVector3D &n, float d);
VOXTRA_EXPORT void h1(const QList<Triangle> &triangles, const QVector3D &n, float d, QList<Edge> &edges);
VOXTRA_EXPORT void h2(const QList<Edge> &edges, QList<QList<Vertex>> &contours);

// ---------------------------------------------------------------------------------------------
// Cancelling. The flag stops every running algorithm; each run also has a token of its own, so a
// window stops only its runs and a stop given before a request never cancels it. The flag goes
// back to false once no run is active.

class VOXTRA_EXPORT StopSignal
{
public:
    bool load() const;
    void store(bool value);
    // The new value is set and the old one handed back in one call, so a caller can tell whether
    // it was the one that changed the flag.
    bool exchange(bool value);
    // Makes g_stop_signal = true go through store() like any explicit call, so there is no second
    // way of writing the flag.
    StopSignal &operator=(bool value)
    {
        store(value);
        return *this;
    }
    // Lets the signal stand directly in a condition; each such test is a fresh load().
    operator bool() const { return load(); }

private:
    // The named struct may reach m_flag directly, without going through store() or exchange().
    friend struct StopSignalAccess;
    // Atomic because worker threads read it while another thread sets it. It also makes the class
    // non-copyable.
    std::atomic<bool> m_flag{false};
};

// Declared here and defined once, so the library and its users look at the same object.
VOXTRA_EXPORT extern StopSignal g_stop_signal;

// ---------------------------------------------------------------------------------------------
// Slice planning

using ProjectedEdge = std::pair<std::pair<float, float>, Edge>; // ((high, low), edge)

class VOXTRA_EXPORT ModelSlicesProducer
{
public:
    // Starts as an empty range, the maximum below the minimum, so the first projection replaces
    // both: 2.5 gives 2.5 and 2.5. Starting at 0 would wrongly pull 0 into the range of a model
    // lying wholly on one side.
    float maxProjection = -FLT_MAX;
    float minProjection = FLT_MAX;

    // Needs the producer non-const, like the other methods, so threads working at the same time
    // should each have a producer of their own.
    QList<ProjectedEdge> preprocessModelDataAlongDirection(const QList<Edge> &edges, const QVector3D &direction);
    // The same list written into entries, which is cleared first and keeps its storage.
    void preprocessModelDataAlongDirection(const QList<Edge> &edges, const QVector3D &direction,
                                           QList<ProjectedEdge> &entries);
    // Takes the entries made by preprocessModelDataAlongDirection(), with spans measured along
    // that direction; positions are only comparable with entries of the same direction.
    void generateSlicesLambda(const QList<ProjectedEdge> &entries, float stride, QList<float> &out);
    void generateShownVertices(const QList<ProjectedEdge> &entries, const QVector3D &n, float stride,
                               QList<Vertex> &outVertices, QList<qint64> &outCounts, QList<float> &outPositions);
};

// A plane at position can cut only edges whose span contains it: the span (3, 1) is cut at 2 but
// not at 4. The result is plain edges without their spans, in the form intersectEdgesWithPlane()
// accepts.
VOXTRA_EXPORT QList<Edge> binarySiftPartitions(const QList<ProjectedEdge> &entries, float position);
VOXTRA_EXPORT QList<Vertex> intersectEdgesWithPlane(const QList<Edge> &edges, const QVector3D &n, float d);
VOXTRA_EXPORT int calculateInsertCount(int count);
// Rewrites positions in place, so indices into the list taken before the call may no longer fit.
VOXTRA_EXPORT void insertSlicesBasedOnCounts(QList<float> &positions, const QList<int> &counts, float minGap);
VOXTRA_EXPORT void loadAdaptiveSamplingPoints(const QString &path, QList<float> &positions, QList<qint64> &addedIndices);

// ---------------------------------------------------------------------------------------------
// Model attributes and slice-layer jobs

class VOXTRA_EXPORT ModelAttributesCalculator
{
public:
    static QVector3D calModelCentroid(const QList<Triangle> &triangles);
    static QVector3D calModelInitPhaseNorm(const QList<Triangle> &triangles);
    // Returns double while sqr() and dist2() work in float, so a sum over many triangles should be
    // kept in double too.
    static double ComputeTriangleArea3D(const QVector3D &a, const QVector3D &b, const QVector3D &c);
    static float sqr(float x) { return x * x; }
    static float dist2(const QVector3D &a, const QVector3D &b);
};

// Array parameters are passed as pointers and none is const: the input matrix can be overwritten
// as well, so keep a copy if it is needed afterwards.
VOXTRA_EXPORT void jacobiEigenDecomposition(float A[3][3], float eigenvalues[3], float eigenvectors[3][3]);
VOXTRA_EXPORT QVector3D projectVertexToCylinder(const QVector3D &position, const QVector4D &color,
                                                const QVector3D &axisPoint, const QVector3D &direction,
                                                float displacement, const QVector3D &normal);
VOXTRA_EXPORT float job0(const Vertex &vertex);
// Leaves its inputs alone and returns new lists, unlike job2(), which changes the layers it is
// given.
VOXTRA_EXPORT std::pair<QList<Triangle>, QList<Edge>> job1(const QList<Triangle> &triangles, const QList<Edge> &edges,
                                                           const QVector3D &axisPoint, const QVector3D &direction,
                                                           float displacement, float unused);
VOXTRA_EXPORT void job2(Layers &layers, const QVector3D &axisPoint, const QVector3D &direction, float displacement,
                        float unused);

// ---------------------------------------------------------------------------------------------
// Point orderings

struct VOXTRA_EXPORT KDNode
{
    // Refers to a position in the tree's point list; the node holds no copy of the point.
    int index = 0;
    int axis = 0;
    // Each node owns its children, so dropping the root frees the whole tree.
    std::unique_ptr<KDNode> left;
    std::unique_ptr<KDNode> right;
    // Not owning, since ownership in both directions would be a cycle; null at the root. It allows
    // a walk from a node up to the root.
    KDNode *parent = nullptr;
    // Five points with two visited give 3; at 0 nothing below this node can be a result.
    int unvisited = 0; // points of this subtree not yet marked visited
    // A box farther from the query than the worst candidate held cannot improve a full result, so
    // its subtree can be passed over.
    float boxMin[3] = {0, 0, 0}; // bounds of the subtree's points
    float boxMax[3] = {0, 0, 0};
};

struct VOXTRA_EXPORT Candidate
{
    float distance = 0;
    int index = 0;
    // std::priority_queue keeps the largest element on top, so the top is the worst candidate.
    // With distances 1, 4 and 2 held, a point at 3 replaces the 4. Turning the comparison round
    // would throw away the nearest points instead.
    bool operator<(const Candidate &other) const { return distance < other.distance; }
};

class VOXTRA_EXPORT KDTree
{
public:
    explicit KDTree(const QList<Vertex> &points);
    ~KDTree();
    // A copy would need new nodes, parent links and a new m_nodeOf table, as all of them point
    // into this tree.
    KDTree(const KDTree &) = delete;
    KDTree &operator=(const KDTree &) = delete;

    // The index list is taken by non-const reference, so its order may differ after the call.
    std::unique_ptr<KDNode> buildTree(std::vector<int> &indices, int depth);
    // The visited flags belong to the caller, while the unvisited counts live in the nodes.
    // Whoever sets a flag should call markVisited() for the same index, or finished subtrees are
    // still searched. The queue collects the candidates and should be empty at the start of a new
    // query.
    void searchKNearest(const KDNode *node, const QVector3D &query, const QList<bool> &visited, int k,
                        std::priority_queue<Candidate> &queue) const;
    // Lets searches skip subtrees whose points have all been visited.
    void markVisited(int index);

    // Borrowed from the caller: the list must outlive the tree and keep its order and positions
    // while the tree is in use.
    const QList<Vertex> *pointList = nullptr;
    std::unique_ptr<KDNode> root;

private:
    // Works on a stretch of one index array, so the recursion need not copy index lists; the
    // parent is passed down for the back link.
    std::unique_ptr<KDNode> build(int *begin, int *end, int depth, KDNode *parent);
    // Leads from a point index straight to its node. The pointers hold as long as the tree, since
    // nodes owned by unique_ptr do not move.
    std::vector<KDNode *> m_nodeOf;
};

// This and the next three orderings return a new list and leave the input alone; the reorder and
// optimize functions further down change theirs in place.
VOXTRA_EXPORT QList<Vertex> nearestNeighborOrdering(const QList<Vertex> &points);
VOXTRA_EXPORT QList<Vertex> fastNearestNeighborOrdering(const QList<Vertex> &points, float cellSize);
VOXTRA_EXPORT QList<Vertex> chunkedParallelNN(const QList<Vertex> &points, int chunkSize);
VOXTRA_EXPORT QList<Vertex> kdTreeNearestNeighborOrdering(const QList<Vertex> &points, const QVector3D &startPoint);

// Each field has a default, so a caller sets only what differs before passing it to
// analyzeSliceDistribution().
struct VOXTRA_EXPORT AnalysisConfig
{
    bool adaptiveGrid = true;
    float cellScale = 1.5f;
    qint32 fixedGridSize = 20;
    float occupancyThreshold = 0.45f;
    qint32 minPoints = 50;
};

// A default-constructed result reads as an empty, not dense slice with its centroid at the origin.
struct VOXTRA_EXPORT SliceDistribution
{
    float fillRatio = 0;
    float aspectRatio = 0;
    bool isDense = false;
    QVector3D centroid;
};

VOXTRA_EXPORT QList<Vertex> gridSingleDirectionOrdering(const QList<Vertex> &points, const QVector3D &uAxis,
                                                        const QVector3D &vAxis, const QVector3D &startPoint,
                                                        bool forward);
VOXTRA_EXPORT QList<Vertex> gridZigZagOrdering(const QList<Vertex> &points, const QVector3D &uAxis,
                                               const QVector3D &vAxis, const QVector3D &startPoint);
VOXTRA_EXPORT QList<Vertex> gridNearestNeighborOrdering(const QList<Vertex> &points, const QVector3D &uAxis,
                                                        const QVector3D &vAxis, const QVector3D &startPoint);
VOXTRA_EXPORT SliceDistribution analyzeSliceDistribution(const QList<Vertex> &points, const QVector3D &uAxis,
                                                         const QVector3D &vAxis, const AnalysisConfig &config);
// The start point comes before the axes here, whereas the grid orderings take it last. All three
// are QVector3D, so swapped arguments compile without a warning.
VOXTRA_EXPORT QList<Vertex> adaptiveNearestNeighbor(const QList<Vertex> &points, const QVector3D &startPoint,
                                                    const QVector3D &axis1, const QVector3D &axis2);

// Takes a single contour; for whole layers the caller loops over the nesting.
VOXTRA_EXPORT void reorderPointsScanline(QList<Vertex> &contour);
VOXTRA_EXPORT void reorderPointsBidirectionalScanline(QList<Vertex> &contour);
VOXTRA_EXPORT void reorderPointsGridScan(QList<Vertex> &contour);
VOXTRA_EXPORT void optimizeContourOrder(QList<Vertex> &contour);
VOXTRA_EXPORT void optimizeContourOrderWithColor(QList<Vertex> &contour);

// ---------------------------------------------------------------------------------------------
// Layer jobs

VOXTRA_EXPORT void job3(Layers &pointLayers, const QVector3D &sliceDirection, QList<float> &layerSpacings,
                        const QVector3D &uAxis, const QVector3D &vAxis, float scaleFactor, float layerTolerance);
// Layers and spacings are both changed in place. They describe the same layers, so code that adds
// or drops entries in one has to keep the other in step.
VOXTRA_EXPORT void reserveJob(Layers &pointLayers, const QVector3D &sliceDirection, QList<float> &layerSpacings,
                              const QVector3D &uAxis, const QVector3D &vAxis, float layerTolerance);
// Has the same parameter types as reserveJob(), but the last number is a thickness and not a
// tolerance; the compiler cannot catch a mix-up.
VOXTRA_EXPORT void job4(Layers &pointLayers, const QVector3D &sliceDirection, QList<float> &layerSpacings,
                        const QVector3D &uAxis, const QVector3D &vAxis, float layerThickness);

// ---------------------------------------------------------------------------------------------
// Surface sampling and normals (the estimators over the k-d tree are internal)

struct VOXTRA_EXPORT Mat3
{
    float m[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// The count grows with the inverse square of the spacing: an area of 100 at spacing 0.01 gives
// about 1,000,000 points, and half the spacing four times as many.
VOXTRA_EXPORT void samplePointsOnMesh(const QList<Triangle> &triangles, float spacing, QList<Vertex> &out);
VOXTRA_EXPORT QList<Vertex> incrassationKD_noEigen(const QList<Vertex> &points, int k, int layers);
VOXTRA_EXPORT QVector3D smallestEigenVec(const Mat3 &matrix);

// ---------------------------------------------------------------------------------------------
// Contour intensity processing

namespace ContourProcessing {

// A fixed underlying type: a mode read from elsewhere may hold any int, and such a mode has no intensity.
enum InterpolationMode : int { Gray16 = 0, HsvValue16 = 1, Hybrid = 2 };

struct VOXTRA_EXPORT ProcessingParams
{
    // The middle of the 16-bit range 0 to 65535.
    quint16 threshold = 32768;
    bool invert = false;
    int baseInterpolationCount = 0;
    float distanceWeight = 1;
    float intensityWeight = 1;
    InterpolationMode mode = Gray16;
};

// The maxima and means stay 0 when there is nothing to measure, so code that divides by one of
// them must check for 0 first.
struct VOXTRA_EXPORT GlobalStats
{
    int groupCount = 0;
    int contourCount = 0;
    int vertexCount = 0;
    quint16 maxGray16 = 0;
    quint16 maxValue16 = 0;
    quint16 maxIntensity = 0;
    float maxSegmentLength = 0;
    float meanSegmentLength = 0;
    float segmentLengthStdDev = 0;
    int segmentCount = 0;
    // Intensity maxima of different modes are not comparable, so statistics belong with parameters
    // of the same mode.
    InterpolationMode mode = Gray16;
};

// Passed by reference into processSingleContour(), which lets one record gather the counts of many
// contours.
struct VOXTRA_EXPORT ProcessingStats
{
    int inputPoints = 0;
    int processedPoints = 0;
    int removedPoints = 0;
    int insertedPoints = 0;
    int lowPoints = 0;
    int highPoints = 0;
};

// Flattening loses the nesting; the start lists and counts keep the boundaries of groups and
// contours.
struct VOXTRA_EXPORT VertexConversionResult
{
    QList<Vertex> vertices;
    QList<int> groupStarts;
    QList<int> contourStarts;
    int groupCount = 0;
    int contourCount = 0;
};

class VOXTRA_EXPORT ColorUtils
{
public:
    static quint16 rgbaToGray16(const QVector4D &color);
    static quint16 rgbaToHSV_V_16bit(const QVector4D &color);
    static float rgbaToLAB_L(const QVector4D &color);
    // Hue, saturation and value come back through the last three references, so the caller
    // provides the variables.
    static void rgbToHSV(float r, float g, float b, float &h, float &s, float &v);
    static QVector4D binaryToRGBA(quint16 value);
};

class VOXTRA_EXPORT MathUtils
{
public:
    static float distance3D(const QVector3D &a, const QVector3D &b);
    static QVector3D interpolatePoints(const QVector3D &a, const QVector3D &b, float t);
};

// processContours() is the one method that is neither const nor static, so it alone can update the
// two public records. The single-contour step gets its statistics and counters as arguments
// instead, which allows separate counters for each thread.
class VOXTRA_EXPORT ContourProcessor
{
public:
    GlobalStats globalStats;
    ProcessingStats processingStats;

    quint16 rgbaToGray16(const QVector4D &color) const;
    quint16 rgbaToHSV_V_16bit(const QVector4D &color) const;
    quint16 rgbaToHybridIntensity(const QVector4D &color) const;
    float rgbaToLAB_L_float(const QVector4D &color) const;
    // The mode is fixed at compile time, so a loop over many vertices chooses once outside and not
    // per point. The body has to stay in the header for callers to instantiate it.
    template<InterpolationMode Mode>
    quint16 calculateIntensity(const QVector4D &color) const
    {
        // Branches not taken are discarded at compile time; whatever is neither Gray16 nor
        // HsvValue16 ends in the hybrid case.
        if constexpr (Mode == Gray16)
            return rgbaToGray16(color);
        else if constexpr (Mode == HsvValue16)
            return rgbaToHSV_V_16bit(color);
        else
            return rgbaToHybridIntensity(color);
    }
    quint16 gray16ToBinary(quint16 value, quint16 threshold, bool invert) const;
    int calculateInterpolationCount(float length, quint16 intensity, float referenceLength,
                                    quint16 referenceIntensity, int baseCount, float lengthWeight,
                                    float intensityWeight) const;
    // The lists run in parallel, entry i of each describing the same point, so they need equal
    // lengths. The same holds for removeLowIntensityPoints().
    QList<std::pair<QVector3D, quint16>> insertPointsForHighIntensity(const QList<QVector3D> &points,
                                                                      const QList<quint16> &binary,
                                                                      const QList<quint16> &intensities,
                                                                      const GlobalStats &stats,
                                                                      const ProcessingParams &params) const;
    QList<std::pair<QVector3D, quint16>> removeLowIntensityPoints(const QList<QVector3D> &points,
                                                                  const QList<quint16> &binary) const;
    QList<Vertex> processSingleContour(const QList<Vertex> &contour, const GlobalStats &stats,
                                       const ProcessingParams &params, ProcessingStats &counters) const;
    // Static and run over all groups, because the references for interpolation are maxima of the
    // whole model: processSingleContour() takes the finished result.
    static GlobalStats calculateGlobalStats(const Layers &groups, InterpolationMode mode);
    Layers processContours(const Layers &groups, const ProcessingParams &params);
    static VertexConversionResult convertToFlatVertices(const Layers &groups);
    // Keeps the three levels of nesting while each 3D vertex becomes a 2D point, which is why two
    // axes are needed.
    static Stacks convertToStacksFormation(const Layers &groups, const QVector3D &u, const QVector3D &v);
};

} // namespace ContourProcessing

// ---------------------------------------------------------------------------------------------
// Extraction runs

enum ModelType : quint8 { PointCloudModel = 0, MeshModel = 1 };

// Carries all of a request by value. The Qt lists share their data until written to, so handing
// the record to another thread does not copy the mesh.
struct VOXTRA_EXPORT extractionParams
{
    ModelType modelType = MeshModel;
    bool textured = false;
    QList<Triangle> triangles;
    QList<Edge> edges;
    // Starts with one empty inner list, so the first entry can be used at once; isEmpty() on the
    // outer list is false even without points.
    QList<QList<Vertex>> vertices{QList<Vertex>()};
    QVector3D viewDirection;
    QVector3D rightAxis;
    QVector3D upAxis;
    float uniformScaleCoefficient = 1.0f;
    float mergeCoefficient = 0.001f;
    float untexturedDensity = 3238.67f;
    qint32 untexturedThickeningLayers = 1;
    float texturedDensity = 4488.21f;
    float texturedSparseness = 738.458f;
    // A whole number, while engraveParams holds a float: a plain conversion of its default 19.45
    // cuts the fraction and gives 19.
    qint16 densityThreshold = 19;
};

// Only declared here. A unique_ptr can delete it only where the type is complete, so the
// destructors of both run classes must be defined in a source file that knows it.
struct RunTracker;

class VOXTRA_EXPORT ModelAlgoManager : public QObject
{
    Q_OBJECT
public:
    ModelAlgoManager();
    ~ModelAlgoManager() override;

    // Largest expected sample count (total area ÷ spacing²) a run accepts.
    void setSampleLimit(double limit);
    double sampleLimit() const;
    // Stops this manager's runs only (the flag stops everyone's).
    void stopRuns();
    // Blocks until every run started by this manager has ended.
    void waitForRuns();

signals:
    void sendProcessedContours(const QList<QList<Vertex>> &processed_contours);
    // The type is spelled out instead of using Stacks; string-based connections compare the type
    // names as text, so a slot connected that way has to spell it alike.
    void sendAllContours(const QList<QList<QList<QPointF>>> &all_contours, float stride, const QList<float> &spaces);
    void sendAlgoProgress(const QString &algo_name, int progress_value);

public slots:
    // The outcome arrives through the signals, so connect them before calling.
    void extractModelContours(const extractionParams &param);

private:
    void processPointCloudWithTexture();
    void extractContoursWithTexture(const extractionParams &param);
    void extractContoursWithoutTexture(const extractionParams &param);
    void answerEmpty(const QString &reason);

    std::unique_ptr<RunTracker> m_runs;
    // With an area of 3000, a spacing of 0.01 gives 3000 / 0.0001 = 3e7 and just reaches the
    // limit; 0.005 gives 1.2e8 and exceeds it.
    double m_sampleLimit = 3e7;
};

// ---------------------------------------------------------------------------------------------
// Relief reconstruction

struct VOXTRA_EXPORT ReliefReconstructParams
{
    QByteArray colorImage;
    QByteArray depthImage;
    // Width and height start at 0 and have no useful default: the caller must set them, while the
    // scales and the layer count start at 1.
    float width = 0;
    float height = 0;
    float heightScale = 1;
    float samplesPerUnit = 1;
    int layerCount = 1;
    float layerStep = 1;
    quint8 alphaThreshold = 0;
};

namespace ReliefAlgo {

// Not the global Vertex: inside this namespace the plain name means this small record of three
// floats and four colour bytes. Code outside must qualify it, and the two do not convert into each
// other.
struct VOXTRA_EXPORT Vertex
{
    float x = 0, y = 0, z = 0;
    quint8 r = 0, g = 0, b = 0, a = 0;
};

// Changes the image in place. Copies of a cv::Mat share their pixels, so others that refer to the
// same buffer see the change; clone it first if the original is needed.
VOXTRA_EXPORT void removeBackground(cv::Mat &rgba, const cv::Mat &mask, int threshold);
VOXTRA_EXPORT cv::Mat processReliefHeight(const cv::Mat &image);
// A Bayer matrix holds 64 thresholds for ordered dithering, repeated over the image in tiles of 8
// by 8.
VOXTRA_EXPORT cv::Mat getBayer8x8();
VOXTRA_EXPORT cv::Mat resolveCollision(const cv::Mat &below, const cv::Mat &layer, double step);
VOXTRA_EXPORT void sampleShifted(const cv::Mat &in0, const cv::Mat &in1, const cv::Mat &in2, cv::Mat &out0,
                                 cv::Mat &out1, cv::Mat &out2);
// The points returned are the small records of this namespace, the type exportGLB() takes.
VOXTRA_EXPORT QList<Vertex> generatePointCloud(const cv::Mat &heightMap, const cv::Mat &rgba, unsigned int n,
                                               const QSize &size, float heightScale, float layerOffset,
                                               int layerCount, double layerStep, quint8 alphaThreshold);
VOXTRA_EXPORT bool exportGLB(const QList<Vertex> &points, const QString &path);

} // namespace ReliefAlgo

class VOXTRA_EXPORT ReliefReconstructPipeline : public QObject
{
    Q_OBJECT
public:
    ReliefReconstructPipeline();
    ~ReliefReconstructPipeline() override;

    // Returns nothing: results and progress come through the signals, as with ModelAlgoManager.
    void run(const ReliefReconstructParams &params);
    void stopRuns();
    void waitForRuns();

signals:
    // Carries the global Vertex, since the class stands outside ReliefAlgo.
    void sendProcessedContours(const QList<QList<Vertex>> &processed_contours);
    // Has the same parameters as ModelAlgoManager::sendAllContours, so one slot can serve both
    // kinds of run.
    void sendReliefData(const QList<QList<QList<QPointF>>> &all_contours, float stride, const QList<float> &spaces);
    void sendAlgoProgress(const QString &algo_name, int progress_value);

private:
    std::unique_ptr<RunTracker> m_runs;
};

// Registers the global types for QVariant and for signals queued between threads. The macro must
// stand at global scope after the full definitions; lists of a registered type are covered by Qt
// itself.
Q_DECLARE_METATYPE(Vertex)
Q_DECLARE_METATYPE(extractionParams)
Q_DECLARE_METATYPE(ModelAlgoManager *)

#include "Domain.h"
