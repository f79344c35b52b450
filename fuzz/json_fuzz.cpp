// The fast JSON reader against nlohmann's parser: whatever text the fast reader takes on, Json::parse
// reads to the same value (the same kind of every number, the same bits of every double, keys in the
// same order), also when it reads into a value that an earlier text left, and element by element.

#include "fuzz_hulp.h"
#include "util/json_snel.h"

#include <bit>
#include <cstring>

using namespace veltrano;

namespace {

bool zelfde(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return false;
        auto j = b.begin();
        for (auto i = a.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !zelfde(*i, *j)) return false;
        return true;
    }
    case Json::value_t::array:
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!zelfde(a[i], b[i])) return false;
        return true;
    case Json::value_t::number_float:
        return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
    default: return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    const std::string_view tekst = fuzz::tekst(data, grootte);
    static Json hergebruikt;
    const bool ook = json::leesSnel(tekst, hergebruikt);
    const std::optional<Json> snel = json::leesSnel(tekst);
    fuzz::vereis(ook == snel.has_value(), "reading into a used value takes on the same texts");
    if (snel) {
        Json traag;
        try {
            traag = Json::parse(tekst);
        } catch (const Json::exception&) {
            fuzz::vereis(false, "a text the fast reader takes on is JSON");
        }
        fuzz::vereis(zelfde(*snel, traag), "the fast reader gives what Json::parse gives");
        fuzz::vereis(zelfde(hergebruikt, traag), "also into a used value");
        fuzz::vereis(zelfde(json::leesTekst(tekst), traag), "leesTekst gives it too");
    }
    std::size_t i = 0;
    bool gelijk = true;
    const bool elementen = json::leesElementenSnel(tekst, [&](const Json& e) {
        gelijk = gelijk && snel && snel->is_array() && i < snel->size() && zelfde(e, (*snel)[i]);
        ++i;
    });
    fuzz::vereis(elementen == (snel && snel->is_array()), "an array is taken on element by element alike");
    if (elementen) fuzz::vereis(gelijk && i == snel->size(), "each element as in the whole");
    return 0;
}
