#pragma once
// The gallery's sheets: guests in every mood, seeded guests, each clip as a strip of frames, the
// props and a backdrop. Each sheet is composed once here and drawn by a canvas; the playtest tool's
// gallery command calls WriteGallerySheets too.

#include <string>
#include <vector>

namespace art::gallery {

// Writes every sheet as a PNG into `directory` (which must exist); returns the files written.
std::vector<std::string> WriteGallerySheets(const std::string& directory);

}  // namespace art::gallery
