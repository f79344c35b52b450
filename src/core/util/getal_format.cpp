#include "util/getal_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace veltrano {

namespace {

std::string nietEindig(double waarde) {
    if (std::isnan(waarde)) return "nan";
    return waarde < 0 ? "-inf" : "inf";
}

std::string naarTekst(double waarde, std::chars_format formaat, int precisie) {
    // 1100 digits hold the exact expansion of any double in fixed notation.
    std::array<char, 1500> buf;
    auto [eind, fout] = std::to_chars(buf.data(), buf.data() + buf.size(), waarde, formaat, precisie);
    if (fout != std::errc{}) return nietEindig(waarde);
    return std::string(buf.data(), eind);
}

// Adds one unit in the last place to a text of digits and at most one point, keeping its sign.
std::string ophogen(std::string tekst) {
    int i = static_cast<int>(tekst.size()) - 1;
    for (; i >= 0; --i) {
        char& c = tekst[static_cast<size_t>(i)];
        if (c == '.') continue;
        if (c == '-') break;
        if (c < '9') {
            ++c;
            return tekst;
        }
        c = '0';
    }
    tekst.insert(static_cast<size_t>(i + 1), 1, '1');
    return tekst;
}

// The significant digits of a fixed-point text: its digits from the first one that is not zero.
int aantalCijfers(const std::string& tekst) {
    int aantal = 0;
    bool begonnen = false;
    for (char c : tekst) {
        if (c < '0' || c > '9') continue;
        if (c != '0') begonnen = true;
        if (begonnen) ++aantal;
    }
    return aantal;
}

// Whether `waarde` may lie exactly halfway between two numbers of `decimalen` decimals; false only
// when it certainly does not. Decided in floating point for the usual sizes: the exact product
// waarde·10^decimalen is a tie k + ½ only if it is representable (below 2^52 it is), so the product
// must be exact (no remainder in a fused multiply-add) with a fraction of one half. Otherwise the
// digit one place further tells: a tie shows as a trailing 5 there.
bool misschienHalverwege(double waarde, int decimalen) {
    static constexpr std::array<double, 23> kMachten = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimalen < static_cast<int>(kMachten.size())) {
        const double schaal = kMachten[static_cast<std::size_t>(decimalen)];
        const double product = waarde * schaal;
        if (std::fabs(product) < 0x1p52) {
            if (std::fma(waarde, schaal, -product) != 0) return false;
            return product - std::floor(product) == 0.5;
        }
    }
    return naarTekst(waarde, std::chars_format::fixed, decimalen + 1).back() == '5';
}

} // namespace

std::string vast(double waarde, int decimalen) {
    if (!std::isfinite(waarde)) return nietEindig(waarde);
    if (decimalen < 0) decimalen = 0;
    std::string resultaat = naarTekst(waarde, std::chars_format::fixed, decimalen);
    // to_chars rounds ties to even; detect an exact tie and round it away from zero instead.
    if (!misschienHalverwege(waarde, decimalen)) return resultaat;
    std::string exact = naarTekst(waarde, std::chars_format::fixed, 1100);
    size_t punt = exact.find('.');
    size_t positie = punt + 1 + static_cast<size_t>(decimalen); // first digit that is dropped
    if (positie >= exact.size() || exact[positie] != '5') return resultaat;
    if (exact.find_first_not_of('0', positie + 1) != std::string::npos) return resultaat;
    std::string afgekapt = exact.substr(0, decimalen == 0 ? punt : positie);
    return ophogen(afgekapt);
}

std::string kaal(double waarde) {
    if (!std::isfinite(waarde)) return nietEindig(waarde);
    double grootte = std::fabs(waarde);
    bool wetenschappelijk = grootte != 0 && (grootte >= 1e21 || grootte < 1e-6);
    std::array<char, 64> buf;
    auto [eind, fout] =
        std::to_chars(buf.data(), buf.data() + buf.size(), waarde,
                      wetenschappelijk ? std::chars_format::scientific : std::chars_format::fixed);
    std::string tekst(buf.data(), fout == std::errc{} ? eind : buf.data());
    if (wetenschappelijk) {
        // 1e+21 and 1.5e-07 are written 1e+21 and 1.5e-7.
        size_t e = tekst.find('e');
        if (e != std::string::npos && e + 2 < tekst.size() && tekst[e + 2] == '0') tekst.erase(e + 2, 1);
        return tekst;
    }
    if (tekst.find('.') == std::string::npos) tekst += ".0";
    return tekst;
}

std::string geheelDeel(double waarde) {
    const double heel = std::trunc(waarde);
    if (std::isfinite(heel) && std::fabs(heel) < 9e18) return std::to_string(static_cast<long long>(heel));
    return vast(heel, 0);
}

std::string kortste(double waarde) {
    if (std::isfinite(waarde) && waarde == std::trunc(waarde) && std::fabs(waarde) < 1e15) {
        return std::to_string(static_cast<long long>(waarde));
    }
    return kaal(waarde);
}

std::string doorsnedeLabel(double mm2) {
    return kortste(mm2);
}

std::string significant(double waarde, int cijfers) {
    if (!std::isfinite(waarde)) return nietEindig(waarde);
    cijfers = std::max(cijfers, 1);
    if (waarde == 0) return vast(0, cijfers - 1);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(waarde))));
    const int decimalen = std::max(0, cijfers - 1 - exponent);
    std::string tekst = vast(waarde, decimalen);
    // Rounding may carry into a new leading digit (9.996 -> 10.00); then one decimal less.
    if (decimalen > 0 && aantalCijfers(tekst) > cijfers) tekst = vast(waarde, decimalen - 1);
    return tekst;
}

} // namespace veltrano
