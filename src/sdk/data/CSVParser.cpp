/*
 * Turns comma-separated text into rows keyed by their key column, each row a map from header to
 * cell. Line ends are first made uniform, then the same Split cuts the text into lines and the
 * lines into cells. The file variant reads the whole file and passes its text to ParseAsCSV.
 */
#include "sdk/data/CSVParser.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"

namespace com::quenzar::sdk {
namespace {

constexpr std::string_view kKeyHeader = "Key Id";
constexpr std::size_t kMinimumHeaders = 3;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is a piece too, so "a,,b" gives three pieces and an empty
    // text gives one empty piece; a first line therefore exists for the headers.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string UnifiedLineEnds(std::string_view content) {
    std::string unified;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\r') {
            unified += '\n';
            if (i + 1 < content.size() && content[i + 1] == '\n') {
                ++i;
            }
        } else {
            unified += content[i];
        }
    }
    return unified;
}

}  // namespace

std::optional<CSVParser::Table> CSVParser::ParseAsCSV(std::string_view content) {
    if (content.empty()) {
        jv::Log::Error("Parse CSV Content failed! Content can not be empty!");
        return std::nullopt;
    }
    const auto lines = Split(UnifiedLineEnds(content), '\n');
    const auto headers = Split(lines[0], ',');
    const auto keyColumn = std::find(headers.begin(), headers.end(), kKeyHeader);
    if (headers.size() < kMinimumHeaders || keyColumn == headers.end()) {
        jv::Log::Error("Missing Headers! Be sure Key Id header exist");
        return Table{};
    }
    const auto keyIndex = static_cast<std::size_t>(keyColumn - headers.begin());
    Table table;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = Split(lines[line], ',');
        // Also drops the blank line after a final line end, which splits into one empty cell.
        if (keyIndex >= cells.size() || cells[keyIndex].empty()) {
            continue;
        }
        Row row;
        // A short row lacks its last headers; cells beyond the headers are dropped.
        for (std::size_t column = 0; column < headers.size() && column < cells.size(); ++column) {
            row[headers[column]] = cells[column];
        }
        // A repeated key keeps the later row.
        table[cells[keyIndex]] = std::move(row);
    }
    return table;
}

std::optional<CSVParser::Table> CSVParser::ParseAsCSVFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that cannot be opened yields an empty text and so the empty-content result.
    return ParseAsCSV(text.str());
}

}  // namespace com::quenzar::sdk
