// A file read whole: its text unchanged, in huge pages where the kernel has them.
#include "cli_test_hulp.h"
#include "gedeeld.h"
#include "util/grote_paginas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace veltrano::cli::test {
namespace {

TEST(InvoerLezer, EenGrootBestandKomtInGrotePaginas) {
    // About 6 MB: room for at least two whole huge pages, wherever the buffer starts.
    std::string inhoud = "[";
    while (inhoud.size() < 6u << 20)
        inhoud += "{\"naam\":\"Groep 1\",\"stroomA\":32.0},";
    inhoud += "{}]";
    const TijdelijkBestand bestand(inhoud);

    const std::string tekst = leesBestand(bestand.pad());
    EXPECT_EQ(tekst, inhoud);
    if (grotePaginasAan()) {
        EXPECT_TRUE(grotePaginasGevraagd(tekst.data() + tekst.size() / 2));
    }
}

} // namespace
} // namespace veltrano::cli::test
