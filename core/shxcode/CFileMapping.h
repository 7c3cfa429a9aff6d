#pragma once

#include <QFile>

#include <string>

// Read-only mapping of a whole file.
class CFileMapping
{
public:
    CFileMapping() = default;
    explicit CFileMapping(const std::string &path);
    ~CFileMapping();
    CFileMapping(const CFileMapping &) = delete;
    CFileMapping &operator=(const CFileMapping &) = delete;

    // Maps the file (UTF-8 path); usable when m_pBegin is not null afterwards.
    void Open(const std::string &path);

    QFile m_File;
    const unsigned char *m_pBegin = nullptr;
    const unsigned char *m_pEnd = nullptr;

private:
    uchar *m_mapped = nullptr;
};
