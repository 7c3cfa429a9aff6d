#pragma once

#include "Voxtra.h"

#include <nanoflann.hpp>

#include <vector>

// The data set behind the k-d tree: positions in input order, so a tree index is a list index.
struct PointCloud
{
    struct Point
    {
        float x, y, z;
    };
    std::vector<Point> points;

    size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(size_t i, size_t d) const
    {
        return d == 0 ? points[i].x : (d == 1 ? points[i].y : points[i].z);
    }
    template<class BBOX>
    bool kdtree_get_bbox(BBOX &) const
    {
        return false;
    }
};

using PointCloudTree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointCloud>, PointCloud, 3, size_t>;

// nanoflann 1.4 names its search options SearchParams (later releases: SearchParameters).
using KnnSearchParameters = nanoflann::SearchParams;

QVector3D computeNormal_WeightedDirection(const PointCloudTree &tree, const PointCloud &cloud, const QVector3D &query,
                                          int k);
QVector3D computeNormal_FarthestDirection(const PointCloudTree &tree, const PointCloud &cloud, const QVector3D &query,
                                          int k);
QVector3D computeNormal_PCA_noEigen(const PointCloudTree &tree, const PointCloud &cloud, const QVector3D &query,
                                    int k);
