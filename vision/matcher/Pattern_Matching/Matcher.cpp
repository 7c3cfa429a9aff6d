/*
 * Loads a matcher from a shared library beside this code and offers it through a C++ wrapper and a
 * C interface. The constructor finds, checks and opens the library, then asks its factory for one
 * object, to which setTemplate and match forward. A failed load only leaves that object null, so
 * it shows up later as a negative return code. The C functions check raw arguments, wrap the
 * pixels as an image and turn standard exceptions into -1.
 */
#include "Matcher.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <dlfcn.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using GetMatcherFunction = template_matching::Matcher *(*)(const template_matching::MatcherParam &);

const char kLibraryName[] = "libtemplatematching.so";

} // namespace

// dladdr on this function's own address yields the file that contains it, and the last path
// component is swapped: /a/b/x.so gives /a/b/libtemplatematching.so. A relative name yields an
// empty string, since it would depend on the working directory.
std::string outsideMatcherLibraryPath()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&outsideMatcherLibraryPath), &info) == 0 || !info.dli_fname)
        return std::string();
    std::string self = info.dli_fname;
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos || self.empty() || self[0] != '/')
        return std::string();
    return self.substr(0, slash + 1) + kLibraryName;
}

Matcher::Matcher(const template_matching::MatcherParam &param)
{
    // Never through the loader's search path: only our own folder, and only a file (in a folder)
    // that no one but its owner can have replaced.
    const std::string path = outsideMatcherLibraryPath();
    struct stat info {};
    struct stat folder {};
    if (path.empty()) {
        std::cerr << "Error : cannot locate the folder of the vision library" << std::endl;
    } else if (stat(path.c_str(), &info) != 0) {
        std::cerr << "Error : " << path << ": " << std::strerror(errno) << std::endl;
    } else if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0
               || stat(path.substr(0, path.rfind('/') + 1).c_str(), &folder) != 0
               || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        std::cerr << "Error : " << path << ": writable by group or others, not loaded" << std::endl;
    } else {
        // RTLD_LOCAL keeps the library's symbols from resolving references in libraries loaded
        // later.
        m_library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!m_library) {
            if (const char *error = dlerror())
                std::cerr << "Error : " << error << std::endl;
        }
    }
    if (!m_library) {
        std::cerr << "Error : failed to load libtemplatematching.so!" << std::endl;
        return;
    }
    m_factory = dlsym(m_library, "GetMatcher");
    if (!m_factory) {
        std::cerr << "Error : failed to load getDetector!" << std::endl;
        return;
    }
    // The cast must agree with the library's real signature, as dlsym carries no type information.
    m_matcher = reinterpret_cast<GetMatcherFunction>(m_factory)(param);
    if (m_matcher)
        m_matcher->setMetricsTime(false);
}

Matcher::~Matcher()
{
    // The object's destructor code lives in the library, so it must be deleted before dlclose
    // unmaps it. After a failed load both pointers are null and nothing happens.
    delete m_matcher;
    m_matcher = nullptr;
    if (m_library)
        dlclose(m_library);
}

int Matcher::setTemplate(const cv::Mat &templ)
{
    if (!m_matcher)
        return -4;
    return m_matcher->setTemplate(templ);
}

int Matcher::match(const cv::Mat &image, template_matching::MatchResult *results, int maxCount)
{
    if (!m_matcher)
        return -3;
    std::vector<template_matching::MatchResult> list;
    const int rc = m_matcher->match(image, list);
    if (rc < 0)
        return rc;
    // Five hits with maxCount 2 give 2, three hits with maxCount 10 give 3, and a negative
    // maxCount gives 0. The return value is thus the number copied, not the number found.
    const int count = maxCount < 0 ? 0 : static_cast<int>(std::min<size_t>(list.size(), static_cast<size_t>(maxCount)));
    if (count > 0)
        std::memcpy(static_cast<void *>(results), list.data(), sizeof(template_matching::MatchResult) * count);
    return count;
}

namespace {

bool validBuffer(const char *function, const void *handle, const void *data, int width, int height)
{
    if (handle && data && width > 0 && height > 0)
        return true;
    std::cerr << "Error : " << function << ": invalid handle, buffer or size" << std::endl;
    return false;
}

bool singleChannel(int channels)
{
    if (channels == 1)
        return true;
    std::cerr << "Error : not support channels: " << channels << std::endl;
    return false;
}

} // namespace

extern "C" {

Matcher *matcher(int maxCount, float minScore, float iouThreshold, float toleranceAngle, float topLevelMinArea)
{
    template_matching::MatcherParam param;
    param.reserved = 0;
    param.maxCount = maxCount;
    param.minScore = minScore;
    param.iouThreshold = iouThreshold;
    param.toleranceAngle = toleranceAngle;
    param.topLevelMinArea = topLevelMinArea;
    // The handle is non-null even when the library failed to load; the caller owns it.
    return new Matcher(param);
}

int setTemplate(Matcher *handle, unsigned char *data, int width, int height, int channels)
{
    if (!validBuffer("setTemplate", handle, data, width, height))
        return -1;
    if (!singleChannel(channels))
        return -1;
    // Wraps the caller's pixels without copying. The step equals the width, so rows must be packed
    // without padding.
    const cv::Mat templ(height, width, CV_8UC1, data, static_cast<size_t>(width));
    try {
        // Exceptions must not cross the C boundary; cv::Exception derives from std::exception and
        // is caught too.
        return handle->setTemplate(templ);
    } catch (const std::exception &error) {
        std::cerr << "Error : setTemplate: " << error.what() << std::endl;
        return -1;
    }
}

int match(Matcher *handle, unsigned char *data, int width, int height, int channels,
          template_matching::MatchResult *results, int maxCount)
{
    if (!validBuffer("match", handle, data, width, height))
        return -1;
    // A null array is accepted when maxCount is zero or less, because nothing is copied then.
    if (maxCount > 0 && !results) {
        std::cerr << "Error : match: no result array" << std::endl;
        return -1;
    }
    if (!singleChannel(channels))
        return -1;
    const cv::Mat image(height, width, CV_8UC1, data, static_cast<size_t>(width));
    try {
        return handle->match(image, results, maxCount);
    } catch (const std::exception &error) {
        std::cerr << "Error : match: " << error.what() << std::endl;
        return -1;
    }
}

} // extern "C"
