// Feeds arbitrary bytes to the INI reader and writer; a value written must read back.
#include "platform/profile/IniDocument.h"

#include <cstdlib>
#include <string_view>

namespace {

using mironea::profile::IniDocument;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Any bytes must parse into a document that still takes Find, Set and ToText; the lookups
    // before Set only have to return without failing.
    IniDocument document = IniDocument::Parse(bytes);
    document.Find("Speed", "Value");
    document.Find("", "");

    document.Set("Speed", "Value", "42");
    // Find ignores case in both the section and the key, so "speed" and "VALUE" reach the value
    // just set under "Speed" and "Value".
    Require(document.Find("speed", "VALUE") == "42");
    const IniDocument reread = IniDocument::Parse(document.ToText());
    Require(reread.Find("Speed", "Value") == "42");
    // Writing and rereading is a fixed point: once a document has been through ToText and Parse,
    // another pass gives the same text.
    Require(IniDocument::Parse(reread.ToText()).ToText() == reread.ToText());

    document.Set("PassWord", "Salt", "");
    document.Remove("Speed", "Value");
    // An empty value must survive writing and reading, and removing a key in another section must
    // not disturb it.
    Require(IniDocument::Parse(document.ToText()).Find("PassWord", "Salt") == "");
    return 0;
}
