#pragma once

#include <cstdint>

#include <emmintrin.h>

/// SSE2 registers as numbers, so that a kernel reads as its formula. A scalar converts to all lanes.
/// A comparison yields a mask of the same type, for `select`.
namespace vanta {

struct Float4 {
    __m128 v;

    Float4() = default;
    Float4(__m128 lanes) : v(lanes) {}
    Float4(float all) : v(_mm_set1_ps(all)) {}
    Float4(float a, float b, float c, float d) : v(_mm_setr_ps(a, b, c, d)) {}

    static Float4 load(const float* source) { return _mm_loadu_ps(source); }
    void store(float* target) const { _mm_storeu_ps(target, v); }
    float operator[](int lane) const { return v[lane]; }

    template <int a, int b, int c, int d>
    Float4 shuffle() const {
        return _mm_shuffle_ps(v, v, _MM_SHUFFLE(d, c, b, a));
    }

    friend Float4 operator+(Float4 a, Float4 b) { return _mm_add_ps(a.v, b.v); }
    friend Float4 operator-(Float4 a, Float4 b) { return _mm_sub_ps(a.v, b.v); }
    friend Float4 operator*(Float4 a, Float4 b) { return _mm_mul_ps(a.v, b.v); }
    friend Float4 operator/(Float4 a, Float4 b) { return _mm_div_ps(a.v, b.v); }
    friend Float4 operator-(Float4 a) { return _mm_xor_ps(a.v, _mm_set1_ps(-0.0f)); }
    Float4& operator+=(Float4 b) { return *this = *this + b; }
    Float4& operator-=(Float4 b) { return *this = *this - b; }
    Float4& operator*=(Float4 b) { return *this = *this * b; }

    friend Float4 operator<(Float4 a, Float4 b) { return _mm_cmplt_ps(a.v, b.v); }
    friend Float4 operator<=(Float4 a, Float4 b) { return _mm_cmple_ps(a.v, b.v); }
    friend Float4 operator>(Float4 a, Float4 b) { return b < a; }
    friend Float4 operator>=(Float4 a, Float4 b) { return b <= a; }
    friend Float4 operator!=(Float4 a, Float4 b) { return _mm_cmpneq_ps(a.v, b.v); }
    /// Not `==`, which would make the defaulted comparisons of aggregates of registers return a mask.
    friend Float4 lanesEqual(Float4 a, Float4 b) { return _mm_cmpeq_ps(a.v, b.v); }
    friend Float4 operator&(Float4 a, Float4 b) { return _mm_and_ps(a.v, b.v); }
    friend Float4 operator|(Float4 a, Float4 b) { return _mm_or_ps(a.v, b.v); }
    friend bool any(Float4 mask) { return _mm_movemask_ps(mask.v) != 0; }
    /// A bit for each lane of a mask, lane 0's the lowest.
    friend int laneBits(Float4 mask) { return _mm_movemask_ps(mask.v); }
    friend Float4 select(Float4 mask, Float4 yes, Float4 no) {
        return (mask & yes) | _mm_andnot_ps(mask.v, no.v);
    }

    /// `min` and `max` yield `b` when either is NaN, so `clamp` turns NaN into `low`.
    friend Float4 min(Float4 a, Float4 b) { return _mm_min_ps(a.v, b.v); }
    friend Float4 max(Float4 a, Float4 b) { return _mm_max_ps(a.v, b.v); }
    friend Float4 clamp(Float4 a, Float4 low, Float4 high) { return min(max(a, low), high); }
    friend Float4 abs(Float4 a) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a.v); }
    friend Float4 sqrt(Float4 a) { return _mm_sqrt_ps(a.v); }

    friend float sum(Float4 a) {
        const Float4 pairs = a + a.shuffle<2, 3, 0, 1>();
        return pairs[0] + pairs[1];
    }

    /// Lanes 0 and 1 of `a` and `b` in turn: a0 b0 a1 b1; and lanes 2 and 3: a2 b2 a3 b3.
    friend Float4 interleavedLow(Float4 a, Float4 b) { return _mm_unpacklo_ps(a.v, b.v); }
    friend Float4 interleavedHigh(Float4 a, Float4 b) { return _mm_unpackhi_ps(a.v, b.v); }
    /// Lanes 0 and 1 of `a`, then those of `b`.
    friend Float4 joinHalves(Float4 a, Float4 b) { return _mm_movelh_ps(a.v, b.v); }
    /// Of the eight lanes of `a` followed by `b`.
    friend Float4 evenLanes(Float4 a, Float4 b) { return _mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(2, 0, 2, 0)); }
    friend Float4 oddLanes(Float4 a, Float4 b) { return _mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(3, 1, 3, 1)); }
};

struct Double2 {
    __m128d v;

    Double2() = default;
    Double2(__m128d lanes) : v(lanes) {}
    Double2(double both) : v(_mm_set1_pd(both)) {}
    Double2(double a, double b) : v(_mm_setr_pd(a, b)) {}

    static Double2 load(const double* source) { return _mm_loadu_pd(source); }
    void store(double* target) const { _mm_storeu_pd(target, v); }
    double operator[](int lane) const { return v[lane]; }

    friend Double2 operator+(Double2 a, Double2 b) { return _mm_add_pd(a.v, b.v); }
    friend Double2 operator-(Double2 a, Double2 b) { return _mm_sub_pd(a.v, b.v); }
    friend Double2 operator*(Double2 a, Double2 b) { return _mm_mul_pd(a.v, b.v); }
    friend Double2 operator/(Double2 a, Double2 b) { return _mm_div_pd(a.v, b.v); }
    friend Double2 operator-(Double2 a) { return _mm_xor_pd(a.v, _mm_set1_pd(-0.0)); }
    Double2& operator+=(Double2 b) { return *this = *this + b; }
    Double2& operator-=(Double2 b) { return *this = *this - b; }
    Double2& operator*=(Double2 b) { return *this = *this * b; }

    friend Double2 operator>(Double2 a, Double2 b) { return _mm_cmpgt_pd(a.v, b.v); }
    friend Double2 operator!=(Double2 a, Double2 b) { return _mm_cmpneq_pd(a.v, b.v); }
    /// Not `==`, as for `Float4`.
    friend Double2 lanesEqual(Double2 a, Double2 b) { return _mm_cmpeq_pd(a.v, b.v); }
    friend Double2 operator|(Double2 a, Double2 b) { return _mm_or_pd(a.v, b.v); }
    friend bool any(Double2 mask) { return _mm_movemask_pd(mask.v) != 0; }
    friend int laneBits(Double2 mask) { return _mm_movemask_pd(mask.v); }
    friend Double2 select(Double2 mask, Double2 yes, Double2 no) {
        return _mm_or_pd(_mm_and_pd(mask.v, yes.v), _mm_andnot_pd(mask.v, no.v));
    }

    friend Double2 min(Double2 a, Double2 b) { return _mm_min_pd(a.v, b.v); }
    friend Double2 max(Double2 a, Double2 b) { return _mm_max_pd(a.v, b.v); }
    friend Double2 abs(Double2 a) { return _mm_andnot_pd(_mm_set1_pd(-0.0), a.v); }
    friend Double2 sqrt(Double2 a) { return _mm_sqrt_pd(a.v); }
    /// 1 / sqrt(a) to about 12 bits, from single precision: for a from 1e-30 to 1e30.
    friend Double2 inverseSqrtEstimate(Double2 a) { return _mm_cvtps_pd(_mm_rsqrt_ps(_mm_cvtpd_ps(a.v))); }
    friend Double2 swapped(Double2 a) { return _mm_shuffle_pd(a.v, a.v, 1); }
    /// The first lane of `a` beside the second lane of `b`.
    friend Double2 spliced(Double2 a, Double2 b) { return _mm_shuffle_pd(a.v, b.v, 2); }
    friend double sum(Double2 a) { return a[0] + a[1]; }

    /// Rounds both lanes to single precision, in a way that no optimiser removes.
    friend Double2 roundedToFloat(Double2 a) { return _mm_cvtps_pd(_mm_cvtpd_ps(a.v)); }
    /// Both lanes rounded to single precision, in lanes 0 and 1; lanes 2 and 3 are zero.
    friend Float4 toFloat(Double2 a) { return _mm_cvtpd_ps(a.v); }
    /// From lanes 0 and 1, or 2 and 3.
    static Double2 fromLowLanes(Float4 a) { return _mm_cvtps_pd(a.v); }
    static Double2 fromHighLanes(Float4 a) { return _mm_cvtps_pd(_mm_movehl_ps(a.v, a.v)); }
};

struct Int4 {
    __m128i v;

    Int4() = default;
    Int4(__m128i lanes) : v(lanes) {}
    Int4(std::int32_t all) : v(_mm_set1_epi32(all)) {}
    Int4(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) : v(_mm_setr_epi32(a, b, c, d)) {}

    /// Any sixteen bytes, such as four RGBA pixels.
    static Int4 load(const void* source) { return _mm_loadu_si128(static_cast<const __m128i*>(source)); }
    void store(void* target) const { _mm_storeu_si128(static_cast<__m128i*>(target), v); }
    std::int32_t operator[](int lane) const { return __v4si(v)[lane]; }

    static Int4 truncated(Float4 a) { return _mm_cvttps_epi32(a.v); }
    /// To nearest, ties to even.
    static Int4 rounded(Float4 a) { return _mm_cvtps_epi32(a.v); }
    friend Float4 toFloat(Int4 a) { return _mm_cvtepi32_ps(a.v); }
    /// Two doubles fill, and come from, the first two lanes.
    static Int4 truncated(Double2 a) { return _mm_cvttpd_epi32(a.v); }
    friend Double2 toDouble(Int4 a) { return _mm_cvtepi32_pd(a.v); }

    friend Int4 operator+(Int4 a, Int4 b) { return _mm_add_epi32(a.v, b.v); }
    friend Int4 operator-(Int4 a, Int4 b) { return _mm_sub_epi32(a.v, b.v); }
    friend Int4 operator&(Int4 a, Int4 b) { return _mm_and_si128(a.v, b.v); }
    friend Int4 operator|(Int4 a, Int4 b) { return _mm_or_si128(a.v, b.v); }
    friend Int4 operator^(Int4 a, Int4 b) { return _mm_xor_si128(a.v, b.v); }
    friend Int4 operator<<(Int4 a, int bits) { return _mm_slli_epi32(a.v, bits); }
    /// Keeps the sign.
    friend Int4 operator>>(Int4 a, int bits) { return _mm_srai_epi32(a.v, bits); }
    /// Fills with zeros, as an unsigned shift does.
    friend Int4 shiftedRight(Int4 a, int bits) { return _mm_srli_epi32(a.v, bits); }

    /// The same bits, seen as the other type.
    static Int4 bitsOf(Float4 a) { return _mm_castps_si128(a.v); }
    friend Float4 floatOfBits(Int4 a) { return _mm_castsi128_ps(a.v); }
    /// Lanes 0 and 1 are the low and high halves of the first double.
    friend Double2 doubleOfBits(Int4 a) { return _mm_castsi128_pd(a.v); }
    /// Signed.
    friend Int4 operator>(Int4 a, Int4 b) { return _mm_cmpgt_epi32(a.v, b.v); }
    friend Int4 lanesEqual(Int4 a, Int4 b) { return _mm_cmpeq_epi32(a.v, b.v); }

    /// Eight bytes, to and from lanes 0 and 1.
    static Int4 loadHalf(const void* source) { return _mm_loadu_si64(source); }
    void storeHalf(void* target) const { _mm_storeu_si64(target, v); }
    /// Lanes 0 and 1 of `a` and `b` in turn, or lanes 2 and 3.
    friend Int4 interleavedLow(Int4 a, Int4 b) { return _mm_unpacklo_epi32(a.v, b.v); }
    friend Int4 interleavedHigh(Int4 a, Int4 b) { return _mm_unpackhi_epi32(a.v, b.v); }
    /// One byte for each lane, limited to [0, 255].
    void storeAsBytes(void* target) const {
        const __m128i words = _mm_packs_epi32(v, v);
        _mm_storeu_si32(target, _mm_packus_epi16(words, words));
    }

    friend bool isZero(Int4 a) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(a.v, _mm_setzero_si128())) == 0xFFFF;
    }

    /// Lanes 0 and 1 of `a`, then those of `b`.
    friend Int4 joinHalves(Int4 a, Int4 b) { return _mm_unpacklo_epi64(a.v, b.v); }
    /// Of the eight lanes of `a` followed by `b`.
    friend Int4 evenLanes(Int4 a, Int4 b) {
        return __m128i(_mm_shuffle_ps(__m128(a.v), __m128(b.v), _MM_SHUFFLE(2, 0, 2, 0)));
    }
    friend Int4 oddLanes(Int4 a, Int4 b) {
        return __m128i(_mm_shuffle_ps(__m128(a.v), __m128(b.v), _MM_SHUFFLE(3, 1, 3, 1)));
    }
};

/// Eight unsigned 16-bit lanes, which wrap round.
struct Short8 {
    __m128i v;

    Short8() = default;
    Short8(__m128i lanes) : v(lanes) {}
    Short8(int all) : v(_mm_set1_epi16(std::int16_t(all))) {}

    /// The same sixteen bytes, seen as the other type.
    explicit Short8(Int4 bits) : v(bits.v) {}
    Int4 bits() const { return v; }

    /// From the first, or the last, eight of sixteen bytes.
    static Short8 widenedLow(Int4 bytes) { return _mm_unpacklo_epi8(bytes.v, _mm_setzero_si128()); }
    static Short8 widenedHigh(Int4 bytes) { return _mm_unpackhi_epi8(bytes.v, _mm_setzero_si128()); }
    /// From the low halves of the lanes of `a` followed by `b`.
    static Short8 narrowed(Int4 a, Int4 b) { return _mm_packs_epi32((a << 16 >> 16).v, (b << 16 >> 16).v); }

    Int4 firstFour() const { return _mm_unpacklo_epi16(v, _mm_setzero_si128()); }
    Int4 lastFour() const { return _mm_unpackhi_epi16(v, _mm_setzero_si128()); }
    /// Sixteen bytes, limited to 255; the lanes must be below 32768.
    friend Int4 toBytes(Short8 low, Short8 high) { return _mm_packus_epi16(low.v, high.v); }

    friend Short8 operator+(Short8 a, Short8 b) { return _mm_add_epi16(a.v, b.v); }
    friend Short8 operator-(Short8 a, Short8 b) { return _mm_sub_epi16(a.v, b.v); }
    friend Short8 operator*(Short8 a, Short8 b) { return _mm_mullo_epi16(a.v, b.v); }
    friend Short8 operator>>(Short8 a, int bits) { return _mm_srli_epi16(a.v, bits); }
    /// These two stop at 65535 and at 0.
    friend Short8 addSaturated(Short8 a, Short8 b) { return _mm_adds_epu16(a.v, b.v); }
    friend Short8 subtractSaturated(Short8 a, Short8 b) { return _mm_subs_epu16(a.v, b.v); }
    friend Short8 min(Short8 a, Short8 b) { return a - subtractSaturated(a, b); }
    /// (a x b) >> 16
    friend Short8 mulHigh(Short8 a, Short8 b) { return _mm_mulhi_epu16(a.v, b.v); }
};

} // namespace vanta
