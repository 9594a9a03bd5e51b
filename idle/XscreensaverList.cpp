// Mironea in the text of xscreensaver's settings file: the file is X resources, one per line,
// continued by a backslash at the end of a line; the programs list separates its entries by "\n".
#include "idle/XscreensaverList.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace mironea::idle {

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view Label = "\"Mironea\" ";

// One resource of the file: its name, where its value starts and where its lines end (before the
// last newline).
struct Resource {
    std::string Name;
    std::size_t ValueBegin;
    std::size_t FirstLineEnd;
    std::size_t End;
};

// One entry of the programs list: where it stands and what it runs.
struct Program {
    std::size_t Begin;
    std::string Text; // without line continuations
};

struct Edit {
    std::size_t At;
    std::size_t Erase;
    std::string Insert;
};

std::size_t EndOfLine(std::string_view text, std::size_t at)
{
    const std::size_t end = text.find('\n', at);
    return end == std::string_view::npos ? text.size() : end;
}

bool EndsWithContinuation(std::string_view line)
{
    const std::size_t kept = line.find_last_not_of('\\');
    const std::size_t backslashes = line.size() - (kept == std::string_view::npos ? 0 : kept + 1);
    return backslashes % 2 == 1;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(Blanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(Blanks) - begin + 1);
}

// "*programs", "xscreensaver.programs" and "programs" all name the resource "programs".
std::string ResourceName(std::string_view key)
{
    key = Trimmed(key);
    const std::size_t separator = key.find_last_of("*.");
    return std::string(separator == std::string_view::npos ? key : key.substr(separator + 1));
}

std::vector<Resource> Resources(std::string_view text)
{
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lineEnd = EndOfLine(text, at);
        const std::string_view line = text.substr(at, lineEnd - at);
        const std::string_view content = Trimmed(line);
        const bool comment = content.starts_with('!') || content.starts_with('#');
        std::size_t end = lineEnd;
        while (!comment && end < text.size() && EndsWithContinuation(text.substr(at, end - at)))
            end = EndOfLine(text, end + 1);
        const std::size_t colon = line.find(':');
        if (!comment && colon != std::string_view::npos) {
            std::size_t valueBegin = at + colon + 1;
            while (valueBegin < lineEnd && (text[valueBegin] == ' ' || text[valueBegin] == '\t'))
                ++valueBegin;
            resources.push_back({ResourceName(line.substr(0, colon)), valueBegin, lineEnd, end});
        }
        at = end + 1;
    }
    return resources;
}

const Resource* Last(const std::vector<Resource>& resources, std::string_view name)
{
    const auto found = std::find_if(
        resources.rbegin(), resources.rend(), [&](const Resource& resource) { return resource.Name == name; });
    return found == resources.rend() ? nullptr : &*found;
}

// The entries of the programs list, blank ones left out as xscreensaver leaves them out.
std::vector<Program> Programs(std::string_view text, const Resource& list)
{
    std::vector<Program> programs;
    Program current {list.ValueBegin, {}};
    const auto finish = [&](std::size_t next) {
        if (!Trimmed(current.Text).empty())
            programs.push_back(current);
        current = {next, {}};
    };
    for (std::size_t i = list.ValueBegin; i < list.End; ++i) {
        if (text[i] == '\\' && i + 1 < list.End && text[i + 1] == '\n') {
            ++i;
        } else if (text[i] == '\\' && i + 1 < list.End && text[i + 1] == 'n') {
            ++i;
            finish(i + 1);
        } else {
            current.Text += text[i];
        }
    }
    finish(list.End);
    return programs;
}

struct EntryParts {
    bool Disabled = false;
    std::string_view Program; // the first word of the command
};

// An entry is [-] [VISUAL:] ["label"] command.
EntryParts Parts(std::string_view entry)
{
    EntryParts parts;
    entry = Trimmed(entry);
    if (entry.starts_with('-')) {
        parts.Disabled = true;
        entry = Trimmed(entry.substr(1));
    }
    const std::size_t visualEnd = entry.find_first_not_of(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-");
    if (visualEnd != std::string_view::npos && visualEnd > 0 && entry[visualEnd] == ':')
        entry = Trimmed(entry.substr(visualEnd + 1));
    if (entry.starts_with('"')) {
        const std::size_t labelEnd = entry.find('"', 1);
        entry = labelEnd == std::string_view::npos ? std::string_view {} : Trimmed(entry.substr(labelEnd + 1));
    }
    if (entry.starts_with('\'')) {
        const std::size_t quoteEnd = entry.find('\'', 1);
        parts.Program = entry.substr(1, quoteEnd == std::string_view::npos ? entry.npos : quoteEnd - 1);
    } else {
        parts.Program = entry.substr(0, entry.find_first_of(Blanks));
    }
    return parts;
}

bool RunsMironea(std::string_view program)
{
    const std::size_t slash = program.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? program : program.substr(slash + 1);
    return name == "Mironea.scr" || name == "mironea";
}

// Sets every line of the resource name to value, or appends one.
void SetValue(std::string_view text, const std::vector<Resource>& resources, std::string_view name,
    std::string_view value, std::vector<Edit>& edits, std::string& tail)
{
    bool present = false;
    for (const Resource& resource : resources) {
        if (resource.Name != name)
            continue;
        present = true;
        const std::string_view line = text.substr(resource.ValueBegin, resource.FirstLineEnd - resource.ValueBegin);
        const std::string_view old = Trimmed(line);
        if (old != value)
            edits.push_back({resource.ValueBegin, old.empty() ? 0 : line.find_last_not_of(Blanks) + 1,
                std::string(value)});
    }
    if (!present)
        tail += std::string(name) + ":" + (name.size() < 7 ? "\t\t" : "\t") + std::string(value) + "\n";
}

// Mironea's entry at the top of an existing list: on a line of its own after a key line that
// holds no entry, else before the key line's first entry.
Edit AddAtTop(std::string_view text, const Resource& list, std::string_view entry)
{
    const std::string_view rest = text.substr(list.ValueBegin, list.FirstLineEnd - list.ValueBegin);
    if (Trimmed(rest) == "\\" && list.End > list.FirstLineEnd)
        return {list.FirstLineEnd + 1, 0, "\t\t\t\t" + std::string(entry) + " \\n\\\n"};
    if (Trimmed(rest) == "\\")
        return {list.FirstLineEnd, 0, "\n\t\t\t\t" + std::string(entry) + " \\n"};
    if (Trimmed(rest).empty())
        return {list.ValueBegin, rest.size(), (text[list.ValueBegin - 1] == ':' ? "\t" : "") + std::string(entry) + " \\n"};
    return {list.ValueBegin, 0, std::string(entry) + " \\n\\\n\t\t\t\t"};
}

std::string Applied(std::string_view text, std::vector<Edit> edits, const std::string& tail)
{
    std::string result(text);
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.At > b.At; });
    for (const Edit& edit : edits)
        result.replace(edit.At, edit.Erase, edit.Insert);
    if (!tail.empty() && !result.empty() && !result.ends_with('\n'))
        result += '\n';
    return result + tail;
}

// A backslash is an escape in a resource value and a control character cannot stand in one; a
// quote could not be quoted for the shell without a backslash.
bool Unlistable(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\' || c == '\'';
}

bool NeedsQuotes(char c)
{
    static constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._+,@%=-";
    return Plain.find(c) == std::string_view::npos && static_cast<unsigned char>(c) < 0x80;
}

} // namespace

std::string WithMironeaSelected(std::string_view config, std::string_view command)
{
    const std::vector<Resource> resources = Resources(config);
    const std::string entry = std::string(Label) + std::string(command);
    std::vector<Edit> edits;
    std::string tail;

    std::size_t index = 0;
    const Resource* list = Last(resources, "programs");
    if (!list) {
        tail += "programs:\t" + entry + " \\n\n";
    } else {
        const std::vector<Program> programs = Programs(config, *list);
        const auto mironea = std::find_if(
            programs.begin(), programs.end(), [](const Program& p) { return RunsMironea(Parts(p.Text).Program); });
        if (mironea == programs.end()) {
            edits.push_back(AddAtTop(config, *list, entry));
        } else {
            index = static_cast<std::size_t>(mironea - programs.begin());
            if (Parts(mironea->Text).Disabled)
                edits.push_back({config.find('-', mironea->Begin), 1, " "});
        }
    }
    std::string modeAndSelection;
    SetValue(config, resources, "mode", "one", edits, modeAndSelection);
    SetValue(config, resources, "selected", std::to_string(index), edits, modeAndSelection);
    return Applied(config, std::move(edits), modeAndSelection + tail);
}

std::optional<std::string> MironeaCommand(std::string_view programFile, std::string_view hackLink)
{
    std::error_code ignored;
    if (!hackLink.empty() && std::filesystem::equivalent(hackLink, programFile, ignored))
        return "mironea --root";
    if (std::any_of(programFile.begin(), programFile.end(), Unlistable))
        return std::nullopt;
    if (std::none_of(programFile.begin(), programFile.end(), NeedsQuotes))
        return std::string(programFile) + " --root";
    return "'" + std::string(programFile) + "' --root";
}

} // namespace mironea::idle
