#pragma once

class QWidget;

namespace veltrano {

// Keeps the mouse wheel from changing a value the user did not set out to edit: over the control the
// wheel scrolls the page around it (the nearest scroll area it stands in), also when the control has
// the keyboard focus (a drop-down that was just chosen from keeps it while the pointer rests on it).
// The open list of a drop-down still scrolls with the wheel, and the arrow keys still change a focused
// control. The control no longer takes the focus from the wheel either.
void wielScroltPagina(QWidget* control);

} // namespace veltrano
