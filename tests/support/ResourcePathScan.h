#pragma once

// Rows of every whole ":/" path that the sources of the given folders name, for a data-driven test
// that each one is in the resources of the program that runs it.
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

inline int addNamedResourceRows(const QStringList &folders)
{
    // A whole path in one literal, ending in a file type; paths put together at run time ("%1",
    // a folder and a name) are not whole here.
    static const QRegularExpression literal(
        QStringLiteral(R"re((?:"|url\()(:/[^"%()\s]+\.(?:png|svg|qss|ico|jpg|gif|bmp|ttf|json|ini|txt)))re"));
    const QString root = QDir::cleanPath(TestEnvironment::sourcePath(QStringLiteral("..")));
    QSet<QString> seen;
    for (const QString &folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"), QStringLiteral("*.qss")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (const QRegularExpressionMatch &m : literal.globalMatch(text)) {
                const QString path = m.captured(1);
                if (seen.contains(path))
                    continue;
                seen.insert(path);
                QTest::newRow(qPrintable(path)) << path << QDir(root).relativeFilePath(file);
            }
        }
    }
    return int(seen.size());
}
