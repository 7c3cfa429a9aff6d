#pragma once

#include "ServiceManage.h" // mode, LastObjList

#include <QString>

// Program-wide options of group "System" in "SystemSeting.ini" and the job flags shared by the
// pages. One definition each; read and written on the GUI thread only, and every writer keeps the
// variable and the file in step.
extern bool redOutline;
extern bool autoUpdate;
extern bool autoSendNoMark;
extern bool RLContinuousMode;
extern bool autoPopupPrivateWidget;
extern bool autoSend;
extern bool continuousMarking;
extern int cycle;
extern double Roller_diameter;
extern double diameter;
extern bool Grid;
extern bool CrossLine;
extern int azimuth;
extern bool MaterialPreviewReversed;
extern bool preSingleLineMode;

extern int MarkTimes;          // mark repeat count when continuous marking is off
extern int connectMode;        // connection panel's method: 0 USB, 1 network
extern bool stl3DMode;         // the 3D inner-engraving page is sending its data
extern bool stlRelief;         // the relief page is sending its data
extern bool staticPreview;     // a held preview is running
extern bool PreviewBatchMark;  // a preview inside batch marking is running
extern bool StartWorkBatchMark; // marking was asked for during that preview
extern bool materialTest;      // the material test matrix is marking
extern double StepDistance;    // conveyor step of vision batch marking, mm
