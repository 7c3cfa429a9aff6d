/*
 * Gives the shared calibration values their start values; scales begin at zero.
 */
#include "CalibrationGlobals.h"

int SceneSize = 110;
int ImageWidth = 5000;
int ImageHeight = 5000;
double Redcorrect_scale = 0.0;
double Redcorrect_scaleY = 0.0;
double Bluecorrect_scale = 0.0;
double RedMesure_Scale = 0.0;
double BlueMesure_Scale = 0.0;
