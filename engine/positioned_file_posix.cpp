/*
 * Gives PositionedFile a POSIX descriptor kept in handle_. Open swaps in a new descriptor only
 * after it is opened and sized. ReadAt reads at absolute offsets with pread, which leaves the
 * descriptor's own file position untouched.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/positioned_file.h"

namespace lusaflex::engine {

PositionedFile::~PositionedFile() {
    if (IsOpen()) ::close(static_cast<int>(handle_));
}

PositionedFile::OpenResult PositionedFile::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // ENOENT is reported as Missing, apart from every other failure, so a caller can tell an
    // absent file from one it cannot open.
    if (fd < 0) return errno == ENOENT ? OpenResult::Missing : OpenResult::Failed;
    struct stat st {};
    // A read-only open can succeed on a directory, so fstat rejects one here; the same call gives
    // size_.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return OpenResult::Failed;
    }
    // The old descriptor closes only once the new one is usable, so a failed Open keeps the
    // previous file.
    if (IsOpen()) ::close(static_cast<int>(handle_));
    handle_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    return OpenResult::Opened;
}

bool PositionedFile::IsOpen() const { return handle_ >= 0; }

std::int64_t PositionedFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(static_cast<int>(handle_), buffer + done, count - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0) {
            // An interrupted call retries the same chunk; any other error returns -1, even after a
            // partial read.
            if (errno == EINTR) continue;
            return -1;
        }
        // Zero bytes means end of file: asking 10 bytes at 4 before the end returns 4.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace lusaflex::engine
