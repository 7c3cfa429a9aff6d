/*
 * Holds the shared widget looks as ready-made Qt style sheets. Including the header matters: its
 * extern declarations give these const objects external linkage, which namespace-scope constants
 * otherwise lack in C++.
 */
#include "GeneralStyleSetting.h"

// A pressed button is usually hovered too, and at equal specificity the later rule wins, so
// :pressed must stay after :hover.
const QString g_generalActionButtonStyle = QStringLiteral(
    "QPushButton{border:0px solid gray;border-radius:3px;background-color:#158cc5;color:#ffffff;}"
    "QPushButton:hover{border:0px solid gray;border-radius:3px;background-color:#02b5ec;color:#ffffff;}"
    "QPushButton:pressed{border:0px solid gray;border-radius:3px;background-color:#106c96;color:#ffffff;}"
    "QPushButton:disabled{border:0px solid gray;border-radius:3px;background-color:#cccccc;color:#999999;}");

const QString g_generalCancelButtonStyle = QStringLiteral(
    "QPushButton{background-color:#ffffff;color:black;border:1px solid #158cc5;border-radius:3px;"
    "border-color:#158cc5;}"
    "QPushButton:hover{border:none;border-radius:3px;background-color:#158cc5;color:#ffffff;}"
    "QPushButton:pressed{border:none;border-radius:3px;background-color:#106c96;color:#ffffff;}"
    "QPushButton:disabled{border:none;border-radius:3px;background-color:#cccccc;color:#999999;}");

// The QWidget selector also matches subclasses, so child widgets turn white too.
const QString g_generalWidgetBackground = QStringLiteral("QWidget{background-color:#ffffff;}");

// The negative vertical margin lets the handle reach 3px past the groove.
const QString g_generalSliderStyle = QStringLiteral(
    "QSlider::groove:horizontal{border:1px solid #999999;height:8px;background:#fcfcfc;margin:2px 0;"
    "border-radius:3px;}"
    "QSlider::handle:horizontal{background:#ffffff;border:3px solid #158cc5;width:8px;margin:-3px -1;"
    "border-radius:7px 6px;}"
    "QSlider::sub-page:horizontal{background:#158cc5;border-radius:4px;margin:2px 0;}");

const QString g_generalLineEditStyle =
    QStringLiteral("QLineEdit{border:1px solid gray;border-radius:3px;padding-left:10px;}");
