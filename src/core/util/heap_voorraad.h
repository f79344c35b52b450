#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrano {

// A run that takes much of its memory from the C library's heap in one go (a large network's
// sections, their index and results; the application's first screen) spends much of its time on
// fresh pages, each a page fault of its own, and where the first touch of a page traps into the host
// of a virtual machine, a trap as well. Growing the heap at once by a supply in huge pages makes that
// one fault per 2 MB.

// The part of the heap that was added, and whether it comes in huge pages.
struct HeapVoorraad {
    std::uintptr_t begin = 0;
    std::uintptr_t eind = 0;
    bool grotePaginas = false; // asked for, and the kernel hands them out
};

// Grows the heap by `lengte` bytes (at most 28 MB) and one huge page more, so that they fit in whole
// huge pages (less what the heap had free at its end), and asks huge pages for what it grew by, each
// taken at its first touch, so that only what is used is taken.
// From then on, blocks up to 32 MB come from the heap as well, and what is freed stays in it for
// what follows, until `herstelHeap`. An empty supply where the C library lacks the means.
HeapVoorraad legHeapVoorraadAan(std::size_t lengte);

// Large blocks get mappings of their own again, the heap shrinks again as usual, and what is unused
// of it goes back to the system now.
void herstelHeap();

} // namespace veltrano
