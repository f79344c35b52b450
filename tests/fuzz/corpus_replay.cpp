// Feeds every file of the given corpus folders to the fuzz target linked with it, as libFuzzer
// would, in name order. A broken property aborts; an empty or missing corpus is a failure too.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte);

int main(int argc, char** argv) {
    std::size_t aantal = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        std::vector<std::filesystem::path> bestanden;
        for (const auto& e : std::filesystem::directory_iterator(argv[i], ec))
            if (e.is_regular_file()) bestanden.push_back(e.path());
        if (ec) {
            std::cerr << "cannot read the corpus " << argv[i] << ": " << ec.message() << '\n';
            return 1;
        }
        std::sort(bestanden.begin(), bestanden.end());
        for (const auto& pad : bestanden) {
            std::ifstream f(pad, std::ios::binary);
            const std::string inhoud{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), inhoud.size());
            ++aantal;
        }
    }
    std::cout << "replayed " << aantal << " inputs\n";
    return aantal > 0 ? 0 : 1;
}
