// Reads a program's resources back as Windows reads them for Explorer, the
// taskbar and a file's properties, and prints them one to a line:
//   version FILE_VERSION PRODUCT_VERSION ORIGINAL_FILENAME
//   icon SIZE BITS png|bitmap decoded WIDTHxHEIGHT   (each picture of its icon)
//   manifest TEXT                                     (on one line)
//   read_resources PROGRAM.exe
// Exits 1 naming what it could not read.
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace {

int Fail(const char* what) {
    std::printf("cannot read %s: error %lu\n", what, GetLastError());
    return 1;
}

std::string Narrow(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string StringValue(std::vector<char>& info, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return "-";
    return Narrow(value);
}

bool PrintVersion(const wchar_t* program) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program, &ignored);
    if (size == 0) return false;
    std::vector<char> info(size);
    if (!GetFileVersionInfoW(program, 0, size, info.data())) return false;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return false;
    const std::string product = StringValue(info, L"ProductVersion");
    const std::string file = StringValue(info, L"OriginalFilename");
    std::printf("version %u.%u.%u.%u %s %s\n", unsigned(HIWORD(fixed->dwFileVersionMS)),
                unsigned(LOWORD(fixed->dwFileVersionMS)), unsigned(HIWORD(fixed->dwFileVersionLS)),
                unsigned(LOWORD(fixed->dwFileVersionLS)), product.c_str(), file.c_str());
    return true;
}

// The bytes of a resource of the module.
std::string Resource(HMODULE module, const wchar_t* name, const wchar_t* type) {
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    if (loaded == nullptr) return {};
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

BOOL CALLBACK TakeFirst(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LPWSTR*>(first) = name;
    return FALSE;
}

// Each picture as its group lists it, then as the system decodes it.
bool PrintIcon(HMODULE module) {
    LPWSTR group = nullptr;
    EnumResourceNamesW(module, RT_GROUP_ICON, TakeFirst, reinterpret_cast<LONG_PTR>(&group));
    const std::string directory = group != nullptr ? Resource(module, group, RT_GROUP_ICON) : std::string();
    if (directory.size() < 6) return false;
    const auto word = [&](std::size_t at) { return unsigned(std::uint8_t(directory[at])) | unsigned(std::uint8_t(directory[at + 1])) << 8; };
    const unsigned count = word(4);
    if (directory.size() < 6 + 14 * count) return false;
    for (unsigned index = 0; index < count; ++index) {
        const std::size_t entry = 6 + 14 * index;
        const unsigned size = std::uint8_t(directory[entry]) == 0 ? 256 : std::uint8_t(directory[entry]);
        std::string picture = Resource(module, MAKEINTRESOURCEW(word(entry + 12)), RT_ICON);
        const bool png = picture.rfind("\x89PNG", 0) == 0;
        int width = 0, height = 0;
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(picture.data()), DWORD(picture.size()), TRUE,
                                              0x00030000, 0, 0, LR_DEFAULTCOLOR);
        ICONINFO parts{};
        BITMAP bitmap{};
        if (icon != nullptr && GetIconInfo(icon, &parts) && GetObjectW(parts.hbmColor, sizeof bitmap, &bitmap)) {
            width = bitmap.bmWidth;
            height = bitmap.bmHeight;
        }
        if (parts.hbmColor != nullptr) DeleteObject(parts.hbmColor);
        if (parts.hbmMask != nullptr) DeleteObject(parts.hbmMask);
        if (icon != nullptr) DestroyIcon(icon);
        std::printf("icon %u %u %s decoded %dx%d\n", size, word(entry + 6), png ? "png" : "bitmap", width, height);
    }
    return true;
}

bool PrintManifest(HMODULE module) {
    std::string manifest = Resource(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (manifest.empty()) return false;
    for (char& c : manifest) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    std::printf("manifest %s\n", manifest.c_str());
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    if (!PrintVersion(argv[1])) return Fail("the version");
    const HMODULE module = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) return Fail("the program");
    if (!PrintIcon(module)) return Fail("the icon");
    if (!PrintManifest(module)) return Fail("the manifest");
    FreeLibrary(module);
    return 0;
}
