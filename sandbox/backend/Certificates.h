#pragma once

#include <string>

/// The files that let the game reach the local backend over real HTTPS: an authority that the game is told to
/// trust, and a certificate for localhost and 127.0.0.1 that it signed.
struct CertificateFiles {
    std::string authority;
    std::string certificate;
    std::string privateKey;

    /// Keeps the files of the folder when they can be read and are valid for at least another day after `now`
    /// (seconds since 1970; the clients check against real time, so that is what callers pass); otherwise makes a
    /// new authority and certificate. Files are readable by the user only. Throws `std::runtime_error`.
    static CertificateFiles Prepare(const std::string& folder, double now);
};
