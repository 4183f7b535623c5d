#pragma once

#include <filesystem>
#include <string>

namespace standin {

/// The file in the data folder that a client must trust.
inline constexpr char CERTIFICATE_FILE[] = "standin-ca.pem";

/// A self-signed certificate and its private key, both as PEM.
struct Certificate {
    std::string certificate;
    std::string key;
};

/// The certificate kept in `folder`, made anew there unless it is still good for `address`.
Certificate certificateFor(const std::string& address, const std::filesystem::path& folder);

} // namespace standin
