#include "corvex/dsp/peak_designs.h"
#include "corvex/dsp/peak_designs_wide.h"
#include "vanta/math/simd_wide.h"

namespace corvex::peak::wide {

void design(const Designs& out, const Terms& terms, std::size_t values) {
    peak::design<vanta::wide::Double4>(out, terms, values);
}

} // namespace corvex::peak::wide
