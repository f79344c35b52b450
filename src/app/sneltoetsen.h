#pragma once

class QWidget;

namespace veltrano {

// Ctrl+Enter (either Enter key) anywhere inside the given input screen presses its Calculate button
// (the child named "knopBerekenen"), so that the result of what was just typed is shown at once.
void voegBerekenSneltoetsToe(QWidget* invoerScherm);

} // namespace veltrano
