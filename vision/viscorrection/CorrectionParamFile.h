#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

#include <opencv2/core.hpp>

#include "DistortionParams.h"

// What the visual correction keeps between passes and in its parameter file.
struct CorrectionParamState
{
    std::vector<double> b_x1;
    std::vector<double> b_y1;
    std::vector<double> b_x2;
    std::vector<double> b_y2;
    std::vector<cv::Point2f> first_actualPoints;
    std::vector<cv::Point2f> second_actualPoints;
    DistortionParams m_distortionParams;
};

// The scrambled correction parameter file. The key only keeps the text from being edited by
// accident; it is part of the format, not a secret.
namespace CorrectionParamFile {

QByteArray obfuscationKey();
QByteArray xorEncryptDecrypt(const QByteArray &data, const QByteArray &key);

// The plain text before scrambling.
QString buildText(const CorrectionParamState &state, const QDateTime &written);
bool saveBxByToFile(const QString &fileName, const CorrectionParamState &state);
// Reads into a copy and replaces `state` only when the first pair is complete; a failed load
// leaves `state` as it was.
bool loadBxByFromFile(const QString &fileName, CorrectionParamState &state);
bool parseText(const QString &text, CorrectionParamState &state);

} // namespace CorrectionParamFile
