/*
 * Takes a bound struct through ToJson, FromJson and FromJsonOverwrite and checks both the text and
 * the values that come back. Record mixes plain fields, enums, a list, an optional and a vector,
 * so each test can spoil one part and watch the rest. Text that is not a JSON object throws
 * JsonError, while a single value that does not fit logs an error and leaves its field alone.
 * Empty text does neither and gives no record.
 */
#include <gtest/gtest.h>

#include "engine/reflect/JsonRecord.h"
#include "tests/support/SimWorld.h"

namespace {

enum class Tier { Low = 0, Mid = 1, High = 2 };

struct Currency {
  std::string name = "coin";
  int amount = 0;
  static void Bind(engine::ClassBinder<Currency>& b) { b.Field("name", &Currency::name).Field("amount", &Currency::amount); }
};

struct Settings {
  float volume = 1.f;
  static void Bind(engine::ClassBinder<Settings>& b) { b.Field("volume", &Settings::volume); }
};

struct Record {
  int highestLevel = 0;
  bool haptics = true;
  std::string player = "Tamsel";
  // Bound without options, so it is written as a number, unlike tierByName. Its default is not 0,
  // which lets a test tell a kept default from a zeroed field.
  Tier tierByNumber = Tier::Mid;
  Tier tierByName = Tier::Low;
  std::vector<Currency> currencies;
  std::optional<Settings> settings;
  engine::Vector3 spawn{0, 0, 0};
  static void Bind(engine::ClassBinder<Record>& b) {
    b.Field("highestLevel", &Record::highestLevel)
        .Field("haptics", &Record::haptics)
        .Field("player", &Record::player)
        .Field("tierByNumber", &Record::tierByNumber)
        .Field("tierByName", &Record::tierByName, {engine::EnumAs::Name})
        .Field("currencies", &Record::currencies)
        .Field("settings", &Record::settings)
        .Field("spawn", &Record::spawn);
  }
};

class Records : public testing_support::SimWorld {
 protected:
  // Runs before each test body, so the names are known before a Record is read or written. The
  // numbers must match Tier's values, since both forms lead to the same enumerator.
  Records() { engine::EnumNames::Register<Tier>({{"Low", 0}, {"Mid", 1}, {"High", 2}}); }
};

TEST_F(Records, WritesFieldsInDeclaredOrderAndRoundTrips) {
  Record r;
  r.highestLevel = 7;
  r.tierByName = Tier::High;
  r.currencies = {{"gem", 3}};
  std::string text = engine::ToJson(r);
  // An exact comparison: keys follow the order of the Field calls in Bind, an empty optional
  // becomes null and whole floats keep their ".0".
  EXPECT_EQ(text,
            R"({"highestLevel":7,"haptics":true,"player":"Tamsel","tierByNumber":1,"tierByName":"High",)"
            R"("currencies":[{"name":"gem","amount":3}],"settings":null,"spawn":[0.0,0.0,0.0]})");
  auto back = engine::FromJson<Record>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->highestLevel, 7);
  EXPECT_EQ(back->tierByName, Tier::High);
  ASSERT_EQ(back->currencies.size(), 1u);
  EXPECT_EQ(back->currencies[0].amount, 3);
  EXPECT_FALSE(back->settings.has_value());
}

TEST_F(Records, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
  auto r = engine::FromJson<Record>(R"({"highestLevel": 4, "somethingNew": [1, 2], "settings": {"volume": 0.5}})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->highestLevel, 4);
  EXPECT_TRUE(r->haptics);
  EXPECT_EQ(r->player, "Tamsel");
  ASSERT_TRUE(r->settings);
  EXPECT_FLOAT_EQ(r->settings->volume, 0.5f);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Records, EmptyTextIsNoRecordAndMalformedTextThrows) {
  EXPECT_FALSE(engine::FromJson<Record>(""));
  EXPECT_FALSE(engine::FromJson<Record>("  \n"));
  for (const char* bad : {"{", "{\"highestLevel\": }", "[1,2", "not json"})
    EXPECT_THROW(engine::FromJson<Record>(bad), engine::JsonError) << bad;
  EXPECT_THROW(engine::FromJson<Record>("[1, 2]"), engine::JsonError);  // valid JSON, not a record
}

TEST_F(Records, EnumsByNameOrNumberAsTheBindingSays) {
  struct Case {
    const char* json;
    Tier number, name;
    int errors;
  };
  std::vector<Case> cases = {
      {R"({"tierByNumber": 2, "tierByName": "Mid"})", Tier::High, Tier::Mid, 0},
      {R"({"tierByNumber": "High", "tierByName": 2})", Tier::High, Tier::High, 0},
      {R"({"tierByName": "mid"})", Tier::Mid, Tier::Low, 1},  // names are exact
  };
  for (auto& c : cases) {
    // Errors() is compared row by row, so the error of an earlier row must not carry over.
    engine::Log::ClearCapture();
    auto r = engine::FromJson<Record>(c.json);
    ASSERT_TRUE(r) << c.json;
    EXPECT_EQ(r->tierByNumber, c.number) << c.json;
    EXPECT_EQ(r->tierByName, c.name) << c.json;
    EXPECT_EQ(Errors(), c.errors) << c.json;
  }
}

TEST_F(Records, AWrongTypeKeepsTheDefaultAndIsReported) {
  // The bad value comes first on purpose: haptics is still read after it, so one misfit does not
  // end the reading.
  auto r = engine::FromJson<Record>(R"({"highestLevel": "seven", "haptics": false})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->highestLevel, 0);
  EXPECT_FALSE(r->haptics);
  EXPECT_TRUE(LoggedPart("highestLevel: expected an integer"));
}

// An int field takes whole numbers it can hold; any other number keeps the default and is
// reported (a huge float once reached an undefined conversion).
TEST_F(Records, ANumberTheFieldCannotHoldKeepsTheDefault) {
  struct Case {
    const char* value;
    int want;  // 0 with an error, else the value read
  };
  // The rows sit on both sides of the int limits: 2147483647 fits and 2147483648 does not, even
  // when written as 2147483648.0. A fraction of zero is fine (7.0 gives 7), but 2.5 is refused
  // rather than cut to 2.
  const std::vector<Case> cases = {
      {"7.0", 7},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"8.88889e+96", 0},   {"-8.88889e+96", 0},        {"2147483648", 0},
      {"-2147483649", 0},   {"18446744073709551615", 0}, {"2.5", 0},
      {"2147483648.0", 0},
  };
  for (const Case& c : cases) {
    engine::Log::ClearCapture();
    auto r = engine::FromJson<Record>(std::string(R"({"highestLevel": )") + c.value + "}");
    ASSERT_TRUE(r) << c.value;
    EXPECT_EQ(r->highestLevel, c.want) << c.value;
    // A want of 0 doubles as the sign that an error is due, so a row that properly reads 0 would
    // need a flag of its own.
    EXPECT_EQ(Errors(), c.want == 0 ? 1 : 0) << c.value;
  }
}

TEST_F(Records, OverwriteKeepsFieldsTheTextDoesNotName) {
  Record r;
  r.player = "Other";
  r.highestLevel = 2;
  // Reads into the existing record, so unnamed fields keep their current values; FromJson would
  // have given player its default "Tamsel".
  EXPECT_TRUE(engine::FromJsonOverwrite(R"({"highestLevel": 9})", r));
  EXPECT_EQ(r.player, "Other");
  EXPECT_EQ(r.highestLevel, 9);
}

}  // namespace
