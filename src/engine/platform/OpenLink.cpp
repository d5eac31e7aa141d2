/*
 * Decides by scheme whether an address may leave the program and passes accepted ones to SDL.
 * LinkScheme cuts out the scheme and lowers its case, IsOpenableLink tests it against a fixed list
 * and requires something after it, and OpenLink calls SDL only when that test passes.
 */
#include "engine/platform/OpenLink.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace jv {
namespace {

constexpr std::array AllowedSchemes = {std::string_view("http"), std::string_view("https"), std::string_view("market"),
                                       std::string_view("itms-apps")};

bool IsSchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// Control characters and spaces could split the address or change what the opener sees.
bool HasUnsafeCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 text would be
        // negative and count as below 0x20.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace

std::string LinkScheme(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
        return {};
    }
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // "a/b:c" ends here: its colon belongs to a path, so it has no scheme.
        if (!IsSchemeCharacter(c)) {
            return {};
        }
        scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return scheme;
}

bool IsOpenableLink(std::string_view url) {
    if (url.empty() || HasUnsafeCharacter(url)) {
        return false;
    }
    std::string scheme = LinkScheme(url);
    bool allowed = std::find(AllowedSchemes.begin(), AllowedSchemes.end(), scheme) != AllowedSchemes.end();
    // A web address needs a host after "//"; a store address needs something after its colon.
    if (scheme == "http" || scheme == "https") {
        return allowed && url.substr(scheme.size()).starts_with("://") && url.size() > scheme.size() + 3;
    }
    return allowed && url.size() > scheme.size() + 1;
}

bool OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        return false;
    }
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace jv
