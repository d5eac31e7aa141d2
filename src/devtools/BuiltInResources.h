#pragma once
// Text resources built into the application. The console's allow-list lives at "InGameConsole/Config";
// its source is resources/InGameConsole/Config.json beside this header, copied in when the build is
// configured, so editing that file and rebuilding changes which devices see the console.

#include <optional>
#include <string>
#include <string_view>

namespace devtools {

// The resource's text, or nothing when no resource has that path.
std::optional<std::string> BuiltInResource(std::string_view path);

}  // namespace devtools
