#pragma once

#include <cstddef>
#include <vector>

namespace veltrano {

// Memory that is filled whole (a file read at once, the application's start-up heap) is cheaper in
// huge pages where the kernel has them: one page fault for 2 MB instead of 512. Where the first touch
// of every page traps into the host of a virtual machine, it is one such trap instead of 512 as well.

// The size of a huge page on x86-64, and on 64-bit ARM with 4 KB pages.
inline constexpr std::size_t grotePaginaGrootte = std::size_t{2} << 20;

// Asks the kernel for huge pages for the whole huge pages inside the block; each then comes whole at
// its first touch. True when it was asked (on Linux, for a block that holds at least one); elsewhere
// it does nothing.
bool vraagGrotePaginas(void* begin, std::size_t lengte);

// Room for `aantal` elements, in huge pages where the kernel has them: for a long list that is then
// filled, whose block is large enough to be a fresh mapping of its own.
template <class T>
void reserveerInGrotePaginas(std::vector<T>& lijst, std::size_t aantal) {
    lijst.reserve(aantal);
    vraagGrotePaginas(lijst.data(), lijst.capacity() * sizeof(T));
}

// Whether the kernel hands out huge pages to memory that asks for them: "always" or "madvise", not
// "never" and not a kernel without them.
bool grotePaginasAan();

// Whether huge pages were asked for the mapping that holds the address. Reads the kernel's account of
// the process's mappings with the C library alone, allocating nothing that stays.
bool grotePaginasGevraagd(const void* adres);

} // namespace veltrano
