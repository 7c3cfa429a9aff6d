#pragma once

#include <array>
#include <vector>

// Forward model of the galvo field: where a command lands, as two polynomials in the nine-term
// (order 2) or sixteen-term (order 3) basis. fixedCoeffs is the copy the parameter file carries.
struct DistortionParams
{
    DistortionParams();

    void setPolynomialOrder(int order);
    void loadCoefficients(const std::vector<double> &x, const std::vector<double> &y);

    int polynomialOrder = 2;
    std::vector<double> coeffs_x;
    std::vector<double> coeffs_y;
    // Order 2: x in slots 0-8, y in 9-17. Order 3: x in 0-15, y in 16-31.
    std::array<double, 32> fixedCoeffs{};
};
