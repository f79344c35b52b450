#include "opstart_geheugen.h"

#include "util/grote_paginas.h"
#include "util/heap_voorraad.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace veltrano {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

namespace {

// What the home screen's first frame takes from the heap, with its window image at 1200 × 800.
constexpr std::size_t voorraad = 8u << 20;

} // namespace

void bereidGeheugenVoor() {
    // Large blocks (the window's image) come from the supply while starting.
    const HeapVoorraad v = legHeapVoorraadAan(voorraad);
    // Small pages are made ready in one call: those below the first huge page, which are taken
    // first, or the whole supply where there are no huge pages. An older kernel refuses the request
    // (EINVAL), and the pages then come one at a time as before.
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (v.begin + pagina - 1) & ~(pagina - 1);
    const std::uintptr_t eind =
        v.grotePaginas ? (v.begin + grotePaginaGrootte - 1) & ~(grotePaginaGrootte - 1) : v.eind;
    if (eind > begin) madvise(reinterpret_cast<void*>(begin), eind - begin, MADV_POPULATE_WRITE);
}

void herstelGeheugen() {
    // What start-up took and no longer uses (what is left of the supply, the large data file's text
    // once it was read) goes back to the system.
    herstelHeap();
}

#else

void bereidGeheugenVoor() {}
void herstelGeheugen() {}

#endif

} // namespace veltrano
