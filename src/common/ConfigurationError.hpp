#pragma once
// The error a record reader (or a path getter) raises when the configuration breaks its form: a path
// through an array or a scalar, an item without "id" or "name", a one-key object without a key, a key
// named twice in one integer map, a range text without ":", and the like. The record is not built; the
// code that loads the catalogue catches it, reports it and decides whether loading goes on. Code that
// reads other documents with the path getters (saved games, peer messages) catches it the same way.

#include <stdexcept>
#include <string>

namespace Data {

class ConfigurationError : public std::runtime_error {
public:
    explicit ConfigurationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Data
