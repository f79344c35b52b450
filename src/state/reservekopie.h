#pragma once

#include "util/json.h"
#include "util/json_tekst.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// What a stored text held, for the message that says it was set aside.
enum class OpgeslagenGegevens { profielen, projecten, kabelnet, eigenKabels };

// A stored text that could not be read in full, and where it is kept now.
struct ApartGezet {
    OpgeslagenGegevens wat;
    // The key it was read from.
    std::string sleutel;
    // The key the whole text was saved under; empty when it could not be saved aside, with the
    // reason. It then stays unchanged under its own key, which is not overwritten.
    std::string bewaardOnder;
    std::string reden;
};
using ApartGezetMelder = std::function<void(const ApartGezet&)>;

// Gathers what the stores set aside until the application tells the user; notifies at each.
class ApartGezetMeldingen final : public Waarneembaar {
public:
    ApartGezetMelder melder() {
        return [this](const ApartGezet& a) {
            wachtend_.push_back(a);
            meldWijziging();
        };
    }
    // The ones not yet taken, in the order they came.
    std::vector<ApartGezet> neemAlle() { return std::exchange(wachtend_, {}); }

private:
    std::vector<ApartGezet> wachtend_;
};

// Keeps stored texts that could not be read in full from being lost. A store sets such a text aside
// when it loads it (or marks it, to be saved aside before the first write or removal of that key):
// the text is copied under a backup key:
// the key followed by ".onleesbaar" (or ".onleesbaar.2", ".onleesbaar.3", … when that key already
// holds a different text, so an older backup is never overwritten either). A text that cannot be
// saved aside is not overwritten: the write fails with OpslagFout before it.
class Reservekopie {
public:
    Reservekopie(VoorkeurOpslag& opslag, OpgeslagenGegevens wat) : opslag_(opslag), wat_(wat) {}

    // Told whenever zetApart has set a text aside (or could not), and when such a text is saved
    // aside later after all.
    void zetMelder(ApartGezetMelder melder) { melder_ = std::move(melder); }

    // The text now stored under the key could not be read in full: it is saved aside at once and the
    // melder is told where, unless an earlier run saved the same text aside already (and said so
    // then). When it cannot be saved aside now, it stays marked and the melder is told that.
    void zetApart(const std::string& sleutel, std::string tekst);
    // The text now stored under the key could not be read in full; it is saved aside before the key is
    // first written, without a word.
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
    struct Bewaard {
        std::string sleutel;
        bool nieuw = false;
    };
    Bewaard bewaarNu(const std::string& sleutel);
    void meld(ApartGezet a) const;

    VoorkeurOpslag& opslag_;
    OpgeslagenGegevens wat_;
    ApartGezetMelder melder_;
    std::map<std::string, std::string> teBewaren_;
    // Keys whose text could not be saved aside when that was said.
    std::set<std::string> gemeldZonderReserve_;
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
