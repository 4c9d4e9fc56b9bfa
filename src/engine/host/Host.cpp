// The host application's bridge (see Host.h).
#include "engine/host/Host.h"

#include "engine/log/Log.h"

namespace ember {

// Hands the host's calls to whichever receiver is set and writes outgoing calls out as text.
// SetReceiver and Deliver share receiver_ under receiverLock_, since an answer may arrive on one
// thread while another replaces the receiver.
void Host::SetReceiver(Receiver receiver) {
    std::lock_guard<std::mutex> lock(receiverLock_);
    receiver_ = std::move(receiver);
}

void Host::Deliver(const std::string& method, const std::string& arg) {
    Receiver receiver;
    {
        std::lock_guard<std::mutex> lock(receiverLock_);
        // Copied so that the call below runs without the lock: a receiver may then call
        // SetReceiver itself without waiting forever.
        receiver = receiver_;
    }
    if (!receiver) {
        // The method name is the host's own text, of any length.
        Log::Error("host: nobody receives the host's call " + Log::Shortened(method));
        return;
    }
    receiver(method, arg);
}

std::string DescribeHostCall(const std::string& method, const std::vector<HostArg>& args) {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i)
            out += ", ";
        if (const auto* s = std::get_if<std::string>(&args[i]))
            out += "\"" + *s + "\"";
        else if (const auto* n = std::get_if<int64_t>(&args[i]))
            out += std::to_string(*n);
        else
            out += "null";
    }
    return out + ")";
}

}  // namespace ember
