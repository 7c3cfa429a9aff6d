#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Rewrites Vietnamese letters into the shape numbers of single-byte Vietnamese SHX fonts; every
// other character passes through unchanged.
class vietnamShxMapTab : public QObject
{
    Q_OBJECT
public:
    explicit vietnamShxMapTab(QObject *parent = nullptr) : QObject(parent) {}

    static QString mapTable(QString text);

    // Position p stands for the code 32 + p; empty entries never match.
    static const QStringList CHAR_TABLE;
    static const int INDEX_TABLE[224];
};
