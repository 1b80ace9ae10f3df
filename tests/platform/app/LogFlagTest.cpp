// The --log flag chooses the lowest level of line that is written.
#include <gtest/gtest.h>

#include "platform/app/Application.h"

using namespace engine;

TEST(CommandLine, LogLevelFlag) {
  struct Case {
    const char* value;
    // Empty means that the value has to be refused. The upper-case row shows that the names are
    // matched by case.
    std::optional<LogLevel> level;
  } cases[] = {{"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"error", LogLevel::Error},
               {"DEBUG", std::nullopt}, {"verbose", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    std::string error;
    auto o = Application::Parse({"--headless", "--log", c.value}, &error);
    if (c.level) {
      ASSERT_TRUE(o) << c.value << ": " << error;
      EXPECT_EQ(o->logLevel, c.level) << c.value;
    } else {
      EXPECT_FALSE(o) << c.value;
      EXPECT_NE(error.find("--log takes debug, info or error"), std::string::npos) << error;
    }
  }
  std::string error;
  // A flag that ends the line is told apart from one with a wrong value: the message is another
  // one.
  EXPECT_FALSE(Application::Parse({"--log"}, &error));
  EXPECT_EQ(error, "--log needs a value");
  // With no arguments the parse succeeds and the level stays unset, rather than being filled with
  // a default.
  EXPECT_FALSE(Application::Parse({}, &error)->logLevel);
}
