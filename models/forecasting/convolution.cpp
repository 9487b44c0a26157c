// Iterative radix-2 FFT with twiddles from std::polar per index (no
// recurrence, so the error does not grow with the size), kept in a plan.
#include "convolution.h"

#include <cmath>
#include <numbers>
#include <utility>

FftPlan::FftPlan(std::size_t n) : m_n(n), m_size(1) {
    while (m_size < 2 * n) m_size <<= 1;
    for (std::size_t i = 1, j = 0; i < m_size; ++i) {
        std::size_t bit = m_size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            m_swap.push_back(i);
            m_swap.push_back(j);
        }
    }
    m_forward.resize(m_size / 2);
    m_inverse.resize(m_size / 2);
    for (std::size_t k = 0; k < m_size / 2; ++k) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(m_size);
        m_forward[k] = std::polar(1.0, -1.0 * angle);
        m_inverse[k] = std::polar(1.0, 1.0 * angle);
    }
}

void FftPlan::Transform(Spectrum& v, bool inverse) const {
    for (std::size_t p = 0; p < m_swap.size(); p += 2) std::swap(v[m_swap[p]], v[m_swap[p + 1]]);
    const Spectrum& twiddle = inverse ? m_inverse : m_forward;
    for (std::size_t len = 2; len <= m_size; len <<= 1) {
        const std::size_t stride = m_size / len;
        for (std::size_t start = 0; start < m_size; start += len) {
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = v[start + k], t = v[start + k + len / 2] * twiddle[k * stride];
                v[start + k] = u + t;
                v[start + k + len / 2] = u - t;
            }
        }
    }
    if (inverse)
        for (std::complex<double>& c : v) c /= static_cast<double>(m_size);
}

FftPlan::Spectrum FftPlan::Forward(const std::vector<double>& a) const {
    Spectrum f(m_size);
    for (std::size_t i = 0; i < m_n && i < a.size(); ++i) f[i] = a[i];
    Transform(f, false);
    return f;
}

std::vector<double> FftPlan::Convolve(const Spectrum& fa, const Spectrum& fb) const {
    Spectrum product(m_size);
    for (std::size_t i = 0; i < m_size; ++i) product[i] = fa[i] * fb[i];
    Transform(product, true);
    std::vector<double> c(m_n);
    for (std::size_t i = 0; i < m_n; ++i) c[i] = product[i].real();
    return c;
}

std::vector<double> CausalConvolution(const std::vector<double>& a, const std::vector<double>& b, std::size_t n) {
    const FftPlan plan(n);
    return plan.Convolve(plan.Forward(a), plan.Forward(b));
}
