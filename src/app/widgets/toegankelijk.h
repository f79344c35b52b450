#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace veltrano {

// Makes our own widgets known to assistive technology where Qt's standard interfaces do not say what
// they are: a list row reads as a list item named by its texts, a drop-down is named by its label
// (its value is its value, not its name), a segment of a selector reads as a radio button. Installed
// once; every widget that needs it calls this before it is shown.
void installeerToegang();

// A text as a screen reader should get it: without the invisible joiners and break points the layout
// puts into it.
QString voorLezer(const QString& tekst);

// Makes Tab go through these widgets in the given order, each followed by the widgets inside it in the
// order they were made; those that take no focus by Tab are passed over. For parts made after the
// widgets they are shown before (Qt puts a new widget at the end of the window's focus chain).
void zetTabVolgorde(const std::vector<QWidget*>& widgets);

} // namespace veltrano
