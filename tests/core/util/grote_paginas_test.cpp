#include "util/grote_paginas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltrano {
namespace {

#if defined(__linux__)

// A fresh mapping of `lengte` bytes that starts a page after a huge-page boundary, so that it holds
// whole huge pages with part of one before them.
class Mapping {
public:
    explicit Mapping(std::size_t lengte) : ruim_(lengte + 2 * grotePaginaGrootte) {
        void* p = mmap(nullptr, ruim_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return;
        ruw_ = static_cast<char*>(p);
        const auto rand = reinterpret_cast<std::uintptr_t>(ruw_);
        const std::uintptr_t grens = (rand + grotePaginaGrootte - 1) & ~(grotePaginaGrootte - 1);
        begin_ = ruw_ + (grens - rand) + 4096;
    }
    ~Mapping() {
        if (ruw_ != nullptr) munmap(ruw_, ruim_);
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    char* begin() const { return begin_; }

private:
    std::size_t ruim_;
    char* ruw_ = nullptr;
    char* begin_ = nullptr;
};

bool grotePaginasBekend() {
    return std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled");
}

// Huge pages are asked for the whole huge pages inside a block, not for the part before the first
// boundary, and not for a block too small to hold one.
TEST(GrotePaginas, AlleenVoorDeHeleGrotePaginasInEenBlok) {
    if (!grotePaginasBekend()) GTEST_SKIP() << "this kernel has no huge pages";
    Mapping groot(3 * grotePaginaGrootte);
    ASSERT_NE(groot.begin(), nullptr);
    EXPECT_FALSE(grotePaginasGevraagd(groot.begin()));
    EXPECT_TRUE(vraagGrotePaginas(groot.begin(), 3 * grotePaginaGrootte));
    EXPECT_FALSE(grotePaginasGevraagd(groot.begin()));
    EXPECT_TRUE(grotePaginasGevraagd(groot.begin() + grotePaginaGrootte));
    EXPECT_TRUE(grotePaginasGevraagd(groot.begin() + 2 * grotePaginaGrootte));

    Mapping klein(grotePaginaGrootte);
    ASSERT_NE(klein.begin(), nullptr);
    EXPECT_FALSE(vraagGrotePaginas(klein.begin(), grotePaginaGrootte - 4096));
    EXPECT_FALSE(grotePaginasGevraagd(klein.begin() + grotePaginaGrootte / 2));
}

// A long list has its room in huge pages, a short one is left as it is.
TEST(GrotePaginas, EenLangeLijstKrijgtZeInEenKeer) {
    if (!grotePaginasBekend()) GTEST_SKIP() << "this kernel has no huge pages";
    std::vector<double> lang;
    reserveerInGrotePaginas(lang, (5 * grotePaginaGrootte) / sizeof(double));
    ASSERT_GE(lang.capacity(), (5 * grotePaginaGrootte) / sizeof(double));
    EXPECT_EQ(lang.size(), 0u);
    EXPECT_TRUE(grotePaginasGevraagd(lang.data() + lang.capacity() / 2));

    std::vector<double> kort;
    reserveerInGrotePaginas(kort, 100);
    EXPECT_GE(kort.capacity(), 100u);
    EXPECT_FALSE(grotePaginasGevraagd(kort.data()));
}

#else

TEST(GrotePaginas, DoetNietsZonderDeMiddelen) {
    char blok[64] = {};
    EXPECT_FALSE(vraagGrotePaginas(blok, sizeof blok));
    EXPECT_FALSE(grotePaginasGevraagd(blok));
}

#endif

} // namespace
} // namespace veltrano
