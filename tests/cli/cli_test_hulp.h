#pragma once

#include "data/catalogus.h"
#include "util/json.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltrano::cli::test {

// Stdout, stderr and exit status of one in-process run of veltrano-cli.
struct Uitvoer {
    int status = -1;
    std::string uit;
    std::string fout;
};

Uitvoer draai(const std::vector<std::string>& argumenten, const std::string& standaardInvoer = "");

// A file in the temporary folder that is removed again at the end of the scope.
class TijdelijkBestand {
public:
    // The file's name ends in `extensie`.
    explicit TijdelijkBestand(const std::string& inhoud, const std::string& extensie = ".json");
    ~TijdelijkBestand();
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    std::string pad() const { return pad_.string(); }

private:
    std::filesystem::path pad_;
};

// The lines of a text that ends with a line break.
std::vector<std::string> regels(const std::string& tekst);

class CliTest : public ::testing::Test {};

} // namespace veltrano::cli::test
