#pragma once

#include "tests/support/TemporaryFolder.h"

#include <string>

/// Throwaway certificates, made with the openssl command: an authority that the client is told to trust, server
/// certificates that it signs, a server certificate from an authority that nobody trusts, and a client
/// certificate in a PKCS#12 file.
class TestCertificates {
public:
    static constexpr const char* clientPassword = "sesame";

    TestCertificates();

    std::string Path(std::string_view name) const { return folder / name; }

    /// The trusted authority, in PEM form.
    std::string Authority() const { return Path("authority.pem"); }

    /// "<name>.pem" and "<name>.key": "local" for localhost, "elsewhere" for another host name, "rogue" for
    /// localhost signed by the untrusted authority.
    std::string Certificate(std::string_view name) const { return Path(std::string(name) + ".pem"); }
    std::string Key(std::string_view name) const { return Path(std::string(name) + ".key"); }

    std::string ClientFile() const { return Path("client.p12"); }

private:
    void Make(const std::string& name, const std::string& subject, const std::string& signer,
              const std::string& extensions) const;

    TemporaryFolder folder;
};
