#include "util/getal_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace veltrano;

TEST(GetalFormat, VastRondtHalvenVanNulAf) {
    struct Geval {
        double waarde;
        int decimalen;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {9.5, 0, "10"},
        {-9.5, 0, "-10"},
        {99.95, 1, "100.0"},
        {1.005, 2, "1.00"},
        {16.5, 2, "16.50"},
        {36.88, 1, "36.9"},
        {0, 3, "0.000"},
        {1234567.891, 2, "1234567.89"},
        {0.0049, 2, "0.00"},
        {-0.04, 1, "-0.0"},
        {32, 2, "32.00"},
        {0.5, 0, "1"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(vast(g.waarde, g.decimalen), g.verwacht) << g.waarde << " met " << g.decimalen;
    }
}

namespace {

// Rounding half away from zero worked out on the exact decimal expansion of the value, digit by
// digit: the reference for vast.
std::string afgerondOpExacteCijfers(double waarde, int decimalen) {
    std::array<char, 1500> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), waarde, std::chars_format::fixed, 1100);
    std::string exact(buf.data(), r.ptr);
    const std::size_t punt = exact.find('.');
    const bool omhoog = exact[punt + 1 + static_cast<std::size_t>(decimalen)] >= '5';
    std::string tekst =
        exact.substr(0, decimalen == 0 ? punt : punt + 1 + static_cast<std::size_t>(decimalen));
    if (omhoog) {
        int i = static_cast<int>(tekst.size()) - 1;
        for (; i >= 0; --i) {
            char& c = tekst[static_cast<std::size_t>(i)];
            if (c == '.') continue;
            if (c == '-') break;
            if (c < '9') break;
            c = '0';
        }
        if (i < 0 || tekst[static_cast<std::size_t>(i)] == '-')
            tekst.insert(static_cast<std::size_t>(i + 1), 1, '1');
        else
            ++tekst[static_cast<std::size_t>(i)];
    }
    // A value that rounds to zero keeps its sign, as to_chars writes it: -0.04 is "-0.0".
    return tekst;
}

} // namespace

// Ties are exact decimal halves; every other value rounds to the nearer neighbour. Drawn from the
// sizes where rounding is decided in floating point and from those beyond, with many exact halves
// (k + ½)/10^d and their neighbours one step away.
TEST(GetalFormat, VastRondtAlsDeExacteCijfers) {
    std::mt19937_64 gen(20261216);
    std::uniform_int_distribution<int> decimalen(0, 6);
    std::uniform_real_distribution<double> exponent(-8, 18);
    std::uniform_int_distribution<std::int64_t> geheel(-2'000'000'000'000'000, 2'000'000'000'000'000);
    const double machten[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    for (int i = 0; i < 40'000; ++i) {
        const int d = decimalen(gen);
        double waarde;
        switch (i % 4) {
        case 0: waarde = std::pow(10.0, exponent(gen)) * (i % 8 == 0 ? -1 : 1); break;
        case 1: waarde = (static_cast<double>(geheel(gen) % 100'000'000) + 0.5) / machten[d]; break;
        case 2:
            waarde = std::nextafter((static_cast<double>(geheel(gen) % 1'000'000) + 0.5) / machten[d],
                                    i % 8 == 2 ? 0.0 : 1e300);
            break;
        default: waarde = static_cast<double>(geheel(gen)) + (i % 8 == 3 ? 0.5 : 0.25);
        }
        ASSERT_EQ(vast(waarde, d), afgerondOpExacteCijfers(waarde, d))
            << std::hexfloat << waarde << " met " << d;
    }
    // Exact halves at the edge of the floating-point decision and beyond it.
    for (const double waarde :
         {0x1p52 - 0.5, -(0x1p52 - 0.5), 0x1p51 + 0.5, 0x1p49 + 0.125, 0x1p52 + 1, 1e22 + 0x1p21})
        for (int d = 0; d <= 3; ++d)
            EXPECT_EQ(vast(waarde, d), afgerondOpExacteCijfers(waarde, d))
                << std::hexfloat << waarde << " met " << d;
}

TEST(GetalFormat, NietEindigeGetallen) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(vast(inf, 1), "inf");
    EXPECT_EQ(vast(-inf, 1), "-inf");
    EXPECT_EQ(vast(std::nan(""), 2), "nan");
    EXPECT_EQ(kaal(inf), "inf");
}

TEST(GetalFormat, KaalHeeftAltijdEenPunt) {
    EXPECT_EQ(kaal(16), "16.0");
    EXPECT_EQ(kaal(2.5), "2.5");
    EXPECT_EQ(kaal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(kaal(400), "400.0");
    EXPECT_EQ(kaal(-3), "-3.0");
    EXPECT_EQ(kaal(1e21), "1e+21");
    EXPECT_EQ(kaal(1.5e-7), "1.5e-7");
    EXPECT_EQ(kaal(0.000001), "0.000001");
}

TEST(GetalFormat, GeheelDeelKapAfEnBlijftBinnenBereik) {
    EXPECT_EQ(geheelDeel(630.9), "630");
    EXPECT_EQ(geheelDeel(-2.5), "-2");
    EXPECT_EQ(geheelDeel(0.4), "0");
    // Beyond a 64-bit integer the value is written in fixed point instead of converted.
    EXPECT_EQ(geheelDeel(1e19), "10000000000000000000");
    EXPECT_EQ(geheelDeel(1e300).size(), 301u);
    EXPECT_EQ(geheelDeel(std::nan("")), "nan");
    EXPECT_EQ(geheelDeel(-INFINITY), "-inf");
}

TEST(GetalFormat, DoorsnedeLabel) {
    EXPECT_EQ(doorsnedeLabel(16), "16");
    EXPECT_EQ(doorsnedeLabel(16.0), "16");
    EXPECT_EQ(doorsnedeLabel(1.5), "1.5");
    EXPECT_EQ(doorsnedeLabel(2.5), "2.5");
    EXPECT_EQ(doorsnedeLabel(295.25), "295.25");
}

TEST(GetalFormat, KortsteZonderPuntAlsHeel) {
    EXPECT_EQ(kortste(25), "25");
    EXPECT_EQ(kortste(0), "0");
    EXPECT_EQ(kortste(1.5), "1.5");
    EXPECT_EQ(kortste(0.075), "0.075");
    EXPECT_EQ(kortste(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(kortste(-3), "-3");
}

TEST(GetalFormat, SignificanteCijfers) {
    struct Geval {
        double waarde;
        int cijfers;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {13.3, 3, "13.3"},
        {7.98, 3, "7.98"},
        {0.78, 3, "0.780"},
        {1.2, 3, "1.20"},
        {0.0991, 3, "0.0991"},
        {0.0754 * 1.03, 3, "0.0777"},
        {0.047 * 1.05, 3, "0.0494"},
        {1.21, 3, "1.21"},
        {9.996, 3, "10.0"}, // the carry adds a digit: one decimal less
        {0.09996, 3, "0.100"},
        {99.96, 3, "100"},
        {999.6, 3, "1000"},
        {1234.5, 3, "1235"}, // never in exponent notation
        {0.125, 2, "0.13"},  // ties away from zero
        {-2.345, 2, "-2.3"},
        {0, 3, "0.00"},
        {5, 1, "5"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(significant(g.waarde, g.cijfers), g.verwacht) << g.waarde << " met " << g.cijfers;
    EXPECT_EQ(significant(std::nan(""), 3), "nan");
}
