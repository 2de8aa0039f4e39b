#include "engine/net/ClientCertificate.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace {

template <class T, void (*free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(free), free>>;

std::string Hexadecimal(const unsigned char* bytes, unsigned int count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < count; ++i)
        text += {digits[bytes[i] >> 4], digits[bytes[i] & 15]};
    return text;
}

std::string SubjectLine(X509* certificate) {
    char line[512];
    X509_NAME_oneline(X509_get_subject_name(certificate), line, sizeof line);
    return line;
}

} // namespace

ClientCertificate ClientCertificate::Load(const std::string& path, const std::string& password) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw CertificateError(Format("cannot read the certificate file \"{0}\"", path));
    return FromBytes(std::move(*bytes), password, path);
}

ClientCertificate ClientCertificate::FromBytes(std::string bytes, const std::string& password,
                                               const std::string& name) {
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(bytes.data());
    const Owned<PKCS12, PKCS12_free> file(d2i_PKCS12(nullptr, &cursor, static_cast<long>(bytes.size())));
    if (!file)
        throw CertificateError(Format("\"{0}\" is not a PKCS#12 certificate file", name));
    EVP_PKEY* rawKey = nullptr;
    X509* rawCertificate = nullptr;
    const bool isOpened = PKCS12_parse(file.get(), password.c_str(), &rawKey, &rawCertificate, nullptr) == 1;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(rawKey);
    const Owned<X509, X509_free> certificate(rawCertificate);
    if (!isOpened)
        throw CertificateError(Format("the password does not open the certificate file \"{0}\"", name));
    if (!key || !certificate)
        throw CertificateError(Format("the certificate file \"{0}\" lacks its key or its certificate", name));

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    X509_digest(certificate.get(), EVP_sha256(), digest, &length);
    ClientCertificate result;
    result.bytes = std::move(bytes);
    result.password = password;
    result.fingerprint = Hexadecimal(digest, length);
    result.subject = SubjectLine(certificate.get());
    return result;
}
