#include "ohmtrak/least_squares.h"

#include <cmath>
#include <cstddef>

namespace ohmtrak {

namespace {

using Column = std::vector<double>;

double normFrom(const Column& v, std::size_t first) {
    double sum = 0;
    for (std::size_t i = first; i < v.size(); ++i) sum += v[i] * v[i];
    return std::sqrt(sum);
}

// x := (I - 2 h h^T / h^T h) x on the entries from first; h holds those entries only.
void reflect(const Column& h, double hh, Column& x, std::size_t first) {
    double dot = 0;
    for (std::size_t i = 0; i < h.size(); ++i) dot += h[i] * x[first + i];
    const double factor = 2 * dot / hh;
    for (std::size_t i = 0; i < h.size(); ++i) x[first + i] -= factor * h[i];
}

// Turns column j into (r_0j ... r_jj, 0 ... 0) and applies the same reflection to the columns
// after it and to y. False when the column is dependent on those before it.
bool eliminate(std::vector<Column>& columns, Column& y, std::size_t j, double scale) {
    Column& pivot = columns[j];
    const double norm = normFrom(pivot, j);
    if (!(norm > 1e-12 * scale)) return false;
    const double diagonal = pivot[j] > 0 ? -norm : norm;
    Column h(pivot.begin() + static_cast<std::ptrdiff_t>(j), pivot.end());
    h[0] -= diagonal;
    const double hh = normFrom(h, 0) * normFrom(h, 0);
    for (std::size_t k = j + 1; k < columns.size(); ++k) reflect(h, hh, columns[k], j);
    reflect(h, hh, y, j);
    pivot[j] = diagonal;
    return true;
}

} // namespace

std::optional<std::vector<double>> solveLeastSquares(std::vector<Column> columns, Column y) {
    const std::size_t n = columns.size();
    if (n == 0 || n > y.size()) return std::nullopt;
    for (std::size_t j = 0; j < n; ++j)
        if (!eliminate(columns, y, j, normFrom(columns[j], 0))) return std::nullopt;
    std::vector<double> x(n);
    for (std::size_t j = n; j-- > 0;) {
        double sum = y[j];
        for (std::size_t k = j + 1; k < n; ++k) sum -= columns[k][j] * x[k];
        x[j] = sum / columns[j][j];
    }
    return x;
}

} // namespace ohmtrak
