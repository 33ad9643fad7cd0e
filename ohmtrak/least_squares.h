#pragma once
// A small linear least-squares solver: the x that makes |M x - y| least, for a tall matrix of a
// few columns, by Householder reflections (the normal equations would square the condition
// number and lose half the digits of a fit over several hundred degrees).
#include <optional>
#include <vector>

namespace ohmtrak {

// columns[j][i] is M(i, j); every column has y.size() entries and there are at most as many
// columns as entries. Empty when the columns are linearly dependent (to rounding).
std::optional<std::vector<double>> solveLeastSquares(std::vector<std::vector<double>> columns,
                                                     std::vector<double> y);

} // namespace ohmtrak
