/*
 * Turns a shared camera from a pad of thirteen buttons or from direct calls. The show functions
 * first go back to the pose the camera had at construction and turn from there, so their result
 * does not depend on earlier turns; the step functions turn from the current pose and add up.
 * After a move updateCameraView is emitted, and listeners read the new pose from the shared
 * camera. One further pose can be stored and recalled.
 */
#include "PreviewDirectionSelector.h"

#include "ViewCamera.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>

class Ui_PreviewDirectionSelector
{
public:
    QGridLayout *gridLayout;
    QList<QPushButton *> buttons;

    void setupUi(QWidget *window)
    {
        window->setObjectName("PreviewDirectionSelector");
        window->resize(434, 300);
        gridLayout = new QGridLayout(window);
        gridLayout->setObjectName("gridLayout");
        struct Button { int row, column; const char *name; };
        // The names must match the on_<name>_clicked slots, because connectSlotsByName() finds
        // them by that text; a renamed button would stay silent. The order must match kTexts
        // below, which is read by the same index.
        static const Button kButtons[] = {{0, 1, "record_latest"}, {0, 2, "recover_origin"}, {1, 1, "left_top"},
                                          {1, 2, "top"},           {1, 3, "right_top"},      {2, 0, "rotateRight"},
                                          {2, 1, "left"},          {2, 2, "model_recover"},  {2, 3, "right"},
                                          {2, 4, "rotateLeft"},    {5, 1, "left_bottom"},    {5, 2, "bottom"},
                                          {5, 3, "right_bottom"}};
        for (const Button &b : kButtons) {
            auto *button = new QPushButton(window);
            button->setObjectName(b.name);
            gridLayout->addWidget(button, b.row, b.column);
            buttons.append(button);
        }
        retranslateUi(window);
        // Runs after the buttons exist and are named, since it searches the window's children.
        QMetaObject::connectSlotsByName(window);
    }

    void retranslateUi(QWidget *window)
    {
        auto tr = [](const char *text) { return QCoreApplication::translate("PreviewDirectionSelector", text); };
        window->setWindowTitle(QCoreApplication::translate("PreviewDirectionSelector", "定向90°旋转预览"));
        static const char *const kTexts[] = {QT_TRANSLATE_NOOP("PreviewDirectionSelector", "记录当前为最近"),
                                             QT_TRANSLATE_NOOP("PreviewDirectionSelector", "恢复到原始"),
                                             "↖", "↑", "↗", "「", "←",
                                             QT_TRANSLATE_NOOP("PreviewDirectionSelector", "恢复到最近"),
                                             "→", "」", "↙", "↓", "↘"};
        for (int i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setText(tr(kTexts[i]));
    }
};

// Reads the pose through camera, because shared is empty once it has been moved from. The latest
// pose starts equal to the original one, so recalling it before anything is recorded leads back to
// the start. Without a camera the poses stay zero and are not used.
PreviewDirectionSelector::PreviewDirectionSelector(std::shared_ptr<ViewCamera> shared)
    : QWidget(nullptr), ui(new Ui_PreviewDirectionSelector), camera(std::move(shared))
{
    ui->setupUi(this);
    if (camera) {
        originEye = latestEye = camera->getEye();
        originCenter = latestCenter = camera->getCenter();
        originUp = latestUp = camera->getUp();
    }
}

PreviewDirectionSelector::~PreviewDirectionSelector()
{
    delete ui;
}

// Moves the camera without emitting, so that a show function can add its turn before listeners are
// told. Does nothing without a camera, like turn().
void PreviewDirectionSelector::reset()
{
    if (camera)
        camera->lookAt(originEye, originCenter, originUp);
}

void PreviewDirectionSelector::turn(int direction, float angle)
{
    if (camera)
        camera->surroundOriginThroughFixDirection(direction, angle);
}

void PreviewDirectionSelector::showFront()
{
    reset();
    turn(FixRight, 90);
    emit updateCameraView();
}

void PreviewDirectionSelector::showBack()
{
    reset();
    turn(FixRight, -90);
    emit updateCameraView();
}

void PreviewDirectionSelector::showTop()
{
    // The construction pose is the top view.
    reset();
    emit updateCameraView();
}

// Makes the half turn in two quarter turns and emits after each, so listeners also see the pose
// halfway, which is the one showFront() ends in.
void PreviewDirectionSelector::showBottom()
{
    reset();
    turn(FixRight, 90);
    emit updateCameraView();
    turn(FixRight, 90);
    emit updateCameraView();
}

void PreviewDirectionSelector::showLeft()
{
    reset();
    turn(FixUp, -90);
    emit updateCameraView();
}

void PreviewDirectionSelector::showRight()
{
    reset();
    turn(FixUp, 90);
    emit updateCameraView();
}

// Generates the bodies only; the declarations stay written out in the header, where moc needs to
// see them. No reset() here, so two calls of the same step add up to 180 degrees.
#define VOXTRA_STEP(name, direction, angle)                                                                            \
    void PreviewDirectionSelector::name()                                                                              \
    {                                                                                                                  \
        turn(direction, angle);                                                                                        \
        emit updateCameraView();                                                                                       \
    }
// Opposite steps share an axis and differ in the sign of the angle. The buttons turn from the
// current pose: on_top_clicked() makes a FixRight turn, whereas showTop() goes back to the
// construction pose.
VOXTRA_STEP(rotateNegRoll, FixRight, 90)
VOXTRA_STEP(rotatePosRoll, FixRight, -90)
VOXTRA_STEP(rotateNegPitch, FixUp, 90)
VOXTRA_STEP(rotatePosPitch, FixUp, -90)
VOXTRA_STEP(rotateNegYaw, FixView, 90)
VOXTRA_STEP(rotatePosYaw, FixView, -90)
VOXTRA_STEP(on_top_clicked, FixRight, 90)
VOXTRA_STEP(on_bottom_clicked, FixRight, -90)
VOXTRA_STEP(on_left_clicked, FixUp, 90)
VOXTRA_STEP(on_right_clicked, FixUp, -90)
VOXTRA_STEP(on_rotateRight_clicked, FixView, 90)
VOXTRA_STEP(on_rotateLeft_clicked, FixView, -90)
VOXTRA_STEP(on_left_top_clicked, FixUpPlusRight, 90)
VOXTRA_STEP(on_right_bottom_clicked, FixUpPlusRight, -90)
VOXTRA_STEP(on_left_bottom_clicked, FixUpMinusRight, 90)
VOXTRA_STEP(on_right_top_clicked, FixUpMinusRight, -90)
#undef VOXTRA_STEP

void PreviewDirectionSelector::on_recover_origin_clicked()
{
    reset();
    emit updateCameraView();
}

// Overwrites the one stored pose. The camera does not move, so no signal is emitted.
void PreviewDirectionSelector::on_record_latest_clicked()
{
    if (!camera)
        return;
    latestEye = camera->getEye();
    latestCenter = camera->getCenter();
    latestUp = camera->getUp();
}

// Recalls the recorded pose and leaves it stored, so it can be recalled again after further turns.
void PreviewDirectionSelector::on_model_recover_clicked()
{
    if (camera)
        camera->lookAt(latestEye, latestCenter, latestUp);
    emit updateCameraView();
}
