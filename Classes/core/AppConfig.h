#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The version that the servers are told.
inline constexpr const char* APP_VERSION = "1.1.7.4";

/// Where the servers are, and the values that are agreed with them.
class AppConfig {
public:
    static constexpr const char* PACKAGED_FILE = "Config/app.plist";

    /// What `load` read last, or else the packaged configuration.
    static AppConfig* getInstance();
    /// Makes `file` the configuration. On failure nothing changes, and the result says why in one line.
    [[nodiscard]] static std::optional<std::string> load(const std::filesystem::path& file);

    /// Where `caFile` is, a relative one being in the writable folder; empty when there is none.
    std::filesystem::path caPath() const;

    /// May carry a port, as may `webHost`.
    std::string apiHost;
    std::string hallHost;
    std::string webHost;
    std::string wsSalt;
    std::string httpSalt;
    std::string bindSecret;
    std::string voiceAppId;
    /// Optional: a certificate to trust in addition.
    std::string caFile;

private:
    static inline AppConfig* m_instance = nullptr;
};
