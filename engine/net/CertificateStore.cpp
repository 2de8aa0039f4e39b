#include "engine/net/CertificateStore.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/net/ClientCertificate.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr std::string_view extension = ".p12";

/// A fingerprint is lower-case hexadecimal, so that it can never name a path outside the folder.
bool IsFingerprint(const std::string& text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

CertificateStore::CertificateStore(std::string folder) : folder(std::move(folder)) {}

void CertificateStore::Install(const ClientCertificate& certificate) {
    CreatePrivateFolder(folder);
    // A folder that was there already may be open to others: the store keeps it to the user alone.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    Remove(certificate.Fingerprint());
    WriteFileAtomically(PathOf(certificate.Fingerprint()), certificate.Bytes());
}

void CertificateStore::Remove(const std::string& fingerprint) {
    if (IsFingerprint(fingerprint)) {
        std::error_code ignored;
        std::filesystem::remove(PathOf(fingerprint), ignored);
    }
}

bool CertificateStore::Contains(const std::string& fingerprint) const {
    std::error_code ignored;
    return IsFingerprint(fingerprint) && std::filesystem::is_regular_file(PathOf(fingerprint), ignored);
}

std::vector<std::string> CertificateStore::Fingerprints() const {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == extension && IsFingerprint(path.stem().string()))
            found.push_back(path.stem().string());
    }
    std::ranges::sort(found);
    return found;
}

ClientCertificate CertificateStore::Open(const std::string& fingerprint, const std::string& password) const {
    if (!Contains(fingerprint))
        throw CertificateError(Format("the certificate store holds no certificate {0}", fingerprint));
    return ClientCertificate::Load(PathOf(fingerprint), password);
}

std::string CertificateStore::PathOf(const std::string& fingerprint) const {
    return folder + '/' + fingerprint + std::string(extension);
}
