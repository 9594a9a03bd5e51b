// Face names to font files through fontconfig, with the Windows default faces aliased to installed ones.
#pragma once

#include <string>

namespace mironea::gfx {

struct FontFile {
    std::string Path;
    int Index = 0;
    bool HasBold = false; // the file is a bold face itself
    bool HasItalic = false; // the file is an italic or oblique face itself
};

// The installed family that stands for a Windows face name, or the name itself.
std::string AliasedFamily(const std::string& faceName);

// True when the name is exactly (with case) a family name of an installed font, in any language,
// or a Windows face name whose stand-in is installed.
bool IsInstalledFace(const std::string& family);

// The best file for the face and style; an empty Path when fontconfig knows no font at all.
FontFile ResolveFace(const std::string& faceName, bool bold, bool italic);

} // namespace mironea::gfx
