// Where the driver's script comes from: a file, standard input ("-"), or a FIFO
// another program writes to. Opening never blocks for ever: a FIFO whose writer
// does not come within kWriterWaitSeconds is refused with a message.
#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace emberdeck {

class ScriptInput {
public:
    static constexpr int kWriterWaitSeconds = 10;

    ScriptInput() = default;
    ~ScriptInput();
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    // Opens path ("-": standard input). False with the reason in error.
    bool Open(const std::string& path, std::string& error);
    // The script's bytes; valid after a successful Open.
    std::istream& Stream();

private:
    // The bytes of a file descriptor, read as they come; a read error throws.
    class FdBuffer : public std::streambuf {
    public:
        FdBuffer(int fd, std::string first) : fd_(fd), buffer_(std::move(first)) {
            char* b = buffer_.data();
            setg(b, b, b + buffer_.size());
        }

    protected:
        int_type underflow() override;

    private:
        int fd_;
        std::string buffer_;
    };

    int fd_ = -1;
    std::unique_ptr<FdBuffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

}  // namespace emberdeck
