// Text from files (settings, tables, saves) reaches the terminal only as printable text.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Debug.h"

TEST(PrintableLogTest, ControlCharactersAreWrittenAsEscapes) {
  // Text is a std::string so that the NUL row can give its length; a plain C string would end
  // there. In the C1 row the literal is split because the hex escape would otherwise take in the
  // digits 31. Its bytes C2 9B encode U+009B.
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text stays", "Stage 12: 골드 +10%", "Stage 12: 골드 +10%"},
      {"newline and tab stay", "a\n\tb", "a\n\tb"},
      {"escape sequence", "\x1b[2Jgone", "\\x1b[2Jgone"},
      {"carriage return and bell", "ok\r\afake", "ok\\x0d\\x07fake"},
      {"nul and delete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"C1 control in UTF-8", "x\xc2\x9b" "31m", "x\\u009b31m"},
      {"other two-byte letters stay", "\xc2\xa9 caf\xc3\xa9", "\xc2\xa9 caf\xc3\xa9"},
      {"a lone lead byte at the end", "end\xc2", "end\xc2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::Debug::Printable(c.text), c.shown);
  }
}

TEST(PrintableLogTest, TheCaptureKeepsTheTextAsLogged) {
  engine::Debug::ClearCapture();
  engine::Debug::SetEcho(false);
  // Escaping belongs to the terminal output, so the captured text must still hold the raw escape
  // byte.
  engine::Debug::LogWarning("bad cell \x1b[31m");
  engine::Debug::SetEcho(true);
  EXPECT_TRUE(engine::Debug::CapturedContains("bad cell \x1b[31m"));
}
