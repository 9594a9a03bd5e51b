// Face names to font files through fontconfig, with the Windows default faces aliased to installed ones.
#include "platform/gfx/FontFaces.h"

#include <array>
#include <utility>

#include <fontconfig/fontconfig.h>

namespace mironea::gfx {

namespace {

// Pairs a Windows face name with the family that stands in for it; AliasedFamily compares names
// against WindowsFace by exact string equality.
struct Alias {
    const char* WindowsFace;
    const char* Family;
};

// The faces a Windows installation offers by default, and the installed fonts that cover Japanese for them.
constexpr std::array<Alias, 6> Aliases{{
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
}};

// Lists every installed font with only its family names and compares each name exactly, with case.
// A font may carry several family names (in several languages), so every index is tried until
// fontconfig reports no match. Each call lists all fonts anew.
bool FamilyListed(const std::string& family)
{
    FcPattern* any = FcPatternCreate();
    FcObjectSet* families = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, any, families);
    bool found = false;
    for (int f = 0; fonts && f < fonts->nfont && !found; ++f) {
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(fonts->fonts[f], FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (family == reinterpret_cast<const char*>(name)) {
                found = true;
                break;
            }
        }
    }
    // FcFontList may return null; the pattern and object set are freed either way.
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(families);
    FcPatternDestroy(any);
    return found;
}

// Tahoma has no Japanese stand-in of its own: a Latin sans when there is one.
std::string TahomaStandIn()
{
    return FamilyListed("DejaVu Sans") ? "DejaVu Sans" : "IPAPGothic";
}

} // namespace

std::string AliasedFamily(const std::string& faceName)
{
    // Tahoma is handled before the table: an installed Tahoma keeps its name, and a missing one
    // goes to TahomaStandIn rather than to a Japanese alias.
    if (faceName == "Tahoma" && !FamilyListed("Tahoma"))
        return TahomaStandIn();
    for (const Alias& alias : Aliases) {
        if (faceName == alias.WindowsFace)
            return alias.Family;
    }
    return faceName;
}

bool IsInstalledFace(const std::string& family)
{
    if (FamilyListed(family))
        return true;
    // When the name has no alias, AliasedFamily returns it unchanged and the check below is false.
    // For example, "MS Gothic" not installed but "IPAGothic" installed gives true.
    const std::string standIn = AliasedFamily(family);
    return standIn != family && FamilyListed(standIn);
}

FontFile ResolveFace(const std::string& faceName, bool bold, bool italic)
{
    FcPattern* wanted = FcPatternCreate();
    // The alias is put in the pattern so fontconfig matches an installed family; weight and slant
    // ask for the wanted style.
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(AliasedFamily(faceName).c_str()));
    FcPatternAddInteger(wanted, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontMatch, which returns the closest font, possibly of
    // another family or style.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FontFile file;
    if (match) {
        FcChar8* path = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file.Path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.Index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // The style comes from the matched file, not from the request: asking bold of a family
        // that has only a regular file gives HasBold false.
        file.HasBold = weight >= FC_WEIGHT_DEMIBOLD;
        file.HasItalic = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return file;
}

} // namespace mironea::gfx
