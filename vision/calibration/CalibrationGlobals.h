#pragma once

#include "OkulonExport.h"

// Calibration values of the vision library, read at the time of every conversion.
OKULON_EXPORT extern int SceneSize;   // marking field in millimetres
OKULON_EXPORT extern int ImageWidth;  // largest capture size the camera may be opened with
OKULON_EXPORT extern int ImageHeight;
OKULON_EXPORT extern double Redcorrect_scale;
OKULON_EXPORT extern double Redcorrect_scaleY;
OKULON_EXPORT extern double Bluecorrect_scale;
OKULON_EXPORT extern double RedMesure_Scale; // corrected frame pixels per field millimetre
OKULON_EXPORT extern double BlueMesure_Scale;
