// Linked into the test programs of the ThreadSanitizer build only (scripts/sanitize tsan), beside
// QtHandoffs.cpp.
//
// OpenCV's pool (TBB here) is not instrumented either: the body handed to cv::parallel_for_, and
// what its stripes write, are published through TBB's own synchronisation, which the sanitizer
// cannot see. The call is wrapped in a body of its own, whose address is the token: the caller
// releases it once the body is made, every stripe takes it up before it reads anything, and each
// stripe's end is taken up by the caller when the call returns.

#include <opencv2/core/utility.hpp>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstdio>
#include <cstdlib>

namespace {

class Handed : public cv::ParallelLoopBody
{
public:
    explicit Handed(const cv::ParallelLoopBody &inner) : m_inner(inner) {}

    void operator()(const cv::Range &range) const override
    {
        __tsan_acquire(const_cast<Handed *>(this));
        m_inner(range);
        __tsan_release(const_cast<Handed *>(this));
    }

private:
    const cv::ParallelLoopBody &m_inner;
};

} // namespace

namespace cv {

void parallel_for_(const Range &range, const ParallelLoopBody &body, double nstripes)
{
    using Real = void (*)(const Range &, const ParallelLoopBody &, double);
    static const Real real = [] {
        void *f = dlsym(RTLD_NEXT, "_ZN2cv13parallel_for_ERKNS_5RangeERKNS_16ParallelLoopBodyEd");
        if (!f) {
            std::fprintf(stderr, "OpenCvHandoffs: cv::parallel_for_ not found\n");
            std::abort();
        }
        return reinterpret_cast<Real>(f);
    }();
    const Handed handed(body);
    __tsan_release(const_cast<Handed *>(&handed));
    real(range, handed, nstripes);
    __tsan_acquire(const_cast<Handed *>(&handed));
}

} // namespace cv
