#include "platform/web_address.h"

#include <gtest/gtest.h>

using namespace platform;

// Text is read strictly; picture addresses arrive read as a user types them
// (typed), where a bare host is the web and a path a local file.
TEST(IsWebAddress, OnlyHttpAndHttpsWithAHost) {
  const struct {
    const char* address;
    bool typed;
    bool web;
  } cases[] = {
      {"http://example.com/ad", false, true},
      {"https://example.com:8443/page?x=1", false, true},
      {"HTTPS://Example.com", false, true},
      {"HtTp://127.0.0.1/", false, true},
      {"ftp://example.com/ad", false, false},
      {"file:///etc/passwd", false, false},
      {"qrc:/gif/198.gif", false, false},
      {"javascript:alert(1)", false, false},
      {"/tmp/ad.html", false, false},
      {"www.example.com", false, false},
      {"", false, false},
      {"http:", false, false},
      {"http://", false, false},
      {"https:///path", false, false},
      {"https://exa mple.com", false, false},
      {"www.example.com/x.gif", true, true},
      {"/tmp/x.gif", true, false},
      {"qrc:/gif/198.gif", true, false},
      {"ftp://example.com/x.gif", true, false},
      {"http:", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + (c.typed ? " (typed)" : ""));
    const QString address = QString::fromUtf8(c.address);
    EXPECT_EQ(c.typed ? IsWebAddress(QUrl::fromUserInput(address)) : IsWebAddress(address), c.web);
  }
}
