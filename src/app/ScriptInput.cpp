// Opening the driver's script (see ScriptInput.h).
#include "app/ScriptInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace emberdeck {

namespace {
constexpr size_t kChunk = 4096;
}  // namespace

// The stream holds a raw pointer to the buffer, so it goes first, and the descriptor is closed
// last. fd_ stays -1 for standard input and for a failed open; after a later failure in Open it is
// still set, and this closes it.
ScriptInput::~ScriptInput() {
    stream_.reset();
    buffer_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

// Opening "-" leaves stream_ empty, which is what selects std::cin here.
std::istream& ScriptInput::Stream() {
    return stream_ ? *stream_ : std::cin;
}

bool ScriptInput::Open(const std::string& path, std::string& error) {
    if (path == "-")
        return true;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // Opening a folder read-only succeeds and only reading it fails, so it is refused here.
    if (S_ISDIR(st.st_mode)) {
        error = "it is a folder";
        return false;
    }
    // Not blocking: a FIFO without a writer would hold the open itself for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string first;
    if (S_ISFIFO(st.st_mode)) {
        // An empty FIFO reads as its end while nobody writes to it and "try again"
        // once somebody does: wait a while for the writer, keeping what it sent.
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::seconds(kWriterWaitSeconds);
        char buf[kChunk];
        while (true) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                first.assign(buf, static_cast<size_t>(n));
                break;
            }
            // A writer is connected but has sent nothing yet: first stays empty and later reads
            // wait for the bytes.
            if (n < 0 && errno == EAGAIN)
                break;
            if (n < 0 && errno != EINTR) {
                error = std::strerror(errno);
                return false;
            }
            if (std::chrono::steady_clock::now() >= giveUp) {
                error = "it is a FIFO nobody writes to (waited " +
                        std::to_string(kWriterWaitSeconds) + " s)";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // From here on reads must wait for a slow writer: with O_NONBLOCK left on, underflow would
    // take EAGAIN for a read error and throw.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = std::strerror(errno);
        return false;
    }
    buffer_ = std::make_unique<FdBuffer>(fd_, std::move(first));
    stream_ = std::make_unique<std::istream>(buffer_.get());
    return true;
}

ScriptInput::FdBuffer::int_type ScriptInput::FdBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // Reached only once the bytes kept by Open, or the last chunk, are used up, so overwriting
    // them loses nothing.
    buffer_.resize(kChunk);
    while (true) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error(std::strerror(errno));
        if (n == 0)
            return traits_type::eof();
        char* b = buffer_.data();
        // A read may be short: the get area ends after n bytes, so leftovers of an earlier chunk
        // are not served again.
        setg(b, b, b + n);
        return traits_type::to_int_type(*b);
    }
}

}  // namespace emberdeck
