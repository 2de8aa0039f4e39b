/*
 * Provides the certificate files for HTTPS on the loopback address. `Prepare` keeps the three PEM
 * files if `AreUsable` accepts them as a set; otherwise it makes a new authority, server key and
 * server certificate and replaces all three. OpenSSL failures while making them become exceptions
 * through `Check`, whereas files that cannot be read merely count as unusable.
 */
#include "sandbox/backend/Certificates.h"

#include "engine/base/Files.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Memory = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr long validSeconds = 397L * 24 * 3600;
// A certificate with 20 hours left is replaced, one with 30 hours left is kept.
constexpr long renewalMarginSeconds = 24 * 3600;

void Check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("The sandbox could not make its certificate: ") + what);
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Check(key != nullptr, "no key");
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Gives OpenSSL the two certificates from which the key identifier extensions take their
    // values.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    // `X509_add_ext` stores a copy, so the local extension still has to be freed; -1 appends it.
    Check(extension && X509_add_ext(certificate, extension, -1), "an extension");
    X509_EXTENSION_free(extension);
}

void SetRandomSerial(X509* certificate) {
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "no serial number");
    // With the top bit set, the encoded integer would need an extra zero byte to stay positive.
    // Clearing it turns a first byte of 0xC5 into 0x45 and keeps the serial within 16 bytes.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    Check(number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate)), "a serial number");
    BN_free(number);
}

// An authority may sign one level of certificates; the server's certificate names this machine's loopback.
void AddExtensions(X509* certificate, X509* signer, bool isAuthority) {
    // Must come before the authority key identifier: a self-signed certificate is its own signer,
    // and "keyid:always" fails if the signer has no subject key identifier to copy.
    AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    AddExtension(certificate, signer, NID_authority_key_identifier, "keyid:always");
    if (isAuthority) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        return;
    }
    AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, signer, NID_key_usage, "critical,digitalSignature");
    AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
}

/// Without an issuer the certificate signs itself and becomes an authority.
Certificate MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey) {
    Certificate certificate(X509_new(), &X509_free);
    Check(certificate != nullptr, "out of memory");
    SetRandomSerial(certificate.get());
    // Versions count from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    // Starts an hour back, so that a `now` slightly behind the system clock still passes
    // `AreUsable`.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validSeconds);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    // The key must be set before the extensions, since "hash" is computed from it.
    X509_set_pubkey(certificate.get(), key);
    AddExtensions(certificate.get(), issuer ? issuer : certificate.get(), issuer == nullptr);
    // Signing comes last because the signature covers the fields set above. `X509_sign` returns
    // the signature's size, hence the test for more than zero.
    Check(X509_sign(certificate.get(), issuer ? issuerKey : key, EVP_sha256()) > 0, "no signature");
    return certificate;
}

template <class Writer>
std::string ToPem(Writer&& write) {
    Memory memory(BIO_new(BIO_s_mem()), &BIO_free);
    Check(memory && write(memory.get()), "no PEM text");
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the text is copied out before `memory` frees it.
    const long size = BIO_get_mem_data(memory.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

Certificate ReadCertificate(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text)
        return {nullptr, &X509_free};
    // The BIO reads `text` in place without copying it, so `text` has to outlive `memory`.
    Memory memory(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())), &BIO_free);
    return {memory ? PEM_read_bio_X509(memory.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free};
}

Key ReadKey(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text)
        return {nullptr, &EVP_PKEY_free};
    Memory memory(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())), &BIO_free);
    return {memory ? PEM_read_bio_PrivateKey(memory.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free};
}

// The kept files are used only when the certificate belongs to the key, was signed by the authority and is not
// about to expire.
bool AreUsable(const CertificateFiles& files, double now) {
    const Certificate authority = ReadCertificate(files.authority);
    const Certificate certificate = ReadCertificate(files.certificate);
    const Key key = ReadKey(files.privateKey);
    if (!authority || !certificate || !key)
        return false;
    time_t start = static_cast<time_t>(now), margin = start + renewalMarginSeconds;
    // Both certificates must outlast the margin and have begun already. `X509_cmp_time` returns 0
    // for a time it cannot read, so `<= 0` also turns down an unreadable end.
    for (X509* each : {authority.get(), certificate.get()})
        if (X509_cmp_time(X509_get0_notAfter(each), &margin) <= 0 ||
            X509_cmp_time(X509_get0_notBefore(each), &start) > 0)
            return false;
    EVP_PKEY* authorityKey = X509_get0_pubkey(authority.get());
    // Both OpenSSL calls can return values other than 0 and 1 on errors, so only exactly 1 passes.
    // `authorityKey` is borrowed from `authority` and must not be freed.
    return X509_check_private_key(certificate.get(), key.get()) == 1 && authorityKey &&
           X509_verify(certificate.get(), authorityKey) == 1;
}

} // namespace

CertificateFiles CertificateFiles::Prepare(const std::string& folder, double now) {
    CertificateFiles files{folder + "/sandbox-authority.pem", folder + "/sandbox-server.pem",
                           folder + "/sandbox-server-key.pem"};
    if (AreUsable(files, now))
        return files;
    // The authority's key signs this one certificate and is then forgotten, so that nothing can sign another.
    const Key authorityKey = MakeKey();
    const Certificate authority = MakeCertificate(authorityKey.get(), "Lumbri sandbox authority", nullptr, nullptr);
    const Key serverKey = MakeKey();
    const Certificate server = MakeCertificate(serverKey.get(), "localhost", authority.get(), authorityKey.get());
    // Each file is replaced on its own, so an interruption can leave old and new ones mixed. The
    // next `Prepare` notices: a new key beside the old certificate fails the key check, and a new
    // certificate beside the old authority fails the signature check.
    WriteFileAtomically(files.privateKey, ToPem([&](BIO* out) {
                            return PEM_write_bio_PrivateKey(out, serverKey.get(), nullptr, nullptr, 0, nullptr,
                                                            nullptr);
                        }));
    WriteFileAtomically(files.certificate, ToPem([&](BIO* out) { return PEM_write_bio_X509(out, server.get()); }));
    WriteFileAtomically(files.authority, ToPem([&](BIO* out) { return PEM_write_bio_X509(out, authority.get()); }));
    return files;
}
