#include "util/heap_voorraad.h"

#include "util/grote_paginas.h"

#include <algorithm>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace veltrano {

#if defined(__GLIBC__)

namespace {

// The C library's own threshold for both, for when the supply is no longer wanted.
constexpr int standaardDrempel = 128 << 10;

} // namespace

HeapVoorraad legHeapVoorraadAan(std::size_t lengte) {
    // The largest block the heap may be asked to hand out instead of a mapping of its own.
    constexpr std::size_t grootsteBlok = std::size_t{32} << 20;
    constexpr std::size_t grootsteVoorraad = grootsteBlok - 2 * grotePaginaGrootte;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(grootsteBlok));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * grootsteBlok));
    // One block of the supply makes the heap grow by it; freed again, it stays in the heap for what
    // follows.
    const auto oud = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile blok = std::malloc(std::min(lengte, grootsteVoorraad) + grotePaginaGrootte);
    std::free(blok);
    const auto nieuw = reinterpret_cast<std::uintptr_t>(sbrk(0));
    HeapVoorraad v{oud, nieuw, false};
    if (nieuw > oud)
        v.grotePaginas = vraagGrotePaginas(reinterpret_cast<void*>(oud), nieuw - oud) && grotePaginasAan();
    return v;
}

void herstelHeap() {
    mallopt(M_MMAP_THRESHOLD, standaardDrempel);
    mallopt(M_TRIM_THRESHOLD, standaardDrempel);
    malloc_trim(0);
}

#else

HeapVoorraad legHeapVoorraadAan(std::size_t) {
    return {};
}
void herstelHeap() {}

#endif

} // namespace veltrano
