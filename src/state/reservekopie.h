#pragma once

#include "util/json.h"
#include "util/json_tekst.h"
#include "voorkeur_opslag.h"

#include <map>
#include <string>
#include <vector>

namespace veltrano {

// Keeps stored texts that could not be read in full from being lost. A store marks such a text when
// it loads it; before the first write or removal of that key, the text is copied under a backup key:
// the key followed by ".onleesbaar" (or ".onleesbaar.2", ".onleesbaar.3", … when that key already
// holds a different text, so an older backup is never overwritten either). A text that cannot be
// saved aside is not overwritten: the write fails with OpslagFout before it.
class Reservekopie {
public:
    explicit Reservekopie(VoorkeurOpslag& opslag) : opslag_(opslag) {}

    // The text now stored under the key could not be read in full.
    void markeer(const std::string& sleutel, std::string tekst);
    // The text under the key is no longer at risk (it was left untouched and will be read afresh).
    void vergeet(const std::string& sleutel) { teBewaren_.erase(sleutel); }
    bool gemarkeerd(const std::string& sleutel) const { return teBewaren_.contains(sleutel); }

    // Write or remove the key, first saving a marked text aside.
    void schrijf(const std::string& sleutel, const std::string& waarde);
    void verwijder(const std::string& sleutel);

    // Saves a marked text aside now; returns the backup key used, or "" when the key is not marked.
    std::string bewaar(const std::string& sleutel);

private:
    VoorkeurOpslag& opslag_;
    std::map<std::string, std::string> teBewaren_;
};

// The JSON text of a stored value. Texts that are not valid UTF-8 are repaired rather than refused,
// so a save never fails on a stray byte in a name.
std::string jsonTekst(const Json& waarde);

// Reads a stored JSON array element by element. An element that cannot be read is skipped; the others
// are kept. `volledig` is false when the text was not a JSON array or any element was skipped or read
// only in part (the element reader may clear it itself).
template <class T> struct GelezenLijst {
    std::vector<T> waarden;
    bool volledig = true;
};

template <class T, class LeesElement>
GelezenLijst<T> leesLijst(const std::string& tekst, LeesElement leesElement) {
    GelezenLijst<T> uit;
    Json lijst;
    try {
        lijst = json::leesTekst(tekst);
    } catch (const JsonLeesFout&) {
        uit.volledig = false;
        return uit;
    }
    if (!lijst.is_array()) {
        uit.volledig = false;
        return uit;
    }
    uit.waarden.reserve(lijst.size());
    for (const Json& element : lijst) {
        try {
            uit.waarden.push_back(leesElement(element, uit.volledig));
        } catch (const JsonLeesFout&) {
            uit.volledig = false;
        } catch (const Json::exception&) {
            uit.volledig = false;
        }
    }
    return uit;
}

} // namespace veltrano
