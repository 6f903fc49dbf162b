/*
 * Tests the text and data helpers: string trimming and parsing, enum names, named and numeric
 * formatting, Korean particles, type switching, JSON, hashing and object copying. The helpers
 * learn about the sample types through specialisations of EnumNames and Reflect, which list
 * members by name, so the tests depend on those tables as much as on the types. Most checks pin
 * down edge cases such as rounding, bad input, null and overflow. Some failures return a fallback
 * and others throw, and the tests fix which is which.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "foundation/text/EnumUtility.h"
#include "foundation/text/Eulrlega.h"
#include "foundation/text/GenericUtility.h"
#include "foundation/text/HashHelper.h"
#include "foundation/text/JsonHelper.h"
#include "foundation/text/StringExtensionMethods.h"
#include "foundation/text/TimeExtension.h"
#include "foundation/text/TypeSwitch.h"

// Named so that their specialisations can live at global scope without clashing with other
// tests' types.
namespace text_test {
// The named values are separate bits, so they can be combined: Fire with Wind is 1 + 4 = 5, a
// value without a name of its own.
enum class Element : int32_t { None = 0, Fire = 1, Water = 2, Wind = 4 };

// Mixes plain fields, a pointer that may be null and a computed value, to try each kind of
// placeholder.
struct HeroCard {
  int Level = 0;
  std::string Name;
  double Rate = 0;
  std::shared_ptr<std::string> Title;
  int Power() const { return Level * 10; }
};

// A linked type for the copy tests: next can form chains and cycles. The default label shows
// whether a copy took the source's text or kept what the constructor set.
struct Node {
  int id = 0;
  std::vector<int> values;
  std::shared_ptr<Node> next;
  std::string label = "made by constructor";
  Node* raw = nullptr;
};

struct Stats {
  int hp = 0;
  std::string name;
  bool operator==(const Stats&) const = default;
};
// Has to stand in the namespace of Stats, because the JSON library finds the generated functions
// through the argument's namespace.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stats, hp, name)
}  // namespace text_test

// The name table behind parsing, printing, counting and random choice. A value missing here has no
// name for the helpers.
template <>
struct EnumNames<text_test::Element> {
  using E = text_test::Element;
  static constexpr EnumMember<E> members[] = {{E::None, "None"}, {E::Fire, "Fire"}, {E::Water, "Water"}, {E::Wind, "Wind"}};
};

// Lists what a format text can refer to by name. Power is listed as a property because it is a
// method, not stored data.
template <>
struct Reflect<text_test::HeroCard> {
  using C = text_test::HeroCard;
  static constexpr auto members =
      std::make_tuple(ReflectProperty("Power", &C::Power), ReflectField("Level", &C::Level),
                      ReflectField("Name", &C::Name), ReflectField("Rate", &C::Rate), ReflectField("Title", &C::Title));
};

// id is declared private here, though the struct leaves it public, so the copy test covers members
// with that mark. raw is not listed.
template <>
struct Reflect<text_test::Node> {
  using C = text_test::Node;
  static constexpr auto members =
      std::make_tuple(ReflectField("id", &C::id, MemberAccess::Private), ReflectField("values", &C::values),
                      ReflectField("next", &C::next), ReflectField("label", &C::label));
};

namespace {

using namespace text_test;

class TextUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override {
    engine::Debug::SetEcho(true);
    // Puts the random source back, so a test that replaced it cannot affect later ones.
    engine::Random::SetSource(nullptr);
  }
  engine::Engine eng;
};

TEST_F(TextUtilitiesTest, StringHelpers) {
  EXPECT_EQ(StringExtensionMethods::Truncate("0123456789", 3), "012");
  EXPECT_EQ(StringExtensionMethods::Truncate("0123456789", 10), "0123456789");
  EXPECT_EQ(StringExtensionMethods::Truncate("0123456789", 30), "0123456789");
  EXPECT_EQ(StringExtensionMethods::Truncate("검과사과", 2), "검과");  // characters, not bytes
  // Empty pieces are dropped before trimming. The pieces are " a ", " ", "b" and two empty ones:
  // the last two go, while the blank one stays and is trimmed to an empty string.
  EXPECT_EQ(StringExtensionMethods::SplitAndTrim(" a , ,b,,", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(StringExtensionMethods::ContainsIgnoreCase("ABC", "b"));
  EXPECT_FALSE(StringExtensionMethods::ContainsIgnoreCase("ABC", "d"));
  EXPECT_EQ(StringExtensionMethods::RemoveFromEnd("Icon.png", ".png"), "Icon");
  EXPECT_EQ(StringExtensionMethods::RemoveFromEnd("Icon.png", ".jpg"), "Icon.png");
  EXPECT_EQ(StringExtensionMethods::RemoveFromBegin("Prefabs/X", "Prefabs/"), "X");
  // A typed null pointer, so that the pointer overload is chosen.
  const std::string* none = nullptr;
  EXPECT_TRUE(StringExtensionMethods::IsNullOrEmpty(none));
  EXPECT_TRUE(StringExtensionMethods::IsNullOrEmpty(""));
  std::string sb = "abc";
  // Clear returns the same string by reference, so calls can be chained.
  EXPECT_EQ(&StringExtensionMethods::Clear(sb), &sb);
  EXPECT_TRUE(sb.empty());
}

TEST_F(TextUtilitiesTest, RichText) {
  // Channels are scaled to 255 and rounded: 0.5 becomes 127.5 and then 128, written as 80.
  EXPECT_EQ(StringExtensionMethods::ToRich("hi", engine::Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>hi</color>");
  EXPECT_EQ(StringExtensionMethods::ToRich("hi", engine::Color{0, 0, 1, 1}, 150), "<size=150%><color=#0000FFFF>hi</color></size>");
  // A colour given as text is used as it is, with no alpha added.
  EXPECT_EQ(StringExtensionMethods::ToRich("hi", "#123456"), "<color=#123456>hi</color>");
}

TEST_F(TextUtilitiesTest, NumberParsing) {
  // By default ToFloat accepts surrounding blanks, thousands separators and exponents. Text that
  // cannot be read gives 0 and does not throw, so callers cannot tell it from a real zero.
  struct Case {
    const char* text;
    float value;
  } floats[] = {{"1,000.5", 1000.5f}, {" -2.5e1 ", -25.0f}, {"abc", 0.0f}, {"", 0.0f}, {"1.2.3", 0.0f}, {".5", 0.5f}};
  for (const auto& c : floats) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(StringExtensionMethods::ToFloat(c.text), c.value);
  }
  // The Float style has no thousands separators, so the same kind of text that parsed above now
  // fails.
  EXPECT_FLOAT_EQ(StringExtensionMethods::ToFloat("1,000", NumberStyles::Float), 0.0f);
  EXPECT_EQ(StringExtensionMethods::ToInt("42"), 42);
  EXPECT_EQ(StringExtensionMethods::ToInt(" -7 "), -7);
  EXPECT_EQ(StringExtensionMethods::ToInt("seven"), 0);
  EXPECT_EQ(StringExtensionMethods::ToInt("1.5"), 0);
  // Too large for 32 bits: the result is 0, neither wrapped nor clamped.
  EXPECT_EQ(StringExtensionMethods::ToInt("99999999999"), 0);
  // The Number style allows a decimal point, and a fraction of zero still makes a whole number.
  EXPECT_EQ(StringExtensionMethods::ToInt("3.0", NumberStyles::Number), 3);
}

TEST_F(TextUtilitiesTest, EnumTexts) {
  EXPECT_EQ(StringExtensionMethods::ToEnum<Element>("water"), Element::Water);
  // A comma-separated list combines the values: 1 | 4 = 5.
  EXPECT_EQ(StringExtensionMethods::ToEnum<Element>("Fire, Wind"), static_cast<Element>(5));
  EXPECT_EQ(StringExtensionMethods::ToEnum<Element>("2"), Element::Water);
  EXPECT_EQ(StringExtensionMethods::ToEnum<Element>("Lava", Element::Fire), Element::Fire);
  EXPECT_TRUE(engine::Debug::CapturedContains("Requested value 'Lava' was not found."));
  engine::Debug::ClearCapture();
  Element e = Element::Wind;
  // The last argument turns logging off. The output is overwritten on failure too: e was Wind and
  // becomes None.
  EXPECT_FALSE(StringExtensionMethods::TryEnum<Element>("Lava", e, false));
  EXPECT_EQ(e, Element::None);
  EXPECT_EQ(engine::Debug::Captured().size(), 0u);

  EXPECT_EQ(EnumUtility::GetElementCount<Element>(), 4);
  // TryParse is the strict check: exact case and names only, so "fire" and "1" fail although other
  // parsers here accept such text.
  EXPECT_TRUE(EnumUtility::TryParse<Element>("Fire"));
  EXPECT_FALSE(EnumUtility::TryParse<Element>("fire"));
  EXPECT_FALSE(EnumUtility::TryParse<Element>("1"));
  EXPECT_EQ(EnumUtility::Parse<Element>("fire"), Element::Fire);
  // Parse ignores case but throws on an unknown name, while ParseSafe below returns its fallback.
  EXPECT_THROW(EnumUtility::Parse<Element>("Lava"), ArgumentException);
  EXPECT_EQ(EnumUtility::ParseNoneable<Element>("", Element::Wind), Element::Wind);
  EXPECT_EQ(EnumUtility::ParserNonableUpper<Element>("water", Element::Wind), Element::Water);
  // ParseSafe respects case, so "fire" falls back to Wind.
  EXPECT_EQ(EnumUtility::ParseSafe<Element>("fire", Element::Wind), Element::Wind);
  EXPECT_EQ(EnumUtility::ParseSafe<Element>("Fire", Element::Wind), Element::Fire);
  EXPECT_TRUE(EnumUtility::IsFlag(Element::Fire, Element::Fire));
  EXPECT_EQ(EnumUtility::AddFlag(Element::Fire, Element::Wind), static_cast<Element>(5));
  // 7 holds all three bits. Clearing Water, 7 - 2, leaves 5.
  EXPECT_EQ(EnumUtility::RemoveFlag(static_cast<Element>(7), Element::Water), static_cast<Element>(5));
}

TEST_F(TextUtilitiesTest, RandomMemberSkipsIgnoredAndNeverHangs) {
  // The choice is random, so it is repeated. With two of the four members ignored, only Water and
  // Wind may come up.
  for (int i = 0; i < 50; ++i) {
    const Element e = EnumUtility::GetRandom<Element>({Element::None, Element::Fire});
    EXPECT_TRUE(e == Element::Water || e == Element::Wind);
  }
  // With nothing left to choose, a loop that draws until it finds an allowed member would never
  // end. The call has to log and return None.
  const Element all = EnumUtility::GetRandom<Element>({Element::None, Element::Fire, Element::Water, Element::Wind});
  EXPECT_EQ(all, Element::None);
  EXPECT_TRUE(engine::Debug::CapturedContains("every member is ignored"));
}

TEST_F(TextUtilitiesTest, LayerMask) {
  auto* go = engine::GameObject::Create("unit");
  go->set_layer(8);
  EXPECT_TRUE(EnumUtility::IsInLayer(go, 1 << 8));
  // The neighbouring bits 7 and 9 catch a mask test that is off by one.
  EXPECT_FALSE(EnumUtility::IsInLayer(go, (1 << 7) | (1 << 9)));
  // Layer 31 is the sign bit, so the mask is negative as an int32_t and must still match.
  go->set_layer(31);
  EXPECT_TRUE(EnumUtility::IsInLayer(go, static_cast<int32_t>(0x80000000u)));
}

TEST_F(TextUtilitiesTest, NamedFormatting) {
  HeroCard hero{3, "Hero", 0.125, nullptr};
  EXPECT_EQ(StringExtensionMethods::ToString(hero, "Lv {Level} ({Name})"), "Lv 3 (Hero)");
  // Unknown names and an unclosed brace stay in the text as written.
  EXPECT_EQ(StringExtensionMethods::ToString(hero, "{Missing} and {Level"), "{Missing} and {Level");
  // D3 pads 3 to 003, F2 rounds 0.125 to 0.13, and Power is computed as 3 * 10 = 30.
  EXPECT_EQ(StringExtensionMethods::ToString(hero, "{Level:D3}/{Rate:F2}/{Power}"), "003/0.13/30");
  // A known member that is null throws, unlike an unknown name, which is left alone.
  EXPECT_THROW(StringExtensionMethods::ToString(hero, "{Title}"), engine::NullReferenceError);
  hero.Title = std::make_shared<std::string>("Sir");
  EXPECT_EQ(StringExtensionMethods::ToString(hero, "{Title} {Name}"), "Sir Hero");
  // An int has no listed members, so the placeholder stays as it is.
  EXPECT_EQ(StringExtensionMethods::ToString(42, "{Level}"), "{Level}");
}

TEST_F(TextUtilitiesTest, KoreanParticles) {
  // The particle depends on whether the last syllable ends in a consonant. A final digit counts by
  // its Korean reading: 3 is read "sam" and so ends in one. The Latin word here counts as having
  // none.
  struct Case {
    const char* word;
    bool final;
  } props[] = {{"검", true}, {"사과", false}, {"물", true}, {"나무", false}, {"ABC", false}, {"아이템3", true}};
  for (const auto& c : props) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Eulrlega::HasProp(c.word), c.final);
  }
  // The dot marks the particle after an argument for adjustment. The dot is removed, and either
  // form of the particle may be written, as the third check shows.
  EXPECT_EQ(Eulrlega::FormatK("{0}.을 얻었다", {std::string("검")}), "검을 얻었다");
  EXPECT_EQ(Eulrlega::FormatK("{0}.을 얻었다", {std::string("사과")}), "사과를 얻었다");
  EXPECT_EQ(Eulrlega::FormatK("{0}.를 얻었다", {std::string("검")}), "검을 얻었다");
  EXPECT_EQ(Eulrlega::FormatK("{0}.으로부터 {1}.이 왔다", {std::string("친구"), std::string("편지")}), "친구로부터 편지가 왔다");
  // Each particle follows the argument whose index stands before it, not the order of the argument
  // list.
  EXPECT_EQ(Eulrlega::FormatK("{1}.은 {0}.와 함께", {std::string("검"), std::string("나무")}), "나무는 검과 함께");
  // A number is not text: the marker stays.
  EXPECT_EQ(Eulrlega::FormatK("{0}.을", {3}), "3.을");
  // A marker at the very start has no argument before it.
  EXPECT_EQ(Eulrlega::ProcessFormat(".을", "을", Eulrlega::Formats[9], {}), ".을");
}

TEST_F(TextUtilitiesTest, TypeSwitchTakesTheFirstMatch) {
  struct Base {
    // The virtual destructor makes the type polymorphic, which a run-time type test through a Base
    // reference needs.
    virtual ~Base() = default;
  };
  struct Derived : Base {
    int x = 7;
  };
  struct Other : Base {};
  Derived d;
  Other o;
  std::string ran;
  auto run = [&](Base& b) {
    ran.clear();
    TypeSwitch::Do(b, {TypeSwitch::Case<Base>([&] { ran += "base"; }),
                       TypeSwitch::Case<Derived>([&](Derived& v) { ran += "derived" + std::to_string(v.x); })});
  };
  // A Derived is also a Base, and the Base case comes first, so the more exact case after it does
  // not run. Specific cases have to be listed before general ones.
  run(d);
  EXPECT_EQ(ran, "base");
  ran.clear();
  TypeSwitch::Do<Base>(d, {TypeSwitch::Case<Other>([&] { ran += "other"; }),
                           TypeSwitch::Case<Derived>([&](Derived& v) { ran += "derived" + std::to_string(v.x); })});
  EXPECT_EQ(ran, "derived7");
  ran.clear();
  // Default matches at its own position and is not held back to the end, so the fitting case after
  // it is not reached.
  TypeSwitch::Do<Base>(o, {TypeSwitch::Default([&] { ran += "default"; }), TypeSwitch::Case<Other>([&] { ran += "other"; })});
  EXPECT_EQ(ran, "default");
  ran.clear();
  // Without a match or a default nothing runs, and no error is raised.
  TypeSwitch::Do<Base>(o, {TypeSwitch::Case<Derived>([&] { ran += "derived"; })});
  EXPECT_EQ(ran, "");
}

TEST_F(TextUtilitiesTest, JsonArrays) {
  const std::vector<Stats> items{{5, "a"}, {7, "b"}};
  const std::string json = JsonHelper::ToJson(items);
  // The array is wrapped in an object under "items", and FromJson expects the same shape.
  EXPECT_EQ(json, R"({"items":[{"hp":5,"name":"a"},{"hp":7,"name":"b"}]})");
  EXPECT_NE(JsonHelper::ToJson(items, true).find("\n    \"items\""), std::string::npos);
  EXPECT_EQ(JsonHelper::FromJson<Stats>(json), items);
  // A missing "items" gives an empty list, while malformed text throws.
  EXPECT_TRUE(JsonHelper::FromJson<Stats>("{}").empty());
  EXPECT_THROW(JsonHelper::FromJson<Stats>("{"), nlohmann::json::exception);
  EXPECT_EQ(GenericUtility::CloneJson(Stats{9, "z"}), (Stats{9, "z"}));
}

TEST_F(TextUtilitiesTest, ClockText) {
  // Hours run on past 24 and are not turned into days. Seconds are rounded before splitting, so
  // 59.999999999 becomes a full minute. For negative times each non-zero part carries its own
  // sign: -65 is -1 minute and -5 seconds.
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{25 * 3600 + 3 * 60 + 4, "25:03:04"}, {100 * 3600, "100:00:00"}, {59.999999999, "00:01:00"},
               {5, "00:00:05"}, {-65, "00:-01:-05"}, {-3600 * 2 - 1, "-02:00:-01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeExtension::ToTimeString(c.seconds), c.text);
  }
}

TEST_F(TextUtilitiesTest, HashCombination) {
  // Both orders give the same value here, while GetHashCode below depends on order.
  EXPECT_EQ(HashHelper::GetHashCodeForOrderNoMatterCollection(std::vector<int>{1, 2}), 95);
  EXPECT_EQ(HashHelper::GetHashCodeForOrderNoMatterCollection(std::vector<int>{2, 1}), 95);
  // Each step multiplies by 31 and adds the next hash: 1 * 31 + 2 = 33, and 2 * 31 + 1 = 63 for
  // the other order.
  EXPECT_EQ(HashHelper::GetHashCode(std::vector<int>{1, 2}), 33);
  EXPECT_EQ(HashHelper::GetHashCode(std::vector<int>{2, 1}), 63);
  EXPECT_EQ(HashHelper::GetHashCode(1, 2), 33);
  // 33 * 31 + 3 = 1026, the same as 961 + 62 + 3.
  EXPECT_EQ(HashHelper::GetHashCode(1, 2, 3), 961 + 62 + 3);
  EXPECT_EQ(HashHelper::GetHashCode(1, 0, 0, 0), 29791);
  // Overflow wraps at 32 bits. The expected value is computed unsigned, because signed overflow is
  // undefined in C++; it comes to 2147483618.
  EXPECT_EQ(HashHelper::CombineHashCode(2147483647, 1), static_cast<int32_t>(2147483647u * 31u + 1u));
  std::vector<std::shared_ptr<int>> withNull{nullptr};
  EXPECT_THROW(HashHelper::GetHashCode(withNull), engine::NullReferenceError);
}

TEST_F(TextUtilitiesTest, FieldCopiesAreDeep) {
  auto tail = std::make_shared<Node>();
  tail->id = 2;
  tail->label = "tail";
  auto head = std::make_shared<Node>();
  head->id = 1;
  head->values = {1, 2};
  head->next = tail;
  head->label = "head";
  // The copy follows next, so the tail is duplicated and not shared with the source.
  auto copy = GenericUtility::CloneField(head);
  ASSERT_NE(copy, head);
  EXPECT_EQ(copy->id, 1);  // private fields are copied too
  EXPECT_EQ(copy->values, (std::vector<int>{1, 2}));
  ASSERT_NE(copy->next, nullptr);
  EXPECT_NE(copy->next, tail);
  EXPECT_EQ(copy->next->label, "tail");
  EXPECT_EQ(copy->next->next, nullptr);
  EXPECT_THROW(GenericUtility::CloneField(std::shared_ptr<Node>()), ArgumentNullException);
  // A raw pointer is refused, while a shared pointer or a plain value can be copied.
  EXPECT_THROW(GenericUtility::FieldProcess(head.get()), ArgumentException);
  Node byValue;
  byValue.id = 5;
  EXPECT_EQ(GenericUtility::CloneField(byValue).id, 5);
}

TEST_F(TextUtilitiesTest, MemoryCopyKeepsSharingAndCycles) {
  auto a = std::make_shared<Node>();
  auto b = std::make_shared<Node>();
  a->id = 1;
  a->label = "a";
  a->next = b;
  b->id = 2;
  b->values = {3};
  b->next = a;  // a cycle
  // a is listed twice and also forms a cycle with b. The copier has to remember which nodes it has
  // copied, or it would split a in two and never finish the cycle.
  std::vector<std::shared_ptr<Node>> graph{a, b, a};
  auto copy = GenericUtility::CloneMemory(graph);
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_NE(copy[0], a);
  EXPECT_EQ(copy[0], copy[2]);
  EXPECT_EQ(copy[0]->next, copy[1]);
  EXPECT_EQ(copy[1]->next, copy[0]);
  EXPECT_EQ(copy[1]->values, (std::vector<int>{3}));
  EXPECT_EQ(copy[0]->label, "a");
  // Shared pointers in a cycle keep each other alive, and the copy has a cycle of its own, so one
  // link is cut in each graph.
  a->next.reset();  // break the cycles so both graphs are freed
  copy[0]->next.reset();
}

TEST_F(TextUtilitiesTest, GenericClamp) {
  EXPECT_EQ(GenericUtility::Clamp(5, 1, 3), 3);
  EXPECT_EQ(GenericUtility::Clamp(0, 1, 3), 1);
  EXPECT_EQ(GenericUtility::Clamp(2, 1, 3), 2);
  // Works on any ordered type: "m" sorts after the upper bound "k" and is cut down to it.
  EXPECT_EQ(GenericUtility::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
}

TEST_F(TextUtilitiesTest, NumberFormats) {
  // Halves round away from zero: 0.125 gives 0.13 and 2.5 gives 3. A small negative keeps its sign
  // as -0.00, 99.999 carries over to 100.00, and E2 writes a three digit exponent. The texts with
  // 0 and # are custom patterns.
  struct Case {
    double v;
    const char* format;
    const char* text;
  } cases[] = {
      {0.125, "F2", "0.13"},   {2.5, "F0", "3"},          {-0.001, "F2", "-0.00"}, {1234567.891, "N2", "1,234,567.89"},
      {0.5, "P0", "50 %"},     {12345.678, "E2", "1.23E+004"}, {1e20, "", "1E+20"},  {0.1, "", "0.1"},
      {1.5, "0.00", "1.50"},   {1234.5, "#,##0.#", "1,234.5"}, {123.456, "G4", "123.5"}, {99.999, "F2", "100.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatText(c.v, c.format), c.text);
  }
  EXPECT_EQ(FormatText(7, "D3"), "007");
  // The 3 counts digits only; the minus sign comes on top.
  EXPECT_EQ(FormatText(-7, "D3"), "-007");
  // Negative numbers print as their 32 bit two's complement form.
  EXPECT_EQ(FormatText(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(FormatText(255, "x4"), "00ff");
  // A float is printed with the shortest text that identifies it as a float. Widened to double
  // first, it would show extra digits.
  EXPECT_EQ(ToText(1.1f), "1.1");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(Element::Water), "Water");
  // 3 is Fire with Water, which has no entry in the name table, so the number is printed.
  EXPECT_EQ(ToText(static_cast<Element>(3)), "3");
  // A positive width aligns right, a negative one left, and doubled braces stand for single ones.
  EXPECT_EQ(CompositeFormat("{0,4}|{1,-3}|{{x}}", {7, std::string("a")}), "   7|a  |{x}");
  // Index 1 with only one argument is an error, unlike unknown names in the named formatting
  // above, which stay in the text.
  EXPECT_THROW(CompositeFormat("{1}", {7}), FormatException);
  EXPECT_THROW(FormatText(1.0, "Q"), FormatException);
}

}  // namespace
