#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace orbelle {

// The folder that one run writes its files into, opened once and held for
// the run: every file is made, written, closed and given its name relative
// to that one open folder, so a folder renamed or swapped meanwhile cannot
// send a file elsewhere.
//
// Holding makes another run into the same folder wait until this one is
// done, so two runs never mix their sets, and no file is made for it: an
// advisory lock on the folder itself, or on Windows a named mutex for it.
// Once held, the folder is swept of the files that killed runs left
// unfinished. Where the file system has no locks (NFS without its lock
// daemon, some FUSE mounts) the run goes on without: each file is still put
// in place whole, nothing is swept.
//
// A name is written the way Write describes. Every folder is reached one
// name at a time, and a symbolic link on the way, a folder's or the file's,
// is followed only as the kernel's protected_symlinks rule allows
// (FolderWalk.h); a folder that a link leads into is held with the others.
// Windows holds the folder open instead, and replaces a link itself.
class OutputFolder {
public:
    // Opens and holds the folder; "" is the current one. A folder that
    // cannot be opened is not held: each write into it fails, "Cannot create
    // file "<full path>". <the system's reason>", as creating it would.
    explicit OutputFolder(const std::filesystem::path& folder);

    // Opens and holds the folder that is to hold the file: its parent, or
    // the current folder for a bare name. Refuses, naming the file, a folder
    // that cannot be opened (in the words above) and a name longer than the
    // folder's file system holds, and a link not to be followed, before
    // anything is written: "Cannot create file "<full path>". <why>".
    static OutputFolder ForFile(const std::filesystem::path& file);

    // The same for every file of a run at once, the first one's folder the
    // run's own (Path): each file's folder, and each folder that a link at a
    // file's name leads into, is held before anything is written, all in one
    // order that every run takes, so that two runs can never each hold a
    // folder the other waits for.
    static OutputFolder ForFiles(std::span<const std::filesystem::path> files);

    ~OutputFolder();
    OutputFolder(OutputFolder&&) noexcept;
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // The folder as it was given, and a name in it: what messages and the
    // paths reported to the user are made of.
    const std::filesystem::path& Path() const;
    std::filesystem::path PathOf(const std::filesystem::path& name) const;

    // Makes the bytes the whole content of the named file in this folder, put
    // in place at once: they go into a new file beside the name
    // (kUnfinishedPrefix), which is written, closed and only then given the
    // name, so the name holds the old file or the new one, complete, and
    // never anything between. A file replaced keeps its permissions, its
    // extended attributes and ACL, and its owner where the system lets it
    // (on Windows, its hidden, system and archive marks). A folder is
    // refused. On POSIX systems a name that is not a regular file (a device,
    // a pipe) is written directly, without blocking: a pipe that nothing
    // reads fails at once, one that stops taking bytes after kLongestWait.
    // Throws "Cannot create file "<full path>". <reason>" when the file cannot
    // be created or replaced (the folder missing or not writable, the file
    // read-only) or "Stream write error", with the file and the reason as its
    // detail, when the bytes cannot all be written. Either way the name keeps
    // what it held (a device or pipe excepted) and no other file is left.
    void Write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes);
    void WriteText(const std::filesystem::path& name, std::string_view text);

    // The same for a file of the run that lies in a folder of its own,
    // named as the user gave it to ForFiles.
    void WriteFileText(const std::filesystem::path& file, std::string_view text);

    // How long a run waits for another that holds one of its folders before
    // it gives up: "Cannot create file "<file>". The folder "<folder>" has
    // been held by <what holds it> for 10 seconds". A run takes well under a
    // second. A named pipe whose reader takes nothing for as long fails too.
    static constexpr std::chrono::seconds kLongestWait{10};

    // Told once for each folder that the run has to wait for, before it
    // waits; orbelle-make says so on standard error. Empty by default.
    using WaitNotice = std::function<void(const std::filesystem::path& folder)>;
    static void SetWaitNotice(WaitNotice notice);

private:
    OutputFolder();
    static void NotifyWaiting(const std::filesystem::path& folder);

    // The folders the run holds: the one given, then every other it reached,
    // each once, since a second hold on a folder this process holds would
    // wait for ever. What a folder is and how it is held is the system's.
    struct Run;
    std::unique_ptr<Run> run_;
};

}  // namespace orbelle
