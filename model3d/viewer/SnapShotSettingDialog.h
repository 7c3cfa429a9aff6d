#pragma once

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QList>

#include <optional>

enum ImageFormat : int { PNG = 0, JPG = 1, TIFF = 2 };

class Ui_SnapShotSettingDialog;

// Name, resolution and format of a snapshot; saving is the display's business.
class SnapShotSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SnapShotSettingDialog(QWidget *parent = nullptr);
    ~SnapShotSettingDialog() override;

    QString getFileName() const;
    // The typed size, or -1 when it is empty, not a 64-bit number or not positive.
    qint64 getResWidth() const;
    qint64 getResHeight() const;
    QByteArray getFileFormat() const;
    std::optional<ImageFormat> getFormatFromString(const QByteArray &name) const;
    QByteArray getStringFromFormat(ImageFormat format) const;
    QList<QByteArray> getSupportedFormats() const;

private:
    void initUI();

    QHash<ImageFormat, QByteArray> formatToName;
    QHash<QByteArray, ImageFormat> nameToFormat;
    Ui_SnapShotSettingDialog *ui;
};
