#include "WindowsNameProblem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace orbelle {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// Windows opens the device for the name before its first dot, trailing
// spaces dropped, in any letter case: "con", "NUL.txt", "com1.txt.html".
std::string_view DeviceOf(std::string_view name) {
    static constexpr std::array<std::string_view, 22> kDevices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    std::string_view stem = name.substr(0, name.find('.'));
    while (stem.ends_with(' ')) stem.remove_suffix(1);
    const auto device = std::ranges::find_if(kDevices, [&](std::string_view d) { return SameLetters(stem, d); });
    return device == kDevices.end() ? std::string_view{} : *device;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).append(1, '"');
    return quoted;
}

// A character that no name may hold: one of <>:"|?* or a control character.
std::string ForbiddenCharacterOf(std::string_view name) {
    for (const char c : name) {
        if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos) return Quoted(std::string_view(&c, 1));
        if (c > 0 && c < 32) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", unsigned(c));
            return std::string("the control character ") + code;
        }
    }
    return {};
}

std::size_t EndOfName(std::string_view path, std::size_t start) {
    while (start < path.size() && !IsSeparator(path[start])) ++start;
    return start;
}

// Where the next name starts after the one at start and its separators.
std::size_t AfterName(std::string_view path, std::size_t start) {
    start = EndOfName(path, start);
    while (start < path.size() && IsSeparator(path[start])) ++start;
    return start;
}

// "C:" is a drive only before a separator or at the end, so that "a:b.html"
// is a name with a colon.
bool IsDriveAt(std::string_view path, std::size_t at) {
    return path.size() >= at + 2 && std::isalpha(static_cast<unsigned char>(path[at])) && path[at + 1] == ':' &&
           (path.size() == at + 2 || IsSeparator(path[at + 2]));
}

// The length of the drive part: "C:", "\\server\share", "\\?\C:",
// "\\?\UNC\server\share", "\\?\Volume{…}"; 0 for none.
std::size_t DrivePartLength(std::string_view path) {
    const bool twoSeparators = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
    if (twoSeparators && path.size() >= 4 && (path[2] == '?' || path[2] == '.') && IsSeparator(path[3])) {
        if (IsDriveAt(path, 4)) return 6;
        if (SameLetters(path.substr(4, 4), "UNC\\") || SameLetters(path.substr(4, 4), "UNC/")) {
            return AfterName(path, AfterName(path, 8));
        }
        return AfterName(path, 4);
    }
    if (twoSeparators) return AfterName(path, AfterName(path, 2));
    return IsDriveAt(path, 0) ? 2 : 0;
}

}  // namespace

std::string WindowsNameProblem(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return {};
    if (const std::string_view device = DeviceOf(name); !device.empty()) {
        return Quoted(name) + " is the name of the device " + std::string(device);
    }
    if (const std::string character = ForbiddenCharacterOf(name); !character.empty()) {
        return Quoted(name) + " holds " + character + ", which no name may hold";
    }
    if (name.ends_with('.')) return Quoted(name) + " ends in a dot, which Windows drops";
    if (name.ends_with(' ')) return Quoted(name) + " ends in a space, which Windows drops";
    return {};
}

std::string WindowsPathProblem(std::string_view path) {
    for (std::size_t start = DrivePartLength(path); start < path.size(); start = AfterName(path, start)) {
        std::string problem = WindowsNameProblem(path.substr(start, EndOfName(path, start) - start));
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace orbelle
