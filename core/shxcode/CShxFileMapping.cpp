/*
 * Keeps a process-wide list of mapped font files, one entry for each path, with a count of its
 * holders. AddRef hands out the existing entry or maps the file, and Release takes one holder away
 * and destroys the mapping with the last. A successful AddRef needs one Release with the same path
 * string; pointers into the mapping, its glyph table included, are good only until then.
 */
#include "shxcode/CShxFileMapping.h"

#include <QDebug>

std::vector<CShxFileMapping *> CShxFileMapping::s_FileMappings;
QMutex CShxFileMapping::s_mutex;

CShxFileMapping *CShxFileMapping::AddRef(const std::string &path)
{
    QMutexLocker lock(&s_mutex);
    for (CShxFileMapping *m : s_FileMappings) {
        if (m->m_Path == path) {
            ++m->m_RefCount;
            return m;
        }
    }
    // The file is mapped under the lock, so two threads asking for the same new path cannot both
    // add an entry.
    auto *mapping = new CShxFileMapping(path);
    if (!mapping->m_pBegin) {
        delete mapping;
        qWarning().noquote() << "shxcode/ShxFileMapping" << "Can't open AutoCAD font file:"
                             << QString::fromStdString(path);
        return nullptr;
    }
    mapping->m_Path = path;
    mapping->m_RefCount = 1;
    s_FileMappings.push_back(mapping);
    return mapping;
}

void CShxFileMapping::Release(const std::string &path)
{
    CShxFileMapping *gone = nullptr;
    {
        QMutexLocker lock(&s_mutex);
        for (auto it = s_FileMappings.begin(); it != s_FileMappings.end(); ++it) {
            if ((*it)->m_Path != path)
                continue;
            if (--(*it)->m_RefCount <= 0) {
                gone = *it;
                s_FileMappings.erase(it);
            }
            break;
        }
    }
    // The entry has already left the list, so destroying it outside the lock keeps no other thread
    // waiting.
    delete gone;
}

int CShxFileMapping::refCount(const std::string &path)
{
    QMutexLocker lock(&s_mutex);
    for (const CShxFileMapping *m : s_FileMappings) {
        if (m->m_Path == path)
            return m->m_RefCount;
    }
    return 0;
}
