/*
 * Gives PositionedFile a Windows HANDLE stored as an integer in handle_. Open converts the UTF-8
 * path to UTF-16 and opens it for reading while others may still read or write it. It records the
 * size and swaps the handle in only on success. ReadAt gives every chunk its position through
 * OVERLAPPED, so no shared file pointer is relied on. IsOpen takes -1, the value of
 * INVALID_HANDLE_VALUE, as closed.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "engine/positioned_file.h"

namespace lusaflex::engine {
namespace {

HANDLE AsHandle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

}  // namespace

PositionedFile::~PositionedFile() {
    if (IsOpen()) ::CloseHandle(AsHandle(handle_));
}

PositionedFile::OpenResult PositionedFile::Open(const std::string& path) {
    // With input length -1, this first call returns the wide length including the terminator, and
    // zero when conversion fails.
    const int wide = ::MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    if (wide <= 0) return OpenResult::Failed;
    std::wstring wpath(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wpath.data(), wide);
    const HANDLE h = ::CreateFileW(wpath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A missing directory on the path also counts as Missing, like the file itself.
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return missing ? OpenResult::Missing : OpenResult::Failed;
    }
    LARGE_INTEGER length{};
    if (!::GetFileSizeEx(h, &length)) {
        ::CloseHandle(h);
        return OpenResult::Failed;
    }
    // As on POSIX, the previous handle is closed only after the new one opened and gave its size.
    if (IsOpen()) ::CloseHandle(AsHandle(handle_));
    handle_ = reinterpret_cast<std::intptr_t>(h);
    size_ = static_cast<std::uint64_t>(length.QuadPart);
    return OpenResult::Opened;
}

bool PositionedFile::IsOpen() const { return handle_ != -1; }

std::int64_t PositionedFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at{};
        const std::uint64_t where = offset + done;
        // The 64-bit offset is split into DWORD halves: 0x100000005 gives Offset 5 and OffsetHigh
        // 1.
        at.Offset = static_cast<DWORD>(where & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(where >> 32);
        DWORD n = 0;
        // ReadFile takes a DWORD length while count is a size_t, so each call asks at most
        // 0x10000000 bytes and the loop reads the rest.
        const DWORD want =
            static_cast<DWORD>(count - done > 0x10000000 ? 0x10000000 : count - done);
        if (!::ReadFile(AsHandle(handle_), buffer + done, want, &n, &at)) {
            // A read at end of file may fail with ERROR_HANDLE_EOF; that ends the loop like a
            // zero-byte read.
            if (::GetLastError() == ERROR_HANDLE_EOF) break;
            return -1;
        }
        if (n == 0) break;
        done += n;
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace lusaflex::engine
