#include "util/heap_voorraad.h"

#include "util/grote_paginas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace veltrano {
namespace {

#if defined(__GLIBC__)

// The checks run in a fresh process of this program (the threadsafe style starts it anew), whose heap
// holds nothing the other tests left behind. Each failed check is said on stderr and ends the
// process with a status of its own.
[[noreturn]] void faal(int status, const char* wat) {
    std::fprintf(stderr, "%s\n", wat);
    std::_Exit(status);
}

// A large block taken after the supply was set aside comes from the heap, its end in the part the
// heap grew by, in huge pages where the kernel has them. Once restored, a block larger than what the
// heap has free gets a mapping of its own, where before it came from the heap.
[[noreturn]] void voorraadEnHerstel() {
    constexpr std::size_t blokMaat = 4u << 20;
    const HeapVoorraad v = legHeapVoorraadAan(8u << 20);
    if (v.eind < v.begin + (8u << 20)) faal(2, "the heap did not grow by the supply");
    if (v.grotePaginas != grotePaginasAan())
        faal(3, "huge pages asked for where the kernel has none, or not asked");

    const std::size_t eigenMappings = mallinfo2().hblkhd;
    auto* blok = static_cast<char*>(std::malloc(blokMaat));
    if (blok == nullptr) faal(4, "no memory");
    if (mallinfo2().hblkhd != eigenMappings) faal(5, "a large block got a mapping of its own");
    const auto eind = reinterpret_cast<std::uintptr_t>(blok + blokMaat - 1);
    if (eind < v.begin || eind >= v.eind) faal(6, "a large block lies outside the supply");
    if (v.grotePaginas && !grotePaginasGevraagd(blok + blokMaat - 1))
        faal(7, "the supply is not in huge pages");
    std::free(blok);

    herstelHeap();
    constexpr std::size_t groterDanVrij = 24u << 20;
    blok = static_cast<char*>(std::malloc(groterDanVrij));
    if (blok == nullptr) faal(4, "no memory");
    if (mallinfo2().hblkhd < eigenMappings + groterDanVrij)
        faal(8, "after the restore a large block came from the heap");
    std::free(blok);
    std::_Exit(0);
}

// A supply larger than the heap hands out in one block is cut to that, not refused.
[[noreturn]] void teGroteVoorraad() {
    const HeapVoorraad v = legHeapVoorraadAan(std::size_t{1} << 30);
    if (v.eind <= v.begin) faal(2, "the heap did not grow");
    if (v.eind - v.begin > (std::size_t{32} << 20)) faal(3, "the heap grew by more than 32 MB");
    std::_Exit(0);
}

TEST(HeapVoorraad, GroteBlokkenKomenUitDeVoorraadTotHetHerstel) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(voorraadEnHerstel(), ::testing::ExitedWithCode(0), "");
}

TEST(HeapVoorraad, EenTeGroteVoorraadWordtBegrensd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(teGroteVoorraad(), ::testing::ExitedWithCode(0), "");
}

#endif

} // namespace
} // namespace veltrano
