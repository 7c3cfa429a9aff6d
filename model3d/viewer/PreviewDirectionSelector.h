/*
 * Keeps a camera shared with its other users, plus two saved poses made of eye, center and up
 * vectors. The implementation moves the camera and then signals listeners to read it again.
 */
#pragma once

#include <QVector3D>
#include <QWidget>

#include <memory>

class Ui_PreviewDirectionSelector;
class ViewCamera;

// Pad that turns the shared camera in quarter turns, back to its construction pose, or to one stored pose.
class PreviewDirectionSelector : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewDirectionSelector(std::shared_ptr<ViewCamera> camera);
    ~PreviewDirectionSelector() override;

    void showFront();
    void showBack();
    void showTop();
    void showBottom();
    void showLeft();
    void showRight();
    void rotateNegRoll();
    void rotatePosRoll();
    void rotateNegPitch();
    void rotatePosPitch();
    void rotateNegYaw();
    void rotatePosYaw();

signals:
    // Carries no pose: listeners take it from the shared camera, which has already moved by then.
    void updateCameraView();

public slots:
    // Slots are connected by name to the buttons, so rename both together.
    void on_top_clicked();
    void on_bottom_clicked();
    void on_left_clicked();
    void on_right_clicked();
    void on_rotateRight_clicked();
    void on_rotateLeft_clicked();
    void on_left_top_clicked();
    void on_right_bottom_clicked();
    void on_left_bottom_clicked();
    void on_right_top_clicked();
    void on_recover_origin_clicked();
    void on_record_latest_clicked();
    void on_model_recover_clicked();

private:
    void reset();
    void turn(int direction, float angle);

    Ui_PreviewDirectionSelector *ui;
    std::shared_ptr<ViewCamera> camera;
    // Set once in the constructor; reset() goes back to it.
    QVector3D originEye, originCenter, originUp;
    // Replaced whenever the user records the current pose.
    QVector3D latestEye, latestCenter, latestUp;
};
