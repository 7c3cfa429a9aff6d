#include "Globals.h"

bool redOutline = false;
bool autoUpdate = false;
bool autoSendNoMark = false;
bool RLContinuousMode = false;
// Written to a new file as true; false until the file is read.
bool autoPopupPrivateWidget = false;
bool autoSend = false;
bool continuousMarking = false;
int cycle = 1;
double Roller_diameter = 10.0;
double diameter = 66.0;
bool Grid = false;
bool CrossLine = false;
int azimuth = 5;
bool MaterialPreviewReversed = false;
bool preSingleLineMode = false;

int MarkTimes = 1;
int connectMode = 0;
bool stl3DMode = false;
bool stlRelief = false;
bool staticPreview = false;
bool PreviewBatchMark = false;
bool StartWorkBatchMark = false;
bool materialTest = false;
double StepDistance = 0.0;
