// The vision window's test panel: picture, parameters, masks, training, template files, test run.
#include "MainWindow.h"
#include "DecimalInput.h"
#include "FileSuffix.h"
#include "PictureFileCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "AutoMask.h"
#include "EdgeTemplateMatcher.h"
#include "MainWindowForm.h"
#include "MainWindowPool.h"
#include "PercentText.h"
#include "MatchConversion.h"
#include "Pattern_Matching/PatternMatcher.h"
#include "TemplateFile.h"
#include "camera/USBCameraWidget.h"
#include "roi/AdvancedWidget.h"
#include "roi/MaskEditorDialog.h"
#include "widgets/VisionPrompt.h"

namespace {

const char kLog[] = "window/MainWindowTemplate.cpp";

// Returns an empty picture both when the check refuses the file and when OpenCV cannot decode it,
// so callers test one condition. IMREAD_UNCHANGED keeps depth and channel count as stored, which
// means a caller may get 1, 3 or 4 channels.
cv::Mat readCheckedPicture(const QString &path)
{
    if (const QString problem = PictureFileCheck::problem(path); !problem.isEmpty()) {
        qWarning() << kLog << "picture refused:" << path << problem;
        return cv::Mat();
    }
    // imread takes a narrow string, hence the conversion to the local 8-bit encoding.
    return cv::imread(path.toLocal8Bit().toStdString(), cv::IMREAD_UNCHANGED);
}

// Tells whether a mask really divides the picture, with both zero and non-zero pixels. For a 100
// by 100 mask, a count of 0 or 10000 gives false and 9999 gives true, so a blank or full mask is
// treated like no mask. The mask must have one channel, as countNonZero demands.
bool partialMask(const cv::Mat &mask)
{
    if (mask.empty())
        return false;
    const int n = cv::countNonZero(mask);
    return n > 0 && n < mask.rows * mask.cols;
}

// The comparison is strict: with threshold 128 a pixel of 128 becomes 0 and one of 129 becomes
// 255. The input plane is left as it was.
cv::Mat binarised(const cv::Mat &plane, int threshold)
{
    cv::Mat out;
    cv::threshold(plane, out, threshold, 255, cv::THRESH_BINARY);
    return out;
}

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3. A plain int
// cast would cut towards zero and shift outlines by up to a pixel.
cv::Point rounded(const cv::Point2d &p)
{
    return cv::Point(int(std::lround(p.x)), int(std::lround(p.y)));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Buttons and edits

void MainWindow::on_actionCamera_triggered()
{
    if (!m_cameraWidget)
        return;
    // show alone leaves a minimised window minimised, so it is restored first; raise and
    // activateWindow then bring it to the front and give it the focus.
    if (m_cameraWidget->isMinimized()) {
        qDebug() << kLog << "最小化";
        m_cameraWidget->showNormal();
    }
    m_cameraWidget->show();
    m_cameraWidget->raise();
    m_cameraWidget->activateWindow();
}

void MainWindow::on_drawRoi_clicked()
{
    // Earlier regions go before the tool is set, so the next one drawn is not added to old ones.
    ui->graphicsView->clearROIs();
    ui->graphicsView->setTool(ROIGraphicsView::ToolType(m_roiType));
}

void MainWindow::on_pushButton_clicked()
{
    ui->LogTextEdit->clear();
}

void MainWindow::on_getImageBtn_clicked()
{
    OpenCamera();
    // Copying a cv::Mat shares its pixels; the clone keeps this picture unchanged if the frame
    // buffer is written again.
    const cv::Mat frame = m_currentFrame.clone();
    if (frame.empty()) {
        qDebug() << kLog << "当前图像为空";
        return;
    }
    setSourceImage(correctedFrame(frame, true));
}

// The index becomes the match method that training, the test run and the file test branch on. The
// mask controls are hidden for edge matching because its training takes no mask; applyParameters
// repeats this switch, as it sets the combo with signals blocked.
void MainWindow::on_comboBox_matchingMethod_currentIndexChanged(int index)
{
    m_matchMethod = index;
    if (index == 1) {
        ui->checkBox_AutomaticMasking->hide();
        ui->ManualCorMaskBtn->hide();
        qDebug() << kLog << "当前匹配算法：边缘特征模板匹配";
    } else if (index == 0) {
        ui->checkBox_AutomaticMasking->show();
        ui->ManualCorMaskBtn->show();
        qDebug() << kLog << "当前匹配算法：NCC模板匹配";
    }
}

void MainWindow::on_matchingMethodCB_currentIndexChanged(int index)
{
    m_matchMethod = index;
    static const char *names[] = {"当前匹配算法：金字塔灰度模板匹配", "当前匹配算法：边缘特征模板匹配算法",
                                  "当前匹配算法：ORB特征点匹配", "当前匹配算法：特征点模式融合匹配",
                                  "当前匹配算法：轮廓匹配"};
    // Covers -1, which Qt sends when a combo box has no current item.
    if (index >= 0 && index < 5)
        qDebug() << kLog << names[index];
}

// Runs on each change of the text, so half-typed input is normal: text that does not parse leaves
// the last good number in force.
void MainWindow::on_lineEdit_Num_textChanged(const QString &text)
{
    int v = 0;
    if (!DecimalInput::parseWhole(text, v))
        return;
    // Kept twice: this copy goes into template files, the one in m_matcherParam goes to the
    // matcher. Both have to change together.
    m_matchNumber = v;
    m_matcherParam.maxCount = v;
    pushMatcherParam();
    qDebug() << kLog << "设置的匹配个数：" << v;
}

void MainWindow::on_lineEdit_Score_textChanged(const QString &text)
{
    double v = 0;
    if (!DecimalInput::parse(text, v))
        return;
    // The edit holds percent, the matcher takes a fraction: 85 becomes 0.85. As with the count,
    // text that does not parse changes nothing.
    m_matchScore = v / 100.0;
    m_matcherParam.minScore = m_matchScore;
    pushMatcherParam();
    qDebug() << kLog << "设置的匹配分数：" << m_matchScore;
}

// Hands the whole parameter set to the matcher under the write lock, because pool tasks work with
// the same matcher. The call waits while such a task holds the lock, for example during training.
void MainWindow::pushMatcherParam()
{
    QWriteLocker lock(&m_matcherLock);
    m_matcher->setMatcherParam(m_matcherParam);
}

// Reads a percentage from the edit, rewrites the edit in a uniform form and returns the fraction.
// An input read as 20 shows as 20% and returns 0.2; one read as 12.6 shows as 13% but returns
// 0.126, since just the text is rounded. Unreadable input returns nothing and puts the current
// value back.
std::optional<double> MainWindow::takePercentEdit(QLineEdit *edit, double current)
{
    const auto v = percentValue(edit->text());
    // Keeps the rewrite below from sending the edit's own change signals.
    const QSignalBlocker block(edit);
    edit->setText(v ? QString::number(*v, 'f', 0) + QLatin1Char('%') : percentText(current));
    if (!v)
        return std::nullopt;
    return *v / 100.0;
}

// Reacts when editing is finished and not on each key, because takePercentEdit rewrites the text
// and would disturb typing.
void MainWindow::on_lineEdit_iouThreshold_editingFinished()
{
    const auto v = takePercentEdit(ui->lineEdit_iouThreshold, m_iouThreshold);
    if (!v)
        return;
    m_iouThreshold = *v;
    m_matcherParam.iouThreshold = m_iouThreshold;
    pushMatcherParam();
    qDebug() << kLog << "设置的重叠率：" << m_iouThreshold;
}

void MainWindow::on_lineEdit_defectRatio_editingFinished()
{
    const auto v = takePercentEdit(ui->lineEdit_defectRatio, m_maxDefectRatio);
    if (!v)
        return;
    {
        // The defect ratio is not part of m_matcherParam and has a setter of its own, so it needs
        // the lock here. The inner block releases it before the rest of the slot.
        QWriteLocker lock(&m_matcherLock);
        m_matcher->setMaxDefectRatio(*v);
    }
    m_maxDefectRatio = *v;
    qDebug() << kLog << "设置的差异比率：" << m_maxDefectRatio;
}

void MainWindow::on_checkBox_stateChanged(int state)
{
    // When set, training uses the plain channel plane; when clear, the plane is first cut to black
    // and white at m_thresholdValue.
    m_graySymbol = state == Qt::Checked;
}

// Switching on computes and shows the automatic mask; switching off puts the picture the mask was
// made from back into the preview, if there is one.
void MainWindow::on_checkBox_AutomaticMasking_stateChanged(int state)
{
    m_autoMaskEnabled = state == Qt::Checked;
    if (m_autoMaskEnabled)
        updateAutoMaskPreview();
    else if (!m_maskSource.empty())
        showImageOnLabel(m_maskSource, ui->ModelLabel);
}

void MainWindow::on_ManualCorMaskBtn_clicked()
{
    // The editor corrects an existing mask, so one has to be there first.
    if (m_mask.empty()) {
        prompt(tr("请先点击自动生成掩码"));
        return;
    }
    MaskEditorDialog dialog(m_mask, this);
    // A cancelled dialog leaves m_mask as it was. An accepted mask is preferred by the next NCC
    // training as long as it is partial and has the template's size.
    if (dialog.exec() == QDialog::Accepted) {
        m_mask = dialog.getEditedMask();
        showImageOnLabel(m_mask, ui->ModelLabel);
    }
}

// Opens the channel and threshold dialog without blocking the window. While it is open its
// previews replace the picture in the view; its result puts the corrected live frame back and, if
// confirmed, takes over the chosen channel and threshold.
void MainWindow::on_AdvancedBtn_clicked()
{
    if (m_sourceImage.empty()) {
        message(QMessageBox::Warning, tr("提示"), tr("还未截取模版图像!"));
        return;
    }
    // The dialog stays open while the window goes on working, so it gets a copy that a new picture
    // cannot change.
    const cv::Mat source = m_sourceImage.clone();
    const cv::Mat frame = m_currentFrame.clone();
    if (frame.empty())
        return;
    const cv::Mat live = correctedFrame(frame, true);
    if (live.empty())
        return;
    auto *dialog = new AdvancedWidget(this, source, m_channel, m_thresholdValue);
    // Single-channel previews are expanded to BGR before they go to the view; others pass as they
    // are. Naming this as the context drops the connection if the window goes first.
    connect(dialog, &AdvancedWidget::ReturnShowMat, this, [this](cv::Mat shown) {
        ui->graphicsView->setImage(shown.channels() == 1 ? [&] {
            cv::Mat bgr;
            cv::cvtColor(shown, bgr, cv::COLOR_GRAY2BGR);
            return bgr;
        }()
                                                         : shown);
    });
    // The corrected frame is captured by value, because the slot runs long after this method has
    // returned.
    connect(dialog, &AdvancedWidget::ReturnResult, this, [this, live](bool symbol, int channel, int threshold) {
        if (symbol) {
            m_trained = false;
            // A confirmed threshold means working on a binary picture, so grey mode goes off.
            m_graySymbol = false;
            m_channel = channel;
            m_thresholdValue = threshold;
            // This also calls on_checkBox_stateChanged if the box was checked, which sets the flag
            // to the same false.
            ui->checkBox->setChecked(false);
            qDebug() << kLog << "确定";
        }
        // Done for confirm and cancel alike, to remove the preview. The template is read from the
        // view afterwards, so it is cut from the live frame and not from the binary preview.
        ui->graphicsView->setImage(live);
        const cv::Mat templ = ui->graphicsView->getTemplateImage();
        if (!templ.empty()) {
            showImageOnLabel(templ, ui->ModelLabel);
            if (m_autoMaskEnabled)
                updateAutoMaskPreview();
        }
        // Whatever the answer, the matcher's template no longer counts as trained, and the path is
        // dropped so that the next training does not announce the earlier template file.
        m_trained = false;
        m_templatePath.clear();
    });
    // The dialog is created with new and has no one to delete it while the window lives, so it
    // deletes itself on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The signals are connected before this call, so a preview sent from it reaches the view.
    dialog->refreshBinaryImage();
    dialog->show();
}

// Writes the view's picture and the cut template as two PNG files to the img folder on the
// desktop, replacing a pair from an earlier call. on_ViewBestEdgePointsBtn_clicked reads the
// template file from there.
void MainWindow::on_saveSourceAndMode_clicked()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/img");
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        prompt(tr("创建保存目录失败，请检查桌面权限"));
        return;
    }
    const cv::Mat source = ui->graphicsView->getSourceImage();
    const cv::Mat templ = ui->graphicsView->getTemplateImage();
    if (source.empty()) {
        prompt(tr("源图像为空，请先取图或加载图像"));
        return;
    }
    if (templ.empty()) {
        prompt(tr("模板图像为空，请先截取ROI模板"));
        return;
    }
    // Both files are tried even if the first fails, so the message can name each failure.
    const bool sourceOk = MatToQImageCopy(source).save(folder + QStringLiteral("/source_image.png"), "PNG");
    const bool templOk = MatToQImageCopy(templ).save(folder + QStringLiteral("/template_image.png"), "PNG");
    if (sourceOk && templOk) {
        prompt(tr("保存成功！\n文件已保存到：%1").arg(folder));
        return;
    }
    QString text;
    if (!sourceOk)
        text += tr("源图像保存失败\n");
    if (!templOk)
        text += tr("模板图像保存失败\n");
    // Each failure text ends in a line break; this removes the last one.
    text.chop(1);
    prompt(text);
}

// ---------------------------------------------------------------------------------------------
// Training

void MainWindow::on_trainModel_clicked()
{
    // Trains the matcher of the chosen method with the region cut from the view. The work runs on
    // the pool while awaitPool keeps the event loop turning, so the tasks get copies of what they
    // need. A failed training returns before the signals at the end are sent.
    const cv::Mat templ = ui->graphicsView->getTemplateImage();
    if (templ.empty()) {
        prompt(tr("还未截取模版图像"));
        return;
    }
    if (m_matchMethod == 1) {
        const QImage image = MatToQImageCopy(templ);
        if (image.isNull()) {
            prompt(tr("模板图像转换失败"));
            return;
        }
        m_edgeTemplateSize = image.size();
        // A missing edge matcher counts as a failed training. The lock keeps other tasks from
        // reading the edge template while it is being replaced.
        const bool ok = awaitPool<bool>([this, image] {
            QMutexLocker lock(&m_edgeLock);
            return m_edgeMatcher && m_edgeMatcher->createTemplate(image, 0.4f);
        });
        if (!ok) {
            m_trained = false;
            prompt(tr("边缘模板训练失败"));
            return;
        }
        m_trained = true;
        // Picture and region are stored as a pair, and after success only: saveTemplateFile later
        // cuts the template out of this snapshot, whatever the view shows by then.
        m_trainImage = ui->graphicsView->getSourceImage();
        m_templateRoi = ui->graphicsView->getROIDef();
        prompt(tr("边缘模板训练成功"));
    } else if (m_matchMethod == 0) {
        // The clone gives the pool task pixels that nothing on the GUI thread can change.
        const cv::Mat plane = GetCorresChannelMat(templ).clone();
        // Sources in order: the stored mask if it is partial and fits the plane, then the
        // automatic mask if enabled, then the mask of the drawn region.
        cv::Mat mask;
        if (partialMask(m_mask) && m_mask.size() == plane.size())
            mask = m_mask.clone();
        else if (m_autoMaskEnabled)
            mask = AutoMask::closedAutoMask(templ);
        else
            mask = ui->graphicsView->getTemplateMask();
        // A mask of another size (an older region) is never handed to the matcher.
        if (!mask.empty() && mask.size() != plane.size())
            mask = cv::Mat();
        // Read once before waiting: the event loop runs during awaitPool, so the check box may
        // change, and m_lastTemplateBinary must describe the template that was really taught.
        const bool grey = m_graySymbol;
        const int threshold = m_thresholdValue;
        const bool partial = partialMask(mask);
        const cv::Mat taught = grey ? plane : binarised(plane, threshold);
        const int result = awaitPool<int>([this, taught, mask, partial] {
            QWriteLocker lock(&m_matcherLock);
            // An OpenCV error becomes -1 and so takes the same path as a template the matcher
            // refuses with a negative result.
            try {
                return partial ? m_matcher->setTemplate(taught, mask) : m_matcher->setTemplate(taught);
            } catch (const cv::Exception &e) {
                qWarning() << kLog << "on_trainModel_clicked" << e.what();
                return -1;
            }
        });
        // Records which form of setTemplate was called: 2 with a mask, 1 without.
        m_lastTemplateCall = partial ? 2 : 1;
        m_lastTemplateBinary = !grey;
        if (result < 0) {
            m_trained = false;
            prompt(tr("训练模版失败"));
            return;
        }
        m_trained = true;
        m_trainImage = ui->graphicsView->getSourceImage();
        m_templateRoi = ui->graphicsView->getROIDef();
        prompt(tr("训练模版成功"));
        // The mask just used becomes the stored one. If it is partial, the next training of a
        // same-sized region starts from it; an empty one clears the store.
        m_mask = mask;
    }
    emit SendModelPos(GetModelPos());
    // The path is set while a template file is loaded, so this branch reports a training that
    // follows a load.
    if (!m_templatePath.isEmpty())
        emit SendReadModelSignal(m_templatePath);
    else
        emit SendModelPos(GetModelPos());
}

// ---------------------------------------------------------------------------------------------
// Template files

void MainWindow::on_SaveModel_clicked()
{
    // The snapshot and region come from a successful training or from a loaded file that holds its
    // source picture; without both there is nothing to cut the template from.
    if (m_trainImage.empty() || m_templateRoi.type == ROIGraphicsView::ToolNone) {
        message(QMessageBox::Critical, tr("提示"), tr("尚未成功训练模版，无法保存！\n请先截取ROI并点击【训练模版】。"));
        return;
    }
    QString initial = m_lastSavePath;
    QString path;
    // A file handler, when set, replaces the file dialog. Its first argument is true for saving
    // and false for opening.
    if (fileHandler())
        path = fileHandler()(true, tr("保存模板文件"), initial);
    else
        path = QFileDialog::getSaveFileName(this, tr("保存模板文件"), initial, tr("模板文件 (*.lmt)"));
    path = FileSuffix::ensure(path, QStringLiteral("lmt"));
    if (path.isEmpty())
        return;
    saveTemplateFile(path);
}

// Writes parameters, source picture, region and cut template to one file and returns true only if
// the file is complete. The template is cut anew from the training snapshot, not taken from the
// view.
bool MainWindow::saveTemplateFile(const QString &path)
{
    if (m_trainImage.empty() || m_templateRoi.type == ROIGraphicsView::ToolNone)
        return false;
    const QRectF r = m_templateRoi.rect;
    // Position and size are rounded separately, then clipped. With x = -3.4, width = 100.2 and a
    // 640 pixel wide snapshot, x0 is max(-3, 0) = 0 and x1 is min(-3 + 100, 640) = 97, a cut 97
    // pixels wide.
    const long x0 = std::max(std::lround(r.x()), 0L), y0 = std::max(std::lround(r.y()), 0L);
    // The region is intersected with the snapshot on every side.
    const long x1 = std::min(std::lround(r.x()) + std::lround(r.width()), long(m_trainImage.cols));
    const long y1 = std::min(std::lround(r.y()) + std::lround(r.height()), long(m_trainImage.rows));
    // A region wholly outside the snapshot gives a zero or negative size here; OpenCV would throw
    // on a negative one.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) {
        message(QMessageBox::Critical, tr("提示"), tr("从训练快照裁剪模版失败，请重新训练。"));
        return false;
    }
    TemplateFile::Content c;
    c.matchMethod = m_matchMethod;
    c.matchNumber = m_matchNumber;
    c.matchScore = m_matchScore;
    c.iouThreshold = m_iouThreshold;
    c.maxDefectRatio = m_maxDefectRatio;
    c.channel = m_channel;
    c.thresholdValue = m_thresholdValue;
    c.graySymbol = m_graySymbol;
    c.roiType = m_templateRoi.type;
    // The region is stored as drawn, unclipped, so loading puts it back in the same place.
    c.roi = m_templateRoi.rect;
    c.sourceImage = m_trainImage.clone();
    // Indexing with a rectangle gives a view into the snapshot; the clone turns it into a picture
    // of its own.
    c.templateImage = m_trainImage(cv::Rect(int(x0), int(y0), int(x1 - x0), int(y1 - y0))).clone();

    // Path and content are captured by value, so the write does not depend on the window's fields
    // while the event loop runs.
    const TemplateFile::WriteStatus status =
        awaitPool<TemplateFile::WriteStatus>([path, c] { return TemplateFile::write(path, c); });
    if (status == TemplateFile::WriteStatus::CannotOpen) {
        message(QMessageBox::Critical, tr("错误"), tr("无法打开文件进行写入!"));
        return false;
    }
    if (status == TemplateFile::WriteStatus::Incomplete) {
        message(QMessageBox::Warning, tr("警告"), tr("图像编码失败，保存不完整！"));
        return false;
    }
    // Remembered only after a complete write, so a failed attempt does not become the next
    // suggestion. The settings file carries the path over to the next start.
    m_lastSavePath = path;
    QSettings(m_systemIniPath, QSettings::IniFormat).setValue(QStringLiteral("TemplatePath/LastSavePath"), path);
    emit SendSaveModelSignal(path, GetModelPos());
    message(QMessageBox::Information, tr("提示"), tr("模板保存成功（含训练时原图+ROI）"));
    return true;
}

void MainWindow::on_ReadModelBtn_clicked()
{
    QString path;
    if (fileHandler())
        path = fileHandler()(false, tr("选择模板文件"), m_lastReadPath);
    else
        path = QFileDialog::getOpenFileName(this, tr("选择模板文件"), m_lastReadPath, tr("模板文件 (*.lmt)"));
    if (path.isEmpty())
        return;
    readTemplateFile(path);
}

// Loads a template file into the window: parameters, source picture, region and preview. The
// matcher gets the parameters but not the template, so the user still has to train. Failures
// return before a field of the window is changed.
bool MainWindow::readTemplateFile(const QString &path)
{
    TemplateFile::Content c;
    // Capturing c by reference works because awaitPool does not return before the task has
    // finished.
    const TemplateFile::ReadStatus status = awaitPool<TemplateFile::ReadStatus>([path, &c] {
        return TemplateFile::read(path, c);
    });
    if (status == TemplateFile::ReadStatus::CannotOpen) {
        message(QMessageBox::Critical, tr("错误"), tr("无法打开模版文件!"));
        return false;
    }
    if (status == TemplateFile::ReadStatus::NoParameters) {
        message(QMessageBox::Critical, tr("错误"), tr("不是有效的模版文件：%1").arg(QFileInfo(path).fileName()));
        return false;
    }
    // The parameters are optional: one that the file lacks leaves the window's current value in
    // place.
    if (c.matchMethod)
        m_matchMethod = *c.matchMethod;
    if (c.matchNumber)
        m_matchNumber = *c.matchNumber;
    if (c.matchScore)
        m_matchScore = *c.matchScore;
    if (c.iouThreshold)
        m_iouThreshold = *c.iouThreshold;
    if (c.maxDefectRatio)
        m_maxDefectRatio = *c.maxDefectRatio;
    if (c.channel)
        m_channel = *c.channel;
    if (c.thresholdValue)
        m_thresholdValue = *c.thresholdValue;
    if (c.graySymbol)
        m_graySymbol = *c.graySymbol;

    const bool hasSource = !c.sourceImage.empty();
    // Without a source picture the region cannot be placed, so the stored template is merely shown
    // as a preview, and a warning follows at the end.
    if (!hasSource) {
        if (!c.templateImage.empty())
            showImageOnLabel(c.templateImage, ui->ModelLabel);
    } else {
        m_sourceImage = c.sourceImage.clone();
        // Setting the snapshot as well lets the loaded template be saved again without training
        // first.
        m_trainImage = c.sourceImage.clone();
        // The picture goes in before the region, because the template read below is cut from the
        // picture the view holds.
        ui->graphicsView->setImage(c.sourceImage);
        ui->graphicsView->setROIsVisible(true);
        m_sizeLabel->setText(tr("Source Image Size：%1 x %2").arg(c.sourceImage.cols).arg(c.sourceImage.rows));
        // Needs a valid type and a region with an area; otherwise the stored template serves as
        // the preview.
        if (c.roiType >= 0 && c.roi.width() > 0 && c.roi.height() > 0) {
            m_templateRoi = {c.roiType, c.roi};
            ui->graphicsView->addROI(m_templateRoi);
            const cv::Mat templ = ui->graphicsView->getTemplateImage();
            if (!templ.empty())
                showImageOnLabel(templ, ui->ModelLabel);
            if (m_autoMaskEnabled)
                updateAutoMaskPreview();
        } else if (!c.templateImage.empty()) {
            showImageOnLabel(c.templateImage, ui->ModelLabel);
        }
    }
    // Comes after the fields are filled, since it copies them to the controls and the matcher.
    applyParameters();

    // A path left here makes the next successful training send SendReadModelSignal with it.
    m_templatePath = path;
    m_lastReadPath = path;
    QSettings(m_systemIniPath, QSettings::IniFormat).setValue(QStringLiteral("TemplatePath/LastReadPath"), path);
    if (!hasSource)
        message(QMessageBox::Warning, tr("提示"),
                tr("该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。"));
    else
        message(QMessageBox::Information, tr("提示"),
                tr("模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。"));
    return true;
}

// Brings controls and matcher in line with the window's fields, in that direction only. It ends
// with the template marked as untrained.
void MainWindow::applyParameters()
{
    {
        // With signals blocked the combo's slot does not run, so the mask controls are switched by
        // hand below.
        QSignalBlocker block(ui->comboBox_matchingMethod);
        ui->comboBox_matchingMethod->setCurrentIndex(m_matchMethod);
    }
    if (m_matchMethod == 1) {
        ui->checkBox_AutomaticMasking->hide();
        ui->ManualCorMaskBtn->hide();
    } else if (m_matchMethod == 0) {
        ui->checkBox_AutomaticMasking->show();
        ui->ManualCorMaskBtn->show();
    }
    {
        // Without the blockers the textChanged slots would read the shown text back: a score of
        // 0.857, displayed without decimals, would return as 0.86 and overwrite the exact value.
        const QSignalBlocker b1(ui->lineEdit_Num), b2(ui->lineEdit_Score), b3(ui->lineEdit_iouThreshold),
            b4(ui->lineEdit_defectRatio);
        ui->lineEdit_Num->setText(QString::number(m_matchNumber));
        ui->lineEdit_Score->setText(DecimalInput::display(m_matchScore * 100.0, 0));
        ui->lineEdit_iouThreshold->setText(percentText(m_iouThreshold));
        ui->lineEdit_defectRatio->setText(percentText(m_maxDefectRatio));
    }
    m_matcherParam.maxCount = m_matchNumber;
    m_matcherParam.minScore = m_matchScore;
    m_matcherParam.iouThreshold = m_iouThreshold;
    {
        // Both setters share one lock, so a task that takes it cannot find the new parameters with
        // the old defect ratio.
        QWriteLocker lock(&m_matcherLock);
        m_matcher->setMatcherParam(m_matcherParam);
        m_matcher->setMaxDefectRatio(m_maxDefectRatio);
    }
    // Not blocked: the slot may run, but it just stores the value that is already in m_graySymbol.
    ui->checkBox->setChecked(m_graySymbol);
    // The matcher may still hold an earlier template that does not belong to these parameters, so
    // a test run must wait for a new training.
    m_trained = false;
}

// ---------------------------------------------------------------------------------------------
// Test run

namespace {

// The test run's drawing: outline, index from 0, score, centre dot and the edge template's points.
void drawTestHits(cv::Mat &drawing, const std::vector<template_matching::MatchResult> &hits,
                  const std::vector<cv::Point2f> &templatePoints)
{
    // Scales the marks with the shorter side, relative to 1080 pixels: 1080 gives 1.0, 2160 gives
    // 2.0, and 300 would give 0.28 but is held at 0.4.
    const double s = std::clamp(std::min(drawing.rows, drawing.cols) / 1080.0, 0.4, 2.0);
    auto r = [](double v) { return int(std::lround(v)); };
    const int line = std::max(1, r(2 * s)), text = std::max(1, r(2.5 * s)), dot = std::max(2, r(3 * s)),
              point = std::max(1, r(1.5 * s));
    const double indexScale = std::max(0.8 * s, 0.4), scoreScale = std::max(0.4 * s, 0.3);
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto &hit = hits[i];
        const std::vector<cv::Point> outline = {rounded(hit.topLeft), rounded(hit.topRight), rounded(hit.bottomRight),
                                                rounded(hit.bottomLeft)};
        // The corners are listed in order round the shape, and true closes the outline from the
        // last back to the first.
        cv::polylines(drawing, outline, true, cv::Scalar(0, 255, 0), line, cv::LINE_AA);
        // The same zero-based number appears in the log line of this hit.
        cv::putText(drawing, std::to_string(i), cv::Point(int(hit.center.x), int(hit.center.y)),
                    cv::FONT_HERSHEY_SIMPLEX, indexScale, cv::Scalar(255, 255, 0), text, cv::LINE_AA);
        // Keeps the first four characters of the percentage: 87.654321 is drawn as 87.6.
        cv::putText(drawing, "Score: " + std::to_string(hit.score * 100.0).substr(0, 4),
                    cv::Point(int(hit.topLeft.x), int(hit.topLeft.y)), cv::FONT_HERSHEY_SIMPLEX, scoreScale,
                    cv::Scalar(255, 0, 0), text, cv::LINE_AA);
        cv::circle(drawing, rounded(hit.center), dot, cv::Scalar(0, 0, 255), cv::FILLED, cv::LINE_8);
        // The sign is turned because picture rows count downwards. With an angle of 90, theta is
        // minus a quarter turn and the point (10, 0) lands at (0, -10), ten pixels above the
        // centre.
        const float theta = -float(hit.angle) * float(CV_PI) / 180.0f;
        for (const cv::Point2f &p : templatePoints) {
            // The template's points are taken relative to its centre, so they are rotated first
            // and then moved to the hit's centre.
            const double x = p.x * std::cos(theta) - p.y * std::sin(theta) + hit.center.x;
            const double y = p.x * std::sin(theta) + p.y * std::cos(theta) + hit.center.y;
            cv::circle(drawing, cv::Point(int(std::nearbyint(x)), int(std::nearbyint(y))), point,
                       cv::Scalar(255, 0, 255), cv::FILLED, cv::LINE_8);
        }
    }
}

} // namespace

void MainWindow::on_Execute_clicked()
{
    // The task reads this copy, so a picture loaded while the event loop runs does not affect the
    // search.
    const cv::Mat picture = m_sourceImage.clone();
    if (picture.empty()) {
        prompt(tr("还未添加源图像"));
        return;
    }
    ui->graphicsView->setROIsVisible(false);
    // The flag is cleared by loading a file, by the advanced dialog and by a failed training, and
    // set again by a successful one.
    if (!m_trained) {
        prompt(tr("还未训练模版"));
        return;
    }
    const std::clock_t start = std::clock();
    // The edge matcher takes the pictures MatToQImageCopy converts; asking it here would copy.
    const bool convertible = picture.depth() == CV_8U &&
                             (picture.channels() == 1 || picture.channels() == 3 || picture.channels() == 4);
    // Stops edge matching early for pictures such as 16-bit ones; NCC does not pass through this
    // test.
    if (m_matchMethod == 1 && !convertible) {
        ui->LogTextEdit->appendPlainText(tr("图像转换失败"));
        return;
    }
    if (m_matchMethod == 0 && !m_graySymbol && (m_channel < 0 || m_channel > 5))
        prompt(tr("请选择一个通道"));

    // Search picture, match, drawing and the view's picture on the pool; the GUI thread writes the
    // log and swaps the pixmap.
    struct Outcome
    {
        std::vector<template_matching::MatchResult> hits;
        cv::Mat drawing;
        QImage shown;
        QString channelName;
        // Taken on the pool right after the match, so the match time does not include the drawing.
        std::clock_t matchEnd = 0;
    };
    // Settings and channel are evaluated here on the GUI thread when the task is made, so changes
    // to the controls during the wait do not reach a running search.
    Outcome out = awaitPool<Outcome>([this, picture, settings = matchSettings(), channel = m_channel] {
        Outcome o;
        // NCC searches a single plane chosen by the settings, while the other methods get the
        // whole picture.
        const cv::Mat search =
            settings.method == 0 ? channelPlane(picture, settings.grey, channel, &o.channelName) : picture;
        o.hits = runMatch(search, settings);
        o.matchEnd = std::clock();
        // The marks are coloured, so a single-channel picture is expanded to BGR first. Others are
        // cloned, which keeps the drawing off the searched picture.
        o.drawing = picture.channels() == 1 ? [&] {
            cv::Mat bgr;
            cv::cvtColor(picture, bgr, cv::COLOR_GRAY2BGR);
            return bgr;
        }()
                                            : picture.clone();
        std::vector<cv::Point2f> templatePoints;
        if (settings.method == 1) {
            // The points are copied out under the lock, so drawing needs no lock and a training
            // cannot replace them halfway. For other methods the list stays empty.
            QMutexLocker lock(&m_edgeLock);
            if (m_edgeMatcher)
                templatePoints = m_edgeMatcher->getTemplatePoints();
        }
        drawTestHits(o.drawing, o.hits, templatePoints);
        o.shown = ROIGraphicsView::displayImage(o.drawing);
        return o;
    });
    // The name is filled in by channelPlane, which runs for NCC alone; after another method the
    // previous name stays.
    if (!out.channelName.isEmpty())
        m_channelName = out.channelName;
    qDebug() << kLog << "matchResults" << out.hits.size();
    for (size_t i = 0; i < out.hits.size(); ++i) {
        const auto &hit = out.hits[i];
        ui->LogTextEdit->appendPlainText(tr("位置%1: (%2, %3), 角度: %4°, 分数: %5")
                                             .arg(i)
                                             .arg(DecimalInput::display(hit.center.x, 2))
                                             .arg(DecimalInput::display(hit.center.y, 2))
                                             .arg(DecimalInput::display(hit.angle, 2))
                                             .arg(DecimalInput::display(hit.score * 100.0, 3)));
    }
    if (out.hits.empty())
        ui->LogTextEdit->appendPlainText(tr("未识别到内容"));
    // An empty line separates the runs in the log.
    ui->LogTextEdit->appendPlainText(QString());
    const std::clock_t end = std::clock();
    qDebug() << kLog << "MatchTime:" << double(out.matchEnd - start) / 1e6 * 1000 << "ms, TotalTime:"
             << double(end - start) / 1e6 * 1000 << "ms";
    // Moving is possible because this is the last use of both pictures; the log above needed just
    // the hits.
    ui->graphicsView->setImage(std::move(out.drawing), std::move(out.shown));
}

// ---------------------------------------------------------------------------------------------
// File tests on the pictures of the desktop folder "img"

namespace {

// Draws the same marks as drawTestHits, but with fixed line widths and text sizes that do not
// follow the picture's size. The drawing must have BGR channels for the colours to come out as
// written.
void drawFileHits(cv::Mat &drawing, const std::vector<template_matching::MatchResult> &hits,
                  const std::vector<cv::Point2f> &points)
{
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto &hit = hits[i];
        const std::vector<cv::Point> outline = {rounded(hit.topLeft), rounded(hit.topRight), rounded(hit.bottomRight),
                                                rounded(hit.bottomLeft)};
        cv::polylines(drawing, outline, true, cv::Scalar(0, 255, 0), 5, cv::LINE_8);
        cv::putText(drawing, std::to_string(i), cv::Point(int(hit.center.x), int(hit.center.y)),
                    cv::FONT_HERSHEY_SIMPLEX, 2.0, cv::Scalar(255, 255, 0), 6, cv::LINE_8);
        cv::putText(drawing, "Score: " + std::to_string(hit.score * 100.0).substr(0, 4),
                    cv::Point(int(hit.topLeft.x), int(hit.topLeft.y)), cv::FONT_HERSHEY_SIMPLEX, 1.0,
                    cv::Scalar(255, 0, 0), 3, cv::LINE_8);
        cv::circle(drawing, rounded(hit.center), 5, cv::Scalar(0, 0, 255), cv::FILLED, cv::LINE_8);
        const float theta = -float(hit.angle) * float(CV_PI) / 180.0f;
        // For NCC the list is empty and no points are drawn.
        for (const cv::Point2f &p : points) {
            const double x = p.x * std::cos(theta) - p.y * std::sin(theta) + hit.center.x;
            const double y = p.x * std::sin(theta) + p.y * std::cos(theta) + hit.center.y;
            cv::circle(drawing, cv::Point(int(std::nearbyint(x)), int(std::nearbyint(y))), 2, cv::Scalar(255, 0, 255),
                       cv::FILLED, cv::LINE_8);
        }
    }
}

// Being a free function, it borrows MainWindow::tr to find the translation under the window's
// context. Each arg call fills the lowest marker left, so the order of the calls must follow the
// numbers.
QString hitLine(size_t i, const template_matching::MatchResult &hit)
{
    return MainWindow::tr("位置%1: (%2, %3), 角度: %4°, 分数: %5")
        .arg(i)
        .arg(DecimalInput::display(hit.center.x, 2))
        .arg(DecimalInput::display(hit.center.y, 2))
        .arg(DecimalInput::display(hit.angle, 2))
        .arg(DecimalInput::display(hit.score * 100.0, 3));
}

// The same folder that on_saveSourceAndMode_clicked writes to.
QString imgFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/img");
}

} // namespace

void MainWindow::on_EdgeMatchBtn_clicked()
{
    // These names differ from those of the save button, so saving a pair does not replace the test
    // pictures; they have to be put into the folder separately.
    const QString sourcePath = imgFolder() + QStringLiteral("/source_image2.png");
    const QString templPath = imgFolder() + QStringLiteral("/template_image2.png");
    if (!QFileInfo::exists(sourcePath)) {
        prompt(tr("源图像不存在：%1").arg(sourcePath));
        return;
    }
    if (!QFileInfo::exists(templPath)) {
        prompt(tr("模板图像不存在：%1").arg(templPath));
        return;
    }
    std::vector<template_matching::MatchResult> hits;
    std::vector<cv::Point2f> points;
    // Trains on the template file and searches the source file, by the edge method or by NCC, with
    // the window's current parameters. Both branches fill hits, and the common part below draws
    // and logs them.
    if (m_matchMethod == 1) {
        const QImage templ(templPath);
        if (templ.isNull()) {
            prompt(tr("模板图像加载失败"));
            return;
        }
        const QImage source(sourcePath);
        if (source.isNull()) {
            prompt(tr("源图像加载失败"));
            return;
        }
        // A matcher of its own: the window's matchers stay untouched.
        const float score = float(m_matchScore), iou = float(m_iouThreshold), defect = float(m_maxDefectRatio);
        // Copied before the wait, like the other parameters, so the task does not read fields the
        // GUI thread may change.
        const int count = m_matchNumber;
        bool trained = false;
        // Capturing by reference is allowed here because awaitPool waits for the task to end;
        // trained and points are read only after that.
        hits = awaitPool<std::vector<template_matching::MatchResult>>([&] {
            EdgeTemplateMatcher matcher;
            matcher.setSourcePath(sourcePath);
            trained = matcher.createTemplate(templ, 0.4f);
            if (!trained)
                return std::vector<template_matching::MatchResult>();
            points = matcher.getTemplatePoints();
            // The edge results are converted to the common hit type, which needs the template's
            // size, so the same drawing and log code serves both methods.
            return ConvertEdgeToStandard(matcher.match(source, score, count, iou, defect), templ.width(),
                                         templ.height());
        });
        // Tells a failed training from a search without hits, since both leave the list empty.
        if (!trained) {
            prompt(tr("边缘模板训练失败"));
            return;
        }
    } else if (m_matchMethod == 0) {
        const cv::Mat source = readCheckedPicture(sourcePath);
        const cv::Mat templ = readCheckedPicture(templPath);
        if (source.empty()) {
            prompt(tr("源图像加载失败"));
            return;
        }
        if (templ.empty()) {
            prompt(tr("模板图像加载失败"));
            return;
        }
        const cv::Mat plane = GetCorresChannelMat(templ).clone();
        // Chosen like in on_trainModel_clicked, but without the mask of the drawn region, because
        // the template comes from a file and not from the view.
        cv::Mat mask;
        if (partialMask(m_mask) && m_mask.size() == plane.size())
            mask = m_mask.clone();
        else if (m_autoMaskEnabled)
            mask = AutoMask::closedAutoMask(templ);
        const bool partial = partialMask(mask);
        const cv::Mat taught = m_graySymbol ? plane : binarised(plane, m_thresholdValue);
        // This teaches the window's own matcher, so the file's template replaces the one trained
        // before.
        const int result = awaitPool<int>([this, taught, mask, partial] {
            QWriteLocker lock(&m_matcherLock);
            try {
                return partial ? m_matcher->setTemplate(taught, mask) : m_matcher->setTemplate(taught);
            } catch (const cv::Exception &) {
                return -1;
            }
        });
        if (result < 0) {
            prompt(tr("训练模版失败"));
            return;
        }
        // A following test run therefore searches with the template from the file.
        m_trained = true;
        // The search plane comes from the same function as the template's, so both hold the same
        // channel.
        const cv::Mat search = GetCorresChannelMat(source).clone();
        hits = awaitPool<std::vector<template_matching::MatchResult>>(
            [this, search, settings = matchSettings()] { return runMatch(search, settings); });
    } else {
        // Other match methods have no file test and leave quietly.
        return;
    }
    // The file is read again because the pictures above belong to their branches, and the drawing
    // has to be a fresh colour picture in either case.
    cv::Mat drawing = readCheckedPicture(sourcePath);
    if (drawing.empty())
        return;
    // The unchanged read may give one or four channels, and both are brought to BGR before
    // coloured marks are drawn.
    if (drawing.channels() == 1)
        cv::cvtColor(drawing, drawing, cv::COLOR_GRAY2BGR);
    else if (drawing.channels() == 4)
        cv::cvtColor(drawing, drawing, cv::COLOR_BGRA2BGR);
    drawFileHits(drawing, hits, points);
    const bool edge = m_matchMethod == 1;
    if (hits.empty()) {
        ui->LogTextEdit->appendPlainText(edge ? tr("边缘匹配未识别到内容") : tr("NCC未识别到内容"));
    } else {
        ui->LogTextEdit->appendPlainText(edge ? tr("边缘模版匹配结果:") : tr("NCC模版匹配结果:"));
        for (size_t i = 0; i < hits.size(); ++i)
            ui->LogTextEdit->appendPlainText(hitLine(i, hits[i]));
        ui->LogTextEdit->appendPlainText(QString());
    }
    ui->graphicsView->setImage(drawing);
}

// Shows which edge points the matcher takes from the saved template picture, using a matcher of
// its own. The result goes to visualized_features.png in the same folder, not into the window. A
// missing picture or a failed training ends the slot without a message.
void MainWindow::on_ViewBestEdgePointsBtn_clicked()
{
    const QImage image(imgFolder() + QStringLiteral("/template_image.png"));
    EdgeTemplateMatcher matcher;
    if (image.isNull() || !matcher.createTemplate(image, 0.4f))
        return;
    const QImage features = matcher.visualizeFeatures(image);
    qDebug() << kLog << "Feature visualization saved.";
    features.save(imgFolder() + QStringLiteral("/visualized_features.png"));
}
