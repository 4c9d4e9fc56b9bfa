// Reading and writing whole files (see WholeFile.h).
#include "engine/res/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace ember {

namespace {

namespace fs = std::filesystem;

std::string Reason(int err) {
    return std::strerror(err);
}

const char* KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return "a file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

// Every byte of data to fd, a short write continued, an interruption retried.
bool WriteAll(int fd, const std::string& data, int& err) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A name beside target that no other writer uses: a counter and a random value,
// and the file is made only when nothing has that name yet.
int OpenTemporaryBeside(const std::string& target, std::string& temporary, int& err) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = target + ".part-" + std::to_string(counter.fetch_add(1)) + "-" +
                    std::to_string(random() % 1000000);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return fd;
        err = errno;
        if (err != EEXIST)
            return -1;
    }
    return -1;
}

}  // namespace

std::string DescribeFileKind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return "missing";
    return KindOf(st.st_mode);
}

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::string& text,
                   std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = Reason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = std::string("it is ") + KindOf(st.st_mode) + ", not a file";
        return false;
    }
    // Never waits for a writer, should a FIFO have taken the file's place meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is no longer a file";
        ::close(fd);
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = "it holds " + std::to_string(st.st_size) + " bytes, more than the " +
                std::to_string(maxBytes) + " a file of the game may";
        ::close(fd);
        return false;
    }
    std::string out;
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        // A file that grows while it is read stops at the limit too.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            error = "it grew beyond the " + std::to_string(maxBytes) +
                    " bytes a file of the game may hold";
            ::close(fd);
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    text = std::move(out);
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error = "it is a folder";
            return false;
        }
        // A device or a FIFO is written as it is: renaming over it would replace it.
        // A FIFO without a reader is refused at once instead of waiting for one.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error = errno == ENXIO ? std::string("nothing reads from it") : Reason(errno);
            return false;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        int err = 0;
        const bool wrote = WriteAll(fd, bytes, err);
        const bool closed = ::close(fd) == 0;
        if (!wrote || !closed) {
            error = Reason(wrote ? errno : err);
            return false;
        }
        return true;
    }
    // A link is followed, so the file it names is replaced and the link stays.
    std::string target = path;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec)
            target = resolved.string();
    }
    std::string temporary;
    int err = 0;
    const int fd = OpenTemporaryBeside(target, temporary, err);
    if (fd < 0) {
        error = Reason(err);
        return false;
    }
    bool ok = WriteAll(fd, bytes, err);
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = Reason(err);
    }
    return ok;
}

}  // namespace ember
