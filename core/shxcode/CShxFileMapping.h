#pragma once

#include "shxcode/CFileMapping.h"

#include <QMutex>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One SHX file mapped once per process and shared by path (byte for byte) with a count of holders.
// The registry takes a lock: fonts are loaded on the GUI thread and on the project-load pool.
class CShxFileMapping : public CFileMapping
{
public:
    // Where a glyph definition lies: offset from the start of the file and length in bytes.
    struct Definition
    {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    using GlyphIndex = std::unordered_map<std::uint16_t, Definition>;

    static CShxFileMapping *AddRef(const std::string &path);
    static void Release(const std::string &path);
    // Number of holders of a path; 0 when it is not mapped.
    static int refCount(const std::string &path);

    // The code table of the file, built by build the first time anyone asks; it lives as long as
    // the mapping.
    template<typename Build>
    const GlyphIndex &glyphIndex(Build build)
    {
        QMutexLocker lock(&s_mutex);
        if (!m_indexBuilt) {
            build(m_index);
            m_indexBuilt = true;
        }
        return m_index;
    }

    std::string m_Path;
    int m_RefCount = 0;

    static std::vector<CShxFileMapping *> s_FileMappings;

private:
    explicit CShxFileMapping(const std::string &path) : CFileMapping(path) {}

    GlyphIndex m_index;
    bool m_indexBuilt = false;
    static QMutex s_mutex;
};
