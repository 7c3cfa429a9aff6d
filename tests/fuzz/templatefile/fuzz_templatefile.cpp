// Template file (".lmt", TemplateFile::parse): a refused file hands back nothing; an accepted one
// holds only finite numbers and pictures within the side limit, and what it holds writes and reads
// back the same.
#include "FuzzSupport.h"

#include <cmath>

#include "window/TemplateFile.h"

namespace {

// An absent value passes; only a stored one has to be finite.
bool finite(const std::optional<double> &v)
{
    return !v || std::isfinite(*v);
}

bool withinLimit(const cv::Mat &m)
{
    return m.empty() || (m.cols <= TemplateFile::kMaxImageSide && m.rows <= TemplateFile::kMaxImageSide);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    TemplateFile::Content c;
    // A marker set before the parse. If it is still there after a refusal, parse left the caller's
    // content alone.
    c.roiType = 12345;
    const TemplateFile::ReadStatus status = TemplateFile::parse(input, c);
    if (status != TemplateFile::ReadStatus::Ok) {
        // Besides the marker, one optional field and one picture stand for the rest of the
        // content.
        fuzz::require(c.roiType == 12345 && !c.matchMethod && c.sourceImage.empty(), "a refused file hands back nothing");
        return 0;
    }
    // From here the content was accepted, so each number is checked before it goes into the round
    // trip.
    fuzz::require(finite(c.matchScore) && finite(c.iouThreshold) && finite(c.maxDefectRatio), "parameters finite");
    fuzz::require(std::isfinite(c.roi.x()) && std::isfinite(c.roi.y()) && std::isfinite(c.roi.width())
                      && std::isfinite(c.roi.height()),
                  "region finite");
    fuzz::require(withinLimit(c.sourceImage) && withinLimit(c.templateImage), "pictures within the side limit");

    bool complete = false;
    // Writes the accepted content again rather than comparing with the input bytes, so the input
    // may be formatted differently from what serialize produces.
    const QByteArray again = TemplateFile::serialize(c, &complete);
    TemplateFile::Content r;
    fuzz::require(TemplateFile::parse(again, r) == TemplateFile::ReadStatus::Ok, "a written file is accepted");
    // Absent counts as equal to the default: a missing matchMethod or channel matches a stored 0,
    // and a missing graySymbol matches a stored true.
    fuzz::require(r.roiType == c.roiType && r.matchMethod.value_or(0) == c.matchMethod.value_or(0)
                      && r.channel.value_or(0) == c.channel.value_or(0)
                      && r.graySymbol.value_or(true) == c.graySymbol.value_or(true),
                  "integers read back the same");
    // Only width and height are compared, not pixel values. An absent picture has size 0 by 0 and
    // must come back that way.
    fuzz::require(r.sourceImage.size() == c.sourceImage.size() && r.templateImage.size() == c.templateImage.size(),
                  "pictures read back the same size");
    return 0;
}
