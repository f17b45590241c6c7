#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A record read from JSON did not match its type. key() is the path of the field at fault
// ("players[2].name"); what() reads "players[2].name: expected a string, got number".
// Thrown only by the record readers; the file helpers turn it into an Error value.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string key, std::string detail)
        : std::runtime_error(key.empty() ? detail : key + ": " + detail),
          key_(std::move(key)),
          detail_(std::move(detail)) {}
    const std::string& key() const { return key_; }
    const std::string& detail() const { return detail_; }

private:
    std::string key_;
    std::string detail_;
};

}  // namespace eng
