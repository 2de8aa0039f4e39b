/*
 * Prepares the backend's certificate files at several moments and checks when they are reused and
 * when they are made again.
 */
#include "sandbox/backend/Certificates.h"

#include "engine/base/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(SandboxCertificates, AreKeptUntilTheyNearTheirEnd) {
    const TemporaryFolder folder;
    const double now = static_cast<double>(std::time(nullptr));
    const CertificateFiles made = CertificateFiles::Prepare(folder.Path(), now);
    const auto authority = ReadFile(made.authority);
    ASSERT_TRUE(authority && authority->starts_with("-----BEGIN CERTIFICATE-----"));

    // After 30 days the authority is unchanged; after 400 it has been replaced.
    EXPECT_EQ(ReadFile(CertificateFiles::Prepare(folder.Path(), now + 30 * 86400).authority), authority);
    const auto renewed = ReadFile(CertificateFiles::Prepare(folder.Path(), now + 400 * 86400).authority);
    EXPECT_NE(renewed, authority);

    // An unreadable private key renews the authority too, so the files continue to belong
    // together.
    WriteFileAtomically(made.privateKey, "not a key");
    EXPECT_NE(ReadFile(CertificateFiles::Prepare(folder.Path(), now).privateKey), "not a key");
    EXPECT_NE(ReadFile(made.authority), renewed);
}
