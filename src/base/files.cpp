/*
 * Reads and writes whole files through plain descriptors, and finds the assets folder and makes
 * temporary ones. A write goes to a draft, is synced, then renamed over the target, and last the
 * folder is synced; that order means a crash leaves either the old contents or the new.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A call interrupted by a signal returns -1, which counts as no bytes, and the loop tries
        // again. A short write goes on from where it stopped.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Fills `bytes` whole; false when the file ends before that or cannot be read.
bool ReadAll(int file, std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
        if (got == 0 || (got < 0 && errno != EINTR)) return false;
        done += size_t(std::max<ssize_t>(got, 0));
    }
    return true;
}

/// A rename is durable only once the folder itself is.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    // Opened as a plain descriptor: a stream's setup costs more than reading a small file.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    // A folder can be opened for reading too, so anything but a regular file is turned away here.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace(size_t(status.st_size), '\0');
        if (!ReadAll(file, *bytes)) bytes.reset();
    }
    close(file);
    return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The draft lies beside its target because a rename replaces a file in one step only within
    // one file system.
    const std::string draft = path.string() + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    close(file);
    if (!written || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

fs::path AssetsFolder() {
    // Found from the program's own place, not the working folder, and looked up once.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so the name has to be a string that can be written to.
    std::string name = fs::temp_directory_path() / "saltwind-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failed removal instead of throwing, which would end
    // the program in a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}
