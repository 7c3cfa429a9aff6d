#pragma once

// Ground-truth matching scenes: labels with text and codes, machined parts and low-contrast prints,
// pasted clean at known poses and lighting into cluttered noisy frames, beside damaged copies (a
// quarter blotted, a heavy scratch, the text missing). Everything is drawn from seeded generators.
// Header-only so that only the programs that use it link OpenCV.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"

namespace matchtruth {

enum class Kind { Label, Machined, LowContrast };

inline const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return "label";
    case Kind::Machined:
        return "machined";
    case Kind::LowContrast:
        return "low-contrast";
    }
    return "";
}

// A template and the box of its text (what "missing text" removes), in its own pixels.
struct Sample
{
    cv::Mat image;
    cv::Rect text;
    int background = 0; // the grey the text sits on
};

namespace detail {

inline std::string randomText(cv::RNG &rng, int length)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";
    std::string s;
    for (int i = 0; i < length; ++i)
        s += alphabet[rng.uniform(0, int(sizeof(alphabet) - 1))];
    return s;
}

// Text fitted into a box: the largest scale whose lines fit, drawn line by line; returns the box
// the ink covers.
inline cv::Rect drawTextBlock(cv::Mat &image, const cv::Rect &box, const std::vector<std::string> &lines, int ink)
{
    const int font = cv::FONT_HERSHEY_SIMPLEX;
    double scale = 2.0;
    const int lineHeight = box.height / int(lines.size());
    for (; scale > 0.15; scale *= 0.9) {
        bool fits = true;
        for (const std::string &line : lines) {
            int base = 0;
            const cv::Size size = cv::getTextSize(line, font, scale, std::max(1, int(scale * 2)), &base);
            fits = fits && size.width <= box.width && size.height + base <= lineHeight;
        }
        if (fits)
            break;
    }
    const int thickness = std::max(1, int(scale * 2));
    cv::Rect covered;
    for (size_t i = 0; i < lines.size(); ++i) {
        int base = 0;
        const cv::Size size = cv::getTextSize(lines[i], font, scale, thickness, &base);
        const cv::Point origin(box.x, box.y + int(i) * lineHeight + size.height);
        cv::putText(image, lines[i], origin, font, scale, cv::Scalar(ink), thickness, cv::LINE_AA);
        const cv::Rect r(origin.x, origin.y - size.height - 1, size.width + 1, size.height + base / 2 + 2);
        covered = covered.area() ? (covered | r) : r;
    }
    return covered & cv::Rect(0, 0, image.cols, image.rows);
}

// A two-dimensional code: cells of a seeded pattern with three finder squares.
inline void drawCode(cv::Mat &image, const cv::Rect &box, cv::RNG &rng, int ink, int paper)
{
    const int cells = 13;
    const double cell = double(std::min(box.width, box.height)) / cells;
    if (cell < 0.8)
        return;
    auto fill = [&](int cx, int cy, int value) {
        const cv::Point a(box.x + int(cx * cell), box.y + int(cy * cell));
        const cv::Point b(box.x + int((cx + 1) * cell) - 1, box.y + int((cy + 1) * cell) - 1);
        cv::rectangle(image, a, b, cv::Scalar(value), cv::FILLED);
    };
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            fill(x, y, rng.uniform(0, 2) ? ink : paper);
    const int finders[3][2] = {{0, 0}, {cells - 5, 0}, {0, cells - 5}};
    for (const auto &f : finders)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const int ring = std::max(std::abs(x - 2), std::abs(y - 2));
                fill(f[0] + x, f[1] + y, ring == 1 ? paper : ink);
            }
}

inline void drawBars(cv::Mat &image, const cv::Rect &box, cv::RNG &rng, int ink)
{
    const double unit = std::max(1.0, box.width / 60.0);
    for (double x = box.x; x < box.x + box.width - unit;) {
        const double w = unit * rng.uniform(1, 4);
        if (rng.uniform(0, 2))
            cv::rectangle(image, cv::Point(int(x), box.y), cv::Point(int(x + w) - 1, box.y + box.height - 1),
                          cv::Scalar(ink), cv::FILLED);
        x += w + unit * rng.uniform(1, 3);
    }
}

inline Sample label(cv::Size size, unsigned seed, int paper, int ink)
{
    cv::RNG rng(seed);
    Sample s;
    s.background = paper;
    s.image = cv::Mat(size, CV_8UC1, cv::Scalar(paper));
    const int w = size.width, h = size.height;
    const int border = std::max(1, h / 30);
    cv::rectangle(s.image, cv::Rect(0, 0, w, h), cv::Scalar(ink), border);
    const int margin = border + std::max(1, h / 16);
    const int codeSide = std::min(w * 36 / 100, h - 2 * margin);
    drawCode(s.image, cv::Rect(w - margin - codeSide, margin, codeSide, codeSide), rng, ink, paper);
    const int textWidth = w - 3 * margin - codeSide;
    s.text = drawTextBlock(s.image, cv::Rect(margin, margin, textWidth, (h - 2 * margin) * 55 / 100),
                           {randomText(rng, 6), randomText(rng, 8), "LOT " + randomText(rng, 3)}, ink);
    const int barsTop = margin + (h - 2 * margin) * 62 / 100;
    drawBars(s.image, cv::Rect(margin, barsTop, textWidth, h - margin - barsTop), rng, ink);
    cv::GaussianBlur(s.image, s.image, cv::Size(3, 3), 0.6);
    return s;
}

// A turned plate on a dark belt: brushed surface, a bright chamfer, bored holes, a slot and an
// engraved mark.
inline Sample machined(cv::Size size, unsigned seed)
{
    cv::RNG rng(seed);
    const int w = size.width, h = size.height;
    cv::Mat image(size, CV_32F, cv::Scalar(45));
    cv::Mat brushed(size, CV_32F);
    rng.fill(brushed, cv::RNG::NORMAL, 0, 10);
    cv::blur(brushed, brushed, cv::Size(std::max(3, w / 6) | 1, 1));
    const int inset = std::max(1, std::min(w, h) / 14);
    const cv::Rect plate(inset, inset, w - 2 * inset, h - 2 * inset);
    cv::Mat plateMask(size, CV_8UC1, cv::Scalar(0));
    const int corner = std::max(1, std::min(plate.width, plate.height) / 6);
    cv::rectangle(plateMask, cv::Rect(plate.x + corner, plate.y, plate.width - 2 * corner, plate.height), 255, cv::FILLED);
    cv::rectangle(plateMask, cv::Rect(plate.x, plate.y + corner, plate.width, plate.height - 2 * corner), 255, cv::FILLED);
    for (const cv::Point c : {cv::Point(plate.x + corner, plate.y + corner), cv::Point(plate.br().x - corner - 1, plate.y + corner),
                              cv::Point(plate.x + corner, plate.br().y - corner - 1),
                              cv::Point(plate.br().x - corner - 1, plate.br().y - corner - 1)})
        cv::circle(plateMask, c, corner, 255, cv::FILLED);
    cv::Mat metal = brushed + 160.0;
    metal.copyTo(image, plateMask);
    std::vector<std::vector<cv::Point>> outline;
    cv::findContours(plateMask, outline, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    cv::drawContours(image, outline, -1, cv::Scalar(215), std::max(1, std::min(w, h) / 40));

    const int r = std::max(1, std::min(w, h) / 9);
    const cv::Point holes[3] = {cv::Point(plate.x + plate.width * 22 / 100, plate.y + plate.height * 30 / 100),
                                cv::Point(plate.x + plate.width * 75 / 100, plate.y + plate.height * 28 / 100),
                                cv::Point(plate.x + plate.width * 70 / 100, plate.y + plate.height * 74 / 100)};
    const int radii[3] = {r, r * 2 / 3 + 1, r};
    for (int i = 0; i < 3; ++i) {
        cv::circle(image, holes[i], radii[i] + std::max(1, r / 5), cv::Scalar(205), cv::FILLED, cv::LINE_AA);
        cv::circle(image, holes[i], radii[i], cv::Scalar(30), cv::FILLED, cv::LINE_AA);
    }
    const int slotH = std::max(1, plate.height / 9);
    cv::rectangle(image, cv::Rect(plate.x + plate.width * 40 / 100, plate.y + plate.height * 50 / 100 - slotH / 2,
                                  plate.width * 22 / 100, slotH),
                  cv::Scalar(40), cv::FILLED);
    Sample s;
    s.background = 160;
    cv::Mat engraved(size, CV_8UC1, cv::Scalar(0));
    s.text = drawTextBlock(engraved, cv::Rect(plate.x + plate.width * 8 / 100, plate.y + plate.height * 58 / 100,
                                              plate.width * 26 / 100, plate.height * 30 / 100),
                           {randomText(rng, 3)}, 255);
    image.setTo(cv::Scalar(85), engraved > 128);
    cv::GaussianBlur(image, image, cv::Size(3, 3), 0.7);
    image.convertTo(s.image, CV_8U);
    return s;
}

} // namespace detail

inline Sample makeTemplate(Kind kind, cv::Size size, unsigned seed)
{
    switch (kind) {
    case Kind::Label:
        return detail::label(size, seed, 226, 28);
    case Kind::LowContrast:
        return detail::label(size, seed, 150, 122);
    case Kind::Machined:
        return detail::machined(size, seed);
    }
    return {};
}

enum class Damage { QuarterBlotted, HeavyScratch, MissingText };

inline const char *damageName(Damage d)
{
    return d == Damage::QuarterBlotted ? "quarter blotted" : d == Damage::HeavyScratch ? "heavy scratch" : "missing text";
}

// A damaged copy of a template: one quarter of its area under a dark stain, a scratch across it
// (dark on prints, bright on metal) a tenth of its short side wide, or its text gone.
inline cv::Mat damaged(Kind kind, const Sample &sample, Damage damage, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat part = sample.image.clone();
    const int w = part.cols, h = part.rows;
    if (damage == Damage::QuarterBlotted) {
        const int qx = rng.uniform(0, 2) * (w / 2), qy = rng.uniform(0, 2) * (h / 2);
        cv::Mat stain(part.size(), CV_8UC1, cv::Scalar(0));
        cv::ellipse(stain, cv::Point(qx + w / 4, qy + h / 4), cv::Size(w * 30 / 100, h * 30 / 100), rng.uniform(0, 180),
                    0, 360, cv::Scalar(255), cv::FILLED);
        part.setTo(cv::Scalar(kind == Kind::LowContrast ? 105 : 60), stain);
    } else if (damage == Damage::HeavyScratch) {
        const bool down = rng.uniform(0, 2);
        const cv::Point a(0, down ? h / 6 : h * 5 / 6), b(w - 1, down ? h * 5 / 6 : h / 6);
        const int width = std::max(2, std::min(w, h) / 10);
        const int grey = kind == Kind::Machined ? 245 : (kind == Kind::LowContrast ? 100 : 35);
        cv::line(part, a, b, cv::Scalar(grey), width, cv::LINE_AA);
    } else {
        part(sample.text).setTo(sample.background);
    }
    cv::GaussianBlur(part, part, cv::Size(3, 3), 0.5);
    return part;
}

struct Copy
{
    matchscene::Placement pose;
    bool clean = true;
    Damage damage = Damage::QuarterBlotted;
};

struct Scene
{
    cv::Mat frame;
    cv::Mat trainingTemplate; // the template as an operator cuts it: the clean part with camera noise
    std::vector<Copy> copies;
};

// Clutter: bars, rings, blobs and letters of random greys, up to the template's size.
inline void drawClutter(cv::Mat &frame, cv::Size templSize, cv::RNG &rng, int count)
{
    const int reach = std::max(templSize.width, templSize.height);
    for (int i = 0; i < count; ++i) {
        const cv::Point c(rng.uniform(0, frame.cols), rng.uniform(0, frame.rows));
        const int extent = rng.uniform(std::max(3, reach / 6), std::max(4, reach));
        const cv::Scalar grey(rng.uniform(20, 236));
        switch (rng.uniform(0, 4)) {
        case 0:
            cv::line(frame, c, c + cv::Point(rng.uniform(-extent, extent), rng.uniform(-extent, extent)), grey,
                     rng.uniform(1, std::max(2, extent / 10)), cv::LINE_AA);
            break;
        case 1:
            cv::circle(frame, c, extent / 2, grey, rng.uniform(0, 2) ? -1 : std::max(1, extent / 12), cv::LINE_AA);
            break;
        case 2:
            cv::ellipse(frame, c, cv::Size(extent / 2, extent / 4 + 1), rng.uniform(0, 180), 0, 360, grey, cv::FILLED,
                        cv::LINE_AA);
            break;
        default:
            cv::putText(frame, detail::randomText(rng, rng.uniform(2, 6)), c, cv::FONT_HERSHEY_DUPLEX,
                        std::max(0.3, extent / 60.0), grey, std::max(1, extent / 40), cv::LINE_AA);
        }
    }
}

// How the clean copies of a scene were printed: all alike, or a group of them fainter, bolder or
// softer than the one the template is cut from (all still clean parts an operator wants found).
enum class Print {
    Even,          // every copy as the template
    LighterColumn, // four columns; the last one with starved ink: thinner strokes, nearer the paper
    FlatterColumn, // four columns; the last one's print at 60 % of its contrast about its mid grey
    TwoInks,       // every other copy with its ink spread by about a pixel
    FewerEdges,    // every third copy out of focus: weaker, fewer edges
    BlurredColumn, // four columns; the last one out of focus, down it from a blur of sigma 1.5 to 3 px
    MediumScore,   // every other copy a little soft and flat: a medium score at any angle
    Alone,         // the clean copies only, no damaged ones, in a frame of just their cells
};

inline const char *printName(Print p)
{
    switch (p) {
    case Print::Even:
        return "";
    case Print::LighterColumn:
        return "lighter column";
    case Print::FlatterColumn:
        return "flatter column";
    case Print::TwoInks:
        return "two inks";
    case Print::FewerEdges:
        return "fewer edges";
    case Print::BlurredColumn:
        return "blurred column";
    case Print::MediumScore:
        return "medium score";
    case Print::Alone:
        return "alone";
    }
    return "";
}

namespace detail {

inline int columnsOf(Print print, int total)
{
    if (print == Print::LighterColumn || print == Print::FlatterColumn || print == Print::BlurredColumn)
        return 4;
    return int(std::ceil(std::sqrt(double(total))));
}

// How far the fainter, bolder and softer prints depart from the template's.
constexpr double kStarvedInk = 0.4;       // lighter column: weight of the thinned strokes
constexpr double kLighterContrast = 0.7;  // lighter column: share of the ink's contrast to the paper
constexpr double kFlatterContrast = 0.6;  // flatter column: share of the contrast about the middle grey
constexpr double kSpreadInk = 0.65;       // two inks: weight of the spread strokes
constexpr double kBlur = 1.3;             // fewer edges: sigma of the blur
constexpr double kLeastDefocus = 1.5;     // blurred column: sigma of its first copy's blur
constexpr double kMostDefocus = 3.0;      // and of its last
constexpr double kMediumBlur = 1.0;       // medium score: sigma of the blur
constexpr double kMediumContrast = 0.75;  // and the share of the contrast about the mean grey

// The clean copy i of a scene (of count), printed as the scene's print says.
inline cv::Mat printedCopy(Kind kind, const Sample &sample, Print print, int i, int columns, int count)
{
    const cv::Mat &t = sample.image;
    cv::Mat out;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    // Dark ink on light paper (light engraving on metal): spreading ink is an erosion of the grey
    // levels, starved ink a dilation.
    const bool darkInk = kind != Kind::Machined;
    if ((print == Print::LighterColumn || print == Print::FlatterColumn) && i % columns == columns - 1) {
        double lo = 0, hi = 0;
        cv::minMaxLoc(t, &lo, &hi);
        // Lighter: starved ink, thinner and nearer the paper's grey; flatter: the whole print nearer
        // its middle grey.
        cv::Mat base = t;
        if (print == Print::LighterColumn) {
            cv::Mat thin;
            if (darkInk)
                cv::dilate(t, thin, kernel);
            else
                cv::erode(t, thin, kernel);
            base = cv::Mat(); // t is the template's own image
            cv::addWeighted(t, 1.0 - kStarvedInk, thin, kStarvedInk, 0.0, base);
        }
        const double anchor = print == Print::LighterColumn ? double(sample.background) : (lo + hi) / 2.0;
        const double factor = print == Print::LighterColumn ? kLighterContrast : kFlatterContrast;
        base.convertTo(out, CV_8U, factor, anchor * (1.0 - factor));
        return out;
    }
    if (print == Print::TwoInks && i % 2 == 1) {
        cv::Mat spread;
        if (darkInk)
            cv::erode(t, spread, kernel);
        else
            cv::dilate(t, spread, kernel);
        cv::addWeighted(t, 1.0 - kSpreadInk, spread, kSpreadInk, 0.0, out);
        return out;
    }
    if (print == Print::BlurredColumn && i % columns == columns - 1) {
        const int rows = (count - columns) / columns + 1; // clean copies in the last column
        const int row = i / columns;
        const double sigma = kLeastDefocus + (kMostDefocus - kLeastDefocus) * (rows > 1 ? double(row) / (rows - 1) : 0.0);
        cv::GaussianBlur(t, out, cv::Size(0, 0), sigma);
        return out;
    }
    if (print == Print::MediumScore && i % 2 == 1) {
        cv::Mat soft;
        cv::GaussianBlur(t, soft, cv::Size(0, 0), kMediumBlur);
        const double mid = cv::mean(soft)[0];
        soft.convertTo(out, CV_8U, kMediumContrast, mid * (1.0 - kMediumContrast));
        return out;
    }
    if (print == Print::FewerEdges && i % 3 == 2) {
        cv::GaussianBlur(t, out, cv::Size(0, 0), kBlur);
        return out;
    }
    return t;
}

} // namespace detail

// A frame of cells on a grid, each holding one copy at a random angle and sub-pixel centre: the clean
// copies under gains spread over 0.8-1.2 (printed as print says), then one damaged copy of each kind
// (none for Print::Alone, whose frame is just the cells). The rest of the frame is cluttered; the
// copies lie on top, whole.
inline Scene makeScene(Kind kind, cv::Size templSize, int cleanCount, unsigned seed, double noiseSigma = 4.0,
                       Print print = Print::Even)
{
    cv::RNG rng(seed);
    const Sample sample = makeTemplate(kind, templSize, seed);
    const int total = cleanCount + (print == Print::Alone ? 0 : 3);
    const int columns = detail::columnsOf(print, total);
    const int rows = (total + columns - 1) / columns;
    const int diagonal = int(std::ceil(std::hypot(templSize.width, templSize.height)));
    const int cell = diagonal + std::max(12, diagonal / 3);
    Scene scene;
    // A pair alone is a close-up: the frame holds just its cells.
    const bool closeUp = print == Print::Alone;
    cv::Mat canvas(closeUp ? rows * cell : std::max(480, rows * cell), closeUp ? columns * cell : std::max(640, columns * cell),
                   CV_8UC1);
    {
        cv::Mat background(canvas.size(), CV_32F);
        rng.fill(background, cv::RNG::NORMAL, 0, 14);
        cv::GaussianBlur(background, background, cv::Size(0, 0), 8);
        background += 100.0;
        background.convertTo(canvas, CV_8U);
    }
    drawClutter(canvas, templSize, rng, canvas.total() / std::max(400, diagonal * diagonal / 2));

    std::vector<cv::Mat> parts;
    for (int i = 0; i < total; ++i) {
        Copy copy;
        copy.clean = i < cleanCount;
        if (!copy.clean)
            copy.damage = Damage(i - cleanCount);
        const int cx = i % columns, cy = i / columns;
        const double slack = (cell - diagonal) / 2.0 - 2.0;
        copy.pose.center = cv::Point2d(cx * cell + cell / 2.0 + rng.uniform(-slack, slack),
                                       cy * cell + cell / 2.0 + rng.uniform(-slack, slack));
        copy.pose.angle = rng.uniform(-180.0, 180.0);
        copy.pose.gain = copy.clean ? 0.8 + 0.4 * (cleanCount > 1 ? double(i) / (cleanCount - 1) : 0.5) : 1.0;
        scene.copies.push_back(copy);
        parts.push_back(copy.clean ? detail::printedCopy(kind, sample, print, i, columns, cleanCount)
                                   : damaged(kind, sample, copy.damage, seed + 17 * unsigned(i)));
    }
    cv::Mat frame;
    canvas.convertTo(frame, CV_32F);
    for (size_t i = 0; i < parts.size(); ++i) {
        const matchscene::Placement &p = scene.copies[i].pose;
        cv::Mat part;
        parts[i].convertTo(part, CV_32F, p.gain, p.offset);
        const cv::Mat m = matchscene::placementMatrix(part.size(), p);
        cv::Mat warped, weight;
        cv::warpAffine(part, warped, m, frame.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::warpAffine(cv::Mat(part.size(), CV_32F, cv::Scalar(1)), weight, m, frame.size(), cv::INTER_LINEAR,
                       cv::BORDER_CONSTANT, cv::Scalar(0));
        frame = frame.mul(1.0 - weight) + warped;
    }
    cv::Mat noise(frame.size(), CV_32F);
    rng.fill(noise, cv::RNG::NORMAL, 0, noiseSigma);
    frame += noise;
    frame.convertTo(scene.frame, CV_8U);

    cv::Mat templNoise(templSize, CV_32F);
    rng.fill(templNoise, cv::RNG::NORMAL, 0, noiseSigma);
    cv::Mat t;
    sample.image.convertTo(t, CV_32F);
    t += templNoise;
    t.convertTo(scene.trainingTemplate, CV_8U);
    return scene;
}

// Hits against the copies of a scene: a hit within a fifth of the template's short side (at least 3
// px) and 10 degrees of a copy is that copy's.
struct Tally
{
    int cleanFound = 0;
    int cleanExpected = 0;
    int damagedReturned = 0;
    int falseHits = 0;
    double worstCentre = 0.0;
    double worstAngle = 0.0;
    std::vector<int> missed;   // indices of clean copies not found
    std::vector<int> returned; // indices of damaged copies returned
    std::vector<double> scores; // per copy, the score of its hit (-1 where none)
    std::vector<double> centreErrors; // per copy, its hit's centre error (-1 where none)
};

template<class Hit>
Tally tally(const Scene &scene, cv::Size templSize, const std::vector<Hit> &hits)
{
    Tally t;
    const double reach = std::max(3.0, std::min(templSize.width, templSize.height) / 5.0);
    std::vector<bool> used(hits.size(), false);
    t.scores.assign(scene.copies.size(), -1.0);
    t.centreErrors.assign(scene.copies.size(), -1.0);
    for (size_t c = 0; c < scene.copies.size(); ++c) {
        const Copy &copy = scene.copies[c];
        t.cleanExpected += copy.clean;
        bool found = false;
        for (size_t i = 0; i < hits.size() && !found; ++i) {
            const double distance = cv::norm(hits[i].center - copy.pose.center);
            const double turn = matchscene::angleDistance(hits[i].angle, copy.pose.angle);
            if (used[i] || distance > reach || turn > 10.0)
                continue;
            used[i] = found = true;
            t.scores[c] = hits[i].score;
            t.centreErrors[c] = distance;
            if (copy.clean) {
                ++t.cleanFound;
                t.worstCentre = std::max(t.worstCentre, distance);
                t.worstAngle = std::max(t.worstAngle, turn);
            } else {
                ++t.damagedReturned;
                t.returned.push_back(int(c));
            }
        }
        if (copy.clean && !found)
            t.missed.push_back(int(c));
    }
    t.falseHits = int(std::count(used.begin(), used.end(), false));
    return t;
}

} // namespace matchtruth
