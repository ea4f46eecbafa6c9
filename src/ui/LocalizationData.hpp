#pragma once
// One row of the translation table.

#include <string>
#include <vector>

namespace Data {

class LocalizationData {
public:
    // The row's cells in column order, each with "^" turned into ",": cell 0 is the key as written in
    // the table (the source text), cell i the text in language i. An empty cell is an empty translation.
    std::vector<std::string> translations;
};

}  // namespace Data
