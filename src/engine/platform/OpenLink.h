#pragma once
// Opening a web address or a store page in the system's browser or store.
//
// Only the schemes http, https and the stores' own (market, itms-apps) are opened; anything else
// (file:, javascript:, intent:, a relative address, one with control characters or spaces) is refused and
// OpenLink reports false. The address is handed to SDL, which starts the system's opener directly and never
// through a shell, so no part of the address is ever read as a command.

#include <string>
#include <string_view>

namespace jv {

// The scheme of an address in lower case ("https" for "HTTPS://x"), or empty when it has none.
std::string LinkScheme(std::string_view url);

// Whether OpenLink would hand the address on.
bool IsOpenableLink(std::string_view url);

// True when the address was allowed and the system accepted it.
bool OpenLink(std::string_view url);

}  // namespace jv
