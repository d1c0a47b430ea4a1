#pragma once

#include "ServiceState.h"

#include <httplib.h>

#include <string>

// The small pieces every group of routes answers with, written once.
namespace testservice {

inline void reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The token of an "Authorization: Bearer …" header, else empty.
inline std::string bearer(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    return header.starts_with("Bearer ") ? header.substr(7) : std::string();
}

// This service's address as the caller reached it, for the links it hands out.
inline std::string host(const httplib::Request& req) { return "http://" + req.get_header_value("Host"); }

}  // namespace testservice
