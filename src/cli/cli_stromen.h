#pragma once

#include <iosfwd>

namespace veltrano::cli {

// The standard streams of one run, passed in so that commands can be run and tested in-process.
struct CliStromen {
    std::istream& in;
    std::ostream& uit;
    std::ostream& fout;
};

// Exit statuses shared by every subcommand.
inline constexpr int kStatusGoed = 0;         // every input was read (whatever the verdicts)
inline constexpr int kStatusElementFout = 1;  // some elements of an input array could not be read
inline constexpr int kStatusGebruiksfout = 2; // bad command line, unreadable file, not JSON, ...
inline constexpr int kStatusSchrijffout = 4;  // the output could not be written (3: internal error)

} // namespace veltrano::cli
