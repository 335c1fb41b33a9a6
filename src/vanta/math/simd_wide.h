#pragma once

#include <cstdint>
#include <immintrin.h>

/// AVX registers as numbers, twice as wide as those of `simd.h`, for the few kernels that gain from them. The
/// processors that run them also have AVX2's integer lanes and the fused multiply-add; the compiler fuses
/// nothing by itself, so `mulAdd` is the one place where a product is not rounded.
///
/// Only a file named `*_avx.cpp` is compiled for AVX2 and FMA, and only such a file includes this. It
/// includes nothing else with inline code, of ours or of the standard library's: a copy of an inline function
/// compiled there could be the one that the linker keeps for every caller. Its callers check
/// `hasWideRegisters()` first. A kernel should live in registers: mingw's GCC does not align the stack for
/// AVX registers that spill.
namespace vanta::wide {

/// Four floats in the lower half of an AVX register, as `Double4` shortens to or lengthens from.
struct Float4 {
    __m128 v;

    [[gnu::always_inline]] Float4(__m128 lanes) : v(lanes) {}
    [[gnu::always_inline]] Float4(float all) : v(_mm_set1_ps(all)) {}
    /// Every lane holds these bits.
    [[gnu::always_inline]] static Float4 ofBits(int bits) { return _mm_castsi128_ps(_mm_set1_epi32(bits)); }

    [[gnu::always_inline]] static Float4 load(const float* source) { return _mm_loadu_ps(source); }
    [[gnu::always_inline]] void store(float* target) const { _mm_storeu_ps(target, v); }

    [[gnu::always_inline]] friend Float4 operator+(Float4 a, Float4 b) { return _mm_add_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float4 operator-(Float4 a, Float4 b) { return _mm_sub_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float4 operator*(Float4 a, Float4 b) { return _mm_mul_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float4 operator&(Float4 a, Float4 b) { return _mm_and_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float4 operator<(Float4 a, Float4 b) { return _mm_cmplt_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float4 operator>(Float4 a, Float4 b) { return _mm_cmpgt_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float4 select(Float4 mask, Float4 yes, Float4 no) {
        return _mm_blendv_ps(no.v, yes.v, mask.v);
    }
    /// Lanes 0 and 1 of `a` and `b` in turn, or lanes 2 and 3.
    [[gnu::always_inline]] friend Float4 interleavedLow(Float4 a, Float4 b) {
        return _mm_unpacklo_ps(a.v, b.v);
    }
    [[gnu::always_inline]] friend Float4 interleavedHigh(Float4 a, Float4 b) {
        return _mm_unpackhi_ps(a.v, b.v);
    }
    [[gnu::always_inline]] friend Float4 evenLanes(Float4 a, Float4 b) {
        return _mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(2, 0, 2, 0));
    }
    [[gnu::always_inline]] friend Float4 oddLanes(Float4 a, Float4 b) {
        return _mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(3, 1, 3, 1));
    }
};

/// Two doubles in the lower half of an AVX register, as `Double4` splits into, for a step that is serial in
/// time, such as a filter's, beside kernels in the wider registers.
struct Double2 {
    __m128d v;

    [[gnu::always_inline]] Double2(__m128d lanes) : v(lanes) {}
    [[gnu::always_inline]] Double2(double both) : v(_mm_set1_pd(both)) {}

    [[gnu::always_inline]] static Double2 load(const double* source) { return _mm_loadu_pd(source); }
    [[gnu::always_inline]] void store(double* target) const { _mm_storeu_pd(target, v); }

    [[gnu::always_inline]] friend Double2 operator+(Double2 a, Double2 b) { return _mm_add_pd(a.v, b.v); }
    [[gnu::always_inline]] friend Double2 operator-(Double2 a, Double2 b) { return _mm_sub_pd(a.v, b.v); }
    [[gnu::always_inline]] friend Double2 operator*(Double2 a, Double2 b) { return _mm_mul_pd(a.v, b.v); }
    /// a x b + c, c - a x b and -(a x b) - c, each rounded once.
    [[gnu::always_inline]] friend Double2 mulAdd(Double2 a, Double2 b, Double2 c) {
        return _mm_fmadd_pd(a.v, b.v, c.v);
    }
    [[gnu::always_inline]] friend Double2 negatedMulAdd(Double2 a, Double2 b, Double2 c) {
        return _mm_fnmadd_pd(a.v, b.v, c.v);
    }
    [[gnu::always_inline]] friend Double2 negatedMulSub(Double2 a, Double2 b, Double2 c) {
        return _mm_fnmsub_pd(a.v, b.v, c.v);
    }
};

struct Double4 {
    __m256d v;

    [[gnu::always_inline]] Double4(__m256d lanes) : v(lanes) {}
    [[gnu::always_inline]] Double4(double all) : v(_mm256_set1_pd(all)) {}
    [[gnu::always_inline]] Double4(double a, double b, double c, double d) : v(_mm256_setr_pd(a, b, c, d)) {}

    [[gnu::always_inline]] static Double4 load(const double* source) { return _mm256_loadu_pd(source); }
    [[gnu::always_inline]] void store(double* target) const { _mm256_storeu_pd(target, v); }

    [[gnu::always_inline]] friend Double4 operator+(Double4 a, Double4 b) { return _mm256_add_pd(a.v, b.v); }
    [[gnu::always_inline]] friend Double4 operator-(Double4 a, Double4 b) { return _mm256_sub_pd(a.v, b.v); }
    [[gnu::always_inline]] friend Double4 operator*(Double4 a, Double4 b) { return _mm256_mul_pd(a.v, b.v); }
    [[gnu::always_inline]] friend Double4 operator/(Double4 a, Double4 b) { return _mm256_div_pd(a.v, b.v); }
    [[gnu::always_inline]] Double4& operator+=(Double4 b) { return *this = *this + b; }
    /// a x b + c, rounded once.
    [[gnu::always_inline]] friend Double4 mulAdd(Double4 a, Double4 b, Double4 c) {
        return _mm256_fmadd_pd(a.v, b.v, c.v);
    }
    /// c - a x b, rounded once.
    [[gnu::always_inline]] friend Double4 negatedMulAdd(Double4 a, Double4 b, Double4 c) {
        return _mm256_fnmadd_pd(a.v, b.v, c.v);
    }
    /// a x b - c, rounded once.
    [[gnu::always_inline]] friend Double4 mulSubtract(Double4 a, Double4 b, Double4 c) {
        return _mm256_fmsub_pd(a.v, b.v, c.v);
    }
    [[gnu::always_inline]] friend Double4 sqrt(Double4 a) { return _mm256_sqrt_pd(a.v); }
    /// As `inverseSqrtEstimate` of `simd.h`.
    [[gnu::always_inline]] friend Double4 inverseSqrtEstimate(Double4 a) {
        return _mm256_cvtps_pd(_mm_rsqrt_ps(_mm256_cvtpd_ps(a.v)));
    }

    [[gnu::always_inline]] friend Double4 operator>(Double4 a, Double4 b) {
        return _mm256_cmp_pd(a.v, b.v, _CMP_GT_OQ);
    }
    [[gnu::always_inline]] friend Double4 operator|(Double4 a, Double4 b) { return _mm256_or_pd(a.v, b.v); }
    /// True where a < b is false, as it is where either is NaN.
    [[gnu::always_inline]] friend Double4 notBelow(Double4 a, Double4 b) {
        return _mm256_cmp_pd(a.v, b.v, _CMP_NLT_UQ);
    }
    [[gnu::always_inline]] friend Double4 min(Double4 a, Double4 b) { return _mm256_min_pd(a.v, b.v); }
    [[gnu::always_inline]] friend Double4 abs(Double4 a) {
        return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v);
    }
    /// Each even lane, copied into the odd lane above it.
    [[gnu::always_inline]] friend Double4 evenLanesTwice(Double4 a) { return _mm256_movedup_pd(a.v); }
    [[gnu::always_inline]] friend Float4 toFloat(Double4 a) { return _mm256_cvtpd_ps(a.v); }
    [[gnu::always_inline]] static Double4 fromFloat(Float4 a) { return _mm256_cvtps_pd(a.v); }
    /// Four signed 32-bit numbers from `source`, exactly.
    [[gnu::always_inline]] static Double4 fromInts(const std::int32_t* source) {
        return _mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source)));
    }
    [[gnu::always_inline]] friend bool any(Double4 mask) { return _mm256_movemask_pd(mask.v) != 0; }
    /// A bit for each lane of a mask, lane 0's the lowest.
    [[gnu::always_inline]] friend int laneBits(Double4 mask) { return _mm256_movemask_pd(mask.v); }
    /// Not `==`, as in `simd.h`.
    [[gnu::always_inline]] friend Double4 lanesEqual(Double4 a, Double4 b) {
        return _mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ);
    }

    /// As `std::max(b, a)`: b where a > b is false, as it is where either is NaN.
    [[gnu::always_inline]] friend Double4 max(Double4 a, Double4 b) { return _mm256_max_pd(a.v, b.v); }
    /// Each lane rounded up to a whole number.
    [[gnu::always_inline]] friend Double4 ceiling(Double4 a) {
        return _mm256_round_pd(a.v, _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC);
    }
    /// Each odd lane, copied into the even lane below it.
    [[gnu::always_inline]] friend Double4 oddLanesTwice(Double4 a) { return _mm256_permute_pd(a.v, 0b1111); }
    /// Each even lane swapped with the odd lane above it.
    [[gnu::always_inline]] friend Double4 swappedPairs(Double4 a) { return _mm256_permute_pd(a.v, 0b0101); }
    /// In each half, the first lane of `a` and of `b`, or the second lanes.
    [[gnu::always_inline]] friend Double4 interleavedLow(Double4 a, Double4 b) {
        return _mm256_unpacklo_pd(a.v, b.v);
    }
    [[gnu::always_inline]] friend Double4 interleavedHigh(Double4 a, Double4 b) {
        return _mm256_unpackhi_pd(a.v, b.v);
    }
    /// Each lane's whole number, from 0 to 2^31 - 1, as a 32-bit integer in the lane's first four bytes and
    /// zeros in the others: an `int` and the padding after it.
    [[gnu::always_inline]] friend Double4 wholesInLowWords(Double4 whole) {
        return _mm256_castsi256_pd(_mm256_cvtepu32_epi64(_mm256_cvttpd_epi32(whole.v)));
    }

    /// `lower` in lanes 0 and 1, `upper` in lanes 2 and 3.
    [[gnu::always_inline]] static Double4 fromHalves(Double2 lower, Double2 upper) {
        return _mm256_insertf128_pd(_mm256_castpd128_pd256(lower.v), upper.v, 1);
    }
    [[gnu::always_inline]] friend Double2 lowerHalf(Double4 a) { return _mm256_castpd256_pd128(a.v); }
    [[gnu::always_inline]] friend Double2 upperHalf(Double4 a) { return _mm256_extractf128_pd(a.v, 1); }
    /// The upper half of `a`, then the lower half of `b`.
    [[gnu::always_inline]] friend Double4 middleHalves(Double4 a, Double4 b) {
        return _mm256_permute2f128_pd(a.v, b.v, 0x21);
    }
    /// `a` with `half` in place of its lower or its upper half.
    [[gnu::always_inline]] friend Double4 withLowerHalf(Double4 a, Double2 half) {
        return _mm256_insertf128_pd(a.v, half.v, 0);
    }
    [[gnu::always_inline]] friend Double4 withUpperHalf(Double4 a, Double2 half) {
        return _mm256_insertf128_pd(a.v, half.v, 1);
    }

    /// The lanes added in pairs, then the pairs.
    [[gnu::always_inline]] friend double sum(Double4 a) {
        const __m128d pairs = _mm_add_pd(_mm256_castpd256_pd128(a.v), _mm256_extractf128_pd(a.v, 1));
        return _mm_cvtsd_f64(_mm_add_sd(pairs, _mm_unpackhi_pd(pairs, pairs)));
    }
    /// `yes` where `mask` is set, else `no`.
    [[gnu::always_inline]] friend Double4 select(Double4 mask, Double4 yes, Double4 no) {
        return _mm256_blendv_pd(no.v, yes.v, mask.v);
    }
};

struct Float8 {
    __m256 v;

    [[gnu::always_inline]] Float8(__m256 lanes) : v(lanes) {}
    [[gnu::always_inline]] Float8(float all) : v(_mm256_set1_ps(all)) {}

    [[gnu::always_inline]] static Float8 load(const float* source) { return _mm256_loadu_ps(source); }
    [[gnu::always_inline]] static Float8 fromHalves(Float4 lower, Float4 upper) {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(lower.v), upper.v, 1);
    }
    [[gnu::always_inline]] void store(float* target) const { _mm256_storeu_ps(target, v); }

    [[gnu::always_inline]] friend Float8 operator+(Float8 a, Float8 b) { return _mm256_add_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float8 operator-(Float8 a, Float8 b) { return _mm256_sub_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float8 operator*(Float8 a, Float8 b) { return _mm256_mul_ps(a.v, b.v); }
    [[gnu::always_inline]] friend Float8 operator/(Float8 a, Float8 b) { return _mm256_div_ps(a.v, b.v); }
    [[gnu::always_inline]] Float8& operator+=(Float8 b) { return *this = *this + b; }
    /// a x b + c, rounded once.
    [[gnu::always_inline]] friend Float8 mulAdd(Float8 a, Float8 b, Float8 c) {
        return _mm256_fmadd_ps(a.v, b.v, c.v);
    }
    /// a x b - c, rounded once.
    [[gnu::always_inline]] friend Float8 mulSubtract(Float8 a, Float8 b, Float8 c) {
        return _mm256_fmsub_ps(a.v, b.v, c.v);
    }

    [[gnu::always_inline]] friend Float8 abs(Float8 a) {
        return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a.v);
    }
    /// As `std::min(a, b)` lane by lane, for numbers.
    [[gnu::always_inline]] friend Float8 min(Float8 a, Float8 b) { return _mm256_min_ps(b.v, a.v); }
    /// True where a <= b is false, as it is where either is NaN.
    [[gnu::always_inline]] friend Float8 notAtMost(Float8 a, Float8 b) {
        return _mm256_cmp_ps(a.v, b.v, _CMP_NLE_UQ);
    }
    [[gnu::always_inline]] friend Float4 lowerHalf(Float8 a) { return _mm256_castps256_ps128(a.v); }
    /// In each half, lanes 0 and 2 of `a` and then of `b`, or lanes 1 and 3.
    [[gnu::always_inline]] friend Float8 evenLanes(Float8 a, Float8 b) {
        return _mm256_shuffle_ps(a.v, b.v, _MM_SHUFFLE(2, 0, 2, 0));
    }
    [[gnu::always_inline]] friend Float8 oddLanes(Float8 a, Float8 b) {
        return _mm256_shuffle_ps(a.v, b.v, _MM_SHUFFLE(3, 1, 3, 1));
    }
    /// Not `==`, as in `simd.h`.
    [[gnu::always_inline]] friend Float8 lanesEqual(Float8 a, Float8 b) {
        return _mm256_cmp_ps(a.v, b.v, _CMP_EQ_OQ);
    }
    /// A bit for each lane of a mask, lane 0's the lowest.
    [[gnu::always_inline]] friend int laneBits(Float8 mask) { return _mm256_movemask_ps(mask.v); }
    [[gnu::always_inline]] friend Float4 upperHalf(Float8 a) { return _mm256_extractf128_ps(a.v, 1); }

    [[gnu::always_inline]] friend float sum(Float8 a) {
        __m128 quads = _mm_add_ps(_mm256_castps256_ps128(a.v), _mm256_extractf128_ps(a.v, 1));
        quads = _mm_add_ps(quads, _mm_movehl_ps(quads, quads));
        return _mm_cvtss_f32(_mm_add_ss(quads, _mm_shuffle_ps(quads, quads, 1)));
    }
};

/// Eight 32-bit integer lanes, which wrap round; also four pairs of them, two in each half of the register.
struct Int8 {
    __m256i v;

    [[gnu::always_inline]] Int8(__m256i lanes) : v(lanes) {}
    [[gnu::always_inline]] Int8(std::int32_t all) : v(_mm256_set1_epi32(all)) {}

    [[gnu::always_inline]] static Int8 load(const void* source) {
        return _mm256_loadu_si256(static_cast<const __m256i*>(source));
    }
    [[gnu::always_inline]] void store(void* target) const {
        _mm256_storeu_si256(static_cast<__m256i*>(target), v);
    }

    [[gnu::always_inline]] friend Int8 operator+(Int8 a, Int8 b) { return _mm256_add_epi32(a.v, b.v); }
    [[gnu::always_inline]] friend Int8 operator^(Int8 a, Int8 b) { return _mm256_xor_si256(a.v, b.v); }
    [[gnu::always_inline]] friend Int8 lanesEqual(Int8 a, Int8 b) { return _mm256_cmpeq_epi32(a.v, b.v); }
    /// All ones where the signed lane of `a` is greater than that of `b`.
    [[gnu::always_inline]] friend Int8 operator>(Int8 a, Int8 b) { return _mm256_cmpgt_epi32(a.v, b.v); }
    /// The magnitude of each signed lane; the most negative number stays as it is.
    [[gnu::always_inline]] friend Int8 abs(Int8 a) { return _mm256_abs_epi32(a.v); }
    /// The same bits, as eight floats, and back.
    [[gnu::always_inline]] friend Float8 floatOfBits(Int8 a) { return _mm256_castsi256_ps(a.v); }
    [[gnu::always_inline]] static Int8 bitsOf(Float8 a) { return _mm256_castps_si256(a.v); }
    [[gnu::always_inline]] friend Int8 operator<<(Int8 a, int bits) { return _mm256_slli_epi32(a.v, bits); }
    /// Fills with zeros, as an unsigned shift does.
    [[gnu::always_inline]] friend Int8 shiftedRight(Int8 a, int bits) { return _mm256_srli_epi32(a.v, bits); }

    /// In each half, the first pair of `a` and then of `b`, or the second pairs.
    [[gnu::always_inline]] friend Int8 interleavedPairsLow(Int8 a, Int8 b) {
        return _mm256_unpacklo_epi64(a.v, b.v);
    }
    [[gnu::always_inline]] friend Int8 interleavedPairsHigh(Int8 a, Int8 b) {
        return _mm256_unpackhi_epi64(a.v, b.v);
    }
    /// The lower halves of `a` and `b`, or their upper halves.
    [[gnu::always_inline]] friend Int8 lowHalves(Int8 a, Int8 b) {
        return _mm256_permute2x128_si256(a.v, b.v, 0x20);
    }
    [[gnu::always_inline]] friend Int8 highHalves(Int8 a, Int8 b) {
        return _mm256_permute2x128_si256(a.v, b.v, 0x31);
    }
    /// In each half, the first two lanes of `a` and `b` in turn, or the last two.
    [[gnu::always_inline]] friend Int8 interleavedLow(Int8 a, Int8 b) {
        return _mm256_unpacklo_epi32(a.v, b.v);
    }
    [[gnu::always_inline]] friend Int8 interleavedHigh(Int8 a, Int8 b) {
        return _mm256_unpackhi_epi32(a.v, b.v);
    }
    /// The same bits, as four doubles.
    [[gnu::always_inline]] friend Double4 doubleOfBits(Int8 a) { return _mm256_castsi256_pd(a.v); }

    // Each pair as one 64-bit integer, as the bits of a double.
    [[gnu::always_inline]] static Int8 ofPairs(std::int64_t all) { return _mm256_set1_epi64x(all); }
    [[gnu::always_inline]] static Int8 bitsOf(Double4 a) { return _mm256_castpd_si256(a.v); }
    [[gnu::always_inline]] friend Int8 operator&(Int8 a, Int8 b) { return _mm256_and_si256(a.v, b.v); }
    [[gnu::always_inline]] friend Int8 pairSums(Int8 a, Int8 b) { return _mm256_add_epi64(a.v, b.v); }
    /// All ones where the signed pair of `a` is greater than that of `b`.
    [[gnu::always_inline]] friend Int8 pairsGreater(Int8 a, Int8 b) { return _mm256_cmpgt_epi64(a.v, b.v); }
    /// The lower lane of each pair, moved up into the upper one, with zeros below.
    [[gnu::always_inline]] friend Int8 lowerLanesUp(Int8 a) { return _mm256_slli_epi64(a.v, 32); }
};

} // namespace vanta::wide
