#pragma once

#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <string>

namespace veltrano {

// The interface language: a language code, "nl" until a stored one is loaded. Stored as the bare
// code under "app_language" at every real change.
class LanguageProvider final : public Waarneembaar {
public:
    static constexpr const char* sleutel = "app_language";

    explicit LanguageProvider(VoorkeurOpslag& opslag) : opslag_(opslag) {}

    // Takes a stored code as it is and notifies; with nothing stored, nothing happens.
    void laad();
    // A different code is taken over, notified, then written (a failed write throws OpslagFout after
    // the change); the code in force changes nothing.
    void setLocale(std::string taalcode);

    const std::string& locale() const { return taalcode_; }
    bool isNL() const { return taalcode_ == "nl"; }

private:
    VoorkeurOpslag& opslag_;
    std::string taalcode_ = "nl";
};

} // namespace veltrano
