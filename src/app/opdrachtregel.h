#pragma once

#include <QStringList>
#include <optional>
#include <variant>

namespace veltrano {

// What the command line of veltrano asks for, besides Qt's own options.
struct Opdrachtregel {
    // --smoke: start, paint the first window, print the milliseconds from process start to that paint,
    // and quit.
    bool smoke = false;
};

// Answers --help and --version on stdout (exit status 0) from the program's raw arguments, before the
// application object exists, so that neither needs a display nor touches the data folder. Qt's own
// options (-platform, -style, ...) are still among the arguments here and are passed over. Nothing when
// the program is to start.
std::optional<int> beantwoordInfoOpties(int argc, char* argv[]);

// Reads the arguments that Qt left after taking its own: the options, or the exit status after an
// unknown option or a stray argument has been named on stderr.
std::variant<Opdrachtregel, int> leesOpdrachtregel(const QStringList& argumenten);

} // namespace veltrano
