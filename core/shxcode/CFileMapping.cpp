/*
 * Maps a whole file through QFile into the byte range m_pBegin to m_pEnd, the end exclusive; every
 * failure returns early and leaves both pointers as they were.
 */
#include "shxcode/CFileMapping.h"

#include <QFileInfo>

CFileMapping::CFileMapping(const std::string &path)
{
    Open(path);
}

CFileMapping::~CFileMapping()
{
    if (m_mapped)
        m_File.unmap(m_mapped);
    m_File.close();
}

void CFileMapping::Open(const std::string &path)
{
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    // Only regular files: a FIFO or device would block or have no size to map.
    const QFileInfo info(name);
    if (!info.isFile())
        return;
    if (!m_File.isOpen()) {
        m_File.setFileName(name);
        if (!m_File.open(QIODevice::ReadOnly))
            return;
    }
    const qint64 size = m_File.size();
    // An empty file has no bytes to map, so it counts as unusable too.
    if (size <= 0)
        return;
    m_mapped = m_File.map(0, size);
    if (!m_mapped)
        return;
    m_pBegin = m_mapped;
    m_pEnd = m_mapped + size;
}
