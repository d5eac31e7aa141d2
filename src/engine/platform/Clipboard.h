#pragma once
// The system clipboard, through SDL. It needs the window's video system to be up; without it (or when the
// system refuses) SetClipboardText reports false and ClipboardText gives empty text.

#include <string>
#include <string_view>

namespace jv {

bool SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace jv
