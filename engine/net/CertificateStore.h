#pragma once

#include "engine/base/Service.h"

#include <string>
#include <vector>

class ClientCertificate;

/// The user's personal certificates: a private folder with one PKCS#12 file per certificate, named after its
/// fingerprint. The files keep the protection of their own passwords; the store keeps no password.
class CertificateStore : public Service<CertificateStore> {
public:
    /// The folder is made when the first certificate is installed; each install makes it private to the user.
    explicit CertificateStore(std::string folder);

    /// Puts the certificate in the store; an earlier copy of the same certificate is removed first. Throws
    /// `std::system_error` when the folder cannot be written.
    void Install(const ClientCertificate& certificate);

    /// Does nothing when the certificate is not there.
    void Remove(const std::string& fingerprint);

    bool Contains(const std::string& fingerprint) const;

    /// The fingerprints of the certificates in the store, sorted.
    std::vector<std::string> Fingerprints() const;

    /// Opens a stored certificate. Throws `CertificateError` when it is not there or the password does not open it.
    ClientCertificate Open(const std::string& fingerprint, const std::string& password) const;

private:
    std::string PathOf(const std::string& fingerprint) const;

    std::string folder;
};
