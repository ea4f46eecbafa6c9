#pragma once
// What the backend client hands to the callback of a request that got a reply.

#include <map>
#include <string>
#include <vector>

#include "common/JsonValue.hpp"

namespace Data {

class IOResponse {
public:
    bool success = false;  // the reply's "status" is "success"
    std::string message;   // the reply's "message"
    int errorCode = 0;     // the reply's "code", truncated toward zero
    std::string str;       // the reply text
    JsonValue data;        // the reply's "data" node; none when the reply has none
    // The reply's headers: each name with its values in the order received.
    std::map<std::string, std::vector<std::string>> headers;
};

}  // namespace Data
