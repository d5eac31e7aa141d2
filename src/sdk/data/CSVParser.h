#pragma once
// A small parser of comma-separated tables keyed by their "Key Id" column. Cells are taken as they
// stand: no quoting, no trimming.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace com::quenzar::sdk {

class CSVParser {
public:
    using Row = std::map<std::string, std::string>;
    using Table = std::map<std::string, Row>;

    // Nothing for an empty text (logged); an empty table when the headers lack "Key Id" (logged).
    static std::optional<Table> ParseAsCSV(std::string_view content);
    static std::optional<Table> ParseAsCSVFile(const std::filesystem::path& file);
};

}  // namespace com::quenzar::sdk
