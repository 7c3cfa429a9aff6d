#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "CorrectionParamFile.h"
#include "DistortionParams.h"
#include "ImageViewer.h"
#include "OkulonExport.h"

class CircleDetector;
class NinePointsCorrection;
class VideoThread;
class VisCorAdvanceParamWidget;
class ConfigSettings;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class QGroupBox;
class QFrame;
class QStackedWidget;
class MirrorParamWidget;

// The galvo field correction window "视觉矫正": marks are measured (typed in, imported or picked),
// a polynomial correction is fitted and the coefficient pairs leave as signals. The mathematics
// lives in CorrectionMath and CorrectionParamFile; the members of the same names call them.
class OKULON_EXPORT VisualCorrection : public QWidget
{
    Q_OBJECT
public:
    explicit VisualCorrection(QWidget *parent = nullptr);
    ~VisualCorrection() override;

    void setNormalMode();
    void setCorrectMode();
    void setFieldSize();
    void PureMirrorCorrection(bool pure);
    void SetHandCorrectScale(double x, double y);

    // The one seam of the file dialogs: (save?, title, proposed path, filter) → chosen name.
    using FileDialog = std::function<QString(bool save, const QString &title, const QString &path,
                                             const QString &filter)>;
    static void setFileDialog(FileDialog dialog);

    bool saveBxByToFile(const QString &fileName);
    bool loadBxByFromFile(const QString &fileName);
    void saveBxByWithDialog();
    bool loadBxByWithDialogAndSend();
    void sendBx1By1Params();
    void sendBx2By2Params();

    // First correction with the manual X scale; false (outputs unchanged) when refused.
    bool CorrectionExecution(int F, std::vector<cv::Point2f> theoreticalPoints,
                             std::vector<cv::Point2f> actualPoints, std::vector<double> &b_x,
                             std::vector<double> &b_y);
    // Second correction through b_x1/b_y1 from the field-size edit; prompts when it cannot run.
    bool s_CorrectionExecution_WithResidualModel(std::vector<cv::Point2f> theoreticalPoints,
                                                 std::vector<cv::Point2f> actualPoints,
                                                 std::vector<double> &b_x, std::vector<double> &b_y);

    enum FillPattern { Outline = 0, HorizontalLines = 1, ConcentricRings = 2 };
    using CircleFill = FillPattern;
    // Circles around centres given in millimetres, in path units (millimetres × 50).
    static QPainterPath generateCirclesPainterPath(const std::vector<cv::Point2f> &centres, double radius,
                                                   FillPattern fill, double spacing);

    // Test-pattern generators (millimetres unless galvo units are named).
    static std::vector<cv::Point2f> generateGridPoints(int count, double half);
    // Throws std::invalid_argument for side <= 0 or n < 0.
    static std::vector<cv::Point2f> generateSquarePoints(double side, int n);
    static std::vector<cv::Point2f> generateTestRectPoints(double side, int n);
    std::vector<cv::Point2f> generateHorizontalLinePoints(double size, int n) const;
    std::vector<cv::Point2f> generateVerticalLinePoints(double size, int n) const;
    static void SimulateRectsData(std::vector<double> bx, std::vector<double> by, float F,
                                  std::vector<std::vector<cv::Point2f>> &out);
    void SimulateRectsAngleData(std::vector<double> bx, std::vector<double> by, float F,
                                std::vector<std::vector<cv::Point2f>> &out) const;
    static QPainterPath s_convertToQPainterPath(const std::vector<std::vector<cv::Point2f>> &lines);
    void sendTestCorRect(std::vector<cv::Point2f> points, int rows, int cols);

    // Measured points from the edits, the picked points or into the edits.
    std::vector<cv::Point2f> getActualPointsWithRecordedSigns();
    std::vector<cv::Point2f> getActualPointsFromLineEdit();
    std::vector<cv::Point2f> getActualPointsWithRecordedImg();
    void addPointsToList(const QList<QPointF> &points);

    // Camera stills.
    void OpenCameraBtn();
    void dealFrame(cv::Mat frame);
    QImage ReturnOneImg();
    static double calculateRotationAngle(const QPointF &p1, const QPointF &p2, bool horizontal);
    static QImage rotateImage(const QImage &image, double angle);

    // Work-area capture from nine picked marks.
    void CaptureWorkArea(QList<QPointF> points);
    void saveRoiResult(cv::Rect_<double> roi);

    ImageViewer *imageViewer() const { return m_imageView; }

    std::vector<cv::Point2f> getTheoreticalPoints();
    std::vector<cv::Point2f> getTheoreticalMovePoints(int a);
    static std::pair<int, int> getOriginalSigns(int index);

    int m_gridSize = 3;
    std::vector<double> b_x1;
    std::vector<double> b_y1;
    std::vector<double> b_x2;
    std::vector<double> b_y2;
    std::vector<cv::Point2f> first_actualPoints;
    std::vector<cv::Point2f> second_actualPoints;
    std::vector<cv::Point2f> m_secondCommands; // galvo units, from the last second correction
    DistortionParams m_distortionParams;
    QList<QPointF> m_importedPoints;
    double m_circleRadius = 4.0;
    int m_measureMode = 0;
    bool m_pureMirrorMode = false;
    double m_handScaleX = 1.0;
    double m_handScaleY = 1.0;

signals:
    void m_back();
    void m_close();
    void calCorrectionParam(bool visCor);
    void TestRectangle(int FieldSize, bool symbol);
    void TestGrid(int FieldSize, int num);
    void StandardRectangle(const QPainterPath &path);
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendClearParams();
    void sendParams(std::vector<double> B_x, std::vector<double> B_y);
    void sendROI();
    void sendFocus();

public slots:
    void on_comboBox_pointCount_currentIndexChanged(int index);
    void on_ManuallyClickRBtn_clicked();
    void on_manualMeasureRBtn_clicked();
    void on_visDetectRBtn_clicked();
    void on_lineEdit_FieldOfView_textChanged(const QString &text);
    void on_CheckCorrectResultBtn_clicked();
    void on_advanceBtn_clicked();
    void on_ResetBtn_clicked();
    void on_CancleBtn_clicked();
    void on_FinishBtn_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_Add_2_clicked();
    void on_showParamBtn_clicked();
    void on_pushButton_SaveParams_clicked();
    void on_MarkTestRectBtn_clicked();
    void on_MarkNineTestRectangleBtn_clicked();
    void on_GenerateCirclesArrayBtn_clicked();
    void on_lineEdit_circleRadius_textChanged(const QString &text);
    void on_ImportNinePointsBtn_clicked();
    void on_ImportMulPointsBtn_clicked();
    void on_RepeatCorrectBtn_clicked();
    void on_pushButton_OpenParams_clicked();
    void on_RevokeBtn_clicked();
    void on_restoreBtn_clicked();
    void on_radioButton_rotate_clicked();
    void on_pushButton_rotate_clicked();
    void on_pushButton_Check_clicked();
    void on_VisionMesureBtn_clicked();
    void on_CorAfterCirclesBtn_clicked();
    void on_WorkAreaCorBtn_clicked();
    void on_RefreshImgBtn_clicked();
    void on_saveImgBtn_clicked();
    void on_SetParametersMirrorBtn_clicked();
    void on_xTestBtn_clicked();
    void on_xTestBtn_2_clicked();
    void updateFrame(const cv::Mat &frame);
    QList<QPointF> onDetectCircles(cv::Mat mat);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void showMethodControls(bool manualMeasure);
    void refillPointCounts();
    // Field size from the edit; prompts and returns false unless a positive integer.
    bool fieldSize(int &size);
    void prompt(const char *text);
    // The texts that tell the two correction passes apart when their coefficients are sent.
    struct CoefficientPass
    {
        const char *missing;   // the prompt while the pass has not run
        const char *function;  // the log line's source
        const char *before;    // log names of the y coefficients before and after reordering
        const char *after;
    };
    // Sends a pass's coefficients with y in the board's order; nothing while any is missing or
    // not finite.
    void sendCoefficients(const std::vector<double> &bx, const std::vector<double> &by, const CoefficientPass &pass);
    // The first pass from nine measured mark centres (millimetres): solves the correction, fits the
    // distortion model and sends both; false (with the failure prompt) when the solve fails.
    bool applyFirstPass(int size, const std::vector<cv::Point2f> &ideal, const std::vector<cv::Point2f> &measured);
    // Fits the residual model to the pairs and makes it the current correction of both passes, sent
    // to the galvo; false (told to the operator) when the fit fails.
    bool applyResidualPass(const std::vector<cv::Point2f> &ideal, const std::vector<cv::Point2f> &actual);
    void firstPassFit(std::vector<cv::Point2f> measured);
    // The nine typed pairs relative to point 5; empty after a prompt.
    std::vector<cv::Point2f> typedNinePoints();
    // The nine (x, y) pairs typed in the fields "lineEdit_X<k><suffix>" and "lineEdit_Y<k><suffix>";
    // false with the number of the first point that is not a finite number.
    template <typename Number>
    bool readPointFields(const QString &suffix, std::vector<Number> &xs, std::vector<Number> &ys, int &bad) const;
    void writePointFields(const QString &suffix, const std::vector<double> &xs, const std::vector<double> &ys,
                          int precision);
    void applyMirrorDirection(std::vector<cv::Point2f> &points);
    // |Redcorrect_scale| and |Redcorrect_scaleY| usable for pixel distances; prompts when not.
    bool cameraScalesUsable();
    // Pixels around the point of index `centre` to millimetres with the scale magnitudes.
    static std::vector<cv::Point2f> pixelsToMillimetres(const QList<QPointF> &points, int centre);
    // The corrected full-size still of a copy of the current frame, computed on a pool task while
    // a local event loop keeps the window alive; empty without a frame or capture thread.
    cv::Mat measuringImage();
    // The same still made ready for the viewer on the pool task: converted, with the viewer's
    // halved copies; empty without a frame.
    std::vector<QImage> viewerStill();
    void logPoints(const char *title, const std::vector<cv::Point2f> &points);
    CorrectionParamState state() const;
    void setState(const CorrectionParamState &state);
    QString paramFolder() const;

    CircleDetector *m_circleDetector = nullptr;
    VideoThread *m_videoThread = nullptr;
    NinePointsCorrection *m_ninePointsCorrection = nullptr;
    ConfigSettings *m_configSettings = nullptr;
    VisCorAdvanceParamWidget *m_advanceParamWidget = nullptr;
    QLabel *m_displayLabel = nullptr;
    ImageViewer *m_imageView = nullptr;
    cv::Mat m_currentImage;
};
