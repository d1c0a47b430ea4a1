#pragma once

// A TCP connection made within a deadline, for probing cameras on the local network.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include <tl/expected.hpp>

namespace velmora {

// Why a transfer failed: a POSIX error number where there is one (0 otherwise) and a text.
struct TransferError {
    int code = 0;
    std::string message;
    friend bool operator==(const TransferError&, const TransferError&) = default;
};

// A TCP connection to host:port made before the deadline, as an open descriptor the caller
// closes, or why not.
tl::expected<int, TransferError> connectTcp(const std::string& host, std::uint16_t port,
                                            std::chrono::steady_clock::time_point deadline,
                                            const std::atomic<bool>* cancelled = nullptr);

}  // namespace velmora
