/*
 * Creates a set of keys and certificates in a temporary folder by running the openssl command,
 * which must be on the path. Make writes one pair per name, and a signer's pair has to exist
 * before anything is signed with it, so the authorities come first.
 */
#include "tests/engine/net/TestCertificates.h"

#include "engine/base/Format.h"

#include <cstdlib>
#include <stdexcept>

namespace {

void Run(const std::string& command) {
    // The command's output is discarded, so the exception carries the whole command line for a
    // repeat by hand.
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

} // namespace

TestCertificates::TestCertificates() {
    folder.Write("request.cnf", "[req]\ndistinguished_name=name\n[name]\n");
    const std::string authority = "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign";
    Make("authority", "/CN=Test Authority", "", authority);
    Make("stranger", "/CN=Stranger Authority", "", authority);
    const std::string server = "-addext basicConstraints=CA:FALSE -addext extendedKeyUsage=serverAuth";
    Make("local", "/CN=localhost", "authority", server + " -addext subjectAltName=DNS:localhost,IP:127.0.0.1");
    Make("elsewhere", "/CN=elsewhere.example", "authority", server + " -addext subjectAltName=DNS:elsewhere.example");
    // Same subject and host names as "local"; the signer alone differs, so a refusal can be put
    // down to trust.
    Make("rogue", "/CN=localhost", "stranger", server + " -addext subjectAltName=DNS:localhost,IP:127.0.0.1");
    Make("client", "/CN=Player One", "authority", "-addext extendedKeyUsage=clientAuth");
    Run(Format("openssl pkcs12 -export -in '{0}' -inkey '{1}' -out '{2}' -passout pass:{3}", Certificate("client"),
               Key("client"), ClientFile(), clientPassword));
}

void TestCertificates::Make(const std::string& name, const std::string& subject, const std::string& signer,
                            const std::string& extensions) const {
    // Without a signer the options stay empty and openssl makes a self-signed certificate, as both
    // authorities are.
    const std::string signing =
        signer.empty() ? "" : Format("-CA '{0}' -CAkey '{1}'", Certificate(signer), Key(signer));
    Run(Format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -config '{0}' "
               "-subj '{1}' -keyout '{2}' -out '{3}' {4} {5}",
               Path("request.cnf"), subject, Key(name), Certificate(name), signing, extensions));
}
