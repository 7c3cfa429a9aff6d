// Camera parameter file ("camera_params.yml", and the same bytes as the in-memory byte form) and the
// synthetic camera declarations: the calibrator is calibrated only with a model it can undistort
// with, and then undistorts; otherwise it holds no matrices and refuses; nothing throws.
#include "FuzzSupport.h"

#include <QFile>
#include <QStandardPaths>

#include "CameraDevices.h"
#include "calibration/SymmetricCircleCalibrator.h"

// One input drives three readers in turn: the parameter file, the byte form on that same
// calibrator, so over whatever state the file load left, and the camera declarations.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/camera_params.yml";
    {
        // The inner scope closes the file, which flushes it before loadParameters opens it by
        // path. The path is the same on each run, so without truncation a 10-byte input after a
        // 50-byte one would keep 40 old bytes.
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the parameter file is writable");
        file.write(input);
    }
    try {
        SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
        calibrator.loadParameters(path.toStdString());
        // cv::Mat takes rows first, so this frame is 32 wide and 24 high.
        const cv::Mat frame(24, 32, CV_8UC3, cv::Scalar(1, 2, 3));
        cv::Mat out;
        const bool undistorted = calibrator.undistort(frame, out);
        if (calibrator.isCalibrated()) {
            fuzz::require(calibrator.cameraMatrix().rows == 3 && calibrator.cameraMatrix().cols == 3,
                          "a calibrated camera matrix is 3 x 3");
            // total() counts elements whatever the layout: 1 x 5 and 5 x 1 both give 5.
            const size_t n = calibrator.distCoeffs().total();
            fuzz::require(n == 4 || n == 5 || n == 8 || n == 12 || n == 14, "a calibrated distortion has a usable length");
            fuzz::require(!undistorted || out.size() == frame.size(), "an undistorted frame keeps its size");
        } else {
            fuzz::require(calibrator.cameraMatrix().empty() && calibrator.distCoeffs().empty(),
                          "an uncalibrated calibrator holds no matrices");
            fuzz::require(!undistorted, "an uncalibrated calibrator refuses to undistort");
        }
        QByteArray bytes = input;
        // Refusing the bytes is a normal outcome; only an accepted form is checked.
        if (calibrator.deserializeParameters(bytes))
            fuzz::require(!calibrator.cameraMatrix().empty() && !calibrator.distCoeffs().empty(),
                          "an accepted byte form holds a camera matrix and a distortion");
    } catch (...) {
        fuzz::fail("no exception leaves the calibrator");
    }

    // fromUtf8 replaces invalid sequences, so arbitrary bytes still reach the parser as text.
    for (const SyntheticCameraInfo &camera : parseSyntheticCameras(QString::fromUtf8(input))) {
        fuzz::require(!camera.uniqueId.isEmpty(), "a declared camera has an id");
        fuzz::require(camera.fps > 0 && camera.fps <= 1000, "a declared rate is usable");
        // A camera that declares no sizes passes.
        for (const QSize &s : camera.sizes)
            fuzz::require(s.width() > 0 && s.height() > 0, "declared sizes are positive");
    }
    return 0;
}
