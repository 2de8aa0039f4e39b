#pragma once

#include <stdexcept>
#include <string>

/// A certificate file that cannot be read, or whose password is wrong.
struct CertificateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A certificate with its private key, from a PKCS#12 file, that a request presents to a server that asks for one.
class ClientCertificate {
public:
    /// Throws `CertificateError` naming the file when it cannot be read, is no PKCS#12 file, holds no key and
    /// certificate, or the password does not open it.
    static ClientCertificate Load(const std::string& path, const std::string& password);

    /// The same from the file's bytes; `name` says where they came from in messages.
    static ClientCertificate FromBytes(std::string bytes, const std::string& password, const std::string& name);

    /// The file as it was read; its key stays protected by the password.
    const std::string& Bytes() const { return bytes; }
    const std::string& Password() const { return password; }

    /// The SHA-256 of the certificate, in lower-case hexadecimal: the same certificate gives the same text.
    const std::string& Fingerprint() const { return fingerprint; }

private:
    ClientCertificate() = default;

    std::string bytes;
    std::string password;
    std::string fingerprint;
    std::string subject;
};
