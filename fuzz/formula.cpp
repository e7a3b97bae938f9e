// Any text as a formula: the parser ends without a fault, either with a formula or with a mistake
// that names a place inside the text; a formula evaluates, with its derivatives, at any point
// without a fault, and the value is the same whichever way it is taken; its units are worked out
// without a fault. The same text as a unit and as a quantity reads, or says why, without one.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "data/fit/Quantity.h"
#include "data/formula/Formula.h"
#include "data/text/FormulaUnits.h"
#include "data/text/UnitPowers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<UnitPowers::Powers> unit = UnitPowers::Read(text)) (void)UnitPowers::Write(UnitPowers::Named(*unit));
    std::string said;
    if (!Quantity::ReadList(text, said) && said.empty()) std::abort();
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> f = Formula::Parse(text, mistake);
    if (!f) {
        if (mistake.at < 0 || static_cast<std::size_t>(mistake.at) > size + 1 || mistake.English().empty()) std::abort();
        return 0;
    }
    const std::size_t n = f->Parameters().size();
    if (n > Formula::kMostParameters) std::abort();
    const std::optional<UnitPowers::Powers> s = UnitPowers::Read("s"), volts = UnitPowers::Read("V");
    if (FormulaUnits::OfParameters(*f, s, volts).size() != n) std::abort();
    (void)FormulaUnits::OfValue(*f, std::vector<std::optional<UnitPowers::Powers>>(n, volts), s);
    std::vector<double> p(n), dp(n), dxp(n);
    for (std::size_t j = 0; j < n; ++j) p[j] = 0.5 + static_cast<double>(j);
    for (const double x : {-2.0, 0.0, 0.7, 1e300}) {
        double dx = 0, dx2 = 0;
        const double value = f->Value(x, p.data());
        const double derived = f->Derivatives(x, p.data(), dp.data(), dx);
        const double mixed = f->MixedDerivatives(x, p.data(), dp.data(), dx2, dxp.data());
        auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        if (!same(value, derived) || !same(value, mixed)) std::abort();
        (void)f->PreciseValue(x, p.data());
        (void)f->AffineIn(~0u);
    }
    return 0;
}
