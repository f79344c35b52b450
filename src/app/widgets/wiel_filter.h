#pragma once

class QWidget;

namespace veltrano {

// Keeps the mouse wheel from changing a value the user did not set out to edit: over the control
// while it does not have the keyboard focus, the wheel scrolls the page around it instead. The
// control no longer takes the focus from the wheel either.
void wielAlleenMetFocus(QWidget* control);

} // namespace veltrano
