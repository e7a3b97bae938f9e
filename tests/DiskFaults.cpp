// Disk faults for tests that may not mount a small file system, preloaded into the program.
// Under the folder VELL_FAULT_FOLDER, a file takes at most VELL_FAULT_BYTES bytes: a write
// beyond comes up short, then fails with ENOSPC, as on a full disk. With VELL_FAULT_READONLY=1
// no file or folder there can be made or opened for writing: EROFS, as on a read-only disk.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace {

std::mutex guard;

// Descriptors of files under the folder, and their bytes. Made when first used: the program's
// own start may write before this library's globals are made.
std::map<int, std::size_t>& written() {
    static std::map<int, std::size_t> descriptors;
    return descriptors;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool under(const char* path) {
    const char* folder = std::getenv("VELL_FAULT_FOLDER");
    return folder != nullptr && path != nullptr && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool readOnly() {
    const char* flag = std::getenv("VELL_FAULT_READONLY");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

bool writing(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

// Refuses or follows an open under the folder; the real open is `open`.
template <class Open>
int opened(const char* path, int flags, Open open) {
    if (under(path) && writing(flags) && readOnly()) {
        errno = EROFS;
        return -1;
    }
    const int fd = open();
    if (fd >= 0 && under(path) && writing(flags)) {
        const std::lock_guard<std::mutex> lock(guard);
        written()[fd] = 0;
    }
    return fd;
}

mode_t modeOf(int flags, va_list arguments) { return (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    return opened(path, flags, [&] { return real(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return opened(path, flags, [&] { return real(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    return opened(path, flags, [&] { return real(folder, path, flags, mode); });
}

int mkdir(const char* path, mode_t mode) {
    static const auto real = next<int (*)(const char*, mode_t)>("mkdir");
    // A folder that is there already is there on a read-only disk too.
    if (under(path) && readOnly() && ::access(path, F_OK) != 0) {
        errno = EROFS;
        return -1;
    }
    return real(path, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    std::size_t allowed = size;
    {
        const std::lock_guard<std::mutex> lock(guard);
        const auto file = written().find(fd);
        if (file != written().end()) {
            const char* limit = std::getenv("VELL_FAULT_BYTES");
            const std::size_t most = limit != nullptr ? std::strtoull(limit, nullptr, 10) : static_cast<std::size_t>(-1);
            allowed = file->second >= most ? 0 : std::min(size, most - file->second);
            file->second += allowed;
        }
    }
    if (allowed == 0 && size > 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, data, allowed);
}

int close(int fd) {
    static const auto real = next<int (*)(int)>("close");
    {
        const std::lock_guard<std::mutex> lock(guard);
        written().erase(fd);
    }
    return real(fd);
}

}  // extern "C"
