#pragma once

namespace veltrano {

// Start-up spends much of its time taking fresh memory from the system one page at a time: the
// widgets, the style sheet's caches, the window's first image. Where touching a new page is dear (it
// traps into the kernel, and on a virtual machine into the host too), taking the start-up's heap in
// huge pages, or else in one call, is several times quicker. `bereidGeheugenVoor` does that at the
// start of main: large blocks (the window's image) come from the heap as well, and a few megabytes of
// it are set aside in huge pages (without them, made ready at once). `herstelGeheugen`, once the
// first screen is up, gives large blocks back their own mappings and lets the heap shrink again as
// usual. Both do nothing where the C library or the kernel lacks the means.
void bereidGeheugenVoor();
void herstelGeheugen();

} // namespace veltrano
