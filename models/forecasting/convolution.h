// Causal convolution of two series through the fast Fourier transform:
// c(k) = sum_{i<=k} a(k-i) b(i), k = 0 ... n-1, in O(n log n). The long-series
// search of the fractional order uses it; its rounding error is about 1e-15
// times log n times the largest partial sum, so the fits report the direct sums.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// The transforms for convolutions of n values: the size (a power of two, at
// least 2n), its bit reversal and twiddles, computed once. A transform of a
// series that does not change (weights, the data of a search) can be kept
// and used for many convolutions; each gives the numbers CausalConvolution gives.
class FftPlan {
public:
    using Spectrum = std::vector<std::complex<double>>;
    explicit FftPlan(std::size_t n);
    std::size_t Length() const { return m_n; }
    // The transform of a[0 ... n-1] (fewer values: padded with zeros).
    Spectrum Forward(const std::vector<double>& a) const;
    // c(0 ... n-1) of the series whose transforms are fa and fb.
    std::vector<double> Convolve(const Spectrum& fa, const Spectrum& fb) const;

private:
    void Transform(Spectrum& v, bool inverse) const;
    std::size_t m_n, m_size;
    std::vector<std::size_t> m_swap;  // pairs (i, j), i < j, of the bit-reversal permutation
    Spectrum m_forward, m_inverse;    // the twiddles of each direction
};

std::vector<double> CausalConvolution(const std::vector<double>& a, const std::vector<double>& b, std::size_t n);
