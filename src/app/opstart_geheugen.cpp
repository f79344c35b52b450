#include "opstart_geheugen.h"

#include "util/grote_paginas.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace veltrano {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

namespace {

// What the home screen's first frame takes from the heap, with its window image at 1200 × 800.
constexpr std::size_t voorraad = 8u << 20;
// The C library's own values, for when start-up is over.
constexpr int standaardDrempel = 128 << 10;

} // namespace

void bereidGeheugenVoor() {
    // Large blocks come from the heap while starting, so the window's image lands in what is set
    // aside below; nothing is handed back to the system meanwhile.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // One block of the supply makes the heap grow by it; freed again, it stays in the heap for what
    // follows. The heap grows by a huge page more, so that the supply fits in whole huge pages.
    const auto oud = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile blok = std::malloc(voorraad + grotePaginaGrootte);
    const auto nieuw = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(blok);
    // In huge pages where the kernel has them, each taken at its first touch, so only what is used
    // is taken.
    const bool groot = vraagGrotePaginas(reinterpret_cast<void*>(oud), nieuw - oud) && grotePaginasAan();
    // Small pages are made ready in one call: those below the first huge page, which are taken
    // first, or the whole supply where there are no huge pages. An older kernel refuses the request
    // (EINVAL), and the pages then come one at a time as before.
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (oud + pagina - 1) & ~(pagina - 1);
    const std::uintptr_t eind = groot ? (oud + grotePaginaGrootte - 1) & ~(grotePaginaGrootte - 1) : nieuw;
    if (eind > begin) madvise(reinterpret_cast<void*>(begin), eind - begin, MADV_POPULATE_WRITE);
}

void herstelGeheugen() {
    mallopt(M_MMAP_THRESHOLD, standaardDrempel);
    mallopt(M_TRIM_THRESHOLD, standaardDrempel);
    // What start-up took and no longer uses (what is left of the supply, the large data file's text
    // once it was read) goes back to the system.
    malloc_trim(0);
}

#else

void bereidGeheugenVoor() {}
void herstelGeheugen() {}

#endif

} // namespace veltrano
