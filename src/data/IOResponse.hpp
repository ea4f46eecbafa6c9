#pragma once
// What the backend client hands to the callback of a request that got a reply.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/JsonValue.hpp"

namespace engine {
class Texture;
}

namespace Data {

class IOResponse {
public:
    bool success = false;  // the reply's "status" is "success"
    std::string message;   // the reply's "message"
    int errorCode = 0;     // the reply's "code", truncated toward zero
    std::string str;       // the reply text
    // The reply as a picture, when its bytes are a PNG or JPEG image; none otherwise.
    std::shared_ptr<engine::Texture> texture;
    JsonValue data;  // the reply's "data" node; none when the reply has none
    // The reply's headers: each name with its values in the order received.
    std::map<std::string, std::vector<std::string>> headers;
};

}  // namespace Data
