// The output folder on Windows: the same promises as on Linux through the
// system's wide calls. Windows has no calls relative to an open folder;
// instead the folder is held open without delete sharing, so that it can be
// neither removed nor renamed while the run writes into it by its full name.
#include "OutputFolder.h"

#include "FileError.h"
#include "FileIO.h"
#include "FolderLockName.h"
#include "FolderTurns.h"
#include "OrbelleError.h"
#include "UnfinishedName.h"
#include "WindowsError.h"
#include "WindowsHandle.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include <windows.h>

namespace orbelle {
namespace {

// kUnfinishedPrefix in the system's wide letters (it is ASCII).
const std::wstring kWideUnfinishedPrefix(kUnfinishedPrefix.begin(), kUnfinishedPrefix.end());

[[noreturn]] void Refuse(const std::filesystem::path& shown, DWORD error) {
    ThrowFileError(kCannotCreate, shown, WindowsReason(error));
}

// The folder's name as the system resolved it when it was opened, in the
// \\?\ form that takes paths of any length.
std::wstring FinalName(HANDLE folder) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(folder, name.data(), DWORD(name.size()), FILE_NAME_NORMALIZED);
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(length);
    }
}

// One folder of the run: open, and held by a mutex named for the folder's
// identity on its volume, which a second run into it waits for. Windows
// cannot lock a folder itself, and the mutex needs no file; it is let go
// when the run ends, or by the system when a run dies.
struct Held {
    WindowsHandle folder;
    WindowsHandle lock;
    bool locked = false;
    bool heldElsewhere = false;  // another run held it for the whole wait
    BY_HANDLE_FILE_INFORMATION identity{};
    std::wstring name;           // as the system resolved it
    std::filesystem::path path;  // as given, for messages and reports
    DWORD error = 0;             // why it could not be opened, if it could not

    ~Held() {
        if (locked) ReleaseMutex(lock.Get());
    }

    std::wstring In(const std::filesystem::path& file) const { return name + L"\\" + file.native(); }

    bool SameAs(const Held& other) const {
        return identity.dwVolumeSerialNumber == other.identity.dwVolumeSerialNumber &&
               identity.nFileIndexHigh == other.identity.nFileIndexHigh &&
               identity.nFileIndexLow == other.identity.nFileIndexLow;
    }

    // The one order in which every run takes its folders' mutexes.
    bool Before(const Held& other) const {
        return std::tie(identity.dwVolumeSerialNumber, identity.nFileIndexHigh, identity.nFileIndexLow) <
               std::tie(other.identity.dwVolumeSerialNumber, other.identity.nFileIndexHigh,
                        other.identity.nFileIndexLow);
    }
};

// Why a file cannot be made in a folder that another run held for as long as
// a run waits.
std::string HeldElsewhere(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(file, ignored);
    return "The folder \"" + FullPath(full.empty() ? file.parent_path() : full.parent_path()) +
           "\" has been held by another run for " + std::to_string(OutputFolder::kLongestWait.count()) + " seconds";
}

std::string FolderProblem(const std::filesystem::path& folder, const std::filesystem::path& shown, DWORD error) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return '"' + FullPath(shown) + "\" is not a folder";
    }
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY) {
        return "The folder \"" + FullPath(shown) + "\" does not exist";
    }
    if (error == ERROR_FILENAME_EXCED_RANGE) return "The folder's path is longer than the system allows";
    return WindowsReason(error);
}

// Opens the folder; on failure sets error and why and returns null.
std::unique_ptr<Held> OpenFolder(const std::filesystem::path& folder, DWORD& error, std::string& why) {
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(L".") : folder;
    auto held = std::make_unique<Held>();
    held->path = folder;
    held->folder = WindowsHandle(CreateFileW(where.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!held->folder.Valid()) {
        error = GetLastError();
        why = FolderProblem(where, folder, error);
        return nullptr;
    }
    if (!GetFileInformationByHandle(held->folder.Get(), &held->identity)) {
        error = GetLastError();
        why = WindowsReason(error);
        return nullptr;
    }
    if ((held->identity.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        error = ERROR_DIRECTORY;
        why = FolderProblem(where, folder, error);
        return nullptr;
    }
    held->name = FinalName(held->folder.Get());
    if (held->name.empty()) held->name = std::filesystem::absolute(where).native();
    return held;
}

// Removes what killed runs left; a file still open in another run cannot be
// removed and stays.
void RemoveUnfinishedFiles(const Held& folder) {
    WIN32_FIND_DATAW found;
    const std::wstring pattern = folder.In(kWideUnfinishedPrefix + L"*");
    HANDLE listing = FindFirstFileW(pattern.c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE) return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) DeleteFileW(folder.In(found.cFileName).c_str());
    } while (FindNextFileW(listing, &found));
    FindClose(listing);
}

void RefuseALongName(const Held& folder, const std::filesystem::path& file) {
    DWORD longest = 0;
    if (!GetVolumeInformationByHandleW(folder.folder.Get(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0)) {
        return;
    }
    const std::size_t length = file.filename().native().size();
    if (longest > 0 && length > longest) {
        ThrowFileError(kCannotCreate, file,
                       "Its name has " + std::to_string(length) + " characters, more than the " +
                           std::to_string(longest) + " that the file system allows");
    }
}

// A new file beside the name, which takes the name once it is complete and
// is removed on every other way out.
class UnfinishedFile {
public:
    UnfinishedFile(const Held& folder, const std::filesystem::path& shown) : shown_(shown) {
        static std::atomic<unsigned> count = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = folder.In(kWideUnfinishedPrefix + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(count++));
            file_ = WindowsHandle(CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
            if (file_.Valid() || GetLastError() != ERROR_FILE_EXISTS) break;
        }
        if (!file_.Valid()) Refuse(shown_, GetLastError());
    }
    ~UnfinishedFile() {
        if (named_) return;
        if (file_.Valid()) (void)file_.Close();
        DeleteFileW(name_.c_str());
    }
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    void Write(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1U << 30));
            DWORD written = 0;
            if (!WriteFile(file_.Get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
                ThrowWriteError(shown_, WindowsReason(GetLastError()));
            }
            bytes = bytes.subspan(written);
        }
    }

    void Close() {
        if (!file_.Close()) ThrowWriteError(shown_, WindowsReason(GetLastError()));
    }

    // Gives it the name in one step of the file system, replacing the file
    // there with the attributes a user sets kept; anything else that took
    // the name meanwhile stays, and the write is refused.
    void PutInPlace(const std::wstring& name, DWORD oldAttributes) {
        bool replacing = oldAttributes != INVALID_FILE_ATTRIBUTES;
        if (replacing) {
            constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
            SetFileAttributesW(name_.c_str(), (oldAttributes & kKept) | FILE_ATTRIBUTE_NORMAL);
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            const DWORD how = MOVEFILE_WRITE_THROUGH | (replacing ? MOVEFILE_REPLACE_EXISTING : 0);
            if (MoveFileExW(name_.c_str(), name.c_str(), how)) {
                named_ = true;
                return;
            }
            const DWORD error = GetLastError();
            const DWORD found = GetFileAttributesW(name.c_str());
            if (found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                ThrowFileError(kCannotCreate, shown_, "Is a directory");
            }
            if (!replacing && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
                replacing = true;  // a file came meanwhile
                continue;
            }
            Refuse(shown_, error == ERROR_ACCESS_DENIED && HeldOpen(name) ? ERROR_SHARING_VIOLATION : error);
        }
        Refuse(shown_, ERROR_ALREADY_EXISTS);
    }

private:
    // Whether another program holds the file open. Windows then refuses a
    // rename over it as if access were denied, which is not the cause, and
    // does so even where that program lets the file be deleted: a rename
    // needs the name free at once, and deleting an open file only marks it
    // to go when the last program closes it. An open for deleting that
    // shares nothing fails on any other program's open for reading,
    // writing or deleting, whatever it shares.
    static bool HeldOpen(const std::wstring& name) {
        const WindowsHandle probe(
            CreateFileW(name.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return !probe.Valid() && GetLastError() == ERROR_SHARING_VIOLATION;
    }

    std::filesystem::path shown_;
    std::wstring name_;
    WindowsHandle file_;
    bool named_ = false;
};

void WriteIn(const Held& folder, const std::filesystem::path& file, const std::filesystem::path& shown,
             std::span<const std::uint8_t> bytes) {
    if (!folder.folder.Valid()) Refuse(shown, folder.error);
    if (folder.heldElsewhere) ThrowFileError(kCannotCreate, shown, HeldElsewhere(shown));
    const std::wstring name = folder.In(file);
    const DWORD old = GetFileAttributesW(name.c_str());
    if (old == INVALID_FILE_ATTRIBUTES && GetLastError() != ERROR_FILE_NOT_FOUND) Refuse(shown, GetLastError());
    if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ThrowFileError(kCannotCreate, shown, "Is a directory");
    }
    // Replacing would get round the read-only mark, which opening refuses.
    if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY) != 0) Refuse(shown, ERROR_ACCESS_DENIED);
    UnfinishedFile unfinished(folder, shown);
    NotifyFileStep(FileStep::Created, shown);
    unfinished.Write(bytes);
    NotifyFileStep(FileStep::Written, shown);
    unfinished.Close();
    unfinished.PutInPlace(name, old);
    NotifyFileStep(FileStep::PutInPlace, shown);
}

}  // namespace

struct OutputFolder::Run {
    std::vector<std::unique_ptr<Held>> held;

    // The folder held already that is this one, by its identity, or null.
    Held* Known(const Held& folder) const {
        for (const std::unique_ptr<Held>& other : held) {
            if (other->folder.Valid() && other->SameAs(folder)) return other.get();
        }
        return nullptr;
    }

    // Waits for the mutex until one holder has kept it for kLongestWait: the
    // bound starts again whenever it has changed hands meanwhile. The mutex
    // itself is waited on, so it is taken the moment it is let go; the count
    // is looked at between waits of a tenth of a second.
    static DWORD WaitBehindOthers(HANDLE lock, const FolderTurns& turns) {
        LONG seen = turns.Now();
        auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
        for (;;) {
            const DWORD waited = WaitForSingleObject(lock, 100);
            if (waited != WAIT_TIMEOUT) return waited;
            if (const LONG now = turns.Now(); now != seen) {
                seen = now;
                giveUp = std::chrono::steady_clock::now() + kLongestWait;
            } else if (std::chrono::steady_clock::now() >= giveUp) {
                return WAIT_TIMEOUT;
            }
        }
    }

    // Takes the folder's mutex: at once when it is free, or when the run that
    // held it died (abandoned, it is this run's), else after saying so and
    // waiting until one holder has kept it for kLongestWait. Then sweeps what
    // killed runs left. A folder another run held all that time is refused,
    // naming the file of this run that was to go into it, or, without one,
    // each file written into it. Without a mutex the run goes on unheld.
    static void Lock(Held& folder, const std::filesystem::path* file) {
        const std::wstring name = FolderLockName(folder.identity);
        folder.lock = WindowsHandle(CreateMutexW(nullptr, FALSE, name.c_str()));
        if (!folder.lock.Valid()) return;
        FolderTurns turns(name);
        DWORD waited = WaitForSingleObject(folder.lock.Get(), 0);
        if (waited == WAIT_TIMEOUT) {
            NotifyWaiting(folder.path);
            waited = WaitBehindOthers(folder.lock.Get(), turns);
        }
        if (waited == WAIT_TIMEOUT) {
            if (file != nullptr) ThrowFileError(kCannotCreate, *file, HeldElsewhere(*file));
            folder.heldElsewhere = true;
            return;
        }
        folder.locked = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        if (!folder.locked) return;
        turns.Taken();
        RemoveUnfinishedFiles(folder);
    }

    // Opens the folder, or fails naming the file if there is one; without, a
    // folder that cannot be opened is kept to fail each write into it.
    static std::unique_ptr<Held> Open(const std::filesystem::path& folder, const std::filesystem::path* file) {
        DWORD error = 0;
        std::string why;
        std::unique_ptr<Held> opened = OpenFolder(folder, error, why);
        if (opened == nullptr) {
            if (file != nullptr) ThrowFileError(kCannotCreate, *file, why);
            opened = std::make_unique<Held>();
            opened->path = folder;
            opened->error = error;
        }
        return opened;
    }

    // Opens and holds a folder unless it is held already.
    Held& Hold(const std::filesystem::path& folder, const std::filesystem::path* file) {
        std::unique_ptr<Held> opened = Open(folder, file);
        if (opened->folder.Valid()) {
            if (Held* known = Known(*opened)) return *known;
            Lock(*opened, file);
        }
        return *held.emplace_back(std::move(opened));
    }
};

OutputFolder::OutputFolder(const std::filesystem::path& folder) : OutputFolder() { run_->Hold(folder, nullptr); }

OutputFolder::OutputFolder() : run_(std::make_unique<Run>()) {}
OutputFolder::OutputFolder(OutputFolder&&) noexcept = default;
OutputFolder::~OutputFolder() = default;  // letting each folder go lets the next run in

const std::filesystem::path& OutputFolder::Path() const { return run_->held.front()->path; }

void OutputFolder::Write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) {
    WriteIn(*run_->held.front(), name, PathOf(name), bytes);
}

// Every folder is opened, and every name checked, before any is held; then
// each distinct folder is held once, in the order of their identities, so
// that two runs that share folders take them in the same order and neither
// can hold one that the other has taken while waiting for one it has.
OutputFolder OutputFolder::ForFiles(std::span<const std::filesystem::path> files) {
    OutputFolder run;
    std::vector<std::unique_ptr<Held>>& held = run.run_->held;
    std::vector<const std::filesystem::path*> firstFile;  // the first file named into each
    for (const std::filesystem::path& file : files) {
        const auto named = std::find_if(held.begin(), held.end(), [&](const std::unique_ptr<Held>& folder) {
            return folder->path == file.parent_path();
        });
        if (named != held.end()) {
            RefuseALongName(**named, file);
            continue;
        }
        std::unique_ptr<Held> opened = Run::Open(file.parent_path(), &file);
        RefuseALongName(*opened, file);
        if (run.run_->Known(*opened) != nullptr) continue;
        held.push_back(std::move(opened));
        firstFile.push_back(&file);
    }
    std::vector<std::size_t> order(held.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return held[a]->Before(*held[b]); });
    for (const std::size_t folder : order) Run::Lock(*held[folder], firstFile[folder]);
    return run;
}

void OutputFolder::WriteFileText(const std::filesystem::path& file, std::string_view text) {
    WriteIn(run_->Hold(file.parent_path(), &file), file.filename(), file, BytesOf(text));
}

}  // namespace orbelle
