/*
 * Turns a height picture and a colour picture into a cloud of points in stacked layers, and can
 * write such a cloud to a file. The caller first clears the alpha of background pixels and scales
 * the heights to 0..1; generatePointCloud then resamples both pictures to one grid and dithers the
 * grey tone into points, layer by layer. Each layer's heights pass through resolveCollision
 * together with those of the layer before, so the layers have to be built in order. The functions
 * keep no state between calls.
 */
#include "Voxtra.h"

#include <QDebug>
#include <QFile>

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ReliefAlgo {

// Clears only the alpha; the colour channels stay. The threshold is inclusive and counts in the
// mask's own units: with 10, a mask value of 10 is cleared and 11 is kept, for 8-bit and 16-bit
// masks alike. Another mask type, a size mismatch or an image that is not 8-bit with four channels
// leaves rgba untouched.
void removeBackground(cv::Mat &rgba, const cv::Mat &mask, int threshold)
{
    if (rgba.empty() || mask.empty() || rgba.size() != mask.size())
        return;
    if (rgba.type() != CV_8UC4)
        return;
    if (mask.type() == CV_8UC1) {
        for (int r = 0; r < rgba.rows; ++r) {
            const uchar *m = mask.ptr<uchar>(r);
            cv::Vec4b *p = rgba.ptr<cv::Vec4b>(r);
            for (int c = 0; c < rgba.cols; ++c)
                if (int(m[c]) <= threshold)
                    p[c][3] = 0;
        }
    } else if (mask.type() == CV_16UC1) {
        for (int r = 0; r < rgba.rows; ++r) {
            const ushort *m = mask.ptr<ushort>(r);
            cv::Vec4b *p = rgba.ptr<cv::Vec4b>(r);
            for (int c = 0; c < rgba.cols; ++c)
                if (int(m[c]) <= threshold)
                    p[c][3] = 0;
        }
    }
}

// Stretches the heights linearly to 0..1: with values from 50 to 200, 125 becomes 75 / 150 = 0.5.
// Colour input is read in OpenCV's BGR order.
cv::Mat processReliefHeight(const cv::Mat &image)
{
    if (image.empty())
        return cv::Mat();
    cv::Mat grey;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 4)
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
    else
        grey = image.clone();
    if (grey.depth() != CV_32F)
        grey.convertTo(grey, CV_32F);
    double lo = 0, hi = 0;
    cv::minMaxLoc(grey, &lo, &hi);
    // Subtract first: a combined scale-and-shift leaves rounding noise on a flat image.
    cv::Mat shifted, out;
    cv::subtract(grey, cv::Scalar(lo), shifted);
    // The tiny term keeps the divisor above zero: when hi equals lo, shifted is all zero and the
    // result is 0 everywhere instead of NaN.
    shifted.convertTo(out, CV_32F, 1.0 / (hi - lo + 1e-8));
    return out;
}

// Dither ranks, each from 0 to 63 occurring once. They are copied into a Mat of its own, so a
// caller that writes to the result cannot change the static table.
cv::Mat getBayer8x8()
{
    static const uchar table[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};
    cv::Mat m(8, 8, CV_8UC1);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            m.at<uchar>(r, c) = table[r][c];
    return m;
}

// Snaps a layer to multiples of step and lifts it where it would not clear the layer below. With
// step 0.5 and a highest neighbour below of 1.2 (level 2), a height of 1.3 is also level 2 and
// rises to 1.5, while 2.3 is level 4 and snaps down to 2.0.
cv::Mat resolveCollision(const cv::Mat &below, const cv::Mat &layer, double step)
{
    // The negated test also catches a NaN step. In all these cases the layer comes back unsnapped
    // and in its own type.
    if (below.empty() || layer.empty() || below.size() != layer.size() || !(step > 0))
        return layer.clone();
    cv::Mat b64, l64;
    below.convertTo(b64, CV_64F);
    layer.convertTo(l64, CV_64F);
    cv::Mat L(b64.size(), CV_64F);
    for (int r = 0; r < L.rows; ++r)
        for (int c = 0; c < L.cols; ++c)
            L.at<double>(r, c) = std::floor(b64.at<double>(r, c) / step);
    cv::Mat D(L.size(), CV_64F);
    for (int r = 0; r < L.rows; ++r)
        for (int c = 0; c < L.cols; ++c) {
            // The cell itself is always inside the grid, so the infinity never survives the
            // window. The window takes in the neighbours because odd layers are placed half a cell
            // off the even ones, between their points.
            double m = -std::numeric_limits<double>::infinity();
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr >= 0 && cc >= 0 && rr < L.rows && cc < L.cols)
                        m = std::max(m, L.at<double>(rr, cc));
                }
            D.at<double>(r, c) = m;
        }
    cv::Mat out(layer.size(), CV_32F);
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.cols; ++c) {
            const double q = std::floor(l64.at<double>(r, c) / step);
            const double d = D.at<double>(r, c);
            out.at<float>(r, c) = float(q <= d ? (d + 1) * step : q * step);
        }
    return out;
}

// The outputs all take the size of in0. Away from the border, each output pixel is the mean of
// four input pixels; at the top and left edge the replicated border stands in for the pixels
// outside.
void sampleShifted(const cv::Mat &in0, const cv::Mat &in1, const cv::Mat &in2, cv::Mat &out0, cv::Mat &out1,
                   cv::Mat &out2)
{
    const cv::Mat map = (cv::Mat_<double>(2, 3) << 1, 0, 0.5, 0, 1, 0.5);
    const cv::Size size = in0.size();
    // A forward map: output pixel x reads the input at x - 0.5, half a pixel up and to the left.
    auto warp = [&](const cv::Mat &in, cv::Mat &out) {
        if (in.empty()) {
            out = cv::Mat();
            return;
        }
        cv::warpAffine(in, out, map, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    };
    warp(in0, out0);
    warp(in1, out1);
    warp(in2, out2);
}

QList<Vertex> generatePointCloud(const cv::Mat &heightMap, const cv::Mat &rgba, unsigned int n, const QSize &size,
                                 float heightScale, float layerOffset, int layerCount, double layerStep,
                                 quint8 alphaThreshold)
{
    QList<Vertex> result;
    if (heightMap.empty() || rgba.empty() || n == 0 || size.width() <= 0 || rgba.type() != CV_8UC4)
        return result;
    // The product is formed in 64 bits, so a large n cannot wrap before the limits are tested.
    // With n = 4, a width of 50 and a map of 400 by 300 pixels, the grid is 200 by 150 samples and
    // a cell measures 0.25.
    const qint64 W64 = qint64(n) * size.width();
    const double aspect = double(heightMap.rows) / double(heightMap.cols);
    const qint64 H64 = qint64(aspect * double(W64));
    if (W64 <= 0 || H64 <= 0 || W64 > 65536 || H64 > 65536 || W64 * H64 > 64'000'000)
        return result;
    const int W = int(W64), H = int(H64);
    const double cell = double(size.width()) / double(W);
    cv::Mat height, colour, grey;
    cv::resize(heightMap, height, cv::Size(W, H), 0, 0, cv::INTER_LANCZOS4);
    cv::resize(rgba, colour, cv::Size(W, H), 0, 0, cv::INTER_LANCZOS4);
    // The first channel must be red here, unlike in processReliefHeight; the pipeline hands over
    // RGBA for this reason.
    cv::cvtColor(colour, grey, cv::COLOR_RGBA2GRAY);
    if (height.type() != CV_32FC1)
        height.convertTo(height, CV_32F);
    cv::Mat heightS, colourS, greyS;
    sampleShifted(height, colour, grey, heightS, colourS, greyS);
    // Lies far under ordinary heights, so the first layer is only snapped to the step and not
    // lifted.
    cv::Mat below(H, W, CV_32F, cv::Scalar(-9999.0));
    const cv::Mat bayer = getBayer8x8();
    // The factor is 255 / 64, which spreads ranks 0 to 63 over 0 to about 251. A grey of 0 passes
    // no threshold, 255 passes all 64, and 128 passes the 33 ranks from 0 to 32.
    float thresholds[8][8];
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            thresholds[r][c] = float(bayer.at<uchar>(r, c)) * 3.984375f;
    double offset = 0;
    for (int k = 0; k < layerCount; ++k, offset += double(layerOffset)) {
        const bool odd = k % 2 == 1;
        const cv::Mat &h = odd ? heightS : height;
        const cv::Mat &col = odd ? colourS : colour;
        const cv::Mat &g = odd ? greyS : grey;
        const double p = odd ? cell / 2 : 0.0;
        cv::Mat depth;
        h.convertTo(depth, CV_32F, double(heightScale), offset);
        // Lifting looks at every cell of the layer below, including cells where the dithering or
        // the alpha test drops the point. As each layer ends above the one before it, keeping just
        // the last layer in below is enough.
        depth = resolveCollision(below, depth, layerStep);
        below = depth;
        for (int r = 0; r < H; ++r) {
            const uchar *gr = g.ptr<uchar>(r);
            const cv::Vec4b *cr = col.ptr<cv::Vec4b>(r);
            const float *dr = depth.ptr<float>(r);
            for (int c = 0; c < W; ++c) {
                // In the second half of every 16 rows the pattern is shifted by four columns,
                // since the exclusive or swaps the halves of a tile. For r = 9 and c = 5 the
                // column becomes 5 ^ 4 = 1, so rank 16 applies and t is 63.75.
                const int tc = (r % 16 >= 8) ? ((c % 8) ^ 4) : (c % 8);
                const float t = thresholds[r % 8][tc];
                // The alpha test is strict, so a sample with alpha 0 is dropped even when
                // alphaThreshold is 0.
                if (!(float(gr[c]) > t) || !(cr[c][3] > alphaThreshold))
                    continue;
                Vertex v;
                // Height goes to y, and rows run towards negative z; the pipeline swaps these axes
                // afterwards.
                v.x = float(c * cell + p);
                v.y = dr[c];
                v.z = float(-p - r * cell);
                v.r = cr[c][0];
                v.g = cr[c][1];
                v.b = cr[c][2];
                v.a = cr[c][3];
                result.append(v);
            }
        }
        qDebug() << "Layer" << k << "done. Points:" << result.size();
    }
    return result;
}

// Writes the positions as point primitives in binary glTF; the colours of the points are not
// passed on. Returns false for an empty list or when the exporter fails.
bool exportGLB(const QList<Vertex> &points, const QString &path)
{
    if (points.isEmpty())
        return false;
    // The scene owns everything attached to it and frees it in its destructor, so nodes, meshes,
    // materials and arrays must come from new and must not be deleted here.
    aiScene scene;
    scene.mRootNode = new aiNode();
    scene.mRootNode->mNumMeshes = 1;
    scene.mRootNode->mMeshes = new unsigned int[1]{0};
    scene.mNumMeshes = 1;
    scene.mMeshes = new aiMesh *[1];
    aiMesh *mesh = new aiMesh();
    scene.mMeshes[0] = mesh;
    scene.mNumMaterials = 1;
    scene.mMaterials = new aiMaterial *[1]{new aiMaterial()};
    mesh->mMaterialIndex = 0;
    mesh->mPrimitiveTypes = aiPrimitiveType_POINT;
    const unsigned int n = unsigned(points.size());
    mesh->mNumVertices = n;
    mesh->mVertices = new aiVector3D[n];
    mesh->mNumFaces = n;
    mesh->mFaces = new aiFace[n];
    for (unsigned int i = 0; i < n; ++i) {
        mesh->mVertices[i] = aiVector3D(points[i].x, points[i].y, points[i].z);
        // A point primitive is a face with a single index, so there are as many faces as vertices.
        mesh->mFaces[i].mNumIndices = 1;
        mesh->mFaces[i].mIndices = new unsigned int[1]{i};
    }
    Assimp::Exporter exporter;
    const aiReturn ok = exporter.Export(&scene, "glb2", path.toUtf8().constData(), 0);
    if (ok != aiReturn_SUCCESS)
        qWarning() << "algo.cpp/ReliefAlgo.cpp exportGLB:" << path << exporter.GetErrorString();
    return ok == aiReturn_SUCCESS;
}

} // namespace ReliefAlgo
