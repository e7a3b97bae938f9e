#pragma once
// The QR factors of a least-squares problem ‖b − A·d‖, built a row at a time by Givens
// rotations, so that a problem of any number of rows is never held whole and never squared into
// its normal equations: what the formula fit solves at each step.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace FormulaFit {

// R upper triangular (m × m, row by row), z = Qᵀb's first m entries, and what lies beyond them,
// so that ‖b − A·d‖² = ‖z − R·d‖² + rest for every d.
struct RowQR {
    explicit RowQR(std::size_t m) : m(m), R(m * m, 0.0), z(m, 0.0) {}
    std::size_t m;
    std::vector<double> R, z;
    double rest = 0;

    void Add(double* row, double rhs) {
        for (std::size_t j = 0; j < m; ++j) {
            if (row[j] == 0) continue;
            double& diagonal = R[j * m + j];
            // hypot's care only where the squares would leave the doubles: it costs several times more.
            const double big = std::max(std::fabs(diagonal), std::fabs(row[j]));
            const double r = big < 1e150 && big > 1e-150 ? std::sqrt(diagonal * diagonal + row[j] * row[j]) : std::hypot(diagonal, row[j]);
            const double c = diagonal / r, s = row[j] / r;
            diagonal = r;
            for (std::size_t k = j + 1; k < m; ++k) {
                double& rk = R[j * m + k];
                const double t = c * rk + s * row[k];
                row[k] = c * row[k] - s * rk;
                rk = t;
            }
            const double t = c * z[j] + s * rhs;
            rhs = c * rhs - s * z[j];
            z[j] = t;
        }
        rest += rhs * rhs;
    }
    // Takes in the rows another part of the same problem was factored from.
    void Join(const RowQR& other) {
        std::vector<double> row(m);
        for (std::size_t i = 0; i < m; ++i) {
            std::copy_n(other.R.begin() + static_cast<std::ptrdiff_t>(i * m), m, row.begin());
            Add(row.data(), other.z[i]);
        }
        rest += other.rest;
    }
    // d with R·d = z, by back substitution; false where R is singular.
    bool Solve(std::vector<double>& d) const {
        d.assign(m, 0.0);
        for (std::size_t j = m; j-- > 0;) {
            double sum = z[j];
            for (std::size_t k = j + 1; k < m; ++k) sum -= R[j * m + k] * d[k];
            if (R[j * m + j] == 0) return false;
            d[j] = sum / R[j * m + j];
        }
        return std::all_of(d.begin(), d.end(), [](double v) { return std::isfinite(v); });
    }
    double ColumnNorm(std::size_t j) const {
        double sum = 0;
        for (std::size_t i = 0; i <= j; ++i) sum += R[i * m + j] * R[i * m + j];
        return std::sqrt(sum);
    }
    // (RᵀR)⁻¹ = R⁻¹R⁻ᵀ; empty where R is singular.
    std::vector<double> Covariance() const {
        std::vector<double> inverse(m * m, 0.0);
        for (std::size_t j = 0; j < m; ++j) {
            if (R[j * m + j] == 0) return {};
            inverse[j * m + j] = 1 / R[j * m + j];
            for (std::size_t i = j; i-- > 0;) {
                double sum = 0;
                for (std::size_t k = i + 1; k <= j; ++k) sum += R[i * m + k] * inverse[k * m + j];
                inverse[i * m + j] = -sum / R[i * m + i];
            }
        }
        std::vector<double> c(m * m, 0.0);
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < m; ++j) {
                double sum = 0;
                for (std::size_t k = std::max(i, j); k < m; ++k) sum += inverse[i * m + k] * inverse[j * m + k];
                c[i * m + j] = sum;
            }
        return c;
    }
};

}  // namespace FormulaFit
