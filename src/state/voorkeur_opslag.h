#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace veltrano {

// The preference store could not be opened, read or written. The message names the file.
class OpslagFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Key-value store of texts that lasts across runs. Every operation has finished when it returns;
// failures throw OpslagFout.
class VoorkeurOpslag {
public:
    virtual ~VoorkeurOpslag() = default;

    virtual std::optional<std::string> lees(const std::string& sleutel) = 0;
    virtual void schrijf(const std::string& sleutel, const std::string& waarde) = 0;
    // Removing a key that is not there is no error.
    virtual void verwijder(const std::string& sleutel) = 0;
    // Where the texts are kept, for messages (the data file); empty for a store in memory.
    virtual std::string plaats() const { return {}; }
};

// A store that lives in memory only.
class GeheugenOpslag : public VoorkeurOpslag {
public:
    std::optional<std::string> lees(const std::string& sleutel) override;
    void schrijf(const std::string& sleutel, const std::string& waarde) override;
    void verwijder(const std::string& sleutel) override;

    const std::map<std::string, std::string>& inhoud() const { return inhoud_; }

private:
    std::map<std::string, std::string> inhoud_;
};

} // namespace veltrano
