#pragma once

#include <string>
#include <tl/expected.hpp>

namespace velmora {

// A failure from outside the program (a file, the network, a peer): shown or logged by the caller.
struct Error {
    std::string message;
    friend bool operator==(const Error&, const Error&) = default;
};

template <class T>
using Result = tl::expected<T, Error>;

inline tl::unexpected<Error> failure(std::string message) { return tl::unexpected(Error{std::move(message)}); }

// A broken promise inside the program: prints the message and aborts.
[[noreturn]] void fatal(const std::string& message);

}  // namespace velmora
