/*
 * Runs the command line on the arguments after the program name, with the standard streams. An
 * exception that escapes becomes one stderr line and status 3.
 */
#include "cli.h"
#include "ruwe_invoer.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    veltrano::cli::standaardStromenBinair();
    try {
        const std::vector<std::string> argumenten(argv + 1, argv + argc);
        return veltrano::cli::voerCliUit(argumenten, {std::cin, std::cout, std::cerr});
    } catch (const std::exception& e) {
        std::cerr << "veltrano-cli: internal error: " << e.what() << '\n';
        return 3;
    }
}
