// The edge matcher's rescoring and defect check: a hit's patch against the template, the half-turn
// ambiguity.

#include "EdgeMatchStages.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <cstring>
#include <limits>

#include <opencv2/imgcodecs.hpp>

using namespace edgematch;

void EdgeTemplateMatcher::compareWithTemplate(const cv::Mat &patch8, const cv::Mat &templ8, float maxDefectRatio,
                                              double &ratio, double &allowed)
{
    compareWithReference(patch8, DefectReference(templ8), maxDefectRatio, ratio, allowed);
}

void EdgeTemplateMatcher::compareWithReference(const cv::Mat &patch8, const DefectReference &ref, float maxDefectRatio,
                                               double &ratio, double &allowed)
{
    CV_Assert(patch8.type() == CV_8UC1 && patch8.size() == ref.t8.size());
    const cv::Size box = ref.box;
    const int rows = patch8.rows, cols = patch8.cols;
    const double pixels = static_cast<double>(rows) * cols;
    // The mean of the patch's grey levels, as cv::mean works it out (exact sums of integers).
    double sum8 = 0.0;
    for (int y = 0; y < rows; ++y) {
        const uint8_t *p = patch8.ptr<uint8_t>(y);
        long long rowSum = 0;
        for (int x = 0; x < cols; ++x)
            rowSum += p[x];
        sum8 += static_cast<double>(rowSum);
    }
    const double meanW = pixels > 0 ? sum8 * (1.0 / pixels) : 0.0;
    // A patch of less contrast than the template (a fainter print, dimmer light) is carried over to
    // the template's grey levels by the least-squares fit of the template on it: it is the same part.
    // A blank or blotted area varies little and hardly moves the fit, so it still differs. A patch
    // of more contrast is compared as it is.
    cv::Mat w(rows, cols, CV_32F), cw(rows, cols, CV_32F);
    const float shift = static_cast<float>(-meanW);
    for (int y = 0; y < rows; ++y) {
        const uint8_t *p = patch8.ptr<uint8_t>(y);
        float *wr = w.ptr<float>(y), *cr = cw.ptr<float>(y);
        for (int x = 0; x < cols; ++x) {
            wr[x] = static_cast<float>(p[x]);
            cr[x] = wr[x] + shift;
        }
    }
    {
        const double varW = cw.dot(cw);
        const double gain = varW > 1e-6 ? cw.dot(ref.tCentred) / varW : 1.0;
        if (gain > 1.0) {
            const double a = std::min(gain, kMaxDefectGain);
            w.convertTo(w, CV_32F, a, ref.meanT - a * meanW);
        }
    }
    // The grey term: the local deviations' difference in units of their spreads (both box filtered);
    // the edge term: the Sobel magnitudes' difference in units of the template's strongest edge.
    // Both on fixed scales: a full local inversion (dW = -dT) gives a grey term of 2, and scaling
    // each by its own maximum would blow the resampling noise of a clean copy up to full differences.
    // The filters are OpenCV's; the pixel-wise steps are worked out in one pass, each rounded as the
    // matrix operations round it (the products of the magnitude and the weighted sum fused), so the
    // count is the same to the pixel.
    cv::Mat wMean, dW(rows, cols, CV_32F), dW2(rows, cols, CV_32F), sW, wx, wy;
    cv::boxFilter(w, wMean, CV_32F, box);
    for (int y = 0; y < rows; ++y) {
        const float *wr = w.ptr<float>(y), *mr = wMean.ptr<float>(y);
        float *dr = dW.ptr<float>(y), *d2 = dW2.ptr<float>(y);
        for (int x = 0; x < cols; ++x) {
            dr[x] = wr[x] - mr[x];
            d2[x] = dr[x] * dr[x];
        }
    }
    cv::boxFilter(dW2, sW, CV_32F, box);
    cv::Sobel(w, wx, CV_32F, 1, 0, 3);
    cv::Sobel(w, wy, CV_32F, 0, 1, 3);
    const float toEdge = ref.maxT > 1e-6 ? static_cast<float>(1.0 / ref.maxT) : 1.0f;
    // The outermost ring of pixels compares the part's outline with whatever surrounds the copy, a
    // fraction of a pixel off: on a small template's few pixels that alone exceeded the share. It is
    // left out of the count where an inside remains.
    const bool inside = cols > 2 && rows > 2;
    const int y0 = inside ? 1 : 0, y1 = inside ? rows - 1 : rows, x0 = inside ? 1 : 0, x1 = inside ? cols - 1 : cols;
    long long over = 0;
    for (int y = y0; y < y1; ++y) {
        const float *dr = dW.ptr<float>(y), *sr = sW.ptr<float>(y), *xr = wx.ptr<float>(y), *yr = wy.ptr<float>(y);
        const float *dT = ref.dT.ptr<float>(y), *sT = ref.sT.ptr<float>(y), *mT = ref.mT.ptr<float>(y);
        for (int x = x0; x < x1; ++x) {
            const float spreadW = std::sqrt(sr[x]) + 1.0f;
            float g = std::fabs(dr[x] - dT[x]) / (0.5f * (spreadW + sT[x]));
            const float magnitude = std::sqrt(std::fma(xr[x], xr[x], yr[x] * yr[x]));
            float e = std::fabs(magnitude - mT[x]);
            if (ref.maxT > 1e-6)
                e *= toEdge;
            e = std::min(e, 1.0f);
            g = std::min(g * 0.5f, 1.0f);
            const float combined = std::fma(g, 0.35f, e * 0.65f);
            over += combined > 0.35f ? 1 : 0;
        }
    }
    ratio = static_cast<double>(over) / (static_cast<double>(y1 - y0) * (x1 - x0));
    const double brightness = std::fabs(meanW - ref.meanT8) / 255.0;
    allowed = maxDefectRatio + 0.25 * brightness;
}

cv::Mat EdgeTemplateMatcher::defectPatch(const eMatchResult &hit) const
{
    const cv::Mat &t8 = defectReference->t8;
    const int tw = templatePyramid.first().width;
    const int th = templatePyramid.first().height;
    // Template pixel (u, v) lies at offset (u - tw/2, v - th/2) from the pose centre, as its features
    // do. The patch is cut at full resolution and halved as the template was, so that both sides of
    // the comparison went through the same resampling.
    const double radian = hit.angle * kPi / 180.0;
    const double c = std::cos(radian), s = std::sin(radian);
    const double ox = -tw * 0.5, oy = -th * 0.5;
    const cv::Matx23d toSearch(c, -s, hit.x + ox * c - oy * s, s, c, hit.y + ox * s + oy * c);
    cv::Mat patch(th, tw, CV_8UC1);
    cv::warpAffine(searchGray, patch, toSearch, patch.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
    while (patch.cols > t8.cols || patch.rows > t8.rows)
        patch = halved(patch);
    if (patch.cols != t8.cols || patch.rows != t8.rows)
        patch = grayMatOf(imageOf(patch)
                              .scaled(t8.cols, t8.rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8))
                    .clone();
    return patch;
}

void EdgeTemplateMatcher::prepareSoftReferences()
{
    if (!softReferences.empty() || !defectReference)
        return;
    for (const double sigma : kSoftBlurs) {
        cv::Mat blurred;
        cv::GaussianBlur(templateFullGray, blurred, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        while (blurred.cols > defectReference->t8.cols || blurred.rows > defectReference->t8.rows)
            blurred = halved(blurred);
        softReferences.push_back(std::make_unique<DefectReference>(blurred));
    }
}

// The template as sharp as a copy is: of those blurred, the nearest to its patch in its grey levels
// (each brought to zero mean and unit spread), where that lies far nearer than the sharp one. A copy
// out of focus lies several times nearer to its blur, a sharp copy lacking a part about as near to
// all of them.
const EdgeTemplateMatcher::DefectReference &EdgeTemplateMatcher::referenceFor(const cv::Mat &patch, double nearer) const
{
    const DefectReference *chosen = defectReference.get();
    const auto normalised = [](const cv::Mat &grey) {
        cv::Mat f;
        grey.convertTo(f, CV_32F);
        cv::Scalar mean, spread;
        cv::meanStdDev(f, mean, spread);
        return cv::Mat((f - mean[0]) / std::max(1e-6, spread[0]));
    };
    const cv::Mat p = normalised(patch);
    double nearest = nearer * cv::norm(p, normalised(chosen->t8), cv::NORM_L2SQR);
    for (const auto &soft : softReferences) {
        if (soft->t8.size() != patch.size())
            continue;
        const double d = cv::norm(p, normalised(soft->t8), cv::NORM_L2SQR);
        if (d < nearest) {
            nearest = d;
            chosen = soft.get();
        }
    }
    return *chosen;
}

bool EdgeTemplateMatcher::outOfFocus(const eMatchResult &hit, double nearer) const
{
    return defectReference && &referenceFor(defectPatch(hit), nearer) != defectReference.get();
}

void EdgeTemplateMatcher::measureDefect(const eMatchResult &hit, float maxDefectRatio, double &ratio,
                                        double &allowed, bool soft) const
{
    const cv::Mat patch = defectPatch(hit);
    // A copy placed by the template out of focus is compared with the template as blurred as it is.
    compareWithReference(patch, soft ? referenceFor(patch) : *defectReference, maxDefectRatio, ratio, allowed);
}

QList<eMatchResult> EdgeTemplateMatcher::keepWhole(const QList<eMatchResult> &hits, const std::vector<double> &ratios,
                                                   const std::vector<double> &allowances, float maxDefectRatio)
{
    QList<eMatchResult> kept;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const double ratio = ratios[static_cast<size_t>(i)], allowed = allowances[static_cast<size_t>(i)];
        if (ratio <= allowed) {
            kept.append(hits[i]);
        } else {
            qDebug() << "  缺陷过滤: 综合差异占比" << ratio << ">" << allowed << "(原始阈值" << maxDefectRatio
                     << "+亮度补偿" << allowed - maxDefectRatio << ")";
        }
    }
    return kept;
}

float EdgeTemplateMatcher::computeGraynessConsistency(float x, float y, float angle)
{
    // The full-resolution template: the window below has the size of template level 0.
    const cv::Mat &templ = templateFullGray;
    if (templ.empty() || searchGray.empty() || templatePyramid.isEmpty())
        return 0.0f;
    const float cx = templ.cols * 0.5f;
    const float cy = templ.rows * 0.5f;
    cv::Mat rotation = cv::getRotationMatrix2D(cv::Point2f(cx, cy), -angle, 1.0);
    rotation.at<double>(0, 2) += x - cx;
    rotation.at<double>(1, 2) += y - cy;
    const int tw = templatePyramid.first().width;
    const int th = templatePyramid.first().height;
    const int left = static_cast<int>(x - tw / 2.0f);
    const int top = static_cast<int>(y - th / 2.0f);
    if (left < 0 || top < 0 || left + tw > searchGray.cols || top + th > searchGray.rows)
        return 0.0f;
    cv::Mat warped;
    cv::warpAffine(templ, warped, rotation, searchGray.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    const cv::Rect window(left, top, tw, th);
    cv::Mat a, b;
    searchGray(window).convertTo(a, CV_32F);
    warped(window).convertTo(b, CV_32F);
    a -= cv::mean(a)[0];
    b -= cv::mean(b)[0];
    const double num = a.dot(b);
    const double den = std::sqrt(a.dot(a) * b.dot(b));
    if (den < 1e-6)
        return 0.0f;
    return static_cast<float>((num / den + 1.0) * 0.5);
}

void EdgeTemplateMatcher::resolveAngleAmbiguity(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                                                QList<eMatchResult> &results)
{
    if (results.isEmpty()) {
        qDebug() << "[resolveAngleAmbiguity] 结果为空，跳过";
        return;
    }
    const qsizetype count = results.size();
    qDebug() << "\n=== [resolveAngleAmbiguity] 开始角度消歧 ===";
    qDebug() << "待处理结果数量:" << count;
    for (qsizetype i = 0; i < count; ++i) {
        eMatchResult &r = results[i];
        const float theta = r.angle;
        float flipped = theta + 180.0f;
        while (flipped > 180.0f)
            flipped -= 360.0f;
        while (flipped < -180.0f)
            flipped += 360.0f;
        qDebug() << "\n--- 处理结果 #" << i + 1 << "/" << count << "---";
        qDebug() << "  原始: angle=" << theta << "score(subpixel)=" << r.score << "pos=(" << r.x << "," << r.y << ")";
        qDebug() << "  对 Flip: angle=" << flipped;
        const float s0 = calculateSimilarity(searchLevel, templateLevel, r.x, r.y, theta, 0.0f, 0, numLevels - 1);
        const float s1 = calculateSimilarity(searchLevel, templateLevel, r.x, r.y, flipped, 0.0f, 0, numLevels - 1);
        qDebug() << "  全特征分数 - 原始:" << s0 << "翻转:" << s1;
        const float ratio = s0 > 1e-6f ? s1 / s0 : 0.0f;
        bool turn = false;
        if (s1 > 1.05f * s0) {
            qDebug() << "  [判定] 翻转分数明显更高 (ratio=" << ratio << ")";
            turn = true;
        } else if (std::fabs(s0 - s1) < 0.05f || ratio > 0.95f) {
            qDebug() << "  [判定] 边缘分数过于接近 (gap=" << std::fabs(s0 - s1) << ", ratio=" << ratio << ")，进入灰度仲裁";
            const float g0 = computeGraynessConsistency(r.x, r.y, theta);
            const float g1 = computeGraynessConsistency(r.x, r.y, flipped);
            qDebug() << "  灰度一致性(NCC) - 原始:" << g0 << "翻转:" << g1;
            turn = g1 > g0;
            if (turn)
                qDebug() << "  [灰度仲裁] 翻转更优 (+" << g1 - g0 << ")";
            else
                qDebug() << "  [灰度仲裁] 原始更优 (+" << g0 - g1 << ")";
        } else {
            qDebug() << "  [判定] 原始角度边缘分数优势明显，保持原角度";
        }
        if (turn) {
            qDebug() << "  [修正] 结果 #" << i + 1 << " 角度 " << theta << " -> " << flipped;
            r.angle = flipped;
            r.score = s1;
        } else {
            qDebug() << "  [保持] 结果 #" << i + 1 << " 角度保持 " << theta;
            r.score = s0;
        }
    }
    qDebug() << "=== [resolveAngleAmbiguity] 结束 ===\n";
}

// The refined poses by score, one hit for poses closer than a part allows, cut to the count; each
// hit finished and checked for defects.
QList<eMatchResult> EdgeTemplateMatcher::keepHits(Search &search, const QList<eMatchResult> &refinedPoses,
                                                  const std::vector<size_t> &from)
{
    const bool polish = search.polish, check = search.check;
    const std::vector<Search::Finished> &finished = search.finished;
    const int maxCount = search.maxCount;
    const float maxDefectRatio = search.maxDefectRatio;
    QList<eMatchResult> refined = refinedPoses;
    std::vector<size_t> refinedFrom = from;
    qDebug() << "\n=== [match] 最终结果 ===";
    qDebug() << "原始结果数:" << refined.size();
    // Sorted by score, in a stable order, each with the candidate it comes from.
    {
        std::vector<size_t> order(static_cast<size_t>(refined.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return byScore(refined[qsizetype(a)], refined[qsizetype(b)]); });
        QList<eMatchResult> sorted;
        std::vector<size_t> from;
        for (const size_t i : order) {
            sorted.append(refined[qsizetype(i)]);
            from.push_back(refinedFrom[i]);
        }
        refined = sorted;
        refinedFrom = from;
    }

    const TemplateLevel &base = templatePyramid.first();
    // Two parts cannot lie closer than their short side: a floor above that would merge small parts
    // lying side by side.
    const float minDistance = std::max(2.0f, 0.4f * std::min(base.width, base.height));
    QList<eMatchResult> results;
    std::vector<size_t> resultFrom;
    for (qsizetype i = 0; i < refined.size(); ++i) {
        const eMatchResult &r = refined[i];
        qsizetype nearIndex = -1;
        for (qsizetype k = 0; k < results.size(); ++k)
            if (std::hypot(r.x - results[k].x, r.y - results[k].y) < minDistance) {
                nearIndex = k;
                break;
            }
        if (nearIndex < 0) {
            results.append(r);
            resultFrom.push_back(refinedFrom[size_t(i)]);
        } else if (r.score > results[nearIndex].score) {
            results[nearIndex] = r;
            resultFrom[size_t(nearIndex)] = refinedFrom[size_t(i)];
        }
    }
    if (maxCount > 0 && results.size() > maxCount) {
        results.resize(maxCount);
        resultFrom.resize(size_t(maxCount));
        qDebug() << "按 matchCount 截断后结果数:" << results.size();
    }
    // Each hit not finished with its refinement is finished and checked for defects in one go, the
    // hits side by side; they are kept and logged in their order.
    if (polish || check) {
        std::vector<double> ratios(static_cast<size_t>(results.size())), allowances(ratios.size());
        std::vector<int> open;
        for (qsizetype i = 0; i < results.size(); ++i) {
            const Search::Finished &f = finished[resultFrom[size_t(i)]];
            if (!f.done) {
                open.push_back(static_cast<int>(i));
                continue;
            }
            results[i].x = f.pose.x;
            results[i].y = f.pose.y;
            results[i].angle = f.pose.angle;
            ratios[size_t(i)] = f.ratio;
            allowances[size_t(i)] = f.allowance;
        }
        const auto soft = [&](size_t candidate) {
            return candidate < search.blurred.size() && search.blurred[candidate];
        };
        eMatchResult *hits = results.data();
        forEachIndex(static_cast<int>(open.size()), [&](const cv::Range &r) {
            for (int k = r.start; k < r.end; ++k) {
                const int i = open[size_t(k)];
                if (polish)
                    polishPose(greyFits->coarse, greyFits->fine, hits[i]);
                if (check)
                    measureDefect(hits[i], maxDefectRatio, ratios[static_cast<size_t>(i)],
                                  allowances[static_cast<size_t>(i)], soft(resultFrom[size_t(i)]));
            }
        });
        if (check)
            results = keepWhole(results, ratios, allowances, maxDefectRatio);
    }
    return results;
}
