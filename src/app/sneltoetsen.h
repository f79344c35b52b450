#pragma once

class QWidget;

namespace veltrano {

// Ctrl+Enter (either Enter key) anywhere inside the given input screen presses its Calculate button
// (the child named "knopBerekenen"), so that the result of what was just typed is shown at once.
void voegBerekenSneltoetsToe(QWidget* invoerScherm);

// The same anywhere inside `bereik` (the results beside or behind the input screen): Ctrl+Enter
// presses the Calculate button of `invoerScherm`.
void voegBerekenSneltoetsToe(QWidget* bereik, QWidget* invoerScherm);

} // namespace veltrano
