/*
 * Linux-only huge-page helpers over madvise and the kernel's text files; elsewhere every function
 * returns false. vraagGrotePaginas makes the request, grotePaginasAan tells whether the kernel
 * setting allows huge pages at all, and grotePaginasGevraagd reads back whether a mapping carries
 * the request.
 */
#include "util/grote_paginas.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltrano {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

bool vraagGrotePaginas(void* begin, std::size_t lengte) {
    const auto van = reinterpret_cast<std::uintptr_t>(begin);
    // The start is rounded up and the end down to 2 MB: a block from 3 MB with a length of 5 MB
    // covers 4 to 8 MB, two huge pages.
    const std::uintptr_t grootBegin = (van + grotePaginaGrootte - 1) & ~(grotePaginaGrootte - 1);
    const std::uintptr_t grootEind = (van + lengte) & ~(grotePaginaGrootte - 1);
    if (lengte < grotePaginaGrootte || grootEind <= grootBegin) return false;
    return madvise(reinterpret_cast<void*>(grootBegin), grootEind - grootBegin, MADV_HUGEPAGE) == 0;
}

bool grotePaginasAan() {
    std::FILE* instelling = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "re");
    if (instelling == nullptr) return false;
    char regel[128] = {};
    const bool gelezen = std::fgets(regel, sizeof regel, instelling) != nullptr;
    std::fclose(instelling);
    // The kernel brackets the active choice on this line; a failed read counts as off.
    return gelezen && std::strstr(regel, "[never]") == nullptr;
}

bool grotePaginasGevraagd(const void* adres) {
    std::FILE* mappings = std::fopen("/proc/self/smaps", "re");
    if (mappings == nullptr) return false;
    const auto a = reinterpret_cast<std::uintptr_t>(adres);
    bool binnen = false;
    bool gevraagd = false;
    char regel[4352]; // a path may run to 4096 bytes
    while (std::fgets(regel, sizeof regel, mappings) != nullptr) {
        // A mapping starts with its range ("7f…000-7f…000 rw-p …"), its fields with their name.
        std::uintptr_t van = 0;
        std::uintptr_t tot = 0;
        // Each range line decides whether the field lines after it belong to the mapping that
        // holds the address.
        if (std::sscanf(regel, "%" SCNxPTR "-%" SCNxPTR " ", &van, &tot) == 2) {
            binnen = van <= a && a < tot;
        } else if (binnen && std::strncmp(regel, "VmFlags:", 8) == 0) {
            // " hg" is the flag of a huge-page request; the first VmFlags line of the containing
            // mapping ends the scan.
            gevraagd = std::strstr(regel, " hg") != nullptr;
            break;
        }
    }
    std::fclose(mappings);
    return gevraagd;
}

#else

bool vraagGrotePaginas(void*, std::size_t) {
    return false;
}
bool grotePaginasAan() {
    return false;
}
bool grotePaginasGevraagd(const void*) {
    return false;
}

#endif

} // namespace veltrano
