#include "platform/certificate_bundle.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/file_content.hpp"
#include "tests/support/https_standin.hpp"

namespace {

// PEM texts compared without their line breaks, which writers place differently.
std::string unwrapped(std::string pem) {
  std::erase(pem, '\n');
  return pem;
}

TEST(CertificateBundle, YieldsOnlyTheCertificatesTheBundlesCaSigned) {
  const snl::testing::HttpsStandIn server;
  const auto folder = std::filesystem::path(server.ca_file()).parent_path();
  const auto ca = snl::testing::read_text(folder / "ca.pem");
  const auto signed_one = snl::testing::read_text(folder / "server.pem");
  snl::testing::TempDir bundles;
  // The temporary stream closes at the end of the statement, so the bundle is fully written before
  // it is read.
  std::ofstream(bundles.path() / "both.pem") << ca << signed_one;
  std::ofstream(bundles.path() / "server-only.pem") << signed_one;

  const auto found = snl::platform::certificates_signed_within((bundles.path() / "both.pem").string());
  // Stops the test on a wrong count, as the next line reads the first element.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(unwrapped(found[0]), unwrapped(signed_one));
  EXPECT_TRUE(snl::platform::certificates_signed_within(server.ca_file()).empty());
  EXPECT_TRUE(
      snl::platform::certificates_signed_within((bundles.path() / "server-only.pem").string()).empty());
  EXPECT_TRUE(snl::platform::certificates_signed_within((bundles.path() / "missing.pem").string()).empty());
}

}  // namespace
