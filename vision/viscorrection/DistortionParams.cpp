/*
 * Keeps the polynomial coefficients in two vectors and mirrors them into one fixed array; on
 * loading, the vector sizes decide the order.
 */
#include "DistortionParams.h"

DistortionParams::DistortionParams()
    : coeffs_x(9, 0.0)
    , coeffs_y(9, 0.0)
{
}

void DistortionParams::setPolynomialOrder(int order)
{
    polynomialOrder = order;
    if (order == 3) {
        coeffs_x.resize(16, 0.0);
        coeffs_y.resize(16, 0.0);
    } else if (order == 2) {
        coeffs_x.resize(9, 0.0);
        coeffs_y.resize(9, 0.0);
    }
}

void DistortionParams::loadCoefficients(const std::vector<double> &x, const std::vector<double> &y)
{
    // Passing the members themselves skips the copy and just refreshes fixedCoeffs.
    if (&x != &coeffs_x)
        coeffs_x = x;
    if (&y != &coeffs_y)
        coeffs_y = y;
    if (coeffs_x.size() == 16 && coeffs_y.size() == 16) {
        polynomialOrder = 3;
        for (int i = 0; i < 16; ++i) {
            fixedCoeffs[i] = coeffs_x[i];
            fixedCoeffs[16 + i] = coeffs_y[i];
        }
        return;
    }
    // Any sizes other than 16 and 16 count as order 2; below nine values fixedCoeffs stays as it
    // was.
    polynomialOrder = 2;
    if (coeffs_x.size() >= 9 && coeffs_y.size() >= 9) {
        for (int i = 0; i < 9; ++i) {
            fixedCoeffs[i] = coeffs_x[i];
            fixedCoeffs[9 + i] = coeffs_y[i];
        }
    }
}
